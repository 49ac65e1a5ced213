#include "base/Text.h"

String FromAscii(std::string_view Text) {
  return {Text.begin(), Text.end()};
}

String Hexadecimal(std::uintptr_t Value) {
  String digits;
  for (; Value != 0 || digits.size() < 8; Value /= 16) {
    digits.insert(digits.begin(), u"0123456789abcdef"[Value % 16]);
  }
  return digits;
}

String Format(StringView Pattern, std::initializer_list<StringView> Values) {
  String text;
  for (const StringView value : Values) {
    const auto placeholder = Pattern.find(u'%');
    text.append(Pattern.substr(0, placeholder)).append(value);
    Pattern.remove_prefix(Pattern.find_first_of(u"spx", placeholder) + 1);
  }
  return text.append(Pattern);
}
