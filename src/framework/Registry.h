#pragma once

#include <cstdint>
#include <memory>

#include "base/Text.h"
#include "platform/RegistryKey.h"

// Holds at most one key of the current user open, and closes it when it goes.
class TRegistry {
 public:
  bool OpenKey(const String& Key, bool CanCreate);
  void CloseKey();

  // Replaces any value of that name, or raises an ERegistryException.
  void WriteInteger(const String& Name, std::int32_t Value);
  bool DeleteValue(const String& Name);

 private:
  std::unique_ptr<Platform::TRegistryKey> FKey;
};
