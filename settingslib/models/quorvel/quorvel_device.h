// The device-option converters and rules of CQvDdmQuorvel.
#pragma once

#include "settingslib/models/pallund/pallund_options.h"
#include "settingslib/models/zubrin/zubrin_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace quorvel {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmQuorvel";

// ---- converters

// Paper and output sizes the paper-size group (804) lacks: the paper size becomes A4 (with A3 as its
// partner), the output size "SameAsPaperSize".
inline constexpr LONG kSizeGroup1[] = {1, kListEnd};
inline constexpr LONG kSizeGroup2[] = {2, kListEnd};
inline constexpr LONG kSizeGroupInch[] = {0, 3, 4, kListEnd};
inline constexpr LONG kNotInGroup1[] = {278, 6, 7, 259, 280, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kNotInGroup2[] = {43, 6, 7, 259, 280, 314, 315, 82, kListEnd};
inline constexpr LONG kNotInGroupInch[] = {12, 43, 314, 315, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupFallback kGroupFallbacks[] = {
    {kSizeGroup1, kNotInGroup1}, {kSizeGroup2, kNotInGroup2}, {kSizeGroupInch, kNotInGroupInch}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{"DEVAC_PaperSizeGroup", kGroupFallbacks, 804, 9, 267, 327,
                                                         8};

// The 8K and 16K sizes of the family the switch (806) does not select: the paper size becomes A4 (a mixed-size
// staple or punch on it is cleared with the rotation), the output size "SameAsPaperSize" without staple or
// punch.
class DEVAC_8K16K : public CAttrConverter {
 public:
  explicit DEVAC_8K16K(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_8K16K") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Trays and paper types of large-capacity options (810) not installed: trays back to Auto, Tray1 or Off.
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the finisher (807 = 0) its trays and finishing go; with the finisher alone the stacker's words go.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The output bins and selections of a high-capacity stacker (823) removed or left alone.
class DEVAC_HCS : public CAttrConverter {
 public:
  explicit DEVAC_HCS(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HCS") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the interposer (782 = 0): its tray "TrayT1" and the index tabs go.
class DEVAC_INTERPOSER : public CAttrConverter {
 public:
  explicit DEVAC_INTERPOSER(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_INTERPOSER") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Hole counts the punch unit (1058) lacks become two holes; without a unit punching goes.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the booklet tray (794 = 0): saddle folding and the booklet tray go.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the folded-paper tray (793 = 0): three-fold, Z-fold and that tray go.
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the trimmer and square-fold unit (828 = 0): trimming and square fold back to their defaults, and the
// update fails when the trimming check then fails.
class DEVAC_TRIMMER_SQUAREFOLD : public CAttrConverter {
 public:
  explicit DEVAC_TRIMMER_SQUAREFOLD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TRIMMER_SQUAREFOLD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

using pallund::DEVAC_CONFIDENTIALUSERNAME;

// Firm folding needs the booklet tray and the two-sided trimmer (834); creasing needs the trimmer.
class DEVAC_FOLDFIRMLY : public CAttrConverter {
 public:
  explicit DEVAC_FOLDFIRMLY(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FOLDFIRMLY") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_CREASE : public CAttrConverter {
 public:
  explicit DEVAC_CREASE(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CREASE") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_CREASEORIENTATION : public CAttrConverter {
 public:
  explicit DEVAC_CREASEORIENTATION(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CREASEORIENTATION") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
class DEVAC_DIRECTIONZCREASE : public CAttrConverter {
 public:
  explicit DEVAC_DIRECTIONZCREASE(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_DIRECTIONZCREASE") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- rules

// The booklet tray, the folded-paper tray and the two-sided trimmer need the finisher.
inline constexpr RuleInput kFinisherBookletIn[] = {{807}, {794}};
inline constexpr Arg kFinisherBookletRows[] = {
    0, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kOwner,
                                                               kFinisherBookletIn, {}, kFinisherBookletRows};
inline constexpr RuleInput kFinisherFoldedIn[] = {{807}, {793}};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_FOLDEDPAPERTRAY{"DEVCSR_FINISHERtoOPTION_FOLDEDPAPERTRAY", kOwner,
                                                                  kFinisherFoldedIn, {}, kFinisherBookletRows};
// The printer needs the finisher or the stacker.
inline constexpr RuleInput kFinisherHcsIn[] = {{807}, {823}};
inline constexpr Arg kFinisherHcsRows[] = {
    0, 0, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoHCS{"DEVCSR_FINISHERtoHCS", kOwner, kFinisherHcsIn, {}, kFinisherHcsRows};
// A punch unit needs the finisher; other values of either are refused.
inline constexpr RuleInput kFinisherPunchIn[] = {{807}, {1058}};
inline constexpr Arg kFinisherPunchRows[] = {
    0,  0, A,
    12, 0, A,
    12, 2, A,
    12, 4, A,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, kFinisherPunchIn, {},
                                                     kFinisherPunchRows, P};
// The trimmer and square-fold unit needs the booklet tray.
inline constexpr RuleInput kTrimmerBookletIn[] = {{828}, {794}};
inline constexpr Arg kTrimmerBookletRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec DEVCSR_TRIMMER_SQUAREFOLDtoBOOKLETTRAY{"DEVCSR_TRIMMER_SQUAREFOLDtoBOOKLETTRAY", kOwner,
                                                                 kTrimmerBookletIn, {}, kTrimmerBookletRows};
inline constexpr RuleInput kFinisherTrimmerIn[] = {{807}, {834}};
inline constexpr Arg kFinisherTrimmerRows[] = {
    0, 2, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_TWOSIDEDTRIMMER{"DEVCSR_FINISHERtoOPTION_TWOSIDEDTRIMMER", kOwner,
                                                                  kFinisherTrimmerIn, {}, kFinisherTrimmerRows};
inline constexpr RuleSpec DEVCSR_JobOwnerName = common::OwnedBy(pallund::DEVCSR_JobOwnerName, kOwner);
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS =
    common::OwnedBy(zubrin::DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS, kOwner);

}  // namespace quorvel
