// The hooks of CQvDdmDumarelPL_a's rules, its staple-class and user-paper operations and its device-option
// converters.
#include "settingslib/models/dumarel/dumarelpl_rules.h"

#include <initializer_list>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace dumarel::pl {

namespace {

bool In(LONG v, std::initializer_list<LONG> values) {
  for (LONG x : values)
    if (x == v) return true;
  return false;
}

}  // namespace

int StaplesByFinisherKind(CMemberLists& owner, CAttrSet& set, int* result, SaddleRow saddle) {
  CConstraintRule rule(owner, "");
  for (const RuleInput& in : kStapleClassRuleIn) rule.AddInput(in.id, in.type);
  rule.SetColumns(kOrientationCols);
  std::vector<Arg> rows;
  const auto row = [&rows](LONG staple, LONG pages, LONG port, LONG land) {
    rows.insert(rows.end(), {Arg(staple), Arg(pages), Arg(port), Arg(land)});
  };
  const auto tried = [&] {
    for (size_t at = 0; at + 4 <= rows.size(); at += 4)
      if (rule.EvaluateRow(&set, result, std::span<const Arg>(rows).subspan(at, 4)) == 1) return true;
    rows.clear();
    return false;
  };
  int bits[6] = {};
  const auto ask = [&](bool kind3) {
    if (kind3)
      MaskFlags<&CQvDdmDumarelPL_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C>(owner, set, bits);
    else
      MaskFlags<&CQvDdmDumarelPL_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B>(owner, set, bits);
  };
  const auto corners = [&](LONG allowed) {
    for (LONG staple : {2, 4, 8, 6}) row(staple, X, allowed, allowed);
  };
  if (saddle == SaddleRow::FirstAllowedKindPerStep) {
    if (GetAttrInt(&set, 807) != 3) {
      ask(false);
      corners(A);
      if (tried()) return 1;
    }
    if (GetAttrInt(&set, 807) == 3) {
      ask(true);
      row(11, X, A, A);
      corners(bits[0] || bits[1] ? A : P);
      if (tried()) return 1;
    }
  } else {
    const bool kind3 = GetAttrInt(&set, 807) == 3;
    ask(kind3);
    if (kind3 && saddle == SaddleRow::FirstAllowed) row(11, X, A, A);
    corners(!kind3 || bits[0] || bits[1] ? A : P);
    if (kind3 && saddle == SaddleRow::AfterCornersByBits) {
      const LONG saddleAllowed = bits[4] || bits[5] ? A : P;
      row(11, X, saddleAllowed, saddleAllowed);
    }
  }
  const LONG b0 = bits[0] ? A : P, b1 = bits[1] ? A : P;
  for (LONG staple : kDoubleStaples)
    for (LONG pages : kPagesPerSheet) {
      const bool alongFirst = (staple == 1 || staple == 5) == Among(pages, dumarel::kUprightPages);
      row(staple, pages, alongFirst ? b0 : b1, alongFirst ? b1 : b0);
    }
  if (tried()) return 1;
  *result = P;
  return 1;
}
int StaplesByFinisherKind(CMemberLists& owner, CAttrSet& set, int* result) {
  return StaplesByFinisherKind(owner, set, result, SaddleRow::AfterCornersByBits);
}

int NotCornerOnKind2(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 807) == 2 && In(GetAttrInt(&set, 320), {2, 4, 6, 8})) return 0;
  *result = A;
  return 1;
}

int BookletNumberWithinMaximum(CMemberLists&, CAttrSet& set, int* result) {
  const LONG maximum = GetAttrInt(&set, 1062), number = GetAttrInt(&set, 323);
  *result = GetAttrInt(&set, 496) == 0 || number <= maximum ? A : P;
  return 1;
}

int FirstInsertPositionGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 415) == 0) return 0;
  *result = A;
  return 1;
}

int FormPathAndNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 337) == 0 || GetAttrStringLength(&set, 338) == 0) return 0;
  *result = A;
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 326, 496, 4097, 1062};
  static constexpr LONG kNoTray[] = {0, kListEnd};
  CAttrSet local(false);
  if (!set || !AttrValueIn(set, 794, kNoTray) || !GatherTargets(set, kTargets, local)) return 1;
  if (GetAttrInt(set, 320) == 11) {
    const Arg v[] = {1, 0, 0, 0, X, X};
    AssignAttributeValues(&local, v);
  }
  if (GetAttrInt(set, 496) == 1) {
    const Arg v[] = {1, X, X, 0, X, X};
    AssignAttributeValues(&local, v);
  }
  if (GetAttrInt(set, 4097) == 4) {
    const Arg v[] = {1, X, X, X, 0, X};
    AssignAttributeValues(&local, v);
  }
  const Arg v[] = {X, X, X, X, X, 15};
  AssignAttributeValues(&local, v);
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  CAttrSet local(false);
  const LONG finisher = GetAttrInt(set, 807);
  if (finisher == 0) {
    static constexpr DWORD kTargets[] = {266, 320, 326, 341, 344, 444};
    if (!GatherTargets(set, kTargets, local)) return 1;
    if (In(GetAttrInt(set, 266), {12, 23, 24})) {
      const Arg v[] = {1, X, X, X, X, X};
      AssignAttributeValues(&local, v);
    }
    if (In(GetAttrInt(set, 444), {1, 14})) {
      const Arg v[] = {X, X, X, X, X, 0};
      AssignAttributeValues(&local, v);
    }
  } else if (finisher == 2) {
    static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344};
    if (!GatherTargets(set, kTargets, local)) return 1;
    if (GetAttrInt(set, 266) == 23) {
      const Arg v[] = {24, X, X, X, X, X};
      AssignAttributeValues(&local, v);
    }
    if (GetAttrInt(set, 444) == 14) {
      const Arg v[] = {X, 0, X, X, X, X};
      AssignAttributeValues(&local, v);
    }
    const LONG staple = GetAttrInt(set, 320), orientation = GetAttrInt(set, 7);
    if ((In(staple, {3, 7}) && orientation == words::kPortrait) ||
        (In(staple, {1, 5}) && orientation == words::kLandscape)) {
      const Arg v[] = {X, 0, 0, 0, X, X};
      AssignAttributeValues(&local, v);
    }
    const Arg v[] = {X, X, X, X, 0, 0};
    AssignAttributeValues(&local, v);
  }
  return 1;
}

}  // namespace dumarel::pl

using namespace dumarel::pl;

int CQvDdmDumarelPL_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* finisher, int* outputTray, int* bookletTray) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for every window.
  const PaperWindow windows[] = {dumarel::kStackerWindow, dumarel::kOutputTrayWindow, kBookletTrayWindow};
  int* const arrays[] = {finisher, outputTray, bookletTray};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmDumarelPL_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                          int, int) {
  return EvaluateFact(std::move(scratch), set, kStapleClassFactB);
}

int CQvDdmDumarelPL_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                          int, int) {
  // Without a scratch rule, or with a size input missing, the answer is 0, as the kit's facts answer.
  return EvaluateFact(std::move(scratch), set, kStapleClassFactC, [&]() -> LONG {
    const int k = UserSizeIndex(EffectiveOutputSize(set));
    if (k < 0) return 0;
    return UserPaperInWindow(*this, k + 1, kSaddleWindow) ? kSaddleUserClass : 0;
  });
}
