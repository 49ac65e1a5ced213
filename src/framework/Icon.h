#pragma once

#include <functional>
#include <utility>

#include "base/Owner.h"
#include "platform/Icons.h"

// Owns an icon handle for as long as it is shown.
class TIcon {
 public:
  explicit TIcon(std::function<void(HICON)> Show) : FShow(std::move(Show)) {}

  // With no handle the icon becomes empty. The old one is freed once it is no longer shown.
  void SetHandle(HICON Handle) {
    FShow(Handle);
    FHandle.reset(Handle);
  }

 private:
  std::function<void(HICON)> FShow;
  TOwner<HICON, Platform::FreeIcon> FHandle;
};
