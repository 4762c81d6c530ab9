// CQvDdmTolbrisk: registrations, members, the setting converters, the rules with the user-paper range and the
// sheet's turn, the tray-module device option, and the status and device records.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/tolbrisk_drivers.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/tolbrisk_items.h"
#include "settingslib/models/tolbrisk/tolbrisk.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class Tolbrisk : public ModelTest {
 protected:
  void Use(int model) { Install(catalogue::TolbriskDriverName(model), "2.6.0.4", TolbriskItems); }
  void SetUp() override { Use(0); }
  // Registers a user form with the spooler under a numbered name, so that the rules can find it as
  // a user paper. The edges are in tenths of a millimetre: 2100 by 2970 is a sheet of 210 by 297
  // mm. An ASSERT that fails here leaves only this helper; the calling test goes on.
  void AddUserForm(int n, LONG shortEdge, LONG longEdge) {
    HANDLE printer = nullptr;
    // Adding and deleting forms changes the spooler's form list, so the handle asks for full
    // access rather than the default.
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // AddFormW refuses a name that already exists, so a form left by an earlier run is deleted
    // first. The result is ignored because there may be nothing to delete.
    DeleteFormW(printer, name.data());
    // FORM_INFO_1W counts in thousandths of a millimetre, hence the factor of 100: 2100 becomes
    // 210000. The printable area is given as the whole sheet, with no margins.
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

TEST_F(Tolbrisk, RegistrationsByNameAndVersion) {
  RunRegistrationCases(
      {
          {catalogue::TolbriskDriverName(0), "2.6.0.4", typeid(CQvDdmTolbrisk), 157, 1192, kKindPrinter},
          {catalogue::TolbriskDriverName(1), "2.6.0.4", typeid(CQvDdmTolbrisk), 157, 1193, kKindPrinter},
          {catalogue::TolbriskDriverName(1), "2.9.1.0", typeid(CQvDdmTolbrisk), 157, 1193, kKindPrinter},
          {catalogue::TolbriskDriverName(0), "2.6.0.3"},
      },
      TolbriskItems);
}

// New and replacing members join the end of their lists in declaration order; the inherited tray-module
// option stays ahead of the new one.
TEST_F(Tolbrisk, MemberOrder) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Returns the last n names in list order. The list must hold at least n names, or the start
  // iterator falls before its beginning.
  const auto tail = [](const std::vector<std::string>& names, size_t n) {
    return std::vector<std::string>(names.end() - static_cast<std::ptrdiff_t>(n), names.end());
  };
  EXPECT_EQ(tail(Names(h->object->converters), 6),
            (std::vector<std::string>{"AC_PaperColorAPS", "AC_SeparatorSheet", "AC_Res", "AC_BarcodeMode",
                                      "AC_DashedLineCycle", "AC_ScreenAdjust"}));
  const auto rules = Names(h->object->rules);
  // Together with the next check this pins both ends of the last 21 rules. A rule added to or
  // dropped from that stretch shifts this index, so the number has to change with the class's rule
  // list.
  EXPECT_EQ(rules[rules.size() - 21], "CSR_OUTBINtoOUTPAPER");
  EXPECT_EQ(rules.back(), "CSR_BARCODEMODEtoSHINTENBOX");
  const auto devices = Names(h->object->deviceConverters);
  EXPECT_EQ(tail(devices, 4), (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_HddToOffset", "DEVAC_ROMVERSION",
                                                         "DEVAC_TrayModuleSelect2"}));
  // The inherited option is not among the four names just compared, so finding it at all shows
  // that it stands ahead of them.
  EXPECT_NE(std::find(devices.begin(), devices.end(), "DEVAC_TrayModuleSelect"), devices.end());
  EXPECT_EQ(Working(19), -1);
  Close();
}

TEST_F(Tolbrisk, Settings) {
  // Rows that do not give 805 count on the 1 set by TolbriskItems: Tray3 and Tray4 are then taken
  // and Tray3Large is refused. With 805 at 2 it is the other way round for Tray3 and the large
  // trays. For Res:Auto the resolution depends on 271 and 440 together: 300 only for 264 with 440
  // at 0, and 600 when either one differs, while 443 is 0 in these rows.
  RunSettings({
      {"SeparatorSheet:Tray1", {}, 1, {{4116, 1}}},
      {"SeparatorSheet:Tray2", {}, 1, {{4116, 3}}},
      {"SeparatorSheet:MSI", {}, 1, {{4116, 4}}},
      {"SeparatorSheet:Tray5", {}, 1, {{4116, 4}}},
      {"SeparatorSheet:Tray3", {}, 1, {{4116, 2}}},
      {"SeparatorSheet:Tray4", {}, 1, {{4116, 257}}},
      {"SeparatorSheet:Tray3Large", {}, 0},
      {"SeparatorSheet:Tray3", {{805, 2}}, 0},
      {"SeparatorSheet:Tray3Large", {{805, 2}}, 1, {{4116, 261}}},
      {"SeparatorSheet:Tray4Large", {{805, 2}}, 1, {{4116, 262}}},
      {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:Auto", {{271, 264}, {440, 1}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:Auto", {{271, 257}, {440, 0}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:1200", {{271, 257}}, 1, {{20, 1200}, {21, 1200}, {443, 4}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"PaperColorAPS:Clear", {}, 1, {{4115, 18}}},
      {"PaperColorAPS:Ivory", {}, 1, {{4115, 5}}},
      {"PaperColorAPS:Auto", {}, 1, {{4115, 17}}},
      {"BarcodeMode:Yes", {}, 1, {{968, 1}}},
      {"DashedLineCycle:3", {}, 1, {{4114, 12}}},
      {"DashedLineCycle:5", {}, 1, {{4114, 24}}},
      {"DashedLineCycle:6", {}, 0},
      {"ScreenAdjust:Resolution", {}, 1, {{4118, 1}}},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
  });
}

TEST_F(Tolbrisk, WordsWithoutASet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // These checks pass no attribute set, so the converter cannot take the tray module from one. The
  // answers are those that Settings expects with 805 at 2, large trays taken and Tray3 refused,
  // although TolbriskItems sets 805 to 1.
  RunConverterChecks(*h->object, {
      {"AC_SeparatorSheet", 1395, "Tray3", 0},
      {"AC_SeparatorSheet", 1395, "Tray4", 0},
      {"AC_SeparatorSheet", 1395, "Tray3Large", 1},
      {"AC_SeparatorSheet", 1395, "Tray4Large", 1},
  });
  Close();
}

// Output bins by output size: the booklet tray, the side tray, and with finisher 3 12X18, the custom size and
// the user papers within the range.
// A Tolbrisk that counts the calls of its portrait operation.
// The tray-module correction looks the separator sheet up once and switches it off through that lookup (checked,
// then set); a tray the module keeps is left as it was.
TEST_F(Tolbrisk, TrayModuleCorrectionLooksTheSeparatorSheetUpOnce) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, "DEVAC_TrayModuleSelect2");
  ASSERT_NE(converter, nullptr);
  // Module 1 goes with trays 2 and 257, module 2 with 261 and 262. For module 1 and tray 261 the
  // reads are 4116, 805, 4116, and then 4116 twice more as the sheet is checked and set to 0. For
  // module 1 and tray 2 the list ends after the third read and the value stays 2.
  const struct {
    LONG module, tray;
    std::vector<DWORD> reads;
    LONG after;
  } cases[] = {
      {1, 261, {4116, 805, 4116, 4116, 4116}, 0},
      {2, 257, {4116, 805, 4116, 4116, 4116}, 0},
      {1, 2, {4116, 805, 4116}, 2},
      {2, 262, {4116, 805, 4116}, 262},
  };
  // Convert answers 1 whether or not it switched the sheet off, so the answer alone cannot tell
  // the cases apart; the read order and the value left in 4116 do.
  for (const auto& c : cases)
    ExpectCallReads("module " + std::to_string(c.module) + " tray " + std::to_string(c.tray),
                    [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); }, {},
                    {.items = {{4116, c.tray}, {805, c.module}}, .answer = 1, .order = c.reads,
                     .after = {{4116, c.after}}});
  Close();
}

// It changes no answer: the override adds one to the counter and hands the call to the base class,
// so a rule checked on this object behaves as on a plain CQvDdmTolbrisk.
class CountingTolbrisk : public CQvDdmTolbrisk {
 public:
  using CQvDdmTolbrisk::CQvDdmTolbrisk;
  int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* portrait, int a,
                                  int b) override {
    ++portraits;
    // The call names the base class, since an unqualified one would come back to this override
    // without end. The scratch rule is owned by a unique_ptr and cannot be copied, so it has to be
    // moved on.
    return CQvDdmTolbrisk::LO_CSR_IS_PAPER_IN_PORTRAIT(set, std::move(scratch), portrait, a, b);
  }
  int portraits = 0;
};

// The staple against three holes asks the sheet's turn on every check, before it looks at the holes; the
// answer is as before: a staple across the punched edge is refused only with three holes.
TEST_F(Tolbrisk, StapleAgainstThreeHolesAsksThePortraitFirst) {
  CountingTolbrisk o(0, "P", catalogue::TolbriskDriverName(0).c_str(), kKindPrinter, 157,
                     catalogue::TolbriskModelId(0), 0x02060004, 46);
  CConstraintRule* rule = RuleNamed(o, "CSR_STAPLEto3PUNCH");
  ASSERT_NE(rule, nullptr);
  // With 445 at 2, output 258 is refused in orientation 1 and allowed in orientation 2, and output
  // 257 is refused in orientation 2. The first and last rows have 445 at 0 and are allowed
  // whatever the turn.
  const struct {
    LONG holes, orientation, output, punch, staple;
    int answer;
  } cases[] = {{0, 1, 258, 1, 8, 1}, {2, 1, 258, 1, 8, 0}, {2, 2, 258, 1, 8, 1}, {2, 2, 257, 1, 8, 0},
               {0, 2, 257, 1, 8, 1}};
  for (const auto& c : cases) {
    CAttrSet set(true);
    // 295 stays at 1 in every case, so the orientation in 7 alone decides the sheet's turn.
    for (auto [id, v] : {std::pair<DWORD, LONG>{445, c.holes}, {7, c.orientation}, {295, 1}, {262, c.output},
                         {341, c.punch}, {320, c.staple}})
      set.Add(id, std::make_unique<CAttrIntValue>(v));
    // The same object serves all the cases, so the count must start again at 0 or it would add up
    // across them.
    o.portraits = 0;
    EXPECT_EQ(rule->Check(&set), c.answer) << c.holes << " " << c.orientation << " " << c.output;
    // The cases with 445 at 0 carry the proof: a rule that looked at the holes first could answer
    // without asking the turn, and the count would be 0.
    EXPECT_EQ(o.portraits, 1) << c.holes;
  }
}

// The staple against three holes asks the turn (295, 7) after its inputs, then reads the holes once; only
// three holes try rows, and only those of the sheet's turn.
TEST_F(Tolbrisk, StapleAgainstThreeHolesTriesOnlyTheRowsOfItsTurn) {
  ASSERT_NE(Open(), nullptr);
  // The reads that every case begins with: the three inputs 262, 341 and 320, then 295 and 7 for
  // the turn, and last 445. With 445 at 0 the list ends here.
  const std::vector<DWORD> asked = {262, 341, 320, 295, 7, 445};
  const auto then = [&](std::vector<DWORD> rows) {
    std::vector<DWORD> all = asked;
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
  };
  // A refusal ends at the row that matches, after its 262, 341 and 320. An allowed staple runs
  // through all the rows of its turn: the ten reads are eight rows, each starting with 262, and
  // two of them get as far as 341 before they fail. Reordering the rule's rows changes these lists
  // even when the answers stay the same.
  RunRuleReads(*h->object, "CSR_STAPLEto3PUNCH", {
      {{{262, 258}, {341, 1}, {320, 8}, {445, 0}, {295, 1}, {7, 1}}, 1, asked},
      {{{262, 258}, {341, 1}, {320, 8}, {445, 2}, {295, 1}, {7, 1}}, 0, then({262, 341, 320})},
      {{{262, 257}, {341, 1}, {320, 8}, {445, 2}, {295, 1}, {7, 1}}, 1,
       then({262, 262, 262, 262, 262, 341, 262, 341, 262, 262})},
      {{{262, 257}, {341, 1}, {320, 8}, {445, 2}, {295, 1}, {7, 2}}, 0, then({262, 341, 320})},
      {{{262, 258}, {341, 1}, {320, 8}, {445, 2}, {295, 1}, {7, 2}}, 1,
       then({262, 262, 262, 262, 262, 341, 262, 341, 262, 262})},
  });
  Close();
}

// With a cover from the bypass tray, the cover rules try their first five paper types before they read the
// finisher kind (807), and read it only when none of them matched.
TEST_F(Tolbrisk, CoverRulesReadTheFinisherKindAfterTheirFirstRows) {
  ASSERT_NE(Open(), nullptr);
  // Both items are needed for the cover to come from the bypass tray; RuleRefusals shows that with
  // 407 at 1 a combination refused here is allowed.
  const std::vector<Item> bypass = {{404, 1}, {407, 4}};
  // The inputs, the bypass tray's cover, the rows tried; `after` more misses once the finisher kind is read.
  const auto reads = [](DWORD column, std::vector<DWORD> rows, size_t after = 0) {
    std::vector<DWORD> all = {388, column, 404, 407};
    const auto kind = std::find(rows.begin(), rows.end(), 807u);
    // The extra misses go straight after the 807 read, ahead of whatever rows follow it. Without
    // an 807 in the list, the count in after has no effect.
    if (kind != rows.end()) rows.insert(kind + 1, after, 388);
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
  };
  // One read of 388 stands for one row whose paper type did not match, since the second column is
  // read only after the first has matched.
  const auto misses = [](size_t n, std::vector<DWORD> then) {
    std::vector<DWORD> all(n, 388);
    all.insert(all.end(), then.begin(), then.end());
    return all;
  };
  // Paper type 3 matches among the first rows, so 807 does not appear. Type 1 misses 25 rows, then
  // 807 is read as 3 and three more rows are tried. Type 25 with 807 at 1 misses the same 25, then
  // 25 rows of the other kind's list, before its three pairs. The staple rule works alike with 60
  // rows before the kind, and 72 after it when the kind is 1 and nothing matches.
  RunRuleReads(*h->object, {
      {"CSR_COVERtoOUTBINtoPAPERTYPE", With(bypass, {{388, 3}, {266, 12}, {807, 3}}), 0,
       reads(266, {388, 266, 388, 266, 388, 266})},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", With(bypass, {{388, 1}, {266, 12}, {807, 3}}), 1,
       reads(266, misses(25, {807, 388, 266, 388, 266, 388, 266}))},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", With(bypass, {{388, 25}, {266, 12}, {807, 1}}), 0,
       reads(266, misses(25, {807, 388, 266, 388, 266, 388, 266}), 25)},
      {"CSR_COVERTYPEtoSTAPLEPOSITION", With(bypass, {{388, 12}, {320, 2}, {807, 3}}), 0,
       reads(320, {388, 320, 388, 320, 388, 320})},
      {"CSR_COVERTYPEtoSTAPLEPOSITION", With(bypass, {{388, 22}, {320, 2}, {807, 3}}), 1,
       reads(320, misses(60, {807, 388, 320, 388, 320, 388, 320}))},
      {"CSR_COVERTYPEtoSTAPLEPOSITION", With(bypass, {{388, 22}, {320, 2}, {807, 1}}), 1,
       reads(320, misses(60, {807}), 72)},
  });
  Close();
}

// The output-bin rule reads the bin once, after its inputs; for bins other than the main, side and booklet
// trays it reads the finisher kind only once the sizes every finisher takes did not match.
TEST_F(Tolbrisk, OutputBinRuleReadsTheBinOnceAndTheFinisherKindLast) {
  ASSERT_NE(Open(), nullptr);
  // Builds the expected list: the inputs 262, 8 and 266, then one read of 262 for each size tried,
  // then what comes in between, such as 807, then the sizes tried after it.
  const auto reads = [](size_t sizes, std::vector<DWORD> then = {}, size_t more = 0) {
    std::vector<DWORD> all = {262, 8, 266};
    all.insert(all.end(), sizes, 262);
    all.insert(all.end(), then.begin(), then.end());
    all.insert(all.end(), more, 262);
    return all;
  };
  // Bin 1 tries no size at all, bin 15 two and bin 21 eight. For bin 12, size 9 is found at the
  // twelfth try and 807 is never read, while size 260 misses 22 times first; kind 1 then refuses
  // it at once and kind 3 tries 23 more and allows it.
  RunRuleReads(*h->object, {
      {"CSR_OUTBINtoOUTPAPER", {{262, 9}, {8, 9}, {266, 1}, {807, 3}}, 1, reads(0)},
      {"CSR_OUTBINtoOUTPAPER", {{262, 9}, {8, 261}, {266, 15}, {807, 3}}, 1, reads(2)},
      {"CSR_OUTBINtoOUTPAPER", {{262, 267}, {8, 9}, {266, 21}, {807, 3}}, 0, reads(8)},
      {"CSR_OUTBINtoOUTPAPER", {{262, 9}, {8, 9}, {266, 12}, {807, 3}}, 1, reads(12)},
      {"CSR_OUTBINtoOUTPAPER", {{262, 260}, {8, 9}, {266, 12}, {807, 1}}, 0, reads(22, {807})},
      {"CSR_OUTBINtoOUTPAPER", {{262, 260}, {8, 9}, {266, 12}, {807, 3}}, 1, reads(22, {807}, 23)},
  });
  Close();
}

// The barcode rule tries its third row, barcode on with any resolution, before the refusal of no row.
TEST_F(Tolbrisk, BarcodeRuleTriesItsThirdRow) {
  ASSERT_NE(Open(), nullptr);
  // The first two reads are the inputs. With 443 at 0 the second row matches and allows. With 443
  // at 4 the second row fails on 443, and the third matches on 968 alone and refuses. With 968 at
  // 2 none of the three rows gets past 968, and the answer is still a refusal.
  RunRuleReads(*h->object, "CSR_BARCODEMODEtoRESOLUTION",
               {
                   {{{968, 1}, {443, 0}}, 1, {968, 443, 968, 968, 443}},
                   {{{968, 1}, {443, 4}}, 0, {968, 443, 968, 968, 443, 968}},
                   {{{968, 2}, {443, 4}}, 0, {968, 443, 968, 968, 968}},
               });
  Close();
}

TEST_F(Tolbrisk, OutputBinsBySize) {
  // The forms must be registered before the rules run. The rows below refer to form n as 261 + n:
  // 262 is the 190 by 300 mm form and is refused, 263 and 264 are allowed, and 265, 181.9 mm wide,
  // is refused.
  AddUserForm(1, 1900, 3000);
  AddUserForm(2, 2100, 2970);
  AddUserForm(3, 2970, 4200);
  AddUserForm(4, 1819, 2500);
  // With these items, 262 at 267 leaves the size to the paper in 8, and 8 at 256 leaves it to the
  // edges in 555 and 556. So 2100 by 2970 is allowed and 1900 by 3000 refused, just as the forms
  // of those sizes are.
  const std::vector<Item> finisher3 = {{807, 3}, {794, 1}, {266, 12}};
  RunWorkingRuleAnswers({
      {"CSR_OUTBINtoOUTPAPER", {{807, 3}, {794, 1}, {266, 21}, {262, 267}, {8, 9}}, 0},
      {"CSR_OUTBINtoOUTPAPER", {{807, 3}, {794, 1}, {266, 21}, {262, 9}, {8, 8}}, 1},
      {"CSR_OUTBINtoOUTPAPER", {{807, 1}, {266, 12}, {262, 260}, {8, 9}}, 0},
      {"CSR_OUTBINtoOUTPAPER", With(finisher3, {{262, 260}, {8, 9}}), 1},
      {"CSR_OUTBINtoOUTPAPER", {{780, 1}, {266, 15}, {262, 267}, {8, 261}}, 0},
      {"CSR_OUTBINtoOUTPAPER", {{780, 1}, {266, 15}, {262, 9}, {8, 261}}, 1},
      {"CSR_OUTBINtoOUTPAPER", With(finisher3, {{262, 267}, {8, 262}}), 0},
      {"CSR_OUTBINtoOUTPAPER", With(finisher3, {{262, 267}, {8, 263}}), 1},
      {"CSR_OUTBINtoOUTPAPER", With(finisher3, {{262, 264}, {8, 9}}), 1},
      {"CSR_OUTBINtoOUTPAPER", With(finisher3, {{262, 265}, {8, 9}}), 0},
      {"CSR_OUTBINtoOUTPAPER", With(finisher3, {{262, 267}, {8, 256}, {555, 2100}, {556, 2970}}), 1},
      {"CSR_OUTBINtoOUTPAPER", With(finisher3, {{262, 267}, {8, 256}, {555, 1900}, {556, 3000}}), 0},
      {"CSR_OUTBINtoOUTPAPER", {{807, 1}, {266, 1}, {262, 260}, {8, 9}}, 1},
  });
}

TEST_F(Tolbrisk, RuleRefusals) {
  const std::vector<Item> bypassCover = {{404, 1}, {407, 4}};
  // A row gives just the items that matter to its rule and leaves the others at values that every
  // rule allows. Several rows come in pairs that differ in one item. The two finisher kinds are
  // not stricter and looser versions of each other: kind 3 refuses paper type 22 with staple 11
  // but allows type 1 with staple 2, and kind 1 does the reverse.
  RunWorkingRuleAnswers({
      {"CSR_SADDLESTAPLEtoPAPERTYPE", {{4112, 2}, {265, 4}, {388, 1}}, 0},
      {"CSR_SADDLESTAPLEtoPAPERTYPE", {{4112, 2}, {265, 4}, {388, 0}}, 1},
      {"CSR_SADDLESTAPLEtoPAPERTYPE", {{4112, 2}, {265, 1}, {388, 1}}, 1},
      {"CSR_SADDLESTAPLEtoPAPERTYPE", {{4112, 2}, {265, 7}, {4102, 48}, {388, 1}}, 1},
      {"CSR_SADDLESTAPLEtoPAPERTYPE", {{4112, 2}, {265, 7}, {4102, 1}}, 0},
      {"CSR_COVERTYPEtoSTAPLEPOSITION", With(bypassCover, {{807, 1}, {388, 22}, {320, 11}}), 1},
      {"CSR_COVERTYPEtoSTAPLEPOSITION", With(bypassCover, {{807, 3}, {388, 22}, {320, 11}}), 0},
      {"CSR_COVERTYPEtoSTAPLEPOSITION", With(bypassCover, {{807, 3}, {388, 1}, {320, 2}}), 1},
      {"CSR_COVERTYPEtoSTAPLEPOSITION", With(bypassCover, {{807, 1}, {388, 1}, {320, 2}}), 0},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", With(bypassCover, {{388, 3}, {266, 12}}), 0},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", With(bypassCover, {{807, 3}, {388, 1}, {266, 12}}), 1},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", With(bypassCover, {{807, 1}, {388, 1}, {266, 12}}), 0},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{404, 1}, {407, 1}, {388, 3}, {266, 12}}, 1},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 2}, {321, 1}}, 0},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 16}, {321, 2}}, 0},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 4}, {321, 2}}, 1},
      {"CSR_FOLDINGtoFACECOVERBIN", {{404, 1}, {407, 261}, {4112, 1}}, 0},
      {"CSR_FOLDINGtoSEPARATORSHEET", {{4097, 1}, {4116, 1}}, 0},
      {"CSR_OHPINSERTSHEETtoSEPARATORSHEET", {{481, 1}, {4116, 1}}, 0},
      {"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", {{444, 1}, {481, 1}}, 0},
      {"CSR_PRINTMODEtoRESOLUTION", {{271, 264}, {443, 4}}, 0},
      {"CSR_RESOLUTIONtoPAPERSIZE", {{271, 257}, {443, 4}, {8, 66}}, 0},
      {"CSR_BARCODEMODEtoRESOLUTION", {{968, 1}, {443, 3}}, 0},
      {"CSR_BARCODEMODEtoTONERSAVE", {{968, 1}, {488, 1}}, 0},
      {"CSR_BARCODEMODEtoUSUZIMI", {{968, 1}, {486, 1}}, 0},
      {"CSR_BARCODEMODEtoSHINTENBOX", {{968, 1}, {334, 3}}, 0},
      {"CSR_MANUALTRAYtoOUTPUTSELECTION_BACK", {{405, 1}, {408, 4}, {807, 1}, {444, 1}}, 0},
      {"CSR_MANUALTRAYtoOUTPUTSELECTION_INS", {{406, 1}, {409, 4}, {807, 3}, {444, 1}}, 1},
  });
}

// Three holes against the staple on the punched edge, by the sheet's turn from pages per sheet and
// orientation.
TEST_F(Tolbrisk, StapleAgainstThreeHoles) {
  // Two pages per sheet turn the sheet, one or four do not. Orientation 2 with 295 at 2 therefore
  // counts like orientation 1 with 295 at 1 or 4: output 257 is refused and 258 allowed.
  // Orientation 1 with 295 at 2 counts like orientation 2 with 295 at 1, and the two outputs
  // change places.
  const std::vector<Item> holes = {{445, 2}, {341, 4}, {320, 6}};
  RunWorkingRuleAnswers({
      {"CSR_STAPLEto3PUNCH", With(holes, {{7, 1}, {295, 1}, {262, 282}}), 0},
      {"CSR_STAPLEto3PUNCH", With(holes, {{7, 1}, {295, 4}, {262, 257}}), 0},
      {"CSR_STAPLEto3PUNCH", With(holes, {{7, 2}, {295, 2}, {262, 257}}), 0},
      {"CSR_STAPLEto3PUNCH", With(holes, {{7, 2}, {295, 1}, {262, 257}}), 1},
      {"CSR_STAPLEto3PUNCH", With(holes, {{7, 1}, {295, 2}, {262, 258}}), 0},
      {"CSR_STAPLEto3PUNCH", With(holes, {{7, 1}, {295, 1}, {262, 258}}), 1},
      {"CSR_STAPLEto3PUNCH", {{445, 0}, {341, 4}, {320, 6}, {7, 1}, {295, 1}, {262, 282}}, 1},
  });
}

// The tray-module option turns off separator sheets from trays the fitted module lacks.
TEST_F(Tolbrisk, TrayModuleOption) {
  // The record's module number is one above the stored one, so 2 is stored in 805 as 1 and 3 as 2.
  // The separator sheet is judged against the new module: tray 261 is dropped when 805 goes from 2
  // to 1, and 257 when it goes from 1 to 2.
  RunDeviceCases({
      {"large trays, module with trays 3 and 4", [](DeviceInfo& d) { d.sTrayModuleSelect = 2; }, 1, {{805, 1}, {4116, 0}},
       {}, {{805, 2}, {4116, 261}}},
      {"tray 4, large-tray module", [](DeviceInfo& d) { d.sTrayModuleSelect = 3; }, 1, {{805, 2}, {4116, 0}}, {},
       {{805, 1}, {4116, 257}}},
      {"large tray kept", [](DeviceInfo& d) { d.sTrayModuleSelect = 3; }, 1, {{805, 2}, {4116, 262}}, {},
       {{805, 2}, {4116, 262}}},
      {"tray 3 kept", [](DeviceInfo& d) { d.sTrayModuleSelect = 2; }, 1, {{805, 1}, {4116, 2}}, {},
       {{805, 1}, {4116, 2}}},
  });
}

TEST_F(Tolbrisk, StatusRecord) {
  // A row gives the items, the place in the status record and the value expected there. 4114 at
  // 12, which DashedLineCycle:3 stores, is reported as 4; 7 is not a known cycle and is reported
  // as 0. The last two rows show items that are on and still leave their fields at 0.
  RunStatusFields({
      {{{4114, 12}}, 1090, 4},
      {{{4114, 7}}, 1090, 0},
      {{{4115, 18}}, 1116, 19},
      {{{4116, 3}}, 1112, 3},
      {{{4116, 261}}, 1112, 7},
      {{{968, 1}}, 1088, 1},
      {{{4118, 3}}, 1114, 4},
      {{{474, 1}}, 190, 0},
      {{{452, 1}}, 208, 0},
  });
}

TEST_F(Tolbrisk, DeviceRecord) {
  const DriverRow models[] = {{"1192", catalogue::TolbriskDriverName(0), "2.6.0.4", TolbriskItems},
                               {"1193", catalogue::TolbriskDriverName(1), "2.6.0.4", TolbriskItems}};
  // The leading number picks the driver from models. Model 1192 reports hard disk 1 even with 771
  // at 0, whereas 1193 follows the item: 2 for 0 and 1 for 1. The value tables are not simple
  // offsets: 803 at 4 is written as 11, and at 1 as 0.
  RunOnDrivers(models, std::vector<OnDriver<RecordFieldCase>>{
      {0, {{{771, 0}}, offsetof(DeviceInfo, sHardDisk), 1}},
      {1, {{{771, 0}}, offsetof(DeviceInfo, sHardDisk), 2}},
      {1, {{{771, 1}}, offsetof(DeviceInfo, sHardDisk), 1}},
      {0, {{{805, 2}}, offsetof(DeviceInfo, sTrayModuleSelect), 3}},
      {0, {{{803, 4}}, offsetof(DeviceInfo, sMemorySelect), 11}},
      {0, {{{803, 1}}, offsetof(DeviceInfo, sMemorySelect), 0}},
      {0, {{{1108, 2}}, offsetof(DeviceInfo, sDefaultJBAType), 3}},
      {0, {{{812, 1}}, offsetof(DeviceInfo, sCustomizeUserPrompt), 2}},
      {0, {{}, offsetof(DeviceInfo, sDuplex), 1}},
      {0, {{}, offsetof(DeviceInfo, sOffsetTray), 1}},
      {0, {{{773, 1}}, offsetof(DeviceInfo, sMailBoxFinisher), 0}},
  }, [&](const std::vector<RecordFieldCase>& c) { RunDeviceFields(c); });
}

// What the device update stores: the hard disk only on the model that has it as an option, the family's
// value tables, and the texts within their fields.
TEST_F(Tolbrisk, DeviceUpdate) {
  // A row holds the record's change, the answer, the items and texts expected, and last the items
  // set beforehand. A value without a row in its table leaves the item alone and still answers 1,
  // as punch 1 does with 1058 kept at 5. A text over its limit answers 0 and holds back other
  // fields too: memory 11 would store 4, but 803 stays 0.
  const std::vector<DeviceCase> common = {
      {"punch 1 has no row", [](DeviceInfo& d) { d.sPanchHoleSetting = 1; }, 1, {{1058, 5}}, {}, {{1058, 5}}},
      {"punch 2", [](DeviceInfo& d) { d.sPanchHoleSetting = 2; }, 1, {{1058, 1}}, {}, {{1058, 5}}},
      {"punch 3", [](DeviceInfo& d) { d.sPanchHoleSetting = 3; }, 1, {{1058, 0}}, {}, {{1058, 1}}},
      {"no finisher", [](DeviceInfo& d) { d.sFinisherTray = 2; }, 1, {{807, 0}}},
      {"finisher 3", [](DeviceInfo& d) { d.sFinisherTray = 3; }, 1, {{807, 3}}},
      {"memory 11", [](DeviceInfo& d) { d.sMemorySelect = 11; }, 1, {{803, 4}}},
      {"memory 4", [](DeviceInfo& d) { d.sMemorySelect = 4; }, 1, {{803, 2}}},
      {"tray module 3", [](DeviceInfo& d) { d.sTrayModuleSelect = 3; }, 1, {{805, 2}}},
      {"side tray off", [](DeviceInfo& d) { d.sSideTray = 2; }, 1, {{780, 0}}},
      {"user prompt 3", [](DeviceInfo& d) { d.sCustomizeUserPrompt = 3; }, 1, {{812, 2}}, {}, {{812, 0}}},
      {"user prompt 4 has no row", [](DeviceInfo& d) { d.sCustomizeUserPrompt = 4; }, 1, {{812, 1}}, {}, {{812, 1}}},
      {"JBA type 3", [](DeviceInfo& d) { d.sDefaultJBAType = 3; }, 1, {{1108, 2}}, {}, {{1108, 0}}},
      {"job owner name at its limit",
       [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'a', 32), d.jobOwnerName[32] = 0; }, 1, {}, {{1025, std::string(32, 'a')}}},
      {"job owner name over its limit",
       [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'a', 33), d.jobOwnerName[33] = 0; d.sMemorySelect = 11; }, 0,
       {{803, 0}}, {}, {{803, 0}}},
      {"unterminated job owner name",
       [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'a', sizeof d.jobOwnerName); d.sMemorySelect = 11; }, 0,
       {{803, 0}}, {}, {{803, 0}}},
  };
  RunDeviceCases(common);

  const auto hardDisk = [](DeviceInfo& d) { d.sHardDisk = 2; };
  // The same record goes to both models. Here 771 has to stay at 1 although the record says 2,
  // which the second run stores as 0.
  RunDeviceCases({{"model 1192 keeps the hard disk", hardDisk, 1, {{771, 1}}, {}, {{771, 1}}}});
  // The driver is installed again as model 1193, so the order matters: the common cases and the
  // one above have to run before this line.
  Use(1);
  RunDeviceCases({{"model 1193 writes it", hardDisk, 1, {{771, 0}}, {}, {{771, 1}}}});
}

// Made for a fax driver, the class writes after the passwords the fax kits, the fax memory's code (1310) by
// the extra memory, the sending options, and without the line extension kit that kit's items cleared.
TEST_F(Tolbrisk, FaxDriverDeviceUpdate) {
  // The class is built with the fax kind because its own registrations give only the printer kind.
  // The named local keeps the installation alive to the end of the test; a temporary would be gone
  // before the cases run.
  InstallUnregistered<CQvDdmTolbrisk> fax(machine, std::string(catalogue::kFixtel3300Pcl.name), "2.6.0.4", kKindFax,
                                          157, 1192);
  RunDeviceCases(
      {
          {"extra memory",
           [](DeviceInfo& d) {
             // The kit fields store 1 as fitted and 2 as absent: here 785 and 784 become 1 and 783
             // becomes 0. The absent line extension kit also clears 1046, 1048 and 1049, which the
             // next case, with the kit, leaves at 5.
             d.sFaxExtMemory = 1, d.sFaxLineExtentionKit = 2, d.sFaxG4Kit = 1, d.sFaxSendMarker = 1;
             // Pop-up 2 is stored as 0 in 1081, and report 3 as 2 in 1044.
             d.sFaxSendPopUp = 2, d.sFaxPrintReport = 3;
           },
           1,
           {{785, 1}, {783, 0}, {784, 1}, {1043, 1}, {1310, 0x103E7}, {1081, 0}, {1044, 2}, {1046, 0}, {1048, 0},
            {1049, 0}}},
          {"no extra memory", [](DeviceInfo& d) { d.sFaxExtMemory = 2, d.sFaxLineExtentionKit = 1; }, 1,
           {{785, 0}, {1310, 0x101F4}, {783, 1}, {1046, 5}, {1048, 5}, {1049, 5}}},
          {"extra memory unknown", [](DeviceInfo& d) { d.sFaxExtMemory = 3, d.sFaxLineExtentionKit = 1; }, 1,
           {{1310, 7}, {1046, 5}}},
          {"a password over its limit saves no fax item",
           [](DeviceInfo& d) {
             // These are valid values that the first case stores. Finding 785, 1310 and 1046
             // unchanged therefore shows that the long password held the fax block back, not that
             // there was nothing to write.
             d.sFaxExtMemory = 1, d.sFaxLineExtentionKit = 2;
             std::memset(d.text1746, 'a', 13);  // 13 bytes and no zero: over 12
           },
           0, {{785, 0}, {1310, 7}, {1046, 5}}},
      },
      [] {
        // The start values for these cases, whose rows carry no list of their own. 7 in 1310 and 5
        // in the kit's items differ from what the update writes there, so a value that was left
        // alone can be told from one that was stored.
        Given({{783, 0}, {784, 0}, {785, 0}, {1043, 0}, {1081, 1}, {1044, 0}, {1046, 5}, {1048, 5}, {1049, 5},
               {1310, 7}});
      });
}

// The resolution looks its targets up, then reads the print mode and the guarantee once each; the separator
// sheet looks its target up before it asks the tray module.
TEST_F(Tolbrisk, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // A word that the converter does not know makes the lookups visible, because nothing is stored
  // afterwards. The resolution has looked up 20, 21 and 443 and read 271 and 440 by the time it
  // refuses.
  ExpectRefusedWordReads(*h->object, {
      {"AC_Res", 1007, {20, 21, 443, 271, 440}},
      {"AC_SeparatorSheet", 1395, {4116, 805}},
  });
  // With a word that is accepted, the same two reads come first, and the two further reads of 4116
  // belong to storing the tray.
  RunConverterReads(*h->object, {
      {"AC_SeparatorSheet", 1395, "Tray3", {{4116, 0}, {805, 1}}, 1, {4116, 805, 4116, 4116}},
  });
  Close();
}

}  // namespace
