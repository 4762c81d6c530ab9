// CQvDdmRenvoltIII's device contexts: collation and the paper source in the device mode, the work files and
// the open-context count on success and on each failure.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/gdi/wingdi.h"
#include "platform/spool/devmode.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/tests/scoped_temp_dir.h"
#include "settingslib/models/renvolt/renvolt3fax.h"
#include "settingslib/models/tests/renvolt3_items.h"
#include "settingslib/rules/tests/trace_lines.h"

extern "C" {
HDC qvPAPI_CreateDC(ApiHandle*);
int qvPAPI_ResetDC(ApiHandle*, HDC);
int qvPAPI_DeleteDC(ApiHandle*, HDC, int);
}

namespace {

using namespace modeltest;

// The export's report of a refused context update: its message has no text, so an empty line.
constexpr const char* kResetRefused = "";

class RenvoltIIIContext : public ModelTest {
 protected:
  void SetUp() override { Use(catalogue::RenvoltIIIDriverName(0), RenvoltIIIItems); }
  // The printer with the collation capability, so that a context keeps the collation of the device mode it is
  // given.
  void Use(const std::string& name, void (*items)(), const std::string& version = "2.7.0.3") {
    Install(name, version, items);
    machine.AddPrinter(ddmtest::DriverPrinter("Model", catalogue::DriverRow{name, "", "", ""}, version).Collate(),
                       true);
    StartItems();
    SetInt(257, 0x5250);  // the property file's layout
  }
  // Opens the printer with its driver data's device mode changed by `change`.
  void OpenWith(const std::function<void(DEVMODEA&)>& change, DWORD logFlags = 0) {
    ASSERT_NE(Open(logFlags), nullptr);
    ASSERT_NE(h->object->CreatePDInfo(), 0);
    std::vector<BYTE> dm = Master();
    ASSERT_GE(dm.size(), sizeof(DEVMODEA));
    change(Mode(dm));
    ASSERT_NE(h->object->masterData()->SetDevmode(&Mode(dm), 1), 0);
  }
  std::vector<BYTE> Master() {
    std::vector<BYTE> dm(h->object->masterData()->GetDevmodeSize(), 0);
    h->object->masterData()->GetDevmode(dm.data(), static_cast<int>(dm.size()));
    return dm;
  }
  static DEVMODEA& Mode(std::vector<BYTE>& dm) { return *reinterpret_cast<DEVMODEA*>(dm.data()); }
  // The work files in the private fax folder.
  size_t WorkFiles() {
    std::error_code ec;
    size_t n = 0;
    for (auto it = std::filesystem::directory_iterator(faxfiles::Folder(), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
      ++n;
    return n;
  }
  size_t Reports(SinkScope& s, const std::string& text) {
    const auto texts = s.sink.Texts();
    return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
  }

  ScopedTempDir temp;
};

// Without the collation flag; collation itself on.
void NoCollateFlag(DEVMODEA& d) {
  d.dmFields &= ~DM_COLLATE;
  d.dmCollate = DMCOLLATE_TRUE;
}
// A device mode the spooler refuses: its public part is too short for the fields.
void Refused(DEVMODEA& d) {
  d.dmDriverExtra = static_cast<WORD>(d.dmDriverExtra + d.dmSize - 20);
  d.dmSize = 20;
}

TEST_F(RenvoltIIIContext, CreatedWithCollationFlaggedInACopy) {
  OpenWith(NoCollateFlag);
  HDC dc = nullptr;
  EXPECT_EQ(h->object->CreatePrinterDC(&dc), 1);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(h->object->openDcCount(), 1);
  EXPECT_EQ(WorkFiles(), 1u);  // the property file; a printer has no one-time file
  std::vector<BYTE> given = plat::gdi::GetDevmode(dc);
  ASSERT_GE(given.size(), sizeof(DEVMODEW));
  EXPECT_EQ(reinterpret_cast<const DEVMODEW*>(given.data())->dmCollate, DMCOLLATE_TRUE);
  std::vector<BYTE> master = Master();
  EXPECT_EQ(Mode(master).dmFields & DM_COLLATE, 0u);  // the driver data keeps its own
  EXPECT_EQ(h->object->DeletePrinterDC(dc, 1), 1);
  EXPECT_EQ(WorkFiles(), 0u);
  Close();
}

// A refused printer update answers 0 at once: no context, nothing counted, no result traced, and the work files
// stay. Past the update every attempt at a context is counted, and the answer tells only whether the work files
// were written: a refused context answers 1 with the files kept, unwritten files answer 0 with a context made.
TEST_F(RenvoltIIIContext, AnswerFollowsTheWorkFilesAndEveryAttemptCounts) {
  const struct {
    const char* what;
    std::vector<Item> given;
    std::function<void(DEVMODEA&)> mode;
    bool withoutPropertyPath;
    int answer;
    bool made;
    int counted;
    size_t files;
    bool resultTraced;
  } cases[] = {
      {"refused update", {{4121, 1}, {295, 2}}, NoCollateFlag, false, 0, false, 0, 1, false},
      {"refused context", {}, Refused, false, 1, false, 1, 1, true},
      {"files not written", {}, NoCollateFlag, true, 0, true, 1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The files a case before left.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(faxfiles::Folder(), ec)) std::filesystem::remove(e, ec);
    StartItems();
    SetInt(257, 0x5250);
    for (const Item& i : c.given) SetInt(i.id, i.value);
    if (c.withoutPropertyPath) CMemoryItems::items.erase(374);
    OpenWith(c.mode, kLogTrace | kLogVerbose);
    HDC dc = nullptr;
    int answer = -1;
    std::vector<std::string> own;
    {
      SinkScope s;
      const int depth = TraceDepth();
      answer = h->object->CreatePrinterDC(&dc);
      own = OwnTraceLines(s.sink, depth);
    }
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(dc != nullptr, c.made);
    EXPECT_EQ(h->object->openDcCount(), c.counted);
    EXPECT_EQ(WorkFiles(), c.files);
    EXPECT_EQ(std::count_if(own.begin(), own.end(), [](const std::string& l) { return l.starts_with("Result"); }),
              c.resultTraced ? 1 : 0);
    if (dc) {
      EXPECT_EQ(h->object->DeletePrinterDC(dc, 1), 1);
    }
    Close();
  }
}

// Through the export: a refused context leaves the handle without one, and the object counts the attempt.
TEST_F(RenvoltIIIContext, RefusedContextThroughTheExport) {
  OpenWith(Refused);
  EXPECT_EQ(qvPAPI_CreateDC(h), nullptr);
  EXPECT_EQ(h->dc, nullptr);
  EXPECT_EQ(h->object->openDcCount(), 1);
  Close();
}

// The paper source goes into the device mode (not 258), collation is flagged, and the device mode goes back to
// the driver data.
TEST_F(RenvoltIIIContext, ResetByPaperSource) {
  const auto noSourceFlag = [](DEVMODEA& d) {
    NoCollateFlag(d);
    d.dmFields &= ~DM_DEFAULTSOURCE;
    d.dmDefaultSource = 7;
  };
  struct Case {
    LONG source;
    bool flagged;
    SHORT held;
  } cases[] = {{4, true, 4}, {258, false, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    StartItems();
    SetInt(257, 0x5250);
    SetInt(265, c.source);
    OpenWith(noSourceFlag);
    HDC dc = qvPAPI_CreateDC(h);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(qvPAPI_ResetDC(h, dc), 1);
    std::vector<BYTE> master = Master();
    EXPECT_NE(Mode(master).dmFields & DM_COLLATE, 0u);
    EXPECT_EQ((Mode(master).dmFields & DM_DEFAULTSOURCE) != 0, c.flagged);
    EXPECT_EQ(Mode(master).dmDefaultSource, c.held);
    EXPECT_EQ(qvPAPI_DeleteDC(h, dc, 1), 1);
    Close();
  }
}

// An unreadable paper source is reported and answers 1; the context is not reset and the driver data keeps the
// device mode it had.
TEST_F(RenvoltIIIContext, ResetWithAnUnreadablePaperSource) {
  SinkScope s;
  SetText(265, "Tray");
  OpenWith(NoCollateFlag, kLogError);
  HDC dc = qvPAPI_CreateDC(h);
  ASSERT_NE(dc, nullptr);
  const std::vector<BYTE> before = Master();
  const size_t reports = s.sink.Texts().size();
  EXPECT_EQ(qvPAPI_ResetDC(h, dc), 1);
  EXPECT_EQ(Master(), before);
  EXPECT_EQ(s.sink.Texts().size(), reports + 1);
  EXPECT_EQ(Reports(s, kResetRefused), 0u);
  EXPECT_EQ(h->dc, dc);
  EXPECT_EQ(qvPAPI_DeleteDC(h, dc, 1), 1);
  Close();
}

// A refused reset is reported as the unreadable paper source is and answers 1: the handle keeps its context, the
// export reports nothing, and the driver data takes the device mode with collation flagged.
TEST_F(RenvoltIIIContext, RefusedReset) {
  SinkScope s;
  OpenWith(NoCollateFlag, kLogError);
  HDC dc = qvPAPI_CreateDC(h);
  ASSERT_NE(dc, nullptr);
  std::vector<BYTE> dm = Master();
  Refused(Mode(dm));
  ASSERT_NE(h->object->masterData()->SetDevmode(&Mode(dm), 1), 0);
  const size_t reports = s.sink.Texts().size();
  EXPECT_EQ(qvPAPI_ResetDC(h, dc), 1);
  EXPECT_EQ(h->dc, dc);
  EXPECT_EQ(s.sink.Texts().size(), reports + 1);
  EXPECT_EQ(Reports(s, kResetRefused), 0u);
  std::vector<BYTE> master = Master();
  EXPECT_NE(Mode(master).dmFields & DM_COLLATE, 0u);
  EXPECT_EQ(qvPAPI_DeleteDC(h, dc, 1), 1);
  Close();
}

// A fax object writes both work files and makes its context the same way.
TEST_F(RenvoltIIIContext, FaxDriver) {
  for (const char* version : {"2.7.0.3", "2.7.2.5"}) {
    SCOPED_TRACE(version);
    Use(catalogue::RenvoltIIIFaxDriverName(1), RenvoltIIIFaxItems, version);
    OpenWith(NoCollateFlag);
    HDC dc = nullptr;
    EXPECT_EQ(h->object->CreatePrinterDC(&dc), 1);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(WorkFiles(), 2u);
    std::vector<BYTE> given = plat::gdi::GetDevmode(dc);
    ASSERT_GE(given.size(), sizeof(DEVMODEW));
    EXPECT_EQ(reinterpret_cast<const DEVMODEW*>(given.data())->dmCollate, DMCOLLATE_TRUE);
    EXPECT_EQ(h->object->DeletePrinterDC(dc, 1), 1);
    EXPECT_EQ(WorkFiles(), 0u);
    Close();
  }
}

}  // namespace
