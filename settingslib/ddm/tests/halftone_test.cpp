#include <cstring>

#include <gtest/gtest.h>

#include "location_test_support.h"
#include "platform/spool/printerdata_calls.h"
#include "settingslib/ddm/ddm_halftone.h"
#include "settingslib/ddm/locations/ddm_locations.h"

using namespace ddmtest;

namespace {

HalftoneInfo Record(DWORD gamma, DWORD pattern, DWORD dpi) {
  HalftoneInfo r{};
  DefaultHalftoneInfo(&r, 0x204, 4055, "DAT_CurDevHTInfo600");
  r.redGamma = r.greenGamma = r.blueGamma = gamma;
  r.patternSize = pattern;
  r.devPelsDpi = dpi;
  r.alignmentWhite.Y = 9999;
  return r;
}

}  // namespace

TEST(HalftoneTest, DefaultRecordsByModelAndSystem) {
  struct Case {
    DWORD os;
    LONG model;
    const char* value;
    int ok;
    DWORD gamma;
  } cases[] = {
      {0x208, 4055, "DAT_CurDevHTInfo600", 1, 8500},  {0x202, 4054, "DAT_CurDevHTInfo1200", 1, 8500},
      {0x204, 4054, "DAT_CurDevHTInfo600", 1, 8500},  {0xA00, 4054, "DAT_CurDevHTInfo600", 1, 6500},
      {0xA00, 4054, "DAT_CurDevHTInfo1200", 1, 5500}, {0x202, -1, "DAT_CurDevHTInfo300", 1, 12000},
      {0x280, 4104, "DAT_CurDevHTInfo300", 1, 6000},  {0x204, 4085, "DAT_CurDevHTInfo300", 1, 11000},
      {0x104, 4055, "DAT_CurDevHTInfo600", 0, 0},     {0x201, 4055, "DAT_CurDevHTInfo600", 0, 0},
  };
  for (const Case& c : cases) {
    HalftoneInfo r;
    std::memset(&r, 0xCC, sizeof r);
    EXPECT_EQ(DefaultHalftoneInfo(&r, c.os, c.model, c.value), c.ok) << c.os << " " << c.model;
    EXPECT_EQ(r.redGamma, c.gamma);
    EXPECT_EQ(r.blueGamma, c.gamma);
    if (!c.ok) {
      EXPECT_EQ(r.flags, 0u);
    }
  }
  HalftoneInfo r;
  ASSERT_TRUE(DefaultHalftoneInfo(&r, 0xA00, 4055, ""));
  EXPECT_EQ(r.flags, 2u);
  EXPECT_EQ(r.patternSize, 7u);
  EXPECT_EQ(r.cyan.Y, 65534u);
  EXPECT_EQ(r.alignmentWhite.x, 3127u);
  EXPECT_EQ(r.alignmentWhite.Y, 10000u);
  EXPECT_EQ(r.magentaInCyanDye, 1648u);
  EXPECT_EQ(r.magentaInYellowDye, 129u);
}

TEST(HalftoneTest, ConversionBetweenSystems) {
  struct Case {
    DWORD from, to;
    LONG model;
    DWORD gamma, pattern, dpi;
    int ok;
    DWORD wantGamma, wantPattern, wantDpi;
  } cases[] = {
      {0x204, 0x208, 4055, 8500, 7, 600, 1, 8500, 7, 600},     // the old default becomes the new one
      {0x204, 0x208, 4055, 3000, 7, 0, 1, 3000, 7, 0},         // within the range
      {0x204, 0x208, 4055, 70000, 7, 0, 1, 65500, 7, 0},       // above it
      {0x204, 0x202, 4055, 8500, 16, 36000, 1, 11000, 7, 34678},
      {0x204, 0x202, 4055, 2000, 15, 600, 1, 2500, 15, 600},
      {0x204, 0x208, 4055, 8500, 16, 40000, 1, 8500, 16, 38768},
      {0x204, 0x208, 4055, 8500, 7, 50, 1, 8500, 7, 0},
      {0x204, 0x208, 4055, 8500, 7, 33100, 1, 8500, 7, 0},
      {0x204, 0x208, 4104, 65500, 7, 0, 1, 65000, 7, 0},
      {0x204, 0x208, -1, 10000, 7, 0, 1, 10000, 7, 0},
      {0x208, 0x280, 4069, 9500, 7, 0, 0, 9500, 7, 0},          // no row for 0x280
      {0x280, 0x208, 4069, 9500, 7, 0, 0, 9500, 7, 0},
  };
  for (const Case& c : cases) {
    HalftoneInfo r = Record(c.gamma, c.pattern, c.dpi);
    EXPECT_EQ(ConvertHalftoneInfo(&r, c.from, c.to, c.model, "DAT_CurDevHTInfo600"), c.ok)
        << c.from << ">" << c.to << " " << c.model << " " << c.gamma;
    EXPECT_EQ(r.redGamma, c.wantGamma) << c.gamma;
    EXPECT_EQ(r.greenGamma, r.redGamma);
    EXPECT_EQ(r.patternSize, c.wantPattern);
    EXPECT_EQ(r.devPelsDpi, c.wantDpi) << c.dpi;
    EXPECT_EQ(r.alignmentWhite.Y, 9999u);
  }
  HalftoneInfo same = Record(1234, 99, 5);
  EXPECT_TRUE(ConvertHalftoneInfo(&same, 0x208, 0x208, 4055, ""));
  EXPECT_EQ(same.redGamma, 1234u);
  EXPECT_EQ(same.patternSize, 99u);
  HalftoneInfo to9x = Record(8500, 7, 0);
  EXPECT_FALSE(ConvertHalftoneInfo(&to9x, 0x208, 0x104, 4055, ""));
  EXPECT_EQ(to9x.redGamma, 8500u);

  size_t rows = 0;
  for (const HalftoneGammaRow* r = HalftoneGammaTable(); r->osCode; ++r) ++rows;
  EXPECT_EQ(rows, 25u * 2 + 25u * 4 + 22u * 2);
}

TEST(HalftoneTest, LocationsReadDefaultsAndWriteConvertedRecords) {
  plat::testing::MachineFixture machine;
  SystemSwitch xp(machine, 2, 5, 1);
  machine.AddPrinter(DriverPrinter("H", catalogue::kFixtel42Pcl, "1.0.0.0"));
  DdmDataLocation l;
  l.number = 5;
  ASSERT_TRUE(LocateOemLanguageDriverDataNt("H", nullptr, nullptr, 0, &l));
  EXPECT_EQ(l.keyPath, "H");
  l.valueName = "4055";
  Loaded r;
  r.location = l;
  ASSERT_TRUE(l.readerWriter(0, &r.location, nullptr));
  ASSERT_EQ(r.location.size, 136);
  r.block.buffer.assign(138, 0);
  r.block.size = 136;
  ASSERT_TRUE(r.location.readerWriter(1, &r.location, &r.block));
  EXPECT_EQ(r.Dword(0), 0x208u);
  EXPECT_EQ(r.Dword(4 + 96), 8500u);

  struct Case {
    DWORD gamma, stored;
  } cases[] = {{8500, 8500}, {3000, 3000}, {70000, 65500}};
  for (const Case& c : cases) {
    HalftoneInfo rec = Record(c.gamma, 7, 0);
    DWORD code = 0x204;
    std::memcpy(r.data(), &code, 4);
    std::memcpy(r.data() + 4, &rec, sizeof rec);
    ASSERT_TRUE(r.Save());
    std::vector<BYTE> v = PrinterValue("H", "DAT_CurDevHTInfo600");
    ASSERT_EQ(v.size(), 132u);
    DWORD g = 0;
    std::memcpy(&g, v.data() + 96, 4);
    EXPECT_EQ(g, c.stored) << c.gamma;
  }
  // A stored record loads as stored; a bare record saves unchanged; other lengths fail.
  ASSERT_TRUE(r.location.readerWriter(1, &r.location, &r.block));
  EXPECT_EQ(r.Dword(4 + 96), 65500u);
  r.block.size = 132;
  r.data()[0] = 0x77;
  ASSERT_TRUE(r.Save());
  EXPECT_EQ(PrinterValue("H", "DAT_CurDevHTInfo600")[0], 0x77);
  r.block.size = 100;
  EXPECT_FALSE(r.Save());
  r.block.size = 136;
  r.location.valueName = "4069";
  std::memcpy(r.data(), DwordBytes(0x280).data(), 4);
  EXPECT_FALSE(r.Save());
}

// A load reads the record once, with room for its 132 bytes, into the block after the system code: a shorter
// value fills only its own bytes, a longer one fails the load, a missing one loads the default record.
TEST(HalftoneTest, LoadReadsTheRecordOnceWithRoomForIt) {
  plat::testing::MachineFixture machine;
  SystemSwitch xp(machine, 2, 5, 1);
  struct Case {
    size_t stored;  // 0: no value
    bool loaded;
    DWORD lastWord;  // the record's last field
  } cases[] = {{132, true, 0x61616161}, {100, true, 0xEEEEEEEE}, {133, false, 0xEEEEEEEE}, {0, true, 129}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::string printer = "H" + std::to_string(n++);
    auto setup = DriverPrinter(printer, catalogue::kFixtel42Pcl, "1.0.0.0");
    if (c.stored) setup.Data("DAT_CurDevHTInfo600", REG_BINARY, std::vector<BYTE>(c.stored, 0x61));
    machine.AddPrinter(setup);
    DdmDataLocation l;
    l.number = 5;
    ASSERT_TRUE(LocateOemLanguageDriverDataNt(printer.c_str(), nullptr, nullptr, 0, &l));
    l.valueName = "4055";
    DdmDataBlock b;
    b.buffer.assign(136, 0xEE);
    b.size = 136;
    const size_t before = plat::testing::PrinterDataReadSizes(u"DAT_CurDevHTInfo600").size();
    EXPECT_EQ(l.readerWriter(1, &l, &b), c.loaded ? 1 : 0);
    const std::vector<DWORD> reads = plat::testing::PrinterDataReadSizes(u"DAT_CurDevHTInfo600");
    EXPECT_EQ(std::vector<DWORD>(reads.begin() + static_cast<long>(before), reads.end()), std::vector<DWORD>{132});
    DWORD last = 0;
    std::memcpy(&last, b.buffer.data() + 4 + 128, 4);
    EXPECT_EQ(last, c.lastWord);
    EXPECT_EQ(b.buffer[103], c.stored >= 100 && c.loaded ? 0x61 : c.stored ? 0xEE : 0);
  }
}

TEST(HalftoneTest, MissingRecordOnWindows9xFailsTheLoad) {
  plat::testing::MachineFixture machine;
  SystemSwitch w98(machine, 1, 4, 10);
  machine.AddPrinter(DriverPrinter("H", catalogue::kFixtel42Pcl, "1.0.0.0"));
  Loaded l = LoadLocation(LocateOemLanguageDriverDataNt, "H", 38);
  EXPECT_TRUE(l.sized);
  EXPECT_FALSE(l.loaded);
}
