// The yardstick: a window and a WebKitGTK view with default settings, and nothing else.

#include <webkit2/webkit2.h>

int main(int /*Count*/, char** Arguments) {
  gtk_init(nullptr, nullptr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* view = webkit_web_view_new();
  gtk_window_set_default_size(GTK_WINDOW(window), 980, 640);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", gtk_main_quit, nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), Arguments[1]);
  gtk_widget_show_all(window);
  gtk_main();
}
