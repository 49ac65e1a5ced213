/*
 * Hosts the system's WebBrowser control inside a window of the program. Construction creates the
 * control and queries its interfaces; activation then gives it the site, initialises it, sizes it,
 * shows it in place and connects the event sink, in that order. The site's Place rectangle is
 * shared state: it is updated before the control is told of new bounds, because the control may
 * read it back. Focus handling looks through the nested windows for the one that takes keys.
 */
#include "BrowserControl.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "base/Status.h"

namespace Platform {
namespace {

// Never returns an empty reference: a missing interface raises E_NOINTERFACE, so callers use the
// result unchecked.
template <class TInterface>
TRef<TInterface> Require(IUnknown& Object) {
  TRef<TInterface> found = Query<TInterface>(Object);
  if (!found) {
    RaiseStatus(E_NOINTERFACE);
  }
  return found;
}

TRef<IOleObject> CreateControl() {
  void* object = nullptr;
  OleCheck(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER,
                            InterfaceId<IOleObject>(), &object));
  return TRef<IOleObject>(static_cast<IOleObject*>(object));
}

TRef<IConnectionPoint> FindEvents(IUnknown& Control) {
  IConnectionPoint* point = nullptr;
  OleCheck(Require<IConnectionPointContainer>(Control)->FindConnectionPoint(DIID_DWebBrowserEvents2,
                                                                            &point));
  return TRef<IConnectionPoint>(point);
}

// Right and bottom lie just outside the area: left 10 and width 300 give right 310.
RECT ToRect(const TBounds& Bounds) {
  const auto [left, top] = Bounds.Position;
  return {left, top, left + Bounds.Size.Width, top + Bounds.Size.Height};
}

// An extent is measured in hundredths of a millimetre, 2540 to the inch. At 96 dots per inch, 640
// pixels become 640 * 2540 / 96 = 16933.
SIZEL ToHimetric(TSize Size) {
  constexpr int PerInch = 2540;
  const TOwner<HDC, DeleteDC> screen(CreateCompatibleDC(nullptr));
  return {MulDiv(Size.Width, PerInch, GetDeviceCaps(screen.get(), LOGPIXELSX)),
          MulDiv(Size.Height, PerInch, GetDeviceCaps(screen.get(), LOGPIXELSY))};
}

bool ShowsHtml(HWND Window) {
  wchar_t name[32] = {};
  // If the call fails, the name stays empty and does not match. A name too long for the buffer is
  // cut at 31 characters, still longer than the 24 sought.
  GetClassNameW(Window, name, std::size(name));
  return std::wstring_view(name) == L"Internet Explorer_Server";
}

// The control nests its windows, and only the innermost takes keys. What lies inside an HTML
// document's window belongs to its plug-ins.
HWND DocumentWindow(HWND Control) {
  HWND window = Control;
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr && !ShowsHtml(window);) {
    // Reads the window's own style bit, since IsWindowVisible would also fail while a parent is
    // hidden. Hidden siblings are passed over, and without a visible child the search ends at the
    // window reached so far.
    if ((GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) != 0) {
      window = child;
      child = GetWindow(window, GW_CHILD);
    } else {
      child = GetWindow(child, GW_HWNDNEXT);
    }
  }
  return window;
}

class TBrowserControl final : public TBrowserHost {
 public:
  explicit TBrowserControl(TOleSite& Site)
      : FSite(Share(&Site)),
        FObject(CreateControl()),
        FBrowser(Require<IWebBrowser2>(*FObject)),
        FInPlace(Require<IOleInPlaceObject>(*FObject)),
        FEvents(FindEvents(*FObject)) {}

  // Apart from the constructor, so that the destructor also undoes an activation that failed.
  void Activate(const TBounds& Bounds, IDispatch& Sink) {
    FSite->Place = ToRect(Bounds);
    OleCheck(FObject->SetClientSite(FSite.get()));
    OleCheck(Require<IPersistStreamInit>(*FObject)->InitNew());
    SetExtent(Bounds.Size);
    OleCheck(DoVerb(OLEIVERB_INPLACEACTIVATE));
    OleCheck(FInPlace->GetWindow(&FHandle));
    // Comes last, so FConnection stays zero if an earlier step raises, and the destructor then has
    // nothing to unadvise.
    OleCheck(FEvents->Advise(&Sink, &FConnection));
  }

  // The control and the site hold each other until these calls have parted them.
  ~TBrowserControl() override {
    // Disconnected first, so that the sink hears nothing of the shutdown that follows.
    if (FConnection != 0) {
      FEvents->Unadvise(FConnection);
    }
    FInPlace->InPlaceDeactivate();
    FObject->Close(OLECLOSE_NOSAVE);
    FObject->SetClientSite(nullptr);
    FSite->SetActiveObject(nullptr, nullptr);
  }

  IWebBrowser2& Control() override { return *FBrowser; }
  HWND Handle() override { return FHandle; }

  bool SetBounds(const TBounds& Bounds) override {
    // The control may ask the site for its place during either call.
    const RECT place = ToRect(Bounds);
    const RECT before = std::exchange(FSite->Place, place);
    const bool taken =
        SetExtent(Bounds.Size) && SUCCEEDED(FInPlace->SetObjectRects(&place, &place));
    // If either step fails, the site goes back to the old place, and the caller learns that the
    // bounds were not taken.
    if (!taken) {
      FSite->Place = before;
    }
    return taken;
  }

  void Focus() override {
    // Taking the focus while another window is active, or while this one is minimised, would
    // disturb the user.
    const bool active = GetActiveWindow() == FSite->Window && IsIconic(FSite->Window) == 0;
    if (FFocusing || !active || PageHasFocus()) {
      return;
    }
    FFocusing = true;  // on its way the control may hand the focus back to the form
    DoVerb(OLEIVERB_UIACTIVATE);
    // The verb's status is not consulted; what counts is where the focus ended up. If it is still
    // outside the page, it is set directly.
    if (!PageHasFocus()) {
      SetFocus(DocumentWindow(FHandle));
    }
    FFocusing = false;
  }

 private:
  HRESULT DoVerb(LONG Verb) {
    return FObject->DoVerb(Verb, nullptr, FSite.get(), 0, FSite->Window, &FSite->Place);
  }

  bool SetExtent(TSize Size) {
    SIZEL extent = ToHimetric(Size);
    return SUCCEEDED(FObject->SetExtent(DVASPECT_CONTENT, &extent));
  }

  // IsChild is false for the window itself, hence the separate comparison. The focus may also lie
  // deeper, in a plug-in's window.
  bool PageHasFocus() const {
    HWND page = DocumentWindow(FHandle);
    return GetFocus() == page || IsChild(page, GetFocus()) != 0;
  }

  // Members are initialised in this order, and the three interfaces after FObject are queried from
  // it, so it must stay ahead of them.
  TRef<TOleSite> FSite;
  TRef<IOleObject> FObject;
  TRef<IWebBrowser2> FBrowser;
  TRef<IOleInPlaceObject> FInPlace;
  TRef<IConnectionPoint> FEvents;
  DWORD FConnection = 0;
  HWND FHandle = nullptr;
  bool FFocusing = false;
};

}  // namespace

std::unique_ptr<TBrowserHost> NewBrowserControl(TOleSite& Site, const TBounds& Bounds,
                                                IDispatch& Sink) {
  auto control = std::make_unique<TBrowserControl>(Site);
  control->Activate(Bounds, Sink);
  return control;
}

}  // namespace Platform
