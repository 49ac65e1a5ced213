// The main module: one run, from its start to its end.

#include <optional>

#include "MainUnit.h"
#include "framework/Application.h"
#include "framework/ErrorReport.h"
#include "framework/Paths.h"
#include "framework/Registry.h"
#include "platform/Process.h"

namespace {

// The browser control takes its document mode from the value under this key that is named after
// the executable. Without one it renders as its oldest version did.
constexpr auto BrowserEmulationKey =
    uR"(SOFTWARE\Microsoft\Internet Explorer\MAIN\FeatureControl\FEATURE_BROWSER_EMULATION)";
constexpr int DocumentMode = 9999;

void RegisterBrowserEmulation() {
  TRegistry registry;
  if (registry.OpenKey(BrowserEmulationKey, /*CanCreate=*/true)) {
    registry.WriteInteger(ExeFileName, DocumentMode);
    registry.CloseKey();
  }
}

void RemoveBrowserEmulation() {
  TRegistry registry;
  if (registry.OpenKey(BrowserEmulationKey, /*CanCreate=*/false)) {
    registry.DeleteValue(ExeFileName);
    registry.CloseKey();
  }
}

}  // namespace

int Quorvel() {
  std::optional<TApplication> application;  // goes last, and takes the window with it
  try {
    application.emplace();
    application->Initialize();
    ExeFileName = ExtractFileName(TApplication::ExeName());
    RegisterBrowserEmulation();
    application->CreateForm(MainForm);
    application->Run();  // a log-off ends the process in here, with exit code 0
    RemoveBrowserEmulation();
    return 0;
  } catch (const std::exception& error) {
    ShowApplicationError(error);
    return 1;
  }
}
