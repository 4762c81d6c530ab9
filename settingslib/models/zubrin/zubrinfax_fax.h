// The setting converters and the rule of CQvDdmZubrinFAX: the smaller paper words, whatever the paper-size
// group, the custom paper sizes refused, and the user-paper rule under the class's name.
#pragma once

#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/models/zubrin/zubrinfax.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/words.h"

namespace zubrin::fax {

namespace tf = tembrol::fax;
using tembrol::OutputRows;

// ---- paper sizes

// The paper words the fax takes, then the user sizes.
inline constexpr Arg kPaperSizeWords[] = {
    "A1",               270,
    "A2",               66,
    "A3",               8,
    "A4",               9,
    "A5",               11,
    "B4",               12,
    "B5",               13,
    "5.5X8.5",          6,
    "7.25X10.5",        7,
    "8.5X11",           1,
    "8.5X13",           14,
    "8.5X14",           5,
    "10X11",            45,
    "11X15",            276,
    "11X17",            3,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "JENVCHOU3",        73,
    "C5",               28,
    "COM10",            20,
    "DL",               27,
    "Monarch",          37,
};
inline constexpr auto kPaperSizeRows = words::Rows(kPaperSizeWords, OutputRows<tembrol::kUserSizeWords>());
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, tf::kPaperSizeT, kPaperSizeRows};

// The output words, then the user sizes.
inline constexpr Arg kOutPaperSizeWords[] = {
    "SameAsPaperSize",  267,
    "A4",               9,
    "A5",               11,
    "B5",               13,
    "8.5X11",           1,
    "8.5X13",           14,
    "8.5X14",           5,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "JENVCHOU3",        73,
    "COM10",            20,
    "DL",               27,
    "Monarch",          37,
    "C5",               28,
    "5.5X8.5",          6,
    "7.25X10.5",        7,
};
inline constexpr auto kOutPaperSizeRows = words::Rows(kOutPaperSizeWords, OutputRows<tembrol::kUserSizeWords>());
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, tf::kOutPaperSizeT, kOutPaperSizeRows};

// No custom paper size.
inline constexpr RefusedSpec AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382};
inline constexpr RefusedSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383};

// ---- constraint rules

inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CQvDdmZubrinFAX", tf::kUserPaperIn, {}, tf::kUserPaperRows, 1,
    nullptr, {}, SlotFlags<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

}  // namespace zubrin::fax
