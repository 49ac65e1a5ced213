/*
 * Supplies what the program needs from its process: its own path and code offsets, lower case, an
 * error box and an exit. The error box also works without a display, by writing to the standard
 * error stream.
 */
#include "platform/Process.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "Encoding.h"
#include "Glib.h"

namespace Platform {

String ExecutablePath() {
  // Read once: the link changes if the file is moved or replaced during the run.
  static const TGString path(g_file_read_link("/proc/self/exe", nullptr));
  return FromUtf8(path ? path.get() : "");
}

// Subtracts the address at which the module was loaded, so the result stays the same when the
// system loads it elsewhere: 0x70001234 in a module at 0x70000000 gives 0x1234.
std::uintptr_t OffsetInExecutable(const void* Address) {
  Dl_info module{};
  dladdr(Address, &module);
  return reinterpret_cast<std::uintptr_t>(Address) -
         reinterpret_cast<std::uintptr_t>(module.dli_fbase);
}

String StatusText(HRESULT /*Status*/) {
  return {};
}

// Works unit by unit, so the length never changes, and characters made of surrogate pairs keep
// their case.
String LowerCase(String Text) {
  for (char16_t& character : Text) {
    character = static_cast<char16_t>(g_unichar_tolower(character));
  }
  return Text;
}

void ShowErrorBox(const String& Text, const String& Caption) {
  const TGString text = DisplayText(Text);
  const TGString caption = CaptionText(Caption);
  if (gdk_display_get_default() == nullptr) {
    std::fprintf(stderr, "%s\n%s", caption.get(), text.get());
    return;
  }
  // The text is passed as an argument, not as the format, so percent signs in it stay as they are.
  const TGWidget box(gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                            GTK_BUTTONS_OK, "%s", text.get()));
  GtkWidget* stop = gtk_image_new_from_icon_name("dialog-error", GTK_ICON_SIZE_DIALOG);
  gtk_widget_show(stop);
  g_object_set(box.get(), "image", stop, nullptr);  // by itself GTK shows no icon
  gtk_window_set_title(GTK_WINDOW(box.get()), caption.get());
  gtk_window_set_position(GTK_WINDOW(box.get()), GTK_WIN_POS_CENTER);
  gtk_window_set_skip_taskbar_hint(GTK_WINDOW(box.get()), FALSE);
  // Blocks in a main loop of its own until the user answers; the owner then destroys the box.
  gtk_dialog_run(GTK_DIALOG(box.get()));
}

void EndProcess(int ExitCode) {
  // Static objects are destroyed, but not the local ones of the callers.
  std::exit(ExitCode);
}

}  // namespace Platform
