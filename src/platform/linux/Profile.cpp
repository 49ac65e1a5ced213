#include "Profile.h"

#include <algorithm>

#include "Encoding.h"

namespace {

// The last one is the end-of-file mark that old editors leave.
constexpr auto Blanks = u" \t\v\f\x1A";

// The names that the program asks for are all ASCII.
bool SameName(StringView Written, StringView Name) {
  const auto lower = [](char16_t Letter) {
    return Letter >= u'A' && Letter <= u'Z' ? Letter - u'A' + u'a' : Letter;
  };
  return std::ranges::equal(Trim(Written, Blanks), Name, {}, lower, lower);
}

StringView Unquoted(StringView Value) {
  const bool quoted =
      Value.size() >= 2 && Value.front() == Value.back() && (Value[0] == u'"' || Value[0] == u'\'');
  return quoted ? Value.substr(1, Value.size() - 2) : Value;
}

}  // namespace

// A ";" comment needs no rule of its own: no name that is asked for begins with one.
std::optional<String> FindProfileValue(std::string_view File, StringView Section, StringView Key) {
  const String decoded = DecodeTextFile(File);
  StringView text = decoded;
  bool inSection = false;
  while (!text.empty()) {
    const StringView line = Trim(TakeLine(text), Blanks);
    if (line.starts_with(u'[')) {
      if (inSection) {
        break;  // a second section of the same name is never searched
      }
      inSection = SameName(line.substr(1, line.find(u']') - 1), Section);
    } else if (const auto equals = line.find(u'=');
               inSection && equals != StringView::npos && SameName(line.substr(0, equals), Key)) {
      const StringView value = Unquoted(Trim(line.substr(equals + 1), Blanks));
      return String(value.substr(0, value.find(u'\0')));
    }
  }
  return std::nullopt;
}
