// The Palven family: its registrations, member lists, setting converters and paper margins.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "settingslib/catalogue/palven_drivers.h"
#include "settingslib/models/palven/palven.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/palven_items.h"
#include "settingslib/rules/model_base.h"

namespace {

using namespace modeltest;

// Checks how the Palven driver classes are chosen by name and version, which converters and rules
// they hold, and what their converters write. Most tests give RunSettings a setting, the items
// changed from PalvenItems, the answer, 1 for taken and 0 for refused, and the items expected
// afterwards. The fixtures for one driver install it in SetUp, while the registration and member
// tests choose their own names. The last two tests call converters on an opened model and check
// the order and number of item reads, which the setting tables do not show.
class PalvenConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PalvenDriverName(), "2.5.4.11", PalvenItems); }
};

// Joins two lists without changing either, as the first is taken by value. T comes from the first
// argument, so the second may be a plain braced list such as {{388, 12}}.
template <class T>
std::vector<T> With(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A driver name at an installed version chooses one class of the family with its registration's numbers;
// below the registration's least version no class of the family serves it.
class PalvenRegistrations : public ModelTest {};
TEST_F(PalvenRegistrations, NameAndVersionChooseTheClass) {
  RunRegistrationCases(
      {
          {catalogue::PalvenDriverName(), "2.5.4.11", typeid(CQvDdmPalven_15), 121, 1056, kKindPrinter},
          {catalogue::PalvenDriverName(), "2.5.4.10"},
          {catalogue::PalvenDriverName(), "2.5.55.2", typeid(CQvDdmPalven_15), 121, 1056, kKindPrinter},
          {catalogue::PalvenSecondDriverName(), "2.5.4.11", typeid(CQvDdmPalven_15Variant1), 121, 1058, kKindPrinter},
          {catalogue::PalvenFaxDriverName(), "2.5.4.11", typeid(CQvDdmPalven_15Variant2), 122, 1057, kKindFax},
          {catalogue::PalvenSecondFaxDriverName(), "2.5.4.11", typeid(CQvDdmPalven_15Variant3), 122, 1059, kKindFax},
          {catalogue::PalvenSecondFaxDriverName(), "2.5.4.10"},
          {catalogue::PalvenLaterDriverName(), "2.5.55.2", typeid(CQvDdmPalven_15), 121, 1175, kKindPrinter},
          {catalogue::PalvenLaterDriverName(), "2.5.55.1"},
          {catalogue::PalvenLaterDriverName(), "2.5.4.11"},
          {catalogue::PalvenSecondLaterDriverName(), "2.5.55.2", typeid(CQvDdmPalven_15Variant1), 121, 1174,
           kKindPrinter},
          {catalogue::PalvenLaterFaxDriverName(), "2.5.55.2", typeid(CQvDdmPalven_15Variant2), 122, 1177, kKindFax},
          {catalogue::PalvenSecondLaterFaxDriverName(), "3.0.0.0", typeid(CQvDdmPalven_15Variant3), 122, 1176,
           kKindFax},
          {catalogue::PalvenSecondLaterFaxDriverName(), "2.5.55.1"},
      },
      PalvenItems);
}

// The common converters that no member names keep the base's order and come first; the members follow in
// construction order, and the variants' members after them.
const std::vector<std::string> kOwnMembers = {
    "AC_SPL_SetDefault", "AC_PaperSize", "AC_OutPaperSize", "AC_OutBin", "AC_PaperSource", "AC_PaperType",
    "AC_OHPInsertSheetBin", "AC_SPL_SetColorMode", "AC_CoverType", "AC_CoverBin", "AC_AdjustObjectChroma",
    "AC_Res", "AC_OutputSelection", "AC_PaperTypeForAPS", "AC_ConfidentialDocumentNameType",
    "AC_ConfidentialDocumentName", "AC_DelayedPrintHour", "AC_DelayedPrintMinute", "AC_GraphicDisporsal",
    "AC_SintenBoxNumber", "AC_SintenBoxPassword", "AC_AdjustColorLow", "AC_AdjustColorMid", "AC_AdjustColorHigh",
    "AC_AdjustQuality", "AC_TextGrayGuarantee", "AC_GraphGrayGuarantee", "AC_ICCProfileMonitorFile",
    "AC_ICCProfileImage", "AC_ICCProfileImageFile", "AC_IntentType", "AC_ProfileType", "AC_ProfileWhitePoint",
    "AC_ProfileGamma", "AC_GrayH", "AC_Trapping", "AC_VagueAuto", "AC_AdjustColorBalance"};
// Gives all of kOwnMembers in order, followed by the four AC_FaxTo names. The last own member is
// cut off and then added again at the head of the loop, so the sequence stays the same.
std::vector<std::string> FaxMembers() {
  std::vector<std::string> m(kOwnMembers.begin(), kOwnMembers.end() - 1);
  for (const char* n : {"AC_AdjustColorBalance", "AC_FaxToNAISEN", "AC_FaxToGAISEN", "AC_FaxToNumber",
                        "AC_FaxToShortNumber"})
    m.push_back(n);
  return m;
}
// The driver name is held as a function, so it is asked for when the test runs and not when the
// case is listed.
struct MemberCase {
  std::string (*name)();
  std::vector<std::string> tail;  // the list after the kept common converters
};
class PalvenMembers : public ModelTest, public testing::WithParamInterface<MemberCase> {};
// Splits the converter list into the common part and the class's own tail and checks each in full.
// The rules are checked by count and position, the device lists as a whole, with the same
// expectation for all the classes.
TEST_P(PalvenMembers, MemberLists) {
  const MemberCase& c = GetParam();
  Install(c.name(), "2.5.55.2", PalvenItems);
  PalvenItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // A converter that a member replaces must not also remain at its old place; a name present twice
  // would make the set smaller than the list.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // Stops the test before the subtraction below, which would wrap round to a huge unsigned number
  // if the list were shorter than its tail.
  ASSERT_GT(converters.size(), c.tail.size());
  const size_t kept = converters.size() - c.tail.size();
  EXPECT_EQ(std::vector<std::string>(converters.begin() + kept, converters.end()), c.tail);
  // A plain base object of the same driver type supplies the reference order of the common
  // converters, so the test needs no written list of them.
  CQvDdmBase base(0, "P", "D", h->object->GetDriverType(), 0, 1, 0x01000000, 46);
  std::vector<std::string> common;
  // Leaves out the base converters that also appear in the tail, since those names stand in the
  // member part and not at their base position.
  for (const std::string& n : Names(base.converters))
    if (std::find(c.tail.begin(), c.tail.end(), n) == c.tail.end()) common.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + kept), common);
  const auto rules = Names(h->object->rules);
  // 29 rules make index 28 the last one; the positions in between catch a rule that has moved
  // while the count stayed the same.
  ASSERT_EQ(rules.size(), 29u);
  EXPECT_EQ(rules[0], "CSR_OHPINSERTSHEETtoCOPIES");
  EXPECT_EQ(rules[5], "CSR_DUPLEXtoOUTPAPER");
  EXPECT_EQ(rules[6], "CSR_NUPtoPAGECOMPOSETYPE");
  EXPECT_EQ(rules[14], "CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE");
  EXPECT_EQ(rules[28], "CSR_8K16K_PAPERSIZE");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_8K16K", "DEVAC_PaperSizeGroup", "DEVAC_TrayModule"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", "DEVCSR_TrayModule",
                                      "DEVCSR_OStoJobOwner"}));
}
// The second printer differs from the first by AC_OffsetCatch alone, and both fax classes share
// one list. The cases are named by their index, Case0 to Case3.
INSTANTIATE_TEST_SUITE_P(
    Classes, PalvenMembers,
    testing::Values(MemberCase{catalogue::PalvenLaterDriverName, kOwnMembers},
                    MemberCase{catalogue::PalvenSecondLaterDriverName,
                               With(kOwnMembers, std::vector<std::string>{"AC_OffsetCatch"})},
                    MemberCase{catalogue::PalvenLaterFaxDriverName, FaxMembers()},
                    MemberCase{catalogue::PalvenSecondLaterFaxDriverName, FaxMembers()}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Checks which paper names each paper size group (item 804) takes, and that both targets of the
// paper size, items 8 and 327, have to be present.
TEST_F(PalvenConverters, PapersByTheirGroup) {
  // Names match without regard to case: a4 moves item 8 from 12 to 9 and sets item 327 to 8.
  // Hagaki is taken in group 1 and refused in 0 and 4, while 4X6 is the other way round. Groups 2
  // and 3, or a missing group, refuse even A4 and SameAsPaperSize. An output paper changes item
  // 262 and leaves item 327 as it was.
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A5", {{327, 5}}, 1, {{8, 11}, {327, 5}}},
      {"PaperSize:11X17", {{804, 4}}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:A1,OutPaper:A3", {{804, 1}}, 1, {{8, 270}, {262, 8}}},
      {"PaperSize:User20,PaperSource:MSI", {}, 1, {{8, 301}}},
      {"PaperSize:Hagaki,PaperSource:Tray5", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 0}}, 0},
      {"PaperSize:Hagaki", {{804, 4}}, 0},
      {"PaperSize:4X6,PaperSource:Tray5", {{804, 0}}, 1, {{8, 278}}},
      {"PaperSize:4X6,PaperSource:Tray5", {{804, 4}}, 1, {{8, 278}}},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:8KAIW", {{804, 1}, {806, 1}}, 1, {{8, 282}, {327, 283}}},
      {"PaperSize:16KAI", {{804, 0}}, 0},
      {"PaperSize:A4", {{804, 2}}, 0},
      {"PaperSize:A4", {{804, 3}}, 0},
      {"PaperSize:A4", {{804, kAbsent}}, 0},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"PaperSize:A6", {}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}, {804, 4}}, 1, {{262, 267}}},
      {"OutPaper:16KAI", {{804, 1}}, 1, {{262, 258}, {327, 8}}},
      {"OutPaper:16KAI", {{804, 4}}, 0},
      {"OutPaper:A1", {{804, 1}}, 0},
      {"OutPaper:11X15", {}, 0},
      {"OutPaper:A4", {{804, 3}}, 0},
      {"OutPaper:SameAsPaperSize", {{804, kAbsent}}, 0},
  });
}

TEST_F(PalvenConverters, TraysAndOutput) {
  // Given to the rows for Tray2 to Tray4, which expect their values with item 805 at 3.
  const std::vector<Item> threeTrays = {{805, 3}};
  // The tray number is not the stored value: Tray2 gives 3, Tray3 gives 2 and Tray4 gives 257, and
  // a tray has the same value as source, sheet tray or cover tray. MSI and Tray5 both mean 4. Auto
  // is 7 for the source and the sheet tray but refused for covers. OutputSelection:NotSpecified
  // resets the bin in item 266 along with its own item 444.
  RunSettings({
      {"PaperSource:Tray1", {}, 1, {{265, 1}}},
      {"PaperSource:msi", {}, 1, {{265, 4}}},
      {"PaperSource:Tray5", {}, 1, {{265, 4}}},
      {"PaperSource:Tray2", threeTrays, 1, {{265, 3}}},
      {"PaperSource:Tray3", threeTrays, 1, {{265, 2}}},
      {"PaperSource:Tray4", threeTrays, 1, {{265, 257}}},
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"PaperSource:Tray6", {}, 0},
      {"OHPInsertSheetBin:Tray3", threeTrays, 1, {{389, 2}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"CoverBin:Auto", {}, 0},
      {"CoverBin:MSI", {}, 1, {{333, 4}}},
      {"CoverBin:Tray4", threeTrays, 1, {{333, 257}}},
      {"OutBin:MainTray", {{266, 15}}, 1, {{266, 1}}},
      {"OutBin:SideJun", {}, 0},
      {"OutputSelection:NotSpecified", {{444, 2}, {266, 15}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:FaceUpTray", {}, 0},
      {"CoverType:Blank", {}, 1, {{332, 2}}},
      {"CoverType:Back", {}, 0},
  });
}

TEST_F(PalvenConverters, PaperTypesColourAndResolution) {
  // A resolution writes items 20 and 21 together with item 443, whose values do not rise with it:
  // 200 gives 2 and 300 gives 1. Auto stores 600 in both and 0 in item 443, so that item is what
  // tells Auto apart. Unsetup is a paper type but not one for APS, where Anything gives 48.
  RunSettings({
      {"PaperType:Thin", {}, 1, {{388, 12}}},
      {"PaperType:Unsetup", {{388, 1}}, 1, {{388, 0}}},
      {"PaperType:User3", {}, 1, {{388, 15}}},
      {"PaperType:HighQuality", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:Label", {}, 1, {{4102, 9}}},
      {"PaperTypeForAPS:Unsetup", {}, 0},
      {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
      {"ColorMode:Auto", {}, 0},
      {"ColorMode:Color", {}, 0},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:300", {}, 1, {{20, 300}, {21, 300}, {443, 1}}},
      {"Res:Auto", {{20, 200}, {21, 200}, {443, 3}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:1200", {}, 0},
  });
}

TEST_F(PalvenConverters, DefaultsAndWithdrawnSettings) {
  // Every value here differs from its entry in defaults, so an item that the reset left alone
  // would show.
  const std::vector<Item> changed = {{8, 8},   {262, 9}, {265, 1}, {481, 1}, {267, 1}, {325, 1},
                                     {321, 1}, {332, 1}, {336, 1}, {339, 1}, {293, 1}, {334, 1},
                                     {331, 2}, {444, 2}, {266, 15}, {4102, 0}};
  // Item 388 is kept out of both lists because its value after the reset depends on the one
  // before, and the rows add it.
  const std::vector<Item> defaults = {{8, 9},   {262, 267}, {265, 7}, {481, 0}, {267, 0}, {325, 0},
                                      {321, 0}, {332, 0},   {336, 0}, {339, 0}, {293, 2}, {334, 0},
                                      {331, 0}, {444, 0},   {266, 1}, {4102, 48}};
  // Paper types 12 and 30 go back to 0, while 13 and 1 stay. With item 331 missing the reset is
  // refused and item 8 keeps its 8, so the targets are checked before anything is written. A value
  // other than the empty one is refused.
  RunSettings({
      {"SetDefault:", With(changed, {{388, 12}}), 1, With(defaults, {{388, 0}})},
      {"SetDefault:", With(changed, {{388, 30}}), 1, With(defaults, {{388, 0}})},
      {"SetDefault:", With(changed, {{388, 13}}), 1, With(defaults, {{388, 13}})},
      {"SetDefault:", With(changed, {{388, 1}}), 1, With(defaults, {{388, 1}})},
      {"SetDefault:", {{331, kAbsent}, {8, 8}}, 0, {{8, 8}}},
      {"SetDefault:Yes", {}, 0},
  }, kWorkingOnly);
  // Keywords the base class would take with these values and this family withdraws.
  RunSettings({
      {"Trapping:Yes", {{493, 0}}, 0},
      {"VagueAuto:Yes", {{457, 0}}, 0},
      {"DelayedPrintHour:5", {{4100, 0}}, 0},
      {"AdjustColorLow:1", {}, 0},
      {"SintenBoxNumber:1", {}, 0},
      {"OffsetCatch:Job", {{331, 0}}, 0},
      {"FaxToNumber:0123[G3]", {{380, 0}}, 0},
  });
}

class PalvenSecondPrinter : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PalvenSecondDriverName(), "2.5.4.11", PalvenItems); }
};
// This class has the AC_OffsetCatch member that the first printer lacks, so OffsetCatch:Job,
// refused in the test above, sets item 331 to 1 here. An empty value, an unknown word or a missing
// item is refused.
TEST_F(PalvenSecondPrinter, TakesTheOffsetCatch) {
  RunSettings({
      {"OffsetCatch:Job", {}, 1, {{331, 1}}},
      {"OffsetCatch:set", {}, 1, {{331, 2}}},
      {"OffsetCatch:None", {{331, 1}}, 1, {{331, 0}}},
      {"OffsetCatch:", {}, 0},
      {"OffsetCatch:Sort", {}, 0},
      {"OffsetCatch:Job", {{331, kAbsent}}, 0},
  });
}

// Without a set a converter only answers whether it takes the value; the paper sizes need the set's group.
TEST_F(PalvenConverters, ConvertersWithoutASet) {
  PalvenItems();
  ASSERT_NE(Open(), nullptr);
  // Both size converters refuse even valid names, as they have no group to ask. AC_PaperSource
  // takes MSI under its own keyword 1000 but refuses it under 1041, the keyword of AC_PaperSize,
  // so a converter answers for its own keyword alone. AC_AdjustColorLow is withdrawn and refuses
  // without a set too.
  RunConverterChecks(*h->object, {
      {"AC_PaperSize", 1041, "A4", 0},        {"AC_OutPaperSize", 1002, "SameAsPaperSize", 0},
      {"AC_PaperSource", 1000, "MSI", 1},     {"AC_PaperSource", 1000, "Tray6", 0},
      {"AC_Res", 1007, "Auto", 1},            {"AC_SPL_SetDefault", 1134, "", 1},
      {"AC_AdjustColorLow", 1085, "1", 0},    {"AC_PaperSource", 1041, "MSI", 0},
  });
}

TEST_F(PalvenConverters, MarginsAgainstThePaper) {
  PalvenItems();
  ASSERT_NE(Open(), nullptr);
  // A margin may be 0 to 500, and two opposite margins must together stay below the paper's side.
  // Hagaki takes 500 and 499, sum 999, but not 500 and 500; Monarch takes 983 and refuses 984. The
  // same 1000 passes along Hagaki's longer side. User papers and unknown names are refused, and so
  // is "A4 " with its trailing space.
  RunMarginCases({
      {"a4", {0, 0, 0, 0}, 1},          {"A4", {500, 500, 500, 500}, 1}, {"A4", {501, 0, 0, 0}, 0},
      {"A4", {0, -1, 0, 0}, 0},         {"Hagaki", {500, 0, 500, 0}, 0}, {"Hagaki", {500, 0, 499, 0}, 1},
      {"Hagaki", {0, 500, 0, 500}, 1},  {"OhhukuHagaki", {0, 500, 0, 500}, 1}, {"Monarch", {492, 0, 491, 0}, 1},
      {"Monarch", {492, 0, 492, 0}, 0}, {"SRA3", {0, 0, 0, 0}, 1},       {"A4Cover", {0, 0, 0, 0}, 1},
      {"8KAIW", {0, 0, 0, 0}, 1},       {"JENVCHOU3YOU", {0, 0, 0, 0}, 0}, {"You3", {0, 0, 0, 0}, 0},
      {"User3", {0, 0, 0, 0}, 0},       {"User0", {0, 0, 0, 0}, 0},      {"User21", {0, 0, 0, 0}, 0},
      {"A4 ", {0, 0, 0, 0}, 0},
  });
  // Null arguments give the answer 0, the same as for an unknown name.
  EXPECT_EQ(h->object->GetPaperSizeByName(nullptr, nullptr), 0);
}

}  // namespace

namespace {

// The paper and output size converters look their targets up, then ask the group: 1 first, then 0 or 4, each
// asking the set; only then the words of that group are compared.
TEST_F(PalvenConverters, SizeConvertersAskTheGroupAfterTheTargets) {
  ASSERT_NE(Open(), nullptr);
  // A case over the targets and the group (kAbsent: none in the set): the answer and how often the group is
  // asked; the targets are read first, then the group when it is asked.
  const auto over = [](LONG keyword, LONG group, int answer, long groupReads) {
    // Keyword 1041 has the two targets 8 and 327, while the output paper keyword has item 262
    // alone.
    const bool paper = keyword == 1041;
    CallReadsCase c{paper ? std::vector<Item>{{8, 12}, {327, 13}} : std::vector<Item>{{262, 12}}, answer,
                    {groupReads}};
    c.items.push_back({804, group});
    // This list is the start of the read sequence and not the whole of it: item 804 stands here
    // once even where the group is asked twice.
    c.first = paper ? std::vector<DWORD>{8, 327} : std::vector<DWORD>{262};
    if (groupReads) c.first->push_back(804);
    return c;
  };
  // In group 1 the first question settles the matter, so one read is enough for A4 and also for
  // refusing 4X6. Groups 0 and 4 take a second read, and so does group 2 or 3 before it is
  // refused. With no group in the set, the converter refuses without asking.
  RunConverterCallReads(*h->object, {{"the group", {804}}}, {
      {"AC_PaperSize", 1041, "A4", over(1041, 1, 1, 1)},
      {"AC_PaperSize", 1041, "A4", over(1041, 0, 1, 2)},
      {"AC_PaperSize", 1041, "A4", over(1041, 4, 1, 2)},
      {"AC_PaperSize", 1041, "Hagaki", over(1041, 1, 1, 1)},
      {"AC_PaperSize", 1041, "Hagaki", over(1041, 0, 0, 2)},
      {"AC_PaperSize", 1041, "4X6", over(1041, 1, 0, 1)},
      {"AC_PaperSize", 1041, "4X6", over(1041, 4, 1, 2)},
      {"AC_PaperSize", 1041, "A4", over(1041, 2, 0, 2)},
      {"AC_PaperSize", 1041, "A4", over(1041, kAbsent, 0, 0)},
      {"AC_OutPaperSize", 1002, "A4", over(1002, 1, 1, 1)},
      {"AC_OutPaperSize", 1002, "16KAI", over(1002, 0, 0, 2)},
      {"AC_OutPaperSize", 1002, "SameAsPaperSize", over(1002, 4, 1, 2)},
      {"AC_OutPaperSize", 1002, "A4", over(1002, 3, 0, 2)},
  });
  Close();
}

}  // namespace

namespace {

// The reset looks its seventeen targets up and compares the value; only the accepted empty value then asks
// whether the paper type is one that becomes "Normal".
TEST_F(PalvenConverters, ResetAsksThePaperTypeOnlyForItsValue) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* reset = ConverterNamed(*h->object, "AC_SPL_SetDefault");
  ASSERT_NE(reset, nullptr);
  // The order is that of the expected lookups, with the paper type, item 388, last.
  const std::vector<DWORD> targets = {8, 262, 265, 481, 267, 325, 321, 332, 336, 339, 293, 334, 331, 444, 266, 4102, 388};
  // The refused value Yes reads the paper type once, in the lookup of the targets. The empty value
  // reads it four times, whether type 12 becomes 0 or type 13 stays.
  const struct {
    const char* value;
    LONG type;
    int answer;
    long typeReads;
    LONG typeAfter;
  } cases[] = {{"", 12, 1, 4, 0}, {"", 13, 1, 4, 13}, {"Yes", 12, 0, 1, 12}};
  for (const auto& c : cases) {
    std::vector<Item> items;
    // The other targets start at 5, as the test needs them present but checks the result of item
    // 388 alone.
    for (DWORD id : targets) items.push_back({id, id == 388 ? c.type : 5});
    std::vector<DWORD> first = targets;
    // For an accepted value the first question about the paper type follows directly on the
    // seventeen lookups, so item 388 is expected twice in a row.
    if (c.answer) first.push_back(388);
    ExpectCallReads(std::string("SetDefault '") + c.value + "' " + std::to_string(c.type),
                    [&](CAttrSet* set) { return reset->Convert(1134, c.value, set); }, {{"the paper type", {388}}},
                    {.items = items, .answer = c.answer, .counts = {c.typeReads}, .first = first,
                     .after = {{388, c.typeAfter}}});
  }
  Close();
}

}  // namespace
