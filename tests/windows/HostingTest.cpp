// The executable with the scripted control, through real COM.

#include <fstream>

#include "Run.h"
#include "ScriptedControl.h"

namespace {

using TBox = std::pair<std::wstring, std::wstring>;

const TLines WholeLife{L"site",     L"new",        L"activate", L"advise",
                       L"unadvise", L"deactivate", L"close",    L"no site"};
const TLines NoneOutstanding{L"0"};

class Hosting : public testing::Test {
 protected:
  Hosting() {
    DWORD size = sizeof FSystemServer;
    RegGetValueW(HKEY_CLASSES_ROOT, ServerKey, nullptr, RRF_RT_REG_SZ, nullptr, FSystemServer,
                 &size);
    RegisterServer(std::filesystem::absolute(CONTROL_FILE));
  }

  ~Hosting() override {
    RegisterServer(FSystemServer);
    SetEnvironmentVariableW(Scripted::RefuseVariable, nullptr);
  }

  static void RegisterServer(const std::wstring& Library) {
    RegSetValueW(HKEY_CLASSES_ROOT, ServerKey, REG_SZ, Library.c_str(), 0);
  }

 private:
  static constexpr auto ServerKey =
      LR"(CLSID\{8856F961-340A-11D0-A96B-00C04FD705A2}\InprocServer32)";

  wchar_t FSystemServer[MAX_PATH] = {};
};

std::wstring Opening(const TRun& Run, const wchar_t* Window = L"hidden") {
  return Window + (L", to " + (Run.Folder / "player.html").wstring());
}

void CompleteWithTitle(const TRun& Run, const wchar_t* Title) {
  SendMessageW(Run.Control(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Title));
  PostMessageW(Run.Control(), Scripted::CompleteNavigation, 0, 0);
}

// One black image of 32 by 32 pixels.
void WriteIconFile(const char* Path) {
  constexpr WORD PixelBytes = 32 * 32 * 4 + 32 * 4;
  const BITMAPINFOHEADER image{sizeof image, 32, 64, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  const WORD directory[] = {0, 1, 1, 0x2020, 0, 1, 32, sizeof image + PixelBytes, 0, 22, 0};
  std::ofstream file(Path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(directory), sizeof directory);
  file.write(reinterpret_cast<const char*>(&image), sizeof image);
  file << std::string(PixelBytes, '\0');
}

TEST_F(Hosting, OpensThePageAndUnloadsItOutOfSightBeforeTheEnd) {
  const TRun run;
  EXPECT_SOON(TextOf(run.Form()), Scripted::FirstTitle);
  EXPECT_SOON(TextOf(run.ApplicationWindow()), Scripted::FirstTitle);
  PostMessageW(run.ApplicationWindow(), WM_CLOSE, 0, 0);

  EXPECT_EQ(run.ExitCode(), 0U);
  EXPECT_EQ(run.Log(L"page"),
            (TLines{Opening(run), L"answered 0", L"hidden, to about:blank", L"answered 0"}));
  EXPECT_EQ(run.Log(L"variants"), (TLines{L"1111", L"1111"}));
  EXPECT_EQ(run.Log(L"extent").at(0), L"34105 18838");
  EXPECT_EQ(run.Log(L"life"), WholeLife);
  EXPECT_EQ(run.Log(L"outstanding"), NoneOutstanding);
}

TEST_F(Hosting, EndsWithoutUnloadingWhenThePageClosesItsWindow) {
  const TRun run;
  PostMessageW(run.Control(), Scripted::CloseWindow, 0, 0);
  EXPECT_EQ(run.ExitCode(), 0U);
  EXPECT_EQ(run.Log(L"page"), (TLines{Opening(run), L"answered 0", L"cancel 65535"}));
  EXPECT_EQ(run.Log(L"outstanding"), NoneOutstanding);
  EXPECT_EQ(TRun::Registration(), std::nullopt);
}

TEST_F(Hosting, ComesBackFromACancelledLogOffAndTearsDownAtARealOne) {
  const TRun run;
  EXPECT_SOON(run.Log(L"page").size(), 2U);
  const HWND windows[] = {run.Form(), run.ApplicationWindow()};
  const auto logOff = [&](BOOL Ending) {
    for (HWND window : windows) {
      EXPECT_EQ(SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    }
    for (HWND window : windows) {
      SendMessageW(window, WM_ENDSESSION, Ending, ENDSESSION_LOGOFF);
    }
  };

  logOff(FALSE);
  EXPECT_SOON(run.Log(L"page"), (TLines{Opening(run), L"answered 0", L"hidden, to about:blank",
                                        L"answered 0", Opening(run, L"shown"), L"answered 0"}));
  logOff(TRUE);
  EXPECT_EQ(run.ExitCode(), 0U);
  EXPECT_EQ(run.Log(L"life"), WholeLife);
  EXPECT_EQ(run.Log(L"outstanding"), NoneOutstanding);
}

TEST_F(Hosting, ReportsATitleThatCannotBeReadAndGoesOn) {
  const TRun run;
  EXPECT_SOON(TextOf(run.Form()), Scripted::FirstTitle);
  CompleteWithTitle(run, Scripted::RaisingTitle);
  EXPECT_EQ(run.DismissBox(), TBox(Scripted::FirstTitle, L"Kein Titel für dich."));
  CompleteWithTitle(run, Scripted::DeniedTitle);
  EXPECT_EQ(run.DismissBox(), TBox(Scripted::FirstTitle, L"Access denied."));

  CompleteWithTitle(run, L"Second");
  EXPECT_SOON(TextOf(run.Form()), L"Second");
  EXPECT_EQ(run.Close(), 0U);
  EXPECT_EQ(run.Log(L"outstanding"), NoneOutstanding);
}

TEST_F(Hosting, GivesThePageEachKeyOnceAndTranslatesAllButBackspaceAndArrows) {
  const TRun run;
  EXPECT_SOON(ClassOf(run.Focus()), Scripted::PageClass);
  for (const int key : {VK_BACK, VK_TAB, VK_HOME, VK_LEFT, VK_DOWN, VK_DELETE, int{'A'}}) {
    PostMessageW(run.Focus(), WM_KEYDOWN, key, 0);
  }
  EXPECT_SOON(run.Log(L"accelerator"), (TLines{L"9", L"36", L"46", L"65"}));
  EXPECT_EQ(run.Log(L"key"), (TLines{L"8", L"9", L"36", L"37", L"40", L"46", L"65"}));
}

TEST_F(Hosting, PutsTheFocusBackInThePageAfterAReactivation) {
  const TRun run;
  HWND form = run.Form();
  EXPECT_SOON(ClassOf(run.Focus()), Scripted::PageClass);

  TOwner<HWND, DestroyWindow> other(CreateWindowW(L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                                  0, 0, 200, 200, nullptr, nullptr, nullptr,
                                                  nullptr));
  SetForegroundWindow(other.get());
  EXPECT_SOON(run.Focus(), nullptr);
  other.reset();
  SetForegroundWindow(form);
  EXPECT_SOON(ClassOf(run.Focus()), Scripted::PageClass);

  const TLines told = run.Log(L"frame");
  ASSERT_GE(told.size(), 2U);
  EXPECT_EQ(TLines(told.end() - 2, told.end()), (TLines{L"0", L"1"}));
}

TEST_F(Hosting, ShowsTheConfiguredIconOrItsOwn) {
  WriteIconFile("good.ico");
  std::ofstream("bad.ico") << "not an icon";
  const std::pair<std::string, const wchar_t*> cases[] = {
      {"good.ico", L"16"}, {"bad.ico", L"0"}, {"absent.ico", L"32"}, {"C:\\windows", L"32"}};
  for (const auto& [file, width] : cases) {
    const TRun run("Icon=" + file);
    EXPECT_SOON(run.Log(L"icon"), TLines{width}) << file;
  }
}

void ExpectApplicationError(const TRun& Run) {
  const auto [caption, text] = Run.DismissBox();
  EXPECT_EQ(caption, L"Application Error");
  EXPECT_TRUE(text.starts_with(L"Exception EOleError in module " + std::wstring(ProgramName)))
      << text;
  EXPECT_EQ(Run.ExitCode(), 1U);
  EXPECT_EQ(TRun::Registration(), 9999U);
}

TEST_F(Hosting, EndsWithAnErrorIfTheControlCannotBeCreated) {
  RegisterServer(L"absent.dll");
  ExpectApplicationError(TRun());
}

TEST_F(Hosting, LetsGoOfAControlThatCannotBeActivated) {
  SetEnvironmentVariableW(Scripted::RefuseVariable, L"1");
  const TRun run;
  ExpectApplicationError(run);
  EXPECT_EQ(run.Log(L"life"), (TLines{L"site", L"new", L"deactivate", L"close", L"no site"}));
  EXPECT_EQ(run.Log(L"outstanding"), NoneOutstanding);
}

}  // namespace
