// The device-option converters and rules of CQvDdmYostra: print settings that the fitted options no longer
// support fall back, and impossible option combinations are refused.
#pragma once

#include "settingslib/models/yostra/yostra_allowing_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/tray_fallback_kit.h"

namespace yostra {

using rule_values::A;
using rule_values::P;

// ---- device-option converters: each corrects the settings the device cannot carry out, and answers 1

// Without the hard disk (771 = 0) the stored print types become "No".
class DEVAC_HDD : public CAttrConverter {
 public:
  explicit DEVAC_HDD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Memory selection 1 (803) takes the hard disk away.
class DEVAC_Memory : public CAttrConverter {
 public:
  explicit DEVAC_Memory(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Memory") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Paper and output sizes the paper-size group (804) does not offer become "A4" (with the paired size A3) and
// "SameAsPaperSize".
inline constexpr LONG kNotInGroup1[] = {278, 6, 7, 259, 280, 20, 27, 37, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kNotInGroup2[] = {43, 269, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kNotInGroup034[] = {12, 88, 43, 269, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupFallback kSizeGroupFallbacks[] = {
    {size_groups::k1, kNotInGroup1}, {size_groups::k2, kNotInGroup2}, {size_groups::k034, kNotInGroup034}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{"DEVAC_PaperSizeGroup", kSizeGroupFallbacks, 804, 9, 267,
                                                         327, 8};
// The 8K and 16K sizes of the other kind (806) become "A4" and "SameAsPaperSize", clearing the mixed-size
// staple or punch with them.
class DEVAC_8K16K : public CAttrConverter {
 public:
  explicit DEVAC_8K16K(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_8K16K") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Trays the tray module (805) lacks fall back to "Auto", "Tray1" or "Off": Tray3 and Tray4 without a module or
// with module 2, then the large trays without one or with module 1.
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805,
                                                         tray_modules::kTrays3To4ThenLarge, kSourceOhpInsertTrays,
                                                         nullptr, TrayOptionReads::kOnce, {}, TrayWrites::kEveryTarget};
// Without a tray module the large tray and the finisher count as not fitted.
class DEVAC_TrayModuleSelect_Yostra : public CAttrConverter {
 public:
  explicit DEVAC_TrayModuleSelect_Yostra(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_TrayModuleSelect_Yostra") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the large tray (810 = 0) "Tray6" falls back the same way; the trays are taken in the order source,
// covers and insert sheets, the OHP sheets with their tray, separator sheet.
inline constexpr LONG kTray6[] = {words::kTray6};
inline constexpr LackingTrays kLargeTrayLacks[] = {{0, kTray6}};
inline constexpr FallbackTray kLargeTrayTrays[] = {{265, 7}, {407, 1}, {408, 1}, {409, 1}, {389, 7, 481, 0}, {4116, 0}};
inline constexpr TrayFallbackSpec DEVAC_OptionHCFSelect{"DEVAC_OptionHCFSelect", 810, kLargeTrayLacks, kLargeTrayTrays,
                                                        nullptr, TrayOptionReads::kOnce, {}, TrayWrites::kEveryTarget};
// Without the finisher (807 = 0) its bins become the main tray, and no stapling or punching.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the mailbox unit (772 = 0) a mailbox output goes to "NotSpecified" and the main tray, and the
// bins are chosen by the application.
class DEVAC_MailBox : public CAttrConverter {
 public:
  explicit DEVAC_MailBox(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_MailBox") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// An output selection of a bin that is not there (813 to 822 = 0) becomes "NotSpecified".
class DEVAC_MailBoxBinN : public CAttrConverter {
 public:
  explicit DEVAC_MailBoxBinN(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_MailBoxBinN") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The inherited colour, booklet-tray, folded-paper-tray, Polish and punch-hole adjustments switched off.
inline constexpr OffDeviceSpec DEVAC_RestrictColorMode{"DEVAC_RestrictColorMode"};
inline constexpr OffDeviceSpec DEVAC_BookletTray{"DEVAC_BookletTray"};
inline constexpr OffDeviceSpec DEVAC_FoldedPaperTray{"DEVAC_FoldedPaperTray"};
inline constexpr OffDeviceSpec DEVAC_POLISH{"DEVAC_POLISH"};
inline constexpr OffDeviceSpec DEVAC_PunchHoleStatusToPunchHole{"DEVAC_PunchHoleStatusToPunchHole"};

// ---- device-option rules

// The inherited booklet-tray rule switched off.
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kRuleOwner,
                                                               {}, {}, {}};

// A mailbox unit needs the finisher.
inline constexpr RuleInput kFinisherMailBoxIn[] = {{807}, {772}};
inline constexpr Arg kFinisherMailBoxRows[] = {
    0, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_MAILBOX{"DEVCSR_FINISHERtoOPTION_MAILBOX", kRuleOwner,
                                                          kFinisherMailBoxIn, {}, kFinisherMailBoxRows};

// The finisher needs the hard disk.
inline constexpr RuleInput kHddFinisherIn[] = {{771}, {807}};
inline constexpr Arg kHddFinisherRows[] = {
    0, 3, P,
};
inline constexpr RuleSpec DEVCSR_HDDtoFINISHER{"DEVCSR_HDDtoFINISHER", kRuleOwner, kHddFinisherIn, {},
                                               kHddFinisherRows};

// No hard disk with memory selection 1.
inline constexpr RuleInput kHddMemoryIn[] = {{771}, {803}};
inline constexpr Arg kHddMemoryRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_HDDtoMEMORY{"DEVCSR_HDDtoMEMORY", kRuleOwner, kHddMemoryIn, {}, kHddMemoryRows};

// The large tray needs a tray module (columns: tray module 0, 1, 2).
inline constexpr RuleInput kTrayModuleHcsIn[] = {{810}, {805}};
inline constexpr Arg kTrayModuleCols[] = {0, 1, 2};
inline constexpr Arg kTrayModuleHcsRows[] = {
    1, P, A, A,
};
inline constexpr RuleSpec DEVCSR_TRAYMODULEtoHCS{"DEVCSR_TRAYMODULEtoHCS", kRuleOwner, kTrayModuleHcsIn,
                                                 kTrayModuleCols, kTrayModuleHcsRows};

}  // namespace yostra
