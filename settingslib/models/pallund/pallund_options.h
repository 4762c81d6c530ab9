// The device options of CQvDdmPallund_a: the options' rules, and the settings the installed options no longer
// support moved to supported ones.
#pragma once

#include "settingslib/rules/framework.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace pallund {

using rule_values::A;
using rule_values::P;
using rule_values::X;

inline constexpr const char* kOwner = "CQvDdmPallund_a";

// ---- rules

// Job owner value 6 is never accepted.
inline constexpr RuleInput kOsJobOwnerIn[] = {{1031}};
inline constexpr Arg kOsJobOwnerRows[] = {
    6, P,
};
inline constexpr RuleSpec DEVCSR_OStoJobOwner{"DEVCSR_OStoJobOwner", kOwner, kOsJobOwnerIn, {}, kOsJobOwnerRows};

// The staple finisher and the inner output tray exclude each other; other values are prohibited.
inline constexpr RuleInput kFinisherExit2In[] = {{773}, {798}};
inline constexpr Arg kFinisherExit2Rows[] = {
    0, 0, A,
    0, 1, A,
    1, 0, A,
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoEXIT2TRAY{"DEVCSR_FINISHERtoEXIT2TRAY", kOwner, kFinisherExit2In, {},
                                                     kFinisherExit2Rows, P};

// Sending mail needs a mail address: the row applies only while the address is an empty text.
inline constexpr RuleInput kSendMailIn[] = {{1050}, {1051}};
inline constexpr Arg kSendMailRows[] = {
    1, X, P,
};
int MailAddressGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec DEVCSR_SENDMAILtoMAILADDRESS{"DEVCSR_SENDMAILtoMAILADDRESS", kOwner, kSendMailIn, {},
                                                       kSendMailRows, A, MailAddressGiven};

// Job owner 7 without the pop-up needs a job owner name, for the administrator's setting (while 1025 is an
// empty text) and then for the user's (while 1054 is).
inline constexpr RuleInput kJobOwnerNameIn[] = {{1068}, {1031}, {1069}, {1082}};
int JobOwnerNames(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerNameIn, {}, {}, A,
                                              JobOwnerNames};

// ---- converters

// Without a duplex unit (775 = 0): one-sided, and a booklet becomes none.
class DEVAC_DuplexUnit : public CAttrConverter {
 public:
  explicit DEVAC_DuplexUnit(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_DuplexUnit") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a hard disk (771 = 0): print type "No".
class DEVAC_HDD : public CAttrConverter {
 public:
  explicit DEVAC_HDD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the finisher (773 = 0): the finisher tray becomes the main tray, and stapling none.
class DEVAC_FINISHERTRAY : public CAttrConverter {
 public:
  explicit DEVAC_FINISHERTRAY(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FINISHERTRAY") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a confidential user name: secure and sample printing become "No".
class DEVAC_CONFIDENTIALUSERNAME : public CAttrConverter {
 public:
  explicit DEVAC_CONFIDENTIALUSERNAME(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CONFIDENTIALUSERNAME") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Paper and output sizes the paper size group (804) lacks become A4.
inline constexpr LONG kSizeGroup1[] = {1, kListEnd};
inline constexpr LONG kSizeGroup2[] = {2, kListEnd};
inline constexpr LONG kSizeGroupInch[] = {0, 3, 4, kListEnd};
inline constexpr LONG kNotInGroup1[] = {6, 259, 7, 278, 280, 20, 37, 27, 257, 258, 282, 283, kListEnd};
inline constexpr LONG kNotInGroup2[] = {6, 259, 7, 280, 269, 43, 82, kListEnd};
inline constexpr LONG kNotInGroupInch[] = {12, 88, 257, 258, 282, 283, 269, 43, 82, kListEnd};
inline constexpr PaperSizeGroupFallback kGroupFallbacks[] = {
    {kSizeGroup1, kNotInGroup1}, {kSizeGroup2, kNotInGroup2}, {kSizeGroupInch, kNotInGroupInch}};
inline constexpr PaperSizeGroupSpec DEVAC_PAPERSIZEGROUP{"DEVAC_PAPERSIZEGROUP", kGroupFallbacks, 804, 9, 9};

// The 8K and 16K sizes of the variant that the switch (806) does not select become A4.
inline constexpr LONG kSwitch0[] = {0, kListEnd};
inline constexpr LONG kSwitch1[] = {1, kListEnd};
inline constexpr LONG kWide8K[] = {282, 283, kListEnd};
inline constexpr LONG kPlain8K[] = {257, 258, kListEnd};
inline constexpr PaperSizeGroupFallback kSwitchFallbacks[] = {{kSwitch0, kWide8K}, {kSwitch1, kPlain8K}};
inline constexpr PaperSizeGroupSpec DEVAC_SWITCHPAPERSIZE{"DEVAC_SWITCHPAPERSIZE", kSwitchFallbacks, 806, 9, 9};

// Without the tray module (805 = 0): Tray4 sources become Auto, a Tray4 cover Tray1.
class DEVAC_TRAYMODULESELECT : public CAttrConverter {
 public:
  explicit DEVAC_TRAYMODULESELECT(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TRAYMODULESELECT") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the side tray (780 = 0), or the inner output tray (798 = 0), output to them goes to the main tray.
class DEVAC_SIDETRAY : public CAttrConverter {
 public:
  explicit DEVAC_SIDETRAY(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_SIDETRAY") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_EXIT2TRAY : public CAttrConverter {
 public:
  explicit DEVAC_EXIT2TRAY(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_EXIT2TRAY") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace pallund
