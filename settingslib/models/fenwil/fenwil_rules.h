// The device-option converters and rules of CQvDdmFenwil.
#pragma once

#include "settingslib/rules/framework.h"

namespace fenwil {

using rule_values::A;
using rule_values::P;
using rule_values::X;

inline constexpr const char* kOwner = "CQvDdmFenwil";

// ---- device-option converters: an option that is not installed switches its features off and sends the
// output to the main tray.

// Without the booklet tray (794 = 0): saddle stitching off (output bin, staple, position, saddle stapler and
// folding), then the booklet foldings off (saddle stapler and folding; the staple kept).
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the folded-paper tray (793 = 0): the Z and three-panel foldings and Z-folding off.
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the staple finisher (807 = 0): stapling off.
class DEVAC_Staple : public CAttrConverter {
 public:
  explicit DEVAC_Staple(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Staple") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the punch unit (773 = 0): punching off.
class DEVAC_Punch : public CAttrConverter {
 public:
  explicit DEVAC_Punch(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Punch") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The number of punch holes (445) from the punch unit's hole setting (1058): 0 two, 1 three, 2 four holes.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A colour-restricted device (1106 = 1) prints black and white.
class DEVAC_RestrictColorMode : public CAttrConverter {
 public:
  explicit DEVAC_RestrictColorMode(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RestrictColorMode") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- device-option rules

// 1, 2. A booklet tray or a folded-paper tray only together with the staple finisher (4) and the punch unit (1).
inline constexpr RuleInput kBookletTrayIn[] = {{807}, {773}, {794}};
inline constexpr RuleInput kFoldedTrayIn[] = {{807}, {773}, {793}};
inline constexpr Arg kTrayNeedsFinishersRows[] = {
    0, 0, 1, P,
    0, 1, 1, P,
    4, 0, 1, P,
};
inline constexpr RuleSpec DEVCSR_OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH{
    "DEVCSR_OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH", kOwner, kBookletTrayIn, {}, kTrayNeedsFinishersRows};
inline constexpr RuleSpec DEVCSR_OPTION_FOLDED_TRAYtoSTAPLE_PUNCH{
    "DEVCSR_OPTION_FOLDED_TRAYtoSTAPLE_PUNCH", kOwner, kFoldedTrayIn, {}, kTrayNeedsFinishersRows};

// 3. A job-end mail (1050) needs an address (1051); the row applies only to an empty text address.
int MailAddressGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobEndMailIn[] = {{1050}, {1051}};
inline constexpr Arg kJobEndMailRows[] = {
    1, X, P,
};
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOwner, kJobEndMailIn, {}, kJobEndMailRows, 1, MailAddressGiven};

// 4, 5. A job owner given by name (7) without the pop-up needs a name: the administrator's (1025) and the
// user's (1054); the row applies only to an empty name.
int AdminOwnerNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
int UserOwnerNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobOwnerIn[] = {{1068}, {1031}};
inline constexpr RuleInput kJobOwnerUserIn[] = {{1069}, {1082}};
inline constexpr Arg kOwnerNameRows[] = {
    0, 7, P,
};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, kOwnerNameRows, 1,
                                              AdminOwnerNameGiven};
inline constexpr RuleSpec DEVCSR_JobOwnerNameUser{"DEVCSR_JobOwnerNameUser", kOwner, kJobOwnerUserIn, {},
                                                  kOwnerNameRows, 1, UserOwnerNameGiven};

}  // namespace fenwil
