#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"
#include "base/Text.h"

namespace Platform {

// An open key; destroying it closes it without a flush. Each call tells whether it succeeded.
class TRegistryKey : public TObject {
 public:
  virtual bool SetInteger(const String& Name, std::uint32_t Value) = 0;
  virtual bool DeleteValue(const String& Name) = 0;
};

// Opens a key under HKEY_CURRENT_USER with full access, or gives none.
std::unique_ptr<TRegistryKey> OpenUserKey(const String& Path, bool CanCreate);

}  // namespace Platform
