#include "platform/Desktop.h"

#include <optional>

#include "FormWindow.h"
#include "TopLevelWindow.h"
#include "base/Status.h"

namespace Platform {
namespace {

// Keeps a library started for this thread. A start that fails needs no stop.
template <auto Start, auto Stop>
class TStarted : public TObject {
 public:
  TStarted() { OleCheck(Start(nullptr)); }
  ~TStarted() override { Stop(); }
};

class TWindowsDesktop final : public TDesktop {
 public:
  explicit TWindowsDesktop(TDesktopEvents& Events)
      : FEvents(Events), FWindow(L"QuorvelApplication", WS_POPUP, Events) {}

  void InitializeCom() override { FCom.emplace(); }
  void SetTitle(const String& Title) override { FWindow.SetText(Title); }
  void SetIcon(HICON Icon) override { FWindow.ShowIcon(Icon); }

  TWindowState StartState() const override {
    STARTUPINFOW start{};
    GetStartupInfoW(&start);
    switch ((start.dwFlags & STARTF_USESHOWWINDOW) != 0 ? start.wShowWindow : SW_SHOWDEFAULT) {
      case SW_SHOWMAXIMIZED:
        return wsMaximized;
      case SW_SHOWMINNOACTIVE:
        return wsMinimized;
      default:
        return wsNormal;
    }
  }

  TSize WorkArea() const override {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return {area.right - area.left, area.bottom - area.top};
  }

  std::unique_ptr<TWindow> NewWindow(TWindowEvents& Events) override {
    return NewFormWindow(Events, FEvents);
  }

 private:
  TDesktopEvents& FEvents;
  TStarted<OleInitialize, OleUninitialize> FOle;
  std::optional<TStarted<CoInitialize, CoUninitialize>> FCom;
  TTopLevelWindow FWindow;  // the application's own; never shown
};

}  // namespace

std::unique_ptr<TDesktop> OpenDesktop(TDesktopEvents& Events) {
  return std::make_unique<TWindowsDesktop>(Events);
}

}  // namespace Platform
