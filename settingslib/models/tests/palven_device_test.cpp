// The Palven family's records: the status record, reading and applying the device record with its option
// rules and converters, user-defined paper and the fax address record, for printer and fax models.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/palven_drivers.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/models/palven/palven.h"
#include "settingslib/models/tests/palven_items.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/without_driver_data.h"

extern "C" {
int qvPAPI_GetFaxAddressInfo(ApiHandle*, FaxAddressInfo*, LONG);
}

namespace {

using namespace modeltest;

void SetWord(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
void SetField(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(size, text.size()));
}
void Fill(DeviceInfo& d, size_t offset, size_t size, char c) {
  std::memset(reinterpret_cast<BYTE*>(&d) + offset, c, size);
}
bool Zero(const void* record, size_t first, size_t last) {
  for (size_t at = first; at <= last; ++at)
    if (static_cast<const BYTE*>(record)[at] != 0) return false;
  return true;
}

class PalvenDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PalvenDriverName(), "2.5.4.11", PalvenItems); }
};

// The status record of each model over the frame's: the fields it fills, the offset catch of the models that
// report it, and the settings it clears.
struct StatusCase {
  std::string (*name)();
  bool offsetCatch;
};
class PalvenStatus : public ModelTest, public testing::WithParamInterface<StatusCase> {};
TEST_P(PalvenStatus, StatusRecordByModel) {
  const size_t cleared[] = {70,  72,  94,  96,  100, 102, 104, 106, 108, 118, 120, 122, 124, 134, 136, 138, 140, 142, 144,
                            146, 148, 150, 152, 154, 156, 182, 184, 186, 188, 196, 198, 342, 900, 902, 908, 1134};
  Install(GetParam().name(), "2.5.55.2", PalvenItems);
  PalvenItems();
  Given({{4111, 1}, {506, 1}, {331, 2}, {334, 1}, {320, 3}, {293, 1}, {271, 264}});
  ASSERT_NE(Open(), nullptr);
  PrintStatus s;
  std::memset(&s, 0x55, sizeof s);
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(Word(&s, 1048), 2);
  EXPECT_EQ(Word(&s, 1050), 1);
  EXPECT_EQ(Word(&s, 32), GetParam().offsetCatch ? 1 : 3);  // the frame's offset catch 2 is 3
  for (size_t at : cleared) EXPECT_EQ(Word(&s, at), 0) << at;
}
INSTANTIATE_TEST_SUITE_P(Models, PalvenStatus,
                         testing::Values(StatusCase{catalogue::PalvenLaterDriverName, true},
                                         StatusCase{catalogue::PalvenSecondLaterDriverName, false},
                                         StatusCase{catalogue::PalvenLaterFaxDriverName, true},
                                         StatusCase{catalogue::PalvenSecondLaterFaxDriverName, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PalvenDevice, UninitialisedStatusLeavesTheRecord) {
  CQvDdmPalven_15 object(0, "Model", "D", kKindPrinter, 121, 1056, catalogue::kPalvenMinVersion, 46);
  PrintStatus s;
  std::memset(&s, 0x55, sizeof s);
  EXPECT_EQ(object.GetStatus(&s), 0);
  EXPECT_EQ(Word(&s, 1048), 0x5555);
  EXPECT_EQ(object.GetStatus(nullptr), 0);
}

// The tray module as two pairs of fields, and the option fields read through their tables.
// The device record reads the tray module once for each pair of fields, then the other items in order.
TEST_F(PalvenDevice, DeviceRecordReadsInOrder) {
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  DeviceInfo d{};
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  EXPECT_EQ(Only(ItemReads(s.sink.Texts(), "CDrvQvBase::ResetAttribute()"), {805, 804, 1081, 806, 1065}),
            (std::vector<unsigned>{805, 805, 804, 1081, 806, 1065}));
  Close();
}

TEST_F(PalvenDevice, DeviceFieldsRead) {
  // Module, group, the first and third tray pairs and the group field; the other fields read alike.
  const auto given = [](LONG module, LONG group) {
    return std::vector<Item>{{805, module}, {804, group}, {803, 1},  {806, 1},  {1031, 7},
                             {1082, 0},     {1067, 1},    {1087, 0}, {1081, 1}, {775, 1}};
  };
  const auto fields = [](SHORT one, SHORT three, SHORT group) {
    return std::vector<FieldWant>{{300, one},
                                  {302, one},
                                  {314, three},
                                  {316, three},
                                  {offsetof(DeviceInfo, sPaperSizeGroup), group},
                                  {offsetof(DeviceInfo, sMemorySelect), 2},
                                  {944, 2},
                                  {offsetof(DeviceInfo, sJobOwner), 8},
                                  {offsetof(DeviceInfo, sJobOwnerUser), 2},
                                  {offsetof(DeviceInfo, sAccountMode), 2},
                                  {offsetof(DeviceInfo, sUserIDType), 1}};
  };
  const std::vector<TextItem> texts = {{1065, "code-a"}, {1064, std::string(16, 'b')}};
  const std::vector<TextFieldWant> textFields = {{821, 17, "code-a"}, {838, 17, std::string(16, 'b')}};
  RunDeviceRecords({
      {"module 1", given(1, 0), fields(2, 2, 4), texts, textFields},
      {"module 2", given(2, 1), fields(1, 2, 3), texts, textFields},
      {"module 3", given(3, 4), fields(2, 1, 5), texts, textFields},
      {"module 0", given(0, 2), fields(0, 0, 0), texts, textFields},
  });
}

// What the printer models and the fax models clear or set over the frame's device record.
struct ModelCase {
  std::string (*name)();
  bool fax;
  SHORT offsetTrays;
};
class PalvenDeviceByModel : public ModelTest, public testing::WithParamInterface<ModelCase> {};
TEST_P(PalvenDeviceByModel, FieldsOfPrinterAndFaxModels) {
  const ModelCase& c = GetParam();
  Install(c.name(), "2.5.55.2", PalvenItems);
  PalvenItems();
  Given({{1043, 1}, {1081, 1}, {775, 1}, {786, 1}, {1037, 5}, {1026, 1}});
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  for (size_t at : {902u, 336u, 332u, 912u, 926u, 942u, 932u, 906u, 392u, 406u}) EXPECT_EQ(Word(d, at), 0) << at;
  EXPECT_EQ(Word(d, 284), c.offsetTrays);
  EXPECT_EQ(Word(d, 286), c.offsetTrays);
  if (c.fax) {
    EXPECT_EQ(d->sFaxSendMarker, 1);
    EXPECT_EQ(d->sFaxSendPopUp, 1);
    for (size_t at : {270u, 272u, 288u, 340u, 342u, 772u, 764u, 770u}) EXPECT_EQ(Word(d, at), 0) << at;
    EXPECT_TRUE(Zero(d, 398, 415));
    EXPECT_TRUE(Zero(d, 774, 798));
    EXPECT_TRUE(Zero(d, 804, 820));
    EXPECT_TRUE(Zero(d, 1746, 1758));
  } else {
    EXPECT_EQ(d->sFaxSendPopUp, 0);
    EXPECT_EQ(d->sDuplex, 1);
    EXPECT_EQ(d->sManualTray, 1);
    EXPECT_EQ(d->sSubstTray, 6);
    EXPECT_EQ(d->sMetafileSpooling, 1);
  }
  qvPAPI_DestroyDevice(d);
}
INSTANTIATE_TEST_SUITE_P(Models, PalvenDeviceByModel,
                         testing::Values(ModelCase{catalogue::PalvenLaterDriverName, false, 0},
                                         ModelCase{catalogue::PalvenSecondLaterDriverName, false, 1},
                                         ModelCase{catalogue::PalvenSecondDriverName, false, 1},
                                         ModelCase{catalogue::PalvenFaxDriverName, true, 0},
                                         ModelCase{catalogue::PalvenSecondLaterFaxDriverName, true, 0}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Options applied through the device record.
TEST_F(PalvenDevice, OptionsThroughTheRecord) {
  auto modules = [](SHORT one, SHORT three) {
    return [=](DeviceInfo& d) { SetWord(d, 300, one), SetWord(d, 314, three); };
  };
  RunDeviceCases({
      {"no tray module", modules(2, 2), 1, {{805, 1}}, {}, {{805, 3}}},
      {"one-tray module", modules(1, 2), 1, {{805, 2}}},
      {"three-tray module", modules(2, 1), 1, {{805, 3}}},
      {"both modules leave the tray module", modules(1, 1), 1, {{805, 3}}, {}, {{805, 3}}},
      {"paper-size group by its table", [](DeviceInfo& d) { d.sPaperSizeGroup = 3; }, 1, {{804, 1}}},
      {"group 5", [](DeviceInfo& d) { d.sPaperSizeGroup = 5; }, 1, {{804, 4}}, {}, {{804, 1}}},
      {"group 2 names no row", [](DeviceInfo& d) { d.sPaperSizeGroup = 2; }, 1, {{804, 1}}, {}, {{804, 1}}},
      {"8K/16K set", [](DeviceInfo& d) { SetWord(d, 944, 2); }, 1, {{806, 1}}},
      {"memory by its table", [](DeviceInfo& d) { d.sMemorySelect = 4; }, 1, {{803, 3}}},
      {"fields through their tables",
       [](DeviceInfo& d) { d.sSubstTray = 6, d.sJobOwnerUser = 8, d.sAccountMode = 2, d.sBookletTray = 1, d.sDuplex = 1; },
       1, {{1037, 5}, {1082, 7}, {1067, 1}, {794, 1}, {775, 1}}},
      {"the fax marker is not a printer's", [](DeviceInfo& d) { d.sFaxSendMarker = 1; }, 1, {{1043, 0}}},
      {"both module flags", [](DeviceInfo& d) { d.sSendMail = 2; }, 0, {{1050, 1}}, {}, {{777, 1}, {778, 1}, {1050, 1}}},
      {"one module flag", [](DeviceInfo&) {}, 1, {}, {}, {{777, 1}, {778, 0}}},
      {"module flag out of range", [](DeviceInfo&) {}, 0, {}, {}, {{777, 2}}},
      {"mail notice without an address", [](DeviceInfo& d) { d.sSendMail = 1; }, 0, {{1050, 0}}},
      {"mail notice with an address", [](DeviceInfo& d) { d.sSendMail = 1; SetField(d, 550, 129, "a@b"); }, 1,
       {{1050, 1}}, {{1051, "a@b"}}},
  });
}

class PalvenFaxDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PalvenFaxDriverName(), "2.5.4.11", PalvenItems); }
};
TEST_F(PalvenFaxDevice, TheFaxMarker) {
  RunDeviceCases({
      {"marker on", [](DeviceInfo& d) { d.sFaxSendMarker = 1; }, 1, {{1043, 1}}},
      {"marker off", [](DeviceInfo& d) { d.sFaxSendMarker = 2; }, 1, {{1043, 0}}, {}, {{1043, 1}}},
  });
}

// The device update over the items alone: the settings that follow the options.
TEST_F(PalvenDevice, SettingsThatFollowTheOptions) {
  RunOptionCases({
      {"no duplex unit: booklet off", {{775, 0}, {16, 2}, {321, 2}}, 1, {{16, 1}, {321, 0}}},
      {"no duplex unit: a poster stays", {{775, 0}, {16, 3}, {321, 1}}, 1, {{16, 1}, {321, 1}}},
      {"set 0 without the wide sizes", {{806, 0}, {8, 283}, {262, 282}}, 1, {{8, 9}, {262, 267}}},
      {"set 0 keeps the narrow sizes", {{806, 0}, {8, 257}, {262, 258}}, 1, {{8, 257}, {262, 258}}},
      {"set 1 without the narrow sizes", {{806, 1}, {8, 270}, {262, 258}}, 1, {{8, 270}, {262, 9}}},
      {"set 1 after a replaced paper", {{806, 1}, {8, 257}, {262, 258}}, 1, {{8, 9}, {262, 267}}},
      {"set 2 changes nothing", {{806, 2}, {8, 283}}, 1, {{8, 283}}},
      {"group 4 without Hagaki", {{804, 4}, {8, 43}, {262, 267}}, 1, {{8, 9}, {262, 267}}},
      {"group 3 without 16KAIW as output", {{804, 3}, {262, 283}}, 1, {{8, 9}, {262, 267}}},
      {"group 2 without 4X6", {{804, 2}, {8, 278}, {262, 278}}, 1, {{8, 9}, {262, 267}}},
      {"group 0 keeps 4X6", {{804, 0}, {8, 278}}, 1, {{8, 278}}},
      {"A2 printed gets an A4 output", {{804, 0}, {8, 66}, {262, 267}}, 1, {{8, 66}, {262, 9}}},
      {"11X15 as output becomes A4", {{804, 1}, {262, 276}}, 1, {{262, 9}}},
      {"277 printed gets an A4 output", {{804, 1}, {8, 277}, {262, 267}}, 1, {{8, 277}, {262, 9}}},
      {"no tray module", {{805, 1}, {265, 3}, {333, 257}, {389, 2}, {481, 1}}, 1,
       {{265, 7}, {333, 1}, {389, 7}, {481, 0}}},
      {"one-tray module keeps Tray2", {{805, 2}, {265, 3}, {333, 3}, {389, 3}, {481, 1}}, 1,
       {{265, 3}, {333, 3}, {389, 3}, {481, 1}}},
      {"one-tray module without Tray4", {{805, 2}, {389, 257}, {481, 1}}, 1, {{389, 7}, {481, 0}}},
      {"three-tray module keeps every tray", {{805, 3}, {265, 257}, {333, 2}}, 1, {{265, 257}, {333, 2}}},
      {"a missing target leaves the trays", {{805, 1}, {265, 3}, {481, kAbsent}}, 1, {{265, 3}}},
  });
}

// The option converters gather their targets once, then test each condition with one read of the set as it is
// then; each write to the gathered targets checks and then sets them (two passes over the targets).
TEST_F(PalvenDevice, OptionConvertersReadEachConditionOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> sizesWritten = {8, 262, 8, 262};
  const std::vector<DWORD> traysWritten = {265, 333, 389, 481, 265, 333, 389, 481};
  const auto then = [](std::vector<DWORD> a, const std::vector<DWORD>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<DeviceConverterReadsCase> cases = {
      {"DEVAC_8K16K", {{8, 283}, {262, 282}, {806, 0}},
       then(then(then({8, 262, 806, 8}, sizesWritten), {262, 8}), sizesWritten)},
      {"DEVAC_8K16K", {{8, 9}, {262, 9}, {806, 2}}, {8, 262, 806, 806}},
      {"DEVAC_PaperSizeGroup", {{8, 43}, {262, 267}, {804, 4}},
       then(then({8, 262, 804, 804, 8}, sizesWritten), {262, 262, 8})},
      {"DEVAC_PaperSizeGroup", {{8, 9}, {262, 276}, {804, 0}}, then({8, 262, 804, 804, 262, 262}, sizesWritten)},
      {"DEVAC_TrayModule", {{265, 3}, {333, 257}, {389, 2}, {481, 1}, {805, 1}},
       then(then(then(then(then({265, 333, 389, 481, 805, 265}, traysWritten), {333}), traysWritten), {389}),
            traysWritten)},
      {"DEVAC_TrayModule", {{265, 3}, {333, 3}, {389, 3}, {481, 1}, {805, 3}}, {265, 333, 389, 481, 805, 805}},
  };
  RunDeviceConverterReads(*h->object, cases);
  Close();
}

// Texts at and over their limits, a text without its zero inside its field, and the account pairs; a refused
// record saves nothing.
TEST_F(PalvenDevice, TextsAndAccountPairs) {
  RunDeviceCases({
      {"owner names at their limits",
       [](DeviceInfo& d) { SetField(d, 416, 36, std::string(32, 'o')); SetField(d, 679, 36, "User"); }, 1, {},
       {{1025, std::string(32, 'o')}, {1054, "User"}}},
      {"owner name over its limit",
       [](DeviceInfo& d) { SetField(d, 416, 36, std::string(33, 'o')); d.sSendMail = 2; }, 0, {{1050, 1}},
       {{1025, ""}}, {{1050, 1}}},
      {"owner name without its zero", [](DeviceInfo& d) { Fill(d, 416, 36, 'o'); }, 0, {}, {{1025, ""}}},
      {"later texts at their limits",
       [](DeviceInfo& d) { SetField(d, 1402, 26, std::string(24, 'a')); SetField(d, 1494, 26, std::string(24, 'b')); },
       1, {}, {{1083, std::string(24, 'a')}, {1084, std::string(24, 'b')}}},
      {"a later text over its limit", [](DeviceInfo& d) { SetField(d, 1494, 26, std::string(25, 'b')); }, 0, {},
       {{1084, ""}}},
      {"a later text without its zero", [](DeviceInfo& d) { Fill(d, 1402, 26, 'a'); }, 0, {}, {{1083, ""}}},
      {"first account text at 12", [](DeviceInfo& d) { SetField(d, 715, 24, "123456789012"); }, 1, {},
       {{36867, "123456789012"}, {1065, ""}}},
      {"first account text over 12", [](DeviceInfo& d) { SetField(d, 715, 24, "1234567890123"); d.sSendMail = 2; },
       0, {{1050, 1}}, {{36867, ""}}, {{1050, 1}}},
      {"second account text taken", [](DeviceInfo& d) { SetField(d, 838, 17, "kept"); }, 1, {},
       {{1064, "kept"}, {36866, ""}}},
      {"second account text without its zero", [](DeviceInfo& d) { Fill(d, 821, 17, 's'); }, 0, {}, {{1065, ""}}},
      {"a later pair's first text", [](DeviceInfo& d) { SetField(d, 1520, 14, "pw-1520"); }, 1, {},
       {{36871, "pw-1520"}, {1086, ""}}},
      {"a later pair's second text", [](DeviceInfo& d) { SetField(d, 1442, 18, std::string(17, 'c')); }, 1, {},
       {{1085, std::string(17, 'c')}, {36870, ""}}},
      {"a later pair's first text without its zero", [](DeviceInfo& d) { Fill(d, 1428, 14, '1'); }, 0, {},
       {{36870, ""}}},
  });
  // Both texts of a pair emptied clear its items; a pair the record reads back empty (the fourth: 1085 is not
  // read) is unchanged when it is sent back empty, and keeps them.
  for (auto [password, text, also] : std::vector<std::tuple<DWORD, DWORD, DWORD>>{{36867, 1065, 1052}, {36870, 1085, 0}}) {
    SCOPED_TRACE(password);
    PalvenItems();
    GivenTexts({{password, "pw", kDdmClassWriteOnlyText}, {text, "was"}});
    if (also) GivenTexts({{also, "was-b"}});
    EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
                for (auto [at, size] : {std::pair<size_t, size_t>{715, 24}, {821, 17}, {1428, 14}, {1442, 18}})
                  SetField(d, at, size, "");
              }),
              1);
    EXPECT_EQ(Text(password), also ? "" : "pw");
    EXPECT_EQ(Text(text), also ? "" : "was");
    if (also) {
      EXPECT_EQ(Text(also), "");
    }
  }
}

// A paper that passes the family's check reaches the frame's registration; one that fails answers 0.
TEST_F(PalvenDevice, UserFormLimits) {
  RunUserForms({
      {3, 2970, 2100, 1, true},   {21, 2970, 2100, 1, false}, {0, 2970, 2100, 1, false}, {20, 2970, 2100, 1, true},
      {3, 4319, 2000, 1, false},  {3, 4318, 2970, 1, true},   {3, 984, 889, 1, true},    {3, 983, 889, 1, false},
      {3, 2000, 888, 1, false},   {3, 3000, 2971, 1, false},  {3, 2000, 2100, 1, false}, {3, 1100, 850, 2, true},
      {3, 387, 350, 2, true},     {3, 1700, 1169, 2, true},   {3, 1701, 1000, 2, false}, {3, 1000, 349, 2, false},
  });
  CQvDdmPalven_15 object(0, "Model", "D", kKindPrinter, 121, 1056, catalogue::kPalvenMinVersion, 46);
  EXPECT_EQ(object.SetForm(3, 2970, 2100, "Paper", 1), 0);
}

// From type detail 1000 on any form number passes the family's check.
class PalvenForms : public ModelTest {};
TEST_F(PalvenForms, FormNumbersFromTypeDetail1000) {
  for (auto [detail, outside] : std::vector<std::pair<LONG, bool>>{{999, false}, {1000, true}}) {
    SCOPED_TRACE(detail);
    InstallUnregistered<CQvDdmPalven_15> model(machine, std::string(catalogue::kFixtel3300Pcl.name), "2.5.4.11",
                                               kKindPrinter, detail, 1056);
    PalvenItems();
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

// Every entry reports no box and no relay, whatever the book holds.
TEST_F(PalvenFaxDevice, AddressRecordsWithoutBoxOrRelay) {
  PalvenItems();
  BYTE* entry = CMemoryItems::items[52994].bytes.data();
  fax_record::SetText(entry, fax_record::kNumber, "0123");
  fax_record::SetShort(entry, fax_record::kSendMode, 1);
  fax_record::SetShort(entry, fax_record::kMailbox, 12);
  fax_record::SetText(entry, fax_record::kMailboxPassword, "9876");
  fax_record::SetShort(entry, fax_record::kRelayId, 7);
  fax_record::SetShort(entry, fax_record::kPrintAtRelay, 1);
  fax_record::SetText(entry, fax_record::kBroadcast, "001,002");
  SetInt(380, 1);
  ASSERT_NE(Open(), nullptr);
  FaxAddressInfo info;
  std::memset(&info, 0x55, sizeof info);
  EXPECT_EQ(qvPAPI_GetFaxAddressInfo(h, &info, 1), 1);
  EXPECT_EQ(std::string(info.number), "0123");
  for (size_t at : {230u, 232u, 240u, 242u, 244u}) EXPECT_EQ(Word(&info, at), 0) << at;
  EXPECT_EQ(info.mailboxText[0], 0);
  EXPECT_EQ(info.broadcast[0], 0);
  // An entry the frame refuses is cleared alike, and a missing record is no fault.
  std::memset(&info, 0x55, sizeof info);
  EXPECT_EQ(h->object->GetFaxAddressInfo(&info, 51), 0);
  EXPECT_EQ(Word(&info, 242), 0);
  EXPECT_EQ(h->object->GetFaxAddressInfo(nullptr, 1), 0);
}

// Without the driver data no device record is handed out as read, printer or fax, through the object or the
// export.
class PalvenWithoutData : public NoDeviceRecordTest {};
TEST_F(PalvenWithoutData, NoDeviceRecord) {
  ExpectNoDeviceRecord<CQvDdmPalven_15>("printer", 121, 1056, PalvenItems);
  ExpectNoDeviceRecord<CQvDdmPalven_15>("fax", 121, 1057, PalvenItems);
}

}  // namespace
