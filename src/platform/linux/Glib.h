// Owners for what GLib and GTK hand out.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <utility>
#include <vector>

#include "Encoding.h"
#include "base/Object.h"
#include "base/Owner.h"
#include "base/Text.h"
#include "platform/Messages.h"

template <class TClass>
using TGObject = TOwner<TClass*, g_object_unref>;
using TGString = TOwner<char*, g_free>;
using TGEvent = TOwner<GdkEvent*, gdk_event_free>;
using TGWidget = TOwner<GtkWidget*, gtk_widget_destroy>;

inline void RemoveSource(GSource* Source) {
  g_source_destroy(Source);
  g_source_unref(Source);
}
using TGSource = TOwner<GSource*, RemoveSource>;

// Takes the source over, and has the main context call the callback for as long as the result
// lives.
inline TGSource Attach(GSource* Source, GSourceFunc Callback, gpointer Data) {
  g_source_set_callback(Source, Callback, Data, nullptr);
  g_source_attach(Source, nullptr);
  return TGSource(Source);
}

// Runs the main context until the condition holds or the time is up. The condition is tested every
// millisecond, so it need not be one that wakes the context.
inline void RunUntil(const std::function<bool()>& Condition, TInstant Deadline) {
  const TGSource tick = Attach(
      g_timeout_source_new(1), [](gpointer) -> gboolean { return TRUE; }, nullptr);
  while (!Condition() && Platform::Now() < Deadline) {
    g_main_context_iteration(nullptr, TRUE);
  }
}

// Valid UTF-8, as GTK demands of every text that it shows.
inline TGString DisplayText(StringView Text) {
  return TGString(g_utf8_make_valid(ToUtf8(Text).c_str(), -1));
}

// The same, cut short. A caption travels in one message, and one too long ends the connection to
// the window system.
inline TGString CaptionText(StringView Text) {
  constexpr std::size_t SafeLength = 1000;
  return DisplayText(Text.substr(0, SafeLength));
}

// Connects signals to the methods of one receiver, for as long as this lives. A method takes the
// signal's arguments without the sender.
class TConnections final : public TObject {
 public:
  ~TConnections() override {
    for (const auto& [sender, id] : FConnections) {
      if (g_signal_handler_is_connected(sender.get(), id)) {  // a destroyed widget has dropped it
        g_signal_handler_disconnect(sender.get(), id);
      }
    }
  }

  template <auto Method, class TReceiver>
  void Connect(gpointer Sender, const char* Signal, TReceiver* Receiver) {
    const gulong id = g_signal_connect(Sender, Signal, Callback<Method>(Method), Receiver);
    FConnections.emplace_back(G_OBJECT(g_object_ref(Sender)), id);
  }

 private:
  template <auto Method, class TResult, class TReceiver, class... TArguments>
  static GCallback Callback(TResult (TReceiver::*)(TArguments...)) {
    const auto call = +[](gpointer, TArguments... Arguments, gpointer Receiver) -> TResult {
      return (static_cast<TReceiver*>(Receiver)->*Method)(Arguments...);
    };
    return G_CALLBACK(call);
  }

  std::vector<std::pair<TGObject<GObject>, gulong>> FConnections;
};
