// The device-option converters of CQvDdmQuintarPL: the perfect binding's sizes back to what the paper-size
// group and the 8K and 16K kind offer, its cover paper and tray to the feeder, and perfect binding off without
// the binder.
#pragma once

#include "settingslib/models/quintar/quintarpl_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace quintarpl {

// The book block, trimmed and cover sizes fall back together: A4, A4 and A3.
inline constexpr SizeGroupTarget kBinderSizes[] = {{8247, 9}, {8250, 9}, {8269, 8}};
inline constexpr LONG kBody1Lacks[] = {7, 258, 283, kListEnd};
inline constexpr LONG kTrimmed1Lacks[] = {7, 259, 258, 283, kListEnd};
inline constexpr LONG kCover1Lacks[] = {257, 282, kListEnd};
inline constexpr LONG kBody2Lacks[] = {7, 315, kListEnd};
inline constexpr LONG kTrimmed2Lacks[] = {7, 259, kListEnd};
inline constexpr LONG kCover2Lacks[] = {314, kListEnd};
inline constexpr LONG kBody034Lacks[] = {315, 258, 283, kListEnd};
inline constexpr LONG kTrimmed034Lacks[] = {258, 283, kListEnd};
inline constexpr LONG kCover034Lacks[] = {12, 314, 257, 282, kListEnd};
inline constexpr SizeGroupResetRow kBinderSizeGroupRows[] = {
    {size_groups::k1, {kBody1Lacks, kTrimmed1Lacks, kCover1Lacks}},
    {size_groups::k2, {kBody2Lacks, kTrimmed2Lacks, kCover2Lacks}},
    {size_groups::k034, {kBody034Lacks, kTrimmed034Lacks, kCover034Lacks}},
};
inline constexpr SizeGroupResetSpec DEVAC_PaperSizeGroup_QuintarPL{"DEVAC_PaperSizeGroup_QuintarPL", kBinderSizes,
                                                                   kBinderSizeGroupRows};

// The 8K and 16K kind (806): the plain kind lacks the wide sizes, the wide kind the plain ones.
inline constexpr LONG kKindZero[] = {0, kListEnd};
inline constexpr LONG kKindOne[] = {1, kListEnd};
inline constexpr LONG kWide16K[] = {283, kListEnd};
inline constexpr LONG kWide8K[] = {282, kListEnd};
inline constexpr LONG kPlain16K[] = {258, kListEnd};
inline constexpr LONG kPlain8K[] = {257, kListEnd};
inline constexpr SizeGroupResetRow kBinderKaiRows[] = {
    {kKindZero, {kWide16K, kWide16K, kWide8K}},
    {kKindOne, {kPlain16K, kPlain16K, kPlain8K}},
};
inline constexpr SizeGroupResetSpec DEVAC_8K16K_QuintarPL{"DEVAC_8K16K_QuintarPL", kBinderSizes, kBinderKaiRows, 806};

// The cover's paper types and trays that the fitted feeder (810) does not serve go to "Anything" and "Auto".
class DEVAC_OptionHCFSelect_Kurumi : public CAttrConverter {
 public:
  explicit DEVAC_OptionHCFSelect_Kurumi(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OptionHCFSelect_Kurumi") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the binder (9501 = 0) perfect binding goes off and the output to the main tray (the output tray
// with a finisher).
class DEVAC_PerfectBinder : public CAttrConverter {
 public:
  explicit DEVAC_PerfectBinder(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_PerfectBinder") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace quintarpl
