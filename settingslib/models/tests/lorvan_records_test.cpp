#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/win/winbase.h"
#include "settingslib/catalogue/lorvan_drivers.h"
#include "settingslib/models/lorvan/lorvan.h"
#include "settingslib/models/tests/lorvan_items.h"

extern "C" {
int qvPAPI_SetForm(ApiHandle*, int, LONG, LONG);
int qvPAPI_GetJobOwner(const char*, int*, char*, DWORD);
}

namespace {

using namespace modeltest;

bool Zero(const void* record, size_t first, size_t last) {
  for (size_t i = first; i <= last; ++i)
    if (static_cast<const BYTE*>(record)[i]) return false;
  return true;
}

class LorvanRecords : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::LorvanDriverName(), "6.7.0.7", LorvanItems); }

  PrintStatus Status(const std::vector<Item>& given) {
    LorvanItems();
    Given(given);
    PrintStatus s{};
    EXPECT_NE(Open(), nullptr);
    if (h) {
      EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
    }
    Close();
    return s;
  }
};

TEST_F(LorvanRecords, StatusFields) {
  RunStatusFields({
      {{{295, 9}, {264, 4}}, 16, 21},
      {{{295, 9}, {264, 4}}, 18, 21},
      {{{295, 1}, {264, 6}}, 16, 1},
      {{{295, 3}, {264, 3}}, 16, 0},
      {{{334, 0}, {336, 1}}, 70, 7},
      {{{334, 0}, {336, 0}}, 70, 2},
      {{{334, 5}, {336, 0}}, 70, 6},
      {{{488, 1}, {8197, 2}}, 224, 4},
      {{{488, 0}, {8197, 0}}, 224, 2},
      {{{500, 0}}, 228, 2},
      {{{384, 28690}}, 248, 4},
      {{{406, 1}}, 256, 1},
      {{{407, 257}}, 258, 5},
      {{{409, 99}}, 262, 0},
      {{{415, 123}}, 266, 123},
      {{{434, 7}}, 304, 7},
      {{{510, 1}}, 334, 1},
      {{{4111, 1}}, 1048, 2},
      {{{553, 3}}, 1062, 4},
      {{{4118, 5}}, 1114, 6},
      {{{8242, 0}}, 1186, 1},
      {{{571, 2}}, 1248, 3},
      {{{523, 2}}, 1252, 3},
      {{{1044, 0}}, 1254, 3},
      {{{49158, 1}}, 1256, 1},
      {{{49159, 17}}, 1258, 17},
      {{{49160, 45}}, 1260, 45},
      {{{558, 2}}, 1262, 3},
      {{{559, 2}}, 1264, 2},
      {{{499, 1}, {335, 1}, {331, 1}}, 1054, 0},
      {{{335, 1}}, 72, 0},
  });
}

TEST_F(LorvanRecords, StatusTextsAndClearedRanges) {
  LorvanItems();
  SetText(560, "Sender 12");
  SetText(347, "Confidential");
  PrintStatus s{};
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(TextAt(&s, 3655, 31), "Sender 12");
  EXPECT_TRUE(Zero(&s, 780, 831));
  EXPECT_TRUE(Zero(&s, 3598, 3624));
}

TEST_F(LorvanRecords, DeviceFieldsRead) {
  LorvanItems();
  Given({{1031, 7}, {1037, 5}, {1055, 0}, {805, 1}, {1067, 1}, {1068, 1}, {1072, 1}, {1082, 0}, {1106, 1},
         {1107, 1}, {797, 0}, {1069, 9}});
  SetText(1064, "stored-2");
  SetText(1065, "stored-1");
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sDuplexUnit, 1);
  EXPECT_EQ(d->sDuplex, 1);
  EXPECT_EQ(d->sMemorySelect, 3);
  EXPECT_EQ(d->sJobOwner, 8);
  EXPECT_EQ(d->sSubstTray, 6);
  EXPECT_EQ(d->sCopyDefaultSource, 2);
  EXPECT_EQ(d->sTrayModuleSelect, 3);
  EXPECT_EQ(d->sAccountMode, 2);
  EXPECT_EQ(d->sAccountPopUpAdmin, 2);
  EXPECT_EQ(d->sAccountBeforeSettingAdmin, 1);
  EXPECT_EQ(d->sAccountPopUpUser, 0);  // no row
  EXPECT_EQ(d->sJobOwnerUser, 2);
  EXPECT_EQ(d->sRestrictColorMode, 1);
  EXPECT_EQ(d->sEnableJBA, 1);
  EXPECT_EQ(d->sFaxUnit, 2);
  EXPECT_EQ(TextAt(d, 838, 17), "stored-2");
  EXPECT_EQ(TextAt(d, 821, 17), "stored-1");
  for (size_t at : {276u, 290u, 332u, 384u, 414u, 770u}) EXPECT_EQ(Word(d, at), 0) << at;
  EXPECT_TRUE(Zero(d, 550, 678));
  EXPECT_TRUE(Zero(d, 1746, 1758));
  qvPAPI_DestroyDevice(d);
}

TEST_F(LorvanRecords, DeviceFieldsWritten) {
  RunDeviceCases(
      {
      {"tray module", [](DeviceInfo& d) { d.sTrayModuleSelect = 2; }, 1, {{805, 0}}},
      {"no row", [](DeviceInfo& d) { d.sTrayModuleSelect = 4; }, 1, {{805, 1}}},
      {"fields", [](DeviceInfo& d) { d.sAppLink = 2, d.sMetafileSpooling = 1, d.sSubstTray = 6, d.sAccountMode = 2; },
       1, {{1028, 0}, {1026, 1}, {1037, 5}, {1067, 1}}},
      {"owner names",
       [](DeviceInfo& d) {
         std::memset(d.jobOwnerName, 'o', 32);
         lstrcpynA(d.accountJobOwnerName, "User", 36);
       },
       1, {}, {{1025, std::string(32, 'o')}, {1054, "User"}}},
      {"owner name too long", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 33); d.sTrayModuleSelect = 2; }, 0,
       {{805, 1}}},
      {"written back unchanged, every pair and stored form is kept", [](DeviceInfo&) {}, 1, {},
       {{1065, "was-1"}, {1052, "was-1b"}, {1064, "was-2"}, {1056, "was-2b"}, {36867, "pw-1"}, {36866, "pw"}}},
      {"both passwords empty",
       [](DeviceInfo& d) {
         for (char* t : {d.text715, d.text739}) std::memset(t, 0, 24);
         std::memset(d.text821, 0, sizeof d.text821);
         std::memset(d.text838, 0, sizeof d.text838);
       },
       1, {},
       {{36867, ""}, {1065, ""}, {1052, ""}, {36866, ""}, {1064, ""}, {1056, ""}}},
      {"new password", [](DeviceInfo& d) { lstrcpynA(d.text715, "secret", 24); lstrcpynA(d.text821, "kept", 17); }, 1,
       {}, {{36867, "secret"}, {1065, "was-1"}}},
      {"stored form", [](DeviceInfo& d) { lstrcpynA(d.text838, "form-2", 17); }, 1, {}, {{1064, "form-2"}, {36866, "pw"}}},
      {"password too long", [](DeviceInfo& d) { lstrcpynA(d.text739, "1234567890123", 24); d.sFaxUnit = 2; }, 0,
       {{797, 1}}},
      },
      [] {
        Given({{805, 1}});
        SetText(1065, "was-1");
        SetText(1052, "was-1b");
        SetText(1064, "was-2");
        SetText(1056, "was-2b");
        SetText(36867, "pw-1", kDdmClassWriteOnlyText);
        SetText(36866, "pw", kDdmClassWriteOnlyText);
      });
}

TEST_F(LorvanRecords, UserPaperLimits) {
  struct Case {
    LONG length, width, unit;
    int result;
  } cases[] = {
      {980, 890, 1, 1},   {979, 890, 1, 0},   {4320, 2970, 1, 1}, {4320, 2971, 1, 0}, {4321, 2970, 1, 0},
      {1500, 1500, 1, 1}, {1500, 1501, 1, 0}, {1701, 1169, 2, 1}, {1702, 1169, 2, 0}, {386, 350, 2, 1},
      {386, 350, 1, 0},   {1000, 900, 3, 0},
  };
  LorvanItems();
  for (const Case& c : cases)
    EXPECT_EQ(qvPAPI_SetFormEX2("Model", 0, c.length, c.width, "Custom", c.unit, 0), c.result)
        << c.length << "x" << c.width << " unit " << c.unit;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetForm(h, 1, 2000, 1000), 0);
}

TEST_F(LorvanRecords, MarginsAgainstThePaper) {
  LorvanItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"a4", 0, 0, 0, 0, 1},          {"A1", 500, 500, 500, 500, 1}, {"Hagaki", 500, 0, 500, 0, 0},
      {"Hagaki", 499, 0, 500, 0, 1},  {"Monarch", 0, 500, 0, 500, 1}, {"A4", 501, 0, 0, 0, 0},
      {"A4", 0, -1, 0, 0, 0},         {"Letter", 0, 0, 0, 0, 0},     {"User0", 0, 0, 0, 0, 0},
      {"User21", 0, 0, 0, 0, 0},      {"User1", 0, 0, 0, 0, 0},      {"16kaiw", 10, 10, 10, 10, 1},
  });
  for (auto [code, want] : std::vector<std::pair<LONG, int>>{{0, -1}, {1, 0}, {10000, 0}, {10001, -1}, {-5, 0}})
    EXPECT_EQ(h->object->GetUserFormIndex(code), want) << code;
}

TEST_F(LorvanRecords, MarginsAgainstAStoredUserPaper) {
  LorvanItems();
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
  std::u16string name = u"ユーザー定義1";
  FORM_INFO_1W form{0, name.data(), {1000 * 100, 1480 * 100}, {0, 0, 1000 * 100, 1480 * 100}};
  ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(printer);
  ASSERT_NE(Open(), nullptr);
  const LONG fits[4] = {500, 0, 499, 0}, wide[4] = {500, 0, 500, 0}, tall[4] = {0, 500, 0, 500};
  EXPECT_EQ(h->object->GetPaperSizeByName("user1", fits), 1);
  EXPECT_EQ(h->object->GetPaperSizeByName("User1", wide), 0);  // not narrower than the short edge
  EXPECT_EQ(h->object->GetPaperSizeByName("User1", tall), 1);
}

TEST_F(LorvanRecords, JobOwnerThroughTheBuiltInModes) {
  LorvanItems();
  Given({{1031, 7}});
  SetText(1025, "Tanaka");
  int mode = 0;
  char name[33] = {};
  EXPECT_EQ(qvPAPI_GetJobOwner("Model", &mode, name, 0), 1);
  EXPECT_EQ(mode, 7);
  EXPECT_STREQ(name, "Tanaka");
}

}  // namespace

TEST_F(LorvanRecords, PasswordsReachNoTrace) {
  LorvanItems();
  SetText(1064, "stored-two");
  SetText(1065, "stored-one");
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  for (char* t : {d->text715, d->text739}) std::memset(t, 0, 24);
  lstrcpynA(d->text715, "fresh-pw", 24);
  lstrcpynA(d->text838, "form-two", 17);
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(h->object->SetDeviceInfo(d), 1);
  EXPECT_EQ(h->object->GetDeviceInfo(d), 1);
  EXPECT_EQ(TextAt(d, 838, 17), "form-two");
  qvPAPI_DestroyDevice(d);
  const auto texts = s.sink.Texts();
  bool maskedWrite = false;  // of item 1064
  for (const std::string& t : texts) {
    maskedWrite = maskedWrite || t.find("(0x00000428)=\"********\"") != std::string::npos;
    for (const char* secret : {"stored-two", "stored-one", "fresh-pw", "form-two"})
      EXPECT_EQ(t.find(secret), std::string::npos) << t;
  }
  EXPECT_TRUE(maskedWrite);
}
