// The constraint rules of CQvDdmCortisk: colour adjustment, user papers, output sizes, postcards and
// envelopes, duplex, page composition, binding margins, rotation and the trays' orientations.
#pragma once

#include <array>

#include "settingslib/models/cortisk/cortisk.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/portrait_flag_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace cortisk {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmCortisk";

inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = common::OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);

// User papers as the effective size only within the model's paper limits (flags 0 to 19).
inline constexpr RuleInput kUserPaperIn[] = {{262}, {8}};
inline constexpr auto kUserPaperRows = [] {
  std::array<Arg, 2 * std::size(words::kUserSizes) * 3> rows{};
  size_t at = 0;
  for (LONG size : words::kUserSizes)
    for (const Arg& a : {Arg(words::kSameAsPaperSize), Arg(size), Arg(UserFlag(size))}) rows[at++] = a;
  for (LONG size : words::kUserSizes)
    for (const Arg& a : {Arg(size), Arg(X), Arg(UserFlag(size))}) rows[at++] = a;
  return rows;
}();
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, kUserPaperIn, {}, kUserPaperRows, A, nullptr, {},
    SlotFlags<&CQvDdmCortisk::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// The large sizes print only onto an output size of their own.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr Arg kLargePaperRows[] = {
    270, 267, P,
    66,  267, P,
    8,   267, P,
    12,  267, P,
    45,  267, P,
    276, 267, P,
    3,   267, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn,
                                                         {}, kLargePaperRows};

// Postcards and envelopes, in the order the rows test them.
inline constexpr LONG kPostcardsAndEnvelopes[] = {43, 82, 31, 271, 272, 73, 269};

// Without the substitute tray no postcard or envelope size is the effective size.
int WithSubstituteTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr SizeOrder kPaperThenOutput{SizeInputs::PaperThenOutput, SizeRuns::SameAsPaperFirst};
inline constexpr auto kNoSubstTrayRows = EffectiveSizeRows<kPostcardsAndEnvelopes, 0, 1>(
    kPaperThenOutput, {}, [](LONG) { return std::array<LONG, 1>{P}; });
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoSUBSTTRAY{"CSR_OUTPUTPAPERSIZEtoSUBSTTRAY", kOwner, kOutputPaperIn,
                                                         {}, kNoSubstTrayRows, A, WithSubstituteTray};

// Postcards and envelopes print one-sided only.
inline constexpr RuleInput kDuplexIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kOneSidedRows = EffectiveSizeRows<kPostcardsAndEnvelopes, 0, 3>(
    kSameAsPaperFirst, {}, [](LONG) { return std::array<LONG, 3>{A, P, P}; });
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexIn, kDuplexCols, kOneSidedRows};

// Envelopes and postcards on their own paper types only.
int PaperTypeBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kOwner, {}, {}, {}, A, PaperTypeBySize};

// Posters and booklets at one page per sheet only.
inline constexpr Arg kComposeCols[] = {0, 1, 2};
using common::kNupComposeRows;
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(common::CSR_NUPtoPAGECOMPOSETYPE, kOwner);

// Two-sided printing not from the bypass tray.
inline constexpr RuleInput kDuplexSourceIn[] = {{16}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 4};
inline constexpr Arg kDuplexSourceRows[] = {
    1, A, A, A,
    2, A, A, P,
    3, A, A, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoINPUTBIN{"CSR_DUPLEXtoINPUTBIN", kOwner, kDuplexSourceIn, kSourceCols,
                                               kDuplexSourceRows};

inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = common::OwnedBy(common::CSR_DUPLEXtoPAGECOMPOSETYPE, kOwner);

// With automatic paper source the heavy, label, coated and envelope types print one-sided only.
inline constexpr RuleInput kDuplexTypeIn[] = {{4102}, {265}, {16}};
inline constexpr Arg kDuplexTypeRows[] = {
    2,  7, A, P, P,
    9,  7, A, P, P,
    24, 7, A, P, P,
    29, 7, A, P, P,
    59, 7, A, P, P,
    26, 7, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);

// A poster only from the upper left print position.
inline constexpr RuleInput kOriginIn[] = {{382}, {321}};
inline constexpr const auto& kOriginRows = common::kComposeOriginRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN{"CSR_PAGECOMPOSETYPEtoORIGIN", kOwner, kOriginIn, kComposeCols,
                                                      kOriginRows};

inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// Posters and booklets exclude the print-position adjustment.
inline constexpr RuleInput kComposeAdjustIn[] = {{321}, {4106}};
inline constexpr Arg kAdjustCols[] = {0, 1};
inline constexpr Arg kComposeAdjustRows[] = {
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner,
                                                          kComposeAdjustIn, kAdjustCols, kComposeAdjustRows};

// The binding side is an edge of the sheet as it lies, and duplex turns about it.
inline constexpr RuleInput kMarginDuplexIn[] = {{267}, {16}};
inline constexpr const auto& kPortraitMarginRows = common::kMarginDuplexPortraitRows;
inline constexpr const auto& kLandscapeMarginRows = common::kMarginDuplexLandscapeRows;
inline constexpr RuleGroup kMarginDuplexGroups[] = {
    {0, 0, kPortraitMarginRows, PortraitWhereAnsweredTest<&CQvDdmCortisk::LO_CSR_IS_PAPER_IN_PORTRAIT>},
    {0, 0, kLandscapeMarginRows}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginDuplexIn, kDuplexCols, {}, A, nullptr,
    kMarginDuplexGroups};

// Any binding margin excludes the print-position adjustment.
inline constexpr RuleInput kMarginAdjustIn[] = {{267}, {4106}};
inline constexpr Arg kMarginAdjustRows[] = {
    1, A, P,
    2, A, P,
    3, A, P,
    7, A, P,
    4, A, P,
    5, A, P,
    6, A, P,
    8, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner, kMarginAdjustIn,
                                                        kAdjustCols, kMarginAdjustRows};

// "You2" and "You3" across the cassette, and "JENVCHOU3" on the bypass tray, need the rotation "Portland".
inline constexpr RuleInput kRotateIn[] = {{8}, {262}, {965}, {437}};
inline constexpr Arg kRotateCols[] = {0, 1, 2, 3};
inline constexpr Arg kCassetteRotateRows[] = {
    31,  267, 1, P, P, P, A,
    271, 267, 1, P, P, P, A,
    X,   31,  1, P, P, P, A,
    X,   271, 1, P, P, P, A,
};
inline constexpr Arg kBypassRotateRows[] = {
    73, 267, X, P, P, P, A,
    X,  73,  X, P, P, P, A,
};
// The paper source, read once, chooses the rows: "Auto" and "Tray1" the cassette rows, "Tray5" the bypass rows.
int RotateRowsBySource(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleGroup kRotateGroups[] = {{0, 0, kCassetteRotateRows}, {0, 0, kBypassRotateRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoROTATE{"CSR_PAPERSIZEtoROTATE", kOwner, kRotateIn, kRotateCols, {}, A, nullptr,
                                                kRotateGroups, nullptr, FlagCall::BeforeRows, RotateRowsBySource};

// The bypass tray does not take the orientation "YOKO".
inline constexpr RuleInput kMsiOrientIn[] = {{8}, {262}, {438}};
inline constexpr Arg kMsiOrientRows[] = {
    X, X, 2, P,
};
inline constexpr RuleGroup kMsiOrientGroups[] = {{265, words::kTray5, kMsiOrientRows}, {0, 0, {}}};
inline constexpr RuleSpec CSR_PAPERSIZEtoMSIORIENT{"CSR_PAPERSIZEtoMSIORIENT", kOwner, kMsiOrientIn, {}, {}, A,
                                                   nullptr, kMsiOrientGroups};

// From "Auto" and "Tray1" the cassette orientation "YOKO" only for "You2" and "You3"; other sources any.
int NotFromTheCassette(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCassetteOrientIn[] = {{8}, {262}, {965}};
inline constexpr Arg kCassetteOrientRows[] = {
    X,   X,   0, A,
    31,  267, 1, A,
    271, 267, 1, A,
    X,   31,  1, A,
    X,   271, 1, A,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoCASETTEORIENT{"CSR_PAPERSIZEtoCASETTEORIENT", kOwner, kCassetteOrientIn, {},
                                                       kCassetteOrientRows, P, NotFromTheCassette};

}  // namespace cortisk
