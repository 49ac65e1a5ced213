#include "SystemApi.h"
#include "platform/Process.h"

int WINAPI wWinMain(HINSTANCE /*Instance*/, HINSTANCE /*Previous*/, LPWSTR /*CommandLine*/,
                    int /*ShowCommand*/) {
  return Quorvel();
}
