#pragma once

#include <webkit2/webkit2.h>

// Handles a view's "context-menu" signal. It takes out the offers to download and to open a second
// window, since neither would happen.
gboolean TrimContextMenu(WebKitWebView* View, WebKitContextMenu* Menu);
