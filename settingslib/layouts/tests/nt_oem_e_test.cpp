/*
 * Checks one OEM driver's Windows NT layout, from its registration down to single bytes in the
 * private part of the devmode and in the printer data. The fixture installs a printer with known
 * contents and hands back a data object, whose item table the tests then run in read or write
 * mode. A write changes the object first and Save carries it to the printer data, so tests that
 * look at stored values save before they fetch them. The caller owns the object from Install or
 * Create and has to release it.
 */
#include "nt_oem_support.h"
#include "settingslib/catalogue/oemd_drivers.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/layouts/winnt/oem_nt_language.h"

using namespace layouttest;

namespace {

const std::string kDriver = catalogue::DriverName(catalogue::kLayoutNtRZ2460, 0);
constexpr size_t kPrivateBytes = 4400;

class NtOemETest : public MachineNt {
 protected:
  // Without further arguments the printer gets the complete Private() and Values() sets; a test
  // that needs one value changed passes its own altered copy.
  CDdmDataBase* Install(const std::string& printer, const Bytes& priv = Private(),
                        const std::vector<OemValue>& values = Values()) {
    return InstallOem(machine, printer, kDriver, priv, values, 2);
  }
  static Bytes Private() {
    // Neighbouring fields hold different numbers, so a row that points at the wrong offset reads a
    // visibly wrong value.
    Bytes b(kPrivateBytes);
    b.Text(2, "ansi 84");
    Wide(b, 202, "custom");
    // bits 0, 5 and 11 of the word at 176; bits 11 and 16 of the word at 572
    b.U32(176, 0x821).U32(572, 0x10800);
    b.U32(424, 5).U32(484, 0x92329).U16(488, 7).U16(490, 0x55).U16(492, 8);
    // These cover both signs of a 16-bit field: 0xFFFE at 560 comes out as -2 through item 178,
    // while 0xFFFF at 696 comes out as 65535 through item 608.
    b.U16(560, 0xFFFE).U16(694, 3).U16(696, 0xFFFF).U16(3310, 0x1111).U16(3312, 0x2222);
    // The bytes at 4332 and 4333 serve as guards, since the write test expects 0xAA and 0xBB there
    // afterwards. The byte at 4345 belongs to the last private row.
    b.U8(4332, 0xAA).U8(4333, 0xBB).U8(4345, 9);
    return b;
  }
  static std::vector<OemValue> Values() {
    // The order counts: JobOwnerTypeReadsTheReverseSense replaces the entry at index 4, so
    // DAT_JobOwnerType has to stay fifth.
    return {Dword("DAT_GROUPA", 0x307),        Dword("DAT_GROUPB", 0x4),         Dword("DEV_INN", 0x92329),
            Dword("DEV_MPCOMPATIBLE", 0x51F41), Dword("DAT_JobOwnerType", 0),     Dword("DAT_Account_Mode", 0x100000),
            Dword("DEV_Feeder1", 0xB0001),      Dword("DEV_Feeder2", 0xD0003),    Dword("DEV_Feeder3", 0x77),
            WideList("DAT_FormHistory", {"A4", "B5"}),   WideList("TBL_TTSubstTable", {"Arial", "Mincho"}),
            {"DAT_Set_UserID", REG_BINARY, {'u', 0, 's', 0, 'e', 0, 'r', 0, 0, 0}},
            {"PALMInfo", REG_BINARY, {1, 2, 3}}};
  }
};

}  // namespace

TEST_F(NtOemETest, RegistrationRowsAndBlocks) {
  const DdmDriverRegistration* r = RegistrationFor(kDriver, ddm::layouts::Version(1, 0, 0, 0));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->itemSet, 1);
  EXPECT_EQ(r->platform, kDdmPlatformNt);
  EXPECT_EQ(r->creator, CreateRZ2460Data);
  EXPECT_EQ(r->locationCallback, &LocateOemLanguageDriverDataNt);
  // Version 0.9 lies below the lowest version the driver is registered for, so the lookup yields
  // null.
  EXPECT_EQ(RegistrationFor(kDriver, ddm::layouts::Version(0, 9, 0, 0)), nullptr);

  const auto& table = ddm::layouts::kRZ2460NtTable;
  // Item sets 1 and 2 select the same number of rows, although the registration above uses set 1.
  for (int set : {1, 2}) EXPECT_EQ(ddm::layouts::CountRows(table, kDdmAccessRegister, set), 376u) << set;
  const std::set<LONG> blocks = BlocksOf(table);
  EXPECT_EQ(blocks.size(), 44u);
  for (LONG b : {7, 8, 57, 59, 6, 36, 54}) EXPECT_TRUE(blocks.count(b)) << b;
  for (LONG b : {1, 5, 20, 33, 37, 38, 44}) EXPECT_FALSE(blocks.count(b)) << b;

  CDdmDataBase* d = Install("R");
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  // The comparison is exact, so it fails both for a block the table names but creation skips and
  // for a block loaded without a row.
  EXPECT_EQ(LoadedBlocks(d), blocks);
  d->Release();
}

TEST_F(NtOemETest, ReadsDevmodeFieldsBitsAndBlocks) {
  CDdmDataBase* d = Install("P");
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  // Bit 11 at 176 gives 1 as item 103 and 4 as item 1026, which maps it. Feeder value 0xD0003 maps
  // to 3 in item 533, but 0x77 has no pair and passes through unchanged as item 534.
  struct Case {
    DWORD id;
    LONG value;
  } cases[] = {
      {7, 2},       {92, 0},    {93, 0},    {97, 1},    {103, 1},   {1026, 4},  {104, 0},   {1027, 4},
      {364, 1},     {365, 0},   {157, 5},   {173, 1},   {172, 7},   {174, 8},   {178, -2},  {281, 3},
      {608, 65535}, {615, 0x1111}, {421, 0x2222}, {1816, 9},
      // data blocks: the first byte of the group values, maps, reverse sense of 557, missing values
      {619, 7},     {620, 4},   {618, 1},   {770, 0},   {557, 1},   {553, 1},   {532, 0},   {533, 3},
      {534, 0x77},  {550, 0},   {541, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IntOf(list, c.id), c.value) << c.id;
  EXPECT_EQ(TextOf(list, 84), "ansi 84");
  EXPECT_EQ(TextOf(list, 134), "custom");

  // The printer data holds this name as UTF-16 with a terminator, and the item delivers it as ANSI
  // text.
  EXPECT_EQ(TextOf(list, 559), "user");
  // The two lists start with a DWORD that counts the whole block, itself included: 4 bytes of
  // count, "A4" and "B5" with their zeros (6) and the closing zero make 11. Item 1394 has no such
  // count and is the raw value.
  struct Block {
    DWORD id;
    std::vector<BYTE> bytes;
  } blocks[] = {{517, {11, 0, 0, 0, 'A', '4', 0, 'B', '5', 0, 0}},
                {528, {18, 0, 0, 0, 'A', 'r', 'i', 'a', 'l', 0, 'M', 'i', 'n', 'c', 'h', 'o', 0, 0}},
                {1394, {1, 2, 3}}};
  for (const Block& b : blocks) {
    const DdmItemValue* v = list.Find(b.id);
    ASSERT_NE(v, nullptr) << b.id;
    EXPECT_EQ(v->bytes, b.bytes) << b.id;
  }
  d->Release();
}

// The item is the inverse of bit 22 (0x400000) of the stored value: a clear bit reads as 1 and a
// set bit as 0.
TEST_F(NtOemETest, JobOwnerTypeReadsTheReverseSense) {
  struct Case {
    DWORD stored;
    LONG item;
  } cases[] = {{0, 1}, {0x400000, 0}};
  int n = 0;
  for (const Case& c : cases) {
    std::vector<OemValue> values = Values();
    values[4] = Dword("DAT_JobOwnerType", c.stored);
    CDdmDataBase* d = Install("J" + std::to_string(n++), Private(), values);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(IntOf(list, 557), c.item) << c.stored;
    d->Release();
  }
}

TEST_F(NtOemETest, WritesTheFirstRowOfEachDuplicateAndLeavesNeighboursAlone) {
  CDdmDataBase* d = Install("W");
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  // Item 173 is bit 19 of the word at 484, so writing 0 turns 0x92329 into 0x12329 and leaves the
  // other bits alone.
  changes.AppendInt(173, 0);
  changes.AppendInt(615, 7);
  changes.AppendInt(619, 9);
  changes.AppendInt(620, 1);
  changes.AppendInt(557, 0);
  changes.AppendInt(1026, 1);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  const std::vector<BYTE> priv = PrivateOf(d);
  ASSERT_EQ(priv.size(), kPrivateBytes);
  EXPECT_EQ(U32At(priv, 484), 0x12329u);
  // This word lies between the fields of items 172 and 174 and must keep its old value.
  EXPECT_EQ(priv[490] | priv[491] << 8, 0x55);
  EXPECT_EQ(priv[3310] | priv[3311] << 8, 7);
  EXPECT_EQ(priv[3312] | priv[3313] << 8, 0x2222);
  EXPECT_EQ(priv[4332], 0xAA);
  EXPECT_EQ(priv[4333], 0xBB);
  EXPECT_EQ(U32At(priv, 176) & 0x800, 0u);
  ASSERT_EQ(d->Save(), 1);
  d->Release();

  // Only the first byte of the group value belongs to item 619, so 0x307 becomes 0x309 and the 3
  // above it survives.
  EXPECT_EQ(U32At(PrinterData("W", "DAT_GROUPA"), 0), 0x309u);
  EXPECT_EQ(U32At(PrinterData("W", "DAT_GROUPB"), 0), 0x1u);
  EXPECT_EQ(U32At(PrinterData("W", "DAT_JobOwnerType"), 0), 0x400000u);
  // A second object reads the saved state back, which shows that the values outlive the first one.
  CDdmDataBase* again = Create("W", kDriver, ddm::layouts::Version(1, 0, 0, 0));
  ASSERT_NE(again, nullptr);
  DdmItemList back;
  again->RunItemTable(kDdmAccessRead, &back, 1);
  // Item 103 was never written. It falls from 1 to 0 because item 1026 cleared the bit at 176 that
  // both of them read.
  for (DWORD id : {173u, 103u, 1026u, 557u}) EXPECT_EQ(IntOf(back, id), id == 1026 ? 1 : 0) << id;
  EXPECT_EQ(IntOf(back, 615), 7);
  EXPECT_EQ(IntOf(back, 619), 9);
  again->Release();
}

TEST_F(NtOemETest, WritesTheFormHistoryAsUtf16) {
  CDdmDataBase* d = Install("H");
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  // The leading count is 15: 4 for itself, 7 for "Letter" and 3 for "A3" with their zeros, and 1
  // for the end of the list.
  const std::vector<BYTE> forms = {15, 0, 0, 0, 'L', 'e', 't', 't', 'e', 'r', 0, 'A', '3', 0, 0};
  changes.Append(517, kDdmClassBlock, forms.data(), static_cast<DWORD>(forms.size()));
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  EXPECT_EQ(PrinterData("H", "DAT_FormHistory"), WideList("", {"Letter", "A3"}).bytes);
}

TEST_F(NtOemETest, UnterminatedFormHistoryStaysInsideItsBlock) {
  std::vector<OemValue> values = Values();
  // Five bytes without a terminator: the last character has only its low byte, so a conversion
  // must stop at the value's end.
  for (OemValue& v : values)
    if (v.name == "DAT_FormHistory") v.bytes = {'A', 0, 'B', 0, 'C'};
  CDdmDataBase* d = Install("U", Private(), values);
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  // The item may be absent. If it is there, the count in its first DWORD must not promise more
  // bytes than the block has.
  if (const DdmItemValue* forms = list.Find(517)) {
    ASSERT_GE(forms->size(), 4u);
    EXPECT_LE(U32At(forms->bytes, 0), forms->size());
  }
  d->Release();
}

// The last private row is the byte at 4345, so a part of 4345 bytes ends just before it and
// creation returns null, while 4346 bytes suffice.
TEST_F(NtOemETest, PrivatePartMustReachTheLastRow) {
  struct Case {
    size_t bytes;
    bool made;
  } cases[] = {{4345, false}, {4346, true}};
  for (const Case& c : cases) {
    CDdmDataBase* d = Install("S" + std::to_string(c.bytes), Bytes(c.bytes));
    EXPECT_EQ(d != nullptr, c.made) << c.bytes;
    if (d) d->Release();
  }
}
