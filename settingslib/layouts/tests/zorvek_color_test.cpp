#include "layout_test_support.h"
#include "platform/machine/journal.h"
#include "platform/registry/registry.h"
#include "settingslib/layouts/common/zorvek_color_records.h"
#include "settingslib/layouts/win9x/zorvek_color_layouts.h"

using namespace layouttest;

namespace {

constexpr DWORD kVersion = ddm::layouts::Version(1, 0, 0, 0);
const std::string kRZ4020 = catalogue::DriverName(catalogue::kLayoutRZ4020, 0);
const std::string kRZ4190 = catalogue::DriverName(catalogue::kLayoutRZ4190, 0);

std::string PresetKey(const std::string& driver) { return "SoftWare\\Zorvek\\" + driver + "\\PresetData"; }

class ZorvekColorTest : public Machine9x {
 protected:
  // Private bytes: page grid byte 185, counts 115/116 at 218/219, poster byte 225 and 120 at 226.
  CDdmDataBase* Install(const std::string& printer, const std::string& driver, const Bytes& priv,
                        WORD orientation = 1) {
    auto p = LayoutPrinter(printer, driver, "1.0.0.0", priv.v);
    p.Devmode("orientation", orientation);
    Bytes hoppers(48);
    hoppers.U16(0, 1).U16(2, 5).U16(12, 2);
    p.Data("UI_Hoppers", REG_BINARY, driver == kRZ4020 ? std::vector<BYTE>(hoppers.v.begin(), hoppers.v.begin() + 36)
                                                       : hoppers.v);
    p.Data("UI_Memory", REG_BINARY, {0x40, 0x01});
    p.Data("UI_Options", REG_BINARY, {0x09, 0x00});
    p.DataDword("TRAVUSK_UIOpen", 1);
    machine.AddPrinter(p);
    return Create(printer, driver, kVersion);
  }
  static Bytes Private() {
    Bytes b(480);
    b.U8(185, 1).U8(218, 2).U8(219, 1).U8(225, 3).U8(226, 3).U8(265, 0xFE).U8(364, 0xFE).U16(208, 30).U16(212, 40);
    return b;
  }
  // A walk over a list that already holds some items: the callbacks see them.
  static void Fill(DdmItemList* list, std::initializer_list<std::pair<DWORD, LONG>> items) {
    for (auto [id, v] : items) list->AppendInt(id, v);
  }
};

}  // namespace

TEST_F(ZorvekColorTest, RegistrationsAndRows) {
  struct Reg {
    const std::string& driver;
    DdmCreator creator;
    DdmLocationCallback locate;
  } regs[] = {{kRZ4020, CreateLayout<CDdmRZ4020Layout>, RZ4020LocationCallback},
              {kRZ4190, CreateLayout<CDdmRZ4190Layout>, RZ4190LocationCallback}};
  for (const Reg& r : regs) {
    const DdmDriverRegistration* reg = RegistrationFor(r.driver, kVersion);
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->creator, r.creator);
    EXPECT_EQ(reg->locationCallback, r.locate);
  }
  EXPECT_EQ(ddm::layouts::CountRows(ddm::layouts::kRZ4020Table, kDdmAccessRegister, 1), 70u);
  EXPECT_EQ(ddm::layouts::CountRows(ddm::layouts::kRZ4190Table, kDdmAccessRegister, 1), 97u);
}

TEST_F(ZorvekColorTest, ReadsGridsPresetsAndBlockBits) {
  struct Case {
    const std::string& driver;
    WORD orientation;
    LONG grid;  // 1024: (2, 1) is a grid in portrait only
    LONG code;  // 1280
    LONG presets;
    LONG word;
  } cases[] = {{kRZ4020, 1, 2, 2, 2, 0x140}, {kRZ4190, 1, 2, 2, 2, 0x140}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    CDdmDataBase* d = Install("R" + std::to_string(n++), c.driver, Private(), c.orientation);
    ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
    DdmItemList list;
    EXPECT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
    EXPECT_EQ(IntOf(list, 1024), c.grid);
    EXPECT_EQ(IntOf(list, 1280), c.code);
    EXPECT_EQ(IntOf(list, 174), -2);
    EXPECT_EQ(IntOf(list, 517), c.presets);
    EXPECT_EQ(IntOf(list, 513), c.word);
    EXPECT_EQ(IntOf(list, 514), 1);
    EXPECT_EQ(IntOf(list, 516), 1);
    EXPECT_EQ(IntOf(list, 1026), 3);  // poster 3 x 3
    d->Release();
  }
}

TEST_F(ZorvekColorTest, LandscapeExchangesTheGridCounts) {
  CDdmDataBase* d = Install("L", kRZ4020, Private(), 2);
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  EXPECT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 0);  // no row (1, 2)
  EXPECT_EQ(list.Find(1024), nullptr);

  DdmItemList changes;
    Fill(&changes, {{7, 2}, {1024, 4}});
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  const std::vector<BYTE> dm = DevmodeOf(d);
  const size_t priv = dm.size() - 480;
  EXPECT_EQ(dm[priv + 218], 2);
  EXPECT_EQ(dm[priv + 219], 4);
  EXPECT_EQ(dm[priv + 185], 1);
  d->Release();
}

TEST_F(ZorvekColorTest, PageGridOneClearsOnlyAGridByte) {
  struct Case {
    BYTE stored, after;
  } cases[] = {{2, 2}, {1, 0}, {0, 0}};
  int n = 0;
  for (const Case& c : cases) {
    Bytes priv = Private();
    priv.U8(185, c.stored);
    CDdmDataBase* d = Install("G" + std::to_string(n++), kRZ4020, priv);
    ASSERT_NE(d, nullptr);
    DdmItemList changes;
    Fill(&changes, {{7, 1}, {1024, 1}});
    ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
    const std::vector<BYTE> dm = DevmodeOf(d);
    EXPECT_EQ(dm[dm.size() - 480 + 185], c.after) << int(c.stored);
    d->Release();
  }
}

TEST_F(ZorvekColorTest, LayoutCodeOfAPoster) {
  struct Case {
    const std::string& driver;
    BYTE p, q;
    LONG code;
  } cases[] = {{kRZ4020, 3, 3, 6}, {kRZ4020, 2, 2, 5}, {kRZ4190, 1, 4, 9}, {kRZ4190, 4, 4, 7}};
  int n = 0;
  for (const Case& c : cases) {
    Bytes priv = Private();
    priv.U8(185, 0).U8(225, c.p).U8(226, c.q);
    CDdmDataBase* d = Install("C" + std::to_string(n++), c.driver, priv);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(IntOf(list, 1280), c.code) << n;
    d->Release();
  }
}

TEST_F(ZorvekColorTest, ImageOffsetYFollowsOffsetXWhenLinked) {
  CDdmDataBase* d = Install("O", kRZ4020, Private());
  ASSERT_NE(d, nullptr);
  // Portrait, no layout, no grid: both offsets go to the companion fields 110 (210) and 112 (214);
  // Y keeps its sign inverted.
  DdmItemList changes;
    Fill(&changes, {{7, 1}, {106, 0}, {1024, 2}, {152, 0}, {105, 1}, {1027, 25}, {1028, 99}});
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  Bytes dm(0);
  dm.v = DevmodeOf(d);
  const size_t priv = dm.v.size() - 480;
  EXPECT_EQ(dm.Get16(priv + 210), 25);
  EXPECT_EQ(static_cast<SHORT>(dm.Get16(priv + 214)), -25);
  EXPECT_EQ(dm.Get16(priv + 208), 30);  // own fields unchanged
  d->Release();
}

TEST_F(ZorvekColorTest, StampListRoundTrip) {
  const std::string list = std::string("First") + '\0' + '\0' + "Second" + '\0';
  auto p = LayoutPrinter("St", kRZ4020, "1.0.0.0", Private().v);
  p.Data("STAMPLIST", REG_BINARY, std::vector<BYTE>(list.begin(), list.end()));
  p.Data("First", REG_BINARY, {1, 2, 3});
  machine.AddPrinter(p);
  DdmDataLocation l;
  l.number = 5;
  ASSERT_EQ(RZ4020LocationCallback("St", nullptr, nullptr, 0, &l), 1);
  ASSERT_EQ(AccessStampList(0, &l, nullptr), 1);
  EXPECT_EQ(l.size, 1204);
  DdmDataBlock b;
  b.size = static_cast<DWORD>(l.size);
  b.buffer.assign(b.size, 0xEE);
  ASSERT_EQ(AccessStampList(1, &l, &b), 1);
  EXPECT_EQ(ddm::layouts::Get32(b.buffer.data()), 1204u);
  EXPECT_STREQ(reinterpret_cast<const char*>(&b.buffer[4]), "First");
  EXPECT_EQ(b.buffer[4 + 260], 1);
  EXPECT_EQ(b.buffer[4 + 263], 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(&b.buffer[604]), "Second");

  b.buffer[4 + 260] = 9;
  ASSERT_EQ(AccessStampList(2, &l, &b), 1);
  EXPECT_EQ(PrinterData("St", "First").size(), 340u);
  EXPECT_EQ(PrinterData("St", "First")[0], 9);
  EXPECT_EQ(PrinterData("St", "Second").size(), 340u);

  DdmDataLocation missing;
  missing.number = 5;
  RZ4020LocationCallback("Nobody", nullptr, nullptr, 0, &missing);
  EXPECT_EQ(AccessStampList(0, &missing, nullptr), 0);
}

// Each stamp's value is set to four zero bytes, then to its data; only a failing data write stops the list, and
// a failing clear still answers failure once the list is written.
TEST_F(ZorvekColorTest, OnlyAFailingStampDataWriteStopsTheList) {
  const std::string list = std::string("First") + '\0' + "Second" + '\0';
  DdmDataBlock b;
  b.size = 4 + 2 * 600;
  b.buffer.assign(b.size, 0);
  ddm::layouts::Put32(b.buffer.data(), b.size);
  std::memcpy(&b.buffer[4], "First", 5);
  std::memcpy(&b.buffer[604], "Second", 6);
  b.buffer[4 + 260] = 7;
  b.buffer[604 + 260] = 8;
  struct Case {
    int failing;  // the store write that fails: 1 and 3 the zero writes, 2 and 4 the data writes
    int result;
    size_t first, second;  // the sizes of the two values afterwards (0: not there)
  } cases[] = {{0, 1, 340, 340}, {1, 0, 340, 340}, {2, 0, 4, 0}, {3, 0, 340, 340}, {4, 0, 340, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    const std::string printer = "Sw" + std::to_string(c.failing);
    auto p = LayoutPrinter(printer, kRZ4020, "1.0.0.0", Private().v);
    p.Data("STAMPLIST", REG_BINARY, std::vector<BYTE>(list.begin(), list.end()));
    p.Data("First", REG_BINARY, {1, 2, 3});
    machine.AddPrinter(p);
    DdmDataLocation l;
    l.number = 5;
    ASSERT_EQ(RZ4020LocationCallback(printer.c_str(), nullptr, nullptr, 0, &l), 1);
    plat::testing::FailStoreWrite(c.failing);
    EXPECT_EQ(AccessStampList(2, &l, &b), c.result);
    plat::testing::FailStoreWrite(0);
    const std::vector<BYTE> first = PrinterData(printer, "First"), second = PrinterData(printer, "Second");
    EXPECT_EQ(first.size(), c.first);
    EXPECT_EQ(second.size(), c.second);
    EXPECT_EQ(first.size() == 340 ? first[0] : 7, 7);
    EXPECT_EQ(second.size() == 340 ? second[0] : 8, 8);
  }
}

// A stamp whose value is there but empty reads as zeros after its name.
TEST_F(ZorvekColorTest, AnEmptyStampValueReadsAsZeros) {
  const std::string list = std::string("First") + '\0';
  auto p = LayoutPrinter("Se", kRZ4020, "1.0.0.0", Private().v);
  p.Data("STAMPLIST", REG_BINARY, std::vector<BYTE>(list.begin(), list.end()));
  p.Data("First", REG_BINARY, {});
  machine.AddPrinter(p);
  DdmDataLocation l;
  l.number = 5;
  ASSERT_EQ(RZ4020LocationCallback("Se", nullptr, nullptr, 0, &l), 1);
  ASSERT_EQ(AccessStampList(0, &l, nullptr), 1);
  DdmDataBlock b;
  b.size = static_cast<DWORD>(l.size);
  b.buffer.assign(b.size, 0xEE);
  ASSERT_EQ(AccessStampList(1, &l, &b), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(&b.buffer[4]), "First");
  EXPECT_EQ(b.buffer[4 + 260], 0);
}

TEST_F(ZorvekColorTest, PresetSubkeysBySlot) {
  const std::string base = PresetKey(kRZ4020);
  struct Preset {
    int number;
    DWORD id;
    LONG itemId;
  } presets[] = {{0, 19005, 5}, {2, 31600, 12107}};
  for (const Preset& s : presets) {
    const std::string key = base + "\\" + std::to_string(s.number);
    machine.SetRegistryValue(HKEY_CURRENT_USER, key, "ID", REG_DWORD, {BYTE(s.id), BYTE(s.id >> 8), 0, 0});
    machine.SetRegistryValue(HKEY_CURRENT_USER, key, "PST", REG_DWORD, {7, 0});
    machine.SetRegistryString(HKEY_CURRENT_USER, key, "Tytle", "title");
  }
  DdmDataLocation l;
  l.number = 6;
  ASSERT_EQ(RZ4020LocationCallback("P", nullptr, nullptr, 0, &l), 1);
  EXPECT_EQ(l.keyPath, base);
  ASSERT_EQ(AccessPresetKeys(0, &l, nullptr), 1);
  ASSERT_EQ(l.size, 4 + 2 * 322);
  DdmDataBlock b;
  b.size = static_cast<DWORD>(l.size);
  b.buffer.assign(b.size, 0);
  ASSERT_EQ(AccessPresetKeys(1, &l, &b), 1);
  EXPECT_EQ(ddm::layouts::Get32(b.buffer.data()), 648u);
  EXPECT_EQ(ddm::layouts::Get32(&b.buffer[4 + 12]), 5u);
  EXPECT_EQ(ddm::layouts::Get32(&b.buffer[4 + 4]), 7u);
  EXPECT_STREQ(reinterpret_cast<const char*>(&b.buffer[4 + 44]), "title");
  EXPECT_EQ(ddm::layouts::Get32(&b.buffer[4 + 322 + 12]), 0u);  // no subkey 1: the slot stays zero

  // Slot 1 written with the second preset's id goes back in registry form.
  ddm::layouts::Put32(&b.buffer[4 + 322 + 12], 12107);
  ASSERT_EQ(AccessPresetKeys(2, &l, &b), 1);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (base + "\\1").c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD id = 0, size = 4, type = 0;
  EXPECT_EQ(RegQueryValueExA(key, "ID", nullptr, &type, reinterpret_cast<BYTE*>(&id), &size), ERROR_SUCCESS);
  EXPECT_EQ(id, 31600u);
  RegCloseKey(key);
}

TEST_F(ZorvekColorTest, PresetValuesCountOnlyTheRecords) {
  const std::string base = PresetKey(kRZ4190);
  for (const char* name : {"Alpha", "Beta"}) {
    std::vector<BYTE> v(309, 0);
    v[6] = 0x3D;  // 19005
    v[7] = 0x4A;
    v[17] = 3;
    v[19] = 4;
    machine.SetRegistryValue(HKEY_CURRENT_USER, base, name, REG_BINARY, v);
  }
  DdmDataLocation l;
  l.number = 6;
  ASSERT_EQ(RZ4190LocationCallback("P", nullptr, nullptr, 0, &l), 1);
  ASSERT_EQ(AccessPresetValues(0, &l, nullptr), 1);
  ASSERT_EQ(l.size, 1152);
  DdmDataBlock b;
  b.size = 1152;
  b.buffer.assign(1152, 0);
  ASSERT_EQ(AccessPresetValues(1, &l, &b), 1);
  EXPECT_EQ(ddm::layouts::Get32(b.buffer.data()), 1148u);
  EXPECT_EQ(ddm::layouts::Get32(&b.buffer[4 + 268]), 5u);
  EXPECT_EQ(b.buffer[4 + 279], 3);
  EXPECT_EQ(b.buffer[4 + 278], 4);
  ASSERT_EQ(AccessPresetValues(2, &l, &b), 1);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, base.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  BYTE v[400] = {};
  DWORD size = sizeof v, type = 0;
  const char* first = reinterpret_cast<const char*>(&b.buffer[4]);
  ASSERT_EQ(RegQueryValueExA(key, first, nullptr, &type, v, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 309u);
  EXPECT_EQ(v[6] | v[7] << 8, 19005);
  EXPECT_EQ(v[17], 3);
  EXPECT_EQ(v[18], 0);  // widened to 16 bits
  EXPECT_EQ(v[19], 4);
  RegCloseKey(key);
}

// Writing presets back goes on past a write that fails: every other value of every preset is written, and the
// answer says that one write failed.
TEST_F(ZorvekColorTest, PresetWritesGoOnPastAFailingWrite) {
  struct Form {
    const std::string& driver;
    int (*access)(int, DdmDataLocation*, DdmDataBlock*);
    DdmLocationCallback locate;
    size_t record;
    std::vector<std::pair<std::string, std::string>> values;  // subkey ("" for the key itself) and value name
  } forms[] = {
      {kRZ4020, AccessPresetKeys, RZ4020LocationCallback, 322,
       {{"0", "PST"}, {"0", "Type"}, {"0", "ID"}, {"0", "Setting"}, {"0", "Tytle"}, {"0", "Comment"},
        {"1", "PST"}, {"1", "Type"}, {"1", "ID"}, {"1", "Setting"}, {"1", "Tytle"}, {"1", "Comment"}}},
      {kRZ4190, AccessPresetValues, RZ4190LocationCallback, 574, {{"", "Alpha"}, {"", "Beta"}}},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.driver);
    const std::string base = PresetKey(f.driver);
    DdmDataLocation l;
    l.number = 6;
    ASSERT_EQ(f.locate("P", nullptr, nullptr, 0, &l), 1);
    DdmDataBlock b;
    b.size = static_cast<DWORD>(4 + 2 * f.record);
    b.buffer.assign(b.size, 0);
    ddm::layouts::Put32(b.buffer.data(), f.record == 322 ? b.size : b.size - 4);
    if (f.record == 574) {
      std::memcpy(&b.buffer[4], "Alpha", 5);
      std::memcpy(&b.buffer[4 + 574], "Beta", 4);
    } else {
      ddm::layouts::Put32(&b.buffer[4 + 322], 1);
    }
    const auto stored = [&] {
      size_t n = 0;
      for (const auto& [subkey, name] : f.values) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, (subkey.empty() ? base : base + "\\" + subkey).c_str(), 0, KEY_READ,
                          &key) != ERROR_SUCCESS)
          continue;
        n += RegQueryValueExA(key, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
        RegCloseKey(key);
      }
      return n;
    };
    plat::testing::CountStoreWrites();
    ASSERT_EQ(f.access(2, &l, &b), 1);
    const int writes = plat::testing::StoreWritesCounted();
    ASSERT_EQ(stored(), f.values.size());
    const auto clear = [&] {
      for (const auto& [subkey, name] : f.values) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, (subkey.empty() ? base : base + "\\" + subkey).c_str(), 0,
                          KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
          continue;
        RegDeleteValueA(key, name.c_str());
        RegCloseKey(key);
      }
    };
    for (int k = 1; k <= writes; ++k) {
      SCOPED_TRACE(k);
      clear();
      plat::testing::FailStoreWrite(k);
      const int result = f.access(2, &l, &b);
      const bool failed = !plat::testing::FailedStoreWriteFile().empty();
      plat::testing::FailStoreWrite(0);
      EXPECT_EQ(result, failed ? 0 : 1);
      // Only a value whose own write failed is missing.
      EXPECT_GE(stored() + 1, f.values.size());
    }
  }
}

// A preset block whose length word is shorter than its own 4 bytes names no preset: nothing is written and
// nothing past the block is read.
TEST_F(ZorvekColorTest, PresetKeysWriteNothingForAShortLengthWord) {
  struct Case {
    DWORD word;
    bool written;  // subkey 0 made
  } cases[] = {{0, false}, {1, false}, {3, false}, {4, false}, {4 + 322, true}};
  DdmDataLocation l;
  l.number = 6;
  ASSERT_EQ(RZ4020LocationCallback("P", nullptr, nullptr, 0, &l), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    RegDeleteKeyA(HKEY_CURRENT_USER, (PresetKey(kRZ4020) + "\\0").c_str());
    DdmDataBlock b;
    b.size = 4 + 322;
    b.buffer.assign(b.size, 0);
    ddm::layouts::Put32(b.buffer.data(), c.word);
    plat::testing::CountStoreWrites();
    EXPECT_EQ(AccessPresetKeys(2, &l, &b), 1);
    EXPECT_EQ(plat::testing::StoreWritesCounted() > 0, c.written);
    HKEY key = nullptr;
    const bool made = RegOpenKeyExA(HKEY_CURRENT_USER, (PresetKey(kRZ4020) + "\\0").c_str(), 0, KEY_READ, &key) ==
                      ERROR_SUCCESS;
    if (made) RegCloseKey(key);
    EXPECT_EQ(made, c.written);
  }
}

// The block callbacks on well-formed and truncated blocks.
TEST(ZorvekColorRecords, BlockCallbacksOnWholeAndShortBlocks) {
  struct Case {
    int (*callback)(DdmItemCallbackArgs*);
    std::vector<BYTE> stored;
    LONG read;  // expected item, or -1 when the read fails
  } cases[] = {
      {ConvertBlockWord, {0x34, 0x12}, 0x1234},
      {ConvertBlockWord, {0x34}, 64},
      {ConvertBlockWord2, {}, 128},
      {ConvertBlockBit1, {0x00, 0x00}, 0},
      {ConvertBlockBit1, {0x01}, 1},
      {ConvertBlockBit4, {0x04, 0x00}, 1},
      {ConvertBlockBit8, {0x08, 0x00}, 1},
      {ConvertBlockBit8, {0x08}, 0},
      {ConvertSignedByte, {0x80}, -128},
      {ConvertPresetCount, std::vector<BYTE>(36, 0), -1},
      {ConvertPresetCount, {1, 0, 0, 0}, 3},
      {ConvertPresetCount2, std::vector<BYTE>(20, 1), 4},
      {ConvertPresetKind, {1, 0, 5, 0}, 1},
  };
  int n = 0;
  for (Case& c : cases) {
    SCOPED_TRACE(n++);
    LONG value = -7;
    std::vector<BYTE> stored = c.stored;
    stored.reserve(stored.size() + 1);
    BYTE* at = stored.empty() ? nullptr : stored.data();
    DdmCallbackViewScope view({at, stored.size(), &value, 4, nullptr});
    DdmItemCallbackArgs a{"P", nullptr, kCbRead, 0, at, static_cast<int>(stored.size()), kKindInt, &value, 4, 1, nullptr};
    const int r = c.callback(&a);
    if (c.read == -1) {
      EXPECT_EQ(r, 0);
    } else {
      EXPECT_EQ(r, 1);
      EXPECT_EQ(value, c.read);
    }
  }
}

TEST(ZorvekColorRecords, PresetRecordsWritten) {
  // The first field of every record but the first is cleared before the value is looked at; item 521 is read
  // last, for the first record (-1: not in the list).
  struct Case {
    int (*callback)(DdmItemCallbackArgs*);
    LONG value, kind521;
    std::vector<WORD> heads;  // the first field of each record after the write
    bool ok;
  } cases[] = {
      {ConvertPresetCount, 3, 2, {1, 2, 4}, true},       {ConvertPresetCount, 2, 0, {1, 2, 0}, true},
      {ConvertPresetCount, 1, 0, {1, 0, 0}, true},       {ConvertPresetCount, 4, 0, {9, 0, 0}, false},
      {ConvertPresetCount, 0, 2, {9, 0, 0}, false},      {ConvertPresetCount, 3, -1, {9, 2, 4}, false},
      {ConvertPresetCount, 1, -1, {9, 0, 0}, false},     {ConvertPresetCount2, 4, -1, {1, 2, 4, 8}, true},
      {ConvertPresetCount2, 2, -1, {1, 2, 0, 0}, true},  {ConvertPresetCount2, 3, -1, {9, 0, 0, 0}, false},
      {ConvertPresetCount2, 5, -1, {9, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heads.size() << " records, value " << c.value << ", 521 " << c.kind521);
    std::vector<BYTE> block(12 * c.heads.size(), 0);
    for (size_t i = 0; i < c.heads.size(); ++i) block[12 * i] = 9;
    DdmItemList list;
    if (c.kind521 >= 0) list.AppendInt(521, c.kind521);
    LONG value = c.value;
    DdmCallbackViewScope view({block.data(), block.size(), &value, 4, nullptr});
    DdmItemCallbackArgs a{"P", &list, kCbWrite, 517, block.data(), static_cast<int>(block.size()), kKindInt, &value, 4, 1,
                          nullptr};
    EXPECT_EQ(c.callback(&a), c.ok ? 1 : 0);
    for (size_t i = 0; i < c.heads.size(); ++i) EXPECT_EQ(block[12 * i], c.heads[i]) << "record " << i;
    if (c.ok && c.callback == ConvertPresetCount) {
      EXPECT_EQ(ddm::layouts::Get32(&block[4]), c.kind521 == 2 ? 1234u : 9u);
    }
  }
}

// The Y offset's write needs items 105 and 1027 both, and takes 1027's value when 105 is not 0 (-1: not in the
// list). Own field here (a layout, landscape, a grid), with the Y sign: the value is stored negated.
TEST(ZorvekColorRecords, ImageOffsetYWriteNeedsBothLinkItems) {
  struct Case {
    LONG item105, item1027;
    int result;
    SHORT stored;
  } cases[] = {{-1, -1, 0, 0}, {-1, 11, 0, 0}, {0, -1, 0, 0}, {0, 11, 1, -7}, {1, -1, 0, 0}, {1, 11, 1, -11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "105 " << c.item105 << ", 1027 " << c.item1027);
    DdmItemList list;
    for (auto [id, v] : {std::pair<DWORD, LONG>{106, 3}, {7, 2}, {1024, 1}, {152, 0}}) list.AppendInt(id, v);
    if (c.item105 >= 0) list.AppendInt(105, c.item105);
    if (c.item1027 >= 0) list.AppendInt(1027, c.item1027);
    std::vector<BYTE> field(2, 0);
    LONG value = 7;
    DdmCallbackViewScope view({field.data(), field.size(), &value, 4, nullptr});
    DdmItemCallbackArgs a{"P", &list, kCbWrite, 1028, field.data(), 2, kKindInt, &value, 4, 1, nullptr};
    EXPECT_EQ(ConvertImageOffsetY(&a), c.result);
    EXPECT_EQ(static_cast<SHORT>(ddm::layouts::Get16(field.data())), c.stored);
  }
}
