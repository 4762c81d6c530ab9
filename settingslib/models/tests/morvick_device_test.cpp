// CQvDdmMorvick: the status record, the device record read by model and applied, the device options and the
// job owner.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/morvick_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/morvick/morvick.h"
#include "settingslib/models/tests/morvick_items.h"

namespace {

using namespace modeltest;

char* At(DeviceInfo& d, size_t offset) { return reinterpret_cast<char*>(&d) + offset; }
void Put(DeviceInfo& d, size_t offset, size_t size, const std::string& value) {
  std::memset(At(d, offset), 0, size);
  std::memcpy(At(d, offset), value.data(), std::min(value.size(), size));
}

class MorvickDevice : public ModelTest {
 protected:
  void SetUp() override { UseModel(0); }
  void UseModel(int n) { Install(catalogue::MorvickDriverName(n), "6.7.0.6", MorvickItems); }
};

TEST_F(MorvickDevice, StatusFields) {
  RunStatusFields({
      {{{8, 70}}, 0, 23},
      {{{8, 256}}, 0, 77},
      {{{8, 301}}, 0, 57},
      {{{8, 4}}, 0, 0},
      {{{262, 267}}, 2, 1},
      {{{262, 0}}, 2, 1},
      {{{295, 4}, {264, 5}}, 16, 6},
      {{{295, 4}, {264, 5}}, 18, 6},
      {{{295, 1}, {264, 6}}, 16, 1},
      {{{334, 0}, {336, 1}}, 70, 7},
      {{{334, 5}, {336, 0}}, 70, 6},
      {{{488, 1}, {8197, 2}}, 224, 4},
      {{{384, 2}}, 248, 1},
      {{{407, 3}}, 258, 3},
      {{{968, 1}}, 1088, 1},
      {{{509, 0}}, 1268, 2},
      {{{49159, 23}}, 1258, 23},
      {{{1044, 0}}, 1254, 3},
      {{{553, 3}}, 1062, 4},
  });
}

TEST_F(MorvickDevice, StatusInsertCountTextsAndClearedFields) {
  std::vector<Item> given = {{415, 1}, {416, 2}, {417, 5}, {462, 1}, {336, 0}, {4100, 5}, {4101, 6}, {486, 1}};
  const PrintStatus s = Status(given, {{560, "Morvick Sales"}});
  EXPECT_EQ(Word(&s, 264), 2);  // positions of 2 or more
  EXPECT_EQ(Word(&s, 266), 1);
  EXPECT_EQ(Word(&s, 270), 5);
  EXPECT_EQ(TextAt(&s, 3655, 31), "Morvick Sales");
  for (size_t offset : {204u, 236u, 900u, 902u}) EXPECT_EQ(Word(&s, offset), 0) << offset;
  EXPECT_EQ(Word(&s, 218), 1);  // "Usuzumi" stays reported
  for (size_t b = 3598; b <= 3624; ++b) EXPECT_EQ(reinterpret_cast<const BYTE*>(&s)[b], 0) << b;
}

TEST_F(MorvickDevice, DeviceRecordReadByModel) {
  const struct {
    int registration;
    SHORT memory, faxUnit;
  } cases[] = {{0, 3, 1}, {1, 3, 1}, {2, 2, 2}, {4, 3, 1}, {5, 2, 2}, {6, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.registration);
    UseModel(c.registration);
    const std::vector<BYTE> d = Device({{797, 0}, {775, 0}, {1429, 1}, {811, 7}, {1031, 7}, {1082, 7}},
                                       {{1064, "stored-2"}, {1065, "stored-1"}, {1051, "cleared"},
                                        {1033, "user"}, {1034, "kept"}});
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(Word(d.data(), 772), c.memory);
    EXPECT_EQ(Word(d.data(), 906), c.faxUnit);
    EXPECT_EQ(Word(d.data(), 270), 1);
    EXPECT_EQ(Word(d.data(), 272), 1);
    EXPECT_EQ(Word(d.data(), 1000), 1);
    EXPECT_EQ(Word(d.data(), 958), 7);
    EXPECT_EQ(Word(d.data(), 328), 8);
    EXPECT_EQ(Word(d.data(), 930), 8);
    EXPECT_EQ(TextAt(d.data(), 838, 17), "stored-2");
    EXPECT_EQ(TextAt(d.data(), 821, 17), "stored-1");
    EXPECT_EQ(TextAt(d.data(), 550, 129), "");
    EXPECT_EQ(TextAt(d.data(), 774, 25), "user");
    EXPECT_EQ(TextAt(d.data(), 1746, 13), "kept");
  }
  UseModel(2);
  const std::vector<BYTE> d = Device({{811, 13}, {1429, 0}});
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(Word(d.data(), 958), 0);  // no such length
  EXPECT_EQ(Word(d.data(), 1000), 2);
}

// The record as read, with the change applied; a refused update stores nothing of what it wrote first.
TEST_F(MorvickDevice, DeviceRecordWritten) {
  const std::string s32(32, 'o'), s33(33, 'o');
  RunDeviceCases(
      {
          {"RAM disk off", [](DeviceInfo& d) { d.sRAMDisk = 2; }, 1, {{1429, 0}}},
          {"RAM disk on", [](DeviceInfo& d) { d.sRAMDisk = 1; }, 1, {{1429, 1}}},
          {"least password length 12", [](DeviceInfo& d) { d.sMinLengthPassword = 12; }, 1, {{811, 12}}},
          {"least password length 13 leaves the item", [](DeviceInfo& d) { d.sMinLengthPassword = 13; }, 1,
           {{811, 0}}},
          {"tray module, application link and header",
           [](DeviceInfo& d) {
             d.sTrayModuleSelect = 3;
             d.sAppLink = 1;
             d.sHeaderPrintSetting = 1;
           },
           1, {{805, 1}, {1028, 1}, {1042, 1}}},
          {"the fax unit is not written", [](DeviceInfo& d) { d.sFaxUnit = 2; }, 1, {{797, 1}}},
          {"owner name of 32", [&](DeviceInfo& d) { Put(d, 416, 36, s32); }, 1, {}, {{1025, s32}}},
          {"owner name of 33, nothing saved",
           [&](DeviceInfo& d) {
             d.sAccountMode = 2;
             Put(d, 416, 36, s33);
           },
           0, {{1067, 0}}, {{1025, ""}}},
          {"owner name unterminated", [](DeviceInfo& d) { Put(d, 416, 36, std::string(36, 'u')); }, 0},
          {"user owner name of 32", [&](DeviceInfo& d) { Put(d, 679, 36, s32); }, 1, {}, {{1054, s32}}},
          {"user owner name of 33", [&](DeviceInfo& d) { Put(d, 679, 36, s33); }, 0, {}, {{1054, ""}}},
          {"user name of 8", [](DeviceInfo& d) { Put(d, 774, 25, "8bytes!!"); }, 1, {}, {{1033, "8bytes!!"}}},
          {"user name of 9", [](DeviceInfo& d) { Put(d, 774, 25, "9bytes!!!"); }, 0, {}, {{1033, ""}}},
          {"first password of 12", [](DeviceInfo& d) { Put(d, 1746, 13, "123456789012"); }, 1, {},
           {{36865, "123456789012"}, {1063, "was-1"}}},
          {"first password of 13, nothing saved",
           [](DeviceInfo& d) {
             d.sRAMDisk = 1;
             Put(d, 1746, 13, "1234567890123");
           },
           0, {{1429, 0}}, {{36865, "pw1"}}},
          {"stored form of 13 with the first empty", [](DeviceInfo& d) { Put(d, 804, 17, "abcdefghijklm"); }, 1,
           {}, {{1063, "abcdefghijklm"}, {36865, "pw1"}}},
          {"first pair empty", [](DeviceInfo& d) { Put(d, 804, 17, ""); }, 1, {},
           {{36865, ""}, {1063, ""}, {1034, ""}}},
          {"second pair: password of 12", [](DeviceInfo& d) { Put(d, 715, 24, "abcdefghijkl"); }, 1, {},
           {{36867, "abcdefghijkl"}}},
          {"second pair: password of 13", [](DeviceInfo& d) { Put(d, 715, 24, "abcdefghijklm"); }, 0, {},
           {{36867, "pw2"}}},
          {"third pair: stored form", [](DeviceInfo& d) { Put(d, 838, 17, "form-3"); }, 1, {},
           {{1064, "form-3"}, {36866, "pw3"}}},
      },
      [] {
        SetText(1063, "was-1");
        SetText(1034, "text-1");
        for (auto [id, pw] : {std::pair<DWORD, const char*>{36865, "pw1"}, {36867, "pw2"}, {36866, "pw3"}})
          SetText(id, pw, kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        for (auto [offset, size] : {std::pair<size_t, size_t>{1746, 13}, {804, 17}, {715, 24}, {821, 17},
                                    {739, 24}, {838, 17}})
          std::memset(At(d, offset), 0, size);
        Put(d, 804, 17, "was-1");
        Put(d, 821, 17, "was-2");
        Put(d, 838, 17, "was-3");
      });
}

// Written back as read, every password and stored form is kept, also with item 1034 empty: the record reads
// back neither the first pair's stored form nor, then, its first text. A stored user name longer than the
// class writes (8 characters) is kept too.
TEST_F(MorvickDevice, UnchangedRecordKeepsThePasswords) {
  for (const char* first : {"text-1", ""}) {
    SCOPED_TRACE(first);
    const std::vector<std::pair<DWORD, std::string>> kept = {
        {1034, first},   {1052, "t2"},   {1056, "t3"},   {1063, "was-1"}, {1065, "was-2"},
        {1064, "was-3"}, {36865, "pw1"}, {36867, "pw2"}, {36866, "pw3"}, {1033, "nine-char"}};
    RunDeviceCases({{"written back unchanged", [](DeviceInfo&) {}, 1, {}, kept},
                    {"a field changed", [](DeviceInfo& d) { d.sRAMDisk = 2; }, 1, {{1429, 0}}, kept}},
                   [&] {
                     for (const auto& [id, text] : kept)
                       SetText(id, text, id > 36864 ? kDdmClassWriteOnlyText : kDdmClassText);
                   });
  }
}

// A refused update then a good one: only the second one's items are stored.
TEST_F(MorvickDevice, RefusedThenAccepted) {
  StartItems();
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              d.sAccountMode = 2;
              Put(d, 774, 25, std::string(9, 'c'));
            }),
            0);
  EXPECT_EQ(Int(1067), 0);
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { d.sAccountPopUpAdmin = 2; }), 1);
  EXPECT_EQ(Int(1068), 1);
  EXPECT_EQ(Int(1067), 0);
  EXPECT_EQ(Text(1033), "");
}

// A job owner given by name, on the administrator's and on the users' side.
DeviceCase Owner(SHORT owner, SHORT popUp, SHORT ownerUser, SHORT popUpUser, std::string name, int result) {
  return {"job owner", [=](DeviceInfo& d) {
            d.sJobOwner = owner;
            d.sAccountPopUpAdmin = popUp;
            d.sJobOwnerUser = ownerUser;
            d.sAccountPopUpUser = popUpUser;
            lstrcpynA(d.jobOwnerName, name.c_str(), sizeof d.jobOwnerName);
          },
          result};
}

TEST_F(MorvickDevice, JobOwnerNameIsRequiredForANamedOwner) {
  RunDeviceCases({Owner(8, 1, 2, 2, "", 0), Owner(8, 2, 2, 2, "", 1), Owner(8, 1, 2, 2, "Owner", 1),
                  Owner(2, 1, 8, 1, "", 0), Owner(2, 1, 8, 1, "X", 0), Owner(2, 1, 8, 2, "", 1)});
}

// The job owner through the default table, from the administrator's items or, in account mode, the users';
// setting it is seen by its frame call in the trace (the fixture's spooler answers 0).
TEST_F(MorvickDevice, JobOwner) {
  StartItems();
  GivenTexts({{1025, "owner"}, {1054, "user"}});
  Given({{1031, 7}, {1082, 0}});
  ASSERT_NE(Open(), nullptr);
  int mode = 0;
  char name[33] = {};
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 7);
  EXPECT_STREQ(name, "owner");
  Given({{1067, 1}, {1082, 7}, {1031, 0}});
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 7);
  EXPECT_STREQ(name, "user");
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(h->object->SetJobOwner(7, "next"), 0);
  std::string trace;
  for (const std::string& line : s.sink.Texts()) trace += line + "\n";
  for (const char* detail : {"CQvDdmMorvick::SetJobOwner()", "CDrvQvBase::SetJobOwnerHJ25()"})
    EXPECT_NE(trace.find(detail), std::string::npos) << detail;
}

// The device options bring the print settings in line, in the stored items.
TEST_F(MorvickDevice, OptionsCorrectThePrintSettings) {
  RunDeviceCases({
      {"without the tray module",
       [](DeviceInfo& d) { d.sTrayModuleSelect = 2; }, 1,
       {{805, 0}, {265, 7}, {407, 1}, {408, 4}, {409, 1}, {4102, 9}}, {},
       {{265, 3}, {407, 3}, {408, 4}, {409, 3}, {4102, 9}}},
      {"without the tray module, a tray absent", [](DeviceInfo& d) { d.sTrayModuleSelect = 2; }, 1,
       {{265, 3}}, {}, {{265, 3}, {409, kAbsent}}},
      {"with the tray module", [](DeviceInfo& d) { d.sTrayModuleSelect = 3; }, 1, {{265, 3}, {407, 3}}, {},
       {{265, 3}, {407, 3}}},
      {"colour restricted", [](DeviceInfo& d) { d.sRestrictColorMode = 1; }, 1,
       {{1106, 1}, {270, 1}, {293, 2}, {977, 0}}, {}, {{270, 0}, {293, 3}, {977, 1}}},
      {"without the RAM disk a fax print type too", [](DeviceInfo& d) { d.sRAMDisk = 2; }, 1, {{334, 0}}, {},
       {{334, 5}, {1429, 1}}},
      {"without the RAM disk a sample print", [](DeviceInfo& d) { d.sRAMDisk = 2; }, 1, {{334, 0}}, {},
       {{334, 2}, {1429, 1}}},
      {"with the RAM disk and a user name", [](DeviceInfo& d) { Put(d, 774, 25, "ito"); }, 1, {{334, 2}}, {},
       {{334, 2}, {1429, 1}}},
      {"with the RAM disk, no user name", [](DeviceInfo& d) { Put(d, 774, 25, ""); }, 1, {{334, 0}}, {},
       {{334, 1}, {1429, 1}}},
      {"no user name, fax kept", [](DeviceInfo& d) { Put(d, 774, 25, ""); }, 1, {{334, 5}}, {},
       {{334, 5}, {1429, 1}}},
  });
}

}  // namespace

namespace {

// Neither the new passwords nor their stored forms reach the trace, the first pair's included.
TEST_F(MorvickDevice, PasswordsReachNoTrace) {
  StartItems();
  SetText(1063, "stored-zero");
  SetText(1064, "stored-two");
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  std::memset(d->text1746, 0, sizeof d->text1746);
  std::memset(d->text715, 0, sizeof d->text715);
  lstrcpynA(d->text1746, "first-pw", sizeof d->text1746);
  lstrcpynA(d->text715, "fresh-pw", sizeof d->text715);
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(h->object->SetDeviceInfo(d), 1);
  EXPECT_EQ(h->object->GetDeviceInfo(d), 1);
  EXPECT_EQ(TextAt(d, 838, 17), "stored-two");
  qvPAPI_DestroyDevice(d);
  for (const std::string& t : s.sink.Texts())
    for (const char* secret : {"stored-zero", "stored-two", "first-pw", "fresh-pw"})
      EXPECT_EQ(t.find(secret), std::string::npos) << t;
  EXPECT_EQ(Text(36865), "first-pw");
  EXPECT_EQ(Text(36867), "fresh-pw");
}

}  // namespace
