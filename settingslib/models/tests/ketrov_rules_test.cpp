#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/lorvan_drivers.h"
#include "settingslib/catalogue/talmeq_drivers.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/catalogue/tolvar_drivers.h"
#include "settingslib/models/tests/ketrov_items.h"
#include "settingslib/models/tests/job_owner_reads.h"
#include "settingslib/models/tests/lorvan_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/talmeq_items.h"
#include "settingslib/models/tests/tembrol_items.h"
#include "settingslib/models/tests/tolvar_items.h"

namespace {

using namespace modeltest;

using KetrovRules = KetrovTest;

TEST_F(KetrovRules, PrintTypeOutputSelectionAndOversize) {
  RunRules({
      {"PrintType:SamplePrint", {}, "PRINTTYPEtoCOPIES"},
      {"PrintType:SamplePrint,Copies:2", {{18, 1}}, ""},
      {"PrintType:Yes", {}, ""},
      {"PrintType:SamplePrint", {{12, kAbsent}}, "PRINTTYPEtoCOPIES"},
      {"OHPInsertSheet:Yes,Copies:3", {}, "OHPPRINTtoCOPIES"},
      {"OHPInsertSheet:Yes", {{4102, 3}}, ""},
      {"Copies:3", {}, ""},
      {"Copies:3", {{481, 2}}, "OHPPRINTtoCOPIES"},  // a value no row names
      {"Copies:1", {{807, 10}, {265, 4}, {388, 84}, {444, 0}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:1", {{807, 10}, {265, 4}, {388, 84}, {444, 2}}, ""},
      {"Copies:1", {{807, 7}, {265, 4}, {388, 84}, {444, 0}}, ""},
      {"Copies:1", {{807, 7}, {265, 4}, {388, 9}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:1", {{807, 0}, {265, 4}, {388, 9}, {444, 1}}, ""},
      {"Copies:1", {{807, 7}, {4102, 26}, {444, 14}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"Copies:1", {{4102, 26}, {444, 14}}, ""},
      {"Copies:1", {{807, 10}, {4102, 84}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"FaceCover:Yes,FaceCoverTray:Tray5", {{807, 10}, {388, 85}, {444, 0}}, "COVERtoOUTBINtoPAPERTYPE"},
      {"InsertSheetCover:Yes,InsertSheetTray:MSI", {{807, 16}, {388, 3}, {444, 1}}, "COVERtoOUTBINtoPAPERTYPE"},
      {"FaceCover:Yes,FaceCoverTray:Tray1", {{807, 10}, {388, 85}, {444, 0}}, ""},
      {"FaceCoverTray:Tray5", {{807, 10}, {388, 85}, {444, 0}}, ""},
      {"Copies:1", {{8, 270}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, {262, 8}, {8194, 1}}, ""},
      {"Copies:1", {{8, 427}, {807, 0}, {265, 4}, {388, 1}}, ""},
      {"Copies:1", {{8, 427}, {265, 4}, {388, 1}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 261}, {807, 10}, {780, 1}, {8194, 1}}, ""},
      {"Copies:1", {{8, 261}, {807, 10}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
  });
}

TEST_F(KetrovRules, TraysForThePrintedSize) {
  RunRules({
      {"Copies:1", {{8, 70}, {265, 4}}, ""},
      {"Copies:1", {{8, 70}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 70}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 9}, {8, 70}, {265, 1}}, ""},
      {"Copies:1", {{8, 260}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 260}, {265, 3}}, ""},
      {"Copies:1", {{8, 260}, {265, 5}}, ""},  // no column
      {"Copies:1", {{8, 9}, {265, 262}}, ""},  // a size outside the list
      {"Copies:1", {{8, 12}, {265, 262}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 70}, {265, 4}, {389, 1}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {389, 1}, {481, 1}}, "PAPERSIZEtoOHPINSERTSHEETBIN"},
      // Allowed by the size; the transparencies' own type then refuses "Tray5" for the sheets.
      {"Copies:1", {{8, 70}, {265, 4}, {388, 3}, {389, 4}, {481, 1}}, "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"Copies:1", {{8, 70}, {265, 4}, {404, 1}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"Copies:1", {{8, 70}, {265, 4}, {404, 0}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {404, 1}, {407, 7}}, ""},  // no column for "Auto"
      {"Copies:1", {{8, 70}, {265, 4}, {405, 1}, {408, 3}}, "PAPERSIZEtoBACKCOVERTRAY"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 1}, {406, 1}}, "PAPERSIZEtoINSERTSHEETTRAY"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 1}, {406, 1}, {409, 4}, {415, 2}}, ""},
      {"Copies:1", {{406, 1}, {409, 11}, {415, 2}}, ""},
      {"Copies:1", {{8, 260}, {265, 3}, {406, 1}}, "PAPERSIZEtoINSERTSHEETTRAY"},
      {"Copies:1", {{8, 260}, {265, 3}, {406, 1}, {409, 3}, {415, 2}}, ""},
      {"Copies:1", {{406, kAbsent}}, "PAPERSIZEtoINSERTSHEETTRAY"},
  });
}

TEST_F(KetrovRules, DuplexPaperTypesBinsAndOversize) {
  RunRules({
      {"Copies:1", {{8, 70}, {265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{262, 9}, {8, 70}, {16, 2}}, ""},
      {"Copies:1", {{262, 70}, {265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 20}, {265, 4}, {388, 26}}, ""},
      {"Copies:1", {{8, 20}, {265, 4}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 20}, {265, 5}}, "PAPERSIZEtoPAPETYPE"},  // the automatic selection's type decides
      {"Copies:1", {{8, 20}, {265, 5}, {4102, 85}}, ""},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 26}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{262, 427}, {265, 4}, {388, 84}, {807, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{265, kAbsent}}, "OUTPUTSELECTtoPAPERTYPE"},  // an input missing
      {"Copies:1", {{807, 7}, {8, 260}, {265, 3}, {266, 23}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:1", {{807, 7}, {8, 70}, {265, 4}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:1", {{807, 16}, {8, 260}, {265, 3}, {266, 23}}, ""},
      {"Copies:1", {{807, 10}, {8, 70}, {265, 4}, {266, 23}}, ""},
      {"Copies:1", {{807, 0}, {262, 427}, {265, 4}, {388, 1}, {266, 15}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:1", {{807, 5}, {262, 427}, {265, 4}, {388, 1}, {266, 15}}, ""},
      {"Copies:1", {{8, 270}, {262, 8}}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"Copies:1", {{8, 261}, {262, 8}, {807, 10}}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"Copies:1", {{8, 261}, {262, 8}, {807, 10}, {780, 1}}, ""},
      {"Copies:1", {{8, 427}, {262, 8}, {807, 0}}, ""},
      {"Copies:1", {{265, 4}, {388, 22}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 22}, {16, 1}}, ""},
      {"Copies:1", {{265, 1}, {388, 22}, {16, 3}}, ""},
      {"Copies:1", {{4102, 73}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{4102, 84}, {16, 2}}, ""},
  });
}

// A class built on Ketrov whose cover-tray helper always answers that a cover comes from "Tray5": the inherited
// rule asks it.
class CKetrovCoversFromTray5 : public CQvDdmKetrov {
 public:
  using CQvDdmKetrov::CQvDdmKetrov;
  int LO_CSR_COVERBINtoCOVERTYPE(CAttrSet*, std::unique_ptr<CConstraintRule> scratch, int, int, int) override {
    scratch.reset();
    return 0;
  }
};

class KetrovDerived : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CKetrovCoversFromTray5>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "6.8.0.15", 100, 1019, 1360);
    startItems = KetrovItems;
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }
  std::unique_ptr<InstallUnregistered<CKetrovCoversFromTray5>> model_;
};

TEST_F(KetrovDerived, InheritedRulesAskTheDerivedHelper) {
  RunRules({
      {"Copies:1", {{807, 10}, {388, 85}, {444, 0}}, "COVERtoOUTBINtoPAPERTYPE"},
      {"Copies:1", {{807, 10}, {388, 85}, {444, 2}}, ""},
  });
}

// ---- device options: the device rules checked, then the device converters run over the working set and it
// is stored.
class KetrovDevice : public KetrovTest {};

TEST_F(KetrovDevice, DeviceRulesRefuseOptionsThePrinterCannotHave) {
  RunOptionCases({
      {"booklet tray without a finisher", {{807, 0}, {794, 1}, {1058, 0}, {8, 12}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"folded-paper tray with finisher 7", {{807, 7}, {793, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"both trays with finisher 16", {{794, 1}, {793, 1}}, 1},
      {"inner tray with finisher 7", {{807, 7}, {798, 1}}, 0, {}, "EXIT2toFINISHER"},
      {"inner tray without a finisher", {{807, 0}, {798, 1}, {1058, 0}}, 1},
      {"punch unit with finisher 10", {{807, 10}, {1058, 4}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"job owner without a name", {{1031, 7}, {1068, 0}}, 0, {}, "JobOwnerName"},
      {"job owner with a name", {{1031, 7}, {1068, 0}}, 1, {}, "", {{1025, "Owner"}}},
      {"user job owner without a name", {{1082, 7}, {1069, 0}}, 0, {}, "JobOwnerName"},
      {"job owner without its name text", {{1031, 7}, {1068, 0}, {1025, kAbsent}}, 1},
      {"job-end mail without an address", {{1050, 1}}, 0, {}, "JOBENDREPORTtoJOBREPORTMAILADDRESS"},
      {"job-end mail with an address", {{1050, 1}}, 1, {}, "", {{1051, "ops@example.com"}}},
      {"finisher type missing", {{807, kAbsent}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
  });
}

// The job-owner rule asks each name before its row.
TEST_F(KetrovDevice, JobOwnerRuleReadsEachNameBeforeItsRow) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "DEVCSR_JobOwnerName");
  ASSERT_NE(rule, nullptr);
  ExpectJobOwnerReads(*rule);
  Close();
}

TEST_F(KetrovDevice, DeviceConvertersBringTheSettingsInLine) {
  RunOptionCases({
      {"size group 1 refuses 8X10", {{804, 1}, {8, 259}, {327, 0}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"size group 2 refuses an output size", {{804, 2}, {262, 43}}, 1, {{262, 267}, {8, 9}}},
      {"no size group", {{804, 7}, {8, 259}}, 1, {{8, 259}}},
      {"8K/16K kind 0 refuses the wide sizes",
       {{804, 2}, {8, 282}, {326, 1542}, {437, 2}, {344, 771}},
       1,
       {{8, 9}, {327, 8}, {437, 0}, {326, 0}, {344, 0}}},
      {"8K/16K kind 1 refuses an output size",
       {{804, 2}, {806, 1}, {262, 258}, {326, 259}, {344, 771}},
       1,
       {{262, 267}, {326, 0}, {344, 0}}},
      {"long paper unsupported", {{8, 428}, {262, 429}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"long output with a finisher", {{804, 1}, {9502, 1}, {8, 428}, {262, 429}}, 1, {{8, 428}, {262, 267}}},
      {"no high-capacity tray",
       {{265, 11}, {4102, 26}, {389, 11}, {481, 1}, {4116, 11}},
       1,
       {{265, 7}, {4102, 48}, {389, 7}, {481, 0}, {4116, 0}}},
      {"with the high-capacity tray", {{810, 1}, {265, 11}, {4102, 26}}, 1, {{265, 11}, {4102, 26}}},
      {"colour restricted", {{1106, 1}, {293, 3}, {977, 1}}, 1, {{270, 1}, {293, 2}, {977, 0}}},
      {"no inner tray", {{807, 0}, {1058, 0}, {266, 25}, {444, 13}}, 1, {{266, 1}, {444, 0}}},
      {"punch unit 4 with four holes", {{1058, 4}, {445, 1}, {344, 771}}, 1, {{445, 0}, {344, 771}}},
      {"punch unit 2 with four holes", {{445, 1}}, 1, {{445, 1}}},
      {"no punch unit", {{1058, 0}, {445, 2}, {344, 771}}, 1, {{445, 0}, {344, 0}}},
      {"no booklet tray: it clears the folding first",
       {{266, 20}, {4097, 3}, {497, 1}},
       1,
       {{266, 24}, {4097, 0}, {497, 0}}},
      {"no booklet tray", {{266, 21}, {4112, 2}, {4097, 5}}, 1, {{266, 24}, {4112, 0}, {4097, 0}}},
      {"no folded-paper tray", {{794, 1}, {266, 20}, {4097, 3}, {497, 1}}, 1, {{266, 23}, {4097, 0}, {497, 0}}},
      {"empty confidential user name", {{334, 2}}, 1, {{334, 0}}, "", {{1033, ""}}},
      {"empty confidential user name, delayed print", {{334, 4}}, 1, {{334, 4}}, "", {{1033, ""}}},
      {"no finisher",
       {{807, 0}, {1058, 0}, {266, 23}, {444, 14}, {326, 259}, {344, 771}},
       1,
       {{266, 1}, {444, 0}, {326, 0}, {344, 0}}},
      {"finisher 10, mixed staple on portrait A4",
       {{807, 10}, {1058, 0}, {266, 24}, {326, 1542}, {344, 771}, {444, 2}},
       1,
       {{266, 12}, {326, 1542}, {344, 0}, {444, 0}}},
      {"finisher 10, mixed staple on portrait A3", {{807, 10}, {1058, 0}, {8, 8}, {326, 1542}}, 1, {{326, 0}}},
      {"finisher 7, output tray with a punch position",
       {{807, 7}, {266, 23}, {344, 257}, {444, 14}},
       1,
       {{266, 12}, {444, 0}, {4097, 0}}},
      {"finisher 7, folio folded outside", {{807, 7}, {4097, 4}, {4099, 1}}, 1, {{4097, 0}}},
      {"finisher 10 without a side tray", {{807, 10}, {1058, 0}, {8, 260}, {388, 85}}, 1, {{262, 9}, {388, 0}}},
      {"no side tray", {{266, 15}, {444, 2}}, 1, {{266, 1}, {444, 0}}},
  });
}

// Without the high-capacity tray each choice of it is tested in turn and its fallback written on its own, the
// interleaving-sheet tray with its sheets; nothing to change writes nothing.
TEST_F(KetrovDevice, HighCapacityTrayCorrectionTakesEachChoiceOnItsOwn) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> trays = {265, 407, 408, 409, 481, 389, 4116, 4102};
  const auto items = [](LONG source, LONG front, LONG back, LONG insert, LONG ohp, LONG separator, LONG aps) {
    return std::vector<Item>{{810, 0},   {265, source}, {407, front},    {408, back},
                             {409, insert}, {481, 1},   {389, ohp},      {4116, separator}, {4102, aps}};
  };
  const auto w = WriteReads(trays);
  const struct {
    std::vector<Item> items;
    std::vector<DWORD> reads;
    std::vector<Item> after;
  } cases[] = {
      {items(11, 11, 11, 11, 11, 11, 26),
       Joined({{810}, trays, {265}, w, {407}, w, {408}, w, {409}, w, {389}, w, {4116}, w, {4102}, w}),
       {{265, 7}, {407, 1}, {408, 1}, {409, 1}, {481, 0}, {389, 7}, {4116, 0}, {4102, 48}}},
      {items(11, 2, 2, 2, 7, 0, 0), Joined({{810}, trays, {265}, w, {407, 408, 409, 389, 4116, 4102}}),
       {{265, 7}, {407, 2}, {481, 1}, {389, 7}}},
      {items(2, 11, 2, 2, 7, 0, 0), Joined({{810}, trays, {265, 407}, w, {408, 409, 389, 4116, 4102}}),
       {{265, 2}, {407, 1}, {408, 2}}},
      {items(2, 2, 2, 2, 11, 0, 0), Joined({{810}, trays, {265, 407, 408, 409, 389}, w, {4116, 4102}}),
       {{265, 2}, {409, 2}, {481, 0}, {389, 7}, {4116, 0}}},
      {items(2, 2, 2, 2, 7, 0, 26), Joined({{810}, trays, {265, 407, 408, 409, 389, 4116, 4102}, w}),
       {{389, 7}, {481, 1}, {4102, 48}}},
      {items(2, 2, 2, 2, 7, 0, 0), Joined({{810}, trays, {265, 407, 408, 409, 389, 4116, 4102}}),
       {{265, 2}, {407, 2}, {408, 2}, {409, 2}, {481, 1}, {389, 7}, {4116, 0}, {4102, 0}}},
  };
  for (const auto& c : cases)
    RunDeviceConverterReads(*h->object, {{"DEVAC_OptionHCFSelect", c.items, c.reads, c.after}});
  Close();
}

// ---- the rule helpers

class KetrovHelpers : public KetrovTest {
 protected:
  void SetUp() override {
    KetrovTest::SetUp();
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(Ketrov(), nullptr);
  }
  std::unique_ptr<CAttrSet> Set(const std::vector<Item>& items) {
    auto set = std::make_unique<CAttrSet>(true);
    for (const Item& i : items) set->Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    return set;
  }
  std::unique_ptr<CConstraintRule> Scratch() { return std::make_unique<CConstraintRule>(*h->object, ""); }
};

TEST_F(KetrovHelpers, PositionMasksByEffectiveSize) {
  using Slot = int (CQvDdmKetrov::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int, int, int);
  const Slot staple = &CQvDdmKetrov::LO_CSR_PAPERSIZEtoSTAPLEPOSITION;
  const Slot stapleA = &CQvDdmKetrov::LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A;
  const Slot punch = &CQvDdmKetrov::LO_CSR_PAPERSIZEtoPUNCHPOSITION;
  struct Case {
    const char* what;
    Slot slot;
    std::vector<Item> items;
    int mask;
  } cases[] = {
      {"A4 at its size", staple, {{8, 9}, {262, 267}}, 35},
      {"output A4 on A3", staple, {{8, 8}, {262, 9}}, 35},
      {"A5", staple, {{8, 11}, {262, 267}}, 0},
      {"a user size on A5 output", staple, {{8, 264}, {262, 11}}, 35},
      {"12X18 with finisher 16", staple, {{8, 9}, {262, 260}, {807, 16}}, 32},
      {"12X18 with finisher 7", staple, {{8, 9}, {262, 260}, {807, 7}}, 0},
      {"8X10 without a finisher type", staple, {{8, 259}, {262, 267}}, 1},
      {"output size missing", staple, {{8, 9}}, 0},
      {"A4, finisher 10", stapleA, {{8, 9}, {262, 267}}, 3},
      {"A4Cover, finisher 10", stapleA, {{8, 281}, {262, 267}}, 0},
      {"a user size, finisher 10", stapleA, {{8, 301}, {262, 267}}, 35},
      {"A4 with three holes", punch, {{8, 9}, {262, 267}, {445, 2}}, 1},
      {"8.5X14 with four holes", punch, {{8, 5}, {262, 267}, {445, 1}}, 0},
      {"8X10 with two holes, finisher 7", punch, {{8, 259}, {262, 267}, {445, 0}, {807, 7}}, 1},
      {"8X10 with two holes, finisher 16", punch, {{8, 259}, {262, 267}, {445, 0}, {807, 16}}, 3},
      {"a user size with four holes", punch, {{8, 287}, {262, 267}, {445, 1}}, 3},
      {"output A4 on a user size", punch, {{8, 287}, {262, 9}, {445, 1}}, 1},
      {"a hole count no column names", punch, {{8, 9}, {262, 267}, {445, 5}}, 0},
  };
  for (const Case& c : cases) {
    auto set = Set(c.items);
    EXPECT_EQ((Ketrov()->*c.slot)(set.get(), Scratch(), 0, 0, 0), c.mask) << c.what;
    EXPECT_EQ((Ketrov()->*c.slot)(set.get(), nullptr, 0, 0, 0), 0) << c.what << " without a scratch rule";
  }
}

// The "8X10" and "12X18" rows by the finisher type are only for a paper size that is not a user size: a user size
// ends at its own row, also when that row's hole count matches no column, without reading the finisher type.
TEST_F(KetrovHelpers, UserSizeMasksEndBeforeTheFinisherRows) {
  using Slot = int (CQvDdmKetrov::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int, int, int);
  const Slot staple = &CQvDdmKetrov::LO_CSR_PAPERSIZEtoSTAPLEPOSITION;
  const Slot punch = &CQvDdmKetrov::LO_CSR_PAPERSIZEtoPUNCHPOSITION;
  const struct {
    const char* what;
    Slot slot;
    std::vector<Item> items;
    int mask;
    long finisherReads;
  } cases[] = {
      {"punch: a user size, a hole count no column names", punch, {{8, 287}, {262, 267}, {445, 5}, {807, 16}}, 0, 0},
      {"punch: a user size on 8X10 output, no column", punch, {{8, 264}, {262, 259}, {445, 3}, {807, 16}}, 0, 0},
      {"punch: a user size with two holes", punch, {{8, 287}, {262, 267}, {445, 0}, {807, 16}}, 3, 0},
      {"punch: 8X10 with three holes, finisher 16", punch, {{8, 259}, {262, 267}, {445, 2}, {807, 16}}, 1, 1},
      {"punch: 8X10 with two holes, finisher 7", punch, {{8, 259}, {262, 267}, {445, 0}, {807, 7}}, 1, 1},
      {"punch: 12X18, a hole count no column names", punch, {{8, 260}, {262, 267}, {445, 5}, {807, 16}}, 0, 1},
      {"staple: a user size on 8X10 output", staple, {{8, 264}, {262, 259}, {807, 16}}, 35, 0},
      {"staple: A5, finisher 16", staple, {{8, 11}, {262, 267}, {807, 16}}, 0, 1},
  };
  for (const auto& c : cases) {
    int mask = -1;
    const std::vector<DWORD> reads = ReadsOf(
        c.items, [&](CAttrSet* set) { return (Ketrov()->*c.slot)(set, Scratch(), 0, 0, 0); }, &mask);
    EXPECT_EQ(mask, c.mask) << c.what;
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 807u), c.finisherReads) << c.what;
  }
}

TEST_F(KetrovHelpers, CoverTraysPortraitAndPositions) {
  struct CoverCase {
    std::vector<Item> items;
    int result;
  } covers[] = {
      {{{404, 1}, {407, 4}, {405, 0}, {406, 0}}, 0},
      {{{404, 1}, {407, 1}, {405, 0}, {406, 0}}, 1},
      {{{404, 0}, {405, 0}, {406, 0}, {407, 4}, {408, 4}, {409, 4}}, 1},
      {{{406, 1}, {409, 4}, {404, 0}, {405, 0}}, 0},
      {{{407, 4}}, 0},  // an absent on-attribute counts as on
  };
  for (const CoverCase& c : covers) {
    auto set = Set(c.items);
    EXPECT_EQ(Ketrov()->LO_CSR_COVERBINtoCOVERTYPE(set.get(), Scratch(), 0, 0, 0), c.result);
    EXPECT_EQ(Ketrov()->LO_CSR_COVERBINtoCOVERTYPE(set.get(), nullptr, 0, 0, 0), c.result);
  }
  // Each on-item read once, and its tray only when the item is on, until the answer is known.
  const struct {
    std::vector<Item> items;
    std::vector<DWORD> reads;
  } coverReads[] = {
      {{{404, 1}, {407, 4}, {405, 1}, {408, 4}, {406, 1}, {409, 4}}, {404, 407}},
      {{{404, 0}, {407, 4}, {405, 1}, {408, 1}, {406, 0}, {409, 4}}, {404, 405, 408, 406}},
  };
  for (const auto& c : coverReads)
    EXPECT_EQ(ReadsOf(c.items, [&](CAttrSet* set) { return Ketrov()->LO_CSR_COVERBINtoCOVERTYPE(set, nullptr, 0, 0, 0); }),
              c.reads);
  // The portrait flag, from a flag that starts at 7.
  RunHookFlags(
      {
          {{{7, 1}, {295, 2}}, 0}, {{{7, 2}, {295, 2}}, 1}, {{{7, 1}, {295, 9}}, 1},
          {{{295, 16}}, 0},        {{{7, 1}, {295, 6}}, 7},
      },
      [&](CAttrSet* set, int* flag) { return Ketrov()->LO_CSR_IS_PAPER_IN_PORTRAIT(set, Scratch(), flag, 0, 0); });
  // The pages per sheet first, then the orientation, each once, whatever the pages.
  for (LONG pages : {1, 2, 6}) {
    int flag = 0;
    EXPECT_EQ(ReadsOf({{7, 1}, {295, pages}},
                      [&](CAttrSet* set) { return Ketrov()->LO_CSR_IS_PAPER_IN_PORTRAIT(set, Scratch(), &flag, 0, 0); }),
              (std::vector<DWORD>{295, 7}))
        << pages;
  }
  struct PositionCase {
    std::vector<Item> items;
    int staple, punch;
  } positions[] = {
      {{{326, 257}, {344, 514}}, 0, 0},
      {{{326, 771}, {344, 771}}, 1, 1},
      {{}, 1, 1},
  };
  for (const PositionCase& c : positions) {
    auto set = Set(c.items);
    int staple = 9, punch = 9;
    EXPECT_EQ(Ketrov()->LO_CSR_INPUTBINtoSTAPLEPOSITION(set.get(), nullptr, &staple, 0, 0), 1);
    EXPECT_EQ(Ketrov()->LO_CSR_INPUTBINtoPUNCHPOSITION(set.get(), Scratch(), &punch, 0, 0), 1);
    EXPECT_EQ(staple, c.staple);
    EXPECT_EQ(punch, c.punch);
  }
}

// The tray staple flag reads the pages per sheet, the staple position and the orientation, each once, in that
// order; the position alone decides.
TEST_F(KetrovHelpers, TrayStapleFlagReadsPagesPositionAndOrientation) {
  const struct {
    std::vector<Item> items;
    int flag;
    std::vector<DWORD> reads;
  } stapleReads[] = {
      {{{7, 1}, {295, 2}, {326, 257}}, 0, {295, 326, 7}},
      {{{7, 2}, {295, 1}, {326, 260}}, 1, {295, 326, 7}},
      {{{7, 1}, {326, 514}}, 0, {326, 7}},
      {{{295, 4}}, 1, {295}},
  };
  for (const auto& c : stapleReads) {
    int flag = 9;
    EXPECT_EQ(ReadsOf(c.items,
                      [&](CAttrSet* set) {
                        return Ketrov()->LO_CSR_INPUTBINtoSTAPLEPOSITION(set, Scratch(), &flag, 0, 0);
                      }),
              c.reads);
    EXPECT_EQ(flag, c.flag);
  }
}

TEST_F(KetrovHelpers, MarginsByPaperNameAndUserForms) {
  RunMarginCases({
      {"A4", {0, 0, 0, 0}, 1},          {"A4", {500, 500, 500, 500}, 1}, {"a4", {500, 500, 500, 500}, 1},
      {"A4", {501, 0, 0, 0}, 0},        {"A4", {0, 0, 0, -1}, 0},        {"A6", {500, 0, 500, 0}, 1},
      {"Monarch", {500, 0, 484, 0}, 0}, {"LongB", {0, 500, 0, 500}, 1}, {"JENVCHOU4", {450, 0, 449, 0}, 1},
      {"User3", {0, 0, 0, 0}, 0},       {"User21", {0, 0, 0, 0}, 0},    {"User0", {0, 0, 0, 0}, 0},
      {"Letter", {0, 0, 0, 0}, 0},
  });
  for (auto [code, index] : std::initializer_list<std::pair<LONG, int>>{{0, -1}, {10001, -1}, {1, 0}, {256, 0},
                                                                        {10000, 0}})
    EXPECT_EQ(Ketrov()->GetUserFormIndex(code), index) << code;
}

// The staple rule tries its rows without a staple first and reads the finisher only when none matches, once,
// before it asks the mask for the other rows.
TEST_F(KetrovRules, StapleRuleReadsTheFinisherAfterItsFirstRows) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSIZEtoSTAPLEPOSITION");
  ASSERT_NE(rule, nullptr);
  const struct {
    LONG staple, finisher;
    int answer;
    std::vector<DWORD> reads;  // the 326 and 807 reads
  } cases[] = {
      {0, 10, 1, {326, 326}},
      {1799, 7, 1, {326, 326, 326, 326}},
      {259, 10, 1, {326, 326, 326, 326, 807, 326, 326, 326}},
      {259, 7, 1, {326, 326, 326, 326, 807, 326, 326, 326}},
      {515, 10, 1, {326, 326, 326, 326, 807, 326, 326, 326, 326, 326}},
      {515, 7, 1, {326, 326, 326, 326, 807, 326, 326, 326, 326, 326}},
  };
  for (const auto& c : cases) {
    int answer = -1;
    const std::vector<DWORD> reads = ReadsOf({{326, c.staple}, {807, c.finisher}, {8, 9}, {262, 267}},
                                             [&](CAttrSet* set) { return rule->Check(set); }, &answer);
    std::vector<DWORD> kept;
    for (DWORD id : reads)
      if (id == 326 || id == 807) kept.push_back(id);
    EXPECT_EQ(kept, c.reads) << c.staple << " " << c.finisher;
    EXPECT_EQ(answer, c.answer) << c.staple << " " << c.finisher;
  }
  Close();
}

// The folding rule reads the folding once before its rows, and the finisher only when none of the rows for every
// finisher matches.
TEST_F(KetrovRules, FoldingRuleReadsTheFinisherAfterItsFirstRows) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_FOLDINGtoPAPERSIZE");
  ASSERT_NE(rule, nullptr);
  const struct {
    LONG output, folding, finisher;
    int answer;
    std::vector<DWORD> reads;  // the 4097 and 807 reads
  } cases[] = {
      {9, 4, 16, 1, {4097, 4097, 4097}},
      {9, 0, 16, 1, {4097, 4097}},
      {13, 4, 16, 1, {4097, 4097, 807, 4097}},
      {13, 4, 7, 0, {4097, 4097, 807}},
  };
  for (const auto& c : cases) {
    int answer = -1;
    const std::vector<DWORD> reads =
        ReadsOf({{262, c.output}, {8, 9}, {4097, c.folding}, {807, c.finisher}},
                [&](CAttrSet* set) { return rule->Check(set); }, &answer);
    std::vector<DWORD> kept;
    for (DWORD id : reads)
      if (id == 4097 || id == 807) kept.push_back(id);
    EXPECT_EQ(kept, c.reads) << c.output << " " << c.folding << " " << c.finisher;
    EXPECT_EQ(answer, c.answer) << c.output << " " << c.folding << " " << c.finisher;
  }
  Close();
}

// A named rule's case through ExpectCallReads: its items, answer and the counts of the tallied items.
struct NamedRuleReads {
  const char* rule;
  CallReadsCase reads;
};
void RunNamedRuleReads(CDrvQvBase& object, const std::vector<ReadTally>& tallies,
                       const std::vector<NamedRuleReads>& cases) {
  for (const NamedRuleReads& c : cases) {
    CConstraintRule* rule = RuleNamed(object, c.rule);
    EXPECT_NE(rule, nullptr) << c.rule;
    ExpectCallReads(c.rule, [rule](CAttrSet* set) { return rule ? rule->Check(set) : -1; }, tallies, c.reads);
  }
}

// The folding rules over the paper type try the rows of every finisher type first; the finisher type is read
// once, only when none of them matched, before the rows of "Thick" and "SuperThick".
TEST_F(KetrovRules, FoldingPaperTypeRulesReadTheFinisherBeforeTheThickRows) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> cover = {{404, 1}, {407, 4}};
  const auto with = [](std::vector<Item> items, const std::vector<Item>& more) {
    items.insert(items.end(), more.begin(), more.end());
    return items;
  };
  RunNamedRuleReads(*h->object, {{"807", {807}}}, {
      {"CSR_FOLDINGtoPAPERTYPE", {{{265, 4}, {388, 56}, {4097, 2}, {807, 7}}, 1, {0}}},
      {"CSR_FOLDINGtoPAPERTYPE", {{{265, 4}, {388, 12}, {4097, 4}, {807, 7}}, 0, {0}}},
      {"CSR_FOLDINGtoPAPERTYPE", {{{265, 4}, {388, 1}, {4097, 4}, {807, 7}}, 1, {1}}},
      {"CSR_FOLDINGtoPAPERTYPE", {{{265, 4}, {388, 2}, {4097, 4}, {807, 10}}, 0, {1}}},
      {"CSR_FOLDINGtoPAPERTYPE", {{{265, 4}, {388, 0}, {4097, 4}, {807, 10}}, 1, {1}}},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{{265, 7}, {4102, 36}, {4097, 5}, {807, 10}}, 1, {0}}},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{{265, 7}, {4102, 40}, {4097, 5}, {807, 7}}, 0, {0}}},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{{265, 7}, {4102, 2}, {4097, 5}, {807, 7}}, 1, {1}}},
      {"CSR_COVERBINtoFOLDING", {with({{388, 12}, {4097, 4}, {807, 7}}, cover), 0, {0}}},
      {"CSR_COVERBINtoFOLDING", {with({{388, 1}, {4097, 4}, {807, 16}}, cover), 0, {1}}},
      {"CSR_COVERBINtoFOLDING", {{{388, 1}, {4097, 4}, {807, 16}, {404, 0}, {405, 0}, {406, 0}}, 1, {0}}},
  });
  Close();
}

// The output-selection rules try the blocks of the finisher types 10, 7 and 16 in turn: each block asks the
// finisher type when it is reached, that is when the blocks before it matched no row.
TEST_F(KetrovRules, OutputSelectionRulesAskTheFinisherAtEachBlockReached) {
  ASSERT_NE(Open(), nullptr);
  RunNamedRuleReads(*h->object, {{"807", {807}}}, {
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{{265, 4}, {388, 84}, {444, 0}, {807, 10}}, 0, {1}}},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{{265, 4}, {388, 9}, {444, 1}, {807, 10}}, 1, {3}}},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{{265, 4}, {388, 9}, {444, 1}, {807, 7}}, 0, {2}}},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{{265, 1}, {388, 9}, {444, 1}, {807, 7}}, 1, {3}}},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{{265, 4}, {388, 3}, {444, 1}, {807, 16}}, 0, {3}}},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{{265, 7}, {4102, 84}, {444, 0}, {807, 10}}, 1, {1}}},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{{265, 7}, {4102, 9}, {444, 14}, {807, 10}}, 1, {3}}},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{{265, 7}, {4102, 26}, {444, 14}, {807, 7}}, 0, {2}}},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{{388, 85}, {444, 0}, {807, 10}, {404, 1}, {407, 4}}, 0, {1}}},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{{388, 3}, {444, 1}, {807, 10}, {404, 1}, {407, 4}}, 1, {3}}},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", {{{388, 3}, {444, 1}, {807, 16}, {404, 0}, {405, 0}, {406, 0}}, 1, {0}}},
  });
  Close();
}

// The punch rules over the paper type read the finisher type only when none of their six common rows matched,
// before the rows of 29 and 30. The staple rules over the paper type go step by step, each step asking its items
// when reached: the staple position before the common rows; then the finisher type (10) and the staple position;
// otherwise the finisher type (7) and the staple position.
TEST_F(KetrovRules, PaperTypeFinishingRulesAskTheFinisherWhereTheirStepsReachIt) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> cover = {{404, 1}, {407, 4}};
  const std::vector<Item> noCover = {{404, 0}, {405, 0}, {406, 0}};
  const auto with = [](std::vector<Item> items, const std::vector<Item>& more) {
    items.insert(items.end(), more.begin(), more.end());
    return items;
  };
  RunNamedRuleReads(*h->object, {{"807", {807}}, {"326", {326}}}, {
      {"CSR_PUNCHtoPAPERTYPE", {{{265, 4}, {388, 56}, {344, 257}, {807, 7}}, 0, {0, 0}}},
      {"CSR_PUNCHtoPAPERTYPE", {{{265, 4}, {388, 29}, {344, 257}, {807, 7}}, 0, {1, 0}}},
      {"CSR_PUNCHtoPAPERTYPE", {{{265, 4}, {388, 29}, {344, 257}, {807, 10}}, 1, {1, 0}}},
      {"CSR_PUNCHtoAPSPAPERTYPE", {{{265, 7}, {4102, 3}, {344, 1542}, {807, 7}}, 0, {0, 0}}},
      {"CSR_PUNCHtoAPSPAPERTYPE", {{{265, 7}, {4102, 30}, {344, 771}, {807, 7}}, 0, {1, 0}}},
      {"CSR_COVERBINtoPUNCHPOSITION", {with({{388, 9}, {344, 514}, {807, 7}}, cover), 0, {0, 0}}},
      {"CSR_COVERBINtoPUNCHPOSITION", {with({{388, 30}, {344, 514}, {807, 7}}, cover), 0, {1, 0}}},
      {"CSR_COVERBINtoPUNCHPOSITION", {with({{388, 30}, {344, 514}, {807, 7}}, noCover), 1, {0, 0}}},
      {"CSR_OUTBINtoPAPERTYPE", {{{265, 4}, {388, 9}, {326, 774}, {807, 10}}, 0, {0, 1}}},
      {"CSR_OUTBINtoPAPERTYPE", {{{265, 4}, {388, 24}, {326, 774}, {807, 10}}, 0, {1, 2}}},
      {"CSR_OUTBINtoPAPERTYPE", {{{265, 4}, {388, 1}, {326, 774}, {807, 10}}, 1, {1, 2}}},
      {"CSR_OUTBINtoPAPERTYPE", {{{265, 4}, {388, 84}, {326, 774}, {807, 7}}, 0, {2, 2}}},
      {"CSR_OUTBINtoPAPERTYPE", {{{265, 4}, {388, 84}, {326, 0}, {807, 7}}, 1, {2, 2}}},
      {"CSR_OUTBINtoPAPERTYPE", {{{265, 4}, {388, 24}, {326, 0}, {807, 10}}, 1, {2, 2}}},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{{265, 7}, {4102, 29}, {326, 774}, {807, 16}}, 1, {2, 1}}},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{{265, 7}, {4102, 26}, {326, 774}, {807, 16}}, 0, {0, 1}}},
      {"CSR_COVERBINtoPAPERTYPE", {with({{388, 85}, {326, 259}, {807, 7}}, cover), 0, {2, 2}}},
      {"CSR_COVERBINtoPAPERTYPE", {with({{388, 26}, {326, 259}, {807, 7}}, noCover), 1, {0, 0}}},
  });
  Close();
}

// The cover and insert-sheet tray rules read the sheet's tray, then the interleaving sheets' tray, then the row.
TEST_F(KetrovRules, SheetTrayRulesReadTheirTrayBeforeTheOhpTray) {
  ASSERT_NE(Open(), nullptr);
  RunSheetTrayRuleReads(*h->object);
  Close();
}

// The transparency rule reads the paper type and the automatic selection's type, then tries the automatic
// tray's row and the bypass tray's row as rows are tried, each only when its type is no OHP.
TEST_F(KetrovRules, TransparencyRuleReadsItsRowsInOrder) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERTYPEtoOHPINSERTSHEET");
  ASSERT_NE(rule, nullptr);
  const struct {
    LONG source, paper, aps;
    int answer;
    std::vector<DWORD> reads;  // after the inputs and the two types
  } cases[] = {
      {7, 0, 0, 0, {265, 4102, 481}},
      {4, 0, 0, 0, {265, 265, 388, 481}},
      {4, 0, 3, 0, {265, 388, 481}},
      {1, 0, 0, 1, {265, 265}},
  };
  for (const auto& c : cases) {
    int answer = -1;
    const std::vector<DWORD> reads =
        ReadsOf({{265, c.source}, {388, c.paper}, {4102, c.aps}, {481, 1}},
                [&](CAttrSet* set) { return rule->Check(set); }, &answer);
    ASSERT_GE(reads.size(), 6u);
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + 6), (std::vector<DWORD>{265, 388, 4102, 481, 388, 4102}));
    EXPECT_EQ(std::vector<DWORD>(reads.begin() + 6, reads.end()), c.reads) << c.source << " " << c.aps;
    EXPECT_EQ(answer, c.answer) << c.source << " " << c.aps;
  }
  Close();
}

}  // namespace

namespace {

// The read orders of the later families' postcard, output bin and oversize rules.
struct PostcardReads {
  LONG output, source;
  std::vector<DWORD> reads;
};
struct BinReads {
  LONG paper, finisher;
  int answer;
  size_t finisherReads;
};
struct OversizeReads {
  const char* rule;
  DWORD other;
  LONG value, paper, finisher;
  std::vector<DWORD> reads;
};
struct ReadOrderFamily {
  std::string driver;
  const char* version;
  void (*items)();  // the items the printer starts from; none: the printer's own defaults
  std::vector<PostcardReads> postcard;
  std::vector<BinReads> outBin;
  std::vector<OversizeReads> oversize;
};

class LaterFamilyReads : public ModelTest {};

// The postcard rule reads the paper size and the output size on every check, then what names the paper type
// (Tembrol's the paper source and the type it names; Lorvan's the paper type alone). The output bin rule tests
// the finisher before each of its three blocks, in their order, and stops at the first row that matches. The
// oversize rules try the "A1", "A2" and "10X11" rows first, then read the finisher for the long papers, then the
// finisher and the side tray for "SRA3" and "12X18".
TEST_F(LaterFamilyReads, PostcardOutputBinAndOversizeRules) {
  const std::vector<BinReads> bins = {
      {9, 7, 1, 3}, {260, 7, 0, 1}, {43, 7, 0, 2}, {43, 16, 0, 2}, {427, 0, 0, 3}, {9, 0, 1, 3},
  };
  // `sideTray`: the reads of the last group's test when the finisher type is not the large one (Ketrov asks the
  // side tray there too, Tolvar only with the large finisher type).
  const auto oversize = [](LONG finisher, std::vector<DWORD> sideTray) {
    const auto reads = [&](std::vector<DWORD> head) {
      head.insert(head.end(), sideTray.begin(), sideTray.end());
      return head;
    };
    return std::vector<OversizeReads>{
        {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", 262, 267, 270, finisher, {8, 262, 8, 262}},
        {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", 262, 267, 9, 0, reads({8, 262, 8, 8, 8, 807})},
        {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", 262, 267, 9, 16, reads({8, 262, 8, 8, 8, 807, 8, 8, 8})},
        {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", 262, 267, 261, finisher, {8, 262, 8, 8, 8, 807, 8, 8, 8, 807, 780, 8, 262}},
        {"CSR_PAPERSIZEtoDISPLAYOVERSIZE", 8194, 0, 427, 7, {8, 8194, 8, 8, 8, 807, 8, 8194}},
        {"CSR_PAPERSIZEtoDISPLAYOVERSIZE", 8194, 0, 9, 7, reads({8, 8194, 8, 8, 8, 807, 8, 8, 8})},
    };
  };
  std::vector<BinReads> ketrovBins = bins;
  ketrovBins.push_back({260, 10, 0, 1});
  const ReadOrderFamily families[] = {
      {catalogue::KetrovDriverName(0), "6.8.0.15", KetrovItems,
       {{267, 4, {8, 262, 265, 388}}, {9, 7, {8, 262, 265, 4102}}}, ketrovBins, oversize(10, {807, 780})},
      {catalogue::TolvarDriverName(0), "6.10.0.9", TolvarItems,
       {{267, 4, {8, 262, 265, 388}}, {9, 7, {8, 262, 265, 4102}}}, bins, oversize(11, {807})},
      {catalogue::TalmeqDriverName(), "6.3.0.0", nullptr,
       {{267, 4, {8, 262, 265, 388}}, {9, 7, {8, 262, 265, 4102}}}, {}, {}},
      {catalogue::TembrolDriverName(), "6.2.3.0", nullptr,
       {{267, 4, {8, 262, 265, 388}}, {9, 4, {8, 262, 265, 388}}, {43, 7, {8, 262, 265, 4102}}}, {}, {}},
      {catalogue::LorvanDriverName(), "6.7.0.7", nullptr, {{267, 4, {8, 262, 388}}, {9, 7, {8, 262, 388}}}, {}, {}},
  };
  for (const ReadOrderFamily& f : families) {
    SCOPED_TRACE(f.driver);
    Install(f.driver, f.version, f.items);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const auto check = [&](const char* name) {
      CConstraintRule* rule = RuleNamed(*h->object, name);
      EXPECT_NE(rule, nullptr) << name;
      return [rule](CAttrSet* set) { return rule ? rule->Check(set) : -1; };
    };
    for (const PostcardReads& c : f.postcard)
      ExpectCallReads("CSR_PAPERSIZEtoPAPETYPE", check("CSR_PAPERSIZEtoPAPETYPE"), {},
                      {{{8, 43}, {262, c.output}, {265, c.source}, {388, 0}, {4102, 0}}, std::nullopt, {}, c.reads});
    for (const BinReads& c : f.outBin)
      ExpectCallReads("CSR_PAPERSIZEtoOUTBIN", check("CSR_PAPERSIZEtoOUTBIN"), {{"807", {807}}},
                      {{{262, 267}, {8, c.paper}, {266, 23}, {807, c.finisher}}, c.answer,
                       {static_cast<long>(c.finisherReads)}});
    for (const OversizeReads& c : f.oversize)
      ExpectCallReads(c.rule, check(c.rule), {},
                      {{{8, c.paper}, {c.other, c.value}, {807, c.finisher}, {780, 0}}, c.paper == 9 ? 1 : 0, {},
                       c.reads});
    Close();
  }
}

}  // namespace

namespace {

// The long-paper option reads the long-paper support once, then the sizes in the order of its steps; gathering
// the targets looks at each once, a write at each twice.
TEST_F(KetrovRules, LongPaperOptionReadsTheSupportBeforeTheSizes) {
  const std::vector<DWORD> paper = {8, 262, 327};
  auto reads = [](std::initializer_list<std::vector<DWORD>> parts) {
    std::vector<DWORD> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<std::pair<std::vector<Item>, std::vector<DWORD>>> cases = {
      {{{9502, 0}, {8, 428}, {262, 9}, {327, 0}, {807, 7}}, reads({paper, {9502, 8}, paper, paper, {262}})},
      {{{9502, 1}, {8, 9}, {262, 428}, {327, 0}, {807, 7}}, reads({paper, {9502, 807, 262}, paper, paper})},
      {{{9502, 1}, {8, 9}, {262, 428}, {327, 0}, {807, 0}}, reads({paper, {9502, 807}})},
  };
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* conv = ConverterNamed(h->object->deviceConverters, "DEVAC_LongPaperSupport");
  ASSERT_NE(conv, nullptr);
  for (const auto& [items, want] : cases) {
    int answer = -1;
    EXPECT_EQ(ReadsOf(items, [&](CAttrSet* set) { return conv->Convert(0, nullptr, set); }, &answer), want)
        << items.front().value << " " << items.back().value;
    EXPECT_EQ(answer, 1);
  }
}

}  // namespace

namespace {

// The finisher option reads the finisher type once; for type 10 the mixed-size staple is tested before the
// orientation and the paper size.
TEST_F(KetrovRules, FinisherOptionReadsTheTypeOnceAndTheStapleBeforeTheLayout) {
  auto reads = [](std::initializer_list<std::vector<DWORD>> parts) {
    std::vector<DWORD> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<DWORD> bins = {266, 444, 326, 344}, folds = {266, 444, 4097};
  const std::vector<Item> settings = {{266, 1}, {444, 0}, {326, 1542}, {344, 0}, {4097, 0}, {7, 2}, {8, 9}};
  const std::vector<std::pair<LONG, std::vector<DWORD>>> cases = {
      {0, reads({{807}, bins, {266, 444}, bins, bins})},
      {10, reads({{807}, bins, {266, 326, 326, 7, 7, 8}, bins, bins, bins, bins})},
      {7, reads({{807}, folds, {266, 444, 4097}})},
      {3, {807}},
  };
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* conv = ConverterNamed(h->object->deviceConverters, "DEVAC_Finisher");
  ASSERT_NE(conv, nullptr);
  for (const auto& [finisher, want] : cases) {
    std::vector<Item> items = {{807, finisher}};
    items.insert(items.end(), settings.begin(), settings.end());
    int answer = -1;
    EXPECT_EQ(ReadsOf(items, [&](CAttrSet* set) { return conv->Convert(0, nullptr, set); }, &answer), want) << finisher;
    EXPECT_EQ(answer, 1);
  }
}

}  // namespace
