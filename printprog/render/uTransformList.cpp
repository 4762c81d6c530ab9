#include "printprog/render/uTransformList.h"

#include <cmath>
#include <numbers>

#include "printprog/render/uCommaText.h"
#include "printprog/render/uCss.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

using lmp::vfloat;
using lmp::vstr;

namespace {

// An odd whole multiple of 90 degrees: tan has no value there.
bool isOddRightAngle(float deg) {
  const double q = std::fabs(double(deg) / 90.0);
  return q == std::floor(q) && std::fmod(q, 2.0) == 1.0;
}

double tanDeg(float deg) { return std::tan(double(deg) * std::numbers::pi / 180.0); }

}  // namespace

void TTransformList::SetTranslate(float x, float y) { matrix.Translate(x, y, MatrixOrderPrepend); }

void TTransformList::SetScale(float x, float y) {
  if (lmp::log.isTrace()) lmp::log.trace(u"TTransformList", u"> scale.", vstr(double(x)) + u"/" + vstr(double(y)));
  if (y == 0) y = x;
  matrix.Scale(x, y, MatrixOrderPrepend);
  if (lmp::log.isTrace()) lmp::log.trace(u"TTransformList", u"< scale.", u"");
}

void TTransformList::SetRotate(float angle) { matrix.Rotate(angle, MatrixOrderPrepend); }

void TTransformList::SetSkewX(float deg) {
  if (isOddRightAngle(deg)) return;
  matrix.Shear(float(tanDeg(deg)), 0, MatrixOrderPrepend);
}

void TTransformList::SetSkewY(float deg) {
  if (isOddRightAngle(deg)) return;
  matrix.Shear(0, float(tanDeg(deg)), MatrixOrderPrepend);
}

void TTransformList::SetMatrix(float m11, float m12, float m21, float m22, float dx, float dy) {
  matrix.Multiply(TGpMatrix(m11, m12, m21, m22, dx, dy), MatrixOrderPrepend);
}

void TTransformList::setTransform(const std::u16string& v, CCss& css) {
  // One function at a time: the name before the first "(", the arguments up to the first ")".
  std::u16string text = v;
  while (true) {
    const std::u16string t = lmp::trim(text);
    const size_t open = t.find(u'('), close = t.find(u')');
    if (open == std::u16string::npos || close == std::u16string::npos || open == 0) break;
    const std::u16string name = t.substr(0, open);
    const std::vector<std::u16string> a =
        close > open ? splitCommaText(t.substr(open + 1, close - open - 1)) : std::vector<std::u16string>();
    text = t.substr(close + 1);
    if (name != u"matrix" || a.size() != 6) continue;
    if (lmp::log.isDebug()) {
      std::u16string joined;
      for (size_t i = 0; i < a.size(); ++i) joined += (i ? u"," : u"") + a[i];
      lmp::log.debug(u"TTransformList", u"setTransform.matrix", joined);
    }
    SetMatrix(float(vfloat(a[0], 0.0)), float(vfloat(a[1], 0.0)), float(vfloat(a[2], 0.0)),
              float(vfloat(a[3], 0.0)), css.toMMM(a[4]), css.toMMM(a[5]));
  }
}
