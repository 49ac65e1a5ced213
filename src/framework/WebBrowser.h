#pragma once

#include <functional>
#include <string_view>

#include "framework/Layout.h"
#include "framework/OleControl.h"

// The system's web browser control. Each operation raises an EOleError if the control fails.
class TWebBrowser final : public TOleControl {
 public:
  static constexpr std::string_view ClassName = "TWebBrowser";

  TWebBrowser(Platform::TWindow& Parent, const TLayoutObject& Stored, const THandlers& Handlers);

  // Starts the navigation. Its completion is reported during the call or later.
  void Navigate(const String& URL, VARIANT& Flags, VARIANT& TargetFrameName, VARIANT& PostData,
                VARIANT& Headers);

  bool Busy() { return GetWordBoolProp(BrowserId::Busy); }

  // May be empty.
  TRef<IDispatch> Application() { return GetIDispatchProp(BrowserId::Application); }

  // The top-level document. It is an error if there is none.
  TRef<IDispatch> Document();

 private:
  void InvokeEvent(DISPID Id, const TEventArguments& Arguments) override;

  std::function<void(TObject* ASender, IDispatch* pDisp, const VARIANT& URL)> OnNavigateComplete2;
  std::function<void(TObject* Sender, VARIANT_BOOL IsChildWindow, VARIANT_BOOL& Cancel)>
      OnWindowClosing;
};
