// The application's place on the user's desktop.
#pragma once

#include <memory>

#include "SystemApi.h"
#include "base/Geometry.h"
#include "base/Object.h"
#include "base/Text.h"
#include "platform/Window.h"

namespace Platform {

// None of these lets an exception out.
class TDesktopEvents {
 public:
  // The user or another program asks the main window, or the application, to close.
  virtual void CloseRequested() = 0;

  // May the user log off, or the system shut down?
  virtual bool QueryEndSession() = 0;

  // The outcome of that query. If the session is ending, the call ends the process.
  virtual void EndSession(bool Ending) = 0;

 protected:
  ~TDesktopEvents() = default;
};

class TDesktop : public TObject {
 public:
  virtual void InitializeCom() = 0;
  virtual void SetTitle(const String& Title) = 0;
  virtual void SetIcon(HICON Icon) = 0;

  // The state that whoever started the process asked for; wsNormal if none.
  virtual TWindowState StartState() const = 0;

  // The primary screen less the task bar.
  virtual TSize WorkArea() const = 0;

  // A hidden top-level window. It must be destroyed before the desktop.
  virtual std::unique_ptr<TWindow> NewWindow(TWindowEvents& Events) = 0;
};

// Starts the window system for the main thread, or raises an error.
std::unique_ptr<TDesktop> OpenDesktop(TDesktopEvents& Events);

}  // namespace Platform
