#include "base/Status.h"

#include "base/Errors.h"
#include "platform/Process.h"

namespace {

// The error box ends the sentence itself.
String WithoutEnding(StringView Text) {
  while (!Text.empty() && (Text.back() <= u' ' || Text.back() == u'.')) {
    Text.remove_suffix(1);
  }
  return String(Text);
}

}  // namespace

void RaiseStatus(HRESULT Status, StringView Description) {
  String message = WithoutEnding(Description);
  if (message.empty()) {
    message = WithoutEnding(Platform::StatusText(Status));
  }
  if (message.empty()) {
    message = Format(u"OLE error %.8x", {Hexadecimal(static_cast<std::uint32_t>(Status))});
  }
  throw EOleError(message);
}

void OleCheck(HRESULT Status) {
  if (Status < 0) {
    RaiseStatus(Status);
  }
}
