#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "framework/CustomForm.h"
#include "framework/Layout.h"

// A window that is built from a stored layout. A derived class publishes, in its constructor, the
// controls and handlers that its layout may name.
class TForm : public TCustomForm {
 public:
  void LoadLayout(const String& Name);

 protected:
  template <class TControl>
  void PublishControl(std::string_view Name, TControl*& Field) {
    FFactories[{Name, TControl::ClassName}] = [this, &Field](const TLayoutObject& Stored) {
      auto control = std::make_unique<TControl>(*FWindow, Stored, FHandlers);
      Field = control.get();
      return control;
    };
  }

  template <class TFormClass, class... TArguments>
  void PublishHandler(std::string_view Name, void (TFormClass::*Handler)(TArguments...)) {
    FHandlers[Name] = std::function<void(TArguments...)>(
        std::bind_front(Handler, static_cast<TFormClass*>(this)));
  }

 private:
  using TNameAndClass = std::pair<std::string_view, std::string_view>;
  using TFactory = std::function<std::unique_ptr<TWinControl>(const TLayoutObject&)>;

  std::map<TNameAndClass, TFactory> FFactories;
  THandlers FHandlers;
};
