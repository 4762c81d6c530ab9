// The constraint rules and device-option members of CQvDdmFrelsk_a.
#pragma once

#include <span>

#include "settingslib/models/frelsk/frelsk.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"

namespace frelsk {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmFrelsk_a";

// ---- device rules

// A finisher needs the hard disk.
inline constexpr RuleInput kHddFinisherIn[] = {{771}, {773}};
inline constexpr Arg kHddFinisherRows[] = {
    1, 1, A,
    1, 0, A,
    0, 1, P,
    0, 0, A,
};
inline constexpr RuleSpec DEVCSR_HDDtoFinisher{"DEVCSR_HDDtoFinisher", kOwner, kHddFinisherIn, {}, kHddFinisherRows,
                                               P};

// Only the tray modules 1 and 2.
inline constexpr RuleInput kTrayModuleIn[] = {{805}};
inline constexpr Arg kTrayModuleRows[] = {
    0, P,
    1, A,
    2, A,
    3, P,
};
inline constexpr RuleSpec DEVCSR_TrayModule{"DEVCSR_TrayModule", kOwner, kTrayModuleIn, {}, kTrayModuleRows, P};

// Job owner setting 6 is refused on the Windows 9x family only.
bool On9xFamily(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kOsJobOwnerIn[] = {{1031}};
inline constexpr Arg kOsJobOwnerRows[] = {
    6, P,
};
inline constexpr RuleGroup kOsJobOwnerGroups[] = {{0, 0, kOsJobOwnerRows, On9xFamily}, {0, 0, {}}};
inline constexpr RuleSpec DEVCSR_OStoJobOwner{"DEVCSR_OStoJobOwner", kOwner, kOsJobOwnerIn, {}, {}, A, nullptr,
                                              kOsJobOwnerGroups};

// ---- device converters: the print settings brought in line with the device options; each answers 1.

// Without the duplex unit: one-sided, and no booklet.
class DEVAC_DuplexUnit : public CAttrConverter {
 public:
  explicit DEVAC_DuplexUnit(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_DuplexUnit") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the hard disk: normal printing.
class DEVAC_HDD : public CAttrConverter {
 public:
  explicit DEVAC_HDD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the finisher: its bin and stacker back to the main tray, no stapling or punching.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Without the side tray: its bin back to the main tray.
class DEVAC_SideTray : public CAttrConverter {
 public:
  explicit DEVAC_SideTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_SideTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
// Trays 3 and 4 that the installed tray module lacks: the source and insert sheet to "Auto", the cover off.
class DEVAC_TrayModuleSelect : public CAttrConverter {
 public:
  explicit DEVAC_TrayModuleSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TrayModuleSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Writes the values to the targets when every target is there; answers 1 either way.
int Correct(CAttrSet* set, std::span<const DWORD> targets, std::span<const Arg> values);
inline bool Is(const CAttrSet* set, DWORD id, LONG value) { return set && GetAttrInt(set, id) == value; }

}  // namespace frelsk
