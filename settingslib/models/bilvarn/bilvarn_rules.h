// The constraint rules of CQvDdmBilvarn26, numbered in evaluation order, and its device-option rules.
#pragma once

#include <array>

#include "settingslib/models/bandrel/bandrel_rules.h"
#include "settingslib/models/bilvarn/bilvarn.h"
#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/kelvaro/kelvaro_rules.h"
#include "settingslib/models/tembrol/tembrol_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace bilvarn {

using namespace rule_values;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kRuleOwner = "CQvDdmBilvarn26";

// User-paper windows (0.1 mm, bounds included): the trays, long paper and the duplex unit.
inline constexpr PaperWindow kTrayWindow{750, 2970, 1480, 4318};
inline constexpr PaperWindow kLongPaperWindow{750, 2970, 1480, 9000};
inline constexpr PaperWindow kDuplexWindow{1000, 2970, 1480, 4318};

inline constexpr LONG kCustomSize = 256;
inline constexpr LONG kLongA = 311;
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 4};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr Arg kComposeCols[] = {0, 1, 2};

// 1. The custom paper's long edge not shorter than its short edge.
int LongEdgeBelowShortEdge(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCustomEdgesIn[] = {{555}, {556}};
inline constexpr Arg kCustomEdgesRows[] = {
    X, X, P,
};
inline constexpr RuleSpec CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE{"CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", kRuleOwner,
                                                               kCustomEdgesIn, {}, kCustomEdgesRows, A,
                                                               LongEdgeBelowShortEdge};

// 2. No sample print of a single copy.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(dumarel::CSR_PRINTTYPEtoCOPIES, kRuleOwner);

// 3. OHP insert sheets only for one copy: the copies are read first, then the row built from them is tested.
int SeveralCopies(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpCopiesIn[] = {{481}, {12}};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoCOPIES{"CSR_OHPINSERTSHEETtoCOPIES", kRuleOwner, kOhpCopiesIn, {}, {},
                                                     A, SeveralCopies};

// 4. These sizes only onto another output paper size.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr Arg kOutputPaperRows[] = {
    270, 267, P,
    66,  267, P,
    70,  267, P,
    88,  267, P,
    45,  267, P,
    307, 267, P,
    308, 267, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kRuleOwner,
                                                         kOutputPaperIn, {}, kOutputPaperRows};

// 5. The custom paper (flag 20) and user papers (their flags) from "Auto" and trays 1 to 4 only within the
// trays' window; tray value 4 takes them all, and alone "LongA".
inline constexpr auto kSourceRows = GeneratedRows<8, 42>([](auto line) {
  line({kSameAsPaperSize, kCustomSize, Flag(20), Flag(20), Flag(20), Flag(20), Flag(20), A});
  for (LONG code : kUserSizes) {
    const int e = UserFlag(code);
    line({kSameAsPaperSize, code, e, e, e, e, e, A});
  }
  line({kLongA, X, P, P, P, P, P, A});
  for (LONG code : kUserSizes) {
    const int e = UserFlag(code);
    line({code, X, e, e, e, e, e, A});
  }
});
inline constexpr RuleInput kSourceIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kRuleOwner, kSourceIn, kTrayCols, kSourceRows, A, nullptr, {},
    JoinFlags<SlotFlags<&CQvDdmBilvarn26::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<FactFlag<&CQvDdmBilvarn26::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER>, 20>>};

// 6. With OHP insert sheets (481 not 0), long paper takes its insert sheets from tray value 4 only.
inline constexpr RuleInput kLongOhpIn[] = {{262}, {389}};
inline constexpr Arg kLongOhpRows[] = {
    kLongA, P, P, P, P, P, A,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kRuleOwner, kLongOhpIn,
                                                           kTrayCols, kLongOhpRows, A, bandrel::OhpInterleavingOff};

// 7. A user paper (its flag) within the long-paper window, as paper size or output size.
inline constexpr auto kUserLimitRows = GeneratedRows<3, 40>([](auto line) {
  for (LONG code : kUserSizes) line({kSameAsPaperSize, code, UserFlag(code)});
  for (LONG code : kUserSizes) line({code, X, UserFlag(code)});
});
inline constexpr RuleInput kUserLimitIn[] = {{262}, {8}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kRuleOwner, kUserLimitIn, {}, kUserLimitRows, A, nullptr, {},
    SlotFlags<&CQvDdmBilvarn26::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// 8. Envelopes and long paper one-sided; the custom paper (flag 20) and user papers (their flags) on both
// sides only within the duplex window.
inline constexpr LONG kEnvelopes[] = {73, 272, 37, 27, 20, 28};
inline constexpr auto kDuplexSizeRows = GeneratedRows<5, 54>([](auto line) {
  for (LONG e : kEnvelopes) line({kSameAsPaperSize, e, A, P, P});
  line({kSameAsPaperSize, kCustomSize, A, Flag(20), Flag(20)});
  for (LONG code : kUserSizes) line({kSameAsPaperSize, code, A, UserFlag(code), UserFlag(code)});
  for (LONG e : kEnvelopes) line({e, X, A, P, P});
  line({kLongA, X, A, P, P});
  for (LONG code : kUserSizes) line({code, X, A, UserFlag(code), UserFlag(code)});
});
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kRuleOwner, kDuplexSizeIn, kDuplexCols, kDuplexSizeRows, A, nullptr, {},
    JoinFlags<SlotFlags<&CQvDdmBilvarn26::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 20>,
              FlagsAt<FactFlag<&CQvDdmBilvarn26::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER>, 20>>};

// 9. Envelopes and postcards on thick or super-thick paper, "LongA" on thick paper, no OHP on the custom or a
// user paper; the paper type of tray value 4 or of automatic selection.
int PaperTypeForTheSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kRuleOwner, {}, {}, {}, A,
                                                  PaperTypeForTheSize};

// 10. Paper longer than 431.8 mm needs thick paper (or the type 7).
int ThickForLongUserPaper(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION{"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION",
                                                                  kRuleOwner, {}, {}, {}, A, ThickForLongUserPaper};

// 11. While a cover or insert sheet comes from tray value 4, no OHP on the custom or a user paper.
inline constexpr auto kCoverOhpRows = GeneratedRows<4, 41>([](auto line) {
  line({kCustomSize, kSameAsPaperSize, 3, P});
  for (LONG code : kUserSizes) line({code, kSameAsPaperSize, 3, P});
  for (LONG code : kUserSizes) line({X, code, 3, P});
});
inline constexpr RuleInput kCoverOhpIn[] = {{8}, {262}, {388}};
inline constexpr RuleSpec CSR_COVERBINtoOUTPAPER_PAPERTYPE{
    "CSR_COVERBINtoOUTPAPER_PAPERTYPE", kRuleOwner, kCoverOhpIn, {}, kCoverOhpRows, A,
    FactHook<&CQvDdmBilvarn26::LO_CSR_COVERBINtoCOVERTYPE>};

// 12. Poster and booklet at one page per sheet.
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
using common::kNupComposeRows;
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kRuleOwner, kNupComposeIn,
                                                   kComposeCols, kNupComposeRows};

// 13. Form creation and overlay printing at one page per sheet.
inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(common::CSR_NUPtoFORM, kRuleOwner);

// 14. A poster from the upper left only.
inline constexpr RuleInput kComposeOriginIn[] = {{382}, {321}};
using common::kComposeOriginRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN{"CSR_PAGECOMPOSETYPEtoORIGIN", kRuleOwner, kComposeOriginIn,
                                                      kComposeCols, kComposeOriginRows};

// 15. A poster one-sided, a booklet on the long edge.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE =
    common::OwnedBy(common::CSR_DUPLEXtoPAGECOMPOSETYPE, kRuleOwner);
// 16. No forms on posters and booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kRuleOwner);
// 17. No stamp on a poster.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP =
    common::OwnedBy(bandrel::CSR_PAGECOMPOSETYPEtoSTAMP, kRuleOwner);

// 18. OHP from tray value 4 and by automatic selection one-sided.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr Arg kDuplexTypeRows[] = {
    3, X, 4, A, P, P,
    X, 3, 7, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kRuleOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 19. A booklet needs an output paper size; 20. it takes no back cover or insert sheet.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kRuleOwner);
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kRuleOwner);

// 21. The binding-margin side by pages per sheet, duplex and orientation; without a binding margin anything,
// every combination without a row refused.
inline constexpr LONG kMarginSides[] = {6, 8, 4, 5, 3, 7, 1, 2};
inline constexpr Arg kNoMarginRows[] = {
    0, X, X, A, A,
};
inline constexpr auto kDuplexMarginRows =
    words::Rows(kNoMarginRows, dumarel::DuplexTurnRows(kMarginSides, dumarel::BindingTurn));
static_assert(std::size(kDuplexMarginRows) == 145 * 5);
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kRuleOwner, dumarel::kDuplexBindingIn, dumarel::kOrientationCols,
    kDuplexMarginRows, P};

// 22. No binding margin on posters and booklets; 23. the orientation a binding side needs over the pages per
// sheet; 24. no binding margin with mixed sizes.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kRuleOwner);
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(dumarel::CSR_MARGINSIDEtoNUP_ORIENTATION, kRuleOwner);
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT =
    common::OwnedBy(common::CSR_MARGINSIDEtoMIXSIZEPRINT, kRuleOwner);

// 25. No print-position adjustment with a binding margin; 26. nor on posters and booklets.
inline constexpr RuleInput kMarginAdjustIn[] = {{267}, {4106}};
inline constexpr Arg kOffOnCols[] = {0, 1};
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
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kRuleOwner,
                                                        kMarginAdjustIn, kOffOnCols, kMarginAdjustRows};
inline constexpr RuleInput kComposeAdjustIn[] = {{321}, {4106}};
inline constexpr Arg kComposeAdjustRows[] = {
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kRuleOwner,
                                                          kComposeAdjustIn, kOffOnCols, kComposeAdjustRows};

// 27. With OHP insert sheets, "Auto" needs the automatic paper type "OHP" and tray value 4 the paper type "OHP".
int OhpTypeForTheSource(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpTypeIn[] = {{265}, {388}, {4102}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kRuleOwner, kOhpTypeIn, {},
                                                        {}, A, OhpTypeForTheSource};

// 28. No insert sheets from tray value 4 onto OHP paper.
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE =
    common::OwnedBy(dumarel::CSR_OHPINSERTSHEETBINtoPAPERTYPE, kRuleOwner);

// 29. OHP insert sheets one-sided.
inline constexpr RuleInput kDuplexOhpIn[] = {{16}, {481}};
inline constexpr Arg kOnOffCols[] = {1, 0};
inline constexpr Arg kDuplexOhpRows[] = {
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kRuleOwner, kDuplexOhpIn,
                                                     kOnOffCols, kDuplexOhpRows};

// 30. OHP insert sheets from another tray than the paper ("Auto" excepted).
int SourceIsInsertTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kSourceOhpIn[] = {{265}, {389}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kRuleOwner,
                                                          kSourceOhpIn, {}, {}, A, SourceIsInsertTray};

// 31. to 33. A cover or insert sheet not from the OHP insert sheets' tray.
template <DWORD Tray>
int SameTrayAsOhp(CMemberLists&, CAttrSet& set, int* result) {
  // The sheet's tray first, then the insert sheets' tray.
  if (rule_hooks::SameValuesInTurn(set, Tray, 389)) return 0;
  *result = A;
  return 1;
}
inline constexpr Arg kSheetOhpRows[] = {
    1, 1, P,
};
inline constexpr RuleInput kFrontOhpIn[] = {{404}, {481}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kRuleOwner,
                                                               kFrontOhpIn, {}, kSheetOhpRows, A,
                                                               SameTrayAsOhp<407>};
inline constexpr RuleInput kBackOhpIn[] = {{405}, {481}};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kRuleOwner,
                                                              kBackOhpIn, {}, kSheetOhpRows, A, SameTrayAsOhp<408>};
inline constexpr RuleInput kInsertOhpIn[] = {{406}, {481}};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kRuleOwner,
                                                             kInsertOhpIn, {}, kSheetOhpRows, A, SameTrayAsOhp<409>};

// 34. A booklet with a partition takes no front cover.
inline constexpr RuleInput kCoverPartitionIn[] = {{321}, {446}, {404}};
inline constexpr Arg kCoverPartitionRows[] = {
    2, 1, 1, P,
    2, 2, 1, P,
};
inline constexpr RuleSpec CSR_COVERTYPEtoBOOKLETPARTITION{"CSR_COVERTYPEtoBOOKLETPARTITION", kRuleOwner,
                                                          kCoverPartitionIn, {}, kCoverPartitionRows};

// 35. Insert sheets need their first page position.
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS =
    common::OwnedBy(kelvaro::CSR_INSERTSHEETtoINSERTSHEETPOS, kRuleOwner);
// 36. A poster takes no covers or insert sheets.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kRuleOwner);

// 37. 1200 dpi not in the normal print mode; 38. nor on A1, A2 and the long papers.
inline constexpr RuleInput kModeResIn[] = {{271}, {443}};
inline constexpr const auto& kModeResRows = common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kRuleOwner, kModeResIn, {},
                                                    kModeResRows};
inline constexpr RuleInput kResSizeIn[] = {{443}, {8}, {262}};
inline constexpr Arg kResSizeRows[] = {
    4, 270, X,      P,
    4, 66,  X,      P,
    4, 307, X,      P,
    4, 308, X,      P,
    4, X,   kLongA, P,
};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE{"CSR_RESOLUTIONtoPAPERSIZE", kRuleOwner, kResSizeIn, {},
                                                    kResSizeRows};

// 39. Creating a form needs its path and name (the name asked only after a path); 40. a sample print needs
// collation; 41. confidential and sample prints need a user name unless the application sets none; 42. stored
// print types need the hard disk.
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME =
    common::OwnedBy(tembrol::CSR_FORMDIRECTORY_REGFORMNAME, kRuleOwner);
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = common::OwnedBy(dumarel::CSR_PRINTTYPEtoCOLLATE, kRuleOwner);
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME = common::OwnedBy(bandrel::CSR_PRINTTYPEtoUSERNAME, kRuleOwner);
inline constexpr RuleSpec CSR_HDD = common::OwnedBy(common::CSR_HDD, kRuleOwner);

// ---- device-option rules: a job owner taken from the pop-up needs the owner name of its kind.
template <DWORD NameId>
int OwnerNameGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, NameId) == 0) return 0;
  *result = A;
  return 1;
}
inline constexpr Arg kOwnerRows[] = {
    0, 7, P,
};
inline constexpr RuleInput kAdminOwnerIn[] = {{1068}, {1031}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kRuleOwner, kAdminOwnerIn, {}, kOwnerRows, A,
                                              OwnerNameGiven<1025>};
inline constexpr RuleInput kUserOwnerIn[] = {{1069}, {1082}};
inline constexpr RuleSpec DEVCSR_JobOwnerNameUser{"DEVCSR_JobOwnerNameUser", kRuleOwner, kUserOwnerIn, {},
                                                  kOwnerRows, A, OwnerNameGiven<1054>};

}  // namespace bilvarn
