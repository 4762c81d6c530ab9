// CQvDdmRhudal's records: the status record, reading and applying the device record with its option rules
// and converters, user-defined paper and the job owner.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/catalogue/rhudal_drivers.h"
#include "settingslib/models/rhudal/rhudal.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rhudal_items.h"

namespace {

using namespace modeltest;

void SetWord(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
void SetField(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(size, text.size()));
}
bool Zero(const void* record, size_t first, size_t last) {
  for (size_t at = first; at <= last; ++at)
    if (static_cast<const BYTE*>(record)[at] != 0) return false;
  return true;
}

class RhudalDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::RhudalDriverName(), "2.5.0.0", RhudalItems); }
};

TEST_F(RhudalDevice, StatusFieldsAndClearedSettings) {
  RhudalItems();
  Given({{553, 2}, {4111, 1}, {498, 1}, {499, 0}, {482, 7}, {506, 1}, {320, 3}, {331, 1}});
  ASSERT_NE(Open(), nullptr);
  PrintStatus s;
  std::memset(&s, 0x55, sizeof s);
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(Word(&s, 1062), 3);
  EXPECT_EQ(Word(&s, 1048), 2);
  EXPECT_EQ(Word(&s, 342), 1);
  EXPECT_EQ(Word(&s, 1054), 2);
  EXPECT_EQ(Word(&s, 1056), 0);  // no row
  EXPECT_EQ(Word(&s, 1050), 1);
  for (size_t at : {6u, 32u, 94u, 96u, 190u, 200u, 326u, 356u, 1052u, 1058u}) EXPECT_EQ(Word(&s, at), 0) << at;
  EXPECT_TRUE(Zero(&s, 252, 303));
  EXPECT_TRUE(Zero(&s, 918, 1047));
  EXPECT_TRUE(Zero(&s, 2848, 2875));
}

TEST_F(RhudalDevice, UninitialisedStatusLeavesTheRecord) {
  CQvDdmRhudal object(0, "Model", "D", kKindPrinter, 125, 1068, catalogue::kRhudalMinVersion, 46);
  PrintStatus s;
  std::memset(&s, 0x55, sizeof s);
  EXPECT_EQ(object.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 1062), 0x5555);
}

// The tray module as two pairs of fields, and the fields this model fills or clears.
// The device record reads the password texts after the owner items, before the account items.
TEST_F(RhudalDevice, DeviceRecordReadsInOrder) {
  RunDeviceReadOrder("CQvDdmRhudal::GetDeviceInfo()", {1082, 1064, 1063, 1067, 1087, 1070});
}

TEST_F(RhudalDevice, DeviceFieldsRead) {
  struct Case {
    LONG module;
    SHORT one, three;
  } cases[] = {{1, 2, 2}, {2, 1, 2}, {3, 2, 1}, {0, 0, 0}, {7, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    RhudalItems();
    Given({{805, c.module}, {803, 2}, {804, 4}, {1037, 5}, {1031, 7}, {1067, 1}, {1072, 1}, {1087, 3}, {1032, 1}});
    GivenTexts({{1063, "form-1"}, {1070, "seventy"}, {1071, std::string(33, 'x')}});
    DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Word(d, 300), c.one);
    EXPECT_EQ(Word(d, 302), c.one);
    EXPECT_EQ(Word(d, 314), c.three);
    EXPECT_EQ(Word(d, 316), c.three);
    EXPECT_EQ(d->sManualTray, 1);
    EXPECT_EQ(d->sMemorySelect, 7);
    EXPECT_EQ(d->sPaperSizeGroup, 5);
    EXPECT_EQ(d->sSubstTray, 6);
    EXPECT_EQ(d->sJobOwner, 8);
    EXPECT_EQ(d->sAccountMode, 2);
    EXPECT_EQ(d->sAccountBeforeSettingAdmin, 1);
    EXPECT_EQ(d->sUserIDType, 0);  // no row
    EXPECT_EQ(d->sPageSave, 0);
    EXPECT_EQ(TextAt(d, 804, 17), "form-1");
    EXPECT_EQ(TextAt(d, 1368, 34), "seventy");
    EXPECT_EQ(TextAt(d, 1460, 34), std::string(33, 'x'));
    for (size_t at : {902u, 274u, 282u, 358u, 392u, 766u, 906u, 946u}) EXPECT_EQ(Word(d, at), 0) << at;
    EXPECT_TRUE(Zero(d, 864, 871));
    EXPECT_TRUE(Zero(d, 1304, 1311));
    qvPAPI_DestroyDevice(d);
  }
}

// Options applied through the device record, then the settings that follow the missing options.
TEST_F(RhudalDevice, OptionsAndTheSettingsThatFollowThem) {
  RunDeviceCases({
      {"no tray module: Tray2 to Auto", [](DeviceInfo& d) { SetWord(d, 300, 2), SetWord(d, 314, 2); }, 1,
       {{805, 1}, {265, 7}}, {}, {{805, 2}, {265, 3}}},
      {"no tray module: Tray3 to Auto", [](DeviceInfo& d) { SetWord(d, 300, 2), SetWord(d, 314, 2); }, 1,
       {{805, 1}, {265, 7}}, {}, {{805, 3}, {265, 2}}},
      {"one-tray module keeps Tray2", [](DeviceInfo& d) { SetWord(d, 300, 1), SetWord(d, 314, 2); }, 1,
       {{805, 2}, {265, 3}}, {}, {{805, 3}, {265, 3}}},
      {"one-tray module: Tray4 to Auto", [](DeviceInfo& d) { SetWord(d, 300, 1), SetWord(d, 314, 2); }, 1,
       {{805, 2}, {265, 7}}, {}, {{805, 3}, {265, 257}}},
      {"one-tray module: the cover from Tray4", [](DeviceInfo& d) { SetWord(d, 300, 1), SetWord(d, 314, 2); }, 1,
       {{332, 0}, {333, 1}}, {}, {{805, 3}, {332, 1}, {333, 257}}},
      {"no tray module: insert sheets from Tray2", [](DeviceInfo& d) { SetWord(d, 300, 2), SetWord(d, 314, 2); }, 1,
       {{481, 0}, {389, 7}}, {}, {{805, 2}, {481, 1}, {389, 3}}},
      {"three-tray module changes nothing", [](DeviceInfo& d) { SetWord(d, 300, 2), SetWord(d, 314, 1); }, 1,
       {{805, 3}, {265, 257}, {389, 2}}, {}, {{805, 1}, {265, 257}, {389, 2}}},
      {"both modules leave the tray module", [](DeviceInfo& d) { SetWord(d, 300, 1), SetWord(d, 314, 1); }, 1,
       {{805, 3}}, {}, {{805, 3}}},
      {"no duplex unit: booklet off", [](DeviceInfo& d) { d.sDuplexUnit = 2; d.sDuplex = 0; }, 1,
       {{775, 0}, {16, 1}, {321, 0}}, {}, {{775, 1}, {16, 2}, {321, 2}}},
      {"no duplex unit: a poster stays", [](DeviceInfo& d) { d.sDuplexUnit = 0; d.sDuplex = 2; }, 1,
       {{775, 0}, {16, 1}, {321, 1}}, {}, {{775, 1}, {16, 3}, {321, 1}}},
      {"the later duplex field decides", [](DeviceInfo& d) { d.sDuplexUnit = 1; d.sDuplex = 2; }, 1, {{775, 0}}},
      {"an empty later field leaves the first", [](DeviceInfo& d) { d.sDuplexUnit = 1; d.sDuplex = 0; }, 1,
       {{775, 1}}},
      {"no side tray: MainTray", [](DeviceInfo& d) { d.sSideTray = 2; }, 1, {{780, 0}, {266, 1}, {444, 0}}, {},
       {{780, 1}, {266, 15}, {444, 2}}},
      {"no side tray, MainTray already", [](DeviceInfo& d) { d.sSideTray = 2; }, 1, {{266, 1}, {444, 2}}, {},
       {{780, 1}, {444, 2}}},
      {"no hard disk: no stored print", [](DeviceInfo& d) { d.sHardDisk = 2; }, 1, {{771, 0}, {334, 0}}, {},
       {{771, 1}, {334, 4}}},
      {"group 1 takes COM10 and 16KAI", [](DeviceInfo& d) { d.sPaperSizeGroup = 2; }, 1,
       {{804, 1}, {8, 9}, {262, 267}}, {}, {{8, 20}, {262, 258}}},
      {"group 2 keeps them", [](DeviceInfo& d) { d.sPaperSizeGroup = 3; }, 1, {{804, 2}, {8, 20}, {262, 258}}, {},
       {{8, 20}, {262, 258}}},
      {"group 0 takes B4 and Hagaki", [](DeviceInfo& d) { d.sPaperSizeGroup = 1; }, 1,
       {{804, 0}, {8, 9}, {262, 267}}, {}, {{804, 1}, {8, 12}, {262, 43}}},
      {"fields through their tables",
       [](DeviceInfo& d) { d.sSubstTray = 6, d.sAppLink = 1, d.sMemorySelect = 8, d.sAccountMode = 2, d.sUserIDType = 2; },
       1, {{1037, 5}, {1028, 1}, {803, 3}, {1067, 1}, {1087, 1}}},
      {"a value without a row writes nothing", [](DeviceInfo& d) { d.sMemorySelect = 5; }, 1, {{803, 2}}, {},
       {{803, 2}}},
  });
}

TEST_F(RhudalDevice, OptionRulesRefuseTheUpdate) {
  RunDeviceCases({
      {"tray module 0", [](DeviceInfo& d) { d.sHardDisk = 1; }, 0, {{771, 0}}, {}, {{805, 0}}},
      {"tray module 4", [](DeviceInfo&) {}, 0, {}, {}, {{805, 4}}},
      {"mail notice without an address", [](DeviceInfo& d) { d.sSendMail = 1; }, 0, {{1050, 0}}},
      {"mail notice with an address", [](DeviceInfo& d) { d.sSendMail = 1; SetField(d, 550, 129, "a@b"); }, 1,
       {{1050, 1}}, {{1051, "a@b"}}},
      {"mail notice off without an address", [](DeviceInfo& d) { d.sSendMail = 2; }, 1, {{1050, 0}}},
      {"owner by name without a name", [](DeviceInfo& d) { d.sJobOwner = 8; d.sAccountPopUpAdmin = 1; }, 0,
       {{1031, 0}}},
      {"owner by name with the pop-up", [](DeviceInfo& d) { d.sJobOwner = 8; d.sAccountPopUpAdmin = 2; }, 1,
       {{1031, 7}, {1068, 1}}},
      {"owner by name with a name",
       [](DeviceInfo& d) { d.sJobOwner = 8; d.sAccountPopUpAdmin = 1; SetField(d, 416, 36, "Tanaka"); }, 1,
       {{1031, 7}}, {{1025, "Tanaka"}}},
      {"user side by name without a name", [](DeviceInfo& d) { d.sJobOwnerUser = 8; d.sAccountPopUpUser = 1; }, 0,
       {{1082, 0}}},
      {"owner mode 6 off the Windows 9x family", [](DeviceInfo& d) { d.sJobOwner = 0; }, 1, {{1031, 6}}, {},
       {{1031, 6}}},
  });
}

// Texts at and over their limits, a text without its zero inside its field, and the account pairs.
TEST_F(RhudalDevice, TextsAndAccountPairs) {
  RunDeviceCases(
      {
          {"owner names at their limits",
           [](DeviceInfo& d) { SetField(d, 416, 36, std::string(32, 'o')); SetField(d, 679, 36, "User"); }, 1, {},
           {{1025, std::string(32, 'o')}, {1054, "User"}}},
          {"owner name over its limit", [](DeviceInfo& d) { SetField(d, 416, 36, std::string(33, 'o')); d.sHardDisk = 1; },
           0, {{771, 0}}, {{1025, ""}}},
          {"owner name without its zero", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 36); }, 0, {},
           {{1025, ""}}},
          {"user name at 8", [](DeviceInfo& d) { SetField(d, 774, 25, "12345678"); }, 1, {}, {{1033, "12345678"}}},
          {"user name at 9", [](DeviceInfo& d) { SetField(d, 774, 25, "123456789"); }, 0, {}, {{1033, ""}}},
          {"mail address at 128", [](DeviceInfo& d) { SetField(d, 550, 129, std::string(128, 'm')); }, 1, {},
           {{1051, std::string(128, 'm')}}},
          {"mail address without its zero", [](DeviceInfo& d) { std::memset(d.text550, 'm', 129); }, 0, {},
           {{1051, ""}}},
          {"texts of the later records", [](DeviceInfo& d) { SetField(d, 1368, 34, std::string(32, 'a')); }, 1, {},
           {{1070, std::string(32, 'a')}}},
          {"a later text over its limit", [](DeviceInfo& d) { SetField(d, 1460, 34, std::string(33, 'a')); }, 0, {},
           {{1071, ""}}},
          {"first account text at 12", [](DeviceInfo& d) { SetField(d, 1746, 13, "123456789012"); }, 1, {},
           {{36865, "123456789012"}, {1063, ""}}},
          {"first account text without its zero", [](DeviceInfo& d) { std::memset(d.text1746, '1', 13); }, 0, {},
           {{36865, ""}}},
          {"second account text taken", [](DeviceInfo& d) { SetField(d, 821, 17, "kept"); }, 1, {},
           {{1065, "kept"}, {36867, ""}}},
          {"second account text without its zero", [](DeviceInfo& d) { std::memset(d.text838, 's', 17); }, 0, {},
           {{1064, ""}}},
          {"first account text over 12", [](DeviceInfo& d) { SetField(d, 739, 24, "1234567890123"); }, 0, {},
           {{36866, ""}}},
      },
      {});
  // Both texts of a pair empty clear its three items.
  RhudalItems();
  GivenTexts({{36867, "pw", kDdmClassWriteOnlyText}, {1065, "was"}, {1052, "was-b"}});
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              SetField(d, 715, 24, "");
              SetField(d, 821, 17, "");
            }),
            1);
  EXPECT_EQ(Text(36867), "");
  EXPECT_EQ(Text(1065), "");
  EXPECT_EQ(Text(1052), "");
}

// A paper that passes the model's check reaches the frame's registration; one that fails answers 0.
TEST_F(RhudalDevice, UserFormLimits) {
  RunUserForms({
      {5, 980, 900, 1, true},    {5, 12000, 3050, 1, true},  {5, 980, 899, 1, false}, {5, 12001, 900, 1, false},
      {5, 1000, 1001, 1, false}, {5, 4000, 3051, 1, false},  {5, 386, 354, 2, true},  {5, 4724, 1201, 2, true},
      {5, 385, 354, 2, false},   {5, 4724, 1202, 2, false},  {1, 2970, 2100, 1, true}, {20, 2970, 2100, 1, true},
      {0, 2970, 2100, 1, false}, {21, 2970, 2100, 1, false},
  });
  CQvDdmRhudal object(0, "Model", "D", kKindPrinter, 125, 1068, catalogue::kRhudalMinVersion, 46);
  EXPECT_EQ(object.SetForm(5, 2970, 2100, "Paper", 1), 0);
}

// From type detail 1000 on any form number passes the model's check; the frame keeps to papers 1 to 20.
class RhudalForms : public ModelTest {};
TEST_F(RhudalForms, FormNumbersFromTypeDetail1000) {
  for (auto [detail, outside] : std::vector<std::pair<LONG, bool>>{{999, false}, {1000, true}}) {
    SCOPED_TRACE(detail);
    InstallUnregistered<CQvDdmRhudal> model(machine, std::string(catalogue::kFixtel3300Pcl.name), "2.5.0.0",
                                            kKindPrinter, detail, 1068);
    RhudalItems();
    SinkScope s;
    ASSERT_NE(Open(kLogTrace), nullptr);
    EXPECT_EQ(h->object->SetForm(21, 2970, 2100, "Paper", 1), 0);
    const auto lines = s.sink.Texts();
    EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("CDrvQvBase::SetForm()") != std::string::npos; }),
              outside);
    Close();
  }
}

// The user-paper operations take no scratch rule and no set: they read the printer's user papers only.
TEST_F(RhudalDevice, UserPaperOperationsWithoutAScratchRule) {
  RhudalItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmRhudal>();
  ASSERT_NE(model, nullptr);
  int flags[20] = {};
  EXPECT_EQ(model->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, flags, 20, 0), 1);
  EXPECT_EQ(model->LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, flags, 20, 0), 1);
  EXPECT_EQ(model->LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, nullptr, 20, 0), 1);
  for (int f : flags) EXPECT_EQ(f, 0);
}

TEST_F(RhudalDevice, JobOwnerThroughTheDefaultTable) {
  RunJobOwners(
      {
          {{{1031, 7}}, {{1025, "Tanaka"}}, 1, 7, "Tanaka"},
          {{{1031, 0}}, {{1025, "Tanaka"}}, 1, 1, ""},
      },
      {.mode = 0});
}

// The hard-disk, duplex-unit and side-tray device options test their device item (and the setting it names)
// first, then collect their targets once and write through them: the reads each call starts with.
TEST_F(RhudalDevice, OptionConvertersCollectTheirTargetsOnce) {
  ASSERT_NE(Open(), nullptr);
  RunDeviceConverterFirstReads(*h->object, {
      {"DEVAC_HDD", {{771, 0}, {334, 1}}, {771, 334}},
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 2}, {321, 2}}, {775, 16, 16, 321, 321}},
      {"DEVAC_SideTray", {{780, 0}, {444, 0}, {266, 15}}, {780, 444, 266, 266}},
  });
  Close();
}

}  // namespace
