#pragma once

#include "SystemApi.h"
#include "base/Text.h"

namespace Platform {

// Each load gives a handle for the caller to free, or none.
HICON LoadResourceIcon(int Number);
HICON LoadFileIcon(const String& Path, int Size);

void FreeIcon(HICON Icon);

}  // namespace Platform
