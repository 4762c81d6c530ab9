/*
 * Checks that the ANSI spooler calls take and return text in code page 932 while printers are set
 * up with UTF-8 names. The AnsiTest cases share a fixture holding one printer with two papers,
 * four private driver bytes and a data string; the other tests build their own machine or raw
 * records. Values obtained from one call are fed to the next, from names and records through to a
 * device context and a document.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/wingdi.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"

namespace {

using plat::testing::MachineFixture;
using plat::testing::PrinterSetup;

// "事務所" in UTF-8 and in code page 932.
const char kNameUtf8[] = "\xE4\xBA\x8B\xE5\x8B\x99\xE6\x89\x80";
// The three characters take nine bytes in UTF-8 but six here, so a name returned unconverted fails
// the comparisons.
const char kName932[] = "\x8E\x96\x96\xB1\x8F\x8A";

class AnsiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.AddPrinter(PrinterSetup(kNameUtf8)
                      .Paper(DMPAPER_A4, "A4", 2100, 2970)
                      .Paper(DMPAPER_B5, "B5 (JIS)", 1820, 2570)
                      .Private({9, 8, 7, 6})
                      .DataString("Model", "LV-5200"),
                  true);
  }
  MachineFixture fx;
};

TEST(SpoolEmpty, NoPrintersIsSuccess) {
  MachineFixture fx;
  // Starting at 7 shows that the call itself writes the zeros.
  DWORD need = 7, n = 7;
  EXPECT_TRUE(EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 4, nullptr, 0, &need, &n));
  EXPECT_EQ(need, 0u);
  EXPECT_EQ(n, 0u);
  EXPECT_TRUE(EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &need, &n));
  EXPECT_EQ(n, 0u);
  WCHAR buf[8];
  DWORD cch = 8;
  EXPECT_FALSE(GetDefaultPrinterW(buf, &cch));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(AnsiTest, NamesAndRecordsInTheCodePage) {
  DWORD need = 0, n = 0;
  EXPECT_FALSE(EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &need, &n));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // The first call fails but reports the byte count. The record's string and DEVMODE pointers lead
  // into this same buffer, so it must outlive r.
  std::vector<BYTE> buf(need);
  ASSERT_TRUE(EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, buf.data(), need, &need, &n));
  ASSERT_EQ(n, 1u);
  auto* r = reinterpret_cast<PRINTER_INFO_2A*>(buf.data());
  EXPECT_STREQ(r->pPrinterName, kName932);
  ASSERT_NE(r->pDevMode, nullptr);
  EXPECT_EQ(r->pDevMode->dmSize, sizeof(DEVMODEA));
  EXPECT_EQ(r->pDevMode->dmDriverExtra, 4);
  EXPECT_STREQ(reinterpret_cast<const char*>(r->pDevMode->dmDeviceName), kName932);

  char def[64];
  DWORD cch = sizeof def;
  ASSERT_TRUE(GetDefaultPrinterA(def, &cch));
  EXPECT_STREQ(def, kName932);

  // Each paper name fills a fixed 64-byte slot, so the second name starts at offset 64.
  std::vector<char> names(2 * 64);
  ASSERT_EQ(DeviceCapabilitiesA(kName932, nullptr, DC_PAPERNAMES, names.data(), nullptr), 2);
  EXPECT_STREQ(names.data() + 64, "B5 (JIS)");
}

TEST_F(AnsiTest, DocumentPropertiesAndPrinterData) {
  HANDLE h = nullptr;
  ASSERT_TRUE(OpenPrinterA(kName932, &h, nullptr));
  // With mode 0 the call returns the bytes needed: the public structure plus the four private
  // bytes.
  LONG size = DocumentPropertiesA(nullptr, h, kName932, nullptr, nullptr, 0);
  ASSERT_EQ(size, static_cast<LONG>(sizeof(DEVMODEA) + 4));
  std::vector<BYTE> dm(size);
  auto* d = reinterpret_cast<DEVMODEA*>(dm.data());
  ASSERT_EQ(DocumentPropertiesA(nullptr, h, kName932, d, nullptr, DM_OUT_BUFFER), IDOK);
  EXPECT_EQ(dm[sizeof(DEVMODEA)], 9);
  // Only the paper size is flagged as input. The merge must update the form name to match and
  // carry the changed private byte through, with one buffer serving as input and output.
  d->dmFields = DM_PAPERSIZE;
  d->dmPaperSize = DMPAPER_B5;
  dm[sizeof(DEVMODEA) + 1] = 0x55;
  ASSERT_EQ(DocumentPropertiesA(nullptr, h, kName932, d, d, DM_IN_BUFFER | DM_OUT_BUFFER), IDOK);
  EXPECT_EQ(d->dmPaperSize, DMPAPER_B5);
  EXPECT_STREQ(reinterpret_cast<const char*>(d->dmFormName), "B5 (JIS)");
  EXPECT_EQ(dm[sizeof(DEVMODEA) + 1], 0x55);

  char text[32] = {};
  DWORD type = 0, need = 0;
  ASSERT_EQ(GetPrinterDataA(h, "Model", &type, reinterpret_cast<BYTE*>(text), sizeof text, &need), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_STREQ(text, "LV-5200");
  ClosePrinter(h);

  HDC dc = CreateDCA("WINSPOOL", kName932, nullptr, d);
  ASSERT_NE(dc, nullptr);
  // Paper sizes are in tenths of a millimetre, 254 to the inch: 1820 * 600 / 254 truncates to 4299
  // pixels.
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 1820 * 600 / 254);
  DOCINFOA di{sizeof di, "Doc", nullptr, nullptr, 0};
  EXPECT_GT(StartDocA(dc, &di), 0);
  EXPECT_GT(EndDoc(dc), 0);
  DeleteDC(dc);
}

TEST(DevmodeConversion, RoundTrip) {
  std::vector<BYTE> w(sizeof(DEVMODEW) + 3, 0);
  auto* d = reinterpret_cast<DEVMODEW*>(w.data());
  // Sixteen bytes cover seven UTF-16 units and the terminator.
  std::memcpy(d->dmDeviceName, u"Printer", 16);
  std::memcpy(d->dmFormName, u"A4", 6);
  d->dmSize = sizeof(DEVMODEW);
  d->dmDriverExtra = 3;
  d->dmFields = DM_PAPERSIZE | DM_MEDIATYPE;
  d->dmPaperSize = DMPAPER_A4;
  d->dmMediaType = 257;
  w[sizeof(DEVMODEW) + 2] = 0xAB;
  std::vector<BYTE> a = plat::DevmodeWToA(d);
  ASSERT_EQ(a.size(), sizeof(DEVMODEA) + 3);
  auto* da = reinterpret_cast<DEVMODEA*>(a.data());
  EXPECT_EQ(da->dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(da->dmMediaType, 257u);
  EXPECT_STREQ(reinterpret_cast<char*>(da->dmFormName), "A4");
  // This compares every byte, including the zero fill behind the names and the last private byte,
  // 0xAB.
  EXPECT_EQ(plat::DevmodeAToW(da), w);
}

}  // namespace

namespace {

// A name cut to its field in the code page keeps whole characters: no lead byte without its trail byte.
TEST(AnsiNamesCut, AtAWholeCharacter) {
  plat::testing::MachineFixture fx;
  const std::string longName = std::string(63, 'P') + kNameUtf8;  // 63 bytes, then three double-byte characters
  fx.AddPrinter(PrinterSetup("P1").Paper(DMPAPER_A4, longName, 2100, 2970), true);
  std::vector<char> names(64 + 1, 'x');
  ASSERT_EQ(1, DeviceCapabilitiesA("P1", nullptr, DC_PAPERNAMES, names.data(), nullptr));
  // The 63 letters leave one byte in the slot. A lead byte would fit but its trail byte would not,
  // so a terminator must replace the 'x' there.
  EXPECT_EQ(std::string(63, 'P') + std::string(1, '\0'), std::string(names.data(), 64));
  // A limit of 3 would split the pair and yields two bytes; a limit of 4 keeps it.
  EXPECT_EQ("ab", plat::AnsiPrefix("ab\x8E\x96", 3));
  EXPECT_EQ("ab\x8E\x96", plat::AnsiPrefix("ab\x8E\x96", 4));
}

}  // namespace
