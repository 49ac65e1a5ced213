// The window that the user sees.
#pragma once

#include <memory>

#include "platform/Desktop.h"
#include "platform/Window.h"

namespace Platform {

std::unique_ptr<TWindow> NewFormWindow(TWindowEvents& Events, TDesktopEvents& DesktopEvents);

}  // namespace Platform
