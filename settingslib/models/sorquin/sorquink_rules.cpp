// The rule pre-check and the device-option converters of CQvDdmSorquinK.
#include "settingslib/models/sorquin/sorquink_rules.h"

#include <algorithm>

namespace sorquink {

using value_tests::Decide;
using value_tests::Is;
using value_tests::IsAny;
using value_tests::OneOf;

int WithoutMixedFinishing(CMemberLists&, CAttrSet& set, int* result) {
  const bool mixed = OneOf(GetAttrInt(&set, 320), {9, 10}) || GetAttrInt(&set, 341) == 5 ||
                     GetAttrInt(&set, 4097) == 6;
  return mixed ? 0 : Decide(result, A);
}

int DEVAC_FoldedPaperTray::Convert(LONG, const char*, CAttrSet* set) {
  if (!Is(set, 793, 0)) return 1;
  static constexpr DWORD kTargets[] = {266, 4097, 497};
  value_tests::Targets targets(set, kTargets);
  if (!targets) return 1;
  const bool needsTray = IsAny(set, 4097, {1, 6, 2, 3});
  if (needsTray && Is(set, 807, 3)) {
    const Arg values[] = {23, 0, 0};
    targets.Write(values);
  }
  if (needsTray && Is(set, 807, 4)) {
    const Arg values[] = {1, 0, 0};
    targets.Write(values);
  }
  return 1;
}

int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 481, 389, 407, 408, 409, 4116};
  value_tests::Targets targets(set, kTargets);
  if (!targets) return 1;
  static constexpr LONG kNoFeeder[] = {11, 273, 268, kListEnd};
  static constexpr LONG kOneTray[] = {273, 268, kListEnd};
  static constexpr LONG kTwoTrays[] = {11, kListEnd};
  std::span<const LONG> stale;
  if (Is(set, 810, 0))
    stale = kNoFeeder;
  else if (Is(set, 810, 1))
    stale = kOneTray;
  else if (Is(set, 810, 2))
    stale = kTwoTrays;
  else
    return 1;
  const auto put = [&](size_t at, LONG value) {
    Arg values[std::size(kTargets)];
    std::fill(std::begin(values), std::end(values), Arg(X));
    values[at] = value;
    if (at == 2) values[1] = 0;  // the interleaf sheets go off with their tray
    targets.Write(values);
  };
  if (AttrValueIn(set, 265, stale)) put(0, words::kAutoTray);
  if (AttrValueIn(set, 389, stale)) put(2, words::kAutoTray);
  for (size_t at : {3u, 4u, 5u})
    if (AttrValueIn(set, kTargets[at], stale)) put(at, words::kTray1);
  if (AttrValueIn(set, 4116, stale)) put(6, 0);
  return 1;
}

}  // namespace sorquink
