// The constraint rules and device options of the Tembrol fax line.
#pragma once

#include "settingslib/models/tembrol/tembrol2fax.h"
#include "settingslib/models/tembrol/tembrol_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace tembrol::fax {

inline constexpr const char* kOwner = "CQvDdmTembrolFAX";

// 1. "SameAsPaperSize" is refused with A1, A2 and 10X11.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner,
                                                         tembrol::kOutputPaperIn, {}, tembrol::kOutputPaperRows};

// 2. A user paper that its fact does not flag is refused as the printed size.
inline constexpr RuleInput kUserPaperIn[] = {{262}, {8}};
inline constexpr auto kUserPaperRows = EffectiveSizeRows<words::kUserSizes, 0, 1>(
    kSameAsPaperFirst, {}, [](LONG code) { return std::array<LONG, 1>{UserFlag(code)}; });
static_assert(kUserPaperRows.size() == 40 * 3);
// The fax line's user-paper flags: the operation is handed 0 in both trailing integers.
inline constexpr auto kUserPaperFlags = SlotFlags<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION, 0>;
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, kUserPaperIn, {}, kUserPaperRows, 1, nullptr, {},
    kUserPaperFlags};

// 3. The long edge of the custom paper is not shorter than its short edge.
int LongEdgeShorter(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCustomEdgesIn[] = {{555}, {556}};
inline constexpr RuleSpec CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE{"CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", kOwner,
                                                              kCustomEdgesIn, {}, {}, 1, LongEdgeShorter};

// 4. Two to 32 pages per sheet exclude form creation and form overlay.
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

// 5. On a portrait sheet the binding margin lies on a short side left or right or a long side at the top or
// bottom; on a landscape sheet the reverse.
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(common::MarginSideNupOrientation<PortraitTest<&CQvDdmTembrolFAX::LO_CSR_IS_PAPER_IN_PORTRAIT>>, kOwner);

// 6. A binding margin excludes the print-position adjustment.
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner,
                                                        tembrol::kMarginPositionIn, tembrol::kPositionCols,
                                                        tembrol::kMarginPositionRows};

// 7. A form is created with its path and name; the row applies only while one of them is empty.
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME{"CSR_FORMDIRECTORY_REGFORMNAME", kOwner,
                                                        tembrol::kFormDirectoryIn, {}, tembrol::kFormDirectoryRows, 1,
                                                        tembrol::FormPathAndNameGiven};

// ---- device options

// A job owner given by name needs a name, on the administrator's and on the users' side.
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, tembrol::kJobOwnerIn, {}, {}, 1,
                                              tembrol::JobOwnerNameGiven};
// A job-end report by mail needs the address.
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOwner, tembrol::kJobReportMailIn, {}, tembrol::kJobReportMailRows,
    1, tembrol::MailAddressGiven};

// A paper size that the device lacks becomes A4, then an output size it lacks "SameAsPaperSize", each in a
// write of its own; nothing changes without both sizes in the set.
void ResetLackingSizes(CAttrSet* set, std::span<const LONG> lacks);

// The sizes each paper-size group lacks.
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 73, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup", .fallbacks = size_groups::kLacking<kGroup1Lacks, kGroup2Lacks, kGroup034Lacks>};

// The 8K and 16K sizes of the kind the device lacks (only while 437 is in the set).
class DEVAC_8K16K : public CAttrConverter {
 public:
  explicit DEVAC_8K16K(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_8K16K") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace tembrol::fax

namespace tembrol::fax2 {

// The user-paper rule of the fax line, asking this class's fact.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CQvDdmTembrol2FAX", fax::kUserPaperIn, {}, fax::kUserPaperRows, 1,
    nullptr, {}, fax::kUserPaperFlags};

// The sizes each paper-size group lacks; the 8K and 16K kind is not looked at.
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 73, 71, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 71, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup", .fallbacks = size_groups::kLacking<kGroup1Lacks, kGroup2Lacks, kGroup034Lacks>};

}  // namespace tembrol::fax2
