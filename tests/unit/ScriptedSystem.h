// The fixture of the unit tests: a Windows-like system that does what a test tells it to, runs the
// real program, and keeps a journal of the program's calls.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedBrowser.h"
#include "platform/Desktop.h"
#include "platform/Messages.h"

using namespace std::chrono_literals;

using TAction = std::function<void()>;
using TLines = std::vector<std::string>;

// A character outside printable ASCII is written as <hexadecimal code>; a line feed is kept.
std::string Narrow(StringView Text);
std::string Describe(TSize Size);

inline constexpr auto EmulationKey =
    R"(SOFTWARE\Microsoft\Internet Explorer\MAIN\FeatureControl\FEATURE_BROWSER_EMULATION)";

// The one status for which the system has a text: "Access is denied.\r\n".
inline constexpr auto AccessDenied = static_cast<HRESULT>(0x80070005);

// Stands in for the end of the process. It is no std::exception, so no guard catches it.
struct TProcessEnded {
  int ExitCode;
};

struct TOutcome {
  int ExitCode = 0;
  TLines ErrorBoxes = {};  // each as "caption: text"
};

class TScriptedSystem : public TObject {
 public:
  TScriptedSystem();
  ~TScriptedSystem() override;

  // What the program finds

  String ExecutablePath = uR"(C:\Apps\viewer.exe)";
  std::string Layout;                 // the real one
  std::map<String, String> Settings;  // section "Project" of C:\Apps\loader.ini
  std::set<String> Files;             // any others; those named *.ico load as icons
  std::set<std::string> Refused;      // the calls that fail, by their names in the journal
  TWindowState StartState = wsNormal;
  TSize WorkArea = {1920, 1040};
  TBrowserScript Browser;

  // What happens, and when

  // The clock starts at 0. Each look at the queue takes a millisecond.
  void At(TInstant Time, TAction Action);

  // Inside the first call that makes this journal entry.
  void During(const std::string& Entry, TAction Action);

  // Runs the program to its end, and also checks that it has let go of every object and handle.
  // When nothing else is left to happen, the user closes the window, provided that it is visible.
  void ExpectRun(const TOutcome& Expected = {});

  // What the program did

  // The entries that are named, each by its call or by its whole text, in the order they were made.
  TLines Journal(const std::set<std::string>& Calls) const;
  std::string Last(const std::string& Call) const;
  TInstant TimeOfFirst(const std::string& Call) const;

  // For the scripted platform

  // Makes the entry "Call Details", and tells whether the call succeeds.
  bool Record(const std::string& Call, const std::string& Details = {});
  bool TakeMessage(tagMSG& Msg);
  void WaitForMessage();

  TInstant Clock{0};
  std::deque<tagMSG> Queue;
  std::multiset<std::string> Alive;
  bool WindowVisible = false;
  Platform::TDesktopEvents* DesktopEvents = nullptr;
  Platform::TWindowEvents* WindowEvents = nullptr;
  TRef<IDispatch> Sink;  // kept after the run, as a control may keep it

 private:
  struct TEntry {
    std::string Call;
    std::string Text;
    TInstant Time;
  };

  std::vector<TEntry> FJournal;
  std::multimap<TInstant, TAction> FTimeline;
  std::map<std::string, TAction> FTriggers;
};

// The one scripted system, while it exists.
extern TScriptedSystem* System;

// Part of whatever the program has to let go of. Its end is the journal entry "Destroy Name".
class TLifetime : public TObject {
 public:
  explicit TLifetime(std::string Name) : FName(std::move(Name)) { System->Alive.insert(FName); }
  ~TLifetime() override {
    System->Record("Destroy", FName);
    System->Alive.erase(System->Alive.find(FName));
  }

 private:
  std::string FName;
};

// What the user and the system do. The answer to QueryEndSession is the journal entry "Answer".

void CloseWindow();
void QueryEndSession();
void EndSession();
void CancelEndSession();
