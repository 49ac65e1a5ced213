#pragma once

#include "SystemApi.h"
#include "base/Text.h"

// Raises an EOleError with the description or, failing that, the system's text for the status.
[[noreturn]] void RaiseStatus(HRESULT Status, StringView Description = {});

// Raises a failure status and lets any other pass.
void OleCheck(HRESULT Status);
