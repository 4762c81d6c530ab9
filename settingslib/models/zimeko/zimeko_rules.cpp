// The rule decisions, rule helpers and device-option converters of CQvDdmZimeko.
#include "settingslib/models/zimeko/zimeko_rules.h"

#include <initializer_list>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace zimeko {

namespace {

using ketrov::OneOf;

using value_tests::Is;
using value_tests::IsAny;
using value_tests::Targets;

}  // namespace

bool FinisherWithoutSideTray(CMemberLists&, CAttrSet& set) {
  return GetAttrInt(&set, kFinisher) != 0 && GetAttrInt(&set, kSideTray) == 0;
}
bool FinisherElevenWithSideTray(CMemberLists&, CAttrSet& set) {
  return Is(&set, kFinisher, 11) && Is(&set, kSideTray, 1);
}
bool FinisherElevenWithoutSideTray(CMemberLists&, CAttrSet& set) {
  return GetAttrInt(&set, kFinisher) == 11 && GetAttrInt(&set, kSideTray) == 0;
}
bool Finisher7Or17(CMemberLists&, CAttrSet& set) { return OneOf(GetAttrInt(&set, kFinisher), {7, 17}); }

void StapleMaskByFinisherType(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const bool eleven = GetAttrInt(&set, kFinisher) == 11;
  if (eleven)
    MaskFlags<&CQvDdmTolvar::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A>(owner, set, flags);
  else
    MaskFlags<&CQvDdmTolvar::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>(owner, set, flags);
  flags[2] = !eleven && (flags[0] || flags[1]) ? 1 : 0;
}

int PaperTypeFitsSize(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kEnvelopes[] = {20, 27, 28, 30, 31, 37, 71, 73, 74, 269, 271, 272, 419, 420};
  static constexpr LONG kPostcards[] = {43, 82, 278, 279};
  static constexpr LONG kPostcardTypes[] = {1, 7, 2, 8, 84, 85, 18, 26};
  static constexpr LONG kLongTypes[] = {1, 7, 2, 8};
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  const bool fromTray5 = GetAttrInt(&set, kPaperSource) == 4;
  const LONG type = GetAttrInt(&set, fromTray5 ? kPaperType : kApsPaperType);
  if (OneOf(size, kEnvelopes))
    *result = type == 26 ? A : P;
  else if (OneOf(size, kPostcards))
    *result = OneOf(type, kPostcardTypes) ? A : P;
  else if (OneOf(size, kLongSizes))
    *result = OneOf(type, kLongTypes) ? A : P;
  else
    *result = A;
  return 1;
}

int FoldingReachesBin(CMemberLists&, CAttrSet& set, int* result) {
  const LONG bin = GetAttrInt(&set, kOutputBin);
  if (IsAny(&set, kFoldingType, {4, 5, 7}))
    *result = bin == (IsAny(&set, kFinisher, {7, 17}) ? 12 : 21) ? A : P;
  else if (IsAny(&set, kFoldingType, {2, 3}))
    *result = bin == 20 ? A : P;
  else if (Is(&set, kZFolding, 1))
    *result = bin == 23 || bin == 12 ? A : P;
  else
    *result = A;
  return 1;
}

int WithoutMixedSize(CMemberLists&, CAttrSet& set, int* result) {
  if (OneOf(GetAttrInt(&set, kStaplePosition), kMixedStaples) || Is(&set, kPunchPosition, 1542)) return 0;
  *result = A;
  return 1;
}

int FoldingOff(CMemberLists&, CAttrSet& set, int* result) {
  if (!Is(&set, kFoldingType, 0)) return 0;
  *result = A;
  return 1;
}

// ---- device converters

namespace {

using ketrov::kPairedPaperSize, ketrov::kFoldingDirection, ketrov::kLongPaper;

constexpr Arg _ = kAnyValue;
constexpr LONG kStapleLessCodes[] = {4353, 4355, 4356, 4610, 4611, 4612, 4867, 4870, 5124, 5638, 5895};
constexpr LONG kStapledCodes[] = {257, 259, 260, 514, 515, 516, 771, 774, 1028};

}  // namespace

int DEVAC_LongPaperSupport::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kPaperSize, kOutputPaperSize, kPairedPaperSize};
  Targets t(set, kTargets);
  if (!t) return 1;
  if (Is(set, kLongPaper, 0)) {
    if (OneOf(GetAttrInt(set, kPaperSize), kLongSizes)) t.Write(std::array<Arg, 3>{9, _, 8});
    if (OneOf(GetAttrInt(set, kOutputPaperSize), kLongSizes)) t.Write(std::array<Arg, 3>{_, 267, _});
  }
  // The support asked again for the second step.
  if (Is(set, kLongPaper, 1) && !Is(set, kFinisher, 0) && Is(set, kSideTray, 0) &&
      OneOf(GetAttrInt(set, kOutputPaperSize), kLongSizes))
    t.Write(std::array<Arg, 3>{_, 267, _});
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kStapleTargets[] = {kOutputBin, kOutputSelection, kStaplePosition, kPunchPosition};
  static constexpr DWORD kFolderTargets[] = {kOutputBin, kOutputSelection, kFoldingType, kStaplePosition};
  static constexpr DWORD kStapleTarget[] = {kStaplePosition};
  auto stapleLess = [set] { return OneOf(GetAttrInt(set, kStaplePosition), kStapleLessCodes); };
  // Each step asks the finisher type anew; a step whose targets are not all there ends the update.
  if (Is(set, kFinisher, 0)) {
    Targets t(set, kStapleTargets);
    if (!t) return 1;
    if (IsAny(set, kOutputBin, {12, 23, 24})) t.Write(std::array<Arg, 4>{1, _, _, _});
    if (IsAny(set, kOutputSelection, {14, 1})) t.Write(std::array<Arg, 4>{_, 0, _, _});
    t.Write(std::array<Arg, 4>{_, _, 0, 0});
  }
  if (Is(set, kFinisher, 11)) {
    Targets t(set, kStapleTargets);
    if (!t) return 1;
    if (IsAny(set, kOutputBin, {23, 24})) t.Write(std::array<Arg, 4>{12, _, _, _});
    if (stapleLess()) t.Write(std::array<Arg, 4>{_, _, 0, _});
    t.Write(std::array<Arg, 4>{_, 0, _, 0});
  }
  auto folder = [&](bool stapleLessStep) {
    Targets t(set, kFolderTargets);
    if (!t) return false;
    if (Is(set, kOutputBin, 23)) t.Write(std::array<Arg, 4>{Is(set, kPunchPosition, 0) ? 24 : 12, _, _, _});
    if (Is(set, kOutputSelection, 14)) t.Write(std::array<Arg, 4>{_, 0, _, _});
    if (Is(set, kFoldingType, 4) && Is(set, kFoldingDirection, 1)) t.Write(std::array<Arg, 4>{_, _, 0, _});
    if (stapleLessStep && stapleLess()) t.Write(std::array<Arg, 4>{_, _, _, 0});
    return true;
  };
  if (Is(set, kFinisher, 7) && !folder(true)) return 1;
  if (Is(set, kFinisher, 17) && !folder(false)) return 1;
  if (Is(set, kFinisher, 16)) {
    Targets t(set, kStapleTarget);
    if (t && stapleLess()) t.Write(std::array<Arg, 1>{0});
  }
  return 1;
}

int DEVAC_PAPERSTAPLINGFINISHER::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {kStaplePosition};
  static constexpr LONG kElevenSizes[] = {259, 280, 276, 281, 11, 44};
  static constexpr LONG kFolderSizes[] = {11};
  Targets t(set, kTargets);
  if (!t) return 1;
  // The finisher type asked by each step in turn.
  std::span<const LONG> sizes;
  if (Is(set, kFinisher, 11))
    sizes = kElevenSizes;
  else if (IsAny(set, kFinisher, {7, 16}))
    sizes = kFolderSizes;
  else
    return 1;
  // The output size, read once; the paper size whenever the output size is not one of the sizes.
  const LONG output = GetAttrInt(set, kOutputPaperSize);
  const bool unstapled =
      OneOf(output, sizes) || (OneOf(GetAttrInt(set, kPaperSize), sizes) && output == words::kSameAsPaperSize);
  if (unstapled && OneOf(GetAttrInt(set, kStaplePosition), kStapledCodes)) t.Write(std::array<Arg, 1>{0});
  return 1;
}

}  // namespace zimeko

using namespace zimeko;

int CQvDdmZimeko::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                   int, int) {
  Sleep(0);  // every test slot yields first
  return EvaluateFact(std::move(scratch), set, zimeko::kStapleFact);
}

int CQvDdmZimeko::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                  int, int) {
  Sleep(0);  // every test slot yields first
  return EvaluateFact(std::move(scratch), set, zimeko::kPunchFact);
}

int CQvDdmZimeko::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                  int* result, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (result) *result = IsAny(set, kStaplePosition, {257, 514, 4353, 4610}) ? 0 : 1;
  return 1;
}
