#pragma once

#include <cstdint>
#include <utility>

#include "base/Text.h"

// Reads an initialization file. It keeps the path alone: each read goes to the file.
class TIniFile {
 public:
  explicit TIniFile(String FileName) : FFileName(std::move(FileName)) {}

  // A key with an empty value gives empty text, not Default.
  String ReadString(const String& Section, const String& Ident, const String& Default) const;

  // Decimal, or hexadecimal after "$", "x" or "0x". Any other text gives Default.
  std::int32_t ReadInteger(const String& Section, const String& Ident, std::int32_t Default) const;

 private:
  String FFileName;
};
