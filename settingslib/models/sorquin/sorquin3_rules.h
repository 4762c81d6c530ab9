// The constraint rules of CQvDdmSorquinIII, numbered by their place among the class's members (9 to 34): pages
// per sheet with page composition, collation, offset stacking by pages or units, tab printing by tab size
// (4120, 0 none) and the Z-fold of mixed sizes; four inherited rules switched off.
#pragma once

#include "settingslib/models/sorquin/sorquink_rules.h"
#include "settingslib/rules/shared_rows.h"

namespace sorquin3 {

using rule_values::A;
using rule_values::P;
using rule_values::X;

inline constexpr const char* kOwner = "CQvDdmSorquinIII";

// 9. Poster never with N-up, booklets not at 16 or 32 pages per sheet (columns page composition 0, 1, 2).
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr const auto& kNupComposeRows = common::kNupBookletComposeWithout9Rows;
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kOwner, kNupComposeIn, kComposeCols,
                                                   kNupComposeRows, A};

// 10. Folding with the saddle unit needs collation.
inline constexpr RuleInput kFoldCollateIn[] = {{18}, {4112}};
inline constexpr Arg kFoldCollateRows[] = {
    0, 1, P,
    0, 2, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOLLATE{"CSR_FOLDINGtoCOLLATE", kOwner, kFoldCollateIn, {}, kFoldCollateRows,
                                               A};

// ---- offset stacking (4121: 1 by pages, 2 by units)

// 11. By units not with collation.
inline constexpr RuleInput kOffsetCollateIn[] = {{18}, {4121}};
inline constexpr Arg kOffsetCollateRows[] = {
    1, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoCOLLATE{"CSR_OFFSETUNITTtoCOLLATE", kOwner, kOffsetCollateIn, {},
                                                   kOffsetCollateRows, A};

// 12 to 16. By pages only at one page per sheet, without poster or booklet, OHP interleaf sheets, covers or
// insert sheets, or page save.
inline constexpr RuleInput kOffsetNupIn[] = {{4121}, {295}};
inline constexpr Arg kOffsetNupRows[] = {
    1, 1, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoNUP{"CSR_OFFSETUNITTtoNUP", kOwner, kOffsetNupIn, {}, kOffsetNupRows, A};
inline constexpr RuleInput kOffsetComposeIn[] = {{4121}, {321}};
inline constexpr Arg kOffsetComposeRows[] = {
    1, 1, P,
    1, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoPAGECOMPOSE{"CSR_OFFSETUNITTtoPAGECOMPOSE", kOwner, kOffsetComposeIn, {},
                                                       kOffsetComposeRows, A};
inline constexpr RuleInput kOffsetOhpIn[] = {{4121}, {481}};
inline constexpr Arg kPagesAndOnRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET{"CSR_OFFSETUNITtoOHPINSERTSHEET", kOwner, kOffsetOhpIn, {},
                                                         kPagesAndOnRows, A};
inline constexpr RuleInput kOffsetCoverIn[] = {{4121}, {404}, {405}, {406}};
inline constexpr Arg kOffsetCoverRows[] = {
    1, 1, X, X, P,
    1, X, 1, X, P,
    1, X, X, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoCOVER{"CSR_OFFSETUNITtoCOVER", kOwner, kOffsetCoverIn, {},
                                                kOffsetCoverRows, A};
inline constexpr RuleInput kPageSaveOffsetIn[] = {{4121}, {1032}};
inline constexpr RuleSpec CSR_PAGESAVEtoOFFSETUNIT{"CSR_PAGESAVEtoOFFSETUNIT", kOwner, kPageSaveOffsetIn, {},
                                                   kPagesAndOnRows, A};

// 17, 18. Offset catch with OHP interleaf sheets and the staple position with collation, switched off.
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET{"CSR_OFFSETCATCHtoOHPINSERTSHEET", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE{"CSR_STAPLEPOSITIONtoCOLLATE", kOwner, {}, {}, {}};

// ---- tab printing (4120; an absent item reads as tab printing on where the rule reads it itself)

// 19. From Tray1, Tray2, tray 5 or "Auto" only.
int TabTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoINPUTBIN{"CSR_TABPRINTtoINPUTBIN", kOwner, {}, {}, {}, P, TabTray};

// 20. Not into the confidential box.
inline constexpr RuleInput kTabBoxIn[] = {{4120}, {334}};
inline constexpr Arg kTabBoxRows[] = {
    0, X, A,
    X, 3, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoSHINTENBOX{"CSR_TABPRINTtoSHINTENBOX", kOwner, kTabBoxIn, {}, kTabBoxRows, A};

// 21. From tray 5 or "Auto" only on index paper (54, 55), by the type of that source.
int TabPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERTYPE{"CSR_TABPRINTtoPAPERTYPE", kOwner, {}, {}, {}, P, TabPaperType};

// 22. Collated.
inline constexpr RuleInput kTabCollateIn[] = {{4120}, {18}};
inline constexpr Arg kTabCollateRows[] = {
    0, X, A,
    X, 0, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoCOLLATE{"CSR_TABPRINTtoCOLLATE", kOwner, kTabCollateIn, {}, kTabCollateRows,
                                                A};

// 23, 24, 28, 29, 30. One page per sheet, simplex, no staple, punch or folding: the second input at its one
// allowed value.
template <DWORD Id, LONG Allowed>
struct TabOnly {
  static constexpr RuleInput inputs[] = {{4120}, {Id}};
  static constexpr Arg rows[] = {
      0, X,       A,
      X, Allowed, A,
      X, X,       P,
  };
};
inline constexpr RuleSpec CSR_TABPRINTtoNUP{"CSR_TABPRINTtoNUP", kOwner, TabOnly<295, 1>::inputs, {},
                                            TabOnly<295, 1>::rows, A};
inline constexpr RuleSpec CSR_TABPRINTtoDUPLEX{"CSR_TABPRINTtoDUPLEX", kOwner, TabOnly<16, 1>::inputs, {},
                                               TabOnly<16, 1>::rows, A};

// 25. No poster; booklets are allowed.
inline constexpr RuleInput kTabComposeIn[] = {{4120}, {321}};
inline constexpr Arg kTabComposeRows[] = {
    0, X, A,
    X, 1, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoPAGECOMPOSE{"CSR_TABPRINTtoPAGECOMPOSE", kOwner, kTabComposeIn, {},
                                                    kTabComposeRows, A};

// 26. No cover or insert sheet.
int TabCovers(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoCOVER{"CSR_TABPRINTtoCOVER", kOwner, {}, {}, {}, P, TabCovers};

// 27. OHP interleaf sheets with tab printing, switched off.
inline constexpr RuleSpec CSR_TABPRINTtoOHPINSERTSHEET{"CSR_TABPRINTtoOHPINSERTSHEET", kOwner, {}, {}, {}};

inline constexpr RuleSpec CSR_TABPRINTtoSTAPLE{"CSR_TABPRINTtoSTAPLE", kOwner, TabOnly<320, 0>::inputs, {},
                                               TabOnly<320, 0>::rows, A};
inline constexpr RuleSpec CSR_TABPRINTtoPUNCH{"CSR_TABPRINTtoPUNCH", kOwner, TabOnly<341, 0>::inputs, {},
                                              TabOnly<341, 0>::rows, A};
inline constexpr RuleSpec CSR_TABPRINTtoFOLDING{"CSR_TABPRINTtoFOLDING", kOwner, TabOnly<4097, 0>::inputs, {},
                                                TabOnly<4097, 0>::rows, A};

// 31. Only on A4 or 8.5X11 as the effective output size.
int TabPaperSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_TABPRINTtoPAPERSIZE{"CSR_TABPRINTtoPAPERSIZE", kOwner, {}, {}, {}, P, TabPaperSize};

// 32. No "YOKO" feed (438 = 2) from tray 5.
inline constexpr RuleInput kTabManualIn[] = {{4120}, {265}, {438}};
inline constexpr Arg kTabManualRows[] = {
    0, 4, X, A,
    X, 4, 2, P,
};
inline constexpr RuleSpec CSR_TABPRINTtoMSIORIENT{"CSR_TABPRINTtoMSIORIENT", kOwner, kTabManualIn, {},
                                                  kTabManualRows, A};

// 33. Output bins with tab printing, switched off.
inline constexpr RuleSpec CSR_TABPRINTtoOUTBIN{"CSR_TABPRINTtoOUTBIN", kOwner, {}, {}, {}};

// 34. The Z-fold of mixed sizes to a main tray (1, 23) or the finisher (12) only.
int ZFoldMixBin(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_ZFOLDMIXtoOUTBIN{"CSR_ZFOLDMIXtoOUTBIN", kOwner, {}, {}, {}, P, ZFoldMixBin};

}  // namespace sorquin3
