/*
 * Checks that a table rule wrapped in a DescribedRule gives the table's results while its trace
 * lines carry the description. MakeDescribedRule puts the rule in the owner's rule list, Check
 * then reads item 771 from a set, and the trace sink shows the text that was logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/rules/described_rule_kit.h"
#include "settingslib/frame/tests/trace_support.h"

namespace {

using namespace rule_values;

class Owner : public CMemberLists {
 public:
  // The assertions below read trace lines, so this owner turns tracing on.
  DWORD GetLogFlags() override { return kLogTrace; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr RuleInput kIn[] = {{771}};
constexpr Arg kRows[] = {
    1, A,
    0, P,
};
// The last argument is the default: a 771 value of 5 matches neither row and gives 0, as the row
// for 0 does.
constexpr RuleSpec kTable{"CSR_HDD", "CQvDdmTest", kIn, {}, kRows, 0};
constexpr DescribedRule kDescribed{kTable, "ディスクと種別"};

void Put(CAttrSet& s, DWORD id, LONG v) { s.Add(id, std::make_unique<CAttrIntValue>(v)); }

// The rule joins the rule list under its own name, answers as its table and traces its description, also
// where a missing input refuses.
TEST(DescribedRuleKit, AnswersAsItsTableUnderItsDescription) {
  Owner o;
  CConstraintRule& rule = MakeDescribedRule<kDescribed>(o);
  EXPECT_EQ(rule.name(), "CSR_HDD");
  ASSERT_EQ(o.rules.size(), 1u);
  EXPECT_EQ(o.rules.front(), &rule);
  struct Case {
    LONG disk;
    int want;
    const char* line;
  } cases[] = {{1, 1, "ディスクと種別:True"}, {0, 0, "ディスクと種別:False"}, {5, 0, "ディスクと種別:False"}};
  for (const Case& c : cases) {
    CAttrSet set(true);
    Put(set, 771, c.disk);
    // A new sink for each case keeps an earlier case's line from satisfying the search.
    SinkScope s;
    EXPECT_EQ(rule.Check(&set), c.want) << c.disk;
    const std::vector<std::string> lines = s.sink.Texts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.disk;
    EXPECT_EQ(std::find(lines.begin(), lines.end(), std::string("HDD:True")), lines.end());
  }
  CAttrSet empty(true);
  SinkScope s;
  EXPECT_EQ(rule.Check(&empty), 0);
  const std::vector<std::string> lines = s.sink.Texts();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ディスクと種別:False"), lines.end());
}

}  // namespace
