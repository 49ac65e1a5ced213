#include "WebView.h"

#include <utility>

#include "ContextMenu.h"

namespace {

// Our scripts and their message handlers live in this script world, out of the page's reach.
constexpr auto World = "quorvel";

// The view's signals say nothing of frames, and come before the title does. So each document
// reports itself, with the top-level title if it may read that. An element named "title" hides the
// document's property, but not the prototype's.
constexpr auto ReportCompletion = R"(
  const report = () => {
    let title = null;
    try { title = Reflect.get(Document.prototype, 'title', top.document); } catch {}
    webkit.messageHandlers.completed.postMessage({address: location.href, isTop: self === top, title});
  };
  addEventListener('hashchange', report);
  report();
)";

// WebKit gives a document neither pagehide nor unload until it has had its load event, which one
// missing image holds back for ever. A parsed document that is left out of sight gets them from us.
constexpr auto UnloadEarly = R"(
  let unloaded = false;
  const unload = () => {
    dispatchEvent(new PageTransitionEvent('pagehide'));
    dispatchEvent(new Event('unload'));
    unloaded = true;
  };
  addEventListener('beforeunload', () => {
    const {domContentLoadedEventStart: parsed, loadEventStart: loaded} = performance.timing;
    if (parsed && !loaded && document.visibilityState === 'hidden') {
      addEventListener('beforeunload', unload);  // added this late, it comes after the page's own
    }
  }, true);
  // Stopping a frame that never came lets the document load after all, and be unloaded again.
  for (const type of ['load', 'pagehide', 'unload']) {
    addEventListener(type, event => unloaded && event.stopImmediatePropagation(), true);
  }
)";

// The built-in window.close() is refused once the history has a second entry. The page's world gets
// another, whose event carries the call across to ours. document.open() drops our listener.
constexpr auto ReplaceClose = R"({
  const {close: builtIn, dispatchEvent, Event} = window;  // before the page can take these names
  window.close = function close() {
    if (dispatchEvent(new Event('quorvel-close', {cancelable: true}))) builtIn();
  };
})";
constexpr auto ReportClose = R"(
  addEventListener('quorvel-close', event => {
    event.preventDefault();
    webkit.messageHandlers.closing.postMessage(true);
  });
)";

constexpr auto ErrorPage = R"(<!DOCTYPE html>
<title>The page cannot be shown</title>
<body style="font: 16px/1.5 sans-serif; margin: 4em; color: #333; overflow-wrap: anywhere">
<h2>The page cannot be shown</h2><p>%s</p><p style="color: #777">%s</p>)";

constexpr TInstant StorageTimeLimit{500};

using TUserScript = TOwner<WebKitUserScript*, webkit_user_script_unref>;

String TextOf(const char* Text) {
  return FromUtf8(Text == nullptr ? "" : Text);
}

String TextOf(const TGObject<JSCValue>& Value) {
  return TextOf(TGString(jsc_value_to_string(Value.get())).get());
}

WebKitWebView* NewView(WebKitWebContext* Context) {
  const TGObject<WebKitSettings> settings(webkit_settings_new());
  // A page kept in the back-forward cache never sees its unload event.
  webkit_settings_set_enable_page_cache(settings.get(), FALSE);
  // Lets a local page read its sibling files and script its frames. Other pages gain nothing.
  webkit_settings_set_allow_file_access_from_file_urls(settings.get(), TRUE);
  const TGObject<WebKitWebsitePolicies> policies(
      webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr));

  return WEBKIT_WEB_VIEW(
      g_object_ref_sink(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", Context, "settings",
                                     settings.get(), "website-policies", policies.get(), nullptr)));
}

}  // namespace

TWebView::TWebView(TWebViewEvents& Events) : FEvents(Events), FView(NewView(FContext.Get())) {
  FConnections.Connect<&TWebView::LoadChanged>(FView.get(), "load-changed", this);
  FConnections.Connect<&TWebView::LoadFailed>(FView.get(), "load-failed", this);
  FConnections.Connect<&TWebView::LoadingChanged>(FView.get(), "notify::is-loading", this);
  FConnections.Connect<&TWebView::RendererEnded>(FView.get(), "web-process-terminated", this);
  FConnections.Connect<&TWebView::Closed>(FView.get(), "close", this);
  FConnections.Connect<&TWebView::DialogOpened>(FView.get(), "script-dialog", this);
  g_signal_connect(FView.get(), "context-menu", G_CALLBACK(TrimContextMenu), nullptr);
  ListenToPages();
}

TWebView::~TWebView() {
  if (!FLeaving) {  // else it has had its time, and is stuck
    AwaitStorage();
  }
  // A renderer that is stuck in a script would outlive us.
  webkit_web_view_terminate_web_process(FView.get());
  gtk_widget_destroy(Widget());
}

void TWebView::ListenToPages() {
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(FView.get());
  FConnections.Connect<&TWebView::DocumentReported>(content, "script-message-received::completed",
                                                    this);
  FConnections.Connect<&TWebView::CloseReported>(content, "script-message-received::closing", this);
  webkit_user_content_manager_register_script_message_handler_in_world(content, "completed", World);
  webkit_user_content_manager_register_script_message_handler_in_world(content, "closing", World);

  constexpr auto AllFrames = WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES;
  constexpr auto TopFrame = WEBKIT_USER_CONTENT_INJECT_TOP_FRAME;
  constexpr auto AtStart = WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START;
  constexpr auto AtEnd = WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END;
  for (WebKitUserScript* script : {
           webkit_user_script_new_for_world(ReportCompletion, AllFrames, AtEnd, World, {}, {}),
           webkit_user_script_new_for_world(UnloadEarly, AllFrames, AtStart, World, {}, {}),
           webkit_user_script_new_for_world(ReportClose, TopFrame, AtStart, World, {}, {}),
           webkit_user_script_new(ReplaceClose, TopFrame, AtStart, {}, {}),
       }) {
    webkit_user_content_manager_add_script(content, TUserScript(script).get());
  }
}

void TWebView::Load(const std::string& Address) {
  // The page stands still, and cannot be left, while it waits for an answer.
  if (const auto dialog = std::move(FDialog)) {
    webkit_script_dialog_close(dialog.get());
  }
  FLeaving = true;
  if (webkit_web_view_get_uri(FView.get()) == nullptr) {  // there is no page to leave
    webkit_web_view_load_uri(FView.get(), Address.c_str());
  } else {
    FDestination = Address;
    Depart();
  }
}

// The load waits for an idle moment. By then the page has been told that its window is hidden.
void TWebView::Depart() {
  const auto load = +[](TWebView* Self) -> gboolean {
    webkit_web_view_load_uri(Self->FView.get(), Self->FDestination.c_str());
    return G_SOURCE_REMOVE;
  };
  FDeparture = Attach(g_idle_source_new(), G_SOURCE_FUNC(load), this);
}

// A change of anchor cancels a load that has not been committed, and no failure is signalled.
void TWebView::LoadingChanged(GParamSpec* /*Property*/) {
  if (FDeparture && !IsLoading()) {
    Depart();
  }
}

// What a page stores is still on its way to the network process when the script goes on. Reading a
// blob takes the same road there and back, so once that is done the renderer has nothing to lose.
void TWebView::AwaitStorage() {
  static bool answered = false;  // a stuck page answers late, when this view is gone
  webkit_web_view_call_async_javascript_function(
      FView.get(), "await new Blob(['.']).text()", -1, nullptr, World, nullptr, nullptr,
      [](GObject*, GAsyncResult*, gpointer) { answered = true; }, nullptr);
  RunUntil([] { return answered; }, Platform::Now() + StorageTimeLimit);
}

// Completions

void TWebView::LoadChanged(WebKitLoadEvent Event) {
  if (Event == WEBKIT_LOAD_COMMITTED) {
    FLeaving = false;
    FDeparture.reset();
    FRendererLost = false;
    FUnreported = true;
  } else if (Event == WEBKIT_LOAD_FINISHED && std::exchange(FUnreported, false) && !FLeaving) {
    // A document in which no script runs.
    FEvents.Completed(TextOf(webkit_web_view_get_uri(FView.get())),
                      TextOf(webkit_web_view_get_title(FView.get())));
  }
}

// The error page completes in the place of the one that failed.
gboolean TWebView::LoadFailed(WebKitLoadEvent Event, char* Address, GError* Error) {
  const bool replaced =
      g_error_matches(Error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
  // A link to a file that cannot be shown leaves the page in place, if there is one.
  const bool pageStays = Error->domain == WEBKIT_POLICY_ERROR && !FLeaving;
  if (Event == WEBKIT_LOAD_STARTED && !replaced && !pageStays) {
    ShowError(Error->message, Address);
  }
  return TRUE;
}

// If the next renderer fails too before it has shown anything, so would all the others.
void TWebView::RendererEnded(WebKitWebProcessTerminationReason Reason) {
  if (Reason != WEBKIT_WEB_PROCESS_TERMINATED_BY_API && !std::exchange(FRendererLost, true)) {
    ShowError("The process that showed the page has ended", webkit_web_view_get_uri(FView.get()));
  }
}

void TWebView::ShowError(const char* Reason, const char* Address) {
  const TGString page(g_markup_printf_escaped(ErrorPage, Reason, Address));
  webkit_web_view_load_alternate_html(FView.get(), page.get(), Address, nullptr);
}

void TWebView::DocumentReported(WebKitJavascriptResult* Report) {
  // Taken for the completion of our own navigation, this would end a close before the unloading.
  if (FLeaving) {
    return;
  }
  const auto field = [report = webkit_javascript_result_get_js_value(Report)](const char* Name) {
    return TGObject<JSCValue>(jsc_value_object_get_property(report, Name));
  };
  if (jsc_value_to_boolean(field("isTop").get())) {
    FUnreported = false;
  }
  const TGObject<JSCValue> title = field("title");
  FEvents.Completed(TextOf(field("address")), jsc_value_is_string(title.get())
                                                  ? TextOf(title)
                                                  : TextOf(webkit_web_view_get_title(FView.get())));
}

// Closing

void TWebView::CloseReported(WebKitJavascriptResult* /*Report*/) {
  FEvents.CloseRequested();
}

void TWebView::Closed() {
  FEvents.CloseRequested();
}

// In a hidden window nobody could answer, and the page would never get to its unload handlers.
gboolean TWebView::DialogOpened(WebKitScriptDialog* Dialog) {
  if (gtk_widget_get_mapped(Widget())) {
    FDialog.reset(webkit_script_dialog_ref(Dialog));
    return FALSE;
  }
  if (webkit_script_dialog_get_dialog_type(Dialog) == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM) {
    webkit_script_dialog_confirm_set_confirmed(Dialog, TRUE);
  }
  return TRUE;
}
