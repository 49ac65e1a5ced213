#include "platform/Icons.h"

#include "base/Com.h"

namespace Platform {

HICON LoadResourceIcon(int Number) {
  return LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(Number));
}

HICON LoadFileIcon(const String& Path, int Size) {
  return static_cast<HICON>(
      LoadImageW(nullptr, WideChars(Path), IMAGE_ICON, Size, Size, LR_LOADFROMFILE));
}

// The system shares the handle of a resource icon, and leaves that one alone.
void FreeIcon(HICON Icon) {
  DestroyIcon(Icon);
}

}  // namespace Platform
