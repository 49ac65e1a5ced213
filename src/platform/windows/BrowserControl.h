// The life of the system's browser control, from its creation to its teardown.
#pragma once

#include <memory>

#include "OleSite.h"
#include "platform/BrowserHost.h"

namespace Platform {

// Creates the control and activates it in the site's window, or raises an error.
std::unique_ptr<TBrowserHost> NewBrowserControl(TOleSite& Site, const TBounds& Bounds,
                                                IDispatch& Sink);

}  // namespace Platform
