// A top-level window.
#pragma once

#include <memory>

#include "SystemApi.h"
#include "base/Geometry.h"
#include "base/Object.h"
#include "base/Text.h"
#include "platform/BrowserHost.h"

enum TWindowState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

namespace Platform {

struct TFrame {
  bool Visible = true;
  bool Sizeable = true;
  bool ToolWindow = false;
  bool SystemMenu = true;
  bool MinimizeButton = true;
  bool MaximizeButton = true;
};

// None of these lets an exception out.
class TWindowEvents {
 public:
  // The client area has this size now. Minimizing is not a change of size.
  virtual void Resized(TSize ClientSize) = 0;

  // The window itself has been given the keyboard focus.
  virtual void Focused() = 0;

 protected:
  ~TWindowEvents() = default;
};

class TWindow : public TObject {
 public:
  virtual void SetCaption(const String& Caption) = 0;
  virtual void SetIcon(HICON Icon) = 0;
  virtual void SetFrame(const TFrame& Frame) = 0;
  virtual void SetConstraints(const TSizeConstraints& Constraints) = 0;

  // What the frame adds to the client size.
  virtual TSize FrameSize() const = 0;

  // Reports the size taken, which is no less than the system allows, before it returns.
  virtual void SetClientSize(TSize Size) = 0;

  // Of the frame's corner, from the corner of the primary screen.
  virtual void SetPosition(TPoint Position) = 0;

  // With wsNormal the window keeps the state that it has.
  virtual void Show(TWindowState State) = 0;
  virtual void Hide() = 0;

  // Puts the system's browser control in the client area, or raises an error. Its events go to
  // the sink. It must be destroyed before the window.
  virtual std::unique_ptr<TBrowserHost> NewBrowser(const TBounds& Bounds, IDispatch& Sink) = 0;
};

}  // namespace Platform
