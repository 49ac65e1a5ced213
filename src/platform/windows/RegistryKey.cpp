#include "platform/RegistryKey.h"

#include "base/Com.h"
#include "base/Owner.h"

namespace Platform {
namespace {

class TOpenKey final : public TRegistryKey {
 public:
  explicit TOpenKey(HKEY Key) : FKey(Key) {}

  bool SetInteger(const String& Name, std::uint32_t Value) override {
    return RegSetValueExW(FKey.get(), WideChars(Name), 0, REG_DWORD,
                          reinterpret_cast<const BYTE*>(&Value), sizeof Value) == ERROR_SUCCESS;
  }

  bool DeleteValue(const String& Name) override {
    return RegDeleteValueW(FKey.get(), WideChars(Name)) == ERROR_SUCCESS;
  }

 private:
  TOwner<HKEY, RegCloseKey> FKey;
};

}  // namespace

std::unique_ptr<TRegistryKey> OpenUserKey(const String& Path, bool CanCreate) {
  HKEY key = nullptr;
  const LSTATUS status =
      CanCreate ? RegCreateKeyExW(HKEY_CURRENT_USER, WideChars(Path), 0, nullptr,
                                  REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr)
                : RegOpenKeyExW(HKEY_CURRENT_USER, WideChars(Path), 0, KEY_ALL_ACCESS, &key);
  return status == ERROR_SUCCESS ? std::make_unique<TOpenKey>(key) : nullptr;
}

}  // namespace Platform
