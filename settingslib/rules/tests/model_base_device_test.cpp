#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/spool/devmode.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/registry.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/rules/tests/trace_lines.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_Destroy(ApiHandle*);
}

namespace {

const catalogue::DriverRow& kRow = catalogue::kFixtel42Fax;
const char* Driver() { return kRow.name.data(); }
// Notes the force flag of every device mode handed to the driver data.
class ForceNoting : public CDdmDevmodeOnly3 {
 public:
  using CDdmDevmodeOnly3::CDdmDevmodeOnly3;
  int SetDevmode(const DEVMODEA* dm, int force) override {
    forces.push_back(force);
    return CDdmDevmodeOnly3::SetDevmode(dm, force);
  }
  static inline std::vector<int> forces;
};
using Layout = ddmtest::TableLayout<ForceNoting>;

class Model : public CQvDdmBase {
 public:
  using CQvDdmBase::CQvDdmBase;
  using CQvDdmBase::CheckDriverVersion;
  void SetKind(LONG kind) { kind_ = kind; }
  void SetLogFlags(DWORD flags) { logFlags_ = flags; }
  int ApplyFaxSendEntry() override {
    ++senderApplied;
    return CQvDdmBase::ApplyFaxSendEntry();
  }
  int senderApplied = 0;
  void SetModel(LONG id, DWORD version) {
    modelId_ = id;
    driverVersion_ = version;
  }
};

bool Exists(const std::string& path) { return !path.empty() && ::access(path.c_str(), F_OK) == 0; }

class ModelDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Layout::table = {ddmtest::Item(kDdmLocPrivate, -1, 257, kDdmClassInt, 0, 4, kStInt32),
                     ddmtest::Item(kDdmLocPrivate, -1, 514, kDdmClassInt, 4, 2, kStInt16),
                     ddmtest::Item(kDdmLocPrivate, -1, 265, kDdmClassInt, 6, 2, kStInt16),
                     ddmtest::Item(kDdmLocPrivate, -1, 334, kDdmClassInt, 8, 2, kStInt16),
                     ddmtest::Item(kDdmLocPrivate, -1, 374, kDdmClassText, 10, 1025, kStAnsi),
                     ddmtest::Item(kDdmLocPrivate, -1, 375, kDdmClassText, 1035, 1025, kStAnsi)};
    std::vector<BYTE> bytes(2060, 0);
    const LONG version = 0x5250;
    std::memcpy(bytes.data(), &version, 4);
    machine.AddPrinter(ddmtest::DriverPrinter("Fax", kRow, "2.5.0.0")
                           .Private(bytes, 7)
                           .Data("PRNID", REG_BINARY, {0x1A, 0x05}),
                       true);
    ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.0.0");
    AddSupportedDriver({Driver(), 0xFFFFFFFF, 0x02000000, 0x03000000});
    model = std::make_unique<RegisterPrtObjInfo>(Driver(), kKindPrinter, 120, 7, 0x02000000, 46,
                                                 CreatePrtObj<Model>);
    Open();
  }
  void TearDown() override {
    if (h) qvPAPI_Destroy(h);
    if (model) PrtObjInfoList().Remove(model->info());
    RemoveSupportedDriver(Driver());
  }
  void Open() {
    if (h) qvPAPI_Destroy(h);
    h = qvPAPI_Create(nullptr, "Fax", 0);
    ASSERT_NE(h, nullptr);
    obj = dynamic_cast<Model*>(h->object);
    ASSERT_NE(obj, nullptr);
    obj->CreatePDInfo();
  }
  std::string Item(DWORD id) {
    std::vector<char> text(1025, 0);
    obj->GetData(text.data(), 1025, id);
    return text.data();
  }
  SHORT Word(DWORD id) {
    SHORT v = 0;
    obj->GetData(&v, id);
    return v;
  }

  plat::testing::MachineFixture machine;
  ddm::testing::ScopedRegistration data{1, Driver(), 0x02000000, kDdmPlatformNt, CreateLayout<Layout>};
  std::unique_ptr<RegisterPrtObjInfo> model;
  ApiHandle* h = nullptr;
  Model* obj = nullptr;
};

TEST_F(ModelDeviceTest, DriverVersionBands) {
  struct Case {
    LONG model;
    DWORD version;
    int want;
  };
  const Case cases[] = {
      {1244, 0x02070305, 0}, {1213, 0x02070305, 1}, {1213, 0x02070200, 0}, {1253, 0x020702FF, 0},
      {1245, 0x020703FF, 0}, {1245, 0x02070400, 1}, {1230, 0x02070250, 1}, {1236, 0x020701FF, 1},
  };
  for (const Case& c : cases) {
    obj->SetModel(c.model, c.version);
    EXPECT_EQ(obj->CheckDriverVersion(), c.want) << c.model << " " << std::hex << c.version;
  }
}

TEST_F(ModelDeviceTest, DefaultPrinterWritesTheFaxFilesAndTheDriverData) {
  struct Case {
    LONG kind;
    int show;    // the send-confirmation dialog
    SHORT job;   // item 334
    bool files;  // both work files named and written
  };
  const Case cases[] = {{101, 0, 0, true}, {101, 1, 0, false}, {102, 0, 5, true}, {100, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.show << " " << c.job);
    Open();
    obj->SetKind(c.kind);
    obj->SetFaxShowDialog(c.show);
    obj->SetData(static_cast<int>(c.job), 334);
    obj->SetData("stale", 374);
    obj->SetData(static_cast<int>(c.kind), 514);
    ASSERT_EQ(obj->SetDefaultPrinter(0), 1);
    const std::string prop = Item(374), once = Item(375);
    EXPECT_EQ(Exists(prop), c.files) << prop;
    EXPECT_EQ(Exists(once), c.files) << once;
    if (c.files) {
      EXPECT_FALSE(faxfiles::Accept(prop).empty());
      EXPECT_FALSE(faxfiles::Accept(once).empty());
    } else {
      EXPECT_EQ(prop, "");
      EXPECT_EQ(once, "");
    }
    // The saved driver data is read again by a new handle.
    Open();
    EXPECT_EQ(Word(514), c.kind);
    EXPECT_EQ(Item(374), prop);
    obj->SetKind(c.kind);
    ASSERT_EQ(obj->ResetDefaultPrinter(), 1);
    EXPECT_FALSE(Exists(prop));
    EXPECT_EQ(Item(374), "");
  }
}

TEST_F(ModelDeviceTest, DeviceContextsCarryTheDriverData) {
  obj->SetKind(101);
  obj->SetFaxShowDialog(0);
  obj->SetData(static_cast<int>(7), 265);
  HDC dc = nullptr;
  ASSERT_EQ(obj->CreatePrinterDC(&dc), 1);
  ASSERT_NE(dc, nullptr);
  const std::string prop = Item(374), once = Item(375);
  EXPECT_TRUE(Exists(prop));
  EXPECT_TRUE(Exists(once));

  // Resetting puts the driver's paper source into the device mode and hands it back to the driver data,
  // forced, so that the work files named in it are kept.
  ForceNoting::forces.clear();
  ASSERT_EQ(obj->ResetPrinterDC(dc), 1);
  EXPECT_EQ(ForceNoting::forces, std::vector<int>{1});
  std::vector<BYTE> dm(obj->masterData()->GetDevmodeSize(), 0);
  ASSERT_GE(dm.size(), sizeof(DEVMODEA));
  obj->masterData()->GetDevmode(dm.data(), static_cast<int>(dm.size()));
  const auto* mode = reinterpret_cast<const DEVMODEA*>(dm.data());
  EXPECT_EQ(mode->dmDefaultSource, 7);
  EXPECT_NE(mode->dmFields & DM_DEFAULTSOURCE, 0u);

  ASSERT_EQ(obj->DeletePrinterDC(dc, 1), 1);
  EXPECT_FALSE(Exists(prop));
  EXPECT_FALSE(Exists(once));
  EXPECT_EQ(Item(374), "");
  EXPECT_EQ(Item(375), "");
}

TEST_F(ModelDeviceTest, HostilePathsAreNeverDeleted) {
  const std::string outside = (machine.folder() / "keep.bin").string();
  std::ofstream(outside) << "x";
  obj->SetKind(101);
  obj->SetData(outside.c_str(), 374);
  obj->SetData(outside.c_str(), 375);
  ASSERT_EQ(obj->ResetDefaultPrinter(), 1);
  EXPECT_TRUE(Exists(outside));
  EXPECT_EQ(Item(374), "");
  EXPECT_EQ(Item(375), "");
}

TEST_F(ModelDeviceTest, TraceLinesOfTheScopes) {
  using Lines = std::vector<std::string>;
  struct Case {
    DWORD flags;
    bool check;  // the version check, else resetting the default printer
    Lines want;
  };
  const Case cases[] = {
      // An empty category opens no block and writes no result line.
      {kLogTrace, false, {}},
      {kLogVerbose, false, {"印刷属性初期化 CQvDdmBase::ResetDefaultPrinter(){", "}"}},
      {kLogTrace, true, {"ドライバ名/ドライババージョンの確認{", "}"}},
      {kLogVerbose, true, {"ドライバ名/ドライババージョンの確認:CQvDdmBase::CheckDriverVersion(){", "}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flags << " " << c.check);
    obj->SetKind(101);
    obj->SetLogFlags(c.flags);
    SinkScope s;
    const int depth = TraceDepth();
    if (c.check)
      obj->CheckDriverVersion();
    else
      obj->ResetDefaultPrinter();
    EXPECT_EQ(OwnTraceLines(s.sink, depth), c.want);
    obj->SetLogFlags(0);
  }
}

TEST_F(ModelDeviceTest, SenderEntryAndFilesByDriverTypeAndJob) {
  struct Case {
    LONG kind;
    int show;     // the send-confirmation dialog
    SHORT job;    // item 334
    int applied;  // sender entry stored
    bool prop, once;  // the work files exist afterwards
    bool saved;       // the saved driver data names them
  };
  const Case cases[] = {
      {101, 0, 0, 1, true, true, true},
      // Outside a fax job the second-language driver saves no file names, then has the files written again
      // (the one-time file is only ever written for a fax job).
      {102, 0, 3, 0, true, false, false},
      {102, 1, 3, 0, false, false, false},
      {102, 0, 5, 0, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.show << " " << c.job);
    Open();
    obj->SetKind(c.kind);
    obj->SetFaxShowDialog(c.show);
    obj->SetData(static_cast<int>(c.job), 334);
    obj->SetData("stale", 374);
    obj->SetData("stale", 375);
    ASSERT_EQ(obj->SetDefaultPrinter(0), 1);
    EXPECT_EQ(obj->senderApplied, c.applied);
    const std::string prop = Item(374), once = Item(375);
    EXPECT_EQ(Exists(prop), c.prop) << prop;
    EXPECT_EQ(Exists(once), c.once) << once;
    if (!c.prop) {
      EXPECT_EQ(prop, "");
    }
    if (!c.once) {
      EXPECT_EQ(once, "");
    }
    Open();
    EXPECT_EQ(Item(374), c.saved ? prop : "");
    EXPECT_EQ(Item(375), c.saved ? once : "");
    faxfiles::Remove(prop);
    faxfiles::Remove(once);
  }
}

TEST_F(ModelDeviceTest, ContextOfAFaxDriverWithTheDialogShownStillWritesBothFiles) {
  obj->SetKind(101);
  obj->SetFaxShowDialog(1);
  HDC dc = nullptr;
  ASSERT_EQ(obj->CreatePrinterDC(&dc), 1);
  EXPECT_EQ(obj->senderApplied, 1);
  const std::string prop = Item(374), once = Item(375);
  EXPECT_TRUE(Exists(prop));
  EXPECT_TRUE(Exists(once));
  ASSERT_EQ(obj->DeletePrinterDC(dc, 0), 1);
  // A context that is already gone: the base fails, the answer is still 1 and no file is deleted.
  EXPECT_EQ(obj->DeletePrinterDC(dc, 1), 1);
  EXPECT_TRUE(Exists(prop));
  EXPECT_TRUE(Exists(once));
  EXPECT_EQ(obj->DeletePrinterDC(nullptr, 1), 1);
  EXPECT_TRUE(Exists(prop));
}

TEST_F(ModelDeviceTest, ResetWithoutAPaperSourceReportsTheFailureAndAnswersOne) {
  std::erase_if(Layout::table, [](const DdmItemDescriptor& d) { return d.accessId == 265; });
  Open();
  HDC dc = nullptr;
  obj->CreatePrinterDC(&dc);
  ASSERT_NE(dc, nullptr);
  obj->SetLogFlags(kLogError);
  {
    SinkScope s;
    EXPECT_EQ(obj->ResetPrinterDC(dc), 1);
    int reports = 0;
    for (const TraceRow& r : s.sink.rows)
      if (r.image == 3 && plat::Utf16ToUtf8(r.text).find("[ErrorCode] : 00000000H") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
  }
  obj->SetLogFlags(0);
  EXPECT_EQ(obj->DeletePrinterDC(dc, 1), 1);
}

}  // namespace
