#include "ScriptedSystem.h"

namespace {

void Replace(std::string& Text, const std::string& Old, const std::string& New) {
  Text.replace(Text.find(Old), Old.size(), New);
}

TOutcome LastResort(const std::string& Message) {
  return {.ExitCode = 1,
          .ErrorBoxes = {"Application Error: Exception EReadError in module viewer.exe at "
                         "00001a2b.\nThe stored layout " +
                         Message + ".\n"}};
}

TEST(Layout, DecidesWhatTheWindowIsAndWhichHandlersRun) {
  TScriptedSystem system;
  system.Layout =
      "MainForm: TMainForm\r\n Left = -5\r\n ClientWidth = 300\r\n ClientHeight = 200\r\n"
      "WebBrowser: TWebBrowser\r\n Width = 30\r\n Height = 20";
  system.At(1s, CompleteNavigation);
  system.At(1s, CloseFromPage);
  system.ExpectRun();
  EXPECT_EQ(system.Last("ClientSize"), "ClientSize 300x200");
  EXPECT_EQ(system.Journal({"Position", "NewBrowser", "Navigate", "Caption", "PostQuit"}),
            (TLines{"Position -5,0", "NewBrowser 30x20", "PostQuit"}));
}

TEST(Layout, AFaultInItEndsTheRunAndIsNamed) {
  const struct {
    std::string Old;
    std::string New;
    std::string Message;
  } cases[] = {
      {"= FormCreate", "= FormMade", "has an invalid OnCreate for MainForm"},
      {"= FormCloseQuery", "= FormResize", "has an invalid OnCloseQuery for MainForm"},
      {"= WebBrowserWindowClosing", "= Gone", "has an invalid OnWindowClosing for WebBrowser"},
      {": TWebBrowser", ": TButton", "has an invalid class for WebBrowser"},
      {"Left = 192", "Left = 192px", "has an invalid Left for MainForm"},
      {"Left = 192", "Left = 9999999999", "has an invalid Left for MainForm"},
      {"Left = 192", "Left", "has a stray line 'Left'"},
      {"MainForm: TMainForm", "", "has a stray line 'Left = 192'"},
  };
  for (const auto& row : cases) {
    TScriptedSystem system;
    Replace(system.Layout, row.Old, row.New);
    system.ExpectRun(LastResort(row.Message));
  }
}

TEST(Layout, ItsAbsenceEndsTheRun) {
  TScriptedSystem system;
  system.Layout.clear();
  system.ExpectRun(LastResort("TMAINFORM is missing"));
}

}  // namespace
