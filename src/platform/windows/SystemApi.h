// The Windows types and calls that the program names, from the toolchain's headers.
#pragma once

#define UNICODE
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>

#include <exdisp.h>
#include <ole2.h>

template <class TInterface>
REFIID InterfaceId() {
  return __uuidof(TInterface);
}
