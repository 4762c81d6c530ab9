// The constraint rules and device-option members of CQvDdmLorvan.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/lorvan/lorvan.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"

namespace lorvan {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmLorvan";

// The size list, and its sizes fed only through the bypass tray.
inline constexpr LONG kSizes[] = {8, 9, 11, 12, 13, 43, 1, 14, 5, 3, 20, 27, 37, 28, 30, 73, 282, 283};
inline constexpr LONG kBypassSizes[] = {43, 20, 27, 37, 28, 30, 73};
using words::kSameAsPaperSize;

constexpr bool IsBypassSize(LONG size) {
  for (LONG s : kBypassSizes)
    if (s == size) return true;
  return false;
}

// The 36 size rows over inputs (output size 262, paper size 8, `Extra` fixed inputs, column input): first
// "SameAsPaperSize" with each paper size, then each output size with any paper size.
template <size_t Extra, size_t Cols>
constexpr auto SizeRows(std::array<LONG, Extra> extra, std::array<LONG, Cols> bypass, std::array<LONG, Cols> other) {
  return EffectiveSizeRows<kSizes, Extra, Cols>(kSameAsPaperFirst, extra,
                                                [=](LONG size) { return IsBypassSize(size) ? bypass : other; });
}

// Paper types whose duplex is restricted, and the rows (type, any, "Tray5") then (any, type, "Auto") over the
// inputs 388, 4102, 265 and the duplex columns.
template <size_t N, size_t M, size_t K>
constexpr auto DuplexTypeRows(const LONG (&trayTypes)[N], const LONG (&autoTypes)[M], const LONG (&oneSided)[K]) {
  auto results = [&](std::array<Arg, 6>& line, size_t& at, LONG type) {
    bool restricted = false;
    for (LONG t : oneSided) restricted = restricted || t == type;
    line[at++] = A;
    line[at++] = restricted ? P : A;
    line[at++] = restricted ? P : A;
  };
  std::array<Arg, (N + M) * 6> rows{};
  size_t at = 0;
  for (LONG t : trayTypes) {
    std::array<Arg, 6> line{};
    size_t k = 0;
    line[k++] = t;
    line[k++] = X;
    line[k++] = 4;
    results(line, k, t);
    for (const Arg& a : line) rows[at++] = a;
  }
  for (LONG t : autoTypes) {
    std::array<Arg, 6> line{};
    size_t k = 0;
    line[k++] = X;
    line[k++] = t;
    line[k++] = 7;
    results(line, k, t);
    for (const Arg& a : line) rows[at++] = a;
  }
  return rows;
}

// 1. A form cannot be created and overlaid at once.
inline constexpr RuleInput kCreateFormOverlayIn[] = {{336}, {339}};
inline constexpr Arg kCreateFormOverlayRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_CREATEFORM_FORMOVERLAY{"CSR_CREATEFORM_FORMOVERLAY", kOwner, kCreateFormOverlayIn, {},
                                                     kCreateFormOverlayRows};

// 2.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);

// 3.
inline constexpr RuleInput kNupFormIn[] = {{295}, {336}, {339}};
inline constexpr Arg kNupFormRows[] = {
    2,  1, X, P,
    4,  1, X, P,
    8,  1, X, P,
    16, 1, X, P,
    32, 1, X, P,
    2,  X, 1, P,
    4,  X, 1, P,
    8,  X, 1, P,
    16, X, 1, P,
    32, X, 1, P,
};
inline constexpr RuleSpec CSR_NUPtoFORM{"CSR_NUPtoFORM", kOwner, kNupFormIn, {}, kNupFormRows};

// 4. N-up never with a poster; 16 or 32 pages per sheet not with a booklet.
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr const auto& kNupComposeRows = common::kNupBookletComposeWithout9Rows;
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kOwner, kNupComposeIn, kComposeCols,
                                                   kNupComposeRows};

// 5. A booklet needs long-edge duplex; a poster is one-sided.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = common::OwnedBy(common::CSR_DUPLEXtoPAGECOMPOSETYPE, kOwner);

// 6. A booklet needs an explicit output paper size.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);

// 7. These paper sizes print onto another output size.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner);

// 8. Postcards and envelopes are fed only from "Tray5".
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 4};
inline constexpr auto kSourceSizeRows = SizeRows<0, 4>({}, {P, P, P, A}, {A, A, A, A});
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols,
                                                     kSourceSizeRows};

// 9 to 11. The cover and insert sheets of those sizes come from "Tray5" as well.
inline constexpr Arg kCoverTrayCols[] = {1, 3, 4};
inline constexpr auto kCoverTraySizeRows = SizeRows<1, 3>({1}, {P, P, A}, {A, A, A});
inline constexpr RuleInput kFrontCoverTrayIn[] = {{262}, {8}, {404}, {407}};
inline constexpr RuleInput kBackCoverTrayIn[] = {{262}, {8}, {405}, {408}};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{262}, {8}, {406}, {409}};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner, kInsertSheetTrayIn,
                                                         kCoverTrayCols, kCoverTraySizeRows};

// 12. Envelopes only on envelope paper, postcards only on postcard paper.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 13.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);

// 14.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

// 15. A partitioned booklet has no front cover.
inline constexpr RuleInput kBookletFrontIn[] = {{321}, {446}, {404}};
inline constexpr Arg kBookletFrontRows[] = {
    2, 1, 1, P,
    2, 2, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET{"CSR_BOOKLETtoFRONTCOVERSHEET", kOwner, kBookletFrontIn, {},
                                                       kBookletFrontRows};

// 16. Insert sheets need at least one page position; the row applies only while the first position is 0.
int FirstInsertPositionGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInsertPosIn[] = {{406}, {409}, {415}};
inline constexpr Arg kInsertPosRows[] = {
    1, X, X, P,
};
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS{"CSR_INSERTSHEETtoINSERTSHEETPOS", kOwner, kInsertPosIn, {},
                                                          kInsertPosRows, 1, FirstInsertPositionGiven};

// 17. Postcards and envelopes print one-sided only.
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexOutRows = SizeRows<0, 3>({}, {A, P, P}, {A, A, A});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows};

// 18. Paper types from "Tray5", or asked for by automatic selection, that print one-sided only.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr LONG kTray5Types[] = {0, 1, 7, 2, 8, 9, 10, 11, 22, 24, 25, 18, 19, 26, 29, 30, 21, 23, 56, 71, 69, 70};
inline constexpr LONG kAutoTypes[] = {48, 0, 1, 7, 2, 8, 9, 10, 11, 22, 24, 25, 29, 30, 21, 23, 56, 71, 69, 70};
inline constexpr LONG kOneSidedTypes[] = {7, 2, 8, 9, 22, 25, 18, 19, 26, 29, 30, 21, 23};
inline constexpr auto kDuplexTypeRows = DuplexTypeRows(kTray5Types, kAutoTypes, kOneSidedTypes);
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 19. On a portrait sheet the binding margin lies on a long side left or right or a short side at the top or
// bottom; on a landscape sheet the reverse.
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(common::MarginSideNupOrientation<PortraitTest<&CQvDdmLorvan::LO_CSR_IS_PAPER_IN_PORTRAIT>>, kOwner);

// 20.
inline constexpr RuleInput kMarginDuplexIn[] = {{267}, {16}};
using common::kMarginDuplexPortraitRows;
using common::kMarginDuplexLandscapeRows;
inline constexpr RuleGroup kMarginDuplexGroups[] = {
    {0, 0, kMarginDuplexPortraitRows, PortraitTest<&CQvDdmLorvan::LO_CSR_IS_PAPER_IN_PORTRAIT>},
    {0, 0, kMarginDuplexLandscapeRows},
};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginDuplexIn, kDuplexCols, {}, 1, nullptr,
    kMarginDuplexGroups};

// 21. A binding margin excludes the print-position adjustment.
inline constexpr Arg kPositionCols[] = {0, 1};
inline constexpr RuleInput kMarginPositionIn[] = {{267}, {4106}};
using common::kMarginPositionRows;
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner, kMarginPositionIn,
                                                        kPositionCols, kMarginPositionRows};

// 22.
inline constexpr RuleInput kComposePositionIn[] = {{321}, {4106}};
inline constexpr Arg kComposePositionRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner,
                                                          kComposePositionIn, kPositionCols, kComposePositionRows};

// 23. A binding margin excludes posters and booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// 24. Black-and-white printing allows only the colour adjustment "Offer".
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = common::OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);

// 25.
inline constexpr RuleInput kSharpnessDocPropIn[] = {{553}, {510}};
inline constexpr Arg kSharpnessDocPropRows[] = {
    1, 1, P,
    2, 1, P,
    3, 1, P,
};
inline constexpr RuleSpec CSR_ADJUSTSHARPNESStoPAGEPRINTMODE{"CSR_ADJUSTSHARPNESStoPAGEPRINTMODE", kOwner,
                                                             kSharpnessDocPropIn, {}, kSharpnessDocPropRows};

// 26. A poster carries no stamp; the row applies only while a stamp name is set.
int StampNameEmpty(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kComposeStampIn[] = {{321}};
inline constexpr Arg kComposeStampRows[] = {
    1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kComposeStampIn, {},
                                                     kComposeStampRows, 1, StampNameEmpty};

// 27.
inline constexpr RuleInput kFaxComposeIn[] = {{334}, {321}};
inline constexpr Arg kFaxComposeRows[] = {
    5, A, P, P,
};
inline constexpr RuleSpec CSR_PRINTTYPE_FAXtoPAGECOMPOSETYPE{"CSR_PRINTTYPE_FAXtoPAGECOMPOSETYPE", kOwner,
                                                             kFaxComposeIn, kComposeCols, kFaxComposeRows};

// 28. A fax is sent as one copy; the rows apply only to the print type "Fax".
int NotFax(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kFaxCopiesIn[] = {{334}, {12}};
inline constexpr Arg kFaxCopiesRows[] = {
    5, 1, A,
    5, X, P,
};
inline constexpr RuleSpec CSR_PRINTTYPE_FAXtoCOPIES{"CSR_PRINTTYPE_FAXtoCOPIES", kOwner, kFaxCopiesIn, {},
                                                    kFaxCopiesRows, 1, NotFax};

// ---- device options

// A job owner given by name needs a name, on the administrator's and on the users' side.
int JobOwnerNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobOwnerIn[] = {{1068}, {1031}, {1069}, {1082}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, {}, 1,
                                              JobOwnerNameGiven};

// A colour-restricted device prints black and white with the colour adjustment "Offer".
class DEVAC_RestrictColorMode : public CAttrConverter {
 public:
  explicit DEVAC_RestrictColorMode(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RestrictColorMode") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a fax unit a fax print type becomes ordinary printing.
class DEVAC_FAXUNIT : public CAttrConverter {
 public:
  explicit DEVAC_FAXUNIT(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FAXUNIT") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace lorvan
