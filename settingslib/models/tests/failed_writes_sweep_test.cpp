// Every registered class, on each system kind it serves, through the exports that write stored data: each run
// once to count its writes, then once per write with that write failing. A failed answer leaves the stored
// state (registry, spooler forms, printer data, device modes, machine files) as it was; a success answer
// means every write was made. An export a class does not offer must refuse without storing anything. The
// driver's items are stored items (ModelTest::UseStoredItems), so their saves are store writes too; they start
// filled and settled, so that most exports store on most classes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/testing/write_sweep.h"
#include "platform/win/memory.h"
#include "settingslib/frame/export_support.h"
#include "settingslib/models/tests/every_class.h"

extern "C" {
int qvPAPI_ResetDefaultPrinter(ApiHandle*);
int qvPAPI_SetJobOwner(const char*, int, const char*, DWORD);
int qvPAPI_SetPaperMargin(ApiHandle*, const char*);
int qvPAPI_DeletePaperMargin(ApiHandle*, const char*);
int qvPAPI_DeleteForm(const char*, DWORD, const char*, LONG);
int qvPAPI_SetForm(ApiHandle*, int, LONG, LONG);
int qvPAPI_SetFormEX(const char*, DWORD, int, LONG, LONG, const char*, int);
int qvPAPI_Get(ApiHandle*, DriverInfoRecord*);
int qvPAPI_SetDevmodeInfo(ApiHandle*, const DEVMODEA*);
int qvPAPI_GetNonDevInfo(ApiHandle*, HGLOBAL*, DWORD*);
int qvPAPI_SetNonDevInfo(ApiHandle*, HGLOBAL, DWORD*);
int qvPAPI_OperationNonDevInfo(ApiHandle*, LONG, LONG);
int qvPAPI_DeleteNonDevFile(ApiHandle*);
int qvPAPI_GetRegistryDataInfo(ApiHandle*, HGLOBAL*, DWORD*, LONG);
int qvPAPI_SetRegistryDataInfo(ApiHandle*, HGLOBAL, LONG);
int qvPAPI_GetHeaderFooter(ApiHandle*, void*);
int qvPAPI_SetHeaderFooter(ApiHandle*, void*);
HDC qvPAPI_CreateDC(ApiHandle*);
int qvPAPI_ResetDC(ApiHandle*, HDC);
int qvPAPI_DeleteDC(ApiHandle*, HDC);
int qvPAPI_DeleteDCNonDevFile(ApiHandle*, HDC, int);
int qvPAPI_DeleteFaxAddressInfo(ApiHandle*);
int qvPAPI_SetFaxShowDialog(ApiHandle*, int);
int qvPAPI_SetUserNameAuthority(const char*, LONG, DWORD);
}

namespace modeltest {
namespace {

using plat::testing::SweepFailingWrites;
using plat::testing::WriteSweep;

// Items the exports below read besides the device records' ones, where the start lacks them: the
// non-device data's version and the paths of its work files, an empty paper-margin list with its flags, the
// header/footer settings (switches off, positions 1, a text and a size), a fax book of one record, and every
// other setting below the device items at 0 (the paper converters ask for them).
void AddExportItems() {
  ItemBatch batch;
  ItemMap& items = CMemoryItems::items;
  auto add = [&](DWORD id, StoredItem item) { items.emplace(id, std::move(item)); };
  auto addInt = [&](DWORD id, LONG v) {
    if (!items.count(id)) SetInt(id, v);
  };
  auto addText = [&](DWORD id, const char* text) {
    if (!items.count(id)) SetText(id, text);
  };
  addInt(257, 0x5250);
  addText(374, "");
  addText(375, "");
  add(0xC001, {kDdmClassBlock, {8, 0, 0, 0, 0, 0, 0, 0}});
  addInt(387, 1);
  addInt(0x2001, 1);
  for (DWORD id = 351; id <= 356; ++id) addInt(id, 257);
  for (DWORD id = 464; id <= 469; ++id) addInt(id, 0);
  addText(358, "Head");
  addInt(359, 10);
  addInt(360, 0);
  addInt(361, 0);
  addInt(373, 0);
  // The fax book holds a record (the start's own book too), so that clearing it is a change.
  std::vector<BYTE>& book = items.emplace(0xCF02, StoredItem{kDdmClassBlock, std::vector<BYTE>(50 * fax_record::kSize, 0)})
                                .first->second.bytes;
  if (book.size() >= fax_record::kSize && !book[fax_record::kNumber.offset])
    fax_record::SetText(book.data(), fax_record::kNumber, "0123456789");
  for (DWORD count : {380u, 0xC005u})
    if (count == 380 || items.count(count))
      if (Int(count) < 1) SetInt(count, 1);
  for (DWORD id = 1; id < 760; ++id) addInt(id, 0);
}


// What a row's classes are told apart by: the class, its driver type and type detail.
struct ClassFacts {
  const RegisteredClass& c;
  LONG type = 0, detail = 0;
  bool Fax() const { return type == 2 || type == 101 || type == 102; }
};

// A case that reaches no store, and the rule that keeps it from the store: the export, the classes it holds
// for, and the rule. Classes, any of blank-separated tokens: "*" every class; "fax" or "printer" by driver
// type, "type=<n>" one type; "detail<1000" or "detail>1000" by type detail; "9x" the Windows 9x kind;
// "family:<name>"; a class name or label. A rule that starts with "open:" says what the case does where its rule is not traced yet. The first
// row of the export whose classes match names the case; a named case that reaches the store fails the
// sweep, as does a case that reaches nothing and that no row names.
// The row name of the start's settling by the class's device update.
constexpr char kSettle[] = "the device update over the start";

struct Unreached {
  const char* exportName;
  const char* classes;
  const char* rule;
};

const std::vector<Unreached>& UnreachedRows() {
  static const std::vector<Unreached> rows = {
      // The OEM classes (type 300) and the wide-format class (type 400) are on the printer object's base,
      // which answers 0 for what they do not keep.
      {"qvPAPI_SetRegistryDataInfo", "type=300 type=400", "the per-user registry data belongs to the types 100 to 102"},
      {"qvPAPI_SetFormEX", "type=400", "the export serves the types 1, 2, 100 to 102, 200 and 300 only"},
      {"qvPAPI_DeleteNonDevFile", "type=400", "the base keeps no work files: its deletes answer 0"},
      {"qvPAPI_SetPaperMargin", "type=300 type=400", "these classes accept no margins: the base's paper check answers 0"},
      {"qvPAPI_SetNonDevInfo", "type=300 type=400", "these classes keep no non-device block: the base answers 0"},
      {"qvPAPI_OperationNonDevInfo", "type=300 type=400", "these classes keep no non-device block: the base answers 0"},
      {"qvPAPI_SetHeaderFooter", "type=300", "the OEM classes keep no header and footer: the base answers 0"},
      {"qvPAPI_SetJobOwner", "type=300", "the OEM classes keep no job owner: they answer 0"},
      {"qvPAPI_SetDefaultDevice",
       "CQvDvmdRZ1170N CQvDvmdRZ1170NTMB CQvDvmdRZ1340N CQvDvmdRZ1420N CQvDvmdRZ1610N CQvDvmdRZ1630N CQvDvmdRZ1640N "
       "CQvDvmdRZ1910N CQvDvmdRZ1910NTMB CQvDvmdRZ2070N CQvDvmdRZ2790N CQvDvmdRZ4020C CQvDvmdRZ4190C",
       "the OEM base class takes no device record: it stores the settings as they are, unchanged"},
      {"qvPAPI_SetDefaultDevice", "CQvDvmdRZ2380_9x CQvDvmdRZ2410_9x CQvDvmdRZ3150_9x",
       "open: on Windows 9x the record as created, another owner name in it, changes nothing stored"},
      {"qvPAPI_SetFormEX", "CQvDvmdRZ2460WRSL_NT CQvDvmdRZ4020C CQvDvmdRZ4190C",
       "open: user paper 100 of 297 x 210 mm is refused"},
      // Starts and records of the newer drivers.
      {kSettle, "CQvDdmOrbaldi2_QK47 CQvDdmOrbaldi2_PL2_QK47", "open: the class's device update refuses its family's start"},
      {"qvPAPI_SetDefaultDevice", "CQvDdmOrbaldi2_QK47 CQvDdmOrbaldi2_PL2_QK47",
       "open: refused, as the class's device update refuses the start"},
      {"qvPAPI_SetDefaultDevice", "CQvDdmBaseVariant1", "open: the record as created, another owner name in it, is refused"},
      // What belongs to other drivers.
      {"qvPAPI_SetUserNameAuthority", "*", "the user-name authority belongs to the legacy VELD drivers (types 1 and 2)"},
      {"qvPAPI_SetForm", "*", "a numbered paper is set through a legacy driver's handle only; a model class's is refused"},
      {"qvPAPI_SetFormEX", "detail>1000", "the drivers of type detail above 1000 keep named papers only"},
      {"qvPAPI_SetFormEX2", "detail<1000", "named papers belong to the drivers of type detail 1000 and above"},
      {"qvPAPI_DeleteForm", "detail<1000", "named papers belong to the drivers of type detail 1000 and above"},
      {"qvPAPI_SetFormEX2", "9x", "on Windows 9x a named paper makes no spooler form, and nothing else changes"},
      {"qvPAPI_DeleteForm", "9x", "on Windows 9x there is no spooler form of the paper to delete"},
      {"qvPAPI_DeletePaperMargin", "detail<1000", "margins are removed on the drivers of type detail 1000 and above only"},
      {"qvPAPI_SetRegistryDataInfo", "detail>1000", "the per-user registry data belongs to the drivers of type detail below 1000"},
      {"qvPAPI_DeleteFaxAddressInfo", "printer", "the fax book belongs to the fax drivers; a printer driver answers 0"},
      // What changes the handle only: its settings reach the store with SetDefaultPrinter, whose failing
      // writes the first case sweeps.
      {"qvPAPI_SetDevmodeInfo", "*", "a device mode given to the handle changes the handle's settings only"},
      {"qvPAPI_SetPaperMargin", "*", "margins are set in the handle's settings, which SetDefaultPrinter stores"},
      {"qvPAPI_DeletePaperMargin", "*", "a margin is removed from the handle's settings, which SetDefaultPrinter stores"},
      {"qvPAPI_SetHeaderFooter", "*", "the header and footer are set in the handle's settings, which SetDefaultPrinter stores"},
      {"qvPAPI_SetNonDevInfo", "detail>1000",
       "the block goes to the property file its item names, and the start names none: the export answers -1"},
      {"qvPAPI_OperationNonDevInfo", "*", "discarding the block removes the handle's work files only"},
      {"qvPAPI_DeleteNonDevFile", "*", "removes the handle's work files only"},
      {"qvPAPI_CreateDC", "type=300 type=400", "the printer object's base makes the context without work files"},
      {"qvPAPI_ResetDC", "*", "hands the handle's settings to the device context without storing them"},
      {"qvPAPI_DeleteDCNonDevFile", "*", "deletes the device context and the handle's work files only"},
      {"qvPAPI_SetFaxShowDialog", "*", "sets the handle's dialog flag only (a printer driver's answers 1 and does nothing)"},
  };
  return rows;
}

bool Holds(const std::string& token, const ClassFacts& f) {
  if (token == "*") return true;
  if (token == "fax") return f.Fax();
  if (token == "printer") return !f.Fax();
  if (token == "detail<1000") return f.detail < 1000;
  if (token == "detail>1000") return f.detail > 1000;
  if (token.starts_with("type=")) return f.type == std::stol(token.substr(5));
  if (token.starts_with("family:")) return f.c.family == token.substr(7);
  if (token == "9x") return f.c.win9x;
  return token == f.c.className || token == f.c.Label();
}

// Any of the row's blank-separated tokens.
bool RowHolds(const std::string& classes, const ClassFacts& f) {
  std::istringstream tokens(classes);
  for (std::string token; tokens >> token;)
    if (Holds(token, f)) return true;
  return false;
}

const Unreached* RowFor(const std::string& exportName, const ClassFacts& f) {
  for (const Unreached& r : UnreachedRows())
    if (exportName == r.exportName && RowHolds(r.classes, f)) return &r;
  return nullptr;
}

class FailedWritesSweep : public EveryClassTest {
 protected:
  // One export on a fresh handle or device record of the printer, the items at their start each run.
  struct Export {
    const char* name;
    std::function<void(FailedWritesSweep&)> steps;  // before the call, on the open handle
    std::function<bool(FailedWritesSweep&)> call;
  };

  // The non-device data as the handle reads it, stored back (its work files made).
  static bool StoreNonDevice(FailedWritesSweep& t) {
    HGLOBAL block = 0;
    DWORD size = 0;
    if (qvPAPI_GetNonDevInfo(t.h, &block, &size) != 1) return false;
    DWORD result = 0;
    const bool ok = qvPAPI_SetNonDevInfo(t.h, block, &result) == 1;
    if (result) GlobalFree(result);
    GlobalFree(block);
    return ok;
  }

  static const std::vector<Export>& Exports() {
    static const std::vector<Export> all = {
        {"qvPAPI_SetDefaultPrinter after qvPAPI_SetEX", [](FailedWritesSweep& t) { qvPAPI_SetEX(t.h, "Copies:2"); },
         [](FailedWritesSweep& t) { return qvPAPI_SetDefaultPrinter(t.h, 0) == 1; }},
        {"qvPAPI_ResetDefaultPrinter",
         [](FailedWritesSweep& t) {
           qvPAPI_SetEX(t.h, "Copies:2");
           qvPAPI_SetDefaultPrinter(t.h, 0);
         },
         [](FailedWritesSweep& t) { return qvPAPI_ResetDefaultPrinter(t.h) == 1; }},
        {"qvPAPI_SetDefaultDevice",
         [](FailedWritesSweep& t) {
           // The record as the class makes it, with another job owner name (the items hold "t1025xxx").
           if ((t.info = qvPAPI_CreateDevice("Model", 0))) std::strcpy(t.info->jobOwnerName, "Sweep");
         },
         [](FailedWritesSweep& t) { return t.info && qvPAPI_SetDefaultDevice(t.info) == 1; }},
        {"qvPAPI_SetDevmodeInfo",
         [](FailedWritesSweep& t) {
           DriverInfoRecord record{};
           if (qvPAPI_Get(t.h, &record) != 1 || !record.devmode) return;
           const auto* dm = static_cast<const DEVMODEA*>(record.devmode);
           const BYTE* at = static_cast<const BYTE*>(record.devmode);
           t.devmode.assign(at, at + dm->dmSize + dm->dmDriverExtra);
           reinterpret_cast<DEVMODEA*>(t.devmode.data())->dmCopies = 2;
         },
         [](FailedWritesSweep& t) {
           return !t.devmode.empty() &&
                  qvPAPI_SetDevmodeInfo(t.h, reinterpret_cast<const DEVMODEA*>(t.devmode.data())) == 1;
         }},
        {"qvPAPI_SetFormEX2", {},
         [](FailedWritesSweep&) { return qvPAPI_SetFormEX2("Model", 0, 2970, 2100, "Wide", 1, 1) == 1; }},
        {"qvPAPI_SetFormEX", {},
         [](FailedWritesSweep& t) {
           // Numbered user papers are 1 to 20; the OEM classes keep theirs at 100.
           return qvPAPI_SetFormEX("Model", 0, t.kind == 300 ? 100 : 3, 2970, 2100, "Paper", 1) == 1;
         }},
        {"qvPAPI_SetForm", {}, [](FailedWritesSweep& t) { return qvPAPI_SetForm(t.h, 3, 2000, 2000) == 1; }},
        {"qvPAPI_DeleteForm", [](FailedWritesSweep&) { qvPAPI_SetFormEX2("Model", 0, 2970, 2100, "Wide", 1, 1); },
         [](FailedWritesSweep&) { return qvPAPI_DeleteForm("Model", 0, "Wide", 1) == 1; }},
        {"qvPAPI_SetJobOwner",
         [](FailedWritesSweep& t) {
           // A mode that carries a name, where the class has one (the newer drivers' 7, the older drivers' 2
           // and 5), set with another name first, so that the call changes the name.
           char name[64] = {};
           if (!qvPAPI_GetJobOwner("Model", &t.mode, name, 0)) t.mode = 1;
           for (int mode : {7, 2, 5})
             if (qvPAPI_SetJobOwner("Model", mode, "Before", 0) == 1) {
               t.mode = mode;
               break;
             }
         },
         [](FailedWritesSweep& t) { return qvPAPI_SetJobOwner("Model", t.mode, "Owner", 0) == 1; }},
        {"qvPAPI_SetUserNameAuthority", {},
         [](FailedWritesSweep&) { return qvPAPI_SetUserNameAuthority("Model", 1, 0) == 1; }},
        {"qvPAPI_SetPaperMargin", {},
         [](FailedWritesSweep& t) { return qvPAPI_SetPaperMargin(t.h, "10,20,30,40,A4") == 1; }},
        {"qvPAPI_DeletePaperMargin", [](FailedWritesSweep& t) { qvPAPI_SetPaperMargin(t.h, "10,20,30,40,A4"); },
         [](FailedWritesSweep& t) { return qvPAPI_DeletePaperMargin(t.h, "A4") == 1; }},
        {"qvPAPI_SetNonDevInfo", {}, StoreNonDevice},
        {"qvPAPI_OperationNonDevInfo", [](FailedWritesSweep& t) { StoreNonDevice(t); },
         [](FailedWritesSweep& t) { return qvPAPI_OperationNonDevInfo(t.h, 0, 3) == 1; }},
        {"qvPAPI_DeleteNonDevFile", [](FailedWritesSweep& t) { StoreNonDevice(t); },
         [](FailedWritesSweep& t) { return qvPAPI_DeleteNonDevFile(t.h) == 1; }},
        {"qvPAPI_SetRegistryDataInfo",
         [](FailedWritesSweep& t) {
           DWORD size = 0;
           qvPAPI_GetRegistryDataInfo(t.h, &t.block, &size, 1);
         },
         [](FailedWritesSweep& t) { return t.block && qvPAPI_SetRegistryDataInfo(t.h, t.block, 1) == 1; }},
        {"qvPAPI_SetHeaderFooter", [](FailedWritesSweep& t) { qvPAPI_GetHeaderFooter(t.h, t.record); },
         [](FailedWritesSweep& t) { return qvPAPI_SetHeaderFooter(t.h, t.record) == 1; }},
        {"qvPAPI_CreateDC", {}, [](FailedWritesSweep& t) { return (t.dc = qvPAPI_CreateDC(t.h)) != nullptr; }},
        {"qvPAPI_ResetDC", [](FailedWritesSweep& t) { t.dc = qvPAPI_CreateDC(t.h); },
         [](FailedWritesSweep& t) { return t.dc && qvPAPI_ResetDC(t.h, t.dc) == 1; }},
        {"qvPAPI_DeleteDCNonDevFile", [](FailedWritesSweep& t) { t.dc = qvPAPI_CreateDC(t.h); },
         [](FailedWritesSweep& t) {
           const bool ok = t.dc && qvPAPI_DeleteDCNonDevFile(t.h, t.dc, 1) == 1;
           if (ok && t.h->kind == 2) t.dc = nullptr;  // other kinds answer 1 and keep it
           return ok;
         }},
        {"qvPAPI_DeleteFaxAddressInfo", {},
         [](FailedWritesSweep& t) { return qvPAPI_DeleteFaxAddressInfo(t.h) == 1; }},
        {"qvPAPI_SetFaxShowDialog", {}, [](FailedWritesSweep& t) { return qvPAPI_SetFaxShowDialog(t.h, 1) == 1; }},
    };
    return all;
  }

  // Per export: the class x kind runs that reached the store (answered success with a store write), those a
  // row names (reaching nothing; "open" those whose rule is not traced yet), the refused ones among them, and
  // the failing writes swept.
  struct Count {
    int reached = 0, named = 0, open = 0, refused = 0, writes = 0;
  };

  void SweepFamily() {
    UseStoredItems();
    int classes = 0;
    std::map<std::string, Count> counts;
    std::string report;
    for (const RegisteredClass& c : ClassesOf(GetParam())) {
      if (!InstallClass(c)) continue;
      ++classes;
      // Inside the supported window, so the exports that ask for it run.
      const ScopedSupportedDriver supported(c.registration.productName);
      AddRegistryData();
      const bool settled = StartSettled(c, 8, AddExportItems) == 1;
      const ClassFacts facts = Facts(c);
      // The start, settled by the class's own device update: a refusal needs its row too.
      const Unreached* settleRow = RowFor(kSettle, facts);
      if (std::getenv("LMD_SWEEP_CASES"))
        std::printf("case %s %s %ld %ld %s: %s\n", c.Label().c_str(), c.family.c_str(), static_cast<long>(facts.type),
                    static_cast<long>(facts.detail), kSettle, settled ? "reached" : "refused");
      if (!settled && !settleRow) report += c.Label() + ": the device update refuses the start, and no row names why\n";
      if (settled && settleRow) report += c.Label() + ": the device update takes the start, yet a row says: " + settleRow->rule + "\n";
      kind = c.registration.kind;
      int reachedHere = 0;
      for (const Export& e : Exports()) {
        WriteSweep s;
        s.mayRefuse = true;
        s.before = [this, &e] {
          Open();
          if (e.steps) e.steps(*this);
        };
        s.call = [this, &e] { return e.call(*this); };
        s.after = [this] { Free(); };
        const auto r = SweepFailingWrites(s);
        Count& n = counts[e.name];
        const bool reached = !r.refused && r.writes > 0;
        const Unreached* row = RowFor(e.name, facts);
        n.reached += reached;
        reachedHere += reached;
        n.named += !reached && row;
        n.open += !reached && row && std::string_view(row->rule).starts_with("open:");
        n.refused += r.refused;
        n.writes += r.runs;
        if (std::getenv("LMD_SWEEP_CASES"))
          std::printf("case %s %s %ld %ld %s: %s\n", c.Label().c_str(), c.family.c_str(), static_cast<long>(facts.type),
                      static_cast<long>(facts.detail), e.name, reached ? "reached" : r.refused ? "refused" : "unwritten");
        for (const auto& f : r.faults) report += c.Label() + " " + e.name + ": " + f + "\n";
        if (!reached && !row)
          report += c.Label() + " " + e.name + ": " + (r.refused ? "refused" : "answered success without a store write") +
                    ", and no row names why\n";
        if (reached && row) report += c.Label() + " " + e.name + ": reached the store, yet a row says: " + row->rule + "\n";
      }
      std::printf("  %s (type %ld, detail %ld): %d of %zu exports reached\n", c.Label().c_str(),
                  static_cast<long>(facts.type), static_cast<long>(facts.detail), reachedHere, Exports().size());
    }
    Count all;
    for (const auto& [name, n] : counts) {
      std::printf("  %s: %d reached, %d named (%d open), %d refused, %d failing writes\n", name.c_str(), n.reached,
                  n.named, n.open, n.refused, n.writes);
      all.reached += n.reached;
      all.named += n.named;
      all.open += n.open;
      all.refused += n.refused;
      all.writes += n.writes;
    }
    std::printf("%s: %d classes, %zu exports, %d reached, %d named (%d open), %d refused, %d failing writes swept\n",
                GetParam().c_str(), classes, Exports().size(), all.reached, all.named, all.open, all.refused,
                all.writes);
    EXPECT_EQ(report, "");
    // Every guarded export of the sweep found its own failure row.
    EXPECT_EQ(ExportNamesWithoutRow(), std::vector<std::string>{});
  }

  // The class's driver type and type detail, from an object of the printer.
  ClassFacts Facts(const RegisteredClass& c) {
    ClassFacts f{c};
    if (Open()) {
      f.type = h->object->GetDriverType();
      f.detail = h->object->GetDriverTypeDetail();
    }
    Close();
    return f;
  }

  void Free() {
    if (info) qvPAPI_DestroyDevice(info);
    info = nullptr;
    if (dc && h) qvPAPI_DeleteDC(h, dc);
    dc = nullptr;
    if (block) GlobalFree(block);
    block = 0;
    devmode.clear();
    std::memset(record, 0, sizeof record);
    Close();
  }

  LONG kind = 0;  // the class's registration kind
  int mode = 0;   // the job owner's mode as read
  DeviceInfo* info = nullptr;
  HDC dc = nullptr;
  HGLOBAL block = 0;
  std::vector<BYTE> devmode;
  BYTE record[512] = {};
};

TEST_P(FailedWritesSweep, EveryClassOfTheFamily) { SweepFamily(); }

INSTANTIATE_TEST_SUITE_P(Families, FailedWritesSweep, ::testing::ValuesIn(EveryFamily()), FamilyName);

}  // namespace
}  // namespace modeltest
