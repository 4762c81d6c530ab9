/*
 * Resolves a document's paper to a size in tenths of a millimetre, a ratio and an upper-case name.
 * The size comes either from a table name or width and height texts through setPaperType, or from
 * pixels through setPaperTypeDPI. setPaperOrientation then works on the size already stored, so it
 * has to follow the call that sets the size.
 */
#include "printprog/model/uPaperType.h"

#include <cmath>
#include <utility>

#include "printprog/model/uNodeAttr.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

namespace {

constexpr const char16_t* kLoc = u"CPaperType";
constexpr int kDefaultWidth = 2100;
constexpr int kDefaultHeight = 2970;
// Larger sizes cannot be held as whole tenths of a millimetre.
constexpr double kMaxSize = 2147483647.0;

// The number rounded half to even; `def` when the text is not a number or the size is not at least 1.
int sizeOf(double value, int def) {
  const double r = std::nearbyint(value);
  // Written as a negated range test so that NaN, which fails every comparison, also gives the
  // default.
  if (!(r >= 1 && r <= kMaxSize)) return def;
  return static_cast<int>(r);
}

int sizeOf(std::u16string_view text, int def) {
  double v = 0;
  if (!readNumber(text, v)) return def;
  return sizeOf(v, def);
}

}  // namespace

CPaperType::CPaperType() { setDefaultPaperType(); }

void CPaperType::setDefaultPaperType() {
  static const char16_t* const table[] = {
      u"A0=8410,11890", u"A1=5940,8410", u"A2=4200,5940", u"A3=2970,4200", u"A4=2100,2970",
      u"A5=1480,2100", u"A6=1050,1480", u"A7=740,1050", u"A8=520,740", u"A9=370,520",
      u"A10=260,370", u"B0=10300,14560", u"B1=7280,10300", u"B2=5150,7280", u"B3=3640,5150",
      u"B4=2570,3640", u"B5=1820,2570", u"B6=1280,1820", u"B7=910,1280", u"B8=640,910",
      u"B9=450,640", u"B10=320,450", u"はがき=1000,1480", u"ハガキ=1000,1480",
      u"JapanesePostcard=1000,1480", u"洋形2号=1140,1620", u"封筒A2=1110,1460",
  };
  slPaperType.clear();
  for (const char16_t* line : table) slPaperType.add(line);
  slPaperType.sort();
}

void CPaperType::setSize(int width, int height) {
  paperSize = SIZE{width, height};
  // A4 gives 2100 / 2970, about 0.707; a zero height gives 0 instead of a division by zero.
  paperRatio = height != 0 ? static_cast<float>(static_cast<double>(width) / height) : 0.0f;
}

void CPaperType::setPaperType(std::u16string_view name, std::u16string_view width, std::u16string_view height) {
  log.trace(kLoc, u"> setPaperType.",
            std::u16string(name) + u"/" + std::u16string(width) + u"/" + std::u16string(height));
  std::u16string n = name.empty() ? std::u16string(u"A4") : std::u16string(name);
  const int i = slPaperType.indexOfName(n);
  // An unknown name is treated like "user": the size comes from the width and height texts, and
  // paperName ends as "USER".
  if (i < 0 && n != u"user") {
    log.warn(kLoc, u"not found papertype.");
    n = u"user";
  }
  if (i >= 0) {
    const std::u16string size = slPaperType.valueFromIndex(static_cast<size_t>(i));
    const size_t comma = size.find(u',');
    // "2100,2970" splits at the comma into 2100 and 2970.
    setSize(vint(size.substr(0, comma), 0), vint(size.substr(comma + 1), 0));
  } else {
    setSize(sizeOf(width, kDefaultWidth), sizeOf(height, kDefaultHeight));
  }
  paperName = upperCase(n);
  log.trace(kLoc, u"< setPaperType.");
}

void CPaperType::setPaperOrientation(EnumPaperOrientation orientation) {
  paperOrientation = orientation;
  // Swaps whatever size is current, so a second landscape call would turn the size back. setSize
  // also renews the ratio: 2100 by 2970 becomes 2970 by 2100, about 1.414.
  if (orientation == poLandscape) setSize(paperSize.cy, paperSize.cx);
}

SIZE CPaperType::getPaperSize(std::u16string_view, std::u16string_view, std::u16string_view) const {
  return paperSize;
}

void CPaperType::setPaperTypeDPI(std::u16string_view name, std::u16string_view width, std::u16string_view height,
                                 std::u16string_view dpi) {
  log.trace(kLoc, u"> setPaperType.",
            std::u16string(name) + u"/" + std::u16string(width) + u"/" + std::u16string(height) + u"/" +
                std::u16string(dpi));
  // An unreadable width or height becomes 0, which sizeOf later replaces with the A4 measure; an
  // unreadable or non-positive dpi becomes 96.
  double w = 0, h = 0, d = 96;
  if (!readNumber(width, w)) w = 0;
  if (!readNumber(height, h)) h = 0;
  if (!readNumber(dpi, d) || !(d > 0)) d = 96;
  // The ratio is that of the sizes before rounding; a size taken from A4 counts as that size.
  double cx = w / d * 254, cy = h / d * 254;
  const int sx = sizeOf(cx, kDefaultWidth), sy = sizeOf(cy, kDefaultHeight);
  // sizeOf with default 0 differs from sx only when the size was refused. So 960 pixels at 96 dpi
  // keep cx at 2540, while a width of 0 makes cx 2100; cy therefore cannot be 0 in the division
  // below.
  if (sx != sizeOf(cx, 0)) cx = sx;
  if (sy != sizeOf(cy, 0)) cy = sy;
  paperSize = SIZE{sx, sy};
  paperRatio = static_cast<float>(cx / cy);
  paperName = u"USER";
  log.trace(kLoc, u"< setPaperType.");
}

}  // namespace lmp
