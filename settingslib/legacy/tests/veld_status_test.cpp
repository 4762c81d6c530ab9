#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/frame/records.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/tests/veld_fixture.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld/veld_slots.h"
#include "settingslib/legacy/veld/veld_status.h"

using namespace veldtest;

namespace {

int16_t At(const BYTE* r, size_t offset) { return Get16(r + offset); }

// The printer's form count, after adding one form by name.
DWORD AddFormAndCount(const char* printer, const std::string& name) {
  HANDLE h = nullptr;
  if (!OpenPrinterA(printer, &h, nullptr)) return 0;
  FORM_INFO_1A form{};
  form.pName = const_cast<char*>(name.c_str());
  form.Size = {100000, 150000};
  form.ImageableArea = {0, 0, 100000, 150000};
  AddFormA(h, 1, reinterpret_cast<BYTE*>(&form));
  DWORD needed = 0, count = 0;
  EnumFormsA(h, 1, nullptr, 0, &needed, &count);
  std::vector<BYTE> buffer(needed ? needed : 1);
  EnumFormsA(h, 1, buffer.data(), needed, &needed, &count);
  ClosePrinter(h);
  return count;
}

}  // namespace

TEST(VeldStatus, PendingValuesWinOverTheDeviceMode) {
  Veld v(true);
  v.SetModel(3);
  v.PdWord(142, 0);  // the offset catch tray is installed
  auto* dm = reinterpret_cast<DEVMODEA*>(v.Dm());
  dm->dmOrientation = 1;
  dm->dmDefaultSource = 7;
  dm->dmCopies = 3;
  dm->dmPrintQuality = 600;
  ASSERT_EQ(NT40SetOrientationVeld(&v.e, v.Dm(), 2910, nullptr), 1);    // Land, pending
  ASSERT_EQ(NT40SetFitToOutPaperVeld(&v.e, v.Dm(), 2212, nullptr), 1);  // 2Up-Gyaku (3)
  ASSERT_EQ(NT40SetNupVeld(&v.e, v.Dm(), 2211, nullptr), 1);            // 2Up-Jun (2): Nup wins
  ASSERT_EQ(NT40SetOutBinVeld(&v.e, v.Dm(), 2022, nullptr), 1);         // FaceDownJOBOCT
  PrintStatus status{};
  ASSERT_EQ(NT40GetStatusVeld(&v.h, &status), 1);
  const BYTE* r = status.bytes;
  EXPECT_EQ(At(r, 10), 2);   // the pending orientation, not dmOrientation
  EXPECT_EQ(At(r, 16), 2);
  EXPECT_EQ(At(r, 18), 2);
  EXPECT_EQ(At(r, 32), 2);   // offset per job from the pending output bin
  EXPECT_EQ(At(r, 22), 14);  // FaceDown group
  EXPECT_EQ(At(r, 24), 1);   // automatic source from the device mode
  EXPECT_EQ(At(r, 26), 3);
  EXPECT_EQ(At(r, 216), 3);  // 600 dpi
  EXPECT_EQ(At(r, 14), 2);   // PageRotate: never on model 3
}

// The user-name size reads without the device mode's Gothic bit, whichever font is pending.
TEST(VeldStatus, UserNameSizeReadsWithoutTheFontBit) {
  Veld v(true);
  v.SetModel(3);
  BYTE* field = NT40GetDmPrintUserNameFontSizeVeld(v.Dm());
  ASSERT_NE(field, nullptr);
  const int16_t gothic100 = 0x4000 | 100;
  std::memcpy(field, &gothic100, 2);
  v.S().userNameFont = 2;  // Mincho, not yet in the device mode
  SetChange(v.S(), veldbits::kUserNameFont);
  PrintStatus status{};
  ASSERT_EQ(NT40GetStatusVeld(&v.h, &status), 1);
  EXPECT_EQ(At(status.bytes, 248), 2);
  EXPECT_EQ(At(status.bytes, 250), 100);
}

TEST(VeldStatus, PlainAndFormReadersFromTheDeviceMode) {
  Veld v(true);
  v.SetModel(3);
  // Staple position 1 with the layout's landscape bit: UpperLeftLAND (2), status 2.
  int16_t position = 1;
  std::memcpy(NT40GetDmStaplePositionVeld(v.Dm()), &position, 2);
  uint32_t flags = NT40GetLayoutFlagWordVeld() | 0x40 | 0x2000;  // collate, ClipVELD
  std::memcpy(NT40GetDmOutBinAt0x70Veld(v.Dm()), &flags, 4);
  BYTE grayMode = 1;
  std::memcpy(NT40GetDmGrayModeVeld(v.Dm()), &grayMode, 1);
  std::strcpy(reinterpret_cast<char*>(NT40GetDmField0x28EVeld(v.Dm())), "JOB7");
  PrintStatus plain{};
  ASSERT_EQ(NT40GetStatusVeld(&v.h, &plain), 1);
  std::vector<BYTE> form(1006, 0);
  ASSERT_EQ(NT40GetFormStatusVeld(&v.h, form.data()), 1);
  EXPECT_EQ(At(plain.bytes, 94), 0);  // the plain reader reports no staple on model 3
  EXPECT_EQ(At(form.data(), 94), 2);
  EXPECT_EQ(At(plain.bytes, 28), 1);
  EXPECT_EQ(At(form.data(), 360), 72);  // gray mode 1
  EXPECT_EQ(At(form.data(), 364), 1);   // ClipVELD
  EXPECT_STREQ(reinterpret_cast<const char*>(plain.bytes + 360 + 472), "JOB7");
  EXPECT_STREQ(reinterpret_cast<const char*>(form.data() + 388 + 472), "JOB7");
  // A pending JobID wins.
  ASSERT_EQ(NT40SetJobIDVeld(&v.e, v.Dm(), 0, "NEW"), 1);
  plain = PrintStatus{};
  ASSERT_EQ(NT40GetStatusVeld(&v.h, &plain), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(plain.bytes + 360 + 472), "NEW");
}

// A paper size that is no paper code reads back as the named form whose position it is; a form the printer
// lacks stands at one past the last form, where its setter puts it.
TEST(VeldStatus, PaperSizeReadsBackFormPositions) {
  Veld v(true);
  v.SetModel(3);
  const DWORD count = AddFormAndCount("Fax", plat::Utf16ToAnsi(u"封筒 COM10"));
  ASSERT_GT(count, 0u);
  const struct {
    int paperSize;
    int16_t status;
  } kCases[] = {
      {static_cast<int>(count), 25},      // 封筒 COM10, the last form
      {static_cast<int>(count) + 1, 26},  // 封筒 Monarch, not there
      {static_cast<int>(count) + 2, 0},   // no form's position
  };
  for (const auto& c : kCases) {
    reinterpret_cast<DEVMODEA*>(v.Dm())->dmPaperSize = static_cast<SHORT>(c.paperSize);
    PrintStatus status{};
    ASSERT_EQ(NT40GetStatusVeld(&v.h, &status), 1);
    EXPECT_EQ(At(status.bytes, 0), c.status) << c.paperSize;
  }
}

// Staple and punch report a status only for the codes of their own lists (staple 1-11, punch 1-7), pending or
// read back; any other code reports 0, on both generations.
TEST(VeldStatus, StapleAndPunchStatusOnlyForTheirOwnCodes) {
  const struct {
    int staple, punch;
    int16_t stapleStatus, punchStatus;
  } kCases[] = {
      {1, 1, 1, 1}, {2, 2, 2, 2}, {7, 7, 4, 4}, {8, 8, 5, 0}, {11, 9, 6, 0}, {12, 11, 0, 0}, {13, 12, 0, 0},
  };
  for (bool nt : {true, false}) {
    Veld v(nt);
    v.SetModel(14);
    for (const auto& c : kCases) {
      v.S().staple = static_cast<int16_t>(c.staple);
      v.S().punch = static_cast<int16_t>(c.punch);
      SetChange(v.S(), veldbits::kStaple);
      SetChange(v.S(), veldbits::kPunch);
      PrintStatus status{};
      ASSERT_EQ(nt ? NT40GetStatusVeld(&v.h, &status) : Win95GetStatusVeld(&v.h, &status), 1);
      EXPECT_EQ(At(status.bytes, 94), c.stapleStatus) << nt << " staple " << c.staple;
      EXPECT_EQ(At(status.bytes, 96), c.punchStatus) << nt << " punch " << c.punch;
    }
  }
}
