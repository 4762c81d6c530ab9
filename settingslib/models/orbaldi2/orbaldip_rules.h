// The constraint rules of CQvDdmOrbaldiP, its staple-position fact and its device-option rules.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "settingslib/models/orbaldi/orbaldi_facts.h"
#include "settingslib/models/orbaldi/orbaldi_rules.h"
#include "settingslib/models/orbaldi2/orbaldip.h"
#include "settingslib/models/tembrol/tembrol_rules.h"
#include "settingslib/models/teskar4/teskar4_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldip {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmOrbaldiP";

// ---- output size, paper source, paper size and staple position

// 1. "A1", "A2" and "10X11" print onto another output size.
inline constexpr Arg kOutputPaperRows[] = {
    270, kSameAsPaperSize, P,
    66,  kSameAsPaperSize, P,
    45,  kSameAsPaperSize, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner,
                                                         orbaldi::kOutputPaperIn, {}, kOutputPaperRows};

// 2 to 6. The trays each printed size comes from: the paper, the OHP insert sheets (while they are on, and
// without the long sizes), the covers and the insert sheets. The long paper sizes print on the long output
// sizes; A6, B6 and the cards come from "Tray1" and automatic selection too with the small feeder (9486).
inline constexpr LONG kTraySizes[] = {11, 8,   12,  6,  259, 280, 14,  5,  276, 3,  281, 44,  260, 261, 258,
                                      257, 283, 282, 278, 279, 73, 20, 37, 27, 30, 28, 307, 308, 309, 310};
inline constexpr LONG kTrayOutputSizes[] = {11,  8,   12,  6,   259, 280, 14, 5,  276, 3,  281, 44, 260, 261,
                                            258, 257, 283, 282, 278, 279, 73, 20, 37,  27, 30, 28, 311, 312};
inline constexpr size_t kShortTraySizes = 26;
inline constexpr LONG kSmallFeederSizes[] = {70, 88, 43, 82};
// Answers for the sources Auto, "Tray1", "Tray2", "Tray3", "Tray4", "Tray5", "Tray6".
constexpr std::array<LONG, 7> TrayAnswers(LONG size, bool smallFeeder) {
  for (LONG s : {11, 8, 12, 6, 14, 5, 3, 258, 257, 283, 282})
    if (s == size) return {A, A, A, A, A, A, P};
  if (size == 260 || size == 261) return {A, P, A, A, A, A, P};
  for (LONG s : kSmallFeederSizes)
    if (s == size && smallFeeder) return {A, A, P, P, P, A, P};
  return {P, P, P, P, P, A, P};
}
// Rows over (262, 8, `Switch` more inputs at 1, answers): the paper sizes with "SameAsPaperSize", the output
// sizes with any paper, then the small sizes both ways; without the Auto column for the cover trays.
template <bool Long, bool SmallFeeder, size_t Switch, size_t Cols>
constexpr auto TraySizeRows() {
  constexpr size_t kPaper = Long ? std::size(kTraySizes) : kShortTraySizes;
  constexpr size_t kOutput = Long ? std::size(kTrayOutputSizes) : kShortTraySizes;
  constexpr size_t kStride = 2 + Switch + Cols;
  std::array<Arg, (kPaper + kOutput + 2 * std::size(kSmallFeederSizes)) * kStride> rows{};
  size_t at = 0;
  auto line = [&](Arg output, Arg paper, LONG size) {
    rows[at++] = output;
    rows[at++] = paper;
    for (size_t k = 0; k < Switch; ++k) rows[at++] = 1;
    const std::array<LONG, 7> answers = TrayAnswers(size, SmallFeeder);
    for (size_t c = 7 - Cols; c < 7; ++c) rows[at++] = answers[c];
  };
  for (size_t i = 0; i < kPaper; ++i) line(kSameAsPaperSize, kTraySizes[i], kTraySizes[i]);
  for (size_t i = 0; i < kOutput; ++i) line(kTrayOutputSizes[i], X, kTrayOutputSizes[i]);
  for (LONG s : kSmallFeederSizes) line(kSameAsPaperSize, s, s);
  for (LONG s : kSmallFeederSizes) line(s, X, s);
  return rows;
}
inline constexpr auto kSourceSizeRows = TraySizeRows<true, false, 0, 7>();
inline constexpr auto kSourceSizeFeederRows = TraySizeRows<true, true, 0, 7>();
inline constexpr RuleGroup kSourceSizeGroups[] = {{9486, 1, kSourceSizeFeederRows}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, orbaldi::kSourceSizeIn,
                                                     orbaldi::kSourceCols, kSourceSizeRows, 1, nullptr,
                                                     kSourceSizeGroups};
inline constexpr auto kOhpSizeRows = TraySizeRows<false, false, 0, 7>();
inline constexpr auto kOhpSizeFeederRows = TraySizeRows<false, true, 0, 7>();
inline constexpr RuleGroup kOhpSizeGroups[] = {{9486, 1, kOhpSizeFeederRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           orbaldi::kOhpTraySizeIn, orbaldi::kSourceCols,
                                                           kOhpSizeRows, 1, orbaldi::OhpSheetsOff, kOhpSizeGroups};
inline constexpr auto kCoverSizeRows = TraySizeRows<true, false, 1, 6>();
inline constexpr auto kCoverSizeFeederRows = TraySizeRows<true, true, 1, 6>();
inline constexpr RuleGroup kCoverSizeGroups[] = {{9486, 1, kCoverSizeFeederRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner,
                                                        tembrol::kFrontCoverTrayIn, orbaldi::kCoverTrayCols,
                                                        kCoverSizeRows, 1, nullptr, kCoverSizeGroups};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner,
                                                       tembrol::kBackCoverTrayIn, orbaldi::kCoverTrayCols,
                                                       kCoverSizeRows, 1, nullptr, kCoverSizeGroups};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         tembrol::kInsertSheetTrayIn, orbaldi::kCoverTrayCols,
                                                         kCoverSizeRows, 1, nullptr, kCoverSizeGroups};

// 7. A6, cards, envelopes and the long sizes print one-sided only.
inline constexpr LONG kSimplexSizes[] = {70, 43, 82, 278, 279, 73, 20, 37, 27, 30, 28};
inline constexpr auto kDuplexOutRows = words::GeneratedRows<5, 2 * std::size(kSimplexSizes) + 6>([](auto line) {
  for (LONG s : kSimplexSizes) line({kSameAsPaperSize, s, A, P, P});
  for (LONG s : {307, 308, 309, 310}) line({kSameAsPaperSize, s, A, P, P});
  for (LONG s : kSimplexSizes) line({s, X, A, P, P});
  for (LONG s : {311, 312}) line({s, X, A, P, P});
});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, tembrol::kDuplexOutIn,
                                               tembrol::kDuplexCols, kDuplexOutRows};

// 8. Cards and envelopes only on thick paper, the long sizes only on thick paper without "SuperThick3", of the
// tray or of the automatic selection.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 9. The long sizes reach no bin; with the finisher of kind 7 the oversize papers and with the finishers of
// kinds 7 and 3 the small ones only the face-up bin.
inline constexpr Arg kOutBinCols[] = {15, 23, 12};
inline constexpr LONG kOversizeSizes[] = {260, 261};
inline constexpr LONG kSmallBinSizes[] = {70, 11, 88, 6, 43, 82, 278, 279, 73, 20, 37, 27, 30, 28};
inline constexpr auto kOversizeBinRows = tembrol::SizeRows<kOversizeSizes, 0, 3>({}, {A, P, P});
inline constexpr auto kSmallBinRows = tembrol::SizeRows<kSmallBinSizes, 0, 3>({}, {A, P, P});
inline constexpr Arg kLongBinRows[] = {
    kSameAsPaperSize, 307, P, P, P,
    kSameAsPaperSize, 308, P, P, P,
    kSameAsPaperSize, 309, P, P, P,
    kSameAsPaperSize, 310, P, P, P,
    311,              X,   P, P, P,
    312,              X,   P, P, P,
};
inline constexpr auto kOutBinFinisher3Rows = words::Rows(kSmallBinRows, kLongBinRows);
inline constexpr auto kOutBinFinisher7Rows = words::Rows(kOversizeBinRows, kOutBinFinisher3Rows);
inline constexpr RuleGroup kOutBinSizeGroups[] = {
    {807, 7, kOutBinFinisher7Rows},
    {807, 3, kOutBinFinisher3Rows},
};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, tembrol::kOutBinSizeIn, kOutBinCols,
                                                kLongBinRows, 1, nullptr, kOutBinSizeGroups};

// The staple positions by printed size: the base's sizes, a user paper size allowing all, then "8X10" (and
// "12X18" with the finisher of kind 3).
inline constexpr Arg kStapleUserRows[] = {
    X, X, 35,
};
inline constexpr FactGroup kStapleTails[] = {
    {8, words::kUserSizeList, kStapleUserRows},
    {807, orbaldi::kThreeList, orbaldi::kStapleFinisher3Rows, true},
    {0, {}, orbaldi::kStapleOtherFinisherRows, true},
};
inline constexpr FactSpec kStaplePositionFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", tembrol::kStapleFactIn, {},
                                              orbaldi::kStapleFactRows, kStapleTails, 0, WithoutScratch::LocalRule};

// ---- positions, bins, resolution, print type and finisher

// 1. Staple positions the printed size allows, by the bits of this class's staple fact; other codes are
// prohibited.
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, orbaldi::kStaplePositionIn, {}, orbaldi::kStaplePositionRows, 0,
    nullptr, {}, MaskFlags<&CQvDdmOrbaldiPL_uKRW::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 2. "A1", "A2" and "10X11" need the oversize display.
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{"CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner,
                                                         orbaldi::kOversizeIn, {}, orbaldi::kOversizeDisplayRows};

// 3. No separator sheets with the long paper sizes.
inline constexpr RuleInput kSeparatorSizeIn[] = {{262}, {8}, {4116}};
inline constexpr Arg kSeparatorCols[] = {0, 1, 3, 2, 257, 4, 11};
inline constexpr Arg kSeparatorSizeRows[] = {
    X, 307, A, P, P, P, P, P, P,
    X, 308, A, P, P, P, P, P, P,
    X, 309, A, P, P, P, P, P, P,
    X, 310, A, P, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSEPARATOR_SHEET{"CSR_PAPERSIZEtoSEPARATOR_SHEET", kOwner, kSeparatorSizeIn,
                                                         kSeparatorCols, kSeparatorSizeRows};

// 4. Automatic selection of thin paper not from "Tray1" to "Tray4".
inline constexpr RuleInput kSourceApsTypeIn[] = {{4102}, {265}};
inline constexpr Arg kSourceApsTypeRows[] = {
    12, 1,   P,
    12, 3,   P,
    12, 2,   P,
    12, 257, P,
};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERTYPEAPS{"CSR_PAPERSOURCEtoPAPERTYPEAPS", kOwner, kSourceApsTypeIn,
                                                        {}, kSourceApsTypeRows};

// 5 to 7. The heaviest paper and labels from "Tray5", asked for by automatic selection, or as covers from
// "Tray5", by the output selection with the finisher of kind 7 or 3.
inline constexpr RuleGroup kSelectTypeGroups[] = {{0, 0, orbaldi::kSelectTypeFinisher73Rows, orbaldi::Finisher7or3}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, orbaldi::kSelectTypeIn,
                                                      orbaldi::kOutputSelectCols, {}, 1, nullptr, kSelectTypeGroups};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS =
    common::OwnedBy(orbaldi::CSR_OUTPUTSELECTtoPAPERTYPEAPS, kOwner);
inline constexpr RuleHook kCoverFromTray5 = FactHook<&CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE>;
inline constexpr RuleGroup kCoverSelectTypeGroups[] = {
    {0, 0, orbaldi::kCoverSelectTypeFinisher73Rows, orbaldi::Finisher7or3}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, orbaldi::kCoverSelectTypeIn, orbaldi::kOutputSelectCols, {}, 1,
    kCoverFromTray5, kCoverSelectTypeGroups};

// 8 to 10. While stapling, "Tray5" (or automatic selection) feeds no labels, OHP film or the heaviest paper: as
// paper, or as covers from "Tray5".
inline constexpr Arg kStapleTypeRows[] = {
    4, 9,  P,
    4, 3,  P,
    4, 84, P,
    4, 85, P,
};
inline constexpr RuleGroup kStapleTypeGroups[] = {{0, 0, kStapleTypeRows, orbaldi::Stapling}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, orbaldi::kStapleTypeIn, {}, {}, 1,
                                                nullptr, kStapleTypeGroups};
inline constexpr Arg kStapleApsTypeRows[] = {
    7, 9, P,
    7, 3, P,
};
inline constexpr RuleGroup kStapleApsTypeGroups[] = {{0, 0, kStapleApsTypeRows, orbaldi::Stapling}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, orbaldi::kStapleApsTypeIn, {},
                                                   {}, 1, nullptr, kStapleApsTypeGroups};
inline constexpr Arg kCoverStapleTypeRows[] = {
    9,  P,
    3,  P,
    84, P,
    85, P,
};
inline constexpr RuleGroup kCoverStapleTypeGroups[] = {{0, 0, kCoverStapleTypeRows, orbaldi::Stapling}};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, orbaldi::kCoverStapleTypeIn, {},
                                                  {}, 1, kCoverFromTray5, kCoverStapleTypeGroups};

// 11. The automatic resolution choice prints neither "A1", "A2" nor the long sizes.
inline constexpr RuleInput kResolutionSizeIn[] = {{443}, {8}};
inline constexpr Arg kResolutionSizeRows[] = {
    4, 270, P,
    4, 66,  P,
    4, 307, P,
    4, 308, P,
    4, 309, P,
    4, 310, P,
};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE{"CSR_RESOLUTIONtoPAPERSIZE", kOwner, kResolutionSizeIn, {},
                                                    kResolutionSizeRows};

// 12 to 15. "Tray6" as paper, cover or insert-sheet tray only with the punch positions the tray fact allows.
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION = common::OwnedBy(orbaldi::CSR_INPUTBINtoPUNCHPOSITION, kOwner);
inline constexpr FlagProvider kTrayPunchFlag = FactFlag<&CQvDdmOrbaldiPL_uKRW::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>;
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoPUNCHPOSITION{"CSR_FRONTCOVERTRAYtoPUNCHPOSITION", kOwner,
                                                            orbaldi::kFrontCoverTrayIn, {}, orbaldi::kCoverTray6Rows,
                                                            1, nullptr, {}, kTrayPunchFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoPUNCHPOSITION{"CSR_BACKCOVERTRAYtoPUNCHPOSITION", kOwner,
                                                           orbaldi::kBackCoverTrayIn, {}, orbaldi::kCoverTray6Rows, 1,
                                                           nullptr, {}, kTrayPunchFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoPUNCHPOSITION{
    "CSR_INSERTSHEETTRAYtoPUNCHPOSITION", kOwner, orbaldi::kInsertSheetTrayIn, {}, orbaldi::kCoverTray6Rows, 1,
    nullptr, {}, kTrayPunchFlag};

// 16. A sample print needs collation.
inline constexpr RuleInput kPrintTypeCollateIn[] = {{334}, {18}};
inline constexpr Arg kPrintTypeCollateRows[] = {
    2, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE{"CSR_PRINTTYPEtoCOLLATE", kOwner, kPrintTypeCollateIn, {},
                                                 kPrintTypeCollateRows};

// 17, 18. Switched off.
inline constexpr RuleSpec CSR_PRINTTYPEtoDOCUMENTNAME{"CSR_PRINTTYPEtoDOCUMENTNAME", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX{"CSR_BARCODEMODEtoSHINTENBOX", kOwner, {}, {}, {}};

// 19. Without hard disk and RAM disk only printing at once.
inline constexpr RuleSpec CSR_HDD = common::OwnedBy(teskar4::CSR_HDD, kOwner);

// 20. The long sizes only without a finisher.
int LongPaperWithFinisher(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FINISHER{"CSR_FINISHER", kOwner, {}, {}, {}, 1, LongPaperWithFinisher};

// ---- device options

inline constexpr RuleInput kHddFinisherIn[] = {{771}, {807}};
inline constexpr Arg kHddFinisherRows[] = {
    0, 7, P,
    0, 3, P,
};
inline constexpr RuleSpec DEVCSR_HDDtoFINISHER{"DEVCSR_HDDtoFINISHER", kOwner, kHddFinisherIn, {}, kHddFinisherRows};
inline constexpr RuleSpec DEVCSR_RAMDisktoHDD = common::OwnedBy(teskar4::DEVCSR_RAMDisktoHDD, kOwner);
inline constexpr RuleInput kRamDiskMemoryIn[] = {{1429}, {803}};
inline constexpr Arg kRamDiskMemoryRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec DEVCSR_RAMDisktoMEMORY{"DEVCSR_RAMDisktoMEMORY", kOwner, kRamDiskMemoryIn, {},
                                                 kRamDiskMemoryRows};
inline constexpr RuleInput kTrayModuleFinisherIn[] = {{805}, {807}};
inline constexpr Arg kTrayModuleFinisherRows[] = {
    0, 7, P,
    1, 7, P,
    0, 3, P,
    1, 3, P,
};
inline constexpr RuleSpec DEVCSR_TRAYMODULEtoFINISHER{"DEVCSR_TRAYMODULEtoFINISHER", kOwner, kTrayModuleFinisherIn,
                                                      {}, kTrayModuleFinisherRows};
inline constexpr RuleInput kTrayModuleBigTrayIn[] = {{805}, {810}};
inline constexpr Arg kTrayModuleBigTrayRows[] = {
    0, 1, P,
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_TRAYMODULEtoBIGTRAY{"DEVCSR_TRAYMODULEtoBIGTRAY", kOwner, kTrayModuleBigTrayIn, {},
                                                     kTrayModuleBigTrayRows};
// The booklet tray needs the finisher of kind 3, which on the other models needs it.
bool BookletTrayRequired(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kFinisherBookletIn[] = {{807}, {794}};
inline constexpr Arg kFinisherBookletRows[] = {
    0, 1, P,
    7, 1, P,
};
inline constexpr Arg kFinisherBookletRequiredRows[] = {
    0, 1, P,
    7, 1, P,
    3, 0, P,
};
inline constexpr RuleGroup kFinisherBookletGroups[] = {{0, 0, kFinisherBookletRequiredRows, BookletTrayRequired}};
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOwner, kFinisherBookletIn, {},
                                                       kFinisherBookletRows, 1, nullptr, kFinisherBookletGroups};
// Only these finishers with these punch units; no pair outside them.
inline constexpr Arg kFinisherPunchRows[] = {
    0, 0, A,
    7, 0, A,
    3, 1, A,
    3, 3, A,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, orbaldi::kFinisherPunchIn,
                                                     {}, kFinisherPunchRows, 0};
// The inner output tray excludes a finisher.
inline constexpr RuleInput kExit2FinisherIn[] = {{798}, {807}};
inline constexpr Arg kExit2FinisherRows[] = {
    1, 7, P,
    1, 3, P,
};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner, kExit2FinisherIn, {},
                                                 kExit2FinisherRows};

}  // namespace orbaldip
