/*
 * Maps the project's paths and addresses to native ones, with the executable's folder as the base
 * for relative addresses. NativeAddress and ReadWholeFile both go through NativePath, so
 * backslashes work in either.
 */
#include "NativePaths.h"

#include <algorithm>

#include "Encoding.h"
#include "Glib.h"
#include "platform/Process.h"

std::string ExecutableFolder() {
  const std::string path = ToUtf8(Platform::ExecutablePath());
  // Without any slash, rfind gives npos, and adding 1 wraps to 0: the folder is then empty.
  return path.substr(0, path.rfind('/') + 1);
}

std::string NativePath(const String& Path) {
  std::string path = ToUtf8(Path);
  const std::string folder = ExecutableFolder();
  const auto setting = path.begin() + (path.starts_with(folder) ? std::ssize(folder) : 0);
  std::replace(setting, path.end(), '\\', '/');
  return path;
}

std::string NativeAddress(const String& Address) {
  std::string path = NativePath(Address);
  if (!path.starts_with('/')) {
    path = ExecutableFolder() + path;
    // "intro:1.html" looks as if it had a scheme, but here it can be a file's name.
    const TGString written = DisplayText(Address);
    const TGString scheme(g_uri_parse_scheme(written.get()));
    // An existing file wins over a scheme. Otherwise the address goes back as written, without the
    // changes that NativePath made.
    if (scheme && !g_file_test(path.c_str(), G_FILE_TEST_EXISTS)) {
      return written.get();
    }
  }
  // The conversion demands an absolute path, hence the folder put in front above.
  return TGString(g_filename_to_uri(path.c_str(), nullptr, nullptr)).get();
}

std::string ReadWholeFile(const String& Path) {
  char* bytes = nullptr;
  gsize size = 0;
  g_file_get_contents(NativePath(Path).c_str(), &bytes, &size, nullptr);
  const TGString owner(bytes);
  // After a failure the pointer is null and the size 0, which makes an empty string.
  return {bytes, bytes + size};
}
