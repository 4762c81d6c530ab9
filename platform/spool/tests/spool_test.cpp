/*
 * Runs the Windows spooler calls for printers, device modes, printer data, forms, drivers and
 * ports against a machine folder set up by a fixture. Tests on SpoolTest start from the same three
 * printers; those for the demo machine, Windows 9x, keys and names build their own. An effect is
 * often checked from another side than the call that made it: the registry key, the printer store,
 * a device context or a second process. Further tests let store writes fail, hold the store's lock
 * or count transactions, to pin down what a call does as one unit.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/wingdi.h"
#include "platform/machine/journal.h"
#include "platform/machine/machine.h"
#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/spool/printers.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/machine/store_db.h"
#include "platform/testing/printer_setup.h"
#include "platform/testing/store_faults.h"
#include "platform/testing/write_sweep.h"
#include "platform/text/text.h"
#include "platform/win/version.h"

extern char** environ;

namespace {

using plat::testing::MachineFixture;
using plat::testing::PrinterSetup;

// Opens a printer for one scope. With access 0 it passes no PRINTER_DEFAULTSW at all, which gives
// a handle that can read the printer but not administer it. After a failed open h is null and the
// destructor does nothing. A test that closes h itself must set it to null afterwards, or it is
// closed twice.
struct Handle {
  HANDLE h = nullptr;
  explicit Handle(const char16_t* name, DWORD access = 0) {
    PRINTER_DEFAULTSW d{nullptr, nullptr, access};
    OpenPrinterW(name, &h, access ? &d : nullptr);
  }
  ~Handle() {
    if (h) ClosePrinter(h);
  }
};

// Asks for the size first, then for the device mode. Without an input it returns the current
// settings; with one, the spooler merges the fields named in its dmFields and the merged result
// comes back. Nothing is stored, as DM_UPDATE is not passed. If no size is given, the result is an
// empty vector and no failure is recorded here.
std::vector<BYTE> CurrentDevmode(HANDLE h, const DEVMODEW* in = nullptr) {
  LONG size = DocumentPropertiesW(nullptr, h, nullptr, nullptr, nullptr, 0);
  std::vector<BYTE> out(size > 0 ? size : 0);
  if (size <= 0) return out;
  EXPECT_EQ(DocumentPropertiesW(nullptr, h, nullptr, reinterpret_cast<DEVMODEW*>(out.data()), in,
                                DM_OUT_BUFFER | (in ? DM_IN_BUFFER : 0)),
            IDOK);
  return out;
}

// Looks at the bytes in place, so the reference lives only as long as the vector. Reading one
// field of a temporary result within a single expression works; code that needs it longer copies
// the DEVMODEW, as UserSizesStayWithinThePrintersExtents does.
const DEVMODEW& Dm(const std::vector<BYTE>& b) { return *reinterpret_cast<const DEVMODEW*>(b.data()); }

// Tests rely on the order of adding, Office at index 0, Plain at 1 and the share at 2, and on the
// numbers of Office: three papers, three trays, two resolutions, up to 99 copies, eight private
// bytes and driver version 0x0102. A change here shows up in expected values all over the file.
class SpoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // UserSize takes the least width and length, then the greatest, in tenths of a millimetre; the
    // clamping tests and the DC_MINEXTENT and DC_MAXEXTENT checks read these four numbers back.
    // Code 257 is declared as a further paper code that takes a user size.
    fx.AddPrinter(PrinterSetup("Office")
                      .Driver("Office PCL", "2.1.0.3")
                      .Paper(DMPAPER_A4, "A4", 2100, 2970)
                      .Paper(DMPAPER_LETTER, "Letter", 2159, 2794)
                      .Paper(DMPAPER_A5, "A5", 1480, 2100)
                      .Bin(DMBIN_AUTO, "Auto Select")
                      .Bin(DMBIN_UPPER, "Tray 1")
                      .Bin(DMBIN_LOWER, "Tray 2")
                      .Resolution(600, 600)
                      .Resolution(300, 300)
                      .UserSize(900, 1270, 2970, 4318)
                      .Set("userPaperCodes", {257})
                      .MaxCopies(99)
                      .Duplex()
                      .Collate()
                      .Private({1, 2, 3, 4, 5, 6, 7, 8}, 0x0102)
                      .DataString("PRNID", "1A05"),
                  true);
    fx.AddPrinter(PrinterSetup("Plain").Driver("Plain Driver").Port("LPT1:").Attributes(PRINTER_ATTRIBUTE_HIDDEN));
    fx.AddPrinter(PrinterSetup("\\\\server\\share").Driver("Net Driver"));
  }
  MachineFixture fx;
};

// Goes through the size protocol for each level: no buffer, a buffer one byte short, then one of
// exactly the size asked for. The second step matters because a call that checks the room for its
// records but not for its strings would pass the other two.
TEST_F(SpoolTest, EnumPrintersSizeProtocol) {
  struct Case {
    DWORD flags, level;
    size_t record;
    DWORD count;
  };
  // Office and Plain are local and the share is a connection, which gives 2, 1 and, with both
  // flags, 3. Plain is counted although it has the hidden attribute.
  const Case cases[] = {
      {PRINTER_ENUM_LOCAL, 1, sizeof(PRINTER_INFO_1W), 2},
      {PRINTER_ENUM_LOCAL, 2, sizeof(PRINTER_INFO_2W), 2},
      {PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, 4, sizeof(PRINTER_INFO_4W), 3},
      {PRINTER_ENUM_CONNECTIONS, 4, sizeof(PRINTER_INFO_4W), 1},
      {PRINTER_ENUM_LOCAL, 5, sizeof(PRINTER_INFO_5W), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // n starts at 99 so that the 0 expected below proves the failing call wrote it.
    DWORD need = 0, n = 99;
    SetLastError(0);
    EXPECT_FALSE(EnumPrintersW(c.flags, nullptr, c.level, nullptr, 0, &need, &n));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(n, 0u);
    // Strictly more than the bare records, since the strings they point to need room behind them.
    ASSERT_GT(need, c.record * c.count);
    std::vector<BYTE> buf(need);
    EXPECT_FALSE(EnumPrintersW(c.flags, nullptr, c.level, buf.data(), need - 1, &need, &n));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    ASSERT_TRUE(EnumPrintersW(c.flags, nullptr, c.level, buf.data(), need, &need, &n));
    EXPECT_EQ(n, c.count);
    // Every string lies inside the caller's buffer.
    for (DWORD i = 0; i < n; ++i) {
      const BYTE* rec = buf.data() + i * c.record;
      // The name lies at a different offset in each level's record, so it has to be read through
      // the type of that level.
      LPWSTR name = c.level == 1   ? reinterpret_cast<const PRINTER_INFO_1W*>(rec)->pName
                    : c.level == 2 ? reinterpret_cast<const PRINTER_INFO_2W*>(rec)->pPrinterName
                    : c.level == 4 ? reinterpret_cast<const PRINTER_INFO_4W*>(rec)->pPrinterName
                                   : reinterpret_cast<const PRINTER_INFO_5W*>(rec)->pPrinterName;
      ASSERT_NE(name, nullptr);
      // The strings must begin behind the last record. For level 5 with two printers that is at 2
      // * sizeof(PRINTER_INFO_5W) or later; an earlier address would mean that a string overwrites
      // a record.
      EXPECT_GE(reinterpret_cast<BYTE*>(name), buf.data() + c.record * n);
      EXPECT_LT(reinterpret_cast<BYTE*>(name), buf.data() + need);
    }
  }
}

// Level 2 is asked for with both flags, so the local printers and the connection come back in one
// list, in the order in which SetUp adds them.
TEST_F(SpoolTest, EnumPrintersRecords) {
  DWORD need = 0, n = 0;
  EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, nullptr, 0, &need, &n);
  std::vector<BYTE> buf(need);
  ASSERT_TRUE(EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, buf.data(), need, &need, &n));
  ASSERT_EQ(n, 3u);
  auto* r = reinterpret_cast<const PRINTER_INFO_2W*>(buf.data());
  EXPECT_EQ(std::u16string(r[0].pPrinterName), u"Office");
  EXPECT_EQ(std::u16string(r[0].pDriverName), u"Office PCL");
  EXPECT_EQ(r[0].Attributes & PRINTER_ATTRIBUTE_LOCAL, PRINTER_ATTRIBUTE_LOCAL);
  ASSERT_NE(r[0].pDevMode, nullptr);
  EXPECT_EQ(r[0].pDevMode->dmSize, sizeof(DEVMODEW));
  // The private bytes follow the DEVMODEW and are counted apart from it: dmSize stays at the size
  // of the public structure and dmDriverExtra holds the 8 bytes of Office.
  EXPECT_EQ(r[0].pDevMode->dmDriverExtra, 8);
  EXPECT_EQ(r[1].Attributes & PRINTER_ATTRIBUTE_HIDDEN, PRINTER_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(std::u16string(r[1].pPortName), u"LPT1:");
  EXPECT_EQ(r[2].Attributes & PRINTER_ATTRIBUTE_NETWORK, PRINTER_ATTRIBUTE_NETWORK);
  // The connection's name is split in two: \\server\share gives \\server, its leading backslashes
  // kept, and share.
  EXPECT_EQ(std::u16string(r[2].pServerName), u"\\\\server");
  EXPECT_EQ(std::u16string(r[2].pShareName), u"share");
}

TEST_F(SpoolTest, BadInputGivesWindowsErrors) {
  // Starts as a value that is not null, so that the check after the call shows a failed open
  // clears the caller's handle.
  HANDLE h = reinterpret_cast<HANDLE>(0x1234);
  EXPECT_FALSE(OpenPrinterW(u"Nobody", &h, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
  EXPECT_EQ(h, nullptr);
  EXPECT_FALSE(OpenPrinterW(nullptr, &h, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);

  // Not a handle that an open gave out. The calls below must refuse it, each in its own way:
  // FALSE, a negative size, or an error code as the result.
  HANDLE bad = reinterpret_cast<HANDLE>(0x5F000000 + 999999);
  EXPECT_FALSE(ClosePrinter(bad));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  DWORD need = 0;
  EXPECT_FALSE(GetPrinterW(bad, 2, nullptr, 0, &need));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_LT(DocumentPropertiesW(nullptr, bad, nullptr, nullptr, nullptr, 0), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  // The printer data calls return their error code directly, so GetLastError plays no part here.
  EXPECT_EQ(GetPrinterDataW(bad, u"PRNID", nullptr, nullptr, 0, &need), ERROR_INVALID_HANDLE);

  Handle office(u"Office");
  ASSERT_NE(office.h, nullptr);
  EXPECT_TRUE(ClosePrinter(office.h));
  EXPECT_FALSE(ClosePrinter(office.h));  // closed handles are refused
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  // The handle was closed above by hand; without this the destructor of office would close it once
  // more.
  office.h = nullptr;

  Handle h2(u"office");  // names compare without regard to case
  ASSERT_NE(h2.h, nullptr);
  EXPECT_FALSE(GetPrinterW(h2.h, 7, nullptr, 0, &need));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_LEVEL);
  std::vector<BYTE> small(8);
  EXPECT_FALSE(GetPrinterW(h2.h, 2, small.data(), 8, &need));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // The size needed is reported even though the call fails, and it covers the record, the device
  // mode and, beyond those, the strings and private bytes.
  EXPECT_GT(need, sizeof(PRINTER_INFO_2W) + sizeof(DEVMODEW));
  DEVMODEW tooSmall{};
  // Ten bytes do not reach past the device name, which alone takes 32 characters or 64 bytes. The
  // input is refused with a negative answer instead of being merged in part.
  tooSmall.dmSize = 10;
  DEVMODEW out{};
  EXPECT_LT(DocumentPropertiesW(nullptr, h2.h, nullptr, &out, &tooSmall, DM_IN_BUFFER | DM_OUT_BUFFER), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DeviceCapabilitiesW(u"Nobody", nullptr, DC_PAPERS, nullptr, nullptr), -1);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
  // An unknown capability number gets the same -1 as an unknown printer.
  EXPECT_EQ(DeviceCapabilitiesW(u"Office", nullptr, 999, nullptr, nullptr), -1);
}

// Each case starts from the printer's current device mode, changes some members and names in
// dmFields those that should count. The spooler's answer is then judged by the case's own check.
// As no case stores anything, the order of the cases does not matter and base stays valid for all
// of them.
TEST_F(SpoolTest, DocumentPropertiesMergesAndValidates) {
  Handle h(u"Office");
  ASSERT_NE(h.h, nullptr);
  // 220 bytes of DEVMODEW and the 8 private bytes of Office, 228 in all.
  EXPECT_EQ(DocumentPropertiesW(nullptr, h.h, u"Office", nullptr, nullptr, 0),
            static_cast<LONG>(sizeof(DEVMODEW) + 8));
  const std::vector<BYTE> base = CurrentDevmode(h.h);
  ASSERT_EQ(Dm(base).dmPaperSize, DMPAPER_A4);

  struct Case {
    const char* what;
    DWORD fields;
    // Both members are plain function pointers, so the lambdas in the table cannot capture
    // anything; what they need must come in through the device mode.
    void (*set)(DEVMODEW&);
    void (*check)(const DEVMODEW&);
  };
  // The checks compare with the settings of Office, so A4, one copy, portrait and 600 dpi are what
  // an unusable or unnamed value falls back to. In the form name case 14 bytes are copied: the six
  // letters of Letter and the closing zero, two bytes each.
  const Case cases[] = {
      {"known paper", DM_PAPERSIZE, [](DEVMODEW& d) { d.dmPaperSize = DMPAPER_A5; },
       [](const DEVMODEW& d) {
         EXPECT_EQ(d.dmPaperSize, DMPAPER_A5);
         EXPECT_EQ(std::u16string(d.dmFormName), u"A5");
         // The extent of A5 follows from the printer's paper list, so the answer must not name
         // width and length as settings of their own.
         EXPECT_EQ(d.dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH), 0u);
       }},
      {"unknown paper gives the default", DM_PAPERSIZE, [](DEVMODEW& d) { d.dmPaperSize = DMPAPER_B4; },
       [](const DEVMODEW& d) { EXPECT_EQ(d.dmPaperSize, DMPAPER_A4); }},
      {"user size", DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH,
       [](DEVMODEW& d) {
         d.dmPaperSize = DMPAPER_USER;
         d.dmPaperWidth = 1000;
         d.dmPaperLength = 2000;
       },
       [](const DEVMODEW& d) {
         EXPECT_EQ(d.dmPaperSize, DMPAPER_USER);
         EXPECT_EQ(d.dmPaperWidth, 1000);
         EXPECT_EQ(d.dmPaperLength, 2000);
         // The reverse of the A5 case: for the user paper the extent is part of the setting, and
         // both flags must come back set.
         EXPECT_EQ(d.dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH), DM_PAPERLENGTH | DM_PAPERWIDTH);
       }},
      {"user size clamped", DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH,
       [](DEVMODEW& d) {
         d.dmPaperSize = DMPAPER_USER;
         d.dmPaperWidth = 100;
         d.dmPaperLength = 9000;
       },
       [](const DEVMODEW& d) {
         // The two sides are clamped independently: a width of 100 is raised to the least width,
         // 900, while a length of 9000 is lowered to the greatest length, 4318.
         EXPECT_EQ(d.dmPaperWidth, 900);
         EXPECT_EQ(d.dmPaperLength, 4318);
       }},
      {"driver's own user code", DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH,
       [](DEVMODEW& d) {
         // Accepted because Office lists 257 in userPaperCodes. The code must come back as 257 and
         // not be replaced by DMPAPER_USER.
         d.dmPaperSize = 257;
         d.dmPaperWidth = 1200;
         d.dmPaperLength = 1800;
       },
       [](const DEVMODEW& d) { EXPECT_EQ(d.dmPaperSize, 257); }},
      {"user size without extent gives the default", DM_PAPERSIZE, [](DEVMODEW& d) { d.dmPaperSize = DMPAPER_USER; },
       [](const DEVMODEW& d) { EXPECT_EQ(d.dmPaperSize, DMPAPER_A4); }},
      {"form name picks the paper", DM_FORMNAME, [](DEVMODEW& d) { std::memcpy(d.dmFormName, u"Letter", 14); },
       [](const DEVMODEW& d) { EXPECT_EQ(d.dmPaperSize, DMPAPER_LETTER); }},
      {"copies clamped", DM_COPIES, [](DEVMODEW& d) { d.dmCopies = 500; },
       [](const DEVMODEW& d) { EXPECT_EQ(d.dmCopies, 99); }},
      {"zero copies", DM_COPIES, [](DEVMODEW& d) { d.dmCopies = 0; },
       [](const DEVMODEW& d) { EXPECT_EQ(d.dmCopies, 1); }},
      {"fields not named are ignored", 0,
       [](DEVMODEW& d) {
         d.dmCopies = 5;
         d.dmOrientation = DMORIENT_LANDSCAPE;
       },
       [](const DEVMODEW& d) {
         EXPECT_EQ(d.dmCopies, 1);
         EXPECT_EQ(d.dmOrientation, DMORIENT_PORTRAIT);
       }},
      {"landscape, tray, duplex, collate", DM_ORIENTATION | DM_DEFAULTSOURCE | DM_DUPLEX | DM_COLLATE,
       [](DEVMODEW& d) {
         d.dmOrientation = DMORIENT_LANDSCAPE;
         d.dmDefaultSource = DMBIN_LOWER;
         d.dmDuplex = DMDUP_VERTICAL;
         d.dmCollate = DMCOLLATE_TRUE;
       },
       [](const DEVMODEW& d) {
         EXPECT_EQ(d.dmOrientation, DMORIENT_LANDSCAPE);
         EXPECT_EQ(d.dmDefaultSource, DMBIN_LOWER);
         EXPECT_EQ(d.dmDuplex, DMDUP_VERTICAL);
         EXPECT_EQ(d.dmCollate, DMCOLLATE_TRUE);
       }},
      {"unknown tray and bad orientation keep the current", DM_DEFAULTSOURCE | DM_ORIENTATION,
       [](DEVMODEW& d) {
         d.dmDefaultSource = DMBIN_MANUAL;
         d.dmOrientation = 7;
       },
       [](const DEVMODEW& d) {
         // Office has no manual tray, and 7 is neither portrait nor landscape. Both fields are
         // named in dmFields, yet the values from before the call remain, and the call still
         // answers IDOK.
         EXPECT_EQ(d.dmDefaultSource, DMBIN_AUTO);
         EXPECT_EQ(d.dmOrientation, DMORIENT_PORTRAIT);
       }},
      {"colour on a monochrome printer", DM_COLOR, [](DEVMODEW& d) { d.dmColor = DMCOLOR_COLOR; },
       [](const DEVMODEW& d) { EXPECT_EQ(d.dmColor, DMCOLOR_MONOCHROME); }},
      {"resolution from the list", DM_PRINTQUALITY | DM_YRESOLUTION,
       [](DEVMODEW& d) {
         d.dmPrintQuality = 300;
         d.dmYResolution = 300;
       },
       [](const DEVMODEW& d) { EXPECT_EQ(d.dmPrintQuality, 300); }},
      {"draft resolution", DM_PRINTQUALITY, [](DEVMODEW& d) { d.dmPrintQuality = DMRES_DRAFT; },
       [](const DEVMODEW& d) {
         // The DMRES values are negative and name a quality, not dots per inch. Draft picks the
         // lower of the two resolutions of Office, and it must fill in both axes though only
         // dmPrintQuality was named.
         EXPECT_EQ(d.dmPrintQuality, 300);
         EXPECT_EQ(d.dmYResolution, 300);
       }},
      {"unknown resolution", DM_PRINTQUALITY, [](DEVMODEW& d) { d.dmPrintQuality = 1234; },
       [](const DEVMODEW& d) { EXPECT_EQ(d.dmPrintQuality, 600); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<BYTE> in = base;
    // Refers into in, private bytes included, so the spooler finds them right behind the structure
    // it is given. A separate DEVMODEW on the stack would lack them.
    DEVMODEW& d = *reinterpret_cast<DEVMODEW*>(in.data());
    c.set(d);
    // The copy of base still carries the dmFields of the printer's own answer. Replacing them
    // limits the merge to what the case names, so members it leaves out have no effect.
    d.dmFields = c.fields;
    std::vector<BYTE> out = CurrentDevmode(h.h, &d);
    c.check(Dm(out));
    EXPECT_EQ(Dm(out).dmSize, sizeof(DEVMODEW));
    EXPECT_EQ(std::u16string(Dm(out).dmDeviceName), u"Office");
  }
}

// A user size the printer cannot take is brought within its extents, whether or not its paper list names the user
// paper: in the answer, in the stored default and in a printer DC's pages.
TEST_F(SpoolTest, UserSizesStayWithinThePrintersExtents) {
  // Listed has the user paper in its paper list with a size of its own, 2100 by 2970, while
  // Unlisted has only the range. The size in the list must not take the place of the one asked
  // for: 1000 by 2000 has to come back unchanged.
  fx.AddPrinter(PrinterSetup("Listed")
                    .Paper(DMPAPER_A4, "A4", 2100, 2970)
                    .Paper(DMPAPER_USER, "User Defined Size", 2100, 2970)
                    .UserSize(900, 1480, 2970, 4318));
  fx.AddPrinter(PrinterSetup("Unlisted").Paper(DMPAPER_A4, "A4", 2100, 2970).UserSize(890, 980, 2970, 4320));
  // The size asked for, then the size expected back. 32767 is the greatest value a SHORT holds, so
  // that case also shows that the largest request still clamps to the upper limits.
  const struct {
    const char16_t* printer;
    SHORT width, length, keptWidth, keptLength;
  } cases[] = {
      {u"Listed", 4000, 5000, 2970, 4318}, {u"Listed", 100, 100, 900, 1480},  {u"Listed", 1000, 2000, 1000, 2000},
      {u"Unlisted", 4000, 5000, 2970, 4320}, {u"Office", 32767, 32767, 2970, 4318},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::Utf16ToUtf8(c.printer) + " " + std::to_string(c.width) + "x" + std::to_string(c.length));
    Handle h(c.printer);
    std::vector<BYTE> in = CurrentDevmode(h.h);
    DEVMODEW& d = *reinterpret_cast<DEVMODEW*>(in.data());
    // The default stored by one case is still there when the next case opens the same printer.
    // Naming size, width and length together keeps it from showing through in the answer.
    d.dmFields = DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
    d.dmPaperSize = DMPAPER_USER;
    d.dmPaperWidth = c.width;
    d.dmPaperLength = c.length;
    // Copied, because the vector behind the reference is gone after this statement. Only the
    // public part is copied, without the private bytes.
    const DEVMODEW out = Dm(CurrentDevmode(h.h, &d));
    EXPECT_EQ(out.dmPaperSize, DMPAPER_USER);
    EXPECT_EQ(out.dmPaperWidth, c.keptWidth);
    EXPECT_EQ(out.dmPaperLength, c.keptLength);
    // d still holds the size asked for, not the clamped one, so this checks the clamping on the
    // way into the store as well. No output buffer is given; the stored result is read back by a
    // new call.
    ASSERT_EQ(DocumentPropertiesW(nullptr, h.h, nullptr, nullptr, &d, DM_IN_BUFFER | DM_UPDATE), IDOK);
    const DEVMODEW stored = Dm(CurrentDevmode(h.h));
    EXPECT_EQ(stored.dmPaperWidth, c.keptWidth);
    EXPECT_EQ(stored.dmPaperLength, c.keptLength);
    // The DC is also created from the unclamped request, so its page has the right size only if
    // the clamping happens there too.
    HDC dc = CreateDCW(nullptr, c.printer, nullptr, &d);
    ASSERT_NE(dc, nullptr);
    // Tenths of a millimetre, to a pixel.
    EXPECT_NEAR(GetDeviceCaps(dc, PHYSICALWIDTH) * 254.0 / GetDeviceCaps(dc, LOGPIXELSX), c.keptWidth, 1);
    // An inch is 254 tenths of a millimetre, so pixels * 254 / dpi leads back to tenths. At 600
    // dpi a length of 2000 is about 4724 pixels, and 4724 * 254 / 600 = 1999.8, within the
    // tolerance of 1.
    EXPECT_NEAR(GetDeviceCaps(dc, PHYSICALHEIGHT) * 254.0 / GetDeviceCaps(dc, LOGPIXELSY), c.keptLength, 1);
    DeleteDC(dc);
  }
}

// A driver's private bytes mean something only to the same driver version with the same layout.
// The input's bytes are therefore taken only if dmDriverVersion and dmDriverExtra both match the
// printer; otherwise the printer's own bytes come back.
TEST_F(SpoolTest, DocumentPropertiesPrivateBytes) {
  Handle h(u"Office");
  std::vector<BYTE> dm = CurrentDevmode(h.h);
  ASSERT_EQ(dm.size(), sizeof(DEVMODEW) + 8);
  EXPECT_EQ(dm[sizeof(DEVMODEW)], 1);
  EXPECT_EQ(Dm(dm).dmDriverVersion, 0x0102);

  struct Case {
    WORD version, extra;
    bool taken;
  };
  for (Case c : {Case{0x0102, 8, true}, Case{0x0101, 8, false}, Case{0x0102, 4, false}}) {
    // Fills the whole buffer with 0xEE and then copies only the public part over it, so that the
    // marker is left in the private bytes alone.
    std::vector<BYTE> in(sizeof(DEVMODEW) + c.extra, 0xEE);
    std::memcpy(in.data(), dm.data(), sizeof(DEVMODEW));
    auto& d = *reinterpret_cast<DEVMODEW*>(in.data());
    d.dmDriverVersion = c.version;
    d.dmDriverExtra = c.extra;
    std::vector<BYTE> out = CurrentDevmode(h.h, &d);
    // The first private byte tells whose bytes came back: 0xEE from the input, 1 from the eight
    // that Office was set up with. The answer holds eight of them even when the input had four.
    EXPECT_EQ(out[sizeof(DEVMODEW)], c.taken ? 0xEE : 1) << c.version << " " << c.extra;
    EXPECT_EQ(Dm(out).dmDriverExtra, 8);
  }
  // Input and output may be one buffer.
  std::vector<BYTE> same = dm;
  auto* d = reinterpret_cast<DEVMODEW*>(same.data());
  d->dmFields = DM_COPIES;
  d->dmCopies = 3;
  // The same address serves as input and output, so the settings must be read before the answer is
  // written over them.
  EXPECT_EQ(DocumentPropertiesW(nullptr, h.h, nullptr, d, d, DM_IN_BUFFER | DM_OUT_BUFFER), IDOK);
  EXPECT_EQ(d->dmCopies, 3);
}

// Counts over the whole process and is not reset. The totals of 1 and 2 expected below rely on
// DocumentPropertiesPrompt being the one test that installs the hook.
int g_hookCalls = 0;
// Takes the place of the driver's property dialog and edits the device mode directly. It makes its
// change for all printers but confirms it only for Office, so that for another printer there is an
// edit that must be thrown away. dmFields names copies alone, which leaves the other settings out
// of the change.
int TestHook(HWND, const std::u16string& printer, std::vector<BYTE>& dm) {
  ++g_hookCalls;
  auto* d = reinterpret_cast<DEVMODEW*>(dm.data());
  d->dmCopies = 7;
  d->dmFields = DM_COPIES;
  return printer == u"Office" ? IDOK : IDCANCEL;
}

TEST_F(SpoolTest, DocumentPropertiesPrompt) {
  Handle h(u"Office");
  std::vector<BYTE> dm = CurrentDevmode(h.h);
  auto* d = reinterpret_cast<DEVMODEW*>(dm.data());
  // Without a hook the prompt changes nothing.
  EXPECT_EQ(DocumentPropertiesW(nullptr, h.h, nullptr, d, d, DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER), IDOK);
  // One copy is the value that was passed in; the prompt flag by itself must not disturb it.
  EXPECT_EQ(d->dmCopies, 1);
  plat::SetDriverPropertyHook(TestHook);
  EXPECT_EQ(DocumentPropertiesW(nullptr, h.h, nullptr, d, d, DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER), IDOK);
  EXPECT_EQ(g_hookCalls, 1);
  EXPECT_EQ(d->dmCopies, 7);

  // A cancelled dialog answers IDCANCEL and leaves the settings as they came in.
  fx.AddPrinter(PrinterSetup("Other"));
  Handle other(u"Other");
  std::vector<BYTE> odm = CurrentDevmode(other.h);
  auto* o = reinterpret_cast<DEVMODEW*>(odm.data());
  EXPECT_EQ(DocumentPropertiesW(nullptr, other.h, nullptr, o, o, DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER),
            IDCANCEL);
  // The hook is set without naming a printer or handle, so it would still be in force for a later
  // test. Only EXPECT checks stand between setting and removing it, so a failed check cannot skip
  // this line.
  plat::SetDriverPropertyHook(nullptr);
  EXPECT_EQ(g_hookCalls, 2);
  // The hook had already written 7 when it answered IDCANCEL; none of that may reach the caller's
  // buffer.
  EXPECT_EQ(o->dmCopies, 1);
}

// Without an output buffer a list capability answers its number of entries, and with one it writes
// entries of fixed width one after another. The caller has to size the buffer as count times
// width, as is done here.
TEST_F(SpoolTest, DeviceCapabilities) {
  const char16_t* dev = u"Office";
  ASSERT_EQ(DeviceCapabilitiesW(dev, nullptr, DC_PAPERS, nullptr, nullptr), 3);
  std::vector<WORD> papers(3);
  DeviceCapabilitiesW(dev, nullptr, DC_PAPERS, reinterpret_cast<LPWSTR>(papers.data()), nullptr);
  // The codes of A4, Letter and A5, in the order in which SetUp adds the papers and not sorted by
  // number.
  EXPECT_EQ(papers, (std::vector<WORD>{9, 1, 11}));
  // Each paper name has 64 characters of room, so the second one starts at 64. The buffer is
  // filled with x to show that the closing zero is really written: without it the text read back
  // would be longer than Letter.
  std::vector<WCHAR> names(3 * 64, u'x');
  DeviceCapabilitiesW(dev, nullptr, DC_PAPERNAMES, names.data(), nullptr);
  EXPECT_EQ(std::u16string(names.data() + 64), u"Letter");
  std::vector<POINT> sizes(3);
  DeviceCapabilitiesW(dev, nullptr, DC_PAPERSIZE, reinterpret_cast<LPWSTR>(sizes.data()), nullptr);
  EXPECT_EQ(sizes[0].x, 2100);
  EXPECT_EQ(sizes[0].y, 2970);
  ASSERT_EQ(DeviceCapabilitiesW(dev, nullptr, DC_BINS, nullptr, nullptr), 3);
  std::vector<WCHAR> bins(3 * 24);
  DeviceCapabilitiesW(dev, nullptr, DC_BINNAMES, bins.data(), nullptr);
  // Tray names have 24 characters of room each, so the third starts at 2 * 24 = 48.
  EXPECT_EQ(std::u16string(bins.data() + 48), u"Tray 2");
  ASSERT_EQ(DeviceCapabilitiesW(dev, nullptr, DC_ENUMRESOLUTIONS, nullptr, nullptr), 2);
  std::vector<LONG> res(4);
  DeviceCapabilitiesW(dev, nullptr, DC_ENUMRESOLUTIONS, reinterpret_cast<LPWSTR>(res.data()), nullptr);
  // Each resolution is a pair, horizontal then vertical, so two entries fill four LONG values.
  EXPECT_EQ(res, (std::vector<LONG>{600, 600, 300, 300}));

  struct Scalar {
    WORD cap;
    int value;
  };
  // These capabilities put their value in the result itself. DC_ORIENTATION gives the degrees by
  // which landscape is turned. The extents pack the width into the low word and the length into
  // the high one: 900 and 1270 give 1270 * 65536 + 900 = 83231620.
  for (Scalar s : {Scalar{DC_COPIES, 99}, Scalar{DC_DUPLEX, 1}, Scalar{DC_COLORDEVICE, 0}, Scalar{DC_COLLATE, 1},
                   Scalar{DC_ORIENTATION, 90}, Scalar{DC_SIZE, 220}, Scalar{DC_EXTRA, 8}, Scalar{DC_DRIVER, 0x0102},
                   Scalar{DC_VERSION, DM_SPECVERSION},
                   Scalar{DC_MINEXTENT, static_cast<int>(MAKELONG(900, 1270))},
                   Scalar{DC_MAXEXTENT, static_cast<int>(MAKELONG(2970, 4318))}})
    EXPECT_EQ(DeviceCapabilitiesW(dev, nullptr, s.cap, nullptr, nullptr), s.value) << s.cap;
  // The answer is a mask of DM_ flags; only the duplex bit is looked at.
  EXPECT_NE(DeviceCapabilitiesW(dev, nullptr, DC_FIELDS, nullptr, nullptr) & DM_DUPLEX, 0);
}

// Follows the default printer through both of its forms: the call that returns the name and the
// device entry that older programs read from the windows section.
TEST_F(SpoolTest, DefaultPrinter) {
  WCHAR buf[64];
  DWORD n = 2;
  EXPECT_FALSE(GetDefaultPrinterW(buf, &n));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // Counted in characters with the closing zero: Office needs 6 + 1 = 7. The value stays in n and
  // is the buffer size for the next call.
  EXPECT_EQ(n, 7u);
  ASSERT_TRUE(GetDefaultPrinterW(buf, &n));
  EXPECT_EQ(std::u16string(buf), u"Office");

  EXPECT_FALSE(SetDefaultPrinterW(u"Nobody"));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
  ASSERT_TRUE(SetDefaultPrinterW(u"Plain"));
  WCHAR dev[128];
  GetProfileStringW(u"windows", u"device", u"", dev, 128);
  // The entry reads name, driver, port, separated by commas. The middle part is the fixed word
  // winspool and not the printer's own driver, Plain Driver.
  EXPECT_EQ(std::u16string(dev), u"Plain,winspool,LPT1:");
  n = 64;
  ASSERT_TRUE(GetDefaultPrinterW(buf, &n));
  EXPECT_EQ(std::u16string(buf), u"Plain");
}

// Printer data and the values under the printer's PrinterDriverData key are one and the same: 5
// written through the spooler is read from the registry, and 9 written to the registry is read
// through the spooler. A handle opened without access rights may read the data, but setting it
// needs PRINTER_ALL_ACCESS.
TEST_F(SpoolTest, PrinterDataIsThePrinterKey) {
  Handle use(u"Office");
  DWORD type = 0, need = 0;
  WCHAR text[16] = {};
  EXPECT_EQ(GetPrinterDataW(use.h, u"PRNID", &type, nullptr, 0, &need), ERROR_MORE_DATA);
  // In bytes: the four characters of 1A05 and the closing zero, two bytes each. Here too little
  // room is reported as ERROR_MORE_DATA, unlike the ERROR_INSUFFICIENT_BUFFER of the calls that
  // return records.
  EXPECT_EQ(need, 10u);
  ASSERT_EQ(GetPrinterDataW(use.h, u"PRNID", &type, reinterpret_cast<BYTE*>(text), sizeof text, &need),
            ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(std::u16string(text), u"1A05");
  EXPECT_EQ(GetPrinterDataW(use.h, u"Missing", &type, nullptr, 0, &need), ERROR_FILE_NOT_FOUND);
  DWORD v = 5;
  EXPECT_EQ(SetPrinterDataW(use.h, u"Mode", REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), ERROR_ACCESS_DENIED);

  Handle admin(u"Office", PRINTER_ALL_ACCESS);
  ASSERT_EQ(SetPrinterDataW(admin.h, u"Mode", REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), ERROR_SUCCESS);
  const std::u16string key = u"System\\CurrentControlSet\\Control\\Print\\Printers\\Office\\PrinterDriverData";
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE, key, u"Mode"), 5u);
  // Written past the spooler while use is already open. That handle must still read 9, so an open
  // handle may not keep old values.
  plat::RegWriteDword(HKEY_LOCAL_MACHINE, key, u"Mode", 9);
  ASSERT_EQ(GetPrinterDataExW(use.h, u"PrinterDriverData", u"Mode", &type, reinterpret_cast<BYTE*>(&v), 4, &need),
            ERROR_SUCCESS);
  EXPECT_EQ(v, 9u);

  WCHAR name[32];
  DWORD cbName = 0, cbData = 0;
  BYTE data[32];
  EXPECT_EQ(EnumPrinterDataW(use.h, 0, name, sizeof name, &cbName, &type, data, sizeof data, &cbData), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(name), u"PRNID");
  // Office now has two values, PRNID and Mode, at indexes 0 and 1, so index 2 is the first beyond
  // the end.
  EXPECT_EQ(EnumPrinterDataW(use.h, 2, name, sizeof name, &cbName, &type, data, sizeof data, &cbData),
            ERROR_NO_MORE_ITEMS);
}

// The name \\x\.. holds separators and a step to the parent, which would lead out of the printer's
// place if put into a key path as it stands. Escaping turns a backslash into %5C and a dot into
// %2E, so the whole name is one key.
TEST_F(SpoolTest, PrinterNamesCannotAddressAnotherKey) {
  fx.AddPrinter(PrinterSetup("\\\\x\\..").Driver("Net"));
  Handle h(u"\\\\x\\..", PRINTER_ALL_ACCESS);
  ASSERT_NE(h.h, nullptr);
  DWORD v = 1;
  ASSERT_EQ(SetPrinterDataW(h.h, u"Probe", REG_DWORD, reinterpret_cast<BYTE*>(&v), 4), ERROR_SUCCESS);
  // The path the name would form unescaped. Nothing may be found there, or the write has gone to a
  // key that is not this printer's.
  EXPECT_FALSE(plat::RegReadDword(HKEY_LOCAL_MACHINE,
                                  u"System\\CurrentControlSet\\Control\\Print\\Printers\\x\\..\\PrinterDriverData",
                                  u"Probe"));
  EXPECT_EQ(plat::RegReadDword(HKEY_LOCAL_MACHINE,
                               u"System\\CurrentControlSet\\Control\\Print\\Printers\\%5C%5Cx%5C%2E%2E\\"
                               u"PrinterDriverData",
                               u"Probe"),
            1u);
}

// DM_UPDATE stores the settings as the user's default, which the next call hands out; a failing write answers
// -1 and stores nothing.
TEST_F(SpoolTest, DocumentPropertiesUpdateStoresTheUsersDefault) {
  Handle use(u"Office");
  std::vector<BYTE> dm = CurrentDevmode(use.h);
  auto* d = reinterpret_cast<DEVMODEW*>(dm.data());
  ASSERT_EQ(d->dmPaperSize, DMPAPER_A4);
  d->dmFields = DM_PAPERSIZE;
  d->dmPaperSize = DMPAPER_LETTER;
  // Merges and validates the input but stores nothing, since DM_UPDATE is missing; the paper read
  // next is still A4.
  ASSERT_EQ(DocumentPropertiesW(nullptr, use.h, nullptr, nullptr, d, DM_IN_BUFFER), IDOK);
  EXPECT_EQ(Dm(CurrentDevmode(use.h)).dmPaperSize, DMPAPER_A4);
  auto update = [&] { return DocumentPropertiesW(nullptr, use.h, nullptr, nullptr, d, DM_IN_BUFFER | DM_UPDATE); };
  // The sweep counts two writes for one update and must report no fault. What it leaves in the
  // store is not relied on: the update runs once more before the stored paper is checked.
  const auto sweep = plat::testing::SweepFailingWrites({{}, [&] { return update() == IDOK; }, {}, false, false, {}});
  EXPECT_EQ(sweep.writes, 2);
  EXPECT_EQ(sweep.faults, std::vector<std::string>{});
  ASSERT_EQ(update(), IDOK);
  EXPECT_EQ(Dm(CurrentDevmode(use.h)).dmPaperSize, DMPAPER_LETTER);
}

// A printer has two defaults. Level 9 sets the user's own, which a plain handle may do; levels 8
// and 2 set the printer's, which needs full access. CurrentDevmode shows the user's while there is
// one and the printer's otherwise. The papers keep them apart: A4 at first, Letter for the user,
// A5 for the printer.
TEST_F(SpoolTest, SetPrinterLevels) {
  Handle use(u"Office");
  std::vector<BYTE> dm = CurrentDevmode(use.h);
  auto* d = reinterpret_cast<DEVMODEW*>(dm.data());
  d->dmFields = DM_PAPERSIZE;
  d->dmPaperSize = DMPAPER_LETTER;
  PRINTER_INFO_9W nine{d};
  ASSERT_TRUE(SetPrinterW(use.h, 9, reinterpret_cast<BYTE*>(&nine), 0));  // the user's own default
  EXPECT_EQ(Dm(CurrentDevmode(use.h)).dmPaperSize, DMPAPER_LETTER);
  PRINTER_INFO_8W eight{d};
  EXPECT_FALSE(SetPrinterW(use.h, 8, reinterpret_cast<BYTE*>(&eight), 0));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);

  Handle admin(u"Office", PRINTER_ALL_ACCESS);
  DWORD need = 0;
  GetPrinterW(admin.h, 2, nullptr, 0, &need);
  std::vector<BYTE> buf(need);
  ASSERT_TRUE(GetPrinterW(admin.h, 2, buf.data(), need, &need));
  auto* info = reinterpret_cast<PRINTER_INFO_2W*>(buf.data());
  EXPECT_EQ(info->pDevMode->dmPaperSize, DMPAPER_A4);  // the printer's default is unchanged
  info->pComment = const_cast<LPWSTR>(u"Second floor");
  d->dmPaperSize = DMPAPER_A5;
  info->pDevMode = d;
  // The record filled by GetPrinterW is edited and handed back whole, so the name, driver and port
  // go in as they came out. The two replaced pointers refer to memory outside buf, which must last
  // until the call returns.
  ASSERT_TRUE(SetPrinterW(admin.h, 2, buf.data(), 0));
  auto p = plat::spool::LoadPrinter(u"Office");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->comment, u"Second floor");
  nine.pDevMode = nullptr;  // drops the user's default: the printer's default shows
  ASSERT_TRUE(SetPrinterW(use.h, 9, reinterpret_cast<BYTE*>(&nine), 0));
  // A5 was stored by the level 2 call above, but the user's Letter covered it until now.
  EXPECT_EQ(Dm(CurrentDevmode(use.h)).dmPaperSize, DMPAPER_A5);

  fx.AddPrinter(PrinterSetup("Locked").UseOnly());
  HANDLE h = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  // Access the printer does not grant is refused when it is opened, not at the first attempt to
  // change something.
  EXPECT_FALSE(OpenPrinterW(u"Locked", &h, &all));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

// The parsed list is handed out through a shared pointer. As long as the store is unchanged,
// callers get the very same list, which is why the tests compare addresses and not contents.
TEST_F(SpoolTest, SharedPrintersAreTheParsedListUntilTheStoreChanges) {
  const auto first = plat::spool::SharedPrinters();
  ASSERT_EQ(first->size(), 3u);
  EXPECT_EQ(plat::spool::SharedPrinters().get(), first.get());  // no copy while the store is unchanged
  // The printer found by name is an element of the shared list and not a copy of it; Plain was
  // added second, so its index is 1.
  EXPECT_EQ(plat::spool::LoadPrinter(u"Plain").get(), &(*first)[1]);
  ASSERT_TRUE(plat::spool::UpdatePrinterRecord(u"Plain", [](nlohmann::json& j) {
    j["comment"] = "moved";
    return true;
  }));
  const auto after = plat::spool::SharedPrinters();
  // first is still held here, so its memory cannot have been used again for the new list.
  // Different addresses therefore prove that there are two lists.
  EXPECT_NE(after.get(), first.get());
  EXPECT_EQ((*after)[1].comment, u"moved");
  EXPECT_TRUE((*first)[1].comment.empty());  // a list held stays as it was read
}

TEST_F(SpoolTest, AddAndDeletePrinter) {
  struct Case {
    const char16_t *name, *driver, *port;
    DWORD error;
  };
  // Each case has one thing wrong, so the error shows which check refused it. A comma cannot be
  // part of a name because it separates the parts of the device entry, and office clashes with
  // Office since case does not count.
  const Case cases[] = {
      {u"a,b", u"Office PCL", u"USB001", ERROR_INVALID_PRINTER_NAME},
      {u"a\\b", u"Office PCL", u"USB001", ERROR_INVALID_PRINTER_NAME},
      {u"", u"Office PCL", u"USB001", ERROR_INVALID_PRINTER_NAME},
      {u"office", u"Office PCL", u"USB001", ERROR_PRINTER_ALREADY_EXISTS},
      {u"New", u"No Such Driver", u"USB001", ERROR_UNKNOWN_PRINTER_DRIVER},
      {u"New", u"Office PCL", u"COM9:", ERROR_UNKNOWN_PORT},
  };
  for (const Case& c : cases) {
    PRINTER_INFO_2W info{};
    info.pPrinterName = const_cast<LPWSTR>(c.name);
    info.pDriverName = const_cast<LPWSTR>(c.driver);
    info.pPortName = const_cast<LPWSTR>(c.port);
    EXPECT_EQ(AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info)), nullptr);
    EXPECT_EQ(GetLastError(), c.error) << plat::spool::ToUtf8(c.name);
  }
  PRINTER_INFO_2W info{};
  info.pPrinterName = const_cast<LPWSTR>(u"Second Office");
  info.pDriverName = const_cast<LPWSTR>(u"Office PCL");
  info.pPortName = const_cast<LPWSTR>(u"LPT1:");
  HANDLE h = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
  ASSERT_NE(h, nullptr);
  // The call named neither papers nor a device mode. Both come with the driver, which Office uses
  // too: three papers and eight private bytes.
  EXPECT_EQ(DeviceCapabilitiesW(u"Second Office", nullptr, DC_PAPERS, nullptr, nullptr), 3);
  EXPECT_EQ(DocumentPropertiesW(nullptr, h, nullptr, nullptr, nullptr, 0), static_cast<LONG>(sizeof(DEVMODEW) + 8));
  // Made the default on purpose, so that the deletion that follows leaves the machine without its
  // default printer and has to choose another.
  ASSERT_TRUE(SetDefaultPrinterW(u"Second Office"));
  ASSERT_TRUE(DeletePrinter(h));
  EXPECT_FALSE(plat::spool::LoadPrinter(u"Second Office"));
  WCHAR buf[64];
  DWORD n = 64;
  ASSERT_TRUE(GetDefaultPrinterW(buf, &n));  // another printer became the default
  EXPECT_EQ(std::u16string(buf), u"Office");
  // The handle is still open though its printer is gone. The error is therefore about the name and
  // not the handle, and the handle has to be closed as usual.
  EXPECT_FALSE(GetPrinterW(h, 2, nullptr, 0, &n));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
  ClosePrinter(h);
  Handle use(u"Office");
  // The handle was opened without access rights; deleting a printer needs more.
  EXPECT_FALSE(DeletePrinter(use.h));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

// A printer's keys live under its escaped name: a name whose key name would pass the registry's 255 characters
// is refused and nothing is stored; one at the limit gets its keys and works.
TEST_F(SpoolTest, APrinterNameMustFitItsKeyName) {
  const std::u16string keys = u"System\\CurrentControlSet\\Control\\Print\\Printers\\";
  const struct Case {
    std::u16string name;
    size_t keyChars;
  } cases[] = {
      {std::u16string(255, u'p'), 255},
      {std::u16string(256, u'p'), 256},
      {std::u16string(85, u'.'), 255},                                 // each "." escapes to three characters
      {std::u16string(252, u'p') + u".", 255},
      {std::u16string(253, u'p') + u".", 256},                         // 254 characters, 256 in its key name
      {std::u16string(254, u'p') + u"%", 257},
      {std::u16string(255, u'\u3042'), 255},                          // non-ASCII is kept as it is
      {std::u16string(256, u'\u3042'), 256},
  };
  int added = 0, refused = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyChars);
    SCOPED_TRACE(c.name.size());
    // Tests the table itself first: if the escaping changed, this fails and not just the checks
    // that follow from it. The length is taken in UTF-16 units, after the way through UTF-8, so a
    // Japanese character counts as one and not as three.
    EXPECT_EQ(plat::spool::ToUtf16(plat::EscapeName(plat::spool::ToUtf8(c.name))).size(), c.keyChars);
    // The whole store as text. Comparing it after the call shows a record left behind, even one
    // that the spooler would not list.
    const std::string before = plat::spool::ReadPrinterStore().dump();
    PRINTER_INFO_2W info{};
    info.pPrinterName = const_cast<LPWSTR>(c.name.c_str());
    info.pDriverName = const_cast<LPWSTR>(u"Office PCL");
    info.pPortName = const_cast<LPWSTR>(u"LPT1:");
    HANDLE h = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
    const std::u16string key = keys + plat::spool::ToUtf16(plat::EscapeName(plat::spool::ToUtf8(c.name)));
    HKEY k = nullptr;
    if (c.keyChars > 255) {
      EXPECT_EQ(h, nullptr);
      EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
      EXPECT_EQ(plat::spool::ReadPrinterStore().dump(), before);  // no record
      EXPECT_NE(RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &k), ERROR_SUCCESS);
      ++refused;
      continue;
    }
    ASSERT_NE(h, nullptr);
    ++added;
    EXPECT_NE(plat::spool::ReadPrinterStore().dump(), before);
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &k), ERROR_SUCCESS);
    RegCloseKey(k);
    EXPECT_EQ(DeviceCapabilitiesW(c.name.c_str(), nullptr, DC_PAPERS, nullptr, nullptr), 3);
    // Deleted again, so that each case meets the same three printers.
    ASSERT_TRUE(DeletePrinter(h));
    ClosePrinter(h);
  }
  EXPECT_EQ(added, 4);
  EXPECT_EQ(refused, 4);
}

// The spooler calls that write several rows are one transaction each: a write failing anywhere leaves nothing
// of the call, and one that answers success made every write.
TEST_F(SpoolTest, CallsOfSeveralWritesAreAllOrNothing) {
  std::vector<BYTE> dm;
  {
    Handle office(u"Office");
    dm = CurrentDevmode(office.h);
  }
  auto* d = reinterpret_cast<DEVMODEW*>(dm.data());
  d->dmFields = DM_PAPERSIZE;
  d->dmPaperSize = DMPAPER_A5;
  PRINTER_INFO_2W add{};
  add.pPrinterName = const_cast<LPWSTR>(u"Third");
  add.pDriverName = const_cast<LPWSTR>(u"Office PCL");
  add.pPortName = const_cast<LPWSTR>(u"LPT1:");
  add.pDevMode = d;
  PRINTER_INFO_2W change{};
  change.pComment = const_cast<LPWSTR>(u"Changed");
  change.pDevMode = d;
  HANDLE h = nullptr;
  auto open = [&] {
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    OpenPrinterW(u"Office", &h, &all);
  };
  // Serves as the sweep's step after the call. Setting h to null matters because a failed
  // AddPrinterW leaves it null as well, and a second run of close must not close an old handle.
  auto close = [&] {
    if (h) ClosePrinter(h);
    h = nullptr;
  };
  // AddPrinterW needs no step before it because it opens the handle itself and stores it in h; the
  // others work on a handle from open. The last case names a key of two levels, New\Key, that does
  // not exist, so the keys are written as well as the value.
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<bool()> call;
  } cases[] = {
      {"AddPrinterW", {}, [&] { return (h = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&add))) != nullptr; }},
      {"SetPrinterW 2", open, [&] { return SetPrinterW(h, 2, reinterpret_cast<BYTE*>(&change), 0) == TRUE; }},
      {"DeletePrinter", open, [&] { return DeletePrinter(h) == TRUE; }},
      {"SetPrinterDataExA in a new key", open,
       [&] {
         const DWORD v = 5;
         return SetPrinterDataExA(h, "New\\Key", "Mode", REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4) ==
                ERROR_SUCCESS;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::testing::WriteSweep sweep;
    sweep.before = c.before;
    sweep.call = c.call;
    sweep.after = close;
    const plat::testing::WriteSweepResult r = plat::testing::SweepFailingWrites(sweep);
    std::string all;
    // Joined into one text, so that a failed comparison prints all the faults at once.
    for (const auto& f : r.faults) all += f + "\n--\n";
    // With a single write nothing could be left half done, and the case would prove nothing.
    EXPECT_GT(r.writes, 1);
    EXPECT_EQ(all, "");
  }
}

// Beside another program holding the write lock, opening printers whose keys are missing waits for the lock
// once, not once per printer, and each open answers; once the lock is free the keys are made.
TEST_F(SpoolTest, TheUpkeepWaitsOutALockOnce) {
  const std::u16string keys = u"System\\CurrentControlSet\\Control\\Print\\Printers\\";
  // Removes the keys of both printers, so that the opens below have something to make and need the
  // write lock for it.
  for (const char16_t* name : {u"Office", u"Plain"})
    ASSERT_EQ(plat::RegDeleteTree(HKEY_LOCAL_MACHINE, keys + name), ERROR_SUCCESS);
  // A short wait while the lock is held, as it is bound to run out. It is raised to 10000 below,
  // where the open is meant to get the lock.
  plat::testing::SetStoreLockWait(50);
  {
    plat::testing::StoreLockHolder holder;
    ASSERT_TRUE(holder.ok());
    ::testing::internal::CaptureStderr();
    // Three rounds over two printers are six opens. None of them can make its keys, and all must
    // still return a handle.
    for (int round = 0; round < 3; ++round)
      for (const char16_t* name : {u"Office", u"Plain"}) {
        Handle h(name);
        EXPECT_NE(h.h, nullptr);
      }
    std::istringstream log(::testing::internal::GetCapturedStderr());
    int waits = 0;
    // A wait that runs out is logged to stderr with the path of the database, so the lines that
    // hold this path are counted. Other output does not disturb the count.
    for (std::string line; std::getline(log, line);) waits += line.find(plat::db::DatabasePath()) != std::string::npos;
    EXPECT_EQ(waits, 1);
  }
  // The holder was destroyed at the end of the block, which freed the lock. The next open can
  // write and makes the key that is looked for afterwards.
  plat::testing::SetStoreLockWait(10000);
  { Handle h(u"Office"); }
  HKEY k = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, (keys + u"Office").c_str(), 0, KEY_READ, &k), ERROR_SUCCESS);
  RegCloseKey(k);
}

// Each call that reads what it then writes (the default printer and the printer it names, printer data and
// forms with their printer, a key with its value, a tree with its keys) is one transaction, so that no other
// program's write comes between.
TEST_F(SpoolTest, AReadAndItsWriteAreOneTransaction) {
  Handle admin(u"Office", PRINTER_ALL_ACCESS);
  ASSERT_NE(admin.h, nullptr);
  const DWORD v = 5;
  FORM_INFO_1W form{0, const_cast<LPWSTR>(u"Card"), {1000, 1500}, {0, 0, 1000, 1500}};
  auto data = [&] { return SetPrinterDataW(admin.h, u"Mode", REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4); };
  // The cases run in this order and build on each other: SetPrinterDataW makes the value that
  // DeletePrinterDataW removes, AddFormW the form that SetFormW and DeleteFormW need, and
  // RegWriteDword the tree that RegDeleteTree takes away.
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<bool()> call;
  } cases[] = {
      {"SetDefaultPrinterW", {}, [] { return SetDefaultPrinterW(u"Plain") == TRUE; }},
      {"SetDefaultPrinterW of none", [] { WriteProfileStringW(u"windows", u"device", nullptr); },
       [] { return SetDefaultPrinterW(nullptr) == TRUE; }},
      {"SetPrinterDataW", {}, [&] { return data() == ERROR_SUCCESS; }},
      {"DeletePrinterDataW", {}, [&] { return DeletePrinterDataW(admin.h, u"Mode") == ERROR_SUCCESS; }},
      {"AddFormW", {}, [&] { return AddFormW(admin.h, 1, reinterpret_cast<BYTE*>(&form)) == TRUE; }},
      {"SetFormW", {}, [&] { return SetFormW(admin.h, u"Card", 1, reinterpret_cast<BYTE*>(&form)) == TRUE; }},
      {"DeleteFormW", {}, [&] { return DeleteFormW(admin.h, u"Card") == TRUE; }},
      {"RegWriteDword", {}, [] { return plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\a\\b", u"A", 1) == 0; }},
      {"RegDeleteTree", {}, [] { return plat::RegDeleteTree(HKEY_CURRENT_USER, u"Software\\a") == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs before the counter starts, so that its own write is not counted with the call.
    if (c.before) c.before();
    plat::testing::CountStoreTransactions();
    EXPECT_TRUE(c.call());
    EXPECT_EQ(plat::testing::StoreTransactionsCounted(), 1);
  }
  WCHAR dev[128];
  GetProfileStringW(u"windows", u"device", u"", dev, 128);
  // The first case made Plain the default, the second cleared the entry and then passed no name,
  // which left the choice to the call. It chose Office.
  EXPECT_EQ(std::u16string(dev), u"Office,winspool,USB001");
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\a\\b", u"A"), std::nullopt);
}

// A value's size and its data are read in one snapshot, so no writer can come between them: one transaction.
TEST_F(SpoolTest, APrinterDataReadIsOneSnapshot) {
  Handle admin(u"Office", PRINTER_ALL_ACCESS);
  ASSERT_NE(admin.h, nullptr);
  const DWORD v = 5;
  ASSERT_EQ(SetPrinterDataW(admin.h, u"Mode", REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_SUCCESS);
  using Read = std::function<DWORD(DWORD* type, BYTE* data, DWORD* need)>;
  // The wide and the ANSI calls, with and without a key name, all read the same value. The buffer
  // of 4 bytes fits a DWORD exactly, so one call returns type, size and data together.
  const std::pair<const char*, Read> reads[] = {
      {"GetPrinterDataW", [&](DWORD* t, BYTE* d, DWORD* n) { return GetPrinterDataW(admin.h, u"Mode", t, d, 4, n); }},
      {"GetPrinterDataExW",
       [&](DWORD* t, BYTE* d, DWORD* n) { return GetPrinterDataExW(admin.h, u"PrinterDriverData", u"Mode", t, d, 4, n); }},
      {"GetPrinterDataA", [&](DWORD* t, BYTE* d, DWORD* n) { return GetPrinterDataA(admin.h, "Mode", t, d, 4, n); }},
      {"GetPrinterDataExA",
       [&](DWORD* t, BYTE* d, DWORD* n) { return GetPrinterDataExA(admin.h, "PrinterDriverData", "Mode", t, d, 4, n); }},
  };
  for (const auto& [what, read] : reads) {
    SCOPED_TRACE(what);
    DWORD type = 0, need = 0, got = 0;
    // Starts the count anew for each variant; the expected 1 covers this one read.
    plat::testing::CountStoreTransactions();
    const DWORD rc = read(&type, reinterpret_cast<BYTE*>(&got), &need);
    EXPECT_EQ(rc, static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(plat::testing::StoreTransactionsCounted(), 1);
    EXPECT_EQ(got, 5u);
    EXPECT_EQ(type, REG_DWORD);
  }
  // An enumeration's sizes and its value so too.
  WCHAR name[64];
  DWORD needName = 0, type = 0, need = 0;
  BYTE data[256];
  plat::testing::CountStoreTransactions();
  EXPECT_EQ(EnumPrinterDataW(admin.h, 0, name, sizeof name, &needName, &type, data, sizeof data, &need),
            static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(plat::testing::StoreTransactionsCounted(), 1);
}

TEST_F(SpoolTest, ChangesReachAnotherProcess) {
  Handle admin(u"Office", PRINTER_ALL_ACCESS);
  const std::u16string hello = u"hello";
  // The size is in bytes: five letters and the closing zero make 6 * 2 = 12.
  ASSERT_EQ(SetPrinterDataW(admin.h, u"FromParent", REG_SZ, reinterpret_cast<const BYTE*>(hello.c_str()), 12),
            ERROR_SUCCESS);
  std::vector<BYTE> dm = CurrentDevmode(admin.h);
  auto* d = reinterpret_cast<DEVMODEW*>(dm.data());
  d->dmFields = DM_PAPERSIZE;
  d->dmPaperSize = DMPAPER_A5;
  // Level 8 stores the printer's own default. This test sets no user's default that would cover
  // it, so the child finds A5 as the paper of the current device mode.
  PRINTER_INFO_8W eight{d};
  ASSERT_TRUE(SetPrinterW(admin.h, 8, reinterpret_cast<BYTE*>(&eight), 0));

  // Read before the child writes, so this process holds the stores as they were.
  WCHAR before[32] = {};
  DWORD beforeNeed = 0;
  EXPECT_EQ(GetPrinterDataW(admin.h, u"FromChild", nullptr, reinterpret_cast<BYTE*>(before), sizeof before,
                            &beforeNeed),
            ERROR_FILE_NOT_FOUND);

  // The program that reads FromParent and answers with FromChild and ChildPaper must be built into
  // this folder, or the spawn fails.
  std::string exe = std::string(LMD_BIN_DIR) + "/spool_test_child";
  std::string arg = "Office";
  // posix_spawn wants pointers to writable characters and a null at the end. They point into exe
  // and arg, which therefore have to be named strings that outlast the call.
  std::vector<char*> argv = {exe.data(), arg.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ), 0);
  int status = 0;
  // Waiting for the child to end makes sure that its writes are done before they are read below.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  // Another status is the number of the step at which the child gave up, such as 5 if the registry
  // and the spooler disagreed.
  ASSERT_EQ(WEXITSTATUS(status), 0);

  WCHAR text[32] = {};
  DWORD type = 0, need = 0, paper = 0;
  ASSERT_EQ(GetPrinterDataW(admin.h, u"FromChild", &type, reinterpret_cast<BYTE*>(text), sizeof text, &need),
            ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(text), u"seen hello");
  ASSERT_EQ(GetPrinterDataW(admin.h, u"ChildPaper", &type, reinterpret_cast<BYTE*>(&paper), 4, &need),
            ERROR_SUCCESS);
  EXPECT_EQ(paper, static_cast<DWORD>(DMPAPER_A5));
}

// Takes a user form through its whole life: added, refused a second time, changed, listed and
// deleted. The built-in forms stand at the head of the list and cannot be deleted.
TEST_F(SpoolTest, Forms) {
  Handle h(u"Office", PRINTER_ALL_ACCESS);
  DWORD need = 0, n = 0;
  EXPECT_FALSE(EnumFormsW(h.h, 1, nullptr, 0, &need, &n));
  std::vector<BYTE> buf(need);
  ASSERT_TRUE(EnumFormsW(h.h, 1, buf.data(), need, &need, &n));
  ASSERT_EQ(n, 118u);  // the built-in forms; form n is paper code n
  auto* forms = reinterpret_cast<FORM_INFO_1W*>(buf.data());
  EXPECT_EQ(std::u16string(forms[0].pName), u"Letter");
  // The list counts from 0 and paper codes from 1, so A4 with code 9 is at index 8.
  EXPECT_EQ(std::u16string(forms[DMPAPER_A4 - 1].pName), u"A4");
  EXPECT_EQ(forms[DMPAPER_A4 - 1].Flags, FORM_BUILTIN);
  // Forms are measured in thousandths of a millimetre, device modes in tenths: the 210 mm width of
  // A4 is 210000 here and 2100 there.
  EXPECT_EQ(forms[DMPAPER_A4 - 1].Size.cx, 210000);
  EXPECT_EQ(std::u16string(forms[DMPAPER_JAPANESE_POSTCARD - 1].pName), u"Japanese Postcard");

  FORM_INFO_1W label{FORM_USER, const_cast<LPWSTR>(u"Label"), {100000, 50000}, {0, 0, 100000, 50000}};
  ASSERT_TRUE(AddFormW(h.h, 1, reinterpret_cast<BYTE*>(&label)));
  EXPECT_FALSE(AddFormW(h.h, 1, reinterpret_cast<BYTE*>(&label)));
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  FORM_INFO_1W bad = label;
  bad.pName = const_cast<LPWSTR>(u"Bad");
  // A width of zero is refused. The name is changed as well, since Label exists already and would
  // give the other error.
  bad.Size.cx = 0;
  EXPECT_FALSE(AddFormW(h.h, 1, reinterpret_cast<BYTE*>(&bad)));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FORM_SIZE);
  // The size and the printable area grow together, so that the area still matches the sheet. The
  // form is then addressed as label, which must find Label.
  label.Size.cy = 60000;
  label.ImageableArea.bottom = 60000;
  ASSERT_TRUE(SetFormW(h.h, u"label", 1, reinterpret_cast<BYTE*>(&label)));
  GetFormW(h.h, u"Label", 1, nullptr, 0, &need);
  buf.assign(need, 0);
  ASSERT_TRUE(GetFormW(h.h, u"Label", 1, buf.data(), need, &need));
  EXPECT_EQ(reinterpret_cast<FORM_INFO_1W*>(buf.data())->Size.cy, 60000);
  EXPECT_FALSE(DeleteFormW(h.h, u"A4"));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  n = 0;
  EnumFormsW(h.h, 1, nullptr, 0, &need, &n);
  buf.assign(need, 0);
  ASSERT_TRUE(EnumFormsW(h.h, 1, buf.data(), need, &need, &n));
  // The 118 built-in forms and the one added. User forms come after the built-in ones, so Label is
  // at index 118.
  ASSERT_EQ(n, 119u);
  EXPECT_EQ(std::u16string(reinterpret_cast<FORM_INFO_1W*>(buf.data())[118].pName), u"Label");
  ASSERT_TRUE(DeleteFormW(h.h, u"Label"));
  EXPECT_FALSE(GetFormW(h.h, u"Label", 1, nullptr, 0, &need));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FORM_NAME);
}

// Each listed form, asked for by its name in another case, is the one the list holds first of that name.
TEST_F(SpoolTest, AFormAskedForByNameIsTheListedOne) {
  Handle h(u"Office", PRINTER_ALL_ACCESS);
  FORM_INFO_1W label{FORM_USER, const_cast<LPWSTR>(u"Label"), {100000, 50000}, {0, 0, 100000, 50000}};
  ASSERT_TRUE(AddFormW(h.h, 1, reinterpret_cast<BYTE*>(&label)));
  DWORD need = 0, n = 0;
  EnumFormsW(h.h, 1, nullptr, 0, &need, &n);
  std::vector<BYTE> list(need);
  ASSERT_TRUE(EnumFormsW(h.h, 1, list.data(), need, &need, &n));
  ASSERT_GT(n, 118u);
  const auto* forms = reinterpret_cast<const FORM_INFO_1W*>(list.data());
  for (DWORD i = 0; i < n; ++i) {
    std::u16string name = forms[i].pName;
    // Adding 32 makes a capital ASCII letter small; other characters stay as they are, so the
    // length of the name does not change.
    for (char16_t& c : name)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    need = 0;
    GetFormW(h.h, name.c_str(), 1, nullptr, 0, &need);
    std::vector<BYTE> one(need);
    ASSERT_TRUE(GetFormW(h.h, name.c_str(), 1, one.data(), need, &need)) << i;
    const auto* f = reinterpret_cast<const FORM_INFO_1W*>(one.data());
    // The search needs no limit: name was made from forms[i], so it matches at i at the latest. It
    // stops earlier if an earlier form has the same name but for case, and then that form is the
    // one expected.
    DWORD first = 0;
    while (std::u16string(forms[first].pName).size() != name.size() ||
           !std::equal(name.begin(), name.end(), forms[first].pName, [](char16_t a, char16_t b) {
             return a == (b >= u'A' && b <= u'Z' ? static_cast<char16_t>(b + 32) : b);
           }))
      ++first;
    EXPECT_EQ(std::u16string(f->pName), std::u16string(forms[first].pName)) << i;
    EXPECT_EQ(f->Flags, forms[first].Flags) << i;
    EXPECT_EQ(f->Size.cx, forms[first].Size.cx) << i;
    EXPECT_EQ(f->Size.cy, forms[first].Size.cy) << i;
    EXPECT_EQ(f->ImageableArea.bottom, forms[first].ImageableArea.bottom) << i;
  }
  EXPECT_FALSE(GetFormW(h.h, u"No such form", 1, nullptr, 0, &need));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FORM_NAME);
}

// A user form and a printer's paper of one name: the form asked for by that name is the one the list holds.
TEST_F(SpoolTest, AUserFormOfAPapersNameIsTheOneAskedFor) {
  // The paper and the form differ in size, so the size tells which was found: the paper of 1000 by
  // 2000 tenths would be 100000 by 200000 in the units of a form, while the form below has 300000
  // by 400000.
  fx.AddPrinter(PrinterSetup("Roll").Driver("Roll Driver").Paper(DMPAPER_A4, "A4", 2100, 2970).Paper(300, "Probe Roll", 1000, 2000));
  {  // a form of the machine, added on another printer
    Handle office(u"Office", PRINTER_ALL_ACCESS);
    FORM_INFO_1W probe{FORM_USER, const_cast<LPWSTR>(u"Probe Roll"), {300000, 400000}, {0, 0, 300000, 400000}};
    ASSERT_TRUE(AddFormW(office.h, 1, reinterpret_cast<BYTE*>(&probe)));
  }
  Handle h(u"Roll");
  DWORD need = 0, n = 0;
  EnumFormsW(h.h, 1, nullptr, 0, &need, &n);
  std::vector<BYTE> list(need);
  ASSERT_TRUE(EnumFormsW(h.h, 1, list.data(), need, &need, &n));
  const auto* forms = reinterpret_cast<const FORM_INFO_1W*>(list.data());
  const FORM_INFO_1W* listed = nullptr;
  // Stops at the first form of that name, since the printer's own paper may carry the same name
  // further on.
  for (DWORD i = 0; i < n && !listed; ++i)
    if (std::u16string(forms[i].pName) == u"Probe Roll") listed = &forms[i];
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->Size.cx, 300000);
  EXPECT_EQ(listed->Size.cy, 400000);
  GetFormW(h.h, u"Probe Roll", 1, nullptr, 0, &need);
  std::vector<BYTE> one(need);
  ASSERT_TRUE(GetFormW(h.h, u"Probe Roll", 1, one.data(), need, &need));
  const auto* f = reinterpret_cast<const FORM_INFO_1W*>(one.data());
  // Flags are compared along with the sizes, so a mixture of the form and the paper would be
  // noticed.
  EXPECT_EQ(f->Flags, listed->Flags);
  EXPECT_EQ(f->Size.cx, listed->Size.cx);
  EXPECT_EQ(f->Size.cy, listed->Size.cy);
  EXPECT_EQ(f->ImageableArea.bottom, listed->ImageableArea.bottom);
}

TEST_F(SpoolTest, DriverAndPorts) {
  Handle h(u"Office");
  DWORD need = 0;
  EXPECT_FALSE(GetPrinterDriverW(h.h, nullptr, 3, nullptr, 0, &need));
  std::vector<BYTE> buf(need);
  ASSERT_TRUE(GetPrinterDriverW(h.h, nullptr, 3, buf.data(), need, &need));
  auto* d = reinterpret_cast<DRIVER_INFO_3W*>(buf.data());
  EXPECT_EQ(d->cVersion, 3u);
  EXPECT_EQ(std::u16string(d->pName), u"Office PCL");
  EXPECT_EQ(std::u16string(d->pEnvironment), u"Windows NT x86");
  EXPECT_EQ(plat::RegReadString(HKEY_LOCAL_MACHINE,
                                u"SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\"
                                u"Version-3\\Office PCL",
                                u"Datatype"),
            u"RAW");
  // The driver's file carries the version printers.json names.
  std::u16string path = d->pDriverPath;
  // The file's name is made from the driver's: Office PCL loses its space, is cut to eight
  // characters and put in capitals, which gives OFFICEPC.
  EXPECT_NE(path.find(u"/w32x86/3/OFFICEPC.DLL"), std::u16string::npos);
  DWORD vh = 0;
  std::vector<BYTE> ver(GetFileVersionInfoSizeW(path.c_str(), &vh));
  ASSERT_FALSE(ver.empty());
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(ver.size()), ver.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  ASSERT_TRUE(VerQueryValueW(ver.data(), u"\\", reinterpret_cast<void**>(&fixed), &len));
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00020001u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000003u);

  ASSERT_FALSE(GetPrinterDriverDirectoryW(nullptr, nullptr, 1, nullptr, 0, &need));
  buf.assign(need, 0);
  ASSERT_TRUE(GetPrinterDriverDirectoryW(nullptr, nullptr, 1, buf.data(), need, &need));
  EXPECT_NE(std::u16string(reinterpret_cast<WCHAR*>(buf.data())).find(u"w32x86"), std::u16string::npos);

  DWORD n = 0;
  EXPECT_FALSE(EnumPortsW(nullptr, 1, nullptr, 0, &need, &n));
  buf.assign(need, 0);
  ASSERT_TRUE(EnumPortsW(nullptr, 1, buf.data(), need, &need, &n));
  ASSERT_EQ(n, 2u);  // USB001 (twice, once listed) and LPT1:
  EXPECT_EQ(std::u16string(reinterpret_cast<PORT_INFO_1W*>(buf.data())[1].pName), u"LPT1:");
}

// A printer opened again reads what its upkeep would make in the one transaction of the open and writes
// nothing; what is gone since (the key's name, the driver's key, the driver's version file) is made again.
TEST_F(SpoolTest, AnOpenMakesOnlyWhatIsGone) {
  { ASSERT_NE(Handle(u"Office").h, nullptr); }
  // The open above has already made what was missing, so the count covers an open that finds
  // everything in place.
  plat::testing::CountStoreTransactions();
  { ASSERT_NE(Handle(u"Office").h, nullptr); }
  EXPECT_EQ(plat::testing::StoreTransactionsCounted(), 1);

  const std::u16string printer = u"System\\CurrentControlSet\\Control\\Print\\Printers\\Office";
  const std::u16string driver =
      u"SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-3\\Office PCL";
  const std::filesystem::path sidecar = fx.folder() / "windows/system32/spool/drivers/w32x86/3/OFFICEPC.DLL.version.json";
  // ASSERT_EQ leaves only the lambda when it fails, not the test. The check after the removal then
  // stops the test, because the value is still there.
  auto deleteValue = [](const std::u16string& key, const char16_t* name) {
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_ALL_ACCESS, &k), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueW(k, name), ERROR_SUCCESS);
    RegCloseKey(k);
  };
  struct Case {
    const char* what;
    std::function<void()> remove;
    std::function<bool()> there;
  };
  const Case cases[] = {
      {"the printer key's name", [&] { deleteValue(printer, u"Name"); },
       [&] { return plat::RegReadString(HKEY_LOCAL_MACHINE, printer, u"Name") == u"Office"; }},
      {"the driver's key", [&] { EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, driver.c_str()), ERROR_SUCCESS); },
       [&] { return plat::RegReadString(HKEY_LOCAL_MACHINE, driver, u"Datatype") == u"RAW"; }},
      {"the driver's version file", [&] { EXPECT_TRUE(std::filesystem::remove(sidecar)); },
       [&] { return std::filesystem::exists(sidecar); }},
  };
  // The state is checked before and after the removal. That way the last check can hold only
  // because the open in between made the thing again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.there());
    c.remove();
    ASSERT_FALSE(c.there());
    { ASSERT_NE(Handle(u"Office").h, nullptr); }
    EXPECT_TRUE(c.there());
  }
}

// Keys found in place at one open are looked at again when the store may have changed since: another
// connection (a thread of its own, as another process) took them, or the call that put them back was taken back.
TEST_F(SpoolTest, AnOpenPutsBackWhatWasTakenSinceTheLastOpen) {
  const std::u16string printer = u"System\\CurrentControlSet\\Control\\Print\\Printers\\Office";
  const std::u16string driver =
      u"SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-3\\Office PCL";
  auto named = [&] { return plat::RegReadString(HKEY_LOCAL_MACHINE, printer, u"Name") == u"Office"; };
  auto driverKept = [&] { return plat::RegReadString(HKEY_LOCAL_MACHINE, driver, u"Datatype") == u"RAW"; };
  auto deleteName = [&] {
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, printer.c_str(), 0, KEY_ALL_ACCESS, &k), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueW(k, u"Name"), ERROR_SUCCESS);
    RegCloseKey(k);
  };
  // Runs the change on a thread and waits for it at once, so the change is complete before the
  // next open, and what f refers to is still alive while it runs.
  auto elsewhere = [](const std::function<void()>& f) { std::thread(f).join(); };
  struct Case {
    const char* what;
    std::function<void()> remove;
    std::function<bool()> there;
  };
  const Case cases[] = {
      {"the name, by another connection", [&] { elsewhere(deleteName); }, named},
      {"the driver's key, by another connection",
       [&] { elsewhere([&] { EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, driver.c_str()), ERROR_SUCCESS); }); },
       driverKept},
      {"the name, put back by an open in a call taken back",
       [&] {
         // Removed before the call begins, so that the removal itself is not taken back with it.
         deleteName();
         plat::StoreCall call(true);
         for (int open = 0; open < 2; ++open) ASSERT_NE(Handle(u"Office").h, nullptr);  // puts back, finds
         EXPECT_TRUE(named());
         // Takes back what the two opens inside the call had put in place. The name is missing
         // again although the second of them had just found it, so what an open remembers from
         // within such a call must not be trusted later.
         call.Finish(true);
       },
       named},
  };
  { ASSERT_NE(Handle(u"Office").h, nullptr); }  // the first open gives the key its names
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    { ASSERT_NE(Handle(u"Office").h, nullptr); }  // finds everything in place
    ASSERT_TRUE(c.there());
    c.remove();
    ASSERT_FALSE(c.there());
    { ASSERT_NE(Handle(u"Office").h, nullptr); }
    EXPECT_TRUE(c.there());
  }
}

TEST(SpoolDemo, DemoMachineLoads) {
  MachineFixture fx;
  // Works on a copy in the fixture's folder, since opening printers writes keys and files there.
  plat::CopyMachineFolder(std::string(LMD_SOURCE_DIR) + "/demo/machine", fx.folder());
  auto printers = plat::spool::LoadPrinters();
  ASSERT_EQ(printers.size(), 6u);
  EXPECT_EQ(printers[2].driver.name, u"Lorvan 5200 PCL");
  EXPECT_EQ(printers[2].driver.version, "1.0.0.0");
  EXPECT_EQ(printers[3].name, u"Lorvan MFP");
  EXPECT_EQ(printers[3].driver.version, "6.7.0.6");
  EXPECT_EQ(printers[4].name, u"Tembrol");
  EXPECT_EQ(printers[5].name, u"Tembrol FAX");
  EXPECT_EQ(printers[5].driver.version, "2.7.2.0");
  EXPECT_GE(printers[1].papers.size(), 12u);
  // Each demo printer's defaults pass its own validation unchanged.
  for (const auto& p : printers) {
    Handle h(p.name.c_str());
    ASSERT_NE(h.h, nullptr);
    // Compares the whole byte vector, private bytes included. A default that lies outside what its
    // own printer allows would come back changed and fail here.
    EXPECT_EQ(CurrentDevmode(h.h), p.defaultDevmode) << plat::spool::ToUtf8(p.name);
  }
  WCHAR buf[64];
  DWORD n = 64;
  ASSERT_TRUE(GetDefaultPrinterW(buf, &n));
  EXPECT_EQ(std::u16string(buf), u"Office Laser A4");
}

TEST(SpoolWin9x, LocalPrintersIncludeConnectionsAndDriversLiveInTheSystemFolder) {
  MachineFixture fx;
  plat::MachineInfo info;
  // Platform 1 with version 4.10 is Windows 98. The machine is set before the printers are added,
  // so that they are set up for that system.
  info.platformId = 1;
  info.major = 4;
  info.minor = 10;
  fx.SetMachine(info);
  fx.AddPrinter(PrinterSetup("Local").Driver("Old Driver", "4.0.1.0", "Windows 4.0"));
  fx.AddPrinter(PrinterSetup("\\\\srv\\p").Driver("Old Driver", "4.0.1.0", "Windows 4.0"));
  DWORD need = 0, n = 0;
  EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 5, nullptr, 0, &need, &n);
  std::vector<BYTE> buf(need);
  ASSERT_TRUE(EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 5, buf.data(), need, &need, &n));
  // With the local flag alone the connection is in the list too. On the machine of SpoolTest the
  // same flag leaves it out.
  EXPECT_EQ(n, 2u);
  Handle h(u"Local");
  need = 0;
  GetPrinterDriverW(h.h, nullptr, 2, nullptr, 0, &need);
  buf.assign(need, 0);
  ASSERT_TRUE(GetPrinterDriverW(h.h, nullptr, 2, buf.data(), need, &need));
  auto* d = reinterpret_cast<DRIVER_INFO_2W*>(buf.data());
  // 0 on this system, where the Windows NT printer in DriverAndPorts has 3.
  EXPECT_EQ(d->cVersion, 0u);
  // The system folder of Windows 95, 98 and Me, for the driver's files and for whoever asks the spooler.
  const std::filesystem::path system = fx.folder() / "windows/system";
  // Old Driver becomes OLDDRIVE in the same way as Office PCL becomes OFFICEPC. The file lies in
  // the system folder itself, without the w32x86/3 folders of Windows NT.
  EXPECT_EQ(std::u16string(d->pDriverPath), plat::spool::ToUtf16((system / "OLDDRIVE.DLL").string()));
  EXPECT_TRUE(std::filesystem::is_regular_file(system / "OLDDRIVE.DLL"));
  EXPECT_TRUE(std::filesystem::is_regular_file(system / "OLDDRIVE.DLL.version.json"));
  need = 0;
  ASSERT_FALSE(GetPrinterDriverDirectoryW(nullptr, nullptr, 1, nullptr, 0, &need));
  buf.assign(need, 0);
  ASSERT_TRUE(GetPrinterDriverDirectoryW(nullptr, nullptr, 1, buf.data(), need, &need));
  EXPECT_EQ(std::u16string(reinterpret_cast<WCHAR*>(buf.data())), plat::spool::ToUtf16(system.string()));
  EXPECT_EQ(plat::RegReadString(HKEY_LOCAL_MACHINE,
                                u"System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\Old Driver",
                                u"Driver"),
            u"OLDDRIVE.DLL");
}

// On Windows 95, 98 and Me the printer's "Default DevMode" value, in the ANSI form and as the drivers write it
// (untyped, at times longer), is the default every caller reads; DM_UPDATE writes it there, its type and further
// bytes kept, and stores no user's default.
TEST(SpoolWin9x, TheDefaultDevModeValueIsThePrintersOneDefault) {
  MachineFixture fx;
  plat::MachineInfo info;
  info.platformId = 1;
  info.major = 4;
  info.minor = 10;
  fx.SetMachine(info);
  fx.AddPrinter(PrinterSetup("Local").Driver("Old Driver", "4.0.1.0", "Windows 4.0"));
  Handle h(u"Local");
  ASSERT_NE(h.h, nullptr);
  const std::u16string key = u"System\\CurrentControlSet\\control\\Print\\Printers\\Local";
  std::vector<BYTE> dm = CurrentDevmode(h.h);
  ASSERT_EQ(Dm(dm).dmOrientation, DMORIENT_PORTRAIT);
  std::vector<BYTE> stored = plat::DevmodeWToA(reinterpret_cast<const DEVMODEW*>(dm.data()));
  // Marks where the device mode itself ends. The four bytes added behind it below stand for a
  // driver's surplus and are looked for from this position on.
  const size_t whole = stored.size();
  // Only the registry copy is turned to landscape, while dm stays portrait. If the spooler then
  // answers landscape, it has read the value.
  reinterpret_cast<DEVMODEA*>(stored.data())->dmOrientation = DMORIENT_LANDSCAPE;
  stored.insert(stored.end(), {1, 2, 3, 4});
  ASSERT_EQ(plat::RegWriteBinary(HKEY_LOCAL_MACHINE, key, u"Default DevMode", stored.data(), stored.size(), REG_NONE),
            ERROR_SUCCESS);
  EXPECT_EQ(Dm(CurrentDevmode(h.h)).dmOrientation, DMORIENT_LANDSCAPE);

  auto* d = reinterpret_cast<DEVMODEW*>(dm.data());
  d->dmFields = DM_ORIENTATION;
  d->dmOrientation = DMORIENT_PORTRAIT;
  ASSERT_EQ(DocumentPropertiesW(nullptr, h.h, nullptr, nullptr, d, DM_IN_BUFFER | DM_UPDATE), IDOK);
  DWORD type = 0;
  const auto now = plat::RegReadBinary(HKEY_LOCAL_MACHINE, key, u"Default DevMode", &type);
  ASSERT_TRUE(now);
  // The update must keep the type it found, REG_NONE, and not put REG_BINARY in its place.
  EXPECT_EQ(type, static_cast<DWORD>(REG_NONE));
  ASSERT_EQ(now->size(), stored.size());
  EXPECT_EQ(reinterpret_cast<const DEVMODEA*>(now->data())->dmOrientation, DMORIENT_PORTRAIT);
  // Bytes from whole onwards are the surplus. The new device mode is written over the front part
  // alone and must leave these as they were.
  EXPECT_EQ(std::vector<BYTE>(now->begin() + whole, now->end()), (std::vector<BYTE>{1, 2, 3, 4}));
  // A default stored per user would cover the printer's value at the next read, so none may exist
  // here.
  EXPECT_FALSE(plat::RegReadBinary(HKEY_CURRENT_USER, u"Printers\\DevModePerUser", u"Local"));
  EXPECT_EQ(Dm(CurrentDevmode(h.h)).dmOrientation, DMORIENT_PORTRAIT);
  // A user's own default (level 9) is the printer's one default too.
  d->dmOrientation = DMORIENT_LANDSCAPE;
  PRINTER_INFO_9W nine{d};
  ASSERT_TRUE(SetPrinterW(h.h, 9, reinterpret_cast<BYTE*>(&nine), 0));
  const auto nine9x = plat::RegReadBinary(HKEY_LOCAL_MACHINE, key, u"Default DevMode", &type);
  ASSERT_TRUE(nine9x);
  // The length is unchanged after a second write, so repeated updates neither cut the value nor
  // make it grow.
  ASSERT_EQ(nine9x->size(), stored.size());
  EXPECT_EQ(reinterpret_cast<const DEVMODEA*>(nine9x->data())->dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_FALSE(plat::RegReadBinary(HKEY_CURRENT_USER, u"Printers\\DevModePerUser", u"Local"));
  EXPECT_EQ(Dm(CurrentDevmode(h.h)).dmOrientation, DMORIENT_LANDSCAPE);
}

// The printer's key names the printer and its driver, also when the key was made before the printer opened.
TEST(SpoolKeys, PrinterKeyNamesThePrinterAndItsDriver) {
  MachineFixture fx;
  fx.AddPrinter(PrinterSetup("Office 1").Driver("Office Driver", "2.0.0.0"));
  {
    Handle h(u"Office 1");
    ASSERT_NE(h.h, nullptr);
  }
  // The printer's handle is closed by now, so this shows what an open leaves in the registry. The
  // space in the name is kept as it is in the key.
  const std::u16string key = u"System\\CurrentControlSet\\Control\\Print\\Printers\\Office 1";
  EXPECT_EQ(plat::RegReadString(HKEY_LOCAL_MACHINE, key, u"Name"), u"Office 1");
  EXPECT_EQ(plat::RegReadString(HKEY_LOCAL_MACHINE, key, u"Printer Driver"), u"Office Driver");
}

// A connection name has exactly two parts after its leading backslashes, server and share: \\srv
// has one too few and \\srv\p\q one too many. A local name may hold no backslash at all.
TEST(SpoolNames, LocalAndConnectionNames) {
  using plat::spool::IsConnectionName;
  using plat::spool::IsValidLocalName;
  EXPECT_TRUE(IsValidLocalName(u"Office"));
  EXPECT_FALSE(IsValidLocalName(u"a,b"));
  EXPECT_FALSE(IsValidLocalName(u"a\\b"));
  EXPECT_FALSE(IsValidLocalName(u""));
  EXPECT_TRUE(IsConnectionName(u"\\\\srv\\p"));
  EXPECT_FALSE(IsConnectionName(u"\\\\srv"));
  EXPECT_FALSE(IsConnectionName(u"\\\\srv\\p\\q"));
  MachineFixture fx;
  fx.AddPrinter(PrinterSetup("bad,name"));
  // The record is in the store, but its comma makes it no valid local name, so loading passes over
  // it instead of failing.
  EXPECT_TRUE(plat::spool::LoadPrinters().empty());
}

}  // namespace
