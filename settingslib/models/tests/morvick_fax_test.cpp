// CQvDdmMorvick: the fax settings and the destinations in the address book, on a model that sends faxes and on
// one that only prints.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/morvick_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/morvick/morvick.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/morvick_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;

class MorvickFax : public FaxDestinationTest {
 protected:
  void SetUp() override { UseModel(4); }
  void UseModel(int n) { Install(catalogue::MorvickDriverName(n), "6.7.0.6", MorvickItems); }
};

TEST_F(MorvickFax, Options) {
  for (int n : {4, 2}) {
    SCOPED_TRACE(n);
    UseModel(n);
    RunSettings({
        {"FaxRes:400x400", {}, 1, {{523, 2}}},
        {"FaxRes:400x400", {{797, 0}}, 1, {{523, 2}}},
        {"FaxReport:AlwaysReport", {{797, 0}}, 1, {{1044, 2}}},
        {"FaxTime:Yes", {}, 1, {{49158, 1}}},
        {"FaxTime:Yes", {{797, 0}}, 0},
        {"FaxTimeHour:7", {}, 1, {{49159, 7}}},
        {"FaxTimeHour:24", {}, 0},
        {"FaxTimeHour:3", {{797, 0}}, 0},
        {"FaxTimeMinute:59", {}, 1, {{49160, 59}}},
        {"FaxTimeMinute:60", {}, 0},
        {"FaxCoverPage:Off", {{558, 2}}, 1, {{558, 0}}},
        {"FaxSender:Driver", {}, 1, {{559, 2}}},
        {"FaxSenderName:" + std::string(30, 's'), {}, 1},
        {"FaxSenderName:" + std::string(31, 's'), {}, 0},
        {"FaxSenderName:", {}, 1},
        {"FaxSenderName:caf\xE9", {}, 0},
    });
  }
}

// One destination on an empty book: accepted with the record it fills, or refused with the record and the count
// as they were.
TEST_F(MorvickFax, DestinationTexts) {
  const auto to = [](const std::string& value) { return "FaxToNumber:\"" + value + "\""; };
  const std::vector<DestinationCase> cases = {
      {to("123"), {}, true, {"123", "", "", 0, 0, 0, "", 0, 0, ""}},
      {to("03-12-34<12#/34>[F4800]"), {}, true, {"03-12-34", "12#", "34", 1, 0, 0, "", 0, 0, ""}},
      {to("Hq<1 2/>[G3,ANY]"), {}, true, {"Hq", "1 2", "", 0, 0, 0, "", 0, 0, ""}},
      {to("5[G3,SECURE/5/0042]"), {}, true, {"5", "", "", 0, 1, 5, "0042", 0, 0, ""}},
      {to("5[G3,SECURE/200]"), {}, true, {"5", "", "", 0, 1, 200, "", 0, 0, ""}},
      {to("5[G3,SECURE/65541]"), {}, true, {"5", "", "", 0, 1, 5, "", 0, 0, ""}},  // by its low 16 bits
      {to("5[G3,SECURE/4294967301]"), {}, true, {"5", "", "", 0, 1, 5, "", 0, 0, ""}},
      {to("5[G3,RELAY/4294967301/1/TRUE]"), {}, true, {"5", "", "", 0, 2, 0, "", 5, 1, "1"}},
      {to("5[G3,SECURE/7x]"), {}, true, {"5", "", "", 0, 1, 7, "", 0, 0, ""}},
      {to("123[G3,RELAY/7/05,#3,*,12/TRUE]"), {}, true, {"123", "", "", 0, 2, 0, "", 7, 1, "05,#3,*,12"}},
      {to("123[G3,RELAY/99/1,/FALSE]"), {}, true, {"123", "", "", 0, 2, 0, "", 99, 0, "1,"}},
      {to("5[G3,SECURE/201]"), {}, false},
      {to("5[G3,SECURE/0]"), {}, false},
      {to("5[G3,SECURE/]"), {}, false},
      {to("5[G3,SECURE/5/004]"), {}, false},
      {to("123[G3,RELAY/7/00/TRUE]"), {}, false},
      {to("123[G3,RELAY/7/1,,2/TRUE]"), {}, false},
      {to("123[G3,RELAY/100/1/TRUE]"), {}, false},
      {to("123[G3,RELAY/7/1/YES]"), {}, false},
      {to("123[g3]"), {}, false},
      {to("123[G4]"), {}, false},
      {to("12 3"), {}, false},
      {to(std::string(51, '1')), {}, false},
      {to(std::string(50, '1')), {}, true, {std::string(50, '1'), "", "", 0, 0, 0, "", 0, 0, ""}},
  };
  RunDestinationCases(cases, {.countItem = 49157});
}

// A mailbox entry leaves the relay fields as the record held them, and a relay entry the mailbox fields.
TEST_F(MorvickFax, OptionsLeaveTheOtherOptionsFields) {
  const auto to = [](const std::string& value) { return "FaxToNumber:\"" + value + "\""; };
  const std::vector<DestinationCase> cases = {
      {to("5[G3,SECURE/5/0042]"), {}, true, {"5", "", "", 0, 1, 5, "0042", 7, 1, "12"}},
      {to("123[G3,RELAY/9/05/FALSE]"), {}, true, {"123", "", "", 0, 2, 3, "1234", 9, 0, "05"}},
      {to("123[G3]"), {}, true, {"123", "", "", 0, 0, 0, "", 0, 0, ""}},
  };
  RunDestinationCases(cases, {.countItem = 49157, .prepare = [](size_t) {
                                BYTE* r = CMemoryItems::items[52994].bytes.data();
                                fax_record::SetShort(r, fax_record::kMailbox, 3);
                                fax_record::SetText(r, fax_record::kMailboxPassword, "1234");
                                fax_record::SetShort(r, fax_record::kRelayId, 7);
                                fax_record::SetShort(r, fax_record::kPrintAtRelay, 1);
                                fax_record::SetText(r, fax_record::kBroadcast, "12");
                              }});
}

// By the fax unit (797) and the room left: the 50th destination is taken, a 51st refused; a name fills the
// next record; a short text over a long one leaves nothing of the long one; what is stored after committing.
TEST_F(MorvickFax, TheBook) {
  struct Case {
    const char* what;
    LONG unit, count;
    std::string settings;
    int result;
    LONG countAfter;
  } cases[] = {
      {"fax unit absent", 0, 0, "FaxToNumber:123", 0, 0},
      {"fax unit absent, name", 0, 0, "FaxToName:Ito", 0, 0},
      {"the 50th", 1, 49, "FaxToNumber:123", 1, 50},
      {"a 51st", 1, 50, "FaxToNumber:123", 0, 50},
      {"a name for a 51st", 1, 50, "FaxToName:Ito", 0, 50},
      {"a name and its number", 1, 3, "FaxToName:Ito,FaxToNumber:456", 1, 4},
  };
  for (int model : {4, 2}) {
    UseModel(model);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " " + std::to_string(model));
      StartItems();
      Given({{797, c.unit}, {49157, c.count}});
      ASSERT_NE(Open(), nullptr);
      EXPECT_EQ(qvPAPI_SetEX(h, c.settings.c_str()), c.result);
      EXPECT_EQ(Working(49157), c.countAfter);
      if (c.result) {
        EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
        EXPECT_EQ(Int(49157), c.countAfter);
        const BYTE* stored = StoredFaxRecord(c.count);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(fax_record::GetText(stored, fax_record::kNumber), c.settings.substr(c.settings.size() - 3));
      }
      Close();
    }
  }
  // A short name and number over a record that held long ones: both fields hold only the new texts.
  StartItems();
  BYTE* record = CMemoryItems::items[52994].bytes.data();
  fax_record::SetText(record, fax_record::kNumber, std::string(50, '9'));
  fax_record::SetText(record, fax_record::kName, std::string(32, 'N'));
  fax_record::SetText(record, fax_record::kSubAddress, std::string(20, '8'));
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToName:Ito,FaxToNumber:12<3/>"), 1);
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  const BYTE* stored = StoredFaxRecord(0);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(fax_record::GetText(stored, fax_record::kNumber), "12");
  EXPECT_EQ(fax_record::GetText(stored, fax_record::kName), "Ito");
  EXPECT_EQ(fax_record::GetText(stored, fax_record::kSubAddress), "3");
  for (size_t b = 2 + 2; b < 2 + 129; ++b) EXPECT_EQ(stored[b], 0) << b;
  for (size_t b = 133 + 3; b < 133 + 41; ++b) EXPECT_EQ(stored[b], 0) << b;
}

TEST_F(MorvickFax, TracesHoldNoBoxCodesOrPasswords) {
  StartItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:\"Hq<12/3456>[F4800,SECURE/12/0042]\""), 1);
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kMailboxPassword), "0042");
  std::string all;
  for (const std::string& t : s.sink.Texts()) all += t + "\n";
  EXPECT_NE(all.find("Hq<12/********>[F4800,SECURE/12/********]"), std::string::npos) << all;
  for (const char* secret : {"0042", "3456"}) EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

// A destination and its name look the count up, then ask the fax unit; another keyword reads nothing.
TEST_F(MorvickFax, DestinationsLookTheCountUpBeforeTheFaxUnit) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_FaxToNumber", 1016, {49157, 797}},
      {"AC_FaxToName", 1017, {49157, 797}},
  });
  RunConverterReads(*h->object, {
      {"AC_FaxToNumber", 1017, "123", {{49157, 0}, {797, 1}}, 0, {}},
      {"AC_FaxToName", 1016, "Ito", {{49157, 0}, {797, 1}}, 0, {}},
  });
  Close();
}

}  // namespace
