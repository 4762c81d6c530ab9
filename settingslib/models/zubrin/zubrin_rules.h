// The constraint rules and device-option members of CQvDdmZubrin.
#pragma once

#include <array>

#include "settingslib/models/tembrol/tembrol_rules.h"
#include "settingslib/models/zubrin/zubrin.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"

namespace zubrin {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmZubrin";

// The sizes fed only through the bypass tray, and the oversize papers.
inline constexpr LONG kMsiSizes[] = {6, 43, 82, 419, 73, 269, 74, 31, 271, 272, 28, 20, 27, 37};
inline constexpr LONG kOversizes[] = {270, 66, 8, 12, 45, 276, 3};

// The effective-size rows over (output size 262, paper size 8, `Extra` fixed inputs, column input): each
// bypass size with `results` as its column answers.
template <size_t Extra, size_t Cols>
constexpr auto MsiSizeRows(std::array<LONG, Extra> extra, std::array<LONG, Cols> results) {
  return EffectiveSizeRows<kMsiSizes, Extra, Cols>(kSameAsPaperFirst, extra, [=](LONG) { return results; });
}

// Rows (size, `second`, `result`) for each oversize paper.
constexpr auto OversizeRows(LONG second, int result) {
  return words::GeneratedRows<3, std::size(kOversizes)>([&](auto row) {
    for (LONG size : kOversizes) row({size, second, result});
  });
}

// 1. A sample print needs at least two copies.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(common::CSR_PRINTTYPEtoCOPIES, kOwner);

// 2. An oversize paper prints only onto another output size.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr auto kOutputPaperRows = OversizeRows(words::kSameAsPaperSize, P);
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn, {},
                                                         kOutputPaperRows};

// 3. The bypass sizes come from source 4 only.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 4};
inline constexpr auto kSourceSizeRows = MsiSizeRows<0, 4>({}, {P, P, P, A});
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows};

// 4 to 6. Their covers and insert sheets come from tray 4 as well.
inline constexpr Arg kCoverTrayCols[] = {1, 3, 4};
inline constexpr auto kCoverTraySizeRows = MsiSizeRows<1, 3>({1}, {P, P, A});
inline constexpr RuleInput kFrontCoverTrayIn[] = {{262}, {8}, {404}, {407}};
inline constexpr RuleInput kBackCoverTrayIn[] = {{262}, {8}, {405}, {408}};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{262}, {8}, {406}, {409}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner, kInsertSheetTrayIn,
                                                         kCoverTrayCols, kCoverTraySizeRows};

// 7. The bypass sizes print one-sided only.
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexOutRows = MsiSizeRows<0, 3>({}, {A, P, P});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows};

// 8. Postcards need a thick or postcard paper type and envelopes an envelope type.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 9. Oversize papers only while they are shown.
inline constexpr RuleInput kDisplayOversizeIn[] = {{8}, {8194}};
inline constexpr auto kDisplayOversizeRows = OversizeRows(0, P);
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{"CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner, kDisplayOversizeIn,
                                                         {}, kDisplayOversizeRows};

// 10. N-up never with a poster; nine pages per sheet or more not with a booklet.
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(common::NupComposeWithBooklets, kOwner);

// 11. A poster carries no stamp; the row applies only while a stamp text is set.
bool StampGiven(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kComposeStampIn[] = {{321}};
inline constexpr Arg kComposeStampRows[] = {
    1, P,
};
inline constexpr RuleGroup kComposeStampGroups[] = {{0, 0, kComposeStampRows, StampGiven}};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kComposeStampIn, {}, {}, 1,
                                                     nullptr, kComposeStampGroups};

// 12. A booklet needs long-edge duplex and a poster is one-sided; only the listed pairs pass.
inline constexpr RuleInput kDuplexComposeIn[] = {{16}, {321}};
inline constexpr Arg kDuplexComposeRows[] = {
    1, A, A, P,
    2, A, P, A,
    3, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE{"CSR_DUPLEXtoPAGECOMPOSETYPE", kOwner, kDuplexComposeIn,
                                                      kComposeCols, kDuplexComposeRows, P};

// 13. Paper types on the bypass tray (source 4) and asked for by automatic selection (source 7) that print
// one-sided only.
inline constexpr LONG kOneSidedTrayTypes[] = {7, 2, 8, 26, 86, 18, 19, 24, 25, 29, 30, 59, 60, 9};
inline constexpr LONG kOneSidedAutoTypes[] = {7, 2, 8, 18, 19, 24, 25};
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr auto kDuplexTypeRows =
    words::GeneratedRows<6, std::size(kOneSidedTrayTypes) + std::size(kOneSidedAutoTypes)>([](auto row) {
      for (LONG type : kOneSidedTrayTypes) row({type, X, 4, A, P, P});
      for (LONG type : kOneSidedAutoTypes) row({X, type, 7, A, P, P});
    });
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 14.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);

// 15. The binding side by duplex, on a portrait or a landscape sheet.
inline constexpr RuleInput kMarginDuplexIn[] = {{267}, {16}};
using common::kMarginDuplexPortraitRows;
using common::kMarginDuplexLandscapeRows;
inline constexpr RuleGroup kMarginDuplexGroups[] = {
    {0, 0, kMarginDuplexPortraitRows, PortraitTest<&CQvDdmZubrin::LO_CSR_IS_PAPER_IN_PORTRAIT>},
    {0, 0, kMarginDuplexLandscapeRows},
};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginDuplexIn, kDuplexCols, {}, 1, nullptr,
    kMarginDuplexGroups};

// 16. A binding side excludes posters and booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// 17. On a portrait sheet the binding side lies on a long side left or right or a short side at the top or
// bottom; on a landscape sheet the reverse.
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(common::MarginSideNupOrientation<PortraitTest<&CQvDdmZubrin::LO_CSR_IS_PAPER_IN_PORTRAIT>>, kOwner);

// 18. The print-position adjustment only without a binding side; only the listed pairs pass.
inline constexpr Arg kPositionCols[] = {0, 1};
inline constexpr RuleInput kMarginPositionIn[] = {{267}, {4106}};
using common::kMarginPositionRows;
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner, kMarginPositionIn,
                                                        kPositionCols, kMarginPositionRows, P};

// 19. The print-position adjustment only without page composition; only the listed pairs pass.
inline constexpr RuleInput kComposePositionIn[] = {{321}, {4106}};
inline constexpr Arg kComposePositionRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner,
                                                          kComposePositionIn, kPositionCols, kComposePositionRows, P};

// 20. Separator sheets not with collation.
inline constexpr RuleInput kCollateSeparatorIn[] = {{18}, {4116}};
inline constexpr Arg kCollateSeparatorRows[] = {
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_COLLATEtoSEPARATORSHEET{"CSR_COLLATEtoSEPARATORSHEET", kOwner, kCollateSeparatorIn, {},
                                                      kCollateSeparatorRows};

// 21. A partitioned booklet has no front cover.
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET = common::OwnedBy(tembrol::CSR_BOOKLETtoFRONTCOVERSHEET, kOwner);

// 22. Insert sheets need a first insert position; the row applies only while that position is 0.
bool FirstInsertPositionMissing(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kInsertPosIn[] = {{406}, {409}, {415}};
inline constexpr Arg kInsertPosRows[] = {
    1, X, X, P,
};
inline constexpr RuleGroup kInsertPosGroups[] = {{0, 0, kInsertPosRows, FirstInsertPositionMissing}};
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS{"CSR_INSERTSHEETtoINSERTSHEETPOS", kOwner, kInsertPosIn, {},
                                                          {}, 1, nullptr, kInsertPosGroups};

// 23.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

// 24. Resolution "1200" only with the print mode "HighMinute".
inline constexpr RuleInput kPrintModeResIn[] = {{271}, {443}};
inline constexpr const auto& kPrintModeResRows = common::kPrintModeQualityResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kPrintModeResIn, {},
                                                    kPrintModeResRows};

// 25. The barcode mode only with the automatic resolution; only the listed pairs pass.
inline constexpr RuleInput kBarcodeResIn[] = {{968}, {443}};
inline constexpr Arg kBarcodeResRows[] = {
    0, X, A,
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION{"CSR_BARCODEMODEtoRESOLUTION", kOwner, kBarcodeResIn, {},
                                                      kBarcodeResRows, P};

// 26. Dual colour in any hue excludes the barcode mode.
inline constexpr RuleInput kDualColourBarcodeIn[] = {{270}, {968}};
inline constexpr Arg kDualColourBarcodeRows[] = {
    4, 1, P,
    5, 1, P,
    6, 1, P,
    7, 1, P,
    8, 1, P,
    9, 1, P,
};
inline constexpr RuleSpec CSR_DUALCOLORtoBARCODE{"CSR_DUALCOLORtoBARCODE", kOwner, kDualColourBarcodeIn, {},
                                                 kDualColourBarcodeRows};

// 27.
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = common::OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);

// 28. Resolution "1200" not on "A1" and "A2".
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// 29. Light-ink printing only without emphasis.
inline constexpr RuleSpec CSR_UNIVERSALEMPHASISPRINTtoUSUZIMI =
    common::OwnedBy(tembrol::CSR_UNIVERSALEMPHASISPRINTtoUSUZIMI, kOwner);

// 30. A stamp text only without emphasis; both rows apply only while a stamp text is set, asked once before them.
inline constexpr RuleInput kEmphasisStampIn[] = {{8198}};
inline constexpr Arg kEmphasisStampRows[] = {
    0, A,
    X, P,
};
inline constexpr RuleGroup kEmphasisStampGroups[] = {{0, 0, kEmphasisStampRows, StampGiven}};
inline constexpr RuleSpec CSR_UNIVERSALEMPHASISPRINTtoSTAMP{"CSR_UNIVERSALEMPHASISPRINTtoSTAMP", kOwner,
                                                            kEmphasisStampIn, {}, {}, 1, nullptr,
                                                            kEmphasisStampGroups};

// 31. Header and footer entries only without emphasis.
inline constexpr RuleSpec CSR_UNIVERSALEMPHASISPRINTtoHEADERFOOTER =
    common::OwnedBy(tembrol::CSR_UNIVERSALEMPHASISPRINTtoHEADERFOOTER, kOwner);

// 32. A form cannot be created and overlaid at once.
inline constexpr RuleSpec CSR_CREATEFORM_FORMOVERLAY = common::OwnedBy(tembrol::CSR_CREATEFORM_FORMOVERLAY, kOwner);

// 33. Forms are made and laid over only at one page per sheet.
inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(tembrol::CSR_NUPtoFORM, kOwner);

// 34.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);

// 35. Sample prints and mailbox prints need collation.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = common::OwnedBy(tembrol::CSR_PRINTTYPEtoCOLLATE, kOwner);

// 36. A mailbox print with a set document name needs the name; the row applies only while it is empty.
bool DocumentNameEmpty(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kPrintTypeDocNameIn[] = {{334}, {335}};
inline constexpr Arg kPrintTypeDocNameRows[] = {
    3, 0, P,
};
inline constexpr RuleGroup kPrintTypeDocNameGroups[] = {{0, 0, kPrintTypeDocNameRows, DocumentNameEmpty}};
inline constexpr RuleSpec CSR_PRINTTYPEtoDOCUMENTNAME{"CSR_PRINTTYPEtoDOCUMENTNAME", kOwner, kPrintTypeDocNameIn, {},
                                                      {}, 1, nullptr, kPrintTypeDocNameGroups};

// 37. Stored and sample prints need a confidential user name, unless the application value is 2.
int ApplicationTwo(CMemberLists& owner, CAttrSet& set, int* result);
bool UserNamed(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kUserNameIn[] = {{334}, {1033, kAttrString}};
inline constexpr Arg kUserNamedRows[] = {
    1, X, A,
    2, X, A,
};
inline constexpr Arg kNoUserNameRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleGroup kUserNameGroups[] = {{0, 0, kUserNamedRows, UserNamed}, {0, 0, kNoUserNameRows}};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kUserNameIn, {}, {}, 1,
                                                  ApplicationTwo, kUserNameGroups};

// 38. The barcode mode excludes the mailbox print.
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX = common::OwnedBy(tembrol::CSR_BARCODEMODEtoSHINTENBOX, kOwner);

// ---- device options

// Without a tray module (805 = 0) the "Tray2" selections become "Auto", "Tray1" and separator sheets "Off".
class DEVAC_TrayMoculeSelect : public CAttrConverter {
 public:
  explicit DEVAC_TrayMoculeSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TrayMoculeSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A colour-restricted device (1106 = 1) prints black and white, "Offer", without the application's colour.
class DEVAC_RestrictColorMode : public CAttrConverter {
 public:
  explicit DEVAC_RestrictColorMode(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RestrictColorMode") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// With an empty confidential user name stored and sample prints become ordinary printing.
class DEVAC_CONFIDENTIALUSERNAME : public CAttrConverter {
 public:
  explicit DEVAC_CONFIDENTIALUSERNAME(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CONFIDENTIALUSERNAME") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A job owner given by name needs a name, on the administrator's and on the users' side.
inline constexpr RuleSpec DEVCSR_JobOwnerName = common::OwnedBy(tembrol::DEVCSR_JobOwnerName, kOwner);

// A mail notice needs a mail address; the row applies only while the address is empty.
bool MailAddressEmpty(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kSendMailIn[] = {{1050}, {1051, kAttrString}};
inline constexpr Arg kSendMailRows[] = {
    1, X, P,
};
inline constexpr RuleGroup kSendMailGroups[] = {{0, 0, kSendMailRows, MailAddressEmpty}};
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOwner, kSendMailIn, {}, {}, 1, nullptr, kSendMailGroups};

}  // namespace zubrin
