#pragma once

#include "Glib.h"
#include "base/Geometry.h"

// What the window manager's frame will add to a window that has yet to be shown; nothing if it does
// not tell.
TSize RequestFrameSize(GdkWindow* Window);
