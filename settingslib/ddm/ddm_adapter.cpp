#include "settingslib/ddm/ddm_adapter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/machine/call_files.h"
#include "platform/machine/machine_open.h"
#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/win/fileapi.h"
#include "platform/win/module.h"
#include "platform/win/path.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/ddm_module_choice.h"
#include "settingslib/ddm/ddm_sys.h"
#include "settingslib/ddm/itemtables/ddm_item_tables.h"
#include "settingslib/legacy/legacy_system.h"

namespace {

constexpr DWORD kErrModule = kDdmFatal | kDdmErrModule;
constexpr DWORD kErrSession = kDdmFatal | kDdmErrModuleSession;
constexpr int kModuleNameBuffer = 262;
constexpr size_t kStampRecord = 484;
constexpr size_t kPaperRecord = 20;
constexpr DWORD kPaperRecordsMax = 7;
constexpr DWORD kPaperBlockSize = 8 + kPaperRecord * kPaperRecordsMax;

bool IsCallbackType(int t) { return t == kStCallback || t == kStCallbackRecord; }

void PutLong(std::vector<BYTE>& b, size_t at, LONG v) {
  if (at + 4 <= b.size()) std::memcpy(b.data() + at, &v, 4);
}
LONG GetLong(const BYTE* b, size_t size, size_t at) {
  LONG v = 0;
  if (at + 4 <= size) std::memcpy(&v, b + at, 4);
  return v;
}
// A text field of `field` bytes, always terminated inside it.
void PutText(std::vector<BYTE>& b, size_t at, size_t field, const std::string& s) {
  if (at + field > b.size() || field == 0) return;
  std::memset(b.data() + at, 0, field);
  std::memcpy(b.data() + at, s.data(), std::min(s.size(), field - 1));
}
std::string GetText(const BYTE* b, size_t size, size_t at, size_t field) {
  if (at >= size) return {};
  field = std::min(field, size - at);
  return std::string(reinterpret_cast<const char*>(b + at), strnlen(reinterpret_cast<const char*>(b + at), field));
}


}  // namespace

int MapDllResult(int result) {
  if (result == kDdmOk) return 1;
  if (result <= -1 && result >= -9)
    qvMFAPI_SetLastError(static_cast<DWORD>(199 - result));
  else
    qvMFAPI_SetLastError(kDdmErrModuleOther);
  return 0;
}

CDdmDllAdapter::~CDdmDllAdapter() {
  if (session_ && fn_.Termination) fn_.Termination(session_);
  session_ = nullptr;
  if (module_) FreeLibrary(module_);
  module_ = nullptr;
}

int CDdmDllAdapter::Detach() {
  CDdmDataBase::FreeDataBlocks();
  if (session_ && fn_.Termination) fn_.Termination(session_);
  session_ = nullptr;
  int result = 0;
  if (module_) result = FreeLibrary(module_) ? 1 : 0;
  module_ = nullptr;
  fn_ = {};
  return result;
}

int CDdmDllAdapter::Attach(const char* printerName, const DdmDriverRegistration*) {
  DWORD need = 0;
  std::vector<BYTE> dir(1024);
  if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, dir.data(), static_cast<DWORD>(dir.size()), &need)) {
    qvMFAPI_SetLastError(kErrModule);
    return 0;
  }
  std::string path;
  moduleFlags_ = FindDdmInterfaceDll(printerName, path);
  module_ = path.empty() ? nullptr : LoadLibraryA(path.c_str());
  if (!module_) {
    qvMFAPI_SetLastError(kErrModule);
    return 0;
  }
  auto bind = [&](auto& slot, const char* name) {
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(GetProcAddress(module_, name));
    return slot != nullptr;
  };
  bool required = bind(fn_.InitializeEx, "DdmDLL_InitializeEx") && bind(fn_.Initialize, "DdmDLL_Initialize") &&
                  bind(fn_.Termination, "DdmDLL_Termination") && bind(fn_.SaveData, "DdmDLL_SaveData") &&
                  bind(fn_.GetValue, "DdmDLL_GetValue") && bind(fn_.SetValue, "DdmDLL_SetValue") &&
                  bind(fn_.GetStringData, "DdmDLL_GetStringData") && bind(fn_.SetStringData, "DdmDLL_SetStringData") &&
                  bind(fn_.GetLogFontData, "DdmDLL_GetLogFontData") &&
                  bind(fn_.SetLogFontData, "DdmDLL_SetLogFontData") &&
                  bind(fn_.ExtractDevmode, "DdmDLL_ExtractDevmode") &&
                  bind(fn_.ReplaceDevmode, "DdmDLL_ReplaceDevmode") && bind(fn_.ExtractData, "DdmDLL_ExtractData") &&
                  bind(fn_.ReplaceData, "DdmDLL_ReplaceData");
  if (!required) {
    qvMFAPI_SetLastError(kErrModule);
    return 0;
  }
  bind(fn_.SaveDataForUser, "DdmDLL_SaveDataForUser");
  bind(fn_.ExtractDevmodeEx, "DdmDLL_ExtractDevmodeEx");
  bind(fn_.ReplaceDevmodeEx, "DdmDLL_ReplaceDevmodeEx");
  bind(fn_.DeleteAllData, "DdmDLL_DeleteAllData");
  bind(fn_.GetFontTable, "DdmDLL_GetFontTable");
  bind(fn_.SetFontTable, "DdmDLL_SetFontTable");
  bind(fn_.GetSupportIDList, "DdmDLL_GetSupportIDList");
  bind(fn_.GetSupportNameList, "DdmDLL_GetSupportNameList");
  bind(fn_.AccessibleData, "DdmDLL_AccessibleData");
  bind(fn_.ApplyData, "DdmDLL_ApplyData");
  bind(fn_.DeleteData, "DdmDLL_DeleteData");
  bind(fn_.GetTMBData, "DdmDLL_GetTMBData");
  bind(fn_.SetTMBData, "DdmDLL_SetTMBData");
  bind(fn_.InitializeExSpecialOne, "DdmDLL_InitializeExSpecialOne");

  printerName_ = printerName ? printerName : "";
  int result = 1;
  session_ = fn_.InitializeEx(printerName_.c_str(), 1);
  if (!session_) {
    qvMFAPI_SetLastError(kErrSession);
    result = 0;
  }
  if (fn_.ExtractDevmodeEx) {
    DWORD size = 0;
    caps_.extractDevmodeEx = CallExtractDevmodeEx(&size, nullptr) != kDdmNotSupported;
  }
  if (fn_.ReplaceDevmodeEx) caps_.replaceDevmodeEx = CallReplaceDevmodeEx(0, nullptr) != kDdmNotSupported;
  if (fn_.DeleteAllData) caps_.deleteAllData = fn_.DeleteAllData(session_, 5) != kDdmNotSupported;
  if (fn_.GetFontTable) {
    DWORD zero = 0;
    bool on = fn_.GetFontTable(session_, &zero, nullptr) != kDdmNotSupported;
    caps_.fontTable[0] = caps_.fontTable[1] = caps_.fontTable[2] = on;
  }
  if (fn_.GetSupportIDList) {
    DWORD size = 0, count = 0;
    caps_.supportIdList = fn_.GetSupportIDList(session_, 1, &size, &count, nullptr) != kDdmNotSupported;
  }
  if (fn_.GetSupportNameList) {
    bool* kinds[] = {&caps_.kind4, &caps_.kind2, &caps_.kind3, &caps_.kind7, &caps_.kind5};
    const int numbers[] = {4, 2, 3, 7, 5};
    for (int i = 0; i < 5; ++i) {
      DWORD size = 0;
      if (fn_.GetSupportNameList(session_, numbers[i], &size, nullptr) != kDdmNotSupported) {
        caps_.nameLists = true;
        *kinds[i] = true;
      }
    }
  }
  if (fn_.AccessibleData) {
    bool on = fn_.AccessibleData(session_, 4, "9", 0) != kDdmNotSupported;
    caps_.accessibleData[0] = caps_.accessibleData[1] = caps_.accessibleData[2] = on;
  }
  if (session_) fn_.Termination(session_);
  printerName_ = printerName ? printerName : "";
  session_ = fn_.InitializeEx(printerName_.c_str(), 1);
  if (!session_) {
    qvMFAPI_SetLastError(kErrSession);
    return 0;
  }
  return result;
}

int CDdmDllAdapter::CallExtractDevmodeEx(DWORD* size, void* buffer) {
  if (!fn_.ExtractDevmodeEx) return kDdmNotSupported;
  if ((moduleFlags_ & 0xFF) == 2)
    return reinterpret_cast<PFN_DdmDLL_ExtractDevmodeEx4>(fn_.ExtractDevmodeEx)(session_, size, buffer, 0);
  return reinterpret_cast<PFN_DdmDLL_ExtractDevmodeEx>(fn_.ExtractDevmodeEx)(session_, size, buffer, 0, 0);
}

int CDdmDllAdapter::CallReplaceDevmodeEx(DWORD size, const void* devmode) {
  if (!fn_.ReplaceDevmodeEx) return kDdmNotSupported;
  if ((moduleFlags_ & 0xFF) == 2)
    return reinterpret_cast<PFN_DdmDLL_ReplaceDevmodeEx4>(fn_.ReplaceDevmodeEx)(session_, size, devmode, 0);
  return reinterpret_cast<PFN_DdmDLL_ReplaceDevmodeEx>(fn_.ReplaceDevmodeEx)(session_, size, devmode, 0, 0);
}

int CDdmDllAdapter::LoadLocation(const DdmDataLocation& location) {
  DdmDataLocation* l = AddLocation(location);
  if (!l || !locationCallback_) return 0;
  if (!locationCallback_(printerName_.c_str(), session_, nullptr, moduleFlags_, l)) {
    qvMFAPI_SetLastError(kDdmErrLocation);
    return 0;
  }
  int result = LoadBlock(l);
  if (l->number == 5) LoadStampNames();
  return result;
}

int CDdmDllAdapter::ValidateDescriptor(const DdmItemDescriptor& d) {
  return d.location == kDdmLocModule ? 1 : HasBlockRoom(d);
}

bool CDdmDllAdapter::Locate(int direction, const DdmAccessContext& c) {
  return static_cast<bool>(CDdmDataBase::LocateBlock(direction, c.location, c.blockId));
}

bool CDdmDllAdapter::NeedSession() {
  if (session_ && module_) return true;
  qvMFAPI_SetLastError(kDdmErrBlock);
  return false;
}

int CDdmDllAdapter::GetIntAt(int position, DdmAccessContext& c, LONG* value) {
  if (Locate(0, c)) return CDdmDataBase::GetIntAt(position, c, value);
  if (!NeedSession()) return 0;
  int t = c.storageType;
  if (t == kStInt32) return MapDllResult(fn_.GetValue(session_, position, value));
  if (t >= 40 && t <= 71) {
    LONG word = 0;
    if (!MapDllResult(fn_.GetValue(session_, position, &word))) return 0;
    *value = (static_cast<DWORD>(word) >> (t - 40)) & 1;
    return 1;
  }
  if (IsCallbackType(t)) {
    LONG word = 0;
    if (!MapDllResult(fn_.GetValue(session_, position, &word))) return 0;
    if (!c.callback) return 1;
    if (!CallItemCallback(c, kCbRead, reinterpret_cast<BYTE*>(&word), 4, kKindInt, value, 4)) {
      qvMFAPI_SetLastError(kDdmErrConvert);
      return 0;
    }
    return 1;
  }
  qvMFAPI_SetLastError(kDdmErrIntType);
  return 0;
}

int CDdmDllAdapter::SetIntAt(int position, DdmAccessContext& c, LONG value) {
  if (Locate(1, c)) return CDdmDataBase::SetIntAt(position, c, value);
  if (!NeedSession()) return 0;
  int t = c.storageType;
  if (t == kStInt32) return MapDllResult(fn_.SetValue(session_, position, value));
  if (t >= 40 && t <= 71) {
    LONG word = 0;
    if (!MapDllResult(fn_.GetValue(session_, position, &word))) return 0;
    DWORD bit = 1u << (t - 40);
    DWORD w = (static_cast<DWORD>(word) & ~bit) | ((static_cast<DWORD>(value) & 1) << (t - 40));
    return MapDllResult(fn_.SetValue(session_, position, static_cast<LONG>(w)));
  }
  if (IsCallbackType(t)) {
    LONG word = 0;
    if (!GetIntAt(position, c, &word)) return 0;
    if (c.callback && !CallItemCallback(c, kCbWrite, reinterpret_cast<BYTE*>(&word), 4, kKindInt, &value, 4)) {
      qvMFAPI_SetLastError(kDdmErrConvert);
      return 0;
    }
    return MapDllResult(fn_.SetValue(session_, position, word));
  }
  qvMFAPI_SetLastError(kDdmErrIntType);
  return 0;
}

int CDdmDllAdapter::GetStringBufferAt(int position, DdmAccessContext& c, char* buffer, int* size) {
  if (Locate(0, c)) return CDdmDataBase::GetStringBufferAt(position, c, buffer, size);
  if (!NeedSession()) return 0;
  int t = c.storageType;
  if (t != kStAnsi && !IsCallbackType(t)) {
    qvMFAPI_SetLastError(kDdmErrType);
    return 0;
  }
  if (!buffer || !size || *size < 0) {
    qvMFAPI_SetLastError(kDdmErrParameter);
    return 0;
  }
  DWORD n = static_cast<DWORD>(*size);
  int r = MapDllResult(fn_.GetStringData(session_, position, buffer, &n));
  if (!r) return 0;
  *size = static_cast<int>(std::min<DWORD>(n, static_cast<DWORD>(*size)));
  if (IsCallbackType(t) && c.callback && !CallItemCallback(c, kCbRead, nullptr, -1, kKindText, buffer, *size)) {
    qvMFAPI_SetLastError(kDdmErrConvert);
    return 0;
  }
  return 1;
}

int CDdmDllAdapter::GetStringAt(int position, DdmAccessContext& c, std::string& text) {
  if (Locate(0, c)) return CDdmDataBase::GetStringAt(position, c, text);
  if (!NeedSession()) return 0;
  int t = c.storageType;
  if (t != kStAnsi && !IsCallbackType(t)) {
    qvMFAPI_SetLastError(kDdmErrType);
    return 0;
  }
  DWORD size = 0;
  int r = fn_.GetStringData(session_, position, nullptr, &size);
  std::string module;
  if (r == kDdmBufferTooSmall) {
    std::vector<char> buf(static_cast<size_t>(size) + 1, 0);
    DWORD n = size + 1;
    if (!MapDllResult(fn_.GetStringData(session_, position, buf.data(), &n))) return 0;
    module.assign(buf.data(), strnlen(buf.data(), buf.size()));
  } else if (r != kDdmOk) {
    return MapDllResult(r);
  }
  if (!IsCallbackType(t)) {
    text = module;
    return 1;
  }
  if (!c.callback) {
    text = module;
    return 1;
  }
  std::vector<BYTE> stored(module.begin(), module.end());
  stored.push_back(0);
  int len = CallItemCallback(c, kCbItemSize, stored.data(), static_cast<int>(stored.size()), kKindTextSize, nullptr, 0);
  if (len <= 0) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  std::vector<char> out(static_cast<size_t>(len) + 1, 0);
  int ok = CallItemCallback(c, kCbRead, stored.data(), static_cast<int>(stored.size()), kKindText, out.data(), len + 1);
  if (ok != 1) {
    qvMFAPI_SetLastError(kDdmErrConvert);
    return ok;
  }
  text.assign(out.data(), strnlen(out.data(), out.size()));
  return 1;
}

int CDdmDllAdapter::GetLogFontAt(int position, DdmAccessContext& c, BYTE* font, int size) {
  if (Locate(0, c)) return CDdmDataBase::GetLogFontAt(position, c, font, size);
  if (!NeedSession()) return 0;
  if (c.storageType != kStLogFont) {
    qvMFAPI_SetLastError(kDdmErrType);
    return 0;
  }
  DWORD n = size > 0 ? static_cast<DWORD>(size) : 0;
  return MapDllResult(fn_.GetLogFontData(session_, position, font, &n));
}

int CDdmDllAdapter::SetStringAt(int position, DdmAccessContext& c, const char* text, int size) {
  if (Locate(1, c)) return CDdmDataBase::SetStringAt(position, c, text, size);
  if (!NeedSession()) return 0;
  int t = c.storageType;
  if (!text) text = "";
  auto moduleSize = [&](DWORD* out) {
    *out = 0;
    int r = fn_.GetStringData(session_, position, nullptr, out);
    if (position == 0xA001) *out = 40;
    if (position == 0xA002) *out = 670;
    return r;
  };
  if (t == kStAnsi) {
    DWORD field = 0;
    if (moduleSize(&field) != kDdmBufferTooSmall) return 1;
    std::vector<char> buf(static_cast<size_t>(field) + 1, 0);
    size_t n = std::min<size_t>(std::strlen(text), field);
    std::memcpy(buf.data(), text, n);
    return MapDllResult(fn_.SetStringData(session_, position, buf.data(), static_cast<DWORD>(n)));
  }
  if (IsCallbackType(t)) {
    size = static_cast<int>(std::min<size_t>(size > 0 ? static_cast<size_t>(size) : 0, std::strlen(text) + 1));
    int stored = c.itemSize;
    if (stored == 0 && c.callback)
      stored = CallItemCallback(c, kCbStoredSize, nullptr, -1, kKindText, const_cast<char*>(text), size);
    if (stored <= 0) {
      qvMFAPI_SetLastError(kDdmErrBlock);
      return 0;
    }
    std::vector<char> buf(static_cast<size_t>(stored) + 1, 0);
    int r = c.callback ? CallItemCallback(c, kCbWrite, reinterpret_cast<BYTE*>(buf.data()), stored, kKindText,
                                          const_cast<char*>(text), size)
                       : 1;
    DWORD field = 0;
    if (r == 1 && moduleSize(&field) == kDdmBufferTooSmall) {
      std::vector<char> out(static_cast<size_t>(field) + 1, 0);
      size_t n = std::min<size_t>(static_cast<size_t>(stored), field);
      std::memcpy(out.data(), buf.data(), n);
      return MapDllResult(fn_.SetStringData(session_, position, out.data(), static_cast<DWORD>(n)));
    }
    if (r != 1) qvMFAPI_SetLastError(kDdmErrConvert);
    return r;
  }
  qvMFAPI_SetLastError(kDdmErrType);
  return 0;
}

int CDdmDllAdapter::SetLogFontAt(int position, DdmAccessContext& c, const BYTE* font, int size) {
  if (Locate(1, c)) return CDdmDataBase::SetLogFontAt(position, c, font, size);
  if (!NeedSession()) return 0;
  int t = c.storageType;
  if (t == kStLogFont) return MapDllResult(fn_.SetLogFontData(session_, position, font, size > 0 ? size : 0));
  if (IsCallbackType(t)) {
    int stored = c.itemSize;
    if (stored == 0 && c.callback)
      stored = CallItemCallback(c, kCbStoredSize, nullptr, -1, kKindFont, const_cast<BYTE*>(font), size);
    if (stored <= 0) {
      qvMFAPI_SetLastError(kDdmErrBlock);
      return 0;
    }
    std::vector<BYTE> buf(static_cast<size_t>(stored), 0);
    int r = c.callback ? CallItemCallback(c, kCbWrite, buf.data(), stored, kKindFont, const_cast<BYTE*>(font), size) : 1;
    if (r == 1) return MapDllResult(fn_.SetLogFontData(session_, position, buf.data(), static_cast<DWORD>(stored)));
    qvMFAPI_SetLastError(kDdmErrConvert);
    return r;
  }
  qvMFAPI_SetLastError(kDdmErrType);
  return 0;
}

#define DDM_BLOCK_ONLY(Call, dir)                                        \
  if (Locate(dir, c)) return Call;                                       \
  qvMFAPI_SetLastError(session_ ? 203u : static_cast<DWORD>(kDdmErrBlock)); \
  return 0;

int CDdmDllAdapter::SetQuadAt(int position, DdmAccessContext& c, const LONG* record, int size) {
  DDM_BLOCK_ONLY(CDdmDataBase::SetQuadAt(position, c, record, size), 1)
}
int CDdmDllAdapter::SetPairAt(int position, DdmAccessContext& c, const LONG* record, int size) {
  DDM_BLOCK_ONLY(CDdmDataBase::SetPairAt(position, c, record, size), 1)
}
int CDdmDllAdapter::SetBlockAt(int position, DdmAccessContext& c, const BYTE* bytes, int size) {
  DDM_BLOCK_ONLY(CDdmDataBase::SetBlockAt(position, c, bytes, size), 1)
}
int CDdmDllAdapter::GetQuadAt(int position, DdmAccessContext& c, LONG* record, int* size) {
  DDM_BLOCK_ONLY(CDdmDataBase::GetQuadAt(position, c, record, size), 0)
}
int CDdmDllAdapter::GetPairAt(int position, DdmAccessContext& c, LONG* record, int* size) {
  DDM_BLOCK_ONLY(CDdmDataBase::GetPairAt(position, c, record, size), 0)
}
int CDdmDllAdapter::GetBlockAt(int position, DdmAccessContext& c, BYTE* bytes, int* size) {
  DDM_BLOCK_ONLY(CDdmDataBase::GetBlockAt(position, c, bytes, size), 0)
}
#undef DDM_BLOCK_ONLY

int CDdmDllAdapter::SetMarginRecord(LONG selector, const LONG* record) {
  if (!NeedSession() || !record) return 0;
  int ok = MapDllResult(fn_.SetValue(session_, 544, selector));
  ok &= MapDllResult(fn_.SetValue(session_, 545, record[0]));
  ok &= MapDllResult(fn_.SetValue(session_, 546, record[2]));
  ok &= MapDllResult(fn_.SetValue(session_, 547, record[1]));
  ok &= MapDllResult(fn_.SetValue(session_, 548, record[3]));
  return ok;
}

int CDdmDllAdapter::GetMarginRecord(LONG selector, LONG* record) {
  if (!NeedSession() || !record) return 0;
  LONG previous = -1;
  int ok = MapDllResult(fn_.GetValue(session_, 544, &previous));
  ok &= MapDllResult(fn_.SetValue(session_, 544, selector));
  ok &= MapDllResult(fn_.GetValue(session_, 545, &record[0]));
  ok &= MapDllResult(fn_.GetValue(session_, 546, &record[2]));
  ok &= MapDllResult(fn_.GetValue(session_, 547, &record[1]));
  ok &= MapDllResult(fn_.GetValue(session_, 548, &record[3]));
  if (previous != -1) ok &= MapDllResult(fn_.SetValue(session_, 544, previous));
  return ok;
}

int CDdmDllAdapter::Save() {
  if (!session_) {
    qvMFAPI_SetLastError(kDdmErrBlock);
    return 0;
  }
  int r = MapDllResult(fn_.SaveData(session_));
  if (!r && fn_.SaveDataForUser) r = MapDllResult(fn_.SaveDataForUser(session_));
  if (r != 1) return r;
  int blocks = SaveAllBlocks();
  const int stamps = SaveStampList();
  return blocks && stamps ? blocks : 0;
}

bool CDdmDllAdapter::IsModuleItem(DWORD accessId) {
  if (!supportedIds_) {
    std::vector<WORD> ids;
    if (session_ && caps_.supportIdList && fn_.GetSupportIDList) {
      DWORD size = 0, count = 0;
      if (fn_.GetSupportIDList(session_, 1, &size, &count, nullptr) == kDdmOk && count) {
        ids.assign(count, 0);
        DWORD bytes = count * 2;
        if (fn_.GetSupportIDList(session_, 1, &bytes, &count, ids.data()) == kDdmOk)
          ids.resize(std::min<size_t>(count, ids.size()));
        else
          ids.clear();
      }
    } else if (session_) {
      for (int id = 0; id <= 65534; ++id) {
        LONG v = 0;
        DWORD size = 0;
        if (fn_.GetValue(session_, id, &v) == kDdmOk ||
            fn_.GetStringData(session_, id, nullptr, &size) == kDdmBufferTooSmall ||
            fn_.GetLogFontData(session_, id, nullptr, &size) == kDdmBufferTooSmall)
          ids.push_back(static_cast<WORD>(id));
      }
    }
    supportedIds_ = std::move(ids);
  }
  WORD id = static_cast<WORD>(accessId);
  return std::find(supportedIds_->begin(), supportedIds_->end(), id) != supportedIds_->end();
}

// ---- module device mode

namespace {

// The wide form of a module device mode with `given`'s fields; the module's own sizes stay.
void MergeIntoModuleDevmode(std::vector<BYTE>& moduleDm, const DEVMODEA* given) {
  std::vector<BYTE> givenW = ddm::DevmodeAtoW(reinterpret_cast<const BYTE*>(given),
                                              static_cast<size_t>(given->dmSize) + given->dmDriverExtra);
  if (givenW.size() < offsetof(DEVMODEW, dmFields) || moduleDm.size() < offsetof(DEVMODEW, dmFields) + 4) return;
  auto* m = reinterpret_cast<DEVMODEW*>(moduleDm.data());
  const auto* g = reinterpret_cast<const DEVMODEW*>(givenW.data());
  WORD mSize = m->dmSize, mExtra = m->dmDriverExtra;
  size_t publicBytes = std::min<size_t>({mSize, g->dmSize, sizeof(DEVMODEW)});
  std::vector<BYTE> merged = moduleDm;
  std::memcpy(merged.data(), givenW.data(), std::min(publicBytes, merged.size()));
  auto* out = reinterpret_cast<DEVMODEW*>(merged.data());
  out->dmSize = mSize;
  out->dmDriverExtra = mExtra;
  // The module keeps its own log pixels, where its device mode has them.
  constexpr size_t kLogPixelsEnd = offsetof(DEVMODEW, dmLogPixels) + sizeof(WORD);
  if (std::min(publicBytes, merged.size()) >= kLogPixelsEnd) out->dmLogPixels = m->dmLogPixels;
  size_t extra = std::min<size_t>(mExtra, g->dmDriverExtra);
  if (static_cast<size_t>(mSize) + extra <= merged.size() && static_cast<size_t>(g->dmSize) + extra <= givenW.size())
    std::memcpy(merged.data() + mSize, givenW.data() + g->dmSize, extra);
  moduleDm = std::move(merged);
}

// The module's file can be written: an existing file opens for writing (its content untouched), a missing one
// is made empty, 0600, as a new file of the call; below the machine folder a link is not followed.
bool OpenForWriting(const std::string& file) {
  std::string path = plat::NativePath(file);
  if (path.empty()) return false;
  const int fd = plat::OpenMachineFile(path, O_WRONLY | O_APPEND | O_NONBLOCK);
  if (fd >= 0) {
    struct stat st {};
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return plain;
  }
  return errno == ENOENT && plat::callfiles::CreateEmpty(path, 0600);
}

}  // namespace

void CDdmDllAdapter::EnsureModuleFile(int item, int force) {
  std::string name = ModuleText(item, kModuleNameBuffer);
  if (name.empty()) return;
  std::string& remembered = item == 374 ? name374_ : name375_;
  char temp[MAX_PATH] = {};
  // A made file whose name the module does not take would be written by no one: it is removed again.
  auto handOver = [&] {
    if (SetModuleText(item, temp, static_cast<DWORD>(std::strlen(temp)))) return true;
    DeleteFileA(temp);
    return false;
  };
  if (!IsNt()) {
    if (!OpenForWriting(name) && MakeTempFileInTempPath(temp)) handOver();
    return;
  }
  if (privateFileNames_ && force == 0) {
    if (!remembered.empty() && OpenForWriting(name)) return;
    TempFileRecord rec{temp};
    if (MakeTempFileInWindowsTemp(&rec) && handOver()) remembered = temp;
    return;
  }
  if (!OpenForWriting(name) && MakeTempFileAnywhere(temp)) handOver();
}

int CDdmDllAdapter::SetDevmode(const DEVMODEA* dm, int force) {
  if (!dm || !NeedSession()) return 0;
  DWORD size = 0;
  fn_.ExtractDevmode(session_, &size, nullptr);
  if (size == 0) return 0;
  std::vector<BYTE> moduleDm(std::max<size_t>(size, sizeof(DEVMODEW)), 0);
  DWORD got = size;
  int extracted = MapDllResult(fn_.ExtractDevmode(session_, &got, moduleDm.data()));
  WORD moduleExtra = IsNt() ? reinterpret_cast<const DEVMODEW*>(moduleDm.data())->dmDriverExtra
                            : reinterpret_cast<const DEVMODEA*>(moduleDm.data())->dmDriverExtra;
  if (moduleExtra > dm->dmDriverExtra) return 0;
  if (!extracted) return 0;
  // A module device mode whose own sizes claim more than it handed out is none: it is passed back at those sizes.
  if (IsNt() && static_cast<size_t>(reinterpret_cast<const DEVMODEW*>(moduleDm.data())->dmSize) + moduleExtra > size)
    return 0;
  std::vector<BYTE> pass;
  if (IsNt()) {
    moduleDm.resize(size);
    MergeIntoModuleDevmode(moduleDm, dm);
    pass = moduleDm;
  } else {
    const BYTE* b = reinterpret_cast<const BYTE*>(dm);
    pass.assign(b, b + dm->dmSize + dm->dmDriverExtra);
  }
  DWORD passSize = IsNt() ? static_cast<DWORD>(reinterpret_cast<const DEVMODEW*>(pass.data())->dmSize) +
                                reinterpret_cast<const DEVMODEW*>(pass.data())->dmDriverExtra
                          : static_cast<DWORD>(dm->dmSize) + dm->dmDriverExtra;
  if (!caps_.extractDevmodeEx) return MapDllResult(fn_.ReplaceDevmode(session_, passSize, pass.data()));

  if (IsNt() && privateFileNames_) {
    if (!name374_.empty()) SetModuleText(374, name374_, static_cast<DWORD>(name374_.size()));
    if (!name375_.empty()) SetModuleText(375, name375_, static_cast<DWORD>(name375_.size()));
  }
  MapDllResult(caps_.replaceDevmodeEx ? CallReplaceDevmodeEx(passSize, pass.data())
                                      : fn_.ReplaceDevmode(session_, passSize, pass.data()));
  EnsureModuleFile(374, force);
  EnsureModuleFile(375, force);
  DWORD again = 0;
  fn_.ExtractDevmode(session_, &again, nullptr);
  std::vector<BYTE> fresh(again ? again : 1, 0);
  MapDllResult(CallExtractDevmodeEx(&again, fresh.data()));
  return 1;
}

int CDdmDllAdapter::GetDevmode(BYTE* buffer, int length) {
  if (!buffer || length <= 0) return 0;
  std::memset(buffer, 0, static_cast<size_t>(length));
  HANDLE h = ddm::OpenPrinterAnsi(printerName_, 0, false);
  if (!h) return 0;
  std::vector<BYTE> printerDm = ddm::ReadDevmodeA(h, printerName_);
  ClosePrinter(h);
  if (printerDm.size() < offsetof(DEVMODEA, dmFields)) return 0;
  const auto* pa = reinterpret_cast<const DEVMODEA*>(printerDm.data());
  if (static_cast<size_t>(length) < static_cast<size_t>(pa->dmSize) + pa->dmDriverExtra) return 0;
  if (!NeedSession()) return 0;
  if (!IsNt()) {
    DWORD n = static_cast<DWORD>(length);
    return MapDllResult(fn_.ExtractDevmode(session_, &n, buffer));
  }
  DWORD size = 0;
  if (caps_.extractDevmodeEx)
    CallExtractDevmodeEx(&size, nullptr);
  else
    fn_.ExtractDevmode(session_, &size, nullptr);
  if (static_cast<LONG>(size) < 0 || size < offsetof(DEVMODEW, dmFields) + 4) return 0;
  std::vector<BYTE> w(std::max<size_t>(size, sizeof(DEVMODEW)), 0);
  DWORD got = size;
  int r = caps_.extractDevmodeEx ? CallExtractDevmodeEx(&got, w.data()) : fn_.ExtractDevmode(session_, &got, w.data());
  if (!MapDllResult(r)) return 0;
  const auto* mw = reinterpret_cast<const DEVMODEW*>(w.data());
  WORD extra = mw->dmDriverExtra;
  if (static_cast<size_t>(mw->dmSize) + extra > size) return 0;
  // The caller's buffer must hold the printer's public part and the module's private bytes.
  if (static_cast<size_t>(length) < size - mw->dmSize + 148 ||
      static_cast<size_t>(length) < static_cast<size_t>(pa->dmSize) + extra)
    return 0;
  std::vector<BYTE> a = ddm::DevmodeWtoA(w.data(), size);
  if (a.size() < offsetof(DEVMODEA, dmFields)) return 0;
  WORD aSize = std::min<WORD>(pa->dmSize, static_cast<WORD>(sizeof(DEVMODEA)));
  std::vector<BYTE> out(static_cast<size_t>(aSize) + extra, 0);
  std::memcpy(out.data(), a.data(), std::min<size_t>(aSize, reinterpret_cast<const DEVMODEA*>(a.data())->dmSize));
  auto* oa = reinterpret_cast<DEVMODEA*>(out.data());
  oa->dmSize = aSize;
  oa->dmDriverExtra = extra;
  std::memcpy(out.data() + aSize, w.data() + mw->dmSize, extra);
  std::memcpy(buffer, out.data(), out.size());
  return 1;
}

int CDdmDllAdapter::GetDevmodeSize() {
  HANDLE h = ddm::OpenPrinterAnsi(printerName_, 0, false);
  if (!h) return 0;
  std::vector<BYTE> dm = ddm::ReadDevmodeA(h, printerName_);
  ClosePrinter(h);
  if (dm.size() < offsetof(DEVMODEA, dmFields)) return 0;
  const auto* a = reinterpret_cast<const DEVMODEA*>(dm.data());
  return static_cast<int>(a->dmSize) + a->dmDriverExtra;
}

// ---- module texts and name lists

std::string CDdmDllAdapter::ModuleText(int id, DWORD capacity) {
  if (!session_ || capacity == 0) return {};
  std::vector<char> buf(capacity, 0);
  DWORD n = capacity;
  if (fn_.GetStringData(session_, id, buf.data(), &n) != kDdmOk) return {};
  return std::string(buf.data(), strnlen(buf.data(), capacity));
}

int CDdmDllAdapter::SetModuleText(int id, const std::string& text, DWORD length) {
  if (!session_) return 0;
  std::vector<char> buf(std::max<size_t>(length, text.size()) + 1, 0);
  std::memcpy(buf.data(), text.data(), text.size());
  return MapDllResult(fn_.SetStringData(session_, id, buf.data(), length));
}

std::vector<std::string> CDdmDllAdapter::NameList(int kind, bool* ok) {
  *ok = false;
  std::vector<std::string> names;
  if (!session_ || !fn_.GetSupportNameList) return names;
  DWORD size = 0;
  if (fn_.GetSupportNameList(session_, kind, &size, nullptr) != kDdmOk || size < 1) return names;
  std::vector<char> buf(static_cast<size_t>(size) + 2, 0);
  DWORD got = size;
  if (fn_.GetSupportNameList(session_, kind, &got, buf.data()) != kDdmOk) return names;
  *ok = true;
  // Names end with an empty name, and never run past the list's own size.
  size_t limit = std::min<size_t>(got, size);
  for (size_t at = 0; at < limit;) {
    size_t n = strnlen(buf.data() + at, limit - at);
    if (n == 0) break;
    names.emplace_back(buf.data() + at, n);
    at += n + 1;
  }
  return names;
}

std::string CDdmDllAdapter::CurrentStamp(DWORD* reported) {
  char buf[33] = {};
  DWORD n = sizeof buf;
  if (reported) *reported = 0;
  if (!session_ || fn_.GetStringData(session_, 297, buf, &n) != kDdmOk) return {};
  if (reported) *reported = std::min<DWORD>(n, 32);
  return std::string(buf, strnlen(buf, 32));
}

void CDdmDllAdapter::SelectStamp(const std::string& name) {
  if (!session_) return;
  if (!name.empty() && fn_.AccessibleData) {
    fn_.AccessibleData(session_, kDdmListStamps, name.c_str(), 0);
    return;
  }
  SetModuleText(297, "", 32);
  SetModuleText(298, "", 32);
}

// ---- list blocks 1500 and 1600

int CDdmDllAdapter::LoadListBlockA(int operation, DdmDataLocation* location, DdmDataBlock* block) {
  bool ok = false;
  std::vector<std::string> names = NameList(kDdmListPaperEntries, &ok);
  if (!ok) return 0;
  if (location) location->size = static_cast<int>(kPaperBlockSize);
  if (operation != 1 || !block) return 1;
  std::vector<BYTE>& b = block->buffer;
  if (b.size() < kPaperBlockSize) b.resize(kPaperBlockSize + 2, 0);
  DWORD count = 0;
  // Every entry is selected in turn; the records past the block's room are not stored.
  for (const std::string& name : names) {
    if (!fn_.AccessibleData || fn_.AccessibleData(session_, kDdmListPaperEntries, name.c_str(), 0) != 1) continue;
    if (count >= kPaperRecordsMax) continue;
    size_t at = 8 + kPaperRecord * count;
    LONG v[4] = {0, 0, 0, 0};
    const int ids[4] = {547, 548, 546, 545};
    for (int i = 0; i < 4; ++i) fn_.GetValue(session_, ids[i], &v[i]);
    PutLong(b, at, static_cast<LONG>(decimal::Read(name, {decimal::Blanks::All, decimal::Past::Clamp32}).value));
    for (int i = 0; i < 4; ++i) PutLong(b, at + 4 + 4 * i, v[i]);
    ++count;
  }
  PutLong(b, 0, static_cast<LONG>(8 + kPaperRecord * count));
  PutLong(b, 4, static_cast<LONG>(count));
  block->size = kPaperBlockSize;
  return 1;
}

int CDdmDllAdapter::StoreListBlockA(DdmDataBlock* block) {
  if (!block || !session_) return 0;
  bool ok = false;
  std::vector<std::string> module = NameList(kDdmListPaperEntries, &ok);
  if (!ok || !fn_.AccessibleData || !fn_.DeleteData || !fn_.ApplyData) return 0;
  const BYTE* b = block->buffer.data();
  size_t size = std::min<size_t>(block->size, block->buffer.size());
  // The stored count is clamped to the records the block holds.
  DWORD count = static_cast<DWORD>(GetLong(b, size, 4)) & 0xFF;
  count = std::min<DWORD>({count, kPaperRecordsMax, static_cast<DWORD>(size >= 8 ? (size - 8) / kPaperRecord : 0)});
  for (size_t i = 0; i < module.size(); ++i) {
    if (i > 0 && module[i] == "0") break;
    if (fn_.AccessibleData(session_, kDdmListPaperEntries, module[i].c_str(), 0) == 1 &&
        fn_.DeleteData(session_, kDdmListPaperEntries, module[i].c_str(), 0) != 1)
      return 0;
  }
  for (DWORD r = 0; r < count; ++r) {
    size_t at = 8 + kPaperRecord * r;
    std::string name = std::to_string(GetLong(b, size, at));
    if (fn_.ApplyData(session_, kDdmListPaperEntries, name.c_str(), 0) != 1) return 0;
    if (fn_.AccessibleData(session_, kDdmListPaperEntries, name.c_str(), 0) == 1) {
      fn_.SetValue(session_, 545, GetLong(b, size, at + 16));
      fn_.SetValue(session_, 546, GetLong(b, size, at + 12));
      fn_.SetValue(session_, 547, GetLong(b, size, at + 4));
      fn_.SetValue(session_, 548, GetLong(b, size, at + 8));
    }
    if (fn_.ApplyData(session_, kDdmListPaperEntries, name.c_str(), 0) != 1) return 0;
  }
  return 1;
}

namespace {

struct StampField {
  size_t offset;
  int id;
};
// The 32-bit fields of a 484-byte stamp record.
constexpr StampField kStampValues[] = {{376, 301}, {380, 549}, {384, 8223}, {388, 550}, {392, 8195}, {396, 456},
                                       {400, 302}, {404, 303}, {408, 8220}, {412, 8221}, {416, 455}};

}  // namespace

int CDdmDllAdapter::LoadListBlockB(int operation, DdmDataLocation* location, DdmDataBlock* block) {
  bool ok = false;
  std::vector<std::string> names = NameList(kDdmListStamps, &ok);
  if (!ok) return 0;
  DWORD n = 0;
  std::string current = CurrentStamp(&n);
  if (operation == 0) {
    if (location) location->size = static_cast<int>(4 + n + kStampRecord * names.size());
    return 1;
  }
  if (!block) return 0;
  std::vector<BYTE>& b = block->buffer;
  size_t need = 4 + n + kStampRecord * names.size();
  if (b.size() < need) b.resize(need + 2, 0);
  PutLong(b, 0, 0);
  std::memcpy(b.data() + 4, current.data(), std::min<size_t>(current.size(), n));
  size_t size = 4 + n;
  LONG count = 0;
  for (const std::string& name : names) {
    if (size + kStampRecord > b.size()) break;
    if (fn_.AccessibleData) fn_.AccessibleData(session_, kDdmListStamps, name.c_str(), 0);
    std::vector<BYTE> rec(kStampRecord, 0);
    PutText(rec, 0, 36, name);
    LONG v = 0;
    fn_.GetValue(session_, 8219, &v);
    PutLong(rec, 36, v);
    PutText(rec, 40, 68, ModuleText(299, 260));
    v = 0;
    fn_.GetValue(session_, 8222, &v);
    PutLong(rec, 108, v);
    PutText(rec, 112, 264, ModuleText(551, 260));
    for (const StampField& f : kStampValues) {
      v = 0;
      fn_.GetValue(session_, f.id, &v);
      PutLong(rec, f.offset, v);
    }
    DWORD fontSize = 0;
    if (fn_.GetLogFontData(session_, 304, nullptr, &fontSize) == kDdmBufferTooSmall && fontSize) {
      DWORD got = std::min<DWORD>(fontSize, static_cast<DWORD>(kLogFontSize));
      if (fn_.GetLogFontData(session_, 304, rec.data() + 424, &got) == kDdmOk) PutLong(rec, 420, static_cast<LONG>(got));
    }
    std::memcpy(b.data() + size, rec.data(), kStampRecord);
    size += kStampRecord;
    PutLong(b, 0, ++count);
  }
  block->size = static_cast<DWORD>(size);
  SelectStamp(current);
  return 1;
}

int CDdmDllAdapter::StoreListBlockB(DdmDataBlock* block) {
  if (!block || !session_) return 0;
  DWORD n = 0;
  CurrentStamp(&n);
  bool ok = false;
  for (const std::string& name : NameList(kDdmListStamps, &ok))
    if (fn_.DeleteData) fn_.DeleteData(session_, kDdmListStamps, name.c_str(), 0);
  const BYTE* b = block->buffer.data();
  size_t size = std::min<size_t>(block->size, block->buffer.size());
  for (size_t at = 4 + n; at + kStampRecord <= size; at += kStampRecord) {
    const BYTE* rec = b + at;
    std::string name = GetText(rec, kStampRecord, 0, 36);
    SetModuleText(297, name, 32);
    fn_.SetValue(session_, 8219, GetLong(rec, kStampRecord, 36));
    SetModuleText(299, GetText(rec, kStampRecord, 40, 68), 64);
    fn_.SetValue(session_, 8222, GetLong(rec, kStampRecord, 108));
    SetModuleText(551, GetText(rec, kStampRecord, 112, 264), 260);
    static constexpr StampField kOrder[] = {{376, 301}, {380, 549}, {384, 8223}, {388, 550}, {392, 8195}, {404, 303},
                                            {408, 8220}, {412, 8221}, {396, 456}, {400, 302}, {416, 455}};
    for (const StampField& f : kOrder) fn_.SetValue(session_, f.id, GetLong(rec, kStampRecord, f.offset));
    DWORD fontSize = static_cast<DWORD>(GetLong(rec, kStampRecord, 420));
    if (fontSize) fn_.SetLogFontData(session_, 304, rec + 424, std::min<DWORD>(fontSize, static_cast<DWORD>(kLogFontSize)));
    if (fn_.ApplyData) fn_.ApplyData(session_, kDdmListStamps, name.c_str(), 0);
  }
  // The current stamp is the one the block names.
  SelectStamp(GetText(b, size, 4, n));
  return 1;
}

// ---- the stamp list

namespace {
constexpr int kStampListIds[8] = {301, 549, 300, 455, 302, 303, 456, 311};
}

void CDdmDllAdapter::LoadStampNames() {
  if (!session_ || !caps_.kind2) return;
  stamps_.clear();
  std::string current = CurrentStamp(nullptr);
  bool ok = false;
  for (const std::string& name : NameList(kDdmListStamps, &ok)) {
    if (fn_.AccessibleData) fn_.AccessibleData(session_, kDdmListStamps, name.c_str(), 0);
    DdmStampRecord r;
    r.name = name;
    r.text = ModuleText(299, 260);
    for (int i = 0; i < 8; ++i) fn_.GetValue(session_, kStampListIds[i], &r.values[i]);
    DWORD fontSize = 0;
    if (fn_.GetLogFontData(session_, 304, nullptr, &fontSize) == kDdmBufferTooSmall && fontSize) {
      r.font.assign(fontSize, 0);
      DWORD got = fontSize;
      if (fn_.GetLogFontData(session_, 304, r.font.data(), &got) != kDdmOk) r.font.clear();
    }
    stamps_.push_back(std::move(r));
  }
  SelectStamp(current);
}

int CDdmDllAdapter::SaveStampList() {
  if (!session_ || !caps_.kind2 || stamps_.empty()) return 1;
  std::string current = CurrentStamp(nullptr);
  // A refused delete or apply does not stop the others: every record that can be written is.
  int result = 1;
  bool ok = false;
  for (const std::string& name : NameList(kDdmListStamps, &ok))
    if (fn_.DeleteData && !MapDllResult(fn_.DeleteData(session_, kDdmListStamps, name.c_str(), 0))) result = 0;
  for (const DdmStampRecord& r : stamps_) {
    SetModuleText(297, r.name, 32);
    SetModuleText(299, r.text, 64);
    for (int i = 0; i < 8; ++i) fn_.SetValue(session_, kStampListIds[i], r.values[i]);
    if (!r.font.empty()) fn_.SetLogFontData(session_, 304, r.font.data(), static_cast<DWORD>(r.font.size()));
    if (fn_.ApplyData && !MapDllResult(fn_.ApplyData(session_, kDdmListStamps, r.name.c_str(), 0))) result = 0;
  }
  SelectStamp(current);
  return result;
}

// ---- SP information

std::optional<std::string> CDdmDllAdapter::SpInfoKey() {
  std::string base;
  if (moduleFlags_ & kDdmMakerGroup)
    base = "Software\\Halvern Pellago\\QV Printer Driver Data\\";
  else if (moduleFlags_ & kDdmOemGroup)
    base = "Software\\Zorvek\\Zorvek Printer Driver Data\\";
  else
    return std::nullopt;
  std::string printer = ModuleText(1, MAX_PATH);
  std::string id;
  GetPrinterIdHex(printer.c_str(), id);
  return base + id;
}

int CDdmDllAdapter::LoadSpInfo(DWORD* size, BYTE* buffer) {
  auto key = SpInfoKey();
  if (!key || !size) return 0;
  HKEY k = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key->c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return 0;
  DWORD total = 0, type = 0, n = 4;
  bool ok = RegQueryValueExA(k, "SPInfoSize", nullptr, &type, reinterpret_cast<BYTE*>(&total), &n) == ERROR_SUCCESS &&
            n == 4;
  if (ok) {
    if (buffer) {
      // A record shorter than its size is not read: the rest of the buffer would pass for its bytes.
      const DWORD want = std::min(total, *size);
      DWORD got = want;
      ok = RegQueryValueExA(k, "SPInfo", nullptr, &type, buffer, &got) == ERROR_SUCCESS && got == want;
    }
    *size = total;
  }
  RegCloseKey(k);
  return ok ? 1 : 0;
}

int CDdmDllAdapter::SaveSpInfo(DWORD size, const BYTE* payload) {
  auto key = SpInfoKey();
  if (!key || !payload) return 0;
  HKEY k = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key->c_str(), 0, KEY_READ | KEY_WRITE, &k) != ERROR_SUCCESS &&
      RegCreateKeyExA(HKEY_CURRENT_USER, key->c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                      nullptr, &k, nullptr) != ERROR_SUCCESS)
    return 0;
  // The size as it was, put back when the record itself cannot be written: a failed save leaves the
  // earlier record (or none) as it was.
  DWORD oldType = 0, oldBytes = 0;
  std::vector<BYTE> oldSize;
  const bool hadSize = RegQueryValueExA(k, "SPInfoSize", nullptr, &oldType, nullptr, &oldBytes) == ERROR_SUCCESS;
  if (hadSize) {
    oldSize.assign(oldBytes, 0);
    if (RegQueryValueExA(k, "SPInfoSize", nullptr, &oldType, oldSize.data(), &oldBytes) != ERROR_SUCCESS) {
      RegCloseKey(k);
      return 0;
    }
  }
  DWORD total = size + SpInfoHeaderSize();
  bool ok = RegSetValueExA(k, "SPInfoSize", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&total), 4) == ERROR_SUCCESS;
  if (ok && RegSetValueExA(k, "SPInfo", 0, REG_BINARY, payload - SpInfoHeaderSize(), total) != ERROR_SUCCESS) {
    ok = false;
    if (hadSize)
      RegSetValueExA(k, "SPInfoSize", 0, oldType, oldSize.data(), oldBytes);
    else
      RegDeleteValueA(k, "SPInfoSize");
  }
  RegCloseKey(k);
  return ok ? 1 : 0;
}

bool CDdmDllAdapter::SpInfoMissing() {
  auto key = SpInfoKey();
  if (!key) return true;
  HKEY k = nullptr;
  const LONG opened = RegOpenKeyExA(HKEY_CURRENT_USER, key->c_str(), 0, KEY_READ, &k);
  if (opened != ERROR_SUCCESS) return opened == ERROR_FILE_NOT_FOUND;
  DWORD type = 0, n = 0;
  const LONG found = RegQueryValueExA(k, "SPInfoSize", nullptr, &type, nullptr, &n);
  RegCloseKey(k);
  return found == ERROR_FILE_NOT_FOUND;
}

int CDdmDllAdapter::GetSpInfo(DWORD* size, BYTE* buffer) {
  if (!size) return kDdmBufferTooSmall;
  DWORD total = 0;
  // Only a record that is not there is "nothing stored"; one that is there and cannot be read fails.
  if (!LoadSpInfo(&total, nullptr)) return SpInfoMissing() ? 1 : 0;
  const DWORD header = SpInfoHeaderSize();
  if (!buffer) {
    if (total > header) {
      *size = total;
      return kDdmBufferTooSmall;
    }
    *size = 0;
    return 1;
  }
  if (total != *size || total < header) {
    *size = 0;
    return kDdmBufferTooSmall;
  }
  std::vector<BYTE> record(total, 0);
  DWORD got = total;
  if (!LoadSpInfo(&got, record.data()) || got != total) {
    *size = 0;
    return 0;
  }
  std::memcpy(buffer, record.data() + header, total - header);
  *size = total - header;
  return 1;
}

// ---- print and fax variants

int CDdmDllAdapterPrint::RunItemTable(int accessType, DdmItemList* list, int clear) {
  return RunPrintItemTable(this, accessType, list, clear);
}

int CDdmDllAdapterFax::RunItemTable(int accessType, DdmItemList* list, int clear) {
  return RunFaxItemTable(this, accessType, list, clear);
}

namespace {

template <class Variant>
CDdmDataBase* CreateAdapter(const char* printerName, const DdmDriverRegistration* registration) {
  auto* data = new (std::nothrow) Variant(registration->itemSet, registration->locationCallback);
  if (!data) return nullptr;
  data->AddRef();
  if (!data->Attach(printerName, registration) || !data->RunItemTable(kDdmAccessRegister, nullptr, 1)) {
    data->Release();
    return nullptr;
  }
  return data;
}

}  // namespace

CDdmDataBase* CreateDllAdapterPrint(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateAdapter<CDdmDllAdapterPrint>(printerName, registration);
}

CDdmDataBase* CreateDllAdapterFax(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateAdapter<CDdmDllAdapterFax>(printerName, registration);
}
