// Path elements of a path's d attribute, read into page units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CCss;

// One drawing command with its numbers; fields a command does not set stay 0.
struct RPathElement {
  char16_t Command = 0;  // as written: upper case absolute, lower case relative
  float x = 0;
  float y = 0;
  double x1 = 0;
  double x2 = 0;
  double y1 = 0;
  double y2 = 0;
  float rx = 0;
  float ry = 0;
  float x_axis_rotation = 0;
  int32_t large_arc_flag = 0;
  int32_t sweep_flag = 0;
};

using CPathDataList = std::vector<RPathElement>;

// Cuts path data into command and number tokens.
std::vector<std::u16string> getPathTokens(const std::u16string& d);

// Groups the tokens into path elements; lengths through css.toMMM. Missing arguments, an
// unknown command or numbers before the first command end the list quietly; an arc cut short
// or with a rotation or flags that do not read throws std::runtime_error.
CPathDataList readPathData(const std::u16string& d, CCss& css);
