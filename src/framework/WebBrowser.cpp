/*
 * Hosts the browser control described by a stored layout object. Incoming events pass from the
 * base class to InvokeEvent, which checks their arguments and calls the handlers that the
 * constructor bound.
 */
#include "framework/WebBrowser.h"

#include "base/Errors.h"
#include "base/Status.h"

TWebBrowser::TWebBrowser(Platform::TWindow& Parent, const TLayoutObject& Stored,
                         const THandlers& Handlers)
    : TOleControl(Parent, {{Stored.Integer("Left"), Stored.Integer("Top")},
                           {Stored.Integer("Width"), Stored.Integer("Height")}}) {
  Stored.Bind("OnNavigateComplete2", OnNavigateComplete2, Handlers);
  Stored.Bind("OnWindowClosing", OnWindowClosing, Handlers);
}

void TWebBrowser::Navigate(const String& URL, VARIANT& Flags, VARIANT& TargetFrameName,
                           VARIANT& PostData, VARIANT& Headers) {
  OleCheck(Control().Navigate(ToBstr(URL).get(), &Flags, &TargetFrameName, &PostData, &Headers));
}

TRef<IDispatch> TWebBrowser::Document() {
  TRef<IDispatch> document = GetIDispatchProp(BrowserId::Document);
  if (!document) {
    throw EOleError(u"The browser control has no document");
  }
  return document;
}

void TWebBrowser::InvokeEvent(DISPID Id, const TEventArguments& Arguments) {
  // An event without a bound handler matches no branch, and its arguments are not examined.
  if (Id == BrowserId::NavigateComplete2 && OnNavigateComplete2) {
    // The URL is passed on with whatever type it has.
    OnNavigateComplete2(this, Arguments.At(0, VT_DISPATCH).pdispVal, Arguments.At(1));
  } else if (Id == BrowserId::WindowClosing && OnWindowClosing) {
    // The second argument refers to a flag of the event's sender, so the handler's Cancel writes
    // straight into it.
    OnWindowClosing(this, Arguments.At(0, VT_BOOL).boolVal,
                    *Arguments.At(1, VT_BYREF | VT_BOOL).pboolVal);
  } else if (Id == BrowserId::DocumentComplete) {
    // The page's own window may be younger than the focus that the control was given.
    SetFocus();
  }
}
