// Every registered class, on each system kind it serves, through the exports that write stored data: each run
// once to count its writes, then once per write with that write failing. A failed answer leaves the stored
// state (registry, spooler forms, printer data, device modes, machine files) as it was; a success answer
// means every write was made. An export a class does not offer must refuse without storing anything. The
// driver's items are stored items (ModelTest::UseStoredItems), so their saves are store writes too; they start
// filled and settled, so that most exports store on most classes.
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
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

// Items the exports below read besides the device records' ones: the non-device data's version and the
// paths of its work files, an empty paper-margin list with its flags, the header/footer settings (switches
// off, positions 1, a text and a size), a fax book of one record, and every other setting below the device
// items at 0 (the paper converters ask for them).
void AddExportItems() {
  ItemBatch batch;
  SetInt(257, 0x5250);
  SetText(374, "");
  SetText(375, "");
  CMemoryItems::items[0xC001] = {kDdmClassBlock, {8, 0, 0, 0, 0, 0, 0, 0}};
  SetInt(387, 1);
  SetInt(0x2001, 1);
  for (DWORD id = 351; id <= 356; ++id) SetInt(id, 257);
  for (DWORD id = 464; id <= 469; ++id) SetInt(id, 0);
  SetText(358, "Head");
  SetInt(359, 10);
  SetInt(360, 0);
  SetInt(361, 0);
  SetInt(373, 0);
  std::vector<BYTE> book(50 * fax_record::kSize, 0);
  fax_record::SetText(book.data(), fax_record::kNumber, "0123456789");
  CMemoryItems::items[0xCF02] = {kDdmClassBlock, book};
  SetInt(380, 1);
  for (DWORD id = 1; id < 760; ++id)
    if (!CMemoryItems::items.count(id)) SetInt(id, 0);
}

// The printer's identifier and a stored paper margin of the per-user registry data, under both brands' bases.
void AddRegistryData() {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSA all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterA(const_cast<char*>("Model"), &p, &all));
  BYTE id[2] = {0x12, 0x34};
  SetPrinterDataA(p, const_cast<char*>("PRNID"), REG_BINARY, id, sizeof id);
  ClosePrinter(p);
  for (const char* base : {"Software\\Halvern Pellago\\QV Printer Driver Data\\1234\\Paper Margin",
                           "Software\\Zorvek\\Zorvek Printer Driver Data\\1234\\Paper Margin"}) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, base, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    BYTE margin[20] = {9};
    RegSetValueExA(k, "9", 0, REG_BINARY, margin, sizeof margin);
    RegCloseKey(k);
  }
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
        {"qvPAPI_SetDefaultDevice", [](FailedWritesSweep& t) { t.info = qvPAPI_CreateDevice("Model", 0); },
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
         [](FailedWritesSweep&) { return qvPAPI_SetFormEX("Model", 0, 4, 2970, 2100, "Wide", 1) == 1; }},
        {"qvPAPI_SetForm", {}, [](FailedWritesSweep& t) { return qvPAPI_SetForm(t.h, 3, 2000, 2000) == 1; }},
        {"qvPAPI_DeleteForm", [](FailedWritesSweep&) { qvPAPI_SetFormEX2("Model", 0, 2970, 2100, "Wide", 1, 1); },
         [](FailedWritesSweep&) { return qvPAPI_DeleteForm("Model", 0, "Wide", 1) == 1; }},
        {"qvPAPI_SetJobOwner", {}, [](FailedWritesSweep&) { return qvPAPI_SetJobOwner("Model", 1, "Owner", 0) == 1; }},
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

  // Per export: the class x kind runs that reached the store (answered success with a store write), answered
  // success without one, refused, and the failing writes swept.
  struct Count {
    int reached = 0, unwritten = 0, refused = 0, writes = 0;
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
      FillSettled(8);
      AddExportItems();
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
        (r.refused ? n.refused : r.writes ? n.reached : n.unwritten) += 1;
        n.writes += r.runs;
        for (const auto& f : r.faults) report += c.Label() + " " + e.name + ": " + f + "\n";
      }
    }
    Count all;
    for (const auto& [name, n] : counts) {
      std::printf("  %s: %d reached, %d without a write, %d refused, %d failing writes\n", name.c_str(), n.reached,
                  n.unwritten, n.refused, n.writes);
      all.reached += n.reached;
      all.unwritten += n.unwritten;
      all.refused += n.refused;
      all.writes += n.writes;
    }
    std::printf("%s: %d classes, %zu exports, %d reached, %d without a write, %d refused, %d failing writes swept\n",
                GetParam().c_str(), classes, Exports().size(), all.reached, all.unwritten, all.refused, all.writes);
    EXPECT_EQ(report, "");
    // Every guarded export of the sweep found its own failure row.
    EXPECT_EQ(ExportNamesWithoutRow(), std::vector<std::string>{});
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
