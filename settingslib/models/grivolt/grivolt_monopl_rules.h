// The constraint rules and device-option converters of CQvDdmGrivoltMonoPL_a, numbered by their place among the
// class's members. Row groups it shares with the production printers' language class come from there.
#pragma once

#include "settingslib/models/grivolt/grivolt_mono_finishing_rules.h"
#include "settingslib/models/grivolt/grivolt_monopl.h"
#include "settingslib/models/grivolt/grivoltpl_a_rules.h"
#include "settingslib/rules/shared_rows.h"

namespace grivolt::monopl {

using rule_values::A;
using rule_values::P;
using rule_values::X;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmGrivoltMonoPL_a";

// User papers (edges in 0.1 mm) that may be folded.
inline constexpr PaperWindow kFolioUserPaper{2100, 3300, 2794, 4572};

// Folding values FoldingNone, FoldingFolio, FoldingFolioMulti.
inline constexpr Arg kFoldingCols[] = {0, 4, 5};

// 13. Folding needs an explicit output size of the list, or a user paper the helper marks.
inline constexpr RuleInput kOutFoldingIn[] = {{262}, {8}, {4097}};
inline constexpr LONG kFoldedSizes[] = {8, 12, 9, 280, 1, 5, 14, 276, 3, 260, 285, 257, 282, 44, 281, 261};
inline constexpr auto kOutFoldingRows = GeneratedRows<5, 38>([](auto line) {
  line({kSameAsPaperSize, X, A, P, P});
  for (LONG s : kFoldedSizes) line({s, X, A, A, A});
  for (LONG code : kUserSizes) line({code, X, A, UserFlag(code), UserFlag(code)});
  line({X, X, A, P, P});
});
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{
    "CSR_OUTPAPERtoFOLDING", kOwner, kOutFoldingIn, kFoldingCols, kOutFoldingRows, P, nullptr, {},
    SlotFlags<&CQvDdmGrivoltMonoPL_a::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION>};

// 14. Folding without a poster; multi-sheet folding also with a booklet (columns None, Poster, Booklet).
inline constexpr Arg kComposeFoldRows[] = {
    4, A, P, P,
    5, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, production::kComposeFoldIn,
                                                   kComposeCols, kComposeFoldRows, A};

// 15. The Fold mode not on ROM version 1.
inline constexpr RuleInput kRomFoldIn[] = {{1029}, {4112}};
inline constexpr Arg kRomFoldRows[] = {
    1, 1, P,
    2, 1, A,
};
inline constexpr RuleSpec CSR_ROMVERSIONtoFOLDINGMULTI{"CSR_ROMVERSIONtoFOLDINGMULTI", kOwner, kRomFoldIn, {},
                                                       kRomFoldRows, A};

// 16. No OHP insert sheets with folding (columns insert sheets on, off).
inline constexpr RuleInput kFoldInterleafIn[] = {{4097}, {481}};
inline constexpr Arg kFoldInterleafCols[] = {1, 0};
inline constexpr Arg kFoldInterleafRows[] = {
    0, A, A,
    4, P, A,
    5, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, kFoldInterleafIn,
                                                      kFoldInterleafCols, kFoldInterleafRows, P};

// 17. With automatic booklet partition and no staple, no folding by the saddle stapler.
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD{"CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD",
                                                                    kOwner, language::kPartitionFoldIn, {},
                                                                    language::kPartitionFoldRows, A};

// 18. Folding not from Tray3, Tray4 or Tray6.
inline constexpr Arg kFoldTrayRows[] = {
    7,   A, A, A,
    1,   A, A, A,
    3,   A, A, A,
    2,   A, P, P,
    257, A, P, P,
    4,   A, A, A,
    11,  A, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, production::kFoldTrayIn,
                                                kFoldingCols, kFoldTrayRows, P};

// 19, 20. Saddle stitching (4112 = 2) and the Fold mode (4112 = 1) refuse special papers: from the manual feed
// by the paper type, from "Auto" by the type for automatic selection.
inline constexpr RuleInput kBinSaddleIn[] = {{388}, {4102}, {265}, {4112}};
template <LONG Mode, LONG... Types>
struct ManualTypes {
  template <LONG... AutoTypes>
  static constexpr auto rows = GeneratedRows<5, sizeof...(Types) + sizeof...(AutoTypes)>([](auto line) {
    for (LONG t : {Types...}) line({t, X, 4, Mode, P});
    for (LONG t : {AutoTypes...}) line({X, t, 7, Mode, P});
  });
};
inline constexpr auto kStitchTypeRows = ManualTypes<2, 9, 58, 54, 55, 3, 22, 56>::rows<3, 22, 56>;
inline constexpr auto kFoldTypeRows = ManualTypes<1, 1, 2, 3, 56, 9, 58, 54, 55>::rows<3, 56, 1>;
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kOwner,
                                                                kBinSaddleIn, {}, kStitchTypeRows, A};
inline constexpr RuleSpec CSR_INPUTBINtoFINISHINGFOLD{"CSR_INPUTBINtoFINISHINGFOLD", kOwner, kBinSaddleIn, {},
                                                      kFoldTypeRows, A};

// 21 to 24. Saddle stitching, the Yes and Fold modes and their front cover only from Auto, Tray1, Tray2 and
// Tray5; the back cover and insert sheets so only for saddle stitching.
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{
    "CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner, language::kSaddleSourceIn, language::kSaddleSourceCols,
    language::kSaddleSourceRows<false>, A};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, language::kSaddleFrontIn, language::kCoverTrayCols,
    language::kSaddleFrontRows<false>, A};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, production::kSaddleBackIn, language::kCoverTrayCols,
    language::kSaddleCoverRows<false>, A};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, production::kSaddleInsertIn, language::kCoverTrayCols,
    language::kSaddleCoverRows<false>, A};

// 25. With a cover or insert sheet from the manual feed, its paper type limits the Yes and Fold modes;
// otherwise the helper allows.
inline constexpr RuleInput kCoverModeIn[] = {{388}, {4112}};
inline constexpr auto kCoverModeRows = GeneratedRows<3, 15>([](auto line) {
  for (LONG t : {3, 22, 56, 9, 58, 54, 55}) line({t, 2, P});
  for (LONG t : {1, 2, 3, 56, 9, 58, 54, 55}) line({t, 1, P});
});
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, kCoverModeIn,
                                                          {}, kCoverModeRows, A, NoCoverFromManualFeed};

// 26. The Yes and Fold modes deliver only to the booklet tray (columns 23, Finisher, BookletTray).
inline constexpr RuleInput kModeBinIn[] = {{4112}, {266}};
inline constexpr Arg kModeBinCols[] = {23, 12, 21};
inline constexpr Arg kModeBinRows[] = {
    2, P, P, A,
    1, P, P, A,
};
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kOwner, kModeBinIn,
                                                        kModeBinCols, kModeBinRows, A};

// 27. Folding not to the high-capacity stacker (columns NotSpecified, HighCapacityStacker).
inline constexpr RuleInput kFoldStackerIn[] = {{4097}, {444}};
inline constexpr Arg kFoldStackerCols[] = {0, 1};
inline constexpr Arg kFoldStackerRows[] = {
    0, A, A,
    4, A, P,
    5, A, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBINSELECTION{"CSR_FOLDINGtoOUTBINSELECTION", kOwner, kFoldStackerIn,
                                                       kFoldStackerCols, kFoldStackerRows, A};

// 28, 29. Folding takes no staple and no punch; saddle stitching only with multi-sheet folding (columns
// FoldingFolio, FoldingFolioMulti).
inline constexpr Arg kFoldedCols[] = {4, 5};
inline constexpr auto kFoldStapleRows = GeneratedRows<3, 11>([](auto line) {
  for (LONG s = 1; s <= 10; ++s) line({s, P, P});
  line({11, P, A});
});
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, production::kFoldStapleIn, kFoldedCols,
                                              kFoldStapleRows, A};
inline constexpr auto kFoldPunchRows = GeneratedRows<3, 5>([](auto line) {
  for (LONG p = 1; p <= 5; ++p) line({p, P, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, production::kFoldPunchIn, kFoldedCols,
                                             kFoldPunchRows, A};

// 30. Folio folding takes no cover and no insert sheet.
inline constexpr RuleInput kFoldCoverIn[] = {{4097}, {404}, {405}, {406}};
using common::kFoldCoverRows;
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldCoverIn, {}, kFoldCoverRows, A};

// 31. No staple on a poster; on a booklet only saddle stitching.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, kComposeCols,
                                                              language::kComposeStapleRows, P};

// 32. A saddle-stitched booklet has at most the device's number of sheets (1062); absent attributes read -1.
int StitchedBookletWithinDevice(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}, A,
                                                    StitchedBookletWithinDevice};

// 33, 34. Switched off.
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING{
    "CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{"CSR_OUTPAPERtoSADDLESTICH", kOwner, {}, {}, {}};

// ---- device-option converters: each resets the settings a missing option makes impossible, and answers 1

// Without the large tray (810 = 0): "Tray6" becomes "Auto" as paper source and OHP insert-sheet tray, "Tray1"
// as cover and insert-sheet tray.
class DEVAC_LargeTray : public CAttrConverter {
 public:
  explicit DEVAC_LargeTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_LargeTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// On a ROM version other than 2: the Fold mode off, and its folding with it.
class DEVAC_ROMVERSION : public CAttrConverter {
 public:
  explicit DEVAC_ROMVERSION(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_ROMVERSION") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a finisher (807 = 0): the finisher bin and the stacker back to the main tray, and stapling,
// punching, the saddle stapler and folding off.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the booklet tray (794 = 0): saddle stitching, the saddle stapler and folding off, to bin 23.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace grivolt::monopl
