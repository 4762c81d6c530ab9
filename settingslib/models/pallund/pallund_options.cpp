// The device options of CQvDdmPallund_a.
#include "settingslib/models/pallund/pallund_options.h"

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

namespace pallund {
namespace {

using value_tests::Is;

// The targets gathered; false (nothing to change) when one is missing.
bool Targets(CAttrSet* set, std::span<const DWORD> ids, CAttrSet& local) {
  return set && GatherTargets(set, ids, local);
}

}  // namespace

int MailAddressGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 1051) == 0) return 0;
  *result = A;
  return 1;
}

int JobOwnerNames(CMemberLists&, CAttrSet& set, int* result) {
  // Each row item read once, as a row reads it.
  const auto row = [&](DWORD a, LONG x, DWORD b, LONG y) {
    return GetAttrInt(&set, a) == x && GetAttrInt(&set, b) == y;
  };
  *result = A;
  if (GetAttrStringLength(&set, 1025) == 0 && row(1068, 0, 1031, 7))
    *result = P;
  else if (GetAttrStringLength(&set, 1054) == 0 && row(1069, 0, 1082, 7))
    *result = P;
  return 1;
}

int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  CAttrSet local(false);
  if (!Targets(set, kTargets, local) || !Is(set, 775, 0) || Is(set, 16, 1)) return 1;
  const Arg v[] = {1, Is(set, 321, 2) ? 0 : kAnyValue};
  AssignAttributeValues(&local, v);
  return 1;
}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  CAttrSet local(false);
  if (!Targets(set, kTargets, local) || !Is(set, 771, 0)) return 1;
  const Arg v[] = {0};
  AssignAttributeValues(&local, v);
  return 1;
}

int DEVAC_FINISHERTRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266, 320, 326, 342};
  value_tests::Targets t(set, kTargets);
  if (!t || !Is(set, 773, 0)) return 1;
  if (Is(set, 266, 12)) t.WriteAt({{0, 0}, {1, 1}});
  if (!Is(set, 320, 0)) t.WriteAt({{2, 0}, {3, 0}, {4, 0}});
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  static constexpr LONG kSecure[] = {1, 2, kListEnd};
  CAttrSet local(false);
  if (!Targets(set, kTargets, local) || GetAttrTextLength(set, 1033) != 0 || !AttrValueIn(set, 334, kSecure))
    return 1;
  const Arg v[] = {0};
  AssignAttributeValues(&local, v);
  return 1;
}

int DEVAC_TRAYMODULESELECT::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 333, 389};
  value_tests::Targets t(set, kTargets);
  if (!t || !Is(set, 805, 0)) return 1;
  // Each tray-4 choice falls back on its own, tested after the change before it.
  if (Is(set, 265, 257)) t.WriteAt({{0, 7}});
  if (Is(set, 333, 257)) t.WriteAt({{1, 1}});
  if (Is(set, 389, 257)) t.WriteAt({{2, 7}});
  return 1;
}

int DEVAC_SIDETRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  CAttrSet local(false);
  if (!Targets(set, kTargets, local) || !Is(set, 780, 0) || !Is(set, 266, 15)) return 1;
  const Arg v[] = {0, 1};
  AssignAttributeValues(&local, v);
  return 1;
}

int DEVAC_EXIT2TRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  static constexpr LONG kInnerTrays[] = {26, 25, kListEnd};
  CAttrSet local(false);
  if (!Targets(set, kTargets, local) || !Is(set, 798, 0) || !AttrValueIn(set, 266, kInnerTrays)) return 1;
  const Arg v[] = {0, 1};
  AssignAttributeValues(&local, v);
  return 1;
}

}  // namespace pallund
