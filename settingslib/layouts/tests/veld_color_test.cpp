#include "layout_test_support.h"
#include "settingslib/layouts/win9x/veld_color_layout.h"

using namespace layouttest;
using ddm::layouts::Version;

namespace {

constexpr size_t kChunk = 768;
const std::string kMakerKey = "Software\\Halvern Pellago\\QV Printer Driver Data\\";

struct ColorCase {
  const char* name;
  std::string driver;
  const char* version;
  DWORD key;
  LONG itemSet;
};

const ColorCase kSet1{"set1", catalogue::DriverName(catalogue::kLayoutVeldColorPrint1, 0), "1.8.8.0",
                      Version(1, 8, 8, 0), 1};
const ColorCase kSet2{"set2", catalogue::DriverName(catalogue::kModulePrint9xNt, 0), "1.14.1.0",
                      Version(1, 14, 1, 0), 2};
const ColorCase kSet2Late{"set2late", catalogue::DriverName(catalogue::kModulePrint9xNt, 5), "1.14.5.0",
                          Version(1, 14, 5, 0), 2};
const ColorCase kSet3{"set3", catalogue::DriverName(catalogue::kLayoutVeldColorPrint3, 1), "1.13.4.0",
                      Version(1, 13, 4, 0), 3};

class VeldColorLayoutTest : public Machine9x {
 protected:
  CDdmDataBase* Install(const std::string& printer, const ColorCase& c, const Bytes& blob) {
    Bytes priv(2560);
    priv.U32(80, 0x12345678).U16(36, 0xFFFF).Text(636, "ansi text");
    auto p = LayoutPrinter(printer, c.driver, c.version, priv.v);
    p.DataDword("PrinterDataSize", static_cast<DWORD>(blob.v.size()));
    for (size_t off = 0, n = 1; off <= blob.v.size(); off += kChunk, ++n)
      p.Data("PrinterData" + std::to_string(n), REG_BINARY,
             std::vector<BYTE>(blob.v.begin() + static_cast<long>(off),
                               blob.v.begin() + static_cast<long>(std::min(blob.v.size(), off + kChunk))));
    p.Data("PRNID", REG_BINARY, {0xC0, 0x01});
    const std::string table = std::string("Arial") + '\0' + "Courier" + '\0' + '\0';
    p.DataDword("FontSubTableSize", static_cast<DWORD>(table.size()))
        .Data("FontSubTable", REG_BINARY, std::vector<BYTE>(table.begin(), table.end()));
    machine.AddPrinter(p);
    Bytes user(248);
    user.Text(8, "user name").U16(116, 0xBEEF);
    machine.SetRegistryValue(HKEY_CURRENT_USER, kMakerKey + "c001", "UserSettingInfo", REG_BINARY, user.v);
    return Create(printer, c.driver, c.key);
  }
  // Papers of both forms: 1311 is 210 in the arrays and 297 in the records.
  static Bytes Blob(size_t size = 1100) {
    Bytes b(size);
    b.U32(6, 0x5).U16(628, 0x0707).U16(12, 5).U8(634, 1).U16(456, 210).Text(476, "array paper");
    if (size > 1030) b.U16(852, 297).Text(856, "record paper").U16(852 + 19 * 9, 999);
    return b;
  }
};

}  // namespace

TEST_F(VeldColorLayoutTest, RegistrationsAndRowsPerItemSet) {
  struct Reg {
    const catalogue::DriverNameRange& names;
    int count;
    const char* version;
    DWORD key;
    LONG itemSet;
    DdmCreator creator;
  } regs[] = {
      {catalogue::kLayoutVeldColorPrint1, 2, "1.8.8.0", Version(1, 8, 8, 0), 1, CreateLayout<CDdmVeldColorLayout>},
      {catalogue::kLayoutVeldColorFax1, 2, "1.8.8.0", Version(1, 8, 8, 0), 1, CreateLayout<CDdmVeldColorFaxLayout>},
      {catalogue::kModulePrint9xNt, 5, "1.14.1.0", Version(1, 14, 1, 0), 2, CreateLayout<CDdmVeldColorLayout>},
      {catalogue::kModuleFax9xNt, 3, "1.14.1.0", Version(1, 14, 1, 0), 2, CreateLayout<CDdmVeldColorFaxLayout>},
      {catalogue::kLayoutVeldColorPrint3, 2, "1.13.4.0", Version(1, 13, 4, 0), 3, CreateLayout<CDdmVeldColorLayout>},
      {catalogue::kLayoutVeldColorFax3, 2, "1.13.4.0", Version(1, 13, 4, 0), 3, CreateLayout<CDdmVeldColorFaxLayout>},
  };
  for (const Reg& r : regs)
    for (int i = 0; i < r.count; ++i) {
      const std::string driver = catalogue::DriverName(r.names, i);
      const DdmDriverRegistration* reg = RegistrationFor(driver, r.key);
      ASSERT_NE(reg, nullptr) << driver;
      EXPECT_EQ(reg->creator, r.creator) << driver;
      EXPECT_EQ(reg->itemSet, r.itemSet) << driver;
      EXPECT_EQ(reg->platform, kDdmPlatform9x);
    }
  // The later drivers of the item-set 2 names go through the module adapter.
  const DdmDriverRegistration* later = RegistrationFor(kSet2.driver, Version(2, 5, 20, 5));
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->creator, &CreateDllAdapterPrint);

  using namespace ddm::layouts;
  EXPECT_EQ(CountRows(kVeldColorTable, kDdmAccessRegister, 1), 303u);
  EXPECT_EQ(CountRows(kVeldColorTable, kDdmAccessRegister, 2), 327u);
  EXPECT_EQ(CountRows(kVeldColorTable, kDdmAccessRegister, 3), 327u);
  EXPECT_EQ(kVeldColorTable.rows.size(), 342u);
  EXPECT_EQ(CountRows(kVeldColorFaxTable, kDdmAccessRegister, 2), 329u);
}

TEST_F(VeldColorLayoutTest, ItemSetChoosesThePaperRows) {
  struct Case {
    const ColorCase& c;
    LONG width;
    const char* name;
    bool hasRecords;
  } cases[] = {{kSet1, 210, "array paper", false},
               {kSet2, 297, "record paper", true},
               {kSet2Late, 297, "record paper", true},
               {kSet3, 297, "record paper", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.c.name);
    CDdmDataBase* d = Install(std::string("P") + k.c.name, k.c, Blob());
    ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(IntOf(list, 1311), k.width);
    EXPECT_EQ(TextOf(list, 1331), k.name);
    EXPECT_EQ(list.Find(1320) != nullptr, k.hasRecords);
    if (k.hasRecords) {
      EXPECT_EQ(IntOf(list, 1320), 999);
    }
    EXPECT_EQ(IntOf(list, 1041), 0x0707);
    EXPECT_EQ(IntOf(list, 769), 1);
    EXPECT_EQ(IntOf(list, 770), 0);
    EXPECT_EQ(IntOf(list, 771), 1);
    EXPECT_EQ(IntOf(list, 273), 0x12345678);
    EXPECT_EQ(TextOf(list, 329), "ansi text");
    EXPECT_EQ(TextOf(list, 8193), "user name");
    EXPECT_EQ(IntOf(list, 8198), 0xBEEF);
    ASSERT_NE(list.Find(49152), nullptr);
    d->Release();
  }
}

TEST_F(VeldColorLayoutTest, ValueMapsOfTheBlob) {
  CDdmDataBase* d = Install("M", kSet1, Blob());
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  qvMFAPI_SetLastError(0);
  d->RunItemTable(kDdmAccessRead, &list, 1);
  EXPECT_EQ(IntOf(list, 1031), 5);  // a stored 5 has no pair and passes unchanged
  EXPECT_EQ(IntOf(list, 1042), 1);
  EXPECT_EQ(qvMFAPI_GetLastError() & 0xFFFF, kDdmErrConvert);

  DdmItemList changes;
  changes.AppendInt(1041, 0x0707);
  changes.AppendInt(1031, 5);
  changes.AppendInt(1042, 1);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  DdmItemList back;
  d->RunItemTable(kDdmAccessRead, &back, 1);
  EXPECT_EQ(IntOf(back, 1031), 0);
  EXPECT_EQ(IntOf(back, 1042), 0);
  d->Release();
}

TEST_F(VeldColorLayoutTest, BlobMustReachTheRowsOfItsItemSet) {
  struct Case {
    const ColorCase& c;
    size_t blob;
    bool made;
  } cases[] = {{kSet1, 700, true}, {kSet2, 700, false}, {kSet1, 640, false}};
  int n = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(n);
    qvMFAPI_SetLastError(0);
    CDdmDataBase* d = Install("S" + std::to_string(n++), k.c, Blob(k.blob));
    EXPECT_EQ(d != nullptr, k.made);
    if (d) d->Release();
    else EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
  }
}

TEST_F(VeldColorLayoutTest, FaxLayoutReadsItsBlocksFirst) {
  const ColorCase fax{"fax", catalogue::DriverName(catalogue::kLayoutVeldColorFax1, 1), "1.8.8.0",
                      Version(1, 8, 8, 0), 1};
  CDdmDataBase* d = Install("Fax", fax, Blob());
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  EXPECT_EQ(d->descriptors().size(), 305u);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  ASSERT_GT(list.Count(), 2u);
  EXPECT_EQ(list.At(0)->accessId, 4096u);
  EXPECT_EQ(list.At(1)->accessId, 4112u);
  EXPECT_EQ(list.At(2)->accessId, 6u);
  d->Release();
}

// The six items between the packed words and the first text are one byte each: a value written to one
// leaves its neighbours, and each reads back its low byte.
TEST_F(VeldColorLayoutTest, SingleByteFieldsBeforeTheFirstText) {
  CDdmDataBase* d = Install("M", kSet1, Blob());
  ASSERT_NE(d, nullptr);
  const DWORD ids[] = {286, 287, 288, 471, 472, 473};
  DdmItemList changes;
  for (size_t i = 0; i < std::size(ids); ++i) changes.AppendInt(ids[i], static_cast<LONG>(0x110 + i));
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  DdmItemList back;
  d->RunItemTable(kDdmAccessRead, &back, 1);
  for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(IntOf(back, ids[i]), static_cast<LONG>(0x10 + i)) << ids[i];
  d->Release();
}
