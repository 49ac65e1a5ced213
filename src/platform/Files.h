// Files, by the paths that the program and its settings use.
#pragma once

#include <cstddef>

#include "base/Text.h"

namespace Platform {

// The characters that end the folder in a path.
extern const StringView PathDelimiters;

// Follows links. A folder is not a file.
bool FileExists(const String& Path);

// The value of a key in an initialization file, cut to MaxLength characters, or Default.
String ReadProfileString(const String& Path, const String& Section, const String& Key,
                         const String& Default, std::size_t MaxLength);

}  // namespace Platform
