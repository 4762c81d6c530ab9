#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/journal.h"
#include "platform/registry/registry.h"
#include "platform/testing/fixture.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/tests/rtn_fixture.h"
#include "settingslib/legacy/zgb/zgb_stores.h"

namespace {

plat::MachineInfo System(DWORD platform, DWORD major, DWORD minor) {
  plat::MachineInfo info;
  info.platformId = platform;
  info.major = major;
  info.minor = minor;
  return info;
}

const std::string kW95Printers = "System\\CurrentControlSet\\control\\Print\\Printers\\";

}  // namespace

TEST(RtnFamily, ModelByDriverName) {
  struct Case {
    const char* name;
    int model;
  } cases[] = {
      {"RTN Color 900", 9},   {"RTN Color 900 FAX", 102}, {"RTN Color", 9}, {"RTN Page 4000", 104},
      {"RTN Page 4000D", 104}, {"Partner Color 1000", 1000}, {"", 2},       {"rtn color 900", 0},
      {"RTN Color 900 FAX 2", 0}, {"Other", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindRtnModelByDriverName(c.name), c.model) << c.name;
    EXPECT_EQ(FindRtnModelByDriverNameW95(c.name), c.model) << c.name;
  }
  EXPECT_EQ(FindRtnModelByDriverName(nullptr), 0);
}

TEST(RtnFamily, DriverClassFromTheMainFile) {
  struct Case {
    plat::MachineInfo system;
    std::string key;
    const char* file;
    int driverClass;
  } cases[] = {
      {System(1, 4, 10), "System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\", "RTNPG2C.DRV", 2},
      {System(1, 4, 0), "System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\", "rtnfx5.drv", 5},
      {System(2, 4, 0), "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-2\\", "rtn4pg8.dll", 8},
      {System(2, 4, 0), "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-2\\", "rtnpg8.dll", -1},
      {System(2, 5, 1), "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-3\\", "rtnpg0.dll", 0},
      {System(2, 5, 1), "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-3\\", "unidrv.dll", -1},
  };
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(c.system);
    m.SetRegistryString(HKEY_LOCAL_MACHINE, c.key + "RTN Color 900", "Driver", c.file);
    EXPECT_EQ(DetectRtnDriverClass("RTN Color 900"), c.driverClass) << c.file;
    EXPECT_EQ(DetectRtnDriverClass("RTN Color 1000"), -1) << c.file;
  }
}

TEST(RtnFamily, ClassTestsReadTheMapOfTheRunningSystem) {
  plat::testing::MachineFixture m;
  m.SetMachine(System(2, 4, 0));
  NT40SetDriverTypeRtn(1);
  W95SetDriverTypeRtn(0);
  SetRtnServedLayout(800);
  EXPECT_EQ(GetRtnDriverClass(), 1);
  EXPECT_EQ(IsRtnDriverClass1From800(), 1);
  EXPECT_EQ(IsRtnDriverClass0From850(), 0);
  SetRtnServedLayout(799);
  EXPECT_EQ(IsRtnDriverClass1From800(), 0);
  m.SetMachine(System(1, 4, 90));
  SetRtnServedLayout(850);
  EXPECT_EQ(GetRtnDriverClass(), 0);
  EXPECT_EQ(IsRtnDriverClass0From850(), 1);
  W95SetDriverTypeRtn(6);
  EXPECT_EQ(IsRtnDriverClass6(), 1);
  EXPECT_EQ(IsRtnDriverClass7(), 0);
  m.SetMachine(System(2, 10, 0));
  EXPECT_EQ(GetRtnDriverClass(), -1);
}

TEST(RtnFamily, PrinterDataBlockThroughTheRegistry) {
  plat::testing::MachineFixture m;
  m.SetRegistryString(HKEY_LOCAL_MACHINE, kW95Printers + "RTN 95", "Name", "RTN 95");
  m.SetRegistryString(HKEY_LOCAL_MACHINE, kW95Printers + "Printer 7", "Name", "RTN NT");
  std::vector<BYTE> block(2000);
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<BYTE>(i * 7);
  for (bool nt : {false, true}) {
    const char* printer = nt ? "RTN NT" : "RTN 95";
    ASSERT_EQ(WriteRtnPrinterData(printer, nt, block.data(), static_cast<DWORD>(block.size())), 1) << nt;
    std::vector<BYTE> read;
    ASSERT_EQ(ReadRtnPrinterData(printer, nt, &read), 1) << nt;
    EXPECT_EQ(read, block);
    // A shorter block replaces the longer one whole.
    ASSERT_EQ(WriteRtnPrinterData(printer, nt, block.data(), 700), 1);
    ASSERT_EQ(ReadRtnPrinterData(printer, nt, &read), 1);
    EXPECT_EQ(read, std::vector<BYTE>(block.begin(), block.begin() + 700));
  }
  std::vector<BYTE> read;
  EXPECT_EQ(ReadRtnPrinterData("Printer 7", true, &read), 0);  // a key name, not a printer name
  EXPECT_EQ(ReadRtnPrinterData("Missing", false, &read), 0);
  EXPECT_EQ(WriteRtnPrinterData("Missing", true, block.data(), 10), 0);

  // Sizes that do not add up and chunks that are too long are refused.
  const std::string data = kW95Printers + "RTN 95\\PrinterDriverData";
  struct Case {
    DWORD total;
    std::vector<size_t> chunks;
    int result;
  } cases[] = {
      {1000, {768, 232}, 1}, {1000, {768}, 0}, {1000, {768, 300}, 0}, {800, {800}, 0}, {0, {}, 0},
  };
  for (const Case& c : cases) {
    plat::testing::MachineFixture f;
    f.SetRegistryDword(HKEY_LOCAL_MACHINE, data, "PrinterDataSize", c.total);
    for (size_t i = 0; i < c.chunks.size(); ++i)
      f.SetRegistryValue(HKEY_LOCAL_MACHINE, data, "PrinterData" + std::to_string(i + 1), REG_BINARY,
                         std::vector<BYTE>(c.chunks[i], 1));
    EXPECT_EQ(ReadRtnPrinterData("RTN 95", false, &read), c.result) << c.total;
    if (c.result) {
      EXPECT_EQ(read.size(), c.total);
    }
  }
}

namespace {

// The printer-data key of a printer of each generation ("RTN 95" by key name, "RTN NT" by its "Name").
struct Stores {
  plat::testing::MachineFixture m;
  std::string key95 = kW95Printers + "RTN 95\\PrinterDriverData";
  std::string keyNt = kW95Printers + "Printer 7\\PrinterDriverData";
  Stores() {
    m.SetRegistryString(HKEY_LOCAL_MACHINE, kW95Printers + "Printer 7", "Name", "RTN NT");
    m.SetRegistryString(HKEY_LOCAL_MACHINE, kW95Printers + "RTN 95", "Name", "RTN 95");
  }
  const std::string& Key(bool nt) const { return nt ? keyNt : key95; }
  void Put(bool nt, DWORD size, const std::vector<std::vector<BYTE>>& pieces) {
    m.SetRegistryDword(HKEY_LOCAL_MACHINE, Key(nt), "PrinterDataSize", size);
    for (size_t i = 0; i < pieces.size(); ++i)
      m.SetRegistryValue(HKEY_LOCAL_MACHINE, Key(nt), "PrinterData" + std::to_string(i + 1), REG_BINARY, pieces[i]);
  }
  // A stored piece: its type and bytes, or type -1 when missing.
  std::pair<long, std::vector<BYTE>> Piece(bool nt, int i) const {
    HKEY h = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, Key(nt).c_str(), 0, KEY_READ, &h) != 0) return {-1, {}};
    std::string name = "PrinterData" + std::to_string(i);
    DWORD type = 0, len = 0;
    std::vector<BYTE> bytes;
    long result = -1;
    if (RegQueryValueExA(h, name.c_str(), nullptr, &type, nullptr, &len) == 0) {
      bytes.resize(len);
      RegQueryValueExA(h, name.c_str(), nullptr, &type, bytes.data(), &len);
      bytes.resize(len);
      result = static_cast<long>(type);
    }
    RegCloseKey(h);
    return {result, bytes};
  }
};

std::vector<BYTE> Bytes(size_t n, BYTE first) {
  std::vector<BYTE> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<BYTE>(first + i);
  return v;
}

}  // namespace

// The pieces are read at their stored sizes into a buffer of whole pieces and written back by the stored size.
TEST(RtnStores, PiecesReadIntoWholePiecesAndWrittenBackBySize) {
  for (bool nt : {true, false}) {
    struct Case {
      DWORD size;
      std::vector<size_t> stored;    // the pieces in the registry
      std::vector<size_t> written;   // the pieces after the write-back
    } cases[] = {{1500, {768, 732}, {768, 732}}, {1536, {768, 768, 0}, {768, 768, 0}}, {700, {700}, {700}}};
    for (const Case& c : cases) {
      Stores st;
      std::vector<std::vector<BYTE>> pieces;
      for (size_t i = 0; i < c.stored.size(); ++i) pieces.push_back(Bytes(c.stored[i], static_cast<BYTE>(i * 16 + 1)));
      st.Put(nt, c.size, pieces);
      const char* printer = nt ? "RTN NT" : "RTN 95";
      DWORD size = nt ? NT40GetPrinterDataSizeRtn(printer) : Win95GetPrinterDataSizeRtn(printer);
      ASSERT_EQ(size, c.size);
      DWORD count = RtnPrinterDataPieces(size);
      std::vector<BYTE> buffer(count * 768, 0xEE);
      ASSERT_EQ((nt ? NT40ReadPrinterDataChunksRtn : Win95ReadPrinterDataChunksRtn)(printer, buffer.data(), count), 1)
          << nt << " " << c.size;
      std::vector<BYTE> joined;
      for (const auto& p : pieces) joined.insert(joined.end(), p.begin(), p.end());
      EXPECT_TRUE(std::equal(joined.begin(), joined.end(), buffer.begin()));
      EXPECT_EQ(buffer[joined.size()], 0) << "the rest of the buffer is zero";
      buffer[0] = 0x5A;
      ASSERT_EQ((nt ? NT40WritePrinterDataChunksRtn : Win95WritePrinterDataChunksRtn)(printer, buffer.data(), count), 1);
      for (size_t i = 0; i < c.written.size(); ++i) {
        auto [type, bytes] = st.Piece(nt, static_cast<int>(i + 1));
        EXPECT_EQ(type, static_cast<long>(REG_NONE)) << i;
        EXPECT_EQ(bytes.size(), c.written[i]) << c.size << " piece " << i + 1;
      }
      EXPECT_EQ(st.Piece(nt, 1).second[0], 0x5A);
    }
  }
}

TEST(RtnStores, StoresThatDoNotHoldTogetherAreNotRead) {
  for (bool nt : {true, false}) {
    struct Case {
      DWORD size;
      std::vector<size_t> stored;
    } cases[] = {
        {1500, {768}},        // the second piece is missing
        {1536, {768, 768}},   // so is the (empty) third one
        {1000, {768, 300}},   // the pieces hold more than the size says
        {100, {768}},         // understated: the one piece holds far more
        {800, {800, 32}},     // a piece longer than 768 bytes
    };
    for (const Case& c : cases) {
      Stores st;
      std::vector<std::vector<BYTE>> pieces;
      for (size_t n : c.stored) pieces.push_back(Bytes(n, 3));
      st.Put(nt, c.size, pieces);
      const char* printer = nt ? "RTN NT" : "RTN 95";
      DWORD count = RtnPrinterDataPieces(c.size);
      std::vector<BYTE> buffer(count * 768, 0);
      EXPECT_EQ((nt ? NT40ReadPrinterDataChunksRtn : Win95ReadPrinterDataChunksRtn)(printer, buffer.data(), count), 0)
          << nt << " " << c.size;
      // The wrappers read 0 and change nothing.
      rtntest::UseLayout(nt ? 1 : 3, 5);
      EXPECT_EQ(nt ? NT40ReadPdField0x8Rtn(printer) : Win95ReadPdField0x6Rtn(printer), 0u);
      EXPECT_EQ(nt ? NT40WritePdField0x8Rtn(printer, 7) : Win95WritePdField0x6Rtn(printer, 7), 0);
      EXPECT_EQ(st.Piece(nt, 1).second, pieces[0]);
    }
  }
  // Windows 95 addresses the printer by key name: a printer without one has no stores; NT 4 reads nothing
  // into the buffer and answers 1 for a printer without a key.
  Stores st;
  std::vector<BYTE> buffer(768, 9);
  EXPECT_EQ(Win95GetPrinterDataSizeRtn("Printer 7"), 0u);
  EXPECT_EQ(Win95ReadPrinterDataChunksRtn("Missing", buffer.data(), 1), 0);
  EXPECT_EQ(Win95WritePrinterDataChunksRtn("Missing", buffer.data(), 1), 0);
  EXPECT_EQ(NT40ReadPrinterDataChunksRtn("Missing", buffer.data(), 1), 1);
  EXPECT_EQ(buffer[0], 9);
  EXPECT_EQ(NT40GetPrinterDataSizeRtn("Printer 7"), 0u);  // a key name, not a printer name
}

// A printers' subkey with a name longer than a path is passed over: the printers after it are still found.
// 130 double-byte characters, within the registry's 255, are 260 bytes in code page 932.
TEST(RtnStores, ALongSubkeyNameDoesNotEndTheSearchForThePrinter) {
  Stores st;
  std::string wide;
  for (int i = 0; i < 130; ++i) wide += "\xE3\x82\xA2";  // U+30A2 in UTF-8, as the fixture takes names
  st.m.SetRegistryString(HKEY_LOCAL_MACHINE, kW95Printers + wide, "Name", "Other");
  st.Put(true, 1000, {Bytes(768, 1), Bytes(232, 2)});
  EXPECT_EQ(NT40GetPrinterDataSizeRtn("RTN NT"), 1000u);
  std::vector<BYTE> buffer(2 * 768, 0);
  EXPECT_EQ(NT40ReadPrinterDataChunksRtn("RTN NT", buffer.data(), 2), 1);
  EXPECT_EQ(buffer[0], 1);
  EXPECT_EQ(buffer[768], 2);
}

// The chunk writers write by the stored size: a store whose size they cannot read (none, or a value that is no
// 32-bit number) is refused and left as it was.
TEST(RtnStores, AWriteWithoutAReadableSizeWritesNothing) {
  struct Case {
    const char* what;
    std::optional<std::vector<BYTE>> size;  // "PrinterDataSize" as stored (REG_BINARY), or none
    std::vector<std::vector<BYTE>> pieces;  // the pieces in the registry
    DWORD count;                            // pieces handed to the writer
  };
  const Case cases[] = {
      {"no size, no pieces", std::nullopt, {}, 1},
      {"no size, two pieces", std::nullopt, {Bytes(768, 1), Bytes(232, 2)}, 2},
      {"a two-byte size", std::vector<BYTE>{0xE8, 0x03}, {Bytes(768, 1), Bytes(232, 2)}, 2},
      {"an eight-byte size", std::vector<BYTE>{0xE8, 0x03, 0, 0, 0, 0, 0, 0}, {Bytes(768, 1), Bytes(232, 2)}, 2},
  };
  // The writers: NT 4, Windows 95, and the ZGB family's, which writes the NT 4 store.
  using Writer = int (*)(const char*, const BYTE*, DWORD);
  const std::pair<bool, Writer> writers[] = {
      {true, NT40WritePrinterDataChunksRtn}, {false, Win95WritePrinterDataChunksRtn}, {true, WritePrinterDataChunksZgb2}};
  int reached = 0;
  for (const auto& [nt, write] : writers)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (nt ? " NT 4" : " Windows 95"));
      Stores st;
      st.Put(nt, 0, c.pieces);
      HKEY h = nullptr;
      ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, st.Key(nt).c_str(), 0, KEY_ALL_ACCESS, &h), 0);
      ASSERT_EQ(RegDeleteValueA(h, "PrinterDataSize"), 0);
      if (c.size) {
        ASSERT_EQ(RegSetValueExA(h, "PrinterDataSize", 0, REG_BINARY, c.size->data(), static_cast<DWORD>(c.size->size())),
                  0);
      }
      RegCloseKey(h);
      const char* printer = nt ? "RTN NT" : "RTN 95";
      std::vector<BYTE> buffer(2 * 768, 0x77);
      plat::testing::CountStoreWrites();
      EXPECT_EQ(write(printer, buffer.data(), c.count), 0);
      EXPECT_EQ(plat::testing::StoreWritesCounted(), 0);
      for (DWORD i = 1; i <= c.count; ++i) {
        auto [type, bytes] = st.Piece(nt, static_cast<int>(i));
        if (i <= c.pieces.size()) {
          EXPECT_EQ(type, static_cast<long>(REG_BINARY)) << i;
          EXPECT_EQ(bytes, c.pieces[i - 1]) << i;
        } else {
          EXPECT_EQ(type, -1) << i;
        }
      }
      // With its size back the same store is written.
      st.m.SetRegistryDword(HKEY_LOCAL_MACHINE, st.Key(nt), "PrinterDataSize", 1000);
      EXPECT_EQ(write(printer, buffer.data(), 2), 1);
      reached += st.Piece(nt, 1).second == std::vector<BYTE>(768, 0x77);
    }
  EXPECT_EQ(reached, 12);
}

// A write that fails part-way puts back what it had written, so no reader joins new and old pieces.
TEST(RtnStores, AFailedWriteRestoresTheEarlierPieces) {
  for (bool nt : {true, false}) {
    Stores st;
    std::vector<std::vector<BYTE>> pieces = {Bytes(768, 1), Bytes(768, 2), Bytes(100, 3)};
    st.Put(nt, 1636, pieces);
    const char* printer = nt ? "RTN NT" : "RTN 95";
    std::vector<BYTE> buffer(3 * 768, 0x77);
    SetRtnPieceWriteFailureForTest(3);
    EXPECT_EQ((nt ? NT40WritePrinterDataChunksRtn : Win95WritePrinterDataChunksRtn)(printer, buffer.data(), 3), 0);
    SetRtnPieceWriteFailureForTest(0);
    for (int i = 1; i <= 3; ++i) {
      auto [type, bytes] = st.Piece(nt, i);
      EXPECT_EQ(type, static_cast<long>(REG_BINARY)) << i;
      EXPECT_EQ(bytes, pieces[i - 1]) << nt << " piece " << i;
    }
    // A piece that was not there before is taken away again.
    Stores fresh;
    fresh.Put(nt, 1000, {Bytes(768, 1), Bytes(232, 2)});
    SetRtnPieceWriteFailureForTest(2);
    EXPECT_EQ((nt ? NT40WritePrinterDataChunksRtn : Win95WritePrinterDataChunksRtn)(printer, buffer.data(), 3), 0);
    SetRtnPieceWriteFailureForTest(0);
    EXPECT_EQ(fresh.Piece(nt, 1).second, Bytes(768, 1));
    EXPECT_EQ(fresh.Piece(nt, 3).first, -1);
  }
}

// A piece whose value before cannot be read (a key opened to write only) is not written: a failure after it
// could not put it back, and would take it away. Nothing is written then.
TEST(RtnStores, AWriteThatCannotReadWhatItReplacesWritesNothing) {
  Stores st;
  const std::vector<std::vector<BYTE>> pieces = {Bytes(768, 1), Bytes(232, 2)};
  st.Put(true, 1000, pieces);
  HKEY h = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, st.Key(true).c_str(), 0, KEY_SET_VALUE, &h), 0);
  std::vector<BYTE> buffer(3 * 768, 0x77);
  for (DWORD failAt : {0u, 2u}) {
    SCOPED_TRACE(failAt);
    SetPieceWriteFailureForTest(failAt);
    EXPECT_FALSE(WritePieces(h, kPrinterDataPieces, buffer.data(), 3 * 768, 3, true));
    SetPieceWriteFailureForTest(0);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(st.Piece(true, i).second, pieces[i - 1]) << i;
    EXPECT_EQ(st.Piece(true, 3).first, -1);
  }
  RegCloseKey(h);
}

TEST(RtnStores, FieldWrappersChangeOneFieldOfTheStore) {
  for (bool nt : {true, false}) {
    Stores st;
    std::vector<BYTE> first = Bytes(768, 1), second(300, 0);
    st.Put(nt, 1068, {first, second});
    const char* printer = nt ? "RTN NT" : "RTN 95";
    rtntest::UseLayout(nt ? 1 : 3, 9);
    // The installed-options word (NT 4 bytes 8-11, Windows 95 from byte 6).
    ASSERT_EQ(nt ? NT40WritePdField0x8Rtn(printer, 0x12345) : Win95WritePdField0x6Rtn(printer, 0x12345), 1);
    EXPECT_EQ(nt ? NT40ReadPdField0x8Rtn(printer) : Win95ReadPdField0x6Rtn(printer), 0x12345u);
    auto piece = st.Piece(nt, 1).second;
    EXPECT_EQ(piece[0], first[0]);
    EXPECT_EQ(piece[nt ? 8 : 6], 0x45);
    EXPECT_EQ(st.Piece(nt, 2).second.size(), 300u);
    // A text field: the job-owner name (NT 4 wide characters, Windows 95 ANSI).
    char text[256] = "unchanged";
    ASSERT_EQ(nt ? NT40WritePdField0x12For9Rtn(printer, "Owner") : Win95WritePdField0xEFor9Rtn(printer, "Owner"), 1);
    ASSERT_EQ(nt ? NT40ReadPdField0x12For9Rtn(printer, text) : Win95ReadPdField0xEFor9Rtn(printer, text), 1);
    EXPECT_STREQ(text, "Owner");
    std::strcpy(text, "unchanged");
    EXPECT_EQ(nt ? NT40ReadPdField0x12For9Rtn("Missing", text) : Win95ReadPdField0xEFor9Rtn("Missing", text), 0);
    EXPECT_STREQ(text, "unchanged");
  }
  // A field beyond the stored data is not written (it would be lost on the write-back).
  Stores st;
  st.Put(true, 500, {Bytes(500, 1)});
  rtntest::UseLayout(1, 11);
  EXPECT_EQ(NT40WritePdField0x642Rtn("RTN NT", 1), 0);
  EXPECT_EQ(st.Piece(true, 1).second, Bytes(500, 1));
}

// The driver id of the printer's driver: names compare whole and with case.
TEST(RtnFamily, DriverIdsOfTheMakersTables) {
  struct Case {
    const char* driver;
    int result;
    LONG id;
  } cases[] = {{"RTN Page 1100", 100, 1001}, {"RTN Color 3000", 100, 2006}, {"RTN Color 1900 FAX", 100, 1020},
               {"RTN Fax 100 FAX", 100, 1003}, {"rtn page 1100", 0, 0},     {"RTN Page 110", 0, 0},
               {"Partner Color 1000", 0, 0}};
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    m.SetRegistryString(HKEY_LOCAL_MACHINE, kW95Printers + "P1", "Name", "Office");
    m.SetRegistryString(HKEY_LOCAL_MACHINE, kW95Printers + "P1", "Printer Driver", c.driver);
    LONG id = 7;
    EXPECT_EQ(GetRtnDriverID("Office", &id, 0), c.result) << c.driver;
    EXPECT_EQ(id, c.id) << c.driver;
  }
  plat::testing::MachineFixture m;
  LONG id = 7;
  EXPECT_EQ(GetRtnDriverID("Missing", &id, 0), -1);
  EXPECT_EQ(id, -1);
}
