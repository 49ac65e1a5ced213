#include "ScriptedSystem.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/Process.h"

TScriptedSystem* System = nullptr;

namespace {

constexpr TInstant Patience = 60s;

[[noreturn]] void Abandon(const char* Reason) {
  ADD_FAILURE() << Reason;
  throw TProcessEnded{-1};
}

}  // namespace

std::string Narrow(StringView Text) {
  std::string narrow;
  for (const char16_t character : Text) {
    if (character == u'\n' || (character >= u' ' && character <= u'~')) {
      narrow += static_cast<char>(character);
    } else {
      narrow += (testing::Message() << '<' << std::hex << int{character} << '>').GetString();
    }
  }
  return narrow;
}

std::string Describe(TSize Size) {
  return std::to_string(Size.Width) + "x" + std::to_string(Size.Height);
}

TScriptedSystem::TScriptedSystem() {
  std::ifstream file(LAYOUT_FILE);
  Layout.assign(std::istreambuf_iterator<char>(file), {});
  System = this;
}

TScriptedSystem::~TScriptedSystem() {
  System = nullptr;
}

void TScriptedSystem::At(TInstant Time, TAction Action) {
  FTimeline.emplace(Time, std::move(Action));
}

void TScriptedSystem::During(const std::string& Entry, TAction Action) {
  FTriggers[Entry] = std::move(Action);
}

void TScriptedSystem::ExpectRun(const TOutcome& Expected) {
  int exitCode = 0;
  try {
    exitCode = Quorvel();
  } catch (const TProcessEnded& ended) {
    exitCode = ended.ExitCode;
  }
  EXPECT_EQ(exitCode, Expected.ExitCode);

  TLines boxes;
  for (const std::string& box : Expected.ErrorBoxes) {
    boxes.push_back("ErrorBox " + box);
  }
  EXPECT_EQ(Journal({"ErrorBox"}), boxes);

  EXPECT_EQ(Alive, std::multiset<std::string>());
  if (Sink) {
    Sink->AddRef();
    EXPECT_EQ(Sink->Release(), 1U) << "Only the scripted system may still hold the event sink.";
  }
  for (const auto& trigger : FTriggers) {
    ADD_FAILURE() << "The program never came to: " << trigger.first;
  }
}

// The journal

bool TScriptedSystem::Record(const std::string& Call, const std::string& Details) {
  const std::string text = Details.empty() ? Call : Call + " " + Details;
  FJournal.push_back({Call, text, Clock});
  if (const auto trigger = FTriggers.extract(text)) {
    trigger.mapped()();
  }
  return !Refused.contains(Call);
}

TLines TScriptedSystem::Journal(const std::set<std::string>& Calls) const {
  TLines lines;
  for (const TEntry& entry : FJournal) {
    if (Calls.contains(entry.Call) || Calls.contains(entry.Text)) {
      lines.push_back(entry.Text);
    }
  }
  return lines;
}

std::string TScriptedSystem::Last(const std::string& Call) const {
  const TLines lines = Journal({Call});
  return lines.empty() ? "" : lines.back();
}

TInstant TScriptedSystem::TimeOfFirst(const std::string& Call) const {
  for (const TEntry& entry : FJournal) {
    if (entry.Call == Call) {
      return entry.Time;
    }
  }
  return TInstant::max();
}

// The queue and the clock

bool TScriptedSystem::TakeMessage(tagMSG& Msg) {
  if (Clock > Patience) {
    Abandon("The program never stops looking at its queue.");
  }
  while (!FTimeline.empty() && FTimeline.begin()->first <= Clock) {
    FTimeline.extract(FTimeline.begin()).mapped()();
  }
  Clock += 1ms;
  if (Queue.empty()) {
    return false;
  }
  Msg = Queue.front();
  Queue.pop_front();
  return true;
}

void TScriptedSystem::WaitForMessage() {
  if (FTimeline.empty()) {
    if (!WindowVisible) {
      Abandon("The program sleeps for good, with no window to close.");
    }
    At(Clock, CloseWindow);
  }
  Clock = std::max(Clock, FTimeline.begin()->first);
}

// The user and the system

void CloseWindow() {
  System->DesktopEvents->CloseRequested();
}

void QueryEndSession() {
  System->Record("Answer", System->DesktopEvents->QueryEndSession() ? "yes" : "no");
}

void EndSession() {
  System->DesktopEvents->EndSession(true);
}

void CancelEndSession() {
  System->DesktopEvents->EndSession(false);
}
