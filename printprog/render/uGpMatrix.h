// Affine matrix of six 32-bit floats (m11 m12 m21 m22 dx dy), points as row vectors:
// x' = x*m11 + y*m21 + dx, y' = x*m12 + y*m22 + dy.
#pragma once

#include <cairo.h>

enum MatrixOrder { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };

class TGpMatrix {
 public:
  TGpMatrix() = default;
  TGpMatrix(float m11, float m12, float m21, float m22, float dx, float dy)
      : m_{m11, m12, m21, m22, dx, dy} {}

  float m11() const { return m_[0]; }
  float m12() const { return m_[1]; }
  float m21() const { return m_[2]; }
  float m22() const { return m_[3]; }
  float dx() const { return m_[4]; }
  float dy() const { return m_[5]; }
  void GetElements(float out[6]) const;
  bool IsIdentity() const;

  // Prepend: the new transform applies to a point before this one.
  void Multiply(const TGpMatrix& other, MatrixOrder order = MatrixOrderPrepend);
  void Translate(float x, float y, MatrixOrder order = MatrixOrderPrepend);
  void Scale(float x, float y, MatrixOrder order = MatrixOrderPrepend);
  void Rotate(float degrees, MatrixOrder order = MatrixOrderPrepend);
  void Shear(float shearX, float shearY, MatrixOrder order = MatrixOrderPrepend);

  void TransformPoint(double& x, double& y) const;
  cairo_matrix_t toCairo() const;

 private:
  float m_[6] = {1, 0, 0, 1, 0, 0};
};
