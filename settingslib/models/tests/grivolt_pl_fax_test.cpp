// The Grivolt fax classes and the registrations of the production printers' second class: the classes by
// name and version, the fax members, the destination book, the fax job settings and the G4 purge.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivolt_fax.h"
#include "settingslib/models/grivolt/grivoltpl2_a.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/grivolt_pl_items.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;
using catalogue::FaxName;
using catalogue::GrivoltPL2DriverName;

// The monochrome fax names from the language class's least version, and both later classes of the production
// printers' names.
class GrivoltFaxVersions : public ModelTest {};
TEST_F(GrivoltFaxVersions, ClassByNameAndVersion) {
  // Fills in what the monochrome fax rows share, so that a row shows just the name's number, the
  // version and the class.
  auto mono = [](int n, const char* version, std::type_index made) {
    return RegistrationCase{catalogue::GrivoltMonoFaxDriverName(n), version, made, 135,
                            catalogue::GrivoltMonoFaxModelId(n), kKindFax};
  };
  RunRegistrationCases(
      {
          {catalogue::GrivoltMonoFaxDriverName(0), "2.5.38.0"},
          mono(0, "2.5.38.1", typeid(CQvDdmGrivoltMonoPL_aFAX)),
          mono(2, "2.5.39.5", typeid(CQvDdmGrivoltMonoPL_aFAX)),
          mono(0, "2.5.40.0", typeid(CQvDdmGrivoltMonoPL_aFAXVariant1)),
          mono(1, "2.5.40.0", typeid(CQvDdmGrivoltMonoPL_aFAXVariant1)),
          mono(2, "2.6.0.0", typeid(CQvDdmGrivoltMonoPL_aFAXVariant1)),
          mono(3, "2.5.38.1", typeid(CQvDdmGrivoltMonoPL_aFAXVariant3)),
          mono(4, "2.5.39.0", typeid(CQvDdmGrivoltMonoPL_aFAXVariant3)),
          mono(4, "2.5.40.0", typeid(CQvDdmGrivoltMonoPL_aFAXVariant2)),
          mono(5, "2.5.41.0", typeid(CQvDdmGrivoltMonoPL_aFAXVariant2)),
      },
      GrivoltMonoPLFaxItems);
  // Working gives -1 for an item that is not in the working set, so this checks that item 19 is
  // absent.
  EXPECT_EQ(Working(19), -1);
  const std::type_index printer = typeid(CQvDdmGrivoltPL_a), fax = typeid(CQvDdmGrivoltPL_aFAX);
  const std::type_index variant = typeid(CQvDdmGrivoltPL_aVariant1);
  const std::type_index faxVariant = typeid(CQvDdmGrivoltPL_aFAXVariant1);
  RunRegistrationCases(
      {
          {GrivoltPL2DriverName(0), "2.5.20.0", typeid(CQvDdmGrivolt_a), 124, 1066},
          {GrivoltPL2DriverName(0), "2.5.47.1", printer, 124, 1066, kKindPrinter},
          {GrivoltPL2DriverName(1), "2.6.0.3", printer, 124, 1067},
          {GrivoltPL2DriverName(2), "2.5.47.0"},
          {GrivoltPL2DriverName(2), "2.5.50.0", printer, 124, 1113},
          {GrivoltPL2DriverName(3), "2.5.47.1", variant, 124, 1064},
          {GrivoltPL2DriverName(5), "2.5.50.0", variant, 124, 1109},
          {FaxName(GrivoltPL2DriverName(1)), "2.5.47.0"},
          {FaxName(GrivoltPL2DriverName(0)), "2.5.47.1", fax, 134, 1111, kKindFax},
          {FaxName(GrivoltPL2DriverName(1)), "2.5.99.0", fax, 134, 1112},
          {FaxName(GrivoltPL2DriverName(2)), "2.5.47.1", fax, 134, 1114},
          {FaxName(GrivoltPL2DriverName(1)), "2.6.0.4", typeid(CQvDdmGrivoltPL2_aFAX), 134, 1112},
          {FaxName(GrivoltPL2DriverName(3)), "2.5.47.1", faxVariant, 134, 1107},
          {FaxName(GrivoltPL2DriverName(4)), "2.5.47.1", faxVariant, 134, 1108},
          {FaxName(GrivoltPL2DriverName(5)), "2.6.0.3", faxVariant, 134, 1110},
      },
      GrivoltPLAFaxItems);
  EXPECT_EQ(Working(19), -1);
}

// One fax driver of each fax class.
struct FaxDriver {
  std::string name;
  const char* version;
  void (*items)();
};
const std::vector<FaxDriver>& FaxDrivers() {
  static const std::vector<FaxDriver> drivers = {
      {catalogue::GrivoltMonoFaxDriverName(1), "2.5.38.1", GrivoltMonoPLFaxItems},
      {FaxName(GrivoltPL2DriverName(0)), "2.5.47.1", GrivoltPLAFaxItems},
  };
  return drivers;
}

class GrivoltFax : public FaxDestinationTest {
 protected:
  // Tests that do not loop over FaxDrivers() run on the monochrome driver chosen here; the others
  // call Use again for each driver.
  void SetUp() override { Use(FaxDrivers()[0]); }
  void Use(const FaxDriver& d) { Install(d.name, d.version, d.items); }
};

TEST_F(GrivoltFax, MembersEndTheirLists) {
  // The order counts as well as the names, because this list is compared element by element with
  // the tail of the converter list.
  const std::vector<std::string> fax = {
      "AC_AdjustColorBalance", "AC_FaxToNAISEN",      "AC_FaxToGAISEN",      "AC_FaxToNumber",
      "AC_FaxToShortNumber",   "AC_FaxToName",        "AC_FaxToAddInfo",     "AC_FaxRes",
      "AC_FaxReport",          "AC_FaxTime",          "AC_FaxSendSheet",     "AC_FaxSendSheetType",
      "AC_FaxSendFormName",    "AC_FaxAddSelfHeader", "AC_FaxSheetLang",     "AC_FaxAddInfoSuffix",
      "AC_FaxNameSuffix",      "AC_FaxTitle",         "AC_FaxComment",       "AC_FaxPageCount",
      "AC_FaxSendEntryName",   "AC_FaxFromName",      "AC_FaxFromAddInfo",   "AC_FaxFromTelNum",
      "AC_FaxFromFaxNum",      "AC_FaxSendStyle",     "AC_FaxMultiSendName", "AC_FaxOnSendNumber"};
  for (const FaxDriver& d : FaxDrivers()) {
    SCOPED_TRACE(d.name);
    Use(d);
    d.items();
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters);
    // Has to stop the test when the list is too short, since the next line steps back by
    // fax.size() from the end and would otherwise start before the beginning.
    ASSERT_GE(converters.size(), fax.size());
    EXPECT_EQ(std::vector<std::string>(converters.end() - static_cast<long>(fax.size()), converters.end()), fax);
    // A set drops duplicates, so equal sizes prove that no converter name occurs twice, also among
    // those ahead of the fax ones.
    EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
    const auto rules = Names(h->object->rules);
    // Two checks together: the rule stands last, and the count of 1 below shows that no second
    // rule of this name remains earlier in the list.
    EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoPAPETYPE");
    EXPECT_EQ(std::count(rules.begin(), rules.end(), "CSR_PAPERSIZEtoPAPETYPE"), 1);
    EXPECT_EQ(Names(h->object->deviceConverters).back(), "DEVAC_G4FAX");
    EXPECT_EQ(Working(19), -1);
  }
}

// Colour balance is refused whatever the set holds; every paper type goes with every paper size, the other
// rules still apply.
TEST_F(GrivoltFax, ColourBalanceAndPaperTypes) {
  for (const FaxDriver& d : FaxDrivers()) {
    SCOPED_TRACE(d.name);
    Use(d);
    RunSettings({{"AdjustColorBalance:Yes", {{483, 0}}, 0}, {"AdjustColorBalance:No", {}, 0}}, kWorkingOnly);
  }
  // The loop above leaves its last driver installed, so the first one is put back before the rules
  // run.
  Use(FaxDrivers()[0]);
  // The first case must break no rule. The second, with item 8 at 270, must still be stopped by
  // PAPERSOURCEtoPAPERSIZE, which shows that dropping the paper-type restriction did not switch
  // off its neighbours.
  RunRules({
      {"Copies:1", {{8, 43}, {265, 4}, {388, 0}}, ""},
      {"Copies:1", {{8, 270}}, "PAPERSOURCEtoPAPERSIZE"},
  });
}

// A case gives the setting, the start items, the answer and the items expected afterwards.
// FaxSendStyle is stored the other way round, YES as 379 at 0 and NO as 1. FaxPageCount takes an
// empty text or digits for 1 to 9999, so 0, 10000, 12a and +5 are refused.
TEST_F(GrivoltFax, JobSheetAndSenderSettings) {
  const std::string title40(40, 't'), comment670(670, 'c');
  // FaxTime writes 520 as the switch, 521 as the hour and 522 as the minute. The colon is
  // required, but each side is read only as far as its digits go: "12:3x" gives 12 and 3, and ":"
  // alone gives 0 and 0. Hours end at 23 and minutes at 59. "No" clears all three, while "no" is
  // refused, although other keywords here take "yes" in small letters. When 522 is absent the
  // setting fails and 520 stays 0, so no half-set time is left.
  RunSettings({
      {"FaxRes:200x200", {}, 1, {{523, 1}}},
      {"FaxRes:600X600", {}, 1, {{523, 3}}},
      {"FaxRes:300X300", {}, 0},
      {"FaxReport:ReportOnERROR", {}, 1, {{1044, 1}}},
      {"FaxSendStyle:YES", {{379, 1}}, 1, {{379, 0}}},
      {"FaxSendStyle:NO", {}, 1, {{379, 1}}},
      {"FaxSendSheet:yes", {}, 1, {{376, 1}}},
      {"FaxSendSheetType:User", {}, 1, {{377, 1}}},
      {"FaxAddSelfHeader:Yes", {}, 1, {{1043, 1}}},
      {"FaxSheetLang:English", {}, 1, {{524, 1}}},
      {"FaxAddInfoSuffix:ONCHU", {}, 1, {{528, 1}}},
      {"FaxNameSuffix:DONO", {}, 1, {{527, 2}}},
      {"FaxNameSuffix:ONCHU", {}, 0},
      {"FaxOnSendNumber:Yes", {}, 1, {{529, 1}}},
      {"FaxTime:No", {{520, 1}, {521, 3}, {522, 4}}, 1, {{520, 0}, {521, 0}, {522, 0}}},
      {"FaxTime:no", {}, 0},
      {"FaxTime:23:59", {}, 1, {{520, 1}, {521, 23}, {522, 59}}},
      {"FaxTime:7:5", {}, 1, {{520, 1}, {521, 7}, {522, 5}}},
      {"FaxTime:12:3x", {}, 1, {{520, 1}, {521, 12}, {522, 3}}},
      {"FaxTime::", {{521, 3}}, 1, {{520, 1}, {521, 0}, {522, 0}}},
      {"FaxTime:24:00", {}, 0},
      {"FaxTime:12:60", {}, 0},
      {"FaxTime:12", {}, 0},
      {"FaxTime:12:00", {{522, kAbsent}}, 0, {{520, 0}}},
      {"FaxTitle:" + title40, {}, 1},
      {"FaxTitle:" + title40 + "t", {}, 0},
      {"FaxComment:" + comment670, {}, 1},
      {"FaxComment:" + comment670 + "c", {}, 0},
      {"FaxFromTelNum:" + std::string(31, '1'), {}, 0},
      {"FaxMultiSendName:" + std::string(28, 'm'), {}, 1},
      {"FaxMultiSendName:" + std::string(29, 'm'), {}, 0},
      {"FaxPageCount:0005", {}, 1},
      {"FaxPageCount:", {}, 1},
      {"FaxPageCount:10000", {}, 0},
      {"FaxPageCount:0", {}, 0},
      {"FaxPageCount:12a", {}, 0},
      {"FaxPageCount:+5", {}, 0},
  }, kWorkingOnly);
  // Texts are written as given.
  GrivoltMonoPLFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxPageCount:0005"), 1);
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  // The page count is checked as a number but kept as text, so the leading zeros must survive;
  // storing the parsed value would give "5".
  EXPECT_EQ(Text(525), "0005");
  // With no set to write to, the converter still judges the word, so a caller can test a value
  // without changing anything.
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_FaxReport", 1033, "AlwaysReport"), 1);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_FaxReport", 1033, "Sometimes"), 0);
}

// A fax keyword on the printer driver of the same class finds no converter that takes it.
TEST_F(GrivoltFax, FaxKeywordsNeedTheFaxDriver) {
  // The fax items are installed under the printer's name, so the refusals come from the driver's
  // class and not from missing items.
  Install(catalogue::GrivoltMonoDriverName(1), "2.5.38.1", GrivoltMonoPLFaxItems);
  RunSettings({{"FaxRes:200X200", {}, 0}, {"FaxToNumber:0312[G3]", {}, 0}, {"FaxTitle:x", {}, 0}}, kWorkingOnly);
}

// Each destination text into entry 0 of an empty book: accepted with the record it writes, or refused with
// the record and the count as they were.
// The G4 kit is asked only at a "G4" mode word, the extended memory only at the range of a short-dial form
// that it widens.
TEST_F(GrivoltFax, OptionsAskedWhereTheValueUsesThem) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  h->object->CreatePDInfo();
  // count goes into item 380, and the last two columns say how often items 784 and 785 may be
  // read. A count of 50 refuses "[G4]" and "501" before either option is asked, and so do a
  // missing number and the malformed "1*2". "501" lies above the 500 that needs no extended
  // memory, so it reads 785 once.
  const struct {
    const char* converter;
    LONG keyword;
    const char* value;
    LONG count;
    int answer;
    long g4Reads, memoryReads;
  } cases[] = {
      {"AC_FaxToNumber", 1016, "0312[G3]", 0, 1, 0, 0},   {"AC_FaxToNumber", 1016, "0312[G4]", 0, 1, 1, 0},
      {"AC_FaxToNAISEN", 1014, "0312[G4]", 50, 0, 0, 0},  {"AC_FaxToGAISEN", 1015, "[G4]", 0, 0, 0, 0},
      {"AC_FaxToShortNumber", 1154, "501", 0, 1, 0, 1},   {"AC_FaxToShortNumber", 1154, "***", 0, 1, 0, 0},
      {"AC_FaxToShortNumber", 1154, "1*2", 0, 0, 0, 0},   {"AC_FaxToShortNumber", 1154, "501", 50, 0, 0, 0},
  };
  for (const auto& c : cases) {
    CAttrConverter* converter = ConverterNamed(*h->object, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    // Neither 0 nor 1, so an answer that was never filled in cannot pass for a result.
    int answer = -1;
    // Both options are present and on, so no refusal comes from a missing kit or memory; what is
    // tested is which items the converter reads on its way to the answer.
    const std::vector<DWORD> reads =
        ReadsOf({{380, c.count}, {784, 1}, {785, 1}},
                [&](CAttrSet* set) { return converter->Convert(c.keyword, c.value, set); }, &answer);
    const std::string described = std::string(c.value) + " " + ::testing::PrintToString(reads);
    EXPECT_EQ(answer, c.answer) << described;
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 784), c.g4Reads) << described;
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 785), c.memoryReads) << described;
  }
}

// The angle part needs a slash: "<12/34>" is split in two, either half may be empty, and "<>"
// stays part of the number. The mode word is case-sensitive and exact, with G3 stored as 0,
// KOKUSAI as 1 and G4 as 2. A short number has three characters, and a star may only be followed
// by stars: "00*" passes, "1*2" does not. Without item 785 it goes up to 500, so "51*" is refused
// with "501".
TEST_F(GrivoltFax, DestinationTexts) {
  // SHINTEN's number is cut to its low 16 bits before the range 1 to 999 is checked: 65541 is
  // 65536 + 5 and is stored as 5, while 1000 is refused. Its second code is left out or has
  // exactly four digits. CHUUKEI takes a number, a list and TRUE or FALSE in capitals; the list
  // may end in a comma but may not hold an empty entry, as in "5,,6". An extra word without a
  // slash is ignored, so "XYZ" passes and "XYZ/1" fails.
  const std::vector<DestinationCase> cases = {
      {"FaxToNumber:0312[G3]", {}, true, {"0312", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNAISEN:031234<12/34>[G3]", {}, true, {"031234", "12", "34", 0, 0, 0, "", 0, 0, ""}, {}, 1},
      {"FaxToGAISEN:031234<12/>[G3]", {}, true, {"031234", "12", "", 0, 0, 0, "", 0, 0, ""}, {}, 2},
      {"FaxToNumber:031234</34>[G3]", {}, true, {"031234", "", "34", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:031234<>[G3]", {}, true, {"031234<>", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:031234<1A/34>[G3]", {}, false},
      {"FaxToNumber:0312[G4]", {}, false},
      {"FaxToNumber:0312[G4]", {{784, 1}}, true, {"0312", "", "", 2, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:0312[g3]", {}, false},
      {"FaxToNumber:0312[G3 ]", {}, false},
      {"FaxToNumber:[G3]", {}, false},
      {"FaxToNumber:" + std::string(100, '7') + "[G3]", {}, true,
       {std::string(100, '7'), "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:" + std::string(101, '7') + "[G3]", {}, false},
      {"FaxToNumber:0312[KOKUSAI,SHINTEN/5]", {}, true, {"0312", "", "", 1, 1, 5, "", 0, 0, ""}},
      {"FaxToNumber:0312[G3,SHINTEN/999/1234]", {}, true, {"0312", "", "", 0, 1, 999, "1234", 0, 0, ""}},
      {"FaxToNumber:0312[G3,SHINTEN/65541]", {}, true, {"0312", "", "", 0, 1, 5, "", 0, 0, ""}},  // low 16 bits
      {"FaxToNumber:0312[G3,SHINTEN/4294967301]", {}, true, {"0312", "", "", 0, 1, 5, "", 0, 0, ""}},
      {"FaxToNumber:0312[G3,SHINTEN/1000]", {}, false},
      {"FaxToNumber:0312[G3,SHINTEN/0]", {}, false},
      {"FaxToNumber:0312[G3,SHINTEN/5/123]", {}, false},
      {"FaxToNumber:0312[G3,SHINTEN/5/12345]", {}, false},
      {"FaxToNumber:0312[G3,SHINTEN/5/12a4]", {}, false},
      {"FaxToNumber:0312[G3,SHINTEN]", {}, true, {"0312", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:0312[G3,XYZ]", {}, true, {"0312", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:0312[G3,XYZ/1]", {}, false},
      {"FaxToNumber:0312[G3,CHUUKEI/7/01,2*,#3/TRUE]", {}, true, {"0312", "", "", 0, 2, 0, "", 7, 1, "01,2*,#3"}},
      {"FaxToNumber:0312[G3,CHUUKEI/7/1,2,/FALSE]", {}, true, {"0312", "", "", 0, 2, 0, "", 7, 0, "1,2,"}},
      {"FaxToNumber:0312[G3,CHUUKEI/7/01,2*,#3/true]", {}, false},
      {"FaxToNumber:0312[G3,CHUUKEI/7/01,2*,#3]", {}, false},
      {"FaxToNumber:0312[G3,CHUUKEI/100/1/TRUE]", {}, false},
      {"FaxToNumber:0312[G3,CHUUKEI/7/0/TRUE]", {}, false},
      {"FaxToNumber:0312[G3,CHUUKEI/7/00/TRUE]", {}, false},
      {"FaxToNumber:0312[G3,CHUUKEI/7/5,,6/TRUE]", {}, false},
      {"FaxToNumber:0312[G3,CHUUKEI/7/123/TRUE]", {}, false},
      {"FaxToNumber:0312[G3,CHUUKEI/7/*5/TRUE]", {}, false},
      {"FaxToShortNumber:***", {}, true, {"***", "", "", 0, 0, 0, "", 0, 0, ""}, 1, 0},
      {"FaxToShortNumber:500", {}, true, {"500", "", "", 0, 0, 0, "", 0, 0, ""}, 1, 0},
      {"FaxToShortNumber:501", {}, false},
      {"FaxToShortNumber:501", {{785, 1}}, true, {"501", "", "", 0, 0, 0, "", 0, 0, ""}, 1, 0},
      {"FaxToShortNumber:000", {}, false},
      {"FaxToShortNumber:00*", {}, true, {"00*", "", "", 0, 0, 0, "", 0, 0, ""}, 1, 0},
      {"FaxToShortNumber:51*", {}, false},
      {"FaxToShortNumber:51*", {{785, 1}}, true, {"51*", "", "", 0, 0, 0, "", 0, 0, ""}, 1, 0},
      {"FaxToShortNumber:1*2", {}, false},
      {"FaxToShortNumber:12", {}, false},
      {"FaxToShortNumber:abc", {}, false},
  };
  for (const FaxDriver& d : FaxDrivers()) {
    SCOPED_TRACE(d.name);
    Use(d);
    RunDestinationCases(cases, {.kind = 0, .line = 0});
  }
}

// A refused destination puts back every field an earlier setting of the same entry wrote.
TEST_F(GrivoltFax, ARefusedDestinationRestoresItsEntry) {
  GrivoltMonoPLFaxItems();
  ASSERT_NE(Open(), nullptr);
  // Name and additional information go into entry 0 without raising the count in 380. The snapshot
  // taken next is therefore not blank, and a refusal that cleared the entry instead of restoring
  // it would be noticed.
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToName:Sales,FaxToAddInfo:Second floor"), 1);
  BYTE before[378];
  std::memcpy(before, FaxBookRecord(0), sizeof before);
  // The first two texts fail in their last part, after a valid number and mode have been read,
  // which is where fields already written would have to be put back.
  for (const char* refused : {"FaxToNumber:0312<12/34>[G3,SHINTEN/5/12a4]", "FaxToNumber:0312[G3,CHUUKEI/7/1/x]",
                              "FaxToShortNumber:1*2"}) {
    EXPECT_EQ(qvPAPI_SetEX(h, refused), 0) << refused;
    EXPECT_EQ(std::memcmp(before, FaxBookRecord(0), sizeof before), 0) << refused;
    EXPECT_EQ(Working(380), 0);
  }
  // The number completes the entry and raises the count to 1. The record must then hold the number
  // together with the name and information set earlier.
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToNumber:0312[G3]"), 1);
  FaxDestination sales = {"0312", "", "", 0, 0, 0, "", 0, 0, "", "Sales", "Second floor"};
  EXPECT_EQ(ReadFaxRecord(FaxBookRecord(0)), sales);
  // The name set after a number goes with the next entry.
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToName:Next"), 1);
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(1), fax_record::kName), "Next");
  EXPECT_EQ(Working(380), 1);
}

TEST_F(GrivoltFax, NamesAndAdditionalInformationWithinTheirFields) {
  RunSettings(
      {
          {"FaxToName:" + std::string(40, 'n'), {}, 1, {{380, 0}}},
          {"FaxToName:" + std::string(41, 'n'), {}, 0, {{380, 0}}},
          {"FaxToAddInfo:" + std::string(80, 'a'), {}, 1, {{380, 0}}},
          {"FaxToAddInfo:" + std::string(81, 'a'), {}, 0, {{380, 0}}},
      },
      kWorkingOnly);
  GrivoltMonoPLFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, ("FaxToAddInfo:" + std::string(80, 'a')).c_str()), 1);
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kAddInfo81), std::string(80, 'a'));
  // A short elsewhere in the record must still be 0 after a text of the full 80 characters, so the
  // text has not run over it.
  EXPECT_EQ(fax_record::GetShort(FaxBookRecord(0), {255, 2}), 0);
}

// The 50th destination fills the book; the 51st and a count outside the book are refused by every setting of
// an entry.
TEST_F(GrivoltFax, TheFiftiethDestinationFillsTheBook) {
  // Item 380 is the index of the next entry as well as the count. At 49 the last entry is still
  // free, at 50 the book is full, and -1 would point in front of the first record. Name and
  // information are checked too, since they write to the entry without raising the count.
  RunDestinationCases(std::vector<DestinationCase>{
      {"FaxToNumber:1[G3]", {{380, 49}}, true},
      {"FaxToShortNumber:***", {{380, 49}}, true},
      {"FaxToName:N", {{380, 49}}, true},
      {"FaxToAddInfo:A", {{380, 49}}, true},
      {"FaxToNumber:1[G3]", {{380, 50}}, false},
      {"FaxToShortNumber:***", {{380, 50}}, false},
      {"FaxToName:N", {{380, 50}}, false},
      {"FaxToAddInfo:A", {{380, 50}}, false},
      {"FaxToNumber:1[G3]", {{380, -1}}, false},
      {"FaxToShortNumber:***", {{380, -1}}, false},
      {"FaxToName:N", {{380, -1}}, false},
      {"FaxToAddInfo:A", {{380, -1}}, false},
  });
}

// Without a set a destination is checked by its text alone and nothing is written.
TEST_F(GrivoltFax, DestinationsWithoutASet) {
  GrivoltMonoPLFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  BYTE before[378];
  std::memcpy(before, FaxBookRecord(0), sizeof before);
  // Every part of this text is well formed, so it passes with no set at hand. The refusals after
  // it come from the text as well: an unknown mode word, no mode at all, a misplaced star and 81
  // characters of information.
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_FaxToNumber", 1016, "0312[G3,SHINTEN/5/1234]"), 1);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_FaxToNAISEN", 1014, "0312[G9]"), 0);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_FaxToGAISEN", 1015, "0312"), 0);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_FaxToShortNumber", 1154, "***"), 1);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_FaxToShortNumber", 1154, "1*2"), 0);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_FaxToName", 1017, "Sales"), 1);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_FaxToAddInfo", 1018, std::string(81, 'a').c_str()), 0);
  EXPECT_EQ(std::memcmp(before, FaxBookRecord(0), sizeof before), 0);
  EXPECT_EQ(Working(380), 0);
}

// The box password and the second code of a destination never reach the trace in clear.
TEST_F(GrivoltFax, TracesMaskTheBoxPassword) {
  GrivoltMonoPLFaxItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  // The setting has to succeed; if it were refused early, the codes might be missing from the
  // trace without any masking having taken place.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:\"12<34/5678>[G3,SHINTEN/7/4321]\""), 1);
  // The texts are joined with line breaks, so the end of one and the start of the next cannot form
  // one of the codes by chance.
  std::string all;
  for (const std::string& t : s.sink.Texts()) all += t + "\n";
  for (const char* secret : {"5678", "4321"}) EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

// Without the G4 kit the G4 destinations leave the book and the count follows; with it nothing changes.
TEST_F(GrivoltFax, G4DestinationsLeaveWithoutTheKit) {
  for (const FaxDriver& d : FaxDrivers()) {
    SCOPED_TRACE(d.name);
    Use(d);
    d.items();
    // The kit must be present while the book is filled, or the two G4 destinations below would be
    // refused and there would be nothing to remove.
    Given({{784, 1}});
    ASSERT_NE(Open(), nullptr);
    for (const char* s : {"FaxToNumber:1[G3]", "FaxToNumber:2[G4]", "FaxToNumber:3[G3]", "FaxToNumber:4[G4]"})
      ASSERT_EQ(qvPAPI_SetEX(h, s), 1) << s;
    ASSERT_EQ(Working(380), 4);
    CAttrConverter* purge = ConverterNamed(h->object->deviceConverters, "DEVAC_G4FAX");
    ASSERT_NE(purge, nullptr);
    // The purge takes the kit from the set passed to it, not from the item given above, which is 1
    // throughout. That is why the two calls can differ on the same open driver.
    CAttrSet kit(true);
    kit.Add(784, std::make_unique<CAttrIntValue>(1));
    EXPECT_EQ(purge->Convert(0, nullptr, &kit), 1);
    EXPECT_EQ(Working(380), 4);
    CAttrSet noKit(true);
    noKit.Add(784, std::make_unique<CAttrIntValue>(0));
    EXPECT_EQ(purge->Convert(0, nullptr, &noKit), 1);
    // Entries 2 and 4 were G4 and are gone, so "3" moves up from index 2 to index 1. The places
    // left over at 2 and 3 must be blank, or old records would remain behind the new count.
    EXPECT_EQ(Working(380), 2);
    EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kNumber), "1");
    EXPECT_EQ(fax_record::GetText(FaxBookRecord(1), fax_record::kNumber), "3");
    for (int n : {2, 3}) EXPECT_EQ(fax_record::GetText(FaxBookRecord(n), fax_record::kNumber), "") << n;
    Close();
  }
}

// Without the kit the count is written back also when the master set holds no book: 0 for a count that cannot
// be read. With the kit, or without a kit item, nothing is written.
TEST_F(GrivoltFax, G4CountWrittenWithoutABook) {
  // after is what Working gives once the purge has run: 0 is a count written back, and -1 means
  // that the item is still absent.
  const struct {
    LONG kit;
    LONG count;
    LONG after;
  } cases[] = {{0, kAbsent, 0}, {1, kAbsent, -1}, {kAbsent, kAbsent, -1}};
  for (const FaxDriver& d : FaxDrivers()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(d.name + " kit " + std::to_string(c.kit));
      Use(d);
      d.items();
      // 52994 is the book, and leaving it out is the point of the test; the two checks after
      // opening confirm that neither book nor count is there before the purge runs.
      Given({{52994, kAbsent}, {380, c.count}});
      ASSERT_NE(Open(), nullptr);
      ASSERT_EQ(h->object->masterSet().Find(52994), nullptr);
      ASSERT_EQ(Working(380), -1);
      CAttrConverter* purge = ConverterNamed(h->object->deviceConverters, "DEVAC_G4FAX");
      ASSERT_NE(purge, nullptr);
      CAttrSet set(true);
      // An absent kit is a set without item 784, which is not the same as a kit of 0: only the 0
      // makes the purge write the count.
      if (c.kit != kAbsent) set.Add(784, std::make_unique<CAttrIntValue>(c.kit));
      EXPECT_EQ(purge->Convert(0, nullptr, &set), 1);
      EXPECT_EQ(Working(380), c.after);
      Close();
    }
  }
}

}  // namespace
