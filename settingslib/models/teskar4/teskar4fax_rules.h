// The constraint rule and the device option of CQvDdmTeskar4FAX.
#pragma once

#include "settingslib/models/teskar4/teskar4fax.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace teskar4::fax {

// A user paper that this class's fact does not flag is refused as the printed size.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CQvDdmTeskar4FAX", tembrol::fax::kUserPaperIn, {},
    tembrol::fax::kUserPaperRows, 1, nullptr, {},
    SlotFlags<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// The sizes each paper-size group lacks become A4 as paper size and "SameAsPaperSize" as output size.
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup", .fallbacks = size_groups::kLacking<kGroup1Lacks, kGroup2Lacks, kGroup034Lacks>};

}  // namespace teskar4::fax
