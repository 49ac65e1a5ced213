#include "MainUnit.h"

#include <chrono>
#include <functional>

#include "ProjectSettings.h"
#include "framework/Application.h"
#include "framework/Automation.h"
#include "framework/Paths.h"
#include "platform/Files.h"
#include "platform/Icons.h"

TMainForm* MainForm = nullptr;
String ExeFileName;

namespace {

constexpr int IconResource = 1;
constexpr int IconFileSize = 16;
constexpr int FixedSizeStyle = 3;
constexpr int MaximizedState = 1;

// A page that never unloads must not keep a process alive that nobody can see.
constexpr std::chrono::seconds UnloadTimeLimit{3};

// A turn of the wait that overruns the limit by more than this was blocked, not merely the last.
constexpr std::chrono::milliseconds OverrunMargin{100};

String PageAddress(const String& Folder, const String& Page) {
  const bool standsAlone = Page.find_first_of(u"\\:") != String::npos || StartsAtRoot(Page);
  return standsAlone ? Page : Folder + Page;
}

// The page has had these keys already; as accelerators they would act a second time.
bool IsBackspaceOrArrow(const tagMSG& Msg) {
  return (Msg.message == WM_KEYDOWN || Msg.message == WM_KEYUP) &&
         (Msg.wParam == VK_BACK || (Msg.wParam >= VK_LEFT && Msg.wParam <= VK_DOWN));
}

}  // namespace

TMainForm::TMainForm() {
  PublishControl("WebBrowser", WebBrowser);
  PublishHandler("FormCreate", &TMainForm::FormCreate);
  PublishHandler("FormDestroy", &TMainForm::FormDestroy);
  PublishHandler("FormCloseQuery", &TMainForm::FormCloseQuery);
  PublishHandler("FormResize", &TMainForm::FormResize);
  PublishHandler("WebBrowserNavigateComplete2", &TMainForm::WebBrowserNavigateComplete2);
  PublishHandler("WebBrowserWindowClosing", &TMainForm::WebBrowserWindowClosing);
}

// Setting the window up

void TMainForm::FormCreate(TObject* /*Sender*/) {
  Application->OnMessage = std::bind_front(&TMainForm::ApplicationMessage, this);
  Application->OnLogOffCancelled = std::bind_front(&TMainForm::ApplicationLogOffCancelled, this);

  const String folder = ExtractFilePath(TApplication::ExeName());
  const TProjectSettings settings = ReadProjectSettings(folder);

  ApplyIcons(settings.Icon);
  SetClientWidth(settings.ClientWidth);
  SetClientHeight(settings.ClientHeight);
  ApplyWindowStyle(settings.WindowStyle);

  FPageAddress = PageAddress(folder, settings.Page);
  Open(FPageAddress);

  if (settings.State == MaximizedState) {
    WindowState = wsMaximized;
  }
}

// Each icon owns its handle, so each gets a load of its own.
void TMainForm::ApplyIcons(const String& IconFile) {
  Application->Icon.SetHandle(Platform::LoadResourceIcon(IconResource));
  Icon.SetHandle(Platform::LoadResourceIcon(IconResource));

  if (!IconFile.empty() && Platform::FileExists(IconFile)) {
    Application->Icon.SetHandle(Platform::LoadFileIcon(IconFile, IconFileSize));
    Icon.SetHandle(Platform::LoadFileIcon(IconFile, IconFileSize));
  }
}

void TMainForm::ApplyWindowStyle(std::int32_t WindowStyle) {
  if (WindowStyle < bsNone || WindowStyle > bsSizeToolWin) {
    SetBorderStyle(bsSizeable);
  } else if (WindowStyle == FixedSizeStyle) {
    SetBorderStyle(bsSizeable);
    SetBorderIcons(BorderIcons() & ~(biMinimize | biMaximize | biHelp));
    SetConstraints(
        {.MaxWidth = Width(), .MinWidth = Width(), .MaxHeight = Height(), .MinHeight = Height()});
  } else {
    SetBorderStyle(static_cast<TFormBorderStyle>(WindowStyle));
  }
}

void TMainForm::Open(const String& Address) {
  TVariant null(VT_NULL);
  WebBrowser->Navigate(Address, null, null, null, null);
}

// While the page is shown

void TMainForm::FormResize(TObject* /*Sender*/) {
  WebBrowser->SetHeight(ClientHeight());
  WebBrowser->SetWidth(ClientWidth());
}

// A frame's completion comes here too, and also reads the top-level document.
void TMainForm::WebBrowserNavigateComplete2(TObject* /*ASender*/, IDispatch* /*pDisp*/,
                                            const VARIANT& /*URL*/) {
  const TRef<IDispatch> document = WebBrowser->Document();
  SetCaption(VariantToText(GetPropertyByName(*document, u"Title")));
  Application->SetTitle(Caption());
  FNavigateComplete = true;
}

void TMainForm::ApplicationMessage(tagMSG& Msg, bool& Handled) {
  // This dispatches every message that is meant for the control or a window inside it.
  Handled = IsDialogMessageW(WebBrowser->GetHandle(), &Msg) != 0;
  if (!Handled || WebBrowser->Busy()) {
    return;
  }

  if (!FOleInPlaceActiveObject) {
    if (const TRef<IDispatch> application = WebBrowser->Application()) {
      FOleInPlaceActiveObject = Query<IOleInPlaceActiveObject>(*application);
    }
  }
  if (FOleInPlaceActiveObject && !IsBackspaceOrArrow(Msg)) {
    FOleInPlaceActiveObject->TranslateAccelerator(&Msg);
  }
}

// The two ways to end

// The user closes the window, or logs off. The page is unloaded first, out of sight, so that it
// can save its state. If this fails, the error is reported and the close proceeds all the same.
void TMainForm::FormCloseQuery(TObject* /*Sender*/, bool& CanClose) {
  // A further request runs inside the wait of the first, and must not prolong it.
  const bool nested = FUnloading;

  Hide();
  FNavigateComplete = false;
  Open(u"about:blank");

  // The time is the page's, not the user's, whose answer to "leave this page?" may have blocked the
  // call above or may block a turn below.
  if (!nested) {
    FUnloading = FMayRenewDeadline = true;
    FCloseDeadline = Platform::Now() + UnloadTimeLimit;
  }
  while (!FNavigateComplete && Platform::Now() < FCloseDeadline) {
    Application->ProcessMessages(FCloseDeadline);
    if (FMayRenewDeadline && Platform::Now() > FCloseDeadline + OverrunMargin) {
      FMayRenewDeadline = false;
      FCloseDeadline = Platform::Now() + UnloadTimeLimit;
    }
  }
  CanClose = true;
}

// The page closes its own window. There is no close query, and no unloading.
void TMainForm::WebBrowserWindowClosing(TObject* /*Sender*/, VARIANT_BOOL /*IsChildWindow*/,
                                        VARIANT_BOOL& Cancel) {
  Cancel = VARIANT_TRUE;
  Application->Terminate();
}

// The close query has left the window hidden and empty, for a log-off that did not happen.
void TMainForm::ApplicationLogOffCancelled(TObject* /*Sender*/) {
  FUnloading = false;
  Show();
  Open(FPageAddress);
}

void TMainForm::FormDestroy(TObject* /*Sender*/) {
  FOleInPlaceActiveObject.reset();
}
