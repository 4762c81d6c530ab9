// The transform of one SVG element as one matrix in page units; a child starts from a copy.
#pragma once

#include <memory>
#include <string>

#include "printprog/render/uGpMatrix.h"

class CCss;

class TTransformList {
 public:
  TTransformList() = default;  // identity
  std::unique_ptr<TTransformList> clone() const { return std::make_unique<TTransformList>(*this); }

  const TGpMatrix& getMatrix() const { return matrix; }

  // Each combines one transform in prepend order; translations in tenths of a millimetre.
  void SetTranslate(float x, float y);
  void SetScale(float x, float y);  // y 0 means x
  void SetRotate(float angle);
  void SetSkewX(float deg);  // odd multiples of 90 degrees do nothing
  void SetSkewY(float deg);
  void SetMatrix(float m11, float m12, float m21, float m22, float dx, float dy);

  // Reads a gradientTransform text: only matrix( ) with six arguments has an effect.
  void setTransform(const std::u16string& v, CCss& css);

 private:
  TGpMatrix matrix;
};
