// The hooks of CQvDdmQT5270LK's rules and its device-option converters.
#include "settingslib/models/qt5270lk/qt5270lk_rules.h"
#include "settingslib/rules/output_size_kit.h"

namespace qt5270lk {

int ThickPaperForSmallSizes(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kThickOnly[] = {43, 82, 278, 279, 269, 30, 28, 37, 20, 27};
  const LONG size = EffectiveOutputSize(&set);
  const LONG type = GetAttrInt(&set, GetAttrInt(&set, 265) == 4 ? 388 : 4102);
  *result = !Among(size, kThickOnly) || type == 1 || type == 2 ? A : P;
  return 1;
}

bool StampNamed(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 297) > 0; }

bool NoDocumentName(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 347) <= 0; }

namespace {

// Writes one value per target when every target is there; a device option answers 1 in every case.
int ApplyOption(CAttrSet* set, std::span<const DWORD> targets, std::span<const Arg> values) {
  CAttrSet local(false);
  if (set && GatherTargets(set, targets, local)) AssignAttributeValues(&local, values);
  return 1;
}

}  // namespace

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262};
  static constexpr LONG kVariant0[] = {0, kListEnd};
  static constexpr LONG kVariant1[] = {1, kListEnd};
  LONG wide, narrow;
  if (AttrValueIn(set, 806, kVariant0)) {
    wide = 282, narrow = 283;
  } else if (AttrValueIn(set, 806, kVariant1)) {
    wide = 257, narrow = 258;
  } else {
    return 1;
  }
  auto taken = [&](DWORD id) {
    const LONG v = GetAttrInt(set, id);
    return v == wide || v == narrow;
  };
  const Arg values[] = {taken(8) ? Arg(9) : Arg(X), taken(262) ? Arg(267) : Arg(X)};
  return ApplyOption(set, kTargets, values);
}

int DEVAC_EXIT2::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444};
  static constexpr LONG kAbsent[] = {0, kListEnd};
  if (!AttrValueIn(set, 798, kAbsent) || GetAttrInt(set, 266) != 25) return 1;
  const Arg values[] = {1, 0};
  return ApplyOption(set, kTargets, values);
}

}  // namespace qt5270lk
