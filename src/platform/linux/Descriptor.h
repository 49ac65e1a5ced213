/*
 * Closes the descriptor when its owner goes, so copies of Number become invalid.
 */
#pragma once

#include <unistd.h>

#include "base/Object.h"

// Owns a file descriptor.
class TDescriptor final : public TObject {
 public:
  explicit TDescriptor(int Number) : Number(Number) {}
  ~TDescriptor() override { close(Number); }

  const int Number;
};
