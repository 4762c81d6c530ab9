// The Gorvic printer: registration by name and version, its member lists, and the setting strings of its
// converter groups.
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/gorvic_drivers.h"
#include "settingslib/models/gorvic/gorvic.h"
#include "settingslib/models/tests/gorvic_items.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class GorvicConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GorvicDriverName(), "2.5.0.22", GorvicItems); }
};

TEST_F(GorvicConverters, RegistrationByNameAndVersion) {
  const std::type_index gorvic = typeid(CQvDdmGorvic);
  RunRegistrationCases(
      {
          {catalogue::GorvicDriverName(), "2.5.0.21"},
          {catalogue::GorvicDriverName(), "2.5.0.22", gorvic, 130, 1085, kKindPrinter},
          {catalogue::GorvicDriverName(), "6.0.0.0", gorvic, 130, 1085},
          {catalogue::GorvicOemDriverName(), "2.5.3.0"},
          {catalogue::GorvicOemDriverName(), "2.5.3.1", gorvic, 130, 4065, kKindPrinter},
      },
      GorvicItems);
}

TEST_F(GorvicConverters, MemberListsAfterConstruction) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 58u + 80u);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The base's converters that no member names keep their order and come first.
  std::set<std::string> own(converters.begin() + 58, converters.end());
  std::vector<std::string> kept;
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  for (const std::string& n : Names(base.converters))
    if (!own.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 58), kept);
  EXPECT_EQ(converters[58], "AC_SPL_SetDefault");
  EXPECT_EQ(converters.back(), "AC_PaperMargin");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 23u);
  EXPECT_EQ(rules.front(), "CSR_OHPINSERTSHEETtoCOPIES");
  EXPECT_EQ(rules.back(), "CSR_DUPLEXUNITtoDUPLEX");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_TrayModuleSelect"}));
  EXPECT_EQ(Names(h->object->deviceRules), (std::vector<std::string>{"DEVCSR_TrayModule", "DEVCSR_OStoJobOwner"}));
}

TEST_F(GorvicConverters, PaperAndTrays) {
  RunSettings({
      {"PaperSize:a4", {{327, 3}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A5", {{327, 3}}, 1, {{8, 11}, {327, 3}}},
      {"PaperSize:11X15", {}, 1, {{8, 276}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:A4", {{327, kAbsent}}, 0, {{8, 9}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:User6", {}, 1, {{262, 287}}},
      {"OutPaper:A3", {}, 0, {{262, 267}}},
      // The trays by the tray options fitted.
      {"PaperSource:Tray1", {{808, 5}}, 1, {{265, 272}}},
      {"PaperSource:Tray1", {{808, 3}}, 1, {{265, 1}}},
      {"PaperSource:Tray2", {{808, 3}}, 0, {{265, 7}}},
      {"PaperSource:Tray2", {{808, 3}, {809, 5}}, 1, {{265, 271}}},
      {"PaperSource:Tray2", {{808, 5}, {809, 5}}, 1, {{265, 271}}},
      {"PaperSource:Tray1", {{808, 0}, {809, 5}}, 1, {{265, 1}}},
      {"PaperSource:Tray2", {{808, 0}, {809, 5}}, 1, {{265, 271}}},
      {"PaperSource:Auto", {{808, 0}, {809, 0}}, 0, {{265, 7}}},
      {"PaperSource:MSI", {{808, 0}, {809, 0}}, 1, {{265, 4}}},
      {"PaperSource:Tray5", {{808, 5}}, 1, {{265, 4}}},
      {"OHPInsertSheetBin:Tray1", {{808, 5}}, 1, {{389, 272}}},
      {"OHPInsertSheetBin:MSI", {{808, 5}}, 0, {{389, 7}}},
      {"OHPInsertSheetBin:Auto", {{808, 0}}, 0, {{389, 7}}},
      {"Duplex:LongEdge", {}, 1, {{16, 2}}},
      {"Duplex:ShortEdge", {{775, 0}}, 0, {{16, 1}}},
      {"Duplex:None", {{775, 0}, {16, 2}}, 1, {{16, 1}}},
  }, kWorkingOnly);
}

TEST_F(GorvicConverters, JobDefaultsAndNumbers) {
  RunSettings({
      // The defaults: "Auto" with a tray module, else the bypass tray; special media back to plain paper.
      {"SetDefault:", {{808, 3}, {388, 24}, {265, 4}, {8, 12}, {444, 2}, {266, 3}},
       1, {{8, 9}, {262, 267}, {265, 7}, {388, 0}, {293, 2}, {444, 0}, {266, 1}, {4102, 48}}},
      {"SetDefault:", {{808, 0}, {388, 59}, {265, 7}}, 1, {{265, 4}, {388, 59}}},
      {"SetDefault:", {{808, 5}, {388, 10}}, 1, {{265, 7}, {388, 10}}},
      {"SetDefault:", {{808, 0}, {388, 26}, {332, 1}, {334, 1}}, 1, {{265, 4}, {388, 0}, {332, 0}, {334, 0}}},
      {"SetDefault:x", {}, 0, {{8, 9}}},
      {"Copies:999", {}, 1, {{12, 999}}},
      {"Copies:12ab", {}, 1, {{12, 12}}},
      {"Copies:0", {}, 0, {{12, 1}}},
      {"Copies:1000", {}, 0, {{12, 1}}},
      {"Scale:25", {}, 1, {{263, 25}}},
      {"Scale:401", {}, 0, {{263, 100}}},
      {"HorizontalShift:-500", {}, 1, {{4107, -500}}},
      {"VerticalShift:-501", {}, 0, {{4108, 0}}},
      {"BookletMarginValue:abc", {{324, 5}}, 1, {{324, 0}}},
      {"BookletNumber:abc", {{323, 5}}, 0, {{323, 5}}},
      {"PaperMargin:No", {{387, 1}, {4110, 0}}, 1, {{387, 0}, {4110, 0}}},
      {"ChangePaperProcessing:Yes", {}, 1, {{499, 1}}},
      {"OutputSelection:NotSpecified", {{444, 2}, {266, 3}}, 1, {{444, 0}, {266, 1}}},
      {"OutBin:MainTray", {{266, 3}}, 1, {{266, 1}}},
      {"PaperType:HighQualityReverce", {}, 1, {{388, 21}}},
      {"PaperTypeForAPS:CoatedPaper", {}, 1, {{4102, 24}}},
      {"PaperTypeForAPS:Thick", {}, 0, {{4102, 48}}},
  }, kWorkingOnly);
}

TEST_F(GorvicConverters, LayoutWords) {
  RunSettings({
      {"Nup:4Up-JunTATE", {}, 1, {{295, 4}, {264, 4}, {7, 1}}},
      {"Nup:4Up-JunTATE-LAND", {}, 1, {{295, 4}, {264, 4}, {7, 2}}},
      {"FitToOutPaper:32Up-GyakuTATE-LAND", {}, 1, {{295, 32}, {264, 6}, {7, 2}}},
      {"Nup:1Up-LAND", {}, 0, {{295, 1}}},
      {"NupFrame:Yes", {}, 1, {{502, 1}}},
      {"PageRotate:Yes", {{491, 3}}, 1, {{491, 3}}},
      {"PosterDivision:3X3", {}, 1, {{296, 771}}},
      // Bracket values: the side, then a number within 0 to 500 between "[" and "]".
      {"BindingMarginPlace:face[25]", {{269, 7}}, 1, {{268, 25}, {269, 7}}},
      {"BindingMarginPlace:REVERCE[500]", {}, 1, {{269, 500}}},
      {"BindingMarginPlace:FACE[]", {{268, 9}}, 1, {{268, 0}}},
      {"BindingMarginPlace:FACE[501]", {}, 0, {{268, 0}}},
      {"BindingMarginPlace:FACE25", {}, 0, {{268, 0}}},
      {"BindingMarginPlace:FACE[25", {}, 0, {{268, 0}}},
      {"BindingMarginPlace:BACK[25]", {}, 0, {{269, 0}}},
      {"BindingMargin:ShortBottom", {}, 1, {{267, 8}, {325, 2}}},
      {"Rotate:Portland", {}, 1, {{437, 3}}},
  }, kWorkingOnly);
}

TEST_F(GorvicConverters, ColourAndQuality) {
  RunSettings({
      {"AdjustColorMid:Magenta[-3]", {{396, 7}, {402, 9}}, 1, {{396, 256}, {391, 2}, {483, 1}, {402, 9}}},
      {"AdjustColorLow:Black[3]", {}, 1, {{401, 64}, {391, 0}, {483, 1}}},
      {"AdjustColorHigh:Cyan[0]", {}, 1, {{394, 524288}, {391, 1}}},
      {"AdjustColorMid:Magenta[4]", {}, 0, {{396, 0}}},
      {"AdjustObjectContrast:Text[100]", {}, 1, {{283, 100}, {282, 0}}},
      {"AdjustObjectContrast:All[-100]", {}, 1, {{282, -100}, {283, 0}, {284, 0}, {285, 0}}},
      {"AdjustObjectContrast:Text[-101]", {}, 0, {{283, 0}}},
      {"AdjustObjectLightness:Image[5", {}, 0, {{277, 0}}},
      {"Res:Auto", {{443, 2}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:200", {}, 1, {{20, 200}, {443, 2}}},
      {"Res:1200", {}, 0, {{20, 600}}},
      {"GraphicDisposal:Yes", {{452, 1}}, 1, {{452, 0}}},
      {"ColorCapability:No", {}, 1, {{345, 1}}},
      {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
      {"ColorToBlack2:TextGraphic", {}, 1, {{4103, 3}}},
      {"ImageAutoAdjust:Photo", {}, 1, {{291, 6}}},
      {"QualityType:POP", {}, 1, {{390, 9}}},
      {"QualityType:Draft", {}, 0, {{390, 0}}},
      {"AdjustQuality:ICM", {}, 1, {{293, 3}}},
      {"ICCProfileMonitorFile:", {{471, 1}}, 1, {{471, 0}}},
      {"ICCProfileMonitorFile:" + std::string(128, 'f'), {}, 1, {{471, 1}}},
      {"ICCProfileMonitorFile:" + std::string(129, 'f'), {}, 0, {{471, 0}}},
      {"ICCProfileImageFile:" + std::string(129, 'f'), {}, 0},
      {"ICCProfileImage:Image", {}, 1, {{472, 1}, {473, 0}}},
  }, kWorkingOnly);
}

TEST_F(GorvicConverters, Texts) {
  for (size_t length : {48u, 49u}) {
    SCOPED_TRACE(length);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const std::string id(length, 'j');
    EXPECT_EQ(qvPAPI_SetEX(h, ("JobID:" + id).c_str()), length <= 48 ? 1 : 0);
    char text[64] = {};
    EXPECT_TRUE(h->object->GetData(text, sizeof text, 329));
    EXPECT_EQ(std::string(text), length <= 48 ? id : "");
    Close();
  }
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::string file(128, 'p');
  EXPECT_EQ(qvPAPI_SetEX(h, ("ICCProfileMonitorFile:" + file).c_str()), 1);
  char text[160] = {};
  EXPECT_TRUE(h->object->GetData(text, sizeof text, 289));
  EXPECT_EQ(std::string(text), file);
}

// The N-up words look their three targets up before the word, a refused word too.
TEST_F(GorvicConverters, NupWordsLookTheirTargetsUpFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_FitToOutPaper", 1003, {295, 264, 7}},
      {"AC_Nup", 1053, {295, 264, 7}},
  });
  Close();
}

// The binding margin widths are looked up before the side word and the number are read: a value they refuse
// reads both and leaves both; a missing width ends the lookup there.
TEST_F(GorvicConverters, BindingMarginPlaceLooksItsWidthsUpFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {{"AC_BindingMarginPlace", 1070, {268, 269}}});
  const std::vector<Item> widths = {{268, 7}, {269, 8}};
  auto refused = [&](const char* value, std::vector<Item> items, std::vector<DWORD> order) {
    std::vector<Item> after;
    for (const Item& i : items)
      if (i.value != kAbsent) after.push_back(i);
    return ConverterCallCase{"AC_BindingMarginPlace", 1070, value,
                             {.items = items, .answer = 0, .order = order, .after = after}};
  };
  RunConverterCallReads(*h->object, {}, {
      refused("FACE[501]", widths, {268, 269}),
      refused("REVERCE[-1]", widths, {268, 269}),
      refused("FACE25", widths, {268, 269}),
      refused("FACE[25", widths, {268, 269}),
      refused("BACK[1]", widths, {268, 269}),
      refused("FACE[25]", {{268, kAbsent}, {269, 8}}, {}),
      refused("FACE[25]", {{268, 7}, {269, kAbsent}}, {268}),
      {"AC_BindingMarginPlace", 1070, "face[25]", {.items = widths, .answer = 1, .first = {{268, 269}},
                                                   .after = {{268, 25}, {269, 8}}}},
      {"AC_BindingMarginPlace", 1070, "REVERCE[500]", {.items = widths, .answer = 1, .first = {{268, 269}},
                                                       .after = {{268, 7}, {269, 500}}}},
  });
  Close();
}

// The trays look their targets up, then read each of their conditions once, before any word is compared; the
// defaults ask the tray module and the paper type only once their empty value matched, each once.
TEST_F(GorvicConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 481, 267, 325, 321, 332, 336, 339, 293, 334, 444, 266, 4102, 388}},
      {"AC_PaperSource", 1000, {265, 808, 809}},
      {"AC_OHPInsertSheetBin", 1075, {389, 808, 809}},
  });
  const std::vector<DWORD> resetTargets = {8,   262, 265, 481, 267, 325, 321,  332,
                                           336, 339, 293, 334, 444, 266, 4102, 388};
  std::vector<Item> reset = {{808, 3}};
  for (DWORD id : resetTargets) reset.push_back({id, id == 388 ? 10 : 1});
  std::vector<DWORD> resetReads = resetTargets;
  resetReads.insert(resetReads.end(), {808, 388});
  // The defaults are written through the targets looked up first: each checked, then set.
  resetReads = Written(resetReads, resetTargets);
  RunConverterReads(*h->object, {
      {"AC_PaperSource", 1000, "Tray2", {{265, 0}, {808, 0}, {809, 5}}, 1, {265, 808, 809, 265, 265}},
      {"AC_SPL_SetDefault", 1134, "", reset, 1, resetReads},
  });
  Close();
}

}  // namespace
