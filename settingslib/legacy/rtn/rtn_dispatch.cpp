#include "settingslib/legacy/rtn/rtn_dispatch.h"

#include <array>
#include <cstring>
#include <iterator>

#include "platform/spool/winspool.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/keyword_table.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_entry.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_job_owner.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/rtn_fax_sendlist.h"
#include "settingslib/common/paper_units.h"

namespace {

struct Pair {
  int from, to;
};

// User-margin paper numbers of the paper words.
constexpr Pair kMarginPapers[] = {
    {2071, 8},   {2072, 9},   {2073, 11},  {2074, 70},  {2075, 12},  {2076, 13},  {2077, 88},  {2078, 43},
    {2079, 1},   {2080, 1},   {2081, 14},  {2082, 14},  {2083, 5},   {2084, 5},   {2085, 3},   {2086, 3},
    {2087, 6},   {2098, 6},   {2122, 7},   {2110, 73},  {2119, 66},  {2104, 31},  {2102, 260}, {2093, 262},
    {2094, 263}, {2095, 264}, {2096, 265}, {2097, 266}, {2112, 268}, {2121, 269}, {2118, 270}, {2105, 271},
    {2106, 272}, {2120, 274}, {2113, 287}, {2114, 288}, {2115, 289}, {2116, 290}, {2117, 291}};

// Paper-source status: the first pair of the code wins; a code without one is reported as 0.
constexpr Pair kSourceStatus[] = {{1, 1},   {6, 12}, {2, 2}, {3, 3}, {4, 4},   {5, 5},   {19, 9},
                                  {20, 10}, {21, 11}, {17, 17}, {7, 7}, {8, 8}, {13, 13}, {14, 14}};

void ReportAtError(DWORD logFlags, UINT id) {
  if (logFlags & kLogError) ReportMessage(kLevelError, id);
}

// 1 on the NT generation, 0 on Windows 95, -1 on other systems.
int Generation() {
  switch (GetOSType()) {
    case 1: return 1;
    case 3: return 0;
    default: return -1;
  }
}

BYTE* FaxJob(LegacyPrinterHandle* handle) { return handle && handle->entry ? handle->entry->fax : nullptr; }

}  // namespace

void SetDriverTypeRtn(int driverClass) {
  const int os = GetOSType();
  if (os == 1) NT40SetDriverTypeRtn(driverClass);
  else if (os == 3) W95SetDriverTypeRtn(driverClass);
}

void SetOptionWordCRtn(DWORD word) {
  const int os = GetOSType();
  if (os == 1) NT40SetOptionWordCRtn(word);
  else if (os == 3) W95SetOptionWordCRtn(word);
}

void SetStaticTextRtn(const char* text) {
  const int os = GetOSType();
  if (os == 1) NT40SetStaticTextRtn(text);
  else if (os == 3) W95SetStaticTextRtn(text);
}

int GetDeviceOptionsRtn(HANDLE printer, LegacyPrinterHandle* handle) {
  const int os = GetOSType();
  if (os == 1) return NT40GetDeviceOptionsRtn(printer, handle) ? 1 : 0;
  if (os == 3) return Win95GetDeviceOptionsRtn(printer, handle) ? 1 : 0;
  return 0;
}

int StoreFaxModelDefaultDevModeRtn(LegacyPrinterHandle* handle, const BYTE* devmode) {
  const auto* dm = reinterpret_cast<const DEVMODEA*>(devmode);
  const int os = GetOSType();
  if (os == 1) return NT40StoreDefaultDevModeForFaxModelRtn(handle, dm);
  if (os == 3) return Win95StoreDefaultDevModeForFaxModelRtn(handle, dm);
  return 0;
}

int InitFaxJobRtn(const char* printerName, BYTE* devmode, BYTE* job) {
  const int nt = Generation();
  if (nt < 0) return 1;
  if (!job) return 0;
  return LoadRtnFaxPrefixes(printerName, job, nt) && RtnLoadFaxAddressBook(printerName, devmode, job, nt) ? 1 : 0;
}

int LoadFaxJobFileRtn(const char* printerName, BYTE* devmode, BYTE* job) {
  const int nt = Generation();
  if (nt < 0) return 1;
  if (!job) return 0;
  return LoadRtnFaxPrefixes(printerName, job, nt) && RtnLoadFaxAddressFile(printerName, devmode, job, nt) ? 1 : 0;
}

int StoreFaxJobToPrinterRtn(LegacyPrinterHandle* handle) {
  const int nt = Generation();
  return nt < 0 ? 1 : RtnSaveFaxSendList(handle, nt);
}

int StoreFaxSendersRtn(LegacyPrinterHandle* handle, const BYTE* senders) {
  const int nt = Generation();
  if (nt < 0) return 1;
  if (!handle || !handle->entry || !senders) return 0;
  const int count = static_cast<int>(handle->entry->rtnWord);
  return nt ? NT40RestoreFaxSendersRtn(handle, senders, count) : Win95RestoreFaxSendersRtn(handle, senders, count);
}

int StoreFaxSenderInfoRtn(LegacyPrinterHandle* handle, const BYTE* job) {
  const int nt = Generation();
  if (nt < 0) return 1;
  return nt ? NT40StoreFaxSenderRtn(handle, job) : Win95StoreFaxSenderRtn(handle, job);
}

int WriteFaxJobFileRtn(LegacyPrinterHandle* handle, std::string* fileName) {
  const int nt = Generation();
  if (nt < 0) return 1;
  BYTE* job = FaxJob(handle);
  if (!job) return 0;
  std::string name;
  const int r = RtnWriteFaxAddressFile(handle, job, &name, nt);
  if (fileName) *fileName = name;
  return r;
}

int WriteFaxJobFileKeepMarkRtn(LegacyPrinterHandle* handle, std::string* fileName) {
  if (Generation() < 0) return 1;
  BYTE* job = FaxJob(handle);
  if (!job) return 0;
  DWORD mark = 0;
  std::memcpy(&mark, job + rtnfax::kShowDialog, 4);
  const DWORD zero = 0, one = 1;
  if (mark == 1) std::memcpy(job + rtnfax::kShowDialog, &zero, 4);
  const int r = WriteFaxJobFileRtn(handle, fileName);
  if (mark == 1 && r) std::memcpy(job + rtnfax::kShowDialog, &one, 4);
  return r;
}

void ClearFaxFileNamesRtn(LegacyPrinterHandle* handle) {
  const int nt = Generation();
  if (nt >= 0) RtnClearFaxAddressFileNames(handle, nt);
}

int DeleteFaxJobFileRtn(LegacyPrinterHandle* handle) {
  const int nt = Generation();
  return nt < 0 ? 1 : RtnDeleteFaxAddressFile(handle, nt);
}

int HasFaxJobFileRtn(const LegacyPrinterHandle* handle) {
  const int nt = Generation();
  return nt < 0 ? 1 : RtnHasFaxAddressFile(handle, nt);
}

void FreeRtnFaxBlocksIfSupported(LegacyPrinterHandle* handle) {
  if (Generation() >= 0) FreeRtnFaxBlocks(handle);
}

int MapMarginPaperToOutPaperRtn(const LegacyPrinterHandle* handle, int paper) {
  const int os = GetOSType();
  int code = 0;
  if (os == 1) code = NT40MapOutPaperCode2Rtn(handle ? handle->printerName : "", paper);
  else if (os == 3) code = W95MapOutPaperCode2Rtn(paper);
  return static_cast<int16_t>(code);
}

bool IsRtnModelCode2(int model) { return static_cast<int16_t>(model) == 2; }

int GetPrinterDevModeBlockRtn(const char* printerName, HGLOBAL* block, BYTE** devmode, DWORD logFlags) {
  if (block) *block = 0;
  if (devmode) *devmode = nullptr;
  HANDLE printer = nullptr;
  if (!OpenPrinterA(printerName, &printer, nullptr)) {
    ReportAtError(logFlags, 4301);
    return 0;
  }
  const LONG size = DocumentPropertiesA(nullptr, printer, printerName, nullptr, nullptr, 0);
  if (size < 0) {
    ReportAtError(logFlags, 4303);
    ClosePrinter(printer);
    return 0;
  }
  HGLOBAL h = 0;
  auto* dm = static_cast<BYTE*>(AllocGlobalBlock(&h, static_cast<SIZE_T>(size)));
  if (!dm) {
    ReportAtError(logFlags, 4302);
    ClosePrinter(printer);
    return 0;
  }
  if (DocumentPropertiesA(nullptr, printer, printerName, reinterpret_cast<DEVMODEA*>(dm), nullptr, DM_OUT_BUFFER) !=
      IDOK) {
    ReportAtError(logFlags, 4303);
    FreeGlobalBlock(h);
    ClosePrinter(printer);
    return 0;
  }
  ClosePrinter(printer);
  if (block) *block = h;
  if (devmode) *devmode = dm;
  return 1;
}

void ConvertUserFormSizeRtn(LONG longEdge, LONG shortEdge, LONG* outLong, LONG* outShort) {
  const int os = GetOSType();
  const int layout = os == 1 ? NT40GetDmLayoutRtn() : os == 3 ? W95GetDmLayoutRtn() : 0;
  const bool keep = layout >= 1 && layout <= 4;
  if (outLong) *outLong = keep ? longEdge : HundredthsInchToTenthsMm(longEdge);
  if (outShort) *outShort = keep ? shortEdge : HundredthsInchToTenthsMm(shortEdge);
}

int MapMarginPaperWordRtn(const LegacyPrinterHandle*, LONG word, int* paper) {
  for (const Pair& p : kMarginPapers) {
    if (p.from != word) continue;
    if (paper) *paper = p.to;
    return 1;
  }
  return 0;
}

const ValueWord* RtnMarginPaperWords(int driverClass) {
  static const auto words = [] {
    std::array<ValueWord, std::size(kMarginPapers) + 1> w{};
    for (size_t i = 0; i < std::size(kMarginPapers); ++i) w[i] = {kMarginPapers[i].from, 0};
    return w;
  }();
  return driverClass >= 2 && driverClass <= 5 ? words.data() : nullptr;
}

int GetJobOwnerRtn(const char* printerName, int* kind, char* name, DWORD) {
  const int os = GetOSType();
  if (os == 1) return NT40GetJobOwnerRtn(printerName, kind, name);
  if (os == 3) return Win95GetJobOwnerRtn(printerName, kind, name);
  return 1;
}

int SetJobOwnerRtn(const char* printerName, int kind, const char* name, DWORD) {
  const int os = GetOSType();
  if (os == 1) return NT40SetJobOwnerRtn(printerName, kind, name);
  if (os == 3) return Win95SetJobOwnerRtn(printerName, kind, name);
  return 1;
}

void ReadSecurityUserNameRtn(const char* printerName, char* buffer) {
  const int os = GetOSType(), c = GetRtnDriverClass();
  if (!buffer || (os != 1 && os != 3) || !(c == 2 || c == 3 || c == 5)) return;
  char text[256] = {};
  const int read = os == 1 ? NT40ReadPdField0x46ERtn(printerName, text) : Win95ReadPdField0x257Rtn(printerName, text);
  if (!read) return;
  const size_t n = strnlen(text, 29);
  std::memcpy(buffer, text, n);
  buffer[n] = 0;
}

int MapOutBinStatusRtn(int code) { return code == 13 ? 23 : code; }

int MapPaperSourceStatusRtn(int code) {
  for (const Pair& p : kSourceStatus)
    if (p.from == code) return p.to;
  return 0;
}
