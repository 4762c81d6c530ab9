#include "layout_test_support.h"
#include "settingslib/layouts/win9x/locations_9x.h"
#include "settingslib/layouts/win9x/zgb2_layouts.h"

using namespace layouttest;
using ddm::layouts::Version;

namespace {

// One layout's shape: where the private part ends (the blob continues it) and where its rows lie.
struct Zgb2Case {
  const char* name;
  std::string driver;
  DWORD version;
  size_t privateSize;  // dmDriverExtra: the blob's first byte is this private position
  size_t end;          // one past the last blob byte
  size_t signature;    // 1033
  size_t item1024;
  size_t item621;      // 0: none
  size_t size621;
  size_t rows;
};

const Zgb2Case kCases[] = {
    {"A", catalogue::DriverName(catalogue::kLayoutZgb2A, 0), Version(3, 7, 2, 0), 1262, 1898, 1637, 1262, 498, 406, 202},
    {"A2", catalogue::DriverName(catalogue::kLayoutZgb2A, 4), Version(3, 7, 8, 0), 1262, 1898, 1637, 1262, 498, 406, 202},
    {"B", catalogue::DriverName(catalogue::kLayoutZgb2B, 1), Version(3, 8, 1, 0), 1138, 1774, 1513, 1138, 0, 0, 392},
    {"C", catalogue::DriverName(catalogue::kLayoutZgb2C, 0), Version(3, 8, 0, 0), 1199, 1833, 1574, 1199, 500, 282, 203},
    {"C3", catalogue::DriverName(catalogue::kLayoutZgb2CZorvek, 0), Version(1, 7, 3, 0), 1199, 1833, 1574, 1199, 500,
     282, 203},
};

std::string VersionText(DWORD v) {
  return std::to_string(v >> 24) + "." + std::to_string(v >> 16 & 0xFF) + "." + std::to_string(v >> 8 & 0xFF) + "." +
         std::to_string(v & 0xFF);
}

// Private part and blob as one run of bytes counted from the private start.
Bytes Data(const Zgb2Case& c) {
  Bytes b(c.end);
  b.U16(36, 0xFFFE)  // 256, signed
      .U16(40, 0xFFFE)  // 258, unsigned
      .U32(c.item1024, 0x01020304)
      .Text(c.signature, "ZGB2-SIGNATURE");
  if (c.item621)
    for (size_t i = 0; i < c.size621; ++i) b.U8(c.item621 + i, static_cast<BYTE>(i * 7 + 1));
  return b;
}

class Zgb2LayoutTest : public Machine9x {
 protected:
  CDdmDataBase* Install(const std::string& printer, const Zgb2Case& c, const Bytes& data, size_t blobEnd = 0) {
    if (!blobEnd) blobEnd = c.end;
    std::vector<BYTE> priv(data.v.begin(), data.v.begin() + static_cast<long>(c.privateSize));
    std::vector<BYTE> blob(data.v.begin() + static_cast<long>(c.privateSize), data.v.begin() + static_cast<long>(blobEnd));
    auto p = LayoutPrinter(printer, c.driver, VersionText(c.version), priv);
    p.DataDword("PrinterDataSize", static_cast<DWORD>(blob.size())).Data("PrinterData", REG_BINARY, blob);
    const std::string table = std::string("Arial") + '\0' + "Courier" + '\0' + '\0';
    p.DataDword("FontSubTableSize", static_cast<DWORD>(table.size()))
        .Data("FontSubTable", REG_BINARY, std::vector<BYTE>(table.begin(), table.end()));
    machine.AddPrinter(p);
    return Create(printer, c.driver, c.version);
  }
};

}  // namespace

TEST_F(Zgb2LayoutTest, RegistrationsAndRowCounts) {
  struct Reg {
    std::string driver;
    DWORD version;
    LONG itemSet;
    DdmCreator creator;
  } regs[] = {
      {catalogue::DriverName(catalogue::kLayoutZgb2A, 0), Version(3, 7, 2, 0), 1, CreateLayout<CDdmZgb2LayoutA>},
      {catalogue::DriverName(catalogue::kLayoutZgb2A, 2), Version(3, 7, 2, 0), 1, CreateLayout<CDdmZgb2LayoutA>},
      {catalogue::DriverName(catalogue::kLayoutZgb2A, 3), Version(3, 7, 8, 0), 2, CreateLayout<CDdmZgb2LayoutA>},
      {catalogue::DriverName(catalogue::kLayoutZgb2B, 0), Version(3, 8, 1, 0), 1, CreateLayout<CDdmZgb2LayoutB>},
      {catalogue::DriverName(catalogue::kLayoutZgb2C, 1), Version(3, 8, 1, 0), 2, CreateLayout<CDdmZgb2LayoutC>},
      {catalogue::DriverName(catalogue::kLayoutZgb2CZorvek, 0), Version(1, 7, 3, 0), 3, CreateLayout<CDdmZgb2LayoutC>},
  };
  for (const Reg& r : regs) {
    const DdmDriverRegistration* reg = RegistrationFor(r.driver, r.version);
    ASSERT_NE(reg, nullptr) << r.driver;
    EXPECT_EQ(reg->creator, r.creator) << r.driver;
    EXPECT_EQ(reg->itemSet, r.itemSet) << r.driver;
    EXPECT_EQ(reg->platform, kDdmPlatform9x);
    EXPECT_EQ(reg->locationCallback, &LocateZgbDriverData9x);
    EXPECT_EQ(RegistrationFor(r.driver, r.version - 1), nullptr) << r.driver;
  }
  EXPECT_EQ(ddm::layouts::CountRows(ddm::layouts::kZgb2TableA, kDdmAccessRegister, 1), 202u);
  EXPECT_EQ(ddm::layouts::CountRows(ddm::layouts::kZgb2TableB, kDdmAccessRegister, 1), 392u);
  EXPECT_EQ(ddm::layouts::CountRows(ddm::layouts::kZgb2TableC, kDdmAccessRegister, 1), 203u);
}

TEST_F(Zgb2LayoutTest, ReadsEachLayoutAtItsPositions) {
  for (const Zgb2Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CDdmDataBase* d = Install(std::string("R") + c.name, c, Data(c));
    ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
    EXPECT_EQ(d->descriptors().size(), c.rows);
    DdmItemList list;
    ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
    EXPECT_EQ(list.Count(), c.rows);
    EXPECT_EQ(IntOf(list, 1024), 0x01020304);
    EXPECT_EQ(TextOf(list, 1033), "ZGB2-SIGNATURE");
    if (c.privateSize == 1199) {  // layout C lies 2 bytes higher: 256 and 258 read the bytes before
      EXPECT_EQ(IntOf(list, 256), 0);
    } else {
      EXPECT_EQ(IntOf(list, 256), -2);
      EXPECT_EQ(IntOf(list, 258), 0xFFFE);
    }
    const DdmItemValue* block = list.Find(621);
    if (c.item621) {
      ASSERT_NE(block, nullptr);
      ASSERT_EQ(block->size(), c.size621);
      for (size_t i = 0; i < c.size621; ++i) ASSERT_EQ(block->bytes[i], static_cast<BYTE>(i * 7 + 1)) << i;
    } else {
      EXPECT_EQ(block, nullptr);
    }
    const DdmItemValue* fonts = list.Find(1536);
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(ddm::layouts::Get32(fonts->bytes.data()), fonts->size());
    d->Release();
  }
}

TEST_F(Zgb2LayoutTest, WritesTheBlobAndRefusesAForeignSignature) {
  for (const Zgb2Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string printer = std::string("W") + c.name;
    CDdmDataBase* d = Install(printer, c, Data(c));
    ASSERT_NE(d, nullptr);
    DdmItemList foreign;
    foreign.AppendText(1033, "OTHER");
    foreign.AppendInt(1024, 5);
    const std::vector<BYTE> before = DevmodeOf(d);
    EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &foreign, 1), 0);
    EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
    EXPECT_EQ(DevmodeOf(d), before);

    DdmItemList changes;
    changes.AppendText(1033, "ZGB2-SIGNATURE");
    changes.AppendInt(1024, 77);
    ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
    ASSERT_EQ(d->Save(), 1);
    d->Release();
    const std::vector<BYTE> blob = PrinterData(printer, "PrinterData");
    ASSERT_EQ(blob.size(), c.end - c.privateSize);
    EXPECT_EQ(ddm::layouts::Get32(&blob[c.item1024 - c.privateSize]), 77u);
  }
}

TEST_F(Zgb2LayoutTest, BlobShortOfTheSignatureGivesNoObject) {
  const Zgb2Case& c = kCases[0];
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(Install("Short", c, Data(c), c.signature), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
}

TEST_F(Zgb2LayoutTest, LayoutCIsLayoutAWithItsDifferences) {
  const auto& a = ddm::layouts::kZgb2TableA.rows;
  const auto& c = ddm::layouts::kZgb2TableC.rows;
  // The index of the id's first row, -1 when none.
  auto find = [](const ddm::layouts::LayoutRows& rows, DWORD id) -> long {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].d.accessId == id) return static_cast<long>(i);
    return -1;
  };
  // Access id: location and position in A, then in C.
  struct Row {
    DWORD id;
    LONG locationA, positionA, locationC, positionC;
  } rows[] = {
      {256, kDdmLocPrivate, 36, kDdmLocPrivate, 38},    {352, kDdmLocPrivate, 496, kDdmLocPrivate, 498},
      {575, kDdmLocPrivate, 904, kDdmLocPrivate, 782},  {608, kDdmLocPrivate, 1238, kDdmLocPrivate, 1116},
      {609, kDdmLocPrivate, 1242, kDdmLocPrivate, 1122}, {612, kDdmLocPrivate, 1254, kDdmLocPrivate, 1134},
      {1037, kDdmLocExtra, 1716, kDdmLocExtra, 1653},    {1038, kDdmLocExtra, 1718, kDdmLocPrivate, 1120},
      {1039, kDdmLocExtra, 1720, kDdmLocExtra, 1655},    {1069, kDdmLocExtra, 1896, kDdmLocExtra, 1831},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    ASSERT_TRUE(find(a, r.id) >= 0 && find(c, r.id) >= 0);
    const ddm::layouts::LayoutRow ra = a[find(a, r.id)], rc = c[find(c, r.id)];
    EXPECT_EQ(ra.d.location, r.locationA);
    EXPECT_EQ(ra.d.position, r.positionA);
    EXPECT_EQ(rc.d.location, r.locationC);
    EXPECT_EQ(rc.d.position, r.positionC);
    EXPECT_EQ(rc.d.size, ra.d.size);
    EXPECT_EQ(rc.d.storageType, ra.d.storageType);
  }
  // 1038 is walked between 608 and 609, and the text 620 (C only) right after 612.
  EXPECT_EQ(find(c, 1038), find(c, 608) + 1);
  EXPECT_EQ(find(c, 609), find(c, 1038) + 1);
  ASSERT_NE(find(c, 620), -1);
  EXPECT_EQ(find(c, 620), find(c, 612) + 1);
  EXPECT_EQ(c[find(c, 620)].d.size, 49);
  EXPECT_EQ(find(a, 620), -1);
}

TEST_F(Zgb2LayoutTest, LayoutBIsLayoutAWithExplicitRowsForTheBlock) {
  const auto& a = ddm::layouts::kZgb2TableA.rows;
  const auto& b = ddm::layouts::kZgb2TableB.rows;
  // The index of the id's first row, -1 when none.
  auto find = [](const ddm::layouts::LayoutRows& rows, DWORD id) -> long {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].d.accessId == id) return static_cast<long>(i);
    return -1;
  };
  // Access id: location, position, size and storage in B.
  struct Row {
    DWORD id;
    LONG location, position, size, storage;
  } rows[] = {
      {256, kDdmLocPrivate, 36, 2, kStInt16},   {352, kDdmLocPrivate, 496, 2, kStUInt16},
      {353, kDdmLocPrivate, 498, 2, kStInt16},  {360, kDdmLocPrivate, 504, 2, kStInt16},
      {368, kDdmLocPrivate, 532, 2, kStInt16},  {372, kDdmLocPrivate, 540, 2, kStUInt16},
      {381, kDdmLocPrivate, 554, 4, kStInt32},  {616, kDdmLocPrivate, 558, 2, kStInt16},
      {401, kDdmLocPrivate, 598, 1, kStUInt8},  {528, kDdmLocPrivate, 725, 1, kStUInt8},
      {530, kDdmLocPrivate, 726, 2, kStInt16},  {569, kDdmLocPrivate, 760, 4, kStInt32},
      {619, kDdmLocPrivate, 774, 2, kStUInt16}, {575, kDdmLocPrivate, 780, 2, kStUInt16},
      {612, kDdmLocPrivate, 1130, 2, kStInt16}, {1024, kDdmLocExtra, 1138, 4, kStInt32},
      {1038, kDdmLocExtra, 1594, 2, kStUInt16}, {1069, kDdmLocExtra, 1772, 2, kStUInt16},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    ASSERT_NE(find(b, r.id), -1);
    const ddm::layouts::LayoutRow rb = b[find(b, r.id)];
    EXPECT_EQ(rb.d.location, r.location);
    EXPECT_EQ(rb.d.position, r.position);
    EXPECT_EQ(rb.d.size, r.size);
    EXPECT_EQ(rb.d.storageType, r.storage);
    EXPECT_EQ(rb.d.valueClass, kDdmClassInt);
  }
  EXPECT_EQ(find(b, 621), -1);
  // The explicit rows take the block's place: 353 follows 352, 575 follows 619; 360 is walked before 356.
  EXPECT_EQ(find(b, 353), find(b, 352) + 1);
  EXPECT_EQ(find(b, 575), find(b, 619) + 1);
  EXPECT_EQ(find(b, 360), find(b, 355) + 1);
  EXPECT_EQ(find(b, 356), find(b, 360) + 1);
  EXPECT_EQ(b[find(b, 1536)].d.callback.seven, a[find(a, 1536)].d.callback.seven);
}

TEST_F(Zgb2LayoutTest, SignatureIsTheLayoutsOwn1033Row) {
  struct Sig {
    const ddm::layouts::LayoutTable& table;
    LONG position;
  } sigs[] = {{ddm::layouts::kZgb2TableA, 1637}, {ddm::layouts::kZgb2TableB, 1513}, {ddm::layouts::kZgb2TableC, 1574}};
  for (const Sig& s : sigs) {
    SCOPED_TRACE(s.position);
    const DdmItemDescriptor* sig = s.table.signature;
    ASSERT_NE(sig, nullptr);
    EXPECT_EQ(sig->accessId, 1033u);
    EXPECT_EQ(sig->location, kDdmLocExtra);
    EXPECT_EQ(sig->position, s.position);
    EXPECT_EQ(sig->size, 65);
    EXPECT_EQ(sig->storageType, kStPlatformText);
    size_t rows = 0;
    for (const auto& r : s.table.rows)
      if (r.d.accessId == 1033) {
        ++rows;
        EXPECT_EQ(r.d.location, sig->location);
        EXPECT_EQ(r.d.position, sig->position);
        EXPECT_EQ(r.d.size, sig->size);
      }
    EXPECT_EQ(rows, 1u);
  }
}
