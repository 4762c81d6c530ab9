#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "settingslib/frame/records.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/tests/zgb_machine.h"
#include "settingslib/legacy/zgb/zgb_bits.h"
#include "settingslib/legacy/zgb/zgb_dm_fields.h"

namespace {

using zgbtest::Machine;
using zgbtest::Printer;

struct Handle {
  Machine machine;
  LegacyPrinterHandle* h = nullptr;
  bool nt;
  explicit Handle(const plat::MachineInfo& system, Printer p = {}) : machine(system), nt(system.platformId == 2) {
    machine.Add(p);
    h = LO_CreateDispatch(nullptr, "ZGB", 0);
  }
  ~Handle() {
    if (h) LO_DestroyDispatch(h);
  }
  LegacySettings& s() { return *AsLegacySettings(h->entry->settings); }
  DEVMODEA& pub() { return *reinterpret_cast<DEVMODEA*>(h->workDevmode); }
  void Field(const ZgbDmField& f, int v) {
    BYTE* p = f.At(h->workDevmode, nt);
    ASSERT_NE(p, nullptr);
    std::memcpy(p, &v, static_cast<size_t>(nt ? f.ntBytes : f.w95Bytes));
  }
  PrintStatus Status() {
    PrintStatus st{};
    std::memset(st.bytes, 0x55, sizeof st.bytes);  // the query zeroes the record first
    EXPECT_EQ(LO_GetStatusDispatch(h, &st), 1);
    return st;
  }
};

int At(const PrintStatus& st, size_t offset) {
  int16_t v = 0;
  std::memcpy(&v, st.bytes + offset, 2);
  return v;
}

// Pending settings show before Check and Update DEVMODE; after the block is cleared every field comes from the
// device mode. Paired fields carry the same value.
TEST(ZgbStatus, PendingSettingsThenTheDeviceMode) {
  for (const auto& system : {zgbtest::Xp(), zgbtest::Win98()}) {
    Printer p;
    p.position = 5;  // type 6, layout 300: its device mode keeps a job id
    Handle x(system, p);
    ASSERT_NE(x.h, nullptr);
    ASSERT_EQ(x.h->layoutCode, 300);
    x.pub().dmCopies = 1;
    x.pub().dmPrintQuality = 600;
    x.Field(zgbdm::kBindingMargin, 3);
    x.Field(zgbdm::kNup, 8);
    x.Field(zgbdm::kNupOrientation, 0);
    x.Field(zgbdm::kPaperType, 13);
    std::strcpy(reinterpret_cast<char*>(ZgbDmField{NT40GetDmField0x704Zgb2, W95GetDmField0x474Zgb2, 0, 0}.At(
                    x.h->workDevmode, x.nt)),
                "device-id");
    LegacySettings& s = x.s();
    s.copies = 5;
    SetChange(s, zgbbits::kCopies);
    s.paperType = 2;
    SetChange(s, zgbbits::kPaperType);
    s.jobId[0] = 0;
    SetChange(s, zgbbits::kJobId);
    s.collate = 2;
    SetChange(s, zgbbits::kCollate);
    PrintStatus st = x.Status();
    EXPECT_EQ(At(st, 26), 5);
    EXPECT_EQ(At(st, 62), 2);
    EXPECT_EQ(st.bytes[832], 0);
    EXPECT_EQ(At(st, 28), 2);
    EXPECT_EQ(At(st, 30), 2);
    EXPECT_EQ(At(st, 216), 3);
    EXPECT_EQ(At(st, 74), 6);  // binding margin 3 -> code 5 -> status 6
    EXPECT_EQ(At(st, 16), MapVeldLayoutCode(21));
    EXPECT_EQ(At(st, 18), At(st, 16));
    EXPECT_EQ(At(st, 12), 3);
    EXPECT_EQ(At(st, 230), 2);  // NT 4 always 2; Windows 95 from a clear bit 0
    EXPECT_EQ(At(st, 232), 2);
    EXPECT_EQ(st.bytes[9000], 0);
    // Both image-mode fields follow a pending ImageMode.
    x.s().imageMode = 1;
    SetChange(x.s(), zgbbits::kImageMode);
    st = x.Status();
    EXPECT_EQ(At(st, 232), 1);
    EXPECT_EQ(At(st, 230), x.nt ? 2 : 1);
    ClearLegacySettings(x.h->entry->settings);
    x.Field(zgbdm::kOptionBits, 0x02);
    x.pub().dmPrintQuality = 1200;
    st = x.Status();
    EXPECT_EQ(At(st, 232), 1);
    EXPECT_EQ(At(st, 26), 1);
    EXPECT_EQ(At(st, 62), 20);
    EXPECT_STREQ(reinterpret_cast<const char*>(st.bytes + 832), "device-id");
    EXPECT_EQ(At(st, 216), 0);
  }
}

// The colour balance is reported colour by colour (red of all, text, graphics, image, then green, then blue),
// as the device mode keeps it; a pending value shows in its own place.
TEST(ZgbStatus, ColourBalanceInTheDeviceModesOrder) {
  for (const auto& system : {zgbtest::Xp(), zgbtest::Win98()}) {
    Handle x(system);
    ASSERT_NE(x.h, nullptr);
    for (int k = 0; k < 12; ++k) x.Field(zgbdm::kColorBalance[k], 0);
    x.Field(zgbdm::kColorBalance[0], 7);  // red of all objects, from the device mode
    LegacySettings& s = x.s();
    s.colorBalance[3] = 10;  // TextColorRed
    SetChange(s, zgbbits::kColorBalance[3]);
    s.colorBalance[1] = 20;  // AllColorGreen
    SetChange(s, zgbbits::kColorBalance[1]);
    s.colorBalance[11] = 30;  // ImageColorBlue
    SetChange(s, zgbbits::kColorBalance[11]);
    PrintStatus st = x.Status();
    const size_t kBalance = 158;
    EXPECT_EQ(At(st, kBalance + 2 * 0), 7);
    EXPECT_EQ(At(st, kBalance + 2 * 1), 10);  // TextColorRed
    EXPECT_EQ(At(st, kBalance + 2 * 4), 20);  // AllColorGreen
    EXPECT_EQ(At(st, kBalance + 2 * 11), 30);
    for (int k : {2, 3, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(At(st, kBalance + 2 * static_cast<size_t>(k)), 0) << k;
  }
}

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// On NT 4 the profile file names come from the device mode's wide texts: a name longer than the record's
// 130 bytes in the ANSI code page is cut at whole characters, not lost.
TEST(ZgbStatus, LongProfileFileNamesAreCutAtWholeCharacters) {
  const std::u16string a(70, u'\u3042');  // 140 bytes in the ANSI code page
  const struct {
    std::u16string wide;
    std::string ansi;
  } cases[] = {
      {u"monitor.icm", "monitor.icm"},
      {a, Repeated("\x82\xa0", 64)},           // 64 whole characters, 128 bytes
      {u"x" + a, "x" + Repeated("\x82\xa0", 64)},  // 129 bytes
      {std::u16string(129, u'y'), std::string(129, 'y')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ansi.size());
    Handle x(zgbtest::Xp());
    ASSERT_NE(x.h, nullptr);
    for (BYTE* (*field)(void*) : {NT40GetDmField0xF2Zgb2, NT40GetDmField0x1FCZgb2}) {
      BYTE* at = field(x.h->workDevmode);
      ASSERT_NE(at, nullptr);
      std::memset(at, 0, 260);
      std::memcpy(at, c.wide.data(), c.wide.size() * 2);
    }
    const PrintStatus st = x.Status();
    for (size_t offset : {520u, 650u}) {
      std::string field(reinterpret_cast<const char*>(st.bytes + offset), 130);
      EXPECT_EQ(field, c.ansi + std::string(130 - c.ansi.size(), '\0')) << offset;
    }
  }
}

}  // namespace
