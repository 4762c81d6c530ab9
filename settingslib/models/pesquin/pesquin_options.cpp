// The device-option converters and rule hooks of the Pesquin family.
#include "settingslib/models/pesquin/pesquin_options.h"

#include <initializer_list>
#include <optional>
#include <span>

#include "settingslib/frame/printer_object.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace pesquin {
namespace {

using value_tests::IsAny;

using value_tests::Targets;

constexpr Arg kKeep(kAnyValue);

}  // namespace

int NotOn9xFamily(CMemberLists& owner, CAttrSet&, int* result) {
  if (Is9xFamilyOwner(owner)) return 0;
  *result = rule_values::A;
  return 1;
}

int CMemoryConverter::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kQuality[] = {271};
  static constexpr DWORD kQualityAndOutput[] = {271, 262};
  Targets t(set, policy_.longPaper ? std::span<const DWORD>(kQualityAndOutput) : std::span<const DWORD>(kQuality));
  if (!t || !GateHolds(set, policy_.memory)) return 1;
  if (IsAny(set, 270, {0}) && IsAny(set, 271, {769})) t.Write({1, kKeep});
  if (policy_.longPaper && IsAny(set, 8, {268})) t.Write({kKeep, 9});
  if (policy_.longPaper && IsAny(set, 262, {268})) t.Write({kKeep, 9});
  return 1;
}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 331};
  Targets t(set, kTargets);
  if (t && IsAny(set, 771, {0}) && IsAny(set, 770, {1}) && IsAny(set, 331, {2}) && IsAny(set, 18, {1}))
    t.Write({0, 0});
  return 1;
}

int WithoutDuplexUnit(CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  Targets t(set, kTargets);
  if (!t || !IsAny(set, 775, {0}) || IsAny(set, 16, {1})) return 1;
  // One-sided first; a booklet then ends on its own.
  t.Write({1, kKeep});
  if (IsAny(set, 321, {2})) t.Write({kKeep, 0});
  return 1;
}

int DEVAC_DUPLEXUNIT::Convert(LONG, const char*, CAttrSet* set) { return WithoutDuplexUnit(set); }

int DEVAC_HddToOffset::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {331};
  Targets t(set, kTargets);
  if (t && IsAny(set, 770, {0})) t.Write({0});
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  Targets t(set, kTargets);
  if (t && GetAttrStringLength(set, 1033) == 0 && IsAny(set, 334, {1})) t.Write({0});
  return 1;
}

}  // namespace pesquin

namespace pesquin::mf {
namespace {
using value_tests::IsAny;
using pesquin::kKeep;
using pesquin::Targets;
}  // namespace

int DEVAC_ROMVERSION::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  Targets t(set, kTargets);
  if (t && IsAny(set, 1029, {2}) && IsAny(set, 334, {2})) t.Write({0});
  return 1;
}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 331};
  Targets t(set, kTargets);
  if (!t || !IsAny(set, 771, {0})) return 1;
  // The print type first; the offset by set then ends on its own.
  t.Write({0, kKeep});
  if (IsAny(set, 770, {1}) && IsAny(set, 331, {2}) && IsAny(set, 18, {1})) t.Write({kKeep, 0});
  return 1;
}

int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) { return WithoutDuplexUnit(set); }

int DEVAC_HddToOffset::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {331};
  Targets t(set, kTargets);
  if (t && IsAny(set, 770, {0}) && IsAny(set, 807, {0})) t.Write({0});
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  // The finisher read once: the two branches of one test.
  const std::optional<LONG> kind = value_tests::IntIn(set, 807);
  if (!kind) return 1;
  if (*kind == 0) {
    static constexpr DWORD kTargets[] = {266, 444, 320, 326};
    Targets t(set, kTargets);
    if (!t) return 1;
    // The output bin, then the output selection, then the staple items, each written on its own.
    if (IsAny(set, 266, {12})) t.Write({1, kKeep, kKeep, kKeep});
    if (IsAny(set, 444, {1})) t.Write({kKeep, 0, kKeep, kKeep});
    t.Write({kKeep, kKeep, 0, 0});
    return 1;
  }
  static constexpr DWORD kTargets[] = {803, 771};
  Targets t(set, kTargets);
  if (!t) return 1;
  // The hard disk first; memory option 1 then becomes 2 on its own.
  t.Write({kKeep, 1});
  if (IsAny(set, 803, {1}) && OwnerObject(owner_) && OwnerModelId(owner_) != 1027) t.Write({2, kKeep});
  return 1;
}

int DEVAC_TRAYMODULESELECT::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 407, 389};
  Targets t(set, kTargets);
  if (!t) return 1;
  const bool module2 = IsAny(set, 805, {2});
  const LONG x = module2 ? 261 : 2, y = module2 ? 262 : 257;
  // Each tray tested and reset on its own.
  if (IsAny(set, 265, {x, y})) t.Write({7, kKeep, kKeep});
  if (IsAny(set, 407, {x, y})) t.Write({kKeep, 1, kKeep});
  if (IsAny(set, 389, {x, y})) t.Write({kKeep, kKeep, 7});
  return 1;
}

}  // namespace pesquin::mf
