// The print-setting converters of CQvDdmTolbriskIII: copies to 9999, offset stacking by pages or units, the
// screen, and the resolution with 1200 dpi for the printer drivers only.
#pragma once

#include "settingslib/models/pontisk/pontiskpl2_rules.h"
#include "settingslib/models/sorquin/sorquin3_print.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/models/zubrin/zubrin_print.h"
#include "settingslib/rules/converter_kit.h"

namespace tolbrisk3 {

// The generation's converters read no value text as the empty one.
inline constexpr ConverterSpec AC_Copies = NoneAsEmpty(tembrol::AC_Copies);
inline constexpr ConverterSpec AC_SpecifyOffsetUnit = NoneAsEmpty(sorquin3::AC_SpecifyOffsetUnit);
inline constexpr ConverterSpec AC_SpecifyPages = NoneAsEmpty(tembrol::AC_SpecifyPages);
inline constexpr ConverterSpec AC_SpecifyUnits = NoneAsEmpty(tembrol::AC_SpecifyUnits);
inline constexpr ConverterSpec AC_SpecifyScreen = NoneAsEmpty(zubrin::AC_SpecifyScreen);

// The Tolbrisk resolution ("Auto" 300 dpi in the normal print mode without the document-property guarantee,
// else 600), "1200" only on a printer driver. The print mode and the guarantee are asked once, after the targets.
inline bool IsPrinterOwner(CMemberLists& owner) { return !IsFaxOwner(owner); }
inline constexpr Arg kResPrinterRows[] = {
    "200",  200,  200,  2,
    "300",  300,  300,  1,
    "600",  600,  600,  3,
    "1200", 1200, 1200, 4,
    "Auto", 300,  300,  0,
    "Auto", 600,  600,  0,
};
inline constexpr Arg kResFaxRows[] = {
    "200",  200, 200, 2,
    "300",  300, 300, 1,
    "600",  600, 600, 3,
    "Auto", 300, 300, 0,
    "Auto", 600, 600, 0,
};
inline constexpr WordGate kAuto300Gates[] = {{"Auto", "Auto", frelsk::kNormalUnguaranteed[0]},
                                             {"Auto", "Auto", frelsk::kNormalUnguaranteed[1]}};
inline constexpr ConverterSpec kResPrinter = NoneAsEmpty(AskingConditions(
    {"AC_Res", 1007, frelsk::kResT, kResPrinterRows, {}, kAuto300Gates}, ConvConditions::AfterTheTargets));
inline constexpr ConverterSpec kResFax = NoneAsEmpty(AskingConditions(
    {"AC_Res", 1007, frelsk::kResT, kResFaxRows, {}, kAuto300Gates}, ConvConditions::AfterTheTargets));
inline constexpr ConverterChoice kResChoices[] = {{&kResPrinter, IsPrinterOwner}, {&kResFax}};
inline constexpr ChoiceSpec AC_Res = MissingValueAsEmpty({"AC_Res", kResChoices});

}  // namespace tolbrisk3
