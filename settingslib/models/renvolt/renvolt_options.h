// The device-option rules and converters of CQvDdmRenvolt: impossible option combinations are refused, and the
// print settings are pulled back into what the installed options allow.
#pragma once

#include <span>

#include "settingslib/models/cremlo/cremlo_rules.h"
#include "settingslib/models/selmont/selmont_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/value_kit.h"

namespace renvolt {

using namespace rule_values;
inline constexpr const char* kOptionOwner = "CQvDdmRenvolt";

// ---- device-option rules

// A job owner given by name (7) without the pop-up needs the name, for the administrator and for the user: the
// administrator's row while that name is empty, then, unless it refused, the user's row while the user's name is
// empty.
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOptionOwner, cremlo::kJobOwnerIn, {}, {}, 1,
                                              cremlo::JobOwnerNamesGiven};

// A job-end report by mail needs an address.
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOptionOwner, selmont::kSendMailIn, {}, selmont::kSendMailRows, 1,
    selmont::TextGiven<1051>};

// The finishers need the hard disk and exclude the second exit tray.
inline constexpr RuleInput kHddFinisherIn[] = {{771}, {807}};
inline constexpr Arg kHddFinisherRows[] = {
    0, 10, P,
    0, 7,  P,
    0, 3,  P,
};
inline constexpr RuleSpec DEVCSR_HDDtoFINISHER{"DEVCSR_HDDtoFINISHER", kOptionOwner, kHddFinisherIn, {},
                                               kHddFinisherRows};
inline constexpr RuleInput kExit2FinisherIn[] = {{798}, {807}};
inline constexpr Arg kExit2FinisherRows[] = {
    1, 10, P,
    1, 7,  P,
    1, 3,  P,
};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOptionOwner, kExit2FinisherIn, {},
                                                 kExit2FinisherRows};

// The punch units each finisher takes; any other pair is prohibited.
inline constexpr RuleInput kFinisherPunchIn[] = {{807}, {1058}};
inline constexpr Arg kFinisherPunchRows[] = {
    10, 0, A,
    0,  0, A,
    7,  0, A,
    7,  2, A,
    7,  4, A,
    3,  1, A,
    3,  3, A,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOptionOwner, kFinisherPunchIn, {},
                                                     kFinisherPunchRows, P};

// The booklet tray needs finisher 3 or 7.
inline constexpr RuleInput kFinisherBookletIn[] = {{807}, {794}};
inline constexpr Arg kFinisherBookletRows[] = {
    0,  1, P,
    10, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOptionOwner,
                                                       kFinisherBookletIn, {}, kFinisherBookletRows};

// ---- device-option converters

// A colour-restricted device prints black and white with "Offer"; without a confidential user name secure
// and sample printing become "No".
using cremlo::DEVAC_CONFIDENTIALUSERNAME;
using cremlo::DEVAC_RestrictColorMode;

// Without the hard disk (771 = 0): print type "No", and offset stacking per set with collation off.
class DEVAC_HDD : public CAttrConverter {
 public:
  explicit DEVAC_HDD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the second exit tray (798 = 0): its bins 25 and 26 become the main tray. The gate is asked before
// the targets are looked up, or (GateAt::AfterTheTargets) once they are found.
class DEVAC_EXIT2TRAY : public CAttrConverter {
 public:
  explicit DEVAC_EXIT2TRAY(CMemberLists& owner, value_tests::GateAt gate = value_tests::GateAt::BeforeTheTargets)
      : CAttrConverter(owner, "DEVAC_EXIT2TRAY"), gate_(gate) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  value_tests::GateAt gate_;
};
class DEVAC_EXIT2TRAYAfterTheTargets : public DEVAC_EXIT2TRAY {
 public:
  explicit DEVAC_EXIT2TRAYAfterTheTargets(CMemberLists& owner)
      : DEVAC_EXIT2TRAY(owner, value_tests::GateAt::AfterTheTargets) {}
};

// Without the side tray (780 = 0): its bin 15 becomes the main tray.
class DEVAC_SIDETRAY : public CAttrConverter {
 public:
  explicit DEVAC_SIDETRAY(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_SIDETRAY") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the booklet unit (794 = 0): no saddle stitch and no folding, to the finisher's main tray; the gate
// asked as for the second exit tray.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner, value_tests::GateAt gate = value_tests::GateAt::BeforeTheTargets)
      : CAttrConverter(owner, "DEVAC_BookletTray"), gate_(gate) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  value_tests::GateAt gate_;
};
class DEVAC_BookletTrayAfterTheTargets : public DEVAC_BookletTray {
 public:
  explicit DEVAC_BookletTrayAfterTheTargets(CMemberLists& owner)
      : DEVAC_BookletTray(owner, value_tests::GateAt::AfterTheTargets) {}
};

// The output bins, staples and punching that the finisher configuration (807) offers: without a finisher the
// finisher's bins go to the main tray (1), its output selections to none and staples and punching end; on
// finisher 10 its bins go to the finisher (12), the double and unsuitable mixed-size staples and punching end;
// on finisher 7 (when `tray7`) the output tray goes to the main tray, or to the finisher with punching.
struct FinisherPolicy {
  std::span<const LONG> binsWithout, selectionsWithout, binsOn10;  // each ended by kListEnd
  bool tray7;
};
class CFinisherConverter : public CAttrConverter {
 public:
  CFinisherConverter(CMemberLists& owner, const FinisherPolicy& policy)
      : CAttrConverter(owner, "DEVAC_Finisher"), policy_(policy) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const FinisherPolicy& policy_;
};
inline constexpr LONG kFinisherBins[] = {12, 23, 24, kListEnd};
inline constexpr LONG kFinisherSelections[] = {14, 1, kListEnd};
inline constexpr LONG kMainTrayBins[] = {23, 24, kListEnd};
inline constexpr FinisherPolicy kFinisherPolicy{kFinisherBins, kFinisherSelections, kMainTrayBins, true};
class DEVAC_Finisher : public CFinisherConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CFinisherConverter(owner, kFinisherPolicy) {}
};

// The numbers of holes that the punch unit (1058) offers; no unit, no punching. The unit is read once for
// its cases, or (`unitOnce` false) once for each case tried in turn.
class CPunchUnitConverter : public CAttrConverter {
 public:
  CPunchUnitConverter(CMemberLists& owner, bool unitOnce)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole"), unitOnce_(unitOnce) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  bool unitOnce_;
};
class DEVAC_PunchHoleStatusToPunchHole : public CPunchUnitConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner) : CPunchUnitConverter(owner, true) {}
};
// The same, the unit read again for each case.
class DEVAC_PunchHoleStatusToPunchHoleByCase : public CPunchUnitConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHoleByCase(CMemberLists& owner) : CPunchUnitConverter(owner, false) {}
};

// The sizes each paper-size group lacks.
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 73, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 258, 257, 283, 282, 82, kListEnd};
inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroup2[] = {2, kListEnd};
inline constexpr LONG kGroups034[] = {0, 3, 4, kListEnd};
inline constexpr PaperSizeGroupFallback kSizeGroupFallbacks[] = {
    {kGroup1, kGroup1Lacks}, {kGroup2, kGroup2Lacks}, {kGroups034, kGroup034Lacks}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{"DEVAC_PaperSizeGroup", kSizeGroupFallbacks, 804, 9, 267,
                                                         327, 8};

// The 8K and 16K codes of the variant that 806 does not offer become A4 and "SameAsPaperSize", and the
// mixed-size and finishing positions they took end.
class DEVAC_8K16K : public CAttrConverter {
 public:
  explicit DEVAC_8K16K(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_8K16K") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace renvolt
