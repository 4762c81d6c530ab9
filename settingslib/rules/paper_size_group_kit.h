// A device-option converter many families share: the paper and output sizes that the device's paper-size
// group does not offer fall back, the paper size to A4 (and its size-pair companion, where the family writes
// one) and the output size to "SameAsPaperSize".
#pragma once

#include <array>
#include <span>
#include <type_traits>

#include "settingslib/rules/framework.h"

// The sizes (up to kListEnd) that fall back while the group attribute holds one of `groups`: paper sizes
// among `sizes`, output sizes among `outputSizes` (none given: `sizes` as well). A paper size among
// `resetSizes` falls back too, and the group's `furtherTargets` take their fallbacks with it.
struct PaperSizeGroupFallback {
  std::span<const LONG> groups;
  std::span<const LONG> sizes;
  std::span<const LONG> outputSizes = {};
  std::span<const LONG> resetSizes = {};
};

// Items that fall back together: a target and the value it takes.
struct SizeGroupTarget {
  DWORD id;
  LONG fallback;
};

// The group values most families tell apart: group 1, group 2, and groups 0, 3 and 4 together.
namespace size_groups {
inline constexpr LONG k1[] = {1, kListEnd};
inline constexpr LONG k2[] = {2, kListEnd};
inline constexpr LONG k034[] = {0, 3, 4, kListEnd};
// Every group value, for a spec that tests the group against each in turn.
inline constexpr LONG k0To4[] = {0, 1, 2, 3, 4, kListEnd};

// The fallbacks of a family that gives groups 1, 2 and 0/3/4 one list each (paper and output sizes alike).
template <const auto& Group1, const auto& Group2, const auto& Group034>
inline constexpr PaperSizeGroupFallback kLacking[] = {{k1, Group1}, {k2, Group2}, {k034, Group034}};
}  // namespace size_groups

struct PaperSizeGroupSpec {
  const char* name;  // "DEVAC_PaperSizeGroup"
  std::span<const PaperSizeGroupFallback> fallbacks;
  DWORD groupId = 804;
  LONG paperFallback = 9;                    // A4
  LONG outputFallback = 267;                 // "SameAsPaperSize"
  DWORD companionId = 0;                     // the size-pair item written with the paper size (0: none)
  LONG companionFallback = 8;                // A4's companion, A3
  std::span<const SizeGroupTarget> furtherTargets = {};  // needed as well; reset with a fallback's resetSizes
  std::span<const LONG> groupTests = {};  // group values (up to kListEnd) tested in turn, one read each (none:
                                          // the group read once)
  bool groupsInTurn = false;  // each fallback's groups tested in turn, one read each, until one holds
};

// With a set holding the paper size (8), the output size (262), the companion and the further targets, the
// first fallback whose groups hold the group attribute decides: a paper size among its sizes becomes the paper
// fallback (with the companion's), one among its reset sizes as well, the further targets then taking theirs;
// and then, on its own, an output size among its output sizes the output fallback (both judged as the set
// held them on entry). A missing target, or a group without a fallback, changes nothing. Always 1.
class CPaperSizeGroupConverter : public CAttrConverter {
 public:
  CPaperSizeGroupConverter(CMemberLists& owner, const PaperSizeGroupSpec& spec)
      : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const PaperSizeGroupSpec& spec_;
};

inline constexpr size_t kSizeGroupMaxTargets = 4;

// While the group attribute holds one of `groups`: the sizes (up to kListEnd) each target lacks, in target
// order.
struct SizeGroupResetRow {
  std::span<const LONG> groups;
  std::array<std::span<const LONG>, kSizeGroupMaxTargets> lacks;
};

struct SizeGroupResetSpec {
  const char* name;
  std::span<const SizeGroupTarget> targets;  // at most kSizeGroupMaxTargets
  std::span<const SizeGroupResetRow> rows;
  DWORD groupId = 804;
};

// With every target in the set, the first row whose groups hold the group attribute decides: the targets
// are tested in order, each against its own list, and whenever one holds a size it lacks, every target
// takes its fallback. A missing target, or a group without a row, changes nothing. Always 1.
class CSizeGroupResetConverter : public CAttrConverter {
 public:
  CSizeGroupResetConverter(CMemberLists& owner, const SizeGroupResetSpec& spec)
      : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const SizeGroupResetSpec& spec_;
};

// The member of either spec.
template <const auto& S>
CAttrConverter& MakePaperSizeGroup(CMemberLists& owner) {
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(S)>, SizeGroupResetSpec>)
    return owner.Make<CSizeGroupResetConverter>(S);
  else
    return owner.Make<CPaperSizeGroupConverter>(S);
}
