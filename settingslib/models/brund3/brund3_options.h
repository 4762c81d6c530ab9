// The device-option converters and rules of CQvDdmBrund3: print settings that the fitted options no longer
// support fall back, and impossible option combinations are refused.
#pragma once

#include "settingslib/models/brund3/brund3_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/tray_fallback_kit.h"
#include "settingslib/rules/value_kit.h"

namespace brund3 {

// A device-option converter of this model: it changes nothing while a target is missing and answers 1. Its step
// tests the set and writes through the targets looked up first.
class CDeviceFallback : public CAttrConverter {
 public:
  using Step = void (*)(CAttrSet& set, value_tests::Targets& targets);
  CDeviceFallback(CMemberLists& owner, const char* name, std::span<const DWORD> targets, Step step)
      : CAttrConverter(owner, name), targets_(targets), step_(step) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  std::span<const DWORD> targets_;
  Step step_;
};

// Sizes the paper-size group does not offer become "A4" (paired with "A3") and "SameAsPaperSize".
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 258, 257, 283, 282};
inline constexpr LONG kGroup2Lacks[] = {43, 269, 6, 7, 259, 280, 82};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 269, 258, 257, 283, 282, 82};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup",
    .fallbacks = size_groups::kLacking<kGroup1Lacks, kGroup2Lacks, kGroup034Lacks>,
    .companionId = 327};
// Without the high-capacity feeder: "Tray6" settings fall back, "Thin" becomes "Anything".
class DEVAC_OptionHCFSelect : public CDeviceFallback {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner);
};
// Without the finisher: the finisher's bins become the main tray, and no stapling or punching.
class DEVAC_Finisher : public CDeviceFallback {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner);
};
// Without a hard disk or a RAM disk the stored print types become ordinary printing.
class DEVAC_HDDRAMDisk : public CDeviceFallback {
 public:
  explicit DEVAC_HDDRAMDisk(CMemberLists& owner);
};
// Trays the tray module lacks fall back to "Auto" or "Tray1": all four without a module, the large trays with
// module 1, Tray3 and Tray4 with module 2; the OHP sheets' tray after the cover and insert trays.
inline constexpr FallbackTray kBrund3FallbackTrays[] = {{265, 7}, {407, 1}, {408, 1}, {409, 1}, {389, 7, 481, 0},
                                                        {4116, 0}};
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805,
                                                         tray_modules::kLargeAndTrays3To4, kBrund3FallbackTrays,
                                                         nullptr, TrayOptionReads::kPerChoice, {},
                                                         TrayWrites::kEveryTarget};
// Without the mailbox sorter a mailbox selection becomes the main tray.
class DEVAC_MailBox : public CDeviceFallback {
 public:
  explicit DEVAC_MailBox(CMemberLists& owner);
};
// A mailbox whose bin is not fitted becomes the main tray of the finisher or of the printer.
class DEVAC_MailBoxBinN : public CDeviceFallback {
 public:
  explicit DEVAC_MailBoxBinN(CMemberLists& owner);
};

inline constexpr OffDeviceSpec DEVAC_LongPaperSupport{"DEVAC_LongPaperSupport"};
inline constexpr OffDeviceSpec DEVAC_RestrictColorMode{"DEVAC_RestrictColorMode"};
inline constexpr OffDeviceSpec DEVAC_FoldedPaperTray{"DEVAC_FoldedPaperTray"};
inline constexpr OffDeviceSpec DEVAC_FinisherA{"DEVAC_FinisherA"};
inline constexpr OffDeviceSpec DEVAC_SIDETRAY{"DEVAC_SIDETRAY"};

// The finisher needs the hard disk.
inline constexpr RuleInput kHddFinisherIn[] = {{771}, {807}};
inline constexpr Arg kHddFinisherRows[] = {
    0, 16, P,
};
inline constexpr RuleSpec DEVCSR_HDDtoFINISHER{"DEVCSR_HDDtoFINISHER", kOwner, kHddFinisherIn, {}, kHddFinisherRows};

// The booklet tray needs the finisher.
inline constexpr RuleInput kFinisherBookletIn[] = {{807}, {794}};
inline constexpr Arg kFinisherBookletRows[] = {
    0, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY{"DEVCSR_FINISHERtoBOOKLETTRAY", kOwner, kFinisherBookletIn, {},
                                                       kFinisherBookletRows};

// The inner output tray and the finisher exclude each other.
inline constexpr RuleInput kExit2FinisherIn[] = {{798}, {807}};
inline constexpr Arg kExit2FinisherRows[] = {
    1, 16, P,
};
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER{"DEVCSR_EXIT2toFINISHER", kOwner, kExit2FinisherIn, {},
                                                 kExit2FinisherRows};

// The punch unit needs the finisher.
inline constexpr RuleInput kFinisherPunchIn[] = {{807}, {1058}};
inline constexpr Arg kFinisherPunchRows[] = {
    0, 2, P,
    0, 4, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, kFinisherPunchIn, {},
                                                     kFinisherPunchRows};

// The hard disk and the RAM disk exclude each other.
inline constexpr RuleInput kRamDiskHddIn[] = {{771}, {1429}};
inline constexpr Arg kRamDiskHddRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_RAMDisktoHDD{"DEVCSR_RAMDisktoHDD", kOwner, kRamDiskHddIn, {}, kRamDiskHddRows};

// The mailbox sorter needs the booklet tray.
inline constexpr RuleInput kFinisherMailBoxIn[] = {{807}, {794}, {772}};
inline constexpr Arg kFinisherMailBoxRows[] = {
    0,  0, 1, P,
    16, 0, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_MAILBOX{"DEVCSR_FINISHERtoOPTION_MAILBOX", kOwner,
                                                          kFinisherMailBoxIn, {}, kFinisherMailBoxRows};

// The finisher and the RAM disk exclude each other.
inline constexpr RuleInput kFinisherRamDiskIn[] = {{807}, {1429}};
inline constexpr Arg kFinisherRamDiskRows[] = {
    16, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoRAMDISK{"DEVCSR_FINISHERtoRAMDISK", kOwner, kFinisherRamDiskIn, {},
                                                   kFinisherRamDiskRows};

// The high-capacity feeder needs a tray module.
inline constexpr RuleInput kHcfTrayModuleIn[] = {{810}, {805}};
inline constexpr Arg kHcfTrayModuleRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec DEVCSR_OPTION_HCFtoTRAYMODLE{"DEVCSR_OPTION_HCFtoTRAYMODLE", kOwner, kHcfTrayModuleIn, {},
                                                       kHcfTrayModuleRows};

// The finisher needs a tray module.
inline constexpr RuleInput kTrayModuleFinisherIn[] = {{807}, {805}};
inline constexpr Arg kTrayModuleFinisherRows[] = {
    16, 0, P,
};
inline constexpr RuleSpec DEVCSR_TRAYMODLEtoFINISHER{"DEVCSR_TRAYMODLEtoFINISHER", kOwner, kTrayModuleFinisherIn, {},
                                                     kTrayModuleFinisherRows};

}  // namespace brund3
