// The constraint rules of CQvDvmdRZ4020C that CQvDvmdRZ4190C declares alike.
#pragma once

#include "settingslib/models/oem/rz_rules.h"

namespace oem::rz4020 {

// Constraint rules as data: each RuleSpec names its input items and lists rows holding one value
// per input and then the result. CQvDvmdRZ4190C takes over four of the rules whole and extends the
// rows of the duplex and page composition rule, so a row changed here changes both models. The
// first rule leaves only one-sided printing when item 514 is 0.
inline constexpr RuleInput kDupIn[] = {{514}, {16}};
inline constexpr Arg kDupRows[] = {
    1, 1, A,
    1, 2, A,
    1, 3, A,
    0, 1, A,
    0, 2, P,
    0, 3, P,
};
inline constexpr RuleSpec CSR_DupToDup{"CSR_DupToDup", "CQvDvmdRZ4020C", kDupIn, {}, kDupRows, P};
inline constexpr RuleInput kCollateIn[] = {{16}, {18}};
inline constexpr Arg kCollateRows[] = {
    2, 0, P,
    3, 0, P,
};
inline constexpr RuleSpec CSR_COLLATEtoDUPLEX{"CSR_COLLATEtoDUPLEX", "CQvDvmdRZ4020C", kCollateIn, {}, kCollateRows};
inline constexpr RuleInput kColorMatchIn[] = {{15}, {140}, {139}};
// The pairs for items 140 and 139 are those of "Image", "ICM" and "sRGB", so with item 15 at 1
// only "Driver" (0, 0) is left of the four words.
inline constexpr Arg kColorMatchRows[] = {
    1, 1, 0, P,
    1, 2, 0, P,
    1, 0, 3, P,
};
inline constexpr RuleSpec CSR_COLORMODEtoCOLORMATCH{"CSR_COLORMODEtoCOLORMATCH", "CQvDvmdRZ4020C", kColorMatchIn, {},
                                                    kColorMatchRows};
// No rows: it refuses only a missing input.
inline constexpr RuleInput kNt4MatchIn[] = {{140}, {139}};
inline constexpr RuleSpec CSR_NT4toCOLORMATCH{"CSR_NT4toCOLORMATCH", "CQvDvmdRZ4020C", kNt4MatchIn, {}, {}};
inline constexpr RuleInput kDuplexComposeIn[] = {{16}, {1025}};
inline constexpr Arg kDuplexComposeRows[] = {
    2, 2, P,
    3, 2, P,
    2, 3, P,
    3, 3, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE{"CSR_DUPLEXtoPAGECOMPOSETYPE", "CQvDvmdRZ4020C", kDuplexComposeIn,
                                                      {}, kDuplexComposeRows};

}  // namespace oem::rz4020
