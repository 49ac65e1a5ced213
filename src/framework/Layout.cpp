/*
 * Splits a layout into objects and reads their properties as text or integers. The results are
 * views into the text given to ParseLayout, which must outlive them.
 */
#include "framework/Layout.h"

#include <charconv>

#include "base/Errors.h"
#include "base/Text.h"

std::string_view TLayoutObject::Text(std::string_view Property) const {
  const auto found = Properties.find(Property);
  return found == Properties.end() ? std::string_view() : found->second;
}

int TLayoutObject::Integer(std::string_view Property) const {
  const std::string_view text = Text(Property);
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be a number that fits an int: "12px" is refused because parsing ends at
  // 'p'.
  if (!text.empty() && (error != std::errc() || end != text.end())) {
    RaiseInvalid(Property);
  }
  return value;
}

void TLayoutObject::RaiseInvalid(std::string_view Property) const {
  throw EReadError(Format(u"The stored layout has an invalid %s for %s",
                          {FromAscii(Property), FromAscii(Name)}));
}

std::vector<TLayoutObject> ParseLayout(std::string_view Text) {
  std::vector<TLayoutObject> objects;
  while (!Text.empty()) {
    const std::string_view line = Trim(TakeLine(Text), " ");
    if (line.empty() || line.starts_with('#')) {
      continue;
    }
    // The first mark decides the kind of line, so "Hint = a:b" is a property with the value "a:b".
    const auto mark = line.find_first_of(":=");
    if (mark == std::string_view::npos || (line[mark] == '=' && objects.empty())) {
      throw EReadError(Format(u"The stored layout has a stray line '%s'", {FromAscii(line)}));
    }
    const std::string_view name = Trim(line.substr(0, mark), " ");
    const std::string_view value = Trim(line.substr(mark + 1), " ");
    if (line[mark] == ':') {
      objects.push_back({name, value, {}});
    } else {
      // A property stored twice keeps its last value.
      objects.back().Properties[name] = value;
    }
  }
  return objects;
}
