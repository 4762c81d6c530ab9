// The device converters of CQvDdmVantoro2PL.
#include "settingslib/models/vantoro/vantoro2pl_device.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace vantoro::v2pl {
namespace {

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

}  // namespace

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445, 344};
  CAttrSet local{false};
  if (!Present(set, kTargets, local)) return 1;
  const LONG unit = GetAttrInt(set, 1058), holes = GetAttrInt(set, 445);
  Arg values[] = {_, _};
  if (unit == 2 || unit == 4) {
    if ((unit == 2 && holes == 2) || (unit == 4 && holes == 1)) values[0] = 0;
  } else if (unit == 3) {
    values[0] = 2;
  } else {
    values[0] = 0;
    values[1] = 0;
  }
  // Nothing to change writes nothing.
  if (values[0].i == kAnyValue && values[1].i == kAnyValue) return 1;
  AssignAttributeValues(&local, values);
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 326, 344, 4112, 4097, 331, 407, 408, 409, 4116, 447};
  CAttrSet local{false};
  if (!Present(set, kTargets, local)) return 1;
  const LONG finisher = GetAttrInt(set, 807);
  if (finisher != 0 && finisher != 16) return 1;
  // Step by step, each testing what the one before left.
  // Each step writes through the targets found.
  constexpr size_t kCount = std::size(kTargets);
  if (finisher == 0) {
    Put(local, kCount, {{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    if (GetAttrInt(set, 770) == 0) Put(local, kCount, {{6, 0}});
  }
  for (size_t at : {7u, 8u, 9u})
    if (GetAttrInt(set, kTargets[at]) == 264) Put(local, kCount, {{at, words::kTray1}});
  if (GetAttrInt(set, 4116) == 264) Put(local, kCount, {{10, 0}});
  if (GetAttrInt(set, 447) == 1) Put(local, kCount, {{11, 0}});
  if (!clearedPositions_.empty() && std::ranges::find(clearedPositions_, GetAttrInt(set, 326)) != clearedPositions_.end())
    Put(local, kCount, {{2, 0}});
  return 1;
}

int DEVAC_MailBox::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266, 972};
  CAttrSet local{false};
  if (!Present(set, kTargets, local) || GetAttrInt(set, 772) != 0) return 1;
  // In turn: a mailbox bin goes back to the main tray, then the system's bin choice goes; each change is written
  // on its own.
  const LONG selection = GetAttrInt(set, 444);
  if (selection >= 3 && selection <= 12) Put(local, std::size(kTargets), {{0, 0}, {1, 1}});
  if (GetAttrInt(set, 972) == 1) Put(local, std::size(kTargets), {{2, 0}});
  return 1;
}

int DEVAC_MailBoxBinN::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  CAttrSet local{false};
  if (!Present(set, kTargets, local)) return 1;
  for (LONG k = 1; k <= 10; ++k)
    if (GetAttrInt(set, 812 + static_cast<DWORD>(k)) == 0 && GetAttrInt(set, 444) == k + 2) {
      const Arg values[] = {0, 23};
      AssignAttributeValues(&local, values);
      break;
    }
  return 1;
}

}  // namespace vantoro::v2pl
