/*
 * Reads settings as text or as 32-bit integers. ReadInteger takes the text from ReadString and
 * passes it through ParseInteger, which strips leading spaces, sign and hexadecimal prefix before
 * ParseDigits checks the rest.
 */
#include "framework/IniFile.h"

#include <algorithm>
#include <optional>

#include "platform/Files.h"

namespace {

constexpr std::size_t MaxValueLength = 2047;

// Removes the prefix only if it is there, so calls can be chained with ||.
bool Skip(StringView& Text, StringView Prefix) {
  const bool found = Text.starts_with(Prefix);
  Text.remove_prefix(found ? Prefix.size() : 0);
  return found;
}

// One digit or more, and nothing else.
std::optional<std::uint32_t> ParseDigits(StringView Text, unsigned Base, std::uint32_t Limit) {
  if (Text.empty()) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  for (const char16_t character : Text) {
    const auto digit = std::min(StringView(u"0123456789abcdef").find(character),
                                StringView(u"0123456789ABCDEF").find(character));
    // A character that is no digit gives npos, which the test against Base rejects. For a real
    // digit the sum cannot overflow, since value is at most a 32-bit Limit before each step.
    value = value * Base + digit;
    if (digit >= Base || value > Limit) {
      return std::nullopt;
    }
  }
  return static_cast<std::uint32_t>(value);
}

std::optional<std::int32_t> ParseInteger(StringView Text) {
  while (Skip(Text, u" ")) {
  }
  const bool negative = Skip(Text, u"-");
  if (!negative) {
    Skip(Text, u"+");
  }
  const bool hexadecimal = Skip(Text, u"$") || Skip(Text, u"x") || Skip(Text, u"X") ||
                           Skip(Text, u"0x") || Skip(Text, u"0X");

  // A decimal number has to fit. A hexadecimal one is any pattern of 32 bits, and wraps around.
  const auto magnitude = hexadecimal ? ParseDigits(Text, 16, 0xFFFF'FFFF)
                                     : ParseDigits(Text, 10, negative ? 0x8000'0000 : 0x7FFF'FFFF);
  if (!magnitude) {
    return std::nullopt;
  }
  // Unsigned negation wraps, so "-2147483648" keeps the pattern 0x80000000 and becomes the lowest
  // integer, while "$FFFFFFFF" becomes -1.
  return static_cast<std::int32_t>(negative ? 0U - *magnitude : *magnitude);
}

}  // namespace

String TIniFile::ReadString(const String& Section, const String& Ident,
                            const String& Default) const {
  return Platform::ReadProfileString(FFileName, Section, Ident, Default, MaxValueLength);
}

std::int32_t TIniFile::ReadInteger(const String& Section, const String& Ident,
                                   std::int32_t Default) const {
  return ParseInteger(ReadString(Section, Ident, u"")).value_or(Default);
}
