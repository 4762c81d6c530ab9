// The constraint rules and device-option members of CQvDdmDorvel_a.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/frelsk/frelskpl2_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/words.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/value_kit.h"

namespace dorvel {

using namespace rule_values;
using value_tests::OneOf;

inline constexpr const char* kOwner = "CQvDdmDorvel_a";

// ---- paper, trays, insert sheets and covers

// Insert sheets only with one copy.
inline constexpr RuleInput kInsertCopiesIn[] = {{481}, {12}};
inline constexpr Arg kInsertCopiesRows[] = {
    0, X, A,
    1, 1, A,
};
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES{"CSR_OHPPRINTtoCOPIES", kOwner, kInsertCopiesIn, {}, kInsertCopiesRows, P};

// User papers within the family's paper limits (flags 0 to 19).
inline constexpr RuleInput kUserPaperIn[] = {{262}, {8}};
inline constexpr auto kUserPaperRows = [] {
  std::array<Arg, 2 * std::size(words::kUserSizes) * 3> rows{};
  size_t at = 0;
  for (LONG size : words::kUserSizes)
    for (const Arg& a : {Arg(words::kSameAsPaperSize), Arg(size), Arg(UserFlag(size))}) rows[at++] = a;
  for (LONG size : words::kUserSizes)
    for (const Arg& a : {Arg(size), Arg(X), Arg(UserFlag(size))}) rows[at++] = a;
  return rows;
}();
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, kUserPaperIn, {}, kUserPaperRows, A, nullptr, {},
    SlotFlags<&CQvDdmDorvel_a::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION, 0>};

// Insert sheets and covers by the effective size and their tray: the sizes of the rows, in row order, and the
// trays Auto, Tray1 to Tray4, Tray3Large, Tray4Large and Tray5.
inline constexpr LONG kNamedTraySizes[] = {270, 66, 8,   12,  9,   13, 11, 88, 70,  43,  73, 261, 258, 257, 1,
                                           5,   278, 279, 6, 7,   259, 280, 14, 44, 277, 276, 3,  260, 281, 82};
inline constexpr auto kTraySizes = words::Rows(kNamedTraySizes, words::kUserSizes);
inline constexpr LONG kNoTraySizes[] = {270, 66, 277};
inline constexpr LONG kAnyTraySizes[] = {9, 13, 1};
inline constexpr LONG kStandardTraySizes[] = {8, 12, 11, 258, 257, 5, 6, 259, 14, 3};
constexpr std::array<LONG, 8> TraySizeResults(LONG size) {
  if (OneOf(size, kNoTraySizes)) return {P, P, P, P, P, P, P, P};
  if (OneOf(size, kAnyTraySizes)) return {A, A, A, A, A, A, A, A};
  if (OneOf(size, kStandardTraySizes)) return {A, A, A, A, A, P, P, A};
  if (words::IsUserSize(size)) {
    const LONG f = UserFlag(size);
    return {f, f, f, f, f, P, P, A};
  }
  return {P, P, P, P, P, P, P, A};
}
constexpr std::array<LONG, 7> CoverTraySizeResults(LONG size) {
  const auto r = TraySizeResults(size);
  return {r[1], r[2], r[3], r[4], r[5], r[6], r[7]};
}
// Without insert sheets (481 is 0), or without a cover (332 is 0), any size and tray, once the user papers'
// tray flags were asked as the rows would ask them (count 0: the family's operation walks all twenty).
inline constexpr FlagProvider kStandardTrayFlags =
    SlotFlags<&CQvDdmFrelsk_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION, 0>;
inline constexpr RuleInput kInsertTraySizeIn[] = {{262}, {8}, {389}};
inline constexpr Arg kInsertTrayCols[] = {7, 1, 3, 2, 257, 261, 262, 4};
inline constexpr auto kInsertTraySizeRows = EffectiveSizeRows<kTraySizes, 0, 8>(kSameAsPaperFirst, {}, TraySizeResults);
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERSIZE{
    "CSR_OHPINSERTSHEETBINtoPAPERSIZE", kOwner, kInsertTraySizeIn, kInsertTrayCols, kInsertTraySizeRows, P,
    rule_hooks::AllowedWhenOff<481>, {}, kStandardTrayFlags,
    FlagCall::BeforeHook};
inline constexpr RuleInput kCoverTraySizeIn[] = {{262}, {8}, {333}};
inline constexpr Arg kCoverTrayCols[] = {1, 3, 2, 257, 261, 262, 4};
inline constexpr auto kCoverTraySizeRows =
    EffectiveSizeRows<kTraySizes, 0, 7>(kSameAsPaperFirst, {}, CoverTraySizeResults);
inline constexpr RuleSpec CSR_PAPERSIZEtoCOVERBIN{
    "CSR_PAPERSIZEtoCOVERBIN", kOwner, kCoverTraySizeIn, kCoverTrayCols, kCoverTraySizeRows, P,
    rule_hooks::AllowedWhenOff<332>, {}, kStandardTrayFlags,
    FlagCall::BeforeHook};

// Insert sheets from Auto need the automatic paper type OHP, from Tray5 the paper type OHP: both types are read
// first, then the "Auto" row (with the automatic type) and the "Tray5" row (with the paper type) are tried.
int InsertSheetsNeedOhp(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kTypeInsertIn[] = {{265}, {388}, {4102}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kTypeInsertIn, {}, {},
                                                        A, InsertSheetsNeedOhp};

// No insert sheets from Tray5 on OHP paper.
inline constexpr RuleInput kInsertTrayTypeIn[] = {{389}, {481}, {388}};
inline constexpr Arg kInsertTrayTypeRows[] = {
    4, 1, 3, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwner,
                                                           kInsertTrayTypeIn, {}, kInsertTrayTypeRows};

// Insert sheets one-sided only, and not with offset stacking.
inline constexpr Arg kInsertCols[] = {1, 0};
inline constexpr RuleInput kDuplexInsertIn[] = {{16}, {481}};
inline constexpr Arg kDuplexInsertRows[] = {
    1, A, A,
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, kDuplexInsertIn, kInsertCols,
                                                     kDuplexInsertRows, P};
inline constexpr RuleInput kOffsetInsertIn[] = {{331}, {481}};
inline constexpr Arg kOffsetInsertRows[] = {
    0, A, A,
    1, P, A,
    2, P, A,
};
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET{"CSR_OFFSETCATCHtoOHPINSERTSHEET", kOwner, kOffsetInsertIn,
                                                          kInsertCols, kOffsetInsertRows, P};

// Insert sheets not from the tray that feeds the paper (but Auto), nor from the cover's tray: both trays are read
// first, then the row of that tray is tried.
int InsertSheetsFromThePaperTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kSourceInsertIn[] = {{265}, {389}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kOwner, kSourceInsertIn,
                                                          {}, {}, A, InsertSheetsFromThePaperTray};
bool CoverAndInsertTraysEqual(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kCoverInsertIn[] = {{332}, {481}};
inline constexpr Arg kCoverInsertRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleGroup kCoverInsertGroups[] = {{0, 0, kCoverInsertRows, CoverAndInsertTraysEqual}, {0, 0, {}}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                               kCoverInsertIn, {}, {}, A, nullptr,
                                                               kCoverInsertGroups};

// A cover on a booklet refuses its partition.
inline constexpr RuleInput kCoverPartitionIn[] = {{332}, {321}, {446}};
inline constexpr Arg kCoverPartitionRows[] = {
    1, 2, 1, P,
    2, 2, 1, P,
    1, 2, 2, P,
    2, 2, 2, P,
};
inline constexpr RuleSpec CSR_COVERTYPEtoBOOKLETPARTITION{"CSR_COVERTYPEtoBOOKLETPARTITION", kOwner,
                                                          kCoverPartitionIn, {}, kCoverPartitionRows};

// ---- finishing, layout, controller version and device options

// A binding margin excludes mixed-size printing and print position adjustment; so do poster and booklet.
inline constexpr LONG kMarginRowSides[] = {0, 1, 2, 3, 7, 4, 5, 6, 8};
template <size_t N>
constexpr auto MarginRows(const LONG (&sides)[N], std::array<LONG, 2> none, std::array<LONG, 2> other) {
  std::array<Arg, N * 3> rows{};
  size_t at = 0;
  for (LONG side : sides) {
    rows[at++] = side;
    for (LONG r : side == 0 ? none : other) rows[at++] = r;
  }
  return rows;
}
inline constexpr RuleInput kMarginMixIn[] = {{267}, {498}};
inline constexpr Arg kOnOffCols[] = {1, 0};
inline constexpr auto kMarginMixRows = MarginRows(kMarginRowSides, {A, A}, {P, A});
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT{"CSR_MARGINSIDEtoMIXSIZEPRINT", kOwner, kMarginMixIn, kOnOffCols,
                                                       kMarginMixRows, P};
inline constexpr RuleInput kMarginPositionIn[] = {{267}, {4106}};
inline constexpr Arg kOffOnCols[] = {0, 1};
inline constexpr auto kMarginPositionRows = MarginRows(kMarginRowSides, {A, A}, {A, P});
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner, kMarginPositionIn,
                                                        kOffOnCols, kMarginPositionRows, P};
inline constexpr RuleInput kComposePositionIn[] = {{321}, {4106}};
inline constexpr Arg kComposePositionRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner,
                                                          kComposePositionIn, kOffOnCols, kComposePositionRows, P};

// Offset stacking by set on the offset tray without the hard disk needs no collation.
inline constexpr RuleInput kOffsetCollateIn[] = {{770}, {18}, {771}, {331}};
inline constexpr Arg kOffsetCollateRows[] = {
    1, 1, 0, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETCATCHtoCOLLATE{"CSR_OFFSETCATCHtoCOLLATE", kOwner, kOffsetCollateIn, {},
                                                   kOffsetCollateRows};

// Mixed-size stapling or punching needs "SameAsPaperSize" and one of the eight mixable sizes.
inline constexpr LONG kMixableSizes[] = {8, 9, 12, 13, 3, 1, 258, 257};
inline constexpr auto kMixSizeRows = common::MixSizeRows(kMixableSizes);
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, common::kMixSizeIn, {},
                                                        kMixSizeRows, P, common::NoMixedPosition};

// MixSize2 stapling or mixed-size punching: not long-edge on the large mixable sizes, not short-edge on the
// small ones.
inline constexpr std::pair<LONG, LONG> kMixDuplexRefused[] = {{8, 2}, {12, 2}, {9, 3}, {13, 3},
                                                              {258, 3}, {257, 2}, {1, 3}, {3, 2}};
inline constexpr RuleInput kMixDuplexIn[] = {{320}, {341}, {262}, {8}, {16}};
inline constexpr auto kMixDuplexRows = [] {
  std::array<Arg, 2 * std::size(kMixDuplexRefused) * 6> rows{};
  size_t at = 0;
  for (const auto& [staple, punch] : {std::pair<Arg, Arg>{10, X}, std::pair<Arg, Arg>{X, 5}})
    for (const auto& [size, duplex] : kMixDuplexRefused)
      for (const Arg& a : {staple, punch, Arg(words::kSameAsPaperSize), Arg(size), Arg(duplex), Arg(P)})
        rows[at++] = a;
  return rows;
}();
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                               kMixDuplexIn, {}, kMixDuplexRows};

// Mixed-size positions from Auto or Tray5 only.
inline constexpr auto kMixSourceRows = common::MixPositionRows(frelsk::pl2::kTraySources);
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 frelsk::pl2::kMixSourceIn, {}, kMixSourceRows};

// No punching of thin, superthick, transparent, label and coated types from Tray5, nor of thin and OHP by
// automatic selection.
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {4102}, {388}, {341}};
inline constexpr Arg kPunchCols[] = {0, 1, 2, 3, 4, 5};
inline constexpr Arg kPunchTypeRows[] = {
    4, X,  12, A, P, P, P, P, P,
    4, X,  2,  A, P, P, P, P, P,
    4, X,  8,  A, P, P, P, P, P,
    4, X,  3,  A, P, P, P, P, P,
    4, X,  9,  A, P, P, P, P, P,
    4, X,  29, A, P, P, P, P, P,
    4, X,  30, A, P, P, P, P, P,
    7, 12, X,  A, P, P, P, P, P,
    7, 3,  X,  A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPE{"CSR_PUNCHPOSITIONtoPAPERTYPE", kOwner, kPunchTypeIn, kPunchCols,
                                                       kPunchTypeRows};

// Punched output to the main tray of finisher 3 or the finisher bin, not to the face-up tray.
inline constexpr RuleInput kBinPunchIn[] = {{341}, {266}};
inline constexpr Arg kPunchBinCols[] = {1, 23, 12, 15, 21};
inline constexpr Arg kBinPunchRows[] = {
    0, A, A, A, A, A,
    1, P, A, A, P, P,
    2, P, A, A, P, P,
    3, P, A, A, P, P,
    4, P, A, A, P, P,
    5, P, A, A, P, P,
};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, kBinPunchIn, kPunchBinCols,
                                                    kBinPunchRows};
inline constexpr RuleInput kOutputPunchIn[] = {{341}, {444}};
inline constexpr Arg kOutputPunchRows[] = {
    0, A, A, A,
    1, A, A, P,
    2, A, A, P,
    3, A, A, P,
    4, A, A, P,
    5, A, A, P,
};
inline constexpr RuleSpec CSR_OUTPUTtoPUNCHPOSITION{"CSR_OUTPUTtoPUNCHPOSITION", kOwner, kOutputPunchIn,
                                                    frelsk::kOutputCols, kOutputPunchRows};

// A cover from Tray5: stapled only with finisher 3 on the thick and coated types (never saddle-stitched), and
// not punched on the thin, superthick, transparent, label and coated-2 types.
inline constexpr RuleInput kCoverStapleIn[] = {{332}, {333}, {388}, {320}};
inline constexpr Arg kStapleCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr LONG kStapledCoverTypes[] = {1, 2, 7, 8, 24, 25};
inline constexpr auto kCoverStapleFinisher3Rows = [] {
  std::array<Arg, 2 * 11 * 15> rows{};
  size_t at = 0;
  for (LONG cover : {1, 2})
    for (LONG type : {1, 2, 3, 7, 8, 9, 12, 24, 25, 29, 30}) {
      rows[at++] = cover;
      rows[at++] = 4;
      rows[at++] = type;
      const bool stapled = OneOf(type, kStapledCoverTypes);
      for (int s = 0; s <= 11; ++s) rows[at++] = s == 0 || (stapled && s <= 10) ? A : P;
    }
  return rows;
}();
inline constexpr Arg kCoverStapleRows[] = {
    1, 4, X, A, P, P, P, P, P, P, P, P, P, P, P,
    2, 4, X, A, P, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr RuleGroup kCoverStapleGroups[] = {{807, 3, kCoverStapleFinisher3Rows}, {0, 0, kCoverStapleRows}};
inline constexpr RuleSpec CSR_COVERBIN_MANUALtoSTAPLEPOSITION{"CSR_COVERBIN_MANUALtoSTAPLEPOSITION", kOwner,
                                                              kCoverStapleIn, kStapleCols, {}, A, nullptr,
                                                              kCoverStapleGroups};
inline constexpr RuleInput kCoverPunchIn[] = {{332}, {333}, {388}, {341}};
inline constexpr auto kCoverPunchRows = [] {
  std::array<Arg, 2 * 7 * 9> rows{};
  size_t at = 0;
  for (LONG cover : {1, 2})
    for (LONG type : {2, 3, 8, 9, 12, 29, 30})
      for (const Arg& a : {Arg(cover), Arg(4), Arg(type), Arg(A), Arg(P), Arg(P), Arg(P), Arg(P), Arg(P)})
        rows[at++] = a;
  return rows;
}();
inline constexpr RuleSpec CSR_COVERBIN_MANUALtoPUNCHPOSITION{"CSR_COVERBIN_MANUALtoPUNCHPOSITION", kOwner,
                                                             kCoverPunchIn, kPunchCols, kCoverPunchRows};

// The draw quality and the mailbox print type need controller version 2.
inline constexpr RuleInput kRomQualityIn[] = {{1029}, {390}};
inline constexpr RuleInput kRomPrintTypeIn[] = {{1029}, {334}};
inline constexpr Arg kRomVersionRows[] = {
    1, 3, P,
    3, 3, P,
};
inline constexpr RuleSpec CSR_ROMVERSIONtoPARAMETERTYPE{"CSR_ROMVERSIONtoPARAMETERTYPE", kOwner, kRomQualityIn, {},
                                                        kRomVersionRows};
inline constexpr RuleSpec CSR_ROMVERSIONtoPRINTTYPE{"CSR_ROMVERSIONtoPRINTTYPE", kOwner, kRomPrintTypeIn, {},
                                                    kRomVersionRows};

// Form making needs a form directory and a form name.
bool FormTextEmpty(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kFormNameIn[] = {{336}, {337}, {338}};
inline constexpr Arg kFormNameRows[] = {
    1, X, X, P,
};
inline constexpr RuleGroup kFormNameGroups[] = {{0, 0, kFormNameRows, FormTextEmpty}, {0, 0, {}}};
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME{"CSR_FORMDIRECTORY_REGFORMNAME", kOwner, kFormNameIn, {}, {}, A,
                                                        nullptr, kFormNameGroups};

// ---- device rules

inline constexpr RuleSpec DEVCSR_TrayModule{"DEVCSR_TrayModule", kOwner, frelsk::kTrayModuleIn, {},
                                            frelsk::kTrayModuleRows, P};
// The job-end mail needs its address.
bool ReportAddressEmpty(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kJobEndReportIn[] = {{1050}, {1051}};
inline constexpr Arg kJobEndReportRows[] = {
    1, X, P,
};
inline constexpr RuleGroup kJobEndReportGroups[] = {{0, 0, kJobEndReportRows, ReportAddressEmpty}, {0, 0, {}}};
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOwner, kJobEndReportIn, {}, {}, A, nullptr, kJobEndReportGroups};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, frelsk::pl2::kJobOwnerIn, {}, {}, A,
                                              frelsk::pl2::JobOwnerNamesGiven};

// ---- device converters: the print settings brought in line with the device options; each answers 1.

// Before controller version 2: no mailbox print type and no draw quality.
class DEVAC_ROMVERSION : public CAttrConverter {
 public:
  explicit DEVAC_ROMVERSION(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_ROMVERSION") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without a confidential user name: no stored or sample printing.
class DEVAC_CONFIDENTIALUSERNAME : public CAttrConverter {
 public:
  explicit DEVAC_CONFIDENTIALUSERNAME(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CONFIDENTIALUSERNAME") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Papers that the paper-size group lacks: the paper size to A4, the output size to "SameAsPaperSize".
inline constexpr LONG kSizeGroup1Lacks[] = {278, 6, 7, 259, 280, 257, 258, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 73, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 88, 43, 73, 257, 258, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    "DEVAC_PaperSizeGroup", size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>};

}  // namespace dorvel
