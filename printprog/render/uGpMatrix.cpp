/*
 * Composes and applies affine transforms held as six floats. Translate, Scale, Rotate and Shear
 * each build a small matrix and pass it to Multiply, which replaces the stored elements with a
 * product. Products are worked out in double and then rounded to float, so a long chain of calls
 * still gathers float rounding.
 */
#include "printprog/render/uGpMatrix.h"

#include <cmath>
#include <numbers>

namespace {

// a then b.
TGpMatrix product(const TGpMatrix& a, const TGpMatrix& b) {
  const double r11 = double(a.m11()) * b.m11() + double(a.m12()) * b.m21();
  const double r12 = double(a.m11()) * b.m12() + double(a.m12()) * b.m22();
  const double r21 = double(a.m21()) * b.m11() + double(a.m22()) * b.m21();
  const double r22 = double(a.m21()) * b.m12() + double(a.m22()) * b.m22();
  const double rdx = double(a.dx()) * b.m11() + double(a.dy()) * b.m21() + b.dx();
  const double rdy = double(a.dx()) * b.m12() + double(a.dy()) * b.m22() + b.dy();
  return TGpMatrix(float(r11), float(r12), float(r21), float(r22), float(rdx), float(rdy));
}

}  // namespace

void TGpMatrix::GetElements(float out[6]) const {
  for (int i = 0; i < 6; ++i) out[i] = m_[i];
}

// Compares exactly: after Rotate(360) on an identity the sine is a tiny nonzero number, so this
// returns false.
bool TGpMatrix::IsIdentity() const {
  return m_[0] == 1 && m_[1] == 0 && m_[2] == 0 && m_[3] == 1 && m_[4] == 0 && m_[5] == 0;
}

// The left factor acts first: after Translate(10, 0) on an identity, a prepended Scale(2, 2) sends
// x = 1 to 12, an appended one to 22.
void TGpMatrix::Multiply(const TGpMatrix& other, MatrixOrder order) {
  *this = order == MatrixOrderPrepend ? product(other, *this) : product(*this, other);
}

void TGpMatrix::Translate(float x, float y, MatrixOrder order) { Multiply(TGpMatrix(1, 0, 0, 1, x, y), order); }

void TGpMatrix::Scale(float x, float y, MatrixOrder order) { Multiply(TGpMatrix(x, 0, 0, y, 0, 0), order); }

void TGpMatrix::Rotate(float degrees, MatrixOrder order) {
  const double r = double(degrees) * std::numbers::pi / 180.0;
  const float c = float(std::cos(r)), s = float(std::sin(r));
  Multiply(TGpMatrix(c, s, -s, c, 0, 0), order);
}

void TGpMatrix::Shear(float shearX, float shearY, MatrixOrder order) {
  Multiply(TGpMatrix(1, shearY, shearX, 1, 0, 0), order);
}

void TGpMatrix::TransformPoint(double& x, double& y) const {
  // Both results are formed before either is stored, as y still needs the old x.
  const double nx = x * m_[0] + y * m_[2] + m_[4];
  const double ny = x * m_[1] + y * m_[3] + m_[5];
  x = nx;
  y = ny;
}

cairo_matrix_t TGpMatrix::toCairo() const {
  cairo_matrix_t m;
  cairo_matrix_init(&m, m_[0], m_[1], m_[2], m_[3], m_[4], m_[5]);
  return m;
}
