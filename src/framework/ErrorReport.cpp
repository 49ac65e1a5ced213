/*
 * Builds the text of the two error boxes from Exception::From, so that both accept any
 * std::exception.
 */
#include "framework/ErrorReport.h"

#include "base/Errors.h"
#include "framework/Paths.h"
#include "platform/Process.h"

void ShowException(const std::exception& Error, const String& Caption) {
  String text = Exception::From(Error).Message;
  // The test compares character codes, so a final letter or digit gains a full stop, while '.',
  // '!' and ')' stay as they are.
  if (!text.empty() && text.back() > u'.') {
    text += u'.';
  }
  Platform::ShowErrorBox(text, Caption);
}

void ShowApplicationError(const std::exception& Error) {
  const Exception error = Exception::From(Error);
  const String origin = Format(u"Exception %s in module %s at %p.",
                               {error.ClassName, ExtractFileName(Platform::ExecutablePath()),
                                Hexadecimal(Platform::OffsetInExecutable(error.Address))});
  const String message = error.Message.ends_with(u'.') ? error.Message : error.Message + u'.';
  Platform::ShowErrorBox(origin + u'\n' + message + u'\n', u"Application Error");
}
