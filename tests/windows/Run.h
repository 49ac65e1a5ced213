// One run of the real executable, in a folder of its own, seen as another program sees it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "SystemApi.h"
#include "base/Owner.h"

using TPair = std::pair<int, int>;
using TLines = std::vector<std::wstring>;

// Polls the condition, and gives up after a time that only a fault can explain.
bool Eventually(const std::function<bool()>& Condition);

#define EXPECT_SOON(Actual, Expected)                             \
  EXPECT_TRUE(Eventually([&] { return (Actual) == (Expected); })) \
      << "It is " << testing::PrintToString(Actual) << ". "

std::wstring TextOf(HWND Window);
std::wstring ClassOf(HWND Window);
TPair ClientSize(HWND Window);

// Every folder and file name of a run is an awkward one.
inline constexpr auto ProgramName = L"MÜ #1 %20É.v2.exe";

class TRun {
 public:
  // The settings are the lines of "loader.ini" below its header; with none there is no file.
  explicit TRun(const std::string& Settings = "", std::optional<WORD> ShowCommand = {});
  ~TRun();

  // Each waits for its window, and throws if it does not come.
  HWND Form() const { return Await(L"QuorvelForm", /*Visible=*/true); }
  HWND ApplicationWindow() const { return Await(L"QuorvelApplication", /*Visible=*/false); }
  HWND Control() const { return GetWindow(Form(), GW_CHILD); }

  // Waits for a message box, presses its button, and gives its caption and its text.
  std::pair<std::wstring, std::wstring> DismissBox() const;

  HWND Focus() const;

  // Waits for the end.
  DWORD ExitCode() const;
  DWORD Close() const;

  // The data of the executable's browser-emulation value, if that is there and a REG_DWORD.
  static std::optional<DWORD> Registration();

  // The lines of the scripted control's log that begin with the topic, without it.
  TLines Log(const std::wstring& Topic) const;

  std::filesystem::path Folder;

 private:
  HWND Await(const wchar_t* ClassName, bool Visible) const;

  TOwner<HANDLE, CloseHandle> FProcess;
  DWORD FThreadId = 0;
};
