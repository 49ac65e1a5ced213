// The executable with Wine's own browser control, which never completes a navigation.

#include "Run.h"

namespace {

const TPair PresetSize{980, 640};

RECT OuterBounds(HWND Window) {
  RECT bounds{};
  GetWindowRect(Window, &bounds);
  return bounds;
}

bool FillsClientArea(const TRun& Run) {
  RECT bounds = OuterBounds(Run.Control());
  MapWindowPoints(nullptr, Run.Form(), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds.left == 0 && bounds.top == 0 &&
         TPair(bounds.right, bounds.bottom) == ClientSize(Run.Form());
}

void Resize(HWND Window, int Width, int Height) {
  SetWindowPos(Window, nullptr, 0, 0, Width, Height, SWP_NOMOVE | SWP_NOZORDER);
}

TEST(Run, IsRegisteredUntilACloseThatNoCompletionAnswers) {
  const TRun run;
  EXPECT_EQ(TextOf(run.Form()), L"");
  EXPECT_EQ(TextOf(run.ApplicationWindow()), L"Mü #1 %20é");
  EXPECT_EQ(TRun::Registration(), 9999U);
  EXPECT_EQ(run.Close(), 0U);
  EXPECT_EQ(TRun::Registration(), std::nullopt);
}

TEST(Run, EndsAtLogOffAndStaysRegistered) {
  const TRun run;
  HWND form = run.Form();
  EXPECT_EQ(SendMessageW(form, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  EXPECT_FALSE(IsWindowVisible(form));
  SendMessageW(run.ApplicationWindow(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  EXPECT_EQ(run.ExitCode(), 0U);
  EXPECT_EQ(TRun::Registration(), 9999U);
}

TEST(Window, HasEachFrameAroundTheConfiguredClientAreaAndIsCentred) {
  constexpr DWORD Caption = WS_CAPTION | WS_SYSMENU;
  constexpr DWORD Buttons = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  const struct {
    int WindowStyle;
    DWORD Style;
    DWORD Tool;
  } cases[] = {
      {0, 0, 0},
      {1, Caption | Buttons, 0},
      {2, Caption | Buttons | WS_THICKFRAME, 0},
      {3, Caption | WS_THICKFRAME, 0},
      {4, Caption, WS_EX_TOOLWINDOW},
      {5, Caption | WS_THICKFRAME, WS_EX_TOOLWINDOW},
  };
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);

  for (const auto& row : cases) {
    SCOPED_TRACE(row.WindowStyle);
    const TRun run("ClientWidth=601\nClientHeight=403\nWindowStyle=" +
                   std::to_string(row.WindowStyle));
    HWND form = run.Form();
    EXPECT_EQ(GetWindowLongW(form, GWL_STYLE) & WS_OVERLAPPEDWINDOW, row.Style);
    EXPECT_EQ(GetWindowLongW(form, GWL_EXSTYLE) & (WS_EX_TOOLWINDOW | WS_EX_APPWINDOW),
              row.Tool | WS_EX_APPWINDOW);
    EXPECT_EQ(ClientSize(form), TPair(601, 403));
    EXPECT_TRUE(FillsClientArea(run));

    const auto [left, top, right, bottom] = OuterBounds(form);
    EXPECT_EQ(left, (area.right - area.left - (right - left)) / 2);
    EXPECT_EQ(top, (area.bottom - area.top - (bottom - top)) / 2);
  }
}

TEST(Window, OfFixedSizeCannotBeResized) {
  const TRun run("WindowStyle=3");
  for (const int extent : {300, 1000}) {
    Resize(run.Form(), extent, extent);
    EXPECT_EQ(ClientSize(run.Form()), PresetSize);
  }
}

TEST(Window, TakesTheNearestSizeThatCanBeShown) {
  const TRun run("ClientWidth=2147483647\nClientHeight=-1\nWindowStyle=1");
  EXPECT_EQ(ClientSize(run.Form()).first, 4096);
  EXPECT_LT(ClientSize(run.Form()).second, 20);
}

TEST(Window, IsFilledByTheControlThroughEveryChangeOfSize) {
  const TRun run;
  HWND form = run.Form();
  Resize(form, 500, 400);
  const TPair resized = ClientSize(form);
  EXPECT_LE(resized.first, 500);
  EXPECT_SOON(FillsClientArea(run), true);

  SendMessageW(form, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_SOON(ClientSize(form).first > 1200 && FillsClientArea(run), true);

  SendMessageW(form, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_SOON(ClientSize(form) == resized && FillsClientArea(run), true);

  SendMessageW(form, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_SOON(IsIconic(form), TRUE);
  EXPECT_EQ(ClientSize(run.Control()), resized);
}

TEST(Window, StartsInTheStateAskedForAndRestoresToTheConfiguredSize) {
  const struct {
    const char* Settings;
    std::optional<WORD> ShowCommand;
    BOOL Maximized;
    BOOL Minimized;
  } cases[] = {
      {"State=1", {}, TRUE, FALSE},
      {"State=0", SW_SHOWMAXIMIZED, TRUE, FALSE},
      {"State=1", SW_SHOWMINNOACTIVE, FALSE, TRUE},
      {"State=0", SW_SHOWMINIMIZED, FALSE, FALSE},
      {"State=0", SW_HIDE, FALSE, FALSE},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    const TRun run(row.Settings, row.ShowCommand);
    HWND form = run.Form();
    EXPECT_SOON(IsZoomed(form), row.Maximized);
    EXPECT_SOON(IsIconic(form), row.Minimized);
    SendMessageW(form, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_SOON(ClientSize(run.Control()), PresetSize);
  }
}

}  // namespace
