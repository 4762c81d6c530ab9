// The rule hooks and device options of the Tembrol fax line.
#include "settingslib/models/tembrol/tembrolfax_rules.h"

namespace tembrol::fax {

int LongEdgeShorter(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 556) >= GetAttrInt(&set, 555)) return 0;
  *result = P;
  return 1;
}

void ResetLackingSizes(CAttrSet* set, std::span<const LONG> lacks) {
  static constexpr DWORD kTargets[] = {8, 262};
  CAttrSet local(false);
  if (lacks.empty() || !GatherTargets(set, kTargets, local)) return;
  const Arg values[] = {AttrValueIn(set, 8, lacks) ? Arg(9) : Arg(kAnyValue),
                        AttrValueIn(set, 262, lacks) ? Arg(kSameAsPaperSize) : Arg(kAnyValue)};
  AssignAttributeValues(&local, values);
}

namespace {

// The sizes each paper-size group lacks.
constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 258, 257, 283, 282, kListEnd};
constexpr LONG kGroup2Lacks[] = {43, 73, 6, 7, 259, 280, 82, kListEnd};
constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 258, 257, 283, 282, 82, kListEnd};
// The 8K and 16K sizes each kind lacks.
constexpr LONG kKaiWLacks[] = {282, 283, kListEnd};
constexpr LONG kKaiLacks[] = {257, 258, kListEnd};

}  // namespace

std::span<const LONG> GroupLacks(const CAttrSet* set, std::span<const LONG> g1, std::span<const LONG> g2,
                                 std::span<const LONG> g034) {
  switch (GetAttrType(set, 804) == kAttrInt ? GetAttrInt(set, 804) : -1) {
    case 1:
      return g1;
    case 2:
      return g2;
    case 0:
    case 3:
    case 4:
      return g034;
    default:
      return {};
  }
}

int DEVAC_PaperSizeGroup::Convert(LONG, const char*, CAttrSet* set) {
  ResetLackingSizes(set, GroupLacks(set, kGroup1Lacks, kGroup2Lacks, kGroup034Lacks));
  return 1;
}

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  if (GetAttrType(set, 437) == 0) return 1;
  const LONG kind = GetAttrType(set, 806) == kAttrInt ? GetAttrInt(set, 806) : -1;
  if (kind == 0) ResetLackingSizes(set, kKaiWLacks);
  if (kind == 1) ResetLackingSizes(set, kKaiLacks);
  return 1;
}

}  // namespace tembrol::fax

namespace tembrol::fax2 {

namespace {

constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 258, 257, 283, 282, kListEnd};
constexpr LONG kGroup2Lacks[] = {43, 73, 71, 6, 7, 259, 280, 82, kListEnd};
constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 71, 258, 257, 283, 282, 82, kListEnd};

}  // namespace

int DEVAC_PaperSizeGroup::Convert(LONG, const char*, CAttrSet* set) {
  fax::ResetLackingSizes(set, fax::GroupLacks(set, kGroup1Lacks, kGroup2Lacks, kGroup034Lacks));
  return 1;
}

}  // namespace tembrol::fax2
