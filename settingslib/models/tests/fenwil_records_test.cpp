/*
 * Checks how driver items turn into the printer status and device records, and how an edited
 * device record is written back to the items. The read tests set the items first, fetch a record
 * and compare its fields, many of them by byte offset, so the record layout is pinned too. The
 * write test edits a record per case and compares the items afterwards. The last test writes a
 * record with tracing on and searches the trace for password texts.
 */
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/fenwil_drivers.h"
#include "settingslib/models/fenwil/fenwil.h"
#include "settingslib/models/tests/fenwil_items.h"

namespace {

using namespace modeltest;

// Both ends are included, so Zero(&s, 360, 831) looks at 472 bytes.
bool Zero(const void* record, size_t first, size_t last) {
  for (size_t i = first; i <= last; ++i)
    if (static_cast<const BYTE*>(record)[i]) return false;
  return true;
}

// A zero-ended text written into a record at a byte offset.
void PutText(void* record, size_t offset, const std::string& text) {
  // The extra byte carries the terminating zero: a text of 32 characters fills 33 bytes. The
  // caller must choose an offset and length that stay inside the record.
  std::memcpy(static_cast<char*>(record) + offset, text.c_str(), text.size() + 1);
}

class FenwilRecords : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::FenwilDriverName(), "2.6.0.10", FenwilItems); }

  PrintStatus Status(const std::vector<Item>& given) {
    FenwilItems();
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

TEST_F(FenwilRecords, StatusFields) {
  // A row holds the items, a byte offset and the word expected there. Most codes are translated,
  // as 407 at 257 giving 5, and a value without a row gives 0. Items 415 to 434 are copied to
  // consecutive words from offset 266, so 434 lands at 266 + 19 * 2 = 304. Offset 264 holds a
  // count, not a sum: the values 0, 1, 2 and 3 give 2.
  RunStatusFields({
      {{{404, 1}}, 252, 1},
      {{{405, 0}}, 254, 2},
      {{{407, 257}}, 258, 5},
      {{{408, 262}}, 260, 14},
      {{{409, 99}}, 262, 0},  // no row
      {{{415, 123}}, 266, 123},
      {{{434, 7}}, 304, 7},
      {{{498, 1}}, 342, 1},
      {{{4111, 1}}, 1048, 2},
      {{{506, 0}}, 1050, 2},
      {{{505, 1}}, 1052, 1},
      {{{4112, 2}}, 338, 1},
      {{{4112, 1}}, 338, 3},
      {{{497, 0}}, 340, 2},
      {{{445, 1}}, 346, 2},
      {{{4097, 6}}, 352, 7},
      {{{4098, 1}}, 354, 2},
      {{{4114, 24}}, 1090, 6},
      {{{4114, 7}}, 1090, 0},
      // The number of insert positions that hold a page.
      {{{415, 0}, {416, 1}, {417, 2}, {418, 3}}, 264, 2},
      {{{415, -3}, {420, 9999}}, 264, 1},
      {{}, 264, 0},
      // Features this model does not offer.
      {{{335, 1}}, 72, 0},
      {{{440, 1}}, 334, 0},
      {{{4100, 5}}, 900, 0},
      {{{4102, 3}}, 904, 0},
  });
}

TEST_F(FenwilRecords, StatusClearsWhatTheModelDoesNotOffer) {
  FenwilItems();
  SetText(347, "Confidential");
  PrintStatus s;
  // The fill makes a skipped field visible: it would read 0x5A5A, whereas in a zeroed record it
  // would pass unnoticed.
  std::memset(&s, 0x5A, sizeof s);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
  for (size_t at : {52u, 64u, 66u, 68u, 90u, 92u, 104u, 156u, 182u, 200u, 206u, 208u, 226u, 236u, 240u, 242u, 248u,
                    250u, 320u, 902u, 1056u, 1134u})
    EXPECT_EQ(Word(&s, at), 0) << at;
  EXPECT_TRUE(Zero(&s, 360, 831));
  EXPECT_TRUE(Zero(&s, 3598, 3624));
}

TEST_F(FenwilRecords, DeviceFieldsRead) {
  FenwilItems();
  // Several of these values differ from what the starting items hold, so the translated fields
  // below cannot match by default.
  Given({{807, 4}, {1031, 7}, {773, 0}, {1055, 0}, {1058, 2}, {1037, 5}, {1067, 1}, {1068, 0}, {1072, 1},
         {1069, 9}, {1087, 1}, {1082, 0}, {1106, 1}, {1107, 0}, {775, 0}, {771, 0}});
  SetText(1070, "seventy");
  SetText(1071, "seventy-one");
  SetText(1064, "stored-2");
  SetText(1065, "stored-1");
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  // Present whatever the items say.
  EXPECT_EQ(d->sDuplexUnit, 1);
  EXPECT_EQ(d->sDuplex, 1);
  EXPECT_EQ(d->sOffsetCatchTray, 1);
  EXPECT_EQ(d->sOffsetTray, 1);
  EXPECT_EQ(d->sHardDisk, 1);
  EXPECT_EQ(d->sStapleFinisher, 1);
  // Fields and items use different codes. Item 1067 at 1 reads as account mode 2, and 1037 at 5
  // reads as 6; the write test covers the opposite direction.
  EXPECT_EQ(d->sJobOwner, 8);
  EXPECT_EQ(d->sPunchFinisher, 2);
  EXPECT_EQ(d->sCopyDefaultSource, 2);
  EXPECT_EQ(d->sPanchHoleSetting, 4);
  EXPECT_EQ(d->sSubstTray, 6);
  EXPECT_EQ(d->sAccountMode, 2);
  EXPECT_EQ(d->sAccountPopUpAdmin, 1);
  EXPECT_EQ(d->sAccountBeforeSettingAdmin, 1);
  EXPECT_EQ(d->sAccountPopUpUser, 0);  // no row
  EXPECT_EQ(d->sUserIDType, 2);
  EXPECT_EQ(d->sJobOwnerUser, 2);
  EXPECT_EQ(d->sRestrictColorMode, 1);
  EXPECT_EQ(d->sEnableJBA, 2);
  EXPECT_EQ(TextAt(d, 1368, 34), "seventy");
  EXPECT_EQ(TextAt(d, 1460, 34), "seventy-one");
  // The stored texts are crossed: the lower item number, 1064, sits at the higher offset, 838, and
  // 1065 sits at 821.
  EXPECT_EQ(TextAt(d, 838, 17), "stored-2");
  EXPECT_EQ(TextAt(d, 821, 17), "stored-1");
  for (size_t at : {276u, 278u, 288u, 314u, 316u, 318u, 332u, 334u, 336u, 358u, 360u, 374u, 376u, 380u, 386u, 392u,
                    394u, 398u, 402u, 410u, 412u, 414u})
    EXPECT_EQ(Word(d, at), 0) << at;
  EXPECT_TRUE(Zero(d, 294, 303));
  EXPECT_TRUE(Zero(d, 764, 798));
  EXPECT_TRUE(Zero(d, 804, 820));
  EXPECT_TRUE(Zero(d, 1746, 1758));
  // The record came from qvPAPI_CreateDevice and has to be given back through its counterpart.
  qvPAPI_DestroyDevice(d);
}

TEST_F(FenwilRecords, DeviceRecordWritten) {
  // These are the longest texts accepted. The refusal cases add one character, 33 and 129 in all.
  const std::string n32(32, 'n'), n128(128, 'm');
  // A case holds an edit of the record, the expected result, then the number and text items
  // expected afterwards. Refused writes must leave everything as it was: the cases with an
  // overlong name or address also set sStapleFinisher to 2, yet expect 807 to stay 4. The two
  // lambdas at the end prepare the items and the record for the cases.
  RunDeviceCases(
      {
          {"unchanged record", [](DeviceInfo&) {}, 1, {{807, 4}, {773, 1}, {1058, 1}, {1037, 2}, {1068, 1}}},
          {"staple finisher", [](DeviceInfo& d) { d.sStapleFinisher = 2; }, 1, {{807, 0}}},
          {"a value without a row writes nothing", [](DeviceInfo& d) { d.sSubstTray = 5; }, 1, {{1037, 2}}},
          {"fields",
           [](DeviceInfo& d) {
             // The values are in the record's own codes: hole setting 4 becomes 1058 at 2, and
             // account mode 2 becomes 1067 at 1.
             d.sPanchHoleSetting = 4, d.sAccountMode = 2, d.sEnableJBA = 2, d.sBookletTray = 1, d.sSendMail = 2;
           },
           1, {{1058, 2}, {1067, 1}, {1107, 0}, {794, 1}, {1050, 0}}},
          {"texts at their limits",
           [&](DeviceInfo& d) {
             PutText(&d, 416, n32), PutText(&d, 550, n128), PutText(&d, 679, n32), PutText(&d, 1368, n32),
                 PutText(&d, 1460, n32);
           },
           1, {}, {{1025, n32}, {1051, n128}, {1054, n32}, {1070, n32}, {1071, n32}}},
          {"owner name over its limit", [&](DeviceInfo& d) { PutText(&d, 416, n32 + "n"), d.sStapleFinisher = 2; }, 0,
           {{807, 4}}, {{1025, ""}}},
          {"mail address over its limit", [&](DeviceInfo& d) { PutText(&d, 550, n128 + "m"), d.sStapleFinisher = 2; },
           0, {{807, 4}}, {{1051, ""}}},
          {"user owner name over its limit", [&](DeviceInfo& d) { PutText(&d, 679, n32 + "n"); }, 0, {}, {{1054, ""}}},
          {"last text over its limit", [&](DeviceInfo& d) { PutText(&d, 1460, n32 + "n"); }, 0, {}, {{1071, "was"}}},
          {"a text without its end", [](DeviceInfo& d) { std::memset(reinterpret_cast<char*>(&d) + 1368, 'x', 34); },
           0, {}, {{1070, "was"}}},
          {"both password texts empty", [](DeviceInfo&) {}, 1, {},
           {{36867, ""}, {1065, ""}, {1052, ""}, {36866, ""}, {1064, ""}, {1056, ""}}},
          {"password at its limit", [](DeviceInfo& d) { PutText(&d, 715, "123456789012"), PutText(&d, 821, "kept"); },
           1, {}, {{36867, "123456789012"}, {1065, "was-1"}}},
          {"password over its limit",
           [](DeviceInfo& d) { PutText(&d, 739, "1234567890123"), d.sStapleFinisher = 2; }, 0, {{807, 4}},
           {{36866, "pw"}}},
          {"stored form only", [](DeviceInfo& d) { PutText(&d, 838, "form-2"); }, 1, {},
           {{1064, "form-2"}, {36866, "pw"}, {1056, "was-2b"}}},
          {"a device rule refuses", [](DeviceInfo& d) { d.sBookletTray = 1, d.sPunchFinisher = 2; }, 0, {{794, 0}}},
      },
      [] {
        // Both finishers start fitted. The last case removes the punch unit while adding the
        // booklet tray, a pair the device rules refuse, so 794 stays 0.
        Given({{807, 4}, {773, 1}, {1058, 1}, {1037, 2}, {1068, 1}, {1067, 0}, {1107, 1}});
        for (DWORD id : {1025u, 1051u, 1054u}) SetText(id, "");
        for (DWORD id : {1070u, 1071u}) SetText(id, "was");
        // Distinct starting texts show what was kept and what was overwritten. A new password at
        // 715 replaces 36867 but leaves 1065 at "was-1", even with "kept" at 821. A stored form
        // alone at 838 replaces 1064 and leaves 36866 and 1056. With password and stored form both
        // empty, all six texts are emptied.
        SetText(1065, "was-1");
        SetText(1052, "was-1b");
        SetText(1064, "was-2");
        SetText(1056, "was-2b");
        SetText(36866, "pw", kDdmClassWriteOnlyText);
        SetText(36867, "pw-1", kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        // No password texts unless a case gives its own.
        for (size_t at : {715u, 739u}) std::memset(reinterpret_cast<char*>(&d) + at, 0, 24);
        // A record read from the items carries 1065 and 1064 at these offsets, so the case with
        // empty texts needs them cleared first.
        for (size_t at : {821u, 838u}) std::memset(reinterpret_cast<char*>(&d) + at, 0, 17);
      });
}

TEST_F(FenwilRecords, PasswordsReachNoTrace) {
  FenwilItems();
  SetText(1064, "stored-two");
  SetText(1065, "stored-one");
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  for (size_t at : {715u, 739u}) std::memset(reinterpret_cast<char*>(d) + at, 0, 24);
  // One password arrives as new text and the other only as its stored form, so both ways of
  // writing are traced.
  PutText(d, 715, "fresh-pw");
  PutText(d, 838, "form-two");
  // The sink is in place before Open, so the messages of opening and of writing are both
  // collected.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  // The write has to succeed, otherwise the search below could pass just because the passwords
  // were never handled.
  EXPECT_EQ(h->object->SetDeviceInfo(d), 1);
  qvPAPI_DestroyDevice(d);
  for (const std::string& t : s.sink.Texts())
    for (const char* secret : {"stored-two", "stored-one", "fresh-pw", "form-two"})
      EXPECT_EQ(t.find(secret), std::string::npos) << t;
}

}  // namespace
