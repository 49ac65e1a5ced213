#include "platform/Messages.h"

namespace Platform {

bool TakeMessage(tagMSG& Msg) {
  return PeekMessageW(&Msg, nullptr, 0, 0, PM_REMOVE) != 0;
}

void TranslateAndDispatch(const tagMSG& Msg) {
  TranslateMessage(&Msg);
  DispatchMessageW(&Msg);
}

void WaitForMessage() {
  WaitMessage();
}

void PostQuit() {
  PostQuitMessage(0);
}

TInstant Now() {
  return TInstant(GetTickCount64());
}

}  // namespace Platform
