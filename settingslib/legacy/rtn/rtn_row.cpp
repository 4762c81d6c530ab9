#include "settingslib/legacy/rtn/rtn_row.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_check_update.h"
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/rtn/rtn_classify.h"
#include "settingslib/legacy/rtn/rtn_current_model.h"
#include "settingslib/legacy/rtn/rtn_default_upkeep.h"
#include "settingslib/legacy/rtn/rtn_device_info.h"
#include "settingslib/legacy/rtn/rtn_entry.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_paper_margin.h"
#include "settingslib/legacy/rtn/rtn_slots.h"
#include "settingslib/legacy/rtn/rtn_status.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/rtn/rtn_user_paper.h"

namespace {

struct SlotPair {
  int slot;
  LegacySlot nt;
  LegacySlot w95;
};
#define RTN_BOTH(slot, keyword) {slot, &NT40Set##keyword##Rtn, &Win95Set##keyword##Rtn}
#define RTN_RESETS(slot, keyword) {slot, &NT40Reset##keyword##Rtn, &Win95Reset##keyword##Rtn}
// Slots without an entry keep the shared handler that accepts and ignores the keyword.
const SlotPair kSlotTable[] = {
    RTN_BOTH(0, PaperSource), RTN_BOTH(1, OutBin), RTN_BOTH(2, OutPaper), RTN_BOTH(3, PaperSize),
    RTN_BOTH(4, FitToOutPaper), RTN_BOTH(5, Duplex), RTN_BOTH(6, Usuzumi), RTN_BOTH(7, Staple), RTN_BOTH(8, Punch),
    RTN_BOTH(9, Res), RTN_BOTH(10, Collate), RTN_BOTH(11, TTSubstitute), RTN_BOTH(14, FormName),
    RTN_BOTH(15, FormPath), RTN_BOTH(16, DocumentMonitor), RTN_BOTH(17, JobID), RTN_BOTH(20, UserNameFont),
    RTN_BOTH(21, UserNameSize), RTN_BOTH(22, Copies),
    RTN_BOTH(24, FaxToNAISEN), RTN_BOTH(25, FaxToGAISEN), RTN_BOTH(26, FaxToNumber), RTN_BOTH(27, FaxToName),
    RTN_BOTH(28, FaxToAddInfo), RTN_BOTH(29, FaxFromName), RTN_BOTH(30, FaxFromAddInfo),
    RTN_BOTH(31, FaxFromTelNum), RTN_BOTH(32, FaxFromFaxNum), RTN_BOTH(33, FaxTitle), RTN_BOTH(34, FaxComment),
    RTN_BOTH(35, FaxPageCount), RTN_BOTH(36, FaxSendSheet), RTN_BOTH(37, FaxSheetLang), RTN_BOTH(38, FaxNameSuffix),
    RTN_BOTH(39, FaxAddInfoSuffix), RTN_BOTH(40, FaxTime), RTN_BOTH(41, FaxRes), RTN_BOTH(44, FaxSendStyle),
    RTN_BOTH(45, FaxMultiSendName), RTN_BOTH(46, FitToOutPaper), RTN_BOTH(48, OffsetCatch),
    RTN_BOTH(49, ColorToBlack), RTN_BOTH(51, TonerSave),
    RTN_RESETS(52, FaxToNum), RTN_RESETS(53, FaxToName), RTN_RESETS(54, FaxToAddInfo),
    RTN_RESETS(55, FaxFromName), RTN_RESETS(56, FaxFromAddInfo), RTN_RESETS(57, FaxFromTelNum),
    RTN_RESETS(58, FaxFromFaxNum), RTN_RESETS(59, FaxTitle), RTN_RESETS(60, FaxComment),
    RTN_RESETS(61, FaxMultiSendName), RTN_RESETS(62, JobID),
    RTN_BOTH(63, Scale), RTN_BOTH(64, Orientation), RTN_BOTH(65, PageRotate), RTN_BOTH(66, FormMake),
    RTN_BOTH(67, ColorMode), RTN_BOTH(68, PrintMode), RTN_BOTH(69, AdjustQuality), RTN_BOTH(70, QualityType),
    RTN_BOTH(71, IntentType), RTN_BOTH(72, NupOrientation), RTN_BOTH(73, PosterDivision), RTN_BOTH(74, PosterTonbo),
    RTN_BOTH(75, BindingMargin), RTN_BOTH(76, BindingMarginPlace), RTN_BOTH(77, AutoScale), RTN_BOTH(78, ImageArea),
    RTN_BOTH(79, PaperType), RTN_BOTH(80, OHPInsertSheetBin), RTN_BOTH(81, VagueAuto), RTN_BOTH(82, AdjustObjectLightness),
    RTN_BOTH(83, AdjustObjectChroma), RTN_BOTH(84, AdjustObjectContrast), RTN_BOTH(85, AdjustColorLow),
    RTN_BOTH(86, AdjustColorMid), RTN_BOTH(87, AdjustColorHigh), RTN_BOTH(88, ProfileType),
    RTN_BOTH(89, ProfileWhitePoint), RTN_BOTH(90, ProfileGamma), RTN_BOTH(91, ICCProfileMonitorFile),
    RTN_BOTH(92, ICCProfileImage), RTN_BOTH(93, ICCProfileImageFile), RTN_BOTH(94, TextGrayGuarantee),
    RTN_BOTH(95, TextSmoothing), RTN_BOTH(96, TextColorToBlack), RTN_BOTH(97, TextTrapping),
    RTN_BOTH(98, GraphGrayGuarantee), RTN_BOTH(99, GraphColorToBlack), {100, &ReturnFalseSlot, &ReturnFalseSlot},
    RTN_BOTH(101, ImageAutoAdjust), RTN_BOTH(102, ImageSmoothing), RTN_BOTH(103, ImageEnhancement),
    RTN_BOTH(104, PageComposeType), RTN_BOTH(105, BookletDirection), RTN_BOTH(106, BookletDivision),
    RTN_BOTH(107, BookletNumber), RTN_BOTH(108, BookletMargin), RTN_BOTH(109, BookletAutoScale),
    RTN_BOTH(110, BookletMarginValue), RTN_BOTH(111, Graph0PathClose), RTN_BOTH(112, ImageCompress),
    RTN_BOTH(113, GraphThinLine), RTN_BOTH(114, MixPageOrientation), RTN_BOTH(115, PrintType),
    RTN_BOTH(116, ConfidentialDocumentNameType), RTN_BOTH(117, CoverType), RTN_BOTH(118, CoverBin),
    {119, &NT40SetConfNameRtn, &Win95SetConfName},
    RTN_BOTH(120, GraphicDisposal), RTN_BOTH(126, OHPInsertSeet), RTN_BOTH(128, MsiOrient), RTN_BOTH(134, Default),
    RTN_BOTH(135, FaceCover), RTN_BOTH(136, ReverceCover), RTN_BOTH(137, InsertSheetCover),
    RTN_BOTH(138, FaceCoverTray), RTN_BOTH(139, ReverceCoverTray), RTN_BOTH(140, InsertSheetTray),
    RTN_BOTH(141, InsertPaperPos), RTN_BOTH(142, InsertPaperManual), RTN_BOTH(143, InsertPaperKind),
    RTN_BOTH(144, InsertPaperManualDir), RTN_BOTH(145, InsertPaperInterposer), RTN_BOTH(146, InsertPaperInterposerDir),
    RTN_BOTH(147, ImageDisposal), RTN_BOTH(148, ColorCapability), RTN_BOTH(149, Trapping), RTN_BOTH(151, PrintPos),
    RTN_BOTH(152, PrintArea), RTN_BOTH(153, PatternResolution), RTN_BOTH(154, FaxToShortNumber),
    RTN_BOTH(155, FaxSendEntryName), RTN_BOTH(156, FaxSendSheetType), RTN_BOTH(157, FaxSendFormName),
    RTN_BOTH(158, SintenBoxNumber), RTN_BOTH(159, SintenBoxPassword), RTN_RESETS(160, FaxSendEntryName),
    RTN_BOTH(162, ApplicationZoom), RTN_BOTH(163, ApplicationZoomFlag), RTN_BOTH(164, GuaranteePrintDocProp),
    RTN_BOTH(165, Rotate), RTN_BOTH(166, UseSaddleStapler), RTN_BOTH(167, EnableZFolding),
    RTN_BOTH(168, EnableMixsizePrint), RTN_BOTH(169, OutputSelection), RTN_BOTH(170, NumOfPunchHoles),
    RTN_BOTH(171, BookletPartition), RTN_BOTH(172, KindOfTab), RTN_BOTH(173, Folding),
    RTN_BOTH(174, DirectionOfZFolding), RTN_BOTH(175, DirectionOfFolding), RTN_BOTH(176, Zoom),
    RTN_BOTH(177, ColorToBlack2), RTN_BOTH(178, GrayH), RTN_BOTH(179, BannerPage), RTN_BOTH(180, AdjustPrintPosition),
    RTN_BOTH(181, HorizontalShift), RTN_BOTH(182, VerticalShift), RTN_BOTH(183, DelayedPrintHour),
    RTN_BOTH(184, DelayedPrintMinute), RTN_BOTH(185, PaperTypeForAPS), RTN_BOTH(200, AdjustColorBalance),
};
#undef RTN_BOTH
#undef RTN_RESETS

PrnAPIEntry MakeTemplate(bool nt) {
  std::vector<SlotAssignment> a;
  for (const SlotPair& p : kSlotTable) a.push_back({p.slot, nt ? p.nt : p.w95});
  return MakePrnAPIEntryTemplate(a);
}

bool Nt() { return GetOSType() == 1; }
bool W95() { return GetOSType() == 3; }

// The handle's classification and option values become the calling thread's.
void MakeCurrent(LegacyPrinterHandle* h) {
  const int16_t model = LegacyOptionModel(h->entry);
  SetRtnLayoutCode(static_cast<int16_t>(h->layoutCode));
  SetCurrentModelCodeRtn(model);
  if (Nt()) {
    NT40ClassifyDriverVersionRtn(h->driverVersion, h->driverType, nullptr, model);
    NT40SetDriverTypeRtn(h->driverType);
    NT40SetOptionWordCRtn(h->optionWordC);
    NT40SetStaticTextRtn(h->printerName);
  } else if (W95()) {
    W95ClassifyDriverVersionRtn(h->driverVersion, h->driverType, nullptr, model);
    W95SetDriverTypeRtn(h->driverType);
    W95SetOptionWordCRtn(h->optionWordC);
    W95SetStaticTextRtn(h->printerName);
  }
  SetDeviceOptionFlagsRtn(h->deviceOptionFlags);
  SetDeviceOptionWordRtn(h->optionWordA);
  SetOptionWordBRtn(h->optionWordB);
}

// The printer's stored option values into the handle.
int ReadBack(LegacyPrinterHandle* h) {
  h->deviceOptionFlags = GetDeviceOptionFlagsRtn(h->printerName);
  h->optionWordA = GetDeviceOptionWordRtn(h->printerName);
  h->optionWordB = GetOptionWordBRtn(h->printerName);
  return 1;
}

LONG DriverId(const char* printerName, DWORD logFlags) {
  LONG id = 0;
  int r = GetRtnDriverID(printerName, &id, logFlags);
  return r == 100 ? id : r;
}

// ---- name-based operations ----

// The printer after the name rule, classified, and its driver's name.
bool ClassifiedPrinter(const char* printerName, DWORD logFlags, std::string* name, std::string* driver) {
  if (!ApplyLegacyPrinterName(printerName, logFlags, name)) return false;
  char d[MAX_PATH + 1] = {};
  if (!GetPrinterDriverNameAndVersion(name->c_str(), d, logFlags)) return false;
  *driver = d;
  return ClassifyPrinterRtn(name->c_str(), logFlags) != 0;
}

// One session with the driver's data-manager module for the printer; closed (and saved when asked) at the end.
struct ModuleSession {
  DdmDllBinding b;
  bool bound = false, open = false;
  explicit ModuleSession(const std::string& printer) {
    bound = BindDdmDll(&b) != 0;
    open = bound && DdmOpen(&b, printer.c_str(), 1) != 0;
  }
  int Close(bool save) {
    int ok = 1;
    if (open) ok = save ? DdmSaveAndClose(&b) : (DdmClose(&b), 1);
    if (bound) UnbindDdmDll(&b);
    open = bound = false;
    return ok;
  }
  ~ModuleSession() { Close(false); }
};

// The library's callers give the long edge first.
int SetForm(const char* printerName, DWORD logFlags, int form, LONG longSide, LONG shortSide, const char* formName,
            int unit) {
  std::string name, driver;
  if (!ClassifiedPrinter(printerName, logFlags, &name, &driver)) return 0;
  if (unit == 2) ConvertUserFormSizeRtn(longSide, shortSide, &longSide, &shortSide);
  if (!CheckUserFormRtn(form, longSide, shortSide, formName)) {
    SetLastError(GetLibraryLastError());
    return 0;
  }
  if (GetDdmDriverCode(driver.c_str())) return SetRtnUserFormDdm(name.c_str(), form, longSide, shortSide, formName);
  int stored = 1;
  if (Nt()) {
    stored = RegisterUserPaperNT4Rtn(name.c_str(), form, shortSide, longSide, formName);
  } else if (W95()) {
    const int layout = W95GetDmLayoutRtn();
    stored = layout >= 1 && layout <= 4
                 ? RegisterUserPaperW95DmRtn(name.c_str(), form, shortSide, longSide, formName)
                 : RegisterUserPaperW95PdRtn(name.c_str(), form, shortSide, longSide, formName, logFlags);
  }
  // The printer's defaults follow the new paper.
  return stored ? FixDefaultsForUserFormRtn(name.c_str(), form, longSide, shortSide, logFlags) : 0;
}

int GetJobOwner(const char* printerName, int* kind, char* owner, DWORD logFlags) {
  if (!kind || !owner) return 0;
  // Windows 95 asks for the printer by the name given, before the name rule.
  if (W95() && !CheckPrinterOpens(printerName)) return 0;
  std::string name, driver;
  if (!ClassifiedPrinter(printerName, logFlags, &name, &driver)) return 0;
  if (GetDdmDriverCode(driver.c_str())) {
    ModuleSession s(name);
    return s.open && GetRtnJobOwnerDdm(&s.b, kind, owner);
  }
  return GetJobOwnerRtn(name.c_str(), kind, owner, logFlags);
}

int SetJobOwner(const char* printerName, int kind, const char* owner, DWORD logFlags) {
  std::string name, driver;
  if (!ClassifiedPrinter(printerName, logFlags, &name, &driver)) return 0;
  if (GetDdmDriverCode(driver.c_str())) {
    ModuleSession s(name);
    if (!s.open) return 0;
    const int written = SetRtnJobOwnerDdm(&s.b, kind, owner, driver.c_str());
    return s.Close(written != 0) && written;
  }
  return SetJobOwnerRtn(name.c_str(), kind, owner, logFlags);
}

// ---- paper margins of a handle ----

int MarginPaperCode(LONG word) {
  int paper = 0;
  return MapMarginPaperWordRtn(nullptr, word, &paper) ? paper : 0;
}

int WriteMargins(LegacyPrinterHandle* h, int paper, const SHORT margins[4]) {
  RtnMargins m{{margins[0], margins[1], margins[2], margins[3]}};
  return SetPaperMarginRtn(h->printerName, h->workDevmode, paper, m, LegacyOptionModel(h->entry), h->logFlags);
}

int ReadMargins(LegacyPrinterHandle* h, int paper, SHORT margins[4]) {
  RtnMargins m{};
  if (!GetPaperMarginRtn(h->printerName, h->workDevmode, paper, &m, LegacyOptionModel(h->entry), h->logFlags))
    return 0;
  for (int i = 0; i < 4; ++i) margins[i] = static_cast<SHORT>(m.m[i]);
  return 1;
}

// The output-paper index of a margin paper, for the printer made current (its name is the maps' static text).
SHORT MarginPaperIndex(int paper) {
  if (Nt()) return static_cast<SHORT>(NT40MapOutPaperCode2Rtn(NT40GetStaticTextRtn(), paper));
  if (W95()) return static_cast<SHORT>(W95MapOutPaperCode2Rtn(paper));
  return 0;
}

LegacyFamilyRow MakeRow() {
  static const PrnAPIEntry nt = MakeTemplate(true);
  static const PrnAPIEntry w95 = MakeTemplate(false);
  LegacyFamilyRow row;
  row.family = kFamilyRtn;
  row.nt40.entryTemplate = &nt;
  row.nt40.alloc = &NT40AllocPrnAPIEntryRtn;
  row.nt40.free = &NT40FreePrnAPIEntryRtn;
  row.nt40.getDeviceOptions = &NT40GetDeviceOptionsRtn;
  row.nt40.writeDefaultDevmode = &StoreDefaultDevModeRtn;
  row.nt40.getStatus = &NT40GetStatusRtn;
  row.nt40.checkAndUpdate = &NT40CheckAndUpdateDevmodeRtn;
  row.w95.entryTemplate = &w95;
  row.w95.alloc = &Win95AllocPrnAPIEntryRtn;
  row.w95.free = &Win95FreePrnAPIEntryRtn;
  row.w95.getDeviceOptions = &Win95GetDeviceOptionsRtn;
  row.w95.writeDefaultDevmode = &StoreDefaultDevModeRtn;
  row.w95.getStatus = &Win95GetStatusRtn;
  row.w95.checkAndUpdate = &Win95CheckAndUpdateDevmodeRtn;
  row.driverId = &DriverId;
  row.readBack = &ReadBack;
  row.makeCurrent = &MakeCurrent;
  row.cleanUp = &FreeRtnFaxBlocks;
  row.getDeviceInfo = &GetDeviceInfoBlockRtn;
  row.setDeviceInfo = &SetDeviceInfoBlockRtn;
  row.setForm = &SetForm;
  row.getJobOwner = &GetJobOwner;
  row.setJobOwner = &SetJobOwner;
  row.margins.paperWords = &RtnMarginPaperWords;
  row.margins.paperCode = &MarginPaperCode;
  row.margins.write = &WriteMargins;
  row.margins.read = &ReadMargins;
  row.margins.paperIndex = &MarginPaperIndex;
  return row;
}

}  // namespace

int ReturnFalseSlot(PrnAPIEntry*, BYTE*, LONG, const char*) { return 0; }

int StoreDefaultDevModeRtn(LegacyPrinterHandle* handle, BYTE* devmode) {
  const auto* dm = reinterpret_cast<const DEVMODEA*>(devmode);
  if (Nt()) return StorePrinterDefaultDevMode(handle->printerName, dm, handle->owner, handle->logFlags);
  if (W95()) return Win95StoreDevModeAsRegistryDefaultRtn(handle->printerName, dm, handle->logFlags);
  return 0;
}

const LegacyFamilyRow& RtnFamilyRow() {
  static const LegacyFamilyRow row = MakeRow();
  return row;
}
const PrnAPIEntry& RtnEntryTemplate(bool nt) { return *(nt ? RtnFamilyRow().nt40 : RtnFamilyRow().w95).entryTemplate; }

namespace {
// The RTN family joins the legacy engine's family table at load.
[[maybe_unused]] const bool kRtnRowRegistered = (RegisterLegacyFamily(&RtnFamilyRow()), true);
}  // namespace
