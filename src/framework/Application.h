#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "framework/Form.h"
#include "framework/Icon.h"
#include "platform/Desktop.h"
#include "platform/Messages.h"

using TMessageEvent = std::function<void(tagMSG& Msg, bool& Handled)>;

// The application object: it owns the main window, runs the message loop and reports errors.
class TApplication final : public TObject, private Platform::TDesktopEvents {
 public:
  TApplication();
  ~TApplication() override;

  void Initialize();

  // Builds the main window from its stored layout. The variable is set before any of the window's
  // handlers runs, and emptied again if the construction fails.
  template <class TFormClass>
  void CreateForm(TFormClass*& Reference) {
    auto form = std::make_unique<TFormClass>();
    Reference = form.get();
    try {
      CreateMainForm(std::move(form), TFormClass::LayoutName);
    } catch (...) {
      Reference = nullptr;
      throw;
    }
  }

  // Shows the main window and handles messages until the quit message has been taken.
  void Run();

  // Handles the waiting messages and never sleeps. The deadline matters only if the queue fills as
  // fast as it is emptied.
  void ProcessMessages(TInstant Deadline);

  // Posts the quit message and returns at once.
  void Terminate();

  // Runs the action and reports an error that leaves it. Whatever the platform calls is guarded,
  // because an exception must not unwind the system's own code.
  void Guard(const std::function<void()>& Action);

  static String ExeName();
  void SetTitle(const String& Title);
  Platform::TDesktop& Desktop() { return *FDesktop; }

  TIcon Icon;

  // Sees each message but WM_QUIT first. One that it marks as handled is not dispatched.
  TMessageEvent OnMessage;

  // The main window has been asked about a log-off, and the system has called it off.
  TNotifyEvent OnLogOffCancelled;

 private:
  enum class TLogOff { None, Asking, Allowed };

  void CloseRequested() override;
  bool QueryEndSession() override;
  void EndSession(bool Ending) override;

  void CreateMainForm(std::unique_ptr<TForm> Form, const String& LayoutName);
  bool ProcessMessage();
  void HandleException(const std::exception& Error);
  void Shutdown();

  std::unique_ptr<Platform::TDesktop> FDesktop;
  std::unique_ptr<TForm> FMainForm;
  String FTitle;
  TLogOff FLogOff = TLogOff::None;
  bool FRunning = false;  // from the first show until the shutdown
  bool FClosing = false;
  bool FShuttingDown = false;
  bool FTerminated = false;
};

// The one application object, while it exists.
extern TApplication* Application;
