#include "base/Errors.h"

// Never inlined, so that the return address lies in the code that raises the error.
[[gnu::noinline]] Exception::Exception(StringView ClassName, String Message)
    : ClassName(ClassName), Message(std::move(Message)), Address(__builtin_return_address(0)) {}

Exception Exception::From(const std::exception& Error) {
  if (const auto* own = dynamic_cast<const Exception*>(&Error)) {
    return *own;
  }
  return {u"std::exception", FromAscii(Error.what())};
}
