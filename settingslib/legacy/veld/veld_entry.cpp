#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/win/errors.h"
#include "settingslib/catalogue/veld_drivers.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/veld/veld_family.h"

namespace {

struct ModelRow {
  std::string prefix;
  int16_t model;
};

// The product drivers in catalogue order, the form-overlay drivers, and the end row that every name matches.
const std::vector<ModelRow>& VeldDriverModelTable() {
  static const std::vector<ModelRow> rows = [] {
    std::vector<ModelRow> r;
    for (int i = 0; i < catalogue::kLayoutVeldPrint.count; ++i)
      r.push_back({catalogue::DriverName(catalogue::kLayoutVeldPrint, i), catalogue::kVeldPrintModelCodes[i]});
    for (int i = 0; i < catalogue::kLayoutVeldFax.count; ++i)
      r.push_back({catalogue::DriverName(catalogue::kLayoutVeldFax, i), catalogue::kVeldFaxModelCodes[i]});
    for (auto name : catalogue::kVeldFormOverlayDrivers)
      r.push_back({std::string(name), catalogue::kVeldFormOverlayModel});
    r.push_back({"", 0});
    return r;
  }();
  return rows;
}

void Put16(BYTE* record, size_t at, int16_t value) { std::memcpy(record + at, &value, 2); }

}  // namespace

int16_t FindVeldModelByDriverName(const char* driverName) {
  if (!driverName) return 0;
  for (const auto& row : VeldDriverModelTable())
    if (std::strncmp(driverName, row.prefix.c_str(), row.prefix.size()) == 0) return row.model;
  return 0;
}

HGLOBAL MakeDefaultVeldPrinterData(int16_t model, DWORD logFlags, BYTE** record) {
  HGLOBAL memory = 0;
  auto* r = static_cast<BYTE*>(AllocGlobalBlock(&memory, static_cast<SIZE_T>(NT40GetPdRecordSizeVeld())));
  *record = r;
  if (!r) {
    ReportIf(logFlags, kLevelError, 4302);
    return 0;
  }
  // Every optional unit not installed, tray configuration 0.
  for (size_t at : {114, 122, 126, 128, 130, 134, 136, 138, 140, 142, 144, 166, 168, 170, 172}) Put16(r, at, 1);
  for (size_t at : {152, 160, 162}) Put16(r, at, 2);
  const bool mailbox = (model >= 6 && model <= 13) || (model >= 18 && model <= 20);
  Put16(r, 118, mailbox ? 1 : 0);
  const bool disk = (model >= 6 && model <= 8) || (model >= 10 && model <= 12);
  Put16(r, 164, disk ? 0 : 1);
  return memory;
}

int NT40GetDeviceOptionsVeld(HANDLE printer, LegacyPrinterHandle* handle) {
  auto* block = reinterpret_cast<VeldDeviceOptionsNt*>(handle->entry->optionBlock);
  const DWORD flags = handle->logFlags;
  if (!CheckDevmodeHoldsLayoutVeld(handle, true)) return 0;
  const int16_t model = FindVeldModelByDriverName(handle->driverName);

  HGLOBAL memory = 0;
  BYTE* record = nullptr;
  DWORD type = 0, size = 0, needed = 0;
  if (GetPrinterDataA(printer, "PrinterDataSize", &type, reinterpret_cast<BYTE*>(&size), sizeof(size),
                      &needed) == ERROR_SUCCESS &&
      needed == sizeof(size) && size != 0 && size == static_cast<DWORD>(NT40GetPdRecordSizeVeld())) {
    // Every reader of the record relies on the layout's size: a record of another size is no record.
    record = static_cast<BYTE*>(AllocGlobalBlock(&memory, size));
    if (record && (GetPrinterDataA(printer, "PrinterData", &type, record, size, &needed) != ERROR_SUCCESS ||
                   needed != size)) {
      FreeGlobalBlock(memory);
      memory = 0;
      record = nullptr;
    }
  }
  if (!record) {
    memory = MakeDefaultVeldPrinterData(model, flags, &record);
    if (!memory) return 0;
  }

  block->model = model;
  if (model == 0) {
    FreeGlobalBlock(memory);
    ReportIf(flags, kLevelError, 4321);
    SetLibraryLastError(ERROR_INVALID_PRINTER_NAME);
    return 0;
  }
  if (block->printerDataMemory) FreeGlobalBlock(block->printerDataMemory);
  block->printerDataMemory = memory;
  block->printerData = record;
  block->printerDataSize = static_cast<DWORD>(NT40GetPdRecordSizeVeld());
  return 1;
}

const BYTE* VeldPdFieldIn(const BYTE* record, size_t size, BYTE* (*field)(void*), size_t bytes) {
  if (!record || !field) return nullptr;
  const BYTE* at = field(const_cast<BYTE*>(record));
  // A field the layout lacks is the accessor's sink (it answers the same without a record).
  if (!at || field(nullptr) == at) return at;
  if (at < record || static_cast<size_t>(at - record) > size || size - static_cast<size_t>(at - record) < bytes)
    return nullptr;
  return at;
}

const BYTE* VeldPdField(const VeldDeviceOptionsNt* block, BYTE* (*field)(void*), size_t bytes) {
  return block ? VeldPdFieldIn(block->printerData, block->printerDataSize, field, bytes) : nullptr;
}

int NT40CheckDevmodeVeld(const BYTE* devmode, DWORD logFlags) {
  const auto* dm = reinterpret_cast<const DEVMODEA*>(devmode);
  const WORD version = dm->dmDriverVersion;
  if (version <= 0x401) {
    if (logFlags & kLogTrace) {
      char line[40];
      std::snprintf(line, sizeof line, "dmDriverVersion = %x", version);
      ReportTraceText(logFlags, AnsiText(line));
    }
    ReportIf(logFlags, kLevelError, 4304);
    SetLibraryLastError(ERROR_INVALID_PRINTER_NAME);
    return 0;
  }
  if (dm->dmDriverExtra >= 4 && std::memcmp(devmode + dm->dmSize, "VLDX", 4) == 0) return 1;
  ReportIf(logFlags, kLevelError, 4305);
  SetLibraryLastError(ERROR_INVALID_PRINTER_NAME);
  return 0;
}

int CheckDevmodeHoldsLayoutVeld(const LegacyPrinterHandle* handle, bool nt) {
  // The creation took the device mode only when its buffer holds dmSize + dmDriverExtra bytes.
  const auto* dm = reinterpret_cast<const DEVMODEA*>(handle->workDevmode);
  const size_t whole = dm ? static_cast<size_t>(dm->dmSize) + dm->dmDriverExtra : 0;
  const size_t needed = dm ? (nt ? static_cast<size_t>(dm->dmSize) + static_cast<size_t>(NT40GetDmPrivateSizeVeld())
                                 : static_cast<size_t>(W95GetDmTotalSizeVeld()))
                           : 1;
  if (dm && whole >= needed && whole >= sizeof(DEVMODEA)) return 1;
  ReportIf(handle->logFlags, kLevelError, 4305);
  SetLibraryLastError(ERROR_INVALID_PRINTER_NAME);
  return 0;
}

int Win95CheckDevmodeVeld(const BYTE* devmode, DWORD logFlags) {
  const WORD version = reinterpret_cast<const DEVMODEA*>(devmode)->dmDriverVersion;
  if (version == 100 || version == 256 || version >= 500) return 1;
  ReportIf(logFlags, kLevelError, 4304);
  SetLibraryLastError(ERROR_INVALID_PRINTER_NAME);
  return 0;
}
