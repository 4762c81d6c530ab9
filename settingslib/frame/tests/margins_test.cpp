#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/machine/machine.h"
#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/win/memory.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/nondevice.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/tests/trace_support.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_SetDefaultPrinter(ApiHandle*, int);
int qvPAPI_SetEX(ApiHandle*, const char*);
int qvPAPI_SetPaperMargin(ApiHandle*, const char*);
int qvPAPI_GetPaperMargin(ApiHandle*, const char*, SHORT*);
int qvPAPI_DeletePaperMargin(ApiHandle*, const char*);
int qvPAPI_GetHeaderFooter(ApiHandle*, void*);
int qvPAPI_SetHeaderFooter(ApiHandle*, void*);
}

namespace {

const catalogue::DriverRow& kRow = catalogue::kFixtel42Fax;
const char* Driver() { return kRow.name.data(); }

using Layout = ddmtest::TableLayout<CDdmDevmodeOnly3>;

// Accepts every paper name but B4 as a paper size, writing it into the set it is given.
class PaperSizeConverter : public CAttrConverter {
 public:
  explicit PaperSizeConverter(CMemberLists& owner) : CAttrConverter(owner, "AC_PaperSize") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override {
    if (keywordId != 1041 || std::strcmp(value, "B4") == 0) return 0;
    if (AttrPair* p = set ? set->Find(1041) : nullptr)
      if (auto* v = dynamic_cast<CAttrIntValue*>(p->value)) v->SetValue(999);
    return 1;
  }
};

// A model whose margins fit while each is below 300, and which keeps a header/footer record.
class MarginModel : public CDrvQvBase {
 public:
  MarginModel(DWORD f, const char* p, const char* d, LONG k, LONG t, LONG m, DWORD v, LONG dm)
      : CDrvQvBase(f, p, d, k, t, m, v, dm) {
    Make<PaperSizeConverter>();
  }
  int GetPaperSizeByName(const char*, const LONG* margins) override {
    std::memcpy(asked, margins, sizeof asked);
    for (int i = 0; i < 4; ++i)
      if (margins[i] >= 300) return 0;
    return 1;
  }
  int GetHeaderFooter(void* record) override {
    if (!stored) return 0;
    std::memcpy(record, headerFooter, sizeof headerFooter);
    return 1;
  }
  int SetHeaderFooter(void* record) override {
    std::memcpy(headerFooter, record, sizeof headerFooter);
    stored = true;
    return 1;
  }
  void SetOsCode(DWORD code) { osCode_ = code; }
  static inline LONG asked[4] = {};
  static inline BYTE headerFooter[212] = {};
  static inline bool stored = false;
};

// Private bytes: the margin list (room for 8 papers), then PaperSize, 387, 0x2001 and the output paper.
constexpr int kListBytes = 8 + 18 * 8;
constexpr int kPaperSizeAt = kListBytes, kFlagAt = kListBytes + 4, kMarginFlagAt = kListBytes + 8,
              kOutputAt = kListBytes + 12;

struct Answer {
  SHORT code, first, second, third, fourth;
  bool operator==(const Answer&) const = default;
};

class MarginsTest : public ::testing::Test {
 protected:
  void Open(LONG detail, LONG outputPaper = 9) {
    Layout::table = {ddmtest::Item(kDdmLocPrivate, -1, 0xC001, kDdmClassBlock, 0, kListBytes, kStNone),
                     ddmtest::Item(kDdmLocPrivate, -1, 1041, kDdmClassInt, kPaperSizeAt, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 387, kDdmClassInt, kFlagAt, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 0x2001, kDdmClassInt, kMarginFlagAt, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 262, kDdmClassInt, kOutputAt, 4, kStInt32)};
    std::vector<BYTE> bytes(kOutputAt + 4, 0);
    LONG paperSize = 9;
    std::memcpy(bytes.data() + kPaperSizeAt, &paperSize, 4);
    std::memcpy(bytes.data() + kOutputAt, &outputPaper, 4);
    machine.AddPrinter(ddmtest::DriverPrinter("Margins", kRow, "2.5.0.0").Private(bytes, 7), true);
    ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.0.0");
    AddSupportedDriver({Driver(), 0xFFFFFFFF, 0x02000000, 0x03000000});
    model = std::make_unique<RegisterPrtObjInfo>(Driver(), kKindPrinter, detail, 7, 0x02000000, 46,
                                                 CreatePrtObj<MarginModel>);
    h = qvPAPI_Create(nullptr, "Margins", 0);
    ASSERT_NE(h, nullptr);
    MarginModel::stored = false;
  }
  void Reopen() {
    qvPAPI_Destroy(h);
    h = qvPAPI_Create(nullptr, "Margins", 0);
    ASSERT_NE(h, nullptr);
  }
  void TearDown() override {
    if (h) qvPAPI_Destroy(h);
    if (model) PrtObjInfoList().Remove(model->info());
    RemoveSupportedDriver(Driver());
  }
  Answer Get(const char* paper, int* result = nullptr) {
    Answer a{-1, -1, -1, -1, -1};
    int r = qvPAPI_GetPaperMargin(h, paper, &a.code);
    if (result) *result = r;
    return a;
  }
  // The codes of the stored items, in list order, and the list's size fields.
  std::vector<WORD> StoredCodes(DWORD* total = nullptr, DWORD* count = nullptr) {
    std::vector<WORD> codes;
    AttrPair* p = h->object->masterSet().Find(0xC001);
    if (!p) return codes;
    const BYTE* b = static_cast<const BYTE*>(p->value->GetData());
    DWORD t = 0, n = 0;
    std::memcpy(&t, b, 4);
    std::memcpy(&n, b + 4, 4);
    if (total) *total = t;
    if (count) *count = n;
    for (DWORD i = 0; i < n; ++i) {
      WORD c = 0;
      std::memcpy(&c, b + 8 + 18 * i, 2);
      codes.push_back(c);
    }
    return codes;
  }

  plat::testing::MachineFixture machine;
  ddm::testing::ScopedRegistration data{1, Driver(), 0x02000000, kDdmPlatformNt, CreateLayout<Layout>};
  std::unique_ptr<RegisterPrtObjInfo> model;
  ApiHandle* h = nullptr;
};

TEST_F(MarginsTest, MarginsAreStoredAndReadBackPerPaper) {
  Open(120);
  struct Case {
    const char* margins;
    int result;
    DWORD lastError;  // 87 for a bad string, else 0
    const char* paper;
    Answer answer;
  };
  const Case cases[] = {
      {"5,10,15,20,A4", 1, 0, "A4", {4, 15, 20, 10, 5}},
      {" 1 ,\t2, 3 ,4 ,Letter", 1, 0, "Letter", {9, 3, 4, 2, 1}},
      {"0,0,0,299,A3", 1, 0, "A3", {2, 0, 299, 0, 0}},
      {"5,10,15,20,,,Long", 1, 0, "Long", {37, 15, 20, 10, 5}},
      {"7,7,7,7,A4", 1, 0, "A4", {4, 7, 7, 7, 7}},            // a stored paper is overwritten
      {"1,2,3,4, A5", 0, 0, "A5", {6, 46, 46, 46, 46}},       // the name keeps its blank: unknown
      {"1,2,3,4,a4", 0, 0, "B5", {5, 46, 46, 46, 46}},        // names are case-sensitive
      {"1,2,3,4,SameAsPaperSize", 0, 0, nullptr, {}},          // takes no margins
      {"1,2,3,4,5.5X8.8", 0, 0, nullptr, {}},                  // has no driver code
      {"1,2,3,4,B4", 0, 0, nullptr, {}},                       // no converter takes it
      {"1,2,3,400,Tabloid", 0, 0, "Tabloid", {12, 46, 46, 46, 46}},  // the model refuses the margins
      {"5,10,15,20", 0, 0, nullptr, {}},                       // an empty paper name
      {"5,10,15", 0, 87, nullptr, {}},
      {"5,,10,15,20,A4", 0, 87, nullptr, {}},
      {"5,10,15,501,A4", 0, 87, nullptr, {}},
      {"-1,10,15,20,A4", 0, 87, nullptr, {}},
      {"5,x,15,20,A4", 0, 87, nullptr, {}},
      {"", 0, 87, nullptr, {}},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(qvPAPI_SetPaperMargin(h, c.margins), c.result) << c.margins;
    EXPECT_EQ(GetLastError() == 87, c.lastError == 87) << c.margins;
    if (c.paper) {
      EXPECT_EQ(Get(c.paper), c.answer) << c.margins;
    }
  }
  // Asked as the record's fourth, first, third and second margin.
  EXPECT_EQ(MarginModel::asked[0], 1);
  EXPECT_EQ(MarginModel::asked[1], 3);
  EXPECT_EQ(MarginModel::asked[2], 2);
  EXPECT_EQ(MarginModel::asked[3], 400);
  // The probe leaves the pending paper size alone.
  int paperSize = 0;
  EXPECT_EQ(h->object->GetData(&paperSize, 1041), 1);
  EXPECT_EQ(paperSize, 9);

  // Saved with the other settings: a new handle reads the same margins.
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  Reopen();
  EXPECT_EQ(Get("A4"), (Answer{4, 7, 7, 7, 7}));
  EXPECT_EQ(Get("Letter"), (Answer{9, 3, 4, 2, 1}));
  EXPECT_EQ(Get("Long"), (Answer{37, 15, 20, 10, 5}));
  EXPECT_EQ(Get("A5"), (Answer{6, 46, 46, 46, 46}));
  int result = -1;
  EXPECT_EQ(Get("a4", &result), (Answer{0, 0, -1, -1, -1}));  // only the first two fields are cleared
  EXPECT_EQ(result, 0);
  // Deleting belongs to the newer drivers.
  EXPECT_EQ(qvPAPI_DeletePaperMargin(h, "A4"), 0);
  EXPECT_EQ(Get("A4"), (Answer{4, 7, 7, 7, 7}));
}

TEST_F(MarginsTest, NewerDriversKeepSevenPapersBehindTheirFlag) {
  Open(1200);
  for (const char* m : {"1,1,1,1,A3", "2,2,2,2,A4", "3,3,3,3,A5"}) EXPECT_EQ(qvPAPI_SetPaperMargin(h, m), 1) << m;
  int flag = 0, marginFlag = 0;
  EXPECT_EQ(h->object->GetData(&flag, 387), 1);
  EXPECT_EQ(h->object->GetData(&marginFlag, 0x2001), 1);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(marginFlag, 1);
  EXPECT_EQ(Get("A4"), (Answer{4, 2, 2, 2, 2}));

  // Deleting the middle one keeps the others in order.
  EXPECT_EQ(qvPAPI_DeletePaperMargin(h, "A4"), 1);
  DWORD total = 0, count = 0;
  EXPECT_EQ(StoredCodes(&total, &count), (std::vector<WORD>{8, 11}));
  EXPECT_EQ(total, 44u);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(qvPAPI_DeletePaperMargin(h, "A4"), 0);
  EXPECT_EQ(Get("A4"), (Answer{4, 46, 46, 46, 46}));

  for (const char* m : {"4,4,4,4,A4", "5,5,5,5,B5", "6,6,6,6,Letter", "7,7,7,7,Legal13", "8,8,8,8,Legal14"})
    EXPECT_EQ(qvPAPI_SetPaperMargin(h, m), 1) << m;
  EXPECT_EQ(StoredCodes().size(), 7u);
  EXPECT_EQ(qvPAPI_SetPaperMargin(h, "9,9,9,9,Tabloid"), 0);  // an eighth paper
  EXPECT_EQ(qvPAPI_SetPaperMargin(h, "9,9,9,9,A3"), 1);       // a stored one changes
  EXPECT_EQ(Get("A3"), (Answer{2, 9, 9, 9, 9}));

  // While the margin flag is clear the stored margins are not reported.
  h->object->SetData(0, 0x2001);
  EXPECT_EQ(Get("A3"), (Answer{2, 46, 46, 46, 46}));
}

TEST_F(MarginsTest, OutputPaperLengthOfANamedPaperUsesItsSpoolerForm) {
  Open(120, 261);  // SRA3
  LONG code = 9;
  EXPECT_EQ(h->object->MapPaperCodeToFormIndex(&code), 1);
  EXPECT_EQ(code, 9);
  EXPECT_EQ(h->object->MapPaperCodeToFormIndex(nullptr), 0);
  code = 261;
  EXPECT_EQ(h->object->MapPaperCodeToFormIndex(&code), 0);  // no such form yet
  EXPECT_EQ(code, 261);

  HANDLE p = nullptr;
  ASSERT_TRUE(OpenPrinterA("Margins", &p, nullptr));
  FORM_INFO_1W form{};
  form.pName = const_cast<char16_t*>(u"SRA3 (320x450mm)");
  form.Size = {320000, 450000};
  form.ImageableArea = {0, 0, 320000, 450000};
  ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<BYTE*>(&form)));
  ClosePrinter(p);
  const int position = h->object->GetFormDBPaperID(plat::Utf16ToAnsi(u"SRA3 (320x450mm)").c_str());
  ASSERT_GT(position, 0);
  code = 261;
  EXPECT_EQ(h->object->MapPaperCodeToFormIndex(&code), 1);
  EXPECT_EQ(code, position - 1);
  code = 9999;
  EXPECT_EQ(h->object->MapPaperCodeToFormIndex(&code), 0);

  h->object->CreatePDInfo();
  LONG length = 0;
  EXPECT_EQ(h->object->GetOutputPaperLength(&length), 1);
  EXPECT_EQ(length, 4500);
}

TEST_F(MarginsTest, HeaderFooterRoundTrip) {
  Open(120);
  BYTE record[212] = {};
  for (size_t i = 0; i < sizeof record; ++i) record[i] = static_cast<BYTE>(i * 7);
  BYTE back[212] = {};
  EXPECT_EQ(qvPAPI_GetHeaderFooter(h, back), 0);  // nothing stored yet
  EXPECT_EQ(qvPAPI_SetHeaderFooter(h, record), 1);
  EXPECT_EQ(qvPAPI_GetHeaderFooter(h, back), 1);
  EXPECT_EQ(std::memcmp(record, back, sizeof record), 0);
}

TEST_F(MarginsTest, TheBaseObjectHasNoHeaderFooter) {
  Open(120);
  PrtObjInfoList().Remove(model->info());
  model = std::make_unique<RegisterPrtObjInfo>(Driver(), kKindPrinter, 120, 7, 0x02000000, 46,
                                               CreatePrtObj<CDrvQvBase>);
  Reopen();
  BYTE record[212] = {};
  EXPECT_EQ(qvPAPI_SetHeaderFooter(h, record), 0);
  EXPECT_EQ(qvPAPI_GetHeaderFooter(h, record), 0);
  EXPECT_EQ(qvPAPI_SetPaperMargin(h, "1,1,1,1,A4"), 0);  // the base fits no margins
  Answer a{};
  EXPECT_EQ(qvPAPI_GetPaperMargin(h, "A4", &a.code), 0);  // no converter takes the paper
}

TEST_F(MarginsTest, HandleAndArgumentChecks) {
  Open(120);
  SinkScope s;
  h->object->Initialize(nullptr, kLogError);
  ApiHandle stranger{{'X', 'X', 'X', 'X'}, 1, nullptr, nullptr};
  SHORT answer[5] = {};
  BYTE record[212] = {};
  struct Call {
    const char* name;
    std::function<int(ApiHandle*)> call;
  };
  const Call calls[] = {
      {"SetPaperMargin", [](ApiHandle* x) { return qvPAPI_SetPaperMargin(x, "1,1,1,1,A4"); }},
      {"GetPaperMargin", [&](ApiHandle* x) { return qvPAPI_GetPaperMargin(x, "A4", answer); }},
      {"DeletePaperMargin", [](ApiHandle* x) { return qvPAPI_DeletePaperMargin(x, "A4"); }},
      {"GetHeaderFooter", [&](ApiHandle* x) { return qvPAPI_GetHeaderFooter(x, record); }},
      {"SetHeaderFooter", [&](ApiHandle* x) { return qvPAPI_SetHeaderFooter(x, record); }},
  };
  for (const Call& c : calls) {
    SetLastError(12345);
    EXPECT_EQ(c.call(nullptr), 0) << c.name;
    EXPECT_EQ(GetLibraryLastError(), 1400u) << c.name;
    EXPECT_EQ(c.call(&stranger), 0) << c.name;
    EXPECT_EQ(GetLibraryLastError(), 1343u) << c.name;
    EXPECT_EQ(GetLastError(), 12345u) << c.name;
  }
  // Missing texts and records are bad parameters, reported with the error flag.
  const std::function<int()> missing[] = {
      [&] { return qvPAPI_SetPaperMargin(h, nullptr); },       [&] { return qvPAPI_GetPaperMargin(h, "", answer); },
      [&] { return qvPAPI_GetPaperMargin(h, "A4", nullptr); }, [&] { return qvPAPI_DeletePaperMargin(h, nullptr); },
      [&] { return qvPAPI_GetHeaderFooter(h, nullptr); },      [&] { return qvPAPI_SetHeaderFooter(h, nullptr); },
  };
  for (const auto& call : missing) {
    SetLastError(0);
    EXPECT_EQ(call(), 0);
    EXPECT_EQ(GetLastError(), 87u);
  }
  EXPECT_EQ(s.sink.Texts(), std::vector<std::string>(6, "ﾊﾟﾗﾒｰﾀが不正です。"));
}

// ---- a driver served by its data-manager module

using nlohmann::json;
using ModuleLayout = ddmtest::TableLayout<CDdmDllAdapter>;

DdmItemDescriptor ModuleItem(DWORD id) {
  return ddmtest::Item(kDdmLocModule, -1, id, kDdmClassInt, static_cast<int>(id), 0, kStInt32);
}

// Location 5 holds the margin list (room for 8 papers), empty at first.
int MarginLocations(const char*, void*, void*, DWORD, DdmDataLocation* l) {
  if (l->number != 5) return 0;
  l->kind = kDdmKindCustom;
  l->readerWriter = [](int op, DdmDataLocation* loc, DdmDataBlock* b) {
    if (op == 0) loc->size = kListBytes;
    if (op == 1 && b) {
      const DWORD empty[2] = {8, 0};
      std::memcpy(b->buffer.data(), empty, 8);
    }
    return 1;
  };
  return 1;
}

class ModuleMarginsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ModuleLayout::table = {ddmtest::Item(kDdmLocBlock, 5, 0xC001, kDdmClassBlock, 0, 0, kStNone), ModuleItem(257),
                           ModuleItem(1041), ModuleItem(387), ModuleItem(0x2001)};
    ModuleLayout::locations = {5};
    std::string module(catalogue::kDdmModuleNames[0]);
    for (char& c : module) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::filesystem::path dir = machine.folder() / ddmtest::kDriverFolder;
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::string(LMD_BIN_DIR) + "/libddm_double_full.so", dir / module,
                               std::filesystem::copy_options::overwrite_existing);
    plat::WriteJsonFileAtomic(dir / (module + ".version.json"), json{{"fileVersion", "1.1.0.4"}});
    machine.AddPrinter(ddmtest::DriverPrinter("M", kModuleRow, "2.5.20.5", {"QVRES.DLL", module})
                           .Private(std::vector<BYTE>(32, 0), 7)
                           .Data("PRNID", REG_BINARY, {0x1A, 0x05}));
    // The module knows A4 (9) among its per-paper entries, not A3 (8).
    json store{{"values", {{"257", 0x5230}, {"1041", 9}, {"387", 0}, {"8193", 1}}},
               {"strings", {{"1", {{"size", 64}, {"text", "M"}}}}},
               {"lists", {{"4", json::array({json{{"name", "9"}}})}}}};
    std::filesystem::create_directories(machine.folder() / "ddm");
    plat::WriteJsonFileAtomic(machine.folder() / "ddm" / (plat::EscapeName("M") + ".json"), store);
    AddSupportedDriver({kModuleRow.name.data(), 0xFFFFFFFF, 0x02000000, 0x03000000});
    model = std::make_unique<RegisterPrtObjInfo>(kModuleRow.name.data(), kKindPrinter, 1200, 7, 0x02000000, 46,
                                                 CreatePrtObj<MarginModel>);
    h = qvPAPI_Create(nullptr, "M", 0);
    ASSERT_NE(h, nullptr);
    h->object->CreatePDInfo();
    ASSERT_NE(dynamic_cast<CDdmDllAdapter*>(h->object->masterData()), nullptr);
  }
  void TearDown() override {
    if (h) qvPAPI_Destroy(h);
    if (model) PrtObjInfoList().Remove(model->info());
    RemoveSupportedDriver(kModuleRow.name.data());
  }

  static constexpr const catalogue::DriverRow& kModuleRow = catalogue::kFixtel42Fax;
  plat::testing::MachineFixture machine;
  ddm::testing::ScopedRegistration data{1, kModuleRow.name.data(), 0x02000000, kDdmPlatformNt,
                                        CreateLayout<ModuleLayout>, MarginLocations};
  std::unique_ptr<RegisterPrtObjInfo> model;
  ApiHandle* h = nullptr;
};

TEST_F(ModuleMarginsTest, OnlyPapersTheModuleKnowsReportOrLoseTheirMargins) {
  EXPECT_EQ(qvPAPI_SetPaperMargin(h, "1,2,3,4,A4"), 1);
  EXPECT_EQ(qvPAPI_SetPaperMargin(h, "5,6,7,8,A3"), 1);
  Answer a{};
  EXPECT_EQ(qvPAPI_GetPaperMargin(h, "A4", &a.code), 1);
  EXPECT_EQ(a, (Answer{4, 3, 4, 2, 1}));
  EXPECT_EQ(qvPAPI_GetPaperMargin(h, "A3", &a.code), 1);
  EXPECT_EQ(a, (Answer{2, 46, 46, 46, 46}));
  EXPECT_EQ(qvPAPI_DeletePaperMargin(h, "A3"), 0);
  EXPECT_EQ(qvPAPI_DeletePaperMargin(h, "A4"), 1);
  EXPECT_EQ(qvPAPI_GetPaperMargin(h, "A4", &a.code), 1);
  EXPECT_EQ(a, (Answer{4, 46, 46, 46, 46}));
}

TEST_F(ModuleMarginsTest, NonDeviceBlockCarriesTheModuleSections) {
  // The SP information record as the adapter keeps it: its own header, then the data.
  std::vector<BYTE> record(28, 0);
  std::memcpy(record.data(), u"SPINFO", 12);
  record[16] = 8;
  for (int i = 0; i < 8; ++i) record[20 + i] = static_cast<BYTE>(0x70 + i);
  const std::string key = "Software\\Halvern Pellago\\QV Printer Driver Data\\1A05";
  machine.SetRegistryValue(HKEY_CURRENT_USER, key, "SPInfo", REG_BINARY, record);
  machine.SetRegistryDword(HKEY_CURRENT_USER, key, "SPInfoSize", 28);

  auto* obj = static_cast<MarginModel*>(h->object);
  obj->SetOsCode(0x204);
  HGLOBAL mem = 0;
  DWORD size = 0;
  ASSERT_EQ(obj->BuildNonDevBlock(&mem, &size), 1);
  const BYTE* p = static_cast<const BYTE*>(GlobalLock(mem));
  std::vector<BYTE> block(p, p + size);
  GlobalUnlock(mem);
  GlobalFree(mem);
  NonDevBlockParts parts;
  ASSERT_TRUE(ParseNonDevBlock(block.data(), block.size(), &parts));
  EXPECT_EQ(parts.version, 0x5230u);
  EXPECT_TRUE(parts.hasTmb);  // the module has no data for it: a bare section
  EXPECT_TRUE(parts.tmb.empty());
  ASSERT_TRUE(parts.hasSp);
  EXPECT_EQ(std::vector<BYTE>(parts.sp.begin(), parts.sp.end()),
            (std::vector<BYTE>{0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77}));
  EXPECT_EQ(block.size(), 24u + 4276u + 20u + 20u + 8u);
}

}  // namespace

