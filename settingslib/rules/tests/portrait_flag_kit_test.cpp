#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "settingslib/frame/registry.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/rules/portrait_flag_kit.h"

namespace {

// Portrait for 1 page per sheet in portrait, 2 in landscape; other counts leave the flag.
class CPortraitFlagModel : public CQvDdmBase {
 public:
  CPortraitFlagModel() : CQvDdmBase(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46) {}
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule>, int* result, int, int) {
    const LONG pages = GetAttrInt(set, 295);
    const bool port = GetAttrInt(set, 7) == 1;
    if (pages == 1) *result = port ? 1 : 0;
    if (pages == 2) *result = port ? 0 : 1;
    return 1;
  }
};

// The operation reads first; only a count it leaves open reads the orientation again, after it.
TEST(PortraitFlagKit, TheOrientationDecidesOnlyWhereTheOperationLeavesTheFlag) {
  CPortraitFlagModel model;
  struct Case {
    LONG orientation, pages;
    bool portrait;
    std::vector<DWORD> reads;
  } cases[] = {
      {1, 1, true, {295, 7}},  {2, 1, false, {295, 7}},    {1, 2, false, {295, 7}},
      {2, 2, true, {295, 7}},  {1, 3, true, {295, 7, 7}}, {2, 3, false, {295, 7, 7}},
  };
  for (const Case& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{7, c.orientation}, {295, c.pages}}, reads);
    EXPECT_EQ(PortraitWhereAnsweredTest<&CPortraitFlagModel::LO_CSR_IS_PAPER_IN_PORTRAIT>(model, set), c.portrait)
        << c.orientation << " " << c.pages;
    EXPECT_EQ(reads, c.reads) << c.orientation << " " << c.pages;
    // A rule that gives the flag no starting value asks the same way.
    reads.clear();
    EXPECT_EQ(PortraitTest<&CPortraitFlagModel::LO_CSR_IS_PAPER_IN_PORTRAIT>(model, set), c.portrait)
        << c.orientation << " " << c.pages;
    EXPECT_EQ(reads, c.reads) << c.orientation << " " << c.pages;
    reads.clear();
    EXPECT_EQ(FactAnswer<&CPortraitFlagModel::LO_CSR_IS_PAPER_IN_PORTRAIT>(model, set) != 0, c.portrait);
    EXPECT_EQ(reads, c.reads) << c.orientation << " " << c.pages;
    // A starting value the rule gives is set without a read; a count the operation leaves keeps it.
    reads.clear();
    const int preset = FactAnswer<&CPortraitFlagModel::LO_CSR_IS_PAPER_IN_PORTRAIT, 0>(model, set);
    EXPECT_EQ(preset, c.pages == 3 ? 0 : int{c.portrait});
    EXPECT_EQ(reads, (std::vector<DWORD>{295, 7})) << c.orientation << " " << c.pages;
  }
}

}  // namespace
