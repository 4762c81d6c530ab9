// Every registered class, on each system kind it serves, through the exports that write stored data: each run
// once to count its writes, then once per write with that write failing. A failed answer leaves the stored
// state (registry, spooler forms, printer data, device modes, machine files) as it was; a success answer
// means every write was made. An export a class does not offer must refuse without storing anything. The
// driver's items are stored items (ModelTest::UseStoredItems), so their saves are store writes too; they start
// filled and settled, so that most exports store on most classes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/testing/store_snapshot.h"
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

// A case that reaches no store, what it does instead, and the rule that keeps it from the store: the export,
// the classes it holds for, and the rule. Classes, any of blank-separated tokens: "*" every class; "fax" or
// "printer" by driver type, "type=<n>" one type; "detail<1000" or "detail>1000" by type detail; "9x" the
// Windows 9x kind; "family:<name>"; a class name or label. The first row of the export whose classes match
// names the case; a named case that reaches the store fails the sweep, as does one that does otherwise than
// its row says, and a case that reaches nothing and that no row names. A "*" row never names a refusal.
// The row name of the start's settling by the class's device update.
constexpr char kSettle[] = "the device update over the start";

// What a case that reaches no store does: refused (answers failure), answers success without a store write,
// or answers success with store writes that do not hold the change the case makes.
enum class Does { kRefused, kUnwritten, kUnchanged };
constexpr const char* kDoesNames[] = {"refused", "answers success without a store write",
                                      "answers success without storing the change"};
constexpr Does R = Does::kRefused, U = Does::kUnwritten, C = Does::kUnchanged;

struct Unreached {
  const char* exportName;
  const char* classes;
  Does does;
  const char* rule;
};

// The rules the round trip names for the same refusals.
constexpr const char* kTrayModuleFinisher =
    "DEVCSR_TRAYMODULEtoFINISHER: the finishers of kinds 7 and 3 need the tray module, and the family's start "
    "holds finisher kind 7 (807) without it (805 0), so the device update refuses the start";
constexpr const char* kRZ9xRecord =
    "the device update writes no text of the record (the owner name among them), and on the 9x family not the "
    "NT family's fixed tray items (626, 629, 632, 636): the record as created changes nothing stored";
constexpr const char* kRZNtRecord =
    "the device update writes no text of the record (the owner name among them); on the NT family it writes its "
    "fixed tray items, which the start leaves (13 to 626, 629 and, but on RZ2410, 632; 67537 to 636)";

const std::vector<Unreached>& UnreachedRows() {
  static const std::vector<Unreached> rows = {
      // The OEM classes (type 300) and the wide-format class (type 400) are on the printer object's base,
      // which answers 0 for what they do not keep.
      {"qvPAPI_SetRegistryDataInfo", "type=300 type=400", R, "the per-user registry data belongs to the types 100 to 102"},
      {"qvPAPI_SetFormEX", "type=400", R, "the export serves the types 1, 2, 100 to 102, 200 and 300 only"},
      {"qvPAPI_DeleteNonDevFile", "type=400", R, "the base keeps no work files: its deletes answer 0"},
      {"qvPAPI_SetPaperMargin", "type=300 type=400", R, "these classes accept no margins: the base's paper check answers 0"},
      {"qvPAPI_SetNonDevInfo", "type=300 type=400", R, "these classes keep no non-device block: the base answers 0"},
      {"qvPAPI_OperationNonDevInfo", "type=300 type=400", R, "these classes keep no non-device block: the base answers 0"},
      {"qvPAPI_SetHeaderFooter", "type=300", R, "the OEM classes keep no header and footer: the base answers 0"},
      {"qvPAPI_SetJobOwner", "type=300", R, "the OEM classes keep no job owner: they answer 0"},
      {"qvPAPI_SetDefaultDevice",
       "CQvDvmdRZ1170N CQvDvmdRZ1170NTMB CQvDvmdRZ1340N CQvDvmdRZ1420N CQvDvmdRZ1610N CQvDvmdRZ1630N CQvDvmdRZ1640N "
       "CQvDvmdRZ1910N CQvDvmdRZ1910NTMB CQvDvmdRZ2070N CQvDvmdRZ2790N CQvDvmdRZ4020C CQvDvmdRZ4190C",
       U, "the OEM base class takes no device record: it stores the settings as they are, unchanged"},
      {"qvPAPI_SetDefaultDevice", "CQvDvmdRZ2380_9x CQvDvmdRZ2410_9x CQvDvmdRZ3150_9x", U, kRZ9xRecord},
      {"qvPAPI_SetDefaultDevice", "CQvDvmdRZ2380_NT CQvDvmdRZ2410_NT CQvDvmdRZ3150_NT", C, kRZNtRecord},
      {"qvPAPI_SetFormEX", "CQvDvmdRZ4020C", R, "the class keeps one user paper, number 1: the OEM papers' 100 is refused"},
      {"qvPAPI_SetFormEX", "CQvDvmdRZ4190C", R,
       "the class keeps user papers 1 to 3, 200 and 201: the OEM papers' 100 is refused"},
      {"qvPAPI_SetFormEX", "CQvDvmdRZ2460WRSL_NT", R,
       "the OEM base holds no user-paper bounds for the model (4104): every paper is refused"},
      // Starts and records of the newer drivers.
      {kSettle, "CQvDdmOrbaldi2_QK47 CQvDdmOrbaldi2_PL2_QK47", R, kTrayModuleFinisher},
      {"qvPAPI_SetDefaultDevice", "CQvDdmOrbaldi2_QK47 CQvDdmOrbaldi2_PL2_QK47", R, kTrayModuleFinisher},
      {"qvPAPI_SetDefaultDevice", "CQvDdmBaseVariant1", R,
       "the class has no device update of its own (CDrvQvBase::SetDeviceInfo only logs and answers 0): every record "
       "is refused"},
      {"qvPAPI_SetPaperMargin", "CQvDdmBaseVariant1", R, "no converter of the class takes the paper A4"},
      {"qvPAPI_DeletePaperMargin", "CQvDdmBaseVariant1", R,
       "no converter of the class takes the paper A4: its margins are neither set nor removed"},
      {"qvPAPI_SetHeaderFooter", "CQvDvmdParvenke", R,
       "the start items hold the header and footer position 303 at 0, which the record reads as position 0 (the "
       "class maps 257, 259, 769 and 771 to 1 to 4) and the class's setter refuses"},
      // What belongs to other drivers.
      {"qvPAPI_SetFormEX", "detail>1000", R, "the drivers of type detail above 1000 keep named papers only"},
      {"qvPAPI_SetFormEX2", "detail<1000", R, "named papers belong to the drivers of type detail 1000 and above"},
      {"qvPAPI_DeleteForm", "detail<1000", R, "named papers belong to the drivers of type detail 1000 and above"},
      {"qvPAPI_SetFormEX2", "9x", U, "on Windows 9x a named paper makes no spooler form, and nothing else changes"},
      {"qvPAPI_DeleteForm", "9x", R, "on Windows 9x there is no spooler form of the paper to delete"},
      {"qvPAPI_DeletePaperMargin", "detail<1000", R, "margins are removed on the drivers of type detail 1000 and above only"},
      {"qvPAPI_SetRegistryDataInfo", "detail>1000", R, "the per-user registry data belongs to the drivers of type detail below 1000"},
      {"qvPAPI_DeleteFaxAddressInfo", "printer", R, "the fax book belongs to the fax drivers; a printer driver answers 0"},
      {"qvPAPI_SetNonDevInfo", "detail>1000", R,
       "the block goes to the property file its item names, and the start names none: the export answers -1"},
      // What changes the handle only: its settings reach the store with SetDefaultPrinter, whose failing
      // writes the first case sweeps.
      {"qvPAPI_SetDevmodeInfo", "*", U, "a device mode given to the handle changes the handle's settings only"},
      {"qvPAPI_SetPaperMargin", "*", U, "margins are set in the handle's settings, which SetDefaultPrinter stores"},
      {"qvPAPI_DeletePaperMargin", "*", U, "a margin is removed from the handle's settings, which SetDefaultPrinter stores"},
      {"qvPAPI_SetHeaderFooter", "*", U, "the header and footer are set in the handle's settings, which SetDefaultPrinter stores"},
      {"qvPAPI_OperationNonDevInfo", "*", U, "discarding the block removes the handle's work files only"},
      {"qvPAPI_DeleteNonDevFile", "*", U, "removes the handle's work files only"},
      {"qvPAPI_CreateDC", "type=300 type=400", U, "the printer object's base makes the context without work files"},
      {"qvPAPI_ResetDC", "*", U, "hands the handle's settings to the device context without storing them"},
      {"qvPAPI_DeleteDCNonDevFile", "*", U, "deletes the device context and the handle's work files only"},
      {"qvPAPI_SetFaxShowDialog", "*", U, "sets the handle's dialog flag only (a printer driver's answers 1 and does nothing)"},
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

// ---- what the store holds after a case

// The stored state a case's change is told from: the items.
struct Before {
  ItemMap items;
};

// The copies as stored: the copies item (12), or the spooler's default device mode.
bool CopiesStored(LONG n) {
  if (Int(12) == n) return true;
  HANDLE p = nullptr;
  if (!OpenPrinterA(const_cast<char*>("Model"), &p, nullptr)) return false;
  DWORD need = 0;
  GetPrinterA(p, 2, nullptr, 0, &need);
  std::vector<BYTE> info(need + 1);
  bool held = false;
  if (need && GetPrinterA(p, 2, info.data(), need, &need))
    if (const DEVMODEA* dm = reinterpret_cast<const PRINTER_INFO_2A*>(info.data())->pDevMode) held = dm->dmCopies == n;
  ClosePrinter(p);
  return held;
}

// A stored text item holding `text`.
bool TextStored(const std::string& text) {
  for (const auto& [id, item] : Items())
    if ((item.valueClass == kDdmClassText || item.valueClass == kDdmClassWriteOnlyText) &&
        std::string(reinterpret_cast<const char*>(item.bytes.data()),
                    strnlen(reinterpret_cast<const char*>(item.bytes.data()), item.bytes.size())) == text)
      return true;
  return false;
}

// An integer item that holds `value` now and did not before.
bool IntNewlyStored(const ItemMap& before, LONG value) {
  for (const auto& [id, item] : Items()) {
    if (item.valueClass != kDdmClassInt || item.bytes.size() < 4) continue;
    LONG v = 0;
    std::memcpy(&v, item.bytes.data(), 4);
    auto was = before.find(id);
    if (v == value && (was == before.end() || was->second.bytes != item.bytes)) return true;
  }
  return false;
}

// The spooler's form of printer "Model" of that name: {width, length} in 0.001 mm.
std::optional<std::pair<LONG, LONG>> SpoolerForm(const std::u16string& name) {
  HANDLE p = nullptr;
  if (!OpenPrinterW(u"Model", &p, nullptr)) return std::nullopt;
  BYTE buffer[512] = {};
  DWORD needed = 0;
  std::optional<std::pair<LONG, LONG>> out;
  if (GetFormW(p, const_cast<char16_t*>(name.c_str()), 1, buffer, sizeof buffer, &needed)) {
    const SIZEL size = reinterpret_cast<const FORM_INFO_1W*>(buffer)->Size;
    out = std::pair<LONG, LONG>{size.cx, size.cy};
  }
  ClosePrinter(p);
  return out;
}

// The job owner's name as a client reads it back.
bool JobOwnerStored(const std::string& name) {
  int mode = 0;
  char text[64] = {};
  return qvPAPI_GetJobOwner("Model", &mode, text, 0) == 1 && name == text;
}

// The paper code of the stored margin (AddRegistryData's, paper 9) under either brand's base, or -1.
int RegistryMarginCode() {
  for (const char* base : {"Software\\Halvern Pellago\\QV Printer Driver Data\\1234\\Paper Margin",
                           "Software\\Zorvek\\Zorvek Printer Driver Data\\1234\\Paper Margin"}) {
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, base, 0, KEY_READ, &k) != ERROR_SUCCESS) continue;
    BYTE margin[64] = {};
    DWORD size = sizeof margin;
    const bool got = RegQueryValueExA(k, "9", nullptr, nullptr, margin, &size) == ERROR_SUCCESS && size;
    RegCloseKey(k);
    if (got && margin[0] != 9) return margin[0];
  }
  return -1;
}

// The fax book stored empty.
bool BookStoredEmpty() {
  const ItemMap& items = Items();
  auto it = items.find(0xCF02);
  return it != items.end() && std::all_of(it->second.bytes.begin(), it->second.bytes.end(), [](BYTE b) { return b == 0; });
}

class FailedWritesSweep : public EveryClassTest {
 protected:
  // One export on a fresh handle or device record of the printer, the items at their start each run.
  struct Export {
    const char* name;
    std::function<void(FailedWritesSweep&)> steps;  // before the call, on the open handle
    std::function<bool(FailedWritesSweep&)> call;
    // The change the case makes, held by the store after a call in which no write failed (given the items
    // stored before the call).
    std::function<bool(FailedWritesSweep&, const Before&)> stored = {};
    // An export no model class offers: every class must refuse it, storing nothing; why.
    const char* refusedBy = nullptr;
  };

  // A work file the handle names (the job's non-device file 374, the one-time file 375) is in place.
  static bool WorkFileMade(FailedWritesSweep& t, const Before&) {
    for (DWORD id : {374u, 375u}) {
      const std::string path = t.WorkingText(id);
      std::error_code ec;
      if (!path.empty() && path != "<none>" && std::filesystem::is_regular_file(path, ec)) return true;
    }
    return false;
  }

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
         [](FailedWritesSweep& t) { return qvPAPI_SetDefaultPrinter(t.h, 0) == 1; },
         [](FailedWritesSweep&, const Before&) { return CopiesStored(2); }},
        {"qvPAPI_ResetDefaultPrinter",
         [](FailedWritesSweep& t) {
           qvPAPI_SetEX(t.h, "Copies:2");
           qvPAPI_SetDefaultPrinter(t.h, 0);
         },
         [](FailedWritesSweep& t) { return qvPAPI_ResetDefaultPrinter(t.h) == 1; },
         [](FailedWritesSweep&, const Before&) { return !CopiesStored(2); }},
        {"qvPAPI_SetDefaultDevice",
         [](FailedWritesSweep& t) {
           // The record as the class makes it, with another job owner name (the items hold "t1025xxx").
           if ((t.info = qvPAPI_CreateDevice("Model", 0))) std::strcpy(t.info->jobOwnerName, "Sweep");
         },
         [](FailedWritesSweep& t) { return t.info && qvPAPI_SetDefaultDevice(t.info) == 1; },
         [](FailedWritesSweep&, const Before&) { return TextStored("Sweep"); }},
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
         },
         [](FailedWritesSweep&, const Before&) { return CopiesStored(2); }},
        {"qvPAPI_SetFormEX2", {},
         [](FailedWritesSweep&) { return qvPAPI_SetFormEX2("Model", 0, 2970, 2100, "Wide", 1, 1) == 1; },
         [](FailedWritesSweep&, const Before&) { return SpoolerForm(u"Wide") == std::pair<LONG, LONG>{210000, 297000}; }},
        {"qvPAPI_SetFormEX", {},
         [](FailedWritesSweep& t) {
           // Numbered user papers are 1 to 20; the OEM classes keep theirs at 100.
           return qvPAPI_SetFormEX("Model", 0, t.kind == 300 ? 100 : 3, 2970, 2100, "Paper", 1) == 1;
         },
         // The paper's long edge in an item, or its spooler form.
         [](FailedWritesSweep&, const Before& before) {
           return IntNewlyStored(before.items, 2970) || SpoolerForm(UserPaperName(3)) == std::pair<LONG, LONG>{210000, 297000} ||
                  SpoolerForm(UserPaperName(100)) == std::pair<LONG, LONG>{210000, 297000};
         }},
        {"qvPAPI_SetForm", {}, [](FailedWritesSweep& t) { return qvPAPI_SetForm(t.h, 3, 2000, 2000) == 1; }, {},
         "a numbered paper is set through a legacy driver's handle only; a model class's is refused"},
        {"qvPAPI_DeleteForm", [](FailedWritesSweep&) { qvPAPI_SetFormEX2("Model", 0, 2970, 2100, "Wide", 1, 1); },
         [](FailedWritesSweep&) { return qvPAPI_DeleteForm("Model", 0, "Wide", 1) == 1; },
         [](FailedWritesSweep&, const Before&) { return !SpoolerForm(u"Wide"); }},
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
         [](FailedWritesSweep& t) { return qvPAPI_SetJobOwner("Model", t.mode, "Owner", 0) == 1; },
         [](FailedWritesSweep&, const Before&) { return JobOwnerStored("Owner"); }},
        {"qvPAPI_SetUserNameAuthority", {},
         [](FailedWritesSweep&) { return qvPAPI_SetUserNameAuthority("Model", 1, 0) == 1; }, {},
         "the user-name authority belongs to the legacy VELD drivers (types 1 and 2)"},
        {"qvPAPI_SetPaperMargin", {},
         [](FailedWritesSweep& t) { return qvPAPI_SetPaperMargin(t.h, "10,20,30,40,A4") == 1; }},
        {"qvPAPI_DeletePaperMargin", [](FailedWritesSweep& t) { qvPAPI_SetPaperMargin(t.h, "10,20,30,40,A4"); },
         [](FailedWritesSweep& t) { return qvPAPI_DeletePaperMargin(t.h, "A4") == 1; }},
        {"qvPAPI_SetNonDevInfo", {}, StoreNonDevice, WorkFileMade},
        {"qvPAPI_OperationNonDevInfo", [](FailedWritesSweep& t) { StoreNonDevice(t); },
         [](FailedWritesSweep& t) { return qvPAPI_OperationNonDevInfo(t.h, 0, 3) == 1; }},
        {"qvPAPI_DeleteNonDevFile", [](FailedWritesSweep& t) { StoreNonDevice(t); },
         [](FailedWritesSweep& t) { return qvPAPI_DeleteNonDevFile(t.h) == 1; }},
        {"qvPAPI_SetRegistryDataInfo",
         [](FailedWritesSweep& t) {
           DWORD size = 0;
           qvPAPI_GetRegistryDataInfo(t.h, &t.block, &size, 1);
           // The first value's first byte moved by one (the stored margin's paper code 9).
           if (BYTE* p = t.block ? static_cast<BYTE*>(GlobalLock(t.block)) : nullptr) {
             const SIZE_T n = GlobalSize(t.block);
             DWORD count = 0, dataAt = 0, dataSize = 0;
             if (n >= 8 + 24) {
               std::memcpy(&count, p + 4, 4);
               std::memcpy(&dataAt, p + 8 + 16, 4);
               std::memcpy(&dataSize, p + 8 + 20, 4);
               if (count && dataSize && 8 + dataAt < n) ++p[8 + dataAt];
             }
             GlobalUnlock(t.block);
           }
         },
         [](FailedWritesSweep& t) { return t.block && qvPAPI_SetRegistryDataInfo(t.h, t.block, 1) == 1; },
         [](FailedWritesSweep&, const Before&) { return RegistryMarginCode() == 10; }},
        {"qvPAPI_SetHeaderFooter", [](FailedWritesSweep& t) { qvPAPI_GetHeaderFooter(t.h, t.record); },
         [](FailedWritesSweep& t) { return qvPAPI_SetHeaderFooter(t.h, t.record) == 1; }},
        {"qvPAPI_CreateDC", {}, [](FailedWritesSweep& t) { return (t.dc = qvPAPI_CreateDC(t.h)) != nullptr; },
         WorkFileMade},
        {"qvPAPI_ResetDC", [](FailedWritesSweep& t) { t.dc = qvPAPI_CreateDC(t.h); },
         [](FailedWritesSweep& t) { return t.dc && qvPAPI_ResetDC(t.h, t.dc) == 1; }},
        {"qvPAPI_DeleteDCNonDevFile", [](FailedWritesSweep& t) { t.dc = qvPAPI_CreateDC(t.h); },
         [](FailedWritesSweep& t) {
           const bool ok = t.dc && qvPAPI_DeleteDCNonDevFile(t.h, t.dc, 1) == 1;
           if (ok && t.h->kind == 2) t.dc = nullptr;  // other kinds answer 1 and keep it
           return ok;
         }},
        {"qvPAPI_DeleteFaxAddressInfo", {},
         [](FailedWritesSweep& t) { return qvPAPI_DeleteFaxAddressInfo(t.h) == 1; },
         [](FailedWritesSweep&, const Before&) { return BookStoredEmpty(); }},
        {"qvPAPI_SetFaxShowDialog", {}, [](FailedWritesSweep& t) { return qvPAPI_SetFaxShowDialog(t.h, 1) == 1; }},
    };
    return all;
  }

  // Per export: the class x kind runs that reached the store (answered success with the case's change
  // stored), those a row names (reaching nothing) by what they do, those the export's refusal names, and the
  // failing writes swept.
  struct Count {
    int reached = 0, refused = 0, unwritten = 0, unchanged = 0, notOffered = 0, writes = 0;
  };

  // The rows that cannot hold: a "*" row that names a refusal, an export without a change to check that
  // some class may reach.
  static std::string RowFaults() {
    std::string out;
    for (const Unreached& r : UnreachedRows()) {
      std::istringstream tokens(r.classes);
      for (std::string token; tokens >> token;)
        if (token == "*" && r.does == Does::kRefused)
          out += std::string(r.exportName) + ": a \"*\" row names a refusal: " + r.rule + "\n";
    }
    for (const Export& e : Exports()) {
      const bool everyClass = std::any_of(UnreachedRows().begin(), UnreachedRows().end(), [&](const Unreached& r) {
        return std::string_view(e.name) == r.exportName && std::string_view(r.classes) == "*";
      });
      if (!e.stored && !e.refusedBy && !everyClass) out += std::string(e.name) + ": no change to check\n";
    }
    return out;
  }

  void SweepFamily() {
    UseStoredItems();
    EXPECT_EQ(RowFaults(), "");
    int classes = 0;
    std::map<std::string, Count> counts;
    std::string report;
    for (const RegisteredClass& c : ClassesOfShard(GetParam())) {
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
      if (!settled && settleRow && settleRow->does != Does::kRefused)
        report += c.Label() + ": the device update refuses the start, yet its row says otherwise: " + settleRow->rule + "\n";
      if (settled && settleRow) report += c.Label() + ": the device update takes the start, yet a row says: " + settleRow->rule + "\n";
      kind = c.registration.kind;
      int reachedHere = 0;
      for (const Export& e : Exports()) {
        WriteSweep s;
        s.mayRefuse = true;
        s.refuses = e.refusedBy != nullptr;
        // The counted run (the first) tells whether the store holds the case's change.
        int run = 0;
        bool held = false;
        Before before;
        s.before = [&] {
          Open();
          if (e.steps) e.steps(*this);
          if (run == 0 && e.stored) before.items = Items();
        };
        s.call = [&] {
          const bool ok = e.call(*this);
          if (run++ == 0) held = ok && e.stored && e.stored(*this, before);
          return ok;
        };
        s.after = [this] { Free(); };
        const auto r = SweepFailingWrites(s);
        Count& n = counts[e.name];
        const bool reached = !r.refused && r.writes > 0 && held;
        const Does does = r.refused ? Does::kRefused : r.writes == 0 ? Does::kUnwritten : Does::kUnchanged;
        const Unreached* row = e.refusedBy ? nullptr : RowFor(e.name, facts);
        n.reached += reached;
        reachedHere += reached;
        n.notOffered += e.refusedBy != nullptr;
        if (!reached && row) {
          n.refused += does == Does::kRefused;
          n.unwritten += does == Does::kUnwritten;
          n.unchanged += does == Does::kUnchanged;
        }
        n.writes += r.runs;
        const char* shown = reached ? "reached" : kDoesNames[static_cast<int>(does)];
        if (std::getenv("LMD_SWEEP_CASES"))
          std::printf("case %s %s %ld %ld %s: %s\n", c.Label().c_str(), c.family.c_str(), static_cast<long>(facts.type),
                      static_cast<long>(facts.detail), e.name, shown);
        for (const auto& f : r.faults) report += c.Label() + " " + e.name + ": " + f + "\n";
        if (e.refusedBy) continue;  // the sweep checked the refusal
        if (!reached && !row) report += c.Label() + " " + e.name + ": " + shown + ", and no row names why\n";
        if (!reached && row && row->does != does)
          report += c.Label() + " " + e.name + ": " + shown + ", yet its row says " +
                    kDoesNames[static_cast<int>(row->does)] + ": " + row->rule + "\n";
        if (reached && row) report += c.Label() + " " + e.name + ": reached the store, yet a row says: " + row->rule + "\n";
      }
      std::printf("  %s (type %ld, detail %ld): %d of %zu exports reached\n", c.Label().c_str(),
                  static_cast<long>(facts.type), static_cast<long>(facts.detail), reachedHere, Exports().size());
    }
    Count all;
    for (const auto& [name, n] : counts) {
      std::printf("  %s: %d reached; named: %d refused, %d without a write, %d without the change; %d refused as "
                  "offered to no model class; %d failing writes\n",
                  name.c_str(), n.reached, n.refused, n.unwritten, n.unchanged, n.notOffered, n.writes);
      all.reached += n.reached;
      all.refused += n.refused;
      all.unwritten += n.unwritten;
      all.unchanged += n.unchanged;
      all.notOffered += n.notOffered;
      all.writes += n.writes;
    }
    std::printf("%s: %d classes, %zu exports, %d reached; named: %d refused, %d without a write, %d without the "
                "change; %d not offered; %d failing writes swept\n",
                GetParam().c_str(), classes, Exports().size(), all.reached, all.refused, all.unwritten, all.unchanged,
                all.notOffered, all.writes);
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

// A family of more than four registrations is swept in parts of about four.
INSTANTIATE_TEST_SUITE_P(Families, FailedWritesSweep, ::testing::ValuesIn(FamilyShards(4)), FamilyName);

}  // namespace
}  // namespace modeltest
