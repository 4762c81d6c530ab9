// The device options of the Pesquin family: the rules on option combinations, and the converters that pull the
// print settings back into what the installed options allow.
#pragma once

#include <span>

#include "settingslib/models/cremlo/cremlo_rules.h"
#include "settingslib/models/renvolt/renvolt_options.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/tray_fallback_kit.h"

namespace pesquin {

// ---- CQvDdmPesquin

// Job owner 6 is refused on the Windows 9x family.
int NotOn9xFamily(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOsJobOwnerIn[] = {{1031}};
inline constexpr Arg kOsJobOwnerRows[] = {
    6, rule_values::P,
};
inline constexpr RuleSpec DEVCSR_OStoJobOwner{"DEVCSR_OStoJobOwner", "CQvDdmPesquin", kOsJobOwnerIn, {},
                                              kOsJobOwnerRows, rule_values::A, NotOn9xFamily};

// A hard disk, and a duplex unit, need a memory option other than 0.
inline constexpr Arg kMemoryOptionRows[] = {
    0, 0, rule_values::A,
    0, 1, rule_values::P,
    3, 0, rule_values::A,
    3, 1, rule_values::A,
    5, 0, rule_values::A,
    5, 1, rule_values::A,
};
inline constexpr RuleInput kMemoryHddIn[] = {{803}, {771}};
inline constexpr RuleSpec DEVCSR_MEMORYtoHDD{"DEVCSR_MEMORYtoHDD", "CQvDdmPesquin", kMemoryHddIn, {},
                                             kMemoryOptionRows};
inline constexpr RuleInput kMemoryDuplexIn[] = {{803}, {775}};
inline constexpr RuleSpec DEVCSR_MEMORYtoDUPLEX{"DEVCSR_MEMORYtoDUPLEX", "CQvDdmPesquin", kMemoryDuplexIn, {},
                                                kMemoryOptionRows};

// The quality print mode with colour mode auto falls back to speed while the memory option (803) meets
// `memory`; with `longPaper` the long paper (268) as paper or output size also sets the output size to A4.
struct MemoryPolicy {
  const char* name;
  ConvGate memory;
  bool longPaper = false;
};
class CMemoryConverter : public CAttrConverter {
 public:
  CMemoryConverter(CMemberLists& owner, const MemoryPolicy& policy)
      : CAttrConverter(owner, policy.name), policy_(policy) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const MemoryPolicy& policy_;
};
template <const MemoryPolicy& P>
CAttrConverter& MakeMemory(CMemberLists& owner) {
  return owner.Make<CMemoryConverter>(P);
}
inline constexpr LONG kMemory3[] = {3, kListEnd};
// Without memory option 3.
inline constexpr MemoryPolicy DEVAC_MEMORY{"DEVAC_MEMORY", {803, kMemory3, true}};

// Without the hard disk (771 = 0), the kept job with offset catching by set on the offset tray and collation
// becomes normal printing without offset catching.
class DEVAC_HDD : public CAttrConverter {
 public:
  explicit DEVAC_HDD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the duplex unit (775 = 0): one-sided, and a booklet becomes none.
int WithoutDuplexUnit(CAttrSet* set);
class DEVAC_DUPLEXUNIT : public CAttrConverter {
 public:
  explicit DEVAC_DUPLEXUNIT(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_DUPLEXUNIT") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the offset tray (770 = 0): no offset catching.
class DEVAC_HddToOffset : public CAttrConverter {
 public:
  explicit DEVAC_HddToOffset(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HddToOffset") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The trays the tray module (805) does not provide: the paper source goes to "Auto", the cover bin to tray 1.
inline constexpr LONG kNoModuleLacks[] = {3, 2, 257, 261, 262};
inline constexpr LONG kModule1Lacks[] = {2, 257, 261, 262};
inline constexpr LONG kModule2Lacks[] = {261, 262};
inline constexpr LONG kModule3Lacks[] = {2, 257};
inline constexpr LackingTrays kModuleLacks[] = {{0, kNoModuleLacks}, {1, kModule1Lacks}, {2, kModule2Lacks}, {3, kModule3Lacks}};
inline constexpr FallbackTray kSourceAndCoverTray[] = {{265, 7}, {333, 1}};
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, kModuleLacks, kSourceAndCoverTray,
                                                         nullptr, TrayOptionReads::kPerChoice, {},
                                                         TrayWrites::kEveryTarget};

// Without a confidential user name (1033 an empty text) the kept job becomes normal printing.
class DEVAC_CONFIDENTIALUSERNAME : public CAttrConverter {
 public:
  explicit DEVAC_CONFIDENTIALUSERNAME(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CONFIDENTIALUSERNAME") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace pesquin

namespace pesquin::hantrel {
// Without memory option 5; the long paper as well.
inline constexpr LONG kMemory5[] = {5, kListEnd};
inline constexpr MemoryPolicy DEVAC_MEMORY{"DEVAC_MEMORY", {803, kMemory5, true}, true};
}  // namespace pesquin::hantrel

namespace pesquin::mf {

inline constexpr const char* kOptionOwner = "CQvDdmPesquinMF";
using rule_values::A;
using rule_values::P;

// Memory option 1 takes no hard disk, no duplex unit and no finisher; memory option 2 no duplex unit.
inline constexpr RuleInput kMemoryHddIn[] = {{803}, {771}};
inline constexpr Arg kMemoryHddRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_MEMORYtoHDD{"DEVCSR_MEMORYtoHDD", kOptionOwner, kMemoryHddIn, {}, kMemoryHddRows};
inline constexpr RuleInput kMemoryDuplexIn[] = {{803}, {775}};
inline constexpr Arg kMemoryDuplexRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec DEVCSR_MEMORYtoDUPLEX{"DEVCSR_MEMORYtoDUPLEX", kOptionOwner, kMemoryDuplexIn, {},
                                                kMemoryDuplexRows};
inline constexpr RuleInput kMemoryFinisherIn[] = {{803}, {807}};
inline constexpr RuleSpec DEVCSR_MEMORYtoFINISHER{"DEVCSR_MEMORYtoFINISHER", kOptionOwner, kMemoryFinisherIn, {},
                                                  kMemoryHddRows};
// The finisher needs the hard disk; other values are prohibited.
inline constexpr RuleInput kHddFinisherIn[] = {{771}, {807}};
inline constexpr Arg kHddFinisherRows[] = {
    0, 0, A,
    0, 1, P,
    1, 0, A,
    1, 1, A,
};
inline constexpr RuleSpec DEVCSR_HDDtoFINISHER{"DEVCSR_HDDtoFINISHER", kOptionOwner, kHddFinisherIn, {},
                                               kHddFinisherRows, P};
// A job-end report by mail needs an address.
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS =
    common::OwnedBy(renvolt::DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS, kOptionOwner);

// ROM version 2 offers no sample printing.
class DEVAC_ROMVERSION : public CAttrConverter {
 public:
  explicit DEVAC_ROMVERSION(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_ROMVERSION") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// With memory option 1 or 2.
inline constexpr LONG kMemory12[] = {1, 2, kListEnd};
inline constexpr MemoryPolicy DEVAC_MEMORY{"DEVAC_MEMORY", {803, kMemory12}};

// Without the hard disk (771 = 0): normal printing, and offset catching by set on the offset tray with
// collation ends.
class DEVAC_HDD : public CAttrConverter {
 public:
  explicit DEVAC_HDD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the duplex unit, as DEVAC_DUPLEXUNIT.
class DEVAC_DuplexUnit : public CAttrConverter {
 public:
  explicit DEVAC_DuplexUnit(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_DuplexUnit") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the offset tray and the finisher: no offset catching.
class DEVAC_HddToOffset : public CAttrConverter {
 public:
  explicit DEVAC_HddToOffset(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HddToOffset") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

using renvolt::DEVAC_SIDETRAY;

// Without the finisher (807 = 0) its output, the stacker and stapling end; with one the hard disk is fitted
// and memory option 1 becomes 2, except on model 1027.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The trays of the other tray module kind: the large trays with module 2, trays 3 and 4 otherwise; the paper
// source and the insert-sheet bin go to "Auto", attribute 407 to 1.
class DEVAC_TRAYMODULESELECT : public CAttrConverter {
 public:
  explicit DEVAC_TRAYMODULESELECT(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_TRAYMODULESELECT") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

using cremlo::DEVAC_CONFIDENTIALUSERNAME;

}  // namespace pesquin::mf

namespace pesquin::welmo {

inline constexpr const char* kOptionOwner = "CQvDdmWelmo";
using rule_values::P;

// The ROM version changes nothing.
inline constexpr OffDeviceSpec DEVAC_ROMVERSION{"DEVAC_ROMVERSION"};
// With memory option 2.
inline constexpr LONG kMemory2[] = {2, kListEnd};
inline constexpr MemoryPolicy DEVAC_MEMORY{"DEVAC_MEMORY", {803, kMemory2}};
// A hard disk and a finisher take any memory option; memory option 2 takes no duplex unit.
inline constexpr RuleSpec DEVCSR_MEMORYtoHDD{"DEVCSR_MEMORYtoHDD", kOptionOwner, {}, {}, {}};
inline constexpr RuleInput kMemoryDuplexIn[] = {{803}, {775}};
inline constexpr Arg kMemoryDuplexRows[] = {
    2, 1, P,
};
inline constexpr RuleSpec DEVCSR_MEMORYtoDUPLEX{"DEVCSR_MEMORYtoDUPLEX", kOptionOwner, kMemoryDuplexIn, {},
                                                kMemoryDuplexRows};
inline constexpr RuleSpec DEVCSR_MEMORYtoFINISHER{"DEVCSR_MEMORYtoFINISHER", kOptionOwner, {}, {}, {}};

}  // namespace pesquin::welmo
