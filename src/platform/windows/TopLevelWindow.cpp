#include "TopLevelWindow.h"

#include "base/Com.h"
#include "base/Errors.h"
#include "platform/Process.h"

namespace Platform {

TTopLevelWindow::TTopLevelWindow(const wchar_t* ClassName, DWORD Style, TDesktopEvents& Events)
    : FEvents(Events) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = ClassName;
  RegisterClassW(&windowClass);  // a failure shows in the next call

  FHandle.reset(CreateWindowExW(0, ClassName, L"", Style, 0, 0, 0, 0, nullptr, nullptr,
                                windowClass.hInstance, nullptr));
  if (!FHandle) {
    throw EOSError(StatusText(static_cast<HRESULT>(GetLastError())));
  }
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TTopLevelWindow::~TTopLevelWindow() {
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0);
}

void TTopLevelWindow::SetText(const String& Text) const {
  SetWindowTextW(Handle(), WideChars(Text));
}

// The system derives the caption's small icon from this one.
void TTopLevelWindow::ShowIcon(HICON Icon) const {
  SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon));
}

LRESULT TTopLevelWindow::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_CLOSE:
      FEvents.CloseRequested();
      return 0;
    case WM_QUERYENDSESSION:
      return FEvents.QueryEndSession() ? TRUE : FALSE;
    case WM_ENDSESSION:
      FEvents.EndSession(WParam != 0);
      return 0;
    default:
      return DefWindowProcW(Handle(), Message, WParam, LParam);
  }
}

LRESULT CALLBACK TTopLevelWindow::Procedure(HWND Window, UINT Message, WPARAM WParam,
                                            LPARAM LParam) noexcept {
  auto* self = reinterpret_cast<TTopLevelWindow*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
  return self != nullptr ? self->HandleMessage(Message, WParam, LParam)
                         : DefWindowProcW(Window, Message, WParam, LParam);
}

}  // namespace Platform
