#include <algorithm>

#include "ScriptedSystem.h"

namespace {

const std::string OpenPage = R"(Navigate C:\Apps\player.html)";
const std::string Unload = "Navigate about:blank";
const std::string Removal = "DeleteValue viewer.exe";

// The page is loaded. From then on a navigation completes only when the test says so.
class TLoadedPage : public TScriptedSystem {
 public:
  TLoadedPage() {
    At(20ms, [this] { Browser.Completes = false; });
  }

  // The steps that followed the page's completion.
  TLines Steps() const {
    const TLines steps = Journal({"Show", "Hide", "Navigate", "Complete", "Answer", "PostQuit",
                                  "DeleteValue", "EndProcess"});
    const auto loaded = std::ranges::find(steps, "Complete");
    return {loaded == steps.end() ? loaded : loaded + 1, steps.end()};
  }

  void ExpectLoopToEndAt(TInstant Time) const {
    const TInstant end = TimeOfFirst("DeleteValue");
    EXPECT_TRUE(end >= Time && end < Time + 20ms) << "It ended at " << end.count() << " ms.";
  }
};

// The user closes the window

TEST(Closing, HidesThenUnloadsAndWaitsForTheCompletion) {
  TLoadedPage system;
  system.At(1s, CloseWindow);
  system.At(2s, CompleteNavigation);
  system.ExpectRun();
  EXPECT_EQ(system.Steps(), (TLines{"Hide", Unload, "Complete", "PostQuit", Removal}));
  system.ExpectLoopToEndAt(2s);
}

TEST(Closing, ACompletionInsideTheNavigateCallLeavesNothingToWaitFor) {
  TLoadedPage system;
  system.During(Unload, [&] {
    system.Queue.push_back({});
    CompleteNavigation();
  });
  system.ExpectRun();
  EXPECT_EQ(system.Journal({"Dispatch", "PostQuit"}), (TLines{"PostQuit", "Dispatch"}));
}

TEST(Closing, GivesUpAfterThreeSeconds) {
  TLoadedPage system;
  system.At(1s, CloseWindow);
  system.ExpectRun();
  EXPECT_EQ(system.Steps(), (TLines{"Hide", Unload, "PostQuit", Removal}));
  system.ExpectLoopToEndAt(4s);
}

void KeepTheQueueFull() {
  System->Queue.push_back({});
  System->At(System->Clock + 1ms, KeepTheQueueFull);
}

TEST(Closing, GivesUpThoughTheQueueNeverEmpties) {
  TLoadedPage system;
  system.At(1s, CloseWindow);
  system.At(1s, KeepTheQueueFull);
  system.ExpectRun();
  system.ExpectLoopToEndAt(4s);
}

// A prompt that blocks until the user answers it.
void AnswerAfterTenSeconds() {
  System->Clock += 10s;
}

TEST(Closing, TheTimeStartsWhenTheNavigateCallReturns) {
  for (const bool closedAgain : {false, true}) {
    TLoadedPage system;
    system.At(1s, CloseWindow);
    system.During(Unload, [&] {
      if (closedAgain) {
        CloseWindow();
      }
      system.Clock = 11s;
    });
    system.ExpectRun();
    system.ExpectLoopToEndAt(14s);
  }
}

TEST(Closing, ABlockedTurnRenewsTheTimeOnceForAllNestedCloses) {
  const struct {
    std::map<TInstant, TAction> Events;
    TInstant End;
  } cases[] = {
      {{{2s, AnswerAfterTenSeconds}}, 15s},
      {{{2s, AnswerAfterTenSeconds}, {13s, AnswerAfterTenSeconds}}, 23s},
      {{{2s, AnswerAfterTenSeconds}, {13s, CloseWindow}}, 15s},
      {{{2s, CloseWindow}, {3s, AnswerAfterTenSeconds}}, 16s},
      {{{2s, CloseWindow}, {3s, AnswerAfterTenSeconds}, {14s, AnswerAfterTenSeconds}}, 24s},
  };
  for (const auto& [events, end] : cases) {
    TLoadedPage system;
    system.At(1s, CloseWindow);
    for (const auto& [time, event] : events) {
      system.At(time, event);
    }
    system.ExpectRun();
    system.ExpectLoopToEndAt(end);
  }
}

TEST(Closing, ACompletionWhoseHandlerFailsDoesNotEndTheWait) {
  TLoadedPage system;
  system.At(1s, CloseWindow);
  system.At(2s, [&] {
    system.Browser.Title = Answer::Status(AccessDenied);
    CompleteNavigation();
  });
  system.ExpectRun({.ErrorBoxes = {"Page: Access is denied."}});
  system.ExpectLoopToEndAt(4s);
}

TEST(Closing, ARefusedUnloadIsReportedOnceAndTheCloseProceeds) {
  TLoadedPage system;
  system.At(1s, [&] {
    system.Refused = {"Navigate"};
    CloseWindow();
  });
  system.ExpectRun({.ErrorBoxes = {"Page: Access is denied."}});
  system.ExpectLoopToEndAt(1s);
}

TEST(Closing, AnErrorFromTheHookIsReportedOnceAndTheCloseProceeds) {
  TLoadedPage system;
  system.Browser.Busy = Answer::Status(AccessDenied);
  system.At(1s, CloseWindow);
  system.At(2s, [&] { system.Queue.push_back({BrowserWindow(), WM_KEYDOWN, 9}); });
  system.ExpectRun({.ErrorBoxes = {"Page: Access is denied."}});
  system.ExpectLoopToEndAt(2s);
}

TEST(Closing, OneCompletionEndsANestedCloseAndTheOuterOne) {
  TLoadedPage system;
  system.At(1s, CloseWindow);
  system.At(2s, CloseWindow);
  system.At(3s, CompleteNavigation);
  system.ExpectRun();
  EXPECT_EQ(system.Steps(),
            (TLines{"Hide", Unload, Unload, "Complete", "PostQuit", "PostQuit", Removal}));
  system.ExpectLoopToEndAt(3s);
}

TEST(Closing, ANestedCloseDoesNotProlongTheWait) {
  TLoadedPage system;
  system.At(1s, CloseWindow);
  system.At(3s, CloseWindow);
  system.ExpectRun();
  system.ExpectLoopToEndAt(4s);
}

TEST(Closing, AQuitDuringTheWaitDoesNotEndIt) {
  TLoadedPage system;
  system.At(1s, CloseWindow);
  system.At(2s, CloseFromPage);
  system.At(3s, CompleteNavigation);
  system.ExpectRun();
  EXPECT_EQ(system.Steps(), (TLines{"Hide", Unload, "PostQuit", "Complete", "PostQuit", Removal}));
}

// The page closes its window

TEST(PageClose, IsCancelledAndEndsTheRunWithoutUnloading) {
  for (const VARIANT_BOOL isChildWindow : {VARIANT_FALSE, VARIANT_TRUE}) {
    TLoadedPage system;
    system.At(1s, [&] { EXPECT_EQ(static_cast<WORD>(RaiseWindowClosing(isChildWindow)), 0xFFFF); });
    system.ExpectRun();
    EXPECT_EQ(system.Steps(), (TLines{"PostQuit", Removal, "Hide"}));
  }
}

// The user logs off

TEST(LogOff, UnloadsOnceAnswersYesAndEndsTheProcessWithTheValueLeft) {
  TLoadedPage system;
  system.At(1s, QueryEndSession);
  system.At(2s, CompleteNavigation);
  system.At(3s, QueryEndSession);
  system.At(4s, EndSession);
  system.ExpectRun();
  EXPECT_EQ(system.Steps(),
            (TLines{"Hide", Unload, "Complete", "Answer yes", "Answer yes", "EndProcess"}));
}

TEST(LogOff, ARefusedUnloadShowsNoBox) {
  TLoadedPage system;
  system.At(1s, [&] {
    system.Refused = {"Navigate"};
    QueryEndSession();
  });
  system.At(2s, EndSession);
  system.ExpectRun();
  EXPECT_EQ(system.Last("Answer"), "Answer yes");
}

TEST(LogOff, DestroysTheWindowBeforeTheProcessEndsEvenInsideTheWait) {
  TLoadedPage system;
  system.Queue.push_back({BrowserWindow(), WM_KEYDOWN, 9});
  system.At(1s, CloseWindow);
  system.At(2s, EndSession);
  system.ExpectRun();
  EXPECT_EQ(system.Journal({"Destroy ActiveObject", "Destroy Browser", "Destroy Window",
                            "Destroy Desktop", "DeleteValue", "EndProcess"}),
            (TLines{"Destroy ActiveObject", "Destroy Browser", "Destroy Window", "Destroy Desktop",
                    "EndProcess"}));
}

TEST(LogOff, OnceCancelledBringsThePageBackInPlaceAndTheNextCloseWaitsAfresh) {
  TLoadedPage system;
  system.At(1s, QueryEndSession);
  system.At(5s, CancelEndSession);
  system.At(5s, CancelEndSession);
  system.At(6s, CloseWindow);
  system.ExpectRun();
  EXPECT_EQ(system.Steps(), (TLines{"Hide", Unload, "Answer yes", "Show", OpenPage,  //
                                    "Hide", Unload, "PostQuit", Removal}));
  EXPECT_EQ(system.Journal({"Position"}), (TLines{"Position 192,124", "Position 462,180"}));
  system.ExpectLoopToEndAt(9s);
}

TEST(LogOff, CancelledDuringTheWaitBringsThePageBackAndTheNextOneUnloadsItAgain) {
  TLoadedPage system;
  system.At(1s, QueryEndSession);
  system.At(2s, CancelEndSession);
  system.At(3s, CompleteNavigation);
  system.At(4s, QueryEndSession);
  system.At(9s, EndSession);
  system.ExpectRun();
  EXPECT_EQ(system.Steps(), (TLines{"Hide", Unload, "Show", OpenPage, "Complete", "Answer yes",  //
                                    "Hide", Unload, "Answer yes", "EndProcess"}));
}

TEST(LogOff, CancelledDoesNotBringBackAWindowThatIsClosing) {
  for (const auto close : {CloseWindow, CloseFromPage}) {
    TLoadedPage system;
    system.At(1s, QueryEndSession);
    system.At(2s, close);
    system.At(3s, CancelEndSession);
    system.ExpectRun();
    EXPECT_EQ(system.Journal({"Show", OpenPage}), (TLines{OpenPage, "Show"}));
    system.ExpectLoopToEndAt(4s);
  }
}

TEST(LogOff, AQuitTakenByItsWaitEndsTheLoopWithoutAnotherMessage) {
  TLoadedPage system;
  system.At(1s, QueryEndSession);
  system.At(2s, CloseFromPage);
  system.At(3s, CompleteNavigation);
  system.ExpectRun();
  system.ExpectLoopToEndAt(3s);
}

}  // namespace
