/*
 * Checks that flag blocks filled by two model methods can serve as the flags of one table rule.
 * The rule asks the joined provider, which places the four groups at flags 0 to 79 and the two
 * singles from 80. The rows then pick a flag by paper size and source, and Check returns its value
 * as allowed or prohibited.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "settingslib/rules/flag_block_kit.h"
#include "settingslib/rules/model_base.h"

namespace {

using namespace rule_values;

// Four groups of user-paper flags in one block, and a block of two single flags: user size 1 in groups 0
// and 3, user size 2 in group 1; the single flags by attribute 555.
class CBlockModel : public CQvDdmBase {
 public:
  CBlockModel() : CQvDdmBase(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46) {}
  // Fills the block only when both other pointers are null, so the expected results also depend on
  // the adapter passing none.
  virtual int LO_CSR_GROUPS(CAttrSet*, std::unique_ptr<CConstraintRule>, int* block, int* b, int* c) {
    if (b || c) return 0;
    block[0] = block[60] = 1;
    // Flag 21 is group 1 (from 20) plus index 1, so size 263 is allowed with source 2 only.
    block[21] = 1;
    return 1;
  }
  virtual int LO_CSR_SINGLES(CAttrSet* set, std::unique_ptr<CConstraintRule>, int* block, int*, int*) {
    // Edge 2000 sets entry 1, which becomes flag 81: size 256 is then allowed from source 2 and
    // refused from 1. The flags count although this method returns 0.
    block[GetAttrInt(set, 555) > 1000 ? 1 : 0] = 1;
    return 0;
  }
};
constexpr RuleInput kIn[] = {{8}, {265}};
constexpr Arg kCols[] = {1, 2, 3, 4};
constexpr Arg kRows[] = {
    262, UserFlag(262), UserFlag(262, 20), UserFlag(262, 40), UserFlag(262, 60),
    263, UserFlag(263), UserFlag(263, 20), UserFlag(263, 40), UserFlag(263, 60),
    256, Flag(80),      Flag(81),          A,                 P,
};
constexpr RuleSpec CSR_Groups{"CSR_Groups", "CBlockModel", kIn, kCols, kRows, 1, nullptr, {},
                              JoinFlags<FlagBlock<CBlockModel, &CBlockModel::LO_CSR_GROUPS, 80>,
                                        FlagsAt<FlagBlock<CBlockModel, &CBlockModel::LO_CSR_SINGLES, 2>, 80>>};

std::unique_ptr<CAttrSet> Set(LONG size, LONG source, LONG edge) {
  auto set = std::make_unique<CAttrSet>(true);
  set->Add(8, std::make_unique<CAttrIntValue>(size));
  set->Add(265, std::make_unique<CAttrIntValue>(source));
  set->Add(555, std::make_unique<CAttrIntValue>(edge));
  return set;
}

TEST(FlagBlockKit, GroupsAndSinglesInOneRulesFlags) {
  CBlockModel model;
  CTableRule rule(model, CSR_Groups);
  struct Case {
    LONG size, source, edge;
    int want;
  } cases[] = {
      {262, 1, 0, A}, {262, 2, 0, P}, {262, 3, 0, P}, {262, 4, 0, A}, {263, 1, 0, P},    {263, 2, 0, A},
      {263, 4, 0, P}, {256, 1, 0, A}, {256, 1, 2000, P}, {256, 2, 2000, A}, {256, 2, 0, P}, {256, 4, 0, P},
  };
  for (const Case& c : cases) {
    auto set = Set(c.size, c.source, c.edge);
    EXPECT_EQ(rule.Check(set.get()), c.want) << c.size << " " << c.source << " " << c.edge;
  }
}

}  // namespace
