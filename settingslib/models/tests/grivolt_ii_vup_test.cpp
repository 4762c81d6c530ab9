// CQvDdmGrivoltII_Vup: the class by name and version, its member lists, Z-folding and folding, the device
// option that cancels folds, the sheet orientation, the fold-type, mixed-size and Z-fold direction rules.
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivoltii_vup.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/grivolt3_items.h"
#include "settingslib/models/tests/grivolt_ii_model.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using catalogue::GrivoltIIDriverName;

class GrivoltIIVup : public ModelTest {
 protected:
  void SetUp() override { Install(GrivoltIIDriverName(4), "2.6.9.0", GrivoltIIItems); }
};

// Every printer name makes the class from 2.6.9.0 on; below it the Grivolt II class.
TEST_F(GrivoltIIVup, RegistrationByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kGrivoltIINames; ++n) {
    cases.push_back({GrivoltIIDriverName(n), n % 2 ? "2.6.9.0" : "2.9.0.0", typeid(CQvDdmGrivoltII_Vup), 145,
                     1151 - n, kKindPrinter});
  }
  // The version just below the boundary must still give the Grivolt II class, with the same 145
  // and 1148 that the loop expects for name 3. Only the class type changes at 2.6.9.0.
  cases.push_back({GrivoltIIDriverName(3), "2.6.8.255", typeid(CQvDdmGrivoltII), 145, 1148});
  cases.push_back({GrivoltIIDriverName(3), "3.0.0.0"});
  RunRegistrationCases(cases, GrivoltIIItems);
}

// The 23 members replace the inherited ones and stand last in their lists, in construction order; the lists
// keep their lengths.
TEST_F(GrivoltIIVup, MemberLists) {
  // The member lists of the older class are taken first, under 2.6.0.4. They are kept in local
  // values because the second Install and Open below put the newer object behind h.
  Install(GrivoltIIDriverName(4), "2.6.0.4", GrivoltIIItems);
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  const auto baseConverters = Names(h->object->converters), baseRules = Names(h->object->rules);
  const auto baseDevices = Names(h->object->deviceConverters), baseDeviceRules = Names(h->object->deviceRules);
  Install(GrivoltIIDriverName(4), "2.6.9.0", GrivoltIIItems);
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters), rules = Names(h->object->rules);
  const auto devices = Names(h->object->deviceConverters);
  // Equal lengths show that an own member takes the place of an inherited one instead of being
  // added beside it. The duplicate checks below complete this: a list could keep its length and
  // still hold one name twice.
  EXPECT_EQ(converters.size(), baseConverters.size());
  EXPECT_EQ(rules.size(), baseRules.size());
  EXPECT_EQ(devices.size(), baseDevices.size());
  // No device rule belongs to the new class, so this list is compared whole, order included, and
  // not just by length.
  EXPECT_EQ(Names(h->object->deviceRules), baseDeviceRules);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 2, converters.end()),
            (std::vector<std::string>{"AC_EnableZFolding", "AC_Folding"}));
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // Twenty rules in construction order. With the two converters checked above and the one device
  // converter checked below they make the 23 own members. Changing the order in which the class
  // builds its rules breaks this comparison even when every rule still works.
  const std::vector<std::string> own = {
      "CSR_OUTPAPERtoFOLDING",
      "CSR_FOLDINGtoINPUTBIN",
      "CSR_FOLDINGtoOUTBIN",
      "CSR_FOLDINGtoSTAPLE",
      "CSR_FOLDINGtoPUNCH",
      "CSR_FOLDINGtoOHPINSERTSHEET",
      "CSR_PAPERTYPEtoFOLDING",
      "CSR_FOLDINGtoCOVER",
      "CSR_PAGECOMPOSEtoFOLDING",
      "CSR_TABPRINTtoFOLDING",
      "CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER",
      "CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN",
      "CSR_STAPLE_MIXSIZEtoPAPERSIZE",
      "CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT",
      "CSR_DIRECTION_OF_ZFOLDINGtoPUNCH",
      "CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE",
      "CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE",
      "CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE",
      "CSR_ZFOLDtoSTAPLE",
      "CSR_ZFOLDtoPUNCH",
  };
  // The next check steps back own.size() places from the end of the list. On a shorter list that
  // iterator would lie before the beginning, so the test must stop here and not merely record a
  // failure.
  ASSERT_GE(rules.size(), own.size());
  EXPECT_EQ(std::vector<std::string>(rules.end() - static_cast<long>(own.size()), rules.end()), own);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(devices.back(), "DEVAC_FoldedPaperTray");
  EXPECT_EQ(std::set<std::string>(devices.begin(), devices.end()).size(), devices.size());
  EXPECT_EQ(Working(19), -1);
}

// Booklet tray 794, folded-paper tray 793.
const std::vector<Item> kTrays = {{794, 1}, {793, 1}};

// Each row gives a setting, the items before it, the result and, when the setting is taken, the
// items after it. Leaving multi-folding (4097 at 5) also clears the staple items 320 and 326,
// while leaving Z-fold 1 keeps staple 2 and 259. FoldingFolioMulti ends with 4112 at 1 for staple
// 0 and at 2 for staple 3. FoldingMulti is refused even with both trays present.
TEST_F(GrivoltIIVup, ZFoldingAndFolding) {
  RunSettings(
      {
          {"EnableZFolding:Yes", {{793, 1}}, 1, {{497, 1}, {4097, 6}}},
          {"EnableZFolding:Yes", {{793, 0}, {497, 0}, {4097, 0}}, 0, {{497, 0}, {4097, 0}}},
          {"EnableZFolding:no", {{793, 1}, {497, 1}, {4097, 6}}, 1, {{497, 0}, {4097, 0}}},
          {"Folding:FoldingNone", {{4097, 5}, {4112, 1}, {320, 11}, {326, 2056}, {794, 1}}, 1,
           {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}, {497, 0}}},
          {"Folding:FoldingNone", {{4097, 1}, {320, 2}, {326, 259}, {793, 1}}, 1,
           {{4097, 0}, {320, 2}, {326, 259}}},
          {"Folding:FoldingFolio", kTrays, 1, {{4097, 4}, {4112, 0}, {497, 0}}},
          {"Folding:FoldingFolio", {{794, 0}}, 0},
          {"Folding:FoldingFolioMulti", {{794, 1}, {320, 0}, {4112, 0}}, 1, {{4097, 5}, {4112, 1}}},
          {"Folding:FoldingFolioMulti", {{794, 1}, {320, 3}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}}},
          {"Folding:FoldingZ", {{793, 1}, {497, 1}}, 1, {{4097, 1}, {497, 0}, {4112, 0}}},
          {"Folding:FoldingZMixSize", {{793, 1}}, 1, {{4097, 6}, {497, 1}}},
          {"Folding:FoldingZMixSize", {{793, 0}, {794, 1}}, 0},
          {"Folding:Folding3Outside", {{793, 1}}, 1, {{4097, 2}, {497, 0}}},
          {"Folding:Folding3Inside", {{793, 1}}, 1, {{4097, 3}}},
          {"Folding:Folding3Inside", {{793, 0}}, 0},
          {"Folding:FoldingMulti", kTrays, 0},
      },
      kWorkingOnly);
  // A new object on the start items is asked about single words. The words that turn folding off
  // expect 1, those that turn a fold on expect 0.
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_EnableZFolding", 1166, "Yes", 0},
      {"AC_EnableZFolding", 1166, "No", 1},
      {"AC_Folding", 1172, "FoldingNone", 1},
      {"AC_Folding", 1172, "FoldingFolio", 0},
      {"AC_Folding", 1172, "FoldingZMixSize", 0},
  });
}

// Without the folded-paper tray the Z-folds and tri-folds fall back to no fold and the finisher's main tray.
TEST_F(GrivoltIIVup, FoldsWithoutTheFoldedPaperTray) {
  // The replacement bin depends on the finisher: 807 at 3 gives bin 23, 807 at 4 gives bin 1. It
  // applies to tri-fold 2 and mixed Z-fold 6, which also lose their 497 flag, but not to folio
  // fold 4, whose bin 21 stays. With 793 at 1 even the tri-fold keeps its bin 20.
  RunOptionCases({
      {"finisher 3, tri-fold", {{793, 0}, {807, 3}, {794, 1}, {4097, 2}, {266, 20}, {497, 0}}, 1,
       {{266, 23}, {4097, 0}, {497, 0}}},
      {"finisher 4, Z-fold of mixed sizes", {{793, 0}, {807, 4}, {794, 1}, {4097, 6}, {266, 12}, {497, 1}}, 1,
       {{266, 1}, {4097, 0}, {497, 0}}},
      {"finisher 4, folio kept", {{793, 0}, {807, 4}, {794, 1}, {4097, 4}, {266, 21}}, 1, {{266, 21}, {4097, 4}}},
      {"with the tray nothing changes", {{793, 1}, {807, 4}, {794, 1}, {4097, 2}, {266, 20}}, 1,
       {{266, 20}, {4097, 2}}},
  });
}

// The flag is 1 for a portrait sheet. Layouts of 2, 8 and 32 pages turn the sheet against the page
// orientation, while 1, 4 and 16 keep it: portrait pages 2-up give 0, landscape pages 8-up give 1.
// With both items absent the answer is portrait, but with just one of them absent it is 0.
TEST_F(GrivoltIIVup, SheetOrientation) {
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  auto* object = ObjectAs<CQvDdmGrivoltII_Vup>();
  ASSERT_NE(object, nullptr);
  // Orientation (7) and pages per sheet (295); kAbsent leaves one out. The flag is the same from either preset.
  const std::vector<HookFlagCase> cases = {
      {{{7, 1}, {295, 4}}, 1},        {{{7, 1}, {295, 1}}, 1},        {{{7, 1}, {295, 16}}, 1},
      {{{7, 1}, {295, 2}}, 0},        {{{7, 1}, {295, 32}}, 0},       {{{7, 2}, {295, 8}}, 1},
      {{{7, 2}, {295, 1}}, 0},        {{{7, 2}, {295, 16}}, 0},       {{{7, kAbsent}, {295, kAbsent}}, 1},
      {{{7, 1}, {295, kAbsent}}, 0},  {{{7, kAbsent}, {295, 4}}, 0},
  };
  // Running all cases from a flag of 0 and again from 1 shows that the operation writes the flag
  // each time. From a single preset, a case that left the flag alone could pass by chance.
  for (int preset : {0, 1})
    RunHookFlags(
        cases,
        [&](CAttrSet* set, int* flag) {
          // The operation takes its scratch rule by unique_ptr and so owns it after the call,
          // which is why each call is given a new one.
          return object->LO_CSR_NUPtoORIENTATION(set, std::make_unique<CConstraintRule>(*object, ""), flag, 0, 0);
        },
        preset);
  // The starting 5 is neither of the two possible flags, so a final 1 must have been written by
  // the call. A null set with a null scratch rule is accepted and counts as portrait.
  int answer = 5;
  EXPECT_EQ(object->LO_CSR_NUPtoORIENTATION(nullptr, nullptr, &answer, 0, 0), 1);
  EXPECT_EQ(answer, 1);
}

TEST_F(GrivoltIIVup, FoldTypeRules) {
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  // The rules are asked directly; 1 accepts the items and 0 refuses them. An absent item is not
  // the same as 0: tray 257 is refused with no fold item, while tray 2 passes with the fold at 0.
  // The paper type comes from 388 when the source 265 is 4 and from 4102 otherwise, so the same
  // 388 at 22 and 4102 at 1 allow fold 5 from source 4 and refuse it from source 1.
  RunRuleAnswers(*h->object, {
      {"CSR_OUTPAPERtoFOLDING", {{262, 9}, {4097, 4}}, 1},
      {"CSR_OUTPAPERtoFOLDING", {{262, 267}, {4097, 6}}, 1},
      {"CSR_OUTPAPERtoFOLDING", {{262, 267}, {4097, 4}}, 0},
      {"CSR_OUTPAPERtoFOLDING", {{4097, 0}}, 0},
      {"CSR_FOLDINGtoINPUTBIN", {{4097, 1}, {265, 2}}, 0},
      {"CSR_FOLDINGtoINPUTBIN", {{4097, 0}, {265, 2}}, 1},
      {"CSR_FOLDINGtoINPUTBIN", {}, 1},
      {"CSR_FOLDINGtoINPUTBIN", {{265, 257}}, 0},
      {"CSR_FOLDINGtoINPUTBIN", {{4097, 6}, {265, 11}}, 0},
      {"CSR_FOLDINGtoINPUTBIN", {{4097, 6}, {265, 273}}, 1},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 2}, {266, 12}}, 0},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 2}, {266, 20}}, 1},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 4}, {266, 21}}, 1},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 6}, {266, 23}}, 1},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 6}, {266, 11}}, 0},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 1}, {266, 24}}, 1},
      {"CSR_FOLDINGtoOUTBIN", {{4097, 7}, {266, 2}}, 1},
      {"CSR_FOLDINGtoSTAPLE", {{320, 11}, {4097, 5}}, 1},
      {"CSR_FOLDINGtoSTAPLE", {{320, 11}, {4097, 4}}, 0},
      {"CSR_FOLDINGtoSTAPLE", {{320, 9}, {4097, 1}}, 0},
      {"CSR_FOLDINGtoSTAPLE", {{320, 10}, {4097, 6}}, 1},
      {"CSR_FOLDINGtoSTAPLE", {{320, 8}, {4097, 1}}, 1},
      {"CSR_FOLDINGtoSTAPLE", {{320, 0}, {4097, 3}}, 1},
      {"CSR_FOLDINGtoPUNCH", {{341, 5}, {4097, 6}}, 1},
      {"CSR_FOLDINGtoPUNCH", {{341, 2}, {4097, 6}}, 0},
      {"CSR_FOLDINGtoPUNCH", {{341, 4}, {4097, 1}}, 1},
      {"CSR_FOLDINGtoPUNCH", {{341, 1}, {4097, 2}}, 0},
      {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 1}, {481, 1}}, 0},
      {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 1}, {481, 0}}, 1},
      {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 0}, {481, 1}}, 1},
      {"CSR_PAPERTYPEtoFOLDING", {{265, 4}, {388, 56}, {4097, 4}}, 0},
      {"CSR_PAPERTYPEtoFOLDING", {{265, 4}, {388, 56}, {4097, 6}}, 1},
      {"CSR_PAPERTYPEtoFOLDING", {{265, 1}, {4102, 56}, {4097, 1}}, 1},
      {"CSR_PAPERTYPEtoFOLDING", {{265, 1}, {4102, 1}, {4097, 1}}, 0},
      {"CSR_PAPERTYPEtoFOLDING", {{265, 1}, {4102, 1}, {4097, 0}}, 1},
      {"CSR_PAPERTYPEtoFOLDING", {{265, 4}, {388, 22}, {4102, 1}, {4097, 5}}, 1},
      {"CSR_PAPERTYPEtoFOLDING", {{265, 1}, {388, 22}, {4102, 1}, {4097, 5}}, 0},
      {"CSR_PAPERTYPEtoFOLDING", {{4102, 48}}, 1},
      {"CSR_PAPERTYPEtoFOLDING", {{4097, 2}}, 0},
      {"CSR_FOLDINGtoCOVER", {{4097, 1}, {404, 1}, {405, 0}, {406, 0}}, 1},
      {"CSR_FOLDINGtoCOVER", {{4097, 3}, {404, 0}, {405, 0}, {406, 1}}, 0},
      {"CSR_FOLDINGtoCOVER", {{4097, 4}, {404, 0}, {405, 1}, {406, 0}}, 0},
      {"CSR_FOLDINGtoCOVER", {{4097, 5}, {404, 1}, {405, 1}, {406, 1}}, 1},
      {"CSR_PAGECOMPOSEtoFOLDING", {{4097, 5}, {321, 2}}, 1},
      {"CSR_PAGECOMPOSEtoFOLDING", {{4097, 4}, {321, 2}}, 0},
      {"CSR_PAGECOMPOSEtoFOLDING", {{4097, 6}, {321, 1}}, 0},
      {"CSR_PAGECOMPOSEtoFOLDING", {{4097, 0}, {321, 1}}, 1},
      {"CSR_TABPRINTtoFOLDING", {{967, 1}, {4097, 6}}, 0},
      {"CSR_TABPRINTtoFOLDING", {{967, 2}, {4097, 0}}, 0},
      {"CSR_TABPRINTtoFOLDING", {{967, 1}, {4097, 0}}, 1},
      {"CSR_TABPRINTtoFOLDING", {{967, 0}, {4097, 3}}, 1},
      {"CSR_ZFOLDtoSTAPLE", {}, 1},
      {"CSR_ZFOLDtoPUNCH", {}, 1},
  });
}

TEST_F(GrivoltIIVup, MixedSizeRules) {
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  // Staple, punch and fold are given as present and 0, since the rules treat absent items
  // differently: sizes 9 and 9 alone give 1 in the paper size rule, although punch 5 with the same
  // sizes gives 0.
  const std::vector<Item> none = {{320, 0}, {341, 0}, {4097, 0}};
  // Lays a row's items over the three zeros: staple, punch and fold are overwritten in place,
  // other items are appended. So {{341, 5}, {265, 4}} becomes 320 at 0, 341 at 5, 4097 at 0 and
  // 265 at 4, with no id listed twice.
  auto with = [&](std::vector<Item> a) {
    std::vector<Item> out = none;
    for (const Item& i : a) {
      for (Item& o : out)
        if (o.id == i.id) o.value = i.value;
      // The append comes after the inner loop has ended, because push_back may move the elements
      // that loop refers to.
      if (i.id != 320 && i.id != 341 && i.id != 4097) out.push_back(i);
    }
    return out;
  };
  // Staples 9 and 10, punch 5 and fold 6 count as mixed positions; staples 2 and 3 do not. A mixed
  // position needs 1-up, so punch 5 is refused when 295 is absent. It also needs 498 at 1, and
  // without a mixed position 498 must be 0: plain Z-fold 1 with 498 at 1 is refused.
  RunRuleAnswers(*h->object, {
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", with({{320, 9}, {295, 2}}), 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", with({{320, 9}, {295, 1}}), 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", with({{320, 3}, {295, 4}}), 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", with({{4097, 6}, {295, 4}}), 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", with({{341, 5}}), 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", with({{4097, 6}, {265, 1}}), 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", with({{341, 5}, {265, 4}}), 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", with({{320, 10}, {265, 7}}), 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", with({{320, 2}, {265, 2}}), 1},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", with({{4097, 1}, {262, 9}, {8, 11}}), 1},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", with({{341, 5}, {262, 267}, {8, 11}}), 0},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", with({{341, 5}, {262, 9}, {8, 9}}), 0},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", with({{320, 10}, {262, 267}, {8, 283}}), 1},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", with({{4097, 6}, {262, 267}, {8, 1}}), 1},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", with({{8, 9}}), 0},
      {"CSR_STAPLE_MIXSIZEtoPAPERSIZE", {{262, 9}, {8, 9}}, 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", with({{4097, 1}, {498, 1}}), 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", with({{4097, 6}, {498, 1}}), 1},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", with({{4097, 6}, {498, 0}}), 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", with({{320, 9}, {498, 0}}), 0},
      {"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", with({{320, 2}, {498, 0}}), 1},
  });
}

// The mixed-size paper rule reads the staple, the punch and the fold after its inputs, all three before it
// decides whether to try its rows.
TEST_F(GrivoltIIVup, MixedSizeRuleReadsEveryPositionFirst) {
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  // These five reads come first in each case, whatever the answer: the two sizes, then staple,
  // punch and fold. A staple that already counts as mixed does not spare the reads of the other
  // two.
  const std::vector<DWORD> gate = {262, 8, 320, 341, 4097};
  const auto then = [&](std::vector<DWORD> more) {
    std::vector<DWORD> all = gate;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // A row stops at its first condition that fails. Sizes 267 and 8 match the first row, so 262 and
  // 8 are read once more. Sizes 267 and 9 fail there on item 8 and match the second row. Output
  // size 9 fails ten rows on 262 alone, so 8 is not read again. The last case has no mixed
  // position and answers 1 without trying any row.
  RunRuleReads(*h->object, "CSR_STAPLE_MIXSIZEtoPAPERSIZE", {
      {{{262, 267}, {8, 8}, {320, 9}, {341, 0}, {4097, 0}}, 1, then({262, 8})},
      {{{262, 267}, {8, 9}, {320, 10}, {341, 5}, {4097, 6}}, 1, then({262, 8, 262, 8})},
      {{{262, 9}, {8, 9}, {320, 0}, {341, 5}, {4097, 0}}, 0, then(std::vector<DWORD>(10, 262))},
      {{{262, 9}, {8, 9}, {320, 0}, {341, 0}, {4097, 1}}, 1, gate},
  });
}

// With the plain Z-fold the direction rules try the rows that hold for both sheets as any rows, sub-row by
// sub-row, and ask the sheet operation only when none of them matched, with nothing read before it (it reads
// 295 and 7 and always answers), then try that sheet's rows.
TEST_F(GrivoltIIVup, ZFoldDirectionRulesTryTheirFirstRowsBeforeTheSheet) {
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  // The reads of the sheet operation, in its order. Their place in an expected list shows when the
  // operation was asked, and their absence that it was not.
  const std::vector<DWORD> sheet = {295, 7};
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The reads that open each rule: its own position item, then the fold direction 4098, then the
  // fold 4097.
  const std::vector<DWORD> punch = {341, 4098, 4097}, staple = {320, 4098, 4097}, margin = {267, 4098, 4097};
  const std::vector<Item> portrait = {{4097, 1}, {7, 1}, {295, 1}};
  // Item 4098 is read only after a row's 341 value has matched. Punch 5 with direction 1 fails two
  // rows on 341, a third on 4098 and matches the fourth, so no sheet is asked. Punch 4 fails all
  // four shared rows, then the sheet is asked and the seventh of its rows matches. Punch 0 with
  // direction 5 fails every row of both groups, eight of them after the sheet, and gives 0.
  RunRuleReads(*h->object, "CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", {
      {With(portrait, {{341, 0}, {4098, 0}}), 1, then(punch, {341, 4098})},
      {With(portrait, {{341, 5}, {4098, 1}}), 1, then(punch, {341, 341, 341, 4098, 341, 4098})},
      {With(portrait, {{341, 4}, {4098, 0}}), 1,
       then(then(punch, {341, 341, 341, 341}), then(sheet, {341, 341, 341, 341, 341, 341, 341, 4098}))},
      {With(portrait, {{341, 0}, {4098, 5}}), 0,
       then(then(punch, {341, 4098, 341, 4098, 341, 341}),
            then(sheet, std::vector<DWORD>(8, 341)))},
  });
  RunRuleReads(*h->object, "CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", {
      {With(portrait, {{320, 9}, {4098, 1}}), 1, then(staple, {320, 320, 320, 4098, 320, 4098})},
  });
  // Margin 1 fails six shared rows on 267 and matches the seventh, so 295 and 7 are not read
  // although this rule has more shared rows than the punch rule.
  RunRuleReads(*h->object, "CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {
      {With(portrait, {{267, 1}, {4098, 0}}), 1, then(margin, {267, 267, 267, 267, 267, 267, 267, 4098})},
  });
}

TEST_F(GrivoltIIVup, ZFoldDirectionRules) {
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  // Z-fold, orientation and pages per sheet: portrait sheets (1 with 1-up, 2 with 2-up), landscape sheets.
  auto z = [](std::vector<Item> a, LONG orientation, LONG nup) {
    // Adds the plain Z-fold, because the punch, staple and margin rules accept other folds without
    // looking at the direction.
    a.insert(a.end(), {{4097, 1}, {7, orientation}, {295, nup}});
    return a;
  };
  // Page orientation and layout act together: punch 4 with direction 0 passes on portrait 1-up but
  // not on portrait 2-up, whose sheet is landscape. Punch 2 with direction 1 passes on landscape
  // 2-up, a portrait sheet again. The MIXSTAPLE rule applies to fold 6 and takes orientation 7
  // itself: with direction 1, size 8 needs orientation 1 and size 9 needs orientation 2. Without
  // orientation it refuses.
  RunRuleAnswers(*h->object, {
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", {{4097, 6}, {341, 1}, {4098, 0}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", z({{341, 4}, {4098, 0}}, 1, 1), 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", z({{341, 4}, {4098, 0}}, 1, 2), 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", z({{341, 0}, {4098, 5}}, 1, 1), 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", z({{341, 5}, {4098, 1}}, 2, 1), 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", z({{341, 2}, {4098, 1}}, 2, 2), 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", z({{341, 3}, {4098, 1}}, 2, 1), 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", z({{341, 3}, {4098, 1}}, 1, 1), 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", {{4097, 1}, {341, 0}}, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", z({{320, 11}, {4098, 0}}, 1, 1), 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", z({{320, 9}, {4098, 0}}, 1, 1), 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", z({{320, 8}, {4098, 0}}, 2, 1), 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", z({{320, 8}, {4098, 1}}, 2, 1), 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", z({{320, 2}, {4098, 1}}, 1, 4), 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", z({{320, 2}, {4098, 0}}, 1, 8), 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", z({{320, 7}, {4098, 0}}, 2, 1), 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", z({{267, 6}, {4098, 1}}, 1, 4), 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", z({{267, 6}, {4098, 1}}, 1, 8), 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", z({{267, 5}, {4098, 1}}, 2, 1), 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", z({{267, 7}, {4098, 0}}, 2, 1), 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", z({{267, 4}, {4098, 0}}, 1, 1), 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{4097, 2}, {267, 4}, {4098, 0}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", {{4097, 6}, {8, 8}, {4098, 1}, {7, 2}}, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", {{4097, 6}, {8, 8}, {4098, 1}, {7, 1}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", {{4097, 6}, {8, 9}, {4098, 1}, {7, 2}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", {{4097, 6}, {8, 9}, {4098, 0}, {7, 1}}, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", {{4097, 6}, {8, 12}, {4098, 0}, {7, 2}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", {{4097, 1}, {8, 9}, {4098, 0}, {7, 1}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", {{4097, 6}, {8, 9}, {4098, 0}}, 0},
  });
}

// The rules in the setting flow: a Z-fold of mixed sizes goes to the main tray in 1-up with mixed-size
// printing; to the folded-paper tray it is refused.
TEST_F(GrivoltIIVup, FoldingInTheSettingFlow) {
  const std::vector<Item> folder = {{793, 1}, {807, 4}, {794, 1}, {498, 1}};
  // The last column is the rule expected to refuse, without its CSR_ prefix, or empty when the
  // settings pass. Each refused row differs from the first in one point: direction Left, the
  // folded-paper tray, or 295 at 2, so a different name there means another rule now refuses
  // first.
  RunRules({
      {"Folding:FoldingZMixSize,OutBin:MainTray,DirectionOfZFolding:Right", folder, ""},
      {"Folding:FoldingZMixSize,OutBin:MainTray,DirectionOfZFolding:Left", folder,
       "DIRECTION_OF_ZFOLDINGtoMIXSTAPLE"},
      {"Folding:FoldingZMixSize,OutBin:FoldedPaperTray,DirectionOfZFolding:Right", folder, "FOLDINGtoOUTBIN"},
      {"Folding:FoldingZMixSize,OutBin:MainTray,DirectionOfZFolding:Right", With(folder, {{295, 2}}),
       "STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER"},
  });
}

}  // namespace

namespace {

// The class with its sheet-orientation operation counted.
class CCountedSheet : public CQvDdmGrivoltII_Vup {
 public:
  using CQvDdmGrivoltII_Vup::CQvDdmGrivoltII_Vup;
  // Counts the call and passes everything on, so the rules get the same answers as from the real
  // class. The scratch rule has to be moved because a unique_ptr cannot be copied.
  int LO_CSR_NUPtoORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* portrait, int a,
                              int b) override {
    ++calls;
    return CQvDdmGrivoltII_Vup::LO_CSR_NUPtoORIENTATION(set, std::move(scratch), portrait, a, b);
  }
  // Adds up over the life of the object, so a test must set it to 0 before each case it measures.
  int calls = 0;
};

// Installs the counting class in place of the registered one, since the class made for a real
// driver name would not count its calls.
class GrivoltIIVupSheet : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CCountedSheet>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.6.9.0", 100, 145, 1146);
    // This fixture does not go through Install, so it sets the start items and applies them
    // itself.
    startItems = GrivoltIIItems;
    StartItems();
  }
  void TearDown() override {
    // The base fixture cleans up first, while the installation still exists; the installed class
    // is taken away after that.
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CCountedSheet>> model_;
};

// The Z-fold direction rules ask for the sheet's orientation only when none of their first rows holds.
TEST_F(GrivoltIIVupSheet, OrientationOnlyAfterTheFirstRows) {
  // Here answer is what the rule returns and calls is how often it asked for the sheet orientation
  // while finding it.
  struct Case {
    const char* rule;
    std::vector<Item> items;
    int answer, calls;
  };
  // The rules come in pairs, one case settled by a shared row with 0 calls and one that gets past
  // those rows with 1 call. For staple 11 and margin 0 the call is made although the rule then
  // refuses.
  const Case cases[] = {
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", {{341, 5}, {4098, 0}}, 1, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", {{341, 2}, {4098, 1}}, 1, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", {{320, 9}, {4098, 1}}, 1, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", {{320, 11}, {4098, 0}}, 0, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{267, 7}, {4098, 0}}, 1, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", {{267, 0}, {4098, 5}}, 0, 1},
  };
  ASSERT_NE(Open(), nullptr);
  CCountedSheet* o = ObjectAs<CCountedSheet>();
  ASSERT_NE(o, nullptr);
  for (const Case& c : cases) {
    std::vector<Item> items = c.items;
    // All cases use the plain Z-fold on a portrait 1-up sheet; with another fold the rules would
    // pass without reaching the rows being counted.
    items.insert(items.end(), {{4097, 1}, {7, 1}, {295, 1}});
    o->calls = 0;
    RunRuleAnswers(*o, {{c.rule, items, c.answer}});
    EXPECT_EQ(o->calls, c.calls) << c.rule << " " << c.items[0].value;
  }
}

// The choices look their targets up, then read each of their conditions once.
TEST_F(GrivoltIIVup, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // For a word the choice refuses, the reads are its five targets in this order.
  ExpectRefusedWordReads(*h->object, {
      {"AC_Folding", 1172, {4097, 4112, 320, 326, 497}},
  });
  Close();
}

// Folding tries its rows in order after the targets, each row asking its own conditions with its word (the third
// generation's rows, which this class shares): leaving multi-folding asks the fold type, the folio words the
// booklet tray and then, for the first multi-folding row, the staple position, the second row the booklet tray
// again (the third generation asks it once for both rows); the other folds the folded-paper tray.
TEST_F(GrivoltIIVup, FoldingAsksEachConditionAtItsWord) {
  const DriverRow drivers[] = {{"version-up", GrivoltIIDriverName(4), "2.6.9.0", GrivoltIIItems},
                               {"third generation", catalogue::GrivoltIIIDriverName(0), "2.7.0.4", GrivoltIIIItems}};
  // Starts in multi-folding with staple 3 and both trays present. Each case below changes at most
  // one of these, so a difference in reads comes from that item or from the word.
  const std::vector<Item> folding = {{4097, 5}, {4112, 0}, {320, 3}, {326, 0}, {497, 0}, {794, 1}, {793, 1}};
  const std::vector<DWORD> targets = {4097, 4112, 320, 326, 497};
  // Builds the expected reads: the five targets, then the conditions asked, then the targets twice
  // more when the choice is taken. A refused word ends after its conditions, so FoldingFolio
  // without the booklet tray expects the targets and one 794.
  const auto reads = [&](std::vector<DWORD> asked, bool assigned) {
    std::vector<DWORD> all = targets;
    all.insert(all.end(), asked.begin(), asked.end());
    for (int i = 0; assigned && i < 2; ++i) all.insert(all.end(), targets.begin(), targets.end());
    return all;
  };
  const std::vector<OnDriver<ConverterReadsCase>> cases = [&] {
    std::vector<OnDriver<ConverterReadsCase>> all;
    for (int d = 0; d < 2; ++d) {
      all.push_back({d, {"AC_Folding", 1172, "FoldingNone", folding, 1, reads({4097}, true)}});
      all.push_back({d, {"AC_Folding", 1172, "FoldingFolio", ItemsWithValues(folding, {{794, 0}}), 0, reads({794}, false)}});
      // Index 1 is the third-generation driver, the one that asks the booklet tray once for both
      // multi-folding rows.
      const bool once = d == 1;
      // Staple 3 fails the first multi-folding row after 794 and 320, and the second row then
      // matches. The version-up class reads 794 again for that row.
      all.push_back({d, {"AC_Folding", 1172, "FoldingFolioMulti", folding, 1,
                         reads(once ? std::vector<DWORD>{794, 320} : std::vector<DWORD>{794, 320, 794}, true)}});
      // With staple 0 the first row matches, so the second is not tried and both drivers read the
      // same.
      all.push_back({d, {"AC_Folding", 1172, "FoldingFolioMulti", ItemsWithValues(folding, {{320, 0}}), 1,
                         reads({794, 320}, true)}});
      // Without the booklet tray the first row stops at 794 before it gets to the staple. The
      // second row stops there too, giving two reads of 794, or one on the third generation.
      all.push_back({d, {"AC_Folding", 1172, "FoldingFolioMulti", ItemsWithValues(folding, {{794, 0}}), 0,
                         reads(once ? std::vector<DWORD>{794} : std::vector<DWORD>{794, 794}, false)}});
      all.push_back({d, {"AC_Folding", 1172, "Folding3Inside", folding, 1, reads({793}, true)}});
    }
    return all;
  }();
  // Each case gets new start items and its own object, so items changed by one choice cannot
  // affect the reads of the next.
  RunOnDrivers(drivers, cases, [&](const ConverterReadsCase& c) {
    StartItems();
    ASSERT_NE(Open(), nullptr);
    RunConverterReads(*h->object, {c});
    Close();
  });
}

// The folded-paper tray's two steps each ask the finisher, then the fold kind once for "1, 2, 3 or 6".
TEST_F(GrivoltIIVup, FoldedPaperTrayAsksTheFoldOncePerStep) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {266, 4097, 497};
  // In the first case finisher 3 matches the first step, fold 6 is in its list and the targets are
  // written; the second step then reads 807 and stops, as it is not 4. In the second case the
  // first step stops at 807, the second accepts finisher 4 and reads the fold, but 4 is not among
  // 1, 2, 3 and 6. Nothing is written, and bin 12 and 497 stay.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 3}, {266, 12}, {4097, 6}, {497, 1}},
       Then(Written(Then(Then({793}, targets), {807, 4097}), targets), {807}), {{266, 23}, {4097, 0}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 4}, {266, 12}, {4097, 4}, {497, 1}},
       Then(Then({793}, targets), {807, 807, 4097}), {{266, 12}, {4097, 4}, {497, 1}}},
  });
  Close();
}

}  // namespace
