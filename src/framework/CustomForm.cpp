#include "framework/CustomForm.h"

#include <algorithm>
#include <utility>

#include "framework/Application.h"

namespace {

// A window may exceed the screen, but each of its pixels costs memory several times over, and
// graphics drivers refuse surfaces that are much larger than this.
constexpr int SafeExtent = 4096;

int ShowableExtent(int Wanted, int WorkAreaExtent) {
  return std::clamp(Wanted, 0, std::max(SafeExtent, WorkAreaExtent));
}

}  // namespace

TCustomForm::TCustomForm() : Icon([this](HICON Handle) { FWindow->SetIcon(Handle); }) {
  // Not in the list above: the window may report its size at once, to members that come later.
  FWindow = Application->Desktop().NewWindow(*this);
}

TCustomForm::~TCustomForm() {
  FControls.clear();
  FWindow.reset();
}

void TCustomForm::DoCreate() {
  FLive = true;
  Notify(OnCreate);
}

void TCustomForm::DoDestroy() {
  Hide();
  Notify(OnDestroy);
  FLive = false;
}

void TCustomForm::Notify(const TNotifyEvent& Event) {
  if (FLive && Event) {
    Application->Guard([&] { Event(this); });
  }
}

// Showing and closing

void TCustomForm::Show() {
  TWindowState state = wsNormal;
  if (!std::exchange(FWasShown, true)) {
    if (FCentred) {
      Centre();
    }
    // Maximized, a window of one size would only be stuck in a corner.
    if (WindowState != wsMaximized || !FConstraints.AllowOneSizeOnly()) {
      state = WindowState;
    }
  }
  FWindow->Show(state);
}

void TCustomForm::Centre() {
  const TSize area = Application->Desktop().WorkArea();
  FWindow->SetPosition(
      {std::max(0, (area.Width - Width()) / 2), std::max(0, (area.Height - Height()) / 2)});
}

void TCustomForm::Hide() {
  FWindow->Hide();
}

void TCustomForm::Focused() {
  if (FLive && FActiveControl != nullptr) {
    FActiveControl->SetFocus();
  }
}

void TCustomForm::Close() {
  if (CloseQuery()) {
    Application->Terminate();
  }
}

// A handler that fails has not refused. Its window may be hidden by then, beyond a second try.
bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) {
    Application->Guard([&] { OnCloseQuery(this, canClose); });
  }
  return canClose;
}

// Caption, size and frame

void TCustomForm::SetCaption(const String& Caption) {
  FCaption = Caption.substr(0, Caption.find(u'\0'));
  FWindow->SetCaption(FCaption);
}

void TCustomForm::SetClientWidth(int Value) {
  FWantedSize.Width = Value;
  UpdateSize();
}

void TCustomForm::SetClientHeight(int Value) {
  FWantedSize.Height = Value;
  UpdateSize();
}

void TCustomForm::UpdateSize() {
  const TSize area = Application->Desktop().WorkArea();
  FWindow->SetClientSize({ShowableExtent(FWantedSize.Width, area.Width),
                          ShowableExtent(FWantedSize.Height, area.Height)});
}

void TCustomForm::Resized(TSize ClientSize) {
  if (std::exchange(FClientSize, ClientSize) != ClientSize) {
    Notify(OnResize);
  }
}

void TCustomForm::SetConstraints(const TSizeConstraints& Constraints) {
  FConstraints = Constraints;
  FWindow->SetConstraints(Constraints);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Style) {
  FBorderStyle = Style;
  UpdateFrame();
}

void TCustomForm::SetBorderIcons(TBorderIcons Icons) {
  FBorderIcons = Icons;
  UpdateFrame();
}

void TCustomForm::UpdateFrame() {
  const bool fullCaption = FBorderStyle == bsSingle || FBorderStyle == bsSizeable;
  FWindow->SetFrame({
      .Visible = FBorderStyle != bsNone,
      .Sizeable = FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin,
      .ToolWindow = FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin,
      .SystemMenu = FBorderStyle != bsNone && (FBorderIcons & biSystemMenu) != 0,
      .MinimizeButton = fullCaption && (FBorderIcons & biMinimize) != 0,
      .MaximizeButton = fullCaption && (FBorderIcons & biMaximize) != 0,
  });
  UpdateSize();
}
