/*
 * Tests the printer model class: which versions choose it, what converters and rules it holds, and
 * its answers on sheet orientation, finishing positions, covers and margins. The TembrolModel
 * fixture installs the driver before each of its tests. Questions about attributes go to a model
 * built on the spot, with a set filled for each case. The list and margin tests set the items,
 * open the driver and ask h->object instead, and a user paper's form must be stored on the printer
 * before its margins are asked.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/models/tembrol/tembrol.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/tembrol_items.h"
#include "settingslib/rules/model_base.h"

namespace {

using namespace modeltest;

class TembrolModel : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::TembrolDriverName(), "6.2.3.0", TembrolItems); }
};

// The driver's name and version choose the class; each version on a machine of its own.
class TembrolVersions : public ModelTest {};
TEST_F(TembrolVersions, PrinterClassFromItsLeastVersion) {
  const std::string name = catalogue::TembrolDriverName();
  const std::type_index made = typeid(CQvDdmTembrol);
  RunRegistrationCases({{name, "6.2.1.9"},
                        {name, "6.2.2.0", made, 1001, 1272},
                        {name, "6.2.2.1", made, 1001, 1272},
                        {name, "7.0.0.0", made, 1001, 1272}},
                       TembrolItems);
}

TEST_F(TembrolModel, MemberListsAfterConstruction) {
  TembrolItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  constexpr size_t kOwn = 62;
  ASSERT_GT(converters.size(), kOwn);
  // The split is counted from the end, so further base converters lengthen only the front part,
  // while one added to the class itself means changing kOwn. The check before it keeps the
  // unsigned subtraction from wrapping round.
  const size_t kept = converters.size() - kOwn;
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The inherited converters that no member names keep the base's order and come first.
  std::set<std::string> own(converters.begin() + kept, converters.end());
  std::vector<std::string> inherited;
  CQvDdmBase base(0, "P", "D", 100, 0, 1, 0x06020200, 46);
  for (const std::string& n : Names(base.converters))
    if (!own.count(n)) inherited.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + kept), inherited);
  EXPECT_EQ(converters[kept], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[kept + 9], "AC_SintenBoxNumber");
  EXPECT_EQ(converters[kept + 17], "AC_GraphicDisporsal");
  EXPECT_EQ(converters[kept + 26], "AC_InsertSheetPos");
  EXPECT_EQ(converters[kept + 43], "AC_Nup");
  EXPECT_EQ(converters.back(), "AC_OHPInsertSheetType");
  EXPECT_EQ(Working(19), -1);  // ignored

  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 90u);
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[7], "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(rules[14], "CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX");
  EXPECT_EQ(rules[28], "CSR_BOOKLETNUMtoMAXBOKLET");
  EXPECT_EQ(rules[48], "CSR_OUTBINtoSTAPLEPOSITION");
  EXPECT_EQ(rules[60], "CSR_STAPLEto3PUNCH");
  EXPECT_EQ(rules.back(), "CSR_FORMDIRECTORY_REGFORMNAME");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_PaperSizeGroup", "DEVAC_8K16K", "DEVAC_RestrictColorMode",
                                      "DEVAC_Finisher", "DEVAC_EXIT2TRAY", "DEVAC_PunchHoleStatusToPunchHole",
                                      "DEVAC_BookletTray", "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_EXIT2toFINISHER", "DEVCSR_JobOwnerName",
                                      "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS"}));
}

// A scratch rule for a fact, owned by the model it asks.
std::unique_ptr<CConstraintRule> Scratch(CQvDdmTembrol& model) {
  return std::make_unique<CConstraintRule>(model, "");
}
void Fill(CAttrSet& set, const std::vector<Item>& items) {
  for (const Item& i : items)
    if (i.value != kAbsent) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
}

TEST_F(TembrolModel, SheetOrientationByPagesPerSheet) {
  // An absent orientation acts as landscape, so 32 pages turn the sheet to portrait, 1. A count of
  // 3 has no known sheet orientation, and the 7 stays.
  CQvDdmTembrol model(0, "P", "D", 100, 1001, 1272, catalogue::kTembrolMinVersion, 46);
  // 7 for "left as it was".
  RunPortraitFlags({{1, 2, 0}, {2, 2, 1}, {1, 9, 1}, {2, 9, 0}, {1, 16, 1}, {kAbsent, 32, 1}, {1, 3, 7},
                    {1, kAbsent, 7}},
                   [&](CAttrSet* set, int* flag) {
                     return model.LO_CSR_IS_PAPER_IN_PORTRAIT(set, Scratch(model), flag, 0, 0);
                   });
}

TEST_F(TembrolModel, StapleAndPunchPositionsByPrintedSize) {
  CQvDdmTembrol model(0, "P", "D", 100, 1001, 1272, catalogue::kTembrolMinVersion, 46);
  // The printed size decides: page size 264 printed on 9 gives the same 35, 3 and 3 as 9 printed
  // as itself, while 264 printed as itself gives 35, 35 and 3. The holes value reaches the punch
  // answer alone: for 9 on 13 it changes punch from 1 to 0, and without item 445 the staple
  // answers stay while punch falls to 0.
  struct Case {
    LONG paper, output, holes;
    int staple, stapleA, punch;
  } cases[] = {
      {9, 267, 0, 35, 3, 3},         {9, 259, 0, 1, 0, 1},       {264, 267, 0, 35, 35, 3},
      {264, 267, 2, 35, 35, 3},      {264, 267, 1, 35, 35, 3},   {9, 13, 1, 1, 1, 0},
      {9, 13, 0, 1, 1, 1},           {9, 9, 2, 35, 3, 1},        {280, 267, 2, 34, 0, 0},
      {70, 267, 0, 0, 0, 0},         {9, 70, 0, 0, 0, 0},        {264, 9, 0, 35, 3, 3},
      {kAbsent, 267, 0, 0, 0, 0},    {9, kAbsent, 0, 0, 0, 0},   {9, 267, kAbsent, 35, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.paper << " " << c.output << " " << c.holes);
    CAttrSet set(true);
    Fill(set, {{8, c.paper}, {262, c.output}, {445, c.holes}});
    EXPECT_EQ(model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, Scratch(model), 0, 0, 0), c.staple);
    EXPECT_EQ(model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(&set, Scratch(model), 0, 0, 0), c.stapleA);
    EXPECT_EQ(model.LO_CSR_PAPERSIZEtoPUNCHPOSITION(&set, Scratch(model), 0, 0, 0), c.punch);
  }
  // Without a scratch rule the facts answer 0.
  CAttrSet set(true);
  // These inputs gave 35 and 3 above, so the zeros can come only from the missing scratch rule.
  Fill(set, {{8, 9}, {262, 267}, {445, 0}});
  EXPECT_EQ(model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(model.LO_CSR_PAPERSIZEtoPUNCHPOSITION(&set, nullptr, 0, 0, 0), 0);
}

TEST_F(TembrolModel, CoversFromTheBypassTray) {
  CQvDdmTembrol model(0, "P", "D", 100, 1001, 1272, catalogue::kTembrolMinVersion, 46);
  // Items 404, 405 and 406 switch covers, and 407, 408 and 409 name their trays in the same order,
  // with 4 for the bypass tray. One cover that is on and fed from tray 4 is enough for 0. The
  // second row has tray 4 three times but no cover on, and answers 1.
  RunHookAnswers(
      {
          {{{404, 1}, {407, 4}, {405, 0}, {408, 1}, {406, 0}, {409, 1}}, 0},
          {{{404, 0}, {407, 4}, {405, 0}, {408, 4}, {406, 0}, {409, 4}}, 1},
          {{{404, 0}, {407, 1}, {405, 1}, {408, 4}, {406, 0}, {409, 1}}, 0},
          {{{404, 0}, {407, 1}, {405, 0}, {408, 1}, {406, 1}, {409, 4}}, 0},
          {{{407, 4}}, 0},  // a cover that is not in the set counts as on
          {{{404, 1}}, 1},  // a tray that is not in the set is not the bypass tray
      },
      [&](CAttrSet* set) { return model.LO_CSR_COVERBINtoCOVERTYPE(set, Scratch(model), 0, 0, 0); });
}

TEST_F(TembrolModel, MarginsAgainstThePaper) {
  TembrolItems();
  ASSERT_NE(Open(), nullptr);
  // Two opposite margins together must stay below the edge. Hagaki is 100.0 mm wide, so 500 + 500
  // is refused, while A6 at 105.0 mm takes it. User3 fails because this test stores no form for
  // it.
  RunMarginCases({
      {"A6", 100, 100, 100, 100, 1},  {"A6", 501, 0, 0, 0, 0},       {"A6", 0, 0, 0, 501, 0},
      {"A6", 500, 0, 500, 0, 1},      {"Hagaki", 500, 0, 500, 0, 0}, {"Hagaki", 0, 500, 0, 500, 1},
      {"a4", 0, 0, 0, 0, 1},          {"8kaiw", 10, 10, 10, 10, 1},  {"OhhukuHagakiYoko", 0, 0, 0, 0, 1},
      {"Letter", 0, 0, 0, 0, 0},      {"A4", 0, -1, 0, 0, 0},        {"User3", 0, 0, 0, 0, 0},
  });
  // Of these codes only 0 and 10001 answer -1. The negative -5 answers 0 just as 1 does, so an
  // answer of 0 doesn't prove a positive code.
  for (auto [code, want] : std::vector<std::pair<LONG, int>>{{0, -1}, {1, 0}, {10000, 0}, {10001, -1}, {-5, 0}})
    EXPECT_EQ(h->object->GetUserFormIndex(code), want) << code;
}

TEST_F(TembrolModel, MarginsAgainstAStoredUserPaper) {
  TembrolItems();
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
  std::u16string name = u"ユーザー定義3";
  FORM_INFO_1W form{0, name.data(), {1000 * 100, 1480 * 100}, {0, 0, 1000 * 100, 1480 * 100}};
  ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(printer);
  ASSERT_NE(Open(), nullptr);
  // The sets lie around the limit: 500 + 499 = 999 is under the width of 1000, 500 + 500 equals
  // it, and the same 1000 against the height of 1480 fits.
  const LONG fits[4] = {500, 0, 499, 0}, wide[4] = {500, 0, 500, 0}, tall[4] = {0, 500, 0, 500};
  EXPECT_EQ(h->object->GetPaperSizeByName("user3", fits), 1);
  EXPECT_EQ(h->object->GetPaperSizeByName("User3", wide), 0);  // left and right as wide as the paper
  EXPECT_EQ(h->object->GetPaperSizeByName("User3", tall), 1);
  EXPECT_EQ(h->object->GetPaperSizeByName("User2", fits), 0);  // no form of that number
  // Only the words "User1" to "User20" name a user paper.
  EXPECT_EQ(h->object->GetPaperSizeByName("User03", fits), 0);
  // The margins used here fit User3, so the refusal comes from the name alone: leading zeros are
  // not read as the number 3.
  EXPECT_EQ(h->object->GetPaperSizeByName("USER003", tall), 0);
  EXPECT_EQ(h->object->GetPaperSizeByName("User0", fits), 0);
  EXPECT_EQ(h->object->GetPaperSizeByName("User21", fits), 0);
}

}  // namespace
