/*
 * Passes values to the one key held in FKey, which must be opened first.
 */
#include "framework/Registry.h"

#include "base/Errors.h"

bool TRegistry::OpenKey(const String& Key, bool CanCreate) {
  // The assignment closes a key held before, even if the new one fails to open.
  FKey = Platform::OpenUserKey(Key, CanCreate);
  return FKey != nullptr;
}

void TRegistry::CloseKey() {
  FKey.reset();
}

void TRegistry::WriteInteger(const String& Name, std::int32_t Value) {
  if (!FKey || !FKey->SetInteger(Name, static_cast<std::uint32_t>(Value))) {
    throw ERegistryException(Format(u"Failed to set data for '%s'", {Name}));
  }
}

bool TRegistry::DeleteValue(const String& Name) {
  return FKey && FKey->DeleteValue(Name);
}
