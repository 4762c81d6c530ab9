// The device converters of CQvDdmVantoro2PL.
#include "settingslib/models/vantoro/vantoro2pl_device.h"

#include <algorithm>

namespace vantoro::v2pl {
namespace {

// Every target is in the set with a type; `local` then holds them, for the writes.
bool Present(CAttrSet* set, std::span<const DWORD> targets, CAttrSet& local) {
  return set && GatherTargets(set, targets, local);
}

constexpr Arg _ = kAnyValue;

void WriteOne(CAttrSet* set, DWORD id, LONG value) {
  const DWORD target[] = {id};
  const Arg v[] = {value};
  WriteTargets(set, target, v);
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
  if (finisher == 0) {
    static constexpr DWORD kFinishing[] = {266, 444, 326, 344, 4112, 4097};
    const Arg reset[] = {1, 0, 0, 0, 0, 0};
    WriteTargets(set, kFinishing, reset);
    if (GetAttrInt(set, 770) == 0) WriteOne(set, 331, 0);
  }
  for (DWORD id : {407u, 408u, 409u})
    if (GetAttrInt(set, id) == 264) WriteOne(set, id, words::kTray1);
  if (GetAttrInt(set, 4116) == 264) WriteOne(set, 4116, 0);
  if (GetAttrInt(set, 447) == 1) WriteOne(set, 447, 0);
  if (!clearedPositions_.empty() && std::ranges::find(clearedPositions_, GetAttrInt(set, 326)) != clearedPositions_.end())
    WriteOne(set, 326, 0);
  return 1;
}

int DEVAC_MailBox::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266, 972};
  CAttrSet local{false};
  if (!Present(set, kTargets, local) || GetAttrInt(set, 772) != 0) return 1;
  const LONG selection = GetAttrInt(set, 444);
  const bool mailBin = selection >= 3 && selection <= 12;
  const Arg values[] = {mailBin ? Arg(0) : _, mailBin ? Arg(1) : _, GetAttrInt(set, 972) == 1 ? Arg(0) : _};
  AssignAttributeValues(&local, values);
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
