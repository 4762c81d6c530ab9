// CQvDdmDrovask: the status record without the refused features, the device record read and applied with
// this model's tray modules, the tray reset by the fitted module, and margins by paper name.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/drovask_drivers.h"
#include "settingslib/models/drovask/drovask.h"
#include "settingslib/models/tests/drovask_items.h"

namespace {

using namespace modeltest;

void DeviceItems() {
  DrovaskItems();
  for (DWORD id : {811u,  812u,  1026u, 1028u, 1031u, 1037u, 1042u, 1050u, 1055u, 1067u, 1068u, 1069u, 1072u,
                   1073u, 1074u, 1075u, 1076u, 1077u, 1082u, 1087u, 1106u, 1107u, 1108u, 9491u})
    SetInt(id, 0);
  for (DWORD id : {1025u, 1033u, 1034u, 1051u, 1052u, 1054u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u, 1083u,
                   1084u, 1085u, 1086u, 1117u, 1118u, 1119u})
    SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
}

char* At(DeviceInfo& d, size_t offset) { return reinterpret_cast<char*>(&d) + offset; }
void Put(DeviceInfo& d, size_t offset, size_t size, const std::string& value) {
  std::memset(At(d, offset), 0, size);
  std::memcpy(At(d, offset), value.data(), std::min(value.size(), size));
}

class DrovaskDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::DrovaskDriverName(), "6.9.0.7", DeviceItems); }
  void AddUserPaper(int n, LONG longEdge, LONG shortEdge) {
    HANDLE p = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(p);
  }
};

// The features this model refuses read 0 whatever the driver holds; the black levels and the rest stay.
TEST_F(DrovaskDevice, StatusClearsTheRefusedFeatures) {
  std::vector<Item> given = {{457, 1}, {293, 3}, {8201, 1}, {390, 2}, {23, 1}, {286, 1}, {287, 1}, {288, 1},
                             {472, 1}, {473, 1}, {291, 3}, {493, 1}, {4104, 1}, {404, 1}};
  for (DWORD id = 278; id <= 281; ++id) given.push_back({id, 5});
  for (DWORD id = 392; id <= 400; ++id) given.push_back({id, 8});
  given.push_back({401, 16});
  const PrintStatus s = Status(given, {{289, "monitor.icc"}, {290, "image.icc"}});
  for (size_t offset : {100u, 104u, 106u, 108u, 118u, 120u, 122u, 124u, 136u, 138u, 140u, 144u, 146u, 148u,
                        152u, 154u, 156u, 182u, 184u, 186u, 188u, 206u, 320u, 908u})
    EXPECT_EQ(Word(&s, offset), 0) << offset;
  EXPECT_EQ(TextAt(&s, 520, 130), "");
  EXPECT_EQ(TextAt(&s, 650, 130), "");
  EXPECT_EQ(Word(&s, 252), 1);  // the front cover, as the Zubrin printer reports it
  const PrintStatus zero = Status({{401, 0}});
  EXPECT_NE(std::memcmp(reinterpret_cast<const BYTE*>(&s) + 134, reinterpret_cast<const BYTE*>(&zero) + 134, 2), 0)
      << "the black field of the low group is kept";
}

TEST_F(DrovaskDevice, DeviceRecordRead) {
  // The module code, no colour restriction, job owner 7.
  RunDeviceRecords({
      {"module 0", {{805, 0}, {1106, 1}, {1031, 7}}, {{902, 2}, {952, 0}, {328, 8}}},
      {"module 2", {{805, 2}, {1106, 1}, {1031, 7}}, {{902, 4}, {952, 0}, {328, 8}}},
      {"module 3", {{805, 3}, {1106, 1}, {1031, 7}}, {{902, 5}, {952, 0}, {328, 8}}},
      {"module 7", {{805, 7}, {1106, 1}, {1031, 7}}, {{902, 0}, {952, 0}, {328, 8}}},
  });
}

// The record as read, with the change applied; a refused update stores nothing of what it wrote first.
TEST_F(DrovaskDevice, DeviceRecordWritten) {
  const std::string s32(32, 'o'), s33(33, 'o');
  RunDeviceCases(
      {
          {"tray module 5", [](DeviceInfo& d) { d.sTrayModuleSelect = 5; }, 1, {{805, 3}}},
          {"tray module 6 leaves the item, the next field is written",
           [](DeviceInfo& d) {
             d.sTrayModuleSelect = 6;
             d.sAccountMode = 2;
           },
           1, {{805, 1}, {1067, 1}}},
          {"the colour restriction is not written", [](DeviceInfo& d) { d.sRestrictColorMode = 1; }, 1,
           {{1106, 0}}},
          {"owner name of 32", [&](DeviceInfo& d) { Put(d, 416, 36, s32); }, 1, {}, {{1025, s32}}},
          {"owner name of 33, nothing saved",
           [&](DeviceInfo& d) {
             d.sTrayModuleSelect = 2;
             Put(d, 416, 36, s33);
           },
           0, {{805, 1}}, {{1025, ""}}},
          {"owner name unterminated", [](DeviceInfo& d) { Put(d, 416, 36, std::string(36, 'u')); }, 0},
          {"user owner name of 32", [&](DeviceInfo& d) { Put(d, 679, 36, s32); }, 1, {}, {{1054, s32}}},
          {"user name of 8", [](DeviceInfo& d) { Put(d, 774, 25, "8bytes!!"); }, 1, {}, {{1033, "8bytes!!"}}},
          {"first password of 12", [](DeviceInfo& d) { Put(d, 1746, 13, "123456789012"); }, 1, {},
           {{36865, "123456789012"}}},
          {"first password of 13, nothing saved",
           [](DeviceInfo& d) {
             d.sAccountMode = 2;
             Put(d, 1746, 13, "1234567890123");
           },
           0, {{1067, 0}}, {{36865, "pw1"}}},
          {"second text of 13 with the first empty", [](DeviceInfo& d) { Put(d, 804, 17, "abcdefghijklm"); }, 1, {},
           {{1063, "abcdefghijklm"}, {36865, "pw1"}}},
          {"pair 4 both empty", [](DeviceInfo& d) { Put(d, 1520, 14, "five"); }, 1, {},
           {{36870, ""}, {1085, ""}, {36871, "five"}}},
          {"job owner by name without a name",
           [](DeviceInfo& d) { d.sJobOwner = 8; }, 0, {{1031, 0}}},
      },
      [] {
        SetText(1085, "was-4");
        for (auto [id, pw] : {std::pair<DWORD, const char*>{36865, "pw1"}, {36870, "pw4"}})
          SetText(id, pw, kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        for (auto [offset, size] : {std::pair<size_t, size_t>{1746, 13}, {804, 17}, {2016, 129}, {2274, 129},
                                    {2145, 129}, {2403, 129}, {1428, 14}, {1442, 18}, {1520, 14}, {1534, 18}})
          std::memset(At(d, offset), 0, size);
      });
}

// A refused update then a good one: only the second one's items are stored.
TEST_F(DrovaskDevice, RefusedThenAccepted) {
  StartItems();
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              d.sAccountMode = 2;
              Put(d, 774, 25, std::string(25, 'c'));
            }),
            0);
  EXPECT_EQ(Int(1067), 0);
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { d.sAccountPopUpAdmin = 2; }), 1);
  EXPECT_EQ(Int(1068), 1);
  EXPECT_EQ(Int(1067), 0);
  EXPECT_EQ(Text(1033), "");
}

// Trays the fitted module cannot serve go back to their defaults when the device record is applied.
TEST_F(DrovaskDevice, TraysFollowTheModule) {
  const auto module = [](SHORT m) { return [m](DeviceInfo& d) { d.sTrayModuleSelect = m; }; };
  RunDeviceCases({
      {"module 3", module(3), 1, {{805, 1}, {265, 3}, {407, 1}}, {}, {{265, 3}, {407, 2}}},
      {"module 2", module(2), 1, {{805, 0}, {265, 7}, {407, 1}, {408, 1}, {409, 1}, {4116, 0}}, {},
       {{265, 3}, {407, 2}, {408, 257}, {409, 3}, {4116, 2}}},
      {"module 4", module(4), 1, {{805, 2}, {265, 2}, {408, 1}, {4116, 0}}, {}, {{265, 2}, {408, 257}, {4116, 257}}},
      {"module 5", module(5), 1, {{805, 3}, {265, 257}, {407, 2}, {4116, 3}}, {},
       {{265, 257}, {407, 2}, {4116, 3}}},
      {"module 2, trays it serves", module(2), 1, {{805, 0}, {265, 4}, {407, 4}, {409, 1}}, {},
       {{265, 4}, {407, 4}, {409, 1}}},
      {"without one of the trays nothing is reset", module(2), 1, {{265, 3}}, {}, {{265, 3}, {4116, kAbsent}}},
  });
}

TEST_F(DrovaskDevice, MarginsByPaperName) {
  AddUserPaper(3, 1480, 900);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"Monarch", {500, 0, 500, 0}, 0},
      {"Monarch", {400, 0, 500, 0}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A4", {0, -1, 0, 0}, 0},
      {"You4", {0, 500, 0, 500}, 1},
      {"user3", {449, 0, 450, 0}, 1},
      {"User3", {450, 0, 450, 0}, 0},
      {"User4", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
      {"User0", {0, 0, 0, 0}, 0},
      {"User03", {449, 0, 450, 0}, 0},  // only the words "User1" to "User20"
      {"User3x", {449, 0, 450, 0}, 0},
  });
}

}  // namespace
