// The Pesquin family: registrations, member lists, setting converters per class, paper margins, user forms
// and the job owner.
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/pesquin_drivers.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/dumarel_items.h"
#include "settingslib/models/tests/pesquin_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using namespace catalogue;

// The fixture adds nothing and installs nothing by itself; the driver name and version come from
// each row of the registration table.
class PesquinVersions : public ModelTest {};

// Each driver name selects its class from its least version on; a fax name is that of the printer whose model
// id is one lower.
TEST_F(PesquinVersions, RegistrationByNameAndVersion) {
  const std::type_index pesquin = typeid(CQvDdmPesquin), hantrel = typeid(CQvDdmPesquinHantrel),
                        mf = typeid(CQvDdmPesquinMF), welmo = typeid(CQvDdmWelmo),
                        variant = typeid(CQvDdmWelmoVariant1), fax = typeid(CQvDdmPesquinMF_FAX);
  RunRegistrationCases({{PesquinDriverName(), "2.5.20.5", pesquin, 103, 1001, kKindPrinter},
                        {PesquinDriverName(), "2.5.20.4"},
                        {PesquinDriverName(), "4.0.0.0", pesquin, 103, 1001, kKindPrinter},
                        {PesquinHantrelDriverName(), "2.5.20.5", hantrel, 103, 1002, kKindPrinter},
                        {PesquinMFDriverName(0), "2.5.20.5", mf, 106, 1019, kKindPrinter},
                        {PesquinMFDriverName(1), "2.5.21.0", mf, 106, 1007, kKindPrinter},
                        {PesquinMFDriverName(2), "2.5.20.5", mf, 106, 1009, kKindPrinter},
                        {PesquinMFDriverName(2), "2.5.19.9"},
                        {WelmoDriverName(), "2.5.20.5", welmo, 106, 1027, kKindPrinter},
                        {WelmoVariant1DriverName(), "2.5.22.1", variant, 106, 1143, kKindPrinter},
                        {WelmoVariant1DriverName(), "2.5.22.0"},
                        {WelmoFaxDriverName(), "2.5.20.5", fax, 107, 1028, kKindFax},
                        {WelmoVariant1FaxDriverName(), "2.5.22.1", fax, 107, 1144, kKindFax},
                        {WelmoVariant1FaxDriverName(), "2.5.21.9"},
                        {PesquinMFFaxDriverName(0), "2.5.20.5", fax, 107, 1020, kKindFax},
                        {PesquinMFFaxDriverName(1), "2.5.20.5", fax, 107, 1008, kKindFax},
                        {PesquinMFFaxDriverName(2), "3.0.0.0", fax, 107, 1010, kKindFax}},
                       PesquinItems);
}

// The common converters that no member replaces keep the base's order and come first.
void ExpectCommonsFirst(const std::vector<std::string>& converters, size_t own) {
  // The iterator arithmetic below steps back by own from the end, which would leave the vector if
  // it were shorter, so this has to stop the helper.
  ASSERT_GE(converters.size(), own);
  // A set drops repeated names; equal sizes therefore prove that a replacement did not leave the
  // old member in the list beside the new one.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The class's own converters are taken to be the last ones in the list. A base name found among
  // them counts as replaced and is left out of the expected front part.
  const std::set<std::string> mine(converters.end() - static_cast<long>(own), converters.end());
  std::vector<std::string> kept;
  // Built for its converter list alone, which gives the base's order without any installed driver.
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  for (const std::string& n : Names(base.converters))
    if (!mine.count(n)) kept.push_back(n);
  // Compares names and order together. For Pesquin, 143 converters with 26 of its own leave 117
  // that must equal the base's remaining names one by one.
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.end() - static_cast<long>(own)), kept);
}

class PesquinMembers : public ModelTest {
 protected:
  // The start items follow the name's ending, since fax names need the fax set. The ASSERT returns
  // from this helper only, so a test would go on with h->object after a failed open.
  void Make(const std::string& name, const char* version = kPesquinVersion) {
    Install(name, version, name.ends_with(" FAX") ? PesquinFaxItems : PesquinItems);
    StartItems();
    ASSERT_NE(Open(), nullptr);
  }
};

TEST_F(PesquinMembers, PesquinLists) {
  Make(PesquinDriverName());
  const auto converters = Names(h->object->converters);
  // The sum is kept apart to show the layout: indexes 0 to 116 come from the base and 117 to 142
  // are the class's own, so the checks below find the first, the fifteenth and the last of the 26.
  EXPECT_EQ(converters.size(), 117u + 26u);
  ExpectCommonsFirst(converters, 26);
  EXPECT_EQ(converters[117], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[117 + 14], "AC_BannerPage");
  EXPECT_EQ(converters.back(), "AC_TrueTypeBitmap");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 25u);
  EXPECT_EQ(rules.front(), "CSR_OHPPRINTtoCOPIES");
  EXPECT_EQ(rules.back(), "CSR_OHPINSERTSHEETtoPAPERSOURCE");
  // The lists are compared as vectors, so a change of order fails as much as a missing name.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_MEMORY", "DEVAC_HDD", "DEVAC_DUPLEXUNIT", "DEVAC_HddToOffset",
                                      "DEVAC_TrayModuleSelect", "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_MEMORYtoHDD", "DEVCSR_MEMORYtoDUPLEX"}));
}

TEST_F(PesquinMembers, HantrelReplacesItsSixAtTheEnds) {
  Make(PesquinHantrelDriverName());
  const auto converters = Names(h->object->converters);
  // The count stays at Pesquin's 143 because a replacement takes the old member out and appends
  // the new one. The six are the two converters, three rules and one device converter checked
  // here; DEVAC_MEMORY, first in Pesquin's list, has moved to the end for the same reason.
  EXPECT_EQ(converters.size(), 143u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 2, converters.end()),
            (std::vector<std::string>{"AC_PaperSize", "AC_OutPaperSize"}));
  const auto rules = Names(h->object->rules);
  // An ASSERT, because stepping three back from the end needs at least three rules.
  ASSERT_EQ(rules.size(), 25u);
  EXPECT_EQ(std::vector<std::string>(rules.end() - 3, rules.end()),
            (std::vector<std::string>{"CSR_PAPERSOURCEtoPAPERSIZE", "CSR_DUPLEXtoOUTPAPER", "CSR_PAPERSIZEtoPAPETYPE"}));
  EXPECT_EQ(Names(h->object->deviceConverters).back(), "DEVAC_MEMORY");
  EXPECT_EQ(Names(h->object->deviceConverters).size(), 6u);
}

// Names differing only in case do not replace: both duplex-unit and both tray-module converters stay.
TEST_F(PesquinMembers, MultifunctionAndWelmoLists) {
  Make(PesquinMFDriverName(0));
  // Checks the class of the open object before its lists are read, so that a wrong registration is
  // reported as such and not as a list difference.
  ASSERT_NE(ObjectAs<CQvDdmPesquinMF>(), nullptr);
  auto converters = Names(h->object->converters);
  EXPECT_EQ(converters.size(), 144u);
  ExpectCommonsFirst(converters, 27);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 2, converters.end()),
            (std::vector<std::string>{"AC_Staple", "AC_OutputSelection"}));
  EXPECT_EQ(Names(h->object->rules).size(), 48u);
  EXPECT_EQ(Names(h->object->rules)[21], "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DUPLEXUNIT", "DEVAC_TrayModuleSelect", "DEVAC_ROMVERSION",
                                      "DEVAC_MEMORY", "DEVAC_HDD", "DEVAC_DuplexUnit", "DEVAC_HddToOffset",
                                      "DEVAC_SIDETRAY", "DEVAC_Finisher", "DEVAC_TRAYMODULESELECT",
                                      "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_MEMORYtoHDD", "DEVCSR_MEMORYtoDUPLEX",
                                      "DEVCSR_MEMORYtoFINISHER", "DEVCSR_HDDtoFINISHER",
                                      "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS"}));
  for (const std::string& welmo : {WelmoDriverName(), WelmoVariant1DriverName()}) {
    // The version is given because the variant is not registered below 2.5.22.1. Each Make opens a
    // new object, while the converters kept above still hold the multifunction printer's names to
    // compare with.
    Make(welmo, "2.5.22.1");
    EXPECT_EQ(Names(h->object->converters), converters);
    // The same eleven names as on the multifunction printer in another order: DEVAC_ROMVERSION and
    // DEVAC_MEMORY now stand at the end. The device rules shift likewise, with the three memory
    // rules last.
    EXPECT_EQ(Names(h->object->deviceConverters),
              (std::vector<std::string>{"DEVAC_DUPLEXUNIT", "DEVAC_TrayModuleSelect", "DEVAC_HDD", "DEVAC_DuplexUnit",
                                        "DEVAC_HddToOffset", "DEVAC_SIDETRAY", "DEVAC_Finisher",
                                        "DEVAC_TRAYMODULESELECT", "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_ROMVERSION",
                                        "DEVAC_MEMORY"}));
    EXPECT_EQ(Names(h->object->deviceRules),
              (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_HDDtoFINISHER",
                                        "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", "DEVCSR_MEMORYtoHDD",
                                        "DEVCSR_MEMORYtoDUPLEX", "DEVCSR_MEMORYtoFINISHER"}));
  }
}

TEST_F(PesquinMembers, FaxLists) {
  Make(PesquinMFFaxDriverName(1));
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(converters.size(), 143u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 2, converters.end()),
            (std::vector<std::string>{"AC_AdjustColorBalance", "AC_FaxToShortNumber"}));
  // As many rules as the Pesquin printer has, but the paper-type rule now stands last, where
  // replaced members go.
  EXPECT_EQ(Names(h->object->rules).size(), 25u);
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(Names(h->object->deviceConverters).size(), 7u);
  EXPECT_EQ(Names(h->object->deviceConverters).back(), "DEVAC_G4FAX");
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 50);
}

// The keywords the family takes away: the base's converters accept each value, no member of the class does.
TEST_F(PesquinMembers, RefusedKeywords) {
  struct Refused {
    LONG keyword;
    const char* value;
    // True for a keyword that the printers keep and the fax alone refuses.
    bool faxOnly;
  };
  const Refused refused[] = {
      {1178, "Printersetting", false}, {1183, "5", false}, {1184, "5", false},  {1127, "Port", false},
      {1158, "5", false},              {1159, "12", false}, {1149, "Yes", false}, {1401, "Yes", true},
  };
  // The fax kind is used for the comparison object, whose converters have to accept all the
  // keywords in the table, including the one that matters for the fax.
  CQvDdmBase base(0, "P", "D", kKindFax, 0, 1, 0x01000000, 46);
  for (const std::string& name : {PesquinDriverName(), PesquinHantrelDriverName(), PesquinMFDriverName(0),
                                  WelmoDriverName(), PesquinMFFaxDriverName(0)}) {
    Make(name);
    for (const Refused& r : refused) {
      SCOPED_TRACE(name + " " + std::to_string(r.keyword));
      bool baseTakes = false, modelTakes = false;
      // With no set passed, Convert reports whether the keyword and value are accepted without
      // anything to write to. The short circuit stops asking once one converter has taken the
      // value.
      for (CAttrConverter* c : base.converters) baseTakes = baseTakes || c->Convert(r.keyword, r.value, nullptr);
      for (CAttrConverter* c : h->object->converters)
        modelTakes = modelTakes || c->Convert(r.keyword, r.value, nullptr);
      // Guards the check below: if the base did not accept the value either, a refusal by the
      // model would prove nothing.
      EXPECT_TRUE(baseTakes);
      // For 1401 this expects true on the four printers and false on the fax; for the other
      // keywords it expects false on all five drivers.
      EXPECT_EQ(modelTakes, r.faxOnly && !name.ends_with(" FAX"));
    }
  }
}

class PesquinConverters : public ModelTest {
 protected:
  // googletest runs this before each test body, so the tests start with the driver installed but
  // the object not yet open.
  void SetUp() override { Install(PesquinDriverName(), kPesquinVersion, PesquinItems); }
};

TEST_F(PesquinConverters, DefaultsAndPaper) {
  // A row gives the setting, the attributes before it, the converter's answer and the attributes
  // after it. The first row starts away from the defaults to show that they are really written.
  // The paper type is handled by value: 5 survives the reset, while 3 and 17 fall back to 0.
  RunSettings({
      {"SetDefault:",
       {{8, 1}, {262, 9}, {265, 1}, {481, 1}, {267, 1}, {325, 3}, {321, 1}, {332, 1}, {336, 1}, {339, 1}, {334, 1},
        {331, 1}, {444, 2}, {266, 15}, {388, 3}, {271, 769}},
       1,
       {{8, 9}, {262, 267}, {265, 7}, {481, 0}, {267, 0}, {325, 0}, {321, 0}, {332, 0}, {336, 0}, {339, 0},
        {334, 0}, {331, 0}, {444, 0}, {266, 1}, {388, 0}, {271, 1}}},
      {"SetDefault:", {{388, 5}}, 1, {{388, 5}, {8, 9}}},
      {"SetDefault:", {{388, 17}}, 1, {{388, 0}}},
  });
  // kAbsent removes an attribute. With 444 missing the defaults are refused and paper size 1 stays
  // as it was, so nothing is written in part. User papers are numbered from 281: User6 gives 281 +
  // 6 = 287 and User20 gives 301, while User21 is out of range and refused. Words match without
  // regard to case, as ColorMode:auto shows.
  RunSettings({
      {"SetDefault:x", {{8, 1}}, 0, {{8, 1}}},
      {"SetDefault:", {{444, kAbsent}, {8, 1}}, 0, {{8, 1}}},
      {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
      {"ColorMode:auto", {{270, 1}}, 1, {{270, 0}}},
      {"ColorMode:Color", {}, 0},
      {"PaperSize:A5", {{327, 13}}, 1, {{8, 11}, {327, 13}}},
      {"PaperSize:A4", {{327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:B4", {}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:10X11", {}, 1, {{8, 45}, {327, 8}}},
      {"PaperSize:User6", {}, 1, {{8, 287}}},
      {"PaperSize:User21", {}, 0},
      {"PaperSize:Long", {}, 0},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:User20", {}, 1, {{262, 301}}},
      {"OutPaper:12X18", {}, 1, {{262, 260}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:Long", {}, 0},
  }, kWorkingOnly);
}

TEST_F(PesquinConverters, TraysByTrayModule) {
  // Attribute 805 is the tray module, and a tray word is accepted when that module has the tray.
  // Module 2 gives Tray3 and Tray4, module 3 the large pair, and Tray2 needs module 1 or 3 in
  // these rows. A missing module refuses Tray2 instead of falling back to a default. Tray1, MSI
  // and Auto pass with no module given.
  RunSettings({
      {"PaperSource:Tray3", {{805, 2}}, 1, {{265, 2}}},
      {"PaperSource:Tray3", {{805, 1}}, 0},
      {"PaperSource:Tray3", {{805, 3}}, 0},
      {"PaperSource:Tray4", {{805, 2}}, 1, {{265, 257}}},
      {"PaperSource:Tray2", {{805, 0}}, 0},
      {"PaperSource:Tray2", {{805, 1}}, 1, {{265, 3}}},
      {"PaperSource:Tray2", {{805, 3}}, 1, {{265, 3}}},
      {"PaperSource:Tray2", {{805, 4}}, 0},
      {"PaperSource:Tray2", {{805, kAbsent}}, 0},
      {"PaperSource:Tray3Large", {{805, 3}}, 1, {{265, 261}}},
      {"PaperSource:Tray4Large", {{805, 2}}, 0},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:tray1", {{265, 7}}, 1, {{265, 1}}},
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"CoverBin:Auto", {}, 0},
      {"CoverBin:Tray4", {{805, 2}}, 1, {{333, 257}}},
      {"CoverBin:Tray4Large", {{805, 3}}, 1, {{333, 262}}},
      {"CoverBin:Tray2", {}, 0},
      {"CoverBin:Tray5", {}, 1, {{333, 4}}},
      {"OHPInsertSheetBin:Tray1", {{389, 0}}, 1, {{389, 1}}},
      {"OHPInsertSheetBin:Tray2", {{805, 1}}, 0},
      {"OutBin:MainTray", {{266, 0}}, 1, {{266, 1}}},
      {"OutBin:SideJun", {{780, 1}}, 0},
      {"OutputSelection:NotSpecified", {{444, 2}, {266, 15}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:FaceUpTray", {{780, 1}}, 0},
  }, kWorkingOnly);
}

TEST_F(PesquinConverters, OutputAndQuality) {
  // Offset catching by job or set needs 770 or 807 to be exactly 1; with both at 2 it is refused,
  // and None passes without either. Res:Auto works from the print mode: 264 gives 300, or 600 once
  // 440 is 1, and a missing 440 counts as not set. Mode 513 gives 600 and replaces the 300 that
  // was there.
  RunSettings({
      {"OffsetCatch:Job", {}, 0},
      {"OffsetCatch:Job", {{770, 1}}, 1, {{331, 1}}},
      {"OffsetCatch:Set", {{807, 1}}, 1, {{331, 2}}},
      {"OffsetCatch:Set", {{770, 2}, {807, 2}}, 0},
      {"OffsetCatch:None", {{331, 2}, {770, 1}}, 1, {{331, 0}}},
      {"OffsetCatch:None", {}, 1, {{331, 0}}},
      {"PaperType:HighQuality", {}, 1, {{388, 10}}},
      {"PaperType:ThickReverce", {}, 1, {{388, 7}}},
      {"PaperType:Label1", {}, 1, {{388, 9}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Unsetup", {{388, 3}}, 1, {{388, 0}}},
      {"PaperType:Plain", {}, 0},
      {"PrintType:Yes", {}, 1, {{334, 1}}},
      {"PrintType:SamplePrint", {}, 0},
      {"CoverType:Blank", {}, 1, {{332, 2}}},
      {"PrintMode:Quality", {}, 1, {{271, 769}}},
      {"PrintMode:Speed", {}, 1, {{271, 1}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:Auto", {{271, 264}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:Auto", {{271, 264}, {440, 1}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:Auto", {{271, 513}, {20, 300}}, 1, {{20, 600}, {443, 0}}},
      {"Res:Auto", {{271, 264}, {440, kAbsent}}, 1, {{20, 300}}},
      {"Res:1200", {}, 0},
      {"RasterModePrint:Yes", {}, 1, {{508, 1}}},
      {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
      {"ImageAutoAdjust:Auto", {}, 0},
      {"QualityType:Web", {}, 1, {{390, 6}}},
      {"QualityType:Presentation", {}, 1, {{390, 4}}},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
  }, kWorkingOnly);
}

// Without a set only the words that need no other attribute are accepted.
TEST_F(PesquinConverters, WordsWithoutASet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // With no set there is no module or option to look at, so words that depend on one are refused:
  // Tray2 and Tray3 under 1000, Tray4Large under 1130 and Job under 1055. Tray1, None and Auto
  // need nothing and pass.
  RunAnyConverterChecks(*h->object, {
      {1134, "", 1},        {1134, "x", 0},      {1000, "Tray1", 1},      {1000, "Tray2", 0},
      {1000, "Tray3", 0},   {1130, "Tray5", 1},  {1130, "Tray4Large", 0}, {1055, "None", 1},
      {1055, "Job", 0},     {1007, "Auto", 1},   {1168, "NotSpecified", 1},
  });
}

class PesquinHantrelConverters : public ModelTest {
 protected:
  void SetUp() override { Install(PesquinHantrelDriverName(), kPesquinVersion, PesquinItems); }
};

TEST_F(PesquinHantrelConverters, LongPaper) {
  // Long becomes 268 for both paper and output size; the same word is refused by the Pesquin class
  // above. Attribute 327 keeps its 13 where the new size allows it. The tray row shows that
  // converters the class does not replace still work as before.
  RunSettings({
      {"PaperSize:Long", {{327, 13}}, 1, {{8, 268}, {327, 13}}},
      {"PaperSize:long", {}, 1, {{8, 268}}},
      {"PaperSize:A3", {}, 1, {{8, 8}, {327, 9}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"OutPaper:Long", {}, 1, {{262, 268}}},
      {"OutPaper:SameAsPaperSize", {{262, 268}}, 1, {{262, 267}}},
      {"OutPaper:A2", {}, 0},
      {"PaperSource:Tray3", {{805, 2}}, 1, {{265, 2}}},
  }, kWorkingOnly);
}

class PesquinMFConverters : public ModelTest {
 protected:
  void SetUp() override { Install(PesquinMFDriverName(0), kPesquinVersion, PesquinItems); }
};

TEST_F(PesquinMFConverters, DefaultsTraysAndOutput) {
  // The default output bin depends on two things: it becomes 26 when the paper type is kept, as 5
  // is, and 798 is 1. With type 3 the type falls back to 0 and the bin to 1 even though 798 is 1,
  // and a missing 798 also gives 1. Unlike the printer class, Tray3 and Tray4 pass with module 0
  // or none. OutputSelection:NotSpecified picks bin 12 when 807 is 1 and a staple is set,
  // otherwise bin 1.
  RunSettings({
      {"SetDefault:", {{320, 3}, {326, 0x0101}, {388, 3}, {266, 12}, {798, 1}, {271, 769}}, 1,
       {{320, 0}, {326, 0}, {388, 0}, {266, 1}, {271, 1}, {8, 9}}},
      {"SetDefault:", {{388, 5}, {798, 1}, {266, 12}}, 1, {{388, 5}, {266, 26}}},
      {"SetDefault:", {{388, 5}, {798, 0}, {266, 12}}, 1, {{388, 5}, {266, 1}}},
      {"SetDefault:", {{388, 5}, {798, kAbsent}, {266, 12}}, 1, {{266, 1}}},
      {"SetDefault:", {{326, kAbsent}}, 0},
      {"OutBin:MainTray", {{266, 12}, {444, 1}}, 1, {{266, 1}, {444, 1}}},
      {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
      {"OutBin:SideJun", {}, 0},
      {"OutBin:Finisher", {{807, 1}}, 1, {{266, 12}, {444, 0}}},
      {"OutBin:Finisher", {{807, 2}}, 0},
      {"PaperSource:Tray2", {{805, 0}}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {{805, 0}}, 1, {{265, 2}}},
      {"PaperSource:Tray3", {{805, 3}}, 0},
      {"PaperSource:Tray3Large", {{805, 3}}, 1, {{265, 261}}},
      {"PaperSource:Tray3Large", {{805, 2}}, 0},
      {"PaperSource:Tray4", {{805, kAbsent}}, 1, {{265, 257}}},
      {"OHPInsertSheetBin:Auto", {}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray4Large", {{805, 3}}, 1, {{389, 262}}},
      {"OHPInsertSheetBin:Tray5", {}, 0},
      {"CoverBin:MSI", {}, 1, {{333, 4}}},
      {"CoverBin:Tray2", {}, 1, {{333, 3}}},
      {"CoverBin:Auto", {}, 0},
      {"PrintType:SamplePrint", {}, 1, {{334, 2}}},
      {"OutputSelection:NotSpecified", {{807, 1}, {320, 2}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 1}, {320, 0}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:NotSpecified", {{807, 0}, {320, 2}, {444, 1}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:HighCapacityStacker", {{807, 1}}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {}, 0},
      {"OutputSelection:FaceUpTray", {{780, 1}}, 1, {{444, 2}, {266, 15}}},
      {"OutputSelection:FaceUpTray", {{807, 1}}, 0},
  }, kWorkingOnly);
}

// The code by pages per sheet (2 and 8 turn the page) and orientation; the LAND and PORT words set the
// orientation and take its column.
TEST_F(PesquinMFConverters, Stapling) {
  // UpperLeft has code 0x0103 in the column of orientation 1 and 0x0203 in that of orientation 2.
  // Two pages per sheet at orientation 1 turn the page and give 0x0203; eight pages at orientation
  // 2 turn it back to 0x0103; sixteen leave it alone. The turn also applies to an orientation set
  // by the word: UpperLeftPORT with two pages writes 7 = 1 and still gets 0x0203. None clears both
  // staple attributes and leaves the orientation, yet it is refused when the orientation is
  // missing.
  RunSettings({
      {"Staple:UpperLeft", {{295, 2}, {7, 1}}, 1, {{320, 2}, {326, 0x0203}, {7, 1}}},
      {"Staple:UpperLeft", {{295, 1}, {7, 1}}, 1, {{320, 2}, {326, 0x0103}}},
      {"Staple:UpperLeft", {{295, 8}, {7, 2}}, 1, {{320, 2}, {326, 0x0103}, {7, 2}}},
      {"Staple:UpperLeft", {{295, 16}, {7, 2}}, 1, {{320, 2}, {326, 0x0203}}},
      {"Staple:UpperLeftLAND", {{295, 1}, {7, 1}}, 1, {{320, 2}, {326, 0x0203}, {7, 2}}},
      {"Staple:UpperLeftPORT", {{295, 2}, {7, 2}}, 1, {{320, 2}, {326, 0x0203}, {7, 1}}},
      {"Staple:RightDoubleLAND", {{295, 2}}, 1, {{320, 5}, {326, 0x0404}, {7, 2}}},
      {"Staple:bottomleft", {{7, 2}}, 1, {{320, 8}, {326, 0x0204}}},
      {"Staple:BottomDouble", {}, 1, {{320, 7}, {326, 0x0202}}},
      {"Staple:BottomLeftLAND", {}, 0},
      {"Staple:None", {{320, 3}, {326, 0x0101}, {7, 2}}, 1, {{320, 0}, {326, 0}, {7, 2}}},
      {"Staple:None", {{7, kAbsent}}, 0},
      {"Staple:Center", {}, 0},
  }, kWorkingOnly);
}

TEST_F(PesquinMFConverters, WordsWithoutASet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Tray3 and Tray4 pass here without a set, while the printer class refuses Tray3, matching the
  // rows above where a missing module is accepted. The large trays, the side tray and both special
  // outputs still need their option and are refused.
  RunAnyConverterChecks(*h->object, {
      {1001, "MainTray", 1},   {1001, "SideJun", 0},    {1000, "Tray3", 1},   {1000, "Tray3Large", 0},
      {1075, "Tray4", 1},      {1130, "Tray3Large", 0}, {1131, "SamplePrint", 1}, {1006, "UpperLeftLAND", 1},
      {1168, "NotSpecified", 1}, {1168, "FaceUpTray", 0}, {1168, "HighCapacityStacker", 0},
  });
}

class PesquinMargins : public ModelTest {};

TEST_F(PesquinMargins, ByPaperName) {
  // The margins are in tenths of a millimetre and must leave some paper. User5 is 1000 wide, so
  // 500 + 500 uses it up and is refused, while 499 + 500 leaves 1 and passes. A margin may not
  // exceed 500 even on A4, nor be negative. Names outside User1 to User20, undefined user papers
  // and sizes without margins are refused.
  const std::vector<MarginCase> common = {
      {"Hagaki", {500, 0, 500, 0}, 0},  {"Hagaki", {500, 0, 499, 0}, 1}, {"a4", {0, 500, 0, 500}, 1},
      {"A4", {501, 0, 0, 0}, 0},        {"A4", {0, -1, 0, 0}, 0},        {"JENVCHOU3", {0, 0, 0, 0}, 1},
      {"User0", {0, 0, 0, 0}, 0},       {"User21", {0, 0, 0, 0}, 0},     {"User3", {0, 0, 0, 0}, 0},
      {"A1", {0, 0, 0, 0}, 0},          {"10X11", {0, 0, 0, 0}, 0},      {"User5", {0, 0, 0, 0}, 1},
      {"User5", {500, 0, 500, 0}, 0},   {"User5", {499, 0, 500, 0}, 1},
  };
  bool first = true;
  for (const std::string& name : {PesquinDriverName(), PesquinHantrelDriverName(), PesquinMFDriverName(1)}) {
    SCOPED_TRACE(name);
    Install(name, kPesquinVersion, PesquinItems);
    // The form stays with the machine through the later installs, so it is added on the first pass
    // and not again.
    if (first) AddUserPaper(5, 1000, 1500);
    first = false;
    StartItems();
    ASSERT_NE(Open(), nullptr);
    RunMarginCases(common);
    // The same margins on every driver, but the expected answer is 1 for Hantrel alone, since the
    // other classes do not know the name Long.
    RunMarginCases({{"Long", {500, 0, 500, 0}, name == PesquinHantrelDriverName() ? 1 : 0}});
  }
}

TEST_F(PesquinMargins, UserForms) {
  Install(PesquinDriverName(), kPesquinVersion, PesquinItems);
  // The columns are number, longer edge, shorter edge, unit and whether the form is accepted; the
  // edges come in the opposite order to AddUserPaper. Unit 1 counts tenths of a millimetre, and
  // the limits are tested one step either side: 4826 passes and 4827 fails, 1400 by 1000 passes
  // and 1399 or 999 fails. The unit 2 limits fit hundredths of an inch, 19.00 inches being 482.6
  // mm, so a change of one set of limits needs the other changed too.
  RunUserForms({
      {20, 4826, 3050, 1, true},  {20, 4827, 3050, 1, false}, {21, 4826, 3050, 1, false},
      {0, 2970, 2100, 1, false},  {5, 3050, 3051, 1, false},  {5, 1400, 1000, 1, true},
      {5, 1399, 1000, 1, false},  {5, 1400, 999, 1, false},   {5, 1900, 1201, 2, true},
      {5, 1901, 1201, 2, false},  {5, 551, 394, 2, true},     {5, 551, 393, 2, false},
  });
}

// The job owner through the default table; setting it is seen by its frame call in the trace.
TEST_F(PesquinMargins, JobOwner) {
  Install(PesquinMFDriverName(0), kPesquinVersion, PesquinItems);
  StartItems();
  GivenTexts({{1025, "owner"}});
  // With 1067 and 1082 not yet set by the test, the mode comes from 1031 and the name from text
  // 1025, and both are handed back through the pointers.
  SetInt(1031, 7);
  ASSERT_NE(Open(), nullptr);
  int mode = 0;
  char name[64] = {};
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 7);
  EXPECT_STREQ(name, "owner");
  // These two attributes make the call give mode 1 and an empty name although 1031 and 1025 still
  // hold 7 and "owner". The object is opened again so that it works with the changed items.
  SetInt(1067, 1), SetInt(1082, 0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 1);
  EXPECT_STREQ(name, "");
  // The sink has to exist before the object is opened with the trace flags, or the lines would not
  // be collected.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(h->object->SetJobOwner(7, "next"), 0);
  std::string trace;
  // The line break after each text keeps a searched name from matching across two separate trace
  // lines.
  for (const std::string& line : s.sink.Texts()) trace += line + "\n";
  for (const char* detail : {"CQvDdmPesquin::SetJobOwner()", "CDrvQvBase::SetJobOwnerHJ25()"})
    EXPECT_NE(trace.find(detail), std::string::npos) << detail;
}

// The defaults, the offset catch, the resolution and the multifunction class's staple positions look their targets
// up before they ask a condition; the printer class's three and the multifunction class's defaults ask none for
// a word they do not know, the multifunction class's staple positions each of theirs once.
TEST_F(PesquinConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each list is the full sequence of reads for an unknown word: the targets and nothing else. A
  // condition asked too early would show up as an extra number.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 481, 267, 325, 321, 332, 336, 339, 334, 331, 444, 266, 388, 271}},
      {"AC_OffsetCatch", 1055, {331}},
      {"AC_Res", 1007, {20, 21, 443}},
  });
  // Trace of the list: the three targets, then print mode 271 and, because it is 264, the
  // guarantee 440, then two passes over the targets for the writes, 11 reads in all.
  RunConverterReads(*h->object, {
      {"AC_Res", 1007, "Auto", {{20, 0}, {21, 0}, {443, 0}, {271, 264}, {440, 0}}, 1,
       {20, 21, 443, 271, 440, 20, 21, 443, 20, 21, 443}},
  });
  Close();
  Install(PesquinMFDriverName(0), kPesquinVersion, PesquinItems);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The multifunction defaults ask the paper type, and then the inner bin, only for their empty value.
  const std::vector<DWORD> mfTargets = {8, 262, 265, 481, 320, 326, 267, 325, 321, 332, 336, 339, 334, 331, 444, 266, 388, 271};
  // Sets every target to 0 except the paper type and adds 798, which is read as a condition but is
  // not a target.
  const auto mfDefaults = [&](LONG paperType, LONG innerBin) {
    std::vector<Item> items;
    for (DWORD id : mfTargets) items.push_back({id, id == 388 ? paperType : 0});
    items.push_back({798, innerBin});
    return items;
  };
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<DWORD> mfWritten = then(mfTargets, mfTargets);  // each write looks its target up again
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 481, 320, 326, 267, 325, 321, 332, 336, 339, 334, 331, 444, 266, 388,
                                   271}},
      {"AC_Staple", 1006, {320, 326, 7, 295, 7}},
  });
  // Paper type 4 is one that is kept, so 798 is read as well, giving 18 + 2 + 36 = 56 reads. With
  // type 1 the question ends at 388, which makes 55. The staple list reads the orientation 7 twice
  // before writing, once as a target and once as a condition with the pages per sheet.
  RunConverterReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", mfDefaults(4, 1), 1, then(then(mfTargets, {388, 798}), mfWritten)},
      {"AC_SPL_SetDefault", 1134, "", mfDefaults(1, 0), 1, then(then(mfTargets, {388}), mfWritten)},
      {"AC_Staple", 1006, "UpperLeft", {{320, 0}, {326, 0}, {7, 2}, {295, 2}}, 1,
       {320, 326, 7, 295, 7, 320, 326, 7, 320, 326, 7}},
  });
  Close();
}

// A word's conditions are asked only at that word: the resolution's "Auto" asks the print mode and then the
// guarantee, offset catching by job or set the offset tray and then the second option, the defaults' empty
// value the paper type; other words ask nothing beyond the targets.
TEST_F(PesquinConverters, ConditionsAskedAtTheirWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto res = [](LONG mode) { return std::vector<Item>{{20, 0}, {21, 0}, {443, 0}, {271, mode}, {440, 0}}; };
  // The first option is off and the second on, so that accepting a word has to go through both
  // reads.
  const std::vector<Item> offset = {{331, 0}, {770, 0}, {807, 1}};
  std::vector<Item> defaults;
  for (DWORD id : {8, 262, 265, 481, 267, 325, 321, 332, 336, 339, 334, 331, 444, 266, 388, 271})
    defaults.push_back({id, 0});
  // Derived from the items so that the expected reads and the set share one order.
  std::vector<DWORD> defaultTargets;
  for (const Item& i : defaults) defaultTargets.push_back(i.id);
  // Each write looks its target up again.
  const std::vector<DWORD> resTargets = {20, 21, 443}, resWritten = {20, 21, 443, 20, 21, 443};
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Print mode 264 leads on to 440, while 513 settles Auto without it. For Set, 770 is 0 and 807
  // has to be read too; for Job, 770 is already 1 and 807 is left out. The rows for 200, None and
  // the unknown words contain no condition at all.
  RunConverterReads(*h->object, {
      {"AC_Res", 1007, "200", res(264), 1, then(resTargets, resWritten)},
      {"AC_Res", 1007, "Auto", res(264), 1, then({20, 21, 443, 271, 440}, resWritten)},
      {"AC_Res", 1007, "Auto", res(513), 1, then({20, 21, 443, 271}, resWritten)},
      {"AC_Res", 1007, "Other", res(264), 0, resTargets},
      {"AC_OffsetCatch", 1055, "None", offset, 1, {331, 331, 331}},
      {"AC_OffsetCatch", 1055, "Set", offset, 1, {331, 770, 807, 331, 331}},
      {"AC_OffsetCatch", 1055, "Job", {{331, 0}, {770, 1}, {807, 0}}, 1, {331, 770, 331, 331}},
      {"AC_OffsetCatch", 1055, "Other", offset, 0, {331}},
      {"AC_SPL_SetDefault", 1134, "x", defaults, 0, defaultTargets},
  });
  Close();
}

// The multifunction class's tray-module correction takes the module's pair of trays, then tests the paper source,
// the cover tray and the interleaving-sheet bin in turn, each reset written on its own; nothing to reset writes
// nothing.
TEST_F(PesquinMembers, TrayModuleCorrectionResetsEachTrayOnItsOwn) {
  Make(PesquinMFDriverName(0));
  const std::vector<DWORD> trays = {265, 407, 389};
  // The reads that one write of the three trays causes; they appear below once for each reset.
  const auto w = WriteReads(trays);
  // Module 0 looks for trays 2 and 257: in the first row all three attributes hold one of them, so
  // three writes follow, resetting to 7, 1 and 7. Module 2 looks for 261 and 262, so tray 2 stays
  // in the second row and just the cover tray changes. In the last row module 0 leaves the insert
  // bin at 261, since that is not in its pair, and no write reads appear.
  RunDeviceConverterReads(*h->object,
                          {
                              {"DEVAC_TRAYMODULESELECT", {{805, 0}, {265, 2}, {407, 257}, {389, 257}},
                               Joined({trays, {805, 265}, w, {407}, w, {389}, w}), {{265, 7}, {407, 1}, {389, 7}}},
                              {"DEVAC_TRAYMODULESELECT", {{805, 2}, {265, 2}, {407, 261}, {389, 4}},
                               Joined({trays, {805, 265, 407}, w, {389}}), {{265, 2}, {407, 1}, {389, 4}}},
                              {"DEVAC_TRAYMODULESELECT", {{805, 2}, {265, 7}, {407, 1}, {389, 262}},
                               Joined({trays, {805, 265, 407, 389}, w}), {{265, 7}, {407, 1}, {389, 7}}},
                              {"DEVAC_TRAYMODULESELECT", {{805, 0}, {265, 7}, {407, 1}, {389, 261}},
                               Joined({trays, {805}, trays}), {{265, 7}, {407, 1}, {389, 261}}},
                          });
  Close();
}

}  // namespace
