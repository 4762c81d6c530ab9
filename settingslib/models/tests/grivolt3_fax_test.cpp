// CQvDdmGrivoltIIIVariant1: registrations, member lists, the job settings and the destination book of 200
// records weighed to 600.
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/models/grivolt3/grivolt3.h"
#include "settingslib/models/tests/grivolt3_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using fax_record::kDialled;
using fax_record::kShortDial;

// Exercises the Grivolt III fax driver's class from its registration to the stored destination
// book. Settings act on a working copy: a destination fills the record whose index is the count in
// item 380 and then raises that count, while a name or additional information goes into the same
// open record and leaves the count alone. Committing writes the book and the count to the stored
// items. Most cases are table rows run through shared helpers; the tests written out step by step
// check record bytes, item reads and trace texts that a table row would not show.
class GrivoltIIIFax : public GrivoltIIITest {
 protected:
  void SetUp() override { InstallFax(); }
};


TEST_F(GrivoltIIIFax, RegistrationsByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kGrivoltIIINames; ++n) {
    const std::string name = catalogue::GrivoltIIIFaxDriverName(n);
    const LONG id = catalogue::GrivoltIIIFaxModelId(n);
    cases.push_back({name, "2.7.0.3"});
    cases.push_back({name, "2.7.0.4", typeid(CQvDdmGrivoltIIIVariant1), 168, id, kKindFax});
    cases.push_back({name, "2.7.2.4", typeid(CQvDdmGrivoltIIIVariant1), 168, id});
    cases.push_back({name, "3.0.0.0"});
  }
  RunRegistrationCases(cases, GrivoltIIIFaxItems);
}

// Order matters here as well as the totals, so positions are counted from the end: 27 back from
// 181 is index 154. Counting a name separately catches a member registered twice while another one
// is left out, which the total would not show.
TEST_F(GrivoltIIIFax, MemberLists) {
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(converters.size(), 181u);
  EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_FaxToNumber"), 1);
  EXPECT_EQ(converters[converters.size() - 27], "AC_FaxToNAISEN");
  EXPECT_EQ(converters.back(), "AC_FaxOnSendNumber");
  const auto rules = Names(h->object->rules);
  EXPECT_EQ(rules.size(), 169u);
  EXPECT_EQ(rules.back(), "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(std::count(rules.begin(), rules.end(), "CSR_PAPERSIZEtoPAPETYPE"), 1);
  // The added rule accepts both when its items are not given and when they hold 8 = 9 and 388 = 3.
  RunRuleAnswers(*h->object, {{"CSR_PAPERSIZEtoPAPETYPE", {}, 1}, {"CSR_PAPERSIZEtoPAPETYPE", {{8, 9}, {388, 3}}, 1}});
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
  EXPECT_EQ(Working(19), -1);
}

// A row gives the setting, the items beforehand, the answer and the items afterwards.
// "FaxSendStyle" is stored inverted, Yes as 0 and No as 1 in item 379. "FaxTime:No" resets the
// flag, hour and minute together, but "no" is refused because the word is matched by case. The
// time stops at 23:59, and "7:5x" is taken as 7 and 5, the trailing letter ignored.
TEST_F(GrivoltIIIFax, JobSettings) {
  RunSettings({
      {"FaxRes:400x400", {}, 1, {{523, 2}}},
      {"FaxReport:ReportOnERROR", {}, 1, {{1044, 1}}},
      {"FaxSendStyle:Yes", {{379, 1}}, 1, {{379, 0}}},
      {"FaxSendStyle:No", {}, 1, {{379, 1}}},
      {"FaxSendSheetType:Address", {}, 0},
      {"FaxNameSuffix:DONO", {}, 1, {{527, 2}}},
      {"FaxAddInfoSuffix:DONO", {}, 0},
      {"FaxTime:No", {{520, 1}, {521, 3}, {522, 4}}, 1, {{520, 0}, {521, 0}, {522, 0}}},
      {"FaxTime:no", {}, 0},
      {"FaxTime:23:59", {}, 1, {{520, 1}, {521, 23}, {522, 59}}},
      {"FaxTime:7:5x", {}, 1, {{520, 1}, {521, 7}, {522, 5}}},
      {"FaxTime:24:00", {}, 0},
      {"FaxTime:7:60", {}, 0},
      {"FaxPageCount:", {}, 1},
      {"FaxPageCount:0001", {}, 1},
      {"FaxPageCount:0", {}, 0},
      {"FaxPageCount:00000", {}, 0},
      {"FaxTitle:" + std::string(40, 't'), {}, 1},
      {"FaxTitle:" + std::string(41, 't'), {}, 0},
      {"FaxComment:" + std::string(670, 'c'), {}, 1},
      {"FaxMultiSendName:" + std::string(29, 'm'), {}, 0},
      {"FaxFromSipFaxNum:123", {}, 0},
      {"FaxToSipNumber:sip@host[G3]", {}, 0},
      // No 1200 dpi on a fax driver.
      {"Res:1200", {}, 0},
      {"Res:600", {}, 1, {{20, 600}, {21, 600}, {443, 3}}},
  });
}

// One table of destinations: the grammar, the book of 200, the weight of 600 and the count.
TEST_F(GrivoltIIIFax, Destinations) {

  // Each "01**" stands for the hundred short numbers 0100 to 0199, so six of them weigh exactly
  // 600.
  const std::vector<std::pair<SHORT, std::string>> heavy(6, {kShortDial, "01**"});
  // "00**" weighs 99, since 0000 is no valid short number: 5 x 100 + 99 = 599, leaving room for
  // one more plain number.
  const std::vector<std::pair<SHORT, std::string>> almost = {{kShortDial, "01**"}, {kShortDial, "02**"},
                                                             {kShortDial, "03**"}, {kShortDial, "04**"},
                                                             {kShortDial, "05**"}, {kShortDial, "00**"}};
  // In the expected records the fourth field is the mode, 0 for G3, 1 for KOKUSAI and 2 for G4.
  // The fifth is the option, 0 for none, 1 for a mailbox and 2 for a relay.
  const FaxDestination plain{"123", "", "", 0, 0, 0, "", 0, 0, ""};
  // A row gives a label, the book, the items, the setting, the answer and the count afterwards.
  // Plain and short numbers are refused when their own weight would pass 600: 502 + 99 fails and
  // 501 + 99 fits. Extensions and outside lines are still taken at exactly 600 and refused only
  // once the book is past it. "20**" weighs 1, because 2000 is the highest short number. Box 65537
  // would turn into 1 if it were cut to 16 bits before the range check.
  RunFaxDestinations({
      {"a number", {}, {}, "FaxToNumber:123[G3]", 1, 1, {}, {plain}},
      {"an extension with its sub-address", {}, {}, "FaxToNAISEN:\"123<45/6#>[KOKUSAI]\"", 1, 1, {},
       {{"123", "45", "6#", 1, 0, 0, "", 0, 0, ""}}},
      {"an empty sub-address", {}, {}, "FaxToNAISEN:123</6>[G3]", 1, 1, {}, {{"123", "", "6", 0, 0, 0, "", 0, 0, ""}}},
      {"both empty: the head is the number", {}, {}, "FaxToNAISEN:123</>[G3]", 1, 1, {},
       {{"123</>", "", "", 0, 0, 0, "", 0, 0, ""}}},
      {"a sub-address of 21", {}, {}, "FaxToNumber:1<" + std::string(21, '1') + "/2>[G3]", 0, 0},
      {"G4 without the kit", {}, {}, "FaxToGAISEN:12[G4]", 0, 0},
      {"G4 with the kit", {}, {{784, 1}}, "FaxToGAISEN:12[G4]", 1, 1, {}, {{"12", "", "", 2, 0, 0, "", 0, 0, ""}}},
      {"the mode by its case", {}, {}, "FaxToGAISEN:12[g3]", 0, 0},
      {"no bracket", {}, {}, "FaxToNumber:123", 0, 0},
      {"a number of 100", {}, {}, "FaxToNumber:" + std::string(100, '7') + "[G3]", 1, 1},
      {"a number of 101", {}, {}, "FaxToNumber:" + std::string(101, '7') + "[G3]", 0, 0},
      {"box 999 and its password", {}, {}, "FaxToNumber:\"123[G3,SHINTEN/999/1234]\"", 1, 1, {},
       {{"123", "", "", 0, 1, 999, "1234", 0, 0, ""}}},
      {"box 999 with an empty password", {}, {}, "FaxToNumber:\"123[G3,SHINTEN/999/]\"", 1, 1, {},
       {{"123", "", "", 0, 1, 999, "", 0, 0, ""}}},
      {"box 1000", {}, {}, "FaxToNumber:\"123[G3,SHINTEN/1000]\"", 0, 0},
      {"box 65537 read whole", {}, {}, "FaxToNumber:\"123[G3,SHINTEN/65537]\"", 0, 0},
      {"a password of three digits", {}, {}, "FaxToNumber:\"123[G3,SHINTEN/5/123]\"", 0, 0},
      {"a relay broadcast", {}, {}, "FaxToNumber:\"5[G3,CHUUKEI/12/01,#3,5*,**/TRUE]\"", 1, 1, {},
       {{"5", "", "", 0, 2, 0, "", 12, 1, "01,#3,5*,**"}}},
      {"a relay list 00", {}, {}, "FaxToNumber:\"5[G3,CHUUKEI/12/00/TRUE]\"", 0, 0},
      {"a relay list 1,,2", {}, {}, "FaxToNumber:\"5[G3,CHUUKEI/12/1,,2/TRUE]\"", 0, 0},
      {"a relay list #0", {}, {}, "FaxToNumber:\"5[G3,CHUUKEI/12/#0/TRUE]\"", 0, 0},
      {"relay station 100", {}, {}, "FaxToNumber:\"5[G3,CHUUKEI/100/1/TRUE]\"", 0, 0},
      {"a report word in lower case", {}, {}, "FaxToNumber:\"5[G3,CHUUKEI/12/1/true]\"", 0, 0},
      {"another option word", {}, {}, "FaxToNumber:\"5[G3,OTHER/1]\"", 0, 0},
      {"an option without a slash", {}, {}, "FaxToNumber:\"123[G3,ANY]\"", 1, 1, {}, {plain}},
      // The book of 200.
      {"the 200th record", {}, {{380, 199}}, "FaxToGAISEN:123[G3]", 1, 200},
      {"the 201st record", {}, {{380, 200}}, "FaxToGAISEN:123[G3]", 0, 200},
      {"the 201st name", {}, {{380, 200}}, "FaxToName:n", 0, 200},
      {"a count of -1", {}, {{380, -1}}, "FaxToNumber:123[G3]", 0, -1},
      // The weight of 600: six groups of 100; 599: five groups of 100 and "00**".
      {"weight 600: an extension", heavy, {}, "FaxToNAISEN:9[G3]", 1, 7},
      {"weight 600: an outside line", heavy, {}, "FaxToGAISEN:9[G3]", 1, 7},
      {"weight 600: a plain number", heavy, {}, "FaxToNumber:9[G3]", 0, 6},
      {"weight 600: a short number", heavy, {}, "FaxToShortNumber:1", 0, 6},
      {"weight 599: a plain number", almost, {}, "FaxToNumber:9[G3]", 1, 7},
      {"past 600: even an extension", std::vector<std::pair<SHORT, std::string>>(7, {kShortDial, "01**"}), {},
       "FaxToNAISEN:9[G3]", 0, 7},
      {"past 600: a name", std::vector<std::pair<SHORT, std::string>>(7, {kShortDial, "01**"}), {}, "FaxToName:n", 0,
       7},
      // Short numbers and their weights.
      {"short 2000", {}, {}, "FaxToShortNumber:2000", 1, 1},
      {"short 2001", {}, {}, "FaxToShortNumber:2001", 0, 0},
      {"short 0", {}, {}, "FaxToShortNumber:0", 0, 0},
      {"short 20**", {}, {}, "FaxToShortNumber:20**", 1, 1},
      {"short 21**", {}, {}, "FaxToShortNumber:21**", 0, 0},
      {"short 200*", {}, {}, "FaxToShortNumber:200*", 1, 1},
      {"short 201*", {}, {}, "FaxToShortNumber:201*", 0, 0},
      {"short 1*23", {}, {}, "FaxToShortNumber:1*23", 0, 0},
      {"short 12*", {}, {}, "FaxToShortNumber:12*", 0, 0},
      {"short, empty", {}, {}, "FaxToShortNumber:", 0, 0},
      {"00** with 502 in the book", {{kShortDial, "01**"}, {kShortDial, "02**"}, {kShortDial, "03**"},
                                     {kShortDial, "04**"}, {kShortDial, "05**"}, {kDialled, "1"}, {kDialled, "2"}},
       {}, "FaxToShortNumber:00**", 0, 7},
      {"00** with 501 in the book", {{kShortDial, "01**"}, {kShortDial, "02**"}, {kShortDial, "03**"},
                                     {kShortDial, "04**"}, {kShortDial, "05**"}, {kDialled, "1"}},
       {}, "FaxToShortNumber:00**", 1, 7},
      {"20** weighs 1 with 599 in the book", almost, {}, "FaxToShortNumber:20**", 1, 7},
  });
}

// A mailbox destination clears the relay fields the open record still holds, and a relay destination the
// mailbox fields; a plain send clears both.
TEST_F(GrivoltIIIFax, AnOptionClearsTheOtherOptionsFields) { RunOptionClearsTheOtherOptionsFields(); }

// The next destination's name and additional information: the field cleared first, the count kept; a refused
// number leaves the record as it was; without a set every address converter refuses.
TEST_F(GrivoltIIIFax, NameInformationAndRefusals) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The longest name goes in first so that the shorter one after it has old characters to clear.
  // The name field is 41 bytes, 40 characters and the terminator, which is why 41 characters are
  // refused.
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToName:" + std::string(40, 'n')).c_str()), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToName:short"), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToName:" + std::string(41, 'n')).c_str()), 0);
  // The count is still 0, so the open record is number 0. The pointer is kept across the following
  // settings and relies on the working book staying where it is.
  BYTE* open = const_cast<BYTE*>(FaxBookRecord(0));
  ASSERT_NE(open, nullptr);
  open[255] = 'x';  // beyond the additional information's 81 bytes
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToAddInfo:" + std::string(80, 'a')).c_str()), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, ("FaxToAddInfo:" + std::string(81, 'a')).c_str()), 0);
  // Neither the name nor the additional information completes a destination, so the count has not
  // moved.
  EXPECT_EQ(Working(380), 0);
  // The number 9 is well formed and only the box is out of range. The empty number field
  // afterwards shows that the whole text is checked before anything is written.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:\"9[G3,SHINTEN/1000]\""), 0);
  EXPECT_EQ(fax_record::GetText(open, fax_record::kNumber), "");
  // This completes the open record: it keeps the name and information set earlier and raises the
  // count to 1.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:9[G3]"), 1);
  EXPECT_EQ(fax_record::GetText(open, fax_record::kName), "short");
  // The name starts at byte 133 and "short" takes 5 of its 41 bytes, so the other 36 must be zero
  // with nothing left of the forty letters.
  EXPECT_EQ(std::count(open + 133 + 5, open + 133 + 41, 0), 36);
  EXPECT_EQ(fax_record::GetText(open, fax_record::kAddInfo81), std::string(80, 'a'));
  // The planted byte is intact, so clearing and filling the information field stayed within its 81
  // bytes.
  EXPECT_EQ(open[255], 'x');
  EXPECT_EQ(Working(380), 1);
  // With the count at 1 the next name opens record 1 and leaves the finished record alone.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToName:next"), 1);
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(1), fax_record::kName), "next");
  // Committing stores the book and its count.
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  EXPECT_EQ(Int(380), 1);
  ASSERT_NE(StoredFaxRecord(0), nullptr);
  EXPECT_EQ(ReadFaxRecord(StoredFaxRecord(0)).number, "9");
  EXPECT_EQ(ReadFaxRecord(StoredFaxRecord(0)).name, "short");
  for (const char* name : {"AC_FaxToNAISEN", "AC_FaxToGAISEN", "AC_FaxToNumber", "AC_FaxToShortNumber",
                           "AC_FaxToName", "AC_FaxToAddInfo"}) {
    CAttrConverter* m = ConverterNamed(*h->object, name);
    ASSERT_NE(m, nullptr) << name;
    // Convert is called directly with no set, and each converter gets all six keywords, so it must
    // refuse its own keyword as well as the others'.
    for (LONG keyword : {1014, 1015, 1016, 1154, 1017, 1018}) EXPECT_EQ(m->Convert(keyword, "1[G3]", nullptr), 0) << name;
  }
}

// The destination texts ask the G4 kit once the book has room for them, not with the book full; the short
// numbers never ask the larger short-dial ranges.
TEST_F(GrivoltIIIFax, DestinationsAskTheG4KitWithRoom) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  h->object->CreatePDInfo();
  const struct {
    const char* converter;
    LONG keyword;
    const char* value;
  } members[] = {{"AC_FaxToNAISEN", 1014, "1[G4]"}, {"AC_FaxToGAISEN", 1015, "1[G4]"},
                 {"AC_FaxToNumber", 1016, "1[G4]"}, {"AC_FaxToShortNumber", 1154, "12"}};
  for (const auto& m : members) {
    CAttrConverter* c = ConverterNamed(*h->object, m.converter);
    ASSERT_NE(c, nullptr) << m.converter;
    // A count of 0 leaves room and 200 fills the book. The kit is fitted in both runs, so a full
    // book is the only ground for the refusal.
    for (const LONG count : {0, 200}) {
      int answer = -1;
      const std::vector<DWORD> reads = ReadsOf({{380, count}, {784, 1}, {785, 1}},
                                               [&](CAttrSet* set) { return c->Convert(m.keyword, m.value, set); },
                                               &answer);
      const std::string described = std::string(m.converter) + " " + ::testing::PrintToString(reads);
      EXPECT_EQ(answer, count == 0 ? 1 : 0) << described;
      // The condition covers both tests before the question mark: item 784 is read exactly once
      // when there is room and the keyword is not the short number's 1154, and otherwise not at
      // all.
      EXPECT_EQ(std::count(reads.begin(), reads.end(), 784), count == 0 && m.keyword != 1154 ? 1 : 0) << described;
      // Item 785 is present with value 1, so a read of it would show in the list.
      EXPECT_EQ(std::count(reads.begin(), reads.end(), 785), 0) << described;
    }
  }
}

// The trace of a destination setting shows both its passwords masked.
TEST_F(GrivoltIIIFax, TracesMaskPasswords) {
  StartItems();
  // The sink is in place before the driver is opened with tracing on, so the texts of opening are
  // searched too.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:\"123<45/6789>[G3,SHINTEN/5/1234]\""), 1);
  const auto texts = s.sink.Texts();
  // Finding no password would also hold if nothing had been traced, so the masked form must be
  // seen at least once. Both four-digit passwords appear as eight asterisks, which hides their
  // length.
  bool masked = false;
  for (const std::string& t : texts) {
    EXPECT_EQ(t.find("6789"), std::string::npos) << t;
    EXPECT_EQ(t.find("1234"), std::string::npos) << t;
    masked = masked || t.find("123<45/********>[G3,SHINTEN/5/********]") != std::string::npos;
  }
  EXPECT_TRUE(masked);
}

}  // namespace
