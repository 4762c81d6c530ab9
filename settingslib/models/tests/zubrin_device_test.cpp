// CQvDdmZubrin: margins by paper name, user-defined paper, the job owner, the print status record and the device
// record read and written back.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/zubrin_drivers.h"
#include "settingslib/models/tests/zubrin_items.h"
#include "settingslib/models/zubrin/zubrin.h"

extern "C" {
int qvPAPI_GetJobOwner(const char*, int*, char*, DWORD);
}

namespace {

using namespace modeltest;

// The printer items with the device record's items: options and accounts off, texts and passwords empty.
void DeviceItems() {
  // The base items go in first, so for an id that both lists touch, the value set below is the one
  // that stays.
  ZubrinItems();
  for (DWORD id : {811u,  812u,  1026u, 1028u, 1031u, 1037u, 1042u, 1050u, 1055u, 1067u, 1068u, 1069u, 1072u,
                   1073u, 1074u, 1075u, 1076u, 1077u, 1082u, 1087u, 1107u, 1108u, 9491u})
    SetInt(id, 0);
  for (DWORD id : {1025u, 1033u, 1034u, 1051u, 1052u, 1054u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u, 1083u,
                   1084u, 1085u, 1086u, 1117u, 1118u, 1119u})
    SetText(id, "");
  // Password items are stored with the write-only class, and the tests below pass the same class
  // when they set one. Each id is one half of a pair with a stored form: 36865 with 1063, 36867
  // with 1065, 36866 with 1064, 36870 with 1085 and 36871 with 1086. The second password is 36867
  // and the third 36866, so the ids do not follow the order of the pairs.
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
}

// The cast makes the offset count bytes, and the caller keeps offset and field size inside the
// record. Addressing fields by number checks the record's layout as well as its values.
char* At(DeviceInfo& d, size_t offset) { return reinterpret_cast<char*>(&d) + offset; }

// A record text field of `size` bytes holding `value` (cut at the field's end, so a value as long as the field
// has no zero inside it).
void Put(DeviceInfo& d, size_t offset, size_t size, const std::string& value) {
  // Clearing the whole field gives a shorter value its closing zero and removes what an earlier
  // read left there: "Sato" in 36 bytes is followed by 32 zeros.
  std::memset(At(d, offset), 0, size);
  // The smaller length keeps the copy inside the field. 33 characters in a 36-byte field leave
  // three zeros and so test a length limit; 36 characters leave none and test how the end is
  // found.
  std::memcpy(At(d, offset), value.data(), std::min(value.size(), size));
}

// Every test starts from one driver and version. DeviceItems is handed over as a function, so a
// test gets fresh items when it starts them and its rows name just the items that matter.
class ZubrinDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::ZubrinDriverName(), "6.9.0.6", DeviceItems); }
  // User paper n as the spooler keeps it, edges in 0.1 mm.
  void AddUserPaper(int n, LONG longEdge, LONG shortEdge) {
    HANDLE p = nullptr;
    // AddFormW needs a handle with the right to administer the printer, which PRINTER_ALL_ACCESS
    // includes.
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
    // The number is part of the form's name, and a paper word such as "User7" finds its form by
    // that number.
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // FORM_INFO_1W counts thousandths of a millimetre, hence the factor 100: 1480 becomes 148000,
    // which is 148.0 mm. The width stands first in the size, so the short edge goes there, and the
    // printable area covers the whole sheet. The structure holds a pointer to the text, so `name`
    // has to live until AddFormW returns.
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(p);
  }
};

// Margins against the paper's width (left and right) and length (top and bottom), each within 0 to 500; user
// papers through their current edges.
TEST_F(ZubrinDevice, MarginsByPaperName) {
  // User paper 7 is 148.0 mm long and 90.0 mm wide; the User7 rows below are measured against
  // these edges.
  AddUserPaper(7, 1480, 900);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmZubrin>(), nullptr);
  // Margins stand as left, top, right, bottom in 0.1 mm, and left plus right must stay below the
  // width. Monarch is 984 wide, so 492 + 492 is refused; You3 is 980 wide, so 490 + 489 passes and
  // 490 + 490 does not; User7 is 900 wide, so 449 + 450 passes. The 501 on A4 breaks the limit of
  // 500 although the width has room. Case in names does not matter, and an unknown name gets 0
  // even with zero margins.
  RunMarginCases({
      {"a4", {50, 50, 50, 50}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A4", {0, 0, 0, -1}, 0},
      {"A1", {500, 500, 500, 500}, 1},
      {"JENVCHOU4", {450, 0, 450, 0}, 0},
      {"JENVCHOU4", {449, 0, 450, 0}, 1},
      {"Monarch", {0, 500, 0, 500}, 1},
      {"Monarch", {492, 0, 492, 0}, 0},
      {"You3", {490, 0, 489, 0}, 1},
      {"You3", {490, 0, 490, 0}, 0},
      {"5.5X8.5", {0, 0, 0, 0}, 1},
      {"OhhukuHagakiYoko", {0, 0, 0, 0}, 1},
      {"JENVKAKU6", {0, 0, 0, 0}, 1},
      {"You4", {0, 0, 0, 0}, 1},
      {"user7", {450, 0, 450, 0}, 0},
      {"User7", {449, 500, 450, 500}, 1},
      {"User6", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
      {"User0", {0, 0, 0, 0}, 0},
      {"", {0, 0, 0, 0}, 0},
      {"Letter", {0, 0, 0, 0}, 0},
      {"SameAsPaperSize", {0, 0, 0, 0}, 0},
  });
}

// Length 127.0 to 355.0 mm by width 77.0 to 215.0 mm (5.00 to 13.98 by 3.03 to 8.46 inches for any other unit),
// the length not below the width; the numbered form is always refused.
TEST_F(ZubrinDevice, UserPaperWindow) {
  // Rows give the long edge, the short edge, the unit and the answer. 1300 by 1400 is refused only
  // for its order, since each edge lies in its own range. Unit 3 is measured like unit 2: 1398 by
  // 846 passes, while 3550 by 2150, the greatest size in unit 1, does not.
  RunUserFormsHJVer6(
      {
          {1270, 770, 1, true},   {3550, 2150, 1, true},  {1269, 770, 1, false}, {3551, 770, 1, false},
          {1300, 769, 1, false},  {2200, 2151, 1, false}, {1300, 1400, 1, false}, {1398, 846, 2, true},
          {500, 303, 2, true},    {1399, 846, 2, false},  {1398, 847, 2, false}, {499, 303, 2, false},
          {500, 302, 2, false},   {1398, 846, 3, true},   {3550, 2150, 3, false},
      },
      true);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The table above accepts these edges with unit 3, so the 0 does not come from the size window.
  EXPECT_EQ(h->object->SetForm_HJVer6(1398, 846, "Paper", 3, 0), 0);  // the base refuses the unit
  // 2000 by 1000 lies well inside the window of unit 1, so the size cannot be the reason for the
  // 0.
  EXPECT_EQ(h->object->SetForm(1, 2000, 1000, "Paper", 1), 0);
}

TEST_F(ZubrinDevice, JobOwner) {
  // Rows give items, texts, result, mode and name. Item 1067 chooses the source: at 0 the owner
  // comes from 1031 and 1025, at 1 from 1082 and 1054, which is why the third row answers "Sato"
  // although 1025 holds "Tanaka". A stored mode of 0 is answered as 1 with an empty name, even
  // while a name is stored. The 3 makes the call fail, with the mode at -1.
  RunJobOwners({
      {{{1031, 7}}, {{1025, "Tanaka"}}, 1, 7, "Tanaka"},
      {{{1031, 0}}, {{1025, "Tanaka"}}, 1, 1, ""},
      {{{1067, 1}, {1082, 7}}, {{1054, "Sato"}, {1025, "Tanaka"}}, 1, 7, "Sato"},
      {{{1031, 3}}, {{1025, "Tanaka"}}, 0, -1, ""},
  });

  // Both operations forward to the newer job-owner operations.
  StartItems();
  // The sink has to exist before the calls whose lines it collects.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  int mode = 0;
  // Room for 32 characters and the closing zero.
  char name[33] = {};
  h->object->GetJobOwner(&mode, name);
  h->object->SetJobOwner(7, "Sato");
  std::string trace;
  // The line break keeps a name from matching across the join of two lines.
  for (const std::string& line : s.sink.Texts()) trace += line + "\n";
  // The class's entry and the base's entry must both appear for each operation, which shows the
  // forwarding; their order is not checked.
  for (const char* detail : {"CQvDdmZubrin::GetJobOwner()", "CDrvQvBase::GetJobOwnerHJ25()",
                             "CQvDdmZubrin::SetJobOwner()", "CDrvQvBase::SetJobOwnerHJ25()"})
    EXPECT_NE(trace.find(detail), std::string::npos) << detail;
}

// Each field through its table (a value without a row: 0), pairs of items, and the values taken as they are.
TEST_F(ZubrinDevice, StatusFields) {
  // Rows give the items, the byte offset of a 16-bit field and the value expected there. Item 500
  // at 0 reads 2, so "off" and a value without a row, which reads 0, stay apart. Item 8198 runs
  // the other way, 0 giving 1. Two items can form one key: 334 at 0 with 336 at 1 gives 7, while 1
  // with 1 has no row and gives 0. Fields 16 and 18 draw on the same two items, so 295 and 264
  // both at 2 give 3 in each.
  RunStatusFields({
      {{{295, 2}, {264, 2}}, 16, 3},
      {{{295, 2}, {264, 2}}, 18, 3},
      {{{295, 1}, {264, 6}}, 16, 1},
      {{{295, 9}, {264, 4}}, 18, 21},
      {{{295, 32}, {264, 6}}, 16, 19},
      {{{295, 3}, {264, 3}}, 16, 0},
      {{{270, 7}}, 98, 4},
      {{{270, 0}}, 98, 3},
      {{{270, 2}}, 98, 1},
      {{{270, 10}}, 98, 0},
      {{{334, 0}, {336, 1}}, 70, 7},
      {{{334, 5}, {336, 0}}, 70, 6},
      {{{334, 1}, {336, 1}}, 70, 0},
      {{{293, 3}, {8201, 1}}, 104, 2},
      {{{293, 2}, {8201, 0}}, 104, 1},
      {{{293, 3}, {8201, 0}}, 104, 0},
      {{{488, 1}, {8197, 2}}, 224, 1},
      {{{488, 0}, {8197, 0}}, 224, 2},
      {{{488, 1}, {8197, 1}}, 224, 0},
      {{{500, 0}}, 228, 2},
      {{{404, 1}}, 252, 1},
      {{{405, 0}}, 254, 2},
      {{{406, 1}}, 256, 1},
      {{{407, 283}}, 258, 8},
      {{{408, 5}}, 260, 0},
      {{{409, 264}}, 262, 21},
      {{{4111, 1}}, 1048, 2},
      {{{505, 1}}, 1052, 1},
      {{{553, 3}}, 1062, 4},
      {{{553, 4}}, 1062, 0},
      {{{554, 0}}, 1080, 2},
      {{{963, 1}}, 1086, 1},
      {{{968, 0}}, 1088, 2},
      {{{4114, 24}}, 1090, 6},
      {{{4114, 7}}, 1090, 0},
      {{{4116, 11}}, 1112, 9},
      {{{4116, 261}}, 1112, 4},
      {{{4118, 5}}, 1114, 6},
      {{{4115, 18}}, 1116, 19},
      {{{4115, 19}}, 1116, 0},
      {{{4123, 2}}, 1142, 3},
      {{{979, 1}}, 1162, 1},
      {{{8193, 0}}, 1164, 2},
      {{{8198, 0}}, 1166, 1},
      {{{8194, 1}}, 1168, 1},
      {{{977, 0}}, 1170, 2},
      {{{8196, 1}}, 1172, 1},
      {{{8229, 1}}, 1180, 1},
      {{{8235, 0}}, 1182, 2},
      {{{8242, 3}}, 1186, 4},
      {{{8240, 5}}, 1188, 6},
      {{{8241, 1}}, 1190, 2},
      {{{8241, 2}}, 1190, 0},
      {{{8277, 2}}, 1192, 3},
  });
}

// The insert positions as they are and how many of them hold a page; the scales as 32-bit values; the
// features this model lacks at 0 whatever the items say.
TEST_F(ZubrinDevice, StatusPositionsScalesAndMissingFeatures) {
  // The count of positions holding a page (264) and the positions from 266 on.
  RunStatusRecords({
      {"two positions", {{415, 3}, {416, 5}}, {{264, 2}, {266, 3}, {268, 5}, {270, 0}}},
      {"one position", {{415, 1}, {434, 999}}, {{264, 1}, {266, 1}}},
      {"a negative position and a wide one", {{415, -3}, {416, 0x10002}}, {{264, 1}, {266, -3}, {268, 2}}},
  });

  // The items after the two scales are all non-zero, so a 0 in the record cannot come from an
  // empty item. The 70000 is more than 16 bits hold: cut to a SHORT it would read 70000 - 65536 =
  // 4464.
  const PrintStatus s = Status({{8230, 150},
                                {8231, 70000},
                                {320, 1},
                                {336, 1},
                                {331, 1},
                                {328, 1},
                                {481, 1},
                                {4124, 5},
                                {4099, 1},
                                {497, 1},
                                {8232, 1}});
  LONG vertical = 0, horizontal = 0, pages = -1;
  std::memcpy(&vertical, reinterpret_cast<const BYTE*>(&s) + 2880, 4);
  std::memcpy(&horizontal, reinterpret_cast<const BYTE*>(&s) + 2884, 4);
  std::memcpy(&pages, reinterpret_cast<const BYTE*>(&s) + 2876, 4);
  EXPECT_EQ(vertical, 150);
  EXPECT_EQ(horizontal, 70000);
  EXPECT_EQ(pages, 0);
  // One check serves every offset, so the offset is added to the message to tell which field
  // failed.
  for (size_t offset : {32, 52, 64, 66, 68, 88, 90, 92, 94, 190, 192, 194, 196, 198, 200, 208, 236, 340, 354, 356,
                        1138, 1176})
    EXPECT_EQ(Word(&s, offset), 0) << offset;
}

// Options always fitted or never fitted whatever the items say, the account fields through their tables, and
// the texts cut to their fields.
TEST_F(ZubrinDevice, DeviceRecordRead) {
  const std::vector<BYTE> d = Device(
      {{1031, 7}, {1037, 5}, {805, 1},  {1067, 1}, {1068, 0},   {1074, 1}, {1077, 0}, {1087, 1}, {1082, 0},
       {1106, 1}, {1108, 2}, {811, 12}, {812, 1},  {9491, 0},  {1055, 2}, {775, 0},  {771, 0},
       {773, 1}, {780, 1}, {803, 2}, {785, 1}},
      {{1063, "pair-1"},
       {1070, std::string(40, 'a')},
       {1083, "t1083"},
       {1119, std::string(70, 'z')},
       {1085, "pair-4"},
       {1065, "pair-2"},
       {1034, "short-1"}});
  // From here on the bytes are read through a bare pointer, so an empty result has to end the
  // test.
  ASSERT_FALSE(d.empty());
  // Several codes are one above their item: 1031 at 7 reads 8 at offset 328, and 1037 at 5 reads 6
  // at 340. Others have their own table, as 805 at 1, which reads 3 at 902, while 811 at 12
  // reaches 958 unchanged.
  const std::pair<size_t, SHORT> words[] = {
      {270, 1},  {272, 1},  {290, 1}, {328, 8}, {340, 6},  {902, 3},  {910, 2},  {912, 1},  {916, 1},
      {926, 2},  {928, 2},  {930, 2}, {952, 1}, {956, 3},  {958, 12}, {960, 2},  {1014, 2}, {400, 3},
      {282, 0},  {276, 0},  {772, 0}, {386, 0},
  };
  for (const auto& [offset, value] : words) EXPECT_EQ(Word(d.data(), offset), value) << offset;
  EXPECT_EQ(TextAt(d.data(), 804, 17), "pair-1");
  // The field has 34 bytes, so 33 of the 40 characters stay and the last byte is the closing zero.
  // The 65-byte field below keeps 64 of 70 in the same way.
  EXPECT_EQ(TextAt(d.data(), 1368, 34), std::string(33, 'a'));
  EXPECT_EQ(TextAt(d.data(), 1402, 26), "t1083");
  EXPECT_EQ(TextAt(d.data(), 2662, 65), std::string(64, 'z'));
  EXPECT_EQ(TextAt(d.data(), 1442, 18), "pair-4");
  EXPECT_EQ(TextAt(d.data(), 2274, 129), "pair-2");
  // The first password's field is filled from item 1034, not from the password item 36865. The
  // update later compares the field with this text to tell a new password from one left alone.
  EXPECT_EQ(TextAt(d.data(), 1746, 13), "short-1");

  // One step past the values used above: 811 at 13 and 805 at 2 have no row and read 0.
  const std::vector<BYTE> beyond = Device({{811, 13}, {805, 2}});
  ASSERT_FALSE(beyond.empty());
  EXPECT_EQ(Word(beyond.data(), 958), 0);
  EXPECT_EQ(Word(beyond.data(), 902), 0);
}

// The record as read, with the change applied: fields through their tables (a value without a row writes
// nothing), texts within their limits and measured inside their fields, and the five password pairs.
TEST_F(ZubrinDevice, DeviceRecordWritten) {
  // Some cases hold these strings by reference, so they must live until RunDeviceCases returns.
  const std::string s32(32, 'o'), s33(33, 'o'), s64(64, 'x');
  // A case gives its name, the change, the result, the items and texts expected afterwards and,
  // last, items to start from. sTrayModuleSelect at 3 turns 805 from 0 to 1 and 2 gives 0; 5 has
  // no row, so 805 stays at 1 and the call still succeeds. A text over its limit, in contrast,
  // fails the whole call.
  RunDeviceCases(
      {
          {"tray module fitted", [](DeviceInfo& d) { d.sTrayModuleSelect = 3; }, 1, {{805, 1}}, {}, {{805, 0}}},
          {"tray module absent", [](DeviceInfo& d) { d.sTrayModuleSelect = 2; }, 1, {{805, 0}}},
          {"tray module without a row", [](DeviceInfo& d) { d.sTrayModuleSelect = 5; }, 1, {{805, 1}}},
          {"password length 12", [](DeviceInfo& d) { d.sMinLengthPassword = 12; }, 1, {{811, 12}}},
          {"password length 0", [](DeviceInfo& d) { d.sMinLengthPassword = 0; }, 1, {{811, 0}}},
          {"password length 13", [](DeviceInfo& d) { d.sMinLengthPassword = 13; }, 1, {{811, 6}}},
          {"job owner modes",
           [](DeviceInfo& d) {
             // Code 8 is stored as 7, the step the read makes the other way.
             d.sJobOwner = 8;
             d.sJobOwnerUser = 8;
             // Each mode has its own name field: offset 416 goes to item 1025 and offset 679 to
             // item 1054.
             Put(d, 416, 36, "Tanaka");
             Put(d, 679, 36, "Sato");
           },
           1, {{1031, 7}, {1082, 7}}, {{1025, "Tanaka"}, {1054, "Sato"}}},
          {"job owner modes without names, nothing saved",
           [](DeviceInfo& d) {
             // These are the modes of the case above with their names left empty; the call then
             // fails as a whole and both items stay at 0.
             d.sJobOwner = 8;
             d.sJobOwnerUser = 8;
           },
           0, {{1031, 0}, {1082, 0}}},
          {"accounts and options",
           [](DeviceInfo& d) {
             d.sAppLink = 1;
             d.sMetafileSpooling = 1;
             // Choices are stored one below their code, so 6 becomes 5 in item 1037, and the 3 of
             // sCopyDefaultSource becomes 2 in 1055. The switches set to 1 are stored as 1.
             d.sSubstTray = 6;
             d.sHeaderPrintSetting = 1;
             d.sCopyDefaultSource = 3;
             // Code 2 sets item 1067 to 1, the item that moves the job owner to 1082 and 1054 in
             // the JobOwner test.
             d.sAccountMode = 2;
             d.sAccountIDAsteriskAdmin = 1;
             d.sUserIDType = 2;
             d.sDefaultJBAType = 3;
             d.sCustomizeUserPrompt = 2;
             d.sRemoveAppNameFromDocName = 1;
           },
           1,
           {{1028, 1}, {1026, 1}, {1037, 5}, {1042, 1}, {1055, 2}, {1067, 1}, {1076, 1}, {1087, 1}, {1108, 2},
            {812, 1}, {9491, 1}}},
          {"owner name of 32", [&](DeviceInfo& d) { Put(d, 416, 36, s32); }, 1, {}, {{1025, s32}}},
          {"owner name of 33, nothing saved",
           [&](DeviceInfo& d) {
             // 33 characters still leave a zero in the 36-byte field, so only the limit of 32 can
             // refuse them.
             Put(d, 416, 36, s33);
             // Alone, this change would succeed and set 805 to 0. That 805 keeps its 1 shows the
             // names are checked before this item is saved.
             d.sTrayModuleSelect = 2;
           },
           0, {{805, 1}}, {{1025, ""}}},
          {"owner name unterminated", [&](DeviceInfo& d) { Put(d, 679, 36, std::string(36, 'u')); }, 0, {},
           {{1054, ""}}},
          {"mail address of 128", [](DeviceInfo& d) { Put(d, 550, 129, std::string(128, 'm')); }, 1, {},
           {{1051, std::string(128, 'm')}}},
          {"mail address unterminated", [](DeviceInfo& d) { Put(d, 550, 129, std::string(129, 'm')); }, 0},
          {"user name of 24", [](DeviceInfo& d) { Put(d, 774, 25, std::string(24, 'c')); }, 1, {},
           {{1033, std::string(24, 'c')}}},
          {"user name unterminated", [](DeviceInfo& d) { Put(d, 774, 25, std::string(25, 'c')); }, 0},
          {"device texts at their limits",
           [&](DeviceInfo& d) {
             // The limit is not always the field less its zero: the 34-byte fields take 32
             // characters and the 26-byte ones 24, but the 65-byte ones take all 64.
             Put(d, 1368, 34, s32);
             Put(d, 1402, 26, std::string(24, 'b'));
             Put(d, 1460, 34, "t1071");
             Put(d, 1494, 26, "t1084");
             Put(d, 2532, 65, s64);
             Put(d, 2597, 65, "t1118");
             Put(d, 2662, 65, s64);
           },
           1, {},
           {{1070, s32}, {1083, std::string(24, 'b')}, {1071, "t1071"}, {1084, "t1084"}, {1117, s64},
            {1118, "t1118"}, {1119, s64}}},
          {"device text of 33", [&](DeviceInfo& d) { Put(d, 1460, 34, s33); }, 0, {}, {{1071, ""}}},
          {"device text of 25", [](DeviceInfo& d) { Put(d, 1494, 26, std::string(25, 'b')); }, 0},
          {"device text unterminated", [](DeviceInfo& d) { Put(d, 2597, 65, std::string(65, 'x')); }, 0, {},
           {{1118, ""}}},
          {"first password of 12", [](DeviceInfo& d) { Put(d, 1746, 13, "123456789012"); }, 1, {},
           {{36865, "123456789012"}}},
          {"first password unterminated", [](DeviceInfo& d) { Put(d, 1746, 13, "1234567890123"); }, 0, {},
           {{36865, "pw1"}}},
          {"second password of 128", [](DeviceInfo& d) { Put(d, 2016, 129, std::string(128, '2')); }, 1, {},
           {{36867, std::string(128, '2')}}},
          {"third password unterminated", [](DeviceInfo& d) { Put(d, 2145, 129, std::string(129, '3')); }, 0, {},
           {{36866, "pw3"}}},
          {"fourth password of 12", [](DeviceInfo& d) { Put(d, 1428, 14, "abcdefghijkl"); }, 1, {},
           {{36870, "abcdefghijkl"}}},
          {"fourth password of 13", [](DeviceInfo& d) { Put(d, 1428, 14, "abcdefghijklm"); }, 0, {},
           {{36870, "pw4"}}},
          {"fifth password of 13", [](DeviceInfo& d) { Put(d, 1520, 14, "abcdefghijklm"); }, 0, {},
           {{36871, "pw5"}}},
          {"stored forms", [](DeviceInfo& d) {
             // Just the stored forms are filled here. They are saved in 1064 and 1086, and the
             // blank password fields leave "pw3" and "pw5" in place.
             Put(d, 2403, 129, "form-3");
             Put(d, 1534, 18, "form-5");
           }, 1, {}, {{1064, "form-3"}, {36866, "pw3"}, {1086, "form-5"}, {36871, "pw5"}}},
          {"stored form unterminated", [](DeviceInfo& d) { Put(d, 1442, 18, std::string(18, 'f')); }, 0, {},
           {{1085, "was-4"}, {36870, "pw4"}}},
          {"pairs cleared", [](DeviceInfo&) {}, 1, {},
           {{36865, ""}, {1063, ""}, {1034, ""}, {36867, ""}, {1065, ""}, {1052, ""}, {36870, ""}, {1085, ""}}},
      },
      [] {
        // This is the 6 that a password length of 13 leaves untouched.
        SetInt(811, 6);
        // Pairs one, two and four start with stored texts, three and five without. Once blanked,
        // the first three differ from what was read and are cleared; the other two look unchanged
        // and keep their passwords.
        for (auto [id, text] : {std::pair<DWORD, const char*>{1063, "was-1"}, {1034, "short-1"}, {1065, "was-2"},
                                {1052, "short-2"}, {1085, "was-4"}})
          SetText(id, text);
        for (auto [id, pw] : {std::pair<DWORD, const char*>{36865, "pw1"}, {36866, "pw3"}, {36870, "pw4"},
                              {36871, "pw5"}})
          SetText(id, pw, kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        // Blanks both fields of all five pairs, so a case fills just those it is about. This has
        // to follow the read, whose texts are the measure of a change, and come before the case's
        // own change, which it would otherwise wipe out.
        for (auto [offset, size] : {std::pair<size_t, size_t>{1746, 13}, {804, 17}, {2016, 129}, {2274, 129},
                                    {2145, 129}, {2403, 129}, {1428, 14}, {1442, 18}, {1520, 14}, {1534, 18}})
          std::memset(At(d, offset), 0, size);
      });
}

// A record read and written back unchanged keeps every item, passwords included: the fields' tables agree
// both ways, and a pair that still holds what the record read back writes nothing.
TEST_F(ZubrinDevice, DeviceRecordRoundTrip) {
  StartItems();
  // The values need a row in both directions: 1031 at 7 goes out as 8 and must return as 7.
  Given({{1031, 7}, {1068, 1}, {1037, 3}, {1055, 1}, {805, 0}, {1067, 1}, {1069, 1}, {1072, 1},
         {1076, 1}, {1087, 1}, {1082, 7}, {1107, 1}, {1108, 2}, {811, 8}, {812, 2}, {9491, 1}});
  GivenTexts({{1025, "owner"}, {1054, "user"}, {1034, "short-1"}, {1065, "form-2"}, {1085, "form-4"},
              {1070, "t1070"}, {1119, "t1119"}});
  SetText(36866, "pw3", kDdmClassWriteOnlyText);
  // A copy is needed because the update writes into the same map; it is taken after the last item
  // is set.
  const std::map<DWORD, StoredItem> before = CMemoryItems::items;
  EXPECT_EQ(ApplyDevice([](DeviceInfo&) {}), 1);
  // Comparing raw bytes covers numbers, texts and passwords alike, and the id names the item that
  // changed.
  for (const auto& [id, item] : before) EXPECT_EQ(CMemoryItems::items[id].bytes, item.bytes) << id;
  EXPECT_EQ(Text(36866), "pw3");  // both texts of the third pair read back empty: unchanged
  EXPECT_EQ(Text(1065), "form-2");
  EXPECT_EQ(Text(1085), "form-4");
}

// Each field is traced by its record name before it is written; passwords and their stored forms never reach
// the trace.
TEST_F(ZubrinDevice, DeviceRecordTrace) {
  StartItems();
  GivenTexts({{1034, "secret-short"}, {1063, "secret-form-1"}, {1086, "secret-form-5"}});
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  DeviceInfo d{};
  // The read comes first so that the pairs left alone hold exactly what the update compares them
  // with.
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  EXPECT_EQ(TextAt(&d, 804, 17), "secret-form-1");
  // The fourth and second passwords are new, while the first pair stays as it was read.
  Put(d, 1428, 14, "secret-four");
  Put(d, 2016, 129, "secret-two");
  EXPECT_EQ(h->object->SetDeviceInfo(&d), 1);
  std::vector<std::string> fields;
  std::string trace;
  for (const std::string& t : s.sink.Texts()) {
    // Searching backwards from position 0 can match only at the start of the line. The prefix has
    // 8 characters, so the rest is the field's name.
    if (t.rfind("lpInfo->", 0) == 0) fields.push_back(t.substr(8));
    trace += t + "\n";
  }
  // The count is asserted because the checks below index into the list.
  ASSERT_EQ(fields.size(), 25u);
  EXPECT_EQ(fields.front(), "sJobOwner");
  EXPECT_EQ(fields[5], "sSendMail");
  EXPECT_EQ(fields.back(), "sRemoveAppNameFromDocName");
  // Three of these texts come from the stored items and two are the new passwords, so both
  // directions are covered.
  for (const char* secret : {"secret-short", "secret-form-1", "secret-form-5", "secret-four", "secret-two"})
    EXPECT_EQ(trace.find(secret), std::string::npos) << secret;
  // Shows that the trace did record the update; without it the missing secrets would prove
  // nothing.
  EXPECT_NE(trace.find("CQvDdmZubrin::SetDeviceInfo()"), std::string::npos);
  EXPECT_EQ(Text(36865), "");  // the first pair still holds what the record read back: no new password
  EXPECT_EQ(Text(36870), "secret-four");
  EXPECT_EQ(Text(36867), "secret-two");
}

}  // namespace
