// CQvDdmQuessa: the pre-checks of its rules and the device-option converters.
#include "settingslib/models/quessa/quessa_rules.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "settingslib/rules/value_kit.h"

namespace quessa {
namespace {

using value_tests::OneOf;
using value_tests::Is;

}  // namespace

int OhpSheetsOff(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}

int PaperTypeBySize(CMemberLists&, CAttrSet& set, int* result) {
  const LONG output = GetAttrInt(&set, 262);
  const LONG size = output == words::kSameAsPaperSize ? GetAttrInt(&set, 8) : output;
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {43, 82, 73, 272, 20, 37, 27, 28}))
    *result = OneOf(type, {1, 2}) ? A : P;
  else
    *result = type == 3 && OneOf(size, {307, 308, 311}) ? P : A;
  return 1;
}

int OhpSheetsNeedOhpPaper(CMemberLists&, CAttrSet& set, int* result) {
  const bool sheets = GetAttrInt(&set, 481) == 1;
  const LONG source = GetAttrInt(&set, 265);
  *result = A;
  if (GetAttrInt(&set, 4102) != 3 && source == words::kAutoTray && sheets)
    *result = P;
  else if (GetAttrInt(&set, 388) != 3 && source == words::kTray5 && sheets)
    *result = P;
  return 1;
}

int DEVAC_RAMDisk::Convert(LONG, const char*, CAttrSet* set) { return talmeq::DiskStep(set, 1429, {0}, 1); }

int DEVAC_Memory::Convert(LONG, const char*, CAttrSet* set) { return talmeq::MemoryStep(set, false); }

int DEVAC_TrayModuleSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 481, 389, 407, 408, 409, 4116};
  CAttrSet local(false);
  if (!set || !GatherTargets(set, kTargets, local)) return 1;
  static constexpr LONG kNoModule[] = {words::kTray2, words::kTray3};
  std::span<const LONG> lacking;
  if (Is(set, 805, 0))
    lacking = kNoModule;
  else if (Is(set, 805, 1))
    lacking = std::span<const LONG>(kNoModule).subspan(1);
  auto lacks = [&](DWORD id) {
    return std::find(lacking.begin(), lacking.end(), GetAttrInt(set, id)) != lacking.end();
  };
  // Each target in turn: the source and the OHP sheets' tray to "Auto" (the OHP sheets then off), covers and
  // inserts to "Tray1", the separator sheet off.
  auto write = [&](std::initializer_list<Arg> values) {
    const std::vector<Arg> v(values);
    AssignAttributeValues(&local, v);
  };
  if (lacks(265)) write({words::kAutoTray, X, X, X, X, X, X});
  if (lacks(389)) write({X, 0, words::kAutoTray, X, X, X, X});
  if (lacks(407)) write({X, X, X, words::kTray1, X, X, X});
  if (lacks(408)) write({X, X, X, X, words::kTray1, X, X});
  if (lacks(409)) write({X, X, X, X, X, words::kTray1, X});
  if (lacks(4116)) write({X, X, X, X, X, X, 0});
  return 1;
}

}  // namespace quessa
