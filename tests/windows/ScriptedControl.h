// A stand-in for the browser control, loaded into the program through COM. It writes what happens
// to it into a file beside the executable, and the text of its outer window is its page's title.
#pragma once

#include "SystemApi.h"

namespace Scripted {

inline constexpr auto LogName = L"control.log";
inline constexpr auto PageClass = L"ScriptedPage";
inline constexpr auto FirstTitle = L"Première 日本 %s";

// With one of these titles, reading the title fails.
inline constexpr auto RaisingTitle = L"raise";
inline constexpr auto DeniedTitle = L"deny";

// While this environment variable is set, the control refuses to be activated.
inline constexpr auto RefuseVariable = L"SCRIPTED_CONTROL_REFUSES";

// Orders, posted to the outer window.
inline constexpr UINT CompleteNavigation = WM_APP;
inline constexpr UINT CloseWindow = WM_APP + 1;

}  // namespace Scripted
