#include "ScriptedSystem.h"

namespace {

const std::string CreateKey = std::string("CreateKey ") + EmulationKey;
const std::string OpenKey = std::string("OpenKey ") + EmulationKey;

TEST(StartAndExit, RegistersBeforeTheWindowExistsAndRemovesBeforeItIsDestroyed) {
  TScriptedSystem system;
  system.ExpectRun();
  EXPECT_EQ(system.Journal({"OpenDesktop", "InitializeCom", "CreateKey", "OpenKey", "SetValue",
                            "DeleteValue", "NewWindow", "NewBrowser", "Show", "PostQuit",
                            "Destroy Key", "Destroy Browser", "Destroy Window", "Destroy Desktop"}),
            (TLines{"OpenDesktop", "InitializeCom",                          //
                    CreateKey, "SetValue viewer.exe=9999", "Destroy Key",    //
                    "NewWindow", "NewBrowser 1289x712", "Show", "PostQuit",  //
                    OpenKey, "DeleteValue viewer.exe", "Destroy Key",        //
                    "Destroy Browser", "Destroy Window", "Destroy Desktop"}));
}

TEST(StartAndExit, NamesTheValueAndTheApplicationAfterTheExecutable) {
  const struct {
    String Path;
    std::string Value;
    std::string Title;
  } cases[] = {
      {uR"(C:\Apps\VIEWER.EXE)", "VIEWER.EXE", "Title Viewer"},
      {uR"(C:\v1.2\my.viewer.exe)", "my.viewer.exe", "Title my"},
      {u"C:NoExtension", "NoExtension", "Title Noextension"},
      {uR"(C:\.exe)", ".exe", "Title"},
      {u"C:\\" + String(400, u'a') + u"\\Far.exe", "Far.exe", "Title Far"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Value);
    TScriptedSystem system;
    system.ExecutablePath = row.Path;
    system.ExpectRun();
    EXPECT_EQ(system.Journal({"SetValue", "DeleteValue"}),
              (TLines{"SetValue " + row.Value + "=9999", "DeleteValue " + row.Value}));
    EXPECT_EQ(system.Journal({"Title"}), (TLines{row.Title, "Title Page", "Title Page"}));
  }
}

TEST(StartAndExit, RunsOnInSilenceWhenAKeyOrTheDeletionIsRefused) {
  const std::pair<std::string, TLines> cases[] = {
      {"CreateKey", {"Show", "DeleteValue viewer.exe"}},
      {"OpenKey", {"SetValue viewer.exe=9999", "Show"}},
      {"DeleteValue", {"SetValue viewer.exe=9999", "Show", "DeleteValue viewer.exe"}},
  };
  for (const auto& [refused, calls] : cases) {
    SCOPED_TRACE(refused);
    TScriptedSystem system;
    system.Refused = {refused};
    system.ExpectRun();
    EXPECT_EQ(system.Journal({"SetValue", "Show", "DeleteValue"}), calls);
  }
}

TEST(StartAndExit, AFailedWriteEndsInTheLastResortReportWithTheKeyClosed) {
  const std::string report =
      "Application Error: Exception ERegistryException in module 100%s.exe at 00001a2b.\n"
      "Failed to set data for '100%s.exe'.\n";
  TScriptedSystem system;
  system.ExecutablePath = uR"(C:\Apps\100%s.exe)";
  system.Refused = {"SetValue"};
  system.ExpectRun({.ExitCode = 1, .ErrorBoxes = {report}});
  EXPECT_EQ(system.Journal({"Destroy Key", "ErrorBox", "NewWindow", "OpenKey"}),
            (TLines{"Destroy Key", "ErrorBox " + report}));
}

TEST(StartAndExit, AControlThatCannotBeCreatedEndsTheRunAndLeavesTheValue) {
  TScriptedSystem system;
  system.Refused = {"NewBrowser"};
  system.ExpectRun(
      {.ExitCode = 1,
       .ErrorBoxes = {"Application Error: Exception EOleError in module viewer.exe at 00001a2b.\n"
                      "Class not registered.\n"}});
  EXPECT_EQ(system.Journal({"SetValue", "Show", "DeleteValue"}),
            TLines{"SetValue viewer.exe=9999"});
}

TEST(StartAndExit, AWindowSystemThatDoesNotStartEndsTheRunBeforeTheRegistration) {
  TScriptedSystem system;
  system.Refused = {"OpenDesktop"};
  system.ExpectRun(
      {.ExitCode = 1,
       .ErrorBoxes = {"Application Error: Exception EOSError in module viewer.exe at 00001a2b.\n"
                      "There is no display.\n"}});
  EXPECT_EQ(system.Journal({"CreateKey"}), TLines{});
}

TEST(StartAndExit, NothingReachesTheWindowDuringOrAfterItsDestruction) {
  const auto everyEvent = [] {
    CompleteNavigation();
    CloseFromPage();
    CloseWindow();
    QueryEndSession();
    EndSession();
  };
  const auto windowEvents = [] {
    System->WindowEvents->Resized({300, 200});
    System->WindowEvents->Focused();
  };
  TScriptedSystem system;
  system.Browser.Completes = false;
  system.At(1s, CloseFromPage);
  system.During("Destroy Browser", [&] {
    windowEvents();
    everyEvent();
  });
  system.During("Destroy Window", windowEvents);
  system.During("Destroy Desktop", everyEvent);
  system.ExpectRun();
  CompleteNavigation();
  EXPECT_EQ(system.Journal({"Navigate", "Caption", "Focus", "PostQuit", "EndProcess"}),
            (TLines{R"(Navigate C:\Apps\player.html)", "PostQuit"}));
  EXPECT_EQ(system.Last("BrowserSize"), "BrowserSize 980x640");
}

}  // namespace
