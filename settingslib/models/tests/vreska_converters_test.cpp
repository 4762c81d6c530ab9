// The Vreska and Prazel printer classes: registrations by driver name and version, member order, and the
// setting strings of each converter group.
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/catalogue/vreska_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/tembrol/vreska.h"
#include "settingslib/models/tembrol/vreskafax.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/vreska_items.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Small sizes and envelopes print on thick paper from "Tray5".
const std::vector<Item> kThickFromTray5 = {{265, 4}, {388, 1}};

// ---- registrations

class VreskaRegistrations : public ModelTest {};
TEST_F(VreskaRegistrations, ClassFromNameAndLeastVersion) {
  RunRegistrationCases(
      {
          {catalogue::VreskaDriverName(0), "6.4.0.3", typeid(CQvDdmVreska), 1009, 1302},
          {catalogue::VreskaDriverName(0), "6.4.0.2"},
          {catalogue::VreskaDriverName(1), "6.9.0.0", typeid(CQvDdmVreska), 1009, 1303},
          {catalogue::VreskaDriverName(1), "6.3.9.9"},
          {catalogue::PrazelDriverName(0), "6.9.0.1", typeid(CQvDdmPrazel), 1033, 1498},
          {catalogue::PrazelDriverName(0), "6.9.0.0"},
          {catalogue::PrazelDriverName(1), "7.0.0.0", typeid(CQvDdmPrazel), 1033, 1499},
          {catalogue::PrazelDriverName(2), "6.9.0.1", typeid(CQvDdmPrazel), 1033, 1500},
          {catalogue::PrazelDriverName(2), "6.8.9.9"},
          {catalogue::VreskaFaxDriverName(0), "2.7.0.2", typeid(CQvDdmVreskaFAX), 182, 1304},
          {catalogue::VreskaFaxDriverName(1), "2.7.0.2", typeid(CQvDdmVreskaFAX), 182, 1305},
          {catalogue::VreskaFaxDriverName(1), "2.7.0.1"},
          {catalogue::PrazelFaxDriverName(0), "2.9.0.1", typeid(CQvDdmPrazelFAX), 200, 1501},
          {catalogue::PrazelFaxDriverName(1), "2.9.1.0", typeid(CQvDdmPrazelFAX), 200, 1502},
          {catalogue::PrazelFaxDriverName(2), "2.9.0.1", typeid(CQvDdmPrazelFAX), 200, 1503},
          {catalogue::PrazelFaxDriverName(2), "2.9.0.0"},
      },
      nullptr);
}

// ---- member order

// The last names of a list are `own`, in order, and no name of the list comes twice.
void EndsWithOnce(const std::vector<std::string>& list, const std::vector<std::string>& own) {
  // Subtracting own.size() from end() is valid only when the list is at least that long. A failed
  // ASSERT leaves just this helper, so the calling test goes on to its next check.
  ASSERT_GE(list.size(), own.size());
  EXPECT_EQ(std::vector<std::string>(list.end() - own.size(), list.end()), own);
  // The sort works on a copy because adjacent_find compares neighbours only. Sorting brings equal
  // names together wherever they stood, so an inherited AC_PaperSize left in place beside the
  // class's own one would show up here.
  std::vector<std::string> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

// A class that replaces an inherited member has to drop the old entry and append its own, so the
// tail shows the order of its additions and the duplicate check shows that nothing was left
// behind. The objects are built directly, without the fixture, so the lists are what construction
// alone produces.
TEST(VreskaMembers, ReplacedMembersComeOnceAtTheEnd) {
  CQvDdmVreska v(0, "Model", "D", kKindPrinter, 1009, 1302, catalogue::kVreskaMinVersion, 46);
  // Names such as AC_OHPInsertSeet and AC_OHPInsertSheet are separate entries, and both must stay:
  // the setting strings further down use both spellings.
  EndsWithOnce(Names(v.converters),
               {"AC_SPL_SetDefault",      "AC_PaperSize",          "AC_OutPaperSize",       "AC_OutBin",
                "AC_OutputSelection",     "AC_PaperType",          "AC_PaperTypeForAPS",    "AC_MixPageOrientation",
                "AC_PrintType",           "AC_PrintMode",          "AC_Res",                "AC_BarcodeMode",
                "AC_ScreenAdjust",        "AC_DirectionOfFolding", "AC_OHPInsertSeet",      "AC_OHPInsertSheet",
                "AC_OHPInsertSeetType",   "AC_OHPInsertSheetType", "AC_OHPInsertSheetBin",  "AC_EnableMixsizePrint",
                "AC_AlignMixPageOrient",  "AC_BindEdge",           "AC_IndependentScaling", "AC_ScalingVertical",
                "AC_ScalingHorizontal",   "AC_ClipCoordinate",     "AC_PseudoAlphablend",   "AC_SPL_SetColorMode",
                "AC_VagueAuto",           "AC_AdjustQuality",      "AC_Qualitytype",        "AC_IntentType",
                "AC_ImageAutoAdjust",     "AC_AdjustColorBalance", "AC_AdjustObjectChroma", "AC_AdjustColorLow",
                "AC_AdjustColorMid",      "AC_AdjustColorHigh",    "AC_ProfileType",        "AC_ProfileWhitePoint",
                "AC_ProfileGamma",        "AC_ICCProfileMonitorFile", "AC_ICCProfileImageFile", "AC_GrayH",
                "AC_Trapping",            "AC_NIERange",           "AC_SpecifyScreen",      "AC_UseDmColor"});
  // The device lists of this class are compared whole, not just by their tails, so an added, lost
  // or moved entry fails here.
  EXPECT_EQ(Names(v.deviceConverters),
            (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_Finisher", "DEVAC_EXIT2TRAY",
                                      "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_BookletTray",
                                      "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_PaperSizeGroup", "DEVAC_SIDETRAY",
                                      "DEVAC_HDD", "DEVAC_RestrictColorMode"}));
  EXPECT_EQ(Names(v.deviceRules),
            (std::vector<std::string>{"DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_EXIT2toFINISHER", "DEVCSR_JobOwnerName",
                                      "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", "DEVCSR_RAMDisktoHDD",
                                      "DEVCSR_HDDtoBookletTray"}));
  // The names are kept in one variable because the two find results below are compared with each
  // other, which is valid only for iterators into the same vector.
  const auto rules = Names(v.rules);
  EndsWithOnce(rules, {"CSR_PRINTMODEtoRESOLUTION", "CSR_RESOLUTIONtoPAPERSIZE", "CSR_HDD", "CSR_COLORMODEtoICMMODE"});
  // An inherited rule the class keeps stays ahead of its own.
  const auto kept = std::find(rules.begin(), rules.end(), "CSR_FOLDINGtoOUTBIN");
  // If CSR_FOLDINGtoOUTBIN were gone, find would return end(), which is below no other position,
  // so the check fails for a lost rule as well as for a misplaced one.
  EXPECT_LT(kept, std::find(rules.begin(), rules.end(), "CSR_OHPPRINTtoCOPIES"));

  CQvDdmPrazel p(0, "Model", "D", kKindPrinter, 1033, 1498, catalogue::kPrazelMinVersion, 46);
  // Of the 48 names that end the Vreska list, 13 come again among these 15, and AC_SintenBoxNumber
  // and AC_PreviewDevice are the two new ones. That leaves 48 - 13 = 35 Vreska converters ahead of
  // them, the 35 in the size check below.
  EndsWithOnce(Names(p.converters),
               {"AC_PaperSize", "AC_OutPaperSize", "AC_PaperType", "AC_PaperTypeForAPS", "AC_SintenBoxNumber",
                "AC_AdjustColorLow", "AC_AdjustColorMid", "AC_AdjustColorHigh", "AC_DirectionOfFolding",
                "AC_PreviewDevice", "AC_OHPInsertSeet", "AC_OHPInsertSheet", "AC_OHPInsertSeetType",
                "AC_OHPInsertSheetType", "AC_OHPInsertSheetBin"});
  // Against the Vreska list, DEVAC_PaperSizeGroup has moved from before DEVAC_SIDETRAY to after
  // DEVAC_RestrictColorMode, and DEVAC_TrayModuleSelect is added behind it.
  EXPECT_EQ(Names(p.deviceConverters),
            (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_Finisher", "DEVAC_EXIT2TRAY",
                                      "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_BookletTray",
                                      "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_SIDETRAY", "DEVAC_HDD",
                                      "DEVAC_RestrictColorMode", "DEVAC_PaperSizeGroup", "DEVAC_TrayModuleSelect"}));
  EndsWithOnce(Names(p.deviceRules), {"DEVCSR_RAMDisktoHDD", "DEVCSR_HDDtoBookletTray", "DEVCSR_TRAYMODLEtoFINISHER"});
  // 91 common, 37 Tembrol and 35 Vreska converters before its own 15; 66 Tembrol and 6 Vreska rules before its 38.
  EXPECT_EQ(p.converters.size(), 163u + 15u);
  // The sum is 110. A rule added to or taken from any of the three levels changes it, and a change
  // in Prazel's own 38 also shifts the two offsets used for the slice below.
  EXPECT_EQ(p.rules.size(), 66u + 6u + 38u);
  const auto prazelRules = Names(p.rules);
  // Only the last two of the class's own 38 rules are named here. The others are covered by the
  // total above and by the check for duplicates.
  EndsWithOnce(prazelRules, {"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", "CSR_STAPLEPOSITIONtoOHPINSERTSHEET"});
  // The six Vreska rules it keeps come just before its own 38.
  ASSERT_GE(prazelRules.size(), 44u);
  // The slice from end - 44 up to, but not including, end - 38 holds 44 - 38 = 6 names. CSR_HDD,
  // which stands between CSR_RESOLUTIONtoPAPERSIZE and CSR_COLORMODEtoICMMODE in the Vreska tail,
  // is not among them.
  EXPECT_EQ(std::vector<std::string>(prazelRules.end() - 44, prazelRules.end() - 38),
            (std::vector<std::string>{"CSR_FOLDINGtoSTAPLE", "CSR_FOLDINGtoPUNCH", "CSR_STAPLEto3PUNCH",
                                      "CSR_PRINTMODEtoRESOLUTION", "CSR_RESOLUTIONtoPAPERSIZE",
                                      "CSR_COLORMODEtoICMMODE"}));
}

// The two fax classes append in different orders: Vreska puts its paper sizes before the AC_FaxTo
// names, Prazel puts them after and adds three more converters behind them.
TEST(VreskaMembers, FaxListsEndWithTheClassesMembers) {
  CQvDdmVreskaFAX v(0, "Model", "D", kKindFax, 182, 1304, catalogue::kVreskaFaxMinVersion, 46);
  EndsWithOnce(Names(v.converters), {"AC_PaperSize", "AC_OutPaperSize", "AC_FaxToNAISEN", "AC_FaxToGAISEN",
                                     "AC_FaxToNumber", "AC_FaxToShortNumber", "AC_FaxToSipNumber"});
  // The fax rule list is short enough to be compared whole, so an inherited printer rule that
  // slipped in would fail here. For the Prazel fax below, just the last rule is fixed, together
  // with the absence of duplicates.
  EXPECT_EQ(Names(v.rules),
            (std::vector<std::string>{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE",
                                      "CSR_NUPtoFORM", "CSR_MARGINSIDEtoNUP_ORIENTATION",
                                      "CSR_MARGINSIDEtoPRINTPOSITION", "CSR_FORMDIRECTORY_REGFORMNAME",
                                      "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION"}));
  EXPECT_EQ(Names(v.deviceConverters), (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_PaperSizeGroup"}));
  CQvDdmPrazelFAX p(0, "Model", "D", kKindFax, 200, 1501, catalogue::kPrazelFaxMinVersion, 46);
  EndsWithOnce(Names(p.converters), {"AC_FaxToNAISEN", "AC_FaxToGAISEN", "AC_FaxToNumber", "AC_FaxToShortNumber",
                                     "AC_FaxToSipNumber", "AC_PaperSize", "AC_OutPaperSize", "AC_CsutomPaperSizeL",
                                     "AC_Rotate", "AC_ClipCoordinate"});
  EndsWithOnce(Names(p.rules), {"CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION"});
  EXPECT_EQ(Names(p.deviceConverters), (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_PaperSizeGroup"}));
}

// ---- device options

// The side-tray and hard-disk corrections look their targets up first, then test the option and the values;
// a missing target leaves the option unasked. Both classes have them.
TEST(VreskaDeviceConverters, TargetsBeforeTheOption) {
  CQvDdmVreska v(0, "Model", "D", kKindPrinter, 1009, 1302, catalogue::kVreskaMinVersion, 46);
  CQvDdmPrazel p(0, "Model", "D", kKindPrinter, 1033, 1498, catalogue::kPrazelMinVersion, 46);
  // A case gives the correction's name, the starting values, the ids expected to be read in order,
  // and the values expected afterwards. In the side-tray cases 780 at 1 ends the work after the
  // three lookups. With 780 at 0, a 266 of 1 costs one more read and changes nothing, while a 266
  // of 15 is replaced by 1 and 444 goes to 0. An absent id leaves no entry in the reads, so a
  // missing 444 gives an empty list.
  const std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_SIDETRAY", {{444, 3}, {266, 15}, {780, 1}}, {444, 266, 780}, {{444, 3}, {266, 15}}},
      {"DEVAC_SIDETRAY", {{444, 3}, {266, 1}, {780, 0}}, {444, 266, 780, 266}, {{444, 3}, {266, 1}}},
      {"DEVAC_SIDETRAY", {{444, 3}, {266, 15}, {780, 0}}, {444, 266, 780, 266, 444, 266, 444, 266},
       {{444, 0}, {266, 1}}},
      {"DEVAC_SIDETRAY", {{444, kAbsent}, {266, 15}, {780, 0}}, {}, {{266, 15}}},
      {"DEVAC_HDD", {{334, 2}, {794, 1}, {771, 1}}, {334, 794, 771}, {{334, 2}, {794, 1}}},
      // Without the hard disk the print type, then the folding unit, each tested and written on its own.
      {"DEVAC_HDD", {{334, 2}, {794, 1}, {771, 0}}, {334, 794, 771, 334, 334, 794, 334, 794, 794, 334, 794, 334, 794},
       {{334, 0}, {794, 0}}},
      {"DEVAC_HDD", {{334, 0}, {794, 1}, {771, 0}}, {334, 794, 771, 334, 794, 334, 794, 334, 794}, {{334, 0}, {794, 0}}},
      {"DEVAC_HDD", {{334, 2}, {794, 0}, {771, 0}}, {334, 794, 771, 334, 334, 794, 334, 794, 794}, {{334, 0}, {794, 0}}},
      {"DEVAC_HDD", {{334, 0}, {794, 0}, {771, 0}}, {334, 794, 771, 334, 794}, {{334, 0}, {794, 0}}},
      {"DEVAC_HDD", {{334, 2}, {794, kAbsent}, {771, 0}}, {334}, {{334, 2}}},
  };
  // One table serves both classes, so a change to either correction in just one of them fails in
  // the other's run or its own.
  RunDeviceConverterReads(v, cases);
  RunDeviceConverterReads(p, cases);
}

// The paper-size group correction looks its three sizes up, then tests the group 1, then 2, then 0, 3 or 4,
// each test only when the one before did not hold; A4 is in no group's list. Prazel's group 2 lacks
// "JENVKAKU6" (419) as well.
TEST(VreskaDeviceConverters, PaperSizeGroupTestedOneGroupAtATime) {
  CQvDdmVreska v(0, "Model", "D", kKindPrinter, 1009, 1302, catalogue::kVreskaMinVersion, 46);
  CQvDdmPrazel p(0, "Model", "D", kKindPrinter, 1033, 1498, catalogue::kPrazelMinVersion, 46);
  // A4 is 9 in both 8 and 262. The cases built from this expect the same values back, so they show
  // the reads of a correction that finds nothing to change.
  const auto a4 = [](LONG group) { return std::vector<Item>{{8, 9}, {262, 9}, {327, 0}, {804, group}}; };
  const std::vector<DWORD> sizes = {8, 262, 327};
  // Puts the three lookups in front of the reads a case expects, since they happen whatever the
  // group turns out to be.
  const auto reads = [&](std::vector<DWORD> after) {
    std::vector<DWORD> r = sizes;
    r.insert(r.end(), after.begin(), after.end());
    return r;
  };
  const std::vector<DWORD> write = {8, 262, 327, 8, 262, 327};
  // Builds the case of a size that group 2 does not allow. The first 804 read rejects group 1 and
  // the second accepts group 2; then 8 is tested and the write sequence follows, and then 262 is
  // tested and the sequence follows again. That makes 3 + 3 + 6 + 1 + 6 = 19 reads. Both sizes
  // start at the bad value and end at 9 for 8, 267 for 262 and 8 for 327.
  const auto written = [&](LONG size) {
    std::vector<DWORD> r = reads({804, 804, 8});
    r.insert(r.end(), write.begin(), write.end());
    r.push_back(262);
    r.insert(r.end(), write.begin(), write.end());
    return DeviceConverterReadsCase{"DEVAC_PaperSizeGroup", {{8, size}, {262, size}, {327, 0}, {804, 2}}, r,
                                    {{8, 9}, {262, 267}, {327, 8}, {804, 2}}};
  };
  // The number of 804 reads shows where the chain stopped: one for group 1, two for group 2, three
  // for 0, 3 and 4. Group 5 also costs three but matches nothing, so the sizes are not tested.
  // With 804 absent the work ends after the lookups.
  std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_PaperSizeGroup", a4(1), reads({804, 8, 262}), a4(1)},
      {"DEVAC_PaperSizeGroup", a4(2), reads({804, 804, 8, 262}), a4(2)},
      {"DEVAC_PaperSizeGroup", a4(0), reads({804, 804, 804, 8, 262}), a4(0)},
      {"DEVAC_PaperSizeGroup", a4(3), reads({804, 804, 804, 8, 262}), a4(3)},
      {"DEVAC_PaperSizeGroup", a4(4), reads({804, 804, 804, 8, 262}), a4(4)},
      {"DEVAC_PaperSizeGroup", a4(5), reads({804, 804, 804}), a4(5)},
      {"DEVAC_PaperSizeGroup", a4(kAbsent), sizes, {{8, 9}, {262, 9}, {327, 0}}},
      written(43),
  };
  RunDeviceConverterReads(v, cases);
  // The replaced case has to be the last one in the list. Size 43 stands for Vreska's group 2, and
  // 419 is the one that Prazel lacks in addition.
  cases.back() = written(419);
  RunDeviceConverterReads(p, cases);
}

// ---- validity checks: without an attribute set only the words that need no condition are taken

struct ValidityCase {
  const char* converter;
  LONG keywordId;
  const char* value;
  // 1 when the class's converter takes the word with no attribute set, 0 when it refuses it. A 0
  // does not mean that the word is unknown: B4 is 0 here, yet the Vreska settings below accept it
  // when 804 is 2.
  int vreska, prazel;
};
// The rows where the two columns differ mark what Prazel replaced: it takes Envelope as a paper
// type, a box number and a black level, and refuses the interleaf sheet that Vreska takes.
constexpr ValidityCase kPrinterValidity[] = {
    {"AC_PaperSize", 1041, "A4", 1, 1},          {"AC_PaperSize", 1041, "User20", 1, 1},
    {"AC_PaperSize", 1041, "B4", 0, 0},          {"AC_PaperSize", 1041, "JENVKAKU6", 0, 0},
    {"AC_PaperSize", 1041, "16KAIW", 0, 0},      {"AC_OutPaperSize", 1002, "SameAsPaperSize", 1, 1},
    {"AC_PrintType", 1131, "CreateForm", 1, 1},  {"AC_PrintType", 1131, "Yes", 0, 0},
    {"AC_OutBin", 1001, "MainTray", 1, 1},       {"AC_OutBin", 1001, "Finisher", 0, 0},
    {"AC_OutputSelection", 1168, "CenterTray", 0, 0}, {"AC_PaperType", 1074, "Envelope", 0, 1},
    {"AC_OHPInsertSheet", 1262, "Yes", 1, 0},    {"AC_SintenBoxNumber", 1158, "500", 0, 1},
    {"AC_AdjustColorLow", 1085, "Black[1]", 0, 1}, {"AC_SPL_SetColorMode", 1076, "Auto", 0, 0},
};

// Each word without a set by the class's own converter of the name (the last of the list) of both classes.
template <size_t N>
void RunValidity(CDrvQvBase& v, CDrvQvBase& p, const ValidityCase (&cases)[N]) {
  // The trace names the converter and the word, because the checks in the loop would otherwise
  // report the same source line for all rows.
  for (const ValidityCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.converter << " " << c.value);
    CAttrConverter* vc = ConverterNamed(v, c.converter);
    CAttrConverter* pc = ConverterNamed(p, c.converter);
    ASSERT_NE(vc, nullptr);
    ASSERT_NE(pc, nullptr);
    // The result is reduced to zero or non-zero before the comparison, so a converter may return
    // any non-zero value for an accepted word.
    EXPECT_EQ(vc->Convert(c.keywordId, c.value, nullptr) != 0, c.vreska == 1);
    EXPECT_EQ(pc->Convert(c.keywordId, c.value, nullptr) != 0, c.prazel == 1);
  }
}

TEST(VreskaValidity, PrinterWordsWithoutASet) {
  CQvDdmVreska v(0, "Model", "D", kKindPrinter, 1009, 1302, catalogue::kVreskaMinVersion, 46);
  CQvDdmPrazel p(0, "Model", "D", kKindPrinter, 1033, 1498, catalogue::kPrazelMinVersion, 46);
  RunValidity(v, p, kPrinterValidity);
}

TEST(VreskaValidity, FaxWordsWithoutASet) {
  CQvDdmVreskaFAX v(0, "Model", "D", kKindFax, 182, 1304, catalogue::kVreskaFaxMinVersion, 46);
  CQvDdmPrazelFAX p(0, "Model", "D", kKindFax, 200, 1501, catalogue::kPrazelFaxMinVersion, 46);
  // The same word can be valid for one converter and not for another: A1 is taken as a fax paper
  // size but refused as an output size. COM10 and 5.5X8.5 separate the classes, as Vreska takes
  // them and Prazel does not.
  const ValidityCase cases[] = {
      {"AC_PaperSize", 1041, "A1", 1, 1},        {"AC_PaperSize", 1041, "User20", 1, 1},
      {"AC_PaperSize", 1041, "B4", 0, 0},        {"AC_PaperSize", 1041, "Hagaki", 0, 0},
      {"AC_PaperSize", 1041, "4X6", 0, 0},       {"AC_PaperSize", 1041, "COM10", 1, 0},
      {"AC_OutPaperSize", 1002, "5.5X8.5", 1, 0}, {"AC_OutPaperSize", 1002, "A1", 0, 0},
  };
  RunValidity(v, p, cases);
}

// ---- the Vreska printer's converters

class VreskaConverters : public ModelTest {
 protected:
  // Installs the name with the least version that the registration test accepts for it, so the
  // settings run against CQvDdmVreska.
  void SetUp() override { Install(catalogue::VreskaDriverName(), "6.4.0.3", VreskaItems); }
};

TEST_F(VreskaConverters, PaperSizesByTheDevicesGroupAndMixedSizes) {
  // A row gives the setting string, the values changed beforehand, the expected answer and the
  // values expected afterwards. Words match without regard to case, so a4 writes 9 to 8, and 327
  // receives the partner value 8. User sizes leave 327 alone, as User20 keeps its 5. The group in
  // 804 decides which words exist, and 806 chooses between 16KAI and 16KAIW; an absent 806 still
  // admits 8KAIW. With 498 at 1 a size also clears 437.
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:User20", {{327, 5}}, 1, {{8, 301}, {327, 5}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:JENVKAKU2", With(kThickFromTray5, {{804, 1}}), 1, {{8, 71}}},
      {"PaperSize:JENVKAKU2", With(kThickFromTray5, {{804, 2}}), 0},
      {"PaperSize:JENVKAKU6", With(kThickFromTray5, {{804, 1}}), 0},
      {"PaperSize:C4", {{804, 3}}, 0},
      {"PaperSize:C5", {{804, 1}}, 0},
      {"PaperSize:C5", With(kThickFromTray5, {{804, 3}}), 1, {{8, 28}}},
      {"PaperSize:8.46X12.4", {{804, 2}}, 0},
      {"PaperSize:8.46X12.4", With(kThickFromTray5, {{804, 4}}), 1, {{8, 280}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}, {327, 282}}},
      {"PaperSize:8KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 282}, {327, 283}}},
      {"PaperSize:4X6", {{804, 5}}, 0},
      {"PaperSize:A3", {{498, 1}, {437, 2}}, 1, {{8, 8}, {327, 9}, {437, 0}}},
      {"PaperSize:A3", {{498, 0}, {437, 2}}, 1, {{8, 8}, {437, 2}}},
      {"PaperSize:A4", {{437, kAbsent}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:A5", {}, 1, {{262, 11}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:User1", {}, 0},
      {"OutPaper:jenvchou3", With(kThickFromTray5, {{804, 1}}), 1, {{262, 73}}},
      {"OutPaper:Monarch", {{804, 1}}, 0},
      {"OutPaper:8KAI", {{804, 2}, {806, 0}}, 1, {{262, 257}}},
  });
  // A word refused after the mixed-size step keeps the cleared rotation; without every target nothing changes.
  RunSettings({
      {"PaperSize:Foo", {{498, 1}, {437, 2}}, 0, {{437, 0}}},
      {"PaperSize:Foo", {{498, 1}, {437, 2}, {327, kAbsent}}, 0, {{437, 2}}},
  }, kWorkingOnly);
}

TEST_F(VreskaConverters, PaperTypesOutputAndDefaults) {
  // The two paper type keywords have tables of their own: Anything is refused for PaperType but
  // writes 48 for PaperTypeForAPS, and Unsetup is the other way round.
  RunSettings({
      {"PaperType:Unsetup", {{388, 11}}, 1, {{388, 0}}},
      {"PaperType:Thin", {}, 1, {{388, 12}}},
      {"PaperType:OHP", {}, 1, {{388, 3}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Anything", {}, 0},
      {"PaperType:Envelope", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 1}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:NormalReverce", {}, 1, {{4102, 22}}},
      {"PaperTypeForAPS:Unsetup", {}, 0},
      {"SetDefault:", {{8, 11}, {265, 1}, {266, 1}, {271, 257}, {293, 0}, {4102, 2}}, 1,
       {{8, 9}, {262, 267}, {265, 7}, {266, 24}, {271, 264}, {293, 2}, {4102, 48}}},
      {"SetDefault:Yes", {}, 0},
  });
  // SetDefault, MainTray and NotSpecified choose the bin by the same options: 807 at 10 gives 12,
  // 807 at 0 gives 26 when 798 is 1 and otherwise 1, and the remaining case gives 24. NotSpecified
  // also gives 12 when 326 is 259. Words for a particular tray need its option: SideJun and
  // FaceUpTray need 780, CenterUpperTray and CenterTray need 798, and Finisher and
  // HighCapacityStacker are refused when 807 is 10.
  RunSettings({
      {"SetDefault:", {{807, 10}}, 1, {{266, 12}}},
      {"SetDefault:", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
      {"SetDefault:", {{807, 0}}, 1, {{266, 1}}},
      {"OutBin:MainTray", {{798, 1}}, 1, {{266, 24}}},
      {"OutBin:MainTray", {{807, 10}}, 1, {{266, 12}}},
      {"OutBin:MainTray", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
      {"OutBin:MainTray", {{807, 0}}, 1, {{266, 1}}},
      {"OutBin:Finisher", {}, 1, {{266, 12}}},
      {"OutBin:Finisher", {{807, 10}}, 0},
      {"OutBin:CenterUpperTray", {{798, 1}}, 1, {{266, 25}, {444, 13}}},
      {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
      {"OutBin:SideJun", {}, 0},
      {"OutputSelection:NotSpecified", {{444, 1}}, 1, {{444, 0}, {266, 24}}},
      {"OutputSelection:NotSpecified", {{326, 259}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
      {"OutputSelection:CenterTray", {{798, 1}}, 1, {{444, 13}, {266, 25}}},
      {"OutputSelection:CenterTray", {}, 0},
      {"OutputSelection:FaceUpTray", {{780, 1}}, 1, {{444, 2}, {266, 15}}},
      {"OutputSelection:HighCapacityStacker", {}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {{807, 10}}, 0},
  }, kWorkingOnly);
}

// The output bin and the output selection read each of their conditions once, in their tables' order, before
// any word: the finishing settings for every word and finisher, no tray asked again at its word.
TEST_F(VreskaConverters, OutputConvertersReadEveryConditionOnceBeforeTheWords) {
  VreskaItems();
  // The object is used through h->object from here on, so the test has to stop if opening fails.
  ASSERT_NE(Open(), nullptr);
  // The expected count of 3 is one read each of 326, 344 and 4097. It stays 3 for words that do
  // not depend on them, such as FaceUpTray, and with 807 at 10 or 0, which shows that the reads
  // happen before the word or the finisher is looked at.
  RunCountedReads(*h->object, "AC_OutputSelection", 1168,
                  {{444, 0}, {266, 0}, {807, 7}, {798, 1}, {780, 1}, {326, 0}, {344, 0}, {4097, 0}},
                  {326, 344, 4097},
                  {{"NotSpecified", {}, 1, 3},
                   {"HighCapacityStacker", {}, 1, 3},
                   {"FaceUpTray", {}, 1, 3},
                   {"CenterTray", {}, 1, 3},
                   {"NotSpecified", {{807, 10}}, 1, 3},
                   {"NotSpecified", {{807, 0}}, 1, 3}});
  const std::vector<Item> bin = {{266, 0}, {444, 0}, {807, 10}, {798, 1}, {780, 1}};
  const std::vector<Item> selection = {{444, 0}, {266, 0}, {807, 10}, {798, 1},
                                       {780, 1}, {326, 1}, {344, 0},  {4097, 0}};
  // The lists fall into three parts. For AC_OutBin, 266 and 444 are the target lookups, 807, 798
  // and 780 the conditions, and the closing 266, 444, 266, 444 belongs to the write.
  // AC_OutputSelection has the same shape with its targets the other way round, 444 before 266,
  // and with the three finishing settings between 807 and 798.
  RunConverterReads(*h->object, {
      {"AC_OutBin", 1001, "MainTray", bin, 1, {266, 444, 807, 798, 780, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "CenterUpperTray", bin, 1, {266, 444, 807, 798, 780, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "SideJun", bin, 1, {266, 444, 807, 798, 780, 266, 444, 266, 444}},
      {"AC_OutputSelection", 1168, "NotSpecified", selection, 1,
       {444, 266, 807, 326, 344, 4097, 798, 780, 444, 266, 444, 266}},
      {"AC_OutputSelection", 1168, "FaceUpTray", selection, 1,
       {444, 266, 807, 326, 344, 4097, 798, 780, 444, 266, 444, 266}},
  });
  Close();
}

TEST_F(VreskaConverters, PrintTypeModeResolutionAndBarcode) {
  // Item 14 holds the resolution in both 16-bit halves, which is what the factor 65537 = 65536 + 1
  // does: 1200 becomes 78644400. PrintMode:Normal takes its dots from the code in 443, 600 for 0
  // and 300 for 1. BarcodeMode:Yes returns the resolution to automatic at 600 and clears 330, 440,
  // 484 and 470, while BarcodeMode:No leaves 443 as it was.
  RunSettings({
      {"PrintType:Yes", {}, 1, {{334, 1}, {336, 0}}},
      {"PrintType:Yes", {{771, 0}}, 0},
      {"PrintType:Delayed", {}, 1, {{334, 4}}},
      {"PrintType:SamplePrint", {{771, 0}}, 0},
      {"PrintType:No", {{334, 4}, {771, 0}}, 1, {{334, 0}}},
      {"Res:1200,PrintMode:HighMinute", {}, 1, {{14, 1200 * 65537}, {443, 4}, {271, 257}, {20, 1200}, {21, 1200}}},
      {"PrintMode:Normal", {{443, 0}}, 1, {{271, 264}, {350, 300}, {20, 600}, {21, 600}}},
      {"PrintMode:Normal", {{443, 1}}, 1, {{271, 264}, {350, 300}, {20, 300}, {21, 300}}},
      {"PrintMode:HighQuality", {}, 0},
      {"Res:Auto", {{443, 3}}, 1, {{14, 600 * 65537}, {20, 600}, {21, 600}, {443, 0}}},
      {"Res:200", {}, 1, {{14, 200 * 65537}, {443, 2}}},
      {"BarcodeMode:Yes", {{443, 3}, {330, 1}, {440, 1}, {484, 1}, {470, 1}, {291, 3}}, 1,
       {{968, 1}, {14, 600 * 65537}, {20, 600}, {21, 600}, {443, 0}, {330, 0}, {440, 0}, {484, 0}, {470, 0},
        {291, 3}}},
      {"BarcodeMode:No", {{968, 1}, {443, 3}}, 1, {{968, 0}, {443, 3}}},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"ScreenAdjust:Resolution", {{4118, 3}}, 1, {{4118, 1}}},
  });
  // The confidential box switches covers, composition and margin off; 600 dots per inch only with the automatic
  // resolution.
  RunSettings({
      {"PrintType:SintenBox", {{443, 3}, {20, 300}, {21, 300}, {404, 1}, {968, 1}}, 1,
       {{334, 3}, {404, 0}, {440, 1}, {271, 264}, {350, 300}, {20, 300}, {21, 300}, {968, 0}}},
      {"PrintType:SintenBox", {{443, 0}, {20, 300}}, 1, {{334, 3}, {20, 600}, {21, 600}}},
      {"PrintType:CreateForm", {{771, 0}}, 1, {{334, 0}, {336, 1}}},
  }, kWorkingOnly);
}

TEST_F(VreskaConverters, InterleafSheetsFoldingAndLayout) {
  // The scaling words accept 2500 to 40000 inclusive and read the leading digits, so 3000mm gives
  // 3000 while abc is refused. Independent scaling switches 449 and 451 off and puts 295 back to
  // 1. Switching mixed sizes off clears 437 only when 8232 is 1. MSI and Tray5 are two words for
  // the same sheet source, 4.
  RunSettings({
      {"OHPInsertSheet:Yes", {{265, 4}, {388, 3}, {389, 1}}, 1, {{481, 1}}},
      {"OHPInsertSeet:No", {{481, 1}}, 1, {{481, 0}}},
      {"OHPInsertSheetType:CopySheet", {}, 1, {{441, 1}}},
      {"OHPInsertSeetType:WhiteSeet", {{441, 1}}, 1, {{441, 0}}},
      {"OHPInsertSheetType:CopySeet", {}, 0},
      {"OHPInsertSheetBin:MSI", {}, 1, {{389, 4}}},
      {"OHPInsertSheetBin:Tray5", {}, 1, {{389, 4}}},
      {"OHPInsertSheetBin:Tray4", {}, 1, {{389, 257}}},
      {"OHPInsertSheetBin:Off", {}, 0},
      {"DirectionOfFolding:Outside", {}, 1, {{4099, 1}}},
      {"EnableMixsizePrint:No", {{498, 1}, {8232, 0}, {437, 2}}, 1, {{498, 0}, {437, 2}}},
      {"EnableMixsizePrint:No", {{498, 1}, {8232, 1}, {437, 2}}, 1, {{498, 0}, {437, 0}}},
      {"AlignMixPageOrientation:No", {{8233, 1}}, 1, {{8232, 1}, {8233, 0}}},
      {"BindEdge:Pattern2", {}, 1, {{8233, 1}}},
      {"IndependentScaling:Yes", {{449, 1}, {295, 4}, {451, 1}}, 1, {{8229, 1}, {449, 0}, {295, 1}, {451, 0}}},
      {"ScaleVertical:2500", {}, 1, {{8230, 2500}}},
      {"ScaleVertical:40000", {}, 1, {{8230, 40000}}},
      {"ScaleVertical:2499", {}, 0},
      {"ScaleHorizontal:40001", {}, 0},
      {"ScaleHorizontal:abc", {}, 0},
      {"ScaleHorizontal:3000mm", {}, 1, {{8231, 3000}}},
      {"ClipCoordinate:Yes", {}, 1, {{8235, 1}}},
      {"PseudoAlphablend:Type4", {}, 1, {{8242, 3}}},
      {"MixPageOrientation:Land", {}, 1, {{328, 2}}},
  });
}

// The colour and image-quality keywords the class refuses.
TEST_F(VreskaConverters, RefusedColourKeywords) {
  // AdjustColorLow:Black[0] is refused here although it is well formed. The Prazel tests below
  // take the same keyword with a black level, since that class has its own converter for it.
  RunSettings({
      {"ColorMode:Auto", {{270, 1}}, 0},
      {"ColorMode:BlackAndWhite", {}, 0},
      {"SpecifyScreen:Rop", {}, 0},
      {"QualityType:Draw", {}, 0},
      {"ImageAutoAdjust:Person", {}, 0},
      {"NIERange:Yes", {}, 0},
      {"UseDmColor:Yes", {}, 0},
      {"AdjustColorLow:Black[0]", {}, 0},
      {"GraphicDisposal:Yes", {}, 0},
  }, kWorkingOnly);
}

// ---- the Prazel printer's converters

class PrazelConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PrazelDriverName(), "6.9.0.1", PrazelItems); }
};

TEST_F(PrazelConverters, PaperSizesTypesAndBoxNumbers) {
  // 26 is the value that PaperType:Envelope writes on Prazel, so the envelope rows combine tray 4
  // with that type. The Vreska rows use type 1 with the same tray.
  const std::vector<Item> envelopeFromTray5 = {{265, 4}, {388, 26}};
  // JENVKAKU6 is accepted in group 1 as 419, where Vreska refuses it, and 327 keeps its 5. Box
  // numbers outside 1 to 500 are refused, and so is a word without leading digits.
  RunSettings({
      {"PaperSize:JENVKAKU6", With(envelopeFromTray5, {{804, 1}, {327, 5}}), 1, {{8, 419}, {327, 5}}},
      {"PaperSize:JENVKAKU6", With(envelopeFromTray5, {{804, 2}}), 0},
      {"PaperSize:JENVKAKU2", With(envelopeFromTray5, {{804, 1}}), 1, {{8, 71}}},
      {"PaperSize:A4", {{8, 12}}, 1, {{8, 9}, {327, 8}}},
      {"OutPaper:jenvkaku6", With(envelopeFromTray5, {{804, 1}}), 1, {{262, 419}}},
      {"PaperType:Envelope", {}, 1, {{388, 26}}},
      {"PaperType:ThickReverce", {}, 1, {{388, 7}}},
      {"PaperType:OHP", {}, 0},
      {"PaperType:Thin", {}, 0},
      {"PaperType:Label", {}, 0},
      {"PaperType:Label3", {}, 0},
      {"PaperTypeForAPS:SuperThickReverceD", {}, 1, {{4102, 80}}},
      {"PaperTypeForAPS:Label3", {}, 1, {{4102, 87}}},
      {"PaperTypeForAPS:Envelope", {}, 0},
      {"PreviewByDevice:Yes", {}, 1, {{8277, 2}}},
      {"PreviewByDevice:PrinterSetting", {{8277, 2}}, 1, {{8277, 0}}},
      {"PreviewByDevice:On", {}, 0},
      {"SintenBoxNumber:501", {}, 0},
      {"SintenBoxNumber:0", {}, 0},
      {"SintenBoxNumber:abc", {}, 0},
  });
  // The box number is stored as text in 435, which is why these rows use the string column. The
  // word is kept whole: 12a passes on its leading 12 but is stored as 12a.
  RunSettings({{"SintenBoxNumber:500", {}, 1, {}, {}, {{435, "500"}}},
               {"SintenBoxNumber:12a", {}, 1, {}, {}, {{435, "12a"}}}});
}

TEST_F(PrazelConverters, BlackToneLevelsAndRefusedKeywords) {
  // A level from -3 to 3 becomes a single bit at position level + 3, moved up by 8 for the mid
  // tones and by 16 for the high ones. Low -3 gives bit 0 = 1, low 3 gives bit 6 = 64, mid 0 gives
  // bit 11 = 2048 and high -1 gives bit 18 = 262144. An accepted level also sets 391 to 0 and 483
  // to 1. The closing bracket is required, but text after it is ignored.
  RunSettings({
      {"AdjustColorLow:Black[-3]", {{391, 2}}, 1, {{401, 1}, {391, 0}, {483, 1}}},
      {"AdjustColorLow:black[3]", {}, 1, {{401, 64}}},
      {"AdjustColorMid:Black[0]", {}, 1, {{402, 2048}}},
      {"AdjustColorHigh:Black[0]tail", {}, 1, {{403, 524288}}},
      {"AdjustColorHigh:Black[-1]", {}, 1, {{403, 262144}}},
      {"AdjustColorLow:Black[4]", {}, 0},
      {"AdjustColorLow:Cyan[0]", {}, 0},
      {"AdjustColorLow:Black", {}, 0},
      {"AdjustColorLow:Black[0", {}, 0},
      {"AdjustColorLow:Black[0]", {{483, kAbsent}}, 0},
      {"DirectionOfFolding:Inside", {}, 0},
      {"OHPInsertSheet:Yes", {}, 0},
      {"OHPInsertSheetBin:Auto", {}, 0},
      {"ColorMode:Auto", {}, 0},
  }, kWorkingOnly);
}

// The paper, output and default converters look their targets up before they ask the device options that
// choose their table: the targets are the first reads, and without one of them no option is read and the
// word is refused with nothing written.
TEST_F(VreskaConverters, TargetsAreLookedUpBeforeTheOptions) {
  VreskaItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> defaults = {8,   262, 265, 320, 267, 325,  321, 404, 405, 406, 336,  339,
                                       293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
  // The options are chosen so that all the words below are accepted: 804 at 1 admits B4, and 798
  // at 1 admits CenterUpperTray and CenterTray. A refusal in the second half can then come only
  // from the missing target.
  const std::vector<Item> options = {{804, 1}, {806, 0}, {807, 7}, {798, 1}, {780, 1}, {498, 0}};
  const struct {
    const char* converter;
    LONG keyword;
    const char* word;
    std::vector<DWORD> targets;
  } cases[] = {
      {"AC_SPL_SetDefault", 1134, "", defaults},
      {"AC_PaperSize", 1041, "B4", {8, 327, 437}},
      {"AC_OutPaperSize", 1002, "B4", {262}},
      {"AC_OutBin", 1001, "CenterUpperTray", {266, 444}},
      {"AC_OutputSelection", 1168, "CenterTray", {444, 266}},
  };
  for (const auto& c : cases) {
    CAttrConverter* converter = ConverterNamed(*h->object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    std::vector<Item> items;
    for (DWORD id : c.targets) items.push_back({id, 0});
    items.insert(items.end(), options.begin(), options.end());
    // Starts at a value that is neither of the two answers, so a call that never reports one
    // cannot pass.
    int answer = -1;
    std::vector<DWORD> reads =
        ReadsOf(items, [&](CAttrSet* set) { return converter->Convert(c.keyword, c.word, set); }, &answer);
    EXPECT_EQ(answer, 1) << c.converter;
    // The slice of the first reads below needs at least this many entries, so a shorter list has
    // to end the test here.
    ASSERT_GE(reads.size(), c.targets.size()) << c.converter;
    EXPECT_EQ(std::vector<DWORD>(reads.begin(), reads.begin() + static_cast<long>(c.targets.size())), c.targets)
        << c.converter << " " << ::testing::PrintToString(reads);
    // The last target missing: no option read, refused, the other targets keep their values.
    CAttrSet set(true);
    std::vector<DWORD> optionReads;
    // The bound i + 1 < size leaves out the last target. AC_OutPaperSize has a single target, so
    // its set then holds nothing but the options. The value 5 differs from the 0 used above and
    // makes a stray write visible.
    for (size_t i = 0; i + 1 < c.targets.size(); ++i) set.Add(c.targets[i], std::make_unique<CAttrIntValue>(5));
    // The options record their reads in optionReads while the targets are plain values, so
    // anything found in that list is an option asked too early.
    for (const Item& o : options) set.Add(o.id, std::make_unique<NotedInt>(o.id, o.value, optionReads));
    EXPECT_EQ(converter->Convert(c.keyword, c.word, &set), 0) << c.converter;
    EXPECT_TRUE(optionReads.empty()) << c.converter << " " << ::testing::PrintToString(optionReads);
    for (size_t i = 0; i + 1 < c.targets.size(); ++i) EXPECT_EQ(GetAttrInt(&set, c.targets[i]), 5) << c.converter;
  }
  Close();
}

// The choices look their targets up once, then read each condition once, those of single words too, before
// any word, in the order of their words: the paper sizes the paper-size group, then the 8K/16K kind.
TEST_F(VreskaConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // A refused word writes nothing, so the reads end with the conditions and show them in full. For
  // AC_SPL_SetDefault the 24 targets come first, then 807 and 798; for AC_PaperSize 8, 327 and 437
  // are the targets, 498 is the mixed-size step, and 804 and 806 choose the words.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 320, 267, 325, 321, 404, 405, 406, 336, 339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112, 807, 798}},
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
      {"AC_OutBin", 1001, {266, 444, 807, 798, 780}},
      {"AC_OutputSelection", 1168, {444, 266, 807, 326, 344, 4097, 798, 780}},
      {"AC_NumOfPunchHoles", 1169, {445, 1058}},
      {"AC_PrintType", 1131, {334, 336, 404, 405, 406, 321, 267, 440, 271, 350, 20, 21, 968, 443}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443}},
      {"AC_EnableMixsizePrint", 1167, {498, 437, 8232}},
      {"AC_PaperSize", 1041, {8, 327, 437, 498, 804, 806}},
  });
  Close();
}

// Prazel's own paper sizes look their targets up once, then mixed sizes, then the paper-size group and the
// 8K/16K kind, before any word.
TEST_F(PrazelConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_OutPaperSize", 1002, {262, 804, 806}},
      {"AC_PaperSize", 1041, {8, 327, 437, 498, 804, 806}},
  });
  const std::vector<Item> group1 = {{8, 0}, {327, 0}, {437, 0}, {262, 0}, {498, 0}, {804, 1}, {806, 0}};
  // With accepted words the write reads follow the six or three reads shown above: 8, 327, 437
  // twice for A4, and 262 twice for JENVKAKU6. The set holds neither 265 nor 388, so the size
  // converter by itself takes an envelope size without knowing the tray or the paper type.
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "A4", group1, 1, {8, 327, 437, 498, 804, 806, 8, 327, 437, 8, 327, 437}},
      {"AC_OutPaperSize", 1002, "JENVKAKU6", group1, 1, {262, 804, 806, 262, 262}},
  });
  Close();
}

}  // namespace
