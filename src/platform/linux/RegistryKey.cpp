// The registry as files: a folder for each key, and a file for each value.

#include "platform/RegistryKey.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>

#include "Encoding.h"
#include "Glib.h"

namespace Platform {
namespace {

// One key, held as the path of its folder. No file stays open between calls, so each call acts on
// the disk as it is then.
class TFolderKey final : public TRegistryKey {
 public:
  explicit TFolderKey(std::string Folder) : FFolder(std::move(Folder)) {}

  bool SetInteger(const String& Name, std::uint32_t Value) override {
    const std::string line = "dword:" + ToUtf8(Hexadecimal(Value)) + '\n';
    return g_file_set_contents_full(FileOf(Name).c_str(), line.c_str(), -1,
                                    G_FILE_SET_CONTENTS_NONE, 0600, nullptr);
  }

  // False also if there was no such value.
  bool DeleteValue(const String& Name) override { return unlink(FileOf(Name).c_str()) == 0; }

 private:
  std::string FileOf(const String& Name) const { return FFolder + '/' + ToUtf8(Name); }

  std::string FFolder;
};

}  // namespace

std::unique_ptr<TRegistryKey> OpenUserKey(const String& Path, bool CanCreate) {
  std::string levels = ToUtf8(Path);
  // Each backslash starts a deeper folder, so a key's subkeys lie inside it.
  std::ranges::replace(levels, '\\', '/');
  std::string folder = g_get_user_state_dir() + ("/quorvel/HKEY_CURRENT_USER/" + levels);
  if (CanCreate) {
    // The result can be ignored, because the check below also catches a folder that could not be
    // made.
    g_mkdir_with_parents(folder.c_str(), 0700);
  }
  // The slash at the end makes a plain file of that name fail. Write and search rights are both
  // needed to create or delete values in the folder.
  if (access((folder + '/').c_str(), R_OK | W_OK | X_OK) != 0) {
    return nullptr;
  }
  return std::make_unique<TFolderKey>(std::move(folder));
}

}  // namespace Platform
