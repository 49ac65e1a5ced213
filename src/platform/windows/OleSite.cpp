#include "OleSite.h"

namespace Platform {

void TOleSite::FrameActivated(bool Active) {
  // A reference of its own, because the control may withdraw the object during the call.
  if (const auto object = Share(FActiveObject.get())) {
    object->OnFrameWindowActivate(Active ? TRUE : FALSE);
  }
}

STDMETHODIMP TOleSite::GetWindow(HWND* Result) {
  *Result = Window;
  return S_OK;
}

STDMETHODIMP TOleSite::GetWindowContext(IOleInPlaceFrame** Frame, IOleInPlaceUIWindow** Document,
                                        RECT* Position, RECT* Clip, OLEINPLACEFRAMEINFO* Info) {
  *Frame = Share(this).release();
  *Document = nullptr;  // the frame is the document window too
  *Position = Place;
  *Clip = Place;
  Info->fMDIApp = FALSE;
  Info->hwndFrame = Window;
  Info->haccel = nullptr;
  Info->cAccelEntries = 0;
  return S_OK;
}

STDMETHODIMP TOleSite::SetActiveObject(IOleInPlaceActiveObject* Object, LPCOLESTR /*Name*/) {
  FActiveObject = Share(Object);
  return S_OK;
}

STDMETHODIMP TOleSite::GetContainer(IOleContainer** Container) {
  *Container = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP TOleSite::GetMoniker(DWORD, DWORD, IMoniker** Moniker) {
  *Moniker = nullptr;
  return E_NOTIMPL;
}

bool TOleSite::IsAlsoKnownAs(REFIID Id) const {
  return Id == InterfaceId<IOleWindow>() || Id == InterfaceId<IOleInPlaceUIWindow>();
}

}  // namespace Platform
