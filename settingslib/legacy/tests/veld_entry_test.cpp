/*
 * Calls the VELD entry points directly, on device modes, settings blocks and handles built in
 * memory. The tests go from plain lookups, such as the model code for a driver name, to reading
 * the device options of an opened NT 4 printer. That last step needs a layout to be chosen first,
 * because the size of the printer-data record is asked from the layout and not passed in. Refusals
 * are checked through the message caught in a sink and through the library's last error.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/win/memory.h"
#include "settingslib/catalogue/veld_drivers.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/tests/legacy_test_family.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld/veld_settings.h"

using namespace legacytest;

namespace {

PRINTER_DEFAULTSA kAdmin{nullptr, nullptr, PRINTER_ALL_ACCESS};

std::string Msg(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }

// Looks for the text anywhere in a line, so whatever is printed before or after a message does not
// matter. An empty text matches the first line there is.
bool HasLine(const RecordingSink& sink, const std::string& text) {
  for (const std::string& t : sink.Texts())
    if (t.find(text) != std::string::npos) return true;
  return false;
}

int16_t At16(const BYTE* record, size_t at) {
  int16_t v;
  std::memcpy(&v, record + at, 2);
  return v;
}

}  // namespace

TEST(VeldEntry, ModelCodeByDriverName) {
  using catalogue::DriverName;
  using catalogue::kLayoutVeldFax;
  using catalogue::kLayoutVeldPrint;
  // The second argument of DriverName is a position in the catalogue, not a model code: print row
  // 1 is model 3 and row 15 is model 10.
  const struct {
    std::string name;
    int16_t model;
  } cases[] = {
      {DriverName(kLayoutVeldPrint, 0), 1},
      {DriverName(kLayoutVeldPrint, 1), 3},
      {DriverName(kLayoutVeldPrint, 15), 10},
      {DriverName(kLayoutVeldPrint, 20), 22},
      {DriverName(kLayoutVeldFax, 0), 9},
      {DriverName(kLayoutVeldFax, 2), 20},
      {DriverName(kLayoutVeldPrint, 3) + " (copy 2)", 4},  // a name that extends a row matches it
      {DriverName(kLayoutVeldPrint, 3).substr(0, 9), 0},   // the first letters of a row do not
      {"QV FORM Driver", 50},
      {"Norvik FORM Driver 2", 50},
      {"QV FORM", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FindVeldModelByDriverName(c.name.c_str()), c.model) << c.name;
  EXPECT_EQ(FindVeldModelByDriverName(nullptr), 0);
}

TEST(VeldEntry, DevmodeChecksOfBothGenerations) {
  std::vector<BYTE> buffer(sizeof(DEVMODEA) + 64, 0);
  auto* dm = reinterpret_cast<DEVMODEA*>(buffer.data());
  dm->dmSize = sizeof(DEVMODEA);
  dm->dmDriverExtra = 64;
  // NT 4 looks at the version as well as the mark: 0x401 is refused with 4304 even with the right
  // mark, and 0x402 with a wrong one gives 4305. Windows 95 accepts 0x200, 100 and 256 without a
  // mark, but not 257 or 499. Message 0 stands for an accepted device mode.
  const struct {
    bool nt;
    WORD version;
    const char* mark;
    int result;
    UINT message;
  } cases[] = {
      {true, 0x401, "VLDX", 0, 4304}, {true, 0x402, "VLDX", 1, 0},   {true, 0x402, "VLDY", 0, 4305},
      {true, 0x600, "", 0, 4305},     {false, 0x200, "", 1, 0},      {false, 100, "", 1, 0},
      {false, 256, "", 1, 0},         {false, 0x101, "VLDX", 0, 4304}, {false, 499, "", 0, 4304},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.nt) + " " + std::to_string(c.version));
    dm->dmDriverVersion = c.version;
    // An empty mark copies no bytes, so without this the mark of the case before would still be
    // there.
    std::memset(buffer.data() + dm->dmSize, 0, 4);
    std::memcpy(buffer.data() + dm->dmSize, c.mark, std::strlen(c.mark));
    // Reset for each case: an accepted device mode must leave the 0 in place, which 1801 from an
    // earlier refusal would upset.
    SetLibraryLastError(0);
    SinkScope s;
    int r = c.nt ? NT40CheckDevmodeVeld(buffer.data(), 7) : Win95CheckDevmodeVeld(buffer.data(), 7);
    EXPECT_EQ(r, c.result);
    if (c.message) {
      EXPECT_TRUE(HasLine(s.sink, Msg(c.message)));
      EXPECT_EQ(GetLibraryLastError(), 1801u);
    } else {
      EXPECT_EQ(GetLibraryLastError(), 0u);
    }
  }
  {  // the version of a refused NT 4 device mode goes to the trace
    dm->dmDriverVersion = 0x3ff;
    SinkScope s;
    EXPECT_EQ(NT40CheckDevmodeVeld(buffer.data(), 4), 0);
    EXPECT_TRUE(HasLine(s.sink, "dmDriverVersion = 3ff"));
  }
}

TEST(VeldEntry, ClearingTheSettingsBlock) {
  LegacySettings s;
  // With every byte at 0xAB a field that is left alone reads 0xABAB; in a block of zeros it could
  // not be told from a cleared one.
  std::memset(&s, 0xAB, sizeof s);
  ClearLegacySettings(reinterpret_cast<BYTE*>(&s));
  EXPECT_EQ(s.origin, 0u);
  for (uint32_t w : s.changes) EXPECT_EQ(w, 0u);
  for (int16_t v : {s.paperSource, s.printUserName, s.multiJobMode, s.autoScale, s.imageEnhancement,
                    s.envelopeRotate, s.insertPositionCount, s.zoom, s.grayMode, s.formWatcher, s.adjustColorBalance})
    EXPECT_EQ(v, 0);
  // Kept: the Blackness code, the insert-sheet positions and the codes ColorToBlack2 to PaperTypeForAPS.
  EXPECT_EQ(s.blackness, static_cast<int16_t>(0xABAB));
  EXPECT_EQ(s.insertPositions[19], static_cast<int16_t>(0xABAB));
  EXPECT_EQ(s.colorToBlack2, static_cast<int16_t>(0xABAB));
  EXPECT_EQ(s.paperTypeForAps, static_cast<int16_t>(0xABAB));
  for (const char* text : {s.formName, s.formPath, s.jobId, s.otherText, s.iccProfileMonitorFile,
                           s.iccProfileImageFile, s.confidentialDocumentName, s.sintenBoxNumber,
                           s.sintenBoxPassword, s.faxSendListFile})
    EXPECT_EQ(text[0], 0);
}

TEST(VeldEntry, ChangeBitsAndTheFormGroup) {
  LegacySettings s{};
  SetChange(s, veldbits::kFaxSendListFile);
  SetChange(s, veldbits::kPaperSize);
  // The change bits run over several 32-bit words. This one is bit 17 of word 8, so looking at
  // word 0 alone would miss it.
  EXPECT_EQ(s.changes[8], 1u << 17);
  EXPECT_TRUE(HasChange(s, veldbits::kPaperSize));
  EXPECT_FALSE(HasChange(s, veldbits::kPunch));
  EXPECT_FALSE(veldbits::FormGroupChanged(s));
  for (ChangeBit b : {veldbits::kFormCreate, veldbits::kOverleyPrint, veldbits::kFormName, veldbits::kFormPath}) {
    LegacySettings t{};
    SetChange(t, b);
    EXPECT_TRUE(veldbits::FormGroupChanged(t));
  }
  MarkOrigin(s, 3);
  EXPECT_EQ(s.origin, 2u);
  // Marks add up: the 2 left by the first call stays, and this one makes it 3.
  MarkOrigin(s, 1);
  EXPECT_EQ(s.origin, 3u);
}

namespace {

// Owns what NT40GetDeviceOptionsVeld works on. The handle points to the entry and the entry to the
// option block, both members, so an object of this type must not be copied or moved.
struct VeldPrinter {
  plat::testing::MachineFixture m;
  HANDLE printer = nullptr;
  LegacyPrinterHandle handle{};
  PrnAPIEntry entry{};
  VeldDeviceOptionsNt block{};
  std::vector<BYTE> devmode = std::vector<BYTE>(sizeof(DEVMODEA) + 3000, 0);
  explicit VeldPrinter(const std::string& driver) {
    auto* dm = reinterpret_cast<DEVMODEA*>(devmode.data());
    dm->dmSize = sizeof(DEVMODEA);
    dm->dmDriverExtra = 3000;
    handle.workDevmode = devmode.data();
    m.SetMachine(Nt());
    m.AddPrinter(plat::testing::PrinterSetup("Office").Driver(driver, "2.1.0.0", "Windows NT x86"), true);
    EXPECT_TRUE(OpenPrinterA(const_cast<char*>("Office"), &printer, &kAdmin));
    std::snprintf(handle.driverName, sizeof handle.driverName, "%s", driver.c_str());
    handle.logFlags = 7;
    handle.entry = &entry;
    entry.optionBlock = reinterpret_cast<BYTE*>(&block);
    int code = 0, generation = 0;
    // Has to run before the options are read, as it selects the layout that gives the record size.
    // The result is not looked at, since a driver outside the VELD rows is passed here too.
    NT40SetDmLayoutVeld(handle.driverName, "2.1.0.0", &code, &generation);
  }
  ~VeldPrinter() {
    if (block.printerDataMemory) FreeGlobalBlock(block.printerDataMemory);
    ClosePrinter(printer);
  }
};

}  // namespace

TEST(VeldEntry, DeviceOptionsOfWindowsNt4) {
  {  // no stored record: the layout's size with the defaults of the model
    for (int index : {0, 6}) {  // model 1 and model 6
      VeldPrinter p(catalogue::DriverName(catalogue::kLayoutVeldPrint, index));
      ASSERT_EQ(NT40GetDeviceOptionsVeld(p.printer, &p.handle), 1);
      const int16_t model = catalogue::kVeldPrintModelCodes[index];
      EXPECT_EQ(p.block.model, model);
      ASSERT_NE(p.block.printerData, nullptr);
      EXPECT_EQ(GlobalSize(p.block.printerDataMemory), static_cast<SIZE_T>(NT40GetPdRecordSizeVeld()));
      const BYTE* r = p.block.printerData;
      EXPECT_EQ(At16(r, 114), 1);
      EXPECT_EQ(At16(r, 172), 1);
      EXPECT_EQ(At16(r, 124), 0);
      EXPECT_EQ(At16(r, 152), 2);
      EXPECT_EQ(At16(r, 116), 0);
      // Of the words checked, model 6 differs from model 1 in two: 118 is 1 instead of 0, and 164
      // is 0 instead of 1.
      EXPECT_EQ(At16(r, 118), model == 6 ? 1 : 0);
      EXPECT_EQ(At16(r, 164), model == 6 ? 0 : 1);
    }
  }
  {  // a stored record of the layout's size is read whole; a record of another size, or one shorter than its
     // stored size, is not used: the defaults are
    const DWORD layout = static_cast<DWORD>(NT40GetPdRecordSizeVeld());
    ASSERT_EQ(layout, 176u);
    struct Case {
      DWORD stored, bytes;
      bool taken;
    } cases[] = {{layout, layout, true}, {layout + 1, layout, false}, {200, 200, false}, {16, 16, false}};
    for (const Case& c : cases) {
      VeldPrinter p(catalogue::DriverName(catalogue::kLayoutVeldPrint, 0));
      // The fill differs from the defaults: were a refused record used, the word at 114 would be
      // 0x5A5A and not 1.
      std::vector<BYTE> record(c.bytes, 0x5A);
      DWORD size = c.stored;
      // The size and the bytes are separate values, so they can disagree: 177 announced with 176
      // bytes stored is refused.
      SetPrinterDataA(p.printer, "PrinterDataSize", REG_DWORD, reinterpret_cast<BYTE*>(&size), 4);
      SetPrinterDataA(p.printer, "PrinterData", REG_BINARY, record.data(), c.bytes);
      ASSERT_EQ(NT40GetDeviceOptionsVeld(p.printer, &p.handle), 1);
      ASSERT_EQ(GlobalSize(p.block.printerDataMemory), static_cast<SIZE_T>(layout)) << c.stored;
      EXPECT_EQ(p.block.printerDataSize, layout) << c.stored;
      if (c.taken) {
        EXPECT_EQ(std::memcmp(p.block.printerData, record.data(), layout), 0);
      }
      else EXPECT_EQ(At16(p.block.printerData, 114), 1) << c.stored;
    }
  }
  {  // a driver of no VELD row
    VeldPrinter p("Other Driver");
    SinkScope s;
    SetLibraryLastError(0);
    EXPECT_EQ(NT40GetDeviceOptionsVeld(p.printer, &p.handle), 0);
    EXPECT_EQ(p.block.model, 0);
    EXPECT_EQ(p.block.printerData, nullptr);
    EXPECT_TRUE(HasLine(s.sink, Msg(4321)));
    EXPECT_EQ(GetLibraryLastError(), 1801u);
  }
}
