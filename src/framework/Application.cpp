#include "framework/Application.h"

#include "framework/ErrorReport.h"
#include "framework/Paths.h"
#include "platform/Process.h"

TApplication* Application = nullptr;

namespace {

// "VIEWER.EXE" gives "Viewer".
String InitialTitle(const String& FileName) {
  const String name = FileName.substr(0, FileName.find(u'.'));
  return name.empty() ? name : name.front() + Platform::LowerCase(name.substr(1));
}

}  // namespace

TApplication::TApplication()
    : Icon([this](HICON Handle) { FDesktop->SetIcon(Handle); }),
      FDesktop(Platform::OpenDesktop(*this)) {
  SetTitle(InitialTitle(ExtractFileName(ExeName())));
  Application = this;
}

TApplication::~TApplication() {
  Shutdown();
  Application = nullptr;
}

void TApplication::Initialize() {
  FDesktop->InitializeCom();
}

String TApplication::ExeName() {
  return Platform::ExecutablePath();
}

void TApplication::SetTitle(const String& Title) {
  FTitle = Title;
  FDesktop->SetTitle(Title);
}

void TApplication::CreateMainForm(std::unique_ptr<TForm> Form, const String& LayoutName) {
  Form->LoadLayout(LayoutName);
  FMainForm = std::move(Form);
  FMainForm->DoCreate();
}

// The message loop

void TApplication::Run() {
  if (const TWindowState state = FDesktop->StartState(); state != wsNormal) {
    FMainForm->WindowState = state;
  }
  FRunning = true;
  FMainForm->Show();

  while (!FTerminated) {
    Guard([this] {
      // A step that finds no message may still have run a close query, whose wait took the quit.
      if (!ProcessMessage() && !FTerminated) {
        Platform::WaitForMessage();
      }
    });
  }
}

void TApplication::ProcessMessages(TInstant Deadline) {
  while (ProcessMessage() && Platform::Now() < Deadline) {
  }
}

bool TApplication::ProcessMessage() {
  tagMSG msg{};
  if (!Platform::TakeMessage(msg)) {
    return false;
  }
  if (msg.message == WM_QUIT) {
    FTerminated = true;
    return true;
  }
  bool handled = false;
  if (OnMessage) {
    OnMessage(msg, handled);
  }
  if (!handled) {
    Platform::TranslateAndDispatch(msg);
  }
  return true;
}

// Errors

void TApplication::Guard(const std::function<void()>& Action) {
  try {
    Action();
  } catch (const std::exception& error) {
    HandleException(error);
  }
}

// A box would hold the log-off up, with nobody there to dismiss it.
void TApplication::HandleException(const std::exception& Error) {
  if (FLogOff != TLogOff::Asking) {
    ShowException(Error, FTitle);
  }
}

// The end of a run

void TApplication::Terminate() {
  FClosing = true;
  Platform::PostQuit();
}

void TApplication::CloseRequested() {
  if (FRunning) {
    FClosing = true;
    FMainForm->Close();
  }
}

// The system asks each of the application's windows in turn, and one answer serves for all.
bool TApplication::QueryEndSession() {
  if (!FRunning || FLogOff == TLogOff::Allowed) {
    return true;
  }
  FLogOff = TLogOff::Asking;
  const bool allowed = FMainForm->CloseQuery();
  if (FLogOff == TLogOff::Asking) {  // else it was called off while the window made up its mind
    FLogOff = allowed ? TLogOff::Allowed : TLogOff::None;
  }
  return allowed;
}

void TApplication::EndSession(bool Ending) {
  if (FShuttingDown) {
    return;
  }
  if (Ending) {
    // The system may kill the process as soon as this call returns.
    Shutdown();
    Platform::EndProcess(0);
  }
  const bool wasAsked = std::exchange(FLogOff, TLogOff::None) != TLogOff::None;
  if (wasAsked && !FClosing && OnLogOffCancelled) {
    Guard([this] { OnLogOffCancelled(this); });
  }
}

void TApplication::Shutdown() {
  FShuttingDown = true;
  FRunning = false;
  OnMessage = nullptr;
  OnLogOffCancelled = nullptr;
  if (FMainForm) {
    FMainForm->DoDestroy();
    FMainForm.reset();
  }
  FDesktop.reset();
}
