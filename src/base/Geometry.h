#pragma once

// All in pixels.

struct TPoint {
  int Left = 0;
  int Top = 0;
};

struct TSize {
  int Width = 0;
  int Height = 0;

  bool operator==(const TSize&) const = default;
};

struct TBounds {
  TPoint Position;
  TSize Size;
};

// Limits of a window's outer size; 0 sets none.
struct TSizeConstraints {
  int MaxWidth = 0;
  int MinWidth = 0;
  int MaxHeight = 0;
  int MinHeight = 0;

  bool AllowOneSizeOnly() const {
    return MaxWidth != 0 && MaxWidth == MinWidth && MaxHeight != 0 && MaxHeight == MinHeight;
  }
};
