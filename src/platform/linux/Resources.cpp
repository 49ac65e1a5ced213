// The files of res/ that the executable carries.

#include "Resources.h"

#include "platform/Process.h"

// Has the assembler copy a file into the read-only data between two labels, and defines a function
// that returns the bytes between them. The labels are made from Name, so each name can be used
// only once, and extern "C" keeps the declared symbols equal to them. Popping the section returns
// the assembler to where it was.
#define EMBED(Name, File)                           \
  asm(".pushsection .rodata\n" #Name                \
      "Begin:\n"                                    \
      ".incbin \"" File "\"\n" #Name                \
      "End:\n"                                      \
      ".popsection");                               \
  extern "C" const char Name##Begin[], Name##End[]; \
  static std::string_view Name() {                  \
    return {Name##Begin, Name##End};                \
  }

EMBED(MainFormLayout, "MainForm.layout")
EMBED(Icon16, "icon/images/16x16-32.dib")
EMBED(Icon32, "icon/images/32x32-32.dib")
EMBED(Icon48, "icon/images/48x48-32.dib")
EMBED(Icon96, "icon/images/96x96-32.dib")

std::vector<std::string_view> BuiltInIconImages() {
  // The views point into the executable itself, so they stay valid for the whole run.
  return {Icon16(), Icon32(), Icon48(), Icon96()};
}

// The name must match exactly, capitals included; any other gets an empty view.
std::string_view Platform::FindLayout(const String& Name) {
  return Name == u"TMAINFORM" ? MainFormLayout() : std::string_view();
}
