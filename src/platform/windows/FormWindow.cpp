#include "FormWindow.h"

#include <climits>

#include "BrowserControl.h"
#include "OleSite.h"
#include "TopLevelWindow.h"

namespace Platform {
namespace {

constexpr UINT InPlace = SWP_NOMOVE | SWP_NOSIZE;
constexpr UINT Quietly = SWP_NOZORDER | SWP_NOACTIVATE;

DWORD StyleOf(const TFrame& Frame) {
  return (Frame.Visible ? WS_CAPTION : WS_POPUP) | (Frame.Sizeable ? WS_THICKFRAME : 0) |
         (Frame.SystemMenu ? WS_SYSMENU : 0) | (Frame.MinimizeButton ? WS_MINIMIZEBOX : 0) |
         (Frame.MaximizeButton ? WS_MAXIMIZEBOX : 0);
}

// Without WS_EX_APPWINDOW a tool window has no button on the task bar.
DWORD ExtendedStyleOf(const TFrame& Frame) {
  return WS_EX_APPWINDOW | (Frame.ToolWindow ? WS_EX_TOOLWINDOW : 0);
}

class TFormWindow final : public TWindow, private TTopLevelWindow {
 public:
  TFormWindow(TWindowEvents& Events, TDesktopEvents& DesktopEvents)
      : TTopLevelWindow(L"QuorvelForm", WS_CLIPCHILDREN, DesktopEvents), FEvents(Events) {
    SetFrame({});
  }

  void SetCaption(const String& Caption) override { SetText(Caption); }
  void SetIcon(HICON Icon) override { ShowIcon(Icon); }
  void SetConstraints(const TSizeConstraints& Constraints) override { FConstraints = Constraints; }

  void SetFrame(const TFrame& Frame) override {
    FFrame = Frame;
    ReplaceBits(GWL_STYLE, WS_OVERLAPPEDWINDOW | WS_POPUP, StyleOf(Frame));
    ReplaceBits(GWL_EXSTYLE, WS_EX_TOOLWINDOW, ExtendedStyleOf(Frame));
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, InPlace | Quietly | SWP_FRAMECHANGED);
  }

  TSize FrameSize() const override {
    RECT frame{};
    AdjustWindowRectEx(&frame, StyleOf(FFrame), /*bMenu=*/FALSE, ExtendedStyleOf(FFrame));
    return {frame.right - frame.left, frame.bottom - frame.top};
  }

  void SetClientSize(TSize Size) override {
    const TSize frame = FrameSize();
    SetWindowPos(Handle(), nullptr, 0, 0, Size.Width + frame.Width, Size.Height + frame.Height,
                 SWP_NOMOVE | Quietly);
    ReportSize();
  }

  void SetPosition(TPoint Position) override {
    SetWindowPos(Handle(), nullptr, Position.Left, Position.Top, 0, 0, SWP_NOSIZE | Quietly);
  }

  void Show(TWindowState State) override {
    if (State == wsNormal) {
      // ShowWindow would obey the show command that the process was started with, even SW_HIDE.
      SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, InPlace | SWP_SHOWWINDOW);
    } else {
      ShowWindow(Handle(), State == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOWMINNOACTIVE);
    }
  }

  void Hide() override { ShowWindow(Handle(), SW_HIDE); }

  std::unique_ptr<TBrowserHost> NewBrowser(const TBounds& Bounds, IDispatch& Sink) override {
    FSite = NewObject<TOleSite>(Handle());
    return NewBrowserControl(*FSite, Bounds, Sink);
  }

 private:
  LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam) override {
    switch (Message) {
      case WM_SIZE:
        ReportSize();
        return 0;
      case WM_GETMINMAXINFO:
        Constrain(*reinterpret_cast<MINMAXINFO*>(LParam));
        return 0;
      case WM_SETFOCUS:
        FEvents.Focused();
        return 0;
      case WM_ACTIVATE:
        if (FSite) {
          FSite->FrameActivated(LOWORD(WParam) != WA_INACTIVE);
        }
        break;  // the default handling gives this window the focus
      default:
        break;
    }
    return TTopLevelWindow::HandleMessage(Message, WParam, LParam);
  }

  void ReportSize() {
    RECT client{};
    if (IsIconic(Handle()) == 0 && GetClientRect(Handle(), &client) != 0) {
      FEvents.Resized({client.right, client.bottom});
    }
  }

  // The system's own upper limit is the screen, which would cut a larger client size short.
  void Constrain(MINMAXINFO& Limits) const {
    const auto orElse = [](LONG Limit, LONG Otherwise) { return Limit != 0 ? Limit : Otherwise; };
    Limits.ptMinTrackSize = {orElse(FConstraints.MinWidth, Limits.ptMinTrackSize.x),
                             orElse(FConstraints.MinHeight, Limits.ptMinTrackSize.y)};
    Limits.ptMaxTrackSize = {orElse(FConstraints.MaxWidth, SHRT_MAX),
                             orElse(FConstraints.MaxHeight, SHRT_MAX)};
  }

  void ReplaceBits(int Index, DWORD Old, DWORD New) {
    const auto bits = static_cast<DWORD>(GetWindowLongW(Handle(), Index));
    SetWindowLongW(Handle(), Index, static_cast<LONG>((bits & ~Old) | New));
  }

  TWindowEvents& FEvents;
  TFrame FFrame;
  TSizeConstraints FConstraints;
  TRef<TOleSite> FSite;
};

}  // namespace

std::unique_ptr<TWindow> NewFormWindow(TWindowEvents& Events, TDesktopEvents& DesktopEvents) {
  return std::make_unique<TFormWindow>(Events, DesktopEvents);
}

}  // namespace Platform
