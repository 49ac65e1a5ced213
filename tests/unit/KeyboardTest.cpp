#include "ScriptedSystem.h"

namespace {

constexpr UINT KeyDown = 0x0100;
constexpr UINT KeyUp = 0x0101;
constexpr UINT Character = 0x0102;
constexpr UINT SystemKeyDown = 0x0104;
constexpr UINT MouseMove = 0x0200;

void PostToPage(TInstant Time, UINT Message, std::uintptr_t Code) {
  System->At(Time, [=] { System->Queue.push_back({BrowserWindow(), Message, Code}); });
}

TLines Routing() {
  return System->Journal({"Dispatch", "DispatchToPage", "Read", "Translate"});
}

TEST(Keyboard, OnlyBackspaceAndTheArrowsAreWithheldFromTranslation) {
  const struct {
    UINT Message;
    std::vector<std::uintptr_t> Codes;
    bool Translated;
  } cases[] = {
      {KeyDown, {8, 37, 38, 39, 40}, false},
      {KeyUp, {8, 37, 40}, false},
      {KeyDown, {7, 9, 36, 41, 0x108, 0x125}, true},
      {KeyUp, {9}, true},
      {Character, {8}, true},
      {SystemKeyDown, {37}, true},
      {MouseMove, {8}, true},
  };
  for (const auto& row : cases) {
    for (const std::uintptr_t code : row.Codes) {
      SCOPED_TRACE(testing::Message() << "message " << row.Message << ", code " << code);
      TScriptedSystem system;
      PostToPage(1s, row.Message, code);
      system.ExpectRun();
      TLines routing = {"DispatchToPage", "Read Busy", "Read Application"};
      if (row.Translated) {
        routing.push_back("Translate " + std::to_string(code));
      }
      EXPECT_EQ(Routing(), routing);
    }
  }
}

TEST(Keyboard, AMessageForAnotherWindowIsLeftToTheLoop) {
  TScriptedSystem system;
  system.Queue.push_back({nullptr, KeyDown, 9});
  system.ExpectRun();
  EXPECT_EQ(Routing(), TLines{"Dispatch"});
}

TEST(Keyboard, ABusyControlGetsTheMessageAndNothingElse) {
  for (const VARIANT_BOOL busy : {VARIANT_TRUE, VARIANT_BOOL{1}}) {
    TScriptedSystem system;
    system.Browser.Busy = Answer::Boolean(busy);
    PostToPage(1s, KeyDown, 9);
    system.ExpectRun();
    EXPECT_EQ(Routing(), (TLines{"DispatchToPage", "Read Busy"}));
  }
}

TEST(Keyboard, TheActiveObjectIsSoughtUntilFoundAndKeptUntilTheWindowGoes) {
  const TAnswer answers[] = {
      Answer::Blank(VT_DISPATCH),
      Answer::Document(),                   // an object, but not an active one
      Answer::ActiveObject(E_NOINTERFACE),  // the pointer counts, not the status
      Answer::Status(AccessDenied),         // never asked for
  };
  TScriptedSystem system;
  for (unsigned i = 0; i < std::size(answers); ++i) {
    system.At(1s * i, [&, i] { system.Browser.Application = answers[i]; });
    PostToPage(1s * i, Character, i);
  }
  system.At(5s, CloseFromPage);
  system.ExpectRun();
  EXPECT_EQ(system.Journal({"Read Application", "Translate", "Hide", "Destroy ActiveObject",
                            "Destroy Browser"}),
            (TLines{"Read Application", "Read Application", "Read Application", "Translate 2",
                    "Translate 3", "Hide", "Destroy ActiveObject", "Destroy Browser"}));
}

TEST(Keyboard, AFailedReadIsReportedAndTheLoopGoesOn) {
  for (const auto property : {&TBrowserScript::Busy, &TBrowserScript::Application}) {
    TScriptedSystem system;
    system.Browser.*property = Answer::Status(AccessDenied);
    PostToPage(1s, Character, 1);
    system.At(2s, [&] { system.Browser = {}; });
    PostToPage(2s, Character, 2);
    system.ExpectRun({.ErrorBoxes = {"Page: Access is denied."}});
    EXPECT_EQ(system.Journal({"Dispatch", "DispatchToPage", "Translate"}),
              (TLines{"DispatchToPage", "DispatchToPage", "Translate 2"}));
  }
}

}  // namespace
