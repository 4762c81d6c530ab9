// The device converters of CQvDdmVantoro2.
#include "settingslib/models/vantoro/vantoro2_device.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "settingslib/rules/value_kit.h"

namespace vantoro::v2 {
namespace {

using value_tests::OneOf;

// Every target is in the set with a type; `local` then holds them, for the writes.
bool Present(CAttrSet* set, std::span<const DWORD> targets, CAttrSet& local) {
  return set && GatherTargets(set, targets, local);
}

constexpr Arg _ = kAnyValue;

// One write through the targets found (`count` of them): the places named take their values, the others stay.
void Put(CAttrSet& local, size_t count, std::initializer_list<std::pair<size_t, Arg>> changes) {
  std::vector<Arg> values(count, Arg(kAnyValue));
  for (const auto& [at, v] : changes) values[at] = v;
  AssignAttributeValues(&local, values);
}

// Every tray holding `code`, item by item, written through the targets found (265, 407, 408, 409, 481, 389,
// 4102, 4116): the paper source to "Auto", the cover and insert trays to "Tray1", the OHP tray to "Auto" with the
// OHP insert sheets off, the separator tray off.
void ResetTrayCode(CAttrSet* set, CAttrSet& local, LONG code) {
  constexpr size_t kCount = 8;
  if (GetAttrInt(set, 265) == code) Put(local, kCount, {{0, words::kAutoTray}});
  for (size_t at : {1u, 2u, 3u})
    if (GetAttrInt(set, 406 + static_cast<DWORD>(at)) == code) Put(local, kCount, {{at, words::kTray1}});
  if (GetAttrInt(set, 389) == code) Put(local, kCount, {{5, words::kAutoTray}, {4, 0}});
  if (GetAttrInt(set, 4116) == code) Put(local, kCount, {{7, 0}});
}

}  // namespace

int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 481, 389, 4102, 4116};
  CAttrSet local{false};
  if (!Present(set, kTargets, local)) return 1;
  // The sixth-tray codes each kind does not have, reset one after the other.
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
  if (heavierTypes && OneOf(GetAttrInt(set, 4102), {84, 85, 92, 93, 96, 97, 18, 26, 87, 98, 99, 59, 60, 6}))
    Put(local, std::size(kTargets), {{6, 48}});
  for (LONG code : missing) ResetTrayCode(set, local, code);
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 326, 344, 4112, 4097, 331, 1058, 445, 407, 408, 409, 4116};
  CAttrSet local{false};
  if (!Present(set, kTargets, local) || GetAttrInt(set, 807) != 0) return 1;
  const Arg values[] = {1, 0, 0, 0, 0, 0, _, 1, 0, _, _, _, _};
  AssignAttributeValues(&local, values);
  // Then offset stacking, by the offset catch tray.
  if (GetAttrInt(set, 770) == 0) Put(local, std::size(kTargets), {{6, 0}});
  return 1;
}

int DEVAC_FuserTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kPaperType[] = {388};
  static constexpr DWORD kApsPaperType[] = {4102};
  CAttrSet local{false};
  if (!Present(set, kPaperType, local) || GetAttrInt(set, 9485) != 0) return 1;
  if (GetAttrInt(set, 388) == 26) {
    const Arg v[] = {0};
    AssignAttributeValues(&local, v);
  }
  if (GetAttrInt(set, 4102) == 26) {
    const Arg v[] = {48};
    WriteTargets(set, kApsPaperType, v);
  }
  return 1;
}

int DEVAC_POLISH::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {271};
  CAttrSet local{false};
  if (!Present(set, kTargets, local)) return 1;
  if (GetAttrInt(set, 799) == 0 && GetAttrInt(set, 271) == 1288) {
    const Arg v[] = {264};
    AssignAttributeValues(&local, v);
  }
  return 1;
}

}  // namespace vantoro::v2
