// The rule decisions of CQvDdmTembrol.
#include "settingslib/models/tembrol/tembrol_rules.h"

#include <initializer_list>

namespace tembrol {

namespace {

bool OneOf(LONG v, std::initializer_list<LONG> values) {
  for (LONG x : values)
    if (x == v) return true;
  return false;
}

// A position code and the bits of the size fact that allow it (1 the first, 2 the second, 3 either).
struct PositionBits {
  LONG position;
  LONG bits;
};
// Staple positions with the finisher of kind 10, and with the others.
constexpr PositionBits kStapleBitsA[] = {{16, 3},  {774, 3}, {259, 1}, {260, 2}, {515, 2},
                                         {516, 1}, {771, 1}, {1028, 1}, {257, 2}, {514, 2}};
constexpr PositionBits kStapleBits[] = {{16, 3},  {774, 3}, {259, 3}, {260, 3}, {515, 3},
                                        {516, 3}, {771, 1}, {1028, 1}, {257, 2}, {514, 2}};
constexpr PositionBits kPunchBits[] = {{771, 1}, {257, 2}, {1028, 1}, {514, 2}};

// Allowed when the fact's answer has a bit the position asks for; a position without a row is prohibited.
int ByBits(LONG position, LONG answer, std::span<const PositionBits> table, int* result) {
  *result = P;
  for (const PositionBits& p : table)
    if (p.position == position) *result = (answer & p.bits) != 0 ? A : P;
  return 1;
}

}  // namespace

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG output = GetAttrInt(&set, 262);
  const LONG size = output == kSameAsPaperSize ? GetAttrInt(&set, 8) : output;
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  const bool thickOnly = OneOf(size, {43, 82, 278, 279, 73, 20, 37, 27, 30, 28});
  *result = !thickOnly || OneOf(type, {1, 2, 7, 8}) ? A : P;
  return 1;
}

int StaplePositionBySize(CMemberLists& owner, CAttrSet& set, int* result) {
  const LONG position = GetAttrInt(&set, 326);
  if (OneOf(position, {0, 1542, 1799})) return 0;
  if (GetAttrInt(&set, 807) == 10)
    return ByBits(position, FactAnswer<&CQvDdmTembrol::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A>(owner, set), kStapleBitsA,
                  result);
  return ByBits(position, FactAnswer<&CQvDdmTembrol::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>(owner, set), kStapleBits,
                result);
}

int PunchPositionBySize(CMemberLists& owner, CAttrSet& set, int* result) {
  const LONG position = GetAttrInt(&set, 344);
  if (OneOf(position, {0, 1542})) return 0;
  return ByBits(position, FactAnswer<&CQvDdmTembrol::LO_CSR_PAPERSIZEtoPUNCHPOSITION>(owner, set), kPunchBits,
                result);
}

int FoldingOff(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4097) != 0) return 0;
  *result = A;
  return 1;
}

int NoMixedFinishing(CMemberLists&, CAttrSet& set, int* result) {
  if (OneOf(GetAttrInt(&set, 326), {1542, 1799}) || GetAttrInt(&set, 344) == 1542) return 0;
  *result = A;
  return 1;
}

int StampTextEmpty(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 297) > 0) return 0;
  *result = A;
  return 1;
}

int BookletNumberWithinMaximum(CMemberLists&, CAttrSet& set, int* result) {
  const bool partsStapled =
      GetAttrInt(&set, 4112) == 2 && GetAttrInt(&set, 321) == 2 && GetAttrInt(&set, 446) == 2;
  *result = !partsStapled || GetAttrInt(&set, 323) <= GetAttrInt(&set, 1062) ? A : P;
  return 1;
}

int AllowedWithoutStaple(CMemberLists&, CAttrSet& set, int* result) {
  *result = GetAttrInt(&set, 326) == 0 ? A : P;
  return 0;
}

}  // namespace tembrol
