// RZ2380: registration, members, converters, "SetDefault" and rules on the printed size.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "settingslib/models/tests/oem_rz_fixture.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Copies the two bytes of the value to a byte offset, so the device cases further down can name a
// field by its position. Nothing checks the offset: offset plus two must stay within DeviceInfo.
// memcpy also works where the offset is not aligned for a SHORT.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }

// Element 0 is read without a size check, so the list of driver names must hold at least one
// entry. The same name serves to install the driver and to build the objects made directly in the
// tests.
const std::string kName = catalogue::NameOf(catalogue::RZ2380DriverNames()[0]);

class OemRZ2380 : public TwoFamilyTest {
 protected:
  // Sets the family before it installs the driver, so that the install runs under the family the
  // test asked for. Tests that need both families call it again for each one.
  void Use(Family f) {
    if (f == Family::W9x) {
      Use9xFamily();
    } else {
      UseNtFamily();
    }
    Install(kName, "1.0.0.0", RZ2380Items);
  }
};

TEST_F(OemRZ2380, RegistrationMembersAndIgnoredItems) {
  RunRegistrationCases({{kName, "1.0.0.0", typeid(CQvDvmdRZ2380), 301, 4056, kKindOem},
                        {kName, "3.0.0.0", typeid(CQvDvmdRZ2380), 301, 4056, kKindOem},
                        {kName, "0.9.0.0"}},
                       RZ2380Items);
  Use(Family::Nt);
  StartItems();
  // The three ignored items are given a real value before the driver is opened. Without it,
  // finding them absent from the working set later would prove nothing, as they might never have
  // been stored.
  for (DWORD id : {19u, 118u, 313u}) SetInt(id, 1);
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters), rules = Names(h->object->rules);
  // The size and the two end names pin the list without spelling it out. A converter added in the
  // middle changes just the count; one added at either end changes a name as well.
  ASSERT_EQ(converters.size(), 53u);
  EXPECT_EQ(converters.front(), "AC_SPL_SetDefault");
  EXPECT_EQ(converters.back(), "AC_RZDrawFormDataFirst");
  ASSERT_EQ(rules.size(), 35u);
  EXPECT_EQ(rules.front(), "CSR_HOP_LARGEtoDEFAULTSOURCE_HOP3_4_5");
  EXPECT_EQ(rules.back(), "CSR_HOP_LARGEtoDEV_HOPPER3");
  // Other tests pick a rule by its name, so a name must occur once. Each name is counted over the
  // whole list, and a duplicate fails with the name printed.
  for (const auto& r : rules) EXPECT_EQ(std::count(rules.begin(), rules.end(), r), 1) << r;
  EXPECT_TRUE(h->object->deviceConverters.empty());
  EXPECT_TRUE(h->object->deviceRules.empty());
  // The working set is built, without the ignored items.
  ASSERT_EQ(h->object->CreatePDInfo(), 1);
  // Item 8 must be there with the value 9, which shows that the working set was really filled.
  // Otherwise the -1 answers on the next line would also come from an empty set.
  EXPECT_EQ(Working(8), 9);
  for (DWORD id : {19, 118, 313}) EXPECT_EQ(Working(id), -1) << id;
  Close();
}

// Runs one table under both families. Where only one family knows a word, the row switches both
// the expected result and the expected items: "PaperSize:User" gives 0 and no items on NT, but 1
// and item 8 = 256 on 9x.
TEST_F(OemRZ2380, ConvertersByFamily) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    const bool nt = f == Family::Nt;
    // Builds the expected items of a setting stored in a pair: the first list for 9x, both lists
    // for NT. "OutPaper:B5" thus expects 115 = 13 on 9x, and 115 = 13 with 310 = 13 on NT. The
    // first list is taken by value because it is extended and returned.
    auto both = [nt](std::vector<Item> first, const std::vector<Item>& second) {
      if (nt) first.insert(first.end(), second.begin(), second.end());
      return first;
    };
    // A row holds the setting, the items stored beforehand, the result and the items expected
    // afterwards. "Scale:4294967396" is 2^32 + 100, which would pass as 100 if it wrapped to 32
    // bits, so it must be refused. Text without digits counts as 0 where 0 is allowed:
    // "BindingMarginPlace:abc" moves 413 from 5 to 0, while "Scale:abc" is refused.
    // "OutBin:FaceUp" with 389 absent fails on NT alone, since 9x does not use that item.
    RunSettings({
        {"PaperSize:a4", {}, 1, {{8, 9}}},
        {"PaperSize:User", {}, nt ? 0 : 1, nt ? std::vector<Item>{} : std::vector<Item>{{8, 256}}},
        {"PaperSize:LP", {}, nt ? 0 : 1, nt ? std::vector<Item>{} : std::vector<Item>{{8, 46}}},
        {"PaperSize:A3->A4", {}, 1, {{8, 259}}},
        {"OutPaper:SameAsPaperSize", {{115, 9}}, nt ? 1 : 0, nt ? std::vector<Item>{{115, 0}, {310, 0}} : std::vector<Item>{}},
        {"OutPaper:User", {}, nt ? 0 : 1, nt ? std::vector<Item>{} : std::vector<Item>{{115, 256}}},
        {"OutPaper:B5", {}, 1, both({{115, 13}}, {{310, 13}})},
        {"PaperSource:EnvFeeder", {{637, 1}}, nt ? 1 : 0, nt ? std::vector<Item>{{13, 261}} : std::vector<Item>{}},
        {"PaperSource:Hopper3", {}, 1, {{13, 2}}},
        {"PaperSource:GroupB", {{614, 1}}, 1, {{13, 282}}},
        {"Scale:400", {}, 1, both({{119, 400}}, {{314, 400}})},
        {"Scale:150%", {}, 1, {{119, 150}}},
        {"Scale:9", {}, 0},
        {"Scale:abc", {}, 0},
        {"Scale:4294967396", {}, 0},
        {"BindingMarginPlace:abc", {{413, 5}}, 1, {{413, 0}}},
        {"BindingMarginPlace:201", {}, 0},
        {"Copies:99", {}, 1, {{12, 99}}},
        {"Copies:100", {}, 0},
        {"Copies:0", {}, 0},
        {"FitToOutPaper:2Up", {}, 1, both({{121, 2}}, {{317, 2}})},
        {"Nup:2Up", {}, 0},
        {"OutBin:FaceUp", {{648, 1}}, 1, both({{158, 4}, {404, 0}, {406, 1}, {405, 0}}, {{316, 4}, {388, 0}, {390, 1}, {389, 0}})},
        {"OutBin:FaceUp", {{648, 1}, {389, kAbsent}}, nt ? 0 : 1},
        {"OffsetCatch:InsertAll", {}, 1, both({{401, 0}, {402, 0}, {403, 1}}, {{385, 0}, {386, 0}, {387, 1}})},
        {"PaperType:Normal", {{416, 5}}, 1, both({{120, 0}, {416, 5}}, {{315, 0}, {329, 0}})},
        {"PaperType:Thick2", {}, 1, both({{120, 1}, {416, 2}}, {{315, 1}, {329, 2}})},
        {"PaperType:Thick6", {}, 1, {{120, 1}, {416, 6}}},
        {"Staple:RightDouble", {}, 1, {{414, 6}}},
        {"Punch:Right", {}, 1, {{415, 3}}},
        {"RZNupPageNumber:Yes", {}, 1, both({{124, 1}}, {{357, 1}})},
        {"NupOrientation:GyakuTATE", {}, 1, both({{123, 4}}, {{319, 4}})},
        // Image, form and panel.
        {"PrintMode:Printer", {}, nt ? 0 : 1, nt ? std::vector<Item>{} : std::vector<Item>{{151, 2}}},
        {"TT-Substitute:Printer", {}, nt ? 0 : 1, nt ? std::vector<Item>{} : std::vector<Item>{{147, 4}}},
        {"Res:200", {}, nt ? 1 : 0, nt ? std::vector<Item>{{20, 200}} : std::vector<Item>{}},
        {"Res:0240", {}, 0},
        {"Res:240", {}, 1, {{20, 240}}},
        {"TextSmoothing:Yes", {{160, 1}}, 1, both({{160, 0}}, {{362, 0}})},
        {"FormMake:OverlayPrint", {}, 1, nt ? std::vector<Item>{{95, 1}, {336, 1}, {653, 0}} : std::vector<Item>{{95, 1}, {653, 1}, {336, 0}}},
        {"RZSharpEdge:YES", {}, 1, both({{152, 1}}, {{364, 1}})},
        {"RZDithering:None", {}, 1, {{25, 1}}},
        {"RZCharSet:JIS78", {}, 1, both({{179, 1}}, {{373, 1}})},
        {"RZWhiteMixer:5999", {}, 0},
        {"RZWhiteMixer:6000", {}, 1, {{431, 6000}}},
        {"RZRedGamma:65501", {}, 0},
        {"RZBlackMixer:abc", {{430, 9}}, 1, {{430, 0}}},
        {"RZPrintFacePosUpper:-32768", {}, 0},
        {"RZPrintReversePosLeft:-32767", {}, 1, {{129, -32767}}},
        {"AdjustObjectLightness:+100", {}, 1, {{422, 100}}},
        {"RZChromaValue:200", {}, 1, {{419, 200}}},
        {"RZLowResPrint:Yes", {}, 1, {{156, 1}}},
        {"RZDrawFormDataFirst:Yes", {}, 1, both({{98, 1}}, {{339, 1}})},
        {"RZPanelDisplay:Appoint", {}, 1, both({{168, 2}}, {{371, 2}})},
    }, kWorkingOnly);
  }
}

// The settings string trims its values; the converters themselves compare whole words, and no converter
// takes "Nup".
// The second item of a pair is taken whenever the driver is not of the 9x family, also without either family
// bit (RZ2380, RZ2410 and RZ3150); only the sharp edge asks the NT bit for it.
TEST(OemRZ2380Converters, PairsTakeTheSecondItemUnlessOfThe9xFamily) {
  // A row gives the converter, its keyword and the items it must read, in order, even though the
  // word is refused. For a group, the whole first set comes before the second: the offset catch
  // reads 401, 402, 403 and then 385, 386, 387.
  const std::vector<RefusedWordReadsCase> shared = {
      {"AC_OutPaperSize", 1002, {115, 310}},         {"AC_Scale", 1063, {119, 314}},
      {"AC_NupOrientation", 1066, {123, 319}},       {"AC_Nup", 1003, {121, 317}},
      {"AC_DepartmentSort", 1073, {164, 350}},       {"AC_OffsetCatch", 1055, {401, 402, 403, 385, 386, 387}},
      {"AC_Zoom", 1175, {175, 349}},                 {"AC_NupFrame", 1199, {122, 318}},
      {"AC_RZDuplexStartPage", 1203, {162, 356}},    {"AC_RZLayout", 1208, {173, 348}},
      {"AC_PrintMode", 1078, {151, 359}},            {"AC_TextSmoothing", 1095, {160, 362}},
      {"AC_TT_Substitute", 1009, {147, 361}},        {"AC_RZBrushPattern", 1233, {145, 358}},
      {"AC_RZOCRPitch", 1235, {178, 363}},           {"AC_RZPanelDisplay", 1245, {168, 371}},
      {"AC_RZCharSet", 1248, {179, 373}},            {"AC_RZDrawFormDataFirst", 1249, {98, 339}},
      {"AC_FormMake", 1064, {95, 336}},
  };
  // The sharp edge lists 152 alone because the objects in this test carry no NT bit. Under the NT
  // family the same converter also writes 364, as the table in ConvertersByFamily shows.
  std::vector<RefusedWordReadsCase> only2380 = {
      {"AC_OutBin", 1001, {158, 404, 406, 405, 316, 388, 390, 389}},
      {"AC_PaperType", 1074, {120, 416, 315, 329}},
      {"AC_RZNupPageNumber", 1200, {124, 357}},
      {"AC_TonerSave", 1058, {153, 365}},
      {"AC_RZSharpEdge", 1226, {152}},
  };
  // The output bin uses other items here than on the RZ2380, 409 to 411 and then 393 to 395, and
  // the paper type is a plain pair, without 416 and 329.
  std::vector<RefusedWordReadsCase> only2410 = {
      {"AC_OutBin", 1001, {409, 410, 411, 393, 394, 395}}, {"AC_PaperType", 1074, {120, 315}},
      {"AC_Staple", 1006, {414, 327}},                      {"AC_Punch", 1042, {415, 328}},
      {"AC_BarMode", 1399, {818, 819}},
  };
  std::vector<RefusedWordReadsCase> only3150 = {
      {"AC_OutBin", 1001, {409, 410, 411, 393, 394, 395}}, {"AC_PaperType", 1074, {120, 315}},
      {"AC_FitToOutPaper", 1003, {121, 317}},              {"AC_OutputSelection", 1168, {405, 406, 404, 389, 390, 388}},
  };
  // The common rows go in front of the model's own, which is why these three lists are not const.
  // With 19 common rows, the RZ2380 and RZ2410 check 24 converters each and the RZ3150 checks 23.
  only2380.insert(only2380.begin(), shared.begin(), shared.end());
  only2410.insert(only2410.begin(), shared.begin(), shared.end());
  only3150.insert(only3150.begin(), shared.begin(), shared.end());
  // Three outcomes of a direct call. "201" is refused, yet both 413 and 326 have been read.
  // "Bitmap" moves both items of the pair from 1 to 4. "JIS78" fails because 373 is missing, and
  // 179 must then still be 0: the first item may not be written when the second cannot be.
  const std::vector<ConverterCallCase> writes = {
      {"AC_BindingMarginPlace", 1070, "201", {{{413, 5}, {326, 5}}, 0, {}, std::vector<DWORD>{413, 326}}},
      {"AC_PrintMode", 1078, "Bitmap", {{{151, 1}, {359, 1}}, 1, {}, {}, {}, 0, {{151, 4}, {359, 4}}}},
      {"AC_RZCharSet", 1248, "JIS78", {{{179, 0}}, 0, {}, {}, {}, 0, {{179, 0}}}},
  };
  {
    SCOPED_TRACE("RZ2380");
    // An object of neither family is the case that tells "not 9x" apart from "is NT". On a real NT
    // or 9x driver both tests would give the same answer.
    WithoutFamilyBits<CQvDvmdRZ2380> object(4056);
    ExpectRefusedWordReads(object, only2380);
    RunConverterCallReads(object, {}, writes);
  }
  {
    SCOPED_TRACE("RZ2410");
    WithoutFamilyBits<CQvDvmdRZ2410> object(4082);
    ExpectRefusedWordReads(object, only2410);
    RunConverterCallReads(object, {}, writes);
  }
  {
    SCOPED_TRACE("RZ3150");
    WithoutFamilyBits<CQvDvmdRZ3150> object(4057);
    ExpectRefusedWordReads(object, only3150);
    RunConverterCallReads(object, {}, writes);
  }
}

// The output-bin rows of "SetDefault" take the finisher's default or the other one: each bin is reset once.
TEST(OemRZ2380Converters, SetDefaultResetsEachOutputBinOnce) {
  // Each bin shows up as two reads in a row for its one reset. A row of the default table that
  // reset the same bin again would add reads and break the exact match.
  const std::vector<DWORD> bins = {409, 409, 410, 410, 411, 411};
  // Item 644 is read before any bin, because its value decides which bin gets the 1.
  std::vector<DWORD> afterFinisher = {644};
  afterFinisher.insert(afterFinisher.end(), bins.begin(), bins.end());
  // The bins start at 5, which is neither of the defaults 0 and 1. A bin that is left alone
  // therefore cannot be mistaken for one that was reset.
  const std::vector<Item> moved = {{409, 5}, {410, 5}, {411, 5}};
  auto with = [&](LONG finisher) {
    std::vector<Item> items = {{644, finisher}};
    items.insert(items.end(), moved.begin(), moved.end());
    return items;
  };
  // With 644 at 1 the last bin, 411, becomes 1 and the others 0; with 644 at 0 it is 409 instead.
  // An absent 644 gives the same bins as 0, but the expected reads then hold the bins only.
  const std::vector<ConverterCallCase> cases = {
      {"AC_SPL_SetDefault", 1134, "", {with(1), 1, {}, afterFinisher, {}, 0, {{409, 0}, {410, 0}, {411, 1}}}},
      {"AC_SPL_SetDefault", 1134, "", {with(0), 1, {}, afterFinisher, {}, 0, {{409, 1}, {410, 0}, {411, 0}}}},
      {"AC_SPL_SetDefault", 1134, "", {with(kAbsent), 1, {}, bins, {}, 0, {{409, 1}, {410, 0}, {411, 0}}}},
  };
  {
    SCOPED_TRACE("RZ2410");
    WithoutFamilyBits<CQvDvmdRZ2410> object(4082);
    RunConverterCallReads(object, {}, cases);
  }
  {
    SCOPED_TRACE("RZ3150");
    WithoutFamilyBits<CQvDvmdRZ3150> object(4057);
    RunConverterCallReads(object, {}, cases);
  }
}

TEST_F(OemRZ2380, WordsCompareWhole) {
  Use(Family::Nt);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Offers the word to every converter and counts those that accept it. The null last argument
  // means that no items are supplied, so the count depends on the keyword and the word alone. A
  // count of 1 also proves that no two converters claim the same word.
  auto takers = [&](LONG keyword, const char* value) {
    int n = 0;
    for (CAttrConverter* c : h->object->converters) n += c->Convert(keyword, value, nullptr) != 0;
    return n;
  };
  // Case does not matter but length does: "a4" is taken, while "A4 " with its trailing blank is
  // not. The blank has to reach the converter directly here, since a settings string would have
  // trimmed it.
  EXPECT_EQ(takers(1041, "a4"), 1);
  EXPECT_EQ(takers(1041, "A4 "), 0);
  EXPECT_EQ(takers(1226, "YES"), 1);
  EXPECT_EQ(takers(1226, "Yes "), 0);
  // Keyword 1053 finds no taker although "2Up" is a valid word elsewhere: "FitToOutPaper:2Up" is
  // accepted and writes item 121.
  EXPECT_EQ(takers(1053, "2Up"), 0);
  Close();
}

// Each text is tried at its longest accepted length and at one character more: 13 and 14 for the
// form name, 127 and 128 for its path, 16 and 17 for the panel string. Too long a text is refused
// rather than cut. The panel string also refuses two bytes outside ASCII, though they are well
// within its length.
TEST_F(OemRZ2380, TextConverters) {
  Use(Family::Nt);
  RunSettings({
      {"FormName:" + std::string(13, 'n'), {}, 1, {}, {}, {{100, std::string(13, 'n')}}},
      {"FormName:" + std::string(14, 'n'), {}, 0},
      {"FormPath:" + std::string(127, 'p'), {}, 1, {}, {}, {{99, std::string(127, 'p')}}},
      {"FormPath:" + std::string(128, 'p'), {}, 0},
      {"RZPanelString:" + std::string(16, 'x'), {}, 1, {}, {}, {{135, std::string(16, 'x')}}},
      {"RZPanelString:" + std::string(17, 'x'), {}, 0},
      {"RZPanelString:\x82\xa0", {}, 0},
  });
}

// The value after "SetDefault:" lists the items to leave alone, separated by "#". Empty entries
// and unknown names do no harm, and case is ignored. Blanks inside the list count: in "paperSIZE#
// Zoom#Tandrix" the paper size keeps 12, but " Zoom" matches nothing, so 175 goes back to 0.
TEST_F(OemRZ2380, SetDefault) {
  // Everything away from its default, then reset with exclusions.
  const std::vector<Item> moved = {{8, 12},  {115, 12}, {175, 1}, {173, 1}, {13, 1},  {435, 1}, {440, 1},
                                   {158, 5}, {404, 1},  {406, 1}, {405, 0}, {164, 1}, {16, 2},  {401, 1},
                                   {402, 1}, {403, 1},  {120, 2}, {95, 1},  {768, 1}, {310, 12}, {349, 1},
                                   {348, 1}, {305, 1},  {333, 1}, {332, 1}, {316, 5}, {388, 1}, {390, 1},
                                   {389, 0}, {350, 1},  {385, 1}, {386, 1}, {387, 1}, {315, 2}, {336, 1},
                                   {653, 1}, {639, 1},  {644, 1}};
  // Adds items to a copy of the moved set, used for the memory size in 620. At 0x18000 the
  // department sort in 164 and 350 stays at 1; at 0x8000 both are reset to 0.
  auto with = [&](std::vector<Item> more) {
    std::vector<Item> all = moved;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  Use(Family::Nt);
  // A reset without exclusions must leave settings that the rules accept, so this case runs with
  // the full check and not with kWorkingOnly.
  RunSettings({{"SetDefault:", moved, 1,
                {{8, 9}, {115, 0}, {13, 7}, {158, 3}, {405, 1}, {16, 1}, {768, 0}, {310, 0}, {305, 7}, {336, 0}}}});
  // The other cases leave settings that the rules refuse; only the working set is checked.
  RunSettings({
      {"SetDefault:", moved, 1,
       {{8, 9},   {115, 0}, {175, 0}, {173, 0}, {13, 7},  {435, 0}, {440, 0}, {158, 3}, {404, 0}, {406, 0},
        {405, 1}, {164, 0}, {16, 1},  {401, 0}, {120, 0}, {95, 0},  {768, 0}, {310, 0}, {349, 0}, {305, 7},
        {316, 3}, {389, 1}, {350, 0}, {387, 0}, {315, 0}, {336, 0}, {653, 1}}},
      {"SetDefault:PaperSource#OutBin##", moved, 1,
       {{8, 9}, {13, 1}, {435, 1}, {158, 5}, {405, 0}, {305, 1}, {332, 1}, {316, 5}, {389, 0}, {349, 0}}},
      {"SetDefault:paperSIZE# Zoom#Tandrix", moved, 1, {{8, 12}, {175, 0}, {173, 0}, {768, 1}}},
      {"SetDefault:Zoom", moved, 1, {{175, 1}, {349, 1}, {173, 0}, {348, 0}}},
      {"SetDefault:NoSuchItem", moved, 1, {{8, 9}}},
      // The larger memory sizes keep department sort.
      {"SetDefault:", with({{620, 0x18000}}), 1, {{164, 1}, {350, 1}, {8, 9}}},
      {"SetDefault:", with({{620, 0x8000}}), 1, {{164, 0}, {350, 0}}},
  }, kWorkingOnly);
  Use(Family::W9x);
  // On 9x only the first item of a pair is reset: 115 becomes 9 while 310 keeps its 12. The form
  // items swap roles between the families: here 653 goes to 0 and 336 keeps 1, while on NT 336
  // goes to 0 and 653 keeps 1.
  RunSettings({{"SetDefault:", moved, 1, {{115, 9}, {653, 0}, {336, 1}, {310, 12}, {305, 1}, {316, 5}, {16, 1}}}}, kWorkingOnly);
}

TEST_F(OemRZ2380, Rules) {
  Use(Family::Nt);
  // A row holds the settings, the items that differ from the start set, and the rule expected to
  // refuse, without its "CSR_" prefix; an empty name means that the settings pass. Many
  // neighbouring rows differ in one input, which shows what decides: "GroupA" is refused until 613
  // is 1. In the last row the missing item 639 is enough for a refusal, though no duplex was asked
  // for.
  RunRules({
      {"PaperSource:Hopper4", {{633, 0}}, "HOP_LARGEtoDEFAULTSOURCE_HOP3_4_5"},
      {"PaperSource:Hopper4", {}, "HOP_LARGEtoDEFAULTSOURCE"},
      {"PaperSource:Hopper1", {{633, 0}}, "HOP_LARGEtoDEFAULTSOURCE"},
      {"PaperSource:Hopper1", {}, ""},
      // A hopper with its option on takes sizes outside the standard ones only, with it off only those (the
      // printed size of "A3->A4" is A4); postcards pass the large-tray rule but not the hopper's.
      {"PaperSource:Hopper1", {{622, 1}}, "HOP_LARGEtoDEFAULTSOURCE"},
      {"PaperSource:Hopper1,PaperSize:A3->A4", {}, ""},
      {"PaperSource:Hopper1,PaperSize:A3->A4", {{622, 1}}, "HOP_LARGEtoDEFAULTSOURCE"},
      {"PaperSource:Hopper1,PaperSize:A2", {}, "HOP_LARGEtoDEFAULTSOURCE"},
      {"PaperSource:Hopper1,PaperSize:A2", {{622, 1}}, ""},
      {"PaperSource:Hopper1,PaperSize:Hagaki", {}, "HOP1toPAPERSIZE"},
      {"PaperSource:Hopper2,PaperSize:OhhukuHagaki", {}, "HOP2toPAPERSIZE"},
      {"PaperSource:Hopper3,PaperSize:Hagaki", {}, "HOP3toPAPERSIZE"},
      {"PaperSource:GroupA", {}, "DAT_GROUPAtoDEFAULTSOURCE"},
      {"PaperSource:GroupA", {{613, 1}}, ""},
      {"PaperSource:MSI", {{637, 1}}, "HOP_LARGEtoDEFAULTSOURCE"},
      {"PaperSource:EnvFeeder,PaperSize:You4,PaperType:Thick", {{637, 1}}, ""},
      {"PaperSource:EnvFeeder,PaperSize:You4", {{637, 1}}, "PAPERSIZEtoPAPERQUALITY"},
      {"PaperSource:EnvFeeder", {{637, 1}}, "HOP_LARGEtoDEFAULTSOURCE"},
      {"PaperSource:MSI,PaperSize:You4", {}, "HOP_LARGEtoDEFAULTSOURCE"},
      {"PaperSource:Auto,PaperSize:Hagaki,PaperType:Thick", {}, "TRAYtoPOSTCARD"},
      {"PaperSource:MSI,PaperSize:Hagaki", {}, "PAPERSIZEtoPAPERQUALITY"},
      {"PaperSource:MSI,PaperSize:Hagaki,PaperType:Thick", {}, ""},
      {"PaperSource:MSI,PaperSize:Hagaki,PaperType:Thick,Duplex:LongEdge", {{639, 1}}, "DUPLEXtoOUTPAPERSIZE"},
      // The envelope feeder on a size it does not feed needs a hopper option.
      {"PaperSize:A2", {{637, 1}}, "DEV_ENVtoUNFIXED_FORM_CASSETTE"},
      {"PaperSize:A2", {{637, 1}, {624, 1}}, ""},
      {"FitToOutPaper:2Up,Zoom:Yes", {}, "NUPtoZOOM"},
      {"FitToOutPaper:2Up,PaperSize:B4->A4", {}, "NUPtoPAPERSIZE"},
      {"Orientation:Port,PaperSize:LP->B4", {}, "ORIENTATIONtoPAPERSIZE"},
      {"Duplex:LongEdge", {}, "DUPLEXtoDEV"},
      {"Duplex:LongEdge,PaperType:Thick3", {{639, 1}}, "DUPLEXtoPAPERQUALITY"},
      {"Duplex:LongEdge,PaperType:Hole", {{639, 1}}, ""},
      {"OutBin:Finisher", {}, "DEV_FINISHERtoFINISHERUSE"},
      {"OutBin:Finisher,PaperSize:A5", {{644, 1}}, "FINISHERUSEtoPAPERSIZE"},
      {"OutBin:FaceUp", {}, "DEV_FUTtoEJECT_UP"},
      {"OutBin:FaceUp,PaperType:Thick2", {{648, 1}}, "OUTBINtoPAPERQUALITY"},
      {"OutBin:FaceUp,PaperSize:You4,PaperSource:EnvFeeder", {{648, 1}, {637, 1}}, "EJECT_UPtoPAPERSIZE"},
      {"OffsetCatch:Yes,PaperType:OHP", {}, "JOGGLINGtoPAPERQUALITY"},
      {"OffsetCatch:Yes,PaperSize:A2", {{622, 1}, {624, 1}, {627, 1}}, "JOGGLINGtoPAPERSIZE"},
      {"OffsetCatch:InsertFace,PaperSize:You4,PaperSource:EnvFeeder", {{637, 1}}, "BANNER_FRONTtoPAPERSIZE"},
      {"PaperSource:Hopper5,PaperType:OHP", {}, "HOP_LARGEtoDEFAULTSOURCE"},
      {"PaperSource:Hopper1,PaperType:Label", {}, "HOPPERtoPAPERQUALITY"},
      // Staple and punch on the finisher.
      {"OutBin:Finisher,Staple:Right", {{644, 1}}, "PAPERSIZEtoSTAPLE"},
      {"OutBin:Finisher,Staple:UpperLeft", {{644, 1}}, ""},
      {"OutBin:Finisher,Staple:LeftDouble,Punch:Upper", {{644, 1}}, "PAPERSIZEtoPUNCH"},
      {"OutBin:Finisher,Staple:UpperLeft,Punch:Right", {{644, 1}}, "STAPLEtoPUNCH"},
      {"OutBin:Finisher,Staple:UpperLeft,OffsetCatch:Yes", {{644, 1}}, "STAPLEtoJOGGLING"},
      {"Staple:Right", {}, ""},
      {"PaperSource:Auto", {{633, 0}, {644, 1}}, "HOP_LARGEtoDEV_FINISHER"},
      {"PaperSource:Auto", {{633, 0}, {627, 1}}, "HOP_LARGEtoDEV_HOPPER3"},
      {"Orientation:Port", {{639, kAbsent}}, "DUPLEXtoDEV"},
  });
  // The 9x family takes postcards from any tray.
  Use(Family::W9x);
  // The same three settings are refused by "TRAYtoPOSTCARD" under NT in the table above, so the
  // family is the only thing that changes the answer.
  RunRules({{"PaperSource:Auto,PaperSize:Hagaki,PaperType:Thick", {}, ""}});
}

TEST_F(OemRZ2380, FormFile) {
  namespace fs = std::filesystem;
  Use(Family::Nt);
  const std::string base = machine.folder().string();
  // The folder names below are padded to an exact length. The subtraction there is unsigned and
  // would wrap if the base were too long. With a base of at most 117 characters, the 127-character
  // folder still gets 9 letters.
  ASSERT_LT(base.size() + 2, 120u);
  // Makes a folder whose whole path has exactly the given length, with a form file in it. For a
  // base of 40 characters and a length of 127 it adds a slash and 86 letters: 40 + 1 + 86 = 127.
  auto folderOf = [&](size_t length) {
    std::string folder = base + "/" + std::string(length - base.size() - 1, 'd');
    fs::create_directories(folder);
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before a rule looks for it.
    std::ofstream(folder + "/F.fn2") << "form";
    return folder;
  };
  // Both folders hold the same form file, so the different answers for 127 and 128 characters come
  // from the path length and not from a missing file. It is the limit that TextConverters sets for
  // "FormPath".
  const std::string folder127 = folderOf(127), folder128 = folderOf(128);
  // This also creates the "forms" folder itself, so it must come before the next line writes a
  // file there. The directory carries a form's file name to show that existence is not enough: the
  // rule wants a file.
  fs::create_directories(base + "/forms/Dir.fn2");
  std::ofstream(base + "/forms/F.fn2") << "form";
  const std::string forms = base + "/forms";
  // Stores the folder in 99 and the name in 100 directly. The rule can then be given texts that
  // the converters would refuse, such as a 128-character folder or a 14-character name.
  auto overlay = [](const std::string& folder, const std::string& name) {
    return std::vector<TextItem>{{99, folder}, {100, name}};
  };
  // The name is stored without ".fn2", so "F" finds F.fn2. A backslash in the name works as a
  // separator, as "forms\F" shows. With "FormMake:None" the empty texts do not matter. An absent
  // item 95 does not switch the check off: the missing form "G" is still refused.
  RunRules({
      {"FormMake:OverlayPrint", {}, "", overlay(forms, "F")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms, "G")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms, "Dir")},
      {"FormMake:OverlayPrint", {}, "", overlay(folder127, "F")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(folder128, "F")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms, std::string(14, 'F'))},
      {"FormMake:OverlayPrint", {}, "", overlay(base, "forms\\F")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms + "/x", "..\\F")},
      {"FormMake:None", {}, "", overlay("", "")},
      {"Orientation:Port", {{95, kAbsent}}, "FORMFILE", overlay(forms, "G")},
  });
}

// The status record reads the n-up pair after the orientation, the offset catch after the department sort,
// and the 32-bit numbers before the last three fields.
TEST_F(OemRZ2380, StatusReadsInOrder) {
  Use(Family::Nt);
  startItems = nullptr;  // from no items, as the install leaves them
  // The single case supplies no items, so the order of reads must hold even when there is nothing
  // to find.
  RunStatusReads("CQvDvmdRZ2380::GetStatus()", {7, 123, 121, 16, 164, 401, 402, 403, 120, 129, 168, 98, 100}, {{}});
}

// The offset catch reads its three flags before the field is decided.
TEST_F(OemRZ2380, StatusReadsEveryOffsetFlag) {
  Use(Family::Nt);
  // The first flag that is set decides the field at offset 32: 401 gives 101 even with the other
  // two set, then 402 gives 102, and no flag at all gives 1. All three reads are expected in each
  // case, so stopping at the first hit would fail.
  RunStatusReads("CQvDvmdRZ2380::GetStatus()", {401, 402, 403},
                 {{{{401, 1}, {402, 1}, {403, 1}}, {{32, 101}}},
                  {{{401, 0}, {402, 1}, {403, 1}}, {{32, 102}}},
                  {{{401, 0}, {402, 0}, {403, 0}}, {{32, 1}}}});
}

// An RZ2380 that counts its printed-size lookups and notes when its hopper-option test runs.
class CountingRZ2380 : public CQvDvmdRZ2380 {
 public:
  using CQvDvmdRZ2380::CQvDvmdRZ2380;
  // Notes the lookup before passing it on unchanged, so that the letters stand in the order in
  // which the calls begin and the rule still gets the real size.
  LONG GetBasePaperSize(LONG code, LONG output, LONG layout, LONG allotment, const CAttrValue* pairs) override {
    calls.push_back('P');
    return CQvDvmdRZ2380::GetBasePaperSize(code, output, layout, allotment, pairs);
  }
  // The scratch rule is owned by whoever holds the pointer, so it has to be moved on to the base
  // class and must not be used here afterwards.
  int LO_UNFIXED_FORM_CASSETTE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int a, int b,
                               int c) override {
    calls.push_back('U');
    return CQvDvmdRZ2380::LO_UNFIXED_FORM_CASSETTE(set, std::move(scratch), a, b, c);
  }
  // Gathers one letter per call over the object's whole life. A test has to clear it before each
  // rule, or the letters of earlier rules would be counted too.
  std::string calls;
};

// Each rule on the printed size looks it up once after its inputs, whatever the size and the rows need, and
// before it calls the hopper-option test; on the Windows 9x family the two postcard and envelope rules answer
// before the lookup.
TEST_F(OemRZ2380, PrintedSizeRulesLookItUpOnce) {
  // Sixteen rules are run against five sizes, three sources and two families, 480 checks in all.
  // The names are given in full here, with the "CSR_" prefix that the Rules table leaves out.
  const char* const kRules[] = {"CSR_HOP1toPAPERSIZE",         "CSR_HOP2toPAPERSIZE",
                                "CSR_HOP3toPAPERSIZE",         "CSR_FINISHERUSEtoPAPERSIZE",
                                "CSR_JOGGLINGtoPAPERSIZE",     "CSR_EJECT_UPtoPAPERSIZE",
                                "CSR_BANNER_FRONTtoPAPERSIZE", "CSR_BANNER_BOTHtoPAPERSIZE",
                                "CSR_TRAYtoPOSTCARD",          "CSR_ENV_FEEDERtoENV_YOU4",
                                "CSR_DUPLEXtoOUTPAPERSIZE",    "CSR_PAPERSIZEtoPAPERQUALITY",
                                "CSR_DEV_ENVtoUNFIXED_FORM_CASSETTE", "CSR_HOP_LARGEtoDEFAULTSOURCE",
                                "CSR_PAPERSIZEtoSTAPLE",       "CSR_PAPERSIZEtoPUNCH"};
  for (Family f : {Family::Nt, Family::W9x}) {
    Use(f);
    // Built inside the loop, after the family has been set, so that each family gets an object of
    // its own.
    CountingRZ2380 o(0, "P", kName.c_str(), kKindOem, 301, 4056, 0x01000000, 0);
    for (LONG size : {9L, 2L, 13L, 43L, 273L}) {
      for (LONG source : {1L, 7L, 261L}) {
        CAttrSet set(true);
        // All these items are 1 except 13, which takes the source under test. They are all
        // present, so no rule is answered early because an input is missing.
        for (DWORD id : {7u, 13u, 16u, 120u, 401u, 402u, 403u, 404u, 406u, 414u, 415u, 622u, 624u, 627u, 633u, 637u})
          set.Add(id, std::make_unique<CAttrIntValue>(id == 13 ? source : 1));
        set.Add(8, std::make_unique<CAttrIntValue>(size));
        for (const char* name : kRules) {
          SCOPED_TRACE(std::string(FamilyName(f)) + " " + name + " size " + std::to_string(size) + " source " +
                       std::to_string(source));
          CConstraintRule* rule = RuleNamed(o, name);
          ASSERT_NE(rule, nullptr);
          o.calls.clear();
          // The answer is ignored on purpose, as it differs with size and source. Only the
          // recorded calls matter here.
          rule->Check(&set);
          const bool early = f == Family::W9x && (std::string(name) == "CSR_TRAYtoPOSTCARD" ||
                                                  std::string(name) == "CSR_ENV_FEEDERtoENV_YOU4");
          const bool unfixed = std::string(name) == "CSR_DEV_ENVtoUNFIXED_FORM_CASSETTE";
          // An exact comparison: "P" fails on a second lookup as well as on none. The envelope
          // rule must give "PU", the lookup first and then the hopper-option test. The two early
          // rules on 9x must leave no letter.
          EXPECT_EQ(o.calls, early ? "" : unfixed ? "PU" : "P");
        }
      }
    }
  }
}

TEST_F(OemRZ2380, Records) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    // A row holds the items, the byte offset of a field and the value expected there. One item may
    // feed several fields: 121 = 4 with 123 = 3 gives 106 at offset 12 and 102 at offset 18. A
    // code without an entry gives 0, as 999 does for the paper size.
    RunStatusFields({
        {{{8, 259}}, 0, 302},
        {{{8, 999}}, 0, 0},
        {{{121, 4}, {123, 3}}, 12, 106},
        {{{121, 4}, {123, 3}}, 18, 102},
        {{{121, 1}, {123, 3}}, 12, 0},
        {{{121, 1}}, 18, 1},
        {{{121, 3}}, 12, 101},
        {{{121, 3}}, 18, 0},
        {{{121, kAbsent}, {123, kAbsent}}, 12, 101},
        {{{401, 0}, {402, 1}, {403, 1}}, 32, 102},
        {{{401, kAbsent}, {402, kAbsent}, {403, kAbsent}}, 32, 1},
        {{{120, 1}, {416, 3}}, 62, 43},
        {{{120, 2}, {416, 7}}, 62, 6},
        {{{120, 1}, {416, 9}}, 62, 0},
        {{{20, 600}}, 216, 3},
        {{{158, 4}}, 22, 13},
        {{{152, 1}}, 974, 1},
        {{{124, 0}}, 924, 2},
        {{{13, 261}}, 24, 110},
    });
    // The form name of 20 characters is longer than its 16-byte field. It must be cut to 15, which
    // leaves room for the closing zero.
    const PrintStatus s = Status({}, {{100, std::string(20, 'n')}, {135, "Panel"}});
    EXPECT_EQ(TextAt(&s, 488, 16), std::string(15, 'n'));
    EXPECT_EQ(TextAt(&s, 3038, 20), "Panel");
    // Item 771 keeps its kind in the top bit: 400 | 0x8000 reads as 400, while a plain 300 reads
    // as -300. The hopper field adds 1, 2 and 4 for items 622, 624 and 627, so 1, 0, 1 gives 5. An
    // unlisted memory size such as 12345 gives 0.
    RunDeviceFields({
        {{{771, 400 | 0x8000}}, 858, 400},
        {{{771, 300}}, 858, -300},
        {{{771, kAbsent}}, 858, 0},
        {{{622, 1}, {624, 0}, {627, 1}}, 882, 5},
        {{{620, 98304}}, 772, 115},
        {{{620, 12345}}, 772, 0},
        {{{639, 1}}, 270, 1},
        {{{637, 0}}, 884, 2},
        {{{768, 1}}, 896, 1},
        {{{769, 18}}, 856, 19},
    });
    const bool nt = f == Family::Nt;
    // These four items start at 0. Writing the record back sets them to fixed values on NT and
    // leaves them alone on 9x, although the case itself changes no field.
    const std::vector<Item> fixed = {{626, 0}, {629, 0}, {632, 0}, {636, 0}};
    // The way back from record to items. A value out of range is skipped and the call still
    // returns 1: hopper values 8 and -1 change nothing, nor do pixel values 200 and -50. For pixel
    // 400 the expected item is cast to SHORT, because 400 | 0x8000 is then stored as the negative
    // number -32368.
    RunDeviceCases({
        {"memory 121", [](DeviceInfo& i) { Put(i, 772, 121); }, 1, {{620, 163840}}},
        {"memory 120 is not its own", [](DeviceInfo& i) { Put(i, 772, 120); }, 1, {{620, 7}}, {}, {{620, 7}}},
        {"hoppers 5", [](DeviceInfo& i) { Put(i, 882, 5); }, 1, {{622, 1}, {624, 0}, {627, 1}}},
        {"hoppers 8 write nothing", [](DeviceInfo& i) { Put(i, 882, 8); }, 1, {{622, 1}, {624, 1}, {627, 1}}, {},
         {{622, 1}, {624, 1}, {627, 1}}},
        {"hoppers -1 write nothing", [](DeviceInfo& i) { Put(i, 882, -1); }, 1, {{622, 0}, {624, 0}, {627, 0}}},
        {"pixel -300", [](DeviceInfo& i) { Put(i, 858, -300); }, 1, {{771, 300}}, {}, {{771, 9}}},
        {"pixel 400", [](DeviceInfo& i) { Put(i, 858, 400); }, 1, {{771, static_cast<SHORT>(400 | 0x8000)}}, {},
         {{771, 9}}},
        {"pixel 200 writes nothing", [](DeviceInfo& i) { Put(i, 858, 200); }, 1, {{771, 9}}, {}, {{771, 9}}},
        {"pixel -50 writes nothing", [](DeviceInfo& i) { Put(i, 858, -50); }, 1, {{771, 9}}, {}, {{771, 9}}},
        {"pixel 0", [](DeviceInfo& i) { Put(i, 858, 0); }, 1, {{771, 0}}, {}, {{771, 9}}},
        {"the NT family's fixed items", [](DeviceInfo&) {}, 1,
         nt ? std::vector<Item>{{626, 13}, {629, 13}, {632, 13}, {636, 67537}} : fixed, {}, fixed},
        {"the duplex unit and the multiple-original option", [](DeviceInfo& i) { Put(i, 270, 1); Put(i, 896, 2); },
         1, {{639, 1}, {768, 0}}, {}, {{768, 1}}},
    });
  }
}

// The bounded half-tone values are traced only when they are written.
TEST_F(OemRZ2380, HalftoneBoundsTraceWhatTheyWrite) {
  // The rows sit just outside and exactly on the limits, 100 to 65500 for the gamma and 2500 to
  // 40000 for the luminosity. Both values of a row lie on the same side, so one flag covers them.
  const struct {
    LONG gamma, luminosity;
    bool written;
  } cases[] = {{99, 2499, false}, {65501, 40001, false}, {100, 2500, true}, {65500, 40000, true}};
  Use(Family::Nt);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gamma << " " << c.luminosity);
    StartItems();
    // The start values 7 and 8 occur in no row, so finding them again at the end proves that
    // nothing was written.
    Given({{770, 7}, {772, 8}});
    ASSERT_NE(Open(kLogTrace), nullptr);
    DeviceInfo d{};
    // The record is filled from the driver first, so that the write below changes just the two
    // half-tone fields and returns the others as they were read.
    ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
    d.lHalfToneDevGamma = c.gamma;
    d.lHalfToneLuminosity = c.luminosity;
    // Opened only now, so that the lines compared below come from the write and not from the read
    // before it.
    SinkScope s;
    EXPECT_EQ(h->object->SetDeviceInfo(&d), 1);
    const auto lines = s.sink.Texts();
    const auto traced = [&](const char* t) { return std::find(lines.begin(), lines.end(), t) != lines.end(); };
    EXPECT_EQ(traced("lpInfo->lHalfToneDevGamma"), c.written);
    EXPECT_EQ(traced("lpInfo->lHalfToneLuminosity"), c.written);
    Close();
    ExpectStored({770, c.written ? c.gamma : 7});
    ExpectStored({772, c.written ? c.luminosity : 8});
  }
}

}  // namespace

// The large-capacity source rule tries "Auto" and the groups, then only the rows of its printed size: standard
// sizes and postcards, "You4", or the other sizes; the hopper options and the envelope feeder are read after the
// size, before any row.
TEST_F(OemRZ2380, LargeCapacitySourceRowsFollowThePrintedSize) {
  // Only the family is set, with no install: the object is built by hand and each case brings its
  // own items.
  UseNtFamily();
  CQvDvmdRZ2380 o(0, "P", kName.c_str(), kKindOem, 301, 4056, 0x01000000, 0);
  // Only the source, item 633 and the size vary. Of the three hopper options just 624 is on, and
  // the envelope feeder in 637 is on, so the answers differ by source and size alone.
  const auto set = [](LONG source, LONG large, LONG size) {
    return std::vector<Item>{{13, source}, {633, large}, {8, size}, {115, 0}, {173, 0},
                             {618, 0},     {622, 0},     {624, 1},  {627, 0}, {637, 1}};
  };
  // The reads made before any row is tried, the same in every case. A change in the order in which
  // the rule gathers its inputs shows up here.
  const std::vector<DWORD> head = {13, 633, 8, 115, 173, 618, 622, 624, 627, 637};
  // Appends the reads made while the rows are tried. Each 13 is the source being read again for a
  // comparison, so the number of them tells how far the rule got.
  const auto reads = [&](std::initializer_list<DWORD> rows) {
    std::vector<DWORD> all = head;
    all.insert(all.end(), rows);
    return all;
  };
  // Source 7 matches the first row and stops after one more read. Source 1 at size 9 takes five
  // reads, then 633, and passes because that is 1; at size 43 with 633 at 0 it goes on through
  // three more rows and is refused. Source 3 is refused at size 9 but passes at size 66. Size 273
  // needs only four reads, and source 261 passes there.
  RunRuleReads(o, "CSR_HOP_LARGEtoDEFAULTSOURCE",
               {
                   {set(7, 0, 9), 1, reads({13})},
                   {set(3, 1, 9), 0, reads({13, 13, 13, 13, 13, 13, 633})},
                   {set(1, 1, 9), 1, reads({13, 13, 13, 13, 13, 633})},
                   {set(1, 0, 43), 0, reads({13, 13, 13, 13, 13, 633, 13, 13, 13})},
                   {set(4, 1, 9), 0, reads({13, 13, 13, 13, 13, 13, 13, 13})},
                   {set(3, 1, 273), 0, reads({13, 13, 13, 13})},
                   {set(261, 1, 273), 1, reads({13, 13, 13, 13})},
                   {set(261, 1, 66), 0, reads({13, 13, 13, 13, 13, 13, 13})},
                   {set(3, 0, 66), 1, reads({13, 13, 13, 13, 13})},
                   {set(4, 0, 66), 0, reads({13, 13, 13, 13, 13, 13, 13})},
                   {set(257, 1, 66), 0, reads({13, 13, 13, 13, 13, 13, 13})},
               });
}
