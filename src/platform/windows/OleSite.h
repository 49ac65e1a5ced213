#pragma once

#include "SystemApi.h"
#include "base/Com.h"

namespace Platform {

// The container as the control sees it: one window, with no menus, tool bars or storage.
class TOleSite final : public TComObject<IOleInPlaceFrame, IOleInPlaceSite, IOleClientSite> {
 public:
  explicit TOleSite(HWND Window) : Window(Window) {}

  // Tells the control, if it is UI-active, that the window has become active or inactive.
  void FrameActivated(bool Active);

  HWND Window;
  RECT Place{};  // the control's, within the client area

  STDMETHODIMP GetWindow(HWND* Result) override;
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** Frame, IOleInPlaceUIWindow** Document,
                                RECT* Position, RECT* Clip, OLEINPLACEFRAMEINFO* Info) override;
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* Object, LPCOLESTR Name) override;

  // Accepted, with nothing to do. The control's place follows the window, whatever it asks for.
  STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }

  // Declined.
  STDMETHODIMP GetContainer(IOleContainer** Container) override;
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** Moniker) override;
  STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }
  STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
  STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
  STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }

 private:
  bool IsAlsoKnownAs(REFIID Id) const override;

  TRef<IOleInPlaceActiveObject> FActiveObject;
};

}  // namespace Platform
