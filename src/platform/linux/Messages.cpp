// GDK's input events as a message queue.

#include "platform/Messages.h"

#include <deque>
#include <utility>

#include "Glib.h"

namespace {

std::deque<TGEvent> Queue;
TGEvent Taken;  // the event behind the message taken last, until it is dispatched
bool QuitPosted = false;

// Only our own turns of the main context collect events. One that runs deeper, for a dialog, has to
// get its events at once.
int CollectingDepth = -1;

// The user's input, whose order must be kept.
bool IsInput(const GdkEvent& Event) {
  switch (Event.type) {
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
    case GDK_MOTION_NOTIFY:
    case GDK_SCROLL:
    case GDK_TOUCH_BEGIN:
    case GDK_TOUCH_UPDATE:
    case GDK_TOUCH_END:
    case GDK_TOUCH_CANCEL:
    case GDK_DELETE:
      return true;
    default:
      return false;
  }
}

void Receive(GdkEvent* Event, gpointer /*Data*/) {
  if (g_main_depth() == CollectingDepth && IsInput(*Event)) {
    Queue.emplace_back(gdk_event_copy(Event));
  } else {
    gtk_main_do_event(Event);
  }
}

void Turn(bool MaySleep) {
  gdk_event_handler_set(Receive, nullptr, nullptr);
  const int outerDepth = std::exchange(CollectingDepth, g_main_depth() + 1);
  g_main_context_iteration(nullptr, MaySleep);
  CollectingDepth = outerDepth;
}

// The keys that the program tells apart; 0 for the others.
UINT VirtualKey(guint Key) {
  if (Key >= GDK_KEY_Left && Key <= GDK_KEY_Down) {
    return VK_LEFT + (Key - GDK_KEY_Left);
  }
  return Key == GDK_KEY_BackSpace ? VK_BACK : 0;
}

tagMSG MessageFor(GdkEvent& Event) {
  GtkWidget* target = gtk_get_event_widget(&Event);
  if (Event.type != GDK_KEY_PRESS && Event.type != GDK_KEY_RELEASE) {
    return {reinterpret_cast<HWND>(target), WM_NULL, 0};  // only its window matters to the program
  }
  // Keys arrive at the top-level window, but are meant for the widget that has its focus.
  if (GTK_IS_WINDOW(target) && gtk_window_get_focus(GTK_WINDOW(target)) != nullptr) {
    target = gtk_window_get_focus(GTK_WINDOW(target));
  }
  return {reinterpret_cast<HWND>(target), Event.type == GDK_KEY_PRESS ? WM_KEYDOWN : WM_KEYUP,
          VirtualKey(Event.key.keyval)};
}

}  // namespace

BOOL IsDialogMessageW(HWND Window, tagMSG* Msg) {
  auto* window = reinterpret_cast<GtkWidget*>(Window);
  auto* target = reinterpret_cast<GtkWidget*>(Msg->hwnd);
  if (target == nullptr || (target != window && !gtk_widget_is_ancestor(target, window))) {
    return FALSE;
  }
  Platform::TranslateAndDispatch(*Msg);
  return TRUE;
}

namespace Platform {

bool TakeMessage(tagMSG& Msg) {
  if (Queue.empty() && !QuitPosted) {
    Turn(/*MaySleep=*/false);
  }
  if (Queue.empty()) {
    Msg = {nullptr, WM_QUIT, 0};
    return std::exchange(QuitPosted, false);
  }
  Taken = std::move(Queue.front());
  Queue.pop_front();
  Msg = MessageFor(*Taken);
  return true;
}

void TranslateAndDispatch(const tagMSG& /*Msg*/) {
  if (const TGEvent event = std::move(Taken)) {
    gtk_main_do_event(event.get());
  }
}

void WaitForMessage() {
  Turn(/*MaySleep=*/true);
}

void PostQuit() {
  QuitPosted = true;
}

TInstant Now() {
  return std::chrono::duration_cast<TInstant>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace Platform
