/*
 * Connects a hosted control to its C++ object. Events reach the sink, which wraps their arguments
 * for the receiver's InvokeEvent, while properties are fetched by identifier and checked for their
 * type.
 */
#include "framework/OleControl.h"

#include "base/Status.h"
#include "framework/Application.h"
#include "framework/Automation.h"

const VARIANT& TEventArguments::At(UINT Position) const {
  // Without the count test the unsigned index below could wrap: with two arguments, position 0
  // reads rgvarg[1], but position 2 would give 2 - 1 - 2.
  if (FParameters == nullptr || Position >= FParameters->cArgs) {
    RaiseStatus(DISP_E_BADPARAMCOUNT);
  }
  // Automation lists the arguments last first.
  const VARIANT& argument = FParameters->rgvarg[FParameters->cArgs - 1 - Position];
  return argument.vt == (VT_BYREF | VT_VARIANT) ? *argument.pvarVal : argument;
}

const VARIANT& TEventArguments::At(UINT Position, VARTYPE Type) const {
  const VARIANT& argument = At(Position);
  if (argument.vt != Type) {
    RaiseStatus(DISP_E_TYPEMISMATCH);
  }
  return argument;
}

// The control counts its references to the sink, so the sink may outlive its receiver.
class TOleControl::TEventSink final : public TDispatchObject<IDispatch> {
 public:
  HRESULT STDMETHODCALLTYPE Invoke(DISPID Id, REFIID, LCID, WORD, DISPPARAMS* Parameters, VARIANT*,
                                   EXCEPINFO*, UINT*) override {
    if (Receiver != nullptr) {
      Application->Guard([&] { Receiver->InvokeEvent(Id, TEventArguments(Parameters)); });
    }
    return S_OK;
  }

  TOleControl* Receiver = nullptr;

 private:
  bool IsAlsoKnownAs(REFIID Id) const override { return Id == DIID_DWebBrowserEvents2; }
};

TOleControl::TOleControl(Platform::TWindow& Parent, const TBounds& Bounds)
    : FBounds(Bounds), FSink(NewObject<TEventSink>()), FHost(Parent.NewBrowser(Bounds, *FSink)) {
  // Events that arrive while the host is being made find no receiver and are dropped.
  FSink->Receiver = this;
}

TOleControl::~TOleControl() {
  // The derived part is already gone and FHost is destroyed after this, so a late event must not
  // reach InvokeEvent.
  FSink->Receiver = nullptr;
}

void TOleControl::SetWidth(int Value) {
  Resize({Value, FBounds.Size.Height});
}

void TOleControl::SetHeight(int Value) {
  Resize({FBounds.Size.Width, Value});
}

void TOleControl::Resize(TSize Size) {
  // The size is recorded only once accepted, so a refused one can be tried again.
  if (Size != FBounds.Size && FHost->SetBounds({FBounds.Position, Size})) {
    FBounds.Size = Size;
  }
}

bool TOleControl::GetWordBoolProp(DISPID Id) {
  const TVariant value = GetPropertyById(Control(), Id);
  return value.vt == VT_BOOL && value.boolVal != VARIANT_FALSE;
}

TRef<IDispatch> TOleControl::GetIDispatchProp(DISPID Id) {
  const TVariant value = GetPropertyById(Control(), Id);
  // A value of another type counts as no object.
  return Share(value.vt == VT_DISPATCH ? value.pdispVal : nullptr);
}
