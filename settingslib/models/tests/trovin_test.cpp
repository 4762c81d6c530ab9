// CQvDdmTrovin: registrations, member lists, paper margins, user forms and the job owner.
#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/trovin_drivers.h"
#include "settingslib/models/tests/form_noting.h"
#include "settingslib/models/tests/trovin_items.h"
#include "settingslib/models/trovin/trovin.h"

namespace {

using namespace modeltest;

class Trovin : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::TrovinDriverName(), "6.4.0.13", TrovinItems); }
};

TEST_F(Trovin, Registrations) {
  const std::type_index made = typeid(CQvDdmTrovin);
  RunRegistrationCases(
      {
          {catalogue::TrovinDriverName(), "6.4.0.13", made, 1017, 1356, 100},
          {catalogue::TrovinSecondDriverName(), "6.4.0.13", made, 1017, 1357, 100},
          {catalogue::TrovinOemDriverName(), "7.0.0.0", made, 1017, 4102, 100},
          {catalogue::TrovinOemSecondDriverName(), "6.4.0.13", made, 1017, 4103, 100},
          {catalogue::TrovinDriverName(), "6.4.0.12"},
          {catalogue::TrovinOemSecondDriverName(), "6.3.9.9"},
      },
      TrovinItems);
}

TEST_F(Trovin, MemberLists) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> converters = Names(h->object->converters);
  EXPECT_EQ(converters.size(), 164u);
  // The Trovin converters stand behind the base converters they leave, in construction order; the refused
  // keywords close the list.
  EXPECT_EQ(converters[97], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[97 + 30], "AC_Copies");
  EXPECT_EQ(converters[97 + 55], "AC_GrayH");
  EXPECT_EQ(converters.back(), "AC_MixPageOrientation");
  const std::vector<std::string> rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 32u);
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOLLATE");
  EXPECT_EQ(rules[21], "CSR_MARGINSIDEtoNUP_ORIENTATION");
  EXPECT_EQ(rules.back(), "CSR_FORMDIRECTORY_REGFORMNAME");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_RestrictColorMode", "DEVAC_TrayModuleSelect", "DEVAC_HDDRAMDisk",
                                      "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_RAMDisktoMEMORY", "DEVCSR_RAMDisktoHDD", "DEVCSR_JobOwnerName"}));
  EXPECT_EQ(Working(19), -1);  // ignored
  // The ignore table opens its scope without a yield of its own: the scope's close is its one yield.
  EXPECT_EQ(YieldsOf([&] { h->object->CreateIgnoreIDTable(); }), 1u);
  EXPECT_EQ(Working(19), -1);
}

TEST_F(Trovin, MarginsByPaperName) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(h->object->SetForm_HJVer6(2970, 2100, "Seven", 1, 0), 1);
  RunMarginCases({
      {"A4", {0, 0, 0, 0}, 1},
      {"a4", {500, 500, 500, 500}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A4", {0, -1, 0, 0}, 0},
      {"Hagaki", {500, 0, 499, 0}, 1},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"JENVCHOU3", {0, 500, 0, 500}, 1},
      {"JENVCHOU3YOU", {0, 500, 0, 500}, 1},
      {"You3", {490, 0, 489, 0}, 1},
      {"You3", {490, 0, 490, 0}, 0},
      {"11X15", {0, 0, 0, 0}, 1},
      {"C5", {0, 0, 0, 0}, 0},
      {"User0", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
  });
  EXPECT_EQ(h->object->GetUserFormIndex(262), 0);
  EXPECT_EQ(h->object->GetUserFormIndex(10000), 0);
  EXPECT_EQ(h->object->GetUserFormIndex(-3), 0);
  EXPECT_EQ(h->object->GetUserFormIndex(0), -1);
  EXPECT_EQ(h->object->GetUserFormIndex(10001), -1);
}

// A user paper's margins read its form once, handing a cleared 64-byte name buffer and a width and length
// that start at -1; a fixed paper or another name reads no form.
TEST(TrovinForms, MarginsOfAUserPaperAskItsFormFromMinusOne) {
  FormNoting<CQvDdmTrovin> model(0, "Model", "D", kKindPrinter, 1017, 1356, 0x0604000D, 46);
  ExpectMarginFormReads(model, "A4", -1);
}

// User papers only through SetForm_HJVer6 and within this model's limits; the numbered form is refused.
TEST_F(Trovin, UserForms) {
  RunUserFormsHJVer6(
      {
          {2970, 2100, 1, true},
          {2100, 2970, 1, false},
          {1270, 762, 1, true},
          {1269, 762, 1, false},
          {3556, 2159, 1, true},
          {3557, 2100, 1, false},
          {2970, 2160, 1, false},
          {2970, 761, 1, false},
          {1100, 850, 2, true},
          {1401, 850, 2, false},
          {500, 300, 2, true},
          {499, 300, 2, false},
          {1100, 851, 2, false},
      },
      true);
}

TEST_F(Trovin, JobOwner) {
  StartItems();
  Given({{1031, 7}, {1067, 0}});
  SetText(1025, "Sato");
  ASSERT_NE(Open(), nullptr);
  int mode = 0;
  char name[64] = {};
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 7);
  EXPECT_STREQ(name, "Sato");
  Close();
  // With the account mode the users' source and name count.
  StartItems();
  Given({{1031, 0}, {1067, 1}, {1082, 7}});
  SetText(1054, "Kato");
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 7);
  EXPECT_STREQ(name, "Kato");
  Close();
  // Both operations forward to the frame's HJ25 forms, seen in the trace.
  StartItems();
  {
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    h->object->GetJobOwner(&mode, name);
    h->object->SetJobOwner(7, "Ito");
    std::string trace;
    for (const std::string& line : s.sink.Texts()) trace += line + "\n";
    for (const char* detail : {"CQvDdmTrovin::GetJobOwner()", "CDrvQvBase::GetJobOwnerHJ25()",
                               "CQvDdmTrovin::SetJobOwner()", "CDrvQvBase::SetJobOwnerHJ25()"})
      EXPECT_NE(trace.find(detail), std::string::npos) << detail;
  }
  Close();
}

}  // namespace
