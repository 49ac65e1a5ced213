// The handful of Windows types and calls that the program names, for systems that lack them.
// Only what is in use is declared, so none of this is binary compatible with Windows.
#pragma once

#include <cstdint>

#define STDMETHODCALLTYPE

using BOOL = int;
using WORD = std::uint16_t;
using UINT = std::uint32_t;
using ULONG = std::uint32_t;

// Windows and messages

using HWND = struct TWindowHandle*;
using HICON = struct TIconHandle*;

// For the key messages, wParam carries the virtual key code, which is what the VK_ constants below
// are compared with.
struct tagMSG {
  HWND hwnd;
  UINT message;
  std::uintptr_t wParam;
};

inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;

inline constexpr UINT VK_BACK = 8;
inline constexpr UINT VK_LEFT = 37;
inline constexpr UINT VK_DOWN = 40;

// Dispatches a message that is meant for the window or one inside it, and tells whether it did.
BOOL IsDialogMessageW(HWND Window, tagMSG* Msg);

// Statuses

using HRESULT = std::int32_t;

// The sign tells success from failure, so S_FALSE counts as a success. The literals from
// 0x80000000 up do not fit a signed 32-bit integer, and the casts wrap them: 0x80004001 becomes
// -2147467263.
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr auto E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr auto E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr auto DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003);
inline constexpr auto DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
inline constexpr auto DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006);
inline constexpr auto DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009);
inline constexpr auto DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000E);

// Automation values

struct IDispatch;

using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using BSTR = OLECHAR*;  // counted, so it may hold NUL characters; none is the empty text
using VARIANT_BOOL = std::int16_t;
using VARTYPE = std::uint16_t;
using DISPID = std::int32_t;
using LCID = std::uint32_t;

inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;
// True has all bits set and is not 1, so a Boolean is best tested against VARIANT_FALSE, as
// VariantChangeType does.
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_NULL = 1;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_VARIANT = 12;
// A flag to combine with one of the types above: VT_BYREF | VT_BOOL is 0x400B, and the value is
// then found through pboolVal.
inline constexpr VARTYPE VT_BYREF = 0x4000;

inline constexpr WORD DISPATCH_METHOD = 1;
inline constexpr WORD DISPATCH_PROPERTYGET = 2;
inline constexpr WORD VARIANT_ALPHABOOL = 2;

// The tag vt decides which union member may be read. Copying the struct copies the pointer but not
// the ownership, so just one copy may be passed to VariantClear.
struct VARIANT {
  VARTYPE vt;
  union {
    BSTR bstrVal;
    IDispatch* pdispVal;
    VARIANT_BOOL boolVal;
    VARIANT_BOOL* pboolVal;
    VARIANT* pvarVal;
  };
};

// The arguments stand in reverse: for a call with (a, b), rgvarg[0] is b and rgvarg[1] is a.
struct DISPPARAMS {
  VARIANT* rgvarg;
  UINT cArgs;
};

struct EXCEPINFO {
  WORD wCode;
  BSTR bstrSource;
  BSTR bstrDescription;
  BSTR bstrHelpFile;
  HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
  HRESULT scode;
};

// The result points two units into its block, past the length, so only SysFreeString can free it.
// A text of 3 units takes 2 + 3 + 1 = 6, the last being a NUL that the length leaves out.
BSTR SysAllocStringLen(const OLECHAR* Text, UINT Length);
UINT SysStringLen(BSTR Text);
void SysFreeString(BSTR Text);
// Frees a text or releases an object; for other types, references included, it only resets the
// tag. The tag is reset first, so a Release that leads back here finds the value empty.
HRESULT VariantClear(VARIANT* Value);
// Result is cleared before it is written, so it must hold a valid value on entry, VT_EMPTY at
// least. On a mismatch it is left as it was.
HRESULT VariantChangeType(VARIANT* Result, const VARIANT* Value, WORD Flags, VARTYPE Type);
LCID GetThreadLocale();

// Interfaces

enum class IID { Null, Unknown, Dispatch, ActiveObject, WebBrowser, WebBrowserEvents };
using REFIID = const IID&;

inline constexpr IID IID_NULL = IID::Null;
inline constexpr IID DIID_DWebBrowserEvents2 = IID::WebBrowserEvents;

// Each interface hides the Iid of its base with its own. The reference is to a static member, so
// it stays valid for the whole run.
template <class TInterface>
REFIID InterfaceId() {
  return TInterface::Iid;
}

// The interfaces inherit this without virtual bases. An object that implements two of them
// therefore has two IUnknown parts, and a conversion has to name the branch it goes through. There
// is no virtual destructor either, so objects must end through Release.
struct IUnknown {
  static constexpr IID Iid = IID::Unknown;
  virtual HRESULT QueryInterface(REFIID Id, void** Found) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
};

struct ITypeInfo;

struct IDispatch : IUnknown {
  static constexpr IID Iid = IID::Dispatch;
  virtual HRESULT GetTypeInfoCount(UINT* Count) = 0;
  virtual HRESULT GetTypeInfo(UINT Index, LCID Locale, ITypeInfo** Info) = 0;
  virtual HRESULT GetIDsOfNames(REFIID Null, LPOLESTR* Names, UINT Count, LCID Locale,
                                DISPID* Ids) = 0;
  virtual HRESULT Invoke(DISPID Id, REFIID Null, LCID Locale, WORD Flags, DISPPARAMS* Parameters,
                         VARIANT* Result, EXCEPINFO* Error, UINT* BadArgument) = 0;
};

struct IWebBrowser2 : IDispatch {
  static constexpr IID Iid = IID::WebBrowser;
  virtual HRESULT Navigate(BSTR URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
                           VARIANT* Headers) = 0;
};

struct IOleInPlaceActiveObject : IUnknown {
  static constexpr IID Iid = IID::ActiveObject;
  virtual HRESULT TranslateAccelerator(tagMSG* Msg) = 0;
};
