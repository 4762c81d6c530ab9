// The device converters of CQvDdmVantoro2.
#include "settingslib/models/vantoro/vantoro2_device.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "settingslib/rules/value_kit.h"

namespace vantoro::v2 {
namespace {

using value_tests::OneOf;

// Every target is in the set with a type.
bool Present(CAttrSet* set, std::span<const DWORD> targets) {
  CAttrSet local{false};
  return set && GatherTargets(set, targets, local);
}

constexpr Arg _ = kAnyValue;

}  // namespace

int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 481, 389, 4102, 4116};
  if (!Present(set, kTargets)) return 1;
  // The sixth-tray codes each kind does not have.
  static constexpr LONG kNoTray[] = {11, 283};
  static constexpr LONG kKind1[] = {283};
  static constexpr LONG kKind5[] = {11};
  std::span<const LONG> missing;
  bool heavierTypes = true;
  switch (GetAttrInt(set, 810)) {
    case 0:
      missing = kNoTray;
      break;
    case 1:
      missing = kKind1;
      break;
    case 5:
      missing = kKind5;
      heavierTypes = false;
      break;
    default:
      return 1;
  }
  Arg values[] = {_, _, _, _, _, _, _, _};
  if (heavierTypes && OneOf(GetAttrInt(set, 4102), {84, 85, 92, 93, 96, 97, 18, 26, 87, 98, 99, 59, 60, 6}))
    values[6] = 48;
  const auto gone = [&](DWORD id) { return OneOf(GetAttrInt(set, id), missing); };
  if (gone(265)) values[0] = words::kAutoTray;
  for (size_t k = 1; k <= 3; ++k)
    if (gone(kTargets[k])) values[k] = words::kTray1;
  if (gone(389)) {
    values[5] = words::kAutoTray;
    values[4] = 0;
  }
  if (gone(4116)) values[7] = 0;
  WriteTargets(set, kTargets, values);
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 326, 344, 4112, 4097, 331, 1058, 445, 407, 408, 409, 4116};
  if (!Present(set, kTargets) || GetAttrInt(set, 807) != 0) return 1;
  const Arg offset = GetAttrInt(set, 770) == 0 ? Arg(0) : _;
  const Arg values[] = {1, 0, 0, 0, 0, 0, offset, 1, 0, _, _, _, _};
  WriteTargets(set, kTargets, values);
  return 1;
}

int DEVAC_FuserTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kPaperType[] = {388};
  static constexpr DWORD kApsPaperType[] = {4102};
  if (!Present(set, kPaperType) || GetAttrInt(set, 9485) != 0) return 1;
  if (GetAttrInt(set, 388) == 26) {
    const Arg v[] = {0};
    WriteTargets(set, kPaperType, v);
  }
  if (GetAttrInt(set, 4102) == 26) {
    const Arg v[] = {48};
    WriteTargets(set, kApsPaperType, v);
  }
  return 1;
}

int DEVAC_POLISH::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {271};
  if (!Present(set, kTargets)) return 1;
  if (GetAttrInt(set, 799) == 0 && GetAttrInt(set, 271) == 1288) {
    const Arg v[] = {264};
    WriteTargets(set, kTargets, v);
  }
  return 1;
}

}  // namespace vantoro::v2
