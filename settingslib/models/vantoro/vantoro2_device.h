// The device options of CQvDdmVantoro2: the device converters that adapt the settings to the installed options,
// and the device rules on the finisher.
#pragma once

#include "settingslib/models/vantoro/vantoro2_rules.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace vantoro::v2 {

// Paper sizes the device's paper-size group (804) does not offer: the paper size back to "A4" (paired "A3"),
// the output size back to "SameAsPaperSize". The group is read once.
inline constexpr LONG kSizeGroup1Lacks[] = {278, 6, 7, 259, 280, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 73, 71, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 43, 73, 71, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup",
    .fallbacks = size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>,
    .companionId = 327};

// Sixth-tray codes the installed kind (810) does not have: trays back to "Auto", "Tray1" or "Off", the OHP
// insert sheets off; without a kind-5 tray the automatic selection's heavier types back to "Anything".
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a finisher (807 = 0): the main tray, no output selection, staple, punch or folding, the punch unit
// 1, and offset stacking off unless the offset catch tray (770) is there.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the envelope fuser (9485 = 0) no "Envelope" paper, for the bypass and for automatic selection.
class DEVAC_FuserTray : public CAttrConverter {
 public:
  explicit DEVAC_FuserTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FuserTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without its unit (799 = 0) the "Polish" print mode becomes "Normal".
class DEVAC_POLISH : public CAttrConverter {
 public:
  explicit DEVAC_POLISH(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_POLISH") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The inherited converters of these names no longer run.
inline constexpr OffDeviceSpec DEVAC_LongPaperSupport{"DEVAC_LongPaperSupport"};
inline constexpr OffDeviceSpec DEVAC_FinisherA{"DEVAC_FinisherA"};
inline constexpr OffDeviceSpec DEVAC_EXIT2TRAY{"DEVAC_EXIT2TRAY"};
inline constexpr OffDeviceSpec DEVAC_SIDETRAY{"DEVAC_SIDETRAY"};

// A booklet tray (794) or a folded-paper tray (793) only with the finisher.
inline constexpr RuleInput kFinisherTraysIn[] = {{807}, {794}, {793}};
inline constexpr Arg kFinisherTraysRows[] = {
    0, 1, X, P,
    0, X, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOwner2, kFinisherTraysIn, {},
                                                       kFinisherTraysRows};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner2, {}, {}, {}};
// A punch unit (1058: 2 or 4) only with the finisher.
inline constexpr RuleInput kFinisherPunchIn[] = {{807}, {1058}};
inline constexpr Arg kFinisherPunchRows[] = {
    0, 2, P,
    0, 4, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner2, kFinisherPunchIn, {},
                                                     kFinisherPunchRows};

}  // namespace vantoro::v2
