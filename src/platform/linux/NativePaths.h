// Turns the paths of a project that was made for Windows into this system's.
#pragma once

#include <string>

#include "base/Text.h"

// Ends with "/".
std::string ExecutableFolder();

// Reads backslashes as "/", except in the executable's own folder, whose name is no setting.
std::string NativePath(const String& Path);

// An address with a scheme as it is written, anything else as the address of a file.
std::string NativeAddress(const String& Address);

// All of the file; nothing if it cannot be read.
std::string ReadWholeFile(const String& Path);
