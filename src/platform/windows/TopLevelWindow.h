#pragma once

#include "SystemApi.h"
#include "base/Object.h"
#include "base/Owner.h"
#include "base/Text.h"
#include "platform/Desktop.h"

namespace Platform {

// An unowned window, hidden at first. The system and other programs address their requests to close
// or to end the session to any such window, so each one passes them on.
class TTopLevelWindow : public TObject {
 public:
  TTopLevelWindow(const wchar_t* ClassName, DWORD Style, TDesktopEvents& Events);
  ~TTopLevelWindow() override;

  HWND Handle() const { return FHandle.get(); }
  void SetText(const String& Text) const;
  void ShowIcon(HICON Icon) const;

 protected:
  // Sees no message from the window's creation or destruction.
  virtual LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam);

 private:
  static LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam,
                                    LPARAM LParam) noexcept;

  TDesktopEvents& FEvents;
  TOwner<HWND, DestroyWindow> FHandle;
};

}  // namespace Platform
