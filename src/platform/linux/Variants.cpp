// The automation calls of SystemApi.h.

#include <algorithm>
#include <cstring>
#include <string_view>

#include "SystemApi.h"

namespace {

// A BSTR points just past its length.
constexpr std::size_t LengthPrefix = sizeof(UINT) / sizeof(OLECHAR);

}  // namespace

BSTR SysAllocStringLen(const OLECHAR* Text, UINT Length) {
  auto* block = new OLECHAR[LengthPrefix + Length + 1]{};
  std::memcpy(block, &Length, sizeof Length);
  std::copy_n(Text, Length, block + LengthPrefix);
  return block + LengthPrefix;
}

UINT SysStringLen(BSTR Text) {
  UINT length = 0;
  if (Text != nullptr) {
    std::memcpy(&length, Text - LengthPrefix, sizeof length);
  }
  return length;
}

void SysFreeString(BSTR Text) {
  if (Text != nullptr) {
    delete[](Text - LengthPrefix);
  }
}

HRESULT VariantClear(VARIANT* Value) {
  const VARIANT old = *Value;
  Value->vt = VT_EMPTY;
  if (old.vt == VT_BSTR) {
    SysFreeString(old.bstrVal);
  } else if (old.vt == VT_DISPATCH && old.pdispVal != nullptr) {
    old.pdispVal->Release();
  }
  return S_OK;
}

// Of the kinds of value that exist here, only a Boolean has another form.
HRESULT VariantChangeType(VARIANT* Result, const VARIANT* Value, WORD Flags, VARTYPE Type) {
  if (Value->vt != VT_BOOL || Type != VT_BSTR || Flags != VARIANT_ALPHABOOL) {
    return DISP_E_TYPEMISMATCH;
  }
  const std::u16string_view text = Value->boolVal != VARIANT_FALSE ? u"True" : u"False";
  VariantClear(Result);
  Result->vt = VT_BSTR;
  Result->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return S_OK;
}

LCID GetThreadLocale() {
  return 0x007F;  // the invariant locale
}
