#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settingslib/models/tests/noted_values.h"
#include "settingslib/rules/common_rules.h"

namespace {

using namespace rule_values;

class Owner : public CMemberLists {
 public:
  DWORD GetLogFlags() override { return 0; }
  HWND OwnerWindow() const override { return nullptr; }
};

constexpr RuleSpec kPunch = common::OwnedBy(common::CSR_MARGINSIDEtoPUNCHPOSITION, "CQvDdmTest");

void Put(CAttrSet& s, DWORD id, LONG v) { s.Add(id, std::make_unique<CAttrIntValue>(v)); }

// A shared rule taken under a class keeps its name, inputs, columns, rows and default; only the trace owner is the
// class's.
TEST(CommonRules, OwnedByChangesOnlyTheOwner) {
  constexpr RuleSpec mine = common::OwnedBy(common::CSR_MARGINSIDEtoMIXSIZEPRINT, "CQvDdmTest");
  const RuleSpec& base = common::CSR_MARGINSIDEtoMIXSIZEPRINT;
  EXPECT_EQ(std::string(mine.owner), "CQvDdmTest");
  EXPECT_EQ(std::string(mine.name), base.name);
  EXPECT_EQ(mine.inputs.data(), base.inputs.data());
  EXPECT_EQ(mine.columns.data(), base.columns.data());
  EXPECT_EQ(mine.rows.data(), base.rows.data());
  EXPECT_EQ(mine.defaultResult, base.defaultResult);
}

// A shared table evaluated under a class answers as its rows say: a punch edge with the binding margin on its own
// side or none.
TEST(CommonRules, SharedRowsDecide) {
  struct Case {
    LONG punch, margin;
    int want;
  } cases[] = {{1, 1, 1}, {1, 0, 1}, {1, 2, 0}, {2, 1, 0}, {4, 7, 1}, {4, 6, 0}};
  Owner o;
  CTableRule& rule = o.Make<CTableRule>(kPunch);
  for (const Case& c : cases) {
    CAttrSet set(true);
    Put(set, 341, c.punch);
    Put(set, 267, c.margin);
    EXPECT_EQ(rule.Check(&set), c.want) << c.punch << " " << c.margin;
  }
}

// Mixed-size positions refused with each listed value of the third input: staple 9 and 10 with any punch, punch
// 5 with any staple; other positions and other values pass.
TEST(CommonRules, MixPositionRowsRefuseEachListedValue) {
  static constexpr LONG kValues[] = {2, 4};
  static constexpr auto kRows = common::MixPositionRows(kValues);
  static constexpr RuleInput kIn[] = {{320}, {341}, {295}};
  static constexpr RuleSpec kRule{"CSR_TEST", "CQvDdmTest", kIn, {}, kRows};
  struct Case {
    LONG staple, punch, pages;
    int want;
  } cases[] = {{9, 0, 2, 0}, {10, 3, 4, 0}, {0, 5, 2, 0}, {2, 5, 4, 0}, {9, 0, 1, 1},
               {10, 0, 8, 1}, {1, 4, 2, 1}, {0, 0, 4, 1}};
  EXPECT_EQ(kRows.size(), 3u * 2u * 4u);
  Owner o;
  CTableRule& rule = o.Make<CTableRule>(kRule);
  for (const Case& c : cases) {
    CAttrSet set(true);
    Put(set, 320, c.staple);
    Put(set, 341, c.punch);
    Put(set, 295, c.pages);
    EXPECT_EQ(rule.Check(&set), c.want) << c.staple << " " << c.punch << " " << c.pages;
  }
}

// The mixed-size pre-check reads the staple and the punch position, then decides: it passes the mixed
// positions on to the rows and allows any other pair.
TEST(CommonRules, MixedSizePreCheckReadsBothPositions) {
  struct Case {
    LONG staple, punch;
    int decided;
  } cases[] = {{9, 0, 0}, {10, 5, 0}, {0, 5, 0}, {1, 2, 1}};
  Owner o;
  for (const Case& c : cases) {
    std::vector<DWORD> reads;
    CAttrSet set(true);
    modeltest::AddNotedInts(set, {{341, c.punch}, {320, c.staple}}, reads);
    int result = -1;
    EXPECT_EQ(common::NoMixedPosition(o, set, &result), c.decided) << c.staple << " " << c.punch;
    EXPECT_EQ(result, c.decided ? A : -1);
    EXPECT_EQ(reads, (std::vector<DWORD>{320, 341})) << c.staple << " " << c.punch;
  }
}

// The shared hard-disk and poster-cover rules: a value outside the rows' first column is refused, an unknown
// column (a disk item other than 0 and 1) answers the default too.
TEST(CommonRules, HardDiskAndPosterCover) {
  struct Case {
    const RuleSpec* rule;
    DWORD first, second;
    LONG a, b;
    int want;
  } cases[] = {
      {&common::CSR_HDD, 334, 771, 0, 0, 1},  {&common::CSR_HDD, 334, 771, 3, 1, 1},
      {&common::CSR_HDD, 334, 771, 3, 0, 0},  {&common::CSR_HDD, 334, 771, 3, 2, 0},
      {&common::CSR_PAGECOMPOSETYPEtoCOVERTYPE, 321, 332, 1, 0, 1},
      {&common::CSR_PAGECOMPOSETYPEtoCOVERTYPE, 321, 332, 1, 2, 0},
      {&common::CSR_PAGECOMPOSETYPEtoCOVERTYPE, 321, 332, 2, 2, 1},
      {&common::CSR_PAGECOMPOSETYPEtoCOVERTYPE, 321, 332, 3, 0, 0},
  };
  Owner o;
  for (const Case& c : cases) {
    const RuleSpec spec = common::OwnedBy(*c.rule, "CQvDdmTest");
    CTableRule rule(o, spec);
    CAttrSet set(true);
    Put(set, c.first, c.a);
    Put(set, c.second, c.b);
    EXPECT_EQ(rule.Check(&set), c.want) << c.rule->name << " " << c.a << " " << c.b;
  }
}

// A test sheet is portrait when item 9000 holds 1.
bool PortraitSheet(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 9000) == 1; }

// The sample-print copies, the 1200 dpi sizes, the binding sides by the sheet's turn and posters and booklets
// by the pages per sheet (a count no row names: the default), under a class.
TEST(CommonRules, CopiesResolutionAndBindingSide) {
  constexpr RuleSpec kSide = common::MarginSideNupOrientation<PortraitSheet>;
  constexpr RuleSpec kNupRefusing = common::WithDefault(common::CSR_NUPtoPAGECOMPOSETYPE, P);
  struct Case {
    const RuleSpec* rule;
    DWORD first, second;
    LONG a, b;
    int want;
  } cases[] = {
      {&common::CSR_PRINTTYPEtoCOPIES, 334, 12, 2, 1, 0},
      {&common::CSR_PRINTTYPEtoCOPIES, 334, 12, 2, 2, 1},
      {&common::CSR_PRINTTYPEtoCOPIES, 334, 12, 1, 1, 1},
      {&common::CSR_RESOLUTIONtoPAPERSIZE, 443, 8, 4, 270, 0},
      {&common::CSR_RESOLUTIONtoPAPERSIZE, 443, 8, 4, 66, 0},
      {&common::CSR_RESOLUTIONtoPAPERSIZE, 443, 8, 4, 9, 1},
      {&common::CSR_RESOLUTIONtoPAPERSIZE, 443, 8, 3, 270, 1},
      {&kSide, 9000, 267, 1, 4, 0},
      {&kSide, 9000, 267, 1, 7, 0},
      {&kSide, 9000, 267, 1, 6, 1},
      {&kSide, 9000, 267, 1, 0, 1},
      {&kSide, 9000, 267, 0, 6, 0},
      {&kSide, 9000, 267, 0, 2, 0},
      {&kSide, 9000, 267, 0, 4, 1},
      {&kSide, 9000, 267, 0, 0, 1},
      {&common::CSR_NUPtoPAGECOMPOSETYPE, 295, 321, 1, 2, 1},
      {&common::CSR_NUPtoPAGECOMPOSETYPE, 295, 321, 2, 2, 0},
      {&common::CSR_NUPtoPAGECOMPOSETYPE, 295, 321, 2, 0, 1},
      {&common::CSR_NUPtoPAGECOMPOSETYPE, 295, 321, 3, 2, 1},
      {&kNupRefusing, 295, 321, 3, 2, 0},
      {&common::NupComposeWithBooklets, 295, 321, 8, 2, 1},
      {&common::NupComposeWithBooklets, 295, 321, 8, 1, 0},
      {&common::NupComposeWithBooklets, 295, 321, 9, 2, 0},
  };
  Owner o;
  for (const Case& c : cases) {
    const RuleSpec spec = common::OwnedBy(*c.rule, "CQvDdmTest");
    CTableRule rule(o, spec);
    CAttrSet set(true);
    Put(set, c.first, c.a);
    Put(set, c.second, c.b);
    EXPECT_EQ(rule.Check(&set), c.want) << c.rule->name << " " << c.a << " " << c.b;
  }
  EXPECT_EQ(std::string(kSide.name), "CSR_MARGINSIDEtoNUP_ORIENTATION");
}

}  // namespace
