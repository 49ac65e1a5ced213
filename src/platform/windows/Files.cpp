#include "platform/Files.h"

#include "base/Com.h"

namespace Platform {
namespace {

bool CanBeOpened(const String& Path) {
  HANDLE file = CreateFileW(WideChars(Path), /*dwDesiredAccess=*/0,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  return file != INVALID_HANDLE_VALUE && CloseHandle(file) != 0;
}

}  // namespace

const StringView PathDelimiters = u"\\:";

bool FileExists(const String& Path) {
  const DWORD attributes = GetFileAttributesW(WideChars(Path));
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return false;
  }
  // A link has attributes of its own, even when its target is gone.
  return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 || CanBeOpened(Path);
}

String ReadProfileString(const String& Path, const String& Section, const String& Key,
                         const String& Default, std::size_t MaxLength) {
  std::wstring value(MaxLength + 1, L'\0');
  const DWORD length =
      GetPrivateProfileStringW(WideChars(Section), WideChars(Key), WideChars(Default), value.data(),
                               static_cast<DWORD>(value.size()), WideChars(Path));
  return {value.data(), value.data() + length};
}

}  // namespace Platform
