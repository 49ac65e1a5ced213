/*
 * Asks the X11 window manager for the size of a window's frame and polls a property of the window
 * until the answer appears. Other window systems, and window managers that do not list the request
 * as supported, get an empty size at once; silence gets one after the time limit.
 */
#include "FrameExtents.h"

#include <gdk/gdkx.h>

namespace {

constexpr TInstant AnswerTimeLimit{500};
constexpr gulong MicrosecondsBetweenLooks = 200;

void SendRequest(GdkWindow* Window, GdkAtom Request) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = GDK_WINDOW_XID(Window);
  event.xclient.message_type = gdk_x11_atom_to_xatom(Request);
  event.xclient.format = 32;
  // The message names the window but goes to the root window, where the window manager listens.
  XSendEvent(GDK_WINDOW_XDISPLAY(Window), gdk_x11_get_default_root_xwindow(), False,
             SubstructureNotifyMask | SubstructureRedirectMask, &event);
}

}  // namespace

TSize RequestFrameSize(GdkWindow* Window) {
  GdkAtom request = gdk_atom_intern_static_string("_NET_REQUEST_FRAME_EXTENTS");
  GdkAtom answer = gdk_atom_intern_static_string("_NET_FRAME_EXTENTS");
  if (!GDK_IS_X11_WINDOW(Window) ||
      !gdk_x11_screen_supports_net_wm_hint(gdk_window_get_screen(Window), request)) {
    return {};
  }
  // An answer left from an earlier request would otherwise be taken for the new one.
  gdk_property_delete(Window, answer);
  SendRequest(Window, request);

  // Running the main context for the answer would let the program's handlers run in between.
  for (const TInstant deadline = Platform::Now() + AnswerTimeLimit; Platform::Now() < deadline;
       g_usleep(MicrosecondsBetweenLooks)) {
    guchar* data = nullptr;
    gint length = 0;
    if (gdk_property_get(Window, answer, GDK_NONE, 0, 16, FALSE, nullptr, nullptr, &length,
                         &data)) {
      const TOwner<long*, g_free> owner(reinterpret_cast<long*>(data));
      const long* sides = owner.get();  // left, right, top, bottom
      // Xlib hands out 32-bit items as longs, so the length is compared in longs although only 16
      // bytes were asked for. Sides of 1, 1, 30 and 1 make a frame of 2 by 31.
      return length != 4 * sizeof(long) ? TSize{}
                                        : TSize{static_cast<int>(sides[0] + sides[1]),
                                                static_cast<int>(sides[2] + sides[3])};
    }
  }
  return {};
}
