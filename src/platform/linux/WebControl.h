/*
 * Puts a web control into a GTK layout and has it raise its events at the sink.
 */
#pragma once

#include <memory>

#include "Glib.h"
#include "platform/BrowserHost.h"

namespace Platform {

std::unique_ptr<TBrowserHost> NewWebControl(GtkLayout* Parent, const TBounds& Bounds,
                                            IDispatch& Sink);

}  // namespace Platform
