#include "ScriptedControl.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Com.h"

namespace {

using std::to_wstring;

void Log(const std::wstring& Line) {
  wchar_t program[1024] = {};
  GetModuleFileNameW(nullptr, program, std::size(program));
  const auto path = std::filesystem::path(program).replace_filename(Scripted::LogName);
  const TOwner<FILE*, fclose> file(_wfopen(path.c_str(), L"ab"));
  fwrite((Line + L'\n').data(), sizeof(wchar_t), Line.size() + 1, file.get());
}

// Reports, as the library is unloaded, the references that the program has not given back.
struct TLedger {
  ~TLedger() {
    for (TRef<IUnknown>& object : ProgramObjects) {
      Outstanding += object.release()->Release();
    }
    Log(L"outstanding " + to_wstring(Outstanding));
  }

  ULONG Outstanding = 0;  // objects of ours
  std::vector<TRef<IUnknown>> ProgramObjects;
} Ledger;

struct TCounted {
  TCounted() { ++Ledger.Outstanding; }
  ~TCounted() { --Ledger.Outstanding; }
};

std::wstring IconWidth(HWND Window) {
  ICONINFO icon{};
  BITMAP mask{};
  GetIconInfo(reinterpret_cast<HICON>(SendMessageW(Window, WM_GETICON, ICON_BIG, 0)), &icon);
  GetObjectW(icon.hbmMask, sizeof mask, &mask);
  return to_wstring(mask.bmWidth);
}

class TDocument final : public TDispatchObject<IDispatch>, TCounted {
 public:
  explicit TDocument(HWND Window) { GetWindowTextW(Window, FTitle, ARRAYSIZE(FTitle)); }

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* Names, UINT, LCID, DISPID* Ids) override {
    *Ids = 1;
    return wcscmp(*Names, L"Title") == 0 ? S_OK : DISP_E_UNKNOWNNAME;
  }

  STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* Result, EXCEPINFO* Error,
                      UINT*) override {
    if (wcscmp(FTitle, Scripted::RaisingTitle) == 0) {
      Error->bstrDescription = SysAllocString(L"Kein Titel für dich");
      return DISP_E_EXCEPTION;
    }
    if (wcscmp(FTitle, Scripted::DeniedTitle) == 0) {
      return ERROR_ACCESS_DENIED;
    }
    Result->vt = VT_BSTR;
    Result->bstrVal = SysAllocString(FTitle);
    return S_OK;
  }

 private:
  wchar_t FTitle[100] = {};
};

}  // namespace

// IWebBrowser2 as far as the last method that the program calls.
struct INavigator : IDispatch {
  STDMETHOD(GoBack)() { return E_NOTIMPL; }
  STDMETHOD(GoForward)() { return E_NOTIMPL; }
  STDMETHOD(GoHome)() { return E_NOTIMPL; }
  STDMETHOD(GoSearch)() { return E_NOTIMPL; }
  STDMETHOD(Navigate)(BSTR, VARIANT*, VARIANT*, VARIANT*, VARIANT*) = 0;
};

template <>
REFIID InterfaceId<INavigator>() {
  return IID_IWebBrowser2;
}

namespace {

class TControl final
    : public TDispatchObject<INavigator, IOleObject, IOleInPlaceObject, IOleInPlaceActiveObject,
                             IPersistStreamInit, IConnectionPointContainer, IConnectionPoint>,
      TCounted {
 public:
  // Embedding

  STDMETHODIMP SetClientSite(IOleClientSite* Site) override {
    Log(Site != nullptr ? L"life site" : L"life no site");
    FSite = nullptr;
    if (Site != nullptr) {
      FSite = Query<IOleInPlaceSite>(*Site);
      Ledger.ProgramObjects.push_back(Query<IUnknown>(*Site));
    }
    return S_OK;
  }

  STDMETHODIMP InitNew() override { return Noted(L"life new"); }
  STDMETHODIMP Close(DWORD) override { return Noted(L"life close"); }

  STDMETHODIMP DoVerb(LONG Verb, MSG*, IOleClientSite*, LONG, HWND, LPCRECT) override {
    if (GetEnvironmentVariableW(Scripted::RefuseVariable, nullptr, 0) != 0) {
      return E_FAIL;
    }
    if (!FWindow) {
      ActivateInPlace();
    }
    if (Verb == OLEIVERB_UIACTIVATE) {
      FSite->OnUIActivate();
      FFrame->SetActiveObject(this, nullptr);
      SetFocus(FWindow.get());  // not the page: that is left to the container
    }
    return S_OK;
  }

  STDMETHODIMP InPlaceDeactivate() override {
    FWindow = nullptr;
    FFrame = nullptr;
    return Noted(L"life deactivate");
  }

  STDMETHODIMP GetWindow(HWND* Window) override {
    *Window = FWindow.get();
    return S_OK;
  }

  STDMETHODIMP SetExtent(DWORD, SIZEL* Size) override {
    return Noted(L"extent " + to_wstring(Size->cx) + L" " + to_wstring(Size->cy));
  }

  STDMETHODIMP SetObjectRects(LPCRECT Place, LPCRECT) override {
    MoveWindow(FWindow.get(), Place->left, Place->top, Place->right, Place->bottom, TRUE);
    return S_OK;
  }

  STDMETHODIMP OnFrameWindowActivate(BOOL Active) override {
    return Noted(L"frame " + to_wstring(Active));
  }

  STDMETHODIMP TranslateAccelerator(MSG* Msg) override {
    return Msg->message == WM_KEYDOWN ? Noted(L"accelerator " + to_wstring(Msg->wParam)) : S_FALSE;
  }

  // Events

  STDMETHODIMP FindConnectionPoint(REFIID Id, IConnectionPoint** Point) override {
    *Point = Id == DIID_DWebBrowserEvents2 ? Share(this).release() : nullptr;
    return *Point != nullptr ? S_OK : E_NOINTERFACE;
  }

  STDMETHODIMP Advise(IUnknown* Sink, DWORD* Cookie) override {
    FSink = Query<DWebBrowserEvents2>(*Sink);
    Ledger.ProgramObjects.push_back(Share(Sink));
    *Cookie = 1;
    return Noted(L"life advise");
  }

  STDMETHODIMP Unadvise(DWORD) override {
    FSink = nullptr;
    return Noted(L"life unadvise");
  }

  // Browsing

  STDMETHODIMP Navigate(BSTR URL, VARIANT* Flags, VARIANT* Target, VARIANT* PostData,
                        VARIANT* Headers) override {
    HWND form = GetParent(FWindow.get());
    Log(L"icon " + IconWidth(form));
    Log(L"variants " + to_wstring(Flags->vt) + to_wstring(Target->vt) + to_wstring(PostData->vt) +
        to_wstring(Headers->vt));
    Log((IsWindowVisible(form) != 0 ? L"page shown, to " : L"page hidden, to ") +
        std::wstring(URL, SysStringLen(URL)));
    PostMessageW(FWindow.get(), Scripted::CompleteNavigation, 0, 0);
    return S_OK;
  }

  STDMETHODIMP Invoke(DISPID Id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* Result, EXCEPINFO*,
                      UINT*) override {
    switch (Id) {
      case 200:  // Application
        Result->vt = VT_DISPATCH;
        Result->pdispVal = Share(this).release();
        return S_OK;
      case 203:  // Document
        Result->vt = VT_DISPATCH;
        Result->pdispVal = NewObject<TDocument>(FWindow.get()).release();
        return S_OK;
      case 212:  // Busy
        Result->vt = VT_BOOL;
        Result->boolVal = VARIANT_FALSE;
        return S_OK;
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
  }

  // Never called.
  STDMETHODIMP GetClientSite(IOleClientSite**) override { return E_NOTIMPL; }
  STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return E_NOTIMPL; }
  STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
  STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
  STDMETHODIMP Update() override { return E_NOTIMPL; }
  STDMETHODIMP IsUpToDate() override { return E_NOTIMPL; }
  STDMETHODIMP GetUserClassID(CLSID*) override { return E_NOTIMPL; }
  STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
  STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
  STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
  STDMETHODIMP GetMiscStatus(DWORD, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP UIDeactivate() override { return E_NOTIMPL; }
  STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }
  STDMETHODIMP OnDocWindowActivate(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP EnableModeless(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }
  STDMETHODIMP IsDirty() override { return E_NOTIMPL; }
  STDMETHODIMP Load(IStream*) override { return E_NOTIMPL; }
  STDMETHODIMP Save(IStream*, BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  STDMETHODIMP GetConnectionInterface(IID*) override { return E_NOTIMPL; }
  STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer**) override {
    return E_NOTIMPL;
  }
  STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

 private:
  static HRESULT Noted(const std::wstring& Line) {
    Log(Line);
    return S_OK;
  }

  void ActivateInPlace() {
    HWND parent = nullptr;
    IOleInPlaceFrame* frame = nullptr;
    IOleInPlaceUIWindow* document = nullptr;
    RECT place{};
    RECT clip{};
    OLEINPLACEFRAMEINFO info{};
    FSite->OnInPlaceActivate();
    FSite->GetWindow(&parent);
    FSite->GetWindowContext(&frame, &document, &place, &clip, &info);
    FFrame.reset(frame);

    FWindow.reset(NewChild(L"ScriptedControl", Scripted::FirstTitle, parent));
    SetObjectRects(&place, &clip);
    NewChild(Scripted::PageClass, L"", FWindow.get());
    Log(L"life activate");
  }

  HWND NewChild(const wchar_t* ClassName, const wchar_t* Text, HWND Parent) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.lpszClassName = ClassName;
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(ClassName, Text, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, Parent,
                                nullptr, nullptr, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return window;
  }

  static LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    auto* self = reinterpret_cast<TControl*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    switch (Message) {
      case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
      case WM_KEYDOWN:
        return Noted(L"key " + to_wstring(WParam));
      case Scripted::CompleteNavigation:
        self->RaiseNavigateComplete();
        return 0;
      case Scripted::CloseWindow:
        self->RaiseWindowClosing();
        return 0;
      default:
        return DefWindowProcW(Window, Message, WParam, LParam);
    }
  }

  void RaiseNavigateComplete() {
    TVariant address(VT_BSTR);
    VARIANT first{};
    first.vt = VT_DISPATCH;
    first.pdispVal = this;
    VARIANT second{};
    second.vt = VT_BYREF | VT_VARIANT;
    second.pvarVal = &address;
    Log(L"page answered " + to_wstring(Raise(252, first, second)));
  }

  void RaiseWindowClosing() {
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANT second{};
    second.vt = VT_BYREF | VT_BOOL;
    second.pboolVal = &cancel;
    Raise(263, TVariant(VT_BOOL), second);
    Log(L"page cancel " + to_wstring(static_cast<WORD>(cancel)));
  }

  HRESULT Raise(DISPID Event, const VARIANT& First, const VARIANT& Second) {
    VARIANT arguments[] = {Second, First};
    DISPPARAMS parameters{arguments, nullptr, 2, 0};
    return FSink->Invoke(Event, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr,
                         nullptr);
  }

  TRef<IOleInPlaceSite> FSite;
  TRef<IOleInPlaceFrame> FFrame;
  TRef<DWebBrowserEvents2> FSink;
  TOwner<HWND, DestroyWindow> FWindow;
};

class TFactory final : public TComObject<IClassFactory> {
 public:
  STDMETHODIMP CreateInstance(IUnknown*, REFIID Id, void** Object) override {
    return NewObject<TControl>()->QueryInterface(Id, Object);
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

}  // namespace

// MinGW exports it, since the library marks no export of its own.
STDAPI DllGetClassObject(REFCLSID, REFIID Id, void** Object) {
  return NewObject<TFactory>()->QueryInterface(Id, Object);
}
