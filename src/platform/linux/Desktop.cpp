#include "platform/Desktop.h"

#include <glib-unix.h>
#include <sys/signalfd.h>

#include <csignal>

#include "Descriptor.h"
#include "Glib.h"
#include "IconHandle.h"
#include "NativeWindow.h"
#include "base/Errors.h"

namespace Platform {
namespace {

// SIGTERM and SIGHUP are the log-off. They are blocked and read, not caught: a log-off signals the
// browser's processes too, and those inherit the block and so live to unload the page.
int OpenLogOffSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int number : {SIGTERM, SIGHUP}) {
    sigaddset(&signals, number);
    // Libraries have started threads before main, without the block. Those pass the signal on.
    std::signal(number, [](int Number) { tgkill(getpid(), getpid(), Number); });
  }
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signalfd(-1, &signals, SFD_CLOEXEC);
}

class TGtkDesktop final : public TDesktop {
 public:
  explicit TGtkDesktop(TDesktopEvents& Events) : FEvents(Events) {
    if (!gtk_init_check(nullptr, nullptr)) {
      throw EOSError(u"There is no display to open a window on");
    }
  }

  // There is no COM to start, no window but the main one to carry a title, and no show command.
  void InitializeCom() override {}
  void SetTitle(const String& /*Title*/) override {}
  TWindowState StartState() const override { return wsNormal; }

  void SetIcon(HICON Icon) override { gtk_window_set_default_icon_list(PicturesOf(Icon)); }

  TSize WorkArea() const override {
    GdkRectangle area{};
    gdk_monitor_get_workarea(PrimaryMonitor(), &area);
    return {area.width, area.height};
  }

  std::unique_ptr<TWindow> NewWindow(TWindowEvents& Events) override {
    return NewNativeWindow(Events, FEvents);
  }

 private:
  // Nobody waits for the answer, and nothing can call this log-off off.
  static gboolean LogOff(int /*Descriptor*/, GIOCondition /*Condition*/, TDesktopEvents* Events) {
    Events->QueryEndSession();
    Events->EndSession(/*Ending=*/true);
    return G_SOURCE_REMOVE;
  }

  TDesktopEvents& FEvents;
  TDescriptor FSignals{OpenLogOffSignals()};
  TGSource FLogOff =
      Attach(g_unix_fd_source_new(FSignals.Number, G_IO_IN), G_SOURCE_FUNC(LogOff), &FEvents);
};

}  // namespace

std::unique_ptr<TDesktop> OpenDesktop(TDesktopEvents& Events) {
  return std::make_unique<TGtkDesktop>(Events);
}

}  // namespace Platform
