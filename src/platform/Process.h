// The running process and the system's own texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "SystemApi.h"
#include "base/Text.h"

// The program. The platform's entry point calls it and exits with its result.
int Quorvel();

namespace Platform {

// The full path of the executable, however long.
String ExecutablePath();

// Where an address lies within the executable.
std::uintptr_t OffsetInExecutable(const void* Address);

// The stored layout of that name in the executable; empty if there is none.
std::string_view FindLayout(const String& Name);

// Empty if the system has no text for the status.
String StatusText(HRESULT Status);

String LowerCase(String Text);

// A modal box with the stop icon and one OK button.
void ShowErrorBox(const String& Text, const String& Caption);

// Destroys the static objects and ends the process, without unwinding the stack.
[[noreturn]] void EndProcess(int ExitCode);

}  // namespace Platform
