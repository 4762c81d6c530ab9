// The second type of the QT5200LK: its printer and fax classes, their registrations, the fax class's own
// members and the records keyed on the second type's model ids.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/tests/qt5200lk_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;

// Exercises the printer and fax models that the second type's driver names select, from the choice
// of class through setting strings to the status and device records. The two main fixtures install
// their own driver name and item function under the same version. Tests that open the printer
// themselves call the item function first and then add their own values, so the model finds both
// when it opens. The fax tests repeat several of the printer's words because the two classes
// answer them differently.
class QT5200LKType2 : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QT5200LKType2DriverName(), "2.6.1.2", QT5200LKItems); }
};
class QT5200LKType2Fax : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QT5200LKType2FaxDriverName(), "2.6.1.2", QT5200LKFaxItems); }
};

TEST_F(QT5200LKType2, TheDriverSelectsTheSecondType) {
  QT5200LKItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmQT5200LK_Type2>(), nullptr);
  EXPECT_EQ(ObjectAs<CQvDdmQT5200LK_Type2FAX>(), nullptr);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 204);
  EXPECT_EQ(h->object->GetDriverID(), 1535);
  EXPECT_EQ(Names(h->object->converters).size(), 156u);  // the printer's members, none of its own
  EXPECT_EQ(Names(h->object->rules).size(), 102u);
}

class QT5200LKType2Versions : public ModelTest {};
TEST_F(QT5200LKType2Versions, BelowTheWindow) {
  Install(catalogue::QT5200LKType2DriverName(), "2.6.1.1", QT5200LKItems);
  QT5200LKItems();
  EXPECT_EQ(Open(), nullptr);
}

TEST_F(QT5200LKType2Fax, TheFaxDriverSelectsTheSecondTypesFax) {
  QT5200LKFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmQT5200LK_Type2FAX>(), nullptr);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 203);
  EXPECT_EQ(h->object->GetDriverID(), 1536);
  const auto converters = Names(h->object->converters);
  // Compares the last nine names in order: a converter added behind them or moved among them fails
  // here, while a change further up the list goes unnoticed.
  EXPECT_EQ(std::vector<std::string>(converters.end() - 9, converters.end()),
            (std::vector<std::string>{"AC_AdjustColorBalance", "AC_PaperSize", "AC_OutPaperSize", "AC_FaxToNAISEN",
                                      "AC_FaxToGAISEN", "AC_FaxToNumber", "AC_OutBin", "AC_OutputSelection",
                                      "AC_Rotate"}));
  const auto options = Names(h->object->deviceConverters);
  EXPECT_EQ(std::vector<std::string>(options.end() - 3, options.end()),
            (std::vector<std::string>{"DEVAC_BookletTray", "DEVAC_G4FAX", "DEVAC_PaperSizeGroup"}));
}

TEST_F(QT5200LKType2, PaperWordsAndRotationOfThePrinter) {
  // COM10 is refused while item 804 is 1 and stored as paper 20 in the row with 804 at 0; the fax
  // class takes the same word with 804 at 1.
  RunSettings({
      {"PaperSize:COM10", {{804, 1}}, 0},
      {"PaperSize:COM10", {{804, 0}, {265, 4}, {388, 1}}, 1, {{8, 20}}},
      {"Rotate:Portland", {{437, 0}}, 1, {{437, 3}}},
      {"OutputSelection:NotSpecified", {{266, 15}}, 1, {{444, 0}, {266, 1}}},
  });
}

TEST_F(QT5200LKType2Fax, PaperOutputAndRotationWords) {
  // MainTray moves item 266 from 15 to 1 and leaves 444 at its given 2. Portland, which the
  // printer stores as rotation 3, is refused here.
  RunSettings({
      {"PaperSize:COM10", {{804, 1}}, 1, {{8, 20}}},
      {"PaperSize:DL", {{804, 2}}, 1, {{8, 27}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"OutPaper:Monarch", {{804, 1}}, 1, {{262, 37}}},
      {"OutPaper:A1", {}, 0},
      {"OutBin:MainTray", {{266, 15}, {444, 2}}, 1, {{266, 1}, {444, 2}}},
      {"OutBin:CenterUpperTray", {{798, 1}}, 0},
      {"OutBin:SideJun", {{780, 1}}, 0},
      {"OutputSelection:NotSpecified", {}, 0},
      {"Rotate:Portland", {}, 0},
      {"Rotate:portlait", {}, 1, {{437, 2}}},
      {"Rotate:Landscape", {}, 1, {{437, 1}}},
      {"AdjustColorBalance:0", {}, 0},
  }, kWorkingOnly);
}

TEST_F(QT5200LKType2Fax, DestinationsIntoTheBook) {
  QT5200LKFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);  // loads the book
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNAISEN:12[G3,SHINTEN/999]"), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:5[G4]"), 0);
  // The refused G4 string leaves the count at 1, so the next accepted destination goes to index 1.
  EXPECT_EQ(Working(380), 1);
  EXPECT_EQ(fax_record::GetShort(FaxBookRecord(0), fax_record::kMailbox), 999);
  EXPECT_EQ(fax_record::GetShort(FaxBookRecord(0), fax_record::kLine), 1);
  // Box numbers by their low 16 bits, as the fax class takes them.
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:6[G3,SHINTEN/65537]"), 1);
  EXPECT_EQ(Working(380), 2);
  // 65537 is 65536 + 1, so its low 16 bits give box 1.
  EXPECT_EQ(fax_record::GetShort(FaxBookRecord(1), fax_record::kMailbox), 1);
}

TEST_F(QT5200LKType2Fax, PaperSizeGroupKeepsTheEnvelopes) {
  struct Case {
    std::vector<Item> given;
    // Expected items 8 and 262 after the conversion. Each is judged by itself: with 804 at 2,
    // paper 43 becomes 9 while output paper 27 stays.
    LONG paper, output;
  } cases[] = {
      {{{804, 1}, {8, 20}, {262, 37}}, 20, 37},
      {{{804, 1}, {8, 259}, {262, 257}}, 9, 267},
      {{{804, 2}, {8, 43}, {262, 27}}, 9, 27},
      {{{804, 5}, {8, 12}}, 12, 267},
  };
  for (const Case& c : cases) {
    QT5200LKFaxItems();
    Given(c.given);
    ASSERT_NE(Open(), nullptr);
    CAttrConverter* group = ConverterNamed(h->object->deviceConverters, "DEVAC_PaperSizeGroup");
    ASSERT_NE(group, nullptr);
    CAttrSet set(true);
    for (DWORD id : {8u, 262u, 804u}) set.Add(id, std::make_unique<CAttrIntValue>(Int(id)));
    // The result is 1 whether papers were replaced or kept, so only the values left in the set
    // tell the cases apart.
    EXPECT_EQ(group->Convert(0, nullptr, &set), 1);
    EXPECT_EQ(GetAttrInt(&set, 8), c.paper);
    EXPECT_EQ(GetAttrInt(&set, 262), c.output);
    Close();
  }
}

TEST_F(QT5200LKType2, StatusAndDeviceRecords) {
  QT5200LKItems();
  Given({{320, 2}, {341, 1}, {332, 1}, {500, 1}});
  ASSERT_NE(Open(), nullptr);
  PrintStatus status{};
  ASSERT_EQ(qvPAPI_GetStatus(h, &status), 1);
  // Item 341 fills word 96 on the first type's printer; here the word stays 0 although the item
  // was given as 1.
  for (size_t at : {90u, 94u, 96u}) EXPECT_EQ(Word(&status, at), 0) << at;
  EXPECT_EQ(Word(&status, 228), 1);  // the printer's fields stay
  Close();

  SetText(1051, "report@example");
  DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->sHardDisk, 1);
  for (size_t at : {278u, 282u, 294u, 296u, 336u, 384u, 408u, 932u}) EXPECT_EQ(Word(info, at), 0) << at;
  EXPECT_EQ(TextAt(info, 550, 129), "");
  qvPAPI_DestroyDevice(info);
}

TEST_F(QT5200LKType2Fax, FaxBranchesOfTheDeviceRecords) {
  QT5200LKFaxItems();
  Given({{775, 1}, {1081, 0}, {1043, 1}, {1044, 1}});
  DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(info, nullptr);
  // Item 775 at 1 gives the first type's printer a duplex unit of 1, but the fax record reports 0.
  EXPECT_EQ(info->sDuplexUnit, 0);
  EXPECT_EQ(info->sHardDisk, 0);
  EXPECT_EQ(info->sFaxSendPopUp, 2);
  EXPECT_EQ(info->sFaxSendMarker, 1);
  EXPECT_EQ(info->sFaxPrintReport, 2);
  EXPECT_EQ(Word(info, 384), 0);
  qvPAPI_DestroyDevice(info);
  RunDeviceCases({{"the fax options of the second type's fax",
                   [](DeviceInfo& d) { d.sFaxG4Kit = 1, d.sFaxExtMemory = 2, d.sFaxLineExtentionKit = 1; },
                   1,
                   {{784, 1}, {1310, 0x000101F4}, {783, 1}}}},
                 {}, [](DeviceInfo& d) { std::memset(d.jobOwnerName, 0, sizeof d.jobOwnerName); });
}

}  // namespace
