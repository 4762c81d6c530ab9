// The constraint rules and device-option members of CQvDdmCremlo, numbered as the class checks them.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/cremlo/cremlo.h"
#include "settingslib/models/selmont/selmont_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"
#include "settingslib/rules/tray_fallback_kit.h"

namespace cremlo {

using namespace rule_values;
using words::kSameAsPaperSize;
using words::LinesOf;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmCremlo";
using Model = CQvDdmCremlo;

// ---- paper, trays, output and covers

// 1. A sample print of a single copy.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(selmont::CSR_PRINTTYPEtoCOPIES, kOwner);

// 2. OHP insert sheets allow one copy only.
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoCOPIES = common::OwnedBy(selmont::CSR_OHPINSERTSHEETtoCOPIES, kOwner);

// 3. A1, A2 and 10X11 print only onto another output paper size.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner);

// The sizes judged by tray, in row order: every tray, Tray5 only, user papers by their fit.
inline constexpr LONG kTraySizes[] = {8,   9,   11,  12,  13,  7,   1,   14,  5,   3,   43,  82,  31,  271,
                                      272, 73,  269, 20,  28,  27,  37,  262, 263, 264, 265, 266, 287, 288,
                                      289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
inline constexpr LONG kTray5OnlySizes[] = {7, 14, 43, 82, 31, 271, 272, 73, 269, 20, 28, 27, 37};
constexpr bool InList(LONG v, std::span<const LONG> list) {
  for (LONG x : list)
    if (x == v) return true;
  return false;
}
// Answers for the trays Auto, Tray1, Tray2, Tray3, Tray4 and Tray5.
constexpr std::array<LONG, 6> TrayAnswers(LONG size) {
  if (words::IsUserSize(size)) {
    const LONG f = UserFlag(size);
    return {f, f, f, f, f, A};
  }
  if (InList(size, kTray5OnlySizes)) return {P, P, P, P, P, A};
  return {A, A, A, A, A, A};
}
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 4};
inline constexpr auto kTraySizeRows = EffectiveSizeRows<kTraySizes, 0, 6>(kSameAsPaperFirst, {}, TrayAnswers);
inline constexpr FlagProvider kTrayFitFlags = SlotFlags<&Model::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>;

// 4. Small, envelope and postcard sizes only from Tray5; user papers from the other trays within their range.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kTrayCols,
                                                     kTraySizeRows, 1, nullptr, {}, kTrayFitFlags};

// 5. The same trays for OHP insert sheets, unless they are off: the user papers' flags are taken first, then the
// OHP switch chooses no rows (group 0: allowed) or the tray rows (group 1).
inline int OhpSheetsStage(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 481) == 0 ? 0 : 1; }
inline constexpr RuleGroup kOhpBinGroups[] = {{0, 0, {}}, {0, 0, kTraySizeRows}};
inline constexpr RuleInput kOhpBinSizeIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, kOhpBinSizeIn,
                                                           kTrayCols, {}, 1, nullptr, kOhpBinGroups, kTrayFitFlags,
                                                           FlagCall::BeforeRows, OhpSheetsStage};

// 6. A user paper as the effective size must be registered and printable.
inline constexpr RuleInput kUserSizeIn[] = {{262}, {8}};
inline constexpr auto kUserSizeRows = EffectiveSizeRows<kUserSizes, 0, 1>(
    kSameAsPaperFirst, {}, [](LONG code) { return std::array<LONG, 1>{UserFlag(code)}; });
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, kUserSizeIn, {}, kUserSizeRows, 1, nullptr, {},
    SlotFlags<&Model::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// 7. Small, envelope and postcard sizes one-sided; user papers two-sided within the duplex range.
inline constexpr LONG kDuplexSizes[] = {43,  31,  271, 272, 73,  269, 82,  20,  27,  37,  28,  262, 263, 264, 265, 266,
                                        287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
// Answers for duplex None, LongEdge and ShortEdge.
constexpr std::array<LONG, 3> DuplexAnswers(LONG size) {
  if (words::IsUserSize(size)) return {A, UserFlag(size), UserFlag(size)};
  return {A, P, P};
}
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr auto kDuplexSizeRows = EffectiveSizeRows<kDuplexSizes, 0, 3>(kSameAsPaperFirst, {}, DuplexAnswers);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexSizeIn, kDuplexCols,
                                               kDuplexSizeRows, 1, nullptr, {},
                                               SlotFlags<&Model::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 20>};

// 8. Postcards and some envelopes only on thick paper; OHP film not on a user paper.
int OutPaperToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kOwner, {}, {}, {}, 1,
                                                  OutPaperToPaperType};

// 9. With a cover or interposer sheet from Tray5, OHP film not on a user paper; the rows apply only then.
inline constexpr RuleInput kCoverBinIn[] = {{8}, {262}, {388}};
inline constexpr auto kCoverBinRows =
    words::Rows(LinesOf<4>(kUserSizes, [](LONG c) { return std::array<Arg, 4>{c, kSameAsPaperSize, 3, P}; }),
                LinesOf<4>(kUserSizes, [](LONG c) { return std::array<Arg, 4>{X, c, 3, P}; }));
inline constexpr RuleSpec CSR_COVERBINtoOUTPAPER_PAPERTYPE{"CSR_COVERBINtoOUTPAPER_PAPERTYPE", kOwner, kCoverBinIn,
                                                           {}, kCoverBinRows, 1,
                                                           FactHook<&Model::LO_CSR_COVERBINtoCOVERTYPE>};

// ---- page layout and margins

// 10. Several pages per sheet never with a poster or a booklet.
using common::kNupComposeRows;
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(common::CSR_NUPtoPAGECOMPOSETYPE, kOwner);

// 11. Form creation and overlay printing need one page per sheet.
inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(common::CSR_NUPtoFORM, kOwner);

// 12. A poster is printed from the upper left.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN = common::OwnedBy(selmont::CSR_PAGECOMPOSETYPEtoORIGIN, kOwner);

// 13. A booklet needs long-edge duplex; a poster is one-sided.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = common::OwnedBy(common::CSR_DUPLEXtoPAGECOMPOSETYPE, kOwner);

// 14. No forms with posters and booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);

// 15. A poster carries no stamp; the row applies only while a stamp name is set.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP = common::OwnedBy(selmont::CSR_PAGECOMPOSETYPEtoSTAMP, kOwner);

// 16. Paper types that print one-sided only, from Tray5 and by automatic selection.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr LONG kOneSidedTray5Types[] = {22, 23, 21, 1, 7, 2, 8, 3, 18, 19, 26, 9, 25, 29, 30, 59, 60};
inline constexpr LONG kOneSidedApsTypes[] = {1, 2, 3, 9, 29, 59};
inline constexpr auto kDuplexTypeRows =
    words::Rows(LinesOf<6>(kOneSidedTray5Types, [](LONG t) { return std::array<Arg, 6>{t, X, 4, A, P, P}; }),
                LinesOf<6>(kOneSidedApsTypes, [](LONG t) { return std::array<Arg, 6>{X, t, 7, A, P, P}; }));
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 17. A booklet needs an output paper size.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);

// 18. A booklet takes no back cover and no interposer sheet.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);

// Binding margin sides in row order, and the pages per sheet within each.
inline constexpr LONG kMarginSides[] = {6, 8, 4, 5, 3, 7, 1, 2};
inline constexpr LONG kNupCounts[] = {1, 2, 4, 8, 16, 32};
// The orientations {Port, Land} a side allows with one-sided printing: upright for sides 6, 8, 1 and 2 with 1,
// 4 and 16 pages per sheet, turned for 2, 8 and 32 pages; the other way round for sides 4, 5, 3 and 7.
constexpr std::array<Arg, 2> SideOrientations(LONG side, LONG pages) {
  const bool upright = side == 6 || side == 8 || side == 1 || side == 2;
  const bool oddPower = pages == 2 || pages == 8 || pages == 32;
  if (upright != oddPower) return {A, P};
  return {P, A};
}
// Whether a side excludes a duplex mode: short-edge sides exclude long-edge duplex, long-edge sides short-edge.
constexpr bool SideExcludes(LONG side, LONG duplex) {
  const bool shortEdge = side == 6 || side == 8 || side == 4 || side == 5;
  return shortEdge ? duplex == 2 : duplex == 3;
}
constexpr auto MarginDuplexRows() {
  std::array<Arg, 5 * (1 + 8 * 6 * 3)> rows{};
  size_t at = 0;
  for (Arg a : {Arg(0), Arg(X), Arg(X), Arg(A), Arg(A)}) rows[at++] = a;
  for (LONG side : kMarginSides)
    for (LONG pages : kNupCounts)
      for (LONG duplex : {1, 2, 3}) {
        const std::array<Arg, 2> allowed =
            SideExcludes(side, duplex) ? std::array<Arg, 2>{P, P} : SideOrientations(side, pages);
        for (Arg a : {Arg(side), Arg(pages), Arg(duplex), allowed[0], allowed[1]}) rows[at++] = a;
      }
  return rows;
}
constexpr auto MarginNupRows() {
  std::array<Arg, 4 * 8 * 6> rows{};
  size_t at = 0;
  for (LONG side : kMarginSides)
    for (LONG pages : kNupCounts) {
      const std::array<Arg, 2> allowed = SideOrientations(side, pages);
      for (Arg a : {Arg(side), Arg(pages), allowed[0], allowed[1]}) rows[at++] = a;
    }
  return rows;
}

// 19. The binding margin side against pages per sheet, duplex and orientation.
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr RuleInput kMarginDuplexIn[] = {{267}, {295}, {16}, {7}};
inline constexpr auto kMarginDuplexRows = MarginDuplexRows();
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginDuplexIn, kOrientationCols, kMarginDuplexRows};

// 20. A binding margin excludes posters and booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// 21. The binding margin side against pages per sheet and orientation.
inline constexpr RuleInput kMarginNupIn[] = {{267}, {295}, {7}};
inline constexpr auto kMarginNupRows = MarginNupRows();
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kOwner, kMarginNupIn,
                                                          kOrientationCols, kMarginNupRows};

// 22. A binding margin excludes mixed-size printing.
inline constexpr Arg kYesNoCols[] = {1, 0};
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
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT{"CSR_MARGINSIDEtoMIXSIZEPRINT", kOwner, kMarginMixIn,
                                                       kYesNoCols, kMarginMixRows};

// 23. A binding margin excludes the print-position adjustment.
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION =
    common::OwnedBy(selmont::CSR_MARGINSIDEtoPRINTPOSITION, kOwner);

// 24. Posters and booklets exclude the print-position adjustment.
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE =
    common::OwnedBy(selmont::CSR_MARGINSIDEtoPAGECOMPOSETYPE, kOwner);

// ---- OHP insert sheets, covers and interposer sheets

// 25. With OHP insert sheets, automatic selection needs the APS type OHP and Tray5 the paper type OHP: both types
// are read first, then the "Auto" row (with the APS type) and the "Tray5" row (with the paper type) are tried.
int OhpSheetsNeedOhpPaper(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, selmont::kOhpTypeIn,
                                                        {}, {}, 1, OhpSheetsNeedOhpPaper};

// 26. No OHP insert sheets while a small or envelope size is fed from Tray5.
inline constexpr LONG kOhpSmallSizes[] = {7, 14, 31, 271, 272, 269, 20, 27, 37};
inline constexpr RuleInput kOhpSizeIn[] = {{262}, {8}, {265}, {481}};
inline constexpr auto kOhpSizeRows = EffectiveSizeRows<kOhpSmallSizes, 2, 1>(
    kSameAsPaperFirst, {4, 1}, [](LONG) { return std::array<LONG, 1>{P}; });
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEET{"CSR_PAPERSIZEtoOHPINSERTSHEET", kOwner, kOhpSizeIn, {},
                                                        kOhpSizeRows};

// 27. OHP insert sheets not from Tray5 while it holds OHP film.
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE =
    common::OwnedBy(selmont::CSR_OHPINSERTSHEETBINtoPAPERTYPE, kOwner);

// 28. OHP insert sheets print one-sided.
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET = common::OwnedBy(selmont::CSR_DUPLEXtoOHPINSERTSHEET, kOwner);

// 29. The insert sheets not from the tray that feeds the paper, unless that is Auto: both trays are read, then
// the row of that tray is tried.
int OhpSheetsFromThePaperTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kOwner,
                                                          selmont::kSourceOhpBinIn, {}, {}, 1,
                                                          OhpSheetsFromThePaperTray};

// 30 to 32. A cover or interposer sheet not from the tray of the OHP insert sheets; the row applies only while
// the two trays are equal (the cover's tray read first).
int CoverTrayApartFromOhpTray(DWORD coverTray, CAttrSet& set, int* result);
template <DWORD CoverTray>
int CoverTrayApart(CMemberLists&, CAttrSet& set, int* result) {
  return CoverTrayApartFromOhpTray(CoverTray, set, result);
}
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                               selmont::kFrontCoverOhpIn, {}, selmont::kBothOnRows,
                                                               1, CoverTrayApart<407>};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                              selmont::kBackCoverOhpIn, {}, selmont::kBothOnRows, 1,
                                                              CoverTrayApart<408>};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner,
                                                             selmont::kInsertSheetOhpIn, {}, selmont::kBothOnRows, 1,
                                                             CoverTrayApart<409>};

// 33. A partitioned booklet takes no front cover.
inline constexpr RuleSpec CSR_COVERTYPEtoBOOKLETPARTITION =
    common::OwnedBy(selmont::CSR_COVERTYPEtoBOOKLETPARTITION, kOwner);

// 34. Interposer sheets need a position; the row applies only while the first position is 0.
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS =
    common::OwnedBy(selmont::CSR_INSERTSHEETtoINSERTSHEETPOS, kOwner);

// 35. A poster takes no cover and no interposer sheet.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

// ---- colour, forms and job types

// 36. Black-and-white printing allows only the colour adjustment "Offer".
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = common::OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);

// 37. Creating a form needs a directory and a name; the row applies only while one of them is empty.
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME =
    common::OwnedBy(selmont::CSR_FORMDIRECTORY_REGFORMNAME, kOwner);

// 38. A sample print must be collated.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = common::OwnedBy(selmont::CSR_PRINTTYPEtoCOLLATE, kOwner);

// 39. Stored and sample printing need a user name; with a name given the same rows allow.
bool UserNameGiven(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kPrintTypeUserIn[] = {{334}, {1033}};
inline constexpr Arg kPrintTypeNamedRows[] = {
    1, X, A,
    2, X, A,
};
inline constexpr Arg kPrintTypeUserRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleGroup kPrintTypeUserGroups[] = {{0, 0, kPrintTypeNamedRows, UserNameGiven},
                                                     {0, 0, kPrintTypeUserRows}};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kPrintTypeUserIn, {}, {}, 1,
                                                  nullptr, kPrintTypeUserGroups};

// 40. Every print type but "No" needs the hard disk.
inline constexpr RuleInput kHddIn[] = {{334}, {771}};
inline constexpr Arg kHddRows[] = {
    0, A, A,
    X, A, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwner, kHddIn, kYesNoCols, kHddRows};

// ---- device options

// The job owner mode 6 is not offered on the Windows 9x family.
bool On9xFamily(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kOsJobOwnerIn[] = {{1031}};
inline constexpr Arg kOsJobOwnerRows[] = {
    6, P,
};
inline constexpr RuleGroup kOsJobOwnerGroups[] = {{0, 0, kOsJobOwnerRows, On9xFamily}};
inline constexpr RuleSpec DEVCSR_OStoJobOwner{"DEVCSR_OStoJobOwner", kOwner, kOsJobOwnerIn, {}, {}, 1, nullptr,
                                              kOsJobOwnerGroups};

// A job owner given by name (7) with the pop-up off needs the name: the owner's name, then its row; only when
// that did not refuse, the user's name, then its row. Each row applies only while its name is empty.
bool AdminOwnerNameEmpty(CMemberLists& owner, CAttrSet& set);
bool UserOwnerNameEmpty(CMemberLists& owner, CAttrSet& set);
int JobOwnerNamesGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobOwnerIn[] = {{1068}, {1031}, {1069}, {1082}};
inline constexpr Arg kAdminOwnerRows[] = {
    0, 7, X, X, P,
};
inline constexpr Arg kUserOwnerRows[] = {
    X, X, 0, 7, P,
};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, {}, 1,
                                              JobOwnerNamesGiven};

// Without a duplex unit (775 = 0): one-sided, and a booklet becomes none.
class DEVAC_DuplexUnit : public CAttrConverter {
 public:
  explicit DEVAC_DuplexUnit(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_DuplexUnit") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a hard disk (771 = 0): print type "No".
class DEVAC_HDD : public CAttrConverter {
 public:
  explicit DEVAC_HDD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Settings that name a tray the tray module (805) lacks move to Auto, or to Tray1 for covers; OHP insert
// sheets from a lacking tray are switched off.
// Each tray is tested, also when the module lacks none.
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, tray_modules::kUpToTray4FromOne,
                                                         kSourceOhpCoverTrays, nullptr, TrayOptionReads::kOnce, {},
                                                         TrayWrites::kEveryTarget, true};

// Without a confidential user name: stored and sample printing become "No". A colour-restricted device
// (1106 = 1) prints black and white with the colour adjustment "Offer".
using selmont::DEVAC_CONFIDENTIALUSERNAME;
using selmont::DEVAC_RestrictColorMode;

}  // namespace cremlo
