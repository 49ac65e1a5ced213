/*
 * Answers questions about files by turning the program's paths into native ones first.
 */
#include "platform/Files.h"

#include "Glib.h"
#include "NativePaths.h"
#include "Profile.h"

namespace Platform {

const StringView PathDelimiters = u"/";

bool FileExists(const String& Path) {
  return g_file_test(NativePath(Path).c_str(), G_FILE_TEST_IS_REGULAR);
}

String ReadProfileString(const String& Path, const String& Section, const String& Key,
                         const String& Default, std::size_t MaxLength) {
  const std::optional<String> value = FindProfileValue(ReadWholeFile(Path), Section, Key);
  // The default stands in for a missing key or an unreadable file, but not for an empty value, and
  // it is not cut to MaxLength.
  return value ? value->substr(0, MaxLength) : Default;
}

}  // namespace Platform
