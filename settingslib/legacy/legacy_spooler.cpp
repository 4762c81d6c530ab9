#include "settingslib/legacy/legacy_spooler.h"

#include <cstring>

SpoolerUserForm::SpoolerUserForm(const char* printerName, const std::string& name, LONG cx, LONG cy)
    : printer_(printerName ? printerName : ""), name_(name) {
  HANDLE printer = nullptr;
  if (!OpenPrinterA(printer_.data(), &printer, nullptr)) return;
  DWORD needed = 0;
  GetFormA(printer, name_.c_str(), 1, nullptr, 0, &needed);
  std::vector<BYTE> buffer(needed ? needed : 1);
  if (needed && GetFormA(printer, name_.c_str(), 1, buffer.data(), needed, &needed)) {
    existed_ = true;
    before_ = *reinterpret_cast<const FORM_INFO_1A*>(buffer.data());
    before_.pName = nullptr;
  }
  FORM_INFO_1A form{};
  form.Flags = FORM_USER;
  form.pName = name_.data();
  form.Size = {cx, cy};
  form.ImageableArea = {0, 0, cx, cy};
  // A form the spooler has already is set; a new one is added (one write either way).
  const BOOL added = !existed_ && AddFormA(printer, 1, reinterpret_cast<LPBYTE>(&form));
  const BOOL updated = !added && SetFormA(printer, name_.c_str(), 1, reinterpret_cast<LPBYTE>(&form));
  ClosePrinter(printer);
  stored_ = added || updated;
}

void SpoolerUserForm::Undo() {
  if (!stored_) return;
  HANDLE printer = nullptr;
  if (!OpenPrinterA(printer_.data(), &printer, nullptr)) return;
  if (existed_) {
    FORM_INFO_1A form = before_;
    form.pName = name_.data();
    SetFormA(printer, name_.c_str(), 1, reinterpret_cast<LPBYTE>(&form));
  } else {
    DeleteFormA(printer, name_.c_str());
  }
  ClosePrinter(printer);
  stored_ = false;
}

DefaultWrite StoreDevmodeAsPrinterDefault(const char* printerName, const DEVMODEA* devmode, HWND owner,
                                          std::vector<BYTE>* merged) {
  if (!printerName || !devmode) return DefaultWrite::kNotOpened;
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSA all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterA(const_cast<char*>(printerName), &printer, &all)) return DefaultWrite::kNotOpened;
  DefaultWrite result = DefaultWrite::kStored;
  DWORD needed = 0;
  GetPrinterA(printer, 2, nullptr, 0, &needed);
  std::vector<BYTE> record;
  try {
    record.assign(needed ? needed : 1, 0);
  } catch (...) {
    result = DefaultWrite::kNoMemory;
  }
  if (result == DefaultWrite::kStored && !GetPrinterA(printer, 2, record.data(), static_cast<DWORD>(record.size()), &needed))
    result = DefaultWrite::kNoRecord;
  if (result == DefaultWrite::kStored) {
    auto* info = reinterpret_cast<PRINTER_INFO_2A*>(record.data());
    if (!info->pDevMode ||
        DocumentPropertiesA(owner, printer, const_cast<char*>(printerName), info->pDevMode,
                            const_cast<DEVMODEA*>(devmode), DM_IN_BUFFER | DM_OUT_BUFFER) != IDOK) {
      result = DefaultWrite::kNotMerged;
    } else {
      if (merged) {
        const auto* d = reinterpret_cast<const BYTE*>(info->pDevMode);
        merged->assign(d, d + plat::DevmodeTotalSize(info->pDevMode));
      }
      info->pSecurityDescriptor = nullptr;
      if (!SetPrinterA(printer, 2, record.data(), 0)) result = DefaultWrite::kNotStored;
    }
  }
  ClosePrinter(printer);
  return result;
}
