// The device-option converters and rules of CQvDdmQuintar: settings back to what the high-capacity feeder, the
// finisher, the stacker, the punch unit, the booklet and folded-paper trays and the trimmer serve.
#pragma once

#include "settingslib/models/quintar/quintar_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace quintar {

// Sizes the device's paper-size group (804) lacks move to A4 (the paired size to A3), an output size to
// "SameAsPaperSize".
inline constexpr LONG kSizeGroup1Lacks[] = {278, 6, 7, 259, 280, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 6, 7, 259, 280, 314, 315, 82, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 43, 314, 315, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup",
    .fallbacks = size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>,
    .companionId = 327};

// The feeder's tray codes the fitted feeder (810) lacks leave the paper source, the OHP insert-sheet, cover,
// interposer and separator trays; without a feeder of type 3 or 4 its paper types leave automatic selection.
class DEVAC_OptionHCFSelect : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The finisher of kind 4 without a stacker takes the stacker's bins away; without a finisher its bins, Tray8,
// index tabs, staples, punch, folding and offset are cleared.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the high-capacity stacker (823) its bins go to the output tray; with the stacker alone the
// finisher's bins go to the main tray.
class DEVAC_HCS : public CAttrConverter {
 public:
  explicit DEVAC_HCS(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HCS") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The holes follow the punch unit (1058); without a known unit the punch is cleared.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the booklet tray (794) half fold and booklet finishing are cleared and its bin goes.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the folded-paper tray (793) the tri-folds and Z-folding are cleared and its bin goes.
class DEVAC_FoldedPaperTray : public CAttrConverter {
 public:
  explicit DEVAC_FoldedPaperTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_FoldedPaperTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the trimmer and square-fold unit (828) trimming and square fold go back to their defaults, and the
// default trimming size must fit the output paper (else the device update stops).
class DEVAC_TRIMMER_SQUAREFOLD : public CAttrConverter {
 public:
  explicit DEVAC_TRIMMER_SQUAREFOLD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TRIMMER_SQUAREFOLD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The base's colour, polish, mailbox and envelope corrections are switched off.
inline constexpr OffDeviceSpec DEVAC_RestrictColorMode{"DEVAC_RestrictColorMode"};
inline constexpr OffDeviceSpec DEVAC_POLISH{"DEVAC_POLISH"};
inline constexpr OffDeviceSpec DEVAC_MailBox{"DEVAC_MailBox"};
inline constexpr OffDeviceSpec DEVAC_MailBoxBinN{"DEVAC_MailBoxBinN"};
inline constexpr OffDeviceSpec DEVAC_FuserTray{"DEVAC_FuserTray"};

// The booklet and the folded-paper trays need a finisher; a finisher or a stacker must be there; the trimmer
// needs the booklet tray.
inline constexpr Arg kNeedsFinisherRows[] = {
    0, 1, P,
};
inline constexpr RuleInput kFinisherBookletIn[] = {{807}, {794}};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{"DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kOwner,
                                                               kFinisherBookletIn, {}, kNeedsFinisherRows};
inline constexpr RuleInput kFinisherFoldedIn[] = {{807}, {793}};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_FOLDEDPAPERTRAY{"DEVCSR_FINISHERtoOPTION_FOLDEDPAPERTRAY", kOwner,
                                                                  kFinisherFoldedIn, {}, kNeedsFinisherRows};
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE{"DEVCSR_FINISHERtoPUNCHHOLE", kOwner, {}, {}, {}};
inline constexpr RuleInput kFinisherStackerIn[] = {{807}, {823}};
inline constexpr Arg kFinisherOrStackerRows[] = {
    0, 0, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoHCS{"DEVCSR_FINISHERtoHCS", kOwner, kFinisherStackerIn, {},
                                               kFinisherOrStackerRows};
inline constexpr RuleInput kTrimmerBookletIn[] = {{828}, {794}};
inline constexpr Arg kTrimmerNeedsBookletRows[] = {
    1, 0, P,
};
inline constexpr RuleSpec DEVCSR_TRIMMER_SQUAREFOLDtoBOOKLETTRAY{"DEVCSR_TRIMMER_SQUAREFOLDtoBOOKLETTRAY", kOwner,
                                                                 kTrimmerBookletIn, {}, kTrimmerNeedsBookletRows};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_MAILBOX{"DEVCSR_FINISHERtoOPTION_MAILBOX", kOwner, {}, {}, {}};

}  // namespace quintar
