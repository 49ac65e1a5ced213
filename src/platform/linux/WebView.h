#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "Glib.h"
#include "WebContext.h"

class TWebViewEvents {
 public:
  // A navigation of the page or of a frame has completed. The title is the top-level document's.
  virtual void Completed(const String& Address, const String& Title) = 0;

  // The page has called window.close().
  virtual void CloseRequested() = 0;

 protected:
  ~TWebViewEvents() = default;
};

// A WebKitGTK view that behaves as published projects expect of their browser.
class TWebView final : public TObject {
 public:
  explicit TWebView(TWebViewEvents& Events);
  ~TWebView() override;

  void Load(const std::string& Address);
  bool IsLoading() const { return webkit_web_view_is_loading(FView.get()); }
  GtkWidget* Widget() const { return GTK_WIDGET(FView.get()); }

 private:
  void ListenToPages();
  void Depart();
  void AwaitStorage();
  void ShowError(const char* Reason, const char* Address);

  void LoadingChanged(GParamSpec* Property);
  void LoadChanged(WebKitLoadEvent Event);
  gboolean LoadFailed(WebKitLoadEvent Event, char* Address, GError* Error);
  void RendererEnded(WebKitWebProcessTerminationReason Reason);
  void DocumentReported(WebKitJavascriptResult* Report);
  void CloseReported(WebKitJavascriptResult* Report);
  void Closed();
  gboolean DialogOpened(WebKitScriptDialog* Dialog);

  TWebViewEvents& FEvents;
  TWebContext FContext;
  TGObject<WebKitWebView> FView;
  TOwner<WebKitScriptDialog*, webkit_script_dialog_unref> FDialog;  // the page's latest
  bool FLeaving = false;       // from Load until the document before it is gone
  bool FUnreported = false;    // the top-level document has yet to complete
  bool FRendererLost = false;  // and no other has taken a document since
  std::string FDestination;
  TGSource FDeparture;  // while a page is being left for the destination
  TConnections FConnections;
};
