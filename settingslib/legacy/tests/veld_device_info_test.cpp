/*
 * Runs option sets and gets of the VELD device-info block against simulated NT 4 and Windows 95
 * printers and compares the bytes that end up in printer data, "PrivateEnv" and the default device
 * mode. Each test builds its machine anew; the printer's layout must be selected before a field
 * accessor or table function is used. A set starts from a freshly read block, applies one change
 * and dispatches it. Expected results are built the same way, by a second change applied to the
 * block read before the set, so a field that moves unasked fails the comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/docprops_calls.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "platform/win/memory.h"
#include "settingslib/catalogue/veld_drivers.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/tests/legacy_test_family.h"
#include "settingslib/legacy/tests/spooler_forms.h"
#include "settingslib/legacy/tests/veld_machine.h"
#include "settingslib/legacy/veld/veld_device_info.h"
#include "settingslib/legacy/veld/veld_forms.h"
#include "settingslib/legacy/veld/veld_owner.h"
#include "settingslib/legacy/veld/veld_row.h"

namespace {

// SetPrinterDataA needs a handle opened with administer rights, so the helpers that touch printer
// data pass these defaults. DefaultDevmode only reads and opens with none.
PRINTER_DEFAULTSA kAdmin{nullptr, nullptr, PRINTER_ALL_ACCESS};

// Walks the model-code tables, print models before fax models; a code's index in its table is also
// the index of its driver name. A code found in neither gives an empty string.
std::string DriverOfModel(int model) {
  for (int i = 0; i < catalogue::kLayoutVeldPrint.count; ++i)
    if (catalogue::kVeldPrintModelCodes[i] == model) return catalogue::DriverName(catalogue::kLayoutVeldPrint, i);
  for (int i = 0; i < catalogue::kLayoutVeldFax.count; ++i)
    if (catalogue::kVeldFaxModelCodes[i] == model) return catalogue::DriverName(catalogue::kLayoutVeldFax, i);
  return {};
}

// Copies the bytes because a field inside a byte buffer need not be aligned for a 16-bit load. The
// result is signed, so the bytes FF FF read as -1.
int16_t At16(const BYTE* p) {
  int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
// Keeps only the low 16 bits of v and writes them in the machine's own byte order, the order At16
// reads back.
void Put16(BYTE* p, int v) {
  const int16_t w = static_cast<int16_t>(v);
  std::memcpy(p, &w, 2);
}

std::string Message(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }

using Change = std::function<void(DeviceInfo&)>;

// A VELD printer "Office" of one model; NT 4 versions 6.30 (layout 9) and 6.10 (layout 8), Windows 95 6.30
// (layout 9, owner in "PrivateEnv") and 6.60 (layout 10, owner in the device mode).
struct Printer {
  // Declared before the family scope on purpose: members are destroyed in reverse order, so the
  // scope ends while the machine still exists.
  plat::testing::MachineFixture m;
  legacytest::FamilyScope scope{VeldFamilyRow()};
  bool nt;
  // The order matters: the machine's system is chosen first, then the printer is added, then
  // "PrivateEnv" is written to it, and the layout is selected by printer name last. The bins
  // argument is optional; without it no bin is added to the setup.
  Printer(bool isNt, int model, const std::string& version = "6.30", std::vector<int> bins = {}) : nt(isNt) {
    m.SetMachine(nt ? legacytest::Nt() : legacytest::W95());
    const std::string driver = DriverOfModel(model);
    // The private part is all zeros apart from four signature bytes at its start, so the tests
    // begin from fields that hold 0.
    std::vector<BYTE> priv(1500, 0);
    std::memcpy(priv.data(), "VLDX", 4);
    plat::testing::PrinterSetup setup("Office");
    setup.Driver(driver, version, nt ? "Windows NT x86" : "Windows 4.0").Private(priv, nt ? 0x600 : 500).Duplex();
    if (!bins.empty()) {
      // The caller's bins come first and these five follow: a list holding only tray4 becomes
      // tray4, 1, 2, 3, 4, 7.
      for (int b : {1, 2, 3, 4, 7}) bins.push_back(b);
      for (int b : bins) setup.Bin(b, "Bin " + std::to_string(b));
    }
    m.AddPrinter(setup, true);
    // Windows 95 only. The value starts as zeros at its full size, so the owner tests have
    // something to compare with even before an owner is stored.
    if (!nt) Data("PrivateEnv", std::vector<BYTE>(kVeldPrivateEnvSize, 0));
    // An ASSERT cannot be used in a constructor because it returns a value-less statement, so a
    // failure here is recorded and the test goes on.
    EXPECT_EQ(SetDmLayoutForPrinterVeld("Office"), 1);
  }
  // The ASSERT leaves this helper only; the calling test continues after a failed open.
  void Data(const char* name, const std::vector<BYTE>& bytes) {
    HANDLE p = nullptr;
    ASSERT_TRUE(OpenPrinterA(const_cast<char*>("Office"), &p, &kAdmin));
    SetPrinterDataA(p, name, REG_BINARY, const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()));
    ClosePrinter(p);
  }
  // Returns exactly the stored bytes. An empty result stands for a value that does not exist as
  // well as for a failed read, which includes a value of more than 4096 bytes.
  std::vector<BYTE> Stored(const char* name) {
    HANDLE p = nullptr;
    EXPECT_TRUE(OpenPrinterA(const_cast<char*>("Office"), &p, &kAdmin));
    std::vector<BYTE> out(4096);
    DWORD type = 0, needed = 0;
    if (GetPrinterDataA(p, name, &type, out.data(), 4096, &needed) != ERROR_SUCCESS) needed = 0;
    ClosePrinter(p);
    // Cuts the buffer to the stored length, so that callers can check the size of a record and
    // compare whole values with ==.
    out.resize(needed);
    return out;
  }
  // The printer's default device mode ("Default DevMode", level 2) and the one the spooler hands out.
  std::vector<BYTE> DefaultDevmode() {
    HANDLE p = nullptr;
    EXPECT_TRUE(OpenPrinterA(const_cast<char*>("Office"), &p, nullptr));
    // The first call passes no buffer and only asks for the size; the second fills a buffer of
    // that size.
    DWORD needed = 0;
    GetPrinterA(p, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    EXPECT_TRUE(GetPrinterA(p, 2, buffer.data(), needed, &needed));
    ClosePrinter(p);
    const DEVMODEA* dm = reinterpret_cast<PRINTER_INFO_2A*>(buffer.data())->pDevMode;
    // A printer without a device mode gives an empty vector, which callers have to rule out before
    // they use data().
    if (!dm) return {};
    const BYTE* b = reinterpret_cast<const BYTE*>(dm);
    // pDevMode points into the local buffer, so the bytes are copied out before it goes. The
    // private part follows the public one directly, hence the sum of both sizes.
    return std::vector<BYTE>(b, b + dm->dmSize + dm->dmDriverExtra);
  }
  // Used for NT printers as well as for Windows 95 ones, whatever the suffix of the loader says.
  std::vector<BYTE> Devmode() { return LoadVeldPrinterDevmode95("Office", 0); }
  void StoreDevmode(std::vector<BYTE>& dm) { ASSERT_EQ(StoreVeldPrinterDevmode95("Office", dm, 0), 1); }
  // The dispatch hands back a global memory block that the caller must release: it is copied while
  // locked, unlocked, then given to LO_FreeDeviceInfo. If no block comes back, the expectation
  // fails and the caller gets a zeroed structure.
  DeviceInfo Get() {
    DeviceInfo info{};
    HGLOBAL block = LO_GetDeviceInfoDispatch("Office", kLogError | kLogWarning);
    EXPECT_NE(block, 0u);
    if (!block) return info;
    std::memcpy(&info, GlobalLock(block), sizeof info);
    GlobalUnlock(block);
    LO_FreeDeviceInfo(block);
    return info;
  }
  // The set receives nothing but the block, so the printer's name has to be in it. Starting from a
  // fresh Get supplies that and leaves the options the change does not mention at their reported
  // values.
  int Set(const Change& change) {
    DeviceInfo info = Get();
    change(info);
    return LO_SetDeviceInfoDispatch(&info);
  }
};

// The option fields in offset order from the first (262) to the extended tray unit (294), and the fax kits.
std::vector<int> Options(const DeviceInfo& d) {
  std::vector<int> v;
  // Reads the fields as consecutive 16-bit words, both ends included: (294 - 262) / 2 + 1 = 17
  // values. In a failed comparison, index i below 17 is the field at offset 262 + 2 * i; index 3,
  // for example, is offset 268.
  for (size_t at = offsetof(DeviceInfo, sMailBoxUsage); at <= offsetof(DeviceInfo, sBigTray); at += 2)
    v.push_back(At16(reinterpret_cast<const BYTE*>(&d) + at));
  // These three lie outside the range walked above and take indexes 17 to 19. The owner's name is
  // text and is compared separately by the tests.
  v.push_back(d.sFaxLineExtentionKit);
  v.push_back(d.sFaxG4Kit);
  v.push_back(d.sJobOwner);
  return v;
}

}  // namespace

// What a set stores in the NT 4 printer-data record (0 installed) and what a get then reports; fields the
// model does not have are cleared, not stored.
TEST(VeldDeviceInfo, Nt4SetStoresThePrinterDataAndGetReadsItBack) {
  struct Case {
    const char* what;
    int model;
    Change change;
    std::vector<std::pair<size_t, int>> words;  // record offset, stored word
    Change expected;                            // on the block the get gave before the set
  } cases[] = {
      {"sorting side tray model",
       8,
       [](DeviceInfo& d) {
         // The block says 1 for installed and 2 for not installed where the record says 0 and 1,
         // so the side tray's 2 is stored as 1 at offset 136. Tray code 7 becomes word 2 at offset
         // 132. sMailBoxUsage and sBigTray are set here but missing from the expected change:
         // model 8 has to drop them.
         d.sSideTray = 2, d.sSideTraySort = 1, d.sStapleFinisher = 2, d.sMailBoxSorter = 2, d.sDuplexUnit = 1,
         d.sDuplex = 1, d.sHardDisk = 1, d.sTrayConfig = 7, d.sOption2 = 1, d.sMailBoxUsage = 3, d.sBigTray = 1;
       },
       {{136, 1}, {170, 0}, {172, 1}, {138, 1}, {134, 0}, {164, 0}, {132, 2}, {144, 0}},
       [](DeviceInfo& d) {
         d.sSideTray = 2, d.sSideTraySort = 1, d.sStapleFinisher = 2, d.sMailBoxSorter = 2, d.sDuplexUnit = 1,
         d.sDuplex = 1, d.sHardDisk = 1, d.sTrayConfig = 7, d.sOption2 = 1;
       }},
      {"mailbox used as mailbox",
       4,
       [](DeviceInfo& d) { d.sMailBoxUsage = 3, d.sFaceUpTray = 1, d.sTrayConfig = 6, d.sManualTray = 1; },
       {{118, 1}, {136, 0}, {132, 2}, {140, 0}},
       [](DeviceInfo& d) { d.sMailBoxUsage = 3, d.sFaceUpTray = 1, d.sTrayConfig = 6, d.sManualTray = 1; }},
      {"finisher kind 6, extended tray unit and owner",
       16,
       [](DeviceInfo& d) {
         // Codes are translated on the way to the record: finisher kind 6 is stored as 4 at offset
         // 116, and tray code 4 as 1 at offset 132.
         d.sFinisherKind = 6, d.sBigTray = 1, d.sTrayConfig = 4, d.sJobOwner = 3;
         std::strcpy(d.jobOwnerName, "Front desk");
       },
       {{116, 4}, {250, 0}, {132, 1}, {174, 1}},
       [](DeviceInfo& d) {
         d.sFinisherKind = 6, d.sBigTray = 1, d.sTrayConfig = 4, d.sJobOwner = 3;
         std::strcpy(d.jobOwnerName, "Front desk");
       }},
      {"fax line options",
       9,
       [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1, d.sFaxG4Kit = 1, d.sTrayConfig = 1; },
       {{168, 0}, {166, 0}, {132, 0}},
       [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1, d.sFaxG4Kit = 1; }},
  };
  for (const Case& c : cases) {
    Printer p(true, c.model);
    const DeviceInfo before = p.Get();
    EXPECT_EQ(before.sNt4Marker, 1) << c.what;
    EXPECT_TRUE(p.Stored("PrinterData").empty()) << c.what;  // the driver's defaults until a set
    ASSERT_EQ(p.Set(c.change), 1) << c.what;
    const std::vector<BYTE> record = p.Stored("PrinterData");
    // Has to stop the test on a wrong size, because the words below are read by offset; the
    // highest, 250, needs all 252 bytes.
    ASSERT_EQ(record.size(), 252u) << c.what;
    for (auto [at, word] : c.words) EXPECT_EQ(At16(record.data() + at), word) << c.what << " word " << at;
    const std::vector<BYTE> size = p.Stored("PrinterDataSize");
    ASSERT_EQ(size.size(), 4u);
    // Puts the low two bytes together, least significant first: FC 00 gives 252.
    EXPECT_EQ(size[0] | size[1] << 8, 252) << c.what;
    DeviceInfo expected = before;
    c.expected(expected);
    const DeviceInfo after = p.Get();
    EXPECT_EQ(Options(after), Options(expected)) << c.what;
    EXPECT_STREQ(after.jobOwnerName, expected.jobOwnerName) << c.what;
  }
}

// Fixed facts of a model are reported whatever the record says.
TEST(VeldDeviceInfo, ModelFactsOverTheRecord) {
  struct Case {
    int model;
    // A 0 means the model does not fix this option; the record's "installed" then comes through as
    // 1. Any other value must win over the record: model 14 reports offset 2, not installed,
    // although its word says installed.
    SHORT duplex, offset, manual, hardDisk;
  } cases[] = {{14, 1, 2, 0, 1}, {1, 2, 2, 0, 2}, {20, 2, 2, 0, 2}, {18, 0, 0, 1, 0}};
  for (const Case& c : cases) {
    Printer p(true, c.model);
    // Written directly to the printer data instead of through a set, so it can claim options the
    // model does not have. 252 bytes is the record size the default version 6.30 works with.
    std::vector<BYTE> record(252, 0);  // every word "installed"
    p.Data("PrinterData", record);
    const DeviceInfo d = p.Get();
    EXPECT_EQ(d.sDuplexUnit, c.duplex ? c.duplex : 1) << c.model;
    // The two duplex fields must agree in what a get returns, since a set refuses a block in which
    // they differ.
    EXPECT_EQ(d.sDuplex, d.sDuplexUnit) << c.model;
    EXPECT_EQ(d.sOffsetCatchTray, c.offset ? c.offset : 1) << c.model;
    EXPECT_EQ(d.sManualTray, c.manual ? c.manual : 1) << c.model;
    EXPECT_EQ(d.sHardDisk, c.hardDisk ? c.hardDisk : 1) << c.model;
  }
}

// Conflicting option sets and values a model cannot have are refused before anything is stored.
TEST(VeldDeviceInfo, RefusalsWriteNothing) {
  // The case for 4488 also sets the side tray and the mailbox to 2, because either of them
  // together with the sorting tray would be the conflict of 4485 or 4486 instead.
  struct Case {
    const char* what;
    int model;
    const char* version;
    Change change;
    UINT message;  // warning; 0: the store refuses (4490)
  } cases[] = {
      {"side tray and sorting tray", 8, "6.30", [](DeviceInfo& d) { d.sSideTray = 1, d.sSideTraySort = 1; }, 4485},
      {"mailbox and sorting tray", 8, "6.30", [](DeviceInfo& d) { d.sMailBoxSorter = 1, d.sSideTraySort = 1; }, 4486},
      {"mailbox and staple finisher", 8, "6.30", [](DeviceInfo& d) { d.sMailBoxSorter = 1, d.sStapleFinisher = 1; },
       4487},
      {"staple finisher and sorting tray", 8, "6.30",
       [](DeviceInfo& d) { d.sStapleFinisher = 1, d.sSideTraySort = 1, d.sSideTray = 2, d.sMailBoxSorter = 2; }, 4488},
      {"owner with the IP address on layout 8", 14, "6.10", [](DeviceInfo& d) { d.sJobOwner = 4; }, 4502},
      {"owner name with the IP address on layout 8", 14, "6.10", [](DeviceInfo& d) { d.sJobOwner = 5; }, 4502},
      {"mailbox usage outside 1 and 3", 4, "6.30", [](DeviceInfo& d) { d.sMailBoxUsage = 2; }, 0},
      {"duplex unit removed where it is built in", 14, "6.30", [](DeviceInfo& d) { d.sDuplexUnit = d.sDuplex = 2; }, 0},
      {"duplex fields that disagree", 8, "6.30", [](DeviceInfo& d) { d.sDuplexUnit = 1, d.sDuplex = 2; }, 0},
      {"finisher kind 5 on model 16", 16, "6.30", [](DeviceInfo& d) { d.sFinisherKind = 5; }, 0},
      {"tray configuration the model does not list", 3, "6.30", [](DeviceInfo& d) { d.sTrayConfig = 3; }, 0},
      {"yes/no value 3", 8, "6.30", [](DeviceInfo& d) { d.sHardDisk = 3; }, 0},
      {"owner kind 3 with a 25-character name", 14, "6.30",
       [](DeviceInfo& d) { d.sJobOwner = 3, std::strcpy(d.jobOwnerName, "abcdefghijklmnopqrstuvwxy"); }, 0},
  };
  for (const Case& c : cases) {
    Printer p(true, c.model, c.version);
    const std::vector<BYTE> dmBefore = p.Devmode();
    // Opened after the printer is built and its device mode read, so only the messages of the set
    // below are collected.
    SinkScope s;
    EXPECT_EQ(p.Set(c.change), 0) << c.what;
    const std::vector<std::string> texts = s.sink.Texts();
    const std::string expected = Message(c.message ? c.message : 4490);
    // The set helper also performs a get, whose lines would land in the same sink, so the text is
    // searched for and not compared with the whole list.
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << c.what;
    EXPECT_TRUE(p.Stored("PrinterData").empty()) << c.what;
    EXPECT_EQ(p.Devmode(), dmBefore) << c.what;
  }
}

// A stored record that does not read at the layout's size is not replaced by the driver's defaults.
TEST(VeldDeviceInfo, AnUnreadableRecordIsNotReplaced) {
  // One size above and one below the 252 bytes of the layout's record, so that both a longer and a
  // shorter one are covered.
  for (size_t size : {size_t{300}, size_t{200}}) {
    Printer p(true, 8);
    std::vector<BYTE> record(size, 0);
    Put16(record.data() + 132, 2);
    // A mark in the last byte: a record that was cut, padded or written again would no longer
    // compare equal.
    record[size - 1] = 0x5A;
    p.Data("PrinterData", record);
    SinkScope s;
    EXPECT_EQ(p.Set([](DeviceInfo& d) { d.sHardDisk = 1; }), 0) << size;
    EXPECT_EQ(p.Stored("PrinterData"), record) << size;
  }
}

// Windows 95: the options go into the option word and fields of the printer's default device mode, the job
// owner into "PrivateEnv" (layout 9) or the device mode (layout 10).
TEST(VeldDeviceInfo, Windows95SetStoresTheDefaultDevmodeAndPrivateEnv) {
  using Dm = std::vector<BYTE>;
  // The stored check gets the printer as well as the default device mode, because an owner may be
  // kept in "PrivateEnv" instead.
  struct Case {
    const char* what;
    int model;
    const char* version;
    Change change;
    std::function<void(Dm&, Printer&)> stored;
    Change expected;
  } cases[] = {
      {"option word",
       8,
       "6.30",
       [](DeviceInfo& d) {
         // Four options are set to 1 (sorting tray, hard disk, duplex, manual tray) and four to 2.
         // Under the mask 0x73E the option word must then be 0x306, with the other four bits,
         // 0x438, clear.
         d.sSideTraySort = 1, d.sSideTray = 2, d.sStapleFinisher = 2, d.sMailBoxSorter = 2, d.sHardDisk = 1,
         d.sDuplexUnit = d.sDuplex = 1, d.sManualTray = 1, d.sOffsetCatchTray = d.sOffsetTray = 2, d.sOption2 = 1;
       },
       [](Dm& dm, Printer&) { EXPECT_EQ(At16(W95GetDmOptionFlagsVeld(dm.data())) & 0x73E, 0x100 | 0x200 | 0x04 | 0x02); },
       [](DeviceInfo& d) {
         // sOption2 was set above but is absent here: on Windows 95 the get goes on reporting what
         // it did before.
         d.sSideTraySort = 1, d.sSideTray = 2, d.sStapleFinisher = 2, d.sMailBoxSorter = 2, d.sHardDisk = 1,
         d.sDuplexUnit = d.sDuplex = 1, d.sManualTray = 1, d.sOffsetCatchTray = d.sOffsetTray = 2;
       }},
      {"extended tray configuration",
       17,
       "6.30",
       [](DeviceInfo& d) { d.sTrayConfig = 9, d.sBigTray = 0; },
       [](Dm& dm, Printer&) {
         // Code 9 is split into 3 in the tray field and the paper-source option. The get joins
         // them again and reports sBigTray as 1, although the set passed 0.
         EXPECT_EQ(At16(W95GetDmTrayConfigVeld(dm.data())), 3);
         EXPECT_EQ(W95HasPaperSourceOptionVeld(dm.data(), 17), 1);
       },
       [](DeviceInfo& d) { d.sTrayConfig = 9, d.sBigTray = 1; }},
      {"feeder and paper-source bits",
       15,
       "6.30",
       [](DeviceInfo& d) { d.sTrayConfig = 5, d.sFinisherKind = 5; },
       [](Dm& dm, Printer&) {
         // Code 5 needs three places: 4 in the tray field, option bit 7 and the paper-source
         // option. Finisher kind 5 is likewise stored as 4.
         EXPECT_EQ(At16(W95GetDmTrayConfigVeld(dm.data())), 4);
         EXPECT_EQ(W95TestOptionBit7Veld(dm.data()), 1);
         EXPECT_EQ(W95HasPaperSourceOptionVeld(dm.data(), 15), 1);
         EXPECT_EQ(At16(W95GetDmFinisherTypeVeld(dm.data())), 4);
       },
       [](DeviceInfo& d) { d.sTrayConfig = 5, d.sFinisherKind = 5; }},
      {"mailbox usage",
       4,
       "6.30",
       [](DeviceInfo& d) { d.sMailBoxUsage = 3; },
       [](Dm& dm, Printer&) { EXPECT_EQ(At16(W95GetDmOutBinAt0xC6Veld(dm.data())), 1); },
       [](DeviceInfo& d) { d.sMailBoxUsage = 3; }},
      {"owner in PrivateEnv",
       14,
       "6.30",
       [](DeviceInfo& d) { d.sJobOwner = 3, std::strcpy(d.jobOwnerName, "Desk"); },
       [](Dm&, Printer& p) {
         const std::vector<BYTE> env = p.Stored("PrivateEnv");
         ASSERT_EQ(env.size(), kVeldPrivateEnvSize);
         // The stored kind is one less than sJobOwner, so 3 becomes 2; the name starts right after
         // this word, at offset 6.
         EXPECT_EQ(At16(env.data() + 4), 2);
         EXPECT_STREQ(reinterpret_cast<const char*>(env.data() + 6), "Desk");
       },
       [](DeviceInfo& d) { d.sJobOwner = 3, std::strcpy(d.jobOwnerName, "Desk"); }},
      {"owner in the device mode",
       14,
       "6.60",
       [](DeviceInfo& d) { d.sJobOwner = 5, std::strcpy(d.jobOwnerName, "fifteen-chars-1"); },
       [](Dm&, Printer& p) {
         // Read again from the spooler. Kind 5 is stored as 4, one less, as in "PrivateEnv".
         Dm dm = p.Devmode();
         EXPECT_EQ(At16(W95GetDmPrintUserNameAt0x377Veld(dm.data())), 4);
       },
       [](DeviceInfo& d) { d.sJobOwner = 5, std::strcpy(d.jobOwnerName, "fifteen-chars-1"); }},
  };
  for (const Case& c : cases) {
    Printer p(false, c.model, c.version);
    const DeviceInfo before = p.Get();
    EXPECT_EQ(before.sNt4Marker, 0) << c.what;
    ASSERT_EQ(p.Set(c.change), 1) << c.what;
    std::vector<BYTE> stored = p.DefaultDevmode();
    // The accessors read at the layout's offsets, so a shorter device mode must stop the test
    // before the check looks into it.
    ASSERT_GE(stored.size(), static_cast<size_t>(W95GetDmTotalSizeVeld())) << c.what;
    c.stored(stored, p);
    EXPECT_EQ(p.Devmode(), stored) << c.what;  // what the spooler hands out next
    DeviceInfo expected = before;
    c.expected(expected);
    const DeviceInfo after = p.Get();
    EXPECT_EQ(Options(after), Options(expected)) << c.what;
    EXPECT_STREQ(after.jobOwnerName, expected.jobOwnerName) << c.what;
  }
  // A tray configuration that contradicts the extended tray unit is refused and nothing changes.
  Printer p(false, 17);
  // An sBigTray of 0 leaves the choice to the tray code, and code 8 implies the unit, so the get
  // reports 1. The steps share one printer: the refused set in the middle must leave this state as
  // it is, and the last set then takes the unit away.
  ASSERT_EQ(p.Set([](DeviceInfo& d) { d.sTrayConfig = 8, d.sBigTray = 0; }), 1);
  EXPECT_EQ(p.Get().sBigTray, 1);
  const std::vector<BYTE> dm = p.Devmode();
  EXPECT_EQ(p.Set([](DeviceInfo& d) { d.sTrayConfig = 8, d.sBigTray = 2; }), 0);
  EXPECT_EQ(p.Devmode(), dm);
  ASSERT_EQ(p.Set([](DeviceInfo& d) { d.sTrayConfig = 2, d.sBigTray = 2; }), 1);
  EXPECT_EQ(p.Get().sTrayConfig, 2);
  EXPECT_EQ(p.Get().sBigTray, 2);
}

// The owner writers of Windows 95 take kinds 0-4 only: any other kind stores nothing.
TEST(VeldDeviceInfo, Windows95OwnerOfAnUnknownKindStoresNothing) {
  for (const char* version : {"6.30", "6.60"}) {
    Printer p(false, 14, version);
    const std::vector<BYTE> dm = p.Devmode(), env = p.Stored("PrivateEnv");
    // The values just outside either end of 0-4. This is the stored numbering, one below
    // sJobOwner, so 5 here is not the owner kind 5 of the block.
    for (int kind : {-1, 5}) {
      // Version 6.60 keeps the owner in the device mode, 6.30 in "PrivateEnv". Both places are
      // compared for both writers, so neither may touch the other's storage.
      const int r = std::strcmp(version, "6.60") == 0 ? Win95SetJobOwnerInDmVeld("Office", kind, "Desk", 0)
                                                      : Win95SetJobOwnerVeld("Office", kind, "Desk", 0);
      EXPECT_EQ(r, 0) << version << " " << kind;
      EXPECT_EQ(p.Devmode(), dm) << version << " " << kind;
      EXPECT_EQ(p.Stored("PrivateEnv"), env) << version << " " << kind;
    }
  }
}

// The Windows 95 writers of the printer's device mode store it through DocumentProperties with the input
// buffer and the update, once; an empty owner name of kind 4 stores nothing.
TEST(VeldDeviceInfo, Windows95DevmodeWritersStoreThroughDocumentProperties) {
  Printer p(false, 14, "6.60");
  // Building the printer and the earlier cases may add to this count too, so the loop compares
  // differences and not totals.
  const auto updates = [] { return plat::testing::DocumentPropertiesCalls(DM_IN_BUFFER | DM_UPDATE); };
  const struct {
    const char* what;
    std::function<int()> call;
    uint64_t updates;
  } cases[] = {
      {"owner", [] { return Win95SetJobOwnerInDmVeld("Office", 2, "Desk", 0); }, 1},
      {"owner of kind 4 without a name", [] { return Win95SetJobOwnerInDmVeld("Office", 4, "", 0); }, 0},
      {"user form", [] { return Win95SetUserFormVeld("Office", 0, 2, 1000, 1500); }, 1},
  };
  for (const auto& c : cases) {
    const uint64_t before = updates();
    // The kind 4 call without a name also returns 1: storing nothing counts as success there.
    EXPECT_EQ(c.call(), 1) << c.what;
    EXPECT_EQ(updates() - before, c.updates) << c.what;
  }
  // Relies on the order of the cases: the owner stored by the first must have survived the
  // nameless call and the user form write that follow.
  std::vector<BYTE> dm = p.Devmode();
  EXPECT_EQ(At16(W95GetDmPrintUserNameAt0x377Veld(dm.data())), 2);
  EXPECT_STREQ(reinterpret_cast<const char*>(W95GetDmPrintUserNameAt0x379Veld(dm.data())), "Desk");
}

// The printer's default device mode loses what the new options no longer allow, and keeps what they do.
TEST(VeldDeviceInfo, DefaultDevmodeFollowsTheOptions) {
  using Dm = std::vector<BYTE>;
  // Before edits the device mode that is stored ahead of the set, and check looks at the default
  // device mode after it. A cleared private field goes back to 0 on NT, but the Windows 95 duplex
  // and output bin fields go back to 1.
  struct Case {
    const char* what;
    bool nt;
    int model;
    std::function<void(BYTE*)> before;
    Change change;
    std::function<void(BYTE*)> check;
  };
  auto pub = [](BYTE* d) { return reinterpret_cast<DEVMODEA*>(d); };
  // Reads four bytes at once; the hard disk cases set 0x40 in the first byte, which is the lowest
  // of the DWORD.
  auto flagWord = [](BYTE* d) {
    DWORD f;
    std::memcpy(&f, NT40GetDmOutBinAt0x70Veld(d), 4);
    return f;
  };
  int code = 0, generation = 0;
  // The Tray4 code is needed for the case table and the printers' bin lists, before any printer
  // exists to select the layout, so it is selected here by driver name and version.
  NT40SetDmLayoutVeld(DriverOfModel(8).c_str(), "6.30", &code, &generation);
  const int tray4 = NT40GetPaperSourceCodeVeld(18, 8);
  const Case cases[] = {
      {"duplex unit removed", true, 8,
       [&](BYTE* d) { pub(d)->dmDuplex = 2, pub(d)->dmFields |= DM_DUPLEX, *NT40GetDmDuplexVeld(d) = 1; },
       [](DeviceInfo& i) { i.sDuplexUnit = i.sDuplex = 2; },
       [&](BYTE* d) { EXPECT_EQ(pub(d)->dmDuplex, 1); EXPECT_EQ(*NT40GetDmDuplexVeld(d), 0); }},
      {"duplex unit kept", true, 8,
       [&](BYTE* d) { pub(d)->dmDuplex = 2, pub(d)->dmFields |= DM_DUPLEX, *NT40GetDmDuplexVeld(d) = 1; },
       [](DeviceInfo& i) { i.sDuplexUnit = i.sDuplex = 1; },
       [&](BYTE* d) { EXPECT_EQ(pub(d)->dmDuplex, 2); EXPECT_EQ(*NT40GetDmDuplexVeld(d), 1); }},
      {"hard disk removed", true, 8, [&](BYTE* d) { NT40GetDmOutBinAt0x70Veld(d)[0] |= 0x40; },
       [](DeviceInfo& i) { i.sHardDisk = 2; }, [&](BYTE* d) { EXPECT_EQ(flagWord(d) & 0x40, 0u); }},
      {"hard disk kept", true, 8, [&](BYTE* d) { NT40GetDmOutBinAt0x70Veld(d)[0] |= 0x40; },
       [](DeviceInfo& i) { i.sHardDisk = 1; }, [&](BYTE* d) { EXPECT_EQ(flagWord(d) & 0x40, 0x40u); }},
      {"mailbox removed", true, 8, [](BYTE* d) { *NT40GetDmOutBinAt0x7AVeld(d) = 7; },
       [](DeviceInfo& i) { i.sMailBoxSorter = 2; }, [](BYTE* d) { EXPECT_EQ(*NT40GetDmOutBinAt0x7AVeld(d), 0); }},
      {"mailbox kept", true, 8, [](BYTE* d) { *NT40GetDmOutBinAt0x7AVeld(d) = 7; },
       [](DeviceInfo& i) { i.sMailBoxSorter = 1, i.sStapleFinisher = 2, i.sSideTraySort = 2; },
       [](BYTE* d) { EXPECT_EQ(*NT40GetDmOutBinAt0x7AVeld(d), 7); }},
      {"side tray removed", true, 8, [](BYTE* d) { *NT40GetDmOutBinAt0x7AVeld(d) = 3; },
       [](DeviceInfo& i) { i.sSideTray = 2; }, [](BYTE* d) { EXPECT_EQ(*NT40GetDmOutBinAt0x7AVeld(d), 0); }},
      {"staple finisher removed", true, 8,
       [](BYTE* d) { *NT40GetDmOutBinAt0x7AVeld(d) = 16, Put16(NT40GetDmStaplePositionVeld(d), 2); },
       [](DeviceInfo& i) { i.sStapleFinisher = 2; },
       [](BYTE* d) {
         EXPECT_EQ(*NT40GetDmOutBinAt0x7AVeld(d), 0);
         EXPECT_EQ(At16(NT40GetDmStaplePositionVeld(d)), 0);
       }},
      {"manual tray removed", true, 8,
       [&](BYTE* d) {
         // Source 4 is DMBIN_MANUAL and must fall back to 7, DMBIN_AUTO, once the tray is gone.
         // The DM_DEFAULTSOURCE bit marks the public member as set.
         pub(d)->dmDefaultSource = 4, pub(d)->dmFields |= DM_DEFAULTSOURCE, *NT40GetDmPaperSourceAt0x78Veld(d) = 1;
       },
       [](DeviceInfo& i) { i.sManualTray = 2; },
       [&](BYTE* d) { EXPECT_EQ(pub(d)->dmDefaultSource, 7); EXPECT_EQ(*NT40GetDmPaperSourceAt0x78Veld(d), 0); }},
      {"offset catch tray removed", true, 8, [](BYTE* d) { Put16(NT40GetDmOffsetCatchVeld(d), 1); },
       [](DeviceInfo& i) { i.sOffsetCatchTray = i.sOffsetTray = 2; },
       [](BYTE* d) { EXPECT_EQ(At16(NT40GetDmOffsetCatchVeld(d)), 0); }},
      {"tray configuration without Tray4", true, 8,
       [&](BYTE* d) { pub(d)->dmDefaultSource = static_cast<SHORT>(tray4), pub(d)->dmFields |= DM_DEFAULTSOURCE; },
       [](DeviceInfo& i) { i.sTrayConfig = 3; }, [&](BYTE* d) { EXPECT_EQ(pub(d)->dmDefaultSource, 7); }},
      {"finisher kind 5", true, 15, [](BYTE* d) { *NT40GetDmOutBinAt0x7AVeld(d) = 9; },
       [](DeviceInfo& i) { i.sFinisherKind = 5; }, [](BYTE* d) { EXPECT_EQ(*NT40GetDmOutBinAt0x7AVeld(d), 0); }},
      {"finisher kind 1", true, 14,
       [](BYTE* d) {
         *NT40GetDmOutBinAt0x7AVeld(d) = 15, Put16(NT40GetDmStaplePositionVeld(d), 2);
         Put16(NT40GetDmPunchPositionVeld(d), 1);
       },
       [](DeviceInfo& i) { i.sFinisherKind = 1; },
       [](BYTE* d) {
         // Kind 1 has to clear the output bin, the staple position and the punch position
         // together.
         EXPECT_EQ(*NT40GetDmOutBinAt0x7AVeld(d), 0);
         EXPECT_EQ(At16(NT40GetDmStaplePositionVeld(d)), 0);
         EXPECT_EQ(At16(NT40GetDmPunchPositionVeld(d)), 0);
       }},
      {"Windows 95 duplex unit removed", false, 8,
       [&](BYTE* d) { pub(d)->dmDuplex = 2, pub(d)->dmFields |= DM_DUPLEX, Put16(W95GetDmDuplexVeld(d), 3); },
       [](DeviceInfo& i) { i.sDuplexUnit = i.sDuplex = 2; },
       [&](BYTE* d) { EXPECT_EQ(pub(d)->dmDuplex, 1); EXPECT_EQ(At16(W95GetDmDuplexVeld(d)), 1); }},
      {"Windows 95 mailbox removed", false, 8, [](BYTE* d) { Put16(W95GetDmOutBinVeld(d), 7); },
       [](DeviceInfo& i) { i.sMailBoxSorter = 2; }, [](BYTE* d) { EXPECT_EQ(At16(W95GetDmOutBinVeld(d)), 1); }},
      {"Windows 95 side tray removed", false, 8, [](BYTE* d) { Put16(W95GetDmOutBinVeld(d), 2); },
       [](DeviceInfo& i) { i.sSideTray = 2; }, [](BYTE* d) { EXPECT_EQ(At16(W95GetDmOutBinVeld(d)), 1); }},
  };
  for (const Case& c : cases) {
    // Every printer lists the Tray4 bin, so that source is one it offers, and only the tray
    // configuration decides whether it stays.
    Printer p(c.nt, c.model, "6.30", {tray4});
    Dm dm = p.Devmode();
    c.before(dm.data());
    // Stored before the set, so that the set finds these values in the printer and has to adjust
    // them itself.
    p.StoreDevmode(dm);
    ASSERT_EQ(p.Set(c.change), 1) << c.what;
    Dm stored = p.DefaultDevmode();
    ASSERT_FALSE(stored.empty()) << c.what;
    // The checks do not name their case, so the trace adds it to their failures.
    SCOPED_TRACE(c.what);
    c.check(stored.data());
    EXPECT_EQ(p.Devmode(), stored);
  }
}

// The tray configuration tables both ways: every stored configuration a model lists comes back from its
// code, and codes a model does not list are refused.
TEST(VeldDeviceInfo, TrayConfigurationTables) {
  for (int model = 1; model <= 22; ++model) {
    for (int stored = 0; stored < 6; ++stored) {
      // 0 means the model does not list this stored word, so only the other codes are turned back.
      const int code = NT40TrayConfigCodeVeld(model, stored);
      if (code) {
        EXPECT_EQ(NT40TrayConfigWordVeld(model, code), stored) << model << " " << stored;
      }
    }
  }
  // The same stored word has different codes by model: 3 is code 6 on model 5 but code 5 on model
  // 14.
  EXPECT_EQ(NT40TrayConfigCodeVeld(5, 3), 6);
  EXPECT_EQ(NT40TrayConfigCodeVeld(17, 4), 9);
  EXPECT_EQ(NT40TrayConfigCodeVeld(14, 3), 5);
  EXPECT_EQ(NT40TrayConfigCodeVeld(16, 2), 0);
  // Model 9 has no code even for word 0, which is why the tray code set in the fax case earlier is
  // not among its expected changes.
  EXPECT_EQ(NT40TrayConfigCodeVeld(9, 0), 0);
  // The refusal is -1 and not 0, because 0 is itself a valid stored word.
  EXPECT_EQ(NT40TrayConfigWordVeld(12, 1), -1);

  // Windows 95: each code a model can have is written as field and bits that read back as that code.
  plat::testing::MachineFixture m;
  m.SetMachine(legacytest::W95());
  // No printer is added here; the functions work on a plain buffer, so the layout is selected by
  // driver and version.
  W95SetDmLayoutVeld(DriverOfModel(1).c_str(), "6.30", nullptr);
  struct Case {
    int model;
    std::vector<int> codes, refused;
  } cases[] = {{17, {1, 2, 3, 6, 7, 8, 9}, {4, 5}}, {14, {1, 2, 3, 4, 5, 6, 7}, {8, 9}},
               {16, {1, 2, 3, 4, 6}, {5, 7, 8, 9}}, {6, {1, 2, 3, 6, 7}, {4, 5, 8, 9}}};
  for (const Case& c : cases) {
    // One buffer serves all codes of a model, so each put must also replace the field and bits
    // left by the code before it, or the wrong code is read back.
    std::vector<BYTE> dm(2000, 0);
    for (int code : c.codes) {
      ASSERT_EQ(Win95PutTrayConfigVeld(dm.data(), c.model, code, 0), 1) << c.model << " " << code;
      EXPECT_EQ(Win95TrayConfigCodeVeld(dm.data(), c.model), code) << c.model << " " << code;
    }
    for (int code : c.refused) {
      // A refused code must leave the whole buffer alone, not just the tray field.
      const std::vector<BYTE> before = dm;
      EXPECT_EQ(Win95PutTrayConfigVeld(dm.data(), c.model, code, 0), 0) << c.model << " " << code;
      EXPECT_EQ(dm, before);
    }
  }
}

// A default device mode whose private part does not hold the layout's fields is not adjusted after an option
// change: the set fails with 4490 and the printer's device mode stays as it was.
TEST(VeldDeviceInfo, ADefaultDevmodeTooShortForTheLayoutIsNotAdjusted) {
  for (bool nt : {true, false})
    for (size_t privateSize : {size_t{0}, size_t{3}, size_t{100}}) {
      SCOPED_TRACE(std::string(nt ? "NT " : "95 ") + std::to_string(privateSize));
      // Uses the other machine helper because its private size can be chosen; the Printer above
      // has a fixed one of 1500 bytes.
      veldtest::VeldPrinter p;
      p.privateSize = privateSize;
      veldtest::VeldMachine machine(nt);
      machine.Add(p);
      const std::vector<BYTE> before = legacytest::SpoolerDevmode("VELD");
      // Filled by hand without a get: only the printer name and the log flags are given, and every
      // option stays 0.
      DeviceInfo info{};
      // Copies four letters without a terminator; the zeroed structure supplies it.
      std::memcpy(info.printerName, "VELD", 4);
      info.logFlags = kLogError;
      SinkScope sink;
      EXPECT_EQ(LO_SetDeviceInfoDispatch(&info), 0);
      EXPECT_EQ(legacytest::SpoolerDevmode("VELD"), before);
    }
}
