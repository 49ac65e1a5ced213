#pragma once

#include <cstdint>

#include "base/Com.h"
#include "framework/Form.h"
#include "framework/WebBrowser.h"
#include "platform/Messages.h"

// The one window. It is built from res/MainForm.layout, which names the published members.
class TMainForm : public TForm {
 public:
  static constexpr auto LayoutName = u"TMAINFORM";

  TMainForm();

  TWebBrowser* WebBrowser = nullptr;

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormResize(TObject* Sender);
  void WebBrowserNavigateComplete2(TObject* ASender, IDispatch* pDisp, const VARIANT& URL);
  void WebBrowserWindowClosing(TObject* Sender, VARIANT_BOOL IsChildWindow, VARIANT_BOOL& Cancel);

 private:
  void ApplicationMessage(tagMSG& Msg, bool& Handled);
  void ApplicationLogOffCancelled(TObject* Sender);

  void ApplyIcons(const String& IconFile);
  void ApplyWindowStyle(std::int32_t WindowStyle);
  void Open(const String& Address);

  bool FNavigateComplete = false;
  TRef<IOleInPlaceActiveObject> FOleInPlaceActiveObject;
  String FPageAddress;
  bool FUnloading = false;
  bool FMayRenewDeadline = false;
  TInstant FCloseDeadline{};
};

extern TMainForm* MainForm;

// The executable's file name, without its folder.
extern String ExeFileName;
