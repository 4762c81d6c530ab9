// Basic geometry records of the drawing layer (32-bit floats, page units).
#pragma once

struct TPointF {
  float X = 0;
  float Y = 0;
};

struct TRectF {
  float X = 0, Y = 0, Width = 0, Height = 0;
};
