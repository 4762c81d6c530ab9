// The members of CQvDdmFostrelKZT6 and CQvDdmFostrelKZT6PL: the folding and paper-type rules of the first,
// the resolution, screen and dashed-line settings, the duplex and resolution rules and the job-owner device
// rules of the second.
#pragma once

#include <array>

#include "settingslib/models/fostrel/fostrel_rules.h"
#include "settingslib/models/fostrel/fostrelkzt6.h"
#include "settingslib/models/grivolt/grivoltii_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/shared_rows.h"

namespace fostrel {

namespace kzt6 {

inline constexpr const char* kOwner = "CQvDdmFostrelKZT6";

// Only the first fold of these paper types is refused from the bypass (by 388) or "Auto" (by 4102).
inline constexpr Arg kTypeFoldingRows[] = {
    12, X,  4, 4, P,
    1,  X,  4, 4, P,
    2,  X,  4, 4, P,
    3,  X,  4, 4, P,
    9,  X,  4, 4, P,
    X,  12, 7, 4, P,
    X,  1,  7, 4, P,
    X,  2,  7, 4, P,
    X,  3,  7, 4, P,
    X,  9,  7, 4, P,
};
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, fostrel::kTypeFoldingIn, {},
                                                 kTypeFoldingRows};

// Thick-only sizes need thick paper; no transparencies on the custom size and user papers 1 to 19.
int PaperTypeForSize(CMemberLists& owner, CAttrSet& set, int* result);
// The same decision on the output size read first, the paper size only for "SameAsPaperSize".
int PaperTypeForOutputSize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A, PaperTypeForSize};

}  // namespace kzt6

namespace kzt6pl {

inline constexpr const char* kOwner = "CQvDdmFostrelKZT6PL";

inline constexpr DWORD kResT[] = {20, 21, 443};
inline constexpr Arg kResRows[] = {
    "Auto", 600,  600,  0,
    "200",  200,  200,  2,
    "300",  300,  300,  1,
    "600",  600,  600,  3,
    "1200", 1200, 1200, 4,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

inline constexpr DWORD kDashedLineCycleT[] = {4114};
using words::kDashedLineCycleRows;
inline constexpr ConverterSpec AC_DashedLineCycle{"AC_DashedLineCycle", 1387, kDashedLineCycleT, kDashedLineCycleRows};

inline constexpr DWORD kScreenT[] = {511};
inline constexpr Arg kScreenRows[] = {
    "Depth",      0,
    "Resolution", 1,
};
inline constexpr ConverterSpec AC_Screen{"AC_Screen", 1388, kScreenT, kScreenRows};

// Two-sided printing refused on these sizes, "4X6" among them; user papers and the custom size as before.
inline constexpr LONG kSimplexSizes[] = {70, 43, 269, 278, 30, 28, 82, 20, 27, 37};
inline constexpr auto kDuplexSizes =
    words::Rows(words::Rows(kSimplexSizes, std::array<LONG, 1>{256}), words::kUserSizes);
inline constexpr auto kDuplexExplicitSizes = words::Rows(kSimplexSizes, words::kUserSizes);
inline constexpr auto kDuplexOutRows = TwoGroupRows<kDuplexSizes, kDuplexExplicitSizes, 3>(DuplexResults);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, fostrel::kDuplexOutIn,
                                               fostrel::kDuplexCols, kDuplexOutRows, A, nullptr, {}, DuplexFlags};

// 1200 dpi not in the normal print mode, nor on "A1" and "A2".
inline constexpr RuleInput kPrintModeResIn[] = {{271}, {443}};
using common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kPrintModeResIn, {},
                                                    kPrintModeResRows};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(grivolt::ii::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// A job owner given by name needs a name, on the administrator's side and on the users' side.
inline constexpr RuleSpec DEVCSR_JobOwnerName = common::OwnedBy(grivolt::ii::DEVCSR_JobOwnerName, kOwner);
inline constexpr RuleSpec DEVCSR_JobOwnerNameUser = common::OwnedBy(grivolt::ii::DEVCSR_JobOwnerNameUser, kOwner);

}  // namespace kzt6pl

}  // namespace fostrel
