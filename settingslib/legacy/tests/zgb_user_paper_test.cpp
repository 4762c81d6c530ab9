#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/win/winbase.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/tests/spooler_forms.h"
#include "settingslib/legacy/tests/zgb_machine.h"
#include "settingslib/legacy/zgb/zgb_family.h"
#include "settingslib/legacy/zgb/zgb_stores.h"
#include "settingslib/legacy/zgb/zgb_user_paper.h"

namespace {

using zgbtest::Machine;
using zgbtest::Printer;

bool Form(const char* printer, const std::string& name, SIZEL* size) {
  HANDLE h = nullptr;
  if (!OpenPrinterA(printer, &h, nullptr)) return false;
  std::vector<BYTE> buffer(512);
  DWORD needed = 0;
  BOOL ok = GetFormA(h, name.c_str(), 1, buffer.data(), static_cast<DWORD>(buffer.size()), &needed);
  ClosePrinter(h);
  if (ok) *size = reinterpret_cast<FORM_INFO_1A*>(buffer.data())->Size;
  return ok;
}

// The stored sizes of the five user papers (short, long edge in 0.1 mm).
std::pair<std::vector<WORD>, std::vector<WORD>> StoredSizes(bool w95) {
  std::vector<WORD> a(5), b(5);
  if (w95) {
    std::vector<BYTE> dm = Machine::StoredDefaultDevMode("ZGB");
    dm.resize(dm.size() + 4096);
    W95GetDmField0x6E1ValueZgb2(dm.data(), b.data(), a.data());
  } else {
    DWORD size = GetPrinterDataSizeZgb2("ZGB");
    std::vector<BYTE> pd((size / 768 + 1) * 768 + 4096, 0);
    ReadPrinterDataChunksZgb2("ZGB", pd.data(), size / 768 + 1);
    NT40GetPdField0x3D8ValueZgb2(pd.data(), b.data(), a.data());
  }
  return {b, a};
}

// NT 4: inch sizes become whole millimetres, the spooler form is added and then updated, the printer data
// keeps the sizes; a type 5 driver caps them.
TEST(ZgbUserPaper, Nt4FormAndPrinterData) {
  struct Case {
    int position;
    LONG longEdge, shortEdge;
    int unit;
    LONG wantLong, wantShort;
  };
  const Case cases[] = {
      {0, 1100, 850, 2, 2790, 2160}, {0, 2970, 2100, 1, 2970, 2100}, {6, 3600, 1300, 2, 9000, 3048},
      {6, 9500, 3100, 1, 9500, 3100},
  };
  for (const Case& c : cases) {
    Machine machine(zgbtest::Xp());
    Printer p;
    p.position = c.position;
    machine.Add(p);
    ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
    ASSERT_EQ(RegisterUserPaperNT4Zgb2("ZGB", 3, c.longEdge, c.shortEdge, "Mine", 0, c.unit, 1), 1);
    SIZEL size{};
    ASSERT_TRUE(Form("ZGB", ZgbUserFormName(1, 3), &size));
    EXPECT_EQ(size.cy, c.wantLong * 100) << c.longEdge;
    EXPECT_EQ(size.cx, c.wantShort * 100) << c.shortEdge;
    auto [shortEdges, longEdges] = StoredSizes(false);
    EXPECT_EQ(shortEdges[2], c.wantShort);
    EXPECT_EQ(longEdges[2], c.wantLong);
  }
  // A second registration of the number updates the form.
  Machine machine(zgbtest::Xp());
  machine.Add(Printer{});
  ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
  ASSERT_EQ(RegisterUserPaperNT4Zgb2("ZGB", 1, 2970, 2100, "", 0, 1, 1), 1);
  ASSERT_EQ(RegisterUserPaperNT4Zgb2("ZGB", 1, 1500, 1000, "", 0, 1, 1), 1);
  SIZEL size{};
  ASSERT_TRUE(Form("ZGB", ZgbUserFormName(1, 1), &size));
  EXPECT_EQ(size.cx, 100000);
  EXPECT_EQ(StoredSizes(false).second[0], 1500);
}

// The spooler refuses the form (a printer form of that name exists): 0 and the printer data untouched.
TEST(ZgbUserPaper, FailingFormCall) {
  Machine machine(zgbtest::Xp());
  Printer p;
  p.papers = {"ZGB-8100-ユーザー定義2"};
  machine.Add(p);
  ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
  const auto before = StoredSizes(false);
  EXPECT_EQ(RegisterUserPaperNT4Zgb2("ZGB", 2, 2970, 2100, "X", 0, 1, 1), 0);
  EXPECT_EQ(StoredSizes(false), before);
  // A model without form names stores the size without a spooler form.
  EXPECT_EQ(RegisterUserPaperNT4Zgb2("ZGB", 2, 2970, 2100, "X", 0, 1, 77), 1);
  EXPECT_EQ(StoredSizes(false).second[1], 2970);
}

// Printer data too short for the user papers, or a printer-data write that fails: 0, and the spooler's forms
// stay as they were (a new form is not left behind, a changed one gets its old size back).
TEST(ZgbUserPaper, ARefusedRegistrationLeavesTheSpoolerForms) {
  using legacytest::SpoolerForms;
  Machine machine(zgbtest::Xp());
  Printer shortData;
  shortData.dataSize = 512;
  machine.Add(shortData);
  ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
  const std::vector<std::string> forms = SpoolerForms("ZGB");
  EXPECT_EQ(RegisterUserPaperNT4Zgb2("ZGB", 3, 2970, 2100, "X", 0, 1, 1), 0);
  EXPECT_EQ(SpoolerForms("ZGB"), forms);

  Machine enough(zgbtest::Xp());
  enough.Add(Printer{});
  ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
  ASSERT_EQ(RegisterUserPaperNT4Zgb2("ZGB", 1, 2970, 2100, "", 0, 1, 1), 1);
  const std::vector<std::string> withOne = SpoolerForms("ZGB");
  const auto sizes = StoredSizes(false);
  plat::testing::FailRegistryValueWrites(u"PrinterData1");
  EXPECT_EQ(RegisterUserPaperNT4Zgb2("ZGB", 1, 1500, 1000, "", 0, 1, 1), 0);
  EXPECT_EQ(RegisterUserPaperNT4Zgb2("ZGB", 2, 1500, 1000, "", 0, 1, 1), 0);
  plat::testing::FailRegistryValueWrites(u"");
  EXPECT_EQ(SpoolerForms("ZGB"), withOne);
  EXPECT_EQ(StoredSizes(false), sizes);
}

// Windows 95: the default device mode takes the size (no spooler form); without it nothing is written.
TEST(ZgbUserPaper, Windows95DefaultDevMode) {
  Machine machine(zgbtest::Win98());
  machine.Add(Printer{});
  ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
  const size_t size = Machine::StoredDefaultDevMode("ZGB").size();
  ASSERT_EQ(RegisterUserPaperW95Zgb2("ZGB", 5, 1100, 850, "Five", 0, 2), 1);
  EXPECT_EQ(Machine::StoredDefaultDevMode("ZGB").size(), size);
  auto [shortEdges, longEdges] = StoredSizes(true);
  EXPECT_EQ(shortEdges[4], 2160);
  EXPECT_EQ(longEdges[4], 2790);
  SIZEL ignored{};
  EXPECT_FALSE(Form("ZGB", ZgbUserFormName(1, 5), &ignored));
  EXPECT_EQ(RegisterUserPaperW95Zgb2("Nobody", 5, 1100, 850, "Five", 0, 2), 0);
}

// Through the form export: the size checked, the printer classified, then the generation's registration.
TEST(ZgbUserPaper, ThroughTheFormExport) {
  for (bool nt : {true, false}) {
    Machine machine(nt ? zgbtest::Xp() : zgbtest::Win98());
    Printer p;
    p.model = 4;
    p.papers = {"ZGB-6100-ユーザー定義2"};
    machine.Add(p);
    ASSERT_EQ(LO_SetFormDispatch("ZGB", 0, 3, 1100, 850, "Three", 2), 1) << nt;
    auto [shortEdges, longEdges] = StoredSizes(!nt);
    EXPECT_EQ(shortEdges[2], 2160) << nt;
    EXPECT_EQ(longEdges[2], 2790) << nt;
    SIZEL size{};
    EXPECT_EQ(Form("ZGB", ZgbUserFormName(4, 3), &size), nt);
    SetLastError(0);
    EXPECT_EQ(LO_SetFormDispatch("ZGB", 0, 6, 2970, 2100, "Six", 1), 0) << nt;
    EXPECT_NE(GetLastError(), 0u) << nt;
    // NT: the spooler keeps a printer form of form 2's name, so the size is not stored.
    EXPECT_EQ(LO_SetFormDispatch("ZGB", 0, 2, 2970, 2100, "Two", 1), nt ? 0 : 1) << nt;
    EXPECT_EQ(StoredSizes(!nt).second[1], nt ? 0 : 2970) << nt;
  }
}

}  // namespace
