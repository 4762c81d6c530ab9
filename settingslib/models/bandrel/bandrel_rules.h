// The constraint rules of CQvDdmBandrel.
#pragma once

#include <array>

#include "settingslib/models/bandrel/bandrel.h"
#include "settingslib/models/grivolt/grivolt_mono_finishing_rules.h"
#include "settingslib/models/kelvaro/kelvaro_rules.h"
#include "settingslib/models/rhudal/rhudal_rules.h"
#include "settingslib/models/tembrol/tembrol_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"
#include "settingslib/rules/value_kit.h"

namespace bandrel {

using namespace rule_values;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kRuleOwner = "CQvDdmBandrel";

using value_tests::OneOf;

// ---- covers, print type, forms and page composition

// 1. A blank cover without collation only for one copy.
inline constexpr RuleInput kCoverCopiesIn[] = {{332}, {18}, {12}};
inline constexpr Arg kCoverCopiesRows[] = {
    0, 1, X, A,
    0, 0, X, A,
    1, 1, X, A,
    1, 0, X, A,
    2, 1, X, A,
    2, 0, 1, A,
    2, 0, X, P,
};
inline constexpr RuleSpec CSR_COVERTYPEtoCOPIES{"CSR_COVERTYPEtoCOPIES", kRuleOwner, kCoverCopiesIn, {},
                                                kCoverCopiesRows, P};

// 2. No sample print of a single copy.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(dumarel::CSR_PRINTTYPEtoCOPIES, kRuleOwner);

// 3. and 4. Form creation and overlay printing at one page per sheet, and not with posters and booklets.
inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(common::CSR_NUPtoFORM, kRuleOwner);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kRuleOwner);

// 5. No cover on a poster.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoCOVERTYPE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoCOVERTYPE, kRuleOwner);

// 6. A booklet needs an output paper size.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kRuleOwner);

// 7. OHP interleaving sheets only for one copy.
int OhpWithCopies(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpCopiesIn[] = {{481}, {12}};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoCOPIES{"CSR_OHPINSERTSHEETtoCOPIES", kRuleOwner, kOhpCopiesIn, {}, {},
                                                     A, OhpWithCopies};

// 8. The large sizes only onto another output paper size.
inline constexpr LONG kReducedOnly[] = {270, 66, 8, 12, 88, 70, 258, 257, 6, 259, 277, 3, 260, 73};
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr auto kOutputPaperRows = GeneratedRows<3, std::size(kReducedOnly)>([](auto line) {
  for (LONG size : kReducedOnly) line({size, kSameAsPaperSize, P});
});
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kRuleOwner,
                                                         kOutputPaperIn, {}, kOutputPaperRows};

// 9. The trays of each paper size, the output size deciding where one is given; postcards, envelopes, long
// paper and user papers (by their flags) only from the bypass tray.
inline constexpr LONG kPaperKeys[] = {270, 66,  8,   12,  9,   13,  11,  88,  70,  43,  258, 257, 1,
                                      5,   14,  6,   7,   259, 45,  3,   260, 28,  20,  27,  37,  31,
                                      271, 272, 73,  269, 307, 308, 262, 263, 264, 265, 266, 287, 288,
                                      289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
inline constexpr LONG kOutputKeys[] = {9,   13,  11,  43,  1,   5,   14,  7,   28,  20,  27,  37,  31,
                                       271, 272, 269, 311, 262, 263, 264, 265, 266, 287, 288, 289, 290,
                                       291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
inline constexpr LONG kAnyTray[] = {9, 13, 11, 1, 5, 14, 7};
inline constexpr LONG kBypassOnly[] = {43, 28, 20, 27, 37, 31, 271, 272, 269, 307, 308, 311};
constexpr std::array<LONG, 6> SourceAnswers(LONG size) {
  if (OneOf(size, kAnyTray)) return {A, A, A, A, A, A};
  if (OneOf(size, kBypassOnly)) return {P, P, P, P, P, A};
  if (words::IsUserSize(size)) return {P, P, P, P, P, UserFlag(size)};
  return {P, P, P, P, P, P};
}
constexpr auto SourceRows() {
  std::array<Arg, (std::size(kPaperKeys) + std::size(kOutputKeys)) * 8> out{};
  size_t at = 0;
  auto put = [&](LONG output, LONG paper, LONG size) {
    out[at++] = output;
    out[at++] = paper;
    for (LONG r : SourceAnswers(size)) out[at++] = r;
  };
  for (LONG size : kPaperKeys) put(kSameAsPaperSize, size, size);
  for (LONG size : kOutputKeys) put(size, X, size);
  return out;
}
inline constexpr auto kSourceRows = SourceRows();
inline constexpr RuleInput kSourceIn[] = {{262}, {8}, {265}};
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 4};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kRuleOwner, kSourceIn, kTrayCols, kSourceRows, A, nullptr, {},
    SlotFlags<&CQvDdmBandrel::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// ---- paper, duplex and page composition

// 10. With OHP interleaving on (481), the interleaving tray of the printed size: the common sizes from any
// tray but the bypass tray, the others from none.
int OhpInterleavingOff(CMemberLists& owner, CAttrSet& set, int* result);
constexpr std::array<LONG, 6> OhpTrayAnswers(LONG size) {
  if (OneOf(size, kAnyTray)) return {A, A, A, A, A, P};
  return {P, P, P, P, P, P};
}
template <auto Answers>
constexpr auto KeyRows() {
  constexpr size_t cols = Answers(9).size();
  std::array<Arg, (std::size(kPaperKeys) + std::size(kOutputKeys)) * (2 + cols)> out{};
  size_t at = 0;
  auto put = [&](LONG output, LONG paper, LONG size) {
    out[at++] = output;
    out[at++] = paper;
    for (LONG r : Answers(size)) out[at++] = r;
  };
  for (LONG size : kPaperKeys) put(kSameAsPaperSize, size, size);
  for (LONG size : kOutputKeys) put(size, X, size);
  return out;
}
inline constexpr auto kOhpTrayRows = KeyRows<OhpTrayAnswers>();
inline constexpr RuleInput kOhpTrayIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kRuleOwner, kOhpTrayIn,
                                                           kTrayCols, kOhpTrayRows, A, OhpInterleavingOff};

// 11. With a cover (332), the cover tray of the printed size, as the paper sources but never "Auto".
// Without a cover (332 is 0) any size and tray; the user-paper flags are asked before, on every check.
int NoCover(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr FlagProvider kBypassUserPaperFlags =
    SlotFlags<&CQvDdmBandrel::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>;
constexpr std::array<LONG, 6> CoverTrayAnswers(LONG size) {
  std::array<LONG, 6> a = SourceAnswers(size);
  a[0] = P;
  return a;
}
inline constexpr auto kCoverTrayRows = KeyRows<CoverTrayAnswers>();
inline constexpr RuleInput kCoverTrayIn[] = {{262}, {8}, {333}};
inline constexpr RuleSpec CSR_PAPERSIZEtoCOVERBIN{
    "CSR_PAPERSIZEtoCOVERBIN", kRuleOwner, kCoverTrayIn, kTrayCols, kCoverTrayRows, A, NoCover, {},
    kBypassUserPaperFlags, FlagCall::BeforeHook};

// 12. Both sides only on the common sizes; a size without a row refused.
constexpr std::array<LONG, 3> DuplexAnswers(LONG size) {
  if (OneOf(size, kAnyTray)) return {A, A, A};
  return {A, P, P};
}
inline constexpr auto kDuplexSizeRows = KeyRows<DuplexAnswers>();
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kRuleOwner, kDuplexSizeIn, kDuplexCols,
                                               kDuplexSizeRows, P};

// 13. The paper types of postcards, envelopes, long paper and user papers from the bypass tray.
int BypassPaperTypeForTheSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kSizeTypeIn[] = {{262}, {8}, {265}, {388}};
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kRuleOwner, kSizeTypeIn, {}, {}, A,
                                                  BypassPaperTypeForTheSize};

// 14. Posters at one page per sheet and booklets too; other page counts allowed.
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(common::CSR_NUPtoPAGECOMPOSETYPE, kRuleOwner);

// 15. A poster from the upper left only; other print positions allowed.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN{"CSR_PAGECOMPOSETYPEtoORIGIN", kRuleOwner,
                                                      dumarel::kComposeOriginIn, dumarel::kComposeCols,
                                                      dumarel::kComposeOriginRows};

// 16. Posters one-sided, booklets on the long edge.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE =
    common::OwnedBy(common::CSR_DUPLEXtoPAGECOMPOSETYPE, kRuleOwner);

// 17. No stamp on a poster.
int NoStampText(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kComposeStampIn[] = {{321}, {297, kAttrString}};
inline constexpr Arg kComposeStampRows[] = {
    1, X, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kRuleOwner, kComposeStampIn, {},
                                                     kComposeStampRows, A, NoStampText};

// 18. and 19. One side only for the special paper types from the bypass tray and by automatic selection.
inline constexpr LONG kTwoSidedTypes[] = {10, 0, 11, 1, 24, 13, 14, 15, 16, 17};
inline constexpr LONG kBypassTypes[] = {10, 21, 0, 22, 11, 23, 1, 7, 2, 8, 3, 9, 24, 25, 29, 30, 26, 18, 19, 13, 14,
                                        15, 16, 17};
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr auto kDuplexTypeRows = GeneratedRows<5, std::size(kBypassTypes)>([](auto line) {
  for (LONG type : kBypassTypes)
    line({type, words::kTray5, A, OneOf(type, kTwoSidedTypes) ? A : P, OneOf(type, kTwoSidedTypes) ? A : P});
});
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kRuleOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};
inline constexpr LONG kAutoTwoSidedTypes[] = {48, 10, 0, 11, 1, 24, 13, 14, 15, 16, 17};
inline constexpr LONG kAutoTypes[] = {48, 10, 21, 0, 22, 11, 23, 1, 7, 2, 8, 3, 9, 24, 25, 29, 30, 26, 18, 19, 13,
                                      14, 15, 16, 17};
inline constexpr RuleInput kDuplexTypeApsIn[] = {{4102}, {265}, {16}};
inline constexpr auto kDuplexTypeApsRows = GeneratedRows<5, std::size(kAutoTypes)>([](auto line) {
  for (LONG type : kAutoTypes)
    line({type, words::kAutoTray, A, OneOf(type, kAutoTwoSidedTypes) ? A : P, OneOf(type, kAutoTwoSidedTypes) ? A : P});
});
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPEAPS{"CSR_DUPLEXtoPAPERTYPEAPS", kRuleOwner, kDuplexTypeApsIn,
                                                   kDuplexCols, kDuplexTypeApsRows};

// ---- binding margin, OHP insert sheets and job

// 20. The binding-margin side by duplex, pages per sheet and orientation; other values refused.
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE =
    common::OwnedBy(dumarel::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE, kRuleOwner);

// 21. No binding margin on posters or booklets; the row of no margin comes first, values without a row allowed.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE{"CSR_PAGECOMPOSETYPEtoMARGINSIDE", kRuleOwner,
                                                          dumarel::kComposeBindingIn, dumarel::kComposeCols,
                                                          dumarel::kComposeBindingRows};

// 22. The orientation a binding-margin side needs over the pages per sheet.
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(dumarel::CSR_MARGINSIDEtoNUP_ORIENTATION, kRuleOwner);

// 23. No binding margin with mixed-size printing.
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT =
    common::OwnedBy(common::CSR_MARGINSIDEtoMIXSIZEPRINT, kRuleOwner);

// 24. and 25. No print-position adjustment with a binding margin, nor on posters or booklets; values without a
// row allowed.
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kRuleOwner,
                                                        dumarel::kBindingAdjustIn, dumarel::kOffOnCols,
                                                        dumarel::kBindingAdjustRows};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kRuleOwner,
                                                          dumarel::kComposeAdjustIn, dumarel::kOffOnCols,
                                                          dumarel::kComposeAdjustRows};

// 26. OHP insert sheets need the paper type "OHP" from the bypass tray, and as the type of automatic selection.
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET =
    common::OwnedBy(grivolt::CSR_PAPERTYPEtoOHPINSERTSHEET, kRuleOwner);

// 27. No insert sheets from the bypass tray onto OHP paper.
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE =
    common::OwnedBy(dumarel::CSR_OHPINSERTSHEETBINtoPAPERTYPE, kRuleOwner);

// 28. Insert sheets one-sided only; values without a row allowed.
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kRuleOwner,
                                                     dumarel::kDuplexInterleafIn, dumarel::kOnOffCols,
                                                     dumarel::kDuplexInterleafRows};

// 29. Insert sheets from another tray than the paper ("Auto" never refused).
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kRuleOwner,
                                                          rhudal::kInsertBinSourceIn, {},
                                                          rhudal::kInsertBinSourceRows};

// 30. With insert sheets and a cover, the insert-sheet tray and the cover tray differ.
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoCOVERBIN =
    common::OwnedBy(rhudal::CSR_OHPINSERTSHEETBINtoCOVERBIN, kRuleOwner);

// 31. Black-and-white printing keeps only the colour adjustment "Offer".
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = common::OwnedBy(common::CSR_COLORMODEtoICMMODE, kRuleOwner);

// 32. Creating a form needs its path and name (the name asked only after a path).
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME =
    common::OwnedBy(tembrol::CSR_FORMDIRECTORY_REGFORMNAME, kRuleOwner);

// 33. A sample print needs collation.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = common::OwnedBy(dumarel::CSR_PRINTTYPEtoCOLLATE, kRuleOwner);

// 34. Confidential and sample prints need a user name, unless the application is the one that sets none; with a
// name the rows allowing them are tried.
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME = common::OwnedBy(grivolt::CSR_PRINTTYPEtoUSERNAME, kRuleOwner);

// 35. The trays that each tray module lacks.
inline constexpr Arg kTrayModuleLargeRows[] = {
    3, 257, P,
};
inline constexpr auto kTrayModuleRows = words::Rows(rhudal::kTrayModuleRows, kTrayModuleLargeRows);
inline constexpr RuleSpec CSR_TRAYMODULEtoINPUTBIN{"CSR_TRAYMODULEtoINPUTBIN", kRuleOwner, rhudal::kTrayModuleIn, {},
                                                   kTrayModuleRows};

// 36. Polish printing not with the colour adjustment "None".
inline constexpr RuleInput kPolishAdjustIn[] = {{271}, {293}};
inline constexpr Arg kPolishAdjustRows[] = {
    1288, 4, P,
};
inline constexpr RuleSpec CSR_POLISHtoPARAM_NONE{"CSR_POLISHtoPARAM_NONE", kRuleOwner, kPolishAdjustIn, {},
                                                 kPolishAdjustRows};

// 37. High-minute printing takes no super-thick, OHP, label, second coated or postcard paper from the bypass tray.
inline constexpr LONG kHighMinuteRefusedTypes[] = {2, 8, 3, 9, 29, 30, 18, 19};
inline constexpr RuleInput kHighMinuteTypeIn[] = {{271}, {265}, {388}};
inline constexpr auto kHighMinuteTypeRows =
    GeneratedRows<4, std::size(kHighMinuteRefusedTypes)>([](auto line) {
      for (LONG type : kHighMinuteRefusedTypes) line({257, words::kTray5, type, P});
    });
inline constexpr RuleSpec CSR_HIGHMINUTEtoPAPERTYPE{"CSR_HIGHMINUTEtoPAPERTYPE", kRuleOwner, kHighMinuteTypeIn, {},
                                                    kHighMinuteTypeRows};

// 38. Every print type but "No" needs the hard disk; columns installed, not installed.
inline constexpr RuleSpec CSR_HDD = common::OwnedBy(common::CSR_HDD, kRuleOwner);

// User papers that the bypass tray takes.
inline constexpr PaperWindow kBypassWindow{889, 2159, 1397, 3556};

}  // namespace bandrel
