#pragma once

#include <memory>
#include <type_traits>

template <auto Free>
struct TFreeWith {
  void operator()(auto* Handle) const { Free(Handle); }
};

// Owns a pointer-like handle and gives it to Free in the end.
template <class THandle, auto Free>
using TOwner = std::unique_ptr<std::remove_pointer_t<THandle>, TFreeWith<Free>>;
