// CQvDdmGrivoltPL2_a: the registrations by driver name and version with the fax and variant classes, and the
// device-option update.
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivoltpl2_a.h"
#include "settingslib/models/tests/grivolt_ii_items.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using catalogue::FaxName;
using catalogue::GrivoltPL2DriverName;

// Names 0 to 2 select the class and its fax class from 2.6.0.4 on, names 3 to 5 the variants; the base's
// names keep the base below the second class; the two names of the class's own have none below the second class.
class GrivoltPL2Versions : public ModelTest {};
TEST_F(GrivoltPL2Versions, RegistrationByNameAndVersion) {
  const std::type_index printer = typeid(CQvDdmGrivoltPL2_a), fax = typeid(CQvDdmGrivoltPL2_aFAX);
  const std::type_index variant = typeid(CQvDdmGrivoltPL2_aVariant1);
  const std::type_index faxVariant = typeid(CQvDdmGrivoltPL2_aFAXVariant1);
  RunRegistrationCases(
      {
          {GrivoltPL2DriverName(0), "2.6.0.4", printer, 124, 1066, kKindPrinter},
          {GrivoltPL2DriverName(1), "2.6.5.4", printer, 124, 1067},
          {GrivoltPL2DriverName(2), "2.6.0.4", printer, 124, 1113},
          {GrivoltPL2DriverName(2), "2.5.47.0"},
          {FaxName(GrivoltPL2DriverName(0)), "2.6.0.4", fax, 134, 1111, kKindFax},
          {FaxName(GrivoltPL2DriverName(1)), "2.6.1.0", fax, 134, 1112},
          {FaxName(GrivoltPL2DriverName(2)), "2.6.0.4", fax, 134, 1114},
          {GrivoltPL2DriverName(3), "2.6.0.4", variant, 124, 1064},
          {GrivoltPL2DriverName(4), "2.6.0.4", variant, 124, 1065},
          {GrivoltPL2DriverName(5), "2.6.3.0", variant, 124, 1109},
          {FaxName(GrivoltPL2DriverName(3)), "2.6.0.4", faxVariant, 134, 1107},
          {FaxName(GrivoltPL2DriverName(4)), "2.6.0.4", faxVariant, 134, 1108},
          {FaxName(GrivoltPL2DriverName(5)), "2.6.0.4", faxVariant, 134, 1110},
          {FaxName(GrivoltPL2DriverName(5)), "3.0.0.0"},
          {GrivoltPL2DriverName(0), "2.5.47.0", typeid(CQvDdmGrivolt_a), 124, 1066},
          {GrivoltPL2DriverName(3), "2.5.20.0", typeid(CQvDdmGrivolt_aVariant1), 124, 1064},
      },
      GrivoltPL2Items);
}

// The fax class allows every paper type with every paper size and changes nothing else; its rule stands last.
TEST_F(GrivoltPL2Versions, FaxClassAllowsEveryPaperType) {
  const std::vector<RuleCase> typed = {
      {"Copies:1", {{265, 4}, {388, 54}, {8, 13}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{265, 4}, {388, 3}, {8, 256}}, "PAPERSIZEtoPAPETYPE"},
  };
  Install(GrivoltPL2DriverName(1), "2.6.0.4", GrivoltPL2Items);
  RunRules(typed);
  for (const std::string& name : {FaxName(GrivoltPL2DriverName(1)), FaxName(GrivoltPL2DriverName(4))}) {
    SCOPED_TRACE(name);
    Install(name, "2.6.0.4", GrivoltPL2Items);
    RunRules({{"Copies:1", typed[0].given, ""}, {"Copies:1", typed[1].given, ""},
              {"Copies:1", {{265, 4}, {388, 2}, {266, 21}}, "OUTBINtoPAPERTYPE"}});
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const auto rules = Names(h->object->rules);
    EXPECT_EQ(rules.size(), 110u);
    EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoPAPETYPE");
    EXPECT_EQ(std::count(rules.begin(), rules.end(), "CSR_PAPERSIZEtoPAPETYPE"), 1);
    EXPECT_EQ(Working(19), -1);
    Close();
  }
}

class GrivoltPL2Options : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CQvDdmGrivoltPL2_a>>(
        machine, std::string(catalogue::kFixtel3300Pcl.name), "2.6.0.4", kKindPrinter, 124, 1066);
    startItems = GrivoltPL2Items;
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CQvDdmGrivoltPL2_a>> model_;
};

TEST_F(GrivoltPL2Options, FinisherAndItsTrays) {
  RunOptionCases({
      {"finisher 3 with the folded-paper tray", {{807, 3}, {793, 1}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"finisher 4 with both trays", {{807, 4}, {793, 1}, {794, 1}}, 1},
      {"no finisher, booklet tray", {{807, 0}, {794, 1}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"finisher kind 2", {{807, 2}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"no folded-paper tray item", {{793, kAbsent}}, 0, {}, "FINISHERtoOPTION_BOOKLET_TRAY"},
      {"no finisher, no offset tray",
       {{266, 12}, {444, 1}, {320, 2}, {326, 257}, {341, 1}, {344, 3}, {4112, 2}, {4097, 1}, {331, 1}}, 1,
       {{266, 1}, {444, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {4112, 0}, {4097, 0}, {331, 0}}},
      {"no finisher, offset tray", {{770, 1}, {331, 2}}, 1, {{331, 2}}},
      {"finisher 3, no booklet tray, saddle stitching",
       {{807, 3}, {320, 11}, {326, 2056}, {4112, 2}, {4097, 5}, {266, 21}}, 1,
       {{266, 23}, {320, 0}, {326, 0}, {4112, 0}, {4097, 0}, {1062, 15}}},
      {"finisher 4, no booklet tray, Z-fold", {{807, 4}, {793, 1}, {4097, 1}, {266, 12}}, 1,
       {{4097, 1}, {266, 12}, {1062, 50}}},
      {"finisher 4, no booklet tray, folio", {{807, 4}, {4097, 4}, {266, 21}}, 1, {{4097, 0}, {266, 1}, {1062, 15}}},
      // The booklet tray's step resets the folding first, so the folded-paper tray's finds none to reset.
      {"finisher 3, no booklet tray, Z-fold", {{807, 3}, {4097, 1}, {497, 1}, {266, 12}}, 1,
       {{4097, 0}, {266, 23}, {497, 1}}},
      {"finisher 4, no folded-paper tray, tri-fold", {{807, 4}, {4097, 2}, {497, 1}, {266, 20}}, 1,
       {{266, 1}, {4097, 0}, {497, 0}}},
      {"finisher 3, Tray8 cover and index tabs, three-hole unit",
       {{807, 3}, {407, 264}, {409, 264}, {447, 1}, {1058, 1}}, 1, {{407, 1}, {409, 1}, {447, 0}, {445, 2}}},
      {"finisher 4, Tray8 cover and index tabs", {{807, 4}, {407, 264}, {447, 1}, {445, 1}}, 1,
       {{407, 264}, {447, 1}, {445, 0}}},
  });
}

TEST_F(GrivoltPL2Options, FeederAndRom) {
  RunOptionCases({
      {"no feeder, Tray6 and a large output size", {{265, 11}, {262, 261}}, 1, {{265, 7}, {262, 9}}},
      {"no feeder, interleaf and cover trays Tray6", {{481, 1}, {389, 11}, {407, 11}, {408, 11}}, 1,
       {{481, 0}, {389, 7}, {407, 1}, {408, 1}}},
      {"no feeder, paper from Tray6 keeps the interleaf sheets", {{265, 11}, {481, 1}, {389, 1}}, 1,
       {{265, 7}, {481, 1}, {389, 1}}},
      {"feeder 1, a large paper size", {{810, 1}, {8, 284}}, 1, {{262, 9}}},
      {"feeder 1, special type for automatic selection", {{810, 1}, {4102, 7}}, 1, {{4102, 48}}},
      {"large feeder", {{810, 3}, {265, 11}, {4102, 7}, {262, 261}}, 1, {{265, 11}, {4102, 7}, {262, 261}}},
      {"older ROM", {{1029, 3}, {4112, 1}, {4097, 5}, {271, 257}}, 1, {{4112, 0}, {4097, 0}, {271, 264}}},
      {"current ROM", {{1029, 2}, {4112, 1}, {4097, 5}, {271, 257}, {794, 1}, {807, 4}}, 1,
       {{4112, 1}, {4097, 5}, {271, 257}}},
  });
}

// The device converters ask each item once per step: the feeder once for each of its two steps; the fold kind
// once for "not 0" or for "4 or 5"; the folded-paper tray's two steps each the finisher, then the fold kind.
TEST_F(GrivoltPL2Options, DeviceConvertersAskEachItemOncePerStep) {
  ASSERT_NE(Open(), nullptr);
  auto convert = [&](const char* name) {
    CAttrConverter* c = ConverterNamed(h->object->deviceConverters, name);
    EXPECT_NE(c, nullptr) << name;
    return [c](CAttrSet* set) { return c ? c->Convert(0, nullptr, set) : -1; };
  };
  const std::vector<Item> trays = {{265, 11}, {481, 1}, {389, 1}, {407, 1}, {408, 1}, {409, 1}, {262, 261}, {4102, 24}};
  for (LONG feeder : {0, 1, 3})
    ExpectCallReads("feeder " + std::to_string(feeder), convert("DEVAC_OptionHCFSelect"), {{"feeder", {810}}},
                    {.items = With(trays, {{810, feeder}}), .answer = 1, .counts = {2},
                     .after = {{265, feeder == 0 ? 7 : 11}, {262, feeder == 0 ? 9 : 261}, {4102, feeder == 3 ? 24 : 48}}});
  // The fold kind is a target: its look-up and each write read it as they read the staple position.
  const std::vector<ReadTally> fold = {{"fold kind", {4097}, {326}}};
  const std::vector<Item> booklet = {{794, 0}, {266, 12}, {320, 2}, {326, 1}, {4112, 1}, {1062, 20}};
  // Finisher, fold kind, and whether the fold is reset.
  for (const auto& [finisher, kind, reset] : {std::tuple{3, 5, true}, {3, 0, false}, {4, 4, true}, {4, 5, true},
                                              {4, 1, false}})
    ExpectCallReads("finisher " + std::to_string(finisher) + ", fold " + std::to_string(kind),
                    convert("DEVAC_BookletTray"), fold,
                    {.items = With(booklet, {{807, finisher}, {4097, kind}}), .answer = 1, .counts = {1},
                     .after = {{4097, reset ? 0 : kind}, {1062, reset ? 15 : 20}}});
  const std::vector<DWORD> targets = {266, 4097, 497};
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 3}, {266, 12}, {4097, 2}, {497, 1}},
       Then(Written(Then(Then({793}, targets), {807, 4097}), targets), {807}), {{266, 23}, {4097, 0}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 4}, {266, 12}, {4097, 3}, {497, 1}},
       Written(Then(Then({793}, targets), {807, 807, 4097}), targets), {{266, 1}, {4097, 0}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 4}, {266, 12}, {4097, 5}, {497, 1}},
       Then(Then({793}, targets), {807, 807, 4097}), {{266, 12}, {4097, 5}, {497, 1}}},
  });
  Close();
}

// The booklet-tray correction asks the finisher kind once, whichever kind it is, then takes that kind's rows.
TEST_F(GrivoltPL2Options, BookletTrayAsksTheFinisherOnce) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* booklet = ConverterNamed(h->object->deviceConverters, "DEVAC_BookletTray");
  ASSERT_NE(booklet, nullptr);
  const std::vector<Item> items = {{794, 0}, {266, 12}, {320, 11}, {326, 2056}, {4112, 2}, {4097, 5}, {1062, 50}};
  // Finisher kind, its reads, and the output bin, staple position, folding and booklet sheets after.
  for (const auto& [kind, reads, bin, staple, fold, sheets] :
       {std::tuple{3, 1, 23, 0, 0, 15}, {4, 1, 1, 0, 0, 15}, {0, 1, 12, 11, 5, 50}, {2, 1, 12, 11, 5, 50},
        {kAbsent, 0, 12, 11, 5, 50}})
    ExpectCallReads("finisher " + std::to_string(kind), [&](CAttrSet* set) { return booklet->Convert(0, nullptr, set); },
                    {{"finisher", {807}}},
                    {.items = With(items, {{807, kind}}), .answer = 1, .counts = {reads},
                     .after = {{266, bin}, {320, staple}, {4097, fold}, {1062, sheets}}});
  Close();
}

}  // namespace
