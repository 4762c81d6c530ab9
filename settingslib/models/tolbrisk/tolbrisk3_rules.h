// The constraint rules of CQvDdmTolbriskIII, numbered by their place among the class's members (7 to 17):
// stapling without collation allowed, folding and offset stacking against collation, N-up, page composition,
// OHP sheets, covers and page save, and covers and insert sheets off the large trays when saddle stitching
// with the large-tray module. The offset and collation tables serve CQvDdmRenvoltIII as well.
#pragma once

#include "settingslib/models/sorquin/sorquin3_rules.h"

namespace tolbrisk3 {

using rule_values::A;
using rule_values::P;
using rule_values::X;

inline constexpr const char* kOwner = "CQvDdmTolbriskIII";

// 8 to 14: the inputs and rows of the offset and collation rules; the Sorquin III tables where they agree.
using sorquin3::kFoldCollateIn;
using sorquin3::kOffsetCollateIn;
using sorquin3::kOffsetCollateRows;
using sorquin3::kOffsetComposeIn;
using sorquin3::kOffsetCoverIn;
using sorquin3::kOffsetCoverRows;
using sorquin3::kOffsetNupIn;
using sorquin3::kOffsetNupRows;
using sorquin3::kOffsetOhpIn;
using sorquin3::kPagesAndOnRows;
using sorquin3::kPageSaveOffsetIn;
// Folding or saddle stitching only with collation (columns the saddle unit's use 0, 1, 2).
inline constexpr Arg kFoldCollateCols[] = {0, 1, 2};
inline constexpr Arg kFoldCollateRows[] = {
    0, A, P, P,
};
// By pages without poster or booklet, by units without booklet.
inline constexpr Arg kOffsetComposeRows[] = {
    1, 1, P,
    1, 2, P,
    2, 2, P,
};
// Neither by pages nor by units with OHP sheets.
inline constexpr Arg kOffsetOhpRows[] = {
    1, 1, P,
    2, 1, P,
};

// 7. Stapling without collation, switched off.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE{"CSR_STAPLEPOSITIONtoCOLLATE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_FOLDINGtoCOLLATE{"CSR_FOLDINGtoCOLLATE", kOwner, kFoldCollateIn, kFoldCollateCols,
                                               kFoldCollateRows, A};
inline constexpr RuleSpec CSR_OFFSETUNITTtoCOLLATE{"CSR_OFFSETUNITTtoCOLLATE", kOwner, kOffsetCollateIn, {},
                                                   kOffsetCollateRows, A};
inline constexpr RuleSpec CSR_OFFSETUNITTtoNUP{"CSR_OFFSETUNITTtoNUP", kOwner, kOffsetNupIn, {}, kOffsetNupRows, A};
inline constexpr RuleSpec CSR_OFFSETUNITTtoPAGECOMPOSE{"CSR_OFFSETUNITTtoPAGECOMPOSE", kOwner, kOffsetComposeIn, {},
                                                       kOffsetComposeRows, A};
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET{"CSR_OFFSETUNITtoOHPINSERTSHEET", kOwner, kOffsetOhpIn, {},
                                                         kOffsetOhpRows, A};
inline constexpr RuleSpec CSR_OFFSETUNITtoCOVER{"CSR_OFFSETUNITtoCOVER", kOwner, kOffsetCoverIn, {},
                                                kOffsetCoverRows, A};
inline constexpr RuleSpec CSR_PAGESAVEtoOFFSETUNIT{"CSR_PAGESAVEtoOFFSETUNIT", kOwner, kPageSaveOffsetIn, {},
                                                   kPagesAndOnRows, A};

// 15 to 17. With the large-tray module (805 = 2), a folio (4097 = 4) or a folio of several sheets (5) with a
// cover or insert sheet not from large tray 3 or 4; columns the sheet's tray 1, 3, 261, 262, 4.
inline constexpr Arg kSaddleTrayCols[] = {1, 3, 261, 262, 4};
inline constexpr Arg kSaddleTrayRows[] = {
    0, 1, A, A, A, A, A,
    4, 1, A, A, P, P, A,
    5, 1, A, A, P, P, A,
};
inline constexpr RuleGroup kWithLargeTrays[] = {{805, 2, kSaddleTrayRows}};
inline constexpr RuleInput kFrontCoverTrayIn[] = {{4097}, {404}, {407}};
inline constexpr RuleInput kBackCoverTrayIn[] = {{4097}, {405}, {408}};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{4097}, {406}, {409}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kFrontCoverTrayIn, kSaddleTrayCols, {}, A, nullptr,
    kWithLargeTrays};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, kBackCoverTrayIn, kSaddleTrayCols, {}, A, nullptr,
    kWithLargeTrays};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kInsertSheetTrayIn, kSaddleTrayCols, {}, A, nullptr,
    kWithLargeTrays};

}  // namespace tolbrisk3
