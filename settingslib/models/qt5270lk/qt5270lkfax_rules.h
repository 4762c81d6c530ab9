// The constraint rules and device options of CQvDdmQT5270LKFAX: the Tembrol fax line's rows under this
// class's name, on its own facts.
#pragma once

#include "settingslib/models/qt5200lk/qt5200lk_fax.h"
#include "settingslib/models/qt5270lk/qt5270lk.h"
#include "settingslib/models/qt5270lk/qt5270lk_rules.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace qt5270lk::fax {

inline constexpr const char* kOwner = "CQvDdmQT5270LKFAX";

// 1. "SameAsPaperSize" is refused with A1, A2 and 10X11.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputPaperIn, {},
                                                         kOutputPaperRows};

// 2. A user paper that its fact does not flag is refused as the printed size.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, tembrol::fax::kUserPaperIn, {}, tembrol::fax::kUserPaperRows,
    1, nullptr, {}, SlotFlags<&CQvDdmQT5270LKFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// 3. The long edge of the custom paper is not shorter than its short edge.
inline constexpr RuleSpec CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE{"CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", kOwner,
                                                              tembrol::fax::kCustomEdgesIn, {}, {}, 1,
                                                              tembrol::fax::LongEdgeShorter};

// 4. Two to 32 pages per sheet exclude form creation and form overlay.
inline constexpr RuleSpec CSR_NUPtoFORM{"CSR_NUPtoFORM", kOwner, tembrol::fax::kNupFormIn, {},
                                        tembrol::fax::kNupFormRows};

// 5. On a portrait sheet the binding margin lies on a short side left or right or a long side at the top or
// bottom; on a landscape sheet the reverse.
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(common::MarginSideNupOrientation<PortraitTest<&CQvDdmQT5270LKFAX::LO_CSR_IS_PAPER_IN_PORTRAIT>>, kOwner);

// 6. A binding margin excludes the print-position adjustment.
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner,
                                                        tembrol::kMarginPositionIn, tembrol::kPositionCols,
                                                        tembrol::kMarginPositionRows};

// 7. A form is created with its path and name; the row applies only while one of them is empty.
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME{"CSR_FORMDIRECTORY_REGFORMNAME", kOwner,
                                                        tembrol::kFormDirectoryIn, {}, tembrol::kFormDirectoryRows, 1,
                                                        tembrol::FormPathAndNameGiven};

// ---- device options

// The sizes each paper-size group lacks.
inline constexpr LONG kGroup1Lacks[] = {257, 258, 282, 283, 278, 6, 7, 259, 280, 20, 27, 37, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 257, 258, 282, 283, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup", .fallbacks = size_groups::kLacking<kGroup1Lacks, kGroup2Lacks, kGroup034Lacks>};

// A job owner given by name needs a name, on the administrator's and on the users' side.
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, tembrol::kJobOwnerIn, {}, {}, 1,
                                              tembrol::JobOwnerNameGiven};
// A job-end report by mail needs the address.
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOwner, tembrol::kJobReportMailIn, {}, tembrol::kJobReportMailRows,
    1, tembrol::MailAddressGiven};

}  // namespace qt5270lk::fax
