// The device-option members of CQvDdmDumarel_a: converters that bring the print settings in line with the
// installed options, and the rules on combinations of options.
#pragma once

#include "settingslib/rules/framework.h"

namespace dumarel {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmDumarel_a";

// ---- device-option converters: each changes its targets only when all are present, and answers 1.

#define DUMAREL_DEVICE_OPTION(Name)                                          \
  class Name : public CAttrConverter {                                       \
   public:                                                                   \
    explicit Name(CMemberLists& owner) : CAttrConverter(owner, #Name) {}     \
    int Convert(LONG keywordId, const char* value, CAttrSet* set) override;  \
  };

// Without the duplex unit: no duplex, and no booklet.
DUMAREL_DEVICE_OPTION(DEVAC_DuplexUnit)
// Without the hard disk: no stored print types, and no set offsetting of collated copies.
DUMAREL_DEVICE_OPTION(DEVAC_HDD)
// Without the side tray: the main tray for the side tray.
DUMAREL_DEVICE_OPTION(DEVAC_SIDETRAY)
// Without the exit-2 tray: the main tray for the exit-2 trays.
DUMAREL_DEVICE_OPTION(DEVAC_EXIT2TRAY)
// Without the tray module: "Auto" or "Tray1" for "Tray4".
DUMAREL_DEVICE_OPTION(DEVAC_TRAYMODULESELECT)
// Without the finisher: the main tray for the finisher outputs, no staples and no punching.
DUMAREL_DEVICE_OPTION(DEVAC_Finisher)
// Without the large tray: "Auto" or "Tray1" for "Tray6".
DUMAREL_DEVICE_OPTION(DEVAC_LargeTray)
// Paper sizes outside the paper-size group become "A4" and "SameAsPaperSize".
DUMAREL_DEVICE_OPTION(DEVAC_PaperSizeGroup)
// The 8K/16K sizes of the kind not taken become "A4" and "SameAsPaperSize".
DUMAREL_DEVICE_OPTION(DEVAC_8K16K)
// Stored print types need a user name.
DUMAREL_DEVICE_OPTION(DEVAC_CONFIDENTIALUSERNAME)

#undef DUMAREL_DEVICE_OPTION

// ---- device-option rules

// The job owner setting 6 only on the Windows NT family.
int NotOn9xFamily(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOStoJobOwnerIn[] = {{1031}};
inline constexpr Arg kOStoJobOwnerRows[] = {
    6, P,
};
inline constexpr RuleSpec DEVCSR_OStoJobOwner{"DEVCSR_OStoJobOwner", kOwner, kOStoJobOwnerIn, {},
                                              kOStoJobOwnerRows, 1, NotOn9xFamily};

// The finisher and the exit-2 tray exclude each other.
inline constexpr RuleInput kFinisherExit2In[] = {{807}, {798}};
inline constexpr Arg kFinisherExit2Rows[] = {
    0, 0, A,
    0, 1, A,
    3, 0, A,
    3, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoEXIT2TRAY{"DEVCSR_FINISHERtoEXIT2TRAY", kOwner, kFinisherExit2In, {},
                                                     kFinisherExit2Rows, 0};

// The finisher needs the hard disk.
inline constexpr RuleInput kHddFinisherIn[] = {{771}, {807}};
inline constexpr Arg kHddFinisherRows[] = {
    0, 0, A,
    0, 3, P,
    1, 0, A,
    1, 3, A,
};
inline constexpr RuleSpec DEVCSR_HDDtoFINISHER{"DEVCSR_HDDtoFINISHER", kOwner, kHddFinisherIn, {}, kHddFinisherRows, 0};

// The mail report at job end needs an address; the rows apply only to an empty address.
int ReportAddressGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobEndReportIn[] = {{1050}, {1051, kAttrString}};
inline constexpr Arg kJobEndReportRows[] = {
    1, X, P,
};
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOwner, kJobEndReportIn, {}, kJobEndReportRows, 1,
    ReportAddressGiven};

// A job owner given by name needs a name, on the administrator's and on the users' side.
int JobOwnerNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobOwnerIn[] = {{1068}, {1031}, {1069}, {1082}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, {}, 1,
                                              JobOwnerNameGiven};

}  // namespace dumarel
