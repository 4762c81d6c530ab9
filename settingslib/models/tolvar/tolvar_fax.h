// The members of CQvDdmTolvarFAX: the Estvol 2 fax paper words, the custom edges, rotation and clip coordinate,
// the sizes each paper-size group lacks and the user-paper rule.
#pragma once

#include "settingslib/models/tembrol/estvol_fax.h"
#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/models/tolvar/tolvarfax.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace tolvar::fax {

// Paper and output sizes: the words of the Estvol 2 fax ("SRA3" and "12X18" among the sizes of every group); the
// group flags (804 against each of 0 to 4, then 806 against 0) read after the target, before any word.
inline constexpr ConverterSpec kPaperSizeTable =
    AskingConditions({"AC_PaperSize", 1041, tembrol::fax::kPaperSizeT, tembrol::estvol2_fax::kPaperSizeAllRows, {},
                      tembrol::estvol_fax::kSizeWordGates},
                     ConvConditions::AfterTheTargets);
inline constexpr AskedPaperSizeSpec AC_PaperSize{kPaperSizeTable, tembrol::fax::kGroupFlagAsks, false};
inline constexpr ConverterSpec kOutPaperSizeTable =
    AskingConditions({"AC_OutPaperSize", 1002, tembrol::fax::kOutPaperSizeT,
                      tembrol::estvol2_fax::kOutPaperSizeAllRows, {}, tembrol::estvol_fax::kSizeWordGates},
                     ConvConditions::AfterTheTargets);
inline constexpr AskedPaperSizeSpec AC_OutPaperSize{kOutPaperSizeTable, tembrol::fax::kGroupFlagAsks, false};
using tembrol::estvol_fax::AC_ClipCoordinate;
using tembrol::estvol_fax::AC_Rotate;

// The custom paper's short edge reaches 3200 (0.1 mm).
inline constexpr tembrol::fax::CustomEdge AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, {10, 555}, 890, 3200};
using tembrol::fax2::AC_CsutomPaperSizeL;

// A user paper that the fact does not flag is refused as the printed size.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CQvDdmTolvarFAX", tembrol::fax::kUserPaperIn, {},
    tembrol::fax::kUserPaperRows, 1, nullptr, {}, tembrol::fax::kUserPaperFlags};

// The sizes each paper-size group lacks.
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 30, 28, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 73, 71, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 71, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup", .fallbacks = size_groups::kLacking<kGroup1Lacks, kGroup2Lacks, kGroup034Lacks>};

// Steps of the device update: the line constant before the card type; the fax unit set with card type 4 and
// left otherwise, and the three line items cleared unless the line kit is present.
void LineConstant(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
void UnitAndItems(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);

}  // namespace tolvar::fax
