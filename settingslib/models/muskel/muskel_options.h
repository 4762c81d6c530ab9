// The device-option converters and device rules of CQvDdmMuskel_31.
#pragma once

#include <span>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/value_kit.h"

namespace muskel {

// A device-option converter of this model: it tests its device option first (when it has such a guard), changes
// nothing while the guard fails or a target is missing and answers 1; otherwise its step corrects the targets.
class CDeviceCorrection : public CAttrConverter {
 public:
  using Step = void (*)(CAttrSet& set, value_tests::Targets& targets);
  using Guard = bool (*)(CAttrSet& set);
  CDeviceCorrection(CMemberLists& owner, const char* name, std::span<const DWORD> targets, Step step,
                    Guard guard = nullptr)
      : CAttrConverter(owner, name), targets_(targets), step_(step), guard_(guard) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  std::span<const DWORD> targets_;
  Step step_;
  Guard guard_;
};

// Without the duplex unit: duplex "None" and no booklet.
class DEVAC_DuplexUnit : public CDeviceCorrection {
 public:
  explicit DEVAC_DuplexUnit(CMemberLists& owner);
};
// Without the booklet tray: no saddle stitch, saddle stapler or folio fold; the output to the finisher's main tray.
class DEVAC_BookletTray : public CDeviceCorrection {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner);
};
// Without the finisher: its bins become the main tray, no stacker, offset, staple, punch, saddle stapler or fold.
class DEVAC_Finisher : public CDeviceCorrection {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner);
};
// Without the hard disk: no stored print types, and no set-wise offset with collation on the offset tray.
class DEVAC_HDD : public CDeviceCorrection {
 public:
  explicit DEVAC_HDD(CMemberLists& owner);
};
// With neither the offset catch tray nor the finisher: no offset.
class DEVAC_HddToOffset : public CDeviceCorrection {
 public:
  explicit DEVAC_HddToOffset(CMemberLists& owner);
};
// Without the side tray: its bin becomes the main tray.
class DEVAC_SIDETRAY : public CDeviceCorrection {
 public:
  explicit DEVAC_SIDETRAY(CMemberLists& owner);
};
// The trays that the tray module (805) lacks fall back to "Auto" or "Tray1".
class DEVAC_TrayModuleSelect : public CDeviceCorrection {
 public:
  explicit DEVAC_TrayModuleSelect(CMemberLists& owner);
};
// The paper sizes that the paper-size group (804) lacks fall back to "A4" and "SameAsPaperSize".
inline constexpr LONG kGroup1Lacks[] = {257, 258, 278, 6, 7, 259, 280, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 73, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 257, 258, 82, kListEnd};
inline constexpr PaperSizeGroupFallback kSizeGroupFallbacks[] = {{size_groups::k1, kGroup1Lacks},
                                                                 {size_groups::k2, kGroup2Lacks},
                                                                 {size_groups::k034, kGroup034Lacks}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{"DEVAC_PaperSizeGroup", kSizeGroupFallbacks};
// The punch unit decides the number of holes.
class DEVAC_PunchHoleStatusToPunchHole : public CDeviceCorrection {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner);
};
// Without a user name: no stored or sample print.
class DEVAC_CONFIDENTIALUSERNAME : public CDeviceCorrection {
 public:
  explicit DEVAC_CONFIDENTIALUSERNAME(CMemberLists& owner);
};

inline constexpr const char* kDeviceOwner = "CQvDdmMuskel_31";
using namespace rule_values;

// Job owner 6 is refused on the Windows 9x family; a job end report needs a mail address; a job owner given
// by name needs the name; the finisher needs the hard disk (other values refused).
inline constexpr RuleSpec DEVCSR_OStoJobOwner = common::OwnedBy(dumarel::DEVCSR_OStoJobOwner, kDeviceOwner);
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS =
    common::OwnedBy(dumarel::DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS, kDeviceOwner);
inline constexpr RuleSpec DEVCSR_JobOwnerName = common::OwnedBy(dumarel::DEVCSR_JobOwnerName, kDeviceOwner);
// The booklet tray needs the finisher.
inline constexpr RuleInput kFinisherBookletIn[] = {{807}, {794}};
inline constexpr Arg kFinisherBookletRows[] = {
    3, 1, A,
    0, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kDeviceOwner,
                                                               kFinisherBookletIn, {}, kFinisherBookletRows};
// The finisher needs a tray module.
inline constexpr RuleInput kFinisherModuleIn[] = {{807}, {805}};
inline constexpr Arg kFinisherModuleRows[] = {
    0, 0, A,
    3, 0, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_TRAYMODULE_SELECT{"DEVCSR_FINISHERtoOPTION_TRAYMODULE_SELECT",
                                                                    kDeviceOwner, kFinisherModuleIn, {},
                                                                    kFinisherModuleRows};
inline constexpr RuleSpec DEVCSR_HDDtoFINISHER = common::OwnedBy(dumarel::DEVCSR_HDDtoFINISHER, kDeviceOwner);

}  // namespace muskel
