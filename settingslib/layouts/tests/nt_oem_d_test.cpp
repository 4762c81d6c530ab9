#include <set>

#include "nt_layout_support.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/layouts/winnt/oem_nt_common.h"

using namespace layouttest;
using namespace ddm::layouts;

namespace {

constexpr size_t kPrivateSize = 4200;
constexpr DWORD kV1 = Version(1, 0, 0, 0);
const std::string kDriver = ZorvekNtDriverName(7);

std::vector<BYTE> WideValue(const std::string& s) {
  Bytes b(2 * (s.size() + 1));
  Wide(b, 0, s);
  return b.v;
}

class NtOemDTest : public MachineNt {
 protected:
  CDdmDataBase* Install(const std::string& printer, const Bytes& priv, bool withAll = true) {
    auto p = LayoutPrinter(printer, kDriver, "1.0.0.0", priv.v);
    p.Driver(kDriver, "1.0.0.0");
    p.Devmode("source", 0xFFF0);
    p.DataDword("DAT_HeaderLimit", 1024).DataDword("DAT_Account_Mode", 7).DataDword("DEV_Manual", 0x907D1);
    p.DataDword("DEV_LCS", 0x1138B).DataDword("DEV_FUT", 0x91771).DataDword("DEV_Feeder4", 0xD0003);
    p.Data("DAT_FormHistory", REG_BINARY, {0, 0});
    p.Data("TBL_TTSubstTable", REG_BINARY, {0, 0});
    p.Data("TBL_PresetTable", REG_BINARY, {1}).Data("TBL_OutPaperTable", REG_BINARY, {2});
    if (withAll) {
      p.Data("PALMInfo", REG_BINARY, {9, 8, 7, 6});
      p.Data("DAT_Set_Password", REG_BINARY, WideValue("secret"));
      p.Data("DAT_Set_UserID", REG_BINARY, WideValue("user01"));
    }
    machine.AddPrinter(p);
    return Create(printer, kDriver, kV1);
  }
  static Bytes Private() {
    Bytes b(kPrivateSize);
    b.U32(180, 1u << 10 | 1u << 20 | 1u << 24 | 1u << 8).U32(568, 1u << 10 | 1u << 22);
    b.U16(556, 0x8001).U16(646, 646).U32(656, 0x0001FFFF).U32(672, 672).U16(680, 0x9000).U32(700, 0xFFFFFFF6);
    b.U16(720, 720).U16(736, 0xFFFF).U32(1048, 8).U32(1900, 1900).U32(1884, 1884).U32(3236, 3236);
    b.U16(3250, 3250).U32(3368, 3368);
    Wide(b, 1916, "first");
    Wide(b, 3170, "twentieth");
    Wide(b, 3672, "long field");
    return b;
  }
  static Bytes PrivateOf(CDdmDataBase* d) {
    Bytes b(0);
    const std::vector<BYTE> dm = DevmodeOf(d);
    b.v.assign(dm.end() - static_cast<long>(kPrivateSize), dm.end());
    return b;
  }
};

}  // namespace

TEST_F(NtOemDTest, RegistrationRowsAndBlocks) {
  const DdmDriverRegistration* r = RegistrationFor(kDriver, kV1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->itemSet, 10);
  EXPECT_EQ(r->platform, kDdmPlatformNt);
  EXPECT_EQ(r->creator, CreateRZ1680Data);
  EXPECT_EQ(r->locationCallback, ZorvekNtLocationCallback);
  EXPECT_EQ(kZorvekNtTableD.rows.size(), 338u);
  EXPECT_EQ(CountRows(kZorvekNtTableD, kDdmAccessRegister, 10), 338u);
  std::set<LONG> blocks;
  std::set<DWORD> ids;
  for (const LayoutRow& row : kZorvekNtTableD.rows) {
    if (row.d.location == kDdmLocBlock) blocks.insert(row.d.blockId);
    ids.insert(row.d.accessId);
  }
  EXPECT_EQ(blocks.size(), 46u);
  EXPECT_EQ(ids.size(), 338u);
}

TEST_F(NtOemDTest, ReadsEveryItemOfAFullPrinter) {
  CDdmDataBase* d = Install("R", Private());
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  DdmItemList list;
  EXPECT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
  for (const LayoutRow& row : kZorvekNtTableD.rows) EXPECT_NE(list.Find(row.d.accessId), nullptr) << row.d.accessId;
  struct Case {
    DWORD id;
    LONG value;
  } cases[] = {
      // Bits of the two words are not in id order.
      {275, 1}, {276, 1}, {280, 1}, {123, 1}, {121, 0}, {287, 1}, {290, 1}, {288, 0},
      // Signed 16-bit values of 16- and 32-bit fields.
      {13, -16}, {178, -32767}, {192, -1}, {286, -10}, {281, 0x9000}, {209, -1},
      {393, 646}, {394, 672}, {200, 720}, {234, 5}, {265, 1900}, {274, 1884}, {416, 3236}, {421, 3250}, {434, 3368},
      // Printer data through their maps; a value without a pair is read as itself.
      {555, 1}, {553, 7}, {552, 1}, {551, 0}, {549, 1}, {535, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(IntOf(list, c.id), c.value) << c.id;
  EXPECT_EQ(TextOf(list, 396), "first");
  EXPECT_EQ(TextOf(list, 415), "twentieth");
  EXPECT_EQ(TextOf(list, 446), "long field");
  EXPECT_EQ(TextOf(list, 558), "secret");
  EXPECT_EQ(TextOf(list, 559), "user01");
  const DdmItemValue* palm = list.Find(1394);
  ASSERT_NE(palm, nullptr);
  ASSERT_GE(palm->size(), 4u);
  EXPECT_EQ(Get32(palm->bytes.data()), 0x06070809u);
  d->Release();
}

TEST_F(NtOemDTest, MissingValuesReadAsEmptyTextsAndNoPalmItem) {
  CDdmDataBase* d = Install("M", Private(), false);
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  DdmItemList list;
  EXPECT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 0);
  EXPECT_EQ(list.Find(1394), nullptr);
  EXPECT_EQ(TextOf(list, 558), "");
  EXPECT_EQ(TextOf(list, 559), "");
  EXPECT_EQ(IntOf(list, 555), 1);
  d->Release();
}

TEST_F(NtOemDTest, PrivatePartMustReachTheLastStringField) {
  struct Case {
    size_t bytes;
    bool created;
  } cases[] = {{3672, false}, {3673, true}};
  for (const Case& c : cases) {
    qvMFAPI_SetLastError(0);
    CDdmDataBase* d = Install("S" + std::to_string(c.bytes), Bytes(c.bytes));
    EXPECT_EQ(d != nullptr, c.created) << c.bytes;
    if (d) {
      d->Release();
    } else {
      EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
    }
  }
}

TEST_F(NtOemDTest, WritesFieldsAndPrinterData) {
  CDdmDataBase* d = Install("W", Private());
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  changes.AppendInt(555, 1);
  changes.AppendInt(557, 1);
  changes.AppendInt(553, 0);
  changes.AppendInt(13, 0x12345);   // low 16 bits
  changes.AppendInt(225, -3);       // 16 bits of a 32-bit field
  changes.AppendInt(288, 1);        // bit 20 of the word at 568
  changes.AppendInt(234, 3);        // stored 6
  changes.AppendText(446, "changed");
  changes.AppendText(558, "pw");
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  Bytes dm(0);
  dm.v = DevmodeOf(d);
  EXPECT_EQ(dm.Get16(56), 0x2345);
  Bytes priv = PrivateOf(d);
  EXPECT_EQ(priv.Get16(884), 0xFFFD);
  EXPECT_EQ(priv.Get16(886), 0);
  EXPECT_EQ(Get32(priv.v.data() + 568), 1u << 10 | 1u << 20 | 1u << 22);
  EXPECT_EQ(Get32(priv.v.data() + 1048), 6u);
  EXPECT_EQ(WideAt(priv.v, 3672, 256), "changed");
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  struct Value {
    const char* name;
    DWORD value;
  } values[] = {{"DAT_HeaderLimit", 1024}, {"DAT_JobOwnerType", 0x400000}, {"DAT_Account_Mode", 0}};
  for (const Value& v : values) {
    const std::vector<BYTE> got = PrinterData("W", v.name);
    ASSERT_EQ(got.size(), 4u) << v.name;
    EXPECT_EQ(Get32(got.data()), v.value) << v.name;
  }
  const std::vector<BYTE> password = PrinterData("W", "DAT_Set_Password");
  EXPECT_EQ(WideAt(password, 0, password.size() / 2), "pw");
}
