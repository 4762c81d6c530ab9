// The constraint rules, rule-helper facts and device-option members of CQvDdmUlmarte.
#pragma once

#include <array>

#include "settingslib/models/brund3/brund3_options.h"
#include "settingslib/models/brund3/brund3_rules.h"
#include "settingslib/models/ketrov/ketrov_finishing_rules.h"
#include "settingslib/models/ketrov/ketrov_rules.h"
#include "settingslib/models/ulmarte/ulmarte.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"

namespace ulmarte {

using namespace rule_values;
using value_tests::OneOf;

inline constexpr const char* kOwner = "CQvDdmUlmarte";

// ---- rule-helper facts over (paper size, output size); without a scratch rule they evaluate on their own.

// Staple masks: the Ketrov sizes and user sizes; "8X10" by the finisher type.
inline constexpr Arg kStapleFinisher16Rows[] = {
    X,   259, 3,
    259, 267, 3,
};
inline constexpr FactGroup kStapleTails[] = {
    {ketrov::kPaperSize, words::kUserSizeList, ketrov::kUserSizeStaples},
    {ketrov::kFinisher, ketrov::kSixteen, kStapleFinisher16Rows},
    {0, {}, ketrov::kStapleOtherFinisherRows, true},
};
inline constexpr FactSpec kStapleFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", ketrov::kSizeFactIn, {},
                                      ketrov::kStapleMaskRows, kStapleTails, 0, WithoutScratch::LocalRule};
inline constexpr FactSpec kStapleFactA{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A", ketrov::kSizeFactIn, {},
                                       ketrov::kStapleMaskRowsA, ketrov::kStapleTailsA, 0,
                                       WithoutScratch::LocalRule};
inline constexpr FactSpec kPunchFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", ketrov::kPunchFactIn, ketrov::kHoleCols,
                                     ketrov::kPunchMaskRows, ketrov::kPunchTails, 0, WithoutScratch::LocalRule};

// ---- output destination, paper type and the finisher

// The rules go on to their rows only with finisher type 7 or 16, the finisher type read once.
bool Finisher7Or16(CMemberLists& owner, CAttrSet& set);
inline constexpr const auto& kSelectionCols = ketrov::kOutputSelectionCols;

// 1. and 2. Labels and OHP film from "Tray5" (or by automatic selection) not to the output tray or the stacker.
inline constexpr Arg kSelectTypeRows[] = {
    4, 9, A, A, A, P, P,
    4, 3, A, A, A, P, P,
};
inline constexpr RuleGroup kSelectTypeGroups[] = {{0, 0, kSelectTypeRows, Finisher7Or16}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner,
                                                      ketrov::kOutputSelectTypeIn, kSelectionCols, {}, A, nullptr,
                                                      kSelectTypeGroups};
inline constexpr Arg kSelectApsRows[] = {
    7, 9, A, A, A, P, P,
    7, 3, A, A, A, P, P,
};
inline constexpr RuleGroup kSelectApsGroups[] = {{0, 0, kSelectApsRows, Finisher7Or16}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner,
                                                         ketrov::kOutputSelectApsIn, kSelectionCols, {}, A, nullptr,
                                                         kSelectApsGroups};

// A cover rule goes on to its rows only while a cover or the insert sheets come from "Tray5".
inline constexpr RuleHook kNoCoverFromTray5 = FactHook<&CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE>;

// 3. The same for a cover or insert sheet from "Tray5".
inline constexpr Arg kCoverSelectRows[] = {
    9, A, A, A, P, P,
    3, A, A, A, P, P,
};
inline constexpr RuleGroup kCoverSelectGroups[] = {{0, 0, kCoverSelectRows, Finisher7Or16}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{"CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, ketrov::kCoverOutBinIn,
                                                       kSelectionCols, {}, A, kNoCoverFromTray5, kCoverSelectGroups};

// ---- paper sizes against trays, duplex, paper type and output bin

// 4. "A1", "A2" and "10X11" need an output paper size.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner);

// 5. and 6. Trays by the effective paper size: the restricted sizes from any tray but "Tray6", the others from
// "Tray5" alone; unlisted sizes from every tray.
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 4, 11};
constexpr std::array<LONG, 7> SourceTrays(LONG size) {
  if (brund3::IsRestrictedSize(size)) return {A, A, A, A, A, A, P};
  return {P, P, P, P, P, A, P};
}
inline constexpr auto kTraySizeRows = EffectiveSizeRows<brund3::kTraySizes, 0, 7>(kSameAsPaperFirst, {}, SourceTrays);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, ketrov::kSourceSizeIn,
                                                     kTrayCols, kTraySizeRows};
// While the OHP interleaving sheets are not off.
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           ketrov::kOhpTraySizeIn, kTrayCols, kTraySizeRows, A,
                                                           nullptr, ketrov::kOhpSheetsOff};

// 7. to 9. The same for the cover and insert-sheet trays, while the cover or the sheets are on.
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4, 11};
constexpr std::array<LONG, 6> CoverTrays(LONG size) {
  const std::array<LONG, 7> all = SourceTrays(size);
  return {all[1], all[2], all[3], all[4], all[5], all[6]};
}
inline constexpr auto kCoverTraySizeRows =
    EffectiveSizeRows<brund3::kTraySizes, 1, 6>(kSameAsPaperFirst, {1}, CoverTrays);
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner,
                                                        ketrov::kFrontCoverSizeIn, kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner,
                                                       ketrov::kBackCoverSizeIn, kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         ketrov::kInsertSizeIn, kCoverTrayCols, kCoverTraySizeRows};

// 10. These sizes print one-sided only.
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER = common::OwnedBy(brund3::CSR_DUPLEXtoOUTPAPER, kOwner);

// 11. Postcards, the small photo sizes and envelopes only on thick or super-thick paper of "Tray5", else of
// the automatic selection. The rule reads its values itself.
int PaperTypeFitsSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  PaperTypeFitsSize};

// 12. Output bins by the effective paper size ("OutputTray", "Finisher", "SideJun"), with finisher type 7 or 16.
inline constexpr SizeAnswer<3> kOutBinSizes[] = {
    {70,  {A, P, A}}, {11,  {A, P, A}}, {88,  {A, P, A}}, {6,   {A, P, A}}, {43,  {P, P, A}},
    {82,  {A, P, A}}, {278, {P, P, A}}, {279, {A, P, A}}, {269, {P, P, A}}, {20,  {P, P, A}},
    {37,  {P, P, A}}, {27,  {P, P, A}}, {30,  {A, P, A}}, {28,  {A, P, A}},
};
inline constexpr auto kOutBinRows = EffectiveSizeRows(kSameAsPaperFirst, kOutBinSizes);
inline constexpr RuleGroup kOutBinGroups[] = {{0, 0, kOutBinRows, Finisher7Or16}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, ketrov::kSizeOutBinIn,
                                                ketrov::kOutBinCols, {}, A, nullptr, kOutBinGroups};

// ---- finishing by paper size

// 13. Staple positions by the helper's mask (finisher type 10's helper for type 10); an unnamed code is
// prohibited.
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION =
    common::OwnedBy(ketrov::CSR_PAPERSIZEtoSTAPLEPOSITION, kOwner);

// 14. With folding on only these effective sizes fold; finisher type 16 also folios of the smaller sizes.
inline constexpr Arg kFoldSizes16[] = {
    13,  A, A, P, P,
    7,   A, A, P, P,
    258, A, A, P, P,
    283, A, A, P, P,
};
// The finisher type is read only when none of the common rows matched.
inline constexpr auto kFoldSizeRows16 = ketrov::SizeFormRows<5>(kFoldSizes16, SizeInputs::OutputThenPaper);
inline constexpr RuleGroup kFoldSizeGroups[] = {{ketrov::kFinisher, 16, kFoldSizeRows16}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{
    "CSR_FOLDINGtoPAPERSIZE", kOwner, ketrov::kFoldingSizeIn, ketrov::kFoldingCols, ketrov::kFoldSizeRows, P,
    ketrov::FoldingOff, kFoldSizeGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 15. "A1", "A2" and "10X11" need oversize paper shown.
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE =
    common::OwnedBy(brund3::CSR_PAPERSIZEtoDISPLAYOVERSIZE, kOwner);

// ---- paper type against duplex, folding and punching

// 16. Reverse-side, thick, super-thick, OHP and label paper from "Tray5" (or asked for by automatic selection)
// print one-sided only.
inline constexpr Arg kDuplexTypeRows[] = {
    22, X,  4, A, P, P,
    1,  X,  4, A, P, P,
    2,  X,  4, A, P, P,
    3,  X,  4, A, P, P,
    9,  X,  4, A, P, P,
    X,  22, 7, A, P, P,
    X,  1,  7, A, P, P,
    X,  2,  7, A, P, P,
    X,  3,  7, A, P, P,
    X,  9,  7, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, ketrov::kDuplexTypeIn,
                                                ketrov::kDuplexCols, kDuplexTypeRows};

// 17. to 19. Folding by the paper type of "Tray5", of the automatic selection, and of a cover from "Tray5":
// thick papers only as folios, thin paper, labels and OHP film not at all.
inline constexpr Arg kFoldTrayRows[] = {
    4, 12, A, P, P, P, P,
    4, 1,  A, A, A, P, P,
    4, 2,  A, A, A, P, P,
    4, 9,  A, P, P, P, P,
    4, 3,  A, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, ketrov::kFoldTrayIn,
                                                 ketrov::kFoldTypeCols, kFoldTrayRows};
inline constexpr Arg kFoldApsRows[] = {
    7, 12, A, P, P, P, P,
    7, 1,  A, A, A, P, P,
    7, 2,  A, A, A, P, P,
    7, 9,  A, P, P, P, P,
    7, 3,  A, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, ketrov::kFoldApsIn,
                                                    ketrov::kFoldTypeCols, kFoldApsRows};
inline constexpr Arg kFoldCoverRows[] = {
    12, A, P, P, P, P,
    1,  A, A, A, P, P,
    2,  A, A, A, P, P,
    9,  A, P, P, P, P,
    3,  A, P, P, P, P,
};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner, ketrov::kFoldCoverIn,
                                                ketrov::kFoldTypeCols, kFoldCoverRows, A, kNoCoverFromTray5};

// 20. to 22. No punching of labels and OHP film, with finisher type 16 also of super-thick paper, from "Tray5",
// by automatic selection and as a cover from "Tray5"; the finisher type is read only when the first rows did
// not match.
inline constexpr Arg kPunchTrayRows[] = {
    4, 9, A, P, P, P, P, P,
    4, 3, A, P, P, P, P, P,
};
inline constexpr Arg kPunchTrayExtraRows[] = {
    4, 2, A, P, P, P, P, P,
};
inline constexpr RuleGroup kPunchTrayGroups[] = {{ketrov::kFinisher, 16, kPunchTrayExtraRows}};
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{
    "CSR_PUNCHtoPAPERTYPE", kOwner, ketrov::kPunchTrayIn, ketrov::kPunchCols, kPunchTrayRows, A, nullptr,
    kPunchTrayGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr Arg kPunchApsRows[] = {
    7, 9, A, P, P, P, P, P,
    7, 3, A, P, P, P, P, P,
};
inline constexpr Arg kPunchApsExtraRows[] = {
    7, 2, A, P, P, P, P, P,
};
inline constexpr RuleGroup kPunchApsGroups[] = {{ketrov::kFinisher, 16, kPunchApsExtraRows}};
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{
    "CSR_PUNCHtoAPSPAPERTYPE", kOwner, ketrov::kPunchApsIn, ketrov::kPunchCols, kPunchApsRows, A, nullptr,
    kPunchApsGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr Arg kPunchCoverRows[] = {
    9, A, P, P, P, P, P,
    3, A, P, P, P, P, P,
};
inline constexpr Arg kPunchCoverExtraRows[] = {
    2, A, P, P, P, P, P,
};
inline constexpr RuleGroup kPunchCoverGroups[] = {{ketrov::kFinisher, 16, kPunchCoverExtraRows}};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{
    "CSR_COVERBINtoPUNCHPOSITION", kOwner, ketrov::kPunchCoverIn, ketrov::kPunchCols, kPunchCoverRows, A,
    kNoCoverFromTray5, kPunchCoverGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 23. and 24. No stapling of labels and OHP film from "Tray5" or by automatic selection.
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE = common::OwnedBy(brund3::CSR_OUTBINtoPAPERTYPE, kOwner);
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS = common::OwnedBy(brund3::CSR_OUTBINtoPAPERTYPEAPS, kOwner);

// 25. No stapling with a label or OHP cover from "Tray5".
int NoCoverFromTray5OrNotStapled(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, brund3::kCoverTypeIn, {},
                                                  brund3::kCoverTypeRows, A, NoCoverFromTray5OrNotStapled};

// ---- OHP interleaving sheets, offset and print mode

// 26. to 28. OHP interleaving sheets not from the paper's tray (unless "Auto"), and not with offset stacking.
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN =
    common::OwnedBy(brund3::CSR_INPUTBINtoOHPINSERTSHEETBIN, kOwner);
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET =
    common::OwnedBy(brund3::CSR_OFFSETCATCHtoOHPINSERTSHEET, kOwner);
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET =
    common::OwnedBy(brund3::CSR_OFFSETUNITtoOHPINSERTSHEET, kOwner);

// 29. The normal print mode does not print at 1200 dpi.
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION = common::OwnedBy(brund3::CSR_PRINTMODEtoRESOLUTION, kOwner);

// ---- trays of saddle stitching, folding and stapling or punching

// 30. to 32. With saddle stitching covers and insert sheets not from "Tray6".
inline constexpr Arg kSaddleTrayRows[] = {
    5, 1, A, A, A, A, A, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, ketrov::kSaddleFrontIn, kCoverTrayCols, kSaddleTrayRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, ketrov::kSaddleBackIn, kCoverTrayCols, kSaddleTrayRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, ketrov::kSaddleInsertIn, kCoverTrayCols,
    kSaddleTrayRows};

// 33. Folded or Z-folded paper not from "Tray6". The rule reads its values itself.
int FoldingFromTray6(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, {}, {}, {}, A, FoldingFromTray6};

// 34. to 41. Paper, covers and insert sheets from "Tray6" only where the helper allows the staple or punch
// position.
inline constexpr Arg kTray6Rows[] = {
    11, Flag(0),
};
inline constexpr Arg kTray6OnRows[] = {
    1, 11, Flag(0),
};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, ketrov::kSourceIn, {},
                                                       kTray6Rows, A, nullptr, {}, ketrov::kStapleTrayFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             ketrov::kFrontCoverTrayIn, {}, kTray6OnRows, A, nullptr,
                                                             {}, ketrov::kStapleTrayFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                            ketrov::kBackCoverTrayIn, {}, kTray6OnRows, A, nullptr,
                                                            {}, ketrov::kStapleTrayFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              ketrov::kInsertSheetTrayIn, {}, kTray6OnRows, A,
                                                              nullptr, {}, ketrov::kStapleTrayFlag};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, ketrov::kSourceIn, {},
                                                      kTray6Rows, A, nullptr, {}, ketrov::kPunchTrayFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoPUNCHPOSITION{"CSR_FRONTCOVERTRAYtoPUNCHPOSITION", kOwner,
                                                            ketrov::kFrontCoverTrayIn, {}, kTray6OnRows, A, nullptr,
                                                            {}, ketrov::kPunchTrayFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoPUNCHPOSITION{"CSR_BACKCOVERTRAYtoPUNCHPOSITION", kOwner,
                                                           ketrov::kBackCoverTrayIn, {}, kTray6OnRows, A, nullptr,
                                                           {}, ketrov::kPunchTrayFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoPUNCHPOSITION{"CSR_INSERTSHEETTRAYtoPUNCHPOSITION", kOwner,
                                                             ketrov::kInsertSheetTrayIn, {}, kTray6OnRows, A, nullptr,
                                                             {}, ketrov::kPunchTrayFlag};

// ---- device converters: the print settings brought in line with the device options; each answers 1.

using brund3::DEVAC_FinisherA;
using brund3::DEVAC_LongPaperSupport;
using brund3::DEVAC_PaperSizeGroup;
using brund3::DEVAC_RestrictColorMode;
// Without the big tray the "Tray6" settings fall back and OHP interleaving sheets from it are switched off.
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace ulmarte
