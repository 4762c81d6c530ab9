#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"
#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/testing/store_faults.h"
#include "platform/testing/store_snapshot.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/rules/framework.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_SetEX(ApiHandle*, const char*);
int qvPAPI_SetDefaultPrinter(ApiHandle*, int);
HDC qvPAPI_CreateDC(ApiHandle*);
int qvPAPI_DeleteDC(ApiHandle*, HDC);
int qvPAPI_ResetDefaultPrinter(ApiHandle*);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_Get(ApiHandle*, DriverInfoRecord*);
int qvPAPI_Reset(ApiHandle*, const char*);
int qvPAPI_SetDevmodeInfo(ApiHandle*, const DEVMODEA*);
int qvPAPI_ResetDC(ApiHandle*, HDC);
LONG qvPAPI_GetDriverType(const char*, DWORD);
int qvPAPI_GetVersionFromName_RTN(const char*, char*);
}

namespace {

using namespace rule_values;

// Duplex (attribute 20, the device mode's dmDuplex) and orientation (21, dmOrientation).
constexpr DWORD kDuplexTarget[] = {20};
constexpr Arg kDuplexRows[] = {
    2902, 1,
    2251, 2,
    2252, 3,
};
constexpr ConverterSpec AC_Duplex{"AC_Duplex", 1004, kDuplexTarget, kDuplexRows};
constexpr DWORD kOrientTarget[] = {21};
constexpr Arg kOrientRows[] = {
    2909, 1,
    2910, 2,
};
constexpr ConverterSpec AC_Orientation{"AC_Orientation", 1061, kOrientTarget, kOrientRows};
// Landscape pages may not be bound on the long edge.
constexpr RuleInput kRuleIn[] = {{21}, {20}};
constexpr Arg kRuleCols[] = {1, 2, 3};
constexpr Arg kRuleRows[] = {
    2, A, P, A,
};
constexpr RuleSpec CSR_ORIENTATIONtoDUPLEX{"CSR_ORIENTATIONtoDUPLEX", "CQvDdmFrameTest", kRuleIn, kRuleCols,
                                           kRuleRows};
// The same pairing as a device rule, for the device-option update.
constexpr RuleSpec DEVCSR_ORIENTATIONtoDUPLEX{"DEVCSR_ORIENTATIONtoDUPLEX", "CQvDdmFrameTest", kRuleIn, kRuleCols,
                                              kRuleRows};
constexpr MemberSpec kMembers[] = {AC_Duplex, AC_Orientation, CSR_ORIENTATIONtoDUPLEX, DEVCSR_ORIENTATIONtoDUPLEX};

class CQvDdmFrameTest : public CDrvQvBase {
 public:
  CQvDdmFrameTest(DWORD flags, const char* printer, const char* driver, LONG kind, LONG detail, LONG model,
                  DWORD version, LONG margin)
      : CDrvQvBase(flags, printer, driver, kind, detail, model, version, margin) {
    AddMembers(*this, kMembers);
  }
};

const char* kDriver = catalogue::kFixtel42Pcl.name.data();
// An older driver (type detail up to 1000): a device mode given needs no form database.
const RegisterPrtObjInfo kRegistration(kDriver, kKindPrinter, 39, 1539, 0x02000000, 46,
                                       CreatePrtObj<CQvDdmFrameTest>);

using Layout = ddmtest::TableLayout<CDdmDevmodeOnly>;

class ExportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fax title (0xA001) in the form name's field.
    Layout::table = {ddmtest::Item(kDdmLocPublic, -1, 20, kDdmClassInt, 62, 2, kStInt16),
                     ddmtest::Item(kDdmLocPublic, -1, 21, kDdmClassInt, 44, 2, kStInt16),
                     ddmtest::Item(kDdmLocPublic, -1, 0xA001, kDdmClassText, 102, 32, kStAnsi)};
    machine.AddPrinter(ddmtest::DriverPrinter("Office", catalogue::kFixtel42Pcl, "2.5.0.0").Duplex(), true);
    ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.0.0");
    AddSupportedDriver({kDriver, 0xFFFFFFFF, 0x02000000, 0x03000000});
  }
  void TearDown() override { RemoveSupportedDriver(kDriver); }

  // The printer's device mode as a fresh handle reads it.
  std::pair<int, int> DuplexAndOrientation() {
    ApiHandle* h = qvPAPI_Create(nullptr, "Office", 0);
    EXPECT_NE(h, nullptr);
    if (!h) return {0, 0};
    DriverInfoRecord r{};
    EXPECT_EQ(qvPAPI_Get(h, &r), 1);
    const auto* dm = static_cast<const DEVMODEA*>(r.devmode);
    std::pair<int, int> out{dm ? dm->dmDuplex : 0, dm ? dm->dmOrientation : 0};
    qvPAPI_Destroy(h);
    return out;
  }

  plat::testing::MachineFixture machine;
  ddm::testing::ScopedRegistration data{1, kDriver, 0x02000000, kDdmPlatformNt, CreateLayout<Layout>};
};

TEST_F(ExportsTest, SettingsReachTheDeviceModeAndAreRestored) {
  SinkScope s;
  ApiHandle* h = qvPAPI_Create(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, " duplex : LongEdge ,Orientation:Port"), 1);
  EXPECT_EQ(h->object->applied().size(), 2u);
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  EXPECT_TRUE(h->object->applied().empty());
  EXPECT_EQ(DuplexAndOrientation(), std::make_pair(2, 1));
  HDC dc = qvPAPI_CreateDC(h);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(qvPAPI_CreateDC(h), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(qvPAPI_DeleteDC(h, dc), 1);
  EXPECT_EQ(qvPAPI_ResetDefaultPrinter(h), 1);
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
  EXPECT_EQ(DuplexAndOrientation().first, 1);
  EXPECT_TRUE(s.sink.rows.empty());  // no flags, no lines
}

TEST_F(ExportsTest, RuleRefusalDropsTheHeldSettings) {
  SinkScope s;
  ApiHandle* h = qvPAPI_Create(nullptr, "Office", kLogTrace);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Orientation:Land,Duplex:LongEdge"), 1);
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 0);
  EXPECT_TRUE(h->object->applied().empty());
  int duplex = 0;
  EXPECT_EQ(h->object->GetData(&duplex, 20), 1);
  EXPECT_EQ(duplex, 1);  // the working set holds the printer's values again
  EXPECT_EQ(qvPAPI_SetEX(h, "Orientation:Land,Duplex:LongEdge"), 1);
  EXPECT_EQ(qvPAPI_CreateDC(h), nullptr);
  EXPECT_TRUE(h->object->applied().empty());
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
  bool sawRule = false;
  for (const auto& t : s.sink.Texts()) sawRule |= t == "ORIENTATIONtoDUPLEX:False";
  EXPECT_TRUE(sawRule);
  EXPECT_EQ(DuplexAndOrientation().first, 1);
}

TEST_F(ExportsTest, SettingStringCases) {
  struct Case {
    const char* settings;
    int result;
    size_t applied;
    DWORD lastError;  // 0: not checked
  } cases[] = {
      {"Duplex:ShortEdge,Orientation:Land", 1, 2, 0},
      {"Bogus:1,Duplex:LongEdge", 0, 0, 87},
      {"Duplex:LongEdge,", 1, 1, 0},
      {"Duplex:LongEdge,,Orientation:Land", 0, 1, 87},
      {"Duplex:Sideways", 0, 0, 0},
      {"FaxTitle:a\\,b", 0, 0, 0},  // no converter takes it
      {"", 0, 0, 87},
      {"Duplex", 0, 0, 87},
  };
  for (const auto& c : cases) {
    SinkScope s;
    ApiHandle* h = qvPAPI_Create(nullptr, "Office", kLogError | kLogWarning);
    ASSERT_NE(h, nullptr);
    SetLastError(0);
    EXPECT_EQ(qvPAPI_SetEX(h, c.settings), c.result) << c.settings;
    if (c.lastError) {
      EXPECT_EQ(GetLastError(), c.lastError) << c.settings;
    }
    EXPECT_EQ(h->object->applied().size(), c.applied) << c.settings;
    qvPAPI_Destroy(h);
  }
}

TEST_F(ExportsTest, MessagesAndLastErrors) {
  SinkScope s;
  SetLastError(0);
  EXPECT_EQ(qvPAPI_Destroy(nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  ApiHandle fake{{'X', 'X', 'X', 'X'}, 2, nullptr, nullptr};
  EXPECT_EQ(qvPAPI_SetEX(&fake, "Duplex:None"), 0);
  EXPECT_EQ(GetLastError(), 1343u);
  EXPECT_EQ(qvPAPI_Create(nullptr, "Nowhere", kLogError), nullptr);
  ApiHandle* h = qvPAPI_Create(nullptr, "Office", kLogError | kLogWarning);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, ""), 0);
  EXPECT_EQ(GetLastError(), 87u);
  EXPECT_EQ(qvPAPI_SetEX(h, "A4"), 0);
  EXPECT_EQ(qvPAPI_Reset(h, "FaxTitle,Bogus"), 0);
  EXPECT_EQ(GetLastError(), 87u);
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
  EXPECT_EQ(qvPAPI_Destroy(h), 0);  // a destroyed handle is not read
  EXPECT_EQ(GetLastError(), 1343u);
  EXPECT_EQ(s.sink.Texts(), (std::vector<std::string>{"ﾌﾟﾘﾝﾀ名が不正です。", "IN qvPAPI_Set: ﾊﾟﾗﾒｰﾀが指定されていません。",
                                                      "ｷｰﾜｰﾄﾞが不正です。"}));
}

// A reset of a keyword outside the reset table answers 0 and its applied settings stay (a refused reset
// changes nothing); nothing is reset on an object that is not initialised.
TEST_F(ExportsTest, ResetOfOneKeywordAndOfEverything) {
  SinkScope s;
  ApiHandle* h = qvPAPI_Create(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Duplex:LongEdge,Orientation:Land"), 1);
  ASSERT_EQ(h->object->applied().size(), 2u);
  EXPECT_EQ(h->object->ResetAttribute(1004), 0);
  ASSERT_EQ(h->object->applied().size(), 2u);
  EXPECT_EQ(h->object->applied()[0].keywordId, 1004);
  EXPECT_EQ(h->object->applied()[1].keywordId, 1061);
  EXPECT_EQ(qvPAPI_Reset(h, "Duplex"), 0);
  EXPECT_EQ(h->object->applied().size(), 2u);
  EXPECT_EQ(h->object->ResetAttribute(0), 1);
  EXPECT_TRUE(h->object->applied().empty());
  EXPECT_EQ(qvPAPI_SetEX(h, "Duplex:LongEdge"), 1);
  h->object->Terminate();
  EXPECT_EQ(h->object->ResetAttribute(0), 0);
  EXPECT_EQ(h->object->ResetAttribute(1004), 0);
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

// A value that counts how often its type code is asked.
template <class Value>
class TypeCounted : public Value {
 public:
  using Value::Value;
  DWORD GetType() const override {
    ++asks;
    return Value::GetType();
  }
  mutable int asks = 0;
};

// A full reset brings each working value in line with the master value of its id: a number or a text (with its
// type code) of the same kind is copied, another kind is left as it is. Each master value's type is asked once,
// and each working value's once where the master's is a number or a text.
TEST_F(ExportsTest, AFullResetAsksEachValuesTypeOnceWhileItCopies) {
  ApiHandle* h = qvPAPI_Create(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  enum Kind { Int, Text, Password, Binary };
  auto make = [](Kind k, const char* text, int** asks) -> std::unique_ptr<CAttrValue> {
    if (k == Int) {
      auto v = std::make_unique<TypeCounted<CAttrIntValue>>(std::atoi(text));
      *asks = &v->asks;
      return v;
    }
    if (k == Binary) {
      auto v = std::make_unique<TypeCounted<CAttrBinaryValue>>(text, 2);
      *asks = &v->asks;
      return v;
    }
    if (k == Password) {
      auto v = std::make_unique<TypeCounted<CAttrPasswordValue>>(text);
      *asks = &v->asks;
      return v;
    }
    auto v = std::make_unique<TypeCounted<CAttrStringValue>>(text);
    *asks = &v->asks;
    return v;
  };
  struct Case {
    Kind master, working;
    const char* masterValue;
    const char* workingValue;
    DWORD type;         // the working value's type afterwards
    const char* after;  // its number or text afterwards
    int workingAsks;
  } cases[] = {
      {Int, Int, "5", "9", kAttrInt, "5", 1},
      {Text, Text, "A", "B", kAttrString, "A", 1},
      {Password, Text, "P", "B", kAttrPassword, "P", 1},
      {Text, Password, "A", "Q", kAttrString, "A", 1},
      {Int, Text, "5", "B", kAttrString, "B", 1},
      {Text, Int, "A", "9", kAttrInt, "9", 1},
      {Binary, Binary, "xy", "zw", kAttrBinary, nullptr, 0},
  };
  CDrvQvBase& o = *h->object;
  std::vector<std::pair<int*, int*>> asks;
  DWORD id = 0xE000;
  for (const Case& c : cases) {
    int* m = nullptr;
    int* w = nullptr;
    o.masterSet().Add(id, make(c.master, c.masterValue, &m));
    o.workingSet().Add(id, make(c.working, c.workingValue, &w));
    asks.emplace_back(m, w);
    ++id;
  }
  ASSERT_EQ(o.ResetAttribute(0), 1);
  id = 0xE000;
  for (size_t i = 0; i < std::size(cases); ++i, ++id) {
    const Case& c = cases[i];
    EXPECT_EQ(*asks[i].first, 1) << i;
    EXPECT_EQ(*asks[i].second, c.workingAsks) << i;
    const CAttrValue* v = o.workingSet().Find(id)->value;
    EXPECT_EQ(v->CAttrValue::GetType(), c.type) << i;
    if (c.working == Int) {
      EXPECT_EQ(static_cast<const CAttrIntValue*>(v)->GetValue(), std::atoi(c.after)) << i;
    } else if (c.working != Binary) {
      EXPECT_EQ(static_cast<const CAttrStringValue*>(v)->text(), c.after) << i;
    }
  }
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

// The text rows of the reset table empty their item; the destination-name rows without an address book
// answer 1 and write nothing.
TEST_F(ExportsTest, ResetOfTheFaxTextRows) {
  ApiHandle* h = qvPAPI_Create(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(h->object->SetData("Monthly report", 0xA001), 1);
  EXPECT_EQ(qvPAPI_Reset(h, "FaxTitle"), 1);
  char title[64] = "unread";
  ASSERT_EQ(h->object->GetData(title, sizeof title, 0xA001), 1);
  EXPECT_STREQ(title, "");
  ASSERT_EQ(h->object->SetData("Kept", 0xA001), 1);
  EXPECT_EQ(qvPAPI_Reset(h, "FaxToName"), 1);
  ASSERT_EQ(h->object->GetData(title, sizeof title, 0xA001), 1);
  EXPECT_STREQ(title, "Kept");
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

// A reset of a keyword outside the reset table still builds the driver data first, so the printer's data is
// read and kept for the restore, as for the keywords of the table.
TEST_F(ExportsTest, EveryResetOfOneKeywordBuildsTheDriverDataFirst) {
  const struct {
    LONG keyword;
    int result;
  } cases[] = {{1004, 0}, {1061, 0}, {1016, 0}, {1023, 1}, {1043, 1}};
  for (const auto& c : cases) {
    ApiHandle* h = qvPAPI_Create(nullptr, "Office", 0);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->object->masterData(), nullptr) << c.keyword;
    EXPECT_EQ(h->object->ResetAttribute(c.keyword), c.result) << c.keyword;
    EXPECT_NE(h->object->masterData(), nullptr) << c.keyword;
    EXPECT_NE(h->object->rollbackData(), nullptr) << c.keyword;
    EXPECT_TRUE(h->object->applied().empty()) << c.keyword;
    EXPECT_EQ(qvPAPI_ResetDefaultPrinter(h), 1) << c.keyword;  // the restore has the data read
    EXPECT_EQ(qvPAPI_Destroy(h), 1);
  }
}

// On an object that is not initialised every setting operation answers 0 at once: only its own scope is
// traced, and nothing is built or asked.
TEST_F(ExportsTest, SettingOperationsOfAClosedObjectAnswerAtOnce) {
  const struct {
    const char* what;
    std::function<int(CDrvQvBase&)> call;
    const char* scope;
  } cases[] = {
      {"set", [](CDrvQvBase& o) { return o.SetAttribute(1004, "LongEdge"); }, "CDrvQvBase::SetAttribute(){"},
      {"device options", [](CDrvQvBase& o) { return o.SetDeviceAttribute(); }, "CDrvQvBase::SetDeviceAttribute(){"},
      {"update", [](CDrvQvBase& o) { return o.UpdatePrinter(0, 1); }, "印刷属性更新 CDrvQvBase::UpdatePrinter(){"},
      {"device update", [](CDrvQvBase& o) { return o.UpdateComdevInfo(); },
       "デバイス情報更新 CDrvQvBase::UpdateComdevInfo(){"},
      {"reset one", [](CDrvQvBase& o) { return o.ResetAttribute(1004); },
       "印刷属性リセット CDrvQvBase::ResetAttribute(){"},
      {"reset a fax row", [](CDrvQvBase& o) { return o.ResetAttribute(1023); },
       "印刷属性リセット CDrvQvBase::ResetAttribute(){"},
      {"restore", [](CDrvQvBase& o) { return o.ResetDefaultPrinter(); },
       "印刷属性初期化 CDrvQvBase::ResetDefaultPrinter(){"},
  };
  for (const auto& c : cases) {
    SinkScope s;
    ApiHandle* h = qvPAPI_Create(nullptr, "Office", kLogTrace);
    ASSERT_NE(h, nullptr);
    h->object->Terminate();
    s.sink.rows.clear();
    EXPECT_EQ(c.call(*h->object), 0) << c.what;
    EXPECT_EQ(s.sink.Texts(), (std::vector<std::string>{c.scope, "}"})) << c.what;
    EXPECT_EQ(h->object->masterData(), nullptr) << c.what;
    EXPECT_EQ(qvPAPI_Destroy(h), 1);
  }
}

// The generic exports hand kinds 2 and 3 to the family variants, which trace their own texts (the reset
// variant of kind 3 traces the generic text).
TEST_F(ExportsTest, GenericExportsTraceThePathTaken) {
  SinkScope s;
  ApiHandle* h = qvPAPI_Create(nullptr, "Office", kLogTrace);
  ASSERT_NE(h, nullptr);
  const struct {
    LONG kind;
    const char* reset;
    const char* devmode;
  } cases[] = {{1, "IN qvPAPI_Reset: FaxTitle", "IN qvPAPI_SetDevmodeInfo()"},
               {2, "IN qvPAPI_Reset_RTN: FaxTitle", "IN qvPAPI_SetDevmodeInfo_RTN()"},
               {3, "IN qvPAPI_Reset: FaxTitle", "IN qvPAPI_SetDevmodeInfo_ZGB2()"}};
  for (const auto& c : cases) {
    s.sink.rows.clear();
    h->kind = c.kind;
    EXPECT_EQ(qvPAPI_Reset(h, "FaxTitle"), 1) << c.kind;
    std::vector<std::string> texts = s.sink.Texts();
    texts.resize(2);  // the export's line and the walk's; the object's own lines follow
    EXPECT_EQ(texts, (std::vector<std::string>{c.reset, "IN qvPAPI_Reset: FaxTitle"})) << c.kind;
    s.sink.rows.clear();
    EXPECT_EQ(qvPAPI_SetDevmodeInfo(h, nullptr), 0) << c.kind;
    ASSERT_FALSE(s.sink.rows.empty()) << c.kind;
    EXPECT_EQ(s.sink.Texts().front(), c.devmode) << c.kind;
  }
  h->kind = 1;
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

// A device mode given to the object becomes both sets' values; the settings held stay.
TEST_F(ExportsTest, ADeviceModeGivenReloadsBothSets) {
  ApiHandle* h = qvPAPI_Create(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  DriverInfoRecord r{};
  ASSERT_EQ(qvPAPI_Get(h, &r), 1);
  const auto* current = static_cast<const DEVMODEA*>(r.devmode);
  ASSERT_NE(current, nullptr);
  std::vector<BYTE> dm(reinterpret_cast<const BYTE*>(current),
                       reinterpret_cast<const BYTE*>(current) + current->dmSize + current->dmDriverExtra);
  reinterpret_cast<DEVMODEA*>(dm.data())->dmOrientation = 2;
  reinterpret_cast<DEVMODEA*>(dm.data())->dmDuplex = 3;
  ASSERT_EQ(qvPAPI_SetEX(h, "Duplex:None"), 1);
  EXPECT_EQ(h->object->SetDevmode(nullptr), 0);
  ASSERT_EQ(h->object->SetDevmode(reinterpret_cast<const DEVMODEA*>(dm.data())), 1);
  int orientation = 0, duplex = 0;
  EXPECT_EQ(h->object->GetData(&orientation, 21), 1);
  EXPECT_EQ(h->object->GetData(&duplex, 20), 1);
  EXPECT_EQ(orientation, 2);
  EXPECT_EQ(duplex, 3);
  const AttrPair* master = h->object->masterSet().Find(21);
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(static_cast<CAttrIntValue*>(master->value)->GetValue(), 2);
  EXPECT_EQ(h->object->applied().size(), 1u);
  EXPECT_EQ(DuplexAndOrientation(), std::make_pair(1, 1));  // nothing saved
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

// The device-option update stores the working set when the device rules allow it; a refusing device rule
// answers 0 and leaves the held settings, the working set and the printer as they were.
TEST_F(ExportsTest, DeviceOptionUpdateStoresTheWorkingSet) {
  ApiHandle* h = qvPAPI_Create(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Orientation:Land,Duplex:LongEdge"), 1);
  EXPECT_EQ(h->object->UpdateComdevInfo(), 0);
  EXPECT_EQ(h->object->applied().size(), 2u);
  int duplex = 0;
  EXPECT_EQ(h->object->GetData(&duplex, 20), 1);
  EXPECT_EQ(duplex, 2);
  EXPECT_EQ(DuplexAndOrientation(), std::make_pair(1, 1));
  ASSERT_EQ(qvPAPI_SetEX(h, "Duplex:ShortEdge"), 1);
  EXPECT_EQ(h->object->UpdateComdevInfo(), 1);
  EXPECT_EQ(DuplexAndOrientation(), std::make_pair(3, 2));
  h->object->Terminate();
  EXPECT_EQ(h->object->UpdateComdevInfo(), 0);
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

// The driver's dialog after the settings: they are written and saved first; what the user edits is saved
// over them, a cancel keeps them. Both answer 1.
int EditToLandscape(HWND, const std::u16string&, std::vector<BYTE>& dm) {
  reinterpret_cast<DEVMODEW*>(dm.data())->dmOrientation = 2;
  return IDOK;
}
int CancelTheDialog(HWND, const std::u16string&, std::vector<BYTE>&) { return IDCANCEL; }
// A cancel that notes whether another writer could take the store's write lock while the dialog was up.
int gLockFree = -1;
int CancelWithTheLockLooked(HWND w, const std::u16string& printer, std::vector<BYTE>& dm) {
  gLockFree = plat::testing::StoreWriteLockFree();
  return CancelTheDialog(w, printer, dm);
}

TEST_F(ExportsTest, TheDriversDialogAfterTheSettings) {
  struct Case {
    plat::DriverPropertyHook hook;
    std::pair<int, int> stored;
  } cases[] = {{CancelWithTheLockLooked, {2, 1}}, {CancelTheDialog, {2, 1}}, {EditToLandscape, {2, 2}}};
  for (const Case& c : cases) {
    plat::SetDriverPropertyHook(c.hook);
    ApiHandle* h = qvPAPI_Create(nullptr, "Office", 0);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(qvPAPI_SetEX(h, "Duplex:LongEdge"), 1);
    EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 1), 1);
    EXPECT_TRUE(h->object->applied().empty());
    EXPECT_EQ(qvPAPI_Destroy(h), 1);
    EXPECT_EQ(DuplexAndOrientation(), c.stored);
  }
  plat::SetDriverPropertyHook(nullptr);
  EXPECT_EQ(gLockFree, 1);  // no lock held while the dialog is shown
}

// Beside another program holding the store's write lock, the exports that store nothing answer from their
// snapshot without waiting; one that stores answers ERROR_BUSY after one wait, with its one log line.
TEST_F(ExportsTest, ReadingExportsDoNotWaitForAWriter) {
  EXPECT_EQ(DuplexAndOrientation().first, 1);  // the printer's upkeep is done
  plat::testing::SetStoreLockWait(50);
  ApiHandle* h = nullptr;
  {
    plat::testing::StoreLockHolder holder;
    ASSERT_TRUE(holder.ok());
    h = qvPAPI_Create(nullptr, "Office", 0);
    ASSERT_NE(h, nullptr);
    DriverInfoRecord r{};
    EXPECT_EQ(qvPAPI_Get(h, &r), 1);
    EXPECT_GE(qvPAPI_GetDriverType("Office", 0), 0);
    EXPECT_EQ(qvPAPI_SetEX(h, "Duplex:LongEdge"), 1);
    SetLastError(0);
    ::testing::internal::CaptureStderr();
    const uint64_t waits = plat::StoreLockTimeouts();
    EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_BUSY);
    const std::string log = ::testing::internal::GetCapturedStderr();
    int lines = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) lines += line.find("gave up after") != std::string::npos;
    EXPECT_EQ(lines, 1) << log;
    EXPECT_GE(plat::StoreLockTimeouts(), waits + 1);
  }
  plat::testing::SetStoreLockWait(10000);
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
  EXPECT_EQ(DuplexAndOrientation().first, 1);
}

// An export that stores, called in a call that began by reading, meets another program's lock inside that
// call's transaction: it answers ERROR_BUSY with the lock wait's one log line, and the printer keeps its
// settings.
TEST_F(ExportsTest, AStoringExportThatMeetsALockInsideACallAnswersBusy) {
  const std::pair<int, int> stored = DuplexAndOrientation();
  ApiHandle* h = qvPAPI_Create(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Duplex:LongEdge"), 1);
  plat::testing::SetStoreLockWait(50);
  {
    plat::StoreCall call(false);
    EXPECT_EQ(DuplexAndOrientation(), stored);  // the call's snapshot
    plat::testing::StoreLockHolder holder;
    ASSERT_TRUE(holder.ok());
    ::testing::internal::CaptureStderr();
    SetLastError(0);
    EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_BUSY);
    const std::string log = ::testing::internal::GetCapturedStderr();
    int lines = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) lines += line.find(plat::db::DatabasePath()) != std::string::npos;
    EXPECT_EQ(lines, 1) << log;
    call.Finish(true);
  }
  plat::testing::SetStoreLockWait(10000);
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
  EXPECT_EQ(DuplexAndOrientation(), stored);
}

// A setting whose COMMIT meets the files' size limit or a full disk: the export answers its failure with
// ERROR_DISK_FULL, and the printer keeps its settings.
TEST_F(ExportsTest, ASettingWhoseCommitFailsAnswersFailure) {
  const std::string skipped = plat::testing::ForEachCommitFault([&](plat::testing::CommitFault& fault) {
    SCOPED_TRACE(fault.name());
    const std::pair<int, int> stored = DuplexAndOrientation();
    ApiHandle* h = qvPAPI_Create(nullptr, "Office", 0);
    ASSERT_NE(h, nullptr);
    const plat::testing::StoreSnapshot before = plat::testing::StoreSnapshot::Take();
    fault.Arm();
    plat::testing::CountStoreWrites();
    EXPECT_EQ(qvPAPI_SetEX(h, "Duplex:LongEdge,Orientation:Port"), 1);
    SetLastError(0);
    EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
    EXPECT_GT(plat::testing::StoreWritesCounted(), 0);  // it wrote, and answered success before
    fault.Disarm();
    EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "");
    EXPECT_EQ(qvPAPI_Destroy(h), 1);
    EXPECT_EQ(DuplexAndOrientation(), stored);
    EXPECT_NE(stored.first, 2);
  });
  if (!skipped.empty()) GTEST_SKIP() << "no full disk here: " << skipped;
}

// The device-context exports report a refusal of the printer object themselves.
TEST_F(ExportsTest, RefusedResetAndDeleteOfTheContextAreReported) {
  SinkScope s;
  ApiHandle* h = qvPAPI_Create(nullptr, "Office", kLogError);
  ASSERT_NE(h, nullptr);
  HDC dc = qvPAPI_CreateDC(h);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(qvPAPI_ResetDC(h, dc), 1);
  EXPECT_TRUE(s.sink.Texts().empty());
  h->object->Terminate();  // the object now refuses both
  EXPECT_EQ(qvPAPI_ResetDC(h, dc), 0);
  EXPECT_EQ(qvPAPI_DeleteDC(h, dc), 0);
  EXPECT_EQ(h->dc, dc);  // kept
  // The update failure's message has no text: an empty error line.
  EXPECT_EQ(s.sink.Texts(), (std::vector<std::string>{"", "ﾃﾞﾊﾞｲｽｺﾝﾃｷｽﾄを削除できませんでした。"}));
  h->object->Initialize(nullptr, kLogError);
  EXPECT_EQ(qvPAPI_DeleteDC(h, dc), 1);
  EXPECT_EQ(h->dc, nullptr);
  EXPECT_EQ(qvPAPI_Destroy(h), 1);
}

// Driver names up to the longest the spooler reports are read whole, a longer one not at all. The driver key
// of such a name is past its limit, so there is no installed version and no object.
TEST(LongDriverNames, AreReadWholeOrRefused) {
  struct Case {
    size_t length;
    LONG type;
  } cases[] = {{255, kKindPrinter}, {259, kKindPrinter}, {260, 1000}, {400, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string name(kDriver);
    name.resize(c.length, 'x');
    plat::testing::MachineFixture machine;
    machine.AddPrinter(ddmtest::DriverPrinter("Long", catalogue::DriverRow{name, "Fixtel", "42", "PCL"}, "2.5.0.0"),
                       true);
    RegisterPrtObjInfo registration(name.c_str(), kKindPrinter, 1039, 1539, 0x02000000, 46,
                                    CreatePrtObj<CQvDdmFrameTest>);
    AddSupportedDriver({name.c_str(), 0xFFFFFFFF, 0, 0x03000000});
    SinkScope s;
    EXPECT_EQ(qvPAPI_GetDriverType("Long", 0), c.type);
    EXPECT_EQ(qvPAPI_Create(nullptr, "Long", kLogError), nullptr);
    char version[64] = {};
    EXPECT_EQ(qvPAPI_GetVersionFromName_RTN("Long", version), 0);
    RemoveSupportedDriver(name.c_str());
    PrtObjInfoList().Remove(registration.info());
  }
}

TEST(Library, ThePrintProgramsNineFunctionsLoadByName) {
  std::string path = std::string(LMD_BIN_DIR) + "/libTRELM32.so";
  void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  for (const char* name : {"qvPAPI_Create", "qvPAPI_SetEX", "qvPAPI_CreateDC", "qvPAPI_Destroy", "qvPAPI_DeleteDC",
                           "qvPAPI_SetDefaultPrinter", "qvPAPI_ResetDefaultPrinter", "qvPAPI_SetFormEX2",
                           "qvPAPI_SetPaperMargin"})
    EXPECT_NE(dlsym(lib, name), nullptr) << name;
  EXPECT_EQ(dlsym(lib, "CheckHandle"), nullptr);  // only the exports are visible
  dlclose(lib);
}

// The names of the symbols that the library file defines for its clients.
std::vector<std::string> DefinedDynamicSymbols(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  auto read = [&](size_t at, void* to, size_t n) {
    in.seekg(static_cast<std::streamoff>(at));
    in.read(static_cast<char*>(to), static_cast<std::streamsize>(n));
    return static_cast<bool>(in);
  };
  std::vector<std::string> names;
  Elf64_Ehdr eh{};
  if (!read(0, &eh, sizeof eh)) return names;
  std::vector<Elf64_Shdr> sections(eh.e_shnum);
  if (!read(eh.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) return names;
  for (const Elf64_Shdr& sh : sections) {
    if (sh.sh_type != SHT_DYNSYM || sh.sh_link >= sections.size()) continue;
    std::vector<Elf64_Sym> symbols(sh.sh_size / sizeof(Elf64_Sym));
    std::string text(sections[sh.sh_link].sh_size, '\0');
    if (!read(sh.sh_offset, symbols.data(), symbols.size() * sizeof(Elf64_Sym)) ||
        !read(sections[sh.sh_link].sh_offset, text.data(), text.size()))
      return names;
    for (const Elf64_Sym& sym : symbols)
      if (sym.st_shndx != SHN_UNDEF && ELF64_ST_BIND(sym.st_info) != STB_LOCAL && sym.st_name < text.size())
        names.emplace_back(text.c_str() + sym.st_name);
  }
  return names;
}

TEST(Library, DefinesOnlyItsExports) {
  const std::vector<std::string> names = DefinedDynamicSymbols(std::string(LMD_BIN_DIR) + "/libTRELM32.so");
  EXPECT_EQ(names.size(), 99u);
  for (const std::string& name : names) EXPECT_EQ(name.rfind("qvPAPI_", 0), 0u) << name;
}

// A client that closes the library unloads it, and may load it again.
TEST(Library, UnloadsWhenClosedAndLoadsAgain) {
  const std::string path = std::string(LMD_BIN_DIR) + "/libTRELM32.so";
  plat::testing::MachineFixture machine;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto type = reinterpret_cast<LONG (*)(const char*, DWORD)>(dlsym(lib, "qvPAPI_GetDriverType"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type("Nowhere", 0), -1);
    ASSERT_EQ(dlclose(lib), 0);
    EXPECT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
  }
}

}  // namespace
