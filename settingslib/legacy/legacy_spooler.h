// What the legacy families change through the spooler: user forms beside the driver's stored papers, and a
// device mode made the printer's default.
#pragma once

#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/win/types.h"

// A user form of the spooler added, or updated when it exists (the two calls, in that order), with what was
// there before kept, so that a store the form belongs to that then fails can take it back.
class SpoolerUserForm {
 public:
  // Size and imageable area in thousandths of a millimetre.
  SpoolerUserForm(const char* printerName, const std::string& name, LONG cx, LONG cy);
  // The spooler took the form (one of the two calls succeeded).
  bool stored() const { return stored_; }
  // The earlier form back, or the new one removed.
  void Undo();

 private:
  std::string printer_, name_;
  bool stored_ = false;
  bool existed_ = false;
  FORM_INFO_1A before_{};
};

// Makes the device mode the printer's default: the printer's level-2 record, its device mode merged with
// `devmode` by DocumentProperties, stored with SetPrinter level 2. `merged` (may be null) gets the merged
// device mode. The answer says which step failed.
enum class DefaultWrite { kStored, kNotOpened, kNoMemory, kNoRecord, kNotMerged, kNotStored };
DefaultWrite StoreDevmodeAsPrinterDefault(const char* printerName, const DEVMODEA* devmode, HWND owner,
                                          std::vector<BYTE>* merged = nullptr);
