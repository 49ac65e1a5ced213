// A web view behind the automation interfaces of the Windows browser control.

#include "WebControl.h"

#include <utility>

#include "NativePaths.h"
#include "WebView.h"
#include "base/Com.h"

namespace Platform {
namespace {

// The caller receives the reference and has to clear the result. What Result held before is
// overwritten without being released.
HRESULT Return(VARIANT* Result, TRef<IDispatch> Object) {
  Result->vt = VT_DISPATCH;
  Result->pdispVal = Object.release();
  return S_OK;
}

// The top-level document as it was at the last completion.
class TDocument final : public TDispatchObject<IDispatch> {
 public:
  explicit TDocument(String Title) : FTitle(std::move(Title)) {}

  // Only the first name is looked up. The id is written even for an unknown name, so callers must
  // go by the status.
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* Names, UINT, LCID, DISPID* Ids) override {
    Ids[0] = TitleId;
    return StringView(Names[0]) == u"Title" ? S_OK : DISP_E_UNKNOWNNAME;
  }

  HRESULT Invoke(DISPID Id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* Result, EXCEPINFO*,
                 UINT*) override {
    if (Id != TitleId) {
      return DISP_E_MEMBERNOTFOUND;
    }
    Result->vt = VT_BSTR;
    Result->bstrVal = ToBstr(FTitle).release();
    return S_OK;
  }

 private:
  static constexpr DISPID TitleId = 1;

  String FTitle;
};

// Joins the two directions: calls on the browser interface go to the view, and the view's
// callbacks go out as events to the sink.
class TControl final : public TDispatchObject<IWebBrowser2, IOleInPlaceActiveObject>,
                       private TWebViewEvents {
 public:
  explicit TControl(IDispatch& Sink) : FSink(Share(&Sink)) {}

  // Success means only that the load was asked for. If it fails later, the view loads an error
  // page, which completes like another page.
  HRESULT Navigate(BSTR URL, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override {
    FView.Load(NativeAddress(FromBstr(URL)));
    return S_OK;
  }

  HRESULT Invoke(DISPID Id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* Result, EXCEPINFO*,
                 UINT*) override {
    switch (Id) {
      case BrowserId::Application:
        return Return(Result, Share<IDispatch>(this));
      case BrowserId::Document:
        return Return(Result, Share(FDocument.get()));
      case BrowserId::Busy:
        Result->vt = VT_BOOL;
        Result->boolVal = FView.IsLoading() ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
  }

  // The view has acted on its shortcuts already, when the key was dispatched to it.
  HRESULT TranslateAccelerator(tagMSG* /*Msg*/) override { return S_FALSE; }

  GtkWidget* Widget() const { return FView.Widget(); }

 private:
  void Completed(const String& Address, const String& Title) override {
    // Replaced before the event is raised, so a sink that asks for Document while handling it gets
    // the new title. Objects handed out earlier keep the title they were made with.
    FDocument = NewObject<TDocument>(Title);
    const TBstr address = ToBstr(Address);
    // Borrows the text of address, which stays the owner and outlives the call below.
    VARIANT url{.vt = VT_BSTR, .bstrVal = address.get()};
    Raise(BrowserId::NavigateComplete2, {.vt = VT_DISPATCH, .pdispVal = this},
          {.vt = VT_BYREF | VT_VARIANT, .pvarVal = &url});
  }

  void CloseRequested() override {
    VARIANT_BOOL cancel = VARIANT_FALSE;
    Raise(BrowserId::WindowClosing, {.vt = VT_BOOL, .boolVal = VARIANT_FALSE},
          {.vt = VT_BYREF | VT_BOOL, .pboolVal = &cancel});
  }

  // Takes the arguments in their natural order and turns them round for DISPPARAMS. The copies are
  // shallow and nothing is cleared here, so the caller keeps ownership of what they point to.
  void Raise(DISPID Event, const VARIANT& First, const VARIANT& Second) {
    VARIANT lastFirst[] = {Second, First};
    DISPPARAMS arguments{lastFirst, 2};
    FSink->Invoke(Event, IID_NULL, 0, DISPATCH_METHOD, &arguments, nullptr, nullptr, nullptr);
  }

  TRef<IDispatch> FSink;
  TRef<IDispatch> FDocument;
  // Declared last so that it is destroyed first: its destructor waits for the page's storage, and
  // events that arrive meanwhile still find FSink and FDocument.
  TWebView FView{*this};
};

class TControlHost final : public TBrowserHost {
 public:
  TControlHost(GtkLayout* Parent, const TBounds& Bounds, IDispatch& Sink)
      : FParent(Parent), FControl(NewObject<TControl>(Sink)) {
    // The widget must be in the layout before SetBounds, as gtk_layout_move works only on a child
    // of the layout.
    gtk_container_add(GTK_CONTAINER(Parent), FControl->Widget());
    gtk_widget_show(FControl->Widget());
    SetBounds(Bounds);
  }

  IWebBrowser2& Control() override { return *FControl; }
  // The handle is the widget's pointer in disguise, so code that receives it must cast it back to
  // a GtkWidget before use.
  HWND Handle() override { return reinterpret_cast<HWND>(FControl->Widget()); }
  void Focus() override { gtk_widget_grab_focus(FControl->Widget()); }

  // The GTK calls report no failure, so the bounds always count as taken.
  bool SetBounds(const TBounds& Bounds) override {
    gtk_layout_move(FParent, FControl->Widget(), Bounds.Position.Left, Bounds.Position.Top);
    gtk_widget_set_size_request(FControl->Widget(), Bounds.Size.Width, Bounds.Size.Height);
    return true;
  }

 private:
  GtkLayout* FParent;
  TRef<TControl> FControl;
};

}  // namespace

std::unique_ptr<TBrowserHost> NewWebControl(GtkLayout* Parent, const TBounds& Bounds,
                                            IDispatch& Sink) {
  return std::make_unique<TControlHost>(Parent, Bounds, Sink);
}

}  // namespace Platform
