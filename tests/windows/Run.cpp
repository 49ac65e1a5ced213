#include "Run.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "ScriptedControl.h"

namespace {

constexpr DWORD Patience = 20'000;
constexpr auto EmulationKey =
    LR"(SOFTWARE\Microsoft\Internet Explorer\MAIN\FeatureControl\FEATURE_BROWSER_EMULATION)";

}  // namespace

bool Eventually(const std::function<bool()>& Condition) {
  const auto deadline = GetTickCount64() + Patience;
  while (!Condition()) {
    if (GetTickCount64() > deadline) {
      return false;
    }
    // The test may have a window of its own.
    for (MSG msg; PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) != 0;) {
      DispatchMessageW(&msg);
    }
    Sleep(10);
  }
  return true;
}

std::wstring TextOf(HWND Window) {
  wchar_t text[512] = {};
  SendMessageW(Window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
  return text;
}

std::wstring ClassOf(HWND Window) {
  wchar_t name[64] = {};
  GetClassNameW(Window, name, std::size(name));
  return name;
}

TPair ClientSize(HWND Window) {
  RECT client{};
  GetClientRect(Window, &client);
  return {client.right, client.bottom};
}

TRun::TRun(const std::string& Settings, std::optional<WORD> ShowCommand) {
  static int count = 0;
  Folder = std::filesystem::absolute(L"a b #%41 é日 " + std::to_wstring(++count));
  std::filesystem::create_directory(Folder);
  const auto program = Folder / ProgramName;
  std::filesystem::copy_file(PROGRAM_FILE, program);
  if (!Settings.empty()) {
    std::ofstream(Folder / "loader.ini") << "[Project]\n" << Settings;
  }
  RegDeleteKeyW(HKEY_CURRENT_USER, EmulationKey);

  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = ShowCommand ? STARTF_USESHOWWINDOW : 0;
  start.wShowWindow = ShowCommand.value_or(0);
  PROCESS_INFORMATION started{};
  // Once in many hundred times Wine fails to set a process up, before any of the program has run.
  if (!Eventually([&] {
        return CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &start, &started) != 0;
      })) {
    throw std::runtime_error("The program does not start: error " + std::to_string(GetLastError()));
  }
  CloseHandle(started.hThread);
  FProcess.reset(started.hProcess);
  FThreadId = started.dwThreadId;
}

TRun::~TRun() {
  TerminateProcess(FProcess.get(), 99);
  WaitForSingleObject(FProcess.get(), Patience);
  std::error_code ignored;
  std::filesystem::remove_all(Folder, ignored);
}

HWND TRun::Await(const wchar_t* ClassName, bool Visible) const {
  HWND window = nullptr;
  const bool found = Eventually([&] {
    window = FindWindowExW(nullptr, window, ClassName, nullptr);
    return GetWindowThreadProcessId(window, nullptr) == FThreadId &&
           (IsWindowVisible(window) != 0) == Visible;
  });
  if (!found) {
    throw std::runtime_error("No window of class " + testing::PrintToString(ClassName));
  }
  // The answer comes once the program has finished showing it and takes messages again.
  SendMessageW(window, WM_NULL, 0, 0);
  return window;
}

std::pair<std::wstring, std::wstring> TRun::DismissBox() const {
  HWND box = Await(L"#32770", /*Visible=*/true);
  std::pair<std::wstring, std::wstring> shown(TextOf(box), L"");
  for (HWND part = nullptr; (part = FindWindowExW(box, part, L"Static", nullptr)) != nullptr;) {
    shown.second += TextOf(part);
  }
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_SOON(IsWindow(box), FALSE);
  return shown;
}

HWND TRun::Focus() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(FThreadId, &info);
  return info.hwndFocus;
}

DWORD TRun::ExitCode() const {
  WaitForSingleObject(FProcess.get(), Patience);
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(FProcess.get(), &code);
  return code;
}

DWORD TRun::Close() const {
  PostMessageW(Form(), WM_SYSCOMMAND, SC_CLOSE, 0);
  return ExitCode();
}

std::optional<DWORD> TRun::Registration() {
  DWORD data = 0;
  DWORD size = sizeof data;
  const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, EmulationKey, ProgramName,
                                      RRF_RT_REG_DWORD, nullptr, &data, &size);
  return status == ERROR_SUCCESS ? std::optional(data) : std::nullopt;
}

TLines TRun::Log(const std::wstring& Topic) const {
  std::ifstream file(Folder / Scripted::LogName, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  std::wistringstream text(
      std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)));
  TLines lines;
  for (std::wstring line; std::getline(text, line);) {
    if (line.starts_with(Topic + L' ')) {
      lines.push_back(line.substr(Topic.size() + 1));
    }
  }
  return lines;
}
