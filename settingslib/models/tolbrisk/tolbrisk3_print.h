// The print-setting converters of CQvDdmTolbriskIII: copies to 9999, offset stacking by pages or units, the
// screen, and the resolution with 1200 dpi for the printer drivers only.
#pragma once

#include "settingslib/models/pontisk/pontiskpl2_rules.h"
#include "settingslib/models/sorquin/sorquin3_print.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/models/zubrin/zubrin_print.h"
#include "settingslib/rules/converter_kit.h"

namespace tolbrisk3 {

using sorquin3::AC_SpecifyOffsetUnit;
using tembrol::AC_Copies;
using tembrol::AC_SpecifyPages;
using tembrol::AC_SpecifyUnits;
using zubrin::AC_SpecifyScreen;

// The Tolbrisk resolution ("Auto" 300 dpi in the normal print mode without the document-property guarantee,
// else 600), "1200" only on a printer driver.
inline bool IsPrinterOwner(CMemberLists& owner) { return !IsFaxOwner(owner); }
inline constexpr ConverterChoice kResChoices[] = {
    {&pontisk::pl2::kResNormal, IsPrinterOwner},
    {&pontisk::pl2::kRes, IsPrinterOwner},
    {&frelsk::kResNormal},
    {&frelsk::kRes},
};
inline constexpr ChoiceSpec AC_Res{"AC_Res", kResChoices};

}  // namespace tolbrisk3
