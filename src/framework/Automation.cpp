#include "framework/Automation.h"

#include "base/Errors.h"
#include "base/Status.h"

namespace {

// Calls a member without arguments. Raises the error that the object describes itself, and
// returns any other status.
HRESULT Invoke(IDispatch& Object, DISPID Id, WORD Flags, TVariant& Result) {
  DISPPARAMS noArguments{};
  EXCEPINFO error{};
  const HRESULT status =
      Object.Invoke(Id, IID_NULL, /*Locale=*/0, Flags, &noArguments, &Result, &error, nullptr);
  if (status != DISP_E_EXCEPTION) {
    return status;
  }

  if (error.pfnDeferredFillIn != nullptr) {
    error.pfnDeferredFillIn(&error);
  }
  const TBstr source(error.bstrSource);
  const TBstr description(error.bstrDescription);
  const TBstr helpFile(error.bstrHelpFile);
  RaiseStatus(error.scode != 0 ? error.scode : error.wCode, FromBstr(description.get()));
}

DISPID FindMember(IDispatch& Object, const String& Name) {
  const TBstr name = ToBstr(Name);
  LPOLESTR names[] = {name.get()};
  DISPID id = 0;
  const HRESULT status = Object.GetIDsOfNames(IID_NULL, names, 1, GetThreadLocale(), &id);
  if (status == DISP_E_UNKNOWNNAME) {
    throw EOleError(Format(u"Method '%s' not supported by automation object", {Name}));
  }
  OleCheck(status);
  return id;
}

}  // namespace

TVariant GetPropertyById(IDispatch& Object, DISPID Id) {
  TVariant value;
  OleCheck(Invoke(Object, Id, DISPATCH_PROPERTYGET, value));
  return value;
}

TVariant GetPropertyByName(IDispatch& Object, const String& Name) {
  TVariant value;
  const HRESULT status =
      Invoke(Object, FindMember(Object, Name), DISPATCH_METHOD | DISPATCH_PROPERTYGET, value);
  if (status != S_OK) {
    RaiseStatus(status);
  }
  return value;
}

String VariantToText(TVariant Value) {
  if (Value.vt == VT_EMPTY) {
    return {};
  }
  if (Value.vt == VT_NULL) {
    throw EOleError(
        Format(u"Could not convert variant of type (%s) into type (%s)", {u"Null", u"OleStr"}));
  }
  if (Value.vt != VT_BSTR) {
    OleCheck(VariantChangeType(&Value, &Value, VARIANT_ALPHABOOL, VT_BSTR));
  }
  return FromBstr(Value.bstrVal);
}
