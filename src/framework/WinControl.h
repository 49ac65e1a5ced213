#pragma once

#include "SystemApi.h"
#include "base/Object.h"

// A control on a form, with a window of its own.
class TWinControl : public TObject {
 public:
  virtual HWND GetHandle() = 0;
  virtual void SetFocus() = 0;
};
