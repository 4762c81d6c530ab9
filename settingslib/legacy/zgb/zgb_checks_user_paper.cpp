// Limits of the user-defined paper sizes that SetForm registers on a ZGB printer.
#include <cstring>

#include "settingslib/frame/messages.h"
#include "settingslib/legacy/zgb/zgb_check_support.h"

using namespace zgbchk;

namespace {

// Validates a user-defined paper size: the form number, the order of the sides and the name are
// tested in CheckUserPaperSizeZgb2, which leaves the side lengths to CheckUserPaperRangeZgb2 and
// its table of limits per model group. Both return 1 for accepted and 0 for refused, and each
// failed limit stores its message as the library's last error before returning.
struct Limits {
  LONG low, high;
  UINT message;
};
// Long and short side, in 0.1 mm and in 0.01 inch.
struct Ranges {
  Limits mmLong, mmShort, inchLong, inchShort;
};
constexpr Ranges kSmall{{1000, 9000, 4334}, {870, 2970, 4335}, {394, 3543, 4336}, {343, 1169, 4337}};
constexpr Ranges kLarge{{1448, 4572, 4338}, {900, 3302, 4339}, {570, 1800, 4340}, {354, 1300, 4341}};
constexpr Ranges kModel5{{1397, 4572, 4342}, {900, 3302, 4343}, {550, 1800, 4344}, {354, 1300, 4345}};
constexpr Ranges kLong{{1397, 9000, 4338}, {900, 3048, 4339}, {550, 3543, 4340}, {354, 1200, 4341}};

const Ranges* RangesOf(int model) {
  const int16_t m = Model(model);
  if (In(m, {1, 2, 7, 9, 10})) return &kSmall;
  if (In(m, {3, 4, 8})) return &kLarge;
  if (m == 5) return &kModel5;
  if (In(m, {6, 50, 100})) return &kLong;
  return nullptr;
}

int Fail(UINT message) {
  SetLibraryLastError(message);
  return 0;
}

}  // namespace

int CheckUserPaperRangeZgb2(LONG longSide, LONG shortSide, int unit, int model) {
  if (unit != 1 && unit != 2) return Fail(4346);
  const Ranges* r = RangesOf(model);
  // A model in none of the four groups is refused without touching the last error.
  if (!r) return 0;
  const Limits& l = unit == 1 ? r->mmLong : r->inchLong;
  const Limits& s = unit == 1 ? r->mmShort : r->inchShort;
  // Limits are inclusive: in unit 1, model code 5 takes a long side of 1397 and refuses 1396 with
  // 4342.
  if (longSide < l.low || longSide > l.high) return Fail(l.message);
  if (shortSide < s.low || shortSide > s.high) return Fail(s.message);
  return 1;
}

int CheckUserPaperSizeZgb2(int form, LONG longSide, LONG shortSide, const char* name, int unit, int model) {
  if (form < 1 || form > 5) return Fail(4322);
  if (longSide < shortSide) return Fail(4325);
  if (!CheckUserPaperRangeZgb2(longSide, shortSide, unit, model)) return 0;
  // A null name skips this test; otherwise 14 characters is the longest.
  if (name && std::strlen(name) >= 15) return Fail(4333);
  return 1;
}
