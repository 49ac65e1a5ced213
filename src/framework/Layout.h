// The stored layout of a window: its format, and the handlers that it names.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

// Handlers by name, each a std::function of its event's type.
using THandlers = std::map<std::string_view, std::any>;

// One object of a layout. Its texts point into the layout's own.
struct TLayoutObject {
  std::string_view Name;
  std::string_view ClassName;
  std::map<std::string_view, std::string_view> Properties;

  // A property that is not stored is empty, or 0.
  std::string_view Text(std::string_view Property) const;
  int Integer(std::string_view Property) const;

  // Sets the event to the handler that the property names, if it names one.
  template <class TEvent>
  void Bind(std::string_view Property, TEvent& Event, const THandlers& Handlers) const {
    const std::string_view name = Text(Property);
    if (name.empty()) {
      return;
    }
    const auto found = Handlers.find(name);
    if (found == Handlers.end() || found->second.type() != typeid(TEvent)) {
      RaiseInvalid(Property);
    }
    Event = std::any_cast<TEvent>(found->second);
  }

  [[noreturn]] void RaiseInvalid(std::string_view Property) const;
};

// The window first, then its controls. A line "Name: Class" begins an object, and lines
// "Property = Value" follow it. Raises an EReadError for anything else but "#" comments.
std::vector<TLayoutObject> ParseLayout(std::string_view Text);
