/*
 * Checks how printer settings are read, written and verified through item descriptors, with an
 * in-memory block in place of a real printer. Bytes go from `g_store` through `MemoryRw` into
 * block 7 of a `MemoryData` object, and return to `g_store` when `Save` runs. The fixture resets
 * the store and the static table, `Make` registers an object, and a test then walks the table or
 * calls an accessor with a `Ctx`. A loaded block is a copy, so the store has to be filled before
 * the load. The integer-form and device-name tests need no fixture and work on plain byte buffers.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "ddm_test_support.h"
#include "settingslib/ddm/ddm_storage.h"

using ddmtest::Item;

namespace {

// Location 5 blocks held in memory through a custom reader/writer; block 7 holds `g_store`.
std::vector<BYTE> g_store;

// Serves three operations: 0 reports the store's size, 1 fills the block, and any other value
// writes the block back. It ignores the location's number, so every location set up with it would
// share the one store.
int MemoryRw(int op, DdmDataLocation* loc, DdmDataBlock* block) {
  if (op == 0) {
    loc->size = static_cast<int>(g_store.size());
    return 1;
  }
  if (op == 1) {
    // Copies the smaller of the two sizes, so neither the block nor the store is overrun when
    // their lengths differ.
    std::memcpy(block->buffer.data(), g_store.data(), std::min(block->buffer.size(), g_store.size()));
    return 1;
  }
  // Replaces the whole store with `block->size` bytes, so saving a block that was resized also
  // changes the length of `g_store`.
  g_store.assign(block->buffer.begin(), block->buffer.begin() + block->size);
  return 1;
}

// Answers each location lookup with the memory reader/writer, whatever name or number is asked
// for.
int MemoryLocation(const char*, void*, void*, DWORD, DdmDataLocation* loc) {
  loc->kind = kDdmKindCustom;
  loc->readerWriter = MemoryRw;
  return 1;
}

// `table` and `locations` are static members of the base template, shared by all objects of this
// type. They must be set before registration and reset between tests.
class MemoryData : public ddmtest::TableLayout<CDdmDevmodeData> {
 public:
  MemoryData() : TableLayout(1, MemoryLocation) {}
  int Save() override { return SaveAllBlocks(); }
};

// Each test gets a zeroed 32-byte store, which is the block size that the offsets in the tests are
// chosen against.
class DdmDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last error outlives a call, so it is cleared here to keep one test's code from
    // satisfying the next test's check.
    qvMFAPI_SetLastError(0);
    g_store.assign(32, 0);
    MemoryData::locations = {7};
    MemoryData::table.clear();
  }
  // A registered object over `g_store`.
  MemoryData* Make(std::vector<DdmItemDescriptor> table) {
    // The table goes in before registration, because the register walk loads block 7 and then
    // checks these very descriptors against it.
    MemoryData::table = std::move(table);
    auto* d = new MemoryData;
    // The reference taken here is the one that the closing `Release` of each test gives back.
    d->AddRef();
    // Holds 1 if every descriptor was accepted, since the walk combines its results with a bitwise
    // and. One refused descriptor makes it 0.
    registered_ = d->RunItemTable(kDdmAccessRegister, nullptr, 1);
    return d;
  }
  // Builds the context for calling an accessor on block 7 without a descriptor. `size` is the
  // field size in bytes, also for wide text.
  DdmAccessContext Ctx(int type, int size = 0, DdmItemCallback cb = {}) {
    return DdmAccessContext{nullptr, kDdmLocBlock, 7, type, cb, 1, size};
  }
  int registered_ = 0;
};

// One round trip: `before` is the stored field, `after` its bytes once `write` is stored, and
// `readBack` what a read then returns. `readBack` differs from `write` where the form is narrower
// or unsigned.
struct IntCase {
  int type;
  std::vector<BYTE> before;
  LONG write;
  std::vector<BYTE> after;
  LONG readBack;
};

}  // namespace

// Covers sign, width, byte order and neighbouring bits. Storing -2 as 16 bits gives FE FF, which
// reads back as -2 signed and 65534 unsigned. For the bit forms the lowest bit of the value
// decides: 3 sets the bit, while 6 clears it although it is not zero. The high and low forms must
// leave the other half of the field alone.
TEST(DdmStorageTypes, IntegerForms) {
  const IntCase cases[] = {
      {kStInt16, {0, 0}, -2, {0xFE, 0xFF}, -2},
      {kStUInt16, {0, 0}, -2, {0xFE, 0xFF}, 65534},
      {kStInt32, {0, 0, 0, 0}, 0x01020304, {4, 3, 2, 1}, 0x01020304},
      {kStUInt8, {7}, 0x1FF, {0xFF}, 255},
      {kStByteBit0 + 3, {0xFF}, 0, {0xF7}, 0},
      {kStWordBit0 + 9, {0, 0}, 3, {0, 0x02}, 1},
      {kStWordHighByte, {0x11, 0x22}, 0x1234, {0x11, 0x34}, 0x34},
      {kStWordLowByte, {0x11, 0x22}, 0x1234, {0x34, 0x22}, 0x34},
      {kStDwordBit0 + 1, {0xFF, 0xFF, 0xFF, 0xFF}, 6, {0xFD, 0xFF, 0xFF, 0xFF}, 0},
      {kStDwordHigh, {1, 2, 3, 4}, 0x7788, {1, 2, 0x88, 0x77}, 0x7788},
      {kStDwordLow, {1, 2, 3, 4}, 0x17788, {0x88, 0x77, 3, 4}, 0x7788},
  };
  for (const IntCase& c : cases) {
    std::vector<BYTE> b = c.before;
    // The whole buffer is compared after the write, so a form that touches bytes or bits outside
    // its own part fails here.
    ASSERT_EQ(DdmWriteInt(c.type, true, b.data(), b.size(), c.write), 1) << c.type;
    EXPECT_EQ(b, c.after) << c.type;
    LONG v = 0;
    ASSERT_EQ(DdmReadInt(c.type, true, b.data(), b.size(), &v), 1);
    EXPECT_EQ(v, c.readBack) << c.type;
  }
  // Type 7 is 16-bit on NT and 8-bit on 9x; too little room and type 8 have no integer form.
  BYTE one[1] = {0};
  LONG v = 0;
  // A single byte cannot hold the 16-bit form, so the read is refused; the 8-bit form of the same
  // type fits.
  EXPECT_EQ(DdmReadInt(kStPlatformText, true, one, 1, &v), 0);
  EXPECT_EQ(DdmReadInt(kStPlatformText, false, one, 1, &v), 1);
  EXPECT_EQ(DdmReadInt(kStNone, true, one, 1, &v), 0);
}

// Two descriptors share id 100. The first maps the stored 5 to 50 and the second would read 9 from
// offset 4, so a value of 50 and a count of three show that the later one is skipped.
TEST_F(DdmDataTest, ReadWalkTakesTheFirstDescriptorOfAnId) {
  g_store[0] = 5;
  g_store[4] = 9;
  constexpr DdmValuePair map[] = {{5, 50}};
  // The store is filled above, before this call, because registration copies it into the block.
  MemoryData* d = Make({Item(5, 7, 100, kDdmClassInt, 0, 1, kStUInt8, map, 1),
                        Item(5, 7, 100, kDdmClassInt, 4, 1, kStUInt8),
                        Item(5, 7, 101, kDdmClassInt, 4, 1, kStUInt8, map, 1),
                        Item(5, 7, 102, kDdmClassWriteOnlyText, 8, 6, kStAnsi)});
  ASSERT_EQ(registered_, 1);
  DdmItemList list;
  EXPECT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(list.Find(100)->Int(), 50);
  EXPECT_EQ(list.Find(101)->Int(), 9);  // not in the map: kept, with 152 left behind
  EXPECT_EQ(qvMFAPI_GetLastError(), 152u);
  // Write-only text does not reveal what is stored: the six-byte field comes back as six zero
  // bytes and a terminator.
  EXPECT_EQ(list.Find(102)->bytes, std::vector<BYTE>(7, 0));
  // Without clearing the log, nothing is read again.
  DdmItemList again;
  d->RunItemTable(kDdmAccessRead, &again, 0);
  EXPECT_EQ(again.Count(), 0u);
  d->Release();
}

// Follows items of several classes from the list into the block and on into the store. Id 104 is
// in the table but not in the list, and the walk must still succeed.
TEST_F(DdmDataTest, WriteWalkAndSave) {
  MemoryData* d = Make({Item(5, 7, 100, kDdmClassInt, 0, 2, kStUInt16),
                        Item(5, 7, 100, kDdmClassInt, 2, 2, kStUInt16),
                        Item(5, 7, 101, kDdmClassText, 4, 8, kStAnsi),
                        Item(5, 7, 103, kDdmClassQuad, 12, 8, kStQuad16),
                        Item(5, 7, 104, kDdmClassInt, 30, 2, kStUInt16)});
  DdmItemList list;
  list.AppendInt(100, 0x1234);
  list.AppendText(101, "abc");
  LONG quad[4] = {-1, 2, -3, 4};
  list.Append(103, kDdmClassQuad, quad, 16);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &list, 1), 1);
  EXPECT_EQ(d->Save(), 1);
  // 0x1234 is stored low byte first, so offset 0 holds 0x34. `Save` has to run before this, since
  // the write walk changes the loaded block and not the store.
  EXPECT_EQ(g_store[0], 0x34);
  EXPECT_EQ(g_store[2], 0);  // the second descriptor of 100 does not write
  EXPECT_STREQ(reinterpret_cast<char*>(&g_store[4]), "abc");
  // Four 32-bit values shrink to 16 bits each: -1 becomes FF FF at offsets 12 and 13, and 2 starts
  // at offset 14.
  EXPECT_EQ(g_store[12], 0xFF);
  EXPECT_EQ(g_store[13], 0xFF);
  EXPECT_EQ(g_store[14], 2);
  d->Release();
}

// A four-byte field at offset 40 lies beyond the 32-byte block, so registration itself must fail,
// before any read or write uses the descriptor.
TEST_F(DdmDataTest, DescriptorsOutsideTheBlockAreRefused) {
  MemoryData* d = Make({Item(5, 7, 100, kDdmClassInt, 40, 4, kStInt32)});
  EXPECT_EQ(registered_, 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
  d->Release();
}

// Tries both sides of the limit: four bytes at 28 end exactly at 32 and are accepted, while 29 and
// 30 would end at 33 and 34.
TEST_F(DdmDataTest, AccessorsStayInsideTheBlock) {
  MemoryData* d = Make({});
  LONG v = 0;
  auto c = Ctx(kStInt32);
  EXPECT_EQ(d->GetIntAt(30, c, &v), 0);  // 4 bytes at 30 of 32
  EXPECT_EQ(qvMFAPI_GetLastError(), 150u);
  EXPECT_EQ(d->SetIntAt(29, c, 1), 0);
  EXPECT_EQ(d->GetIntAt(28, c, &v), 1);
  std::vector<BYTE> big(16);
  int n = 16;
  auto b = Ctx(kStNone);
  // Sixteen bytes from offset 20 would end at 36, so the block read is refused as a whole.
  EXPECT_EQ(d->GetBlockAt(20, b, big.data(), &n), 0);
  // A stored text without a terminator ends with its block.
  std::memset(g_store.data(), 'x', g_store.size());
  // The block still holds the bytes loaded at registration, so it is dropped and loaded again to
  // pick up the changed store.
  d->FreeDataBlocks();
  DdmDataLocation l;
  l.number = 7;
  d->LoadLocation(l);
  std::string text;
  auto t = Ctx(kStAnsi);
  EXPECT_EQ(d->GetStringAt(24, t, text), 1);
  // From offset 24 to the end of the block there are eight bytes, and the read stops there without
  // finding a terminator.
  EXPECT_EQ(text, std::string(8, 'x'));
  d->Release();
}

// A narrow text may fill its 32-byte field completely. 31 characters leave room for the
// terminator, 32 are stored without one, and 33 are refused with error 2.
TEST_F(DdmDataTest, AnsiTextFields) {
  MemoryData* d = Make({});
  struct Case {
    size_t length;
    int result;
    bool terminated;
  } cases[] = {{31, 1, true}, {32, 1, false}, {33, 0, false}};
  for (const Case& k : cases) {
    // The 0xAA filler makes untouched bytes visible: after the refused write the first byte must
    // still hold it, so nothing was partly copied.
    std::fill(g_store.begin(), g_store.end(), 0xAA);
    d->FreeDataBlocks();
    DdmDataLocation l;
    l.number = 7;
    d->LoadLocation(l);
    qvMFAPI_SetLastError(0);
    auto c = Ctx(kStAnsi, 32);
    std::string s(k.length, 'a');
    ASSERT_EQ(d->SetStringAt(0, c, s.c_str(), static_cast<int>(s.size() + 1)), k.result) << k.length;
    BYTE* at = GetItemPointer(d, 0, 0);  // no descriptor: none
    EXPECT_EQ(at, nullptr);
    DdmDataBlock* blk = d->FindDataBlock(7);
    if (k.result) {
      EXPECT_EQ(blk->buffer[k.length - 1], 'a');
      if (k.terminated) {
        EXPECT_EQ(blk->buffer[k.length], 0);
      }
    } else {
      EXPECT_EQ(qvMFAPI_GetLastError(), 2u);
      EXPECT_EQ(blk->buffer[0], 0xAA);
    }
  }
  d->Release();
}

// A wide field needs its terminator, unlike a narrow one. In 32 bytes there are 16 units, so 15
// characters fit and 16 are refused.
TEST_F(DdmDataTest, WideTextFields) {
  MemoryData* d = Make({});
  auto c = Ctx(kStWide, 32);
  EXPECT_EQ(d->SetStringAt(0, c, std::string(16, 'w').c_str(), 17), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), 2u);
  EXPECT_EQ(d->SetStringAt(0, c, std::string(15, 'w').c_str(), 16), 1);
  std::string back;
  EXPECT_EQ(d->GetStringAt(0, c, back), 1);
  EXPECT_EQ(back, std::string(15, 'w'));
  d->Release();
}

// The caller's size is in bytes going in and the text length coming out. Eight bytes hold the
// eight characters without a terminator, 20 leave room for one, and 7 are too few.
TEST_F(DdmDataTest, TextIntoCallerBuffer) {
  std::memcpy(g_store.data(), "12345678", 9);
  MemoryData* d = Make({});
  auto c = Ctx(kStAnsi, 32);
  char buf[21];
  std::memset(buf, '#', sizeof buf);
  int size = 8;
  EXPECT_EQ(d->GetStringBufferAt(0, c, buf, &size), 1);
  EXPECT_EQ(size, 8);
  // The marker must survive, because byte 8 is already past the size that was handed in.
  EXPECT_EQ(buf[8], '#');
  size = 20;
  EXPECT_EQ(d->GetStringBufferAt(0, c, buf, &size), 1);
  EXPECT_EQ(size, 8);
  EXPECT_EQ(buf[8], 0);
  size = 7;
  EXPECT_EQ(d->GetStringBufferAt(0, c, buf, &size), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), 2u);
  d->Release();
}

// A descriptor size of -1 lets the written item decide the size: 100 bytes grow the 32-byte block
// to 100. An empty item is refused with error 105, and the block keeps its earlier size and
// content.
TEST_F(DdmDataTest, VariableSizeWriteResizesOnlyWhenItCan) {
  MemoryData* d = Make({Item(5, 7, 200, kDdmClassBlock, 0, -1, kStNone)});
  DdmItemList list;
  std::vector<BYTE> bytes(100, 0x5A);
  list.Append(200, kDdmClassBlock, bytes.data(), 100);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &list, 1), 1);
  EXPECT_EQ(d->FindDataBlock(7)->size, 100u);
  EXPECT_EQ(d->FindDataBlock(7)->buffer[99], 0x5A);

  DdmItemList empty;
  empty.Append(200, kDdmClassBlock, nullptr, 0);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &empty, 1), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), 105u);
  EXPECT_EQ(d->FindDataBlock(7)->size, 100u);

  // A block item reads the whole block when its size is not given.
  DdmItemList read;
  d->RunItemTable(kDdmAccessRead, &read, 1);
  ASSERT_NE(read.Find(200), nullptr);
  EXPECT_EQ(read.Find(200)->size(), 100u);
  d->Release();
}

// The callback receives a pointer to its own field, so `stored[0]` is the byte at offset 3, and
// the 4 there reads as 40. The stored size it sees is 32, the whole block, and not the field's one
// byte.
TEST_F(DdmDataTest, ItemCallbacks) {
  // The record form sees the stored size of its block.
  static int seenSize;
  DdmItemCallbackRecord cb = [](DdmItemCallbackArgs* a) -> int {
    seenSize = a->storedSize;
    if (a->operation == kCbRead) {
      *static_cast<LONG*>(a->value) = a->stored[0] * 10;
      return 1;
    }
    // Refusing the write makes the walk return 0 and leave error 152; operations other than read
    // and write are let through.
    return a->operation == kCbWrite ? 0 : 1;
  };
  g_store[3] = 4;
  MemoryData* d = Make({Item(5, 7, 300, kDdmClassInt, 3, 1, kStCallbackRecord, nullptr, 0, cb)});
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  EXPECT_EQ(list.Find(300)->Int(), 40);
  EXPECT_EQ(seenSize, 32);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &list, 1), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), 152u);
  d->Release();
}

// The descriptor is passed directly, so the table stays empty. With no list there is nothing to
// compare and the check passes; otherwise the stored 3 must equal the item's value, and 4 is a
// fatal error.
TEST_F(DdmDataTest, VerifyItem) {
  g_store[0] = 3;
  MemoryData* d = Make({});
  DdmItemDescriptor sig = Item(5, 7, 400, kDdmClassInt, 0, 1, kStUInt8);
  EXPECT_EQ(d->VerifyItem(nullptr, sig), 1);
  DdmItemList list;
  list.AppendInt(400, 3);
  EXPECT_EQ(d->VerifyItem(&list, sig), 1);
  DdmItemList other;
  other.AppendInt(400, 4);
  EXPECT_EQ(d->VerifyItem(&other, sig), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
  d->Release();
}

#include "platform/text/text.h"
#include "settingslib/ddm/ddm_sys.h"

namespace {

// A device or form name fills its 32-unit field both ways, and the narrow one is cut at a whole character.
TEST(DevmodeNames, FillTheFieldInWholeCharacters) {
  // Takes two bytes in narrow text but one unit in wide text, which is what moves the cut in the
  // cases below.
  const std::u16string dbcs = plat::AnsiToUtf16("\x82\xa0");  // one double-byte character
  struct Case {
    std::u16string name, narrowBack;
  } cases[] = {
      {std::u16string(32, u'A'), std::u16string(32, u'A')},
      {[&] { std::u16string s; for (int i = 0; i < 16; ++i) s += dbcs; return s; }(),
       [&] { std::u16string s; for (int i = 0; i < 16; ++i) s += dbcs; return s; }()},
      {std::u16string(31, u'B') + dbcs, std::u16string(31, u'B')},
  };
  // Sixteen double-byte characters make exactly 32 bytes and survive. After 31 single-byte letters
  // the last character would need bytes 32 and 33, so it is dropped whole instead of leaving half
  // of it.
  for (const Case& c : cases) {
    DEVMODEW w{};
    w.dmSize = sizeof w;
    // A 32-unit name leaves no terminator in the field; shorter names end at the zeroes the
    // structure starts with.
    std::copy(c.name.begin(), c.name.end(), w.dmDeviceName);
    std::copy(c.name.begin(), c.name.end(), w.dmFormName);
    std::vector<BYTE> a = ddm::DevmodeWtoA(reinterpret_cast<const BYTE*>(&w), sizeof w);
    ASSERT_EQ(sizeof(DEVMODEA), a.size());
    const auto* da = reinterpret_cast<const DEVMODEA*>(a.data());
    const std::string narrow = plat::Utf16ToAnsi(c.narrowBack);
    // The comparison is bounded by the field length, because a full narrow name has no terminator
    // to stop at.
    EXPECT_EQ(narrow, std::string(reinterpret_cast<const char*>(da->dmDeviceName),
                                  strnlen(reinterpret_cast<const char*>(da->dmDeviceName), CCHDEVICENAME)));
    std::vector<BYTE> back = ddm::DevmodeAtoW(a.data(), a.size());
    const auto* dw = reinterpret_cast<const DEVMODEW*>(back.data());
    // Searching no further than 32 units handles a full field as well: if no zero is found, the
    // whole field is the name.
    EXPECT_EQ(c.narrowBack, std::u16string(dw->dmDeviceName, std::find(dw->dmDeviceName, dw->dmDeviceName + 32, 0)));
    EXPECT_EQ(c.narrowBack, std::u16string(dw->dmFormName, std::find(dw->dmFormName, dw->dmFormName + 32, 0)));
  }
}

}  // namespace
