#include "ScriptedSystem.h"

namespace {

// The scripted frame adds 16x39 to a client area, which is at least 120 wide.

TEST(Window, IsSetUpAndSentToItsPageBeforeItIsShown) {
  TScriptedSystem system;
  system.At(0s, CloseFromPage);
  system.ExpectRun();
  EXPECT_EQ(system.Journal({"NewBrowser", "ApplicationIcon", "WindowIcon", "BrowserSize", "Frame",
                            "Constraints", "Navigate", "Position", "Show", "Caption"}),
            (TLines{"Position 192,124", "NewBrowser 1289x712", "ApplicationIcon resource 1",
                    "WindowIcon resource 1", "BrowserSize 980x712", "BrowserSize 980x640",
                    "Frame visible sizeable menu minimize maximize",
                    R"(Navigate C:\Apps\player.html)", "Position 462,180", "Show"}));
}

TEST(Window, TakesItsFrameFromTheStyle) {
  const std::string usual = "Frame visible sizeable menu minimize maximize";
  const struct {
    String Style;
    std::string Frame;
    std::string Constraints = {};
  } cases[] = {
      {u"0", "Frame none"},
      {u"1", "Frame visible menu minimize maximize"},
      {u"2", usual},
      {u"3", "Frame visible sizeable menu", "Constraints 996x679 to 996x679"},
      {u"4", "Frame visible tool menu"},
      {u"5", "Frame visible sizeable tool menu"},
      {u"-1", usual},
      {u"6", usual},
      {u"259", usual},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(Narrow(row.Style));
    TScriptedSystem system;
    system.Settings = {{u"WindowStyle", row.Style}};
    system.ExpectRun();
    EXPECT_EQ(system.Last("Frame"), row.Frame);
    EXPECT_EQ(system.Last("Constraints"), row.Constraints);
    EXPECT_EQ(system.Last("ClientSize"), "ClientSize 980x640");
  }
}

TEST(Window, IsCentredAtASizeThatCanBeShown) {
  const struct {
    String Width;
    String Height;
    TSize WorkArea;
    std::string Size;
    std::string Position;
  } cases[] = {
      {u"801", u"600", {1920, 1040}, "801x600", "551,200"},
      {u"2000", u"600", {1920, 1040}, "2000x600", "0,200"},
      {u"0", u"0", {1920, 1040}, "120x0", "892,500"},
      {u"-2147483648", u"-1", {1920, 1040}, "120x0", "892,500"},
      {u"2147483647", u"2147483647", {1920, 1040}, "4096x4096", "0,0"},
      {u"2147483647", u"2147483647", {7680, 4320}, "7680x4320", "0,0"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(Narrow(row.Width));
    TScriptedSystem system;
    system.Settings = {{u"ClientWidth", row.Width}, {u"ClientHeight", row.Height}};
    system.WorkArea = row.WorkArea;
    system.ExpectRun();
    EXPECT_EQ(system.Last("BrowserSize"), "BrowserSize " + row.Size);
    EXPECT_EQ(system.Last("Position"), "Position " + row.Position);
  }
}

TEST(Window, StartsInTheStateThatTheStarterOrElseTheSettingsAskFor) {
  const struct {
    std::map<String, String> Settings;
    TWindowState StartState;
    std::string Show;
  } cases[] = {
      {{{u"State", u"1"}}, wsNormal, "Show maximized"},
      {{{u"State", u"2"}}, wsNormal, "Show"},
      {{{u"State", u"257"}}, wsNormal, "Show"},
      {{{u"State", u"0"}}, wsMaximized, "Show maximized"},
      {{{u"State", u"1"}}, wsMinimized, "Show minimized"},
      {{{u"State", u"1"}, {u"WindowStyle", u"3"}}, wsNormal, "Show"},
      {{{u"WindowStyle", u"3"}}, wsMinimized, "Show minimized"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    TScriptedSystem system;
    system.Settings = row.Settings;
    system.StartState = row.StartState;
    system.ExpectRun();
    EXPECT_EQ(system.Journal({"Show"}), TLines{row.Show});
  }
}

TEST(Window, PutsTheFolderBeforeAPageWithoutBackslashOrColon) {
  const std::pair<String, std::string> cases[] = {
      {u"start.html", R"(C:\Apps\start.html)"},
      {u"pages/start.html", R"(C:\Apps\pages/start.html)"},
      {u"", R"(C:\Apps\)"},
      {uR"(sub\start.html)", R"(sub\start.html)"},
      {u"https://example.org/a%20b", "https://example.org/a%20b"},
  };
  for (const auto& [page, address] : cases) {
    TScriptedSystem system;
    system.Settings = {{u"Page", page}};
    system.ExpectRun();
    EXPECT_EQ(system.Journal({"Navigate"}),
              (TLines{"Navigate " + address, "Navigate about:blank"}));
  }
}

TEST(Window, ReplacesBothIconsWithTheFileAsItIsNamed) {
  const std::pair<String, std::string> cases[] = {
      {u"here.ico", "here.ico at 16"},
      {u"beside.ico", "resource 1"},
      {u"notes.txt", "none"},
  };
  for (const auto& [file, icon] : cases) {
    SCOPED_TRACE(Narrow(file));
    TScriptedSystem system;
    system.Files = {u"here.ico", uR"(C:\Apps\beside.ico)", u"notes.txt"};
    system.Settings = {{u"Icon", file}};
    system.ExpectRun();
    EXPECT_EQ(system.Last("ApplicationIcon"), "ApplicationIcon " + icon);
    EXPECT_EQ(system.Last("WindowIcon"), "WindowIcon " + icon);
  }
}

TEST(Window, IsShownUnmaximizedAfterARefusedFirstNavigation) {
  TScriptedSystem system;
  system.Settings = {{u"State", u"1"}};
  system.Refused = {"Navigate"};
  system.At(1s, CloseFromPage);
  system.ExpectRun({.ErrorBoxes = {"viewer: Access is denied."}});
  EXPECT_EQ(system.Journal({"Show"}), TLines{"Show"});
}

TEST(Window, ResizesTheControlHeightFirstAndKeepsASizeThatItRefused) {
  TScriptedSystem system;
  system.At(1s, [&] {
    system.WindowEvents->Resized({500, 400});
    system.Refused = {"BrowserSize"};
    system.WindowEvents->Resized({300, 200});
  });
  system.ExpectRun();
  EXPECT_EQ(system.Journal({"BrowserSize"}),
            (TLines{"BrowserSize 980x712", "BrowserSize 980x640",  //
                    "BrowserSize 980x400", "BrowserSize 500x400",  //
                    "BrowserSize 500x200", "BrowserSize 300x400"}));
}

TEST(Window, PassesTheFocusOnToThePageAndToEachNewDocument) {
  for (const TAction& cause : {TAction([] { System->WindowEvents->Focused(); }),
                               TAction([] { RaiseEvent(BrowserId::DocumentComplete, {}); })}) {
    TScriptedSystem system;
    system.At(1s, cause);
    system.ExpectRun();
    EXPECT_EQ(system.Journal({"Focus"}), TLines{"Focus"});
  }
}

}  // namespace
