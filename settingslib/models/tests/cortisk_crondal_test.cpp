// The Crondal printers on the Cortisk class: registrations, member lists, converters, rules, device options
// and device rules, records and the device update.
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/cortisk_drivers.h"
#include "settingslib/models/cortisk/cortisk.h"
#include "settingslib/models/tests/cortisk_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// The copy takes size() + 1 bytes, so the terminating null lands in the record too. A text of 33
// characters at offset 679 fills 679 to 712 and stops short of the password at 715.
void PutText(void* record, size_t offset, const std::string& text) {
  std::memcpy(static_cast<BYTE*>(record) + offset, text.c_str(), text.size() + 1);
}

// Driver 0 is installed before each test; Use(1) installs the second driver instead and has to
// come before the object is opened. The case tables name only the items that differ from
// CrondalItems.
class Crondal : public ModelTest {
 protected:
  void SetUp() override { Use(0); }
  void Use(int k) { Install(catalogue::CrondalDriverName(k), "2.6.0.0", CrondalItems); }
};

TEST_F(Crondal, RegistrationsAndMembers) {
  RunRegistrationCases(
      {
          {catalogue::CrondalDriverName(0), "2.6.0.0", typeid(CQvDdmCrondal), 175, 1254, kKindPrinter},
          {catalogue::CrondalDriverName(1), "2.7.0.0", typeid(CQvDdmCrondal), 175, 4084, kKindPrinter},
          {catalogue::CrondalDriverName(0), "2.5.255.255", typeid(void)},
      },
      CrondalItems);
  Use(1);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto c = Names(h->object->converters);
  // The size check has to be an ASSERT, since end() - 4 below is valid only when the list has at
  // least four names.
  ASSERT_EQ(c.size(), 144u);
  EXPECT_EQ(std::vector<std::string>(c.end() - 4, c.end()),
            (std::vector<std::string>{"AC_Res", "AC_BarcodeMode", "AC_ScreenAdjust", "AC_MDUPBackJamRecovery"}));
  const auto r = Names(h->object->rules);
  ASSERT_EQ(r.size(), 20u);
  EXPECT_EQ(std::vector<std::string>(r.end() - 3, r.end()),
            (std::vector<std::string>{"CSR_PAPERSIZEtoINPUTBIN", "CSR_DUPLEXtoOUTPAPER", "CSR_DUPLEXtoINPUTBIN"}));
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_SubstTray", "DEVAC_DuplexUnit", "DEVAC_TrayModule",
                                      "DEVAC_RestrictColorMode"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JobOwnerNameUser"}));
  Close();
}

TEST_F(Crondal, Converters) {
  // Each row holds the setting, the items changed first, the answer and the items afterwards. An
  // accepted short side goes to two items, 10 and 555, and both its limits are tried from either
  // side: 762 and 2159 pass, 761 and 2160 do not. Duplex:LongEdge is refused with item 775 at 0 or
  // absent, while Duplex:None passes at 0. BarcodeMode:Yes clears four other items; BarcodeMode:No
  // leaves them alone.
  RunSettings({
      {"CustomPaperSizeS:762", {}, 1, {{10, 762}, {555, 762}}},
      {"CustomPaperSizeS:2159", {}, 1, {{10, 2159}, {555, 2159}}},
      {"CustomPaperSizeS:761", {}, 0},
      {"CustomPaperSizeS:2160", {}, 0},
      {"CustomPaperSizeL:1270", {}, 1, {{9, 1270}, {556, 1270}}},
      {"CustomPaperSizeL:3557", {}, 0},
      {"Duplex:LongEdge", {{775, 0}}, 0},
      {"Duplex:LongEdge", {{775, kAbsent}}, 0},
      {"Duplex:LongEdge", {{775, 1}}, 1, {{16, 2}}},
      {"Duplex:None", {{775, 0}, {16, 2}}, 1, {{16, 1}}},
      {"PaperSource:Tray2", {{777, 0}}, 0},
      {"PaperSource:Tray2", {{777, 1}}, 1, {{265, 3}}},
      {"PaperSource:Tray5", {}, 1, {{265, 4}}},
      {"MDUPBackJamRecovery:Yes", {}, 0},
      {"BookletNumber:50", {}, 1, {{323, 50}}},
      {"BarcodeMode:Yes", {{470, 1}, {486, 1}, {488, 1}, {443, 3}}, 1,
       {{968, 1}, {470, 0}, {486, 0}, {488, 0}, {443, 0}}},
      {"BarcodeMode:No", {{968, 1}, {470, 1}, {443, 3}}, 1, {{968, 0}, {470, 1}, {443, 3}}},
      {"BarcodeMode:Yes", {{488, kAbsent}}, 0},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"PosterDivision:4X4", {}, 1, {{296, 1028}}},
  }, kWorkingOnly);
}

TEST_F(Crondal, Rules) {
  // Copies:1 is only the occasion for the check; the last column names the rule that refuses,
  // empty when none does. Either size can trip DUPLEXtoOUTPAPER: paper size 13 with the output
  // size left at 267, or output size 11 with the paper left at 9.
  RunRules({
      {"Copies:1", {}, ""},
      {"Copies:1", {{8, 43}, {1037, 1}, {4102, 1}, {265, 3}, {777, 1}}, "PAPERSIZEtoINPUTBIN"},
      {"Copies:1", {{8, 43}, {1037, 1}, {388, 1}, {265, 4}}, ""},
      {"Copies:1", {{8, 13}, {16, 2}, {775, 1}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 9}, {16, 2}, {775, 1}}, ""},
      {"Copies:1", {{262, 11}, {16, 3}, {775, 1}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{16, 3}, {265, 3}, {777, 1}}, ""},
      {"Copies:1", {{16, 3}, {265, 4}}, "DUPLEXtoINPUTBIN"},
      {"Copies:1", {{270, 1}, {293, 3}}, "COLORMODEtoICMMODE"},
  });
}

TEST_F(Crondal, DeviceOptionsAndRules) {
  // The start items hold 1068 and 1069 at 1, so the owner rows set them to 0 themselves. Owner
  // kind 7 is refused while text 1025 is empty and passes once it is filled.
  RunOptionCases({
      {"no duplex unit", {{775, 0}, {16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit, a poster stays", {{775, 0}, {16, 3}, {321, 1}}, 1, {{16, 1}, {321, 1}}},
      {"the duplex unit", {{775, 1}, {16, 2}, {321, 2}}, 1, {{16, 2}, {321, 2}}},
      {"no tray module", {{777, 0}, {265, 3}}, 1, {{265, 7}}},
      {"no tray module item", {{777, kAbsent}, {265, 3}}, 1, {{265, 3}}},
      {"colour restricted", {{1106, 1}, {270, 0}, {293, 1}, {493, 1}}, 1, {{270, 1}, {293, 2}, {493, 0}}},
      {"colour restricted without trapping", {{1106, 1}, {270, 0}, {493, kAbsent}}, 1, {{270, 0}}},
      {"an owner without a name", {{1068, 0}, {1031, 7}}, 0, {}, "JobOwnerName"},
      {"a user owner without a name", {{1069, 0}, {1082, 7}}, 0, {}, "JobOwnerNameUser"},
      {"an owner with a name", {{1068, 0}, {1031, 7}}, 1, {}, {}, {{1025, "owner"}}},
  });
}

// The device options look their targets up first, then test the option and the values; a missing target leaves
// the option unasked.
TEST_F(Crondal, DeviceOptionsLookTheirTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  // An absent item has no value to note, so a failed lookup shows as a list that breaks off: with
  // 321 absent only 16 is read, 775 is not asked, and 16 keeps its 2.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_DuplexUnit", {{16, 2}, {321, 2}, {775, 1}}, {16, 321, 775}, {{16, 2}, {321, 2}}},
      {"DEVAC_DuplexUnit", {{16, 2}, {321, 2}, {775, 0}},
       {16, 321, 775, 16, 16, 321, 16, 321, 321, 16, 321, 16, 321}, {{16, 1}, {321, 0}}},
      {"DEVAC_DuplexUnit", {{16, 2}, {321, kAbsent}, {775, 0}}, {16}, {{16, 2}}},
      {"DEVAC_TrayModule", {{265, 3}, {777, 1}}, {265, 777}, {{265, 3}}},
      {"DEVAC_TrayModule", {{265, 3}, {777, 0}}, {265, 777, 265, 265, 265}, {{265, 7}}},
      {"DEVAC_TrayModule", {{265, kAbsent}, {777, 0}}, {}},
      {"DEVAC_RestrictColorMode", {{270, 0}, {293, 1}, {493, 1}, {1106, 0}}, {270, 293, 493, 1106},
       {{270, 0}, {293, 1}, {493, 1}}},
      {"DEVAC_RestrictColorMode", {{270, 0}, {293, 1}, {493, kAbsent}, {1106, 1}}, {270, 293}, {{270, 0}}},
  });
  Close();
}

// Without the duplex unit one-sided printing is written first; only then is the page composition asked, and a
// booklet ends in a write of its own.
TEST_F(Crondal, DuplexUnitWritesTheBookletOnItsOwn) {
  ASSERT_NE(Open(), nullptr);
  RunDuplexUnitWritesTheBookletOnItsOwn(*h->object);
  Close();
}

TEST_F(Crondal, Records) {
  // Each row gives the items, the offset in the record and the value expected there. Item 4118 at
  // 5 is stored as 6, but at 6 it is stored as 0.
  RunStatusFields({
      {{{4118, 5}}, 1114, 6},
      {{{4118, 6}}, 1114, 0},
      {{{970, 1}}, 1110, 0},
      {{{553, 2}}, 1062, 3},
  });
  RunDeviceFields({
      {{}, 288, 1},
      {{{1055, 2}}, 400, 3},
      {{{775, 1}}, 272, 1},
      {{{777, 0}}, 302, 2},
      {{{1107, 1}}, 954, 1},
      {{{1068, 1}}, 912, 2},
      {{{1106, 1}}, 952, 1},
      {{{1026, 1}}, 342, 1},
      {{{1031, 7}}, 328, 8},
  });
  // The same two items gave 1 above, so the switch to the 9x family must follow those rows.
  Use9xFamily();
  RunDeviceFields({
      {{{1106, 1}}, 952, 0},
      {{{1026, 1}}, 342, 0},
  });
}

TEST_F(Crondal, DeviceUpdate) {
  // These rows run the other way from the record fields: the record is changed and the items are
  // read. The text limits are tried on both sides, 32 against 33 for the user owner and 12 against
  // 13 for the password.
  RunDeviceCases(
      {
          {"options", [](DeviceInfo& d) {
             d.sDuplex = 1;
             d.sTrayModule1 = 1;
             d.sCopyDefaultSource = 3;
             d.sEnableJBA = 1;
             d.sRestrictColorMode = 1;
           },
           1, {{775, 1}, {777, 1}, {1055, 2}, {1107, 1}, {1106, 1}}},
          {"an owner without a name",
           [](DeviceInfo& d) {
             d.sAccountPopUpAdmin = 1;
             // Kind 8 in the record is 7 as an item, but with no name the update answers 0 and
             // 1031 keeps its start value 0.
             d.sJobOwner = 8;
           },
           0, {{1031, 0}}},
          {"an owner with a name",
           [](DeviceInfo& d) {
             d.sAccountPopUpAdmin = 1;
             d.sJobOwner = 8;
             // The name goes in at 416 and comes out as text 1025; with it the same two settings
             // are accepted.
             PutText(&d, 416, "owner");
           },
           1, {{1031, 7}}, {{1025, "owner"}}},
          {"an owner of 33", [](DeviceInfo& d) { PutText(&d, 679, std::string(33, 'u')); }, 0},
          {"a user owner of 32", [](DeviceInfo& d) { PutText(&d, 679, std::string(32, 'u')); }, 1, {},
           {{1054, std::string(32, 'u')}}},
          {"a password of 13", [](DeviceInfo& d) { PutText(&d, 715, std::string(13, 'p')); }, 0},
          {"a password of 12", [](DeviceInfo& d) { PutText(&d, 715, std::string(12, 'p')); }, 1},
      });
  Use9xFamily();
  RunDeviceCases({{"no header print or spooling on the 9x family",
                   [](DeviceInfo& d) {
                     // All three fields are set to 1 and their items come back as 0, yet the
                     // update itself still answers 1.
                     d.sHeaderPrintSetting = 1;
                     d.sMetafileSpooling = 1;
                     d.sRestrictColorMode = 1;
                   },
                   1, {{1042, 0}, {1026, 0}, {1106, 0}}}});
}

}  // namespace
