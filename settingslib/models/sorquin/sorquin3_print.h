// The print-setting converters of CQvDdmSorquinIII: copies to 9999, the resolution with 1200 dpi for the
// printer drivers only, tab printing by tab size, the paper colour for automatic selection, offset stacking by
// pages or units and the number in sequence.
#pragma once

#include "settingslib/models/sorquin/sorquink_print.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/rules/converter_kit.h"

namespace sorquin3 {

using tembrol::AC_Copies;
using tembrol::AC_PaperColorAPS;
using tembrol::AC_SpecifyPages;
using tembrol::AC_SpecifyUnits;
using vantoro::AC_NumberInSequence;
using vantoro::AC_TabPrint;

// Resolution (20, 21) and its code (443); "1200" only for a printer driver, not a fax driver.
inline constexpr DWORD kResT[] = {20, 21, 443};
inline constexpr Arg kResRows[] = {
    "Auto", 600, 600, 0,
    "200",  200, 200, 2,
    "300",  300, 300, 1,
    "600",  600, 600, 3,
};
inline constexpr Arg kRes1200Row[] = {
    "1200", 1200, 1200, 4,
};
inline constexpr auto kResPrinterRows = words::Rows(kResRows, kRes1200Row);
inline bool IsPrinterOwner(CMemberLists& owner) { return !IsFaxOwner(owner); }
inline constexpr ConverterSpec kResPrinter{"AC_Res", 1007, kResT, kResPrinterRows};
inline constexpr ConverterSpec kResFax{"AC_Res", 1007, kResT, kResRows};
inline constexpr ConverterChoice kResChoices[] = {{&kResPrinter, IsPrinterOwner}, {&kResFax}};
inline constexpr ChoiceSpec AC_Res{"AC_Res", kResChoices};

// Offset stacking (4121) by pages or by units.
inline constexpr DWORD kSpecifyOffsetUnitT[] = {4121};
inline constexpr Arg kSpecifyOffsetUnitRows[] = {
    "No",    0,
    "Pages", 1,
    "Units", 2,
};
inline constexpr ConverterSpec AC_SpecifyOffsetUnit{"AC_SpecifyOffsetUnit", 1402, kSpecifyOffsetUnitT,
                                                    kSpecifyOffsetUnitRows};

}  // namespace sorquin3
