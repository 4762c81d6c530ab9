// The members that CQvDdmMuskelMainte, CQvDdmMuskelLow and CQvDdmMuskelLowVariant1 replace or add: the
// automatic selection's further paper types, the rules that know them, the ROM-version device option and
// record field, and the long user papers' paper types of the later drivers.
#pragma once

#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/models/muskel/muskel_finishing_rules.h"
#include "settingslib/models/muskel/muskel_options.h"
#include "settingslib/models/muskel/muskel_print.h"
#include "settingslib/models/muskel/muskel_records.h"
#include "settingslib/models/muskel/muskel_rules.h"

namespace muskel::mainte {

using namespace rule_values;
using words::GeneratedRows;

inline constexpr const char* kOwner = "CQvDdmMuskelMainte";

// ---- the automatic selection's paper types: the further ones only with ROM version 2 (1029)

inline constexpr Arg kFurtherApsTypeRows[] = {
    "SuperThick",  2,
    "Label",       9,
    "CoatedPaper2", 29,
    "SuperThickA", 40,
    "SuperThickB", 41,
    "SuperThickC", 42,
    "SuperThickD", 43,
    "SuperThickS", 44,
};
inline constexpr auto kApsTypeRows = words::Rows(kPaperTypeForApsRows, kFurtherApsTypeRows);
inline constexpr LONG kRomVersion2[] = {2, kListEnd};
inline constexpr WordGate kFurtherApsTypesGate[] = {{"SuperThick", "SuperThickS", {1029, kRomVersion2}}};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT, kApsTypeRows, {},
                                                  kFurtherApsTypesGate};

// The further paper types (388 and 4102 alike): "SuperThick", "Label", "CoatedPaper2" and "SuperThickA" to
// "SuperThickS".
inline constexpr LONG kFurtherApsTypes[] = {2, 9, 29, 40, 41, 42, 43, 44};

// Without ROM version 2, "Auto" takes a further paper type of the automatic selection back to "Anything".
class DEVAC_ROMVERSION : public CDeviceCorrection {
 public:
  explicit DEVAC_ROMVERSION(CMemberLists& owner);
};

// ---- rules

// Duplex refused for the listed paper types from "Tray5"/"MSI" and of the automatic selection from "Auto".
inline constexpr LONG kOneSidedApsTypes[] = {22, 12, 3, 2, 9, 29, 40, 41, 42, 43, 44};
inline constexpr auto kDuplexTypeRows = GeneratedRows<6, std::size(kOneSidedTypes) + std::size(kOneSidedApsTypes)>(
    [](auto line) {
      for (LONG t : kOneSidedTypes) line({t, X, 4, A, P, P});
      for (LONG t : kOneSidedApsTypes) line({X, t, 7, A, P, P});
    });
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, lorvan::kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};
// Thin, OHP, coated 2 and label papers of the automatic selection not to the high-capacity stacker.
inline constexpr LONG kNoStackerApsTypes[] = {12, 3, 29, 9};
inline constexpr auto kOutputApsTypeRows = GeneratedRows<4, std::size(kNoStackerApsTypes)>([](auto line) {
  for (LONG t : kNoStackerApsTypes) line({7, t, 1, P});
});
inline constexpr RuleSpec CSR_OUTPUTtoPAPERTYPES{"CSR_OUTPUTtoPAPERTYPES", kOwner, kOutputApsTypeIn, {},
                                                 kOutputApsTypeRows};
// The same to the finisher tray; the automatic selection's listed types not to the booklet tray.
inline constexpr LONG kListedApsTypes[] = {12, 31, 1, 2, 3, 9, 45, 24, 29, 32, 33,
                                           34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44};
inline constexpr auto kOutBinApsTypeRows = OutBinTypeRows<7>(kNoStackerApsTypes, kListedApsTypes);
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPES{"CSR_OUTBINtoPAPERTYPES", kOwner, kOutBinApsTypeIn, {},
                                                 kOutBinApsTypeRows};
// Of the listed types, thin, OHP, label and coated 2 papers take no staples, the others no saddle stitch.
inline constexpr auto kApsStapleRows = GeneratedRows<14, std::size(kListedApsTypes)>([](auto line) {
  for (LONG t : kListedApsTypes) {
    const bool unstapled = OneOf(t, {12, 3, 9, 29});
    auto r = [&](LONG s) -> Arg { return s == 0 ? A : (unstapled || s == 11) ? P : A; };
    line({7, t, r(0), r(1), r(2), r(3), r(4), r(5), r(6), r(7), r(8), r(9), r(10), r(11)});
  }
});
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPEAPS{"CSR_STAPLEPOSITIONtoPAPERTYPEAPS", kOwner, kApsStapleIn,
                                                           kStapleCols, kApsStapleRows};
// No folding of the listed paper types from "Tray5"/"MSI" or of the automatic selection from "Auto".
inline constexpr auto kTrayFoldRows = TrayFoldRows(kNoFoldTypes, kListedApsTypes);
inline constexpr RuleSpec CSR_INPUTBINtoFOLDING{"CSR_INPUTBINtoFOLDING", kOwner, kTrayFoldIn, {}, kTrayFoldRows};
// No punch for the listed paper types of the automatic selection from "Auto".
inline constexpr LONG kNoPunchApsTypes[] = {12, 2, 3, 9, 29, 40, 41, 42, 43, 44};
inline constexpr auto kApsPunchRows = TypePunchRows<7, false>(kNoPunchApsTypes);
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPEAPS{"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", kOwner, kApsPunchIn,
                                                          kPunchCols, kApsPunchRows};

// ---- the ROM version in the device record

inline constexpr ValueMapEntry kRomVersion[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
inline constexpr RecordField kRomVersionRead[] = {{332, 1029, 0, kRomVersion}};
inline constexpr StatusSpec kDeviceRomVersion{kRomVersionRead};
inline constexpr DeviceField kRomVersionWrite[] = {{"sRomVersion", 332, 1029, kRomVersion}};
inline constexpr DeviceSpec kUpdate[] = {
    {kRomVersionWrite},
    muskel::kUpdate[0],
    muskel::kUpdate[1],
};

}  // namespace muskel::mainte

namespace muskel::low {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmMuskelLow";

// CQvDdmMuskelLowVariant1's: the further paper types always.
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  mainte::kApsTypeRows};

// Long user papers only on the thick paper types of the later drivers.
int LongUserPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION{"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION", kOwner,
                                                                 {}, {}, {}, A, LongUserPaperType};

}  // namespace muskel::low
