// The Vantoro2 printer class: which driver names and versions choose it, its member lists, margins by paper
// name and the ignored item.
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/models/tests/vantoro2_items.h"

namespace {

using namespace modeltest;

using Vantoro2Model = Vantoro2Test;

// Each of the six names from the least version on; one version below it chooses no class of the generation.
TEST_F(Vantoro2Model, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kVantoro2ModelCount; ++n)
    cases.push_back({catalogue::Vantoro2DriverName(n), "6.8.0.15", typeid(CQvDdmVantoro2), 1020,
                     catalogue::kVantoro2FirstModelId + n, kKindPrinter});
  cases.push_back({catalogue::Vantoro2DriverName(5), "6.8.5.0", typeid(CQvDdmVantoro2), 1020,
                   catalogue::kVantoro2FirstModelId + 5});
  cases.push_back({catalogue::Vantoro2DriverName(0), "6.8.0.14"});
  RunRegistrationCases(cases, Vantoro2Items);
}

// The inherited members that no member of the class replaces keep their order; the class's own follow.
TEST_F(Vantoro2Model, MemberListsAfterConstruction) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_NE(ObjectAs<CQvDdmVantoro2>(), nullptr);
  const std::vector<std::string> converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 189u);
  const std::vector<std::string> ownConverters = {
      "AC_PaperSize",       "AC_PaperSize2",          "AC_OutPaperSize",         "AC_OutBin",
      "AC_OutputSelection", "AC_PaperSource",         "AC_OHPInsertSheetBin",    "AC_Punch",
      "AC_PrintMode",       "AC_FrontCoverBin",       "AC_BackCoverBin",         "AC_InsertSheetInterposerBin",
      "AC_PaperType",       "AC_PaperTypeForAPS",     "AC_NumberInSequence",     "AC_TabPrint",
      "AC_TabMarginShiftLength", "AC_SeparatorSheet", "AC_SintenBoxNumber"};
  EXPECT_EQ(std::vector<std::string>(converters.end() - 19, converters.end()), ownConverters);
  EXPECT_EQ(converters[106], "AC_SPL_SetDefault");  // the first Ketrov converter that stays
  EXPECT_EQ(converters[169], "AC_PreviewDevice");   // and the last
  const std::vector<std::string> rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 150u);
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[84], "CSR_BARCODEMODEtoTONERSAVE");
  EXPECT_EQ(rules[85], "CSR_OUTPUTSELECTtoPAPERTYPE");
  EXPECT_EQ(rules.back(), "CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET");
  for (const std::string& name : rules) EXPECT_EQ(std::count(rules.begin(), rules.end(), name), 1) << name;
  EXPECT_EQ(Working(19), -1);  // ignored
}

TEST_F(Vantoro2Model, MarginsByPaperName) {
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"13x19", {0, 0, 500, 500}, 1},
      {"LongB", {500, 500, 500, 500}, 1},
      {"B6", {0, 501, 0, 0}, 0},
      {"A6", {500, 0, 550, 0}, 0},  // left and right not narrower than the paper
      {"COM10", {0, 0, 0, 0}, 0},
      {"User3", {0, 0, 0, 0}, 0},  // no user form
  });
}

}  // namespace
