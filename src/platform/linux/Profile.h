#pragma once

#include <optional>
#include <string_view>

#include "base/Text.h"

// Finds a value in the bytes of an initialization file, the way Windows does.
std::optional<String> FindProfileValue(std::string_view File, StringView Section, StringView Key);
