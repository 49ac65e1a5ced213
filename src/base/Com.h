// Owners of the things that COM hands around, and bases for the objects that we hand to it.
#pragma once

#include <memory>
#include <utility>

#include "SystemApi.h"
#include "base/Owner.h"
#include "base/Text.h"

struct TReleaseReference {
  void operator()(auto* Object) const { Object->Release(); }
};

// A counted reference. A reset empties it first and releases the object afterwards.
template <class TInterface>
using TRef = std::unique_ptr<TInterface, TReleaseReference>;

// A further counted reference to the object, if there is one.
template <class TInterface>
TRef<TInterface> Share(TInterface* Object) {
  if (Object != nullptr) {
    Object->AddRef();
  }
  return TRef<TInterface>(Object);
}

// Judged by the pointer that comes back, whatever the status says.
template <class TInterface>
TRef<TInterface> Query(IUnknown& Object) {
  void* found = nullptr;
  Object.QueryInterface(InterfaceId<TInterface>(), &found);
  return TRef<TInterface>(static_cast<TInterface*>(found));
}

using TBstr = TOwner<BSTR, SysFreeString>;

inline const OLECHAR* WideChars(const String& Text) {
  return reinterpret_cast<const OLECHAR*>(Text.c_str());
}

inline TBstr ToBstr(const String& Text) {
  return TBstr(SysAllocStringLen(WideChars(Text), static_cast<UINT>(Text.size())));
}

inline String FromBstr(BSTR Text) {
  return {Text, Text + SysStringLen(Text)};
}

struct TVariant : VARIANT {
  explicit TVariant(VARTYPE Type = VT_EMPTY) : VARIANT{} { vt = Type; }
  TVariant(TVariant&& Other) noexcept : VARIANT(Other) { Other.vt = VT_EMPTY; }
  ~TVariant() { VariantClear(this); }
};

// Counts references and answers for the interfaces listed. Made by NewObject.
template <class TFirst, class... TOthers>
class TComObject : public TFirst, public TOthers... {
 public:
  TComObject() = default;
  TComObject(const TComObject&) = delete;
  TComObject& operator=(const TComObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void** Found) override {
    *Found = Find(Id);
    if (*Found == nullptr) {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }

  ULONG STDMETHODCALLTYPE AddRef() override { return ++FReferences; }

  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --FReferences;
    if (left == 0) {
      delete this;
    }
    return left;
  }

 protected:
  virtual ~TComObject() = default;

  // The first interface also stands for IUnknown and for whatever else it is known as.
  virtual bool IsAlsoKnownAs(REFIID /*Id*/) const { return false; }

 private:
  void* Find(REFIID Id) {
    if (Id == InterfaceId<TFirst>() || Id == InterfaceId<IUnknown>() || IsAlsoKnownAs(Id)) {
      return static_cast<TFirst*>(this);
    }
    void* found = nullptr;
    ((found = Id == InterfaceId<TOthers>() ? static_cast<TOthers*>(this) : found), ...);
    return found;
  }

  ULONG FReferences = 1;
};

// An automation object without type information, called by identifier. It knows no names unless
// it overrides the lookup.
template <class... TInterfaces>
class TDispatchObject : public TComObject<TInterfaces...> {
 public:
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override {
    *Count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return DISP_E_UNKNOWNNAME;
  }
};

template <class TClass, class... TArguments>
TRef<TClass> NewObject(TArguments&&... Arguments) {
  return TRef<TClass>(new TClass(std::forward<TArguments>(Arguments)...));
}
