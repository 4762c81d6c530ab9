// The hooks of CQvDdmDumarel_a's rules, its rule helpers and its device-option converters.
#include "settingslib/models/dumarel/dumarel_rules.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace dumarel {

namespace {

using rule_hooks::RowHolds;

}  // namespace

// Decides the whole rule by itself, as its spec carries neither inputs nor rows. A size outside
// the list is allowed whatever the paper type; a listed one, such as 43, passes only with type 1
// or 2.
int ThickPaperForSize(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kThickOnlySizes[] = {43, 82, 278, 279, 269, 30, 28, 37, 20, 27};
  LONG size = EffectiveOutputSize(&set);
  // Any source other than kTray5, a numbered tray included, is judged by 4102.
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  *result = !Among(size, kThickOnlySizes) || type == 1 || type == 2 ? A : P;
  return 1;
}

// The hooks here share one convention: 1 means `*result` holds the verdict, 0 leaves it unset and
// lets the rule's rows decide. So a stamp text hands over to the row that prohibits 321 = 1.
int NoStamp(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 297) > 0) return 0;
  *result = A;
  return 1;
}

int ApplicationTwo(CMemberLists& owner, CAttrSet&, int* result) {
  if (OwnerApplicationValue(owner) != 2) return 0;
  *result = A;
  return 1;
}

// Condition of the first row group of CSR_PRINTTYPEtoUSERNAME; that group allows what the second,
// unconditional one prohibits, so their order matters.
bool UserNameGiven(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1033) > 0; }

int InterleafPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, 388), apsType = GetAttrInt(&set, 4102);
  // The type is matched against the value just read, so the deciding values are the source, 481 =
  // 1 and a type other than 3. With kTray5, 388 = 1 and 481 = 1 the answer is P; with 388 = 3 it
  // is A.
  const bool refused = (apsType != 3 && RowHolds(set, {{265, words::kAutoTray}, {4102, apsType}, {481, 1}})) ||
                       (type != 3 && RowHolds(set, {{265, words::kTray5}, {388, type}, {481, 1}}));
  *result = refused ? P : A;
  return 1;
}

int InterleafFromOwnTray(CMemberLists&, CAttrSet& set, int* result) {
  // Equal trays are refused only while 481 is 1: source 1 with tray 1 gives P, source 1 with tray
  // 2 gives A.
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  const bool refused =
      source != words::kAutoTray && source == tray && RowHolds(set, {{265, source}, {389, tray}, {481, 1}});
  *result = refused ? P : A;
  return 1;
}

int NotOn9xFamily(CMemberLists& owner, CAttrSet&, int* result) {
  if (Is9xFamilyOwner(owner)) return 0;
  *result = A;
  return 1;
}

int ReportAddressGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, 1051) == 0) return 0;
  *result = A;
  return 1;
}

int JobOwnerNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  *result = A;
  // Each side fails only when its text is empty, its switch is 0 and its owner setting is 7. One
  // failing side is enough to prohibit.
  if (GetAttrStringLength(&set, 1025) == 0 && GetAttrInt(&set, 1068) == 0 && GetAttrInt(&set, 1031) == 7)
    *result = P;
  else if (GetAttrStringLength(&set, 1054) == 0 && GetAttrInt(&set, 1069) == 0 && GetAttrInt(&set, 1082) == 7)
    *result = P;
  return 1;
}

namespace {

using value_tests::Is;
bool In(LONG v, std::initializer_list<LONG> values) { return std::find(values.begin(), values.end(), v) != values.end(); }

using value_tests::Targets;

// "Tray4" or "Tray6" without its option: the paper source and the interleaf tray to "Auto", the cover and
// insert-sheet trays to "Tray1".
int ReplaceTray(CAttrSet* set, DWORD option, LONG tray) {
  // `values` below is filled by index, so this order also fixes which attribute each value is
  // written to.
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 389};
  Targets t(set, kTargets);
  if (!t || !Is(set, option, 0)) return 1;
  std::array<Arg, 5> values;
  bool changes = false;
  for (size_t i = 0; i < 5; ++i) {
    const bool held = GetAttrInt(set, kTargets[i]) == tray;
    // X leaves a target as it is. For tray 257 with 265 and 407 holding it and the rest on 1, the
    // write is {7, 1, X, X, X}.
    values[i] = held ? Arg(kTargets[i] == 265 || kTargets[i] == 389 ? 7 : 1) : Arg(X);
    changes = changes || held;
  }
  // Nothing held: nothing written.
  if (changes) t.Write(values);
  return 1;
}

}  // namespace

int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  Targets t(set, kTargets);
  if (!t || !Is(set, 775, 0) || GetAttrInt(set, 16) == 1) return 1;
  t.Write({1, X});
  // CSR_DUPLEXtoPAGECOMPOSETYPE allows 321 = 2 only with 16 = 2, so the booklet cannot stay once
  // 16 has become 1.
  if (GetAttrInt(set, 321) == 2) t.Write({X, 0});
  return 1;
}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334, 331};
  Targets t(set, kTargets);
  if (!t || !Is(set, 771, 0)) return 1;
  if (GetAttrInt(set, 331) == 2 && Is(set, 18, 1)) t.Write({X, 0});
  // Written whatever 334 holds, because CSR_HDD allows only 0 while 771 is 0.
  t.Write({0, X});
  return 1;
}

int DEVAC_SIDETRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  Targets t(set, kTargets);
  // The bin in 266 is the only test; 444 is moved with it so that the two keep naming the same
  // destination.
  if (t && Is(set, 780, 0) && GetAttrInt(set, 266) == 15) t.Write({0, 1});
  return 1;
}

int DEVAC_EXIT2TRAY::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  Targets t(set, kTargets);
  if (t && Is(set, 798, 0) && In(GetAttrInt(set, 266), {26, 25})) t.Write({0, 1});
  return 1;
}

int DEVAC_TRAYMODULESELECT::Convert(LONG, const char*, CAttrSet* set) { return ReplaceTray(set, 805, 257); }

int DEVAC_LargeTray::Convert(LONG, const char*, CAttrSet* set) { return ReplaceTray(set, 769, 11); }

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344};
  Targets t(set, kTargets);
  if (!t || !Is(set, 807, 0)) return 1;
  // The output bin, then the output selection, then the finishing items, each written on its own.
  if (GetAttrInt(set, 266) == 12) t.Write({1, X, X, X, X, X});
  // Tested separately from 266, so either attribute is corrected even when the other already holds
  // another value.
  if (In(GetAttrInt(set, 444), {1, 14})) t.Write({X, 0, X, X, X, X});
  t.Write({X, X, 0, 0, 0, 0});
  return 1;
}

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 437, 320};
  Targets t(set, kTargets);
  if (!t) return 1;
  // The pair not taken by the kind, read once.
  const std::optional<LONG> kind = value_tests::IntIn(set, 806);
  // The pair to remove is the one CSR_8K16K_PAPERSIZE prohibits for this kind: 282 and 283 for 0,
  // 257 and 258 for 1. An absent or different kind changes nothing.
  std::array<LONG, 2> pair;
  if (kind == 0)
    pair = {282, 283};
  else if (kind == 1)
    pair = {257, 258};
  else
    return 1;
  auto inPair = [&](LONG v) { return v == pair[0] || v == pair[1]; };
  // The paper size first (with the staples of a same-size output), then the output size.
  if (inPair(GetAttrInt(set, 8))) {
    // Example with kind 1: 8 = 257, 262 = 267 and 320 = 9 end as 8 = 9, 437 = 0 and 320 = 0. With
    // staple 5 instead, only the paper size changes.
    const bool staples = GetAttrInt(set, 262) == 267 && In(GetAttrInt(set, 320), {10, 9});
    t.Write({9, X, staples ? Arg(0) : Arg(X), staples ? Arg(0) : Arg(X)});
  }
  // Staples are cleared here whatever their position, since CSR_STAPLEPOSITIONtoDMPAPER_NONE
  // prohibits 1 to 8 once 262 is 267.
  if (inPair(GetAttrInt(set, 262))) t.Write({X, 267, X, 0});
  return 1;
}

int DEVAC_CONFIDENTIALUSERNAME::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  Targets t(set, kTargets);
  // Only 1 and 2 are reset, the same values CSR_PRINTTYPEtoUSERNAME prohibits without a name; 3
  // and 4 stay.
  if (t && GetAttrTextLength(set, 1033) == 0 && In(GetAttrInt(set, 334), {1, 2})) t.Write({0});
  return 1;
}

}  // namespace dumarel

using namespace dumarel;

int CQvDdmDumarel_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* trays, int* bypass, int*) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Declared after `scope`, so the rule is destroyed before the trace scope ends.
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kTrayWindow, kBypassWindow};
  // Paired with `windows` by index. SourceResults reads the tray flags as Flag(k) and the bypass
  // flags as Flag(20 + k), so swapping one list alone would exchange the two.
  int* const arrays[] = {trays, bypass};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmDumarel_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* duplex, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // A null array or a count below 1 writes nothing and still answers 1.
  if (!duplex || count < 1) return 1;
  // The array holds at most the 20 user papers; a larger count is held to them.
  UserPaperFlagsUpTo(*this, kDuplexWindow, duplex, count);
  return 1;
}

int CQvDdmDumarel_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  // The answer is a size class whose bits 0 and 1 become the flags in ClassRows. Size 8 has class
  // 2, so staple 1 at one page per sheet is allowed in landscape only.
  // CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION uses the same answer.
  return EvaluateFact(std::move(scratch), set, kStapleClassFact);
}

int CQvDdmDumarel_a::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* stacker, int* outputTray, int*) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kStackerWindow, kOutputTrayWindow};
  // Order matters as for the trays. The stacker window has an extra test: s = 1900 with l = 3500
  // fails it, as 1900 is below 2030 and 3500 above 2970.
  int* const arrays[] = {stacker, outputTray};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmDumarel_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  return EvaluateFact(std::move(scratch), set, kPunchClassFact);
}

int CQvDdmDumarel_a::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // All three switches are read with their trays first, then the first pair fed from the bypass decides; a
  // flag that reads -1 (absent) counts as set.
  static constexpr DWORD kSheets[][2] = {{404, 407}, {405, 408}, {406, 409}};
  LONG sheet[3], from[3];
  for (int i = 0; i < 3; ++i) {
    sheet[i] = GetAttrInt(set, kSheets[i][0]);
    from[i] = GetAttrInt(set, kSheets[i][1]);
  }
  // Answer 0 brings in the rows that prohibit staples or punching for certain paper types; 1 means
  // no active sheet comes from the bypass. A tray set to kTray5 does not count while its switch is
  // 0.
  for (int i = 0; i < 3; ++i)
    if (sheet[i] != 0 && from[i] == words::kTray5) return 0;
  return 1;
}

namespace {

// Whether `position` is one of the two that the sheet's orientation excludes: `acrossPair` when the sheet
// stays upright, `alongPair` otherwise.
// Read in the order pages per sheet, position, orientation.
bool ExcludedByOrientation(CAttrSet* set, DWORD positionId, const LONG (&acrossPair)[2],
                           const LONG (&alongPair)[2]) {
  const LONG pages = GetAttrInt(set, 295);
  const LONG position = GetAttrInt(set, positionId);
  // True when both tests agree: 1 page in portrait, but also 2 pages in landscape, where both are
  // false. An orientation other than kPortrait counts as landscape.
  const bool upright = Among(pages, kUprightPages) == (GetAttrInt(set, 7) == words::kPortrait);
  const LONG(&bad)[2] = upright ? acrossPair : alongPair;
  return position == bad[0] || position == bad[1];
}

}  // namespace

int CQvDdmDumarel_a::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                     int* allowed, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The verdict goes into the flag, while the return value is 1 either way. One page in portrait
  // with staple 3 gives 0, which the "Tray6" rows read through Flag(0); positions outside both
  // pairs, such as 0, give 1.
  if (allowed) *allowed = ExcludedByOrientation(set, 320, {3, 7}, {1, 5}) ? 0 : 1;
  return 1;
}

int CQvDdmDumarel_a::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                    int* allowed, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Positions 2 and 4 are excluded when upright, 1 and 3 otherwise; 0 and 5 stay allowed.
  if (allowed) *allowed = ExcludedByOrientation(set, 341, {2, 4}, {1, 3}) ? 0 : 1;
  return 1;
}
