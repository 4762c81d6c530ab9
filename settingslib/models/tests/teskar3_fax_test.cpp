// The Teskar III fax class CQvDdmTeskarIIIVariant1: its destination converters on the address book, its fax
// job settings and its paper-type rule.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/teskar3_items.h"

namespace {

using namespace modeltest;

using TeskarIIIFax = FaxDestinationsOn<TeskarIIIFaxTest>;

// Five short-dial records of 100 ahead of the dialled numbers in the book.
const std::vector<BookRecord> kFiveGroups(5, {fax_record::kShortDial, "12**"});

TEST_F(TeskarIIIFax, MemberLists) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(Model(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_FaxToNumber"), 1);
  // Counts from the end, so it pins exactly 26 converters after this one; adding or removing a
  // converter behind it moves the position and fails the test.
  EXPECT_EQ(converters[converters.size() - 27], "AC_FaxToNAISEN");
  EXPECT_EQ(converters.back(), "AC_FaxOnSendNumber");
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_PAPERSIZEtoPAPETYPE");
  // The same 200 sizes the fixture's book, item 52994, at 200 records of 378 bytes.
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
}

// One table of destinations: each format, the modes, boxes and relays, the room of the book.
TEST_F(TeskarIIIFax, Destinations) {
  const FaxDestination kPlain{"0123", "", "", 0, 0, 0, "", 0, 0, ""};
  const std::vector<NamedDestinationCase> cases = {
      {"a plain number", {}, "FaxToNumber:0123[G3]", true, kPlain},
      {"angle codes", {}, "FaxToNumber:0123456<12/34>[G3]", true, {"0123456", "12", "34", 0, 0, 0, "", 0, 0, ""}},
      {"an empty second code", {}, "FaxToNumber:0123<12/>[G3]", true, {"0123", "12", "", 0, 0, 0, "", 0, 0, ""}},
      {"codes out of order", {}, "FaxToNumber:0123>12/34<[G3]", true,
       {"0123>12/34<", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"a letter in a code", {}, "FaxToNumber:0123<1a/34>[G3]", false},
      {"far mode", {}, "FaxToNumber:0123[KOKUSAI]", true, {"0123", "", "", 1, 0, 0, "", 0, 0, ""}},
      {"G4 without the kit", {}, "FaxToNumber:0123[G4]", false},
      {"G4 with the kit", {{784, 1}}, "FaxToNumber:0123[G4]", true, {"0123", "", "", 2, 0, 0, "", 0, 0, ""}},
      {"a mode in lower case", {}, "FaxToNumber:0123[g3]", false},
      {"no bracket", {}, "FaxToNumber:0123", false},
      {"a bracket in the number", {}, "FaxToNumber:0123[4[G3]", false},
      {"a mailbox with its code", {}, "FaxToNumber:0123[G3,SHINTEN/5/1234]", true,
       {"0123", "", "", 0, 1, 5, "1234", 0, 0, ""}},
      {"a mailbox without a code", {}, "FaxToNumber:0123[G3,SHINTEN/5]", true,
       {"0123", "", "", 0, 1, 5, "", 0, 0, ""}},
      {"a mailbox of 1000", {}, "FaxToNumber:0123[G3,SHINTEN/1000]", false},
      {"a mailbox of 0", {}, "FaxToNumber:0123[G3,SHINTEN/0]", false},
      {"a mailbox of 65537 is box 1", {}, "FaxToNumber:0123[G3,SHINTEN/65537]", true,
       {"0123", "", "", 0, 1, 1, "", 0, 0, ""}},
      {"a mailbox beyond 32 bits", {}, "FaxToNumber:0123[G3,SHINTEN/99999999999]", false},
      {"a code of three digits", {}, "FaxToNumber:0123[G3,SHINTEN/5/123]", false},
      {"an option word without a number", {}, "FaxToNumber:0123[G3,SHINTEN]", true, kPlain},
      {"a relay", {}, "FaxToNumber:0123[G3,CHUUKEI/12/01,#5,**/TRUE]", true,
       {"0123", "", "", 0, 2, 0, "", 12, 1, "01,#5,**"}},
      {"a relay list 00", {}, "FaxToNumber:0123[G3,CHUUKEI/12/00/TRUE]", false},
      {"a relay list 123", {}, "FaxToNumber:0123[G3,CHUUKEI/12/123/TRUE]", false},
      {"a relay station of 100", {}, "FaxToNumber:0123[G3,CHUUKEI/100/01/FALSE]", false},
      {"an extension line", {}, "FaxToNAISEN:0123[G3]", true, kPlain},
      {"a short number", {}, "FaxToShortNumber:2000", true, {"2000", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"a short number of 2001", {}, "FaxToShortNumber:2001", false},
      {"a short group", {}, "FaxToShortNumber:12**", true, {"12**", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"a short group of 21", {}, "FaxToShortNumber:21**", false},
      {"a star first", {}, "FaxToShortNumber:*12", false},
      {"the 200th record", {{380, 199}}, "FaxToNumber:0123[G3]", true, kPlain},
      {"the 201st record", {{380, 200}}, "FaxToNumber:0123[G3]", false},
      {"a name before the 201st", {{380, 200}}, "FaxToName:name", false},
      {"a plain number at weight 600", {}, "FaxToNumber:0123[G3]", false, {}, {}, {}, kFiveGroups, 105},
      {"an extension at weight 600", {}, "FaxToNAISEN:0123[G3]", true, kPlain, {}, {}, kFiveGroups, 105},
      {"a plain number at weight 599", {}, "FaxToNumber:0123[G3]", true, kPlain, {}, {}, kFiveGroups, 104},
      {"a short group of 100 at 599", {}, "FaxToShortNumber:13**", false, {}, {}, {}, kFiveGroups, 104},
      {"a short group of 20** at 599", {}, "FaxToShortNumber:20**", true, {"20**", "", "", 0, 0, 0, "", 0, 0, ""}, {},
       {}, kFiveGroups, 104},
  };
  // The line 1 for an extension; the kind short-dial for a short number.
  // Committed on the split data version (257), whose commit keeps a short number past 500 or a text.
  RunDestinationCases(cases, {.prepare = [](size_t) { SetInt(257, 21030); },
                              .check = [&](size_t row, const BYTE* record) {
                                // The row number indexes the same table the runner was given, so
                                // the expected line and kind follow from the keyword of that row's
                                // setting.
                                const std::string& settings = cases[row].settings;
                                // Searching backwards from position 0 can match only at the start
                                // of the string, which makes this a prefix test.
                                EXPECT_EQ(fax_record::GetShort(record, fax_record::kLine),
                                          settings.rfind("FaxToNAISEN", 0) == 0 ? 1 : 0);
                                EXPECT_EQ(fax_record::GetShort(record, fax_record::kKind),
                                          settings.rfind("FaxToShortNumber", 0) == 0 ? fax_record::kShortDial
                                                                                     : fax_record::kDialled);
                              }});
}

TEST_F(TeskarIIIFax, NameAndInformationGoToTheNextDestination) {
  ASSERT_NE(Open(), nullptr);
  // Each accepted text is followed by one that is a character too long. The refusal must not
  // disturb the stored text: the record checked below still carries the 40 and 80 characters.
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToName:" + std::string(40, 'n')).c_str()), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToName:" + std::string(41, 'n')).c_str()), 0);
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToAddInfo:" + std::string(80, 'a')).c_str()), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToAddInfo:" + std::string(81, 'a')).c_str()), 0);
  // Name and information wait outside the book; the record count in item 380 rises only when the
  // destination itself arrives.
  EXPECT_EQ(Working(380), 0);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToGAISEN:9[G3]"), 1);
  const BYTE* record = FaxBookRecord(0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(fax_record::GetText(record, fax_record::kName), std::string(40, 'n'));
  EXPECT_EQ(fax_record::GetText(record, fax_record::kAddInfo81), std::string(80, 'a'));
  // The outside line is 2, where an extension has 1 and a plain number 0.
  EXPECT_EQ(fax_record::GetShort(record, fax_record::kLine), 2);
  EXPECT_EQ(Working(380), 1);
}

// Without a set the destination converters check the text alone and touch no record.
TEST_F(TeskarIIIFax, DestinationsWithoutASet) {
  ASSERT_NE(Open(), nullptr);
  // A copy of the whole book block, taken before the converters run, so that a change to even one
  // byte shows in the comparison at the end.
  const std::vector<BYTE> before = CMemoryItems::items[52994].bytes;
  RunConverterChecks(*h->object, {
      {"AC_FaxToNumber", 1016, "0123[G3,SHINTEN/5/1234]", 1}, {"AC_FaxToNumber", 1016, "0123[G3,SHINTEN/0]", 0},
      {"AC_FaxToNAISEN", 1014, "0123", 0},                    {"AC_FaxToShortNumber", 1154, "12**", 1},
      {"AC_FaxToShortNumber", 1154, "*", 0},                  {"AC_FaxToName", 1017, "name", 1},
      {"AC_FaxRes", 1031, "400x400", 1},                      {"AC_FaxRes", 1031, "300X300", 0},
  });
  // The comparison comes after the close, so a write made while closing would be caught as well.
  Close();
  EXPECT_EQ(CMemoryItems::items[52994].bytes, before);
}

TEST_F(TeskarIIIFax, JobSettings) {
  // Columns are the setting, the items given, the answer and the items expected. FaxTime:No and
  // FaxSendStyle:Yes start from non-zero items, since a result of 0 would prove nothing if the
  // item already held 0. An empty page count is accepted but 0 is not, and 0012 passes where 10000
  // fails. The words are case-sensitive: No is taken and no is refused.
  RunSettings(
      {
          {"FaxRes:400x400", {}, 1, {{523, 2}}},
          {"FaxRes:300X300", {}, 0},
          {"FaxReport:ReportOnERROR", {}, 1, {{1044, 1}}},
          {"FaxTime:No", {{520, 1}, {521, 5}}, 1, {{520, 0}, {521, 0}, {522, 0}}},
          {"FaxTime:no", {}, 0},
          {"FaxTime:23:59", {}, 1, {{520, 1}, {521, 23}, {522, 59}}},
          {"FaxTime:24:00", {}, 0},
          {"FaxTime:12:60", {}, 0},
          {"FaxTime:1200", {}, 0},
          {"FaxPageCount:", {}, 1},
          {"FaxPageCount:0", {}, 0},
          {"FaxPageCount:10000", {}, 0},
          {"FaxPageCount:0012", {}, 1},
          {"FaxSendStyle:Yes", {{379, 1}}, 1, {{379, 0}}},
          {"FaxSendSheetType:User", {}, 1, {{377, 1}}},
          {"FaxNameSuffix:DONO", {}, 1, {{527, 2}}},
          {"FaxOnSendNumber:Yes", {}, 1, {{529, 1}}},
          {"FaxComment:" + std::string(670, 'c'), {}, 1},
          {"FaxComment:" + std::string(671, 'c'), {}, 0},
          {"FaxMultiSendName:" + std::string(29, 'm'), {}, 0},
      },
      kWorkingOnly);
}

// The time and page-count converters look their targets up before they judge the value: a refused value reads
// them too, and a set without one refuses an accepted value.
TEST_F(TeskarIIIFax, TimeAndPageCountLookTheirTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> time = {{520, 0}, {521, 0}, {522, 0}};
  const std::vector<DWORD> lookup = {520, 521, 522};
  // Adds two copies to the list it is given, so the result holds three: the first lookup and the
  // two reads of the write. For 520, 521, 522 that makes nine reads.
  const auto twice = [](std::vector<DWORD> v) {  // a write reads each target twice
    // The copy is needed because inserting a vector's own range into itself is not allowed: growth
    // could move the elements being read.
    const std::vector<DWORD> once = v;
    for (int i = 0; i < 2; ++i) v.insert(v.end(), once.begin(), once.end());
    return v;
  };
  // The refused values list one pass over the targets, the accepted 23:59 three. The No row leaves
  // 522 out of the set, so the reads stop after 520 and 521 and a value that is otherwise accepted
  // answers 0.
  const struct {
    const char* converter;
    LONG keyword;
    const char* value;
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;
  } cases[] = {
      {"AC_FaxTime", 1030, "24:00", time, 0, lookup},
      {"AC_FaxTime", 1030, "1200", time, 0, lookup},
      {"AC_FaxTime", 1030, "no", time, 0, lookup},
      {"AC_FaxTime", 1030, "23:59", time, 1, twice(lookup)},
      {"AC_FaxTime", 1030, "No", {{520, 0}, {521, 0}}, 0, {520, 521}},
      {"AC_FaxPageCount", 1025, "0", {{525, 0}}, 0, {525}},
      {"AC_FaxPageCount", 1025, "12a", {{525, 0}}, 0, {525}},
  };
  for (const auto& c : cases) {
    CAttrConverter* conv = ConverterNamed(*h->object, c.converter);
    ASSERT_NE(conv, nullptr) << c.converter;
    // Starts at -1 so that an answer never filled in cannot pass for a 0 or a 1.
    int answer = -1;
    EXPECT_EQ(ReadsOf(c.items, [&](CAttrSet* set) { return conv->Convert(c.keyword, c.value, set); }, &answer),
              c.reads)
        << c.converter << " " << c.value;
    EXPECT_EQ(answer, c.answer) << c.converter << " " << c.value;
  }
  Close();
}

TEST_F(TeskarIIIFax, PageCountTextAndTheLiftedPaperTypeRule) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxPageCount:0012"), 1);
  // Commits the settings; item 525 is read only afterwards, through the stored text and not the
  // working value.
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  // The page count is kept as text, so the leading zeros survive; a number would have come back as
  // 12.
  EXPECT_EQ(Text(525), "0012");
  Close();
  // Hagaki on plain paper from the bypass: refused by the printer class, allowed for its fax drivers.
  RunRules({
      {"Copies:1", {{8, 43}, {265, 4}, {388, 0}}, ""},
      {"Copies:1", {{8, 256}, {555, 2100}, {556, 2970}, {265, 4}, {388, 3}}, ""},
  });
}

TEST_F(TeskarIIIFax, TracesMaskBoxCodesAndSubAddressPasswords) {
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  // The second angle code, 9911, and the box code, 4455, are the ones that must be masked. Both
  // differ from the other digits in the setting, so a match in the trace can come only from a
  // leaked code.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:0123<7788/9911>[G3,SHINTEN/5/4455]"), 1);
  const auto lines = s.sink.Texts();
  EXPECT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("4455"), std::string::npos) << line;
    EXPECT_EQ(line.find("9911"), std::string::npos) << line;
  }
}

// The fax registration's fixed 32-bit value goes to item 1310 as a long item without a map.
TEST_F(TeskarIIIFax, FixedValueIsALongItem) {
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  DeviceInfo d{};
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  // Writes back the record just read, so the update runs on the driver's own current values and
  // the fixed value is traced along the way.
  h->object->SetDeviceInfo(&d);
  int writes = 0;
  // Lines are picked by item and value: 0x51e is 1310, and 67536 is larger than 16 bits can hold.
  // Each match must also begin with the long form of SetData, which shows which path wrote it.
  for (const std::string& line : s.sink.Texts())
    if (line.find("(0x0000051e)=67536") != std::string::npos) {
      ++writes;
      EXPECT_EQ(line.rfind("CDrvQvBase::SetData( long )", 0), 0u) << line;
    }
  // Exactly one write is expected; zero would mean that the loop's prefix check never ran.
  EXPECT_EQ(writes, 1);
  Close();
}

}  // namespace

namespace {

// The short numbers have no larger ranges: the extended memory (785) is never read.
TEST_F(TeskarIIIFax, ShortNumbersNeverReadTheExtendedMemory) {
  // Both forms are tried, a single number and a group, because each has its own upper bound: 2000
  // and 20** are accepted in the destination table, 2001 and 21** refused.
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ExpectShortNumbersSkipTheExtendedMemory(*h->object, {"12", "12**"}, 1);
}

}  // namespace
