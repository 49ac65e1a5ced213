#pragma once

#include <webkit2/webkit2.h>

#include "Glib.h"

// Where the project's pages keep their state, and the browser's processes that serve them.
class TWebContext final : public TObject {
 public:
  TWebContext();

  // Returns when the state is on the disk and the processes are gone. The view must go first.
  ~TWebContext() override;

  WebKitWebContext* Get() const { return FContext.get(); }

 private:
  TGObject<WebKitWebContext> FContext;
};
