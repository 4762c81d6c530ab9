// The rule pre-checks, rule helpers and device-option converters of CQvDdmGrivoltII.
#include "settingslib/models/grivolt/grivoltii_rules.h"

#include <array>
#include <optional>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace grivolt::ii {

bool ToMailBox(const CAttrSet& set) {
  const LONG selection = GetAttrInt(&set, 444);
  return selection >= 3 && selection <= 12;
}

int NotToMailBox(CMemberLists&, CAttrSet& set, int* result) {
  if (ToMailBox(set)) return 0;
  *result = A;
  return 1;
}

int MailBoxGroup(CMemberLists&, CAttrSet& set) {
  const LONG selection = GetAttrInt(&set, 444);
  return selection >= 3 && selection <= 12 ? selection - 2 : 0;
}

int NotZFolding(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4097) == 1) return 0;
  *result = A;
  return 1;
}

void PunchEdgeFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const bool mailBox = ToMailBox(set);
  if (mailBox)
    MaskFlags<&CQvDdmGrivoltII::LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX>(owner, set, flags);
  else
    MaskFlags<&CQvDdmGrivolt_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION>(owner, set, flags);
  if (flags.size() > 2) flags[2] = mailBox ? 0 : 1;
}

namespace {

using value_tests::Is;
using value_tests::IsAny;
using value_tests::Gather;

// One value for target `at` of `N`, the others unchanged.
template <size_t N>
void Put(CAttrSet& local, size_t at, LONG value) {
  std::array<Arg, N> values;
  values.fill(X);
  values[at] = value;
  AssignAttributeValues(&local, values);
}

constexpr LONG kMailBoxes[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kListEnd};

}  // namespace

int DEVAC_RestrictColorMode::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {270, 293};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  if (Is(set, 1106, 1)) {
    const Arg values[] = {1, 2};
    AssignAttributeValues(&local, values);
  }
  return 1;
}

int DEVAC_MailBox::Convert(LONG, const char*, CAttrSet* set) {
  if (!Is(set, 772, 0)) return 1;
  static constexpr DWORD kTargets[] = {444, 266};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  if (AttrValueIn(set, 444, kMailBoxes)) {
    const Arg values[] = {0, 23};
    AssignAttributeValues(&local, values);
  }
  return 1;
}

int DEVAC_MailBoxBinN::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  for (LONG n = 1; n <= 10; ++n)
    if (Is(set, 812 + n, 0) && Is(set, 444, n + 2)) {
      const Arg values[] = {0, 23};
      AssignAttributeValues(&local, values);
      break;
    }
  return 1;
}

int DEVAC_OptionHCFSelect::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 481, 389, 407, 408, 409, 262, 4102};
  constexpr size_t n = std::size(kTargets);
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  // The Tray6 codes the installed feeder cannot serve.
  static constexpr LONG kNoFeeder[] = {words::kTray6, 273, kListEnd};
  static constexpr LONG kFeeder1[] = {273, kListEnd};
  static constexpr LONG kFeeder3[] = {words::kTray6, kListEnd};
  static constexpr LONG kNone[] = {kListEnd};
  // The feeder kind is asked once for the codes.
  const std::optional<LONG> feeder = value_tests::IntIn(set, 810);
  const std::span<const LONG> missing = feeder == 0   ? std::span<const LONG>(kNoFeeder)
                                        : feeder == 1 ? std::span<const LONG>(kFeeder1)
                                        : feeder == 3 ? std::span<const LONG>(kFeeder3)
                                                      : std::span<const LONG>(kNone);
  if (AttrValueIn(set, 265, missing)) Put<n>(local, 0, words::kAutoTray);
  if (AttrValueIn(set, 389, missing)) {
    const Arg values[] = {X, 0, words::kAutoTray, X, X, X, X, X};
    AssignAttributeValues(&local, values);
  }
  for (size_t at : {3u, 4u, 5u})
    if (AttrValueIn(set, kTargets[at], missing)) Put<n>(local, at, words::kTray1);
  if (!IsAny(set, 810, {0, 1})) return 1;
  static constexpr LONG kLargeSizes[] = {261, 260, 284, 285, 286, kListEnd};
  static constexpr LONG kSpecialTypes[] = {7, 8, 2, 9, 58, 54, 55, 24, 25, 29, 30, 6, kListEnd};
  if (Is(set, 265, words::kAutoTray) || (Is(set, 389, words::kAutoTray) && Is(set, 481, 1))) {
    if (AttrValueIn(set, 262, kLargeSizes)) Put<n>(local, 6, 9);
    if (AttrValueIn(set, 8, kLargeSizes) && Is(set, 262, kSameAsPaperSize)) Put<n>(local, 6, 9);
  }
  if (AttrValueIn(set, 4102, kSpecialTypes)) Put<n>(local, 7, 48);
  return 1;
}

}  // namespace grivolt::ii

using namespace grivolt::ii;

int CQvDdmGrivoltII::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* largeAuto, int* first, int* tray6) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kLargeAutoPaper, kFirstTrayPaper, kLargeTray6Paper};
  int* const arrays[] = {largeAuto, first, tray6};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmGrivoltII::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* finisher3, int* finisher, int* booklet) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kFinisher3Paper, kFinisherPaper, kBookletPaper};
  int* const arrays[] = {finisher3, finisher, booklet};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmGrivoltII::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                             int* largeAuto, int* first, int* tray6) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each side read once for the three windows.
  const grivolt::pl2::CustomEdges edges = grivolt::pl2::CustomPaperEdges(set);
  if (largeAuto && grivolt::pl2::EdgesIn(edges, kLargeAutoPaper)) *largeAuto = 1;
  if (first && grivolt::pl2::EdgesIn(edges, kFirstTrayPaper)) *first = 1;
  if (tray6 && grivolt::pl2::EdgesIn(edges, kLargeTray6Paper)) *tray6 = 1;
  return 0;
}

int CQvDdmGrivoltII::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                        int* finisher3, int* finisher, int* booklet) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERPAPER", owner_, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each side read once for the three windows.
  const grivolt::pl2::CustomEdges edges = grivolt::pl2::CustomPaperEdges(set);
  if (finisher3 && grivolt::pl2::EdgesIn(edges, kFinisher3Paper)) *finisher3 = 1;
  if (finisher && grivolt::pl2::EdgesIn(edges, kFinisherPaper)) *finisher = 1;
  if (booklet && grivolt::pl2::EdgesIn(edges, kBookletPaper)) *booklet = 1;
  return 0;
}

int CQvDdmGrivoltII::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  // Without a rule object or a set the rows answer 0; everything happens inside the operation's own scope.
  return EvaluateFact(std::move(scratch), set, kStapleFact, [&]() -> LONG {
    // The output size, the paper size and the staple position read; the custom size or a user paper as the
    // effective output size then gives its sides: saddle stitching by its window, else both double-staple edges
    // by the window of the finisher kind, read for that test only.
    const LONG size = rule_hooks::EffectiveOutputSizeBothReadOutputFirst(*set);
    const bool saddle = GetAttrInt(set, 320) == 11;
    if (size == 256) {
      const LONG a = GetAttrInt(set, 555), b = GetAttrInt(set, 556);
      if (saddle) return EdgesInWindow(kSaddleStaplePaper, a, b) ? 48 : 0;
      const bool finisher3 = GetAttrInt(set, 807) == 3;
      return EdgesInWindow(finisher3 ? kCustomStaplePaper3 : kCustomStaplePaper, a, b) ? 3 : 0;
    }
    const int k = UserSizeIndex(size);
    if (k < 0) return 0;
    if (saddle) return UserPaperInWindow(*this, k + 1, kSaddleStaplePaper) ? 48 : 0;
    const int window = UserPaperWindowOf(*this, k + 1, kUserStapleWindows);
    if (window < 0) return 0;
    const bool finisher3 = GetAttrInt(set, 807) == 3;
    return window == 0 || (window == 1 && finisher3) ? 3 : 0;
  });
}

int CQvDdmGrivoltII::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                     int) {
  return EvaluateFact(std::move(scratch), set, grivolt::pl2::kPunchFact);
}

int CQvDdmGrivoltII::LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                             int, int, int) {
  return EvaluateFact(std::move(scratch), set, kMailBoxPunchFact);
}

int CQvDdmGrivoltII::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                                     int reserved1, int reserved2) {
  return CQvDdmGrivolt_a::LO_CSR_INPUTBINtoSTAPLEPOSITION(set, std::move(scratch), flag, reserved1, reserved2);
}

int CQvDdmGrivoltII::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                                    int reserved1, int reserved2) {
  return CQvDdmGrivoltPL_a::LO_CSR_INPUTBINtoPUNCHPOSITION(set, std::move(scratch), flag, reserved1, reserved2);
}
