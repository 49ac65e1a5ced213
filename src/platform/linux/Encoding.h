// Between the program's UTF-16 and the bytes that Linux speaks.
#pragma once

#include <string>
#include <string_view>

#include "base/Text.h"

// A file name need not be valid UTF-8. Each stray byte becomes a lone surrogate, which ToUtf8 turns
// back into that byte.
String FromUtf8(std::string_view Bytes);
std::string ToUtf8(StringView Text);

// A text file as Windows editors save it: UTF-16LE with a byte-order mark, UTF-8 with or without
// one, else Windows-1252.
String DecodeTextFile(std::string_view Bytes);
