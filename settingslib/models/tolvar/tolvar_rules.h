// The constraint rules, rule-helper facts and device-option members of CQvDdmTolvar.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/ketrov/ketrov_finishing_rules.h"
#include "settingslib/models/ketrov/ketrov_rules.h"
#include "settingslib/models/ketrov/ketrov_vocabulary.h"
#include "settingslib/models/tolvar/tolvar.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/turn_blocks_kit.h"

namespace tolvar {

using namespace rule_values;
using ketrov::kApsPaperType, ketrov::kBindingSide, ketrov::kDuplex, ketrov::kFinisher, ketrov::kFoldingType,
    ketrov::kOutputBin, ketrov::kOutputPaperSize, ketrov::kOutputSelection, ketrov::kPaperSize,
    ketrov::kPaperSource, ketrov::kPaperType, ketrov::kPunchPosition, ketrov::kSideTray, ketrov::kStaplePosition,
    ketrov::kZFolding, ketrov::kDisplayOversize;

inline constexpr const char* kOwner = "CQvDdmTolvar";
inline constexpr DWORD kEnvelopeTray = 9473;

// One row per code, made by `line(code)`.
template <size_t Stride, size_t N, class Line>
constexpr auto EachCode(const LONG (&codes)[N], Line line) {
  std::array<Arg, Stride * N> rows{};
  for (size_t i = 0; i < N; ++i) {
    const std::array<Arg, Stride> l = line(codes[i]);
    for (size_t k = 0; k < Stride; ++k) rows[i * Stride + k] = l[k];
  }
  return rows;
}

// The effective output size: "SameAsPaperSize" with each paper size first, then each output size with any.
inline constexpr SizeOrder kSameAsFirst{SizeInputs::OutputThenPaper, SizeRuns::SameAsPaperFirst};

// Whether the page lies upright on the sheet; where the page count leaves it open, the page's orientation.
inline constexpr auto kPortrait = PortraitTest<&CQvDdmTolvar::LO_CSR_IS_PAPER_IN_PORTRAIT>;

// ---- rule-helper facts

// Staple masks by effective output size.
inline constexpr RuleInput kSizeFactIn[] = {{kPaperSize}, {kOutputPaperSize}};
inline constexpr SizeOrder kOutputSizeFirst{SizeInputs::PaperThenOutput, SizeRuns::OutputFirst};
inline constexpr SizeAnswer<1> kStapleMasks[] = {
    {9, {0x123}}, {8, {0x22}},  {13, {1}},    {12, {0x22}},  {7, {1}},     {1, {0x123}},
    {280, {0x22}}, {14, {0x22}}, {5, {0x22}},  {276, {0x22}}, {3, {0x22}},  {281, {1}},
    {44, {1}},    {258, {0x21}}, {257, {0x22}}, {283, {0x21}}, {282, {0x22}},
};
inline constexpr auto kStapleMaskRows = EffectiveSizeRows(kOutputSizeFirst, kStapleMasks);
inline constexpr FactSpec kStapleFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kSizeFactIn, {}, kStapleMaskRows,
                                      ketrov::kStapleTails};

// ---- constraint rules

// 1. to 15. The OHP interleaf rules are off for this model.
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES{"CSR_OHPPRINTtoCOPIES", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner, {},
                                                               {}, {}};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwner, {}, {},
                                                              {}};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner, {}, {},
                                                              {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoOHPINSERTSHEET{"CSR_FINISHING_FOLDtoOHPINSERTSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_Z_FOLDtoOHPINSERTSHEET{"CSR_Z_FOLDtoOHPINSERTSHEET", kOwner, {}, {}, {}};

// The row group of the finisher type, read once: 0 for type 7, 1 for type 16, none for any other.
int FinisherSevenOrSixteen(CMemberLists& owner, CAttrSet& set);

// 16. Paper types from the bypass tray that the high-capacity stacker refuses, by finisher type.
inline constexpr Arg kOutputSelectCols[] = {0, 2, 13, 14, 1};
inline constexpr RuleInput kOutputSelectTypeIn[] = {{kPaperSource}, {kPaperType}, {kOutputSelection}};
inline constexpr Arg kOutputSelectType7Rows[] = {
    4, 84, A, A, A, A, P,
    4, 85, A, A, A, A, P,
    4, 9,  A, A, A, A, P,
    4, 26, A, A, A, A, P,
};
inline constexpr Arg kOutputSelectType16Rows[] = {
    4, 9,  A, A, A, A, P,
    4, 26, A, A, A, A, P,
};
inline constexpr RuleGroup kOutputSelectTypeGroups[] = {{kFinisher, 7, kOutputSelectType7Rows},
                                                       {kFinisher, 16, kOutputSelectType16Rows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, kOutputSelectTypeIn,
                                                      kOutputSelectCols, {}, A, nullptr, kOutputSelectTypeGroups,
                                                      nullptr, FlagCall::BeforeRows, FinisherSevenOrSixteen};

// 17. The same for the paper type of the automatic paper selection.
inline constexpr RuleInput kOutputSelectApsIn[] = {{kPaperSource}, {kApsPaperType}, {kOutputSelection}};
inline constexpr Arg kOutputSelectAps7Rows[] = {
    7, 84, A, A, A, A, P,
    7, 85, A, A, A, A, P,
    7, 9,  A, A, A, P, P,
    7, 26, A, A, A, P, P,
};
inline constexpr Arg kOutputSelectAps16Rows[] = {
    7, 9,  A, A, A, A, P,
    7, 26, A, A, A, A, P,
};
inline constexpr RuleGroup kOutputSelectApsGroups[] = {{kFinisher, 7, kOutputSelectAps7Rows},
                                                      {kFinisher, 16, kOutputSelectAps16Rows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner, kOutputSelectApsIn,
                                                         kOutputSelectCols, {}, A, nullptr, kOutputSelectApsGroups,
                                                         nullptr, FlagCall::BeforeRows, FinisherSevenOrSixteen};

// 18. With a cover or insert sheet from the bypass tray, the body paper types the stacker refuses.
inline constexpr RuleInput kCoverOutBinTypeIn[] = {{kPaperType}, {kOutputSelection}};
inline constexpr Arg kCoverOutBinType7Rows[] = {
    84, A, A, A, A, P,
    85, A, A, A, A, P,
    9,  A, A, A, A, P,
    26, A, A, A, A, P,
};
inline constexpr Arg kCoverOutBinType16Rows[] = {
    9,  A, A, A, A, P,
    26, A, A, A, A, P,
};
inline constexpr RuleGroup kCoverOutBinTypeGroups[] = {{kFinisher, 7, kCoverOutBinType7Rows},
                                                      {kFinisher, 16, kCoverOutBinType16Rows}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, kCoverOutBinTypeIn, kOutputSelectCols, {}, A,
    FactHook<&CQvDdmTolvar::LO_CSR_COVERBINtoCOVERTYPE>, kCoverOutBinTypeGroups, nullptr, FlagCall::BeforeRows,
    FinisherSevenOrSixteen};

// 19. Paper sizes printed only at another output size, by the finisher and the side tray.
bool FinisherPresent(CMemberLists& owner, CAttrSet& set);
bool FinisherElevenWithoutSideTray(CMemberLists& owner, CAttrSet& set);
inline constexpr Arg kOversizeRows[] = {
    270, 267, P,
    66,  267, P,
    45,  267, P,
};
inline constexpr Arg kLongSizeRows[] = {
    427, 267, P,
    428, 267, P,
    429, 267, P,
};
inline constexpr Arg kLargeSizeRows[] = {
    261, 267, P,
    260, 267, P,
};
inline constexpr auto kOversizeLongRows = words::Rows(kOversizeRows, kLongSizeRows);
inline constexpr auto kOversizeLongLargeRows = words::Rows(kOversizeLongRows, kLargeSizeRows);
inline constexpr RuleInput kOutputPaperIn[] = {{kPaperSize}, {kOutputPaperSize}};
// The rows tried in their three stages, the finisher and the side tray read between them.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn, {},
                                                         {}, A, ketrov::OversizeHook<kOutputPaperSize, 267, 11>};

// 20. Staple positions the effective output size allows, by the helper's mask; an unnamed code is prohibited.
void StapleMaskFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{"CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner,
                                                        ketrov::kStaplePositionIn, {}, ketrov::kStaplePositionRows, P,
                                                        nullptr, {}, StapleMaskFlags, FlagCall::AtFirstFlagRow};

// 21. Off for this model.
inline constexpr RuleSpec CSR_4STAPLEtoMIXSIZEPRINT{"CSR_4STAPLEtoMIXSIZEPRINT", kOwner, {}, {}, {}};

// 22. to 24. The duplex side, the binding margin side and the output bin against the staple position.
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION =
    common::OwnedBy(ketrov::CSR_DUPLEXtoSTAPLEPOSITION, kOwner);
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION =
    common::OwnedBy(ketrov::CSR_MARGINSIDEtoSTAPLEPOSITION, kOwner);
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION =
    common::OwnedBy(ketrov::CSR_OUTBINtoSTAPLEPOSITION, kOwner);

// 25. Staple positions that collide with three or four punched holes, by the page's place on the sheet. The
// number of holes is read once; the sheet's turn is asked before the three-hole rows common to either turn and
// only after the four-hole ones; then only the rows of that turn are tried.
template <size_t N>
constexpr std::array<Arg, N> Answering(const std::array<Arg, N>& rows, int result) {
  static_assert(N % 5 == 0, "rows over four inputs and a result");
  std::array<Arg, N> out = rows;
  for (size_t at = 4; at < N; at += 5) out[at] = result;
  return out;
}
inline constexpr auto kHoles3Rows = Answering(ketrov::kT1Rows, P);
inline constexpr auto kHoles3LandscapeRows = Answering(ketrov::CollisionRows(ketrov::kThreeHoleLandscapeEntries), P);
inline constexpr auto kHoles3PortraitRows = Answering(ketrov::CollisionRows(ketrov::kThreeHolePortraitEntries), P);
inline constexpr auto kHoles4LandscapeRows = Answering(ketrov::CollisionRows(ketrov::kFourHoleLandscapeEntries), P);
inline constexpr auto kHoles4PortraitRows =
    Answering(words::Rows(ketrov::CollisionRows(ketrov::kFourHolePortraitEntries),
                          ketrov::CollisionRows<2>(ketrov::kFourHolePortraitFormB)),
              P);
inline constexpr turn_blocks::TurnBlock kHoleBlocks[] = {
    {2, turn_blocks::TurnAsked::BeforeCommonRows, kHoles3Rows, kHoles3PortraitRows, kHoles3LandscapeRows},
    {1, turn_blocks::TurnAsked::AfterCommonRows, ketrov::kF1Rows, kHoles4PortraitRows, kHoles4LandscapeRows},
};
inline constexpr turn_blocks::TurnBlockRule kHoleBlockRule{ketrov::kStaplePunchHolesIn, ketrov::kPunchHoles,
                                                           kHoleBlocks, kPortrait};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, ketrov::kStaplePunchHolesIn, {}, {}, A,
                                             turn_blocks::TurnBlocksHook<kHoleBlockRule>};

// 26. With Z-folding on, the staple positions each fold direction permits, by the page's place on the sheet.
inline constexpr RuleGroup kZStapleGroups[] = {
    {0, 0, ketrov::kZFoldOffRows}, {0, 0, ketrov::kZStaplePortraitRows}, {0, 0, ketrov::kZStapleLandscapeRows}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", kOwner,
                                                            ketrov::kZStapleIn, {}, {}, P, nullptr, kZStapleGroups,
                                                            nullptr, FlagCall::BeforeRows,
                                                            ketrov::ZFoldSheetStage<kPortrait>};

// 27. Staple positions beside the punched edge.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION =
    common::OwnedBy(ketrov::CSR_STAPLEPOSITIONtoPUNCHPOSITION, kOwner);

// 28. Paper types from the bypass tray that cannot be Z-folded.
inline constexpr LONG kZFoldTypes[] = {12, 1, 7, 2, 8, 84, 85, 26, 24, 25, 29, 30, 9};
inline constexpr RuleInput kZFoldTrayIn[] = {{kPaperSource}, {kPaperType}, {kZFolding}};
inline constexpr auto kZFoldTrayRows = EachCode<4>(kZFoldTypes, [](LONG t) { return std::array<Arg, 4>{4, t, 1, P}; });
inline constexpr RuleSpec CSR_Z_FOLDINGtoPAPERTYPE{"CSR_Z_FOLDINGtoPAPERTYPE", kOwner, kZFoldTrayIn, {},
                                                   kZFoldTrayRows};

// 29. The same for the paper type of the automatic paper selection.
inline constexpr LONG kZFoldApsTypes[] = {12,  1,   7,   2,   8,   84,  85,  26,  24,  25,  29,  30,  9,   36,
                                          37,  38,  39,  40,  41,  42,  43,  44,  73,  74,  75,  76,  77,  78,
                                          79,  80,  81,  18,  84,  85,  114, 115, 116, 117, 118, 119, 120, 121,
                                          122, 123, 124, 125, 126, 127, 128, 129, 59,  60};
inline constexpr RuleInput kZFoldApsIn[] = {{kPaperSource}, {kApsPaperType}, {kZFolding}};
inline constexpr auto kZFoldApsRows =
    EachCode<4>(kZFoldApsTypes, [](LONG t) { return std::array<Arg, 4>{7, t, 1, P}; });
inline constexpr RuleSpec CSR_Z_FOLDINGtoAPSPAPERTYPE{"CSR_Z_FOLDINGtoAPSPAPERTYPE", kOwner, kZFoldApsIn, {},
                                                      kZFoldApsRows};

// 30. Output bins the effective output size cannot reach, by finisher type.
inline constexpr Arg kOutBinCols[] = {23, 12, 15};
inline constexpr RuleInput kSizeOutBinIn[] = {{kOutputPaperSize}, {kPaperSize}, {kOutputBin}};
inline constexpr SizeAnswer<3> kOutBinLargeSizes[] = {
    {260, {P, P, A}}, {261, {P, P, A}}, {271, {P, P, A}}, {427, {P, P, P}}, {428, {P, P, P}}, {429, {P, P, P}},
};
inline constexpr SizeAnswer<3> kOutBinSmallSizes[] = {
    {70, {A, P, A}},  {11, {A, P, A}},  {88, {A, P, A}},  {6, {A, P, A}},   {43, {P, P, A}},  {82, {A, P, A}},
    {278, {P, P, A}}, {279, {A, P, A}}, {73, {A, P, A}},  {269, {P, P, A}}, {71, {A, P, A}},  {20, {P, P, A}},
    {37, {P, P, A}},  {27, {P, P, A}},  {30, {A, P, A}},  {28, {A, P, A}},  {31, {P, P, A}},  {271, {P, P, A}},
    {272, {P, P, A}}, {74, {P, P, A}},  {420, {P, P, A}}, {419, {P, P, A}}, {427, {P, P, P}}, {428, {P, P, P}},
    {429, {P, P, P}},
};
inline constexpr SizeAnswer<3> kOutBinLongSizes[] = {{427, {P, P, P}}, {428, {P, P, P}}, {429, {P, P, P}}};
inline constexpr auto kOutBinLargeRows = EffectiveSizeRows(kSameAsFirst, kOutBinLargeSizes);
inline constexpr auto kOutBinSmallRows = EffectiveSizeRows(kSameAsFirst, kOutBinSmallSizes);
inline constexpr auto kOutBinLongRows = EffectiveSizeRows(kSameAsFirst, kOutBinLongSizes);
// The finisher is tested before each block, in this order: 11 or 7, then 7 or 16, then 0.
int OutBinBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, kSizeOutBinIn, kOutBinCols, {}, A,
                                                OutBinBySize};

// 31. Postcard, envelope and long sizes need their paper types (of the bypass tray, or of the automatic
// selection).
int PaperTypeFitsSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  PaperTypeFitsSize};

// 32. The paper sizes of rule 19 need the oversize paper shown.
inline constexpr RuleInput kDisplayOversizeIn[] = {{kPaperSize}, {kDisplayOversize}};
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{"CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner, kDisplayOversizeIn,
                                                         {}, {}, A, ketrov::OversizeHook<kDisplayOversize, 0, 11>};

// 33. With finisher type 11, "MixSize" stapling at the paper's own size by orientation.
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr RuleInput kFinisherMixIn[] = {{kOutputPaperSize}, {kPaperSize}, {kStaplePosition},
                                               {ketrov::kOrientation}};
inline constexpr Arg kFinisherMixRows[] = {
    267, 8,   1542, P, A,
    267, 9,   1542, A, P,
    267, 12,  1542, P, A,
    267, 13,  1542, A, P,
    267, 3,   1542, P, A,
    267, 1,   1542, A, P,
    267, 258, 1542, A, P,
    267, 257, 1542, P, A,
    267, 283, 1542, A, P,
    267, 282, 1542, P, A,
};
inline constexpr RuleGroup kFinisherMixGroups[] = {{kFinisher, 11, kFinisherMixRows}};
inline constexpr RuleSpec CSR_FINISHERtoMIXSTAPLE{"CSR_FINISHERtoMIXSTAPLE", kOwner, kFinisherMixIn,
                                                  kOrientationCols, {}, A, nullptr, kFinisherMixGroups};

// 34. Paper types that refuse duplex printing, from the bypass tray or by the automatic selection.
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr RuleInput kDuplexTypeIn[] = {{kPaperType}, {kApsPaperType}, {kPaperSource}, {kDuplex}};
inline constexpr LONG kDuplexTrayTypes[] = {22, 7, 8, 85, 12, 9, 25, 30, 26};
inline constexpr LONG kDuplexApsTypes[] = {22, 7,  8,  85, 9,  12, 25,  30,  26,  73,  74,  75,  76,  77,
                                           78, 79, 80, 81, 117, 118, 119, 128, 129, 125, 121, 122, 123};
inline constexpr auto kDuplexTypeRows = words::Rows(
    EachCode<6>(kDuplexTrayTypes, [](LONG t) { return std::array<Arg, 6>{t, X, 4, A, P, P}; }),
    EachCode<6>(kDuplexApsTypes, [](LONG t) { return std::array<Arg, 6>{X, t, 7, A, P, P}; }));
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 35. Folding types that paper types of the automatic selection refuse.
inline constexpr Arg kFoldTypeCols[] = {0, 4, 5, 2, 3};
inline constexpr RuleInput kFoldApsIn[] = {{kPaperSource}, {kApsPaperType}, {kFoldingType}};
inline constexpr LONG kUnfoldedTypes[] = {7, 8, 84, 85, 26, 24, 25, 29, 30, 9};
inline constexpr LONG kBiFoldTypes[] = {36, 37, 38, 39};
inline constexpr LONG kUnfoldedTypes2[] = {40, 44, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr LONG kBiFoldTypes2[] = {1, 2};
inline constexpr LONG kUnfoldedTypes3[] = {18, 59, 60, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125,
                                          126, 127, 128, 129};
constexpr std::array<Arg, 7> NoFold(LONG t) { return {7, t, A, P, P, P, P}; }
constexpr std::array<Arg, 7> BiFold(LONG t) { return {7, t, A, A, A, P, P}; }
inline constexpr Arg kThinAndPunchedRows[] = {
    7, 12, A, P, P, P, P,
    7, 56, A, P, P, A, A,
};
inline constexpr auto kFoldApsRows = words::Rows(
    words::Rows(words::Rows(kThinAndPunchedRows, EachCode<7>(kUnfoldedTypes, NoFold)),
                words::Rows(EachCode<7>(kBiFoldTypes, BiFold), EachCode<7>(kUnfoldedTypes2, NoFold))),
    words::Rows(EachCode<7>(kBiFoldTypes2, BiFold), EachCode<7>(kUnfoldedTypes3, NoFold)));
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, kFoldApsIn, kFoldTypeCols,
                                                    kFoldApsRows};

// 36. Paper sources the effective output size cannot come from; envelopes by the envelope tray.
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 261, 262, 4, 11};
inline constexpr RuleInput kSourceSizeIn[] = {{kOutputPaperSize}, {kPaperSize}, {kPaperSource}};
using SourceAnswer = SizeAnswer<9>;
inline constexpr std::array<LONG, 9> kMostTrays{A, A, A, A, A, P, P, A, P};
inline constexpr std::array<LONG, 9> kLargeTrays{A, P, A, A, A, P, P, A, P};
inline constexpr std::array<LONG, 9> kBypassOnly{P, P, P, P, P, P, P, A, P};
inline constexpr std::array<LONG, 9> kEnvelopeTrays{A, A, P, P, P, P, P, A, P};
inline constexpr SourceAnswer kSourceSizes[] = {
    {70, kBypassOnly},  {11, kMostTrays},   {8, kMostTrays},    {88, kBypassOnly},  {12, kMostTrays},
    {6, kMostTrays},    {259, kBypassOnly}, {280, kBypassOnly}, {14, kMostTrays},   {5, kMostTrays},
    {276, kBypassOnly}, {3, kMostTrays},    {281, kBypassOnly}, {44, kBypassOnly},  {260, kLargeTrays},
    {261, kLargeTrays}, {258, kMostTrays},  {257, kMostTrays},  {283, kMostTrays},  {282, kMostTrays},
    {43, kBypassOnly},  {82, kBypassOnly},  {278, kBypassOnly}, {279, kBypassOnly}, {427, kBypassOnly},
    {428, kBypassOnly}, {429, kBypassOnly},
};
inline constexpr LONG kEnvelopeSizes[] = {73, 420, 71, 419, 269, 74, 31, 271, 272, 20, 37, 27, 30, 28};
template <const std::array<LONG, 9>& Trays>
constexpr auto EnvelopeAnswers() {
  std::array<SourceAnswer, std::size(kEnvelopeSizes)> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = {kEnvelopeSizes[i], Trays};
  return out;
}
template <size_t N>
constexpr auto SourceRows(const std::array<SourceAnswer, N>& sizes) {
  SourceAnswer table[N]{};
  for (size_t i = 0; i < N; ++i) table[i] = sizes[i];
  return EffectiveSizeRows(kSameAsFirst, table);
}
inline constexpr auto kSourceSizeRows = EffectiveSizeRows(kSameAsFirst, kSourceSizes);
// The envelope rows after all others, by the envelope tray read only then.
inline constexpr auto kEnvelopeTrayRows = SourceRows(EnvelopeAnswers<kEnvelopeTrays>());
inline constexpr auto kEnvelopeBypassRows = SourceRows(EnvelopeAnswers<kBypassOnly>());
inline constexpr RuleGroup kSourceSizeGroups[] = {{kEnvelopeTray, 1, kEnvelopeTrayRows}, {0, 0, kEnvelopeBypassRows}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows, A, nullptr, kSourceSizeGroups, nullptr,
                                                     FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// ---- device-option rules

// Booklet and folded-paper trays need a finisher that serves them.
inline constexpr RuleInput kFinisherBookletIn[] = {{kFinisher}, {ketrov::kBookletTray}, {ketrov::kFoldedPaperTray}};
inline constexpr Arg kFinisherBookletRows[] = {
    0,  1, X, P,
    11, 1, X, P,
    0,  X, 1, P,
    11, X, 1, P,
    7,  X, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOwner, kFinisherBookletIn, {},
                                                       kFinisherBookletRows};
// A punch unit needs a finisher that punches.
inline constexpr RuleInput kFinisherPunchIn[] = {{kFinisher}, {ketrov::kPunchUnit}};
inline constexpr Arg kFinisherPunchRows[] = {
    11, 2, P,
    11, 4, P,
    0,  2, P,
    0,  4, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, kFinisherPunchIn, {},
                                                     kFinisherPunchRows};
// The inner output tray stands only without a finisher.
inline constexpr RuleInput kExit2FinisherIn[] = {{ketrov::kInnerTray}, {kFinisher}};
inline constexpr Arg kExit2FinisherRows[] = {
    1, 11, P,
    1, 7,  P,
    1, 16, P,
};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner, kExit2FinisherIn, {},
                                                 kExit2FinisherRows};

// ---- device-option converters: each brings the print settings into line with the options; none refuses.

#define TOLVAR_DEVICE_OPTION(Name)                                          \
  class Name : public CAttrConverter {                                      \
   public:                                                                  \
    explicit Name(CMemberLists& owner) : CAttrConverter(owner, #Name) {}    \
    int Convert(LONG keywordId, const char* value, CAttrSet* set) override; \
  };
// Sizes the paper size group lacks back to "A4" and "SameAsPaperSize".
inline constexpr LONG kSizeGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 28, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 73, 420, 71, 419, 269, 74, 31, 271, 272, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 88,  43,  73,  420, 71,  419, 269, 74,
                                              31, 271, 272, 258, 257, 283, 282, 82,  kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup",
    .fallbacks = size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>,
    .companionId = 327};
// With finisher type 11 and no side tray, no "SRA3" or "12X18" output.
TOLVAR_DEVICE_OPTION(DEVAC_FinisherA)
// Bins, output selection, staples, punches and folding by the finisher type.
TOLVAR_DEVICE_OPTION(DEVAC_Finisher)
// Without the big tray, "Tray6" back to "Auto", "Tray1" or none.
TOLVAR_DEVICE_OPTION(DEVAC_OptionHCFSelect)
// Finisher type 11 cannot staple the small inch sizes and "A4Cover".
TOLVAR_DEVICE_OPTION(DEVAC_PAPERSTAPLINGFINISHER)
// Without the envelope tray, envelopes from the bypass tray on envelope paper.
TOLVAR_DEVICE_OPTION(DEVAC_ENVELOPETRAY)
// Without the tray module, "Tray3" and "Tray4" back to "Auto", "Tray1" or none.
TOLVAR_DEVICE_OPTION(DEVAC_SHEEDFEEDER)
#undef TOLVAR_DEVICE_OPTION

}  // namespace tolvar
