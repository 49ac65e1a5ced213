#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Geometry.h"
#include "framework/Icon.h"
#include "framework/WinControl.h"
#include "platform/Window.h"

enum TFormBorderStyle {
  bsNone = 0,
  bsSingle = 1,
  bsSizeable = 2,
  bsDialog = 3,
  bsToolWindow = 4,
  bsSizeToolWin = 5,
};

// A set of the bi... values.
using TBorderIcons = unsigned;
enum : TBorderIcons { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// How the application's main window behaves. TForm fills it from a stored layout.
class TCustomForm : public TObject, private Platform::TWindowEvents {
 public:
  TCustomForm();
  ~TCustomForm() override;

  // The application calls these two, once the window is built and before it is destroyed.
  void DoCreate();
  void DoDestroy();

  void Show();
  void Hide();

  // Ends the application, if CloseQuery agrees.
  void Close();
  bool CloseQuery();

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& Caption);

  // Any value is safe to set: the window takes the nearest size that can be shown.
  int ClientWidth() const { return FClientSize.Width; }
  int ClientHeight() const { return FClientSize.Height; }
  void SetClientWidth(int Value);
  void SetClientHeight(int Value);

  int Width() const { return ClientWidth() + FWindow->FrameSize().Width; }
  int Height() const { return ClientHeight() + FWindow->FrameSize().Height; }
  void SetConstraints(const TSizeConstraints& Constraints);

  // The frame changes around the client area, which keeps its size.
  void SetBorderStyle(TFormBorderStyle Style);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons Icons);

  TIcon Icon;
  TWindowState WindowState = wsNormal;  // for the first show

 protected:
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnResize;
  TCloseQueryEvent OnCloseQuery;

  std::unique_ptr<Platform::TWindow> FWindow;
  std::vector<std::unique_ptr<TWinControl>> FControls;
  TWinControl* FActiveControl = nullptr;
  bool FCentred = false;

 private:
  void Resized(TSize ClientSize) override;
  void Focused() override;

  void Notify(const TNotifyEvent& Event);
  void UpdateFrame();
  void UpdateSize();
  void Centre();

  String FCaption;
  TSize FWantedSize;
  TSize FClientSize;
  TSizeConstraints FConstraints;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
  bool FLive = false;  // the platform's events count from DoCreate until DoDestroy
  bool FWasShown = false;
};
