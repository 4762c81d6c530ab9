/*
 * Tells the data manager where a numbered block of printer settings is kept. The two Locate
 * functions fill in a location record, either with the name of a plain printer-data value or with
 * a handler that is called later with an operation code: 0 sets the block size, 1 reads and 2
 * saves. The value handlers share AccessValueBlock, which adds a four-byte header to the bytes of
 * the value and opens the printer anew for each access. In the handlers and the Locate functions,
 * 0 means failure or an unknown request.
 */
#include "settingslib/layouts/win9x/locations_9x.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "settingslib/ddm/ddm_sys.h"
#include "settingslib/ddm/locations/ddm_locations.h"

namespace {

// Owns the handle for one scope and closes it on every return path. It cannot be copied, since two
// owners would close the same handle twice.
struct Printer {
  HANDLE h = nullptr;
  Printer(const std::string& name, DWORD access) : h(ddm::OpenPrinterAnsi(name, access, access != 0)) {}
  ~Printer() {
    if (h) ClosePrinter(h);
  }
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  explicit operator bool() const { return h != nullptr; }
};

void PutDword(DdmDataBlock* b, DWORD v) {
  if (b->buffer.size() >= 4) std::memcpy(b->buffer.data(), &v, 4);
}

// The printer-data blocks 39 to 42: a 32-bit header, then the value's bytes.
struct ValueBlock {
  const char* value;
  bool writable;
  // For a value of two bytes the header is 2 when this is set and 6 when it is not.
  bool headerIsDataLength;  // else the header holds the block size
};

int AccessValueBlock(const ValueBlock& v, int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (!l) return 0;
  if (op == 0) {
    // keyPath carries the printer's name here, not a registry path.
    Printer p(l->keyPath, 0);
    if (!p) return 0;
    std::vector<BYTE> data;
    DWORD type = 0;
    DWORD rc = ddm::GetPrinterDataAnsi(p.h, v.value, &type, data);
    // A value that cannot be read counts as empty, so the block is never smaller than its header;
    // two bytes of data give 6.
    l->size = static_cast<int>((rc == ERROR_SUCCESS ? data.size() : 0) + 4);
    return 1;
  }
  if (!b) return 0;
  // The smaller of the stated and the real size bounds every copy below.
  const DWORD size = std::min<DWORD>(b->size, static_cast<DWORD>(b->buffer.size()));
  if (size < 4) return 0;
  if (op == 1) {
    Printer p(l->keyPath, 0);
    if (!p) return 0;
    const DWORD dataLength = size - 4;
    // The header is written before the value is fetched, so it is in place even when the value is
    // missing, which still counts as success in most cases.
    PutDword(b, v.headerIsDataLength ? dataLength : size);
    std::vector<BYTE> data;
    DWORD type = 0;
    if (ddm::GetPrinterDataAnsi(p.h, v.value, &type, data) != ERROR_SUCCESS) return v.headerIsDataLength && dataLength == 0 ? 0 : 1;
    // A value longer than the block is cut to fit; a shorter one leaves the rest of the buffer as
    // it was.
    if (!data.empty()) std::memcpy(b->buffer.data() + 4, data.data(), std::min<size_t>(data.size(), dataLength));
    return 1;
  }
  if (op == 2) {
    // Saving a read-only value succeeds without opening the printer, so it does not spoil the save
    // of the others.
    if (!v.writable) return 1;
    Printer p(l->keyPath, PRINTER_ALL_ACCESS);
    if (!p) return 0;
    if (!v.headerIsDataLength) PutDword(b, size);
    // A save answers success only when every write was made.
    const BYTE zeros[4] = {0, 0, 0, 0};
    // Four zero bytes go in first. A block that is only a header leaves them as the value;
    // otherwise the data behind the header replaces them.
    if (ddm::SetPrinterDataAnsi(p.h, v.value, REG_BINARY, zeros, 4) != ERROR_SUCCESS) return 0;
    if (size <= 4) return 1;
    return ddm::SetPrinterDataAnsi(p.h, v.value, REG_BINARY, b->buffer.data() + 4, size - 4) == ERROR_SUCCESS;
  }
  return 0;
}

constexpr ValueBlock kFormHistory{"FormHistory", true, false};
constexpr ValueBlock kSubstTable{"SubstTable", false, false};
constexpr ValueBlock kOutputPaperTable{"OutputPaperTable", false, false};
constexpr ValueBlock kStampInfo{"STAMP_Info", true, true};

// A reader-writer receives only the operation, location and block, so each value needs its own
// function to supply its description.
int FormHistory(int op, DdmDataLocation* l, DdmDataBlock* b) { return AccessValueBlock(kFormHistory, op, l, b); }
int SubstTable(int op, DdmDataLocation* l, DdmDataBlock* b) { return AccessValueBlock(kSubstTable, op, l, b); }
int OutputPaperTable(int op, DdmDataLocation* l, DdmDataBlock* b) {
  return AccessValueBlock(kOutputPaperTable, op, l, b);
}
int StampInfo(int op, DdmDataLocation* l, DdmDataBlock* b) { return AccessValueBlock(kStampInfo, op, l, b); }

// Location 43: an 8-byte block that is never read or written.
int Placeholder(int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (!l) return 0;
  if (op == 0) {
    l->size = 8;
    return 1;
  }
  if (op == 1) {
    if (!b) return 0;
    PutDword(b, 8);
    return 1;
  }
  return op == 2 ? 1 : 0;
}

void PrinterDataValue(DdmDataLocation* l, const char* printer, const char* value, int saveCode) {
  l->kind = kDdmKindPrinterData;
  l->root = HKEY_LOCAL_MACHINE;
  l->keyPath = printer;
  l->valueName = value;
  l->saveCode = saveCode;
}

void Custom(DdmDataLocation* l, const char* printer, DdmLocationReaderWriter rw) {
  l->kind = kDdmKindCustom;
  l->root = HKEY_LOCAL_MACHINE;
  l->keyPath = printer;
  l->readerWriter = rw;
}

}  // namespace

// Only the number selects the result, and an unknown one leaves the record untouched. A null
// printer name is replaced by an empty string.
int LocateOemLanguageDriverData9x(const char* printerName, void*, void*, DWORD, DdmDataLocation* location) {
  if (!location) return 0;
  const char* printer = printerName ? printerName : "";
  switch (location->number) {
    case 37:
      PrinterDataValue(location, printer, "TRAVUSK_UIOpen", 4);
      return 1;
    case 38:
      PrinterDataValue(location, printer, "BinConfig", 3);
      return 1;
    case 39:
      Custom(location, printer, FormHistory);
      return 1;
    case 40:
      Custom(location, printer, SubstTable);
      return 1;
    case 41:
      Custom(location, printer, OutputPaperTable);
      return 1;
    case 42:
      Custom(location, printer, StampInfo);
      return 1;
    case 43:
      Custom(location, printer, Placeholder);
      return 1;
    case 51:
      PrinterDataValue(location, printer, "DEV_MPCOMPATIBLE", 4);
      return 1;
    default:
      return 0;
  }
}

int LocateZgbDriverData9x(const char* printerName, void* devmode, void* extra, DWORD, DdmDataLocation* location) {
  if (!location || location->number != 1) return 0;
  // The module lookup goes by the number in the record, so 1 is changed to 4 for the call and put
  // back afterwards, whether or not the call succeeded. The caller thus keeps its own numbering.
  location->number = 4;
  const int served = LocateModuleDriverData9x(printerName, devmode, extra, 0, location);
  location->number = 1;
  return served;
}
