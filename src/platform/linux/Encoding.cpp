/*
 * Converts text by taking UTF-8 characters off the front of a view that shrinks as it is read, and
 * by appending encoded ones to a growing string. TakeUtf8 is the one judge of well-formed input:
 * IsUtf8 uses it to test a whole text, FromUtf8 to decode one. FromUtf8 and ToUtf8 agree on a
 * range of lone surrogates, 0xDC80 to 0xDCFF, that stands for bytes which are not UTF-8.
 * DecodeTextFile looks for byte-order marks first and guesses from the content only without one.
 */
#include "Encoding.h"

#include <bit>
#include <optional>

namespace {

constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;
constexpr char32_t FirstOfPairs = 0x10000;

// Removes one well-formed character from the front, or nothing.
std::optional<char32_t> TakeUtf8(std::string_view& Bytes) {
  constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, FirstOfPairs};
  const auto lead = static_cast<unsigned char>(Bytes.front());
  const auto ones = static_cast<std::size_t>(std::countl_one(lead));
  const std::size_t length = ones == 0 ? 1 : ones;
  // A single leading one marks a continuation byte, which cannot start a character. Testing the
  // length here also keeps the loop below from accepting a character cut off at the end.
  if (ones == 1 || ones > 4 || length > Bytes.size()) {
    return std::nullopt;
  }
  char32_t code = lead & (0x7FU >> ones);
  for (const char next : Bytes.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) {
      return std::nullopt;
    }
    code = code << 6 | static_cast<char32_t>(next & 0x3F);
  }
  // Rejects codes written longer than needed, such as C0 80 for 0, and encoded surrogates. Were
  // those let through, FromUtf8 could yield a unit that ToUtf8 takes for a stray byte.
  if (code < Smallest[length] || code > 0x10FFFF ||
      (code >= HighSurrogates && code < SurrogatesEnd)) {
    return std::nullopt;
  }
  Bytes.remove_prefix(length);
  return code;
}

// The loop tests whether there is a character, not its value, so a NUL does not end it.
bool IsUtf8(std::string_view Bytes) {
  while (!Bytes.empty() && TakeUtf8(Bytes)) {
  }
  return Bytes.empty();
}

void AppendUtf8(std::string& Bytes, char32_t Code) {
  constexpr unsigned Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
  int following = int{Code >= 0x80} + int{Code >= 0x800} + int{Code >= FirstOfPairs};
  // U+20AC has two following bytes: E0 | 2 gives E2, then the loop adds 82 and AC.
  Bytes += static_cast<char>(Leads[following] | Code >> 6 * following);
  while (following-- > 0) {
    Bytes += static_cast<char>(0x80 | (Code >> 6 * following & 0x3F));
  }
}

String FromUtf16Le(std::string_view Bytes) {
  String text;
  // An odd last byte is dropped.
  for (; Bytes.size() >= 2; Bytes.remove_prefix(2)) {
    text += static_cast<char16_t>((Bytes[0] & 0xFF) | (Bytes[1] & 0xFF) << 8);
  }
  return text;
}

String FromWindows1252(std::string_view Bytes) {
  // Bytes 0x80 to 0x9F; all others are their own code points.
  constexpr StringView Own = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
  static_assert(Own.size() == 32);
  String text;
  for (const char character : Bytes) {
    const auto byte = static_cast<unsigned char>(character);
    text += byte >= 0x80 && byte < 0xA0 ? Own[byte - 0x80U] : char16_t{byte};
  }
  return text;
}

}  // namespace

String FromUtf8(std::string_view Bytes) {
  String text;
  while (!Bytes.empty()) {
    const std::optional<char32_t> code = TakeUtf8(Bytes);
    if (!code) {
      // Bytes below 0x80 always decode, so the unit lies between 0xDC80 and 0xDCFF: a stray FF
      // becomes 0xDCFF. Only one byte is given up, and decoding resumes at the next.
      text += static_cast<char16_t>(LowSurrogates | static_cast<unsigned char>(Bytes.front()));
      Bytes.remove_prefix(1);
    } else if (*code < FirstOfPairs) {
      text += static_cast<char16_t>(*code);
    } else {
      // U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00. The low half needs no
      // subtraction, as 0x10000 has no bits there.
      text += static_cast<char16_t>(HighSurrogates | (*code - FirstOfPairs) >> 10);
      text += static_cast<char16_t>(LowSurrogates | (*code & 0x3FF));
    }
  }
  return text;
}

std::string ToUtf8(StringView Text) {
  std::string bytes;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const char32_t unit = Text[i];
    const char32_t next = i + 1 < Text.size() ? Text[i + 1] : 0;
    // Pairs must be tested first, or the low half of a real pair could be taken for a stray byte.
    if ((unit & ~0x3FFU) == HighSurrogates && (next & ~0x3FFU) == LowSurrogates) {
      AppendUtf8(bytes, FirstOfPairs + ((unit & 0x3FF) << 10 | (next & 0x3FF)));
      ++i;
    } else if ((unit & ~0x7FU) == (LowSurrogates | 0x80)) {
      bytes += static_cast<char>(unit);
    } else {
      AppendUtf8(bytes, unit >= HighSurrogates && unit < SurrogatesEnd ? U'\uFFFD' : unit);
    }
  }
  return bytes;
}

String DecodeTextFile(std::string_view Bytes) {
  if (Bytes.starts_with("\xFF\xFE")) {
    return FromUtf16Le(Bytes.substr(2));
  }
  if (Bytes.starts_with("\xEF\xBB\xBF")) {
    return FromUtf8(Bytes.substr(3));
  }
  // FromUtf8 accepts any bytes, so the test has to come before it. One malformed character makes
  // the whole file Windows-1252.
  return IsUtf8(Bytes) ? FromUtf8(Bytes) : FromWindows1252(Bytes);
}
