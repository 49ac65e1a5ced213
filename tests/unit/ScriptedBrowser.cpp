// Identifiers and flags are written as numbers here, so that a wrong constant in the program shows.

#include "ScriptedBrowser.h"

#include "ScriptedSystem.h"

struct TWindowHandle {};

namespace {

class TScriptedDocument final : public TDispatchObject<IDispatch> {
 public:
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* Names, UINT Count, LCID Locale, DISPID* Ids) override {
    EXPECT_EQ(Narrow(Names[0]), "Title");
    EXPECT_EQ(Count, 1U);
    EXPECT_EQ(Locale, GetThreadLocale());
    Ids[0] = TitleId;
    return System->Browser.TitleLookup;
  }

  HRESULT Invoke(DISPID Id, REFIID, LCID Locale, WORD Flags, DISPPARAMS* Parameters,
                 VARIANT* Result, EXCEPINFO* Error, UINT*) override {
    EXPECT_EQ(Id, TitleId);
    EXPECT_EQ(Locale, 0U);
    EXPECT_EQ(Flags, 3);
    EXPECT_EQ(Parameters->cArgs, 0U);
    return System->Browser.Title(*Result, *Error);
  }

 private:
  static constexpr DISPID TitleId = 1012;

  TLifetime FLifetime{"Document"};
};

class TScriptedActiveObject final : public TDispatchObject<IDispatch, IOleInPlaceActiveObject> {
 public:
  explicit TScriptedActiveObject(HRESULT QueryStatus) : FQueryStatus(QueryStatus) {}

  HRESULT QueryInterface(REFIID Id, void** Found) override {
    TDispatchObject::QueryInterface(Id, Found);
    return FQueryStatus;
  }

  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

  HRESULT TranslateAccelerator(tagMSG* Msg) override {
    System->Record("Translate", std::to_string(Msg->wParam));
    return S_FALSE;
  }

 private:
  HRESULT FQueryStatus;
  TLifetime FLifetime{"ActiveObject"};
};

class TScriptedControl final : public TDispatchObject<IWebBrowser2> {
 public:
  HRESULT Invoke(DISPID Id, REFIID, LCID Locale, WORD Flags, DISPPARAMS* Parameters,
                 VARIANT* Result, EXCEPINFO* Error, UINT*) override {
    EXPECT_EQ(Locale, 0U);
    EXPECT_EQ(Flags, 2);
    EXPECT_EQ(Parameters->cArgs, 0U);
    switch (Id) {
      case 200:
        System->Record("Read", "Application");
        return System->Browser.Application(*Result, *Error);
      case 203:
        return System->Browser.Document(*Result, *Error);
      case 212:
        System->Record("Read", "Busy");
        return System->Browser.Busy(*Result, *Error);
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
  }

  HRESULT Navigate(BSTR URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
                   VARIANT* Headers) override {
    for (const VARIANT* optional : {Flags, TargetFrameName, PostData, Headers}) {
      EXPECT_EQ(optional->vt, VT_NULL);
    }
    if (!System->Record("Navigate", Narrow(FromBstr(URL)))) {
      return AccessDenied;
    }
    if (System->Browser.Completes) {
      System->At(System->Clock + 10ms, CompleteNavigation);
    }
    return S_OK;
  }

 private:
  TLifetime FLifetime{"Browser"};
};

class TScriptedHost final : public Platform::TBrowserHost {
 public:
  IWebBrowser2& Control() override { return *FControl; }
  HWND Handle() override { return BrowserWindow(); }
  void Focus() override { System->Record("Focus"); }

  bool SetBounds(const TBounds& Bounds) override {
    EXPECT_EQ(Bounds.Position.Left, 0);
    EXPECT_EQ(Bounds.Position.Top, 0);
    return System->Record("BrowserSize", Describe(Bounds.Size));
  }

 private:
  TRef<TScriptedControl> FControl = NewObject<TScriptedControl>();
};

}  // namespace

std::unique_ptr<Platform::TBrowserHost> NewScriptedBrowser() {
  return std::make_unique<TScriptedHost>();
}

HWND BrowserWindow() {
  static TWindowHandle window;
  return &window;
}

BOOL IsDialogMessageW(HWND Window, tagMSG* Msg) {
  EXPECT_NE(Msg->message, WM_QUIT);
  if (Msg->hwnd != Window) {
    return 0;
  }
  System->Record("DispatchToPage");
  return 2;  // any value but 0 means yes
}

// Answers

namespace Answer {

TAnswer Text(String Value) {
  return [Value = std::move(Value)](VARIANT& Result, EXCEPINFO&) {
    Result = {.vt = VT_BSTR, .bstrVal = ToBstr(Value).release()};
    return S_OK;
  };
}

TAnswer Boolean(VARIANT_BOOL Value) {
  return [Value](VARIANT& Result, EXCEPINFO&) {
    Result = {.vt = VT_BOOL, .boolVal = Value};
    return S_OK;
  };
}

TAnswer Blank(VARTYPE Type) {
  return [Type](VARIANT& Result, EXCEPINFO&) {
    Result = {.vt = Type, .pdispVal = nullptr};
    return S_OK;
  };
}

TAnswer Status(HRESULT Status) {
  return [Status](VARIANT&, EXCEPINFO&) { return Status; };
}

TAnswer OwnError(String Description, HRESULT Code) {
  return [Description = std::move(Description), Code](VARIANT&, EXCEPINFO& Error) {
    Error.bstrSource = ToBstr(u"source").release();
    Error.bstrDescription = ToBstr(Description).release();
    Error.bstrHelpFile = ToBstr(u"help").release();
    Error.scode = Code;
    return DISP_E_EXCEPTION;
  };
}

TAnswer Document() {
  return [](VARIANT& Result, EXCEPINFO&) {
    Result = {.vt = VT_DISPATCH, .pdispVal = NewObject<TScriptedDocument>().release()};
    return S_OK;
  };
}

TAnswer ActiveObject(HRESULT QueryStatus) {
  return [QueryStatus](VARIANT& Result, EXCEPINFO&) {
    Result = {.vt = VT_DISPATCH,
              .pdispVal = NewObject<TScriptedActiveObject>(QueryStatus).release()};
    return S_OK;
  };
}

}  // namespace Answer

// Events

void RaiseEvent(DISPID Id, std::vector<VARIANT> Arguments) {
  DISPPARAMS parameters{Arguments.data(), static_cast<UINT>(Arguments.size())};
  EXPECT_EQ(System->Sink->Invoke(Id, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr,
                                 nullptr),
            S_OK);
}

// The event names no frame: the title has to come from the control's own document.
void CompleteNavigation() {
  System->Record("Complete");
  VARIANT address{};
  RaiseEvent(252, {{.vt = VT_BYREF | VT_VARIANT, .pvarVal = &address},
                   {.vt = VT_DISPATCH, .pdispVal = nullptr}});
}

VARIANT_BOOL RaiseWindowClosing(VARIANT_BOOL IsChildWindow) {
  VARIANT_BOOL cancel = 0;
  RaiseEvent(263, {{.vt = VT_BYREF | VT_BOOL, .pboolVal = &cancel},
                   {.vt = VT_BOOL, .boolVal = IsChildWindow}});
  return cancel;
}

void CloseFromPage() {
  RaiseWindowClosing(0);
}
