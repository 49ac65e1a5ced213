// One table for both readers of "loader.ini": ours on Linux, and the system's on Windows.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Files.h"

namespace {

#ifdef _WIN32
constexpr bool OnWindows = true;
#else
constexpr bool OnWindows = false;
#endif

struct TCase {
  const char* Name;
  std::string File;
  String Page;
  bool LinuxOnly = false;
};

std::string Utf16File(const String& Text) {
  return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(Text.data()), 2 * Text.size());
}

String ReadPage(const std::string& File) {
  // A new name each time, because a reader may cache a file by its name and age.
  static int count = 0;
  const auto path = std::filesystem::absolute("syntax-" + std::to_string(++count) + ".ini");
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  std::fwrite(File.data(), 1, File.size(), file);
  std::fclose(file);
  String page = Platform::ReadProfileString(path.u16string(), u"Project", u"Page", u"absent", 2047);
  std::filesystem::remove(path);
  return page;
}

TEST(ProfileSyntax, IsReadAsWindowsReadsIt) {
  const TCase cases[] = {
      {"CRLF", "[Project]\r\nPage=a\r\n", u"a"},
      {"LF, and none at the end", "[Project]\nPage=a", u"a"},
      {"names in any case", "[pROJECT]\nPAGE=Ab\n", u"Ab"},
      {"blanks", "  [Project]  \n\t Page \t= \ta b \t\n", u"a b"},
      {"text after the header", "[Project] ; main\nPage=a\n", u"a"},
      {"double quotes", "[Project]\nPage= \" a \" \n", u" a "},
      {"single quotes", "[Project]\nPage='a'\n", u"a"},
      {"one pair only", "[Project]\nPage=\"\"a\"\"\n", u"\"a\""},
      {"unpaired quotes", "[Project]\nPage=\"a'\n", u"\"a'"},
      {"a lone quote", "[Project]\nPage=\"\n", u"\""},
      {"comment lines", "[Project]\n;Page=a\n ;[Other]\nPage=b\n", u"b"},
      {"no comments in a value", "[Project]\nPage=a ;b=c\n", u"a ;b=c"},
      {"empty value", "[Project]\nPage=\n", u""},
      {"first of two keys", "[Project]\nPage=a\nPage=b\n", u"a"},
      {"first of two sections", "[Project]\nIcon=a\n[Project]\nPage=b\n", u"absent"},
      {"other sections", "Page=a\n[Projects]\nPage=b\n[Project]\n[Other]\nPage=c\n", u"absent"},
      {"longer key", "[Project]\nPages=a\n", u"absent"},
      {"empty file", "", u"absent"},
      {"long value", "[Project]\nPage=" + std::string(3000, 'a'), String(2047, u'a')},
      {"UTF-16", Utf16File(u"[Project]\r\nPage=é日😀\r\n"), u"é日😀"},
      {"UTF-8 with a mark", "\xEF\xBB\xBF; note\n[Project]\nPage=é日😀\n", u"é日😀"},
      {"Windows-1252", "[Project]\nPage=\x80\x9F\xE9\n", u"€Ÿé"},
      // Windows takes this one for its ANSI code page.
      {"UTF-8 without a mark", "[Project]\nPage=é日😀\n", u"é日😀", /*LinuxOnly=*/true},
  };
  for (const TCase& row : cases) {
    if (!(row.LinuxOnly && OnWindows)) {
      EXPECT_EQ(ReadPage(row.File), row.Page) << row.Name;
    }
  }
}

}  // namespace
