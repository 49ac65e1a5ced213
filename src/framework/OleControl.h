#pragma once

#include <memory>

#include "base/Com.h"
#include "framework/WinControl.h"
#include "platform/Window.h"

// The arguments of an event, by their declared positions. Asking for one that is missing, or of
// another type, raises an error.
class TEventArguments {
 public:
  explicit TEventArguments(const DISPPARAMS* Parameters) : FParameters(Parameters) {}

  const VARIANT& At(UINT Position) const;
  const VARIANT& At(UINT Position, VARTYPE Type) const;

 private:
  const DISPPARAMS* FParameters;
};

// The hosted control as an automation object: its bounds, its properties and its events.
class TOleControl : public TWinControl {
 public:
  ~TOleControl() override;

  HWND GetHandle() override { return FHost->Handle(); }
  void SetFocus() override { FHost->Focus(); }

  // A size that the control refuses leaves it as it was.
  void SetWidth(int Value);
  void SetHeight(int Value);

 protected:
  TOleControl(Platform::TWindow& Parent, const TBounds& Bounds);

  IWebBrowser2& Control() { return FHost->Control(); }
  bool GetWordBoolProp(DISPID Id);
  TRef<IDispatch> GetIDispatchProp(DISPID Id);

  virtual void InvokeEvent(DISPID Id, const TEventArguments& Arguments) = 0;

 private:
  class TEventSink;

  void Resize(TSize Size);

  TBounds FBounds;
  TRef<TEventSink> FSink;
  std::unique_ptr<Platform::TBrowserHost> FHost;
};
