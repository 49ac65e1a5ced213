/*
 * Declares the maker of native windows and the choice of monitor that places them.
 */
#pragma once

#include <memory>

#include "Glib.h"
#include "platform/Desktop.h"

namespace Platform {

std::unique_ptr<TWindow> NewNativeWindow(TWindowEvents& Events, TDesktopEvents& DesktopEvents);

// Falls back to the display's first monitor if none is marked as primary.
GdkMonitor* PrimaryMonitor();

}  // namespace Platform
