// The rule decisions, the staple, punch and cover facts and the device-option converters of CQvDdmBrund3.
#include "settingslib/models/brund3/brund3_rules.h"

#include <initializer_list>
#include <span>
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/models/brund3/brund3_options.h"
#include "settingslib/models/brund3/brund3_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace brund3 {

namespace {

using rule_hooks::RowHolds;

}  // namespace

int OhpSheetsOff(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(&set);
  const LONG type = GetAttrInt(&set, 265) == kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  *result = A;
  if (OneOf(size, {20, 27, 28, 30, 37, 43, 82, 269, 278, 279})) *result = OneOf(type, {1, 7, 2, 8, 84, 85}) ? A : P;
  return 1;
}

bool OutputToMailBox(CMemberLists&, CAttrSet& set) {
  const LONG selection = GetAttrInt(&set, 444);
  return selection >= 3 && selection <= 12;
}

// The source, then the folding: both read, then judged.
int FoldingToInputBin(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265);
  const bool folding = GetAttrInt(&set, 4097) != 0;
  *result = folding && OneOf(source, {11, 261, 262}) ? P : A;
  return 1;
}

// The bin, then the folding: both read, then judged.
int FoldingToOutBin(CMemberLists&, CAttrSet& set, int* result) {
  const LONG bin = GetAttrInt(&set, 266);
  const bool folded = OneOf(GetAttrInt(&set, 4097), {4, 5});
  *result = !folded || bin == 21 ? A : P;
  return 1;
}

int NotStapled(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 326) != 0) return 0;
  *result = A;
  return 1;
}

int NoCoverFromBypassOrNotStapled(CMemberLists& owner, CAttrSet& set, int* result) {
  return kNoCoverFromBypass(owner, set, result) || NotStapled(owner, set, result);
}

int OhpTrayNotTheSource(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  *result = source != kAuto && source == tray && RowHolds(set, {{265, source}, {389, tray}, {481, 1}}) ? P : A;
  return 1;
}

// ---- device options

int CDeviceFallback::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  CAttrSet local(false);
  if (!GatherTargets(set, targets_, local)) return 1;
  step_(*set);
  return 1;
}

namespace {

using value_tests::Is;
using value_tests::OneOf;

void Write(CAttrSet& set, DWORD id, LONG value) {
  const DWORD target[] = {id};
  const Arg v[] = {value};
  WriteTargets(&set, target, v);
}
// Writes `value` to `id` when it holds one of `values`.
void Replace(CAttrSet& set, DWORD id, std::span<const LONG> values, LONG value) {
  if (OneOf(GetAttrInt(&set, id), values)) Write(set, id, value);
}

// The tray settings that fall back, and the OHP sheets switched off with their tray.
void TrayFallback(CAttrSet& set, std::span<const LONG> lacked) {
  Replace(set, 265, lacked, kAuto);
  for (DWORD cover : {407u, 408u, 409u}) Replace(set, cover, lacked, kTray1);
  if (OneOf(GetAttrInt(&set, 389), lacked)) {
    Write(set, 481, 0);
    Write(set, 389, kAuto);
  }
  Replace(set, 4116, lacked, 0);
}

constexpr DWORD kHcfT[] = {265, 407, 408, 409, 481, 389, 4116, 4102};
void HcfStep(CAttrSet& set) {
  static constexpr LONG kTray6Only[] = {kTray6};
  static constexpr LONG kThin[] = {12};
  if (!Is(set, 810, 0)) return;
  TrayFallback(set, kTray6Only);
  Replace(set, 4102, kThin, kAnything);
}

constexpr DWORD kFinisherT[] = {266, 444, 326, 344};
void FinisherStep(CAttrSet& set) {
  static constexpr LONG kFinisherBins[] = {12, 23, 24};
  static constexpr LONG kFinisherSelections[] = {14, 1};
  if (!Is(set, 807, 0)) return;
  Replace(set, 266, kFinisherBins, 1);
  Replace(set, 444, kFinisherSelections, 0);
  Write(set, 326, 0);
  Write(set, 344, 0);
}

constexpr DWORD kStoredPrintT[] = {334};
void StoredPrintStep(CAttrSet& set) {
  static constexpr LONG kStoredTypes[] = {1, 2, 4};
  if (Is(set, 771, 0) && Is(set, 1429, 0)) Replace(set, 334, kStoredTypes, 0);
}

constexpr DWORD kMailBoxT[] = {444, 266};
void MailBoxStep(CAttrSet& set) {
  const LONG selection = GetAttrInt(&set, 444);
  if (Is(set, 772, 0) && selection >= 3 && selection <= 12) {
    Write(set, 444, 0);
    Write(set, 266, 1);
  }
}

void MailBoxBinStep(CAttrSet& set) {
  for (int n = 1; n <= kMailBoxes; ++n)
    if (Is(set, 812 + n, 0) && GetAttrInt(&set, 444) == n + 2) {
      Write(set, 444, 0);
      Write(set, 266, Is(set, 807, 0) ? 1 : 24);
      return;
    }
}

}  // namespace

DEVAC_OptionHCFSelect::DEVAC_OptionHCFSelect(CMemberLists& owner)
    : CDeviceFallback(owner, "DEVAC_OptionHCFSelect", kHcfT, HcfStep) {}
DEVAC_Finisher::DEVAC_Finisher(CMemberLists& owner)
    : CDeviceFallback(owner, "DEVAC_Finisher", kFinisherT, FinisherStep) {}
DEVAC_HDDRAMDisk::DEVAC_HDDRAMDisk(CMemberLists& owner)
    : CDeviceFallback(owner, "DEVAC_HDDRAMDisk", kStoredPrintT, StoredPrintStep) {}
DEVAC_MailBox::DEVAC_MailBox(CMemberLists& owner) : CDeviceFallback(owner, "DEVAC_MailBox", kMailBoxT, MailBoxStep) {}
DEVAC_MailBoxBinN::DEVAC_MailBoxBinN(CMemberLists& owner)
    : CDeviceFallback(owner, "DEVAC_MailBoxBinN", kMailBoxT, MailBoxBinStep) {}

}  // namespace brund3

// ---- the facts

int CQvDdmBrund3::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule>, int, int, int) {
  // All six read, pair by pair, then judged.
  const auto fromBypass = [&](DWORD on, DWORD tray) {
    const LONG switched = GetAttrInt(set, on);
    const LONG from = GetAttrInt(set, tray);
    return switched != 0 && from == ketrov::kTray5;
  };
  const bool front = fromBypass(404, 407), back = fromBypass(405, 408), insert = fromBypass(406, 409);
  return front || back || insert ? 0 : 1;
}

int CQvDdmBrund3::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                   int, int) {
  return EvaluateFact(std::move(scratch), set, brund3::kStapleMaskFact);
}

int CQvDdmBrund3::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                  int) {
  return EvaluateFact(std::move(scratch), set, brund3::kPunchMaskFact);
}
