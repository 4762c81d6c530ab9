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

// Returning 0 leaves the verdict to the rule's rows, with *result untouched; returning 1 means
// *result already holds it. NotStapled follows the same convention.
int OhpSheetsOff(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}

// Decides without rows, so it returns 1 in every case. Sizes outside the list pass with any type.
// With size 43 and a source other than kTray5, attribute 4102 is judged: 7 gives A, 3 gives P.
int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(&set);
  const LONG type = GetAttrInt(&set, 265) == kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  *result = A;
  if (OneOf(size, {20, 27, 28, 30, 37, 43, 82, 269, 278, 279})) *result = OneOf(type, {1, 7, 2, 8, 84, 85}) ? A : P;
  return 1;
}

// Picks the first group of kPunchGroups, where 1542 is refused. Both ends count: selections 3 and
// 12 are mailboxes, 13 is not.
bool OutputToMailBox(CMemberLists&, CAttrSet& set) {
  const LONG selection = GetAttrInt(&set, 444);
  return selection >= 3 && selection <= 12;
}

// The source, then the folding: both read, then judged.
int FoldingToInputBin(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265);
  // Any non-zero folding counts here, whereas FoldingToOutBin reacts to 4 and 5 only.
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
  // The order matters: if the cover test decides, NotStapled is not run and cannot overwrite
  // *result. The rows are reached only when both return 0.
  return kNoCoverFromBypass(owner, set, result) || NotStapled(owner, set, result);
}

int OhpTrayNotTheSource(CMemberLists&, CAttrSet& set, int* result) {
  // With source and tray both 3, the answer is P only if 481 is 1; different trays give A.
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  *result = source != kAuto && source == tray && RowHolds(set, {{265, source}, {389, tray}, {481, 1}}) ? P : A;
  return 1;
}

// ---- device options

int CDeviceFallback::Convert(LONG, const char*, CAttrSet* set) {
  // A null set is accepted and changes nothing; the return value is 1 on every path.
  if (!set) return 1;
  value_tests::Targets targets(set, targets_);
  if (targets) step_(*set, targets);
  return 1;
}

namespace {

using value_tests::Is;
using value_tests::OneOf;
using value_tests::Targets;

// The place of `id` among the targets (its write goes through them).
template <size_t N>
constexpr size_t At(const DWORD (&targets)[N], DWORD id) {
  for (size_t i = 0; i < N; ++i)
    if (targets[i] == id) return i;
  // An id that is not listed yields N, one past the last place, so each id passed in must be in
  // the list.
  return N;
}

constexpr DWORD kHcfT[] = {265, 407, 408, 409, 481, 389, 4116, 4102};
// "Tray6" settings fall back, each on its own; the OHP sheets go off with their tray in the same write.
void HcfStep(CAttrSet& set, Targets& t) {
  // The tests below are independent, so one call may write several settings.
  if (!Is(set, 810, 0)) return;
  if (Is(set, 265, kTray6)) t.WriteAt({{At(kHcfT, 265), kAuto}});
  for (DWORD cover : {407u, 408u, 409u})
    if (Is(set, cover, kTray6)) t.WriteAt({{At(kHcfT, cover), kTray1}});
  if (Is(set, 389, kTray6)) t.WriteAt({{At(kHcfT, 481), 0}, {At(kHcfT, 389), kAuto}});
  if (Is(set, 4116, kTray6)) t.WriteAt({{At(kHcfT, 4116), 0}});
  // Type 12 is refused for sources 1, 2, 3, 257, 261 and 262 by CSR_PAPERSOURCEtoPAPERTYPEAPS, so
  // it is given up along with Tray6.
  if (Is(set, 4102, 12)) t.WriteAt({{At(kHcfT, 4102), kAnything}});
}

// FinisherStep addresses these by literal position (0 is 266, 3 is 344), so reordering the list
// means renumbering its writes.
constexpr DWORD kFinisherT[] = {266, 444, 326, 344};
void FinisherStep(CAttrSet& set, Targets& t) {
  if (!Is(set, 807, 0)) return;
  if (OneOf(GetAttrInt(&set, 266), {12, 23, 24})) t.WriteAt({{0, 1}});
  if (OneOf(GetAttrInt(&set, 444), {14, 1})) t.WriteAt({{1, 0}});
  // Stapling and punching are cleared whatever the bin or selection was.
  t.WriteAt({{2, 0}, {3, 0}});
}

constexpr DWORD kStoredPrintT[] = {334};
void StoredPrintStep(CAttrSet& set, Targets& t) {
  // Either option being non-zero keeps the setting, and values other than 1, 2 and 4 stay as they
  // are.
  if (Is(set, 771, 0) && Is(set, 1429, 0) && OneOf(GetAttrInt(&set, 334), {1, 2, 4})) t.WriteAt({{0, 0}});
}

// The mailbox selection and the main tray, in one write.
constexpr DWORD kMailBoxT[] = {444, 266};
void MailBoxStep(CAttrSet& set, Targets& t) {
  if (!Is(set, 772, 0)) return;
  const LONG selection = GetAttrInt(&set, 444);
  if (selection >= 3 && selection <= 12) t.WriteAt({{0, 0}, {1, 1}});
}

void MailBoxBinStep(CAttrSet& set, Targets& t) {
  // Mailbox n has option 812 + n and selection n + 2: with 815 at 0, selection 5 is dropped. At
  // most one n can match the selection, so returning after the first match misses nothing. The bin
  // becomes 24, or 1 when 807 is 0, as FinisherStep would also turn 24 into 1.
  for (int n = 1; n <= kMailBoxes; ++n)
    if (Is(set, 812 + n, 0) && GetAttrInt(&set, 444) == n + 2) {
      t.WriteAt({{0, 0}, {1, Is(set, 807, 0) ? 1 : 24}});
      return;
    }
}

}  // namespace

// Each converter only pairs a target list with the step written for its positions; the work
// happens in CDeviceFallback::Convert.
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

int CQvDdmBrund3::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int, int) {
  // This fact does not use the scratch rule; it takes ownership so that the rule is destroyed on
  // return.
  const auto freedOnReturn = std::move(scratch);
  // All six read, pair by pair, then judged.
  const auto fromBypass = [&](DWORD on, DWORD tray) {
    const LONG switched = GetAttrInt(set, on);
    const LONG from = GetAttrInt(set, tray);
    return switched != 0 && from == ketrov::kTray5;
  };
  // Named results keep || from skipping the later reads.
  const bool front = fromBypass(404, 407), back = fromBypass(405, 408), insert = fromBypass(406, 409);
  // 0 is the case where something was found: 404 on with 407 at kTray5 gives 0, which sends the
  // cover rules on to their rows.
  return front || back || insert ? 0 : 1;
}

int CQvDdmBrund3::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                   int, int) {
  // Size 8 yields 34, with bit 0 clear and bit 1 set, so staple positions 257 and 514 pass while
  // 771 and 1028 do not.
  return EvaluateFact(std::move(scratch), set, brund3::kStapleMaskFact);
}

int CQvDdmBrund3::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                  int) {
  // The mask also depends on 445 and the bin: for size 259 with 445 at 0, the general table holds
  // 3 but the mailbox table 1, which rules out 257 and 514.
  return EvaluateFact(std::move(scratch), set, brund3::kPunchMaskFact);
}
