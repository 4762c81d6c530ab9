#include <gtest/gtest.h>

#include <tuple>

#include "ddm_test_support.h"
#include "settingslib/ddm/ddm_fonts.h"

namespace {

std::vector<BYTE> Ansi(std::initializer_list<const char*> names) {
  std::vector<BYTE> b;
  for (const char* n : names) {
    b.insert(b.end(), n, n + std::strlen(n));
    b.push_back(0);
  }
  b.push_back(0);
  return b;
}

std::vector<BYTE> Wide(std::initializer_list<const char16_t*> names) {
  std::vector<BYTE> b;
  for (const char16_t* n : names) {
    for (; *n; ++n) {
      b.push_back(static_cast<BYTE>(*n));
      b.push_back(static_cast<BYTE>(*n >> 8));
    }
    b.push_back(0);
    b.push_back(0);
  }
  b.push_back(0);
  b.push_back(0);
  return b;
}

void UseWindows98(plat::testing::MachineFixture& m) {
  plat::MachineInfo info;
  info.platformId = 1;
  info.major = 4;
  info.minor = 10;
  m.SetMachine(info);
}

}  // namespace

TEST(DdmFontSubst, AnsiTableRoundTripOnWindows9x) {
  plat::testing::MachineFixture m;
  UseWindows98(m);
  std::vector<BYTE> data = Ansi({"Arial", "Helvetica"});
  CFontSubstTable t("", data.data(), data.size(), false);
  ASSERT_EQ(t.entries().Count(), 1u);
  EXPECT_EQ(t.entries().At(0)->face(), "Arial");
  size_t size = 0;
  const BYTE* p = t.Pack(&size);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::vector<BYTE>(p, p + size), data);
  // A second pack gives the same bytes.
  size_t again = 0;
  EXPECT_EQ(t.Pack(&again), p);
  EXPECT_EQ(again, size);
}

TEST(DdmFontSubst, WideTableRoundTripOnNt) {
  plat::testing::MachineFixture m;
  m.AddPrinter(plat::testing::PrinterSetup("F").Set("fonts", {{{"face", "Courier"}}}));
  std::vector<BYTE> data = Wide({u"Times New Roman", u"Courier", u"Arial", u"Helvetica"});
  CFontSubstTable t("F", data.data(), data.size(), true);
  ASSERT_EQ(t.entries().Count(), 2u);
  EXPECT_EQ(t.entries().At(1)->device(), "Helvetica");
  size_t size = 0;
  const BYTE* p = t.Pack(&size);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::vector<BYTE>(p, p + size), data);
}

TEST(DdmFontSubst, EmptyTables) {
  plat::testing::MachineFixture m;
  CFontSubstTable none("", nullptr, 0, true);
  size_t size = 7;
  EXPECT_EQ(none.Pack(&size), nullptr);
  EXPECT_EQ(size, 0u);
  std::vector<BYTE> ansi = {'A', 0, 0, 0};
  CFontSubstTable a("", ansi.data(), ansi.size(), false);
  ASSERT_EQ(a.entries().Count(), 1u);
  EXPECT_EQ(a.entries().At(0)->device(), "");
}

// The first pair is read whatever its first character: a table that is its terminator alone holds one pair of
// empty names, and packs back to the terminator alone.
TEST(DdmFontSubst, ATerminatorAloneIsOnePairOfEmptyNames) {
  // data, wide, on Windows 9x, entries, packed
  const std::tuple<std::vector<BYTE>, bool, bool, size_t, std::vector<BYTE>> rows[] = {
      {{0, 0}, true, false, 1, {0, 0}},
      {{0, 0, 0, 0}, true, false, 1, {0, 0}},
      {{0, 0}, false, true, 1, {0}},
      {{0, 0}, false, false, 1, {0, 0, 0, 0}},  // an ANSI pair on NT is two bytes, not the four of a wide one
      {{0}, false, true, 0, {}},             // no room for a device name: no pair
      {{0, 0, 'A', 0, 'B', 0, 0}, false, true, 2, {0, 0, 'A', 0, 'B', 0, 0}},
  };
  for (const auto& [data, wide, win9x, entries, packed] : rows) {
    plat::testing::MachineFixture m;
    if (win9x) UseWindows98(m);
    CFontSubstTable t("", data.data(), data.size(), wide);
    SCOPED_TRACE(testing::Message() << data.size() << (wide ? " wide" : " ansi") << (win9x ? " 9x" : " NT"));
    ASSERT_EQ(t.entries().Count(), entries);
    if (entries) {
      EXPECT_EQ(t.entries().At(0)->face(), "");
      EXPECT_EQ(t.entries().At(0)->device(), "");
    }
    size_t size = 7;
    const BYTE* p = t.Pack(&size);
    EXPECT_EQ(p ? std::vector<BYTE>(p, p + size) : std::vector<BYTE>{}, packed);
    EXPECT_EQ(size, packed.size());
  }
}

TEST(DdmFontSubst, UnterminatedDataIsReadWithinItsSize) {
  plat::testing::MachineFixture m;
  std::vector<BYTE> ansi = {'A', 'r', 'i', 'a', 'l', 0, 'H', 'e', 'l', 'v'};  // no zeros at the end
  CFontSubstTable a("", ansi.data(), ansi.size(), false);
  ASSERT_EQ(a.entries().Count(), 1u);
  EXPECT_EQ(a.entries().At(0)->device(), "Helv");
  std::vector<BYTE> wide = {'A', 0, 'B', 0, 'C'};  // odd size, no terminator
  CFontSubstTable w("", wide.data(), wide.size(), true);
  ASSERT_EQ(w.entries().Count(), 1u);
  EXPECT_EQ(w.entries().At(0)->face(), "AB");
}

TEST(DdmFontSubst, PrinterFontsAreListedOncePerFace) {
  plat::testing::MachineFixture m;
  m.AddPrinter(plat::testing::PrinterSetup("F").Set("fonts", {{{"face", "Courier"}}, {{"face", "Letter Gothic"}}}));
  CPrinterFontList fonts;
  fonts.Enumerate("F");
  ASSERT_GE(fonts.fonts().size(), 2u);
  EXPECT_EQ(fonts.fonts()[0]->face(), "Courier");
  EXPECT_TRUE(fonts.wide());
  for (size_t i = 1; i < fonts.fonts().size(); ++i)
    EXPECT_NE(fonts.fonts()[i]->face(), fonts.fonts()[i - 1]->face());
  size_t n = fonts.fonts().size();
  fonts.Enumerate("F");
  EXPECT_EQ(fonts.fonts().size(), n);
}

TEST(DdmFontSubst, AnsiNamesPackBackWhole) {
  plat::testing::MachineFixture m;
  UseWindows98(m);
  const std::string face(300, 'F'), device(260, 'D');
  std::vector<BYTE> data = Ansi({face.c_str(), device.c_str()});
  CFontSubstTable t("", data.data(), data.size(), false);
  ASSERT_EQ(t.entries().Count(), 1u);
  EXPECT_EQ(t.entries().At(0)->face(), face);
  EXPECT_EQ(t.entries().At(0)->device(), device);
  size_t size = 0;
  const BYTE* p = t.Pack(&size);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::vector<BYTE>(p, p + size), data);
}
