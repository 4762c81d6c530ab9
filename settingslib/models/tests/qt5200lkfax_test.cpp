// The QT5200LK fax class: its registration, members, destination book, output words, the G4 purge and the fax
// branches of the device records.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/qt5200lk_items.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;

// Exercises the fax model through its setting strings, its destination book and its device
// records. An accepted destination string becomes a record in the book, and item 380 counts the
// records in use. The book has to be loaded before a test can look into it, which is why such
// tests send Copies:1 first. The device converter DEVAC_G4FAX works on the same book and count,
// removing G4 records when the kit is absent. The remaining tests follow output words and fax
// options into items and record fields.
class QT5200LKFax : public FaxDestinationTest {
 protected:
  void SetUp() override { Install(catalogue::QT5200LKFaxDriverName(), "2.5.0.0", QT5200LKFaxItems); }
  CQvDdmQT5200LKFAX* Model() { return ObjectAs<CQvDdmQT5200LKFAX>(); }
};

TEST_F(QT5200LKFax, TheFaxDriverSelectsTheFaxClass) {
  QT5200LKFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(Model(), nullptr);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 137);
  EXPECT_EQ(h->object->GetDriverID(), 1284);
  const auto converters = Names(h->object->converters);
  // The second type's fax ends in nine names: these six plus its own paper size, output paper and
  // rotation converters.
  EXPECT_EQ(std::vector<std::string>(converters.end() - 6, converters.end()),
            (std::vector<std::string>{"AC_AdjustColorBalance", "AC_FaxToNAISEN", "AC_FaxToGAISEN", "AC_FaxToNumber",
                                      "AC_OutBin", "AC_OutputSelection"}));
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(Names(h->object->rules).size(), 102u);
  const auto options = Names(h->object->deviceConverters);
  EXPECT_EQ(std::vector<std::string>(options.end() - 2, options.end()),
            (std::vector<std::string>{"DEVAC_BookletTray", "DEVAC_G4FAX"}));
}

// The row FaxToNAISEN:123<45#/99>[KOKUSAI,SHINTEN/12/0042] shows the order of the expected fields:
// number 123, sub-address 45#, its password 99, mode 1, service 1 for SHINTEN, box 12 and box code
// 0042. The last value is the line: 0 for FaxToNumber, 1 for FaxToNAISEN, 2 for FaxToGAISEN.
TEST_F(QT5200LKFax, DestinationsIntoTheBook) {
  // Box numbers are cut to 16 bits before the range check: 66535 - 65536 = 999 passes, 65536
  // becomes 0 and is refused, and 1000 is over the limit. Digits are read up to the first other
  // character, so 12abc gives 12. Modes and TRUE are case-sensitive, G4 is taken here only with
  // item 784 at 1, and a number may have 100 characters but not 101.
  RunDestinationCases(std::vector<DestinationCase>{
      {"FaxToNumber:1234[G3]", {}, true, {"1234", "", "", 0, 0, 0, "", 0, 0, ""}, 0, 0},
      {"FaxToNAISEN:123<45#/99>[KOKUSAI,SHINTEN/12/0042]", {}, true,
       {"123", "45#", "99", 1, 1, 12, "0042", 0, 0, ""}, 0, 1},
      {"FaxToGAISEN:9<*1/>[G3]", {}, true, {"9", "*1", "", 0, 0, 0, "", 0, 0, ""}, 0, 2},
      {"FaxToNumber:9</77>[G3]", {}, true, {"9", "", "77", 0, 0, 0, "", 0, 0, ""}, 0, 0},
      {"FaxToNumber:5[G4]", {}, false},
      {"FaxToNumber:5[G4]", {{784, 1}}, true, {"5", "", "", 2, 0, 0, "", 0, 0, ""}, 0, 0},
      {"FaxToNumber:5[g3]", {}, false},
      {"FaxToNumber:5[G3,SHINTEN/1000]", {}, false},
      {"FaxToNumber:5[G3,SHINTEN/999]", {}, true, {"5", "", "", 0, 1, 999, "", 0, 0, ""}, 0, 0},
      {"FaxToNumber:5[G3,SHINTEN/12abc]", {}, true, {"5", "", "", 0, 1, 12, "", 0, 0, ""}, 0, 0},
      // Box and relay numbers by their low 16 bits.
      {"FaxToNumber:5[G3,SHINTEN/65537]", {}, true, {"5", "", "", 0, 1, 1, "", 0, 0, ""}, 0, 0},
      {"FaxToNumber:5[G3,SHINTEN/66535]", {}, true, {"5", "", "", 0, 1, 999, "", 0, 0, ""}, 0, 0},
      {"FaxToNumber:5[G3,SHINTEN/65536]", {}, false},
      {"FaxToNumber:5[G3,SHINTEN/4294967301]", {}, true, {"5", "", "", 0, 1, 5, "", 0, 0, ""}, 0, 0},
      {"FaxToNumber:5[G3,CHUUKEI/4294967301/1/TRUE]", {}, true, {"5", "", "", 0, 2, 0, "", 5, 1, "1"}, 0, 0},
      {"FaxToNumber:5[G3,CHUUKEI/65541/1/TRUE]", {}, true, {"5", "", "", 0, 2, 0, "", 5, 1, "1"}, 0, 0},
      {"FaxToNumber:5[G3,SHINTEN/]", {}, false},
      {"FaxToNumber:5[G3,SHINTEN/12/042]", {}, false},
      {"FaxToNumber:5[G3,CHUUKEI/5/01,2,#3/TRUE]", {}, true, {"5", "", "", 0, 2, 0, "", 5, 1, "01,2,#3"}, 0, 0},
      {"FaxToNumber:5[G3,CHUUKEI/5/01,2,#3/true]", {}, false},
      {"FaxToNumber:5[G3,CHUUKEI/100/1/TRUE]", {}, false},
      {"FaxToNumber:5[G3,CHUUKEI/5/123/TRUE]", {}, false},
      {"FaxToNumber:5[G3,CHUUKEI/5/#0/FALSE]", {}, false},
      {"FaxToNumber:5[G3,OTHER/1]", {}, false},
      {"FaxToNumber:5[G3,NOSLASH]", {}, true, {"5", "", "", 0, 0, 0, "", 0, 0, ""}, 0, 0},
      {"FaxToNumber:" + std::string(100, '7') + "[G3]", {}, true,
       {std::string(100, '7'), "", "", 0, 0, 0, "", 0, 0, ""}, 0, 0},
      {"FaxToNumber:" + std::string(101, '7') + "[G3]", {}, false},
      {"FaxToNumber:12]3[G3]", {}, false},
      {"FaxToNumber:1<" + std::string(21, '1') + "/2>[G3]", {}, false},
      {"FaxToNumber:1234", {}, false},
      {"FaxToNumber:1234[G3", {}, false},
  });
}

TEST_F(QT5200LKFax, TheFiftiethDestinationFillsTheBook) {
  // With 49 records the new one is the fiftieth and still fits; 50 means full, and a negative
  // count is refused as well.
  RunDestinationCases(std::vector<DestinationCase>{
      {"FaxToNumber:1[G3]", {{380, 49}}, true},
      {"FaxToNumber:1[G3]", {{380, 50}}, false},
      {"FaxToNumber:1[G3]", {{380, -1}}, false},
  });
  // A refused value after a stored one leaves both the record and the count.
  QT5200LKFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:1[G3]"), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:2[G9]"), 0);
  EXPECT_EQ(Working(380), 1);
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kNumber), "1");
  // The refused string was meant for index 1, so an empty number there shows that no partial
  // record was left behind.
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(1), fax_record::kNumber), "");
}

TEST_F(QT5200LKFax, ACallWithoutASetChecksTheTextOnly) {
  QT5200LKFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  RunConverterChecks(*h->object, {{"AC_FaxToNumber", 1016, "1234[G3]", 1}, {"AC_FaxToNumber", 1016, "1234", 0}});
  // The text that passed the check would have become the first record; a count of 0 and an empty
  // number show that nothing was stored.
  EXPECT_EQ(Working(380), 0);
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kNumber), "");
}

TEST_F(QT5200LKFax, TracesMaskBoxCodesAndSubAddressPasswords) {
  QT5200LKFaxItems();
  SinkScope s;
  // Both log levels are on, since a secret written by just one of them would otherwise go unseen.
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:\"12<34/5678>[G3,SHINTEN/7/4321]\""), 1);
  std::string all;
  // The line break keeps the end of one text and the start of the next from forming a false match.
  for (const std::string& t : s.sink.Texts()) all += t + "\n";
  for (const char* secret : {"5678", "4321"}) EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

TEST_F(QT5200LKFax, OutputWordsWithoutDeviceConditions) {
  // SideJun and CenterUpperTray, refused by the second type's fax, are taken here. CenterTray sets
  // items 444 and 266 together, and NotSpecified puts them back to 0 and 1. Finisher and
  // HighCapacityStacker are refused even with item 807 at 3.
  RunSettings({
      {"OutBin:SideJun", {}, 1, {{266, 15}, {444, 2}}},
      {"OutBin:CenterUpperTray", {{798, 1}}, 1, {{266, 25}}},
      {"OutBin:Finisher", {{807, 3}}, 0},
      {"OutputSelection:CenterTray", {{798, 1}}, 1, {{444, 13}, {266, 25}}},
      {"OutputSelection:NotSpecified", {{444, 2}, {266, 15}, {780, 1}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:HighCapacityStacker", {{807, 3}}, 0},
      {"AdjustColorBalance:1", {}, 0},
  }, kWorkingOnly);
}

TEST_F(QT5200LKFax, G4DestinationsLeaveWithoutTheKit) {
  QT5200LKFaxItems();
  Given({{784, 1}});
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  // The G4 destination sits between two G3 ones, so its removal has to close a gap and not just
  // shorten the book.
  for (const char* s : {"FaxToNumber:1[G3]", "FaxToNumber:2[G4]", "FaxToNumber:3[G3]"})
    ASSERT_EQ(qvPAPI_SetEX(h, s), 1) << s;
  ASSERT_EQ(Working(380), 3);
  CDrvQvBase& o = *h->object;
  CAttrConverter* purge = ConverterNamed(o.deviceConverters, "DEVAC_G4FAX");
  ASSERT_NE(purge, nullptr);
  CAttrSet kit(true);
  kit.Add(784, std::make_unique<CAttrIntValue>(1));
  EXPECT_EQ(purge->Convert(0, nullptr, &kit), 1);
  EXPECT_EQ(Working(380), 3);
  CAttrSet noKit(true);
  noKit.Add(784, std::make_unique<CAttrIntValue>(0));
  EXPECT_EQ(purge->Convert(0, nullptr, &noKit), 1);
  EXPECT_EQ(Working(380), 2);
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kNumber), "1");
  // Number 3 moves from index 2 to index 1, and the slot it leaves is emptied.
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(1), fax_record::kNumber), "3");
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(2), fax_record::kNumber), "");
}

// A destination count that cannot be read counts as 0: the purge goes on and writes that count.
TEST_F(QT5200LKFax, G4PurgeWithoutACount) {
  QT5200LKFaxItems();
  Given({{380, kAbsent}});
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);  // loads the book
  // An item that cannot be read shows as -1, so the 0 at the end must have been written by the
  // purge.
  ASSERT_EQ(Working(380), -1);
  CAttrConverter* purge = ConverterNamed(h->object->deviceConverters, "DEVAC_G4FAX");
  ASSERT_NE(purge, nullptr);
  CAttrSet noKit(true);
  noKit.Add(784, std::make_unique<CAttrIntValue>(0));
  EXPECT_EQ(purge->Convert(0, nullptr, &noKit), 1);
  EXPECT_EQ(Working(380), 0);
}

// Without a book the count is still written, by both fax types: 0 for a count that cannot be read.
TEST_F(QT5200LKFax, G4CountWrittenWithoutABook) {
  const std::pair<std::string, const char*> drivers[] = {{catalogue::QT5200LKFaxDriverName(), "2.5.0.0"},
                                                        {catalogue::QT5200LKType2FaxDriverName(), "2.6.1.2"}};
  for (const auto& [name, version] : drivers) {
    SCOPED_TRACE(name);
    // Replaces the driver installed by SetUp, so each round gets its class from its own name and
    // version.
    Install(name, version, QT5200LKFaxItems);
    QT5200LKFaxItems();
    // Item 52994 is absent and no setting string is sent, so the purge runs with no book loaded.
    Given({{52994, kAbsent}, {380, kAbsent}});
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Working(380), -1);
    CAttrConverter* purge = ConverterNamed(h->object->deviceConverters, "DEVAC_G4FAX");
    ASSERT_NE(purge, nullptr);
    CAttrSet noKit(true);
    noKit.Add(784, std::make_unique<CAttrIntValue>(0));
    EXPECT_EQ(purge->Convert(0, nullptr, &noKit), 1);
    EXPECT_EQ(Working(380), 0);
    Close();
  }
}

TEST_F(QT5200LKFax, FaxBranchesOfTheDeviceRecords) {
  QT5200LKFaxItems();
  Given({{775, 1}, {1081, 1}, {1043, 1}, {1044, 2}, {783, 1}});
  DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->sDuplexUnit, 0);
  EXPECT_EQ(info->sDuplex, 0);
  EXPECT_EQ(info->sHardDisk, 0);
  EXPECT_EQ(info->sFaxSendPopUp, 1);
  EXPECT_EQ(info->sFaxSendMarker, 1);
  // The report field is one above item 1044: 2 reads as 3, and writing 1 below stores 0.
  EXPECT_EQ(info->sFaxPrintReport, 3);
  qvPAPI_DestroyDevice(info);

  // Item 1046 keeps its 5 while the line kit is present; without the kit it is cleared along with
  // 1048 and 1049.
  RunDeviceCases({
      {"kits, memory, pop-up and report",
       [](DeviceInfo& d) {
         // For the kits and the marker, 1 is stored as 1 and 2 as 0. The memory field instead
         // selects one of two fixed values for item 1310.
         d.sFaxLineExtentionKit = 1, d.sFaxG4Kit = 1, d.sFaxSendMarker = 2, d.sFaxExtMemory = 1;
         d.sFaxSendPopUp = 2, d.sFaxPrintReport = 1;
       },
       1,
       {{783, 1}, {784, 1}, {1043, 0}, {1310, 0x000103E7}, {1081, 0}, {1044, 0}, {1046, 5}}},
      {"the other memory, and the extension lines cleared without the kit",
       [](DeviceInfo& d) { d.sFaxLineExtentionKit = 2, d.sFaxExtMemory = 2; },
       1,
       {{783, 0}, {1310, 0x000101F4}, {1046, 0}, {1048, 0}, {1049, 0}}},
      {"a memory value without a meaning writes nothing", [](DeviceInfo& d) { d.sFaxExtMemory = 3; }, 1, {{1310, 7}},
       {}, {{1310, 7}}},
  },
                 [] { Given({{1046, 5}, {1048, 5}, {1049, 5}, {1043, 1}, {1081, 1}, {1044, 2}}); },
                 [](DeviceInfo& d) {
                   std::memset(d.jobOwnerName, 0, sizeof d.jobOwnerName);
                   // Gives each row the line kit to start with. It has to run before the row's own
                   // change, because the second row sets the field to 2 and expects item 783 at 0.
                   d.sFaxLineExtentionKit = 1;
                 });
}

}  // namespace
