// The constraint rules of CQvDdmQuorvel, numbered by their place in the rule list.
#pragma once

#include <array>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/models/pallund/pallund_rules.h"
#include "settingslib/models/quorvel/quorvel.h"
#include "settingslib/models/quorvel/quorvel_device.h"
#include "settingslib/models/zubrin/zubrin_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"

namespace quorvel {

using namespace rule_values;
using words::kSameAsPaperSize;

// Answers per size for the rules by effective output size (OutPaper 262, then PaperSize 8).
template <size_t Cols>
using SizeRow = SizeAnswer<Cols>;
template <size_t N>
using Answers = std::array<LONG, N>;

// The coated types' rows come after the others and answer by the paper-type limit allowance (824), read when
// the rows reach them: flag 0 holds while 824 is not 0 (absent included), flag 1 while it is 0.
void PaperTypeLimitFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
// A result that is `limited` while 824 is 0 and `allowed` otherwise.
constexpr Arg ByLimit(LONG limited, LONG allowed) {
  if (limited == allowed) return limited;
  return allowed == A ? Flag(0) : Flag(1);
}

// ---- print type, forms, copies and the trays by paper size

// 1.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = common::OwnedBy(zubrin::CSR_PRINTTYPEtoCOLLATE, kOwner);
// 2.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(dumarel::CSR_PRINTTYPEtoCOPIES, kOwner);
// 3.
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME = common::OwnedBy(zubrin::CSR_PRINTTYPEtoUSERNAME, kOwner);
// 4.
inline constexpr RuleSpec CSR_PRINTTYPEtoDOCUMENTNAME = common::OwnedBy(zubrin::CSR_PRINTTYPEtoDOCUMENTNAME, kOwner);
// 5.
inline constexpr RuleSpec CSR_CREATEFORM_FORMOVERLAY = common::OwnedBy(lorvan::CSR_CREATEFORM_FORMOVERLAY, kOwner);
// 6.
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX = common::OwnedBy(zubrin::CSR_BARCODEMODEtoSHINTENBOX, kOwner);

// 7. Storing in a confidential box refuses box "0"; the row applies only while a box number is given.
bool BoxNumberZero(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kBoxNumberIn[] = {{334}, {435}};
inline constexpr Arg kBoxZeroRows[] = {
    3, X, P,
};
inline constexpr RuleGroup kBoxNumberGroups[] = {{0, 0, kBoxZeroRows, BoxNumberZero}, {0, 0, {}}};
inline constexpr RuleSpec CSR_KNOWLEDGE_BOXtoBOX_NO{"CSR_KNOWLEDGE_BOXtoBOX_NO", kOwner, kBoxNumberIn, {}, {}, A,
                                                    nullptr, kBoxNumberGroups};

// 8. Neither box storage nor form creation with a poster or booklet.
inline constexpr RuleInput kPrintTypeComposeIn[] = {{334}, {336}, {321}};
inline constexpr Arg kPrintTypeComposeRows[] = {
    3, 0, 1, P,
    3, 0, 2, P,
    0, 1, 1, P,
    0, 1, 2, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoPAGECOMPOSETYPE{"CSR_PRINTTYPEtoPAGECOMPOSETYPE", kOwner,
                                                         kPrintTypeComposeIn, {}, kPrintTypeComposeRows};

// 9. No tab printing with box storage.
inline constexpr RuleInput kJobTypeTabIn[] = {{334}, {4120}};
inline constexpr Arg kJobTypeTabRows[] = {
    3, 1, P,
    3, 2, P,
    3, 3, P,
};
inline constexpr RuleSpec CSR_JOBTYPEtoTABPRINT{"CSR_JOBTYPEtoTABPRINT", kOwner, kJobTypeTabIn, {}, kJobTypeTabRows};

// 10. A form is created from one page per sheet only.
inline constexpr RuleInput kFormNupIn[] = {{336}, {295}};
inline constexpr Arg kFormNupRows[] = {
    1, 1, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoNUP{"CSR_PRINTTYPEtoNUP", kOwner, kFormNupIn, {}, kFormNupRows};

// 11.
inline constexpr RuleSpec CSR_COPIEStoOHPINSERTSHEET = common::OwnedBy(pallund::CSR_COPIEStoOHPINSERTSHEET, kOwner);

// 12. Saddle folding and saddle stitching need collating.
inline constexpr RuleInput kFoldCollateIn[] = {{4097}, {4112}, {18}};
inline constexpr Arg kFoldCollateRows[] = {
    5, 1, 0, P,
    7, 2, 0, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOLLATE{"CSR_FOLDINGtoCOLLATE", kOwner, kFoldCollateIn, {}, kFoldCollateRows};

// 13.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner);

// 14. The trays that feed each printed size (columns Auto, Tray1, Tray2, Tray3, Tray4, Tray5, 274, 268, 273, 275,
// 276); Hagaki and 4X6 come from Auto only with BigTray 4.
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 4, 274, 268, 273, 275, 276};
inline constexpr Answers<11> kSourceAll{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr Answers<11> kSourceLarge{1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1};
inline constexpr Answers<11> kSourceTokuA4{1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr Answers<11> kSourceSmall{1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0};
inline constexpr Answers<11> kSourceBypass{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
inline constexpr SizeRow<11> kSourceSizes[] = {
    {8, kSourceLarge},   {9, kSourceAll},     {11, kSourceSmall},  {70, kSourceBypass},  {12, kSourceLarge},
    {13, kSourceAll},    {88, kSourceBypass}, {1, kSourceAll},     {14, kSourceLarge},   {5, kSourceLarge},
    {3, kSourceLarge},   {279, kSourceBypass}, {44, kSourceBypass}, {276, kSourceBypass}, {82, kSourceBypass},
    {281, kSourceBypass}, {260, kSourceLarge}, {261, kSourceLarge}, {284, kSourceLarge},  {285, kSourceLarge},
    {286, kSourceLarge}, {315, kSourceTokuA4}, {314, kSourceLarge}, {258, kSourceLarge},  {283, kSourceLarge},
    {257, kSourceLarge}, {282, kSourceLarge}, {6, kSourceSmall},   {7, kSourceAll},      {280, kSourceBypass},
    {259, kSourceLarge},
};
inline constexpr auto kSourceSizeRows = EffectiveSizeRows(kSameAsPaperFirst, kSourceSizes);
inline constexpr Arg kPostcardFromAutoRows[] = {
    267, 43,  1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1,
    267, 278, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1,
    43,  X,   1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1,
    278, X,   1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1,
};
inline constexpr Arg kPostcardNotFromAutoRows[] = {
    267, 43,  0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1,
    267, 278, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1,
    43,  X,   0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1,
    278, X,   0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1,
};
// BigTray (810) is read once, when the rows reach the postcards.
inline constexpr RuleGroup kSourceGroups[] = {{810, 4, kPostcardFromAutoRows}, {0, 0, kPostcardNotFromAutoRows}};
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols, kSourceSizeRows, A, nullptr, kSourceGroups,
    nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 15. A poster from one page per sheet, a booklet from up to 8; other values refused.
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr Arg kNupComposeRows[] = {
    1,  A, A, A,
    2,  A, P, A,
    4,  A, P, A,
    8,  A, P, A,
    9,  A, P, P,
    16, A, P, P,
    32, A, P, P,
};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kOwner, kNupComposeIn, kComposeCols,
                                                   kNupComposeRows, P};

// 16. A booklet needs an explicit output size.
inline constexpr RuleInput kComposeOutPaperIn[] = {{262}, {321}};
inline constexpr Arg kComposeOutPaperRows[] = {
    267, 2, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPAPER{"CSR_PAGECOMPOSETYPEtoOUTPAPER", kOwner, kComposeOutPaperIn,
                                                        {}, kComposeOutPaperRows};

// 17 to 19. The cover and insert-sheet trays that feed each printed size, while the cover is asked (columns
// Tray1, Tray2, Tray3, Tray4, Tray5, 274, 268, 273, 275, 276, TrayT1).
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 4, 274, 268, 273, 275, 276, 264};
inline constexpr LONG kCoverSizes[] = {70,  11,  8,   88,  12,  6,   259, 280, 14,  5,   276, 3,   281, 44, 315,
                                       314, 260, 261, 284, 285, 286, 258, 257, 283, 282, 43,  82,  278, 279};
constexpr Answers<11> CoverTrays(LONG size) {
  switch (size) {
    case 70: case 88: case 276: case 281: case 44: case 82: case 279:
      return {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    case 11: case 6:
      return {0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    case 280:
      return {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    case 315:
      return {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    case 314:
      return {0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0};
    case 43: case 278:
      return {0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0};
    default:
      return {0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1};
  }
}
inline constexpr auto kCoverTraySizeRows =
    EffectiveSizeRows<kCoverSizes, 1, 11>(kSameAsPaperFirst, {1}, [](LONG size) { return CoverTrays(size); });
inline constexpr RuleInput kFrontCoverTrayIn[] = {{262}, {8}, {404}, {407}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleInput kBackCoverTrayIn[] = {{262}, {8}, {405}, {408}};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{262}, {8}, {406}, {409}};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner, kInsertSheetTrayIn,
                                                         kCoverTrayCols, kCoverTraySizeRows};

// 20. The OHP interleaf trays that feed each printed size, while interleaving is asked (481 not 0).
inline constexpr LONG kOhpSizes[] = {70,  11,  8,   88,  12,  6,   259, 280, 14,  5,   276, 3,   281, 44, 315,
                                     314, 260, 261, 284, 285, 286, 258, 257, 283, 282, 43,  82,  278, 279};
constexpr Answers<11> OhpTrays(LONG size) {
  switch (size) {
    case 70: case 88: case 280: case 276: case 281: case 44: case 43: case 82: case 278: case 279:
      return {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    case 11: case 6:
      return {1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0};
    case 315:
      return {1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    default:
      return {1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1};
  }
}
inline constexpr auto kOhpTrayRows =
    EffectiveSizeRows<kOhpSizes, 0, 11>(kSameAsPaperFirst, {}, [](LONG size) { return OhpTrays(size); });
inline constexpr RuleGroup kOhpTrayGroups[] = {{481, 0, {}}, {0, 0, kOhpTrayRows}};
inline constexpr RuleInput kOhpTrayIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, kOhpTrayIn,
                                                           kSourceCols, {}, A, nullptr, kOhpTrayGroups};

// ---- folding, staple and punch by tray, OHP sheets and booklets

// 21. By the printed size and the paper type of the tray in use: postcard sizes on thick paper only, index
// paper on A4 and 8.5X11 only.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  PaperSizeToPaperType};

// 22. The folds each printed size takes (columns FoldingNone, FoldingFolio, FoldingFolioMulti,
// FoldingSaddleStich, Folding3Outside, Folding3Inside).
inline constexpr Arg kFoldingCols[] = {0, 4, 5, 7, 2, 3};
inline constexpr Answers<6> kFoldAll{1, 1, 1, 1, 1, 1};
inline constexpr Answers<6> kFoldNoThree{1, 1, 1, 1, 0, 0};
inline constexpr Answers<6> kFoldNone{1, 0, 0, 0, 0, 0};
inline constexpr SizeRow<6> kFoldingSizes[] = {
    {8, kFoldNoThree},   {9, kFoldAll},       {11, kFoldNone},     {70, kFoldNone},     {12, kFoldNoThree},
    {13, kFoldNoThree},  {88, kFoldNone},     {1, kFoldAll},       {14, kFoldNoThree},  {5, kFoldNoThree},
    {3, kFoldNoThree},   {279, kFoldNone},    {44, kFoldNone},     {276, kFoldNoThree}, {43, kFoldNone},
    {82, kFoldNone},     {281, kFoldNone},    {260, kFoldNoThree}, {261, kFoldNoThree}, {284, kFoldNoThree},
    {285, kFoldNoThree}, {286, kFoldNoThree}, {315, kFoldNoThree}, {314, kFoldNoThree}, {257, kFoldNoThree},
    {258, kFoldNoThree}, {282, kFoldNoThree}, {283, kFoldNoThree}, {278, kFoldNone},    {6, kFoldNone},
    {259, kFoldNone},    {7, kFoldNoThree},   {280, kFoldNoThree},
};
inline constexpr auto kFoldingSizeRows = EffectiveSizeRows(kSameAsPaperFirst, kFoldingSizes);
inline constexpr RuleInput kFoldingSizeIn[] = {{262}, {8}, {4097}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{"CSR_FOLDINGtoPAPERSIZE", kOwner, kFoldingSizeIn, kFoldingCols,
                                                 kFoldingSizeRows};

// 23. No folding from Tray1, Tray2 or the trays 274 and 268.
inline constexpr Arg kFoldKindCols[] = {0, 2, 3, 4, 5, 7};
inline constexpr RuleInput kFoldingSourceIn[] = {{265}, {4097}};
inline constexpr Arg kFoldingSourceRows[] = {
    1,   A, P, P, P, P, P,
    3,   A, P, P, P, P, P,
    274, A, P, P, P, P, P,
    268, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldingSourceIn, kFoldKindCols,
                                                kFoldingSourceRows};

// 24. Folding and separator sheets exclude each other.
inline constexpr RuleInput kFoldingSeparatorIn[] = {{4097}, {4116}};
inline constexpr Arg kNoneOfTwoRows[] = {
    0, X, A,
    X, 0, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoSEPARATORSHEET{"CSR_FOLDINGtoSEPARATORSHEET", kOwner, kFoldingSeparatorIn, {},
                                                      kNoneOfTwoRows, P};

// 25. A back cover or insert sheets only without the saddle stapler.
inline constexpr RuleInput kSaddleCoverIn[] = {{4112}, {405}, {406}};
inline constexpr Arg kSaddleCoverRows[] = {
    0, 1, X, A,
    0, X, 1, A,
    X, 1, X, P,
    X, X, 1, P,
};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoCOVERSHEET{"CSR_FINISHING_FOLDtoCOVERSHEET", kOwner, kSaddleCoverIn, {},
                                                         kSaddleCoverRows};

// 26. No covers or insert sheets with three-fold or folio folding.
inline constexpr RuleInput kFoldingCoverIn[] = {{4097}, {404}, {405}, {406}};
inline constexpr Arg kFoldingCoverRows[] = {
    2, 1, X, X, P,
    3, 1, X, X, P,
    4, 1, X, X, P,
    2, X, 1, X, P,
    3, X, 1, X, P,
    4, X, 1, X, P,
    2, X, X, 1, P,
    3, X, X, 1, P,
    4, X, X, 1, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldingCoverIn, {}, kFoldingCoverRows};

// 27. The front cover of a saddle-folded or stitched set not from Tray1, Tray2, 274 or 268.
inline constexpr RuleInput kSaddleFrontTrayIn[] = {{4097}, {404}, {407}};
inline constexpr Arg kSaddleFrontTrayRows[] = {
    5, 1, P, P, A, A, A, P, P, A, A, A, A,
    7, 1, P, P, A, A, A, P, P, A, A, A, A,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kSaddleFrontTrayIn, kCoverTrayCols, kSaddleFrontTrayRows};

// 28 to 35. From Tray1, Tray2, 274 and 268 the staple (or punch) positions 257 and 514 are refused.
inline constexpr auto kStapleFlag = FactFlag<&CQvDdmQuorvel::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr auto kPunchFlag = FactFlag<&CQvDdmQuorvel::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>;
inline constexpr Arg kFeedTrayRows[] = {
    1,   Flag(0),
    3,   Flag(0),
    274, Flag(0),
    268, Flag(0),
};
inline constexpr Arg kCoverFeedTrayRows[] = {
    1, 1,   Flag(0),
    1, 3,   Flag(0),
    1, 274, Flag(0),
    1, 268, Flag(0),
};
inline constexpr RuleInput kSourceIn[] = {{265}};
inline constexpr RuleInput kFrontCoverIn[] = {{404}, {407}};
inline constexpr RuleInput kBackCoverIn[] = {{405}, {408}};
inline constexpr RuleInput kInsertSheetIn[] = {{406}, {409}};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, kSourceIn, {},
                                                       kFeedTrayRows, A, nullptr, {}, kStapleFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             kFrontCoverIn, {}, kCoverFeedTrayRows, A, nullptr, {},
                                                             kStapleFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                            kBackCoverIn, {}, kCoverFeedTrayRows, A, nullptr, {},
                                                            kStapleFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              kInsertSheetIn, {}, kCoverFeedTrayRows, A, nullptr,
                                                              {}, kStapleFlag};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, kSourceIn, {},
                                                      kFeedTrayRows, A, nullptr, {}, kPunchFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoPUNCHPOSITION{"CSR_FRONTCOVERTRAYtoPUNCHPOSITION", kOwner,
                                                            kFrontCoverIn, {}, kCoverFeedTrayRows, A, nullptr, {},
                                                            kPunchFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoPUNCHPOSITION{"CSR_BACKCOVERTRAYtoPUNCHPOSITION", kOwner, kBackCoverIn,
                                                           {}, kCoverFeedTrayRows, A, nullptr, {}, kPunchFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoPUNCHPOSITION{"CSR_INSERTSHEETTRAYtoPUNCHPOSITION", kOwner,
                                                             kInsertSheetIn, {}, kCoverFeedTrayRows, A, nullptr, {},
                                                             kPunchFlag};

// 36. A poster or booklet only without print-position adjustment; other values refused.
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE =
    common::OwnedBy(dumarel::CSR_MARGINSIDEtoPAGECOMPOSETYPE, kOwner);

// 37. OHP insert sheets need OHP as the paper type of the tray in use.
int OhpPaperTypes(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpTypeIn[] = {{265}, {388}, {4102}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kOhpTypeIn, {}, {}, A,
                                                        OhpPaperTypes};

// 38. The interleaf not of OHP film from the bypass tray.
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE =
    common::OwnedBy(dumarel::CSR_OHPINSERTSHEETBINtoPAPERTYPE, kOwner);

// 39.
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET = common::OwnedBy(pallund::CSR_DUPLEXtoOHPINSERTSHEET, kOwner);

// 40. OHP insert sheets only from the bypass tray and the large trays; from Auto only with BigTray other than 0
// and 2, asked once the rows before Auto did not match; other values refused.
bool AutoFeedsOhp(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kSourceOhpIn[] = {{265}, {481}};
inline constexpr Arg kSourceOhpRows[] = {
    X,   0, A,
    4,   1, A,
    273, 1, A,
    275, 1, A,
    276, 1, A,
};
inline constexpr Arg kAutoOhpRows[] = {
    7, 1, A,
};
inline constexpr Arg kAutoNoOhpRows[] = {
    7, 1, P,
};
inline constexpr RuleGroup kSourceOhpGroups[] = {{0, 0, kAutoOhpRows, AutoFeedsOhp}, {0, 0, kAutoNoOhpRows}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEET{"CSR_INPUTBINtoOHPINSERTSHEET", kOwner, kSourceOhpIn, {},
                                                       kSourceOhpRows, P, nullptr, kSourceOhpGroups, nullptr,
                                                       FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 41 to 44. The interleaf not from the tray of the paper, the front or back cover or the insert sheets.
int OhpBinNotSource(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kSourceOhpBinIn[] = {{265}, {389}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kOwner, kSourceOhpBinIn,
                                                          {}, {}, A, OhpBinNotSource};
bool FrontCoverTrayIsOhpBin(CMemberLists& owner, CAttrSet& set);
bool BackCoverTrayIsOhpBin(CMemberLists& owner, CAttrSet& set);
bool InsertSheetTrayIsOhpBin(CMemberLists& owner, CAttrSet& set);
inline constexpr Arg kBothOnRows[] = {
    1, 1, P,
};
inline constexpr RuleInput kFrontCoverOhpIn[] = {{404}, {481}};
inline constexpr RuleGroup kFrontCoverOhpGroups[] = {{0, 0, kBothOnRows, FrontCoverTrayIsOhpBin}, {0, 0, {}}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                               kFrontCoverOhpIn, {}, {}, A, nullptr,
                                                               kFrontCoverOhpGroups};
inline constexpr RuleInput kBackCoverOhpIn[] = {{405}, {481}};
inline constexpr RuleGroup kBackCoverOhpGroups[] = {{0, 0, kBothOnRows, BackCoverTrayIsOhpBin}, {0, 0, {}}};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                              kBackCoverOhpIn, {}, {}, A, nullptr,
                                                              kBackCoverOhpGroups};
inline constexpr RuleInput kInsertSheetOhpIn[] = {{406}, {481}};
inline constexpr RuleGroup kInsertSheetOhpGroups[] = {{0, 0, kBothOnRows, InsertSheetTrayIsOhpBin}, {0, 0, {}}};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner,
                                                             kInsertSheetOhpIn, {}, {}, A, nullptr,
                                                             kInsertSheetOhpGroups};

// 45. No OHP insert sheets into the high-capacity stacker.
inline constexpr Arg kOnOffCols[] = {1, 0};
inline constexpr RuleInput kSelectionOhpIn[] = {{444}, {481}};
inline constexpr Arg kSelectionOhpRows[] = {
    1, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kSelectionOhpIn, kOnOffCols, kSelectionOhpRows};

// 46 to 49. No stapling, punching, folding or saddle stapling with OHP insert sheets.
inline constexpr Arg kNotWithOhpRows[] = {
    0, X, A,
    X, 1, P,
};
inline constexpr RuleInput kStapleOhpIn[] = {{326}, {481}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner,
                                                             kStapleOhpIn, {}, kNotWithOhpRows};
inline constexpr RuleInput kPunchOhpIn[] = {{344}, {481}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kOwner, kPunchOhpIn,
                                                            {}, kNotWithOhpRows};
inline constexpr RuleInput kFoldingOhpIn[] = {{4097}, {481}};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, kFoldingOhpIn, {},
                                                      kNotWithOhpRows};
inline constexpr RuleInput kSaddleOhpIn[] = {{4112}, {481}};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoOHPINSERTSHEET{"CSR_FINISHING_FOLDtoOHPINSERTSHEET", kOwner,
                                                             kSaddleOhpIn, {}, kNotWithOhpRows};

// 50. No Z-folding with OHP insert sheets.
inline constexpr RuleInput kZFoldOhpIn[] = {{497}, {481}};
inline constexpr Arg kZFoldOhpRows[] = {
    0, X, A,
    1, 1, P,
};
inline constexpr RuleSpec CSR_Z_FOLDtoOHPINSERTSHEET{"CSR_Z_FOLDtoOHPINSERTSHEET", kOwner, kZFoldOhpIn, {},
                                                     kZFoldOhpRows};

// 51.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);
// 52.
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET = common::OwnedBy(lorvan::CSR_BOOKLETtoFRONTCOVERSHEET, kOwner);
// 53.
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS =
    common::OwnedBy(lorvan::CSR_INSERTSHEETtoINSERTSHEETPOS, kOwner);
// 54.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

// 55. An automatic booklet partition not with saddle folding.
inline constexpr RuleInput kPartitionSaddleIn[] = {{446}, {4112}};
inline constexpr Arg kPartitionSaddleRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD{"CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD",
                                                                    kOwner, kPartitionSaddleIn, {},
                                                                    kPartitionSaddleRows};

// 56. A booklet needs long-edge duplex, a poster simplex; other values refused.
inline constexpr RuleInput kDuplexComposeIn[] = {{16}, {321}};
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE{"CSR_DUPLEXtoPAGECOMPOSETYPE", kOwner, kDuplexComposeIn,
                                                      kComposeCols, common::kDuplexComposeRows, P};

// ---- tab folding, duplex and staple position by paper size

// 57 to 59. An index tab from the interposer only without the saddle stapler.
inline constexpr Arg kTabSaddleRows[] = {
    0, 1, 264, 1, A,
    X, 1, 264, 1, P,
};
inline constexpr RuleInput kTabSaddleFrontIn[] = {{4112}, {404}, {407}, {447}};
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD_FRONT{"CSR_TABPRINTtoFINISHING_FOLD_FRONT", kOwner,
                                                             kTabSaddleFrontIn, {}, kTabSaddleRows};
inline constexpr RuleInput kTabSaddleBackIn[] = {{4112}, {405}, {408}, {447}};
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD_BACK{"CSR_TABPRINTtoFINISHING_FOLD_BACK", kOwner,
                                                            kTabSaddleBackIn, {}, kTabSaddleRows};
inline constexpr RuleInput kTabSaddleInsertIn[] = {{4112}, {406}, {409}, {447}};
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET{"CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET", kOwner,
                                                                   kTabSaddleInsertIn, {}, kTabSaddleRows};

// 60. The small sizes simplex only (columns None, LongEdge, ShortEdge).
inline constexpr SizeOrder kPaperThenOutputSameFirst{SizeInputs::PaperThenOutput, SizeRuns::SameAsPaperFirst};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr Answers<3> kSimplexOnly{1, 0, 0};
inline constexpr SizeRow<3> kSimplexSizes[] = {
    {70, kSimplexOnly}, {88, kSimplexOnly}, {279, kSimplexOnly}, {43, kSimplexOnly}, {278, kSimplexOnly},
};
inline constexpr auto kSimplexSizeRows = EffectiveSizeRows(kPaperThenOutputSameFirst, kSimplexSizes);
inline constexpr RuleInput kSizeDuplexIn[] = {{8}, {262}, {16}};
inline constexpr RuleSpec CSR_PAPERSIZE_OUTPAPERtoDUPLEX{"CSR_PAPERSIZE_OUTPAPERtoDUPLEX", kOwner, kSizeDuplexIn,
                                                         kDuplexCols, kSimplexSizeRows};

// 61. Paper types printed one-sided, from the bypass tray by the paper type and from Auto by the automatic
// type; the coated types only while their limit (824) is 0.
inline constexpr Arg kDuplexTypeRows[] = {
    22,  X,   4, A, P, P,
    3,   X,   4, A, P, P,
    54,  X,   4, A, P, P,
    55,  X,   4, A, P, P,
    58,  X,   4, A, P, P,
    92,  X,   4, A, P, P,
    132, X,   4, A, P, P,
    68,  X,   4, A, P, P,
    X,   22,  7, A, P, P,
    X,   92,  7, A, P, P,
    X,   3,   7, A, P, P,
    X,   68,  7, A, P, P,
    X,   58,  7, A, P, P,
    X,   54,  7, A, P, P,
    X,   55,  7, A, P, P,
    X,   130, 7, A, P, P,
    X,   132, 7, A, P, P,
    X,   134, 7, A, P, P,
    X,   63,  7, A, P, P,
    X,   137, 7, A, P, P,
};
inline constexpr Arg kDuplexCoatedRows[] = {
    X, 24, 7, A, P, P,
    X, 66, 7, A, P, P,
    X, 67, 7, A, P, P,
    X, 29, 7, A, P, P,
    X, 59, 7, A, P, P,
};
inline constexpr RuleGroup kDuplexCoatedGroups[] = {{824, 0, kDuplexCoatedRows}};
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows, A, nullptr, kDuplexCoatedGroups, nullptr,
                                                FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 62. Stapling only without a poster or booklet; other compositions refused.
inline constexpr RuleInput kStapleComposeIn[] = {{326}, {321}};
inline constexpr Arg kStapleComposeRows[] = {
    0, A, A, A,
    X, A, P, P,
};
inline constexpr RuleSpec CSR_STAPLEtoPAGECOMPOSETYPE{"CSR_STAPLEtoPAGECOMPOSETYPE", kOwner, kStapleComposeIn,
                                                      kComposeCols, kStapleComposeRows, P};

// 63. Stapling only without folding; other folds refused.
inline constexpr RuleInput kStapleFoldingIn[] = {{326}, {4097}};
inline constexpr Arg kStapleFoldingRows[] = {
    0, A, A, A, A, A, A,
    X, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLEPOSITION{"CSR_FOLDINGtoSTAPLEPOSITION", kOwner, kStapleFoldingIn,
                                                      kFoldKindCols, kStapleFoldingRows, P};

// 64. The staple positions by the printed size: the mask of LO_CSR_PAPERSIZEtoSTAPLEPOSITION (bit 0 the
// double positions 771 and 1028, bit 1 the double positions 257 and 514, either for the corners); other
// positions refused.
inline constexpr SizeOrder kOutputFirst{SizeInputs::OutputThenPaper, SizeRuns::OutputFirst};
inline constexpr SizeRow<1> kStapleMaskSizes[] = {
    {8, {34}},   {9, {35}},   {12, {34}},  {13, {35}},  {1, {35}},   {14, {34}},  {5, {34}},
    {3, {34}},   {44, {1}},   {276, {34}}, {281, {1}},  {315, {34}}, {257, {34}}, {282, {34}},
    {258, {35}}, {283, {35}}, {7, {35}},   {259, {3}},  {280, {34}}, {314, {32}}, {260, {32}},
    {261, {32}}, {284, {32}}, {285, {32}}, {286, {32}},
};
inline constexpr auto kStapleMaskRows = EffectiveSizeRows(kOutputFirst, kStapleMaskSizes);
inline constexpr RuleInput kStapleMaskIn[] = {{262}, {8}};
inline constexpr Arg kUserSizeMaskRows[] = {
    X, X, 35,
};
inline constexpr FactGroup kStapleMaskTails[] = {{8, words::kUserSizeList, kUserSizeMaskRows}};
inline constexpr FactSpec kPaperSizeStapleMask{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kStapleMaskIn, {}, kStapleMaskRows,
                                               kStapleMaskTails};
inline constexpr auto kStapleMask = MaskFlags<&CQvDdmQuorvel::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>;
inline constexpr RuleInput kStapleIn[] = {{326}};
inline constexpr Arg kStapleSizeRows[] = {
    0,    A,
    1542, A,
    1799, A,
    16,   AnyFlag(0, 1),
    774,  AnyFlag(0, 1),
    259,  AnyFlag(0, 1),
    260,  AnyFlag(0, 1),
    515,  AnyFlag(0, 1),
    516,  AnyFlag(0, 1),
    771,  Flag(0),
    1028, Flag(0),
    257,  Flag(1),
    514,  Flag(1),
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{"CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStapleIn, {},
                                                        kStapleSizeRows, P, nullptr, {}, kStapleMask, FlagCall::AtFirstFlagRow};

// ---- punch positions and mixed finishing

// The mixed-size paper set: the sizes with a partner of twice their size, and the user sizes.
inline constexpr LONG kMixedSizes[] = {8, 9, 12, 13, 3, 1, 257, 258, 282, 283};
constexpr bool IsMixedSize(LONG size) {
  for (LONG s : kMixedSizes)
    if (s == size) return true;
  return words::IsUserSize(size);
}

// 65. A mixed-size staple or punch only on the paper size itself, of the mixed-size set.
int NotMixedFinishing(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr auto kMixedFinishingRows = words::GeneratedRows<5, 3 * 30>([](auto row) {
  for (LONG s : kMixedSizes) {
    row({267, s, 1542, X, A});
    row({267, s, 1799, X, A});
    row({267, s, X, 1542, A});
  }
  for (LONG s : words::kUserSizes) {
    row({267, s, 1542, X, A});
    row({267, s, 1799, X, A});
    row({267, s, X, 1542, A});
  }
});
// On another output size the mixed positions are refused at once.
inline constexpr Arg kMixedOnOutputSizeRows[] = {
    X, X, 1542, X,    P,
    X, X, 1799, X,    P,
    X, X, X,    1542, P,
};
inline constexpr RuleGroup kMixedFinishingGroups[] = {{262, words::kSameAsPaperSize, kMixedFinishingRows},
                                                      {0, 0, kMixedOnOutputSizeRows}};
inline constexpr RuleInput kMixedFinishingIn[] = {{262}, {8}, {326}, {344}};
inline constexpr RuleSpec CSR_PUNCH_MIXSIZEtoPAPERSIZE{"CSR_PUNCH_MIXSIZEtoPAPERSIZE", kOwner, kMixedFinishingIn, {},
                                                       {}, P, NotMixedFinishing, kMixedFinishingGroups};

// 66. A mixed-size staple with a mixed-size punch: the hole counts by paper size (columns PunchHole2,
// PunchHole4, PunchHole3); other sizes refused.
// The punch and the staple, each read once: the table of the mixed staple, or allowed without rows.
int MixedStapleAndPunchTable(CMemberLists& owner, CAttrSet& set);
inline constexpr Arg kHoleCountCols[] = {0, 1, 2};
inline constexpr auto kMixStaplePunchRows = [](bool staple2) {
  return words::GeneratedRows<4, 10 + 20>([staple2](auto row) {
    for (LONG s : {9, 8, 1, 3, 257, 282}) row({s, A, A, A});
    row({12, A, P, A});
    row({13, A, P, staple2 ? A : P});
    row({258, A, staple2 ? A : P, A});
    row({283, A, staple2 ? A : P, A});
    for (LONG s : words::kUserSizes) row({s, A, A, A});
  });
};
inline constexpr auto kMixStaplePunch1542Rows = kMixStaplePunchRows(false);
inline constexpr auto kMixStaplePunch1799Rows = kMixStaplePunchRows(true);
inline constexpr RuleGroup kMixStaplePunchGroups[] = {{0, 0, kMixStaplePunch1542Rows},
                                                      {0, 0, kMixStaplePunch1799Rows}};
inline constexpr RuleInput kMixStaplePunchIn[] = {{8}, {445}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE{
    "CSR_STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE", kOwner, kMixStaplePunchIn, kHoleCountCols, {}, P, nullptr,
    kMixStaplePunchGroups, nullptr, FlagCall::BeforeRows, MixedStapleAndPunchTable};

// 67. No stapling on these paper types, from the bypass tray by the paper type and from Auto by the automatic
// type; the coated types only while their limit (824) is 0.
inline constexpr Arg kStapleCols[] = {0, 257, 514, 771, 1028, 259, 260, 516, 515, 774, 1542, 1799};
inline constexpr auto kStapleTypeRows = [](std::initializer_list<LONG> tray, std::initializer_list<LONG> automatic,
                                           Arg staple = P) {
  return [=](auto row) {
    const Arg s = staple;
    for (LONG t : tray) row({4, t, X, A, P, P, P, P, P, P, P, P, P, P, P});
    for (LONG t : automatic) row({7, X, t, A, s, s, s, s, s, s, s, s, s, s, s});
  };
};
inline constexpr auto kStapleTypeBaseRows =
    words::GeneratedRows<15, 6 + 11>(kStapleTypeRows({3, 55, 58, 92, 132, 68}, {29, 3, 55, 58, 68, 92, 59, 130, 132,
                                                                                134, 137}));
// The coated rows only while the limit allowance (824) is 0.
inline constexpr auto kStapleCoatedRows = words::GeneratedRows<15, 3>(kStapleTypeRows({}, {24, 66, 67}));
inline constexpr RuleGroup kStapleCoatedGroups[] = {{824, 0, kStapleCoatedRows}};
inline constexpr RuleInput kStapleTypeIn[] = {{265}, {388}, {4102}, {326}};
inline constexpr RuleSpec CSR_STAPLEtoPAPERTYPE{"CSR_STAPLEtoPAPERTYPE", kOwner, kStapleTypeIn, kStapleCols,
                                                kStapleTypeBaseRows, A, nullptr, kStapleCoatedGroups, nullptr,
                                                FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 68. Short-edge duplex staples only top and bottom pairs, long-edge only left and right pairs.
inline constexpr Arg kDoubleStapleCols[] = {771, 257, 1028, 514};
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {326}};
inline constexpr Arg kDuplexStapleRows[] = {
    3, P, A, P, A,
    2, A, P, A, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn,
                                                     kDoubleStapleCols, kDuplexStapleRows};

// 69. Mixed-size finishing: the small sizes not with short-edge duplex, the large not with long-edge (columns
// None, ShortEdge, LongEdge).
inline constexpr Arg kNoneShortLongCols[] = {1, 3, 2};
inline constexpr auto kMixDuplexRows = words::GeneratedRows<7, 20>([](auto row) {
  auto results = [](LONG s) {
    return s == 9 || s == 13 || s == 1 || s == 258 || s == 283 ? std::array<Arg, 3>{A, P, A}
                                                               : std::array<Arg, 3>{A, A, P};
  };
  for (LONG s : {9, 8, 13, 12, 1, 3, 258, 257, 283, 282}) {
    const auto r = results(s);
    row({1799, X, 267, s, r[0], r[1], r[2]});
  }
  for (LONG s : {9, 8, 13, 12, 1, 3, 258, 257, 283, 282}) {
    const auto r = results(s);
    row({X, 1542, 267, s, r[0], r[1], r[2]});
  }
});
inline constexpr RuleInput kMixDuplexIn[] = {{326}, {344}, {262}, {8}, {16}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                               kMixDuplexIn, kNoneShortLongCols, kMixDuplexRows};

// 70. The punch positions by the printed size and hole count: the mask of LO_CSR_PAPERSIZEtoPUNCHPOSITION (bit 0
// left and right, bit 1 top and bottom); other positions refused.
inline constexpr Arg kPunchHoleCols[] = {0, 2, 1};
inline constexpr SizeRow<3> kPunchMaskSizes[] = {
    {8, {2, 2, 2}},   {9, {3, 1, 1}},   {12, {2, 2, 0}},  {13, {1, 1, 0}},  {1, {3, 1, 1}},   {14, {2, 0, 0}},
    {5, {2, 0, 0}},   {3, {2, 2, 2}},   {44, {1, 1, 1}},  {276, {2, 2, 2}}, {281, {1, 1, 1}}, {257, {2, 2, 2}},
    {258, {1, 1, 1}}, {282, {2, 2, 2}}, {283, {1, 1, 1}}, {7, {1, 1, 1}},   {259, {3, 1, 0}}, {280, {2, 0, 0}},
    {315, {2, 0, 0}},
};
inline constexpr auto kPunchMaskRows = EffectiveSizeRows(kOutputFirst, kPunchMaskSizes);
inline constexpr RuleInput kPunchMaskIn[] = {{262}, {8}, {445}};
inline constexpr Arg kUserSizePunchRows[] = {
    X, X, 3, 3, 3,
};
inline constexpr FactGroup kPunchMaskTails[] = {{8, words::kUserSizeList, kUserSizePunchRows}};
inline constexpr FactSpec kPaperSizePunchMask{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchMaskIn, kPunchHoleCols,
                                              kPunchMaskRows, kPunchMaskTails};
inline constexpr auto kPunchMask = MaskFlags<&CQvDdmQuorvel::LO_CSR_PAPERSIZEtoPUNCHPOSITION>;
inline constexpr RuleInput kPunchIn[] = {{344}};
inline constexpr Arg kPunchSizeRows[] = {
    0,    A,
    1542, A,
    771,  Flag(0),
    257,  Flag(1),
    1028, Flag(0),
    514,  Flag(1),
};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{"CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchIn, {},
                                                       kPunchSizeRows, P, nullptr, {}, kPunchMask, FlagCall::AtFirstFlagRow};

// 71. No punching on these paper types.
inline constexpr auto kPunchTypeRows = words::GeneratedRows<5, 1 + 7 + 1 + 10>([](auto row) {
  row({4, X, X, 0, A});
  for (LONG t : {3, 56, 55, 58, 92, 132, 68}) row({4, t, X, X, P});
  row({7, X, X, 0, A});
  for (LONG t : {3, 56, 55, 58, 68, 92, 130, 132, 134, 137}) row({7, X, t, X, P});
});
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {388}, {4102}, {344}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPE{"CSR_PUNCHPOSITIONtoPAPERTYPE", kOwner, kPunchTypeIn, {},
                                                       kPunchTypeRows};

// 72. Mixed-size finishing needs one page per sheet.
inline constexpr auto kMixNupRows = words::GeneratedRows<4, 18>([](auto row) {
  for (LONG n : {2, 4, 8, 9, 16, 32}) row({1542, X, n, P});
  for (LONG n : {2, 4, 8, 9, 16, 32}) row({1799, X, n, P});
  for (LONG n : {2, 4, 8, 9, 16, 32}) row({X, 1542, n, P});
});
inline constexpr RuleInput kMixNupIn[] = {{326}, {344}, {295}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER{"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", kOwner,
                                                                  kMixNupIn, {}, kMixNupRows};

// 73. The staple positions each punch position leaves.
inline constexpr Arg kPunchStapleCols[] = {0, 771, 259, 257, 260, 1028, 516, 514, 515, 774, 16};
inline constexpr RuleInput kPunchStapleIn[] = {{344}, {326}};
inline constexpr Arg kPunchStapleRows[] = {
    771,  A, A, A, P, P, P, P, P, A, A, A,
    1028, A, P, P, P, A, A, A, P, P, P, P,
    257,  A, P, A, A, A, P, P, P, P, A, A,
    514,  A, P, P, P, P, P, A, A, A, A, A,
    1542, A, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwner,
                                                            kPunchStapleIn, kPunchStapleCols, kPunchStapleRows};

// 74. A mixed-size staple only with no punch or a mixed-size punch, and the other way round.
inline constexpr auto kMixStaplePunchPairRows = words::GeneratedRows<3, 4 + 4 + 10>([](auto row) {
  for (LONG p : {771, 257, 1028, 514}) row({1542, p, P});
  for (LONG p : {771, 257, 1028, 514}) row({1799, p, P});
  for (LONG s : {771, 259, 257, 260, 1028, 516, 514, 515, 774, 16}) row({s, 1542, P});
});
inline constexpr RuleInput kMixStaplePunchPairIn[] = {{326}, {344}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPLE_PUNCH{"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPLE_PUNCH",
                                                                     kOwner, kMixStaplePunchPairIn, {},
                                                                     kMixStaplePunchPairRows};

// The staple-against-punch combination code of LO_CSR_Get_Feed_Punch_Staple_Combination.
inline constexpr RuleInput kCombinationIn[] = {{344}, {326}};
inline constexpr Arg kCombinationRows[] = {
    257,  774, 32,
    514,  774, 32,
    257,  259, 8,
    514,  516, 8,
    257,  260, 16,
    514,  515, 16,
    771,  774, 4,
    771,  515, 1,
    1028, 260, 1,
    771,  259, 2,
    1028, 516, 2,
};
inline constexpr FactSpec kPunchStapleCombination{"LO_CSR_Get_Feed_Punch_Staple_Combination", kCombinationIn, {},
                                                  kCombinationRows};

// ---- output, margins, resolution and offset

// 75. Three or four holes against the staple beside them, by the printed size and the sheet's orientation.
int StapleBesidePunch(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, {}, {}, {}, A, StapleBesidePunch};

// 76. Tri-folds and folios without poster or booklet, the saddle folds with a booklet; other folds refused.
inline constexpr RuleInput kComposeFoldingIn[] = {{4097}, {321}};
inline constexpr Arg kComposeFoldingRows[] = {
    0, A, A, A,
    2, A, P, P,
    3, A, P, P,
    4, A, P, P,
    5, A, P, A,
    7, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFOLDING{"CSR_PAGECOMPOSETYPEtoFOLDING", kOwner, kComposeFoldingIn,
                                                       kComposeCols, kComposeFoldingRows, P};

// 77. The folds each paper type takes (columns Folding3Outside, Folding3Inside, FoldingFolio,
// FoldingFolioMulti, FoldingSaddleStich): T thick papers fold in two only, U punched paper in three only, Z none.
inline constexpr Arg kFoldOnlyCols[] = {2, 3, 4, 5, 7};
enum class FoldPattern { T, U, Z };
constexpr std::array<Arg, 5> FoldResults(FoldPattern p) {
  switch (p) {
    case FoldPattern::T: return {P, P, A, A, A};
    case FoldPattern::U: return {A, A, P, P, P};
    default: return {P, P, P, P, P};
  }
}
struct TypeFold {
  LONG type;
  FoldPattern pattern;
};
inline constexpr TypeFold kTrayTypeFolds[] = {
    {1, FoldPattern::T},  {2, FoldPattern::T},   {3, FoldPattern::Z},   {56, FoldPattern::U},  {54, FoldPattern::Z},
    {55, FoldPattern::Z}, {58, FoldPattern::Z},  {84, FoldPattern::T},  {92, FoldPattern::Z},  {131, FoldPattern::T},
    {132, FoldPattern::Z}, {68, FoldPattern::Z}, {108, FoldPattern::T}, {110, FoldPattern::T},
};
inline constexpr TypeFold kAutoTypeFolds[] = {
    {1, FoldPattern::T},   {2, FoldPattern::T},   {29, FoldPattern::Z},  {3, FoldPattern::Z},   {56, FoldPattern::U},
    {54, FoldPattern::Z},  {55, FoldPattern::Z},  {58, FoldPattern::Z},  {68, FoldPattern::Z},  {64, FoldPattern::T},
    {65, FoldPattern::T},  {108, FoldPattern::T}, {110, FoldPattern::T}, {107, FoldPattern::T}, {109, FoldPattern::T},
    {84, FoldPattern::T},  {92, FoldPattern::Z},  {131, FoldPattern::T}, {132, FoldPattern::Z}, {59, FoldPattern::Z},
    {130, FoldPattern::Z}, {133, FoldPattern::T}, {134, FoldPattern::Z}, {136, FoldPattern::T}, {137, FoldPattern::Z},
};
// The coated types fold as thick paper with the limit allowance, in none without it.
constexpr auto FoldTypeRows() {
  return words::GeneratedRows<9, std::size(kTrayTypeFolds) + std::size(kAutoTypeFolds) + 3>([](auto row) {
    for (const TypeFold& f : kTrayTypeFolds) {
      const auto r = FoldResults(f.pattern);
      row({f.type, X, 4, X, r[0], r[1], r[2], r[3], r[4]});
    }
    for (const TypeFold& f : kAutoTypeFolds) {
      const auto r = FoldResults(f.pattern);
      row({X, f.type, 7, X, r[0], r[1], r[2], r[3], r[4]});
    }
    const auto z = FoldResults(FoldPattern::Z), t = FoldResults(FoldPattern::T);
    std::array<Arg, 5> r{};
    for (size_t c = 0; c < r.size(); ++c) r[c] = ByLimit(z[c].i, t[c].i);
    for (LONG type : {24, 66, 67}) row({X, type, 7, X, r[0], r[1], r[2], r[3], r[4]});
  });
}
inline constexpr auto kFoldTypeRows = FoldTypeRows();
inline constexpr RuleInput kFoldTypeIn[] = {{388}, {4102}, {265}, {4112}, {4097}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, kFoldTypeIn, kFoldOnlyCols,
                                                 kFoldTypeRows, A, nullptr, {}, PaperTypeLimitFlags,
                                                 FlagCall::AtFirstFlagRow};

// 78. Mixed-size finishing needs mixed sizes on.
inline constexpr RuleInput kMixFinishingPrintIn[] = {{326}, {344}, {498}};
inline constexpr Arg kMixFinishingPrintRows[] = {
    1542, X,    0, P,
    1799, X,    0, P,
    X,    1542, 0, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_FOLD_MIXPOSITIONtoMIXSIZE_PRINT{
    "CSR_STAPLE_PUNCH_FOLD_MIXPOSITIONtoMIXSIZE_PRINT", kOwner, kMixFinishingPrintIn, {}, kMixFinishingPrintRows};

// 79. The bins each printed size goes to (columns OutputTray, Finisher, MainTray, Stacker, BookletTray,
// FoldedPaperTray).
inline constexpr Arg kOutBinCols[] = {23, 12, 28, 27, 21, 20};
inline constexpr LONG kOutBinSizes[] = {8,   9,   11,  70,  12,  13,  88,  1,   14,  5,   3,   279, 44, 276, 43, 82, 281,
                                        260, 261, 284, 285, 286, 315, 314, 257, 258, 282, 283, 278, 6,  259, 7,  280};
constexpr Answers<6> OutBins(LONG size) {
  switch (size) {
    case 9: case 1: return {1, 1, 1, 1, 1, 1};
    case 44: case 281: case 259: return {1, 1, 1, 1, 0, 0};
    case 11: return {1, 1, 1, 0, 0, 0};
    case 70: case 88: case 279: case 43: case 82: case 278: case 6: return {1, 0, 1, 0, 0, 0};
    default: return {1, 1, 1, 1, 1, 0};
  }
}
inline constexpr auto kOutBinSizeRows =
    EffectiveSizeRows<kOutBinSizes, 0, 6>(kSameAsPaperFirst, {}, [](LONG size) { return OutBins(size); });
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {266}};
inline constexpr RuleSpec CSR_OUTBINtoOUTPAPER{"CSR_OUTBINtoOUTPAPER", kOwner, kOutBinSizeIn, kOutBinCols,
                                               kOutBinSizeRows};

// 80. OHP film and labels not into the stackers; index paper not into the stacker while its limit (835) is 0
// (columns HighCapacityStacker, Stacker).
inline constexpr Arg kStackerCols[] = {1, 18};
inline constexpr Arg kStackerTypeRows[] = {
    4, 3,  X,  P, A,
    4, 58, X,  P, P,
    4, 68, X,  P, P,
    7, X,  3,  P, A,
    7, X,  68, P, P,
    7, X,  58, P, P,
};
// Index paper to the stacker only with the tab-stock limit allowance (835 not 0, absent included), read when
// the rows reach it: flag 0.
void TabStockLimitFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr Arg kIndexStackerRows[] = {
    4, 54, X,  A, Flag(0),
    4, 55, X,  A, Flag(0),
    7, X,  54, A, Flag(0),
    7, X,  55, A, Flag(0),
};
inline constexpr auto kStackerTypeAllRows = words::Rows(kStackerTypeRows, kIndexStackerRows);
inline constexpr RuleInput kStackerTypeIn[] = {{265}, {388}, {4102}, {444}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kStackerTypeIn, kStackerCols,
                                                kStackerTypeAllRows, A, nullptr, {}, TabStockLimitFlags,
                                                FlagCall::AtFirstFlagRow};

// 81. Stapled output only to the finisher.
inline constexpr auto kStapleBinRows = words::GeneratedRows<7, 11>([](auto row) {
  for (LONG s : {771, 259, 257, 260, 1028, 516, 514, 515, 1542, 1799, 774}) row({s, P, A, P, P, P, P});
});
inline constexpr RuleInput kStapleBinIn[] = {{326}, {266}};
inline constexpr RuleSpec CSR_STAPLEtoOUTPUTSELECTION{"CSR_STAPLEtoOUTPUTSELECTION", kOwner, kStapleBinIn, kOutBinCols,
                                                      kStapleBinRows};

// 82. Punched output only to the output tray or the finisher.
inline constexpr auto kPunchBinRows = words::GeneratedRows<7, 5>([](auto row) {
  for (LONG p : {514, 257, 1028, 771, 1542}) row({p, A, A, P, P, P, P});
});
inline constexpr RuleInput kPunchBinIn[] = {{344}, {266}};
inline constexpr RuleSpec CSR_PUNCHtoOUTPUTSELECTION{"CSR_PUNCHtoOUTPUTSELECTION", kOwner, kPunchBinIn, kOutBinCols,
                                                     kPunchBinRows};

// 83. Tri-folds to the folded-paper tray, folios and saddle stitching to the booklet tray.
inline constexpr RuleInput kFoldingBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldingBinRows[] = {
    2, P, P, P, P, P, A,
    3, P, P, P, P, P, A,
    4, P, P, P, P, A, P,
    5, P, P, P, P, A, P,
    7, P, P, P, P, A, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldingBinIn, kOutBinCols,
                                              kFoldingBinRows};

// 84. No mixed sizes into the stacker.
inline constexpr RuleInput kSelectionMixIn[] = {{444}, {498}};
inline constexpr Arg kSelectionMixRows[] = {
    18, 1, P,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoMIXPRINT{"CSR_OUTPUTSELECTIONtoMIXPRINT", kOwner, kSelectionMixIn, {},
                                                        kSelectionMixRows};

// 85. A specified number of saddle-stitched booklets up to the device's most.
int BookletNumberWithinMax(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}, A,
                                                    BookletNumberWithinMax};

// 86. A binding margin excludes poster and booklet (columns Poster, Booklet).
inline constexpr Arg kPosterBookletCols[] = {1, 2};
inline constexpr auto kMarginComposeRows = words::GeneratedRows<3, 8>([](auto row) {
  for (LONG side : {6, 4, 5, 8, 3, 1, 2, 7}) row({side, P, P});
});
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE{"CSR_PAGECOMPOSETYPEtoMARGINSIDE", kOwner,
                                                          common::kComposeMarginIn, kPosterBookletCols,
                                                          kMarginComposeRows};

// 87. The binding margin by the sheet's orientation and the duplex (columns None, ShortEdge, LongEdge).
inline constexpr auto kPortraitTest = PortraitTest<&CQvDdmQuorvel::LO_CSR_IS_PAPER_IN_PORTRAIT>;
inline constexpr Arg kMarginDuplexPortraitRows[] = {
    6, A, A, P,
    4, P, P, P,
    5, P, P, P,
    8, A, A, P,
    3, P, P, P,
    1, A, P, A,
    2, A, P, A,
    7, P, P, P,
};
inline constexpr Arg kMarginDuplexLandscapeRows[] = {
    6, P, P, P,
    4, A, A, P,
    5, A, A, P,
    8, P, P, P,
    3, A, P, A,
    1, P, P, P,
    2, P, P, P,
    7, A, P, A,
};
inline constexpr RuleGroup kMarginDuplexGroups[] = {{0, 0, kMarginDuplexPortraitRows, kPortraitTest},
                                                    {0, 0, kMarginDuplexLandscapeRows}};
inline constexpr RuleInput kMarginDuplexIn[] = {{267}, {16}};
inline constexpr RuleSpec CSR_BINDINGMARGINtoNUP_DUPLEX_ORIENTATION{"CSR_BINDINGMARGINtoNUP_DUPLEX_ORIENTATION", kOwner,
                                                                    kMarginDuplexIn, kNoneShortLongCols, {}, A,
                                                                    nullptr, kMarginDuplexGroups};

// 88. The binding margin sides the sheet's orientation allows.
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(common::MarginSideNupOrientation<kPortraitTest>, kOwner);

// 89. The staples on the binding margin's side.
inline constexpr Arg kMarginStapleCols[] = {0, 257, 514, 771, 1028, 259, 260, 516, 515, 774};
inline constexpr RuleInput kMarginStapleIn[] = {{267}, {326}};
inline constexpr Arg kMarginStapleRows[] = {
    0, A, A, A, A, A, A, A, A, A, A,
    6, A, A, P, P, P, A, A, P, P, A,
    4, A, P, A, P, P, P, P, A, A, A,
    5, A, A, P, P, P, A, A, P, P, A,
    8, A, P, A, P, P, P, P, A, A, A,
    3, A, P, P, A, P, A, P, P, A, A,
    1, A, P, P, A, P, A, P, P, A, A,
    2, A, P, P, P, A, P, A, A, P, A,
    7, A, P, P, P, A, P, A, A, P, A,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner, kMarginStapleIn,
                                                         kMarginStapleCols, kMarginStapleRows};

// 90.
inline constexpr RuleSpec CSR_BINDINGMARGINtoADJUSTPRINTPOSITION =
    common::OwnedBy(pallund::CSR_BINDINGMARGINtoADJUSTPRINTPOSITION, kOwner);

// 91. The normal print mode not at 1200 dpi.
inline constexpr RuleInput kPrintModeResIn[] = {{271}, {443}};
using common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kPrintModeResIn, {},
                                                    kPrintModeResRows};

// 92. 1200 dpi not on A1 and A2.
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// 93.
inline constexpr RuleSpec CSR_BINDINGMARGINtoMIXPRINT = common::OwnedBy(pallund::CSR_BINDINGMARGINtoMIXPRINT, kOwner);

// 94 to 99. Offsetting by units or pages.
inline constexpr RuleInput kCollateOffsetIn[] = {{18}, {4121}};
inline constexpr Arg kCollateOffsetRows[] = {
    1, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoCOLLATE{"CSR_OFFSETUNITTtoCOLLATE", kOwner, kCollateOffsetIn, {},
                                                   kCollateOffsetRows};
inline constexpr RuleInput kOffsetNupIn[] = {{4121}, {295}};
inline constexpr Arg kOffsetNupRows[] = {
    1, 1, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoNUP{"CSR_OFFSETUNITTtoNUP", kOwner, kOffsetNupIn, {}, kOffsetNupRows};
inline constexpr RuleInput kOffsetCoverIn[] = {{4121}, {404}, {405}, {406}};
inline constexpr Arg kOffsetCoverRows[] = {
    1, 1, X, X, P,
    1, X, 1, X, P,
    1, X, X, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoCOVER{"CSR_OFFSETUNITtoCOVER", kOwner, kOffsetCoverIn, {}, kOffsetCoverRows};
inline constexpr RuleInput kOffsetComposeIn[] = {{4121}, {321}};
inline constexpr Arg kOffsetComposeRows[] = {
    1, 1, P,
    1, 2, P,
    2, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoPAGECOMPOSE{"CSR_OFFSETUNITTtoPAGECOMPOSE", kOwner, kOffsetComposeIn, {},
                                                       kOffsetComposeRows};
inline constexpr RuleInput kPageSaveOffsetIn[] = {{4121}, {1032}};
inline constexpr Arg kPageSaveOffsetRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_PAGESAVEtoOFFSETUNIT{"CSR_PAGESAVEtoOFFSETUNIT", kOwner, kPageSaveOffsetIn, {},
                                                   kPageSaveOffsetRows};
inline constexpr RuleInput kOffsetOhpIn[] = {{4121}, {481}};
inline constexpr Arg kOffsetOhpRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET{"CSR_OFFSETUNITtoOHPINSERTSHEET", kOwner, kOffsetOhpIn, {},
                                                         kOffsetOhpRows};

// 100. OHP insert sheets and separator sheets exclude each other; other values refused.
inline constexpr RuleInput kOhpSeparatorIn[] = {{481}, {4116}};
inline constexpr Arg kOhpSeparatorRows[] = {
    1, 0, A,
    0, X, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner,
                                                             kOhpSeparatorIn, {}, kOhpSeparatorRows, P};

// 101. No punching with a poster or booklet; other values refused.
inline constexpr RuleInput kPunchComposeIn[] = {{344}, {321}};
inline constexpr Arg kPunchComposeRows[] = {
    0, X, A,
    X, 0, A,
    X, 1, P,
    X, 2, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner,
                                                             kPunchComposeIn, {}, kPunchComposeRows, P};

// 102. Side punching not with short-edge duplex, top and bottom not with long-edge.
inline constexpr RuleInput kPunchDuplexIn[] = {{344}, {16}};
inline constexpr Arg kPunchDuplexRows[] = {
    771,  A, P, A,
    514,  A, A, P,
    1028, A, P, A,
    257,  A, A, P,
};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kOwner, kPunchDuplexIn, kNoneShortLongCols, kPunchDuplexRows};

// 103. Punching only without folding; other folds refused.
inline constexpr RuleInput kPunchFoldingIn[] = {{344}, {4097}};
inline constexpr Arg kPunchFoldingRows[] = {
    0,    A, A, A, A, A, A,
    771,  A, P, P, P, P, P,
    257,  A, P, P, P, P, P,
    1028, A, P, P, P, P, P,
    514,  A, P, P, P, P, P,
    1542, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCHPOSITION{"CSR_FOLDINGtoPUNCHPOSITION", kOwner, kPunchFoldingIn,
                                                     kFoldKindCols, kPunchFoldingRows, P};

// 104. The punch edge on the binding margin's side.
inline constexpr RuleInput kMarginPunchIn[] = {{267}, {344}};
inline constexpr Arg kMarginPunchRows[] = {
    6, P, A, P, P,
    4, P, P, P, A,
    5, P, A, P, P,
    8, P, P, P, A,
    3, A, P, P, P,
    1, A, P, P, P,
    2, P, P, A, P,
    7, P, P, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION{"CSR_MARGINSIDEtoPUNCHPOSITION", kOwner, kMarginPunchIn,
                                                        kDoubleStapleCols, kMarginPunchRows};

// ---- tab printing (4120; an unreadable 4120 counts as on)

// 105. Tabs only on A4, 8.5X11 and the user sizes.
int TabPaperSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERSIZE{"CSR_TABPRINTtoPAPERSIZE", kOwner, {}, {}, {}, A, TabPaperSize};

// Tab printing with a second attribute that must hold a value, or must not hold the listed ones.
inline constexpr Arg kTabNeedsZeroRows[] = {
    0, X, A,
    X, 0, A,
    X, X, P,
};
inline constexpr Arg kTabNeedsOneRows[] = {
    0, X, A,
    X, 1, A,
    X, X, P,
};

// 106. Not from Tray1, Tray2, 274 or 268.
inline constexpr RuleInput kTabSourceIn[] = {{4120}, {265}};
inline constexpr Arg kTabSourceRows[] = {
    0, X,   A,
    X, 1,   P,
    X, 3,   P,
    X, 274, P,
    X, 268, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoINPUTBIN{"CSR_TABPRINTtoINPUTBIN", kOwner, kTabSourceIn, {}, kTabSourceRows};

// 107. No covers or insert sheets.
int TabCovers(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoCOVER{"CSR_TABPRINTtoCOVER", kOwner, {}, {}, {}, A, TabCovers};

// 108. Index paper only, from Auto or the bypass tray.
int TabPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERTYPE{"CSR_TABPRINTtoPAPERTYPE", kOwner, {}, {}, {}, A, TabPaperType};

// 109. From the bypass tray not fed "YOKO".
inline constexpr RuleInput kTabMsiIn[] = {{4120}, {265}, {438}};
inline constexpr Arg kTabMsiRows[] = {
    0, 4, 2, A,
    X, 4, 2, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoMSIORIENT{"CSR_TABPRINTtoMSIORIENT", kOwner, kTabMsiIn, {}, kTabMsiRows};

// 110 to 118. One page per sheet, simplex, no poster, OHP sheets, staples, punching (with mixed sizes on),
// uncollated sets, folding or booklet fold.
inline constexpr RuleInput kTabNupIn[] = {{4120}, {295}};
inline constexpr RuleSpec CSR_TABPRINTtoNUP{"CSR_TABPRINTtoNUP", kOwner, kTabNupIn, {}, kTabNeedsOneRows};
inline constexpr RuleInput kTabDuplexIn[] = {{4120}, {16}};
inline constexpr RuleSpec CSR_TABPRINTtoDUPLEX{"CSR_TABPRINTtoDUPLEX", kOwner, kTabDuplexIn, {}, kTabNeedsOneRows};
inline constexpr RuleInput kTabComposeIn[] = {{4120}, {321}};
inline constexpr Arg kTabComposeRows[] = {
    0, X, A,
    X, 1, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoPAGECOMPOSE{"CSR_TABPRINTtoPAGECOMPOSE", kOwner, kTabComposeIn, {},
                                                    kTabComposeRows};
inline constexpr RuleInput kTabOhpIn[] = {{4120}, {481}};
inline constexpr RuleSpec CSR_TABPRINTtoOHPINSERTSHEET{"CSR_TABPRINTtoOHPINSERTSHEET", kOwner, kTabOhpIn, {},
                                                       kTabNeedsZeroRows};
inline constexpr RuleInput kTabStapleIn[] = {{4120}, {326}};
inline constexpr RuleSpec CSR_TABPRINTtoSTAPLE{"CSR_TABPRINTtoSTAPLE", kOwner, kTabStapleIn, {}, kTabNeedsZeroRows};
int MixedSizesOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kTabPunchIn[] = {{4120}, {344}};
inline constexpr RuleSpec CSR_TABPRINTtoPUNCH{"CSR_TABPRINTtoPUNCH", kOwner, kTabPunchIn, {}, kTabNeedsZeroRows, A,
                                              MixedSizesOff};
inline constexpr RuleInput kTabCollateIn[] = {{4120}, {18}};
inline constexpr Arg kTabCollateRows[] = {
    0, X, A,
    X, 0, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoCOLLATE{"CSR_TABPRINTtoCOLLATE", kOwner, kTabCollateIn, {}, kTabCollateRows};
inline constexpr RuleInput kTabFoldingIn[] = {{4120}, {4097}};
inline constexpr RuleSpec CSR_TABPRINTtoFOLDING{"CSR_TABPRINTtoFOLDING", kOwner, kTabFoldingIn, {}, kTabNeedsZeroRows};
inline constexpr RuleInput kTabSaddleIn[] = {{4120}, {4112}};
inline constexpr RuleSpec CSR_TABPRINTtoFINISHING_FOLD{"CSR_TABPRINTtoFINISHING_FOLD", kOwner, kTabSaddleIn, {},
                                                       kTabNeedsZeroRows};

// ---- N-up, forms and mixed sizes

// 119. More than one page per sheet neither with form creation nor with form overlay.
inline constexpr auto kNupFormRows = words::GeneratedRows<4, 12>([](auto row) {
  for (LONG n : {2, 4, 8, 9, 16, 32}) row({n, 1, X, P});
  for (LONG n : {2, 4, 8, 9, 16, 32}) row({n, X, 1, P});
});
inline constexpr RuleInput kNupFormIn[] = {{295}, {336}, {339}};
inline constexpr RuleSpec CSR_NUPtoFORM{"CSR_NUPtoFORM", kOwner, kNupFormIn, {}, kNupFormRows};
// 120.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);
// 121. Mixed sizes only at one page per sheet.
inline constexpr RuleInput kMixNupNumberIn[] = {{498}, {295}};
inline constexpr Arg kMixNupNumberRows[] = {
    1, 1, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_MIXSIZEPRINTtoNUPNUMBER{"CSR_MIXSIZEPRINTtoNUPNUMBER", kOwner, kMixNupNumberIn, {},
                                                      kMixNupNumberRows};
// 122. Mixed sizes neither as a poster nor as a booklet.
inline constexpr RuleInput kMixComposeIn[] = {{321}, {498}};
inline constexpr Arg kMixComposeRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec CSR_MIXSIZEtoPAGECOMPOSETYPE{"CSR_MIXSIZEtoPAGECOMPOSETYPE", kOwner, kMixComposeIn, {},
                                                       kMixComposeRows};

// ---- Z-folding of half sheets (497)

// 123. With Z-folding only "FoldingNone".
inline constexpr RuleInput kZFoldFoldingIn[] = {{497}, {4097}};
inline constexpr Arg kZFoldFoldingRows[] = {
    1, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_ENABLEZFOLDtoFOLDING{"CSR_ENABLEZFOLDtoFOLDING", kOwner, kZFoldFoldingIn, kFoldKindCols,
                                                   kZFoldFoldingRows};
// 124. Not from Tray1, Tray2, 274 or 268.
inline constexpr RuleInput kZFoldSourceIn[] = {{497}, {265}};
inline constexpr Arg kZFoldSourceRows[] = {
    1, 1,   P,
    1, 3,   P,
    1, 274, P,
    1, 268, P,
};
inline constexpr RuleSpec CSR_ENABLEZFOLDtoPAPERSOURCE{"CSR_ENABLEZFOLDtoPAPERSOURCE", kOwner, kZFoldSourceIn, {},
                                                       kZFoldSourceRows};
// 125. Not with OHP insert sheets.
inline constexpr RuleInput kZFoldOhpInsertIn[] = {{481}, {497}};
inline constexpr Arg kBothOneRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_ENABLEZFOLDtoOHP{"CSR_ENABLEZFOLDtoOHP", kOwner, kZFoldOhpInsertIn, {}, kBothOneRows};
// 126. Not on heavy or special paper from the bypass tray.
inline constexpr auto kZFoldTrayTypeRows = words::GeneratedRows<4, 13>([](auto row) {
  for (LONG t : {1, 2, 3, 54, 55, 58, 84, 92, 131, 132, 68, 108, 110}) row({1, 4, t, P});
});
inline constexpr RuleInput kZFoldTrayTypeIn[] = {{497}, {265}, {388}};
inline constexpr RuleSpec CSR_ENABLEZFOLDtoPAPERTYPE{"CSR_ENABLEZFOLDtoPAPERTYPE", kOwner, kZFoldTrayTypeIn, {},
                                                     kZFoldTrayTypeRows};
// 127. Not on heavy, coated or special paper from Auto; "CoatedPaper" only while the limit (824) is 0.
inline constexpr auto kZFoldAutoTypeRows = words::GeneratedRows<4, 26>([](auto row) {
  for (LONG t : {1, 2, 29, 3, 54, 55, 58, 68, 64, 65, 66, 67, 108, 110, 107, 109, 84, 92, 59, 130, 131, 132, 133, 134,
                 136, 137})
    row({1, 7, t, P});
});
inline constexpr Arg kZFoldCoatedRows[] = {
    1, 7, 24, P,
};
inline constexpr RuleGroup kZFoldCoatedGroups[] = {{824, 0, kZFoldCoatedRows}};
inline constexpr RuleInput kZFoldAutoTypeIn[] = {{497}, {265}, {4102}};
inline constexpr RuleSpec CSR_ENABLEZFOLDtoAPSPAPERTYPE{"CSR_ENABLEZFOLDtoAPSPAPERTYPE", kOwner, kZFoldAutoTypeIn, {},
                                                        kZFoldAutoTypeRows, A, nullptr, kZFoldCoatedGroups, nullptr,
                                                        FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};
// 128. Not with either booklet fold.
inline constexpr RuleInput kZFoldSaddleIn[] = {{497}, {4112}};
inline constexpr Arg kZFoldSaddleRows[] = {
    1, 1, P,
    1, 2, P,
};
inline constexpr RuleSpec CSR_ENABLEZFOLDtoBOOKLETFINISH{"CSR_ENABLEZFOLDtoBOOKLETFINISH", kOwner, kZFoldSaddleIn, {},
                                                         kZFoldSaddleRows};

// 129 to 132. The Z-fold direction (columns Left, Right) against staples, punching, mixed-size finishing and
// the binding margin; only with Z-folding on.
int ZFoldOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr Arg kLeftRightCols[] = {0, 1};
inline constexpr Arg kZFoldStaplePortraitRows[] = {
    0,    A, A,
    1542, A, A,
    1799, A, A,
    771,  P, A,
    259,  P, A,
    257,  P, A,
    260,  P, A,
    1028, A, P,
    516,  A, P,
    514,  A, P,
    515,  A, P,
    774,  P, A,
};
inline constexpr Arg kZFoldStapleLandscapeRows[] = {
    0,    A, A,
    1542, A, A,
    1799, A, A,
    514,  A, P,
    515,  A, P,
    771,  P, A,
    259,  P, A,
    257,  P, A,
    260,  P, A,
    1028, A, P,
    516,  A, P,
    774,  A, P,
};
inline constexpr RuleGroup kZFoldStapleGroups[] = {{0, 0, kZFoldStaplePortraitRows, kPortraitTest},
                                                   {0, 0, kZFoldStapleLandscapeRows}};
inline constexpr RuleInput kZFoldStapleIn[] = {{326}, {4098}};
inline constexpr RuleSpec CSR_ZFOLDtoSTAPLE{"CSR_ZFOLDtoSTAPLE", kOwner, kZFoldStapleIn, kLeftRightCols, {}, P, ZFoldOff,
                                            kZFoldStapleGroups};
inline constexpr Arg kZFoldPunchRows[] = {
    0,    A, A,
    1542, A, A,
    771,  P, A,
    257,  P, A,
    1028, A, P,
    514,  A, P,
};
inline constexpr RuleInput kZFoldPunchIn[] = {{344}, {4098}};
inline constexpr RuleSpec CSR_ZFOLDtoPUNCH{"CSR_ZFOLDtoPUNCH", kOwner, kZFoldPunchIn, kLeftRightCols, kZFoldPunchRows, P,
                                           ZFoldOff};

// With mixed-size finishing, aligned orientations fold to the right; otherwise small sheets fold to the right,
// large ones to the left in landscape only (columns Port, Land).
int ZFoldWithoutMixedSizes(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr Arg kPortLandCols[] = {1, 2};
inline constexpr Arg kZFoldAlignedRows[] = {
    X, X, X, 0, P, P,
    X, X, X, 1, A, A,
};
inline constexpr auto kZFoldMixRows = words::GeneratedRows<6, 60>([](auto row) {
  auto group = [&](Arg staple, Arg punch) {
    for (LONG s : {9, 13, 1, 258, 283}) row({staple, punch, s, 0, P, P});
    for (LONG s : {8, 12, 3, 257, 282}) row({staple, punch, s, 0, P, A});
    for (LONG s : {9, 13, 1, 258, 283}) row({staple, punch, s, 1, A, A});
    for (LONG s : {8, 12, 3, 257, 282}) row({staple, punch, s, 1, A, P});
  };
  group(1542, X);
  group(1799, X);
  group(X, 1542);
});
inline constexpr RuleGroup kZFoldMixGroups[] = {{8232, 0, kZFoldAlignedRows}, {0, 0, kZFoldMixRows}};
inline constexpr RuleInput kZFoldMixIn[] = {{326}, {344}, {8}, {4098}, {7}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", kOwner,
                                                               kZFoldMixIn, kPortLandCols, {}, A,
                                                               ZFoldWithoutMixedSizes, kZFoldMixGroups};
inline constexpr Arg kZFoldMarginPortraitRows[] = {
    0, A, A,
    6, P, A,
    4, P, P,
    5, P, P,
    8, A, P,
    3, P, P,
    1, P, P,
    2, P, P,
    7, P, P,
};
inline constexpr Arg kZFoldMarginLandscapeRows[] = {
    0, A, A,
    6, P, P,
    4, A, P,
    5, P, A,
    8, P, P,
    3, P, P,
    1, P, P,
    2, P, P,
    7, P, P,
};
inline constexpr RuleGroup kZFoldMarginGroups[] = {{0, 0, kZFoldMarginPortraitRows, kPortraitTest},
                                                   {0, 0, kZFoldMarginLandscapeRows}};
inline constexpr RuleInput kZFoldMarginIn[] = {{267}, {4098}};
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE{"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", kOwner,
                                                                kZFoldMarginIn, kLeftRightCols, {}, P, ZFoldOff,
                                                                kZFoldMarginGroups};

// 133. Trimming needs a folio, folio-multi or saddle-stitch fold; 134. the square fold the last two.
inline constexpr RuleInput kTrimFoldIn[] = {{974}, {4097}};
inline constexpr Arg kTrimFoldRows[] = {
    1, P, A, A, A, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoBOOKLETTRIM{"CSR_FOLDINGtoBOOKLETTRIM", kOwner, kTrimFoldIn, kFoldingCols,
                                                   kTrimFoldRows};
inline constexpr RuleInput kSquareFoldIn[] = {{975}, {4097}};
inline constexpr Arg kSquareFoldRows[] = {
    1, P, P, A, A, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoSQUAREFOLD{"CSR_FOLDINGtoSQUAREFOLD", kOwner, kSquareFoldIn, kFoldingCols,
                                                  kSquareFoldRows};

// ---- face up and face down (8234; columns Auto, FaceDown, FaceUp, FaceDownReverse, FaceUpReverse)

inline constexpr Arg kFaceCols[] = {0, 3, 1, 2, 4};
inline constexpr std::array<Arg, 5> kNoFaceDown{A, P, A, P, A};
inline constexpr std::array<Arg, 5> kAutoOnly{A, P, P, P, P};

// 135. The small sizes not face down.
inline constexpr auto kFaceSizeRows = words::GeneratedRows<7, 10>([](auto row) {
  const auto& r = kNoFaceDown;
  for (LONG s : {70, 88, 279, 43, 278}) row({267, s, r[0], r[1], r[2], r[3], r[4]});
  for (LONG s : {70, 88, 279, 43, 278}) row({s, X, r[0], r[1], r[2], r[3], r[4]});
});
inline constexpr RuleInput kFaceSizeIn[] = {{262}, {8}, {8234}};
inline constexpr RuleSpec CSR_PAPERSIZE_OUTPAPERtoFACEUPDOWN{"CSR_PAPERSIZE_OUTPAPERtoFACEUPDOWN", kOwner, kFaceSizeIn,
                                                             kFaceCols, kFaceSizeRows};

// 136. Special papers not face down, index paper "Auto" only; the coated types only while their limit (824) is 0.
inline constexpr auto kFaceTypeRows = words::GeneratedRows<8, 6 + 9>([](auto row) {
  for (LONG t : {92, 3, 68, 58, 55, 132}) {
    const auto& r = t == 55 ? kAutoOnly : kNoFaceDown;
    row({t, X, 4, r[0], r[1], r[2], r[3], r[4]});
  }
  for (LONG t : {92, 3, 68, 58, 55, 130, 132, 134, 137}) {
    const auto& r = t == 55 ? kAutoOnly : kNoFaceDown;
    row({X, t, 7, r[0], r[1], r[2], r[3], r[4]});
  }
});
inline constexpr auto kFaceCoatedRows = words::GeneratedRows<8, 5>([](auto row) {
  const auto& r = kNoFaceDown;
  for (LONG t : {24, 66, 67, 29, 59}) row({X, t, 7, r[0], r[1], r[2], r[3], r[4]});
});
inline constexpr RuleGroup kFaceCoatedGroups[] = {{824, 0, kFaceCoatedRows}};
inline constexpr RuleInput kFaceTypeIn[] = {{388}, {4102}, {265}, {8234}};
inline constexpr RuleSpec CSR_FACEUPDOWNtoPAPERTYPE{"CSR_FACEUPDOWNtoPAPERTYPE", kOwner, kFaceTypeIn, kFaceCols,
                                                    kFaceTypeRows, A, nullptr, kFaceCoatedGroups, nullptr,
                                                    FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 137 to 140. A face other than "Auto" needs no staple, punch, fold or Z-fold; other values refused.
inline constexpr Arg kFaceAutoOrOffRows[] = {
    0, X, A,
    X, 0, A,
};
inline constexpr RuleInput kFaceStapleIn[] = {{8234}, {326}};
inline constexpr RuleSpec CSR_FACEUPDOWNtoSTAPLE{"CSR_FACEUPDOWNtoSTAPLE", kOwner, kFaceStapleIn, {},
                                                 kFaceAutoOrOffRows, P};
inline constexpr RuleInput kFacePunchIn[] = {{8234}, {344}};
inline constexpr RuleSpec CSR_FACEUPDOWNtoPUNCH{"CSR_FACEUPDOWNtoPUNCH", kOwner, kFacePunchIn, {}, kFaceAutoOrOffRows,
                                                P};
inline constexpr RuleInput kFaceFoldingIn[] = {{8234}, {4097}};
inline constexpr RuleSpec CSR_FACEUPDOWNtoFOLDING{"CSR_FACEUPDOWNtoFOLDING", kOwner, kFaceFoldingIn, {},
                                                  kFaceAutoOrOffRows, P};
inline constexpr RuleInput kFaceZFoldIn[] = {{8234}, {497}};
inline constexpr RuleSpec CSR_FACEUPDOWNtoENABLE_Z_FOLDING{"CSR_FACEUPDOWNtoENABLE_Z_FOLDING", kOwner, kFaceZFoldIn, {},
                                                           kFaceAutoOrOffRows, P};

// ---- OHP sheets by face, line weight and creasing (4135; columns CreaseNone to Crease5Accordion)

// 141. OHP insert sheets only with "Auto" or "FaceUpReverse".
inline constexpr RuleInput kOhpFaceIn[] = {{481}, {8234}};
inline constexpr Arg kOhpFaceRows[] = {
    1, 1, P,
    1, 2, P,
    1, 3, P,
};
inline constexpr RuleSpec CSR_FACEUPDOWNtoOHPINSERTSHEET{"CSR_FACEUPDOWNtoOHPINSERTSHEET", kOwner, kOhpFaceIn, {},
                                                         kOhpFaceRows};

// 142. A line weight adjusted not with image enhancement.
inline constexpr RuleInput kLineWeightIn[] = {{8278}, {487}};
inline constexpr Arg kLineWeightRows[] = {
    -2, 1, P,
    -1, 1, P,
    1,  1, P,
    2,  1, P,
};
inline constexpr RuleSpec CSR_ADJUSTLINEWEIGHTtoIMAGEENHANCEMENT{"CSR_ADJUSTLINEWEIGHTtoIMAGEENHANCEMENT", kOwner,
                                                                 kLineWeightIn, {}, kLineWeightRows};

// 143. The creases each printed size takes: none, or all but the four- and five-panel accordions.
inline constexpr Arg kCreaseCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr Answers<10> kCreaseNoneOnly{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr Answers<10> kCreaseUpTo7{1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
inline constexpr Answers<10> kCreaseAll{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr SizeRow<10> kCreaseSizes[] = {
    {11, kCreaseNoneOnly},  {70, kCreaseNoneOnly},  {13, kCreaseUpTo7},     {88, kCreaseNoneOnly},
    {279, kCreaseNoneOnly}, {44, kCreaseUpTo7},     {43, kCreaseNoneOnly},  {82, kCreaseNoneOnly},
    {281, kCreaseUpTo7},    {260, kCreaseUpTo7},    {284, kCreaseUpTo7},    {285, kCreaseUpTo7},
    {286, kCreaseUpTo7},    {258, kCreaseUpTo7},    {283, kCreaseUpTo7},    {278, kCreaseNoneOnly},
    {6, kCreaseNoneOnly},   {259, kCreaseUpTo7},    {7, kCreaseUpTo7},
};
inline constexpr auto kCreaseSizeRows = EffectiveSizeRows(kSameAsPaperFirst, kCreaseSizes);
inline constexpr RuleInput kCreaseSizeIn[] = {{262}, {8}, {4135}};
inline constexpr RuleSpec CSR_CREASEtoPAPERSIZE{"CSR_CREASEtoPAPERSIZE", kOwner, kCreaseSizeIn, kCreaseCols,
                                                kCreaseSizeRows};

// 144. A crease not into the finisher or the stacker.
inline constexpr Arg kCreaseBinCols[] = {23, 12, 28, 27};
inline constexpr auto kCreaseBinRows = words::GeneratedRows<5, 9>([](auto row) {
  for (LONG c = 1; c <= 9; ++c) row({c, A, P, A, P});
});
inline constexpr RuleInput kCreaseBinIn[] = {{4135}, {266}};
inline constexpr RuleSpec CSR_CREASEtoOUTBIN{"CSR_CREASEtoOUTBIN", kOwner, kCreaseBinIn, kCreaseBinCols,
                                             kCreaseBinRows};

// 145. Firm folding only with a folio or saddle fold.
inline constexpr RuleInput kFoldFirmlyIn[] = {{4097}, {987}};
inline constexpr Arg kFoldFirmlyRows[] = {
    0, 1, P,
    2, 1, P,
    3, 1, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoFOLDFIRMLY{"CSR_FOLDINGtoFOLDFIRMLY", kOwner, kFoldFirmlyIn, {},
                                                  kFoldFirmlyRows};

// 146 to 152. A crease with none of mixed sizes, page composition, staples, punching, OHP sheets, folding or
// Z-folding; other values refused.
inline constexpr RuleInput kCreaseMixIn[] = {{498}, {4135}};
inline constexpr RuleSpec CSR_CREASEtoMIXSIZE_PRINT{"CSR_CREASEtoMIXSIZE_PRINT", kOwner, kCreaseMixIn, {},
                                                    kNoneOfTwoRows, P};
inline constexpr RuleInput kComposeCreaseIn[] = {{321}, {4135}};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoCREASE{"CSR_PAGECOMPOSETYPEtoCREASE", kOwner, kComposeCreaseIn, {},
                                                      kNoneOfTwoRows, P};
inline constexpr RuleInput kCreaseStapleIn[] = {{326}, {4135}};
inline constexpr RuleSpec CSR_CREASEtoSTAPLEPOSITION{"CSR_CREASEtoSTAPLEPOSITION", kOwner, kCreaseStapleIn, {},
                                                     kNoneOfTwoRows, P};
inline constexpr RuleInput kCreasePunchIn[] = {{344}, {4135}};
inline constexpr RuleSpec CSR_CREASEtoPUNCHPOSITION{"CSR_CREASEtoPUNCHPOSITION", kOwner, kCreasePunchIn, {},
                                                    kNoneOfTwoRows, P};
inline constexpr RuleInput kCreaseOhpIn[] = {{481}, {4135}};
inline constexpr RuleSpec CSR_CREASEtoOHPINSERTSHEET{"CSR_CREASEtoOHPINSERTSHEET", kOwner, kCreaseOhpIn, {},
                                                     kNoneOfTwoRows, P};
inline constexpr RuleInput kCreaseFoldingIn[] = {{4097}, {4135}};
inline constexpr RuleSpec CSR_CREASEtoFOLDING{"CSR_CREASEtoFOLDING", kOwner, kCreaseFoldingIn, {}, kNoneOfTwoRows, P};
inline constexpr RuleInput kCreaseZFoldIn[] = {{497}, {4135}};
inline constexpr RuleSpec CSR_CREASEtoZFOLDHALFSHEET{"CSR_CREASEtoZFOLDHALFSHEET", kOwner, kCreaseZFoldIn, {},
                                                     kNoneOfTwoRows, P};

// 153. The creases each paper type takes, from the bypass tray by the paper type and from Auto by the
// automatic type; the coated types by their limit (824).
constexpr auto CreaseTypeRows() {
  return words::GeneratedRows<13, 13 + 18 + 6>([](auto row) {
    auto line = [&](Arg tray, Arg type, Arg aps, const std::array<Arg, 10>& r) {
      row({tray, type, aps, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]});
    };
    auto byLimit = [](const Answers<10>& limited, const Answers<10>& allowed) {
      std::array<Arg, 10> r{};
      for (size_t c = 0; c < r.size(); ++c) r[c] = ByLimit(limited[c], allowed[c]);
      return r;
    };
    const auto noneOnly = byLimit(kCreaseNoneOnly, kCreaseNoneOnly);
    for (LONG t : {0, 22, 11, 3, 12, 56, 54, 55, 58, 10, 68, 71, 106}) line(t, X, 4, noneOnly);
    for (LONG t : {0, 22, 11, 3, 12, 56, 54, 55, 58, 68, 61, 63, 62, 71, 106, 111, 10, 135}) line(X, t, 7, noneOnly);
    line(X, 24, 7, byLimit(kCreaseAll, kCreaseNoneOnly));
    for (LONG t : {66, 67, 29, 59, 130}) line(X, t, 7, byLimit(kCreaseNoneOnly, kCreaseAll));
  });
}
inline constexpr auto kCreaseTypeRows = CreaseTypeRows();
inline constexpr RuleInput kCreaseTypeIn[] = {{388}, {4102}, {265}, {4135}};
inline constexpr RuleSpec CSR_CREASEtoPAPERTYPE{"CSR_CREASEtoPAPERTYPE", kOwner, kCreaseTypeIn, kCreaseCols,
                                                kCreaseTypeRows, A, nullptr, {}, PaperTypeLimitFlags,
                                                FlagCall::AtFirstFlagRow};

// 154. The long orientation not with the four- and five-panel accordions.
inline constexpr RuleInput kCreaseOrientationIn[] = {{4136}, {4135}};
inline constexpr Arg kCreaseOrientAccordionRows[] = {
    1, 8, P,
    1, 9, P,
};
inline constexpr RuleSpec CSR_CREASEtoCREASEORIENTATION{"CSR_CREASEtoCREASEORIENTATION", kOwner, kCreaseOrientationIn,
                                                        {}, kCreaseOrientAccordionRows};

// 155. From the bypass tray the crease orientation against the feed, unless no crease is asked.
int NoCrease(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCreaseMsiIn[] = {{4136}, {265}, {438}};
inline constexpr Arg kCreaseMsiRows[] = {
    1, 4, 2, P,
    0, 4, 1, P,
};
inline constexpr RuleSpec CSR_CREASEORIENTATIONtoMSIORIENT{"CSR_CREASEORIENTATIONtoMSIORIENT", kOwner, kCreaseMsiIn, {},
                                                           kCreaseMsiRows, A, NoCrease};

}  // namespace quorvel
