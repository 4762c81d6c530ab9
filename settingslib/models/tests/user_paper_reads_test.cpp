// How often the paper-size rules read the user papers: their user-paper operation is called once on every
// check whose inputs are all there, before the rows, whatever size the check is about, and it reads each user
// paper once (seen as the frame's GetForm trace scopes of one rule check).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "settingslib/catalogue/frelsk_drivers.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/catalogue/pruvel_drivers.h"
#include "settingslib/catalogue/wistrac_drivers.h"
#include "settingslib/catalogue/yostra_drivers.h"
#include "settingslib/models/tests/frelsk_items.h"
#include "settingslib/models/tests/grivolt_a_items.h"
#include "settingslib/models/tests/kelvaro_items.h"
#include "settingslib/models/tests/pruvel_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/wistrac_items.h"
#include "settingslib/models/tests/yostra_items.h"

namespace modeltest {
namespace {

// One rule checked alone over a set of only the given items, and the user papers read meanwhile.
struct ReadCase {
  std::string rule;
  std::vector<Item> items;
  int reads;
};

struct ReadFamily {
  std::string name;
  std::function<std::string()> driver;
  std::string version;
  void (*items)();
  std::vector<ReadCase> cases;
};

const std::vector<ReadFamily>& Families() {
  // A4 at its own size, user paper 3 at its own size, and A4 printed on user paper 3.
  static const std::vector<ReadFamily> families = {
      {"Wistrac", [] { return catalogue::WistracDriverName(0); }, "2.4.0.20", WistracItems,
       {
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 1}}, 20},
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 264}, {265, 3}}, 20},
           {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 9}, {266, 1}}, 20},
           {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 264}, {266, 22}}, 20},
           {"CSR_OUTBINtoOUTPAPER", {{262, 264}, {8, 9}, {266, 14}}, 20},
           {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 9}, {16, 1}}, 20},
           {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 264}, {16, 2}}, 20},
           {"CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", {{262, 267}, {8, 9}, {321, 0}}, 20},
           {"CSR_OHPINSERTSHEETtoPAPERSIZE", {{262, 267}, {8, 264}, {481, 1}}, 0},
           // An input missing: the rule answers before its operation.
           {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 9}}, 0},
       }},
      {"Marzen", [] { return catalogue::MarzenDriverName(); }, "2.4.4.0", MarzenItems,
       {
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 3}}, 20},
           {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 9}, {266, 22}}, 20},
           {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 264}, {266, 14}}, 20},
           {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 264}, {16, 3}}, 20},
       }},
      {"Frelsk", [] { return catalogue::FrelskDriverName(0); }, "2.5.0.0", FrelskItems,
       {
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{804, 0}, {262, 267}, {8, 9}, {265, 1}}, 20},
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{804, 0}, {262, 267}, {8, 264}, {265, 1}}, 20},
           {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 9}, {16, 2}}, 20},
           {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 264}, {266, 1}}, 0},
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 1}}, 0},
       }},
      // Operations that fill several arrays read each paper once for all of them.
      {"Kelvaro", [] { return catalogue::KelvaroDriverName(1); }, "2.5.1.30", KelvaroItems,
       {
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 9}, {265, 1}}, 20},
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 264}, {265, 3}}, 20},
       }},
      {"Pruvel", [] { return catalogue::PruvelDriverName(1); }, "2.6.0.9", PruvelItems,
       {
           {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 267}, {8, 264}, {265, 3}}, 20},
       }},
      // A staple mask asked only after the rows before it, which reads the one user paper once.
      {"Grivolt_a", [] { return catalogue::GrivoltBaseDriverName(1); }, "2.5.12.12", GrivoltAItems,
       {
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 1}, {295, 1}, {7, 1}, {262, 267}, {8, 264}}, 1},
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 0}, {295, 1}, {7, 1}, {262, 267}, {8, 264}}, 0},
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 1}, {295, 1}, {7, 1}, {262, 267}, {8, 9}}, 0},
       }},
      // The staple class reads a user paper as the output size whatever the finisher and the staple position.
      {"Yostra", [] { return catalogue::YostraDriverName(); }, "2.7.0.5", YostraItems,
       {
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 2}, {262, 264}, {807, 3}, {295, 1}, {7, 1}}, 1},
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 2}, {262, 264}, {807, 0}, {295, 1}, {7, 1}}, 1},
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 11}, {262, 264}, {807, 3}, {295, 1}, {7, 1}}, 1},
           {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 2}, {262, 9}, {807, 3}, {295, 1}, {7, 1}}, 0},
       }},
  };
  return families;
}

class UserPaperReads : public ModelTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(UserPaperReads, OncePerPaperOnEveryCheck) {
  const ReadFamily& f = Families()[GetParam()];
  Install(f.driver(), f.version, f.items);
  for (const ReadCase& c : f.cases) {
    SinkScope trace;
    ASSERT_NE(Open(kLogTrace), nullptr);
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr) << f.name << " " << c.rule;
    CAttrSet set(true);
    const std::string items = FillRuleSet(set, c.items);
    const size_t before = trace.sink.rows.size();
    rule->Check(&set);
    const std::vector<std::string> lines = trace.sink.Texts();
    const auto reads = std::count_if(lines.begin() + static_cast<long>(before), lines.end(), [](const std::string& l) {
      return l.find("CDrvQvBase::GetForm()") != std::string::npos;
    });
    EXPECT_EQ(reads, c.reads) << f.name << " " << c.rule << items;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, UserPaperReads, ::testing::Range<size_t>(0, 7),
                         [](const ::testing::TestParamInfo<size_t>& p) { return Families()[p.param].name; });

}  // namespace
}  // namespace modeltest
