// The members of CQvDdmQT5200LKFAX: destinations into the book of 50 records, output words without device
// conditions, and the purge of G4 destinations without the G4 kit.
#pragma once

#include "settingslib/models/qt5200lk/qt5200lk_print.h"
#include "settingslib/rules/fax_destination.h"

namespace qt5200lk {

// The book of the master set with confidential boxes up to 999; without a set only the text is checked.
inline constexpr FaxBookParams kFaxBook{.mailboxMax = 999, .withoutSet = FaxWithoutSet::CheckText};
// Box and relay numbers count by the low 16 bits of the whole decimal number (65537 is box 1).
inline constexpr FaxDestinationSyntax kFaxDestination{.optionLow16 = true, .optionWholeNumber = true};
inline constexpr FaxDestinationSpec kFaxToNAISEN{"AC_FaxToNAISEN", 1014, 1, fax_record::kDialled, &kFaxBook,
                                                 &kFaxDestination};
inline constexpr FaxDestinationSpec kFaxToGAISEN{"AC_FaxToGAISEN", 1015, 2, fax_record::kDialled, &kFaxBook,
                                                 &kFaxDestination};
inline constexpr FaxDestinationSpec kFaxToNumber{"AC_FaxToNumber", 1016, 0, fax_record::kDialled, &kFaxBook,
                                                 &kFaxDestination};

// Output bins and destinations whatever the options.
inline constexpr Arg kFaxOutBinRows[] = {
    "SideJun",         15, 2,
    "CenterUpperTray", 25, X,
    "MainTray",        1,  X,
};
inline constexpr ConverterSpec kFaxOutBin{"AC_OutBin", 1001, dumarel::kOutBinT, kFaxOutBinRows};
inline constexpr Arg kFaxOutputSelectionRows[] = {
    "CenterTray",   13, 25,
    "NotSpecified", 0,  1,
    "FaceUpTray",   2,  15,
};
inline constexpr ConverterSpec kFaxOutputSelection{"AC_OutputSelection", 1168, dumarel::kOutputSelectionT,
                                                   kFaxOutputSelectionRows};

inline constexpr RuleSpec kFaxPaperType{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmQT5200LKFAX", {}, {}, {}};

}  // namespace qt5200lk
