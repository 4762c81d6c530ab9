#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/registry.h"
#include "settingslib/legacy/old_printers.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/rules/model_base_query.h"
#include "settingslib/rules/tests/trace_lines.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_Destroy(ApiHandle*);
}

namespace {

const catalogue::DriverRow& kRow = catalogue::kFixtel42Fax;
const char* Driver() { return kRow.name.data(); }
using Layout = ddmtest::TableLayout<CDdmDevmodeOnly3>;

class Model : public CQvDdmBase {
 public:
  using CQvDdmBase::CQvDdmBase;
  using CQvDdmBase::GetUserFormExtent;
  using CQvDdmBase::SetData;
  void SetLogFlags(DWORD flags) { logFlags_ = flags; }
  // The items written, in their order.
  std::vector<DWORD> writes;
  int SetData(SHORT value, DWORD id) override {
    writes.push_back(id);
    return CQvDdmBase::SetData(value, id);
  }
  int SetData(long value, DWORD id) override {
    writes.push_back(id);
    return CQvDdmBase::SetData(value, id);
  }
  int SetData(const char* text, DWORD id) override {
    writes.push_back(id);
    return CQvDdmBase::SetData(text, id);
  }
};

using Record = std::array<BYTE, 212>;

struct Fields {
  SHORT switches[6];
  SHORT positions[6];
  const char* text;
  SHORT size, weight, switch7, colour;
};

Record Make(const Fields& f) {
  Record r{};
  for (int i = 0; i < 6; ++i) {
    std::memcpy(r.data() + 4 * i, &f.switches[i], 2);
    std::memcpy(r.data() + 4 * i + 2, &f.positions[i], 2);
  }
  std::strncpy(reinterpret_cast<char*>(r.data() + 171), f.text, 32);
  const SHORT tail[] = {f.size, f.weight, f.switch7, f.colour};
  std::memcpy(r.data() + 204, tail, sizeof tail);
  return r;
}

class ModelHeaderFooterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<DdmItemDescriptor> items;
    int at = 0;
    auto add = [&](DWORD id, DWORD cls, int size, int type) {
      items.push_back(ddmtest::Item(kDdmLocPrivate, -1, id, cls, at, size, type));
      at += size;
    };
    add(257, kDdmClassInt, 4, kStInt32);
    for (DWORD id = 464; id <= 469; ++id) add(id, kDdmClassInt, 2, kStInt16);
    for (DWORD id = 351; id <= 356; ++id) add(id, kDdmClassInt, 4, kStInt32);
    add(358, kDdmClassText, 33, kStAnsi);
    for (DWORD id : {359u, 360u, 361u}) add(id, kDdmClassInt, 2, kStInt16);
    add(373, kDdmClassInt, 4, kStInt32);
    for (DWORD id : {1311u, 1321u, 1439u, 1545u}) add(id, kDdmClassInt, 4, kStInt32);
    Layout::table = items;
    std::vector<BYTE> bytes(static_cast<size_t>(at), 0);
    machine.AddPrinter(ddmtest::DriverPrinter("Fax", kRow, "2.5.0.0")
                           .Private(bytes, static_cast<int>(items.size()))
                           .Data("PRNID", REG_BINARY, {0x1A, 0x05}),
                       true);
    ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.0.0");
    AddSupportedDriver({Driver(), 0xFFFFFFFF, 0x02000000, 0x03000000});
    model = std::make_unique<RegisterPrtObjInfo>(Driver(), kKindPrinter, 120, 7, 0x02000000, 46,
                                                 CreatePrtObj<Model>);
    h = qvPAPI_Create(nullptr, "Fax", 0);
    ASSERT_NE(h, nullptr);
    obj = dynamic_cast<Model*>(h->object);
    ASSERT_NE(obj, nullptr);
    obj->CreatePDInfo();
  }
  void TearDown() override {
    if (h) qvPAPI_Destroy(h);
    if (model) PrtObjInfoList().Remove(model->info());
    RemoveSupportedDriver(Driver());
  }
  Record Get() {
    Record r;
    r.fill(0xEE);
    EXPECT_EQ(obj->GetHeaderFooter(r.data()), 1);
    return r;
  }

  plat::testing::MachineFixture machine;
  ddm::testing::ScopedRegistration data{1, Driver(), 0x02000000, kDdmPlatformNt, CreateLayout<Layout>};
  std::unique_ptr<RegisterPrtObjInfo> model;
  ApiHandle* h = nullptr;
  Model* obj = nullptr;
};

const Fields kFirst{{1, 2, 1, 2, 1, 2}, {1, 2, 3, 4, 5, 6}, "Draft", 12, 1, 1, 7};

TEST_F(ModelHeaderFooterTest, RoundTripThroughTheDriverItems) {
  const Record want = Make(kFirst);
  ASSERT_EQ(obj->SetHeaderFooter(const_cast<BYTE*>(want.data())), 1);
  EXPECT_EQ(Get(), want);
  // The driver holds its own values.
  SHORT sw = 0;
  LONG pos = 0, colour = 0;
  obj->GetData(&sw, 465);
  obj->GetData(&pos, 353);
  obj->GetData(&colour, 373);
  EXPECT_EQ(sw, 0);
  EXPECT_EQ(pos, 769);
  EXPECT_EQ(colour, 0x93518D);
  EXPECT_EQ(obj->SetHeaderFooter(nullptr), 0);
  EXPECT_EQ(obj->GetHeaderFooter(nullptr), 0);
}

TEST_F(ModelHeaderFooterTest, AnyBadFieldRollsTheWholeRecordBack) {
  const Record first = Make(kFirst);
  ASSERT_EQ(obj->SetHeaderFooter(const_cast<BYTE*>(first.data())), 1);
  struct Case {
    const char* what;
    Fields fields;
  };
  const Case cases[] = {
      {"size 25", {{2, 2, 2, 2, 2, 2}, {6, 5, 4, 3, 2, 1}, "Copy", 25, 2, 2, 1}},
      {"size 3", {{2, 2, 2, 2, 2, 2}, {6, 5, 4, 3, 2, 1}, "Copy", 3, 2, 2, 1}},
      {"empty text", {{2, 2, 2, 2, 2, 2}, {6, 5, 4, 3, 2, 1}, "", 10, 2, 2, 1}},
      {"unknown position", {{2, 2, 2, 2, 2, 2}, {6, 5, 4, 3, 2, 9}, "Copy", 10, 2, 2, 1}},
      {"unknown colour", {{2, 2, 2, 2, 2, 2}, {6, 5, 4, 3, 2, 1}, "Copy", 10, 2, 2, 8}},
  };
  for (const Case& c : cases) {
    Record bad = Make(c.fields);
    EXPECT_EQ(obj->SetHeaderFooter(bad.data()), 0) << c.what;
    EXPECT_EQ(Get(), first) << c.what;
  }
}

// A driver value that its field's table lacks reads as 0; a field without a table keeps its value.
TEST_F(ModelHeaderFooterTest, DriverValuesOutsideTheTablesReadAsZero) {
  struct Case {
    DWORD item;
    LONG driver;
    size_t at;
    SHORT read;
  };
  const Case cases[] = {
      {464, 5, 0, 0},        {464, 0, 0, 2},      {351, 999, 2, 0},   {351, 771, 2, 4}, {360, 300, 206, 0},
      {360, 700, 206, 1},    {361, 3, 208, 0},    {373, 0x123456, 210, 0}, {373, 0x93518D, 210, 7},
      {359, 30, 204, 30},
  };
  for (const Case& c : cases) {
    const bool asLong = c.item == 373 || (c.item >= 351 && c.item <= 356);
    ASSERT_EQ(asLong ? obj->SetData(static_cast<long>(c.driver), c.item)
                     : obj->SetData(static_cast<SHORT>(c.driver), c.item),
              1);
    const Record r = Get();
    SHORT v = -1;
    std::memcpy(&v, r.data() + c.at, 2);
    EXPECT_EQ(v, c.read) << c.item << " = " << c.driver;
  }
}

// A roll-back writes the record read at the start in the order of any write, its text too when it is empty.
TEST_F(ModelHeaderFooterTest, ARollBackWritesEveryFieldInRecordOrder) {
  const Record first = Make(kFirst);
  ASSERT_EQ(obj->SetHeaderFooter(const_cast<BYTE*>(first.data())), 1);
  ASSERT_EQ(obj->SetData("", 358), 1);
  Fields big = kFirst;
  big.size = 25;
  Record tooBig = Make(big);
  obj->writes.clear();
  EXPECT_EQ(obj->SetHeaderFooter(tooBig.data()), 0);
  const std::vector<DWORD> order = {464, 351, 465, 352, 466, 353, 467, 354, 468, 355, 469, 356, 358, 359, 360, 361, 373};
  std::vector<DWORD> twice = order;
  twice.insert(twice.end(), order.begin(), order.end());
  EXPECT_EQ(obj->writes, twice);
  Record want = first;
  std::memset(want.data() + 171, 0, 33);
  EXPECT_EQ(Get(), want);
}

// A model class reads its records through the model base; an object of the old printers does not.
TEST_F(ModelHeaderFooterTest, TheModelBaseTellsItsObjects) {
  EXPECT_TRUE(ReadsThroughModelBase(h->object));
  CQvOldPrinters* old = new CQvOldPrinters(0, "Fax", "Other", 0, 0, 0, 0, 0);
  EXPECT_FALSE(ReadsThroughModelBase(old));
  old->Release();
  EXPECT_FALSE(ReadsThroughModelBase(nullptr));
}

TEST_F(ModelHeaderFooterTest, UserFormExtents) {
  obj->SetData(static_cast<DWORD>(2100), 1311);
  obj->SetData(static_cast<DWORD>(2970), 1321);
  obj->SetData(static_cast<DWORD>(400), 1439);
  obj->SetData(static_cast<DWORD>(100), 1545);
  struct Case {
    int form;
    int want;
    WORD longEdge, shortEdge;
  };
  const Case cases[] = {{1, 1, 2970, 2100}, {20, 1, 400, 100}, {2, 1, 0, 0}, {0, 0, 7, 7}, {21, 0, 7, 7}};
  for (const Case& c : cases) {
    WORD l = 7, s = 7;
    EXPECT_EQ(obj->GetUserFormExtent(c.form, &l, &s), c.want) << c.form;
    EXPECT_EQ(l, c.longEdge) << c.form;
    EXPECT_EQ(s, c.shortEdge) << c.form;
  }
}

TEST_F(ModelHeaderFooterTest, TraceLinesCarryTheCategoryAndTheResult) {
  using Lines = std::vector<std::string>;
  const Record first = Make(kFirst);
  ASSERT_EQ(obj->SetHeaderFooter(const_cast<BYTE*>(first.data())), 1);
  Fields big = kFirst;
  big.size = 25;
  Record tooBig = Make(big);
  obj->SetLogFlags(kLogTrace);
  {
    SinkScope s;
    const int depth = TraceDepth();
    EXPECT_EQ(obj->SetHeaderFooter(tooBig.data()), 0);
    EXPECT_EQ(OwnTraceLines(s.sink, depth), (Lines{"ヘッダー／フッター情報の設定{", "Result:False", "}"}));
  }
  {
    SinkScope s;
    const int depth = TraceDepth();
    Record r{};
    EXPECT_EQ(obj->GetHeaderFooter(r.data()), 1);
    EXPECT_EQ(OwnTraceLines(s.sink, depth), (Lines{"ヘッダー／フッター情報の取得{", "Result:True", "}"}));
    EXPECT_EQ(r, first);  // nothing of the refused record remains
  }
  obj->SetLogFlags(0);
}

}  // namespace
