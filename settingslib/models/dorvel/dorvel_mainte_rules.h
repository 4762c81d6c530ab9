// The constraint rules and device-option members of CQvDdmDorvelMainte and its variant.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/frelsk/frelskpl2_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"

namespace dorvel::mainte {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmDorvelMainte";

// One row per listed value: the value, then the same further cells.
template <size_t N, size_t K>
constexpr auto EachRow(const LONG (&values)[N], std::array<Arg, K> tail) {
  std::array<Arg, N*(K + 1)> rows{};
  size_t at = 0;
  for (LONG v : values) {
    rows[at++] = v;
    for (const Arg& a : tail) rows[at++] = a;
  }
  return rows;
}

// ---- stapling and folding

// Staple positions allowed by page composition: none, poster, booklet (any other position is refused).
inline constexpr RuleInput kComposeStapleIn[] = {{320}, {321}};
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr Arg kComposeStapleRows[] = {
    0,  A, A, A,
    1,  A, P, P,
    2,  A, P, P,
    3,  A, P, P,
    4,  A, P, P,
    5,  A, P, P,
    6,  A, P, P,
    7,  A, P, P,
    8,  A, P, P,
    11, A, P, A,
    9,  A, P, P,
    10, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, kComposeCols, kComposeStapleRows, P};

// An automatic booklet partition without staples is neither folded by the saddle stapler nor multi-sheet
// folded.
inline constexpr RuleInput kPartitionFoldIn[] = {{320}, {446}, {4112}, {4097}};
inline constexpr Arg kPartitionFoldRows[] = {
    0, 1, 1, X, P,
    0, 1, X, 5, P,
};
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD{"CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD",
                                                                    kOwner, kPartitionFoldIn, {}, kPartitionFoldRows};

// No folding from the large trays.
inline constexpr RuleInput kFoldSourceIn[] = {{265}, {4097}};
inline constexpr Arg kFoldSourceRows[] = {
    261, 4, P,
    262, 4, P,
    261, 5, P,
    262, 5, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldSourceIn, {}, kFoldSourceRows};

// No saddle stitching with a cover from the large trays.
inline constexpr RuleInput kSaddleCoverIn[] = {{320}, {332}, {333}};
inline constexpr Arg kSaddleCoverRows[] = {
    11, 1, 261, P,
    11, 1, 262, P,
    11, 2, 261, P,
    11, 2, 262, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoCOVERBIN{"CSR_STAPLE_SADDLE_STITCHINGtoCOVERBIN", kOwner,
                                                                kSaddleCoverIn, {}, kSaddleCoverRows};

// Folded sheets go to the booklet tray only.
inline constexpr RuleInput kFoldBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldBinCols[] = {1, 15, 12, 23, 21};
inline constexpr Arg kFoldBinRows[] = {
    4, P, P, P, P, A,
    5, P, P, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldBinIn, kFoldBinCols, kFoldBinRows};

// Staples are not folded, except that multi-sheet folding goes with saddle stitching.
inline constexpr RuleInput kFoldStapleIn[] = {{320}, {4097}};
inline constexpr Arg kFoldCols[] = {0, 4, 5};
inline constexpr LONG kUnfoldedStaples[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
inline constexpr Arg kSaddleFoldRow[] = {11, A, P, A};
inline constexpr auto kFoldStapleRows = words::Rows(EachRow(kUnfoldedStaples, std::array<Arg, 3>{A, P, P}),
                                                    kSaddleFoldRow);
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLEPOSITION{"CSR_FOLDINGtoSTAPLEPOSITION", kOwner, kFoldStapleIn, kFoldCols,
                                                      kFoldStapleRows};

// Folded sheets are not punched (any other folding code is refused).
inline constexpr RuleInput kFoldPunchIn[] = {{4097}, {341}};
inline constexpr Arg kFoldPunchRows[] = {
    4, 0, A,
    5, 0, A,
    0, X, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCHPOSITION{"CSR_FOLDINGtoPUNCHPOSITION", kOwner, kFoldPunchIn, {},
                                                     kFoldPunchRows, P};

// The heavy, transparent, label, thin and coated types are not folded from the bypass tray, nor by automatic
// selection.
inline constexpr LONG kUnfoldedTypes[] = {1, 2, 3, 7, 8, 9, 12, 24, 25, 29, 30};
inline constexpr RuleInput kFoldTypeIn[] = {{388}, {265}, {4097}};
inline constexpr auto kFoldTypeRows = EachRow(kUnfoldedTypes, std::array<Arg, 4>{4, A, P, P});
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, kFoldTypeIn, kFoldCols,
                                                 kFoldTypeRows};
inline constexpr LONG kUnfoldedAutoTypes[] = {1, 2, 3, 12, 24, 31, 32, 33, 34, 35, 36, 37, 38, 39, 45};
inline constexpr RuleInput kFoldAutoTypeIn[] = {{4102}, {265}, {4097}};
inline constexpr auto kFoldAutoTypeRows = EachRow(kUnfoldedAutoTypes, std::array<Arg, 4>{7, A, P, P});
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPEAPS{"CSR_FOLDINGtoPAPERTYPEAPS", kOwner, kFoldAutoTypeIn, kFoldCols,
                                                    kFoldAutoTypeRows};

// No folding of posters; booklets only multi-sheet folded.
inline constexpr RuleInput kComposeFoldIn[] = {{321}, {4097}};
inline constexpr Arg kComposeFoldRows[] = {
    0, A, A, A,
    1, A, P, P,
    2, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFOLDING{"CSR_PAGECOMPOSETYPEtoFOLDING", kOwner, kComposeFoldIn,
                                                       kFoldCols, kComposeFoldRows};

// No folding with insert sheets.
inline constexpr RuleInput kFoldInsertIn[] = {{4097}, {481}};
inline constexpr Arg kFoldInsertRows[] = {
    4, 1, P,
    5, 1, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, kFoldInsertIn, {},
                                                      kFoldInsertRows};

// From the bypass tray with finisher 1: not to the high-capacity stacker.
inline constexpr RuleInput kManualOutputIn[] = {{265}, {807}, {444}};
inline constexpr Arg kManualOutputRows[] = {
    4, 1, A, P, A,
    4, 3, A, A, A,
};
inline constexpr RuleSpec CSR_MANUAL_BINtoOUTPUT_SELECTION{"CSR_MANUAL_BINtoOUTPUT_SELECTION", kOwner, kManualOutputIn,
                                                           frelsk::kOutputCols, kManualOutputRows};

// With a cover from the bypass tray the saddle stapler does not fold the thin, heavy, transparent, label and
// coated types.
inline constexpr LONG kCoverFoldTypes[] = {12, 1, 2, 7, 8, 3, 9, 24, 25, 29, 30};
inline constexpr RuleInput kCoverSaddleIn[] = {{388}, {4112}};
inline constexpr auto kCoverSaddleRows = EachRow(kCoverFoldTypes, std::array<Arg, 2>{1, P});
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, kCoverSaddleIn,
                                                          {}, kCoverSaddleRows, A, frelsk::pl2::kCoverTray5};

// Folding needs an output size of its own.
inline constexpr RuleInput kOutFoldIn[] = {{262}, {4097}};
inline constexpr Arg kOutFoldRows[] = {
    267, 0, A,
    267, X, P,
};
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kOutFoldIn, {}, kOutFoldRows};

// Inherited rules this generation switches off.
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner, {},
                                                                {}, {}};
inline constexpr RuleSpec CSR_USE_SADDLESTAPLERtoOUTBIN{"CSR_USE_SADDLESTAPLERtoOUTBIN", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ROMVERSIONtoPARAMETERTYPE{"CSR_ROMVERSIONtoPARAMETERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ROMVERSIONtoPRINTTYPE{"CSR_ROMVERSIONtoPRINTTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOVERTYPE{"CSR_PRINTTYPEtoCOVERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING{
    "CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kOwner, {},
                                                                {}, {}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERTYPEAPS{"CSR_PAPERSOURCEtoPAPERTYPEAPS", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERTYPE{"CSR_PAPERSOURCEtoPAPERTYPE", kOwner, {}, {}, {}};

// The fax drivers' paper-type rule, switched off.
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE_FAX{"CSR_OUTPAPERtoPAPERTYPE", "CQvDdmDorvelMainteFAX", {}, {}, {}};

// ---- device converters: the settings brought in line with the device options; each answers 1.

// Controller versions 1 and 3: no multi-sheet folding without saddle stitching.
class DEVAC_ROMVERSION : public CAttrConverter {
 public:
  explicit DEVAC_ROMVERSION(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_ROMVERSION") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the booklet tray: no saddle stitching and no folding, output to the finisher's main tray.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without a finisher: no finisher bins, stacker, staples or punching; with finisher 1: no own main tray and no
// punching.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The variant: multi-sheet folding needs controller version 3 or saddle stitching; versions 1 and 4 lose the
// mailbox print type and the draw quality.
class DEVAC_ROMVERSION_Variant : public CAttrConverter {
 public:
  explicit DEVAC_ROMVERSION_Variant(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_ROMVERSION") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace dorvel::mainte
