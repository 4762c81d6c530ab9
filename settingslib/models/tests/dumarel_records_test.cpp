// The registrations of the Dumarel printers and faxes for both driver generations, and the status and device
// records, user papers and device update of CQvDdmDumarel_a and CQvDdmDumarelPL_a.
#include <algorithm>
#include <cstring>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/dumarel/dumarelpl.h"
#include "settingslib/models/tests/dorvel_items.h"
#include "settingslib/models/tests/dumarelpl_items.h"

namespace {

using namespace modeltest;

// The line's items with the device record's options, texts and passwords.
void RecordItems() {
  DumarelPLItems();
  for (DWORD id : {773u, 803u, 1026u, 1028u, 1032u, 1037u, 1042u, 1055u, 1072u, 1073u, 1074u, 1075u, 1076u, 1077u,
                   1087u})
    SetInt(id, 0);
  for (DWORD id : {1034u, 1052u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u, 1083u, 1084u, 1085u, 1086u}) SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
}
void FaxRecordItems() {
  RecordItems();
  for (DWORD id : {380u, 783u, 784u, 785u, 1043u, 1044u, 1046u, 1048u, 1049u, 1081u, 1310u}) SetInt(id, 0);
}

class DumarelRecords : public ModelTest {
 protected:
  // The printer or fax of the model id under the given driver generation.
  void InstallModel(LONG modelId, const char* version = "2.5.22.8") {
    Install(DumarelNameOf(modelId), version, modelId % 2 ? RecordItems : FaxRecordItems);
  }
};

// The booklet tray on finisher 3 with the hard disk, and a booklet count.
void WithBookletTray(DeviceInfo& d, SHORT count) {
  d.sHardDisk = 1, d.sMailBoxFinisher = 1, d.sFinisherTray = 3, d.sBookletTray = 1, d.sMaxBookletNumber = count;
}

TEST_F(DumarelRecords, RegistrationsByNameAndVersion) {
  const struct {
    LONG modelId;
    std::type_index first, later;
    LONG typeDetail;
  } products[] = {
      {1073, typeid(CQvDdmDumarel_a), typeid(CQvDdmDumarelPL_a), 126},
      {1075, typeid(CQvDdmDumarel_a), typeid(CQvDdmDumarelPL_a), 126},
      {1074, typeid(CQvDdmDumarel_aFAX), typeid(CQvDdmDumarelPL_aFAX), 127},
      {1076, typeid(CQvDdmDumarel_aFAX), typeid(CQvDdmDumarelPL_aFAX), 127},
      {1069, typeid(CQvDdmDumarel_aVariant1), typeid(CQvDdmDumarelPL_aVariant1), 126},
      {1071, typeid(CQvDdmDumarel_aVariant1), typeid(CQvDdmDumarelPL_aVariant1), 126},
      {1070, typeid(CQvDdmDumarel_aFAXVariant1), typeid(CQvDdmDumarelPL_aFAXVariant1), 127},
      {1072, typeid(CQvDdmDumarel_aFAXVariant1), typeid(CQvDdmDumarelPL_aFAXVariant1), 127},
  };
  std::vector<RegistrationCase> cases;
  for (const auto& p : products) {
    const std::string name = DumarelNameOf(p.modelId);
    const LONG kind = p.typeDetail == 127 ? 101 : 100;
    cases.push_back({name, "2.5.22.7"});
    cases.push_back({name, "2.5.22.8", p.first, p.typeDetail, p.modelId, kind});
    cases.push_back({name, "2.5.46.0", p.first, p.typeDetail, p.modelId, kind});
    cases.push_back({name, "2.5.46.1", p.later, p.typeDetail, p.modelId, kind});
  }
  RunRegistrationCases(cases, DumarelItems);
}

TEST_F(DumarelRecords, FaxMembers) {
  for (const char* version : {"2.5.22.8", "2.5.46.1"}) {
    InstallModel(1074, version);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Names(h->object->rules).back(), "CSR_PAPERSIZEtoPAPETYPE");
    EXPECT_EQ(Names(h->object->deviceConverters).back(), "DEVAC_G4FAX");
    Close();
  }
}

// Plain paper on Hagaki from the bypass: the printer's paper-type rule (the family base's) refuses it, the
// fax's allows it.
TEST_F(DumarelRecords, FaxRestrictsNoPaperTypeBySize) {
  for (const char* version : {"2.5.22.8", "2.5.46.1"}) {
    SCOPED_TRACE(version);
    InstallModel(1073, version);
    RunRules({{"Copies:1", {{8, 43}, {265, 4}, {388, 0}}, "PAPERSIZEtoPAPETYPE"}});
    InstallModel(1074, version);
    RunRules({{"Copies:1", {{8, 43}, {265, 4}, {388, 0}}, ""}});
  }
}

TEST_F(DumarelRecords, UserPaperLimits) {
  for (const char* version : {"2.5.22.8", "2.5.46.1"}) {
    SCOPED_TRACE(version);
    InstallModel(1073, version);
    RunUserForms({
        {5, 984, 889, 1, true},   {5, 983, 889, 1, false},  {5, 4320, 2970, 1, true}, {5, 4321, 2970, 1, false},
        {5, 1000, 888, 1, false}, {5, 2000, 2100, 1, false}, {5, 387, 350, 2, true},  {5, 386, 350, 2, false},
        {5, 1701, 1170, 2, false}, {20, 2970, 2100, 1, true}, {21, 2970, 2100, 1, false},
    });
  }
}

TEST_F(DumarelRecords, StatusFields) {
  InstallModel(1073);
  RunStatusFields({
      {{{266, 24}}, 22, 1},
      {{{266, 13}}, 22, 0},
      {{{266, 15}}, 22, 23},
      {{{320, 11}}, 94, 15},
      {{{320, 1}}, 94, 4},
      {{{341, 2}}, 96, 4},
      {{{445, 2}}, 346, 3},
      {{{407, 261}}, 258, 13},
      {{{409, 283}}, 262, 8},
      {{{408, 5}}, 260, 0},
      {{{4111, 1}}, 1048, 2},
      {{{506, 1}}, 1050, 1},
      {{{504, 0}}, 1074, 2},
      {{{483, 3}}, 1134, 0},
      {{{415, 0}, {416, 1}, {417, 2}, {418, 3}}, 264, 2},
      {{{415, 7}, {434, 2}}, 264, 2},
      {{{417, 3}}, 270, 3},
  });
}

// The status record reads the box password's stored text after the buffer check and before item 504.
TEST_F(DumarelRecords, StatusReadsInOrder) {
  InstallModel(1073);
  startItems = nullptr;  // from no items, as the install leaves them
  RunStatusReads("CQvDdmDumarel_a::GetStatus()", {506, 552, 504}, {{}});
}

TEST_F(DumarelRecords, LaterStatusFields) {
  InstallModel(1073, "2.5.46.1");
  RunStatusFields({
      {{{4097, 6}}, 352, 7},
      {{{4097, 7}}, 352, 0},
      {{{496, 1}}, 338, 1},
      {{{500, 0}}, 228, 2},
      {{{266, 24}}, 22, 1},  // the family base's fields first
      {{{416, 2}}, 264, 1},
  });
}

TEST_F(DumarelRecords, DeviceRecordByModel) {
  const DriverRow drivers[] = {
      {"1069 2.5.22.8", DumarelNameOf(1069), "2.5.22.8", RecordItems},
      {"1071 2.5.46.1", DumarelNameOf(1071), "2.5.46.1", RecordItems},
      {"1073 2.5.22.8", DumarelNameOf(1073), "2.5.22.8", RecordItems},
      {"1075 2.5.22.8", DumarelNameOf(1075), "2.5.22.8", RecordItems},
      {"1074 2.5.22.8", DumarelNameOf(1074), "2.5.22.8", FaxRecordItems},
      {"1073 2.5.46.1", DumarelNameOf(1073), "2.5.46.1", RecordItems},
      {"1075 2.5.46.1", DumarelNameOf(1075), "2.5.46.1", RecordItems},
      {"1074 2.5.46.1", DumarelNameOf(1074), "2.5.46.1", FaxRecordItems},
  };
  enum { kVariant, kLaterVariant, kPrinter, kSecondPrinter, kFax, kLaterPrinter, kLaterSecondPrinter, kLaterFax };
  const std::vector<OnDriver<RecordCase>> cases = {
      // Duplex unit, duplex and hard disk: fixed on the variant printers, read on the others.
      {kVariant, {"fixed units", {{775, 0}, {771, 0}}, {{270, 1}, {272, 1}, {290, 1}}}},
      {kLaterVariant, {"fixed units", {{775, 0}, {771, 0}}, {{270, 1}, {272, 1}, {290, 1}}}},
      {kPrinter, {"units read", {{775, 0}, {771, 1}}, {{270, 2}, {272, 2}, {290, 1}}}},
      {kSecondPrinter, {"units read", {{775, 1}, {771, 0}}, {{270, 1}, {272, 1}, {290, 2}}}},
      // The finisher fields follow the finisher kind.
      {kPrinter, {"finisher 0", {{807, 0}}, {{336, 2}, {296, 2}, {282, 2}}}},
      {kPrinter, {"finisher 1", {{807, 1}}, {{336, 1}, {296, 1}, {282, 1}}}},
      {kPrinter, {"finisher 3", {{807, 3}}, {{336, 3}, {296, 1}, {282, 1}}}},
      // The options through their tables; the printers report no fax option.
      {kPrinter,
       {"options", {{1031, 7}, {805, 1}, {803, 2}, {806, 1}, {1067, 1}, {1087, 0}, {1082, 3}, {784, 1}, {1081, 1}},
        {{328, 8}, {902, 2}, {772, 3}, {944, 2}, {910, 2}, {928, 1}, {930, 0}, {360, 0}, {908, 0}, {406, 0}}}},
      // A fax reports its fax options and no printer option.
      {kFax,
       {"fax options", {{1081, 0}, {1043, 1}, {1044, 2}, {775, 1}, {780, 1}, {807, 3}, {803, 2}},
        {{908, 2}, {388, 1}, {390, 3}, {270, 0}, {272, 0}, {276, 0}, {336, 0}, {772, 0}, {296, 0}}}},
      // The later drivers' finisher kinds, booklet tray and booklet count, on a fax too.
      {kLaterPrinter, {"finisher 1", {{807, 1}}, {{336, 0}, {296, 1}, {282, 1}}}},
      {kLaterPrinter, {"finisher 2", {{807, 2}}, {{336, 1}, {296, 1}, {282, 1}}}},
      {kLaterPrinter, {"finisher 0", {{807, 0}}, {{336, 2}, {296, 2}, {282, 2}}}},
      {kLaterPrinter, {"booklet tray", {{1062, 1}, {794, 1}}, {{932, 0}, {406, 1}}}},
      {kLaterSecondPrinter, {"booklet count", {{1062, 25}}, {{932, 25}}}},
      {kLaterFax,
       {"fax finisher and booklets", {{807, 3}, {794, 1}, {1062, 10}, {775, 1}}, {{336, 3}, {406, 1}, {932, 10}, {270, 0}}}},
  };
  RunOnDrivers(drivers, cases, [&](const std::vector<RecordCase>& c) { RunDeviceRecords(c); });
}

TEST_F(DumarelRecords, DeviceTextsRead) {
  InstallModel(1073);
  const std::vector<BYTE> d = Device({}, {{1070, "mail-1070"}, {1086, "form-5"}, {1063, "form-1"}});
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(TextAt(d.data(), 1368, 34), "mail-1070");
  EXPECT_EQ(TextAt(d.data(), 1534, 18), "form-5");
  EXPECT_EQ(TextAt(d.data(), 804, 17), "form-1");
}

TEST_F(DumarelRecords, DeviceWrites) {
  const DriverRow drivers[] = {
      {"1073 2.5.22.8", DumarelNameOf(1073), "2.5.22.8", RecordItems},
      {"1069 2.5.22.8", DumarelNameOf(1069), "2.5.22.8", RecordItems},
      {"1071 2.5.46.1", DumarelNameOf(1071), "2.5.46.1", RecordItems},
      {"1074 2.5.22.8", DumarelNameOf(1074), "2.5.22.8", FaxRecordItems},
      {"1072 2.5.46.1", DumarelNameOf(1072), "2.5.46.1", FaxRecordItems},
      {"1076 2.5.22.8", DumarelNameOf(1076), "2.5.22.8", FaxRecordItems},
      {"1073 2.5.46.1", DumarelNameOf(1073), "2.5.46.1", RecordItems},
  };
  enum { kPrinter, kVariant, kLaterVariant, kFax, kLaterFaxVariant, kSecondFax, kLaterPrinter };
  const std::string over32(33, 't');
  const std::vector<OnDriver<DeviceCase>> cases = {
      {kPrinter,
       {"the plain printer writes its duplex unit and hard disk",
        [](DeviceInfo& d) { d.sDuplexUnit = 1, d.sDuplex = 2, d.sHardDisk = 1; }, 1, {{775, 0}, {771, 1}}}},
      {kVariant,
       {"the variant printer writes neither",
        [](DeviceInfo& d) { d.sDuplexUnit = 2, d.sDuplex = 2, d.sHardDisk = 2; }, 1, {{775, 1}, {771, 1}},
        {}, {{775, 1}, {771, 1}}}},
      {kLaterVariant,
       {"nor the later one", [](DeviceInfo& d) { d.sDuplexUnit = 2, d.sDuplex = 2, d.sHardDisk = 2; }, 1,
        {{775, 1}, {771, 1}}, {}, {{775, 1}, {771, 1}}}},
      {kPrinter,
       {"the job owner through its table", [](DeviceInfo& d) { d.sJobOwner = 2, d.sJobOwnerUser = 2; }, 1,
        {{1031, 0}, {1082, 0}}}},
      {kPrinter,
       {"an owner mode without a row writes nothing", [](DeviceInfo& d) { d.sJobOwner = 1; }, 1, {{1031, 5}}, {},
        {{1031, 5}}}},
      {kPrinter,
       {"the inner output tray takes the finisher's place", [](DeviceInfo& d) { d.sInnerOutputTray = 1; }, 1,
        {{798, 1}, {773, 0}, {807, 0}}}},
      {kPrinter,
       {"the mailbox finisher gives finisher kind 3",
        [](DeviceInfo& d) { d.sHardDisk = 1, d.sInnerOutputTray = 2, d.sMailBoxFinisher = 1, d.sFinisherTray = 2; }, 1,
        {{773, 1}, {807, 3}}}},
      {kPrinter,
       {"options through their tables",
        [](DeviceInfo& d) { d.sTrayModuleSelect = 2, d.sMemorySelect = 3, d.s8K16KSize = 2, d.sSubstTray = 6; }, 1,
        {{805, 1}, {803, 2}, {806, 1}, {1037, 5}}}},
      {kPrinter,
       {"a text at its limit", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 32); }, 1, {},
        {{1025, std::string(32, 'o')}}}},
      {kPrinter,
       {"a text over its limit: nothing stored", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 33), d.sSideTray = 1; },
        0, {{780, 0}}, {{1025, ""}}}},
      {kPrinter,
       {"an unterminated field", [](DeviceInfo& d) { std::memset(d.text1494, 'n', sizeof d.text1494); }, 0, {},
        {{1084, ""}}}},
      {kPrinter,
       {"a password at its limit", [](DeviceInfo& d) { lstrcpynA(d.text715, "123456789012", 13); }, 1, {},
        {{36867, "123456789012"}}}},
      {kPrinter,
       {"a password over its limit", [](DeviceInfo& d) { lstrcpynA(d.text739, "1234567890123", 14); }, 0, {},
        {{36866, ""}}}},
      {kPrinter,
       {"a password without its zero inside its field",
        [](DeviceInfo& d) { std::memset(d.text1746, '1', sizeof d.text1746); }, 0, {}, {{36865, ""}}}},
      {kPrinter,
       {"the stored form of a password", [](DeviceInfo& d) { lstrcpynA(d.text821, "form-2", 17); }, 1, {},
        {{1065, "form-2"}, {36867, ""}}}},
      {kPrinter,
       {"both empty clear the password and its items", [](DeviceInfo&) {}, 1, {},
        {{1063, ""}, {1034, ""}, {36865, ""}}}},
      {kPrinter,
       {"a device rule refuses: the owner by name without a name", [](DeviceInfo& d) { d.sJobOwner = 8; }, 0}},
      {kPrinter,
       {"a printer writes no fax option", [](DeviceInfo& d) { d.sFaxG4Kit = 1, d.sFaxExtMemory = 1; }, 1,
        {{784, -1}, {1310, 7}}}},
      {kFax,
       {"the fax options, the memory and the extension lines",
        [](DeviceInfo& d) {
          d.sFaxLineExtentionKit = 2, d.sFaxG4Kit = 1, d.sFaxExtMemory = 1, d.sFaxSendMarker = 1;
          d.sFaxSendPopUp = 1, d.sFaxPrintReport = 3;
        },
        1, {{783, 0}, {784, 1}, {785, 1}, {1310, 0x000103E7}, {1043, 1}, {1081, 1}, {1044, 2}, {1046, 0}, {1048, 0}}}},
      {kLaterFaxVariant,
       {"the other memory; the extension kit keeps its lines",
        [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1, d.sFaxExtMemory = 2; }, 1,
        {{783, 1}, {1310, 0x000101F4}, {1046, 5}}}},
      {kSecondFax,
       {"a memory value without a meaning writes nothing", [](DeviceInfo& d) { d.sFaxExtMemory = 3; }, 1,
        {{1310, 7}}, {}, {{1310, 7}}}},
      {kLaterPrinter,
       {"the later drivers: the mailbox finisher off takes the finisher and the booklet tray",
        [](DeviceInfo& d) { d.sMailBoxFinisher = 2, d.sFinisherTray = 3, d.sBookletTray = 1; }, 1,
        {{807, 0}, {794, 0}}}},
      {kLaterPrinter,
       {"finisher kind 3 keeps the booklet tray",
        [](DeviceInfo& d) { d.sHardDisk = 1, d.sMailBoxFinisher = 1, d.sFinisherTray = 3, d.sBookletTray = 1; }, 1,
        {{807, 3}, {794, 1}}}},
      {kLaterPrinter,
       {"another finisher kind takes the booklet tray",
        [](DeviceInfo& d) { d.sMailBoxFinisher = 1, d.sFinisherTray = 1, d.sBookletTray = 1; }, 1,
        {{807, 2}, {794, 0}, {773, 1}}}},
      {kLaterPrinter,
       {"a booklet count within its table, with the booklet tray", [](DeviceInfo& d) { WithBookletTray(d, 25); }, 1,
        {{1062, 25}}}},
      {kLaterPrinter,
       {"a booklet count outside it writes nothing", [](DeviceInfo& d) { WithBookletTray(d, 26); }, 1, {{1062, 20}},
        {}, {{1062, 20}}}},
      {kLaterPrinter,
       {"nor does 1", [](DeviceInfo& d) { WithBookletTray(d, 1); }, 1, {{1062, 20}}, {}, {{1062, 20}}}},
  };
  RunOnDrivers(drivers, cases, [&](const std::vector<DeviceCase>& c) {
    RunDeviceCases(c, [] { Given({{1046, 5}, {1048, 5}, {1049, 5}, {1310, 7}, {1031, 5}, {1082, 5}}); });
  });
}

// The caller's record comes back with the adjusted finisher fields.
TEST_F(DumarelRecords, AdjustedFinisherFieldsReachTheCaller) {
  const DriverRow drivers[] = {
      {"2.5.22.8", DumarelNameOf(1073), "2.5.22.8", RecordItems},
      {"2.5.46.1", DumarelNameOf(1073), "2.5.46.1", RecordItems},
  };
  enum { kFirst, kLater };
  // The inner tray, mailbox finisher and finisher tray applied with the booklet tray and the hard disk; the
  // mailbox finisher, finisher tray and booklet tray the caller's record holds after it.
  const auto finisher = [](const char* what, SHORT inner, SHORT mailBox, SHORT tray, SHORT wantMailBox,
                           SHORT wantTray, SHORT wantBooklet) {
    return DeviceCase{what,
                      [=](DeviceInfo& d) {
                        d.sInnerOutputTray = inner, d.sMailBoxFinisher = mailBox, d.sFinisherTray = tray;
                        d.sBookletTray = 1, d.sHardDisk = 1;
                      },
                      1,
                      {},
                      {},
                      {},
                      [=](const DeviceInfo& d) {
                        EXPECT_EQ(d.sMailBoxFinisher, wantMailBox);
                        EXPECT_EQ(d.sFinisherTray, wantTray);
                        EXPECT_EQ(d.sBookletTray, wantBooklet);
                      }};
  };
  const std::vector<OnDriver<DeviceCase>> cases = {
      {kFirst, finisher("inner 1, mailbox 1, tray 3", 1, 1, 3, 2, 2, 1)},
      {kFirst, finisher("inner 2, mailbox 1, tray 2", 2, 1, 2, 1, 3, 1)},
      {kFirst, finisher("inner 2, mailbox 2, tray 3", 2, 2, 3, 2, 2, 1)},
      {kLater, finisher("inner 1, mailbox 2, tray 3", 1, 2, 3, 2, 2, 2)},
      {kLater, finisher("inner 2, mailbox 1, tray 3", 2, 1, 3, 1, 3, 1)},
  };
  RunOnDrivers(drivers, cases, [&](const std::vector<DeviceCase>& c) { RunDeviceCases(c); });
}

TEST_F(DumarelRecords, HeaderPrintOnlyOnTheNtFamily) {
  for (bool on9x : {false, true}) {
    InstallModel(1073);
    if (on9x) Use9xFamily();
    RunDeviceCases({{"header print", [](DeviceInfo& d) { d.sHeaderPrintSetting = 1; }, 1, {{1042, on9x ? 0 : 1}}}},
                   [] { Given({{1042, 0}}); });
  }
}

// The fax memory size goes to its item as a 32-bit value.
TEST_F(DumarelRecords, FaxMemorySizeIsWrittenAsALong) {
  InstallModel(1074);
  for (SHORT memory : {1, 2}) {
    SCOPED_TRACE(memory);
    StartItems();
    SinkScope s;
    ASSERT_NE(Open(kLogTrace), nullptr);
    DeviceInfo d{};
    d.sFaxExtMemory = memory;
    h->object->SetDeviceInfo(&d);
    const auto lines = s.sink.Texts();
    const std::string label = memory == 1 ? "0x000103e7" : "0x000101f4";
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.find(label) != std::string::npos; });
    ASSERT_NE(at, lines.end());
    const auto write = std::find_if(at, lines.end(), [](const std::string& l) {
      return l.find("CDrvQvBase::SetData(") != std::string::npos;
    });
    ASSERT_NE(write, lines.end());
    EXPECT_NE(write->find("SetData( long )"), std::string::npos) << *write;
    Close();
  }
}

}  // namespace
