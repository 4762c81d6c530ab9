// The device-option converters of CQvDdmYostra.
#include "settingslib/models/yostra/yostra_options.h"

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "settingslib/rules/words.h"
#include "settingslib/rules/value_kit.h"

namespace yostra {
namespace {

using rule_values::X;

using value_tests::Is;
using value_tests::Gather;

// The values for the targets named, the others unchanged.
template <size_t N>
void Put(CAttrSet& local, const DWORD (&targets)[N], std::initializer_list<std::pair<DWORD, LONG>> values) {
  std::array<Arg, N> line;
  line.fill(X);
  for (auto [id, value] : values)
    for (size_t i = 0; i < N; ++i)
      if (targets[i] == id) line[i] = value;
  // Values are matched by position, so `targets` must be the same list that Gather filled `local`
  // from.
  AssignAttributeValues(&local, line);
}

// The output selections (444) of MailBox1 to MailBox10, each the bin number plus 2.
constexpr LONG kMailBoxes[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kListEnd};

}  // namespace

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  if (Is(set, 771, 0)) Put(local, kTargets, {{334, 0}});
  return 1;
}

int DEVAC_Memory::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {771};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  // The print type (334) is left to DEVAC_HDD, which tests the 771 written here.
  if (Is(set, 803, 1)) Put(local, kTargets, {{771, 0}});
  return 1;
}

int DEVAC_8K16K::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 327, 437, 320, 326, 341, 344};
  static constexpr LONG kWide[] = {282, 283, kListEnd};
  static constexpr LONG kPlain[] = {257, 258, kListEnd};
  static constexpr LONG kMixedStaple[] = {10, 9, kListEnd};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  // The sizes not offered by the kind, read once.
  const std::optional<LONG> kind = value_tests::IntIn(set, 806);
  std::span<const LONG> missing;
  // An absent 806 equals neither 0 nor 1, so it ends in the return and changes nothing.
  if (kind == 0)
    missing = kWide;
  else if (kind == 1)
    missing = kPlain;
  else
    return 1;
  if (AttrValueIn(set, 8, missing)) {
    Put(local, kTargets, {{8, 9}, {327, 8}});
    // Tested while 262 still holds its old value, since an output size of its own is handled
    // below. With 806 = 0, 8 = 282, the output as the paper and 320 = 9, the paper becomes 9 and
    // the staple 0.
    if (Is(set, 262, words::kSameAsPaperSize) && (AttrValueIn(set, 320, kMixedStaple) || Is(set, 341, 5)))
      Put(local, kTargets, {{437, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}});
  }
  if (AttrValueIn(set, 262, missing)) {
    Put(local, kTargets, {{262, words::kSameAsPaperSize}});
    // Here a staple or punch of whatever kind is cleared, not just a mixed-size one.
    if (!(Is(set, 320, 0) && Is(set, 341, 0))) Put(local, kTargets, {{320, 0}, {326, 0}, {341, 0}, {344, 0}});
  }
  return 1;
}

int DEVAC_TrayModuleSelect_Yostra::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {810, 807};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  if (Is(set, 805, 0)) Put(local, kTargets, {{810, 0}, {807, 0}});
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  if (!Is(set, 807, 0)) return 1;
  static constexpr DWORD kTargets[] = {266, 444, 320, 326, 341, 344};
  // Mailbox selections are not listed, as DEVAC_MailBox handles them.
  static constexpr LONG kFinisherBins[] = {12, 23, 24, kListEnd};
  static constexpr LONG kFinisherSelections[] = {14, 1, kListEnd};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  if (AttrValueIn(set, 266, kFinisherBins)) Put(local, kTargets, {{266, 1}});
  if (AttrValueIn(set, 444, kFinisherSelections)) Put(local, kTargets, {{444, 0}});
  Put(local, kTargets, {{320, 0}, {326, 0}, {341, 0}, {344, 0}});
  return 1;
}

int DEVAC_MailBox::Convert(LONG, const char*, CAttrSet* set) {
  if (!Is(set, 772, 0)) return 1;
  static constexpr DWORD kTargets[] = {444, 266, 972};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  if (AttrValueIn(set, 444, kMailBoxes)) Put(local, kTargets, {{444, 0}, {266, 1}});
  // Tested apart from the selection, so it is reset even when no mailbox is selected.
  if (Is(set, 972, 1)) Put(local, kTargets, {{972, 0}});
  return 1;
}

int DEVAC_MailBoxBinN::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  CAttrSet local(false);
  if (!Gather(set, kTargets, local)) return 1;
  // For n = 3, item 815 is 0 and 444 is 5. As 444 holds one value, at most one bin can match.
  for (LONG n = 1; n <= 10; ++n)
    if (Is(set, 812 + n, 0) && Is(set, 444, n + 2)) {
      Put(local, kTargets, {{444, 0}});
      break;
    }
  return 1;
}

}  // namespace yostra
