#pragma once

#include "Glib.h"
#include "SystemApi.h"

// What an HICON points to: the icon's pictures, one for each size.
struct TIconHandle {
  static void FreeList(GList* List) { g_list_free_full(List, g_object_unref); }

  TOwner<GList*, FreeList> Pictures;
};

inline GList* PicturesOf(HICON Icon) {
  return Icon == nullptr ? nullptr : Icon->Pictures.get();
}
