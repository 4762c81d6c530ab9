// CQvDdmDrisel_40's constraint rules, seen through the trace of a refused update.
#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/drisel/drisel.h"
#include "settingslib/models/tests/drisel_items.h"

namespace {

using namespace modeltest;

// The class under a name of the fixture's own until its registration is made.
class DriselRules : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CQvDdmDrisel_40>>(
        machine, std::string(catalogue::kFixtel3300Pcl.name), "2.5.0.0", kKindPrinter, 120, 1054);
    startItems = DriselItems;
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CQvDdmDrisel_40>> model_;
};

// A stapled set printed to an output size and delivered to the finisher.
const std::vector<Item> kStapled = {{262, 9}, {266, 12}};
std::vector<Item> With(std::vector<Item> a, const std::vector<Item>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(DriselRules, CopiesLayoutAndPrintTypes) {
  RunRules({
      {"Copies:1", {{334, 2}, {771, 1}}, "PRINTTYPEtoCOPIES"},
      {"Copies:1", {{8, 270}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, {262, 9}}, ""},
      {"Copies:1", {{320, 2}, {321, 1}}, "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{341, 1}, {321, 2}, {16, 2}, {262, 9}}, "PAGECOMPOSETYPEtoPUNCHPOSITION"},
      {"Copies:1", {{341, 0}, {321, 2}, {16, 2}, {262, 9}}, ""},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", {{334, 1}, {771, 1}}, "PRINTTYPEtoUSERNAME"},
      {"Copies:1", {{334, 4}}, "HDD"},
      {"Copies:1", {{334, 4}, {771, 1}}, "", {{1033, "u"}}},
      {"Copies:1", {{334, 3}, {771, 1}}, "HDD"},
      {"Copies:2", {{332, 2}, {18, 0}}, "COVERTYPEtoCOPIES"},
      {"Copies:1", {{332, 2}, {18, 0}}, ""},
      {"Copies:2", {{332, 1}, {18, 0}}, ""},
      {"Copies:1", {{805, 1}, {265, 2}}, ""},
      {"Copies:1", {{805, 1}, {265, 261}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, 2}, {265, 257}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, 0}, {265, 1}}, ""},
      {"Copies:1", {{444, 1}}, "FINISHERtoOUTPUTSELECTION"},
      {"Copies:1", {{444, 14}, {773, 1}}, ""},
  });
}

// Double staples on two-sided printing, by the edge the pages turn on; the corners always pass.
TEST_F(DriselRules, StaplesAgainstDuplexMarginsAndOutput) {
  RunRules({
      {"Copies:1", With(kStapled, {{16, 2}, {320, 1}, {295, 2}, {7, 1}}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{16, 2}, {320, 1}, {295, 2}, {7, 2}}), ""},
      {"Copies:1", With(kStapled, {{16, 2}, {320, 1}, {295, 4}, {7, 1}}), ""},
      {"Copies:1", With(kStapled, {{16, 3}, {320, 3}, {295, 1}, {7, 1}}), ""},
      {"Copies:1", With(kStapled, {{16, 3}, {320, 7}, {295, 16}, {7, 2}}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{16, 2}, {320, 2}, {295, 2}, {7, 1}}), ""},
      {"Copies:1", {{267, 1}, {320, 9}, {266, 12}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{267, 1}, {320, 2}}), ""},
      {"Copies:1", With(kStapled, {{267, 1}, {320, 4}}), "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{267, 7}, {320, 7}, {7, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 2}, {18, 0}}), "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", {{320, 0}, {18, 0}}, ""},
      {"Copies:1", {{320, 1}, {266, 12}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{320, 9}, {262, 9}, {266, 12}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{320, 9}, {266, 12}}, ""},
      {"Copies:1", {{320, 2}, {262, 9}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 23}}, "OUTBINtoSTAPLEPOSITION"},
  });
}

// The large trays and the high-capacity feeder take double staples only along one edge of each sheet.
TEST_F(DriselRules, DoubleStaplesByPaperSource) {
  RunRules({
      {"Copies:1", With(kStapled, {{320, 7}, {295, 1}, {7, 2}, {265, 11}}), ""},
      {"Copies:1", With(kStapled, {{320, 7}, {295, 1}, {7, 1}, {265, 11}}),
       "INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 7}, {295, 1}, {7, 1}, {265, 1}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {295, 1}, {7, 1}, {265, 261}, {805, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {295, 2}, {7, 1}, {265, 262}, {805, 2}}),
       "INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {265, 5}}), "INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {265, kAbsent}}), "INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}, {265, kAbsent}}), "TRAYMODULEtoINPUTBIN"},
  });
}

// The fact answers 0 without a scratch rule and for a set without a paper source.
TEST_F(DriselRules, DoubleStapleFactWithoutScratchOrSource) {
  DriselItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmDrisel_40>();
  ASSERT_NE(model, nullptr);
  CAttrSet set(false);
  EXPECT_EQ(model->LO_CSR_INPUTBIN_NUP_ORIENTATION(&set, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(model->LO_CSR_INPUTBIN_NUP_ORIENTATION(&set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0), 0);
  EXPECT_EQ(model->LO_CSR_INPUTBIN_NUP_ORIENTATION(nullptr, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0), 0);
}

}  // namespace
