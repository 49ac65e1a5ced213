// The system's browser control, alive in a window.
#pragma once

#include "SystemApi.h"
#include "base/Geometry.h"
#include "base/Object.h"

// Dispatch identifiers of the control's properties and events.
namespace BrowserId {
inline constexpr DISPID Application = 200;
inline constexpr DISPID Document = 203;
inline constexpr DISPID Busy = 212;
inline constexpr DISPID NavigateComplete2 = 252;
inline constexpr DISPID DocumentComplete = 259;
inline constexpr DISPID WindowClosing = 263;
}  // namespace BrowserId

namespace Platform {

class TBrowserHost : public TObject {
 public:
  virtual IWebBrowser2& Control() = 0;
  virtual HWND Handle() = 0;

  // False if the control refuses the size and keeps its old one.
  virtual bool SetBounds(const TBounds& Bounds) = 0;

  // Directs the window's keyboard input to the page. Never takes it from another window.
  virtual void Focus() = 0;
};

}  // namespace Platform
