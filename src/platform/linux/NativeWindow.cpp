#include "NativeWindow.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "FrameExtents.h"
#include "IconHandle.h"
#include "WebControl.h"

namespace Platform {
namespace {

class TGtkWindow final : public TWindow {
 public:
  TGtkWindow(TWindowEvents& Events, TDesktopEvents& DesktopEvents)
      : FEvents(Events), FDesktopEvents(DesktopEvents) {
    gtk_window_set_title(Window(), "");  // not the program's name, which GTK would put there
    // Window managers feel free to change a place or size that the user has not chosen.
    gtk_window_set_geometry_hints(
        Window(), nullptr, nullptr,
        static_cast<GdkWindowHints>(GDK_HINT_USER_POS | GDK_HINT_USER_SIZE));
    gtk_container_add(GTK_CONTAINER(Window()), FClientArea);
    gtk_widget_show(FClientArea);
    FConnections.Connect<&TGtkWindow::CloseRequested>(Window(), "delete-event", this);
    FConnections.Connect<&TGtkWindow::StateChanged>(Window(), "window-state-event", this);
    FConnections.Connect<&TGtkWindow::Allocated>(FClientArea, "size-allocate", this);
  }

  void SetCaption(const String& Caption) override {
    gtk_window_set_title(Window(), CaptionText(Caption).get());
  }

  void SetIcon(HICON Icon) override { gtk_window_set_icon_list(Window(), PicturesOf(Icon)); }

  void SetFrame(const TFrame& Frame) override {
    FFrame = Frame;
    FFrameSize.reset();
    gtk_window_set_decorated(Window(), Frame.Visible);
    gtk_window_set_type_hint(
        Window(), Frame.ToolWindow ? GDK_WINDOW_TYPE_HINT_UTILITY : GDK_WINDOW_TYPE_HINT_NORMAL);
  }

  void SetConstraints(const TSizeConstraints& Constraints) override {
    FOneSizeOnly = Constraints.AllowOneSizeOnly();
    FFrameSize.reset();
  }

  TSize FrameSize() const override {
    if (!FFrameSize) {
      AllowActions(/*Maximized=*/false);  // they decide which parts the frame has
      FFrameSize = RequestFrameSize(gtk_widget_get_window(FWindow.get()));
    }
    return *FFrameSize;
  }

  void SetClientSize(TSize Size) override {
    FSize = {std::max(Size.Width, 1), std::max(Size.Height, 1)};
    gtk_window_set_default_size(Window(), FSize.Width, FSize.Height);
    FEvents.Resized(FSize);
  }

  void SetPosition(TPoint Position) override {
    GdkRectangle screen{};
    gdk_monitor_get_geometry(PrimaryMonitor(), &screen);
    gtk_window_move(Window(), screen.x + Position.Left, screen.y + Position.Top);
  }

  void Show(TWindowState State) override {
    if (State == wsMaximized) {
      gtk_window_maximize(Window());
      FNeverRestored = true;
    }
    AllowActions(State == wsMaximized);
    FEvents.Focused();
    gtk_widget_show(FWindow.get());
    gtk_window_present(Window());  // merely shown, a utility window may not be given the focus
  }

  void Hide() override {
    gtk_widget_hide(FWindow.get());
    gdk_display_flush(gdk_display_get_default());
  }

  std::unique_ptr<TBrowserHost> NewBrowser(const TBounds& Bounds, IDispatch& Sink) override {
    return NewWebControl(GTK_LAYOUT(FClientArea), Bounds, Sink);
  }

 private:
  GtkWindow* Window() const { return GTK_WINDOW(FWindow.get()); }

  // Window managers do not maximize what cannot be resized, so a maximized window always can be.
  void AllowActions(bool Maximized) const {
    const bool resizable = Maximized || (FFrame.Sizeable && !FOneSizeOnly);
    const int actions = GDK_FUNC_MOVE | GDK_FUNC_CLOSE | (resizable ? GDK_FUNC_RESIZE : 0) |
                        (FFrame.MinimizeButton ? GDK_FUNC_MINIMIZE : 0) |
                        (FFrame.MaximizeButton || Maximized ? GDK_FUNC_MAXIMIZE : 0);
    gtk_window_set_resizable(Window(), resizable);
    gtk_widget_realize(FWindow.get());
    gdk_window_set_functions(gtk_widget_get_window(FWindow.get()),
                             static_cast<GdkWMFunction>(actions));
  }

  gboolean CloseRequested(GdkEvent* /*Event*/) {
    FDesktopEvents.CloseRequested();
    return GDK_EVENT_STOP;  // the window is ours to destroy
  }

  // On Wayland a size that is asked for inside the change of state takes in the frame's shadow.
  gboolean StateChanged(GdkEventWindowState* Event) {
    if ((Event->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) != 0) {
      FStateChange = Attach(g_idle_source_new(), G_SOURCE_FUNC(FollowState), this);
    }
    return GDK_EVENT_PROPAGATE;
  }

  static gboolean FollowState(TGtkWindow* Self) {
    GtkWindow* window = Self->Window();
    const bool maximized = gtk_window_is_maximized(window);
    Self->AllowActions(maximized);
    // Wayland knows no earlier size of a window that started maximized. And this news may come
    // before the restored size does, so that GTK would fix the maximized one.
    const bool firstRestore = !maximized && std::exchange(Self->FNeverRestored, false);
    if (firstRestore || !gtk_window_get_resizable(window)) {
      gtk_window_resize(window, Self->FSize.Width, Self->FSize.Height);
    }
    return G_SOURCE_REMOVE;
  }

  void Allocated(GdkRectangle* Area) {
    FEvents.Resized({Area->width, Area->height});
    // The controls have asked for new sizes, too late for this round of the layout. Granting them
    // here shows the page one change, and in the same frame as the window's.
    GTK_WIDGET_GET_CLASS(FClientArea)->size_allocate(FClientArea, Area);
  }

  TWindowEvents& FEvents;
  TDesktopEvents& FDesktopEvents;
  TSize FSize;  // as it was set
  TFrame FFrame;
  mutable std::optional<TSize> FFrameSize;  // asking takes a round trip
  bool FOneSizeOnly = false;
  bool FNeverRestored = false;
  TGWidget FWindow{gtk_window_new(GTK_WINDOW_TOPLEVEL)};
  // Unlike other containers, this one lets the window become smaller than what is in it.
  GtkWidget* FClientArea = gtk_layout_new(nullptr, nullptr);
  TGSource FStateChange;
  TConnections FConnections;
};

}  // namespace

std::unique_ptr<TWindow> NewNativeWindow(TWindowEvents& Events, TDesktopEvents& DesktopEvents) {
  return std::make_unique<TGtkWindow>(Events, DesktopEvents);
}

GdkMonitor* PrimaryMonitor() {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* primary = gdk_display_get_primary_monitor(display);
  return primary != nullptr ? primary : gdk_display_get_monitor(display, 0);
}

}  // namespace Platform
