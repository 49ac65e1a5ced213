#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The program's text is UTF-16 on every platform, which rules out wchar_t.
using String = std::u16string;
using StringView = std::u16string_view;

String FromAscii(std::string_view Text);

// At least eight digits.
String Hexadecimal(std::uintptr_t Value);

// Puts the values in the places of "%s", "%p" and "%.8x". Only the pattern is searched for
// placeholders, so a value may hold any text.
String Format(StringView Pattern, std::initializer_list<StringView> Values);

template <class TChar>
std::basic_string_view<TChar> Trim(std::basic_string_view<TChar> Text, const TChar* Blanks) {
  const auto first = Text.find_first_not_of(Blanks);
  if (first == Text.npos) {
    return {};
  }
  return Text.substr(first, Text.find_last_not_of(Blanks) - first + 1);
}

// Removes the first line from the text and returns it.
template <class TChar>
std::basic_string_view<TChar> TakeLine(std::basic_string_view<TChar>& Text) {
  static constexpr TChar LineEnds[] = {'\r', '\n', '\0'};
  const auto line = Text.substr(0, Text.find_first_of(LineEnds));
  Text.remove_prefix(line.size() == Text.size() ? line.size() : line.size() + 1);
  return line;
}
