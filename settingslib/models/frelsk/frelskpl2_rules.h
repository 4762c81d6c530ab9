// The constraint rules and device-option members of CQvDdmFrelskPL2_a, and the fax classes' G4 member.
#pragma once

#include "settingslib/models/frelsk/frelsk_rules.h"

namespace frelsk::pl2 {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmFrelskPL2_a";

// ---- device rules

// A finisher of either kind needs the hard disk.
inline constexpr RuleInput kHddFinisherIn[] = {{771}, {807}};
inline constexpr Arg kHddFinisherRows[] = {
    0, 0, A,
    0, 1, P,
    0, 3, P,
    1, 0, A,
    1, 1, A,
    1, 3, A,
};
inline constexpr RuleSpec DEVCSR_HDDtoFinisher{"DEVCSR_HDDtoFinisher", kOwner, kHddFinisherIn, {}, kHddFinisherRows,
                                               P};

// The booklet tray needs finisher 3.
inline constexpr RuleInput kFinisherBookletIn[] = {{807}, {794}};
inline constexpr Arg kFinisherBookletRows[] = {
    3, 1, A,
    0, 1, P,
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kOwner,
                                                               kFinisherBookletIn, {}, kFinisherBookletRows};

// A job owner of kind 7 without an account pop-up needs the owner's name; each row only while its name text is
// present and empty.
bool BothOwnerNamesEmpty(CMemberLists& owner, CAttrSet& set);
bool AdminOwnerNameEmpty(CMemberLists& owner, CAttrSet& set);
bool UserOwnerNameEmpty(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kJobOwnerIn[] = {{1068}, {1031}, {1069}, {1082}};
inline constexpr Arg kJobOwnerRows[] = {
    0, 7, X, X, P,
    X, X, 0, 7, P,
};
inline constexpr RuleGroup kJobOwnerGroups[] = {
    {0, 0, std::span<const Arg>(kJobOwnerRows), BothOwnerNamesEmpty},
    {0, 0, std::span<const Arg>(kJobOwnerRows).first(5), AdminOwnerNameEmpty},
    {0, 0, std::span<const Arg>(kJobOwnerRows).subspan(5), UserOwnerNameEmpty},
    {0, 0, {}},
};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, {}, A, nullptr,
                                              kJobOwnerGroups};

// ---- device converters: the print settings brought in line with the device options; each answers 1.

// Three punch holes with the punch unit setting, else two.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the booklet tray: no saddle stitching or folding, the output to the finisher's main tray.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without a finisher: its bin and stacker back to the main tray, no stapling or punching; finisher 1 does
// not punch.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Of the fax classes: without the G4 kit (784 = 0) the G4 destinations leave the book and the count follows.
class DEVAC_G4FAX : public CAttrConverter {
 public:
  explicit DEVAC_G4FAX(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_G4FAX") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace frelsk::pl2
