#pragma once

#include <cstdint>

#include "base/Text.h"

// What "loader.ini" says, unchecked.
struct TProjectSettings {
  std::int32_t State = 0;
  String Page;
  String Icon;
  std::int32_t ClientWidth = 980;
  std::int32_t ClientHeight = 640;
  std::int32_t WindowStyle = 2;
};

// Folder ends with its delimiter. Whatever is absent or invalid keeps its preset.
TProjectSettings ReadProjectSettings(const String& Folder);
