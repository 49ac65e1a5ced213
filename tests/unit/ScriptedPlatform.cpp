// The platform seam, answered from the scripted system.

#include <algorithm>
#include <memory>

#include "ScriptedSystem.h"
#include "base/Errors.h"
#include "platform/Files.h"
#include "platform/Icons.h"
#include "platform/Process.h"
#include "platform/RegistryKey.h"

struct TIconHandle {
  std::string Source;
  TLifetime Lifetime{"Icon"};
};

namespace Platform {

namespace {

constexpr StringView SettingsFile = uR"(C:\Apps\loader.ini)";
constexpr int SmallestClientWidth = 120;

// Looks at an icon for as long as it is shown, so that one freed too early trips the sanitizer.
class TShownIcon : public TObject {
 public:
  explicit TShownIcon(std::string Call) : FCall(std::move(Call)) {}
  ~TShownIcon() override { System->Record("RemoveIcon", Source()); }

  void Set(HICON Icon) {
    System->Record("RemoveIcon", Source());
    FIcon = Icon;
    System->Record(FCall, Source());
  }

 private:
  std::string Source() const { return FIcon != nullptr ? FIcon->Source : "none"; }

  std::string FCall;
  HICON FIcon = nullptr;
};

class TScriptedWindow final : public TWindow {
 public:
  void SetCaption(const String& Caption) override { System->Record("Caption", Narrow(Caption)); }
  void SetIcon(HICON Icon) override { FIcon.Set(Icon); }

  void SetFrame(const TFrame& Frame) override {
    FFrame = Frame;
    System->Record(
        "Frame", std::string(Frame.Visible ? "visible" : "none") +
                     (Frame.Sizeable ? " sizeable" : "") + (Frame.ToolWindow ? " tool" : "") +
                     (Frame.SystemMenu ? " menu" : "") + (Frame.MinimizeButton ? " minimize" : "") +
                     (Frame.MaximizeButton ? " maximize" : ""));
  }

  void SetConstraints(const TSizeConstraints& Limits) override {
    System->Record("Constraints", Describe({Limits.MinWidth, Limits.MinHeight}) + " to " +
                                      Describe({Limits.MaxWidth, Limits.MaxHeight}));
  }

  TSize FrameSize() const override { return FFrame.Visible ? TSize{16, 39} : TSize{}; }

  void SetClientSize(TSize Size) override {
    System->Record("ClientSize", Describe(Size));
    System->WindowEvents->Resized({std::max(Size.Width, SmallestClientWidth), Size.Height});
  }

  void SetPosition(TPoint Position) override {
    System->Record("Position", std::to_string(Position.Left) + "," + std::to_string(Position.Top));
  }

  void Show(TWindowState State) override {
    System->WindowVisible = true;
    System->Record("Show", State == wsMaximized   ? "maximized"
                           : State == wsMinimized ? "minimized"
                                                  : "");
  }

  void Hide() override {
    if (std::exchange(System->WindowVisible, false)) {
      System->Record("Hide");
    }
  }

  std::unique_ptr<TBrowserHost> NewBrowser(const TBounds& Bounds, IDispatch& Sink) override {
    if (!System->Record("NewBrowser", Describe(Bounds.Size))) {
      throw EOleError(u"Class not registered.");
    }
    System->Sink = Share(&Sink);
    return NewScriptedBrowser();
  }

 private:
  TLifetime FLifetime{"Window"};
  TShownIcon FIcon{"WindowIcon"};
  TFrame FFrame;
};

class TScriptedDesktop final : public TDesktop {
 public:
  void InitializeCom() override { System->Record("InitializeCom"); }
  void SetTitle(const String& Title) override { System->Record("Title", Narrow(Title)); }
  void SetIcon(HICON Icon) override { FIcon.Set(Icon); }
  TWindowState StartState() const override { return System->StartState; }
  TSize WorkArea() const override { return System->WorkArea; }

  std::unique_ptr<TWindow> NewWindow(TWindowEvents& Events) override {
    System->WindowEvents = &Events;
    System->Record("NewWindow");
    return std::make_unique<TScriptedWindow>();
  }

 private:
  TLifetime FLifetime{"Desktop"};
  TShownIcon FIcon{"ApplicationIcon"};
};

class TScriptedKey final : public TRegistryKey {
 public:
  bool SetInteger(const String& Name, std::uint32_t Value) override {
    return System->Record("SetValue", Narrow(Name) + "=" + std::to_string(Value));
  }
  bool DeleteValue(const String& Name) override {
    return System->Record("DeleteValue", Narrow(Name));
  }

 private:
  TLifetime FLifetime{"Key"};
};

}  // namespace

std::unique_ptr<TDesktop> OpenDesktop(TDesktopEvents& Events) {
  if (!System->Record("OpenDesktop")) {
    throw EOSError(u"There is no display");
  }
  System->DesktopEvents = &Events;
  return std::make_unique<TScriptedDesktop>();
}

std::unique_ptr<TRegistryKey> OpenUserKey(const String& Path, bool CanCreate) {
  const bool opened = System->Record(CanCreate ? "CreateKey" : "OpenKey", Narrow(Path));
  return opened ? std::make_unique<TScriptedKey>() : nullptr;
}

// Files and icons

const StringView PathDelimiters = u"\\:";

bool FileExists(const String& Path) {
  return Path == SettingsFile ? !System->Settings.empty() : System->Files.contains(Path);
}

String ReadProfileString(const String& Path, const String& Section, const String& Key,
                         const String& Default, std::size_t MaxLength) {
  const auto found = System->Settings.find(Key);
  const bool present =
      Path == SettingsFile && Section == u"Project" && found != System->Settings.end();
  return (present ? found->second : Default).substr(0, MaxLength);
}

HICON LoadResourceIcon(int Number) {
  return new TIconHandle{"resource " + std::to_string(Number)};
}

HICON LoadFileIcon(const String& Path, int Size) {
  const bool loads = System->Files.contains(Path) && Path.ends_with(u".ico");
  return loads ? new TIconHandle{Narrow(Path) + " at " + std::to_string(Size)} : nullptr;
}

void FreeIcon(HICON Icon) {
  delete Icon;
}

// Messages

bool TakeMessage(tagMSG& Msg) {
  return System->TakeMessage(Msg);
}

void TranslateAndDispatch(const tagMSG& /*Msg*/) {
  System->Record("Dispatch");
}

void WaitForMessage() {
  System->WaitForMessage();
}

void PostQuit() {
  System->Record("PostQuit");
  System->Queue.push_back({nullptr, WM_QUIT, 0});
}

TInstant Now() {
  return System->Clock;
}

// The process

String ExecutablePath() {
  return System->ExecutablePath;
}

std::uintptr_t OffsetInExecutable(const void* /*Address*/) {
  return 0x1a2b;
}

std::string_view FindLayout(const String& Name) {
  return Name == u"TMAINFORM" ? std::string_view(System->Layout) : std::string_view();
}

String StatusText(HRESULT Status) {
  return Status == AccessDenied ? u"Access is denied.\r\n" : u"";
}

String LowerCase(String Text) {
  for (char16_t& character : Text) {
    if (character >= u'A' && character <= u'Z') {
      character += u'a' - u'A';
    }
  }
  return Text;
}

void ShowErrorBox(const String& Text, const String& Caption) {
  System->Record("ErrorBox", Narrow(Caption) + ": " + Narrow(Text));
}

void EndProcess(int ExitCode) {
  System->Record("EndProcess");
  throw TProcessEnded{ExitCode};
}

}  // namespace Platform
