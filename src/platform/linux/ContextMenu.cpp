/*
 * Removes the menu items whose stock action DoesNothing lists, and leaves the rest in their order.
 */
#include "ContextMenu.h"

namespace {

bool DoesNothing(WebKitContextMenuItem* Item) {
  switch (webkit_context_menu_item_get_stock_action(Item)) {
    case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK:
    case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK:
    case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK:
    case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_AUDIO_TO_DISK:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW:
      return true;
    default:
      return false;
  }
}

}  // namespace

gboolean TrimContextMenu(WebKitWebView* /*View*/, WebKitContextMenu* Menu) {
  // Counts down because a removal shifts the items behind it: of three items, 2, 1 and 0 are
  // visited in turn. The test sees the value before the decrement, so an empty menu ends the loop
  // at once.
  for (guint position = webkit_context_menu_get_n_items(Menu); position-- > 0;) {
    WebKitContextMenuItem* item = webkit_context_menu_get_item_at_position(Menu, position);
    if (DoesNothing(item)) {
      webkit_context_menu_remove(Menu, item);
    }
  }
  return FALSE;  // WebKit shows what is left
}
