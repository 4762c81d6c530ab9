// The constraint rules and rule-helper facts of CQvDdmKelvaro_a.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/words.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/value_kit.h"

namespace kelvaro {

using namespace rule_values;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmKelvaro_a";

// The computations of the cover-tray check and the tray staple and punch edge flags, shared by the Kelvaro
// chain's test slots (which yield first) and the Pruvel family's own operations (which do not). The cover
// check answers 0 while a switched-on cover or insert sheet comes from "Tray5"; the edge flags read the pages
// per sheet, the position, then the orientation, and set `flag` (when given) to 0 for the edge the sheet refuses.
using rule_hooks::CoversAwayFromTray5;
void TrayStapleEdgeFlag(CAttrSet* set, int* flag);
void TrayPunchEdgeFlag(CAttrSet* set, int* flag);
using Model = CQvDdmKelvaro_a;

using value_tests::OneOf;

// The rows over (output size, paper size): each size first with "SameAsPaperSize" and that paper size, then
// as the output size with any paper size.
inline constexpr RuleInput kSizeIn[] = {{262}, {8}};
// The same two rows of each size in turn, for the rule-helper facts.

// ---- rule-helper facts

// Finisher bits of the effective output size (bit 0 portrait, bit 1 landscape double staples).
inline constexpr SizeAnswer<1> kStapleBits[] = {
    {13, {1}},   {1, {35}},   {9, {35}},   {14, {34}},  {5, {34}},   {12, {34}},  {3, {34}},
    {8, {34}},   {7, {1}},    {259, {3}},  {280, {34}}, {276, {34}}, {281, {35}}, {44, {35}},
    {260, {32}}, {261, {32}}, {285, {32}}, {258, {1}},  {257, {34}}, {283, {1}},  {282, {34}},
};
inline constexpr auto kStapleBitRows = EffectiveSizeRows(kEachSizeInTurn, kStapleBits);
// No size row matched: the user papers decide (a size input missing gives 0).
inline constexpr LONG kNoStapleBitRow = -1;
inline constexpr FactSpec kStapleFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kSizeIn, {}, kStapleBitRows, {},
                                      kNoStapleBitRow};
// A user paper: bits 0 and 1 within the first window, bits 4 and 5 (instead) within the second.
bool StapleWindowAlso(LONG shortEdge, LONG longEdge);
bool StapleWideWindowAlso(LONG shortEdge, LONG longEdge);
inline constexpr PaperWindow kStapleUserWindow{1820, 2972, 2100, 4318, StapleWindowAlso};
inline constexpr PaperWindow kStapleWideUserWindow{2100, 3300, 2794, 4572, StapleWideWindowAlso};

// Punch bits of the effective output size by the number of holes (two, three, four).
inline constexpr RuleInput kPunchFactIn[] = {{262}, {8}, {445}};
inline constexpr Arg kHoleCols[] = {0, 2, 1};
inline constexpr SizeAnswer<3> kPunchBits[] = {
    {9, {3, 1, 1}},   {8, {2, 2, 2}},   {13, {1, 1, 0}},  {12, {2, 2, 0}},  {7, {1, 1, 1}},  {259, {3, 1, 0}},
    {280, {2, 0, 0}}, {1, {3, 1, 1}},   {14, {2, 0, 0}},  {5, {2, 0, 0}},   {276, {2, 2, 2}}, {3, {2, 2, 2}},
    {258, {1, 1, 1}}, {257, {2, 2, 2}}, {283, {1, 1, 1}}, {282, {2, 2, 2}}, {281, {1, 1, 1}}, {44, {1, 1, 1}},
};
inline constexpr auto kPunchBitRows = EffectiveSizeRows(kEachSizeInTurn, kPunchBits);
inline constexpr FactSpec kPunchFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchFactIn, kHoleCols, kPunchBitRows};

// User papers that the trays take (A), that fit the tray window of B, that duplex prints, that the stacker
// takes, and that the folio fold takes.
inline constexpr PaperWindow kTrayUserWindow{1397, 3300, 1820, 4880};
inline constexpr PaperWindow kTrayBUserWindow{2100, 2410, 2970, 3300};
inline constexpr PaperWindow kDuplexUserWindow{1397, 3300, 1820, 4880};
inline constexpr PaperWindow kStackerUserWindow{1820, 3300, 1820, 4880};
bool FolioWindowAlso(LONG shortEdge, LONG longEdge);
inline constexpr PaperWindow kFolioUserWindow{2100, 3300, 2794, 4572, FolioWindowAlso};

// ---- constraint rules

// 1. A sample print needs more than one copy.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(dumarel::CSR_PRINTTYPEtoCOPIES, kOwner);

// 2. OHP interleaving sheets only with one copy.
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES = common::OwnedBy(dumarel::CSR_OHPPRINTtoCOPIES, kOwner);

// 3. The trays that take each effective output size; a user paper by its flags A (0), B (20) and AB (40).
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 11, 268, 4};
inline constexpr LONG kSourceSizes[] = {270, 66,  8,   12,  9,   13,  11,  88,  70,  43,  73,  261, 258, 257,
                                        283, 282, 1,   5,   278, 279, 6,   7,   259, 280, 14,  44,  276, 3,
                                        260, 284, 285, 286, 281, 82,  262, 263, 264, 265, 266, 287, 288, 289,
                                        290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
inline constexpr LONG kNoTray[] = {270, 66};
inline constexpr LONG kLargeTrays[] = {8, 12, 11, 261, 258, 257, 283, 282, 5, 6, 259, 14, 3, 260, 284, 285, 286};
inline constexpr LONG kAnyTray[] = {9, 13, 1, 7};
inline constexpr LONG kBypassOnly[] = {88, 70, 43, 73, 278, 279, 280, 44, 276, 281, 82};
inline constexpr std::array<LONG, 8> SourceAnswers(LONG size) {
  if (OneOf(size, kNoTray)) return {0, 0, 0, 0, 0, 0, 0, 0};
  if (OneOf(size, kLargeTrays)) return {1, 0, 0, 1, 1, 0, 0, 1};
  if (OneOf(size, kAnyTray)) return {1, 1, 1, 1, 1, 1, 1, 1};
  if (OneOf(size, kBypassOnly)) return {0, 0, 0, 0, 0, 0, 0, 1};
  if (!words::IsUserSize(size)) throw "a size without answers";
  return {UserFlag(size, 40), 0, 0, UserFlag(size, 0), UserFlag(size, 0), UserFlag(size, 20), UserFlag(size, 20), 1};
}
inline constexpr auto kSourceSizeRows = EffectiveSizeRows<kSourceSizes, 0, 8>(kSameAsPaperFirst, {}, SourceAnswers);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols, kSourceSizeRows, P, nullptr, {},
    ThreeFlagArrays<Model, &Model::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// 4. OHP interleaving only from "Tray5", and not onto postcards, small papers, envelopes or user papers.
int OhpNeedsTray5(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr LONG kOhpSizes[] = {43,  82,  278, 279, 73,  262, 263, 264, 265, 266, 287, 288, 289,
                                     290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
inline constexpr auto kOhpSizeRows =
    EffectiveSizeRows<kOhpSizes, 0, 1>(kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 1>{P}; });
inline constexpr RuleSpec CSR_OHPPRINTtoPAPERSIZE{"CSR_OHPPRINTtoPAPERSIZE", kOwner, kSizeIn, {}, kOhpSizeRows,
                                                  A, OhpNeedsTray5};

// 5. Duplex by the effective output size; a user paper by its duplex flag.
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr LONG kDuplexSizes[] = {8,   12,  9,   13,  11,  88,  70,  43,  73,  30,  28,  261, 258, 257,
                                        283, 282, 1,   5,   278, 279, 6,   7,   259, 280, 14,  44,  276, 3,
                                        260, 284, 274, 285, 286, 281, 82,  262, 263, 264, 265, 266, 287, 288,
                                        289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
inline constexpr LONG kSimplexOnly[] = {88, 70, 43, 73, 30, 28, 278, 279, 82};
inline constexpr std::array<LONG, 3> DuplexAnswers(LONG size) {
  if (words::IsUserSize(size)) return {1, UserFlag(size), UserFlag(size)};
  if (OneOf(size, kSimplexOnly)) return {1, 0, 0};
  return {1, 1, 1};
}
inline constexpr auto kDuplexOutRows = EffectiveSizeRows<kDuplexSizes, 0, 3>(kSameAsPaperFirst, {}, DuplexAnswers);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows, P, nullptr, {},
                                               SlotFlags<&Model::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// 6. Double staples by the finisher bits of the size: portrait (Flag 0) or landscape (Flag 1) edge, turned
// at 2, 8 and 32 pages per sheet.
inline constexpr RuleInput kStaplePositionIn[] = {{320}, {295}, {7}};
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr int kPortraitBit = Flag(0), kLandscapeBit = Flag(1);
inline constexpr Arg kStaplePositionRows[] = {
    0,  X,  A,             A,
    9,  X,  A,             A,
    10, X,  A,             A,
    2,  X,  A,             A,
    4,  X,  A,             A,
    8,  X,  A,             A,
    6,  X,  A,             A,
    11, X,  A,             A,
    1,  1,  kPortraitBit,  kLandscapeBit,
    1,  2,  kLandscapeBit, kPortraitBit,
    1,  4,  kPortraitBit,  kLandscapeBit,
    1,  8,  kLandscapeBit, kPortraitBit,
    1,  16, kPortraitBit,  kLandscapeBit,
    1,  32, kLandscapeBit, kPortraitBit,
    5,  1,  kPortraitBit,  kLandscapeBit,
    5,  2,  kLandscapeBit, kPortraitBit,
    5,  4,  kPortraitBit,  kLandscapeBit,
    5,  8,  kLandscapeBit, kPortraitBit,
    5,  16, kPortraitBit,  kLandscapeBit,
    5,  32, kLandscapeBit, kPortraitBit,
    3,  1,  kLandscapeBit, kPortraitBit,
    3,  2,  kPortraitBit,  kLandscapeBit,
    3,  4,  kLandscapeBit, kPortraitBit,
    3,  8,  kPortraitBit,  kLandscapeBit,
    3,  16, kLandscapeBit, kPortraitBit,
    3,  32, kPortraitBit,  kLandscapeBit,
    7,  1,  kLandscapeBit, kPortraitBit,
    7,  2,  kPortraitBit,  kLandscapeBit,
    7,  4,  kLandscapeBit, kPortraitBit,
    7,  8,  kPortraitBit,  kLandscapeBit,
    7,  16, kLandscapeBit, kPortraitBit,
    7,  32, kPortraitBit,  kLandscapeBit,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn, kOrientationCols, kStaplePositionRows, P, nullptr,
    {}, MaskFlags<&Model::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 7. The high-capacity stacker refuses small sizes; a user paper by its stacker flag.
inline constexpr RuleInput kOutputSelectionIn[] = {{262}, {8}, {444}};
inline constexpr Arg kOutputSelectionCols[] = {0, 1};
inline constexpr LONG kStackerSizes[] = {70,  11,  88,  6,   43,  82,  278, 279, 73,  262, 263, 264, 265, 266, 287,
                                         288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
inline constexpr std::array<LONG, 2> StackerAnswers(LONG size) {
  return {1, words::IsUserSize(size) ? UserFlag(size) : 0};
}
inline constexpr auto kStackerRows =
    EffectiveSizeRows<kStackerSizes, 0, 2>(kSameAsPaperFirst, {}, StackerAnswers);
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECTION{
    "CSR_OUTPAPERtoOUTPUTSELECTION", kOwner, kOutputSelectionIn, kOutputSelectionCols, kStackerRows, A,
    nullptr, {}, SlotFlags<&Model::LO_CSR_OUTPUTSELECTIONtoPAPERSIZE_USERDEFINITION>};

// 8. The saddle stapler only for a booklet onto the listed output sizes or a user size.
inline constexpr RuleInput kSaddleIn[] = {{262}, {8}, {321}, {496}};
inline constexpr Arg kSaddleOffRows[] = {
    X, X, X, 0, A,
    X, X, 0, 1, A,
    X, X, 1, 1, A,
};
inline constexpr LONG kSaddleSizes[] = {1, 9, 14, 5, 12, 3, 8, 280, 276, 281, 44, 260, 261, 285, 257, 282};
inline constexpr auto kAllowed = [](LONG) { return std::array<LONG, 1>{A}; };
inline constexpr auto kSaddleSizeRows = EffectiveSizeRows<kSaddleSizes, 2, 1>(kSameAsPaperFirst, {2, 1}, kAllowed);
inline constexpr auto kSaddleUserRows = EffectiveSizeRows<kUserSizes, 2, 1>(kSameAsPaperFirst, {2, 1}, kAllowed);
inline constexpr auto kSaddleRows = words::Rows(words::Rows(kSaddleOffRows, kSaddleSizeRows), kSaddleUserRows);
static_assert(kSaddleRows.size() == 75 * 5);
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{"CSR_OUTPAPERtoSADDLESTICH", kOwner, kSaddleIn, {}, kSaddleRows, P};

// 9. Punch edges by the punch bits of the size, turned at 2, 8 and 32 pages per sheet.
inline constexpr RuleInput kPunchPositionIn[] = {{341}, {295}, {7}};
inline constexpr Arg kPunchPositionRows[] = {
    0, X,  A,             A,
    5, X,  A,             A,
    1, 1,  kPortraitBit,  kLandscapeBit,
    1, 2,  kLandscapeBit, kPortraitBit,
    1, 4,  kPortraitBit,  kLandscapeBit,
    1, 8,  kLandscapeBit, kPortraitBit,
    1, 16, kPortraitBit,  kLandscapeBit,
    1, 32, kLandscapeBit, kPortraitBit,
    2, 1,  kLandscapeBit, kPortraitBit,
    2, 2,  kPortraitBit,  kLandscapeBit,
    2, 4,  kLandscapeBit, kPortraitBit,
    2, 8,  kPortraitBit,  kLandscapeBit,
    2, 16, kLandscapeBit, kPortraitBit,
    2, 32, kPortraitBit,  kLandscapeBit,
    3, 1,  kPortraitBit,  kLandscapeBit,
    3, 2,  kLandscapeBit, kPortraitBit,
    3, 4,  kPortraitBit,  kLandscapeBit,
    3, 8,  kLandscapeBit, kPortraitBit,
    3, 16, kPortraitBit,  kLandscapeBit,
    3, 32, kLandscapeBit, kPortraitBit,
    4, 1,  kLandscapeBit, kPortraitBit,
    4, 2,  kPortraitBit,  kLandscapeBit,
    4, 4,  kLandscapeBit, kPortraitBit,
    4, 8,  kPortraitBit,  kLandscapeBit,
    4, 16, kLandscapeBit, kPortraitBit,
    4, 32, kPortraitBit,  kLandscapeBit,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchPositionIn, kOrientationCols, kPunchPositionRows, P, nullptr, {},
    MaskFlags<&Model::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 10. Folding by the output size: from the paper size only no fold or the Z-fold; an output size set
// explicitly also tri-folds and folio-folds; with mixed sizes only no fold or the Z-fold.
inline constexpr RuleInput kOutFoldingIn[] = {{262}, {8}, {498}, {4097}};
inline constexpr Arg kFoldingCols[] = {0, 1, 2, 3, 4};
inline constexpr Arg kOutFoldingRows[] = {
    267, 9,   1, 1, 1, 0, 0, 0,
    267, 13,  1, 1, 1, 0, 0, 0,
    267, 3,   1, 1, 1, 0, 0, 0,
    267, 258, 1, 1, 1, 0, 0, 0,
    267, 283, 1, 1, 1, 0, 0, 0,
    267, 8,   X, 1, 1, 0, 0, 0,
    267, 12,  X, 1, 1, 0, 0, 0,
    267, 9,   X, 1, 1, 0, 0, 0,
    267, 13,  X, 1, 1, 0, 0, 0,
    267, 280, X, 1, 0, 0, 0, 0,
    267, 1,   X, 1, 1, 0, 0, 0,
    267, 14,  X, 1, 1, 0, 0, 0,
    267, 5,   X, 1, 1, 0, 0, 0,
    267, 276, X, 1, 0, 0, 0, 0,
    267, 3,   X, 1, 1, 0, 0, 0,
    267, 257, X, 1, 1, 0, 0, 0,
    267, 282, X, 1, 1, 0, 0, 0,
    267, 281, X, 1, 0, 0, 0, 0,
    267, 260, X, 1, 1, 0, 0, 0,
    267, 261, X, 1, 1, 0, 0, 0,
    267, 284, X, 1, 1, 0, 0, 0,
    267, 285, X, 1, 1, 0, 0, 0,
    267, 286, X, 1, 1, 0, 0, 0,
    267, 44,  X, 1, 0, 0, 0, 0,
    9,   X,   1, 1, 1, 0, 0, 0,
    13,  X,   1, 1, 1, 0, 0, 0,
    3,   X,   1, 1, 1, 0, 0, 0,
    258, X,   1, 1, 1, 0, 0, 0,
    283, X,   1, 1, 1, 0, 0, 0,
    8,   X,   X, 1, 1, 0, 0, 1,
    12,  X,   X, 1, 1, 0, 0, 1,
    9,   X,   X, 1, 1, 1, 1, 1,
    13,  X,   X, 1, 1, 0, 0, 0,
    280, X,   X, 1, 0, 0, 0, 1,
    1,   X,   X, 1, 1, 1, 1, 1,
    14,  X,   X, 1, 1, 0, 0, 1,
    5,   X,   X, 1, 1, 0, 0, 1,
    276, X,   X, 1, 0, 0, 0, 1,
    3,   X,   X, 1, 1, 0, 0, 1,
    257, X,   X, 1, 1, 0, 0, 1,
    282, X,   X, 1, 1, 0, 0, 1,
    281, X,   X, 1, 0, 0, 0, 1,
    260, X,   X, 1, 1, 0, 0, 1,
    261, X,   X, 1, 1, 0, 0, 1,
    284, X,   X, 1, 1, 0, 0, 0,
    285, X,   X, 1, 1, 0, 0, 1,
    286, X,   X, 1, 1, 0, 0, 0,
    44,  X,   X, 1, 0, 0, 0, 1,
};
inline constexpr std::array<LONG, 5> FolioAnswers(LONG size) { return {1, 0, 0, 0, UserFlag(size)}; }
inline constexpr auto kOutFoldingUserRows =
    EffectiveSizeRows<kUserSizes, 1, 5>(kSameAsPaperFirst, {X}, FolioAnswers);
inline constexpr Arg kOutFoldingLastRows[] = {
    X, X, X, 1, 0, 0, 0, 0,
};
inline constexpr auto kOutFoldingAllRows =
    words::Rows(words::Rows(kOutFoldingRows, kOutFoldingUserRows), kOutFoldingLastRows);
// The folio flags are asked when the rows reach the user papers.
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kOutFoldingIn, kFoldingCols,
                                                kOutFoldingAllRows, P, nullptr, {},
                                                SlotFlags<&Model::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION>,
                                                FlagCall::AtFirstFlagRow};
// The later generations' last rows over (output size, paper size, mixed sizes, folds 0 to 5): user papers
// from the paper size only without folding; as the output size folio-folded by their folio flag; then any
// size without folding. The folio flags are asked before the first of these rows, which for that reads a
// flag the operation never sets (flags 0 to 19 are the user papers') where it prohibits.
inline constexpr int kFolioNeverSet = 127;
inline constexpr auto kFolioTailRows = words::GeneratedRows<9, 2 * std::size(kUserSizes) + 1>([](auto line) {
  line({words::kSameAsPaperSize, kUserSizes[0], X, 1, Flag(kFolioNeverSet), 0, 0, 0, 0});
  for (LONG size : std::span(kUserSizes).subspan(1)) line({words::kSameAsPaperSize, size, X, 1, 0, 0, 0, 0, 0});
  for (LONG size : kUserSizes) line({size, X, X, 1, 0, 0, 0, UserFlag(size), UserFlag(size)});
  line({X, X, X, 1, 0, 0, 0, 0, 0});
});

// 11. The 8K and 16K sizes by the device's size variant, for the paper size and for the output size.
inline constexpr RuleSpec CSR_8K16K_PAPERSIZE = common::OwnedBy(dumarel::CSR_8K16K_PAPERSIZE, kOwner);

// 12. The paper types that postcards, envelopes, index papers and OHP film need.
int PaperTypeForTheSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  PaperTypeForTheSize};

// 13. Posters and booklets only at one page per sheet.
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(dumarel::CSR_NUPtoPAGECOMPOSETYPE, kOwner);

// 14. Forms are made and laid over only at one page per sheet.
inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(common::CSR_NUPtoFORM, kOwner);

// 15. A poster prints from the upper left only.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN = common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoORIGIN, kOwner);

// 16. Posters are one-sided; booklets print on the long edge.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = common::OwnedBy(dumarel::CSR_DUPLEXtoPAGECOMPOSETYPE, kOwner);

// 17. No staples on posters or booklets.
inline constexpr RuleInput kComposeStapleIn[] = {{320}, {321}};
inline constexpr Arg kComposeStapleRows[] = {
    0,  1, 1, 1,
    1,  1, 0, 0,
    2,  1, 0, 0,
    3,  1, 0, 0,
    4,  1, 0, 0,
    5,  1, 0, 0,
    6,  1, 0, 0,
    7,  1, 0, 0,
    8,  1, 0, 0,
    9,  1, 0, 0,
    10, 1, 0, 0,
    11, 1, 0, 0,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, kComposeCols, kComposeStapleRows, P};

// 18. No forms on posters or booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);

// 19. No stamp on a poster.
int StampSelected(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kComposeStampIn[] = {{321}};
inline constexpr Arg kComposeStampRows[] = {
    1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kComposeStampIn, {},
                                                     kComposeStampRows, A, StampSelected};

// 20. No punching of posters or booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION =
    common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoPUNCHPOSITION, kOwner);

// 21. Two-sided printing of the paper types of "Tray5".
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr Arg kDuplexTypeRows[] = {
    0,  4, 1, 1, 1,
    11, 4, 1, 1, 1,
    13, 4, 1, 1, 1,
    14, 4, 1, 1, 1,
    15, 4, 1, 1, 1,
    16, 4, 1, 1, 1,
    17, 4, 1, 1, 1,
    1,  4, 1, 1, 1,
    2,  4, 1, 0, 0,
    3,  4, 1, 0, 0,
    12, 4, 1, 1, 1,
    22, 4, 1, 0, 0,
    56, 4, 1, 1, 1,
    9,  4, 1, 0, 0,
    54, 4, 1, 0, 0,
    55, 4, 1, 0, 0,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 22. A booklet needs an output size set explicitly.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);

// 23. Saddle stitching with the saddle stapler needs the booklet tray.
inline constexpr RuleInput kBookletTraySaddleIn[] = {{794}, {320}, {496}};
inline constexpr Arg kBookletTraySaddleRows[] = {
    1, 11, 1, A,
    0, 11, 1, P,
};
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING{
    "CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", kOwner, kBookletTraySaddleIn, {}, kBookletTraySaddleRows};

// 24. A booklet takes no back cover and no inserted cover sheet.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);

// 25. Saddle-stapled booklets refuse special paper types, from "Tray5" and by automatic selection.
inline constexpr RuleInput kSaddleTypeIn[] = {{388}, {4102}, {265}, {321}, {496}};
inline constexpr Arg kSaddleTypeRows[] = {
    2,  X,  4, 2, 1, P,
    3,  X,  4, 2, 1, P,
    22, X,  4, 2, 1, P,
    56, X,  4, 2, 1, P,
    9,  X,  4, 2, 1, P,
    54, X,  4, 2, 1, P,
    55, X,  4, 2, 1, P,
    X,  2,  7, 2, 1, P,
    X,  3,  7, 2, 1, P,
    X,  22, 7, 2, 1, P,
    X,  56, 7, 2, 1, P,
    X,  9,  7, 2, 1, P,
    X,  54, 7, 2, 1, P,
    X,  55, 7, 2, 1, P,
};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kOwner,
                                                                kSaddleTypeIn, {}, kSaddleTypeRows};

// ---- finishing against duplex, binding margin, bins, covers and mixed sizes

// The pattern of a row by pages per sheet: P allows portrait at 1, 4 and 16 pages per sheet and landscape at
// 2, 8 and 32; L the reverse; or both allowed, or both prohibited.
enum class Turn { Both, Neither, P, L };
inline constexpr LONG kNups[] = {1, 2, 4, 8, 16, 32};
constexpr std::array<LONG, 2> TurnAnswers(Turn t, LONG nup) {
  const bool upright = nup == 1 || nup == 4 || nup == 16;
  switch (t) {
    case Turn::Both: return {A, A};
    case Turn::Neither: return {P, P};
    case Turn::P: return upright ? std::array<LONG, 2>{A, P} : std::array<LONG, 2>{P, A};
    case Turn::L: return upright ? std::array<LONG, 2>{P, A} : std::array<LONG, 2>{A, P};
  }
  return {P, P};
}
// Rows {lead, pages per sheet, duplex, two orientation answers}: for each lead value, each of the six page
// counts and each duplex setting (1, 2, 3), the pattern that `turn(lead, duplex)` gives.
template <size_t N, class Pattern>
constexpr auto LeadNupDuplexRows(const LONG (&leads)[N], Pattern turn) {
  std::array<Arg, N * 6 * 3 * 5> out{};
  size_t at = 0;
  for (LONG lead : leads)
    for (LONG nup : kNups)
      for (LONG duplex = 1; duplex <= 3; ++duplex) {
        const auto r = TurnAnswers(turn(lead, duplex), nup);
        const Arg line[] = {lead, nup, duplex, r[0], r[1]};
        for (const Arg& a : line) out[at++] = a;
      }
  return out;
}
// Rows {prefix..., pages per sheet, two orientation answers} of one pattern over the six page counts.
template <size_t K>
constexpr auto NupRows(std::array<LONG, K> prefix, Turn turn) {
  std::array<Arg, 6 * (K + 3)> out{};
  size_t at = 0;
  for (LONG nup : kNups) {
    for (LONG p : prefix) out[at++] = p;
    const auto r = TurnAnswers(turn, nup);
    out[at++] = nup;
    out[at++] = r[0];
    out[at++] = r[1];
  }
  return out;
}

// 26. The booklet number stays within the device's largest when the saddle stapler is used.
int BookletWithinTheDevice(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}, A,
                                                    BookletWithinTheDevice};

// 27. The binding-margin side by duplex, pages per sheet and orientation.
inline constexpr LONG kMarginSides[] = {0, 6, 8, 4, 5, 3, 7, 1, 2};
constexpr Turn MarginSideTurn(LONG side, LONG duplex) {
  if (side == 0) return Turn::Both;
  if (side == 6 || side == 8) return duplex == 2 ? Turn::Neither : Turn::P;
  if (side == 4 || side == 5) return duplex == 2 ? Turn::Neither : Turn::L;
  if (side == 3 || side == 7) return duplex == 3 ? Turn::Neither : Turn::L;
  return duplex == 3 ? Turn::Neither : Turn::P;
}
inline constexpr auto kDuplexMarginRows = LeadNupDuplexRows(kMarginSides, MarginSideTurn);
static_assert(kDuplexMarginRows.size() == 162 * 5);
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE =
    common::OwnedBy(dumarel::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE, kOwner);

// 28. No binding margin on posters or booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// 29. Double staples by the duplex edge, pages per sheet and orientation.
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}, {295}, {7}};
inline constexpr Arg kDuplexStapleFreeRows[] = {
    1, X,  X, A, A,
    X, 0,  X, A, A,
    X, 9,  X, A, A,
    X, 10, X, A, A,
    X, 2,  X, A, A,
    X, 4,  X, A, A,
    X, 8,  X, A, A,
    X, 6,  X, A, A,
    X, 11, X, A, A,
};
inline constexpr auto kDuplexStapleRows = [] {
  constexpr Turn kTurns[2][2] = {{Turn::P, Turn::L}, {Turn::L, Turn::P}};  // by duplex 2, 3 and staple 1/5, 3/7
  constexpr LONG kStaples[2][2] = {{1, 5}, {3, 7}};
  std::array<Arg, std::size(kDuplexStapleFreeRows) + 2 * 2 * 2 * 6 * 5> out{};
  size_t at = 0;
  for (const Arg& a : kDuplexStapleFreeRows) out[at++] = a;
  for (int d = 0; d < 2; ++d)
    for (int s = 0; s < 2; ++s)
      for (LONG staple : kStaples[s])
        for (const Arg& a : NupRows<2>({d + 2, staple}, kTurns[d][s])) out[at++] = a;
  return out;
}();
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn,
                                                     kOrientationCols, kDuplexStapleRows, P};

// 30. A binding margin goes with the staples on its own side.
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION =
    common::OwnedBy(common::CSR_MARGINSIDEtoSTAPLEPOSITION, kOwner);

// 31. The binding-margin side by pages per sheet and orientation.
inline constexpr auto kMarginNupRows = [] {
  constexpr LONG kSides[] = {6, 8, 4, 5, 3, 7, 1, 2};
  constexpr Turn kTurns[] = {Turn::P, Turn::P, Turn::L, Turn::L, Turn::L, Turn::L, Turn::P, Turn::P};
  std::array<Arg, std::size(kSides) * 6 * 4> out{};
  size_t at = 0;
  for (size_t i = 0; i < std::size(kSides); ++i)
    for (const Arg& a : NupRows<1>({kSides[i]}, kTurns[i])) out[at++] = a;
  return out;
}();
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(dumarel::CSR_MARGINSIDEtoNUP_ORIENTATION, kOwner);

// 32. No binding margin with mixed-size printing.
inline constexpr RuleInput kMarginMixIn[] = {{267}, {498}};
inline constexpr Arg kMarginMixRows[] = {
    0, A, A,
    1, P, A,
    2, P, A,
    3, P, A,
    7, P, A,
    4, P, A,
    5, P, A,
    6, P, A,
    8, P, A,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT = common::OwnedBy(common::CSR_MARGINSIDEtoMIXSIZEPRINT, kOwner);

// 33. Punch edges by the duplex edge, pages per sheet and orientation.
inline constexpr LONG kPunchEdges[] = {0, 1, 2, 3, 4, 5};
constexpr Turn PunchEdgeTurn(LONG edge, LONG duplex) {
  if (edge == 0 || edge == 5 || duplex == 1) return Turn::Both;
  const bool side = edge == 1 || edge == 3;
  return (duplex == 2) == side ? Turn::P : Turn::L;
}
inline constexpr auto kDuplexPunchRows = LeadNupDuplexRows(kPunchEdges, PunchEdgeTurn);
static_assert(kDuplexPunchRows.size() == 108 * 5);
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION =
    common::OwnedBy(dumarel::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION, kOwner);

// 34. A punch edge goes with no binding margin or one on its own side.
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION =
    common::OwnedBy(common::CSR_MARGINSIDEtoPUNCHPOSITION, kOwner);

// 35. No print-position adjustment with a binding margin.
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION =
    common::OwnedBy(dumarel::CSR_MARGINSIDEtoPRINTPOSITION, kOwner);

// 36. No print-position adjustment on posters or booklets.
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE =
    common::OwnedBy(dumarel::CSR_MARGINSIDEtoPAGECOMPOSETYPE, kOwner);

// 37. Staples need collation.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE = common::OwnedBy(dumarel::CSR_STAPLEPOSITIONtoCOLLATE, kOwner);

// 38. Double staples by the finisher bits of the size, as rule 6.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kStaplePositionIn, kOrientationCols, kStaplePositionRows,
    P, nullptr, {}, MaskFlags<&Model::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 39. Staples at a position and saddle stitching need an output size set explicitly; mixed-size staples
// need "SameAsPaperSize".
inline constexpr RuleInput kStapleOutIn[] = {{320}, {262}};
inline constexpr Arg kStapleOutRows[] = {
    0,  267, A,
    0,  X,   A,
    11, 267, P,
    11, X,   A,
    1,  267, P,
    1,  X,   A,
    2,  267, P,
    2,  X,   A,
    3,  267, P,
    3,  X,   A,
    4,  267, P,
    4,  X,   A,
    5,  267, P,
    5,  X,   A,
    6,  267, P,
    6,  X,   A,
    7,  267, P,
    7,  X,   A,
    8,  267, P,
    8,  X,   A,
    9,  267, A,
    9,  X,   P,
    10, 267, A,
    10, X,   P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kOwner, kStapleOutIn,
                                                           {}, kStapleOutRows};

// 40. to 42. Special paper types against finishing while a cover or insert sheet comes from "Tray5".
inline constexpr auto kCoversElsewhere = FactHook<&Model::LO_CSR_COVERBINtoCOVERTYPE>;
inline constexpr RuleInput kCoverTypeStapleIn[] = {{388}, {320}};
inline constexpr Arg kStapleCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr Arg kCoverTypeStapleRows[] = {
    2,  A, P, P, P, P, P, P, P, P, P, P, P,
    3,  A, P, P, P, P, P, P, P, P, P, P, P,
    22, A, A, A, A, A, A, A, A, A, A, A, P,
    56, A, A, A, A, A, A, A, A, A, A, A, P,
    9,  A, P, P, P, P, P, P, P, P, P, P, P,
    54, A, A, A, A, A, A, A, A, A, A, A, P,
    55, A, P, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverTypeStapleIn, kStapleCols,
                                                  kCoverTypeStapleRows, A, kCoversElsewhere};

inline constexpr RuleInput kCoverTypeSaddleIn[] = {{388}, {321}, {496}};
inline constexpr Arg kCoverTypeSaddleRows[] = {
    2,  2, 1, P,
    3,  2, 1, P,
    22, 2, 1, P,
    56, 2, 1, P,
    9,  2, 1, P,
    54, 2, 1, P,
    55, 2, 1, P,
};
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner,
                                                          kCoverTypeSaddleIn, {}, kCoverTypeSaddleRows, A,
                                                          kCoversElsewhere};

inline constexpr RuleInput kCoverTypePunchIn[] = {{388}, {341}};
inline constexpr Arg kPunchCols[] = {0, 1, 2, 3, 4, 5};
inline constexpr Arg kCoverTypePunchRows[] = {
    2,  A, P, P, P, P, P,
    3,  A, P, P, P, P, P,
    56, A, P, P, P, P, P,
    9,  A, P, P, P, P, P,
    55, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, kCoverTypePunchIn,
                                                      kPunchCols, kCoverTypePunchRows, A, kCoversElsewhere};

// 43. and 44. The bins that take the special paper types of "Tray5" and of automatic selection.
inline constexpr Arg kBinCols[] = {1, 12, 21, 20};
constexpr auto OutBinTypeRows(LONG source) {
  struct TypeBins {
    LONG type;
    LONG bins[4];
  };
  constexpr TypeBins kRows[] = {
      {0, {A, A, A, A}},  {11, {A, A, A, A}}, {13, {A, A, A, A}}, {14, {A, A, A, A}}, {15, {A, A, A, A}},
      {16, {A, A, A, A}}, {17, {A, A, A, A}}, {1, {A, A, A, P}},  {2, {A, P, P, P}},  {3, {A, P, P, P}},
      {12, {A, A, A, A}}, {22, {A, A, A, A}}, {56, {A, A, P, A}}, {9, {A, P, P, P}},  {54, {A, A, P, P}},
      {55, {A, P, P, P}},
  };
  std::array<Arg, (std::size(kRows) + 1) * 6> out{};
  size_t at = 0;
  for (const TypeBins& r : kRows) {
    out[at++] = source;
    out[at++] = r.type;
    for (LONG b : r.bins) out[at++] = b;
  }
  const Arg any[] = {X, X, A, A, A, A};
  for (const Arg& a : any) out[at++] = a;
  return out;
}
inline constexpr RuleInput kOutBinTypeIn[] = {{265}, {388}, {266}};
inline constexpr auto kOutBinTypeRows = OutBinTypeRows(words::kTray5);
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kOutBinTypeIn, kBinCols,
                                                kOutBinTypeRows, P};
inline constexpr RuleInput kOutBinTypeApsIn[] = {{265}, {4102}, {266}};
inline constexpr auto kOutBinTypeApsRows = OutBinTypeRows(words::kAutoTray);
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kOutBinTypeApsIn, kBinCols,
                                                   kOutBinTypeApsRows, P};

// 45. No saddle stitching of reversed plain paper.
inline constexpr RuleInput kSaddleStitchTypeIn[] = {{265}, {388}, {4102}, {320}};
inline constexpr Arg kSaddleStitchTypeRows[] = {
    4, 22, X,  11, P,
    7, X,  22, 11, P,
};
inline constexpr RuleSpec CSR_SADDLE_STITCHINGtoPAPERTYPE{"CSR_SADDLE_STITCHINGtoPAPERTYPE", kOwner,
                                                          kSaddleStitchTypeIn, {}, kSaddleStitchTypeRows};

// 46. Punch edges by the punch bits of the size, as rule 9.
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kPunchPositionIn, kOrientationCols, kPunchPositionRows, P,
    nullptr, {}, MaskFlags<&Model::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 47. Saddle stitching takes its paper from "Auto", "Tray3", "Tray4" or "Tray5".
inline constexpr RuleInput kSaddleSourceIn[] = {{320}, {321}, {496}, {265}};
inline constexpr Arg kSaddleSourceCols[] = {7, 1, 3, 2, 257, 4, 11, 268};
inline constexpr Arg kSaddleSourceRows[] = {
    11, X, X, A, P, P, A, A, A, P, P,
    0,  2, 1, A, P, P, A, A, A, P, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner,
                                                                kSaddleSourceIn, kSaddleSourceCols, kSaddleSourceRows};

// 48. to 50. Nor the covers and insert sheets from "Tray1", "Tray2", "Tray6" or "Tray7".
inline constexpr RuleInput kSaddleFrontIn[] = {{320}, {321}, {496}, {404}, {407}};
inline constexpr Arg kSaddleFrontRows[] = {
    11, X, X, 1, 1,   P,
    11, X, X, 1, 3,   P,
    11, X, X, 1, 11,  P,
    11, X, X, 1, 268, P,
    0,  2, 1, 1, 1,   P,
    0,  2, 1, 1, 3,   P,
    0,  2, 1, 1, 11,  P,
    0,  2, 1, 1, 268, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kSaddleFrontIn, {}, kSaddleFrontRows};
inline constexpr Arg kSaddleSheetRows[] = {
    11, 1, 1,   P,
    11, 1, 3,   P,
    11, 1, 11,  P,
    11, 1, 268, P,
};
inline constexpr RuleInput kSaddleBackIn[] = {{320}, {405}, {408}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY",
                                                                     kOwner, kSaddleBackIn, {}, kSaddleSheetRows};
inline constexpr RuleInput kSaddleInsertIn[] = {{320}, {406}, {409}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kSaddleInsertIn, {}, kSaddleSheetRows};

// 51. Staples go to the finisher, saddle stitching to the booklet tray.
inline constexpr RuleInput kBinStapleIn[] = {{320}, {266}};
inline constexpr Arg kBinStapleRows[] = {
    0,  A, A, A, A,
    1,  P, A, P, P,
    2,  P, A, P, P,
    3,  P, A, P, P,
    4,  P, A, P, P,
    5,  P, A, P, P,
    6,  P, A, P, P,
    7,  P, A, P, P,
    8,  P, A, P, P,
    9,  P, A, P, P,
    10, P, A, P, P,
    11, P, P, A, P,
};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kBinStapleIn, kBinCols,
                                                     kBinStapleRows};

// 52. Mixed-size staples and punches need "SameAsPaperSize" and one of the paired sizes.
int MixedSizeFinishing(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kMixFinishIn[] = {{262}, {8}, {320}, {341}};
inline constexpr const auto& kMixFinishRows = common::kMixSizeRows;
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, kMixFinishIn, {},
                                                        kMixFinishRows, P, MixedSizeFinishing};

// 53. Mixed-size staples and punches need mixed-size printing.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT =
    common::OwnedBy(dumarel::CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT, kOwner);

// 54. Mixed-size staples and punches only at one page per sheet.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER =
    common::OwnedBy(dumarel::CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER, kOwner);

// 55. Mixed-size finishing refuses the long edge for the larger sizes and the short edge for the smaller.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX =
    common::OwnedBy(dumarel::CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX, kOwner);

// ---- staples against punches, folding, print types, covers, tabs and forms

// 56. Mixed-size staples and punches from automatic selection (its rows allow, and so does its default).
inline constexpr RuleInput kMixSourceIn[] = {{320}, {341}, {265}};
inline constexpr Arg kMixSourceRows[] = {
    9,  X, 7, A,
    10, X, 7, A,
    X,  5, 7, A,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 kMixSourceIn, {}, kMixSourceRows};

// 57. Mixed-size staples exclude the punch edges, mixed-size punches the staple positions.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH =
    common::OwnedBy(dumarel::CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH, kOwner);

// 58. and 59. A punch edge needs an output size set explicitly, mixed-size punching "SameAsPaperSize".
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOUTPAPER = common::OwnedBy(dumarel::CSR_PUNCHPOSITIONtoOUTPAPER, kOwner);
inline constexpr RuleSpec CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER =
    common::OwnedBy(dumarel::CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER, kOwner);

// 60. A punch edge takes only the staples on its own edge.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION =
    common::OwnedBy(common::CSR_STAPLEPOSITIONtoPUNCHPOSITION, kOwner);

// 61. The trays that feed each fold.
inline constexpr RuleInput kFoldSourceIn[] = {{265}, {4097}};
inline constexpr Arg kFoldSourceRows[] = {
    7,   A, A, A, A, A,
    1,   A, A, P, P, A,
    3,   A, A, P, P, A,
    2,   A, A, A, A, A,
    257, A, A, A, A, A,
    4,   A, A, A, A, A,
    11,  A, A, P, P, A,
    268, A, A, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldSourceIn, kFoldingCols,
                                                kFoldSourceRows, P};

// 62. The bins of each fold.
inline constexpr RuleInput kFoldBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldBinCols[] = {1, 12, 20, 21};
inline constexpr Arg kFoldBinRows[] = {
    0, A, A, P, A,
    1, A, A, P, P,
    2, P, P, A, P,
    3, P, P, A, P,
    4, P, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldBinIn, kFoldBinCols, kFoldBinRows};

// 63. and 64. Staples and punches only with the Z-fold or no fold.
inline constexpr Arg kFoldKindCols[] = {1, 2, 3, 4};
inline constexpr RuleInput kFoldStapleIn[] = {{320}, {4097}};
inline constexpr Arg kFoldStapleRows[] = {
    1,  A, P, P, P,
    2,  A, P, P, P,
    3,  A, P, P, P,
    4,  A, P, P, P,
    5,  A, P, P, P,
    6,  A, P, P, P,
    7,  A, P, P, P,
    8,  A, P, P, P,
    9,  A, P, P, P,
    10, A, P, P, P,
    11, A, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kFoldStapleIn, kFoldKindCols,
                                              kFoldStapleRows};
inline constexpr RuleInput kFoldPunchIn[] = {{341}, {4097}};
inline constexpr Arg kFoldPunchRows[] = {
    1, A, P, P, P,
    2, A, P, P, P,
    3, A, P, P, P,
    4, A, P, P, P,
    5, A, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, kFoldPunchIn, kFoldKindCols,
                                             kFoldPunchRows};

// 65. and 66. With the Z-fold an upright sheet is not punched or double-stapled at the edge of the fold's
// direction, a crosswise sheet not at the upper or lower edge.
constexpr auto ZFoldRows(LONG left, LONG right, LONG upper, LONG bottom) {
  struct Line {
    LONG position, direction, nup, orientation;
  };
  const Line lines[] = {
      {left, 0, 1, 1},     {right, 1, 1, 1},   {left, 0, 4, 1},     {right, 1, 4, 1},   {left, 0, 16, 1},
      {right, 1, 16, 1},   {left, 0, 2, 2},    {right, 1, 2, 2},    {left, 0, 8, 2},    {right, 1, 8, 2},
      {left, 0, 32, 2},    {right, 1, 32, 2},  {upper, X, 2, 1},    {bottom, X, 2, 1},  {upper, X, 8, 1},
      {bottom, X, 8, 1},   {upper, X, 32, 1},  {bottom, X, 32, 1},  {upper, X, 1, 2},   {bottom, X, 1, 2},
      {upper, X, 4, 2},    {bottom, X, 4, 2},  {upper, X, 16, 2},   {bottom, X, 16, 2},
  };
  std::array<Arg, std::size(lines) * 6> out{};
  size_t at = 0;
  for (const Line& l : lines) {
    const Arg row[] = {l.position, 1, l.direction, l.nup, l.orientation, P};
    for (const Arg& a : row) out[at++] = a;
  }
  return out;
}
inline constexpr RuleInput kZFoldPunchIn[] = {{341}, {4097}, {4098}, {295}, {7}};
inline constexpr auto kZFoldPunchRows = ZFoldRows(1, 3, 2, 4);
inline constexpr RuleSpec CSR_ZFOLDtoPUNCH{"CSR_ZFOLDtoPUNCH", kOwner, kZFoldPunchIn, {}, kZFoldPunchRows};
inline constexpr RuleInput kZFoldStapleIn[] = {{320}, {4097}, {4098}, {295}, {7}};
inline constexpr auto kZFoldStapleRows = ZFoldRows(1, 5, 3, 7);
inline constexpr RuleSpec CSR_ZFOLDtoSTAPLE{"CSR_ZFOLDtoSTAPLE", kOwner, kZFoldStapleIn, {}, kZFoldStapleRows};

// 67. and 68. Sample prints and mailbox prints need collation.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = common::OwnedBy(dumarel::CSR_PRINTTYPEtoCOLLATE, kOwner);
inline constexpr RuleSpec CSR_PRINTTYPEtoPRIVATECOLLATE =
    common::OwnedBy(dumarel::CSR_PRINTTYPEtoPRIVATECOLLATE, kOwner);

// 69. Confidential and sample prints need a user name, unless the application is the one that sets none.
int UserNameOrApplication(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kPrintTypeUserIn[] = {{334}, {1033}};
inline constexpr Arg kPrintTypeUserRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kPrintTypeUserIn, {},
                                                  kPrintTypeUserRows, A, UserNameOrApplication};

// 70. Every print type but "No" needs the hard disk.
inline constexpr RuleSpec CSR_HDD = common::OwnedBy(dumarel::CSR_HDD, kOwner);

// 71. The OHP interleaving sheets come from a tray that no cover or insert sheet in use takes.
int OhpTrayInUse(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_INPUTBINtoOHPBINtoCOVERBIN{"CSR_INPUTBINtoOHPBINtoCOVERBIN", kOwner, {}, {}, {}, A,
                                                         OhpTrayInUse};

// 72. No covers or insert sheets with the tri-folds or the folio fold.
inline constexpr RuleInput kFoldCoverIn[] = {{4097}, {404}, {405}, {406}};
inline constexpr Arg kFoldCoverRows[] = {
    2, 1, X, X, P,
    2, X, 1, X, P,
    2, X, X, 1, P,
    3, 1, X, X, P,
    3, X, 1, X, P,
    3, X, X, 1, P,
    4, 1, X, X, P,
    4, X, 1, X, P,
    4, X, X, 1, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldCoverIn, {}, kFoldCoverRows};

// 73. A saddle-stapled booklet goes to the booklet tray only.
inline constexpr RuleInput kBinSaddleIn[] = {{321}, {496}, {266}};
inline constexpr Arg kBinSaddleRows[] = {
    2, 1, P, P, A, P,
};
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kOwner, kBinSaddleIn,
                                                        kBinCols, kBinSaddleRows};

// 74. The paper types that fold, from "Tray5" and by automatic selection.
inline constexpr RuleInput kTypeFoldIn[] = {{388}, {4102}, {265}, {4097}};
inline constexpr Arg kTypeFoldRows[] = {
    1,  X,  4, P, P, P, P,
    2,  X,  4, P, P, P, P,
    3,  X,  4, P, P, P, P,
    56, X,  4, A, A, A, P,
    9,  X,  4, P, P, P, P,
    54, X,  4, P, P, P, P,
    55, X,  4, P, P, P, P,
    X,  1,  7, P, P, P, P,
    X,  56, 7, A, A, A, P,
    X,  54, 7, P, P, P, P,
    X,  55, 7, P, P, P, P,
};
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, kTypeFoldIn, kFoldKindCols,
                                                 kTypeFoldRows};

// 75. With the Z-fold a short-edge margin needs the fold's direction and the sheet's orientation.
int MarginWithoutZFold(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kZFoldMarginIn[] = {{267}, {4098}, {295}, {7}};
inline constexpr auto kZFoldMarginRows = [] {
  struct Line {
    LONG side, direction;
    Turn turn;
  };
  constexpr LONG kFree[] = {0, 3, 7, 1, 2};
  constexpr Line kLines[] = {{6, 1, Turn::P}, {8, 0, Turn::P}, {4, 0, Turn::L}, {5, 1, Turn::L}};
  std::array<Arg, std::size(kFree) * 5 + std::size(kLines) * 6 * 5> out{};
  size_t at = 0;
  for (LONG side : kFree) {
    const Arg line[] = {side, X, X, A, A};
    for (const Arg& a : line) out[at++] = a;
  }
  // Each side's rows at one, four and sixteen pages per sheet, then at two, eight and thirty-two.
  constexpr LONG kNupOrder[] = {1, 4, 16, 2, 8, 32};
  for (const Line& l : kLines)
    for (LONG nup : kNupOrder) {
      const auto r = TurnAnswers(l.turn, nup);
      const Arg line[] = {l.side, l.direction, nup, r[0], r[1]};
      for (const Arg& a : line) out[at++] = a;
    }
  return out;
}();
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE{"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", kOwner,
                                                                kZFoldMarginIn, kOrientationCols, kZFoldMarginRows, P,
                                                                MarginWithoutZFold};

// 76. With the Z-fold mixed-size staples and punches by the size, the fold's direction and orientation.
int MixWithoutZFold(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kZFoldMixIn[] = {{320}, {341}, {8}, {4098}, {7}};
inline constexpr auto kZFoldMixRows = [] {
  constexpr LONG kMixed[3][2] = {{9, X}, {10, X}, {X, 5}};
  constexpr LONG kSmall[] = {9, 13, 1, 258, 283};
  constexpr LONG kLarge[] = {8, 12, 3, 257, 282};
  std::array<Arg, 3 * 15 * 6> out{};
  size_t at = 0;
  auto line = [&](const LONG (&m)[2], LONG size, LONG direction, LONG portrait, LONG landscape) {
    const Arg row[] = {m[0], m[1], size, direction, portrait, landscape};
    for (const Arg& a : row) out[at++] = a;
  };
  for (const auto& m : kMixed) {
    for (LONG size : kSmall) line(m, size, 0, P, P);
    for (LONG size : kLarge) line(m, size, 0, P, A);
    for (LONG size : kLarge) line(m, size, 1, A, P);
  }
  return out;
}();
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", kOwner,
                                                               kZFoldMixIn, kOrientationCols, kZFoldMixRows, A,
                                                               MixWithoutZFold};

// 77. Folding excludes posters and booklets.
inline constexpr RuleInput kComposeFoldIn[] = {{4097}, {321}};
inline constexpr Arg kComposeFoldRows[] = {
    1, A, P, P,
    2, A, P, P,
    3, A, P, P,
    4, A, P, P,
    5, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldIn, kComposeCols,
                                                   kComposeFoldRows};

// 78. A corner staple on a punched edge, by the output size, the sheet's orientation, the three-hole unit
// (1058 = 1) and four holes (445 = 1).
bool CrosswiseSheet(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kStaple3PunchIn[] = {{262}, {341}, {320}, {1058}, {445}};
struct PunchCorner {
  LONG punch, staple;
};
inline constexpr PunchCorner kLeftUpperRightPairs[] = {{1, 2}, {1, 8}, {3, 4}, {3, 6}};
inline constexpr PunchCorner kUpperLowerPairs[] = {{2, 2}, {2, 4}, {4, 8}, {4, 6}};
inline constexpr PunchCorner kLeftRightBottomPairs[] = {{1, 8}, {3, 4}};
inline constexpr PunchCorner kUpperPairs[] = {{2, 2}, {4, 6}};
struct CornerLine {
  LONG size;
  std::span<const PunchCorner> pairs;
  bool threeHoles;  // else four holes
};
template <size_t N>
constexpr auto CornerRows(const CornerLine (&lines)[N]) {
  size_t count = 0;
  for (const CornerLine& l : lines) count += l.pairs.size();
  if (count != 48) throw "the corner lines hold forty-eight rows";
  std::array<Arg, 48 * 6> out{};
  size_t at = 0;
  for (const CornerLine& l : lines)
    for (const PunchCorner& p : l.pairs) {
      const Arg row[] = {l.size, p.punch, p.staple, l.threeHoles ? 1 : X, l.threeHoles ? X : 1, P};
      for (const Arg& a : row) out[at++] = a;
    }
  return out;
}
inline constexpr CornerLine kCrosswiseLines[] = {
    {12, kLeftUpperRightPairs, true}, {13, kUpperLowerPairs, true},       {259, kUpperLowerPairs, true},
    {7, kUpperPairs, true},           {257, kLeftRightBottomPairs, true}, {282, kLeftRightBottomPairs, true},
    {258, kUpperPairs, true},         {283, kUpperPairs, true},           {7, kUpperLowerPairs, false},
    {3, kLeftRightBottomPairs, false}, {1, kUpperPairs, false},           {44, kUpperPairs, false},
    {258, kUpperLowerPairs, false},   {283, kUpperLowerPairs, false},     {257, kLeftUpperRightPairs, false},
    {282, kLeftUpperRightPairs, false},
};
inline constexpr CornerLine kUprightLines[] = {
    {13, kLeftUpperRightPairs, true},  {12, kUpperLowerPairs, true},       {258, kLeftRightBottomPairs, true},
    {283, kLeftRightBottomPairs, true}, {257, kUpperPairs, true},          {282, kUpperPairs, true},
    {259, kLeftUpperRightPairs, true}, {7, kLeftRightBottomPairs, true},  {7, kLeftUpperRightPairs, false},
    {3, kUpperPairs, false},           {1, kLeftRightBottomPairs, false}, {44, kLeftRightBottomPairs, false},
    {258, kLeftUpperRightPairs, false}, {283, kLeftUpperRightPairs, false}, {257, kUpperLowerPairs, false},
    {282, kUpperLowerPairs, false},
};
inline constexpr auto kCrosswiseCornerRows = CornerRows(kCrosswiseLines);
inline constexpr auto kUprightCornerRows = CornerRows(kUprightLines);
inline constexpr RuleGroup kStaple3PunchGroups[] = {{0, 0, kCrosswiseCornerRows, CrosswiseSheet},
                                                    {0, 0, kUprightCornerRows}};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, kStaple3PunchIn, {}, {}, A, nullptr,
                                             kStaple3PunchGroups};

// 79. to 83. Paper, covers and insert sheets from "Tray1", "Tray2", "Tray6" and "Tray7" take the double
// staples and punch edges that the sheet's orientation leaves (Flag 0).
inline constexpr RuleInput kSourceStapleIn[] = {{265}};
inline constexpr Arg kSourceFlagRows[] = {
    1,   Flag(0),
    3,   Flag(0),
    11,  Flag(0),
    268, Flag(0),
};
// The operations are called with 0 and 0 after their one flag.
inline constexpr auto kStapleFlag = SlotFlags<&Model::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr auto kPunchFlag = SlotFlags<&Model::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>;
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kSourceStapleIn, {},
                                                       kSourceFlagRows, A, nullptr, {}, kStapleFlag};
inline constexpr Arg kSheetTrayFlagRows[] = {
    1, 1,   Flag(0),
    1, 3,   Flag(0),
    1, 11,  Flag(0),
    1, 268, Flag(0),
};
inline constexpr RuleInput kFrontTrayIn[] = {{404}, {407}};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             kFrontTrayIn, {}, kSheetTrayFlagRows, A, nullptr, {},
                                                             kStapleFlag};
inline constexpr RuleInput kBackTrayIn[] = {{405}, {408}};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner, kBackTrayIn,
                                                            {}, kSheetTrayFlagRows, A, nullptr, {}, kStapleFlag};
inline constexpr RuleInput kInsertTrayIn[] = {{406}, {409}};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              kInsertTrayIn, {}, kSheetTrayFlagRows, A, nullptr, {},
                                                              kStapleFlag};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, kSourceStapleIn, {},
                                                      kSourceFlagRows, A, nullptr, {}, kPunchFlag};

// 84. OHP interleaving from the bypass tray needs the paper type "OHP": the type is read first, then the row
// built from it is tested.
int OhpPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpTypeIn[] = {{265}, {388}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kOhpTypeIn, {}, {},
                                                        A, OhpPaperType};

// 85. A booklet with a front cover needs the booklet partition "None".
inline constexpr RuleInput kBookletFrontIn[] = {{321}, {446}, {404}};
inline constexpr Arg kBookletFrontRows[] = {
    2, 0, 1, A,
    2, 1, 1, P,
    2, 2, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET{"CSR_BOOKLETtoFRONTCOVERSHEET", kOwner, kBookletFrontIn, {},
                                                       kBookletFrontRows};

// 86. A poster takes no covers or insert sheets.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

// 87. to 89. Saddle-stitched index tabs take no cover or insert sheet from "Tray8".
inline constexpr Arg kTabSaddleRows[] = {
    11, 1, 264, 1, P,
};
inline constexpr RuleInput kTabFrontIn[] = {{320}, {404}, {407}, {447}};
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_FRONT{"CSR_TABPRINTtoSADDLESTAPLER_FRONT", kOwner, kTabFrontIn,
                                                            {}, kTabSaddleRows};
inline constexpr RuleInput kTabBackIn[] = {{320}, {405}, {408}, {447}};
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_BACK{"CSR_TABPRINTtoSADDLESTAPLER_BACK", kOwner, kTabBackIn, {},
                                                           kTabSaddleRows};
inline constexpr RuleInput kTabInsertIn[] = {{320}, {406}, {409}, {447}};
inline constexpr RuleSpec CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET{"CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET", kOwner,
                                                                  kTabInsertIn, {}, kTabSaddleRows};

// 90. Creating a form needs its path and name.
int FormPathAndNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kFormDirectoryIn[] = {{336}, {337}, {338}};
inline constexpr Arg kFormDirectoryRows[] = {
    1, X, X, P,
};
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME{"CSR_FORMDIRECTORY_REGFORMNAME", kOwner, kFormDirectoryIn,
                                                        {}, kFormDirectoryRows, A, FormPathAndNameGiven};

// 91. Insert sheets need their first page position.
int InsertPositionGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInsertPositionIn[] = {{406}, {409}, {415}};
inline constexpr Arg kInsertPositionRows[] = {
    1, X, X, P,
};
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS{"CSR_INSERTSHEETtoINSERTSHEETPOS", kOwner,
                                                          kInsertPositionIn, {}, kInsertPositionRows, A,
                                                          InsertPositionGiven};

// ---- device options: the rules that accept new options, and the members that bring the print settings
// in line with them (each answers 1).

// No fixed job owner of mode 6 on the Windows 9x family.
int OwnerOutside9x(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOsJobOwnerIn[] = {{1031}};
inline constexpr Arg kOsJobOwnerRows[] = {
    6, P,
};
inline constexpr RuleSpec DEVCSR_OStoJobOwner{"DEVCSR_OStoJobOwner", kOwner, kOsJobOwnerIn, {}, kOsJobOwnerRows, A,
                                              OwnerOutside9x};

// The job-end mail needs a mail address.
int ReportAddressGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobEndReportIn[] = {{1050}, {1051, kAttrString}};
inline constexpr Arg kJobEndReportRows[] = {
    1, X, P,
};
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{"DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOwner,
                                                                    kJobEndReportIn, {}, kJobEndReportRows, A,
                                                                    ReportAddressGiven};

// A fixed job owner (mode 7) without the account pop-up needs the owner's name on its side: the owner's name,
// then its row; only when that did not refuse, the user's name, then its row. A row counts only while that side's
// name is an empty text.
bool AdminOwnerNameEmpty(CMemberLists& owner, CAttrSet& set);
bool UserOwnerNameEmpty(CMemberLists& owner, CAttrSet& set);
int JobOwnerNamesGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobOwnerIn[] = {{1068}, {1031}, {1069}, {1082}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, {}, A,
                                              JobOwnerNamesGiven};

// A three-hole punch unit (1058 not 0) sets three holes; a two/four-hole unit turns three holes into two.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Paper and output sizes that the device's paper-size group (804) does not offer become A4 and
// "SameAsPaperSize".
inline constexpr LONG kSizeGroup1Lacks[] = {6, 7, 20, 27, 37, 257, 258, 259, 278, 280, 282, 283, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {6, 7, 43, 82, 259, 269, 280, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 43, 82, 88, 257, 258, 269, 282, 283, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    "DEVAC_PaperSizeGroup", size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>};
// The 8K/16K pair that the device's size variant (806) does not offer, with the mixed-size staples it ends.
class DEVAC_8K16K : public CAttrConverter {
 public:
  explicit DEVAC_8K16K(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_8K16K") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The folds of `Folds` end without the folded-paper tray (793 = 0); the output returns to the main tray.
template <const auto& Folds>
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG, const char*, CAttrSet* set) override {
    static constexpr DWORD kTargets[] = {266, 4097, 497};
    CAttrSet local(false);
    if (GatherTargets(set, kTargets, local) && GetAttrInt(set, 793) == 0 && OneOf(GetAttrInt(set, 4097), Folds)) {
      const Arg unfolded[] = {1, 0, 0};
      AssignAttributeValues(&local, unfolded);
    }
    return 1;
  }
};
// Without a user name for confidential printing the print types that need one become "No".
class DEVAC_CONFIDENTIALUSERNAME : public CAttrConverter {
 public:
  explicit DEVAC_CONFIDENTIALUSERNAME(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CONFIDENTIALUSERNAME") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace kelvaro
