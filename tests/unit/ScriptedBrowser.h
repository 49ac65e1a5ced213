// A browser control and a document that answer as a test tells them to.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Com.h"
#include "platform/BrowserHost.h"

// How the read of a property is answered.
using TAnswer = std::function<HRESULT(VARIANT& Value, EXCEPINFO& Error)>;

namespace Answer {

TAnswer Text(String Value);
TAnswer Boolean(VARIANT_BOOL Value);

// A value with no content; for VT_DISPATCH, no object.
TAnswer Blank(VARTYPE Type);

TAnswer Status(HRESULT Status);

// DISP_E_EXCEPTION, with the object's own account of the error.
TAnswer OwnError(String Description, HRESULT Code);

// Each of these two makes a new object, which lives as long as the program holds it.
TAnswer Document();
TAnswer ActiveObject(HRESULT QueryStatus = S_OK);

}  // namespace Answer

struct TBrowserScript {
  TAnswer Busy = Answer::Boolean(0);
  TAnswer Application = Answer::ActiveObject();
  TAnswer Document = Answer::Document();
  HRESULT TitleLookup = S_OK;
  TAnswer Title = Answer::Text(u"Page");

  // Whether each navigation completes by itself, 10 ms after its start.
  bool Completes = true;
};

std::unique_ptr<Platform::TBrowserHost> NewScriptedBrowser();

HWND BrowserWindow();

// What the control reports. An event's arguments are listed last first.

void RaiseEvent(DISPID Id, std::vector<VARIANT> Arguments);
void CompleteNavigation();

// Gives Cancel as the handler left it.
VARIANT_BOOL RaiseWindowClosing(VARIANT_BOOL IsChildWindow);
void CloseFromPage();
