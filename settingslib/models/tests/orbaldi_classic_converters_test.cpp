/*
 * Checks how one printer driver class turns "Keyword:Word" settings into numbered items, and which
 * items it consults on the way. The fixture installs a printer name, a version and an item set; a
 * test then opens the driver object, which has to succeed before its converters can be reached
 * through h->object. Some tables give starting items, the expected answer and the items
 * afterwards. Others drive a single converter and compare the exact sequence of item ids it reads,
 * so a reordered, repeated or dropped read fails even where the stored result is right. The same
 * ids recur throughout, above all the finisher (807), booklet tray (794), centre tray (798) and
 * punch unit (1058).
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/orbaldi/orbaldi_classic.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/orbaldi_classic_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// The tests on this fixture share one installation and differ in the items they put in place, so a
// changed name, version or item set here shifts the expectations of the whole group.
class OrbaldiClassicConverters : public ModelTest {
 protected:
  void SetUp() override { Install(OrbaldiClassicName(), "2.7.0.7", OrbaldiClassicItems); }
};

// Each printer name selects the first class from 2.7.0.7 and the later one from 2.7.10.1.
class OrbaldiClassicVersions : public ModelTest {};
TEST_F(OrbaldiClassicVersions, RegistrationByNameAndVersion) {
  // The classes are compared by type index, so a row tells the two apart even though both carry
  // the same 177 and the same model id.
  const std::type_index first = typeid(CQvDdmOrbaldi), later = typeid(CQvDdmOrbaldiVariant1);
  std::vector<RegistrationCase> cases;
  // Three name indexes stand for the name list; each brings its own model id from the same index,
  // so a name paired with a neighbour's id is noticed.
  for (int n : {0, 3, 7}) {
    const std::string name = OrbaldiClassicName(n);
    const LONG id = OrbaldiClassicModelId(n);
    cases.push_back({name, "2.7.0.6"});
    cases.push_back({name, "2.7.0.7", first, 177, id, kKindPrinter});
    cases.push_back({name, "2.7.5.0", first, 177, id});
    cases.push_back({name, "2.7.10.0", first, 177, id});
    cases.push_back({name, "2.7.10.1", later, 177, id, kKindPrinter});
    cases.push_back({name, "3.0.0.0", later, 177, id});
  }
  RunRegistrationCases(cases, OrbaldiClassicItems);
}

TEST_F(OrbaldiClassicConverters, MemberListsAfterConstruction) {
  OrbaldiClassicItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // A set drops repeated names, so equal sizes prove that no converter is listed twice, which
  // would happen if a replacement were added without taking the common one out.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The common converters that no member replaces keep the base's order and come first, then the 51 own.
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  // A bare base object supplies the reference order, so a converter added to the base shows up
  // here without a second hand-written list of the common names.
  const auto common = Names(base.converters);
  // The count has to hold before the arithmetic below: with fewer than 51 names the unsigned
  // subtraction would wrap round to a huge index. With 169 names it gives 118, the position of the
  // first own converter.
  ASSERT_EQ(converters.size(), 169u);
  const size_t own = converters.size() - 51;
  std::set<std::string> ownNames(converters.begin() + own, converters.end());
  std::vector<std::string> kept;
  // Leaves out each base name that also occurs among the last 51, since a replaced converter moves
  // from its place in the base to the class's own part. What remains must equal the first 118
  // names, in the same order.
  for (const std::string& n : common)
    if (!ownNames.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + own), kept);
  // The positions are relative to the start of the own part, so own + 44 is index 162. A few fixed
  // points catch an insertion or a swap that the size check alone would miss.
  EXPECT_EQ(converters[own], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[own + 6], "AC_PosterDivision");
  EXPECT_EQ(converters[own + 33], "AC_DevmodeBufferCheck");
  EXPECT_EQ(converters[own + 44], "AC_Copies");
  EXPECT_EQ(converters.back(), "AC_TrustMarking");
  const auto rules = Names(h->object->rules);
  // Stops the test on a wrong count, because the fixed indexes below, up to 96, would otherwise
  // reach past the end of a shorter list.
  ASSERT_EQ(rules.size(), 112u);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[12], "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(rules[44], "CSR_COVERBINtoPAPERTYPE");
  EXPECT_EQ(rules[70], "CSR_FINISHERtoMIXSTAPLE");
  EXPECT_EQ(rules[96], "CSR_FORMDIRECTORY_REGFORMNAME");
  EXPECT_EQ(rules.back(), "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY");
  // The short device lists are compared whole, so both the membership and the order of these 11
  // converters, and of the 5 rules after them, are fixed.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_RestrictColorMode", "DEVAC_EXIT2TRAY", "DEVAC_SIDETRAY",
                                      "DEVAC_BookletTray", "DEVAC_Finisher", "DEVAC_AFinisher",
                                      "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_PaperSizeGroup", "DEVAC_8K16K",
                                      "DEVAC_OptionHCFSelect", "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_EXIT2toFINISHER", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_FINISHERtoBOOKLETTRAY"}));
  EXPECT_EQ(Working(19), -1);
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
}

// Margins against the named paper, or a user paper the spooler holds.
TEST_F(OrbaldiClassicConverters, MarginsByPaperName) {
  OrbaldiClassicItems();
  ASSERT_NE(Open(), nullptr);
  // Each margin has to lie between 0 and 500, and the first and third share one side of the paper.
  // On "Monarch" 500 + 483 = 983 passes but 500 + 484 = 984 fails, although 484 alone is in range.
  // Case does not matter in the name, as "a4" and "12x18" show. "Letter" and the user names are
  // refused even with zero margins, so there the name decides and not the numbers.
  RunMarginCases({
      {"a4", {500, 500, 500, 500}, 1},   {"A4", {0, 0, 501, 0}, 0},        {"A4", {0, -1, 0, 0}, 0},
      {"Monarch", {500, 0, 484, 0}, 0},  {"Monarch", {500, 0, 483, 0}, 1}, {"8KAIW", {0, 500, 0, 500}, 1},
      {"Letter", {0, 0, 0, 0}, 0},       {"User7", {0, 0, 0, 0}, 0},       {"User21", {0, 0, 0, 0}, 0},
      {"User0", {0, 0, 0, 0}, 0},        {"UserSetting", {0, 0, 0, 0}, 0}, {"12x18", {0, 0, 0, 0}, 1},
  });
}

// The defaults, with the output bin by the finisher and the exit 2 tray.
TEST_F(OrbaldiClassicConverters, SetDefault) {
  // The values expected after a reset, without the output bin (266): that one depends on the
  // finisher and is added for each case.
  const std::vector<Item> reset{{8, 9},   {262, 267}, {265, 7},  {320, 0}, {326, 0}, {481, 0}, {293, 2},
                                {334, 0}, {331, 0},   {444, 0},  {4102, 48}, {388, 0}, {341, 0}, {344, 0},
                                {4097, 0}, {271, 264}, {4112, 0}};
  auto with = [&](LONG bin) {
    std::vector<Item> w = reset;
    w.push_back({266, bin});
    return w;
  };
  // Each of these starting values differs from the one the reset should leave, for example 8
  // starts at 12 and must end at 9. An item the reset forgot would therefore keep its old value
  // and fail the case.
  const std::vector<Item> changed{{8, 12},  {262, 9},   {265, 1},  {320, 2},   {293, 3},
                                  {331, 2}, {4102, 0},  {271, 776}, {266, 15}, {4097, 4}};
  auto given = [&](std::vector<Item> extra) {
    std::vector<Item> g = changed;
    g.insert(g.end(), extra.begin(), extra.end());
    return g;
  };
  // The bin follows the finisher: kind 10 gives 12, kind 3 gives 24, and kind 0 gives 26 with the
  // centre tray or 1 without it. Kind 3 ignores the centre tray. An absent finisher item gives 24,
  // so it is not treated as kind 0.
  RunSettings({
      {"SetDefault:", given({{807, 10}}), 1, with(12)},
      {"SetDefault:", given({{807, 0}, {798, 1}}), 1, with(26)},
      {"SetDefault:", given({{807, 0}}), 1, with(1)},
      {"SetDefault:", given({{807, 3}, {798, 1}}), 1, with(24)},
      {"SetDefault:", given({{807, kAbsent}}), 1, with(24)},
      {"SetDefault:A4", {}, 0},
  });
}

// Paper sizes by the paper-size group and the 8K/16K variant; output sizes without the largest and the custom
// size, with the user papers.
TEST_F(OrbaldiClassicConverters, PaperSizes) {
  // A word may depend on the group (804) and, for the 8K and 16K papers, also on the variant
  // (806). In group 2 a variant of 0 accepts "16KAI" as 258, while 1 accepts "16KAIW" as 283; an
  // absent variant behaves like 1, whereas an absent group refuses "Hagaki". If 327 is absent even
  // "A4" fails, because both targets must exist. The custom sides are bounded at both ends, the
  // short one from 890 to 3200, and an accepted length goes into two items, such as 10 and 555.
  RunSettings(
      {
          {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
          {"PaperSize:A1", {{327, 12}}, 1, {{8, 270}, {327, 12}}},
          {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
          {"PaperSize:User6", {}, 1, {{8, 287}}},
          {"PaperSize:UserSetting", {}, 1, {{8, 256}}},
          {"PaperSize:SRA3", {}, 1, {{8, 261}}},
          {"PaperSize:b4", {{804, 0}}, 0},
          {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
          {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
          {"PaperSize:Hagaki", {{804, 2}}, 0},
          {"PaperSize:COM10", {{804, 3}}, 1, {{8, 20}}},
          {"PaperSize:COM10", {{804, 1}}, 0},
          {"PaperSize:8X10", {{804, 4}}, 1, {{8, 259}}},
          {"PaperSize:8X10", {{804, 2}}, 0},
          {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
          {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
          {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}, {327, 282}}},
          {"PaperSize:16KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 283}, {327, 282}}},
          {"PaperSize:16KAI", {{804, 2}, {806, kAbsent}}, 0},
          {"PaperSize:Hagaki", {{804, kAbsent}}, 0},
          {"PaperSize:A4", {{327, kAbsent}}, 0},
          {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
          {"OutPaper:A1", {}, 0},
          {"OutPaper:10X11", {}, 0},
          {"OutPaper:UserSetting", {}, 0},
          {"OutPaper:12X18", {}, 1, {{262, 260}}},
          {"OutPaper:JENVCHOU3", {{804, 1}}, 1, {{262, 73}}},
          {"OutPaper:8KAI", {{804, 2}, {806, 0}}, 1, {{262, 257}}},
          {"OutPaper:User20", {}, 1, {{262, 301}}},
          {"CustomPaperSizeS:889", {}, 0},
          {"CustomPaperSizeS:890", {}, 1, {{10, 890}, {555, 890}}},
          {"CustomPaperSizeS:3201", {}, 0},
          {"CustomPaperSizeL:979", {}, 0},
          {"CustomPaperSizeL:4830", {}, 1, {{9, 4830}, {556, 4830}}},
          {"CustomPaperSizeL:4831", {}, 0},
      },
      kWorkingOnly);
}

// The finisher is read once; a plain position word, a double one too, reads the orientation, then the pages
// per sheet, once; a LAND or PORT form names its orientation and reads the pages alone; a word the converter
// does not list asks no condition. The targets are looked up once: an accepted word is written through them (each checked, then set).
TEST_F(OrbaldiClassicConverters, PositionWordsReadTheSheetAsTheirCodeNeeds) {
  ASSERT_NE(Open(), nullptr);
  // These lists hold the targets together with the conditions, set so that the finisher, booklet
  // tray and punch unit permit the listed words; a refusal below is then due to the word itself.
  const std::vector<Item> staple = {{320, 0}, {326, 0}, {342, 0}, {7, 1},   {4097, 0},
                                    {4112, 0}, {807, 3}, {295, 8}, {794, 1}};
  const std::vector<Item> punch = {{341, 0}, {344, 0}, {343, 0}, {7, 1}, {807, 3}, {1058, 1}, {295, 8}};
  // The order inside these lists is part of the expectation, as it is the order in which the
  // converter looks up its targets.
  const std::vector<DWORD> s = {320, 326, 342, 7, 4097, 4112}, p = {341, 344, 343, 7};
  // Both lists have the same four ids, but each converter looks up the item it is named for first
  // and then the ones that must follow it.
  const std::vector<DWORD> saddle = {4112, 320, 326, 4097}, folding = {4097, 4112, 320, 326};
  // "UpperLeft" makes 21 reads: six targets, three conditions, then the six targets twice more for
  // the check and the write. The mixed-size punch reads neither orientation nor pages, since its
  // code is the same for both. "SaddleStich" asks the booklet tray instead of the finisher. "None"
  // reads 320 once more, because it has to know whether stitching was on before it clears the
  // fold.
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "UpperLeft", staple, 1, Joined({s, {807, 7, 295}, s, s})},
      {"AC_Staple", 1006, "LeftDouble", staple, 1, Joined({s, {807, 7, 295}, s, s})},
      {"AC_Staple", 1006, "UpperLeftLAND", staple, 1, Joined({s, {807, 295}, s, s})},
      {"AC_Staple", 1006, "Nope", staple, 0, s},
      {"AC_Staple", 1006, "BottomRightLAND", staple, 0, s},  // a corner without LAND and PORT forms
      {"AC_Punch", 1042, "Left", punch, 1, Joined({p, {807, 1058, 7, 295}, p, p})},
      {"AC_Punch", 1042, "LeftPORT", punch, 1, Joined({p, {807, 1058, 295}, p, p})},
      {"AC_Punch", 1042, "Nope", punch, 0, p},
      {"AC_Punch", 1042, "BottomLAND", punch, 0, p},
      {"AC_Punch", 1042, "MixSize", punch, 1, Joined({p, {807, 1058}, p, p})},
      {"AC_Staple", 1006, "SaddleStich", staple, 1, Joined({s, {794}, s, s})},
      {"AC_Staple", 1006, "None", staple, 1, Joined({s, {320}, s, s})},
      {"AC_UseSaddleStapler", 1165, "Yes", staple, 1, Joined({saddle, {794}, saddle, saddle})},
      {"AC_Folding", 1172, "FoldingFolio", staple, 1, Joined({folding, {794}, folding, folding})},
  });
  Close();
}

// "NotSpecified" takes its bin by the finisher kind in steps, each asking the kind again: kind 10, kind 7, kind 3,
// then neither 3 nor 7 before the centre tray.
TEST_F(OrbaldiClassicConverters, UnspecifiedOutputAsksTheFinisherAtEachStep) {
  ASSERT_NE(Open(), nullptr);
  // The finishing items are all 0 here, so the number of finisher reads shows how far the search
  // for a bin went, without a staple, punch or fold ending it early.
  const auto with = [](LONG finisher, LONG centreTray) {
    return std::vector<Item>{{444, 0}, {266, 0}, {807, finisher}, {798, centreTray}, {320, 0},
                             {341, 0}, {4097, 0}, {794, 0},       {4112, 0}};
  };
  const std::vector<DWORD> t = {444, 266};
  // With finisher 0 the kind is asked four times, each step failing until the last one leads to
  // the centre tray. Kind 10 ends at the first question and kind 7 at the second, which then reads
  // staple, punch and fold. The two closing pairs of 444 and 266 are the check and the write.
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "NotSpecified", with(0, 1), 1, {444, 266, 807, 807, 807, 807, 798, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "NotSpecified", with(10, 1), 1, {444, 266, 807, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "NotSpecified", with(7, 0), 1, {444, 266, 807, 807, 320, 341, 4097, 444, 266, 444, 266}},
  });
  Close();
}

// The colour mode asks whether the device allows colour (1106) only for "Auto".
TEST_F(OrbaldiClassicConverters, ColourModeAsksTheDeviceOnlyForAuto) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> t = {270};
  // A 1 in 1106 blocks "Auto": the converter stops after two reads and the target is not touched
  // again. "BlackAndWhite" passes with the same 1, as it does not ask, and the unlisted "Colour"
  // ends after the target lookup.
  RunConverterReads(*h->object, {
      {"AC_SPL_SetColorMode", 1076, "Auto", {{270, 1}, {1106, 0}}, 1, {270, 1106, 270, 270}},
      {"AC_SPL_SetColorMode", 1076, "Auto", {{270, 1}, {1106, 1}}, 0, {270, 1106}},
      {"AC_SPL_SetColorMode", 1076, "BlackAndWhite", {{270, 0}, {1106, 1}}, 1, {270, 270, 270}},
      {"AC_SPL_SetColorMode", 1076, "Colour", {{270, 0}, {1106, 0}}, 0, t},
  });
  Close();
}

// Output bins and output selections by the finisher, the booklet tray and the trays fitted.
TEST_F(OrbaldiClassicConverters, Output) {
  // "NotSpecified" picks a bin that can take the finishing asked for. With finisher 7 a punch or a
  // fold gives 12, and without finishing it is 24. Finisher 3 gives 21 for saddle work with the
  // booklet tray, 23 for punching, 12 for stapling and 24 for none of them. The other selections
  // fix the bin themselves and store their own code in 444 beside it, so the two items have to
  // change together.
  RunSettings(
      {
          {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
          {"OutBin:SideJun", {{780, 0}}, 0},
          {"OutBin:MainTray", {{807, 10}, {798, 1}}, 1, {{266, 12}, {444, 0}}},
          {"OutBin:MainTray", {{807, 7}, {798, 1}}, 1, {{266, 24}}},
          {"OutBin:MainTray", {{807, 3}}, 1, {{266, 24}}},
          {"OutBin:MainTray", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
          {"OutBin:MainTray", {{807, 0}}, 1, {{266, 1}}},
          {"OutBin:Finisher", {{807, 7}}, 1, {{266, 12}}},
          {"OutBin:Finisher", {{807, 10}}, 0},
          {"OutBin:OutputTray", {{807, 3}}, 1, {{266, 23}}},
          {"OutBin:OutputTray", {{807, 7}}, 0},
          {"OutBin:BookletTray", {{807, 3}, {794, 1}}, 1, {{266, 21}}},
          {"OutBin:BookletTray", {{807, 3}}, 0},
          {"OutBin:CenterUpperTray", {{798, 1}, {807, 10}}, 1, {{266, 25}, {444, 13}}},
          {"OutBin:CenterUpperTray", {}, 0},
          {"OutputSelection:NotSpecified", {{807, 10}}, 1, {{444, 0}, {266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 7}}, 1, {{266, 24}}},
          {"OutputSelection:NotSpecified", {{807, 7}, {4097, 4}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 7}, {341, 1}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {4112, 2}}, 1, {{266, 21}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}}, 1, {{266, 24}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {341, 1}}, 1, {{266, 23}}},
          {"OutputSelection:NotSpecified", {{807, 3}, {320, 2}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
          {"OutputSelection:NotSpecified", {{807, 0}}, 1, {{266, 1}}},
          {"OutputSelection:HighCapacityStacker", {{807, 3}}, 1, {{444, 1}, {266, 12}}},
          {"OutputSelection:HighCapacityStacker", {{807, 10}}, 0},
          {"OutputSelection:OutputTray", {{807, 3}}, 1, {{444, 14}, {266, 23}}},
          {"OutputSelection:OutputTray", {{807, 7}}, 0},
          {"OutputSelection:CenterTray", {{807, 10}, {798, 1}}, 1, {{444, 13}, {266, 25}}},
          {"OutputSelection:CenterTray", {{807, 7}, {798, 1}}, 0},
          {"OutputSelection:FaceUpTray", {{780, 1}, {807, 3}}, 1, {{444, 2}, {266, 15}}},
          {"OutputSelection:FaceUpTray", {}, 0},
          {"OffsetCatch:Set", {}, 1, {{331, 2}}},
          {"OffsetCatch:Pages", {}, 0},
          {"SpecifyOffsetUnit:Units", {}, 1, {{4121, 2}}},
          {"SpecifyPages:65000", {}, 1, {{4124, 65000}}},
          {"SpecifyPages:1", {}, 0},
          {"SpecifyUnits:9999", {}, 1, {{4122, 9999}}},
          {"SpecifyUnits:10000", {}, 0},
      },
      kWorkingOnly);
}

// Without an attribute set every condition is false.
TEST_F(OrbaldiClassicConverters, ValidityWithoutASet) {
  OrbaldiClassicItems();
  ASSERT_NE(Open(), nullptr);
  // A word that needs a condition fails, such as "Finisher" or "Tray6", while one with a fallback
  // passes, such as "MainTray". A refusal that hangs on a condition does not take effect either:
  // "UpperLeft" and "LeftDouble" pass here, though finisher 0 refuses both once a set is present.
  RunAnyConverterChecks(*h->object, {
      {1001, "MainTray", 1}, {1001, "Finisher", 0},  {1168, "NotSpecified", 1}, {1168, "FaceUpTray", 0},
      {1041, "A4", 1},       {1041, "B4", 0},        {1006, "UpperLeft", 1},    {1006, "LeftDouble", 1},
      {1006, "SaddleStich", 0}, {1042, "None", 1},   {1042, "Left", 0},         {1141, "9999", 1},
      {1141, "1", 0},        {1141, "", 1},          {1134, "", 1},             {1169, "PunchHole2", 1},
      {1169, "PunchHole4", 0}, {1000, "Tray6", 0},   {1000, "Tray5", 1},        {1182, "Thin", 0},
      {1076, "Auto", 0},     {1076, "BlackAndWhite", 1}, {1165, "No", 1},       {1165, "Yes", 0},
      {1172, "FoldingNone", 1}, {1172, "FoldingFolio", 0}, {1074, "SuperThick3", 1},
  });
}

// Trays ("Tray6" with the sixth tray), paper types and the cover settings.
TEST_F(OrbaldiClassicConverters, TraysAndPaperTypes) {
  // Tray codes do not follow the tray numbers: "Tray2" is 3, "Tray3" is 2 and "Tray4" is 257, so a
  // code cannot be computed from the word. "Tray6" is 11 under each keyword and needs 810 to be 1;
  // an absent 810 counts as not fitted. "SuperThick3" and its reverse are refused for finisher 10
  // without the side tray (780), while finisher 7 takes the paper without it.
  RunSettings(
      {
          {"PaperSource:Tray2", {}, 1, {{265, 3}}},
          {"PaperSource:Tray3", {}, 1, {{265, 2}}},
          {"PaperSource:msi", {}, 1, {{265, 4}}},
          {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
          {"PaperSource:Tray6", {{810, 0}}, 0},
          {"OHPInsertSheetBin:Tray6", {{810, 1}}, 1, {{389, 11}}},
          {"FaceCoverTray:Auto", {}, 0},
          {"FaceCoverTray:Tray2", {}, 1, {{407, 3}}},
          {"ReverceCoverTray:Tray6", {{810, 1}}, 1, {{408, 11}}},
          {"InsertSheetTray:Tray4", {}, 1, {{409, 257}}},
          {"SeparatorSheet:Off", {{4116, 2}}, 1, {{4116, 0}}},
          {"SeparatorSheet:Tray6", {{810, kAbsent}}, 0},
          {"PaperType:Anything", {}, 0},
          {"PaperType:Label", {}, 1, {{388, 9}}},
          {"PaperType:SuperThick3", {{807, 10}, {780, 0}}, 0},
          {"PaperType:SuperThick3Reverce", {{807, 10}, {780, 1}}, 1, {{388, 85}}},
          {"PaperType:SuperThick3", {{807, 7}}, 1, {{388, 84}}},
          {"PaperTypeForAPS:Thin", {{810, 0}}, 0},
          {"PaperTypeForAPS:Thin", {{810, 1}}, 1, {{4102, 12}}},
          {"PaperTypeForAPS:SuperThickReverceS", {}, 1, {{4102, 81}}},
          {"PaperColorAPS:Clear", {}, 1, {{4115, 18}}},
          {"FaceCover:Yes", {}, 1, {{404, 1}}},
          {"ReverceCover:Yes", {}, 1, {{405, 1}}},
          {"InsertSheetCover:No", {{406, 1}}, 1, {{406, 0}}},
      },
      kWorkingOnly);
}

// The insert-sheet positions: a page goes into the first free one.
TEST_F(OrbaldiClassicConverters, InsertSheetPositions) {
  std::vector<Item> full;
  // Gives the 20 positions the values 15 to 34. None is 0, and 0 is what marks a position as free,
  // so there is no room for another page.
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, static_cast<LONG>(id - 400)});
  // Pages are not kept sorted: with 3 and 7 stored, page 5 lands behind them in 417, and with 5,
  // 0, 7 stored, page 9 fills the gap in 416. Digits are read up to the first other character, so
  // "12ab" stores 12. A page is refused once the list is full, but the keyword without a page
  // still works then and sets the positions back to 0.
  RunSettings(
      {
          {"InsertPaperPos:9999", {}, 1, {{415, 9999}}},
          {"InsertPaperPos:1", {}, 0},
          {"InsertPaperPos:9", {{415, 5}, {416, 0}, {417, 7}}, 1, {{415, 5}, {416, 9}, {417, 7}}},
          {"InsertPaperPos:10000", {}, 0},
          {"InsertPaperPos:5", {{415, 3}, {416, 7}}, 1, {{415, 3}, {416, 7}, {417, 5}}},
          {"InsertPaperPos:12ab", {}, 1, {{415, 12}}},
          {"InsertPaperPos:9", full, 0},
          {"InsertPaperPos:", full, 1, {{415, 0}, {425, 0}, {434, 0}}},
      },
      kWorkingOnly);
}

// Staples: the edge pair by the orientation and the page images' turn, and the finisher and booklet tray.
TEST_F(OrbaldiClassicConverters, Staples) {
  // Item 326 holds the edge pair, which depends on the orientation (7) and the pages per sheet
  // (295). "UpperLeft" gives 0x0103 in orientation 1 and 0x0203 in orientation 2, but two pages
  // per sheet turn the latter back to 0x0103. A LAND word first sets 7 to 2 and a PORT word sets
  // it to 1, then the same choice applies. Finisher 10 takes a single corner but no double staple.
  // "None" clears fold and saddle items only where 320 was 11, so an independent fold of 4
  // survives.
  RunSettings(
      {
          {"Staple:UpperLeft", {{807, 7}, {7, 1}, {295, 1}}, 1, {{320, 2}, {326, 0x0103}, {342, 0}, {7, 1}}},
          {"Staple:UpperLeft", {{807, 7}, {7, 2}, {295, 1}}, 1, {{326, 0x0203}, {7, 2}}},
          {"Staple:UpperLeft", {{807, 7}, {7, 2}, {295, 2}}, 1, {{326, 0x0103}}},
          {"Staple:UpperLeftLAND", {{807, 7}, {7, 1}, {295, 1}}, 1, {{326, 0x0203}, {7, 2}}},
          {"Staple:UpperLeftLAND", {{807, 7}, {7, 1}, {295, 2}}, 1, {{326, 0x0103}, {7, 2}}},
          {"Staple:UpperRightPORT", {{807, 7}, {7, 2}, {295, 8}}, 1, {{320, 4}, {326, 0x0103}, {7, 1}}},
          {"Staple:BottomRight", {{807, 7}, {7, 1}, {295, 32}}, 1, {{320, 6}, {326, 0x0104}}},
          {"Staple:BottomLeftLAND", {{807, 7}}, 0},
          {"Staple:LeftDouble", {{807, 10}}, 0},
          {"Staple:LeftDouble", {{807, 0}}, 0},
          {"Staple:LeftDouble", {{807, 3}}, 1, {{320, 1}, {326, 0x0303}}},
          {"Staple:RightDoubleLAND", {{807, 3}, {295, 1}}, 1, {{320, 5}, {326, 0x0101}, {7, 2}}},
          {"Staple:BottomDouble", {{807, 7}, {7, 2}}, 1, {{320, 7}, {326, 0x0404}}},
          {"Staple:UpperLeft", {{807, 10}}, 1, {{320, 2}}},
          {"Staple:UpperLeft", {{807, 0}}, 0},
          {"Staple:MixSize", {{807, 10}}, 1, {{320, 9}, {326, 0x0606}, {342, 1}}},
          {"Staple:MixSize2", {{807, 10}}, 0},
          {"Staple:MixSize2", {{807, 7}}, 1, {{320, 10}, {326, 0x0707}, {342, 1}}},
          {"Staple:SaddleStich", {{807, 0}, {794, 1}}, 1, {{320, 11}, {326, 0x0808}, {4097, 5}, {4112, 2}}},
          {"Staple:SaddleStich", {{807, 7}}, 0},
          {"Staple:None", {{807, 7}, {320, 11}, {4097, 5}, {4112, 2}}, 1,
           {{320, 0}, {326, 0}, {4097, 0}, {4112, 0}}},
          {"Staple:None", {{807, 0}, {320, 2}, {4097, 4}, {4112, 1}}, 1, {{320, 0}, {4097, 4}, {4112, 1}}},
      },
      kWorkingOnly);
}

// Punching needs finisher 3 or 7 and a punch unit; the holes follow the unit.
TEST_F(OrbaldiClassicConverters, Punching) {
  // An absent punch unit does not block punching, but a unit of 0 does. Two pages per sheet turn
  // the pair here as well: "Left" in orientation 2 gives 0x0202, while "LeftLAND" with two pages
  // gives 0x0303. "None" must work with finisher 10 too, or an old punch setting could not be
  // removed. The hole codes are not in order of their number: two holes are 0, four are 1 and
  // three are 2.
  RunSettings(
      {
          {"Punch:Left", {{807, 7}, {1058, 2}}, 1, {{341, 1}, {344, 0x0303}, {343, 0}}},
          {"Punch:Left", {{807, 3}, {1058, 1}, {7, 2}}, 1, {{344, 0x0202}}},
          {"Punch:LeftLAND", {{807, 3}, {1058, kAbsent}, {295, 2}}, 1, {{344, 0x0303}, {7, 2}}},
          {"Punch:UpperPORT", {{807, 7}, {1058, 2}, {295, 8}, {7, 2}}, 1, {{341, 2}, {344, 0x0303}, {7, 1}}},
          {"Punch:BottomPORT", {{807, 7}, {1058, 2}}, 0},
          {"Punch:MixSize", {{807, 7}, {1058, 2}}, 1, {{341, 5}, {344, 0x0606}, {343, 1}}},
          {"Punch:Left", {{807, 7}, {1058, 0}}, 0},
          {"Punch:Left", {{807, 10}, {1058, 2}}, 0},
          {"Punch:None", {{807, 10}, {341, 3}, {344, 0x0404}}, 1, {{341, 0}, {344, 0}}},
          {"NumOfPunchHoles:PunchHole2", {{1058, kAbsent}}, 1, {{445, 0}}},
          {"NumOfPunchHoles:PunchHole2", {{1058, 3}}, 0},
          {"NumOfPunchHoles:PunchHole3", {{1058, 3}}, 1, {{445, 2}}},
          {"NumOfPunchHoles:PunchHole4", {{1058, 2}}, 1, {{445, 1}}},
          {"NumOfPunchHoles:PunchHole4", {{1058, 4}}, 0},
          {"NumOfPunchHoles:PunchHole3", {{1058, 4}}, 1, {{445, 2}}},
      },
      kWorkingOnly);
}

// The saddle stapler and folding need the booklet tray.
TEST_F(OrbaldiClassicConverters, SaddleStaplerAndFolding) {
  // Staple, fold and saddle items are kept in step whichever keyword is used. "Yes" sets 4112 to 2
  // with staple 11 and fold 5, while "Fold" sets 1 and takes the staple away. "No" clears the
  // group if saddle work was on and otherwise leaves a corner staple and a plain fold alone.
  // "FoldingFolioMulti" raises 4112 to 1 but keeps a 2 that is already there, so choosing the fold
  // does not cancel the stitching.
  RunSettings(
      {
          {"UseSaddleStapler:Yes", {{794, 1}}, 1, {{4112, 2}, {320, 11}, {326, 0x0808}, {4097, 5}}},
          {"UseSaddleStapler:Fold", {{794, 1}, {320, 2}}, 1, {{4112, 1}, {320, 0}, {326, 0}, {4097, 5}}},
          {"UseSaddleStapler:Yes", {}, 0},
          {"UseSaddleStapler:No", {{4112, 0}, {320, 2}, {4097, 4}}, 1, {{4112, 0}, {320, 2}, {4097, 4}}},
          {"UseSaddleStapler:No", {{4112, 2}, {320, 11}, {4097, 5}}, 1, {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}}},
          {"Folding:FoldingNone", {{4097, 5}, {320, 11}, {4112, 2}}, 1, {{4097, 0}, {4112, 0}, {320, 0}}},
          {"Folding:FoldingNone", {{4097, 4}, {320, 2}}, 1, {{4097, 0}, {320, 2}}},
          {"Folding:FoldingFolio", {{794, 1}}, 1, {{4097, 4}, {4112, 0}}},
          {"Folding:FoldingFolio", {}, 0},
          {"Folding:FoldingFolioMulti", {{794, 1}}, 1, {{4097, 5}, {4112, 1}}},
          {"Folding:FoldingFolioMulti", {{794, 1}, {320, 11}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}}},
      },
      kWorkingOnly);
}

// The saddle stapler asks whether saddle finishing was on only for "No", the word that clears it; "Yes" and
// "Fold" ask the booklet tray alone, so 4112 is read as often as the fold beside it.
TEST_F(OrbaldiClassicConverters, SaddleStaplerAsksItsOwnItemOnlyToClear) {
  ASSERT_NE(Open(), nullptr);
  // The last number in each row is how many more times 4112 is read than 4097, which is a target
  // of the same converter and so gives the normal count. "No" has one extra read whether 4112
  // starts at 2 or 0; "Yes" and "Fold" have none.
  RunClearingWordReads(*h->object, "AC_UseSaddleStapler", 1165, 4112, 4097,
                       {{4112, 0}, {320, 11}, {326, 0}, {4097, 5}, {794, 1}},
                       {{"No", 2, 1}, {"No", 0, 1}, {"Yes", 2, 0}, {"Yes", 0, 0}, {"Fold", 2, 0}});
  Close();
}

// Job types, colour, print mode, resolution, quality and the switches of this class.
// The output selection asks the staple, punch, folding and booklet settings only for "NotSpecified" with the
// finisher of kind 7 or 3, each step in turn (kind 3: booklet tray and saddle fold, then staple and punch, then
// staple); the other words and finishers do not read them.
TEST_F(OrbaldiClassicConverters, OutputSelectionAsksTheFinishingOnlyForTheUnspecifiedBin) {
  ASSERT_NE(Open(), nullptr);
  // The last number counts reads of the five finishing items together. For finisher 7, staple,
  // punch and fold make 3, and a punch set to 1 ends the search at 2. For finisher 3, booklet tray
  // and saddle make 2; if the saddle is 0, staple and punch follow, and two zeros settle the bin
  // at 4 reads. With a punch the staple is asked again to choose between bins 12 and 23, which
  // makes 5.
  RunCountedReads(*h->object, "AC_OutputSelection", 1168,
                  {{444, 0}, {266, 0}, {807, 7}, {794, 1}, {4112, 2}, {320, 0}, {341, 0}, {4097, 0}, {798, 1},
                   {780, 1}},
                  {320, 341, 4097, 794, 4112},
                  {{"NotSpecified", {{4112, 0}}, 1, 3},
                   {"NotSpecified", {{4112, 0}, {341, 1}}, 1, 2},
                   {"HighCapacityStacker", {}, 1, 0},
                   {"NotSpecified", {{807, 3}}, 1, 2},
                   {"NotSpecified", {{807, 3}, {4112, 0}}, 1, 4},
                   {"NotSpecified", {{807, 3}, {4112, 0}, {341, 1}}, 1, 5},
                   {"HighCapacityStacker", {{807, 3}}, 1, 0},
                   {"OutputTray", {{807, 3}}, 1, 0},
                   {"FaceUpTray", {{807, 3}}, 1, 0},
                   {"NotSpecified", {{807, 10}}, 1, 0},
                   {"CenterTray", {{807, 10}}, 1, 0},
                   {"NotSpecified", {{807, 0}}, 1, 0},
                   {"CenterTray", {}, 0, 0}});
  Close();
}

// Staple, punch, folding and saddle stitching look every target up before they look at the value or another
// setting; without the last target they read nothing else and refuse. A word they do not know reads nothing
// but the targets.
TEST_F(OrbaldiClassicConverters, FinishingLooksItsTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  // These two lists are shared by several words, because the targets depend on the converter and
  // not on the word it is given.
  const std::vector<DWORD> staple = {320, 326, 342, 7, 4097, 4112}, folding = {4097, 4112, 320, 326};
  const struct {
    const char* converter;
    LONG keyword;
    const char* word;
    std::vector<DWORD> targets;
    // The answer expected when every target is there; with the last target absent each row must
    // answer 0.
    int answer;
  } cases[] = {
      {"AC_Staple", 1006, "None", staple, 1},
      {"AC_Staple", 1006, "SaddleStich", staple, 1},
      {"AC_Staple", 1006, "UpperLeft", staple, 1},
      {"AC_Punch", 1042, "Left", {341, 344, 343, 7}, 1},
      {"AC_Folding", 1172, "FoldingNone", folding, 1},
      {"AC_Folding", 1172, "FoldingFolio", folding, 1},
      {"AC_Folding", 1172, "Folding3Inside", folding, 0},
      {"AC_UseSaddleStapler", 1165, "Bind", {4112, 320, 326, 4097}, 0},
  };
  for (const auto& c : cases) {
    CAttrConverter* converter = ConverterNamed(*h->object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    // Each word runs twice, first with its targets complete and then without the last one. Taking
    // away the last target shows that the lookups before it still happen and that nothing is asked
    // after the failure.
    for (const bool lastMissing : {false, true}) {
      // These conditions let the accepted words through, so in the second run the absent target is
      // the one reason for the refusal.
      std::vector<Item> items = {{807, 3}, {794, 1}, {1058, 1}, {295, 1}};
      for (DWORD id : c.targets) items.push_back({id, id == c.targets.back() && lastMissing ? kAbsent : 0});
      // Starts at -1, a value that neither expectation uses, so an answer that was not filled in
      // cannot pass for a refusal.
      int answer = -1;
      std::vector<DWORD> reads =
          ReadsOf(items, [&](CAttrSet* set) { return converter->Convert(c.keyword, c.word, set); }, &answer);
      // An absent item leaves no entry in the list of reads, so the second run expects one id
      // fewer: five instead of six for the staple.
      const std::vector<DWORD> looked(c.targets.begin(), c.targets.end() - (lastMissing ? 1 : 0));
      // An accepted word goes on to read conditions and write, so its list is cut to the target
      // lookups. Refused runs are compared uncut, which proves that they read nothing further. The
      // minimum keeps resize from padding a list that is too short with zeros.
      if (c.answer && !lastMissing) reads.resize(std::min(reads.size(), looked.size()));
      EXPECT_EQ(reads, looked) << c.converter << " " << c.word << " " << lastMissing;
      EXPECT_EQ(answer, lastMissing ? 0 : c.answer) << c.converter << " " << c.word;
    }
  }
  Close();
}

TEST_F(OrbaldiClassicConverters, QualityAndJob) {
  // The resolution (20 and 21) moves with the print mode only while 443 is 0, the automatic
  // setting: "Normal" gives 600 with the guarantee (440) on and 300 with it off, "HighQuality"
  // gives 600 either way, and with 443 at 3 a stored 200 stays. The guarantee in turn changes the
  // resolution in mode 264 but not in 776. "DashedLineCycle" compares text, so "5" is accepted and
  // "05" is not. "1X2" is packed as 0x0102, one number in each byte.
  RunSettings(
      {
          {"PrintType:SintenBox", {}, 1, {{334, 3}}},
          {"PrintType:Delayed", {}, 1, {{334, 4}}},
          {"PrintType:CreateForm", {}, 0},
          {"ColorMode:Auto", {{1106, 0}}, 1, {{270, 0}}},
          {"ColorMode:Auto", {{1106, 1}}, 0},
          {"ColorMode:Auto", {{1106, kAbsent}}, 0},
          {"PrintMode:Normal", {{443, 0}, {440, 1}}, 1, {{271, 264}, {350, 200}, {20, 600}, {21, 600}}},
          {"PrintMode:Normal", {{443, 0}, {440, 0}}, 1, {{20, 300}, {21, 300}}},
          {"PrintMode:HighQuality", {{443, 0}, {440, 0}}, 1, {{271, 776}, {350, 400}, {20, 600}}},
          {"PrintMode:HighMinute", {{443, 3}, {20, 200}}, 1, {{271, 257}, {350, 300}, {20, 200}}},
          {"Res:Auto", {{271, 264}, {440, 1}}, 1, {{20, 600}, {443, 0}}},
          {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
          {"Res:Auto", {{271, 776}, {440, 0}}, 1, {{20, 600}, {443, 0}}},
          {"Res:1200", {}, 1, {{20, 1200}, {21, 1200}, {443, 4}}},
          {"GuaranteePrintDocProp:No", {{271, 264}, {440, 1}}, 1, {{440, 0}, {350, 200}, {20, 300}}},
          {"GuaranteePrintDocProp:Yes", {{271, 264}}, 1, {{440, 1}, {20, 600}, {21, 600}}},
          {"GuaranteePrintDocProp:Yes", {{271, 776}, {20, 200}}, 1, {{440, 1}, {20, 200}}},
          {"QualityType:Draw", {}, 1, {{390, 3}}},
          {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
          {"DashedLineCycle:5", {}, 1, {{4114, 24}}},
          {"DashedLineCycle:05", {}, 0},
          {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
          {"SpecifyScreen:Rop", {}, 1, {{4123, 1}}},
          {"PosterDivision:1X2", {}, 1, {{296, 0x0102}}},
          {"GraphicDisposal:Yes", {}, 0},
          {"GraphicDisposal:No", {}, 0},
          {"Copies:9999", {}, 1, {{12, 9999}}},
          {"Copies:10000", {}, 0},
          {"Copies:0", {}, 0},
          {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
          {"DevmodeBufferCheck:Yes", {}, 1, {{506, 1}}},
          {"NIERange:Yes", {}, 1, {{554, 1}}},
          {"SwitchDuplexInJob:Yes", {}, 1, {{963, 1}}},
          {"BarcodeMode:Yes", {}, 1, {{968, 1}}},
          {"GradationEnhance:Yes", {}, 1, {{979, 1}}},
          {"TrustMarking:Yes", {}, 1, {{504, 1}}},
          {"PrintToCover:Yes", {}, 1, {{505, 1}}},
      },
      kWorkingOnly);
}

// The secure box number is kept as its text.
TEST_F(OrbaldiClassicConverters, SecureBoxNumber) {
  // The range from 1 to 200 is tested on the leading digits, but the whole text is stored: "150x"
  // counts as 150 and stays "150x", and "007" keeps its zeros. "x" has no digits and is refused
  // like "0".
  RunSettings(
      {
          {"SintenBoxNumber:007", {}, 1, {}, {}, {{435, "007"}}},
          {"SintenBoxNumber:200", {}, 1, {}, {}, {{435, "200"}}},
          {"SintenBoxNumber:150x", {}, 1, {}, {}, {{435, "150x"}}},
          {"SintenBoxNumber:0", {}, 0},
          {"SintenBoxNumber:201", {}, 0},
          {"SintenBoxNumber:x", {}, 0},
      },
      kWorkingOnly);
}

// The choices look their targets up; a word they refuse asks no condition, but the holes, whose words follow
// the punch unit (1058). The defaults ask the finisher for their one word, and the centre tray (798) only
// without a finisher.
TEST_F(OrbaldiClassicConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The 26 targets in lookup order. The same list builds both the items and the expected reads
  // below, so a target added to the reset has to be entered here once, at its proper place.
  const std::vector<DWORD> defaults = {8,   262, 265, 320, 326, 481, 267,  325, 321, 404,  405, 406,  336,
                                       339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
  // The words used here are refused, so no check or write follows and each list is complete. The
  // hole converter alone goes past its target, to 1058.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, defaults},
      {"AC_PaperSize", 1041, {8, 327}},  // a refused word asks no condition
      {"AC_OutPaperSize", 1002, {262}},
      {"AC_PaperType", 1074, {388}},
      {"AC_NumOfPunchHoles", 1169, {445, 1058}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21}},
      {"AC_Res", 1007, {20, 21, 443}},
      {"AC_GuaranteePrintDocProp", 1163, {440, 350, 20, 21}},
  });
  const auto defaultsWith = [&](LONG finisher, LONG centreTray) {
    std::vector<Item> items;
    for (DWORD id : defaults) items.push_back({id, 0});
    items.push_back({807, finisher});
    items.push_back({798, centreTray});
    return items;
  };
  // Builds the full sequence for an accepted reset: lookup, conditions, then one pass to check and
  // one to set. One condition gives 3 x 26 + 1 = 79 reads, two give 80.
  const auto asks = [&](std::vector<DWORD> conditions) {
    std::vector<DWORD> reads = defaults;
    reads.insert(reads.end(), conditions.begin(), conditions.end());
    for (int pass = 0; pass < 2; ++pass) reads.insert(reads.end(), defaults.begin(), defaults.end());
    return reads;
  };
  RunConverterReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", defaultsWith(10, 1), 1, asks({807})},
      {"AC_SPL_SetDefault", 1134, "", defaultsWith(0, 1), 1, asks({807, 798})},
      {"AC_SPL_SetDefault", 1134, "", defaultsWith(0, 0), 1, asks({807, 798})},
      {"AC_SPL_SetDefault", 1134, "", defaultsWith(3, 1), 1, asks({807})},
  });
  Close();
}

// The print mode asks the guarantee only for "Normal" at the automatic resolution; "Auto" asks the print
// mode and then the guarantee, and the guarantee the print mode, each after the targets and at its word.
TEST_F(OrbaldiClassicConverters, QualityWordsAskTheirConditionsAtTheirWord) {
  ASSERT_NE(Open(), nullptr);
  // 443 is 0 here, the automatic resolution, so "Normal" goes on to ask 440. With another value it
  // would have no resolution to choose.
  const std::vector<Item> mode = {{271, 0}, {350, 0}, {20, 0}, {21, 0}, {443, 0}, {440, 1}};
  const std::vector<Item> res = {{20, 0}, {21, 0}, {443, 3}, {271, 264}, {440, 0}};
  const std::vector<Item> guarantee = {{440, 0}, {350, 0}, {20, 0}, {21, 0}, {271, 264}};
  // "HighQuality" reads 443 but not 440, since its resolution is the same with and without the
  // guarantee. For "Auto" 443 is a target and not a condition: it is overwritten with 0, so its
  // old value of 3 does not matter. There 271 comes first, and its 264 is what makes 440 relevant.
  RunConverterReads(*h->object, {
      {"AC_PrintMode", 1078, "Normal", mode, 1, {271, 350, 20, 21, 443, 440, 271, 350, 20, 21, 271, 350, 20, 21}},
      {"AC_PrintMode", 1078, "HighQuality", mode, 1,
       {271, 350, 20, 21, 443, 271, 350, 20, 21, 271, 350, 20, 21}},
      {"AC_Res", 1007, "Auto", res, 1, {20, 21, 443, 271, 440, 20, 21, 443, 20, 21, 443}},
      {"AC_Res", 1007, "600", res, 1, {20, 21, 443, 20, 21, 443, 20, 21, 443}},
      {"AC_GuaranteePrintDocProp", 1163, "No", guarantee, 1, {440, 350, 20, 21, 271, 440, 350, 20, 21, 440, 350, 20, 21}},
  });
  Close();
}

// The paper sizes ask the paper-size group and then the 8K/16K variant only at a word they gate, after the
// targets; the other words ask neither.
TEST_F(OrbaldiClassicConverters, PaperSizesAskTheirConditionsAtTheirWord) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> paper = {{8, 0}, {327, 0}, {804, 2}, {806, 0}};
  const std::vector<Item> output = {{262, 0}, {804, 2}, {806, 0}};
  // "16KAIW" passes the group question with 2 and fails on the variant 0, so its list ends after
  // the two conditions and no target is touched again. "B4" depends on the group alone and leaves
  // 806 unread.
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "A4", paper, 1, {8, 327, 8, 327, 8, 327}},
      {"AC_PaperSize", 1041, "16KAI", paper, 1, {8, 327, 804, 806, 8, 327, 8, 327}},
      {"AC_PaperSize", 1041, "16KAIW", paper, 0, {8, 327, 804, 806}},
      {"AC_PaperSize", 1041, "B4", paper, 1, {8, 327, 804, 8, 327, 8, 327}},
      {"AC_OutPaperSize", 1002, "A4", output, 1, {262, 262, 262}},
      {"AC_OutPaperSize", 1002, "8KAIW", output, 0, {262, 804, 806}},
  });
  Close();
}

// The paper type asks the finisher and then the side tray only for "SuperThick3" and its reverse side.
TEST_F(OrbaldiClassicConverters, PaperTypeAsksTheFinisherOnlyForTheHeaviestPaper) {
  ASSERT_NE(Open(), nullptr);
  auto items = [](LONG finisher, LONG sideTray) {
    return std::vector<Item>{{388, 0}, {807, finisher}, {780, sideTray}};
  };
  // In the last row 780 is absent, so the attempt to read it leaves no entry and the list ends at
  // 807; the word is refused just as with a side tray of 0. Finisher 7 settles the matter by
  // itself, so 780 is not asked there.
  RunConverterReads(*h->object, {
      {"AC_PaperType", 1074, "Normal", items(10, 0), 1, {388, 388, 388}},
      {"AC_PaperType", 1074, "SuperThick3", items(7, 0), 1, {388, 807, 388, 388}},
      {"AC_PaperType", 1074, "SuperThick3", items(10, 1), 1, {388, 807, 780, 388, 388}},
      {"AC_PaperType", 1074, "SuperThick3Reverce", items(10, 0), 0, {388, 807, 780}},
      {"AC_PaperType", 1074, "SuperThick3", {{388, 0}, {807, 10}, {780, kAbsent}}, 0, {388, 807}},
  });
  Close();
}

// The output bin and the other output-selection words go through their steps in order: each compares the word
// before it asks its condition, after the targets are looked up once.
TEST_F(OrbaldiClassicConverters, OutputStepsCompareTheWordBeforeTheirCondition) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> bin = {{266, 0}, {444, 0}, {807, 7}, {780, 1}, {794, 1}, {798, 1}};
  const std::vector<Item> selection = {{444, 0}, {266, 0}, {807, 3}, {780, 1}, {798, 1}};
  // Changes the value of an item already in the list and keeps its place; an id that is not there
  // would leave the list as it was, without an error.
  auto with = [](std::vector<Item> items, Item item) {
    for (Item& i : items)
      if (i.id == item.id) i.value = item.value;
    return items;
  };
  // Each repeated 807 is a separate step asking about another kind. "MainTray" with finisher 7
  // fails the question for kind 10 and passes the next, so it reads 807 twice. "SideJun" without
  // its tray stops right after 780, with no check or write. An unknown word matches no step, so it
  // reads the two targets and nothing else.
  RunConverterReads(*h->object, {
      {"AC_OutBin", 1001, "ZzNoSuchWord", bin, 0, {266, 444}},
      {"AC_OutBin", 1001, "MainTray", bin, 1, {266, 444, 807, 807, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "SideJun", with(bin, {780, 0}), 0, {266, 444, 780}},
      {"AC_OutBin", 1001, "BookletTray", with(bin, {807, 3}), 1, {266, 444, 807, 807, 794, 266, 444, 266, 444}},
      {"AC_OutputSelection", 1168, "ZzNoSuchWord", selection, 0, {444, 266}},
      {"AC_OutputSelection", 1168, "FaceUpTray", selection, 1, {444, 266, 780, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", selection, 1, {444, 266, 807, 807, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "CenterTray", with(selection, {807, 0}), 1,
       {444, 266, 807, 798, 444, 266, 444, 266}},
  });
  Close();
}

// No value text is refused before anything is read: no target, no condition, with a set and without one.
TEST_F(OrbaldiClassicConverters, NoValueTextIsRefusedBeforeAnyRead) {
  ASSERT_NE(Open(), nullptr);
  // The rows include converters that take numbers or free text, such as the copies and the box
  // number, beside those that compare fixed words. Each must test for the text before its target
  // lookup, which otherwise comes first.
  ExpectNoValueTextReadsNothing(*h->object, {
      {"AC_OutBin", 1001},                 {"AC_OffsetCatch", 1055},            {"AC_PosterDivision", 1067},
      {"AC_PrintType", 1131},              {"AC_SintenBoxNumber", 1158},        {"AC_Staple", 1006},
      {"AC_Punch", 1042},                  {"AC_SPL_SetColorMode", 1076},       {"AC_PrintMode", 1078},
      {"AC_Qualitytype", 1080},            {"AC_ImageAutoAdjust", 1101},        {"AC_Res", 1007},
      {"AC_GuaranteePrintDocProp", 1163},  {"AC_TTBitmap", 1115},               {"AC_DevmodeBufferCheck", 1356},
      {"AC_PrintToCover", 1367},           {"AC_NIERange", 1381},               {"AC_SwitchDuplexInJob", 1384},
      {"AC_BarcodeMode", 1386},            {"AC_GradationEnhance", 1418},       {"AC_TrustMarking", 1379},
      {"AC_UseSaddleStapler", 1165},       {"AC_OutputSelection", 1168},        {"AC_NumOfPunchHoles", 1169},
      {"AC_Folding", 1172},
      {"AC_DashedLineCycle", 1387},        {"AC_ScreenAdjust", 1396},           {"AC_Copies", 1059},
      {"AC_SpecifyPages", 1403},           {"AC_SpecifyUnits", 1404},           {"AC_SpecifyOffsetUnit", 1402},
      {"AC_SpecifyScreen", 1406},
  });
  Close();
}

}  // namespace
