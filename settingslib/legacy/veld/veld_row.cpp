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
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/veld/veld_device_info.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld/veld_forms.h"
#include "settingslib/legacy/veld/veld_owner.h"
#include "settingslib/legacy/veld/veld_row.h"
#include "settingslib/legacy/veld/veld_setters.h"
#include "settingslib/legacy/veld/veld_slots.h"
#include "settingslib/legacy/veld/veld_status.h"
#include "settingslib/legacy/veld/veld_update.h"
#include "settingslib/legacy/veld_fax.h"

namespace {

// ---- the operation-record templates ----

// A keyword whose Windows 95 private field the layout map does not name: refused when it is set, so that no
// setting is accepted that the update of the device mode could not write.
template <const char16_t* Keyword>
int Unsupported95(PrnAPIEntry* entry, BYTE*, LONG, const char*) {
  ReportWarningText(entry ? entry->logFlags : 0, std::u16string(Keyword) + u":Not Supported", u"");
  SetLibraryLastError(ERROR_NOT_SUPPORTED);
  return 0;
}
constexpr char16_t kCollate[] = u"Collate", kUsuzumi[] = u"Usuzumi", kTtSubstitute[] = u"TT-Substitute",
                   kDocumentMonitor[] = u"DocumentMonitor", kJobId[] = u"JobID", kUserNameSize[] = u"UserNameSize",
                   kColorToBlack[] = u"ColorToBlack", kPageSave[] = u"PageSave", kTonerSave[] = u"TonerSave",
                   kMultiJobMode[] = u"MultiJobMode", kGrayMode[] = u"GrayMode", kYohakuLeft[] = u"Yohaku_left",
                   kYohakuRight[] = u"Yohaku_right", kYohakuTop[] = u"Yohaku_top",
                   kYohakuBottom[] = u"Yohaku_bottom", kHoseiV[] = u"HoseiV", kHoseiH[] = u"HoseiH";

// The slots both generations serve with the handler of their own generation.
#define VELD_BOTH(slot, keyword) {slot, &NT40Set##keyword##Veld, &Win95Set##keyword##Veld}
#define VELD_RESETS(slot, keyword) {slot, &NT40Reset##keyword##Veld, &Win95Reset##keyword##Veld}
#define VELD_NT_FIELD(slot, keyword, word) {slot, &NT40Set##keyword##Veld, &Unsupported95<word>}
struct SlotPair {
  int slot;
  LegacySlot nt;
  LegacySlot w95;
};
constexpr SlotPair kSlotTable[] = {
    VELD_BOTH(0, PaperSource), VELD_BOTH(1, OutBin), VELD_BOTH(2, OutPaper), VELD_BOTH(3, PaperSize),
    VELD_BOTH(4, FitToOutPaper), VELD_BOTH(5, Duplex), VELD_NT_FIELD(6, Usuzumi, kUsuzumi), VELD_BOTH(7, Staple),
    VELD_BOTH(8, Punch), VELD_BOTH(9, Res), VELD_NT_FIELD(10, Collate, kCollate),
    VELD_NT_FIELD(11, TTSubstitute, kTtSubstitute), VELD_BOTH(12, FormCreate), VELD_BOTH(13, OverleyPrint),
    VELD_BOTH(14, FormName), VELD_BOTH(15, FormPath), VELD_NT_FIELD(16, DocumentMonitor, kDocumentMonitor),
    VELD_NT_FIELD(17, JobID, kJobId), VELD_BOTH(18, PrintUserName), VELD_BOTH(19, UserNamePos),
    VELD_BOTH(20, UserNameFont), VELD_NT_FIELD(21, UserNameSize, kUserNameSize), VELD_BOTH(22, Copies),
    {23, &IgnoreInvalidKeyword, &Unsupported95<kMultiJobMode>}, VELD_BOTH(24, FaxToNAISEN), VELD_BOTH(25, FaxToGAISEN),
    VELD_BOTH(26, FaxToNumber), VELD_BOTH(27, FaxToName), VELD_BOTH(28, FaxToAddInfo), VELD_BOTH(29, FaxFromName),
    VELD_BOTH(30, FaxFromAddInfo), VELD_BOTH(31, FaxFromTelNum), VELD_BOTH(32, FaxFromFaxNum), VELD_BOTH(33, FaxTitle),
    VELD_BOTH(34, FaxComment), VELD_BOTH(35, FaxPageCount), VELD_BOTH(36, FaxSendSheet), VELD_BOTH(37, FaxSheetLang),
    VELD_BOTH(38, FaxNameSuffix), VELD_BOTH(39, FaxAddInfoSuffix), VELD_BOTH(40, FaxTime), VELD_BOTH(41, FaxRes),
    VELD_BOTH(42, FaxAddSelfHeader), VELD_BOTH(43, FaxReport), VELD_BOTH(44, FaxSendStyle),
    VELD_BOTH(45, FaxMultiSendName), VELD_BOTH(46, Nup), VELD_BOTH(47, OutBinEX), VELD_BOTH(48, OffsetCatch),
    VELD_NT_FIELD(49, ColorToBlack, kColorToBlack), VELD_NT_FIELD(50, PageSave, kPageSave),
    VELD_NT_FIELD(51, TonerSave, kTonerSave), VELD_RESETS(52, FaxToNum), VELD_RESETS(53, FaxToName),
    VELD_RESETS(54, FaxToAddInfo), VELD_RESETS(55, FaxFromName), VELD_RESETS(56, FaxFromAddInfo),
    VELD_RESETS(57, FaxFromTelNum), VELD_RESETS(58, FaxFromFaxNum), VELD_RESETS(59, FaxTitle),
    VELD_RESETS(60, FaxComment), VELD_RESETS(61, FaxMultiSendName), VELD_RESETS(62, JobID), VELD_BOTH(63, Scale),
    VELD_BOTH(64, Orientation), VELD_BOTH(65, PageRotate), VELD_BOTH(66, FormMake), VELD_BOTH(75, BindingMargin),
    VELD_BOTH(76, BindingMarginPlace), VELD_BOTH(77, AutoScale), VELD_BOTH(78, ImageArea),
    VELD_BOTH(103, ImageEnhancement), VELD_BOTH(121, EnvelopeRotate), VELD_BOTH(134, Default),
    {161, &NT40SetFaxSendListFileVeld, &ReturnTrue}, VELD_BOTH(176, Zoom), VELD_NT_FIELD(186, GrayMode, kGrayMode),
    VELD_BOTH(187, CompMode), VELD_BOTH(188, ClipVELD), VELD_BOTH(189, ClipVELDQuality), VELD_BOTH(190, Yohaku),
    VELD_NT_FIELD(191, Yohaku_left, kYohakuLeft), VELD_NT_FIELD(192, Yohaku_right, kYohakuRight),
    VELD_NT_FIELD(193, Yohaku_top, kYohakuTop), VELD_NT_FIELD(194, Yohaku_bottom, kYohakuBottom),
    VELD_NT_FIELD(195, HoseiV, kHoseiV), VELD_NT_FIELD(196, HoseiH, kHoseiH), VELD_BOTH(197, FormSpool),
    VELD_BOTH(198, FormWatcher), VELD_BOTH(199, Blackness),
};
#undef VELD_BOTH
#undef VELD_RESETS
#undef VELD_NT_FIELD

PrnAPIEntry MakeTemplate(bool nt) {
  std::vector<SlotAssignment> a;
  for (const SlotPair& p : kSlotTable) a.push_back({p.slot, nt ? p.nt : p.w95});
  return MakePrnAPIEntryTemplate(a);
}

// ---- printers by name ----

bool Nt() { return GetOSType() == 1; }
bool W95() { return GetOSType() == 3; }
int CurrentLayout() { return Nt() ? NT40GetDmLayoutVeld() : W95GetDmLayoutVeld(); }

// The name rule of the legacy engine: the given printer, or the default one.
bool PrinterNameOf(const char* printerName, DWORD logFlags, std::string* name) {
  return ApplyLegacyPrinterName(printerName, logFlags, name) != 0;
}

LONG DriverTypeOf(const char* driverName) {
  for (int i = 0; i < catalogue::kLayoutVeldPrint.count; ++i) {
    const std::string row = catalogue::DriverName(catalogue::kLayoutVeldPrint, i);
    if (std::strncmp(driverName, row.c_str(), row.size()) == 0) return kLegacyTypeVeldPrint;
  }
  for (int i = 0; i < catalogue::kLayoutVeldFax.count; ++i) {
    const std::string row = catalogue::DriverName(catalogue::kLayoutVeldFax, i);
    if (std::strncmp(driverName, row.c_str(), row.size()) == 0) return kLegacyTypeVeldFax;
  }
  return 0;
}

int SetJobOwnerRow(const char* printerName, int kind, const char* ownerName, DWORD logFlags) {
  std::string name;
  if (!PrinterNameOf(printerName, logFlags, &name) || !LoadAndCheckPrinterDevmodeVeld(name.c_str(), logFlags) ||
      !SetDmLayoutForPrinterVeld(name.c_str()))
    return 0;
  const int listed = IsVeldJobOwnerPrinter(name.c_str(), logFlags);
  if (!listed) return 0;
  const size_t length = ownerName ? std::strlen(ownerName) : 0;
  if (kind < 0 || kind > 4 || ((kind == 3 || kind == 4) && CurrentLayout() <= 8) || (kind == 2 && length > 24) ||
      (kind == 4 && length > 15))
    return 0;
  if (Nt()) return NT40SetJobOwnerVeld(name.c_str(), kind, ownerName, logFlags);
  if (W95())
    return W95GetDmLayoutVeld() > 9 ? Win95SetJobOwnerInDmVeld(name.c_str(), kind, ownerName, logFlags)
                                    : Win95SetJobOwnerVeld(name.c_str(), kind, ownerName, logFlags);
  return listed;
}

int GetJobOwnerRow(const char* printerName, int* kind, char* ownerName, DWORD logFlags) {
  std::string name;
  if (!kind || !ownerName || !PrinterNameOf(printerName, logFlags, &name) ||
      !LoadAndCheckPrinterDevmodeVeld(name.c_str(), logFlags) || !SetDmLayoutForPrinterVeld(name.c_str()))
    return 0;
  const int listed = IsVeldJobOwnerPrinter(name.c_str(), logFlags);
  if (!listed) return 0;
  if (Nt()) return NT40GetJobOwnerVeld(name.c_str(), kind, ownerName, logFlags);
  if (W95()) {
    if (W95GetDmLayoutVeld() <= 9) return Win95GetJobOwnerVeld(name.c_str(), kind, ownerName, logFlags);
    char longer[25];
    if (!Win95GetJobOwnerFromDmVeld(name.c_str(), kind, longer, logFlags)) return 0;
    std::memset(ownerName, 0, 24);
    std::memcpy(ownerName, longer, strnlen(longer, 23));
    return 1;
  }
  return listed;
}

int SetAuthorityRow(const char* printerName, void* value, DWORD logFlags) {
  std::string name;
  if (!value || !PrinterNameOf(printerName, logFlags, &name)) return 0;
  // The record's size and fields are those of the printer's own layout, not of the one last made current.
  if (Nt() && !SetDmLayoutForPrinterVeld(name.c_str())) return 0;
  if (Nt()) return NT40SetUserNameAuthorityVeld(name.c_str(), *static_cast<DWORD*>(value), logFlags);
  return W95() ? 0 : 1;
}

int GetAuthorityRow(const char* printerName, void* value, DWORD logFlags) {
  std::string name;
  if (!value || !PrinterNameOf(printerName, logFlags, &name) || !LoadAndCheckPrinterDevmodeVeld(name.c_str(), logFlags) ||
      !SetDmLayoutForPrinterVeld(name.c_str()))
    return 0;
  if (Nt()) return NT40GetUserNameAuthorityVeld(name.c_str(), static_cast<DWORD*>(value), logFlags);
  return W95() ? 0 : 1;
}

int SetFormRow(const char* printerName, DWORD logFlags, int form, LONG width, LONG length, const char*, int) {
  std::string name;
  if (!PrinterNameOf(printerName, logFlags, &name) || !LoadAndCheckPrinterDevmodeVeld(name.c_str(), logFlags) ||
      !SetDmLayoutForPrinterVeld(name.c_str()))
    return 0;
  if (!CheckVeldUserForm(form, width, length)) {
    SetLastError(GetLibraryLastError());
    return 0;
  }
  if (Nt()) return NT40SetUserFormVeld(name.c_str(), logFlags, form, width, length);
  if (W95()) return Win95SetUserFormVeld(name.c_str(), logFlags, form, width, length);
  return 1;
}

// ---- handle operations ----

void MakeCurrent(LegacyPrinterHandle* handle) {
  if (Nt()) {
    int code = 0, generation = 0;
    NT40SetDmLayoutVeld(handle->driverName, handle->driverVersion, &code, &generation);
  } else if (W95()) {
    int code = 0;
    W95SetDmLayoutVeld(handle->driverName, handle->driverVersion, &code);
  }
}

int PrepareDevmode95(LegacyPrinterHandle* handle) {
  return W95IsLayoutAbove9Veld() ? Win95CopyJobOwnerToWorkDmVeld(handle) : 1;
}

LegacyFamilyRow MakeRow() {
  static const PrnAPIEntry nt = MakeTemplate(true);
  static const PrnAPIEntry w95 = MakeTemplate(false);
  LegacyFamilyRow row;
  row.family = kFamilyVeld;
  row.nt40.entryTemplate = &nt;
  row.nt40.alloc = &NT40AllocPrnAPIEntryVeld;
  row.nt40.free = &NT40FreePrnAPIEntryVeld;
  row.nt40.checkDevmode = &NT40CheckDevmodeVeld;
  row.nt40.getDeviceOptions = &NT40GetDeviceOptionsVeld;
  row.nt40.checkAndUpdate = &NT40CheckAndUpdateDevmodeVeld;
  row.nt40.getStatus = &NT40GetStatusVeld;
  row.nt40.getFormStatus = &NT40GetFormStatusVeld;
  row.w95.entryTemplate = &w95;
  row.w95.alloc = &Win95AllocPrnAPIEntryVeld;
  row.w95.free = &Win95FreePrnAPIEntryVeld;
  row.w95.checkDevmode = &Win95CheckDevmodeVeld;
  row.w95.getDeviceOptions = &Win95GetDeviceOptionsVeld;
  row.w95.prepareDevmode = &PrepareDevmode95;
  row.w95.checkAndUpdate = &Win95CheckAndUpdateDevmodeVeld;
  row.w95.getStatus = &Win95GetStatusVeld;
  row.w95.getFormStatus = &Win95GetFormStatusVeld;
  row.driverType = &DriverTypeOf;
  row.driverId = &GetVeldDriverId;
  row.readBack = &ReadBackFaxSendDataVeld;
  row.makeCurrent = &MakeCurrent;
  row.setForm = &SetFormRow;
  row.getDeviceInfo = &GetDeviceInfoVeld;
  row.setDeviceInfo = &SetDeviceInfoVeld;
  row.getJobOwner = &GetJobOwnerRow;
  row.setJobOwner = &SetJobOwnerRow;
  row.getUserNameAuthority = &GetAuthorityRow;
  row.setUserNameAuthority = &SetAuthorityRow;
  row.getFaxAddressNum = [](LegacyPrinterHandle* h) { return Nt() ? NT40GetFaxAddressNumVeld(h) : Win95GetFaxAddressNum(h); };
  row.getFaxAddressInfo = [](LegacyPrinterHandle* h, FaxAddressInfo* info, LONG index) {
    return Nt() ? NT40GetFaxAddressInfoVeld(h, info, index) : Win95GetFaxAddressInfo(h, info, index);
  };
  row.getFaxSendSheet = [](LegacyPrinterHandle* h, FaxSendSheet* sheet) {
    return Nt() ? NT40GetFaxSendSheetVeld(h, sheet) : Win95GetFaxSendSheetVeld(h, sheet);
  };
  row.deleteFaxAddressInfo = [](LegacyPrinterHandle* h) {
    return Nt() ? NT40DeleteFaxAddressInfoVeld(h) : Win95DeleteFaxAddressInfo(h);
  };
  return row;
}

}  // namespace

const PrnAPIEntry& VeldEntryTemplate(bool nt) { return *(nt ? VeldFamilyRow().nt40 : VeldFamilyRow().w95).entryTemplate; }

const LegacyFamilyRow& VeldFamilyRow() {
  static const LegacyFamilyRow row = MakeRow();
  return row;
}

LONG GetVeldDriverId(const char* printerName, DWORD logFlags) {
  char driver[MAX_PATH] = {};
  if (!printerName || !GetPrinterDriverNameAndVersion(printerName, driver, 0)) return -1;
  struct Table {
    const catalogue::DriverNameRange* range;
    LONG first;
  };
  for (const Table& t : {Table{&catalogue::kLayoutVeldPrint, kVeldPrintDriverIdFirst},
                         Table{&catalogue::kLayoutVeldFax, kVeldFaxDriverIdFirst}}) {
    for (int i = 0; i < t.range->count; ++i) {
      const std::string row = catalogue::DriverName(*t.range, i);
      if (std::strncmp(driver, row.c_str(), row.size()) == 0) return VeldDriverIdOf(t.first, i);
    }
  }
  if (logFlags & kLogTrace) LegacyDebugLine(logFlags, "Not VELD Driver!\n");
  return 0;
}

LONG VeldDriverIdOf(LONG first, int row) {
  // The printer ids step over the fax block (3010 to 3012).
  LONG id = first + row;
  if (first == kVeldPrintDriverIdFirst && id >= kVeldFaxDriverIdFirst) id += catalogue::kLayoutVeldFax.count;
  return id;
}

int LoadAndCheckPrinterDevmodeVeld(const char* printerName, DWORD logFlags) {
  if (logFlags & kLogTrace) LegacyDebugLine(logFlags, std::string("OpenPrinter: ") + (printerName ? printerName : ""));
  HANDLE printer = nullptr;
  if (!printerName || !OpenPrinterA(const_cast<char*>(printerName), &printer, nullptr)) {
    ReportIf(logFlags, kLevelError, 4301);
    return 0;
  }
  LONG size = DocumentPropertiesA(nullptr, printer, const_cast<char*>(printerName), nullptr, nullptr, 0);
  std::vector<BYTE> dm;
  bool read = false;
  if (size > 0) {
    try {
      dm.assign(static_cast<size_t>(size), 0);
      read = DocumentPropertiesA(nullptr, printer, const_cast<char*>(printerName), reinterpret_cast<DEVMODEA*>(dm.data()),
                                 nullptr, DM_OUT_BUFFER) >= 0;
    } catch (...) {
      ClosePrinter(printer);
      ReportIf(logFlags, kLevelError, 4302);
      return 0;
    }
  }
  ClosePrinter(printer);
  if (!read) {
    ReportIf(logFlags, kLevelError, 4303);
    return 0;
  }
  if (!CheckDevmodeVeld(dm.data(), logFlags)) {
    SetLastError(GetLibraryLastError());
    return 0;
  }
  return 1;
}

int SetDmLayoutForPrinterVeld(const char* printerName) {
  HANDLE printer = nullptr;
  if (!printerName || !OpenPrinterA(const_cast<char*>(printerName), &printer, nullptr)) return 0;
  char driver[64] = {};
  const int named = GetLegacyPrinterDriverName(printer, driver);
  ClosePrinter(printer);
  char version[12] = {};
  if (!named || !GetDriverFileVersion(driver, version)) return 0;
  int code = 0, generation = 0;
  if (Nt()) return NT40SetDmLayoutVeld(driver, version, &code, &generation);
  if (W95()) return W95SetDmLayoutVeld(driver, version, &code);
  return 0;
}

int ReadBackFaxSendDataVeld(LegacyPrinterHandle* handle) {
  if (Nt()) return NT40ReadBackFaxSendDataVeld(handle);
  if (W95()) return Win95ReadBackFaxSendDataVeld(handle);
  return 0;
}

namespace {
// The VELD family joins the legacy engine's family table at load.
[[maybe_unused]] const bool kVeldRowRegistered = (RegisterLegacyFamily(&VeldFamilyRow()), true);
}  // namespace
