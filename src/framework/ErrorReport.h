// The two boxes in which the user sees an error.
#pragma once

#include <exception>

#include "base/Text.h"

// For an error that the program survives.
void ShowException(const std::exception& Error, const String& Caption);

// The last resort, for an error that ends the program.
void ShowApplicationError(const std::exception& Error);
