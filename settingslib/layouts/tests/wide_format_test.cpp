#include "layout_test_support.h"
#include "settingslib/layouts/win9x/wide_format_layout.h"

using namespace layouttest;

namespace {

constexpr DWORD kVersion = ddm::layouts::Version(1, 2, 1, 0);
const std::string kDriver = catalogue::DriverName(catalogue::kLayoutWideFormat, 0);
constexpr size_t kChunk = 768;

class WideFormatLayoutTest : public Machine9x {
 protected:
  CDdmDataBase* Install(const std::string& printer, const Bytes& priv, const Bytes& blob) {
    auto p = LayoutPrinter(printer, kDriver, "1.2.1.0", priv.v);
    p.DataDword("PrinterDataSize", static_cast<DWORD>(blob.v.size()));
    for (size_t off = 0, n = 1; off <= blob.v.size(); off += kChunk, ++n)
      p.Data("PrinterData" + std::to_string(n), REG_BINARY,
             std::vector<BYTE>(blob.v.begin() + static_cast<long>(off),
                               blob.v.begin() + static_cast<long>(std::min(blob.v.size(), off + kChunk))));
    machine.AddPrinter(p);
    return Create(printer, kDriver, kVersion);
  }
  static Bytes Private() {
    Bytes b(1400);
    b.U32(36, 0x7).U32(40, 0x1C0).U16(44, 0xFFFF).U8(55, 9).U16(93, 0xFFFF).Text(413, "wide text");
    return b;
  }
  static Bytes Blob() {
    Bytes b(900);
    b.U16(628, 0x4141).U16(12, 3).Text(814, "user paper").U16(555, 0xFFFE);
    return b;
  }
};

}  // namespace

TEST_F(WideFormatLayoutTest, RegistrationsAndRows) {
  for (int i = 0; i < catalogue::kLayoutWideFormat.count; ++i) {
    const DdmDriverRegistration* r = RegistrationFor(catalogue::DriverName(catalogue::kLayoutWideFormat, i), kVersion);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->creator, &CreateLayout<CDdmWideFormatLayout>);
    EXPECT_EQ(r->itemSet, 1);
  }
  EXPECT_EQ(ddm::layouts::CountRows(ddm::layouts::kWideFormatTable, kDdmAccessRegister, 1), 65u);
}

TEST_F(WideFormatLayoutTest, ReadsBitsBytesAndTexts) {
  CDdmDataBase* d = Install("P", Private(), Blob());
  ASSERT_NE(d, nullptr) << std::hex << qvMFAPI_GetLastError();
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  ASSERT_GT(list.Count(), 0u);
  EXPECT_EQ(list.At(0)->accessId, 1041u);  // the signature row comes first
  EXPECT_EQ(IntOf(list, 1041), 0x4141);
  struct Case {
    DWORD id;
    LONG value;
  } cases[] = {{449, 1}, {450, 1}, {451, 1}, {453, 0}, {487, 1}, {488, 1}, {489, 1}, {262, 0xFFFF},
               {267, 9}, {285, -1},  {1031, 3}, {1032, -2}};
  for (const Case& c : cases) EXPECT_EQ(IntOf(list, c.id), c.value) << c.id;
  EXPECT_EQ(TextOf(list, 299), "wide text");
  EXPECT_EQ(TextOf(list, 1054), "user paper");
  d->Release();
}

TEST_F(WideFormatLayoutTest, WritingOneBitKeepsTheOthers) {
  CDdmDataBase* d = Install("W", Private(), Blob());
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  changes.AppendInt(450, 0);
  changes.AppendInt(1037, 1234);
  d->RunItemTable(kDdmAccessWrite, &changes, 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  CDdmDataBase* again = Create("W", kDriver, kVersion);
  ASSERT_NE(again, nullptr);
  DdmItemList back;
  again->RunItemTable(kDdmAccessRead, &back, 1);
  EXPECT_EQ(IntOf(back, 449), 1);
  EXPECT_EQ(IntOf(back, 450), 0);
  EXPECT_EQ(IntOf(back, 451), 1);
  EXPECT_EQ(IntOf(back, 1037), 1234);
  again->Release();
  const std::vector<BYTE> first = PrinterData("W", "PrinterData1");
  ASSERT_EQ(first.size(), kChunk);
  EXPECT_EQ(first[579] | first[580] << 8, 1234);
}

TEST_F(WideFormatLayoutTest, ShortBlobGivesNoObject) {
  Bytes blob(800);
  blob.U16(628, 1);
  EXPECT_EQ(Install("S", Private(), blob), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
}
