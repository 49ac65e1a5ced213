/*
 * Builds the window and its controls from a stored layout, matching the names in it against what
 * the derived class has published. The first object sets up the window itself, and each later one
 * goes to the factory for its name and class.
 */
#include "framework/Form.h"

#include <span>

#include "base/Errors.h"
#include "platform/Process.h"

void TForm::LoadLayout(const String& Name) {
  const std::vector<TLayoutObject> objects = ParseLayout(Platform::FindLayout(Name));
  if (objects.empty()) {
    throw EReadError(Format(u"The stored layout %s is missing", {Name}));
  }

  const TLayoutObject& form = objects.front();
  FWindow->SetPosition({form.Integer("Left"), form.Integer("Top")});
  SetClientHeight(form.Integer("ClientHeight"));
  SetClientWidth(form.Integer("ClientWidth"));
  FCentred = form.Text("Position") == "poScreenCenter";
  form.Bind("OnCloseQuery", OnCloseQuery, FHandlers);
  form.Bind("OnCreate", OnCreate, FHandlers);
  form.Bind("OnDestroy", OnDestroy, FHandlers);
  form.Bind("OnResize", OnResize, FHandlers);

  for (const TLayoutObject& control : std::span(objects).subspan(1)) {
    const auto factory = FFactories.find({control.Name, control.ClassName});
    if (factory == FFactories.end()) {
      control.RaiseInvalid("class");
    }
    // The list owns the control, whose address stays valid when the vector grows, so
    // FActiveControl may point to it.
    FControls.push_back(factory->second(control));
    if (control.Name == form.Text("ActiveControl")) {
      FActiveControl = FControls.back().get();
    }
  }
}
