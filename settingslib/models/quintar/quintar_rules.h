// The constraint rules of CQvDdmQuintar, numbered as the class checks them.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "settingslib/models/quintar/quintar.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/vantoro/vantoro_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/turn_blocks_kit.h"
#include "settingslib/rules/words.h"

namespace quintar {

using namespace rule_values;
using vantoro::kFromAuto;
using vantoro::kFromBypass;
using vantoro::kFromCoverTray;
using vantoro::TypeAnswer;
using vantoro::TypeRows;
using words::kSameAsPaperSize;
using words::LinesOf;

inline constexpr const char* kOwner = "CQvDdmQuintar";

// ---- paper sizes, trays and output (1 to 12)

// Which trays feed a size: Auto, Tray1, Tray2, Tray3, Tray4, Tray5, then the feeder's Tray6 (274) and Tray7
// (268) of type 2, Tray6 (273) of type 3, Tray6 (275) and Tray7 (276) of type 4; sizes without a row take
// every tray. The output-size rows end with the sizes every tray feeds.
inline constexpr Arg kFeedCols[] = {7, 1, 3, 2, 257, 4, 274, 268, 273, 275, 276};
inline constexpr SizeAnswer<11> kFeedTable[] = {
    {315, {A, P, P, A, A, A, A, A, A, A, A}},
    {8,   {A, P, P, A, A, A, P, P, A, A, A}},
    {12,  {A, P, P, A, A, A, P, P, A, A, A}},
    {14,  {A, P, P, A, A, A, P, P, A, A, A}},
    {5,   {A, P, P, A, A, A, P, P, A, A, A}},
    {3,   {A, P, P, A, A, A, P, P, A, A, A}},
    {314, {A, P, P, A, A, A, P, P, A, A, A}},
    {260, {A, P, P, A, A, A, P, P, A, A, A}},
    {261, {A, P, P, A, A, A, P, P, A, A, A}},
    {284, {A, P, P, A, A, A, P, P, A, A, A}},
    {285, {A, P, P, A, A, A, P, P, A, A, A}},
    {286, {A, P, P, A, A, A, P, P, A, A, A}},
    {258, {A, P, P, A, A, A, P, P, A, A, A}},
    {283, {A, P, P, A, A, A, P, P, A, A, A}},
    {259, {A, P, P, P, P, A, P, P, A, A, A}},
    {257, {A, P, P, P, P, A, P, P, A, A, A}},
    {282, {A, P, P, P, P, A, P, P, A, A, A}},
    {11,  {A, P, P, A, A, A, P, P, P, P, P}},
    {6,   {A, P, P, A, A, A, P, P, P, P, P}},
    {43,  {P, P, P, P, P, A, P, P, P, A, A}},
    {278, {P, P, P, P, P, A, P, P, P, A, A}},
    {70,  {P, P, P, P, P, A, P, P, P, P, P}},
    {88,  {P, P, P, P, P, A, P, P, P, P, P}},
    {280, {P, P, P, P, P, A, P, P, P, P, P}},
    {276, {P, P, P, P, P, A, P, P, P, P, P}},
    {281, {P, P, P, P, P, A, P, P, P, P, P}},
    {44,  {P, P, P, P, P, A, P, P, P, P, P}},
    {82,  {P, P, P, P, P, A, P, P, P, P, P}},
    {279, {P, P, P, P, P, A, P, P, P, P, P}},
};
inline constexpr LONG kEveryTraySizes[] = {9, 13, 7, 1};
inline constexpr auto kFeedRows = words::Rows(
    EffectiveSizeRows(kSameAsPaperFirst, kFeedTable),
    LinesOf<13>(kEveryTraySizes, [](LONG s) { return std::array<Arg, 13>{s, X, A, A, A, A, A, A, A, A, A, A, A}; }));

// 1. The effective size by the paper source.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kFeedCols,
                                                     kFeedRows};

// 2. The same for the OHP insert sheets' tray, only while they are on (481 not 0).
int OhpSheetsOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpTraySizeIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           kOhpTraySizeIn, kFeedCols, kFeedRows, 1, OhpSheetsOff};

// 3 to 5. A cover or interposer sheet that is on, by the size and its tray (no "Auto"; "Tray8" is not judged).
inline constexpr LONG kFeedSizes[] = {315, 8,   12,  14,  5,   3,   314, 260, 261, 284, 285, 286, 258, 283, 259,
                                      257, 282, 11,  6,   43,  278, 70,  88,  280, 276, 281, 44,  82,  279};
constexpr std::array<LONG, 10> SheetTrayAnswers(LONG size) {
  for (const SizeAnswer<11>& s : kFeedTable)
    if (s.size == size) {
      std::array<LONG, 10> out{};
      for (size_t i = 0; i < out.size(); ++i) out[i] = s.answers[i + 1];
      return out;
    }
  throw "a sheet tray size without its tray answers";
}
inline constexpr Arg kSheetTrayCols[] = {1, 3, 2, 257, 4, 274, 268, 273, 275, 276};
inline constexpr auto kSheetTrayRows = words::Rows(
    EffectiveSizeRows<kFeedSizes, 1, 10>(kSameAsPaperFirst, {1}, SheetTrayAnswers),
    LinesOf<13>(kEveryTraySizes, [](LONG s) { return std::array<Arg, 13>{s, X, 1, A, A, A, A, A, A, A, A, A, A}; }));
inline constexpr RuleInput kFrontSheetSizeIn[] = {{262}, {8}, {404}, {407}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontSheetSizeIn,
                                                        kSheetTrayCols, kSheetTrayRows};
inline constexpr RuleInput kBackSheetSizeIn[] = {{262}, {8}, {405}, {408}};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackSheetSizeIn,
                                                       kSheetTrayCols, kSheetTrayRows};
inline constexpr RuleInput kInsertSheetSizeIn[] = {{262}, {8}, {406}, {409}};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         kInsertSheetSizeIn, kSheetTrayCols, kSheetTrayRows};

// 6. Small sizes and postcards one-sided only.
inline constexpr LONG kOneSidedSizes[] = {70, 88, 43, 278, 279};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr auto kDuplexSizeRows = EffectiveSizeRows<kOneSidedSizes, 0, 3>(
    kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 3>{A, P, P}; });
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexSizeIn, kDuplexCols,
                                               kDuplexSizeRows};

// 7. Postcards on thick paper, index paper on A4 and Letter only.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 8. The finisher's, the stacker's, the booklet and the folded-paper bins by size.
inline constexpr Arg kSizeBinCols[] = {12, 27, 21, 20};
inline constexpr SizeAnswer<4> kSizeBinTable[] = {
    {70,  {P, P, P, P}}, {11,  {P, P, P, P}}, {88,  {P, P, P, P}}, {6,   {P, P, P, P}}, {43,  {P, P, P, P}},
    {82,  {P, P, P, P}}, {278, {P, P, P, P}}, {279, {P, P, P, P}},
    {13,  {A, A, P, P}}, {7,   {A, A, P, P}}, {259, {A, A, P, P}}, {281, {A, A, P, P}}, {44,  {A, A, P, P}},
    {284, {A, A, P, P}}, {286, {A, A, P, P}}, {258, {A, A, P, P}}, {283, {A, A, P, P}},
    {8,   {A, A, A, P}}, {12,  {A, A, A, P}}, {280, {A, A, A, P}}, {14,  {A, A, A, P}}, {5,   {A, A, A, P}},
    {276, {A, A, A, P}}, {3,   {A, A, A, P}}, {315, {A, A, A, P}}, {314, {A, A, A, P}}, {260, {A, A, A, P}},
    {261, {A, A, A, P}}, {285, {A, A, A, P}}, {257, {A, A, A, P}}, {282, {A, A, A, P}},
};
inline constexpr RuleInput kSizeBinIn[] = {{262}, {8}, {266}};
inline constexpr auto kSizeBinRows = EffectiveSizeRows(kSameAsPaperFirst, kSizeBinTable);
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, kSizeBinIn, kSizeBinCols,
                                                kSizeBinRows};

// 9. The mailbox sizes of the base are switched off.
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECTION{"CSR_OUTPAPERtoOUTPUTSELECTION", kOwner, {}, {}, {}};

// 10. Staple positions the effective size allows (through this model's size fact); other codes are prohibited.
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION =
    common::OwnedBy(vantoro::CSR_PAPERSIZEtoSTAPLEPOSITION, kOwner);

// 11. Punch positions the effective size and the holes allow, "MixSize" always; other codes are prohibited. The
// first edge row asks the size operation.
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, vantoro::kPunchPositionIn, {}, vantoro::kPunchMixSizeAllowedRows, P,
    nullptr, {}, MaskFlags<&CQvDdmVantoro::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 12. The printed sizes each folding kind takes: half fold and booklet finishing these sizes and user papers,
// the tri-folds A4, Letter and user papers; nothing else is allowed with folding.
inline constexpr SizeAnswer<4> kFoldSizes[] = {
    {9,   {A, A, A, A}}, {1,   {A, A, A, A}},
    {8,   {A, A, P, P}}, {12,  {A, A, P, P}}, {280, {A, A, P, P}}, {14,  {A, A, P, P}}, {5,   {A, A, P, P}},
    {276, {A, A, P, P}}, {3,   {A, A, P, P}}, {315, {A, A, P, P}}, {314, {A, A, P, P}}, {260, {A, A, P, P}},
    {261, {A, A, P, P}}, {285, {A, A, P, P}}, {257, {A, A, P, P}}, {282, {A, A, P, P}},
};
inline constexpr auto kFoldSizeRows = words::Rows(
    EffectiveSizeRows(SizeOrder{SizeInputs::OutputThenPaper, SizeRuns::OutputFirst}, kFoldSizes),
    LinesOf<6>(words::kUserSizes, [](LONG u) { return std::array<Arg, 6>{kSameAsPaperSize, u, A, A, A, A}; }));
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{"CSR_FOLDINGtoPAPERSIZE", kOwner, vantoro::kFoldSizeIn,
                                                 vantoro::kFoldKindCols, kFoldSizeRows, 0, vantoro::Unfolded};

// ---- paper types, tab printing, stacker and face-up output (13 to 39)

// 13. Paper types one-sided only from the bypass tray and by automatic selection; the coated papers too while
// the paper-type limit is not allowed (824 = 0).
inline constexpr LONG kOneSidedBypassTypes[] = {22, 2, 110, 68, 58, 54, 55, 3};
inline constexpr LONG kOneSidedApsTypes[] = {22, 2, 110, 29, 68, 58, 54, 55, 3, 63, 65, 109};
inline constexpr LONG kCoatedTypes[] = {24, 66, 67};
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr auto kDuplexTypeRows =
    words::Rows(LinesOf<6>(kOneSidedBypassTypes, [](LONG t) { return std::array<Arg, 6>{t, X, 4, A, P, P}; }),
                LinesOf<6>(kOneSidedApsTypes, [](LONG t) { return std::array<Arg, 6>{X, t, 7, A, P, P}; }));
// The paper-type limit (824) is read once the other rows did not match.
inline constexpr auto kDuplexTypeCoatedRows =
    LinesOf<6>(kCoatedTypes, [](LONG t) { return std::array<Arg, 6>{X, t, 7, A, P, P}; });
inline constexpr RuleGroup kDuplexTypeGroups[] = {{824, 0, kDuplexTypeCoatedRows}};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows, 1, nullptr, kDuplexTypeGroups, nullptr,
                                                FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 14 to 16. Booklet finishing takes covers and interposer sheets from Tray3, Tray4, Tray5 and the feeder's trays
// of types 3 and 4 only.
inline constexpr Arg kSaddleSheetRows[] = {
    5, 1, P, P, A, A, A, P, P, A, A, A,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, vantoro::kSaddleFrontIn, kSheetTrayCols,
    kSaddleSheetRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, vantoro::kSaddleBackIn, kSheetTrayCols, kSaddleSheetRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, vantoro::kSaddleInsertIn, kSheetTrayCols,
    kSaddleSheetRows};

// The paper types each folding kind (0, 4, 5, 2, 3) takes; reversed plain paper no saddle stitching (4112 = 2),
// the coated papers by the paper-type limit (824).
inline constexpr Arg kFoldTypeCols[] = {0, 4, 5, 2, 3};
inline constexpr TypeAnswer<5> kFoldTypes[] = {
    {56, {A, P, P, A, A}},
    {1,  {A, A, A, P, P}}, {108, {A, A, A, P, P}}, {2,  {A, A, A, P, P}}, {110, {A, A, A, P, P}},
    {68, {A, P, P, P, P}}, {58,  {A, P, P, P, P}}, {54, {A, P, P, P, P}}, {55,  {A, P, P, P, P}},
    {3,  {A, P, P, P, P}},
};
inline constexpr TypeAnswer<5> kFoldApsTypes[] = {
    {56, {A, P, P, A, A}},
    {1,  {A, A, A, P, P}}, {108, {A, A, A, P, P}}, {2,  {A, A, A, P, P}}, {110, {A, A, A, P, P}},
    {29, {A, P, P, P, P}}, {68,  {A, P, P, P, P}}, {58, {A, P, P, P, P}}, {54,  {A, P, P, P, P}},
    {55, {A, P, P, P, P}}, {3,   {A, P, P, P, P}},
    {64, {A, A, A, P, P}}, {107, {A, A, A, P, P}}, {65, {A, A, A, P, P}}, {109, {A, A, A, P, P}},
};
inline constexpr TypeAnswer<5> kFoldReversed[] = {{22, {A, A, A, A, A}}};
inline constexpr TypeAnswer<5> kFoldReversedSaddle[] = {{22, {A, A, P, A, A}}};
// Reversed plain paper of automatic selection: booklet folding by flag 0 (no saddle stitching).
inline constexpr TypeAnswer<5> kFoldApsReversed[] = {{22, {A, A, Flag(0), A, A}}, {63, {A, A, Flag(0), A, A}}};
inline constexpr TypeAnswer<5> kFoldCoated[] = {{24, {A, A, A, A, A}}, {66, {A, A, A, P, P}}, {67, {A, A, A, P, P}}};
inline constexpr TypeAnswer<5> kFoldCoatedLimited[] = {
    {24, {A, P, P, P, P}}, {66, {A, P, P, P, P}}, {67, {A, P, P, P, P}}};
bool SaddleStitched(CMemberLists& owner, CAttrSet& set);
// Flag 0: no saddle stitching (4112 not 2), read once before the rows.
void NotSaddleStitched(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
// The rows of one source's paper types after the `Lead` values, with or without saddle stitching.
template <const auto& Types, const auto& Lead>
struct FoldTypeGroups {
  static constexpr auto kRows = words::Rows(TypeRows<Types>(Lead), TypeRows<kFoldReversed>(Lead));
  static constexpr auto kSaddle = words::Rows(TypeRows<Types>(Lead), TypeRows<kFoldReversedSaddle>(Lead));
  static constexpr RuleGroup kGroups[] = {{0, 0, kSaddle, SaddleStitched}, {0, 0, kRows}};
};
// Automatic selection: the paper rows, then the coated papers by the paper-type limit (824), read once none of
// the paper rows matched.
inline constexpr auto kFoldApsRows =
    words::Rows(TypeRows<kFoldApsTypes>(kFromAuto), TypeRows<kFoldApsReversed>(kFromAuto));
inline constexpr auto kFoldApsCoatedRows = TypeRows<kFoldCoated>(kFromAuto);
inline constexpr auto kFoldApsLimitedRows = TypeRows<kFoldCoatedLimited>(kFromAuto);
inline constexpr RuleGroup kFoldApsGroups[] = {{824, 0, kFoldApsLimitedRows}, {0, 0, kFoldApsCoatedRows}};

// 17. The paper type of the bypass tray by the folding kind.
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, vantoro::kFoldTypeIn,
                                                 kFoldTypeCols, {}, 1, nullptr,
                                                 FoldTypeGroups<kFoldTypes, kFromBypass>::kGroups};

// 18. The paper type of automatic selection by the folding kind.
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, vantoro::kFoldApsTypeIn,
                                                    kFoldTypeCols, kFoldApsRows, 1, nullptr, kFoldApsGroups,
                                                    NotSaddleStitched, FlagCall::BeforeRows, nullptr,
                                                    GroupCall::AfterOwnRows};

// 19. While a cover or interposer sheet comes from the bypass tray, its paper type by the folding kind.
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner, vantoro::kCoverFoldIn,
                                                kFoldTypeCols, {}, 1,
                                                FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>,
                                                FoldTypeGroups<kFoldTypes, kFromCoverTray>::kGroups};

// 20. Tab printing (4120 not 0; absent counts as on) not from Tray1, Tray2 and the feeder's trays of type 2.
int TabPrintFromItsTrays(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoINPUTBIN{"CSR_TABPRINTtoINPUTBIN", kOwner, {}, {}, {}, 1,
                                                 TabPrintFromItsTrays};

// 21. From the bypass or by automatic selection, tab printing on index paper only.
int TabPrintOnIndexPaper(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERTYPE{"CSR_TABPRINTtoPAPERTYPE", kOwner, {}, {}, {}, 1,
                                                  TabPrintOnIndexPaper};

// 22. Tab printing without poster or booklet.
inline constexpr RuleInput kTabComposeIn[] = {{4120}, {321}};
inline constexpr Arg kEitherOffRows[] = {
    0, X, A,
    X, 0, A,
    X, X, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoPAGECOMPOSE{"CSR_TABPRINTtoPAGECOMPOSE", kOwner, kTabComposeIn, {},
                                                    kEitherOffRows};

// 23, 24. The stacker takes no separator sheets from Tray8 and no mixed sizes.
inline constexpr RuleInput kStackerSeparatorIn[] = {{4116}, {444}};
inline constexpr Arg kStackerSeparatorRows[] = {
    264, 18, P,
};
inline constexpr RuleSpec CSR_HCStoINTERPOSERtoSEPARETOR{"CSR_HCStoINTERPOSERtoSEPARETOR", kOwner,
                                                         kStackerSeparatorIn, {}, kStackerSeparatorRows};
inline constexpr RuleInput kStackerMixIn[] = {{444}, {498}};
inline constexpr Arg kStackerMixRows[] = {
    18, 1, P,
};
inline constexpr RuleSpec CSR_HCStoMIXSIZE_PRINT{"CSR_HCStoMIXSIZE_PRINT", kOwner, kStackerMixIn, {},
                                                 kStackerMixRows};

// 25 to 27. The paper type by the finishing bin (finisher, booklet tray, folded-paper tray): from the bypass tray,
// by automatic selection, and while a cover or interposer sheet comes from the bypass tray.
inline constexpr Arg kFinishingBinCols[] = {12, 21, 20};
inline constexpr TypeAnswer<3> kBinTypes[] = {
    {56, {A, P, A}}, {1,  {A, A, P}}, {108, {A, A, P}}, {2,  {P, A, P}}, {110, {P, A, P}},
    {68, {P, P, P}}, {58, {P, P, P}}, {54,  {A, P, P}}, {55, {P, P, P}}, {3,   {P, P, P}},
};
inline constexpr TypeAnswer<3> kBinApsTypes[] = {
    {56, {A, P, A}}, {1,  {A, A, P}}, {108, {A, A, P}}, {2,  {P, A, P}}, {110, {P, A, P}},
    {29, {P, P, P}}, {68, {P, P, P}}, {58,  {P, P, P}}, {54, {A, P, P}}, {55,  {P, P, P}},
    {3,  {P, P, P}}, {64, {A, A, P}}, {107, {A, A, P}}, {65, {P, A, P}}, {109, {P, A, P}},
};
inline constexpr TypeAnswer<3> kBinCoated[] = {{24, {A, A, A}}, {66, {A, A, P}}, {67, {A, A, P}}};
inline constexpr TypeAnswer<3> kBinCoatedLimited[] = {{24, {A, P, P}}, {66, {A, P, P}}, {67, {A, P, P}}};
inline constexpr RuleInput kBinTypeIn[] = {{265}, {388}, {266}};
inline constexpr auto kBinTypeRows = TypeRows<kBinTypes>(kFromBypass);
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, kBinTypeIn,
                                                      kFinishingBinCols, kBinTypeRows};
inline constexpr RuleInput kBinApsTypeIn[] = {{265}, {4102}, {266}};
inline constexpr auto kBinApsTypeRows = TypeRows<kBinApsTypes>(kFromAuto);
// The coated papers by the paper-type limit (824), read once the other rows did not match.
inline constexpr auto kBinApsCoatedRows = TypeRows<kBinCoated>(kFromAuto);
inline constexpr auto kBinApsLimitedRows = TypeRows<kBinCoatedLimited>(kFromAuto);
inline constexpr RuleGroup kBinApsGroups[] = {{824, 0, kBinApsLimitedRows}, {0, 0, kBinApsCoatedRows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner, kBinApsTypeIn,
                                                         kFinishingBinCols, kBinApsTypeRows, 1, nullptr,
                                                         kBinApsGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                         GroupCall::AfterOwnRows};
inline constexpr RuleInput kCoverBinTypeIn[] = {{388}, {266}};
inline constexpr auto kCoverBinTypeRows = TypeRows<kBinTypes>(kFromCoverTray);
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{"CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, kCoverBinTypeIn,
                                                       kFinishingBinCols, kCoverBinTypeRows, 1,
                                                       FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>};

// 28. The mailbox paper types of the base are switched off.
inline constexpr RuleSpec CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE{"CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE", kOwner, {}, {},
                                                              {}};

// 29 to 31. The stacker takes no cover or interposer sheet from Tray8.
inline constexpr Arg kStackerTray8Rows[] = {
    1, 264, 18, P,
};
inline constexpr RuleInput kStackerFrontIn[] = {{404}, {407}, {444}};
inline constexpr RuleSpec CSR_HCStoINTERPOSERtoFRONTCOVER{"CSR_HCStoINTERPOSERtoFRONTCOVER", kOwner, kStackerFrontIn,
                                                          {}, kStackerTray8Rows};
inline constexpr RuleInput kStackerBackIn[] = {{405}, {408}, {444}};
inline constexpr RuleSpec CSR_HCStoINTERPOSERtoBACKCOVER{"CSR_HCStoINTERPOSERtoBACKCOVER", kOwner, kStackerBackIn, {},
                                                         kStackerTray8Rows};
inline constexpr RuleInput kStackerInsertIn[] = {{406}, {409}, {444}};
inline constexpr RuleSpec CSR_HCStoINTERPOSERtoINSERTSHEET{"CSR_HCStoINTERPOSERtoINSERTSHEET", kOwner,
                                                           kStackerInsertIn, {}, kStackerTray8Rows};

// 32 to 36. Stapling, punching, folding, booklet finishing and Z-folding only with face-up output "Auto".
inline constexpr RuleInput kFaceStapleIn[] = {{8234}, {326}};
inline constexpr RuleSpec CSR_STAPLEEDGEtoFACEUPDOWNOUTPUT{"CSR_STAPLEEDGEtoFACEUPDOWNOUTPUT", kOwner, kFaceStapleIn,
                                                           {}, kEitherOffRows};
inline constexpr RuleInput kFacePunchIn[] = {{8234}, {344}};
inline constexpr RuleSpec CSR_PUNCHEDGEtoFACEUPDOWNOUTPUT{"CSR_PUNCHEDGEtoFACEUPDOWNOUTPUT", kOwner, kFacePunchIn, {},
                                                          kEitherOffRows};
inline constexpr RuleInput kFaceFoldIn[] = {{8234}, {4097}};
inline constexpr RuleSpec CSR_FOLDINGtoFACEUPDOWNOUTPUT{"CSR_FOLDINGtoFACEUPDOWNOUTPUT", kOwner, kFaceFoldIn, {},
                                                        kEitherOffRows};
inline constexpr RuleInput kFaceFinishingIn[] = {{8234}, {4112}};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoFACEUPDOWNOUTPUT{"CSR_FINISHING_FOLDtoFACEUPDOWNOUTPUT", kOwner,
                                                               kFaceFinishingIn, {}, kEitherOffRows};
inline constexpr RuleInput kFaceZFoldIn[] = {{8234}, {497}};
inline constexpr RuleSpec CSR_ENABLE_Z_FOLDINGtoFACEUPDOWNOUTPUT{"CSR_ENABLE_Z_FOLDINGtoFACEUPDOWNOUTPUT", kOwner,
                                                                 kFaceZFoldIn, {}, kEitherOffRows};

// 37. Small sizes and postcards not face down.
inline constexpr Arg kFaceCols[] = {0, 3, 1, 2, 4};
inline constexpr RuleInput kFaceSizeIn[] = {{262}, {8}, {8234}};
inline constexpr auto kFaceSizeRows = EffectiveSizeRows<kOneSidedSizes, 0, 5>(
    kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 5>{A, P, A, P, A}; });
inline constexpr RuleSpec CSR_PAPERSIZE_OUTPAPERtoFACEUPDOWN{"CSR_PAPERSIZE_OUTPAPERtoFACEUPDOWN", kOwner,
                                                             kFaceSizeIn, kFaceCols, kFaceSizeRows};

// 38. The heavy, label, film and coated paper types not face down, index paper only "Auto".
inline constexpr TypeAnswer<5> kFaceBypassTypes[] = {
    {2,  {A, P, A, P, A}}, {110, {A, P, A, P, A}}, {68, {A, P, A, P, A}}, {58, {A, P, A, P, A}},
    {54, {A, P, P, P, P}}, {55,  {A, P, P, P, P}}, {3,  {A, P, A, P, A}},
};
inline constexpr TypeAnswer<5> kFaceApsTypes[] = {
    {2,  {A, P, A, P, A}}, {110, {A, P, A, P, A}}, {68, {A, P, A, P, A}}, {58,  {A, P, A, P, A}},
    {54, {A, P, P, P, P}}, {55,  {A, P, P, P, P}}, {29, {A, P, A, P, A}}, {3,   {A, P, A, P, A}},
    {65, {A, P, A, P, A}}, {109, {A, P, A, P, A}},
};
// Rows {388, 4102, 265, answers}: the bypass types as 388, the automatic selection's as 4102.
constexpr auto FaceTypeRows() {
  constexpr size_t kStride = 3 + 5;
  std::array<Arg, kStride * (std::size(kFaceBypassTypes) + std::size(kFaceApsTypes))> rows{};
  size_t at = 0;
  auto line = [&](Arg bypass, Arg aps, Arg source, const std::array<Arg, 5>& answers) {
    rows[at++] = bypass;
    rows[at++] = aps;
    rows[at++] = source;
    for (Arg a : answers) rows[at++] = a;
  };
  for (const auto& t : kFaceBypassTypes) line(t.type, X, words::kTray5, t.answers);
  for (const auto& t : kFaceApsTypes) line(X, t.type, words::kAutoTray, t.answers);
  return rows;
}
inline constexpr auto kFaceTypeRows = FaceTypeRows();
// Without the paper-type limit (824 = 0, read once the other rows did not match) the coated papers too.
inline constexpr auto kFaceCoatedRows =
    LinesOf<8>(kCoatedTypes, [](LONG t) { return std::array<Arg, 8>{X, t, words::kAutoTray, A, P, A, P, A}; });
inline constexpr RuleGroup kFaceTypeGroups[] = {{824, 0, kFaceCoatedRows}};
inline constexpr RuleInput kFaceTypeIn[] = {{388}, {4102}, {265}, {8234}};
inline constexpr RuleSpec CSR_FACEUPDOWNtoPAPERTYPE{"CSR_FACEUPDOWNtoPAPERTYPE", kOwner, kFaceTypeIn, kFaceCols,
                                                    kFaceTypeRows, 1, nullptr, kFaceTypeGroups, nullptr,
                                                    FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 39. OHP insert sheets only face up or "Auto".
inline constexpr RuleInput kOhpFaceIn[] = {{481}, {8234}};
inline constexpr Arg kOhpFaceRows[] = {
    1, 3, P,
    1, 2, P,
    1, 4, P,
};
inline constexpr RuleSpec CSR_FACEUPDOWNtoOHPINSERTSHEET{"CSR_FACEUPDOWNtoOHPINSERTSHEET", kOwner, kOhpFaceIn, {},
                                                         kOhpFaceRows};

// ---- folding, punching, stapling, trimming and output (40 to 69)

// 40. Folding or Z-folding not from Tray1, Tray2 and the feeder's trays of type 2.
int FoldingFromItsTrays(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, {}, {}, {}, 1, FoldingFromItsTrays};

// 41. Each fold into its bin; Z-folding alone into the output tray, the finisher or the main tray.
int FoldingIntoItsBin(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, {}, {}, {}, 1, FoldingIntoItsBin};

// 42 to 44. Paper types that are not punched: from the bypass, by automatic selection, and while a cover or
// interposer sheet comes from the bypass.
inline constexpr LONG kNoPunchTypes[] = {56, 2, 110, 68, 58, 55, 3};
inline constexpr LONG kNoPunchApsTypes[] = {56, 2, 110, 29, 68, 58, 55, 3, 65, 109};
inline constexpr auto kPunchTypeRows =
    LinesOf<8>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 8>{4, t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, vantoro::kPunchTypeIn,
                                               vantoro::kPunchCols, kPunchTypeRows};
inline constexpr auto kPunchApsTypeRows =
    LinesOf<8>(kNoPunchApsTypes, [](LONG t) { return std::array<Arg, 8>{7, t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, vantoro::kPunchApsTypeIn,
                                                  vantoro::kPunchCols, kPunchApsTypeRows};
inline constexpr auto kCoverPunchRows =
    LinesOf<7>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 7>{t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, vantoro::kCoverPunchIn,
                                                      vantoro::kPunchCols, kCoverPunchRows, 1,
                                                      FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>};

// 45. Punching only into the output tray and the finisher.
inline constexpr Arg kBinPunchRows[] = {
    0, X,  A,
    X, 23, A,
    X, 12, A,
};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, vantoro::kBinPunchIn, {},
                                                    kBinPunchRows, 0};

// 46. Punch edges with staple positions that meet them, for three and four holes, by the output size and, for
// some, whether the sheet stands upright.
struct PositionPair {
  LONG punch, staple;
};
struct PairLine {
  std::span<const LONG> sizes;
  std::span<const PositionPair> pairs;
};
// Rows {8, 262, 344, 326} -> 0: each pair of a line for each of its sizes, as output size and as paper size.
template <const auto& Lines>
constexpr auto PairRows() {
  constexpr size_t kCount = [] {
    size_t n = 0;
    for (const PairLine& l : Lines) n += 2 * l.sizes.size() * l.pairs.size();
    return n;
  }();
  std::array<Arg, 5 * kCount> rows{};
  size_t at = 0;
  for (const PairLine& l : Lines)
    for (int form = 0; form < 2; ++form)
      for (LONG size : l.sizes)
        for (const PositionPair& p : l.pairs) {
          rows[at++] = form == 0 ? Arg(X) : Arg(size);
          rows[at++] = form == 0 ? Arg(size) : Arg(kSameAsPaperSize);
          rows[at++] = p.punch;
          rows[at++] = p.staple;
          rows[at++] = P;
        }
  return rows;
}
inline constexpr LONG kUpper = 257, kBottom = 514, kLeft = 771, kRight = 1028;
inline constexpr LONG kTopLeft = 774, kUpperLeft = 259, kUpperRight = 260, kBottomLeft = 515, kBottomRight = 516;
inline constexpr PositionPair kUpperBottomCorners[] = {{kUpper, kTopLeft},    {kUpper, kUpperLeft},
                                                       {kUpper, kUpperRight}, {kBottom, kTopLeft},
                                                       {kBottom, kBottomLeft}, {kBottom, kBottomRight}};
inline constexpr PositionPair kLeftRightCorners[] = {{kLeft, kTopLeft},     {kLeft, kUpperLeft},
                                                     {kLeft, kBottomLeft},  {kRight, kUpperRight},
                                                     {kRight, kBottomRight}};
inline constexpr PositionPair kLeftRightFar[] = {{kLeft, kBottomLeft}, {kRight, kUpperRight}};
inline constexpr PositionPair kUpperBottomFar[] = {{kUpper, kUpperLeft}, {kBottom, kBottomRight}};
inline constexpr PositionPair kRightTopLeft[] = {{kRight, kTopLeft}};
inline constexpr PositionPair kUpperTopLeft[] = {{kUpper, kTopLeft}};
inline constexpr PositionPair kBottomTopLeft[] = {{kBottom, kTopLeft}};
inline constexpr LONG kB4[] = {12};
inline constexpr LONG kB5And8X10[] = {13, 259};
inline constexpr LONG kNarrowSizes[] = {7, 258, 283};
inline constexpr LONG kKaiLarge[] = {257, 282};
inline constexpr LONG kLetterSizes[] = {1, 44};
inline constexpr LONG kTabloidSizes[] = {276, 3};
inline constexpr LONG kHole3LyingSizes[] = {9, 13, 7, 259, 1, 281, 44, 258, 283};
inline constexpr LONG kHole3LargeSizes[] = {8, 276, 3, 257, 282};
inline constexpr LONG kHole4LyingSizes[] = {9, 7, 1, 281, 44, 258, 283};
inline constexpr LONG kHole4LargeSizes[] = {8, 276, 3};
inline constexpr PairLine kHole3Always[] = {
    {kB4, kUpperBottomCorners}, {kB5And8X10, kLeftRightCorners}, {kNarrowSizes, kLeftRightFar},
    {kKaiLarge, kUpperBottomFar}};
inline constexpr PairLine kHole3Lying[] = {{kHole3LyingSizes, kRightTopLeft}, {kHole3LargeSizes, kUpperTopLeft}};
inline constexpr PairLine kHole3Upright[] = {{kHole3LargeSizes, kBottomTopLeft}};
inline constexpr PairLine kHole4Always[] = {
    {kNarrowSizes, kLeftRightCorners}, {kLetterSizes, kLeftRightFar}, {kTabloidSizes, kUpperBottomFar},
    {kKaiLarge, kUpperBottomCorners}};
inline constexpr PairLine kHole4Lying[] = {{kHole4LyingSizes, kRightTopLeft}, {kHole4LargeSizes, kUpperTopLeft}};
inline constexpr PairLine kHole4Upright[] = {{kHole4LargeSizes, kBottomTopLeft}};
inline constexpr auto kHole3AlwaysRows = PairRows<kHole3Always>();
inline constexpr auto kHole3LyingRows = PairRows<kHole3Lying>();
inline constexpr auto kHole3UprightRows = PairRows<kHole3Upright>();
inline constexpr auto kHole4AlwaysRows = PairRows<kHole4Always>();
inline constexpr auto kHole4LyingRows = PairRows<kHole4Lying>();
inline constexpr auto kHole4UprightRows = PairRows<kHole4Upright>();
// Whether the sheet stands upright (asked once the rows of either way matched none).
bool SheetUpright(CMemberLists& owner, CAttrSet& set);
// The number of holes (445) read once: three (2) or four (1) holes try their rows that hold whatever the sheet,
// then the upright or the lying rows; any other number allows.
inline constexpr turn_blocks::TurnBlock kHoleBlocks[] = {
    {2, turn_blocks::TurnAsked::AfterCommonRows, kHole3AlwaysRows, kHole3UprightRows, kHole3LyingRows},
    {1, turn_blocks::TurnAsked::AfterCommonRows, kHole4AlwaysRows, kHole4UprightRows, kHole4LyingRows},
};
inline constexpr RuleInput kStaplePunchIn[] = {{8}, {262}, {344}, {326}};
inline constexpr turn_blocks::TurnBlockRule kHoleBlockRule{kStaplePunchIn, 445, kHoleBlocks, SheetUpright};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, kStaplePunchIn, {}, {}, 1,
                                             turn_blocks::TurnBlocksHook<kHoleBlockRule>};

// 47 to 50 and 63 to 66. The double staples and punch edges along the upper and bottom edge that Tray1, Tray2
// and the feeder's trays of type 2 cannot serve, for the paper and for covers and interposer sheets that are on.
inline constexpr Arg kNarrowTrayRows[] = {
    1,   Flag(0),
    3,   Flag(0),
    274, Flag(0),
    268, Flag(0),
};
inline constexpr Arg kNarrowSheetTrayRows[] = {
    1, 1,   Flag(0),
    1, 3,   Flag(0),
    1, 274, Flag(0),
    1, 268, Flag(0),
};
using vantoro::kBackTrayIn;
using vantoro::kFrontTrayIn;
using vantoro::kInsertTrayIn;
using vantoro::kPunchTrayFlag;
using vantoro::kSourceTrayIn;
using vantoro::kStapleTrayFlag;
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kSourceTrayIn, {},
                                                       kNarrowTrayRows, 1, nullptr, {}, kStapleTrayFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             kFrontTrayIn, {}, kNarrowSheetTrayRows, 1, nullptr, {},
                                                             kStapleTrayFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner, kBackTrayIn,
                                                            {}, kNarrowSheetTrayRows, 1, nullptr, {},
                                                            kStapleTrayFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              kInsertTrayIn, {}, kNarrowSheetTrayRows, 1, nullptr,
                                                              {}, kStapleTrayFlag};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, kSourceTrayIn, {},
                                                      kNarrowTrayRows, 1, nullptr, {}, kPunchTrayFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoPUNCHPOSITION{"CSR_FRONTCOVERTRAYtoPUNCHPOSITION", kOwner,
                                                            kFrontTrayIn, {}, kNarrowSheetTrayRows, 1, nullptr, {},
                                                            kPunchTrayFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoPUNCHPOSITION{"CSR_BACKCOVERTRAYtoPUNCHPOSITION", kOwner, kBackTrayIn,
                                                           {}, kNarrowSheetTrayRows, 1, nullptr, {},
                                                           kPunchTrayFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoPUNCHPOSITION{"CSR_INSERTSHEETTRAYtoPUNCHPOSITION", kOwner,
                                                             kInsertTrayIn, {}, kNarrowSheetTrayRows, 1, nullptr, {},
                                                             kPunchTrayFlag};

// 51 to 53. The paper types that are not stapled: from the bypass tray, by automatic selection (the coated papers
// too without the paper-type limit) and while a cover or interposer sheet comes from the bypass tray; the rows
// apply only with a staple position.
inline constexpr LONG kUnstapledTypes[] = {2, 110, 68, 58, 55, 3};
inline constexpr LONG kUnstapledApsTypes[] = {2, 110, 29, 68, 58, 55, 3, 65, 109};
inline constexpr auto kStapleTypeRows =
    LinesOf<3>(kUnstapledTypes, [](LONG t) { return std::array<Arg, 3>{words::kTray5, t, P}; });
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, vantoro::kStapleTypeIn, {},
                                                kStapleTypeRows, 1, vantoro::NoStaple};
inline constexpr auto kStapleApsTypeRows =
    LinesOf<3>(kUnstapledApsTypes, [](LONG t) { return std::array<Arg, 3>{words::kAutoTray, t, P}; });
// Coated paper only without the paper-type limit (824 = 0), read once the other rows did not match.
inline constexpr auto kStapleApsCoatedRows =
    LinesOf<3>(kCoatedTypes, [](LONG t) { return std::array<Arg, 3>{words::kAutoTray, t, P}; });
inline constexpr RuleGroup kStapleApsGroups[] = {{824, 0, kStapleApsCoatedRows}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, vantoro::kStapleApsTypeIn, {},
                                                   kStapleApsTypeRows, 1, vantoro::NoStaple, kStapleApsGroups,
                                                   nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr auto kCoverStapleTypeRows =
    LinesOf<2>(kUnstapledTypes, [](LONG t) { return std::array<Arg, 2>{t, P}; });
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, vantoro::kCoverStapleTypeIn, {},
                                                  kCoverStapleTypeRows, 1, vantoro::NoStapleOrNoBypassCover};

// 54. No OHP insert sheets into the high-capacity stacker.
inline constexpr Arg kStackerOhpRows[] = {
    1, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              vantoro::kSelectionOhpIn, vantoro::kOhpCols,
                                                              kStackerOhpRows};

// 55 to 57. The paper types that are not Z-folded: from the bypass, by automatic selection (coated paper too
// without the paper-type limit) and while a cover or interposer sheet comes from the bypass.
inline constexpr LONG kNoZFoldTypes[] = {1, 2, 108, 110, 68, 58, 54, 55, 3};
inline constexpr LONG kNoZFoldApsTypes[] = {1, 2, 108, 110, 66, 67, 29, 68, 58, 54, 55, 3, 64, 65, 107, 109};
inline constexpr RuleInput kZFoldTypeIn[] = {{265}, {388}, {497}};
inline constexpr auto kZFoldTypeRows =
    LinesOf<4>(kNoZFoldTypes, [](LONG t) { return std::array<Arg, 4>{words::kTray5, t, 1, P}; });
inline constexpr RuleSpec CSR_Z_FOLDINGtoPAPERTYPE{"CSR_Z_FOLDINGtoPAPERTYPE", kOwner, kZFoldTypeIn, {},
                                                   kZFoldTypeRows};
inline constexpr RuleInput kZFoldApsTypeIn[] = {{265}, {4102}, {497}};
inline constexpr auto kZFoldApsTypeRows =
    LinesOf<4>(kNoZFoldApsTypes, [](LONG t) { return std::array<Arg, 4>{words::kAutoTray, t, 1, P}; });
inline constexpr Arg kZFoldCoatedRow[] = {
    words::kAutoTray, 24, 1, P,
};
inline constexpr RuleGroup kZFoldApsGroups[] = {{824, 0, kZFoldCoatedRow}};
inline constexpr RuleSpec CSR_Z_FOLDINGtoAPSPAPERTYPE{"CSR_Z_FOLDINGtoAPSPAPERTYPE", kOwner, kZFoldApsTypeIn, {},
                                                      kZFoldApsTypeRows, 1, nullptr, kZFoldApsGroups, nullptr,
                                                      FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
inline constexpr RuleInput kCoverZFoldIn[] = {{388}, {497}};
inline constexpr auto kCoverZFoldRows =
    LinesOf<3>(kNoZFoldTypes, [](LONG t) { return std::array<Arg, 3>{t, 1, P}; });
inline constexpr RuleSpec CSR_COVERBINtoZ_FOLDING{"CSR_COVERBINtoZ_FOLDING", kOwner, kCoverZFoldIn, {},
                                                  kCoverZFoldRows, 1,
                                                  FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>};

// 58 to 61. Trimming with half fold or booklet finishing, square fold with booklet finishing; trimming from Auto
// or the bypass only, and within the trimmer's sizes.
int TrimmerFolds(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FOLDINGtoTRIMMER_SQUARE_FOLD{"CSR_FOLDINGtoTRIMMER_SQUARE_FOLD", kOwner, {}, {}, {}, 1,
                                                           TrimmerFolds};
int TrimmerFinishingFold(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FINISHING_FOLDtoTRIMMER_SQUARE_FOLD{"CSR_FINISHING_FOLDtoTRIMMER_SQUARE_FOLD", kOwner,
                                                                  {}, {}, {}, 1, TrimmerFinishingFold};
int TrimmingFromItsTrays(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TRIMMINGtoINPUTBIN{"CSR_TRIMMINGtoINPUTBIN", kOwner, {}, {}, {}, 1,
                                                 TrimmingFromItsTrays};
int TrimmingSizeFits(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kTrimmingIn[] = {{974}};
inline constexpr RuleSpec CSR_OUTPAPERtoTRIMMINGSIZE{"CSR_OUTPAPERtoTRIMMINGSIZE", kOwner, kTrimmingIn, {}, {}, 1,
                                                     TrimmingSizeFits};

// 62. 1200 dots per inch only in the "HighMinute" mode.
inline constexpr const auto& kModeResolutionRows = common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, vantoro::kModeResolutionIn,
                                                    {}, kModeResolutionRows};

// 67 to 69. The colour, polish and mailbox rules of the bases are switched off.
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE{"CSR_COLORMODEtoICMMODE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_POLISH{"CSR_POLISH", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_MAILBOX{"CSR_MAILBOX", kOwner, {}, {}, {}};

// ---- the staple-position fact: the base's sizes and the special A4 and A3

// The special A4 and A3 follow "9X11" in the base's order.
inline constexpr SizeAnswer<1> kTokuStapleSizes[] = {{315, {34}}, {314, {32}}};
inline constexpr LONG kTokuStapleAfter = 44;
inline constexpr auto kStapleSizeCodes = [] {
  std::array<LONG, std::size(vantoro::kStapleSizes) + std::size(kTokuStapleSizes)> codes{};
  size_t at = 0;
  for (const auto& s : vantoro::kStapleSizes) {
    codes[at++] = s.size;
    if (s.size == kTokuStapleAfter)
      for (const auto& t : kTokuStapleSizes) codes[at++] = t.size;
  }
  if (at != codes.size()) throw "the special sizes without their place";
  return codes;
}();
constexpr std::array<LONG, 1> StapleMask(LONG size) {
  for (const auto& s : vantoro::kStapleSizes)
    if (s.size == size) return s.answers;
  for (const auto& s : kTokuStapleSizes)
    if (s.size == size) return s.answers;
  throw "a staple size without its mask";
}
inline constexpr auto kStapleFactRows =
    EffectiveSizeRows<kStapleSizeCodes, 0, 1>(tembrol::kPaperThenOutput, {}, StapleMask);
inline constexpr FactSpec kStaplePositionFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", tembrol::kStapleFactIn, {},
                                              kStapleFactRows, tembrol::kStapleUserTail};

}  // namespace quintar
