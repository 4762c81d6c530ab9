// The setting converters, constraint rules, device options and device rules of CQvDdmPontiskPL2: mailbox
// bins, 1200 dpi, dashed lines and the second form name.
#pragma once

#include <array>
#include <utility>

#include "settingslib/models/dorvel/dorvel_vup_rules.h"
#include "settingslib/models/frelsk/frelsk_print.h"
#include "settingslib/models/frelsk/frelskpl2_rules.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/models/pontisk/pontisk_print.h"
#include "settingslib/models/pontisk/pontisk_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/word_first_choice_kit.h"
#include "settingslib/rules/words.h"

namespace pontisk::pl2 {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmPontiskPL2";

// The values of item 1041 that allow duplex on postcards and the second form name.
inline constexpr LONG kFormModels[] = {842, 843, 844, 845, 846, 847, kListEnd};
inline constexpr LONG kSecondFormModels[] = {842, 843, 844, 845, 846, 847, 858, 859, 860, 861, 862, 863, kListEnd};

// ---- converters

// Output bins by the finisher: its main tray, the booklet tray and the usable mailbox bins with finisher 3.
class AC_OutBin : public CAttrConverter {
 public:
  explicit AC_OutBin(CMemberLists& owner) : CAttrConverter(owner, "AC_OutBin") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// The output destination of CQvDdmPontisk_a, and the usable mailbox bins with finisher 3.
class AC_OutputSelection : public pontisk::AC_OutputSelection {
 public:
  using pontisk::AC_OutputSelection::AC_OutputSelection;
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The resolution with 1200 dpi as well, compared after "600"; "Auto" asks the print mode and the guarantee
// at its word: 300 dpi in the normal print mode without the guarantee, else 600.
inline constexpr Arg kResAuto300Row[] = {
    "Auto", 300, 300, 0,
};
inline constexpr Arg kResRows[] = {
    "200",  200,  200,  2,
    "300",  300,  300,  1,
    "600",  600,  600,  3,
    "1200", 1200, 1200, 4,
    "Auto", 600,  600,  0,
};
inline constexpr ConverterSpec kResAuto300{"AC_Res", 1007, frelsk::kResT, kResAuto300Row,
                                           frelsk::kNormalUnguaranteed};
inline constexpr ConverterSpec kRes{"AC_Res", 1007, frelsk::kResT, kResRows};
inline constexpr ConverterChoice kResChoices[] = {{&kResAuto300}, {&kRes}};
inline constexpr ChoiceSpec AC_Res = WordBeforeItsConditions({"AC_Res", kResChoices});

inline constexpr DWORD kDashedLineCycleT[] = {4114};
using words::kDashedLineCycleRows;
inline constexpr ConverterSpec AC_DashedLineCycle{"AC_DashedLineCycle", 1387, kDashedLineCycleT,
                                                  kDashedLineCycleRows};

inline constexpr DWORD kFormName2T[] = {4115};
inline constexpr ConvGate kSecondFormGates[] = {{1041, kSecondFormModels}};
// The model item is asked after the target is looked up.
inline constexpr ConverterSpec AC_UseFormName2 = AskingConditions(
    {"AC_UseFormName2", 1390, kFormName2T, ConvKind::Text, 0, 8, kSecondFormGates}, ConvConditions::AfterTheTargets);

// ---- rules

// A mailbox bin as output bin (266: 2 to 11) or as destination (444: 3 to 12).
bool MailboxBin(CMemberLists& owner, CAttrSet& set);
bool MailboxDestination(CMemberLists& owner, CAttrSet& set);
// The same read once as a row group: the bin's place among the ten (0 to 9), -1 for none.
int MailboxBinGroup(CMemberLists& owner, CAttrSet& set);
int MailboxDestinationGroup(CMemberLists& owner, CAttrSet& set);

// The output trays of CQvDdmPontisk_a, with finisher 3 no booklet tray for 12X18; sizes without rows pass.
constexpr std::array<LONG, 5> Finisher3OutBinResults(LONG size) {
  if (size == 260) return {A, A, A, P, A};
  return dorvel::vup::OutBinResults<true>(size);
}
inline constexpr auto kOutBinFinisher3Rows =
    dorvel::vup::SizeRunRows<dorvel::vup::kOutBinSizes, dorvel::vup::kOutBinOutputSizes, 5>(Finisher3OutBinResults);
inline constexpr RuleGroup kOutBinGroups[] = {{807, 3, kOutBinFinisher3Rows}, {0, 0, dorvel::vup::kOutBinRows}};
inline constexpr RuleSpec CSR_OUTBINtoOUTPAPER{"CSR_OUTBINtoOUTPAPER", kOwner, dorvel::vup::kOutBinIn,
                                               dorvel::vup::kOutBinCols, {}, A, nullptr, kOutBinGroups,
                                               pontisk::OutBinFlags};

// A mailbox bin takes fifteen effective sizes only; the rows of destination V carry V as their value of 444.
inline constexpr LONG kMailboxSizes[] = {9, 8, 13, 12, 7, 259, 1, 280, 14, 5, 3, 281, 44, 258, 257};
template <LONG V>
inline constexpr auto kMailboxSizeRowsOf = words::Rows(
    EffectiveSizeRows<kMailboxSizes, 1, 1>(kSameAsPaperFirst, {V}, [](LONG) { return std::array<LONG, 1>{A}; }),
    std::array<Arg, 4>{X, X, V, P});
template <size_t... K>
constexpr std::array<RuleGroup, sizeof...(K)> MailboxSizeGroups(std::index_sequence<K...>) {
  return {RuleGroup{0, 0, kMailboxSizeRowsOf<static_cast<LONG>(K + 3)>}...};
}
inline constexpr RuleInput kMailboxSizeIn[] = {{262}, {8}, {444}};
inline constexpr auto kMailboxSizeGroups = MailboxSizeGroups(std::make_index_sequence<10>());
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECTION{"CSR_OUTPAPERtoOUTPUTSELECTION", kOwner, kMailboxSizeIn, {},
                                                        {}, A, nullptr, kMailboxSizeGroups, nullptr,
                                                        FlagCall::BeforeRows, MailboxDestinationGroup};

// Punch positions by pages per sheet and orientation, with the punch class into a mailbox bin; no mixed-size
// punching into a mailbox bin (flag 2). The class is asked only when the "no punching" row does not match.
void PunchFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr Arg kPunchHeadRows[] = {
    0, X, A,       A,
    5, X, Flag(2), Flag(2),
};
inline constexpr auto kPunchRows = [] {
  std::array<Arg, std::size(frelsk::pl2::kPunchClassRows)> rows{};
  for (size_t i = 0; i < rows.size(); ++i)
    rows[i] = i < std::size(kPunchHeadRows) ? kPunchHeadRows[i] : frelsk::pl2::kPunchClassRows[i];
  return rows;
}();
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, frelsk::pl2::kPunchNupIn, frelsk::kOrientationCols,
    kPunchRows, P, nullptr, {}, PunchFlags, FlagCall::AtFirstFlagRow};
inline constexpr SizeAnswer<2> kMailboxPunchClasses[] = {{9, {1, 1}}, {13, {1, 0}}, {1, {1, 1}}, {258, {1, 1}}};
inline constexpr auto kMailboxPunchRows = EffectiveSizeRows(kEachSizeInTurn, kMailboxPunchClasses);
inline constexpr FactSpec kMailboxPunch{"LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX", frelsk::pl2::kPunchSizeIn,
                                        frelsk::pl2::kPunchUnitCols, kMailboxPunchRows};

// A saddle-stitched booklet within the booklet limit.
int BookletWithinLimit(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}, A,
                                                    BookletWithinLimit};

// A mailbox bin takes plain, high-quality, recycled and the user paper types only.
inline constexpr RuleInput kMailboxTypeIn[] = {{265}, {388}, {4102}};
inline constexpr Arg kMailboxTypeRows[] = {
    4, 10, X,  A,
    4, 0,  X,  A,
    4, 22, X,  A,
    4, 11, X,  A,
    4, 13, X,  A,
    4, 14, X,  A,
    4, 15, X,  A,
    4, 16, X,  A,
    4, 17, X,  A,
    4, X,  X,  P,
    7, X,  48, A,
    7, X,  10, A,
    7, X,  0,  A,
    7, X,  22, A,
    7, X,  11, A,
    7, X,  13, A,
    7, X,  14, A,
    7, X,  15, A,
    7, X,  16, A,
    7, X,  17, A,
    7, X,  X,  P,
};
inline constexpr RuleGroup kMailboxTypeGroups[] = {{0, 0, kMailboxTypeRows, MailboxBin}, {0, 0, {}}};
inline constexpr RuleSpec CSR_OUTBIN_MAILBOXtoPAPERTYPE{"CSR_OUTBIN_MAILBOXtoPAPERTYPE", kOwner, kMailboxTypeIn, {},
                                                        {}, A, nullptr, kMailboxTypeGroups};

// No saddle stitching on the reverse side of plain paper.
inline constexpr RuleInput kSaddleTypeIn[] = {{265}, {388}, {4102}, {4112}};
inline constexpr Arg kSaddleTypeRows[] = {
    4, 22, X,  2, P,
    7, X,  22, 2, P,
};
inline constexpr RuleSpec CSR_SADDLESTICHtoPAPERTYPE{"CSR_SADDLESTICHtoPAPERTYPE", kOwner, kSaddleTypeIn, {},
                                                     kSaddleTypeRows};

// The staples of a cover from Tray5 as CQvDdmPontisk_a's, and the reverse side of plain paper as the heavy
// types with finisher 3.
inline constexpr Arg kReversePlainRow[] = {
    22, A, A, A, A, A, A, A, A, A, A, A, P,
};
inline constexpr auto kCoverTypeStapleRows = words::Rows(kReversePlainRow, frelsk::pl2::kCoverTypeStapleRows);
inline constexpr RuleGroup kCoverTypeStapleGroups[] = {{807, 3, kCoverTypeStapleRows},
                                                       {0, 0, pontisk::kNoStapleRow}};
inline constexpr RuleSpec CSR_COVERTYPEtoSTAPLEPOSITION{
    "CSR_COVERTYPEtoSTAPLEPOSITION", kOwner, frelsk::pl2::kCoverTypeStapleIn, frelsk::pl2::kStapleCols, {}, A,
    frelsk::pl2::kCoverTray5, kCoverTypeStapleGroups};

// No stapling and no folding into a mailbox bin; the staple rows of bin B name it.
inline constexpr RuleInput kMailboxStapleIn[] = {{320}, {266}};
template <LONG B>
inline constexpr Arg kMailboxStapleRowsOf[] = {
    0, B, A,
    X, B, P,
};
template <size_t... K>
constexpr std::array<RuleGroup, sizeof...(K)> MailboxStapleGroups(std::index_sequence<K...>) {
  return {RuleGroup{0, 0, kMailboxStapleRowsOf<static_cast<LONG>(K + 2)>}...};
}
inline constexpr auto kMailboxStapleGroups = MailboxStapleGroups(std::make_index_sequence<10>());
inline constexpr RuleSpec CSR_OUTBIN_MAILBOXtoSTAPLEPOSITION{"CSR_OUTBIN_MAILBOXtoSTAPLEPOSITION", kOwner,
                                                             kMailboxStapleIn, {}, {}, A, nullptr,
                                                             kMailboxStapleGroups, nullptr, FlagCall::BeforeRows,
                                                             MailboxBinGroup};
inline constexpr RuleInput kMailboxFoldIn[] = {{4097}, {266}};
inline constexpr Arg kMailboxFoldRows[] = {
    4, X, P,
    5, X, P,
};
inline constexpr RuleGroup kMailboxFoldGroups[] = {{0, 0, kMailboxFoldRows, MailboxBin}, {0, 0, {}}};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN_MAILBOX{"CSR_FOLDINGtoOUTBIN_MAILBOX", kOwner, kMailboxFoldIn, {}, {},
                                                      A, nullptr, kMailboxFoldGroups};

// 1200 dpi neither in the normal nor in the high-quality print mode, nor on A1 or A2.
inline constexpr RuleInput kModeResIn[] = {{271}, {443}};
inline constexpr const auto& kModeResRows = common::kPrintModeQualityResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kModeResIn, {},
                                                    kModeResRows};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

inline constexpr RuleSpec CSR_ROMVERSIONtoPARAMETERTYPE{"CSR_ROMVERSIONtoPARAMETERTYPE", kOwner, {}, {}, {}};
inline constexpr RuleSpec CSR_ROMVERSIONtoPRINTTYPE{"CSR_ROMVERSIONtoPRINTTYPE", kOwner, {}, {}, {}};

// Two-sided printing as CQvDdmPontisk_a's, postcards allowed on the models of item 1041's list.
bool PostcardModel(CMemberLists& owner, CAttrSet& set);
inline constexpr LONG kPostcardSizes[] = {43, 82};
inline constexpr LONG kOtherOneSidedSizes[] = {70, 88, 260, 261, 278, 279, 73};
inline constexpr auto kOtherSameAsPaperSizes =
    words::Rows(words::Rows(kOtherOneSidedSizes, pontisk::kCustomSizeList), words::kUserSizes);
inline constexpr auto kOtherOutputSizes = words::Rows(kOtherOneSidedSizes, words::kUserSizes);
inline constexpr auto kOtherDuplexRows =
    dorvel::vup::SizeRunRows<kOtherSameAsPaperSizes, kOtherOutputSizes, 3>(pontisk::DuplexResults);
inline constexpr auto kPostcardDuplexRows =
    dorvel::vup::SizeRunRows<kPostcardSizes, kPostcardSizes, 3>(pontisk::DuplexResults);
inline constexpr auto kAllDuplexRows = words::Rows(kPostcardDuplexRows, kOtherDuplexRows);
inline constexpr RuleGroup kDuplexGroups[] = {{0, 0, kOtherDuplexRows, PostcardModel}, {0, 0, kAllDuplexRows}};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, dorvel::vup::kDuplexIn, dorvel::vup::kDuplexCols, {}, A, nullptr, kDuplexGroups,
    pontisk::CSR_DUPLEXtoOUTPAPER.flags};

// Heavy types (but on the models of item 1041's list), reverse plain, thin, transparent, label and coated
// types from Tray5 one-sided only.
inline constexpr Arg kHeavyDuplexRows[] = {
    7, 4, A, P, P,
    2, 4, A, P, P,
    8, 4, A, P, P,
};
inline constexpr Arg kThinDuplexRows[] = {
    22, 4, A, P, P,
    12, 4, A, P, P,
    3,  4, A, P, P,
    9,  4, A, P, P,
    25, 4, A, P, P,
    29, 4, A, P, P,
    30, 4, A, P, P,
};
inline constexpr auto kTypeDuplexRows = words::Rows(kHeavyDuplexRows, kThinDuplexRows);
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr RuleGroup kDuplexTypeGroups[] = {{0, 0, kThinDuplexRows, PostcardModel}, {0, 0, kTypeDuplexRows}};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn,
                                                dorvel::vup::kDuplexCols, {}, A, nullptr, kDuplexTypeGroups};

// On the models of item 1041's list a form made without the second form's text needs no second form name.
int SecondFormName(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_FORMNAME1toFORMNAME2{"CSR_FORMNAME1toFORMNAME2", kOwner, {}, {}, {}, A, SecondFormName};

// ---- device options and device rules

inline constexpr OffDeviceSpec DEVAC_ROMVERSION{"DEVAC_ROMVERSION"};
// Without the mailbox sorter, or to a mailbox bin that cannot be used: back to the main tray.
class DEVAC_MailBox : public CAttrConverter {
 public:
  explicit DEVAC_MailBox(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_MailBox") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_MailBoxBinN : public CAttrConverter {
 public:
  explicit DEVAC_MailBoxBinN(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_MailBoxBinN") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A job owner of kind 7 with an empty name needs the account pop-up, unless the default JBA type is 1 or the
// user prompt 2.
inline constexpr RuleInput kAdminOwnerIn[] = {{1108}, {812}, {1068}, {1031}};
inline constexpr RuleInput kUserOwnerIn[] = {{1108}, {812}, {1069}, {1082}};
inline constexpr Arg kOwnerNameRows[] = {
    1, X, X, 7, A,
    X, 2, X, 7, A,
    X, X, 0, 7, P,
};
inline constexpr RuleGroup kAdminNameEmpty[] = {{0, 0, kOwnerNameRows, frelsk::pl2::AdminOwnerNameEmpty},
                                                {0, 0, {}}};
inline constexpr RuleGroup kUserNameEmpty[] = {{0, 0, kOwnerNameRows, frelsk::pl2::UserOwnerNameEmpty}, {0, 0, {}}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kAdminOwnerIn, {}, {}, A, nullptr,
                                              kAdminNameEmpty};
inline constexpr RuleSpec DEVCSR_JobOwnerNameUser{"DEVCSR_JobOwnerNameUser", kOwner, kUserOwnerIn, {}, {}, A, nullptr,
                                                  kUserNameEmpty};
// The mailbox sorter needs the booklet tray.
inline constexpr RuleInput kMailboxBookletIn[] = {{772}, {794}};
inline constexpr Arg kMailboxBookletRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec DEVCSR_MAILBOXtoOPTION_BOOKLET_TRAY{"DEVCSR_MAILBOXtoOPTION_BOOKLET_TRAY", kOwner,
                                                              kMailboxBookletIn, {}, kMailboxBookletRows};

// The fax drivers' rule, switched off.
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE_FAX{"CSR_OUTPAPERtoPAPERTYPE", "CQvDdmPontiskPL2FAX", {}, {}, {}};

}  // namespace pontisk::pl2
