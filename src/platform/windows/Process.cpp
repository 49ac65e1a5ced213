#include "platform/Process.h"

#include <cstdlib>

#include "base/Com.h"
#include "base/Owner.h"

namespace Platform {

String ExecutablePath() {
  // A path that fills the buffer has been cut short.
  for (DWORD capacity = MAX_PATH;; capacity *= 2) {
    std::wstring path(capacity, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), capacity);
    if (length < capacity) {
      return {path.data(), path.data() + length};
    }
  }
}

std::uintptr_t OffsetInExecutable(const void* Address) {
  return reinterpret_cast<std::uintptr_t>(Address) -
         reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr));
}

std::string_view FindLayout(const String& Name) {
  HRSRC resource = FindResourceW(nullptr, WideChars(Name), RT_RCDATA);
  if (resource == nullptr) {
    return {};
  }
  return {static_cast<const char*>(LockResource(LoadResource(nullptr, resource))),
          SizeofResource(nullptr, resource)};
}

String StatusText(HRESULT Status) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(Status), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const TOwner<wchar_t*, LocalFree> owner(text);
  return {text, text + length};
}

String LowerCase(String Text) {
  std::wstring wide(Text.begin(), Text.end());
  CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  Text.assign(wide.begin(), wide.end());
  return Text;
}

void ShowErrorBox(const String& Text, const String& Caption) {
  MessageBoxW(GetActiveWindow(), WideChars(Text), WideChars(Caption),
              MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

void EndProcess(int ExitCode) {
  std::exit(ExitCode);
}

}  // namespace Platform
