// The constraint rules of CQvDdmPontisk_a: the custom size, trays, duplex, stapling and output trays by the
// effective paper size, then folding, saddle stitching, covers, insert sheets and the booklet against each
// other. Rows that an earlier generation declares alike are taken from it.
#pragma once

#include <array>

#include "settingslib/models/dorvel/dorvel_mainte_rules.h"
#include "settingslib/models/dorvel/dorvel_rules.h"
#include "settingslib/models/dorvel/dorvel_vup_rules.h"
#include "settingslib/models/frelsk/frelskpl2_rules.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace pontisk {

using namespace rule_values;
using dorvel::mainte::EachRow;

inline constexpr const char* kOwner = "CQvDdmPontisk_a";
inline constexpr LONG kCustomSize = 256;

// ---- the custom size, trays, duplex, stapling and output trays

inline constexpr RuleSpec CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE{
    "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", kOwner, dorvel::vup::kCustomEdgesIn, {}, {}, A,
    dorvel::vup::CustomEdgesSwapped};

// Trays Auto, Tray1 to Tray4, Tray3Large, Tray4Large and Tray5 by the effective size, as the Dorvel version-up
// generation has them: user papers 1 to 20 at flags 0 to 19, the custom size at flag 20.
inline constexpr FlagProvider kTrayFlags =
    JoinFlags<SlotFlags<&CQvDdmFrelsk_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<FactFlag<&CQvDdmPontisk_a::PAPERSOURCEtoPAPERSIZE_USERPAPER>, 20>>;
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, dorvel::vup::kSourceSizeIn, dorvel::kInsertTrayCols,
    dorvel::vup::kSourceSizeRows, P, nullptr, {}, kTrayFlags};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERSIZE{
    "CSR_OHPINSERTSHEETBINtoPAPERSIZE", kOwner, dorvel::kInsertTraySizeIn, dorvel::kInsertTrayCols,
    dorvel::vup::kInsertSizeRows, P, rule_hooks::AllowedWhenOff<481>, {}, kTrayFlags,
    FlagCall::BeforeHook};
// Each cover has its own tray rules.
inline constexpr RuleSpec CSR_PAPERSIZEtoCOVERBIN{"CSR_PAPERSIZEtoCOVERBIN", kOwner, {}, {}, {}};

// Two-sided printing (None, LongEdge, ShortEdge) refused for small, wide and postcard sizes and envelopes, and
// for user papers (flags 0 to 19) and the custom size (flag 20) outside the two-sided window.
inline constexpr LONG kOneSidedSizes[] = {70, 88, 260, 261, 278, 279, 43, 73, 82};
inline constexpr LONG kCustomSizeList[] = {kCustomSize};
inline constexpr auto kDuplexSameAsPaperSizes =
    words::Rows(words::Rows(kOneSidedSizes, kCustomSizeList), words::kUserSizes);
inline constexpr auto kDuplexOutputSizes = words::Rows(kOneSidedSizes, words::kUserSizes);
constexpr std::array<LONG, 3> DuplexResults(LONG size) {
  if (size == kCustomSize) return {A, Flag(20), Flag(20)};
  if (words::IsUserSize(size)) return {A, UserFlag(size), UserFlag(size)};
  return {A, P, P};
}
inline constexpr auto kDuplexRows =
    dorvel::vup::SizeRunRows<kDuplexSameAsPaperSizes, kDuplexOutputSizes, 3>(DuplexResults);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, dorvel::vup::kDuplexIn, dorvel::vup::kDuplexCols, kDuplexRows, A, nullptr, {},
    JoinFlags<SlotFlags<&CQvDdmFrelsk_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<FactFlag<&CQvDdmPontisk_a::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER>, 20>>};

// Staple positions by pages per sheet and orientation: no staple and the mixed sizes first; then, by the
// finisher type (807, read once), the rows of finisher 3 with the flags of the staple mask or those of any other
// finisher with the flags of the staple class, asked at the first corner row.
void StapleMaskFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
void StapleClassFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr RuleGroup kStapleGroups[] = {
    {807, 3, dorvel::vup::kStapleFinisher3Rows, nullptr, StapleMaskFlags},
    {0, 0, dorvel::vup::kStapleRows, nullptr, StapleClassFlags}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, dorvel::vup::kStapleIn, dorvel::vup::kOrientationCols,
    dorvel::vup::kStapleFreeRows, P, nullptr, kStapleGroups, nullptr, FlagCall::AtFirstFlagRow, nullptr,
    GroupCall::AfterOwnRows};

// Corner staples with finisher 1 need an output size of their own among eleven.
inline constexpr RuleSpec CSR_OUTPAPERtoSTAPLE{"CSR_OUTPAPERtoSTAPLE", kOwner, dorvel::vup::kOutStapleIn, {}, {}, A,
                                               nullptr, dorvel::vup::kOutStapleGroups};

// Output trays by the effective size: with finisher 3 user papers by the finisher's (flags 0 to 19) and the
// main tray's (20 to 39) windows and the custom size by the finisher's (flag 41).
void OutBinFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr RuleSpec CSR_OUTBINtoOUTPAPER{"CSR_OUTBINtoOUTPAPER", kOwner, dorvel::vup::kOutBinIn,
                                               dorvel::vup::kOutBinCols, {}, P, nullptr, dorvel::vup::kOutBinGroups,
                                               OutBinFlags};

// Postcards, envelopes, 4X6 and 5X7 on thick paper only; SRA3 not on thin, transparent, label or reversed
// plain paper; the custom size and user papers 1 to 19 not on transparencies.
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kOwner, {}, {}, {}, A,
                                                  dorvel::vup::PaperTypeByEffectiveSize};

// ---- folding, saddle stitching and the covers' trays

using dorvel::mainte::kFoldCols;
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, dorvel::mainte::kFoldSourceIn, {},
                                                dorvel::mainte::kFoldSourceRows};

// No saddle stitching with a cover or insert sheet from the large trays.
inline constexpr Arg kSaddleFromLargeTrayRows[] = {
    11, 1, 261, P,
    11, 1, 262, P,
};
inline constexpr RuleInput kSaddleFrontCoverIn[] = {{320}, {404}, {407}};
inline constexpr RuleInput kSaddleBackCoverIn[] = {{320}, {405}, {408}};
inline constexpr RuleInput kSaddleInsertSheetIn[] = {{320}, {406}, {409}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoCOVERBIN{"CSR_STAPLE_SADDLE_STITCHINGtoCOVERBIN", kOwner,
                                                                kSaddleFrontCoverIn, {}, kSaddleFromLargeTrayRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, kSaddleBackCoverIn, {}, kSaddleFromLargeTrayRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kSaddleInsertSheetIn, {}, kSaddleFromLargeTrayRows};

// A cover or insert sheet from the large trays takes the double staples the page's turn and orientation allow
// (flag 0).
inline constexpr Arg kLargeTrayStapleRows[] = {
    1, 261, Flag(0),
    1, 262, Flag(0),
};
inline constexpr FlagProvider kDoubleStapleFits = FactFlag<&CQvDdmPontisk_a::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr RuleInput kFrontCoverTrayIn[] = {{404}, {407}};
inline constexpr RuleInput kBackCoverTrayIn[] = {{405}, {408}};
inline constexpr RuleInput kInsertSheetTrayIn[] = {{406}, {409}};
inline constexpr RuleSpec CSR_COVERBINtoSTAPLEPOSITION{"CSR_COVERBINtoSTAPLEPOSITION", kOwner, kFrontCoverTrayIn,
                                                       {}, kLargeTrayStapleRows, A, nullptr, {}, kDoubleStapleFits};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                            kBackCoverTrayIn, {}, kLargeTrayStapleRows, A, nullptr,
                                                            {}, kDoubleStapleFits};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              kInsertSheetTrayIn, {}, kLargeTrayStapleRows, A,
                                                              nullptr, {}, kDoubleStapleFits};

inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, dorvel::mainte::kOutFoldIn, {},
                                                dorvel::mainte::kOutFoldRows};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLEPOSITION{"CSR_FOLDINGtoSTAPLEPOSITION", kOwner,
                                                      dorvel::mainte::kFoldStapleIn, kFoldCols,
                                                      dorvel::mainte::kFoldStapleRows};

// ---- page composition, stamps and covers

inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{
    "CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner, dorvel::mainte::kComposeStapleIn, dorvel::mainte::kComposeCols,
    dorvel::mainte::kComposeStapleRows};

// No poster while a stamp text is set.
int WithoutStampText(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kComposeStampIn[] = {{321}, {297}};
inline constexpr Arg kPosterStampRows[] = {
    1, X, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kComposeStampIn, {},
                                                     kPosterStampRows, A, WithoutStampText};

// A booklet takes neither a back cover nor an insert sheet.
inline constexpr RuleInput kComposeCoverIn[] = {{321}, {405}, {406}};
inline constexpr Arg kBookletCoverRows[] = {
    2, 1, X, P,
    2, X, 1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoCOVERTYPE{"CSR_PAGECOMPOSETYPEtoCOVERTYPE", kOwner, kComposeCoverIn,
                                                         {}, kBookletCoverRows};

inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, dorvel::mainte::kFoldBinIn,
                                              dorvel::mainte::kFoldBinCols, dorvel::mainte::kFoldBinRows};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCHPOSITION{"CSR_FOLDINGtoPUNCHPOSITION", kOwner,
                                                     dorvel::mainte::kFoldPunchIn, {},
                                                     dorvel::mainte::kFoldPunchRows, P};

// Folio folding takes no cover of any kind.
inline constexpr RuleInput kFoldCoverIn[] = {{404}, {405}, {406}, {4097}};
inline constexpr Arg kFoldCoverRows[] = {
    1, X, X, 4, P,
    X, 1, X, 4, P,
    X, X, 1, 4, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldCoverIn, {}, kFoldCoverRows};

inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, dorvel::mainte::kFoldTypeIn,
                                                 kFoldCols, dorvel::mainte::kFoldTypeRows};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPEAPS{"CSR_FOLDINGtoPAPERTYPEAPS", kOwner,
                                                    dorvel::mainte::kFoldAutoTypeIn, kFoldCols,
                                                    dorvel::mainte::kFoldAutoTypeRows};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFOLDING{"CSR_PAGECOMPOSETYPEtoFOLDING", kOwner,
                                                       dorvel::mainte::kComposeFoldIn, kFoldCols,
                                                       dorvel::mainte::kComposeFoldRows};

// A cover or insert sheet and the interleaved sheets not from one tray.
bool FrontCoverTrayIsInsertTray(CMemberLists& owner, CAttrSet& set);
bool BackCoverTrayIsInsertTray(CMemberLists& owner, CAttrSet& set);
bool InsertSheetTrayIsInsertTray(CMemberLists& owner, CAttrSet& set);
inline constexpr Arg kSameTrayRows[] = {
    1, 1, P,
};
inline constexpr RuleGroup kFrontCoverSameTray[] = {{0, 0, kSameTrayRows, FrontCoverTrayIsInsertTray}, {0, 0, {}}};
inline constexpr RuleGroup kBackCoverSameTray[] = {{0, 0, kSameTrayRows, BackCoverTrayIsInsertTray}, {0, 0, {}}};
inline constexpr RuleGroup kInsertSheetSameTray[] = {{0, 0, kSameTrayRows, InsertSheetTrayIsInsertTray},
                                                     {0, 0, {}}};
inline constexpr RuleInput kFrontCoverInsertIn[] = {{404}, {481}};
inline constexpr RuleInput kBackCoverInsertIn[] = {{405}, {481}};
inline constexpr RuleInput kInsertSheetInsertIn[] = {{406}, {481}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                               kFrontCoverInsertIn, {}, {}, A, nullptr,
                                                               kFrontCoverSameTray};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                              kBackCoverInsertIn, {}, {}, A, nullptr,
                                                              kBackCoverSameTray};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner,
                                                             kInsertSheetInsertIn, {}, {}, A, nullptr,
                                                             kInsertSheetSameTray};

inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner,
                                                      dorvel::mainte::kFoldInsertIn, {},
                                                      dorvel::mainte::kFoldInsertRows};

// A booklet with a front cover takes no booklet partition.
inline constexpr RuleInput kCoverPartitionIn[] = {{321}, {446}, {404}};
inline constexpr Arg kCoverPartitionRows[] = {
    2, 0, 1, A,
    2, 1, 1, P,
    2, 2, 1, P,
};
inline constexpr RuleSpec CSR_COVERTYPEtoBOOKLETPARTITION{"CSR_COVERTYPEtoBOOKLETPARTITION", kOwner,
                                                          kCoverPartitionIn, {}, kCoverPartitionRows};

// An insert sheet needs an insert position.
int WithInsertPosition(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInsertPositionIn[] = {{406}, {409}, {415}};
inline constexpr Arg kInsertWithoutPositionRows[] = {
    1, X, X, P,
};
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS{"CSR_INSERTSHEETtoINSERTSHEETPOS", kOwner,
                                                          kInsertPositionIn, {}, kInsertWithoutPositionRows, A,
                                                          WithInsertPosition};

// A poster takes no cover.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD{
    "CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD", kOwner, dorvel::mainte::kPartitionFoldIn, {},
    dorvel::mainte::kPartitionFoldRows};

// ---- covers from the bypass tray

// With a cover from Tray5: heavy and coated types take every staple but saddle stitching with finisher 3;
// thin, transparent, label and the second coated types, and any type with another finisher, no staple.
inline constexpr Arg kNoStapleRow[] = {
    X, A, P, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr RuleGroup kCoverTypeStapleGroups[] = {{807, 3, frelsk::pl2::kCoverTypeStapleRows},
                                                       {0, 0, kNoStapleRow}};
inline constexpr RuleSpec CSR_COVERTYPEtoSTAPLEPOSITION{
    "CSR_COVERTYPEtoSTAPLEPOSITION", kOwner, frelsk::pl2::kCoverTypeStapleIn, frelsk::pl2::kStapleCols, {}, A,
    frelsk::pl2::kCoverTray5, kCoverTypeStapleGroups};
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{
    "CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, dorvel::mainte::kCoverSaddleIn, {}, dorvel::mainte::kCoverSaddleRows,
    A, frelsk::pl2::kCoverTray5};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner,
                                                      frelsk::pl2::kCoverPunchIn, frelsk::pl2::kPunchCols,
                                                      frelsk::pl2::kCoverPunchRows, A, frelsk::pl2::kCoverTray5};

inline constexpr RuleSpec CSR_MANUAL_BINtoOUTPUT_SELECTION{"CSR_MANUAL_BINtoOUTPUT_SELECTION", kOwner,
                                                           dorvel::mainte::kManualOutputIn, frelsk::kOutputCols,
                                                           dorvel::mainte::kManualOutputRows};

// ---- inherited rules this class switches off

inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner, {},
                                                                {}, {}};
inline constexpr RuleSpec CSR_USE_SADDLESTAPLERtoOUTBIN{"CSR_USE_SADDLESTAPLERtoOUTBIN", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOVERTYPE{"CSR_PRINTTYPEtoCOVERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING{
    "CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kOwner, {},
                                                                {}, {}};
inline constexpr RuleSpec CSR_COVERBIN_MANUALtoPUNCHPOSITION{"CSR_COVERBIN_MANUALtoPUNCHPOSITION", kOwner, {}, {},
                                                             {}};
inline constexpr RuleSpec CSR_COVERBIN_MANUALtoSTAPLEPOSITION{"CSR_COVERBIN_MANUALtoSTAPLEPOSITION", kOwner, {}, {},
                                                              {}};
inline constexpr RuleSpec CSR_COVERTYPEtoCOPIES{"CSR_COVERTYPEtoCOPIES", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERTYPE{"CSR_PAPERSOURCEtoPAPERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERTYPEAPS{"CSR_PAPERSOURCEtoPAPERTYPEAPS", kOwner, {}, {}, {}};

// The fax drivers' paper-type rule, switched off.
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE_FAX{"CSR_OUTPAPERtoPAPERTYPE", "CQvDdmPontisk_aFAX", {}, {}, {}};
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE_PLFAX{"CSR_OUTPAPERtoPAPERTYPE", "CQvDdmPontiskPLFAX", {}, {}, {}};

// ---- the staple and user-paper facts

inline constexpr PaperWindow kTrayWindow{1480, 2970, 2100, 4320};
inline constexpr PaperWindow kDuplexWindow{1400, 2970, 1480, 4320};

}  // namespace pontisk
