// Turns the path elements of a path's d attribute into figures of a graphics path.
#pragma once

#include "printprog/render/uGpPath.h"
#include "printprog/render/uPathData.h"

class CPathUtils {
 public:
  // Appends the figures of list to path.
  void makePath(const CPathDataList& list, TGpPath& path) const;
  // Direction of (x, y) in degrees, in (-180, 180]; 0 for the null vector.
  static float calcAngle(float x, float y);
};

extern CPathUtils pathUtils;
