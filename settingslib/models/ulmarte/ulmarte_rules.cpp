// The rule decisions, the rule-helper facts and the device-option converter of CQvDdmUlmarte.
#include "settingslib/models/ulmarte/ulmarte_rules.h"

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/output_size_kit.h"

namespace ulmarte {

namespace {

using value_tests::Is;
using value_tests::Targets;
// Fills the places of a Write row that belong to targets the row is not about.
constexpr Arg _ = kAnyValue;

}  // namespace

bool Finisher7Or16(CMemberLists&, CAttrSet& set) {
  const LONG kind = GetAttrInt(&set, ketrov::kFinisher);
  return kind == 7 || kind == 16;
}

// Sizes outside kThickOnlySizes pass with any type. Size 43 gives A with type 1 or 2, and P with
// type 0.
int PaperTypeFitsSize(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kThickOnlySizes[] = {43, 82, 278, 279, 269, 20, 37, 27, 30, 28};
  static constexpr LONG kThickTypes[] = {1, 2};
  const LONG size = EffectiveOutputSize(set);
  // The type is read from kPaperType only when the source is kTray5; every other source is judged
  // by kApsPaperType.
  const bool fromTray5 = GetAttrInt(&set, ketrov::kPaperSource) == ketrov::kTray5;
  const LONG type = GetAttrInt(&set, fromTray5 ? ketrov::kPaperType : ketrov::kApsPaperType);
  *result = !OneOf(size, kThickOnlySizes) || OneOf(type, kThickTypes) ? A : P;
  return 1;
}

int FoldingFromTray6(CMemberLists&, CAttrSet& set, int* result) {
  // Either a nonzero folding type or Z-folding at 1 counts as folding, and only then does kTray6
  // as source give P.
  const bool folding = GetAttrInt(&set, ketrov::kFoldingType) != 0 || Is(&set, ketrov::kZFolding, 1);
  *result = folding && Is(&set, ketrov::kPaperSource, ketrov::kTray6) ? P : A;
  return 1;
}

int NoCoverFromTray5OrNotStapled(CMemberLists& owner, CAttrSet& set, int* result) {
  // The order matters: NotStapled runs only if the first decision returns 0, so a nonzero return
  // from kNoCoverFromTray5 leaves its own *result standing.
  return kNoCoverFromTray5(owner, set, result) || brund3::NotStapled(owner, set, result);
}

// Without the big tray "Tray6" leaves each tray in turn; the targets are looked up before the option.
int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  using namespace ketrov;
  // The order here fixes the columns of each Write row below: the third value, for example,
  // belongs to kBackCoverTray. Adding or moving a target means changing every row.
  static constexpr DWORD kTargets[] = {kPaperSource,  kFrontCoverTray, kBackCoverTray, kInsertSheetTray,
                                       kOhpSheets,    kOhpSheetTray,   kSeparatorTray, kApsPaperType};
  // The lambda limits the conversion to a kHighCapacityTray of 0; otherwise the function returns 1
  // before any Write.
  Targets t(set, kTargets, value_tests::GateAt::AfterTheTargets, [set] { return Is(set, kHighCapacityTray, 0); });
  if (!t) return 1;
  // The tests are independent, so one call can move several trays. The paper source falls back to
  // kAuto, the cover and insert trays to kTray1.
  if (Is(set, kPaperSource, kTray6)) t.Write({kAuto, _, _, _, _, _, _, _});
  if (Is(set, kFrontCoverTray, kTray6)) t.Write({_, kTray1, _, _, _, _, _, _});
  if (Is(set, kBackCoverTray, kTray6)) t.Write({_, _, kTray1, _, _, _, _, _});
  if (Is(set, kInsertSheetTray, kTray6)) t.Write({_, _, _, kTray1, _, _, _, _});
  // Two targets change together here: kOhpSheets goes to 0 as its tray goes to kAuto.
  if (Is(set, kOhpSheetTray, kTray6)) t.Write({_, _, _, _, 0, kAuto, _, _});
  if (Is(set, kSeparatorTray, kTray6)) t.Write({_, _, _, _, _, _, 0, _});
  return 1;
}

}  // namespace ulmarte

using namespace ulmarte;

int CQvDdmUlmarte::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  // Ownership of the scratch rule passes to EvaluateFact, so it must not be used here afterwards.
  // The three helpers differ only in the fact table they hand over.
  return EvaluateFact(std::move(scratch), set, kStapleFact);
}

int CQvDdmUlmarte::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  return EvaluateFact(std::move(scratch), set, kStapleFactA);
}

int CQvDdmUlmarte::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                   int, int) {
  return EvaluateFact(std::move(scratch), set, kPunchFact);
}
