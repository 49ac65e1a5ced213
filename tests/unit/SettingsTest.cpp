#include <limits>

#include "ProjectSettings.h"
#include "ScriptedSystem.h"

namespace {

constexpr int Smallest = std::numeric_limits<std::int32_t>::min();
constexpr int Largest = std::numeric_limits<std::int32_t>::max();

TProjectSettings Read(const std::map<String, String>& Settings) {
  TScriptedSystem system;
  system.Settings = Settings;
  return ReadProjectSettings(uR"(C:\Apps\)");
}

std::string Fields(const TProjectSettings& Settings) {
  return std::to_string(Settings.State) + "|" + Narrow(Settings.Page) + "|" +
         Narrow(Settings.Icon) + "|" + Describe({Settings.ClientWidth, Settings.ClientHeight}) +
         "|" + std::to_string(Settings.WindowStyle);
}

TEST(Settings, EachKeyReplacesItsOwnPresetOnly) {
  const std::pair<std::map<String, String>, std::string> cases[] = {
      {{}, R"(0|C:\Apps\player.html||980x640|2)"},
      {{{u"State", u"7"}}, R"(7|C:\Apps\player.html||980x640|2)"},
      {{{u"Page", u"a.html"}}, "0|a.html||980x640|2"},
      {{{u"Page", u""}}, "0|||980x640|2"},
      {{{u"Icon", u"a.ico"}}, R"(0|C:\Apps\player.html|a.ico|980x640|2)"},
      {{{u"ClientWidth", u"820"}}, R"(0|C:\Apps\player.html||820x640|2)"},
      {{{u"ClientHeight", u"-1"}}, R"(0|C:\Apps\player.html||980x-1|2)"},
      {{{u"WindowStyle", u"259"}}, R"(0|C:\Apps\player.html||980x640|259)"},
  };
  for (const auto& [settings, fields] : cases) {
    EXPECT_EQ(Fields(Read(settings)), fields);
  }
}

TEST(Settings, IntegersAreDecimalOrAHexadecimalBitPattern) {
  const std::pair<String, int> cases[] = {
      {u"0", 0},
      {u"010", 10},
      {u"+12", 12},
      {u"   -12", -12},
      {u"2147483647", Largest},
      {u"-2147483648", Smallest},
      {u"000000000002147483647", Largest},
      {u"$aF", 175},
      {u"xAf", 175},
      {u"X19", 25},
      {u"0x19", 25},
      {u"+0X19", 25},
      {u"-$10", -16},
      {u"$000000001", 1},
      {u"$FFFFFFFF", -1},
      {u"-$FFFFFFFF", 1},
      {u"$80000000", Smallest},
      {u"-$80000000", Smallest},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(Read({{u"ClientWidth", text}}).ClientWidth, value) << Narrow(text);
  }
}

TEST(Settings, AnyOtherTextKeepsTheIntegersPreset) {
  const std::vector<String> groups[] = {
      {u"", u" ", u"-", u"$", u"x", u"0x"},
      {u"\t12", u"12 ", u"1 2", u"- 5", u"--5", u"-+5", u"+-5", u"0x-1"},
      {u"12px", u"1a", u"$G", u"$x1", u"00x1", u"1.5", u"\u0131", String(u"1\0", 2)},
      {u"2147483648", u"-2147483649", u"4294967297", u"18446744073709551617", u"$100000000"},
  };
  for (const auto& group : groups) {
    for (const String& text : group) {
      EXPECT_EQ(Read({{u"ClientWidth", text}}).ClientWidth, 980) << Narrow(text);
    }
  }
}

TEST(Settings, AValueIsCutAt2047CharactersBeforeItIsConverted) {
  const TProjectSettings settings =
      Read({{u"Page", String(3000, u'p')}, {u"ClientWidth", String(2045, u'0') + u"123px"}});
  EXPECT_EQ(settings.Page.size(), 2047U);
  EXPECT_EQ(settings.ClientWidth, 12);
}

}  // namespace
