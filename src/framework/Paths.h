/*
 * Takes paths apart at their delimiters.
 */
#pragma once

#include "base/Text.h"
#include "platform/Files.h"

// The folder, with the delimiter that ends it.
inline String ExtractFilePath(const String& Path) {
  // Without a delimiter, npos + 1 wraps to 0, so the folder is empty and the name is the whole
  // path.
  return Path.substr(0, Path.find_last_of(Platform::PathDelimiters) + 1);
}

inline String ExtractFileName(const String& Path) {
  return Path.substr(ExtractFilePath(Path).size());
}

inline bool StartsAtRoot(const String& Path) {
  return Path.find_first_of(Platform::PathDelimiters) == 0;
}
