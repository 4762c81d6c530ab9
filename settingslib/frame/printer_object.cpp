#include "settingslib/frame/printer_object.h"

#include "settingslib/frame/exports.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/gdi/wingdi.h"
#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/win/fileapi.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/ddm_items.h"
#include "settingslib/ddm/ddm_session.h"
#include "settingslib/frame/exports.h"
#include "settingslib/ddm/ddm_module_choice.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/legacy/password_keywords.h"

namespace {

std::atomic<uintptr_t> g_applicationValue{0};

std::u16string U16(const char* ansi) { return plat::AnsiToUtf16(ansi ? ansi : ""); }

constexpr char16_t kMasked[] = u"********";

bool OpensPrinter(const char* name) {
  HANDLE h = nullptr;
  if (!OpenPrinterA(name, &h, nullptr)) return false;
  ClosePrinter(h);
  return true;
}

}  // namespace

uintptr_t GetApplicationValue() { return g_applicationValue.load(); }
uintptr_t SetApplicationValue(uintptr_t value) {
  g_applicationValue.store(value);
  return value;
}

// ---- life

CDrvQvBase::CDrvQvBase(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                       LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : logFlags_(logFlags) {
  Sleep(0);
  CTraceScope scope(u"コンストラクタ CDrvQvBase::CDrvQvBase2()", u"", nullptr, logFlags_);
  osCode_ = GetOsVersionCode();
  // The driver's data-manager module: its classification and, when one was found, its path.
  moduleFlags_ = FindDdmInterfaceDll(printerName ? printerName : "", modulePath_);
  applicationValue_ = GetApplicationValue();
  defaultMargin_ = defaultMargin;
  AddRef();
  lstrcpynA(printerName_, printerName ? printerName : "", sizeof printerName_);
  lstrcpynA(driverName_, driverName ? driverName : "", sizeof driverName_);
  kind_ = kind;
  typeDetail_ = typeDetail;
  modelId_ = modelId;
  driverVersion_ = driverVersion;
  CDrvQvBase::CreateIgnoreIDTable();
}

CDrvQvBase::~CDrvQvBase() {
  Sleep(0);
  CTraceScope scope(u"プリンタオブジェクト解放 CDrvQvBase::~CDrvQvBase()", u"", owner_, logFlags_);
  TerminateBase();
  if (openDcCount_ > 0 && scope.Tracing()) {
    char line[160];
    wsprintfA(line, "解放されていないデバイスコンテキストが %ld個存在します。ソースコードを確認してください。\n",
              static_cast<long>(openDcCount_));
    scope.Trace(plat::Utf8ToUtf16(line));
  }
  // The data copies are normally released by EndFunction; what is still held is released here.
  ReleaseMaster();
  ReleaseRollback();
  ClearMemberLists();
}

int CDrvQvBase::AddRef() {
  Sleep(0);
  CTraceScope scope(u"参照カウントInc CDrvQvBase::AddRef()", u"", owner_, logFlags_);
  return ++refs_;
}

int CDrvQvBase::Release() {
  // The scope keeps its own copies, so it may outlive the object.
  Sleep(0);
  CTraceScope scope(u"参照カウントDec CDrvQvBase::Release()", u"", owner_, logFlags_);
  int n = --refs_;
  if (n <= 0) delete this;
  return n;
}

int CDrvQvBase::Initialize(HWND owner, DWORD logFlags) {
  owner_ = owner;
  // The scope traces under the flags held so far; the new flags are kept below.
  Sleep(0);
  CTraceScope scope(u"プリンタオブジェクト初期化 CDrvQvBase::Initialize()", u"初期化", owner_, logFlags_);
  if (accessRights_ == 0) {
    accessRights_ |= static_cast<DWORD>(CheckPermitOpen());
    accessRights_ |= static_cast<DWORD>(CheckPermitReg());
  }
  logFlags_ = logFlags;
  initialised_ = 1;
  scope.TraceResult(u"Result", 1);
  return 1;
}

// The base's own Terminate, scope and all: a derived one is gone by the time the destructor runs.
int CDrvQvBase::TerminateBase() { return CDrvQvBase::Terminate(); }

int CDrvQvBase::Terminate() {
  Sleep(0);
  CTraceScope scope(u"プリンタオブジェクト終了化 CDrvQvBase::Terminate()", u"", owner_, logFlags_);
  ResetAttribute(0);
  initialised_ = 0;
  return 1;
}

// ---- what each master data object read

namespace {

// The items a master data object read (then as it last saved them), by id.
struct ReadItem {
  DWORD valueClass;
  std::vector<BYTE> bytes;
};
using ReadItems = std::map<DWORD, ReadItem>;
std::mutex g_readLock;
std::map<const CDdmDataBase*, ReadItems>& ReadByObject() {
  static std::map<const CDdmDataBase*, ReadItems> read;
  return read;
}

ReadItems ItemsOf(const DdmItemList& list) {
  ReadItems out;
  for (size_t i = 0; i < list.Count(); ++i) {
    const DdmItemValue* v = list.At(i);
    out.insert_or_assign(v->accessId & 0xFFFF, ReadItem{v->valueClass, v->bytes});
  }
  return out;
}

void KeepRead(const CDdmDataBase* data, ReadItems items) {
  std::lock_guard<std::mutex> lock(g_readLock);
  ReadByObject()[data] = std::move(items);
}

void ForgetRead(const CDdmDataBase* data) {
  std::lock_guard<std::mutex> lock(g_readLock);
  ReadByObject().erase(data);
}

bool ReadOf(const CDdmDataBase* data, ReadItems* out) {
  std::lock_guard<std::mutex> lock(g_readLock);
  auto it = ReadByObject().find(data);
  if (it == ReadByObject().end()) return false;
  *out = it->second;
  return true;
}

bool Same(const ReadItem& a, const ReadItem& b) { return a.valueClass == b.valueClass && a.bytes == b.bytes; }

// Each item the object still holds as it read it takes what the store holds now, so a save writes only what
// the object changed over what other clients stored since; what the object then holds counts as read.
void TakeStoredSinceRead(const char* printerName, CDdmDataBase* data) {
  ReadItems read;
  if (!ReadOf(data, &read) || read.empty()) return;
  DdmSession* session = nullptr;
  if (!DdmOpenSession(printerName, &session) || !session) return;
  ReadItems held;
  if (DdmReadItems(session, data)) held = ItemsOf(session->items);
  session->items.Clear();
  DdmItemList taken;
  if (CDdmDataBase* stored = held.empty() ? nullptr : DdmCreateDataObject(session)) {
    if (DdmReadItems(session, stored))
      for (size_t i = 0; i < session->items.Count(); ++i) {
        const DdmItemValue* v = session->items.At(i);
        const ReadItem now{v->valueClass, v->bytes};
        auto mine = held.find(v->accessId & 0xFFFF);
        auto was = read.find(v->accessId & 0xFFFF);
        if (mine == held.end() || was == read.end() || !Same(mine->second, was->second) || Same(mine->second, now))
          continue;
        taken.Append(v->accessId, v->valueClass, v->bytes.data(), v->size());
        mine->second = now;
      }
    stored->Release();
  }
  DdmCloseSession(session);
  if (taken.Count()) data->RunItemTable(kDdmAccessWrite, &taken, 1);
  KeepRead(data, std::move(held));
}

}  // namespace

void CDrvQvBase::ReleaseMaster() {
  if (masterData_) {
    ForgetRead(masterData_);
    masterData_->Release();
  }
  masterData_ = nullptr;
}

int CDrvQvBase::SaveMaster() {
  if (!masterData_) return 0;
  ReadItems before;
  const bool known = ReadOf(masterData_, &before);
  TakeStoredSinceRead(printerName_, masterData_);
  const int saved = masterData_->Save();
  if (!saved && known) KeepRead(masterData_, std::move(before));
  return saved;
}

void CDrvQvBase::ReleaseRollback() {
  if (rollbackData_) rollbackData_->Release();
  rollbackData_ = nullptr;
}

int CDrvQvBase::EndFunction() {
  Sleep(0);
  CTraceScope scope(u"プリンタオブジェクト処理終了 CDrvQvBase::EndFunction()", u"", owner_, logFlags_);
  if (!initialised_) return 0;
  ResetAttribute(0);
  ReleaseMaster();
  ReleaseRollback();
  dataBuilt_ = 0;
  scope.TraceResult(u"Result", 1);
  return 1;
}

LONG CDrvQvBase::GetDriverType() {
  Sleep(0);
  CTraceScope scope(u"プリンタドライバ情報取得 CDrvQvBase::GetDriverType()", u"", owner_, logFlags_);
  return kind_;
}
LONG CDrvQvBase::GetDriverTypeDetail() {
  Sleep(0);
  CTraceScope scope(u"プリンタドライバ情報取得 CDrvQvBase::GetDriverTypeDetail()", u"", owner_, logFlags_);
  return typeDetail_;
}
LONG CDrvQvBase::GetDriverID() {
  Sleep(0);
  CTraceScope scope(u"プリンタドライバ情報取得 CDrvQvBase::GetDriverID()", u"", owner_, logFlags_);
  return modelId_;
}

int CDrvQvBase::IsThisName(const char* driverName, DWORD driverVersion) {
  Sleep(0);
  CTraceScope scope(u"プリンタオブジェクト検索 CDrvQvBase::IsThisName()", u"", owner_, logFlags_);
  return lstrcmpA(driverName, driverName_) == 0 && driverVersion == driverVersion_ ? 1 : 0;
}

void CDrvQvBase::CreateIgnoreIDTable() { ignoreTable_.clear(); }

// ---- driver data

int CDrvQvBase::CreatePDInfo() {
  Sleep(0);
  CTraceScope scope(u"中間データ生成処理 CDrvQvBase::CreatePDInfo( void )", u"", owner_, logFlags_);
  if (!initialised_) return 0;
  int result = 1;
  qvMFAPI_SetLastError(0);
  DdmSession* session = nullptr;
  if (!masterData_ || !rollbackData_) result = DdmOpenSession(printerName_, &session);
  const LONG* ignore = ignoreTable_.empty() ? nullptr : ignoreTable_.data();
  if (session && !masterData_) {
    masterData_ = DdmCreateDataObject(session);
    result = result && masterData_ && DdmReadItems(session, masterData_);
    if (result) KeepRead(masterData_, ItemsOf(session->items));
    if (result && applicationValue_ == 3 && masterData_) masterData_->MarkDevmodeReplaced();
    master_.Clear();
    LoadAttributeSet(&session->items, &master_, ignore);
    working_.Clear();
    LoadAttributeSet(&session->items, &working_, ignore);
    if (logFlags_ & kLogVerbose) scope.Trace(u"Master created.");
  } else if (logFlags_ & kLogVerbose) {
    scope.Trace(u"Ignore Master create.");
  }
  if (result && session && !rollbackData_) {
    rollbackData_ = DdmCreateDataObject(session);
    result = result && rollbackData_ && DdmReadItems(session, rollbackData_);
    if (logFlags_ & kLogVerbose) scope.Trace(u"RollBack created.");
  } else if (logFlags_ & kLogVerbose) {
    scope.Trace(u"Ignore RollBack create.");
  }
  if (session) result = DdmCloseSession(session) && result;
  dataBuilt_ = 1;
  Sleep(0);
  if (!DdmFatalPending()) result = 1;
  scope.TraceResult(u"Result", result);
  return result;
}

int CDrvQvBase::RecreatePDInfo() {
  ReleaseMaster();
  return CreatePDInfo();
}

int CDrvQvBase::LoadAttributeSet(DdmItemList* items, CAttrSet* set, const LONG* ignore) {
  if (!items || !set) return 1;
  for (size_t i = 0; i < items->Count(); ++i) {
    const DdmItemValue* item = items->At(i);
    DWORD id = item->accessId & 0xFFFF;
    const BYTE* b = item->bytes.data();
    DWORD n = item->size();
    std::unique_ptr<CAttrValue> v;
    auto text = [&] { return std::string(reinterpret_cast<const char*>(b), strnlen(reinterpret_cast<const char*>(b), n)); };
    auto field = [&](DWORD at) -> DWORD {
      DWORD x = 0;
      if (n >= at + 4) std::memcpy(&x, b + at, 4);
      return x;
    };
    switch (item->valueClass) {
      case kDdmClassInt:
        v = std::make_unique<CAttrIntValue>(item->Int());
        break;
      case kDdmClassText:
        v = std::make_unique<CAttrStringValue>(text());
        break;
      case kDdmClassWriteOnlyText:
        v = std::make_unique<CAttrPasswordValue>(text());
        break;
      case kDdmClassBlock:
        // Each block's own size fields are honoured only within the item's bytes.
        if (id == 0xC000 || id == 0xC002 || id == 0xCF03 || id == 0xCF05)
          v = std::make_unique<CAttrBinaryValue>(b, std::min(field(0), n));
        else if (id == 0xC001)
          v = std::make_unique<CAttrMarginList>(b, n);
        else if (id == 0xC004)
          v = std::make_unique<CAttrBinaryValue>(b, n >= 20 ? std::min<DWORD>(20 + field(16), n) : n);
        else if (id == 0xCF02)
          v = std::make_unique<CAttrRecordArray>(b, n, GetMaxFaxAddressCount());
        break;
      default:
        break;
    }
    if (!v) continue;
    bool ignored = false;
    for (const LONG* p = ignore; p && *p != -1; ++p)
      if (static_cast<DWORD>(*p) == id) ignored = true;
    if (!ignored) set->Add(id, std::move(v));
  }
  return 1;
}

int CDrvQvBase::StoreAttributeSet(CAttrSet* set, DdmItemList* items) {
  int result = 1;
  DdmAbsentItems absent(items);
  for (const AttrPair& p : *set) {
    if (!p.value) continue;
    DdmItemValue item;
    item.accessId = p.id;
    const BYTE* data = static_cast<const BYTE*>(p.value->GetData());
    DWORD size = p.value->GetSize();
    switch (p.value->GetType()) {
      case kAttrInt:
        item.valueClass = kDdmClassInt;
        size = 4;
        break;
      case kAttrString:
        item.valueClass = kDdmClassText;
        ++size;
        break;
      case kAttrPassword:
        item.valueClass = kDdmClassWriteOnlyText;
        ++size;
        break;
      case kAttrBinary:
      case kAttrMarginList:
      case kAttrRecordArray:
        item.valueClass = kDdmClassBlock;
        break;
      default:
        continue;
    }
    item.bytes.assign(data, data + size);
    result = absent.Add(item);
  }
  return result;
}

std::vector<BYTE> CDrvQvBase::MasterDevmode() {
  std::vector<BYTE> dm;
  if (!masterData_) return dm;
  int size = masterData_->GetDevmodeSize();
  if (size <= 0) return dm;
  dm.assign(static_cast<size_t>(size), 0);
  if (!masterData_->GetDevmode(dm.data(), size)) dm.clear();
  return dm;
}

int CDrvQvBase::GetDriverInfo(DriverInfoRecord* record) {
  Sleep(0);
  CTraceScope scope(u"プリンタドライバ情報取得 CDrvQvBase::GetDriverInfo()", u"", owner_, logFlags_);
  if (!initialised_ || !record || !OpensPrinter(printerName_)) return 0;
  lstrcpynA(record->printerName, printerName_, sizeof record->printerName);
  lstrcpynA(record->driverName, driverName_, sizeof record->driverName);
  devmodeCopy_.clear();
  int result = CreatePDInfo();
  record->dmSize = 0;
  record->dmDriverExtra = 0;
  record->devmode = nullptr;
  if (result) devmodeCopy_ = MasterDevmode();
  if (devmodeCopy_.size() >= sizeof(DEVMODEA)) {
    const auto* dm = reinterpret_cast<const DEVMODEA*>(devmodeCopy_.data());
    record->dmSize = dm->dmSize;
    record->dmDriverExtra = dm->dmDriverExtra;
    record->devmode = devmodeCopy_.data();
  }
  scope.TraceResult(u"Result", result);
  return result;
}

// ---- settings

bool CDrvQvBase::IsPasswordAttribute(LONG keywordId) { return IsPasswordKeyword(keywordId); }

std::string CDrvQvBase::TracedSettingValue(LONG keywordId, const char* value) {
  if (IsPasswordAttribute(keywordId)) return plat::Utf16ToAnsi(kMasked);
  return value ? value : "";
}

int CDrvQvBase::OfferToConverters(LONG keywordId, const char* value, CAttrSet* set) {
  for (CAttrConverter* c : converters)
    if (c->Convert(keywordId, value, set)) return 1;
  return 0;
}

int CDrvQvBase::SetAttribute(LONG keywordId, const char* value) {
  std::u16string description;
  if (logFlags_ & (kLogTrace | kLogVerbose)) {
    std::u16string keyword = LoadMessageTextW(static_cast<UINT>(keywordId));
    std::u16string shown = U16(TracedSettingValue(keywordId, value).c_str());
    if (logFlags_ & kLogVerbose) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "(%08x)", static_cast<unsigned>(keywordId));
      description = u"Set ==> " + plat::Utf8ToUtf16(hex) + u"\"" + keyword + u":" + shown + u"\"";
    } else {
      description = u"Set ==> \"" + keyword + u":" + shown + u"\"";
    }
  }
  Sleep(0);
  CTraceScope scope(u"CDrvQvBase::SetAttribute()", description, owner_, logFlags_);
  if (!initialised_) return 0;
  int result = CreatePDInfo();
  if (result) {
    result = OfferToConverters(keywordId, value ? value : "", &working_);
    if (result) applied_.push_back({keywordId, value ? value : ""});
  }
  scope.TraceResult(u"Result", result);
  return result;
}

int CDrvQvBase::SetDeviceAttribute() {
  Sleep(0);
  CTraceScope scope(u"CDrvQvBase::SetDeviceAttribute()", u"", owner_, logFlags_);
  if (!initialised_ || !CreatePDInfo()) return 0;
  for (CAttrConverter* c : deviceConverters)
    if (!c->Convert(0, nullptr, &working_)) return 0;
  return 1;
}

void CDrvQvBase::SetAttributeTrueFunc() {}

int CDrvQvBase::UpdatePrinter(int dialog, int save) {
  Sleep(0);
  CTraceScope scope(u"印刷属性更新 CDrvQvBase::UpdatePrinter()", u"", owner_, logFlags_);
  if (!initialised_) return 0;
  int result = 1;
  CreatePDInfo();
  bool rulesPassed = true;
  for (CConstraintRule* r : rules)
    if (!r->Check(&working_)) {
      rulesPassed = false;
      break;
    }
  if (!rulesPassed) {
    applied_.clear();
    ReleaseMaster();
    CreatePDInfo();
    result = 0;
  } else if (!masterData_) {
    // Nothing to write to: the data manager serves no data for this driver.
    applied_.clear();
    result = 0;
  } else {
    for (const AppliedSetting& a : applied_) OfferToConverters(a.keywordId, a.value.c_str(), &master_);
    if (kind_ != 102) UpdateAddressInfo();
    qvMFAPI_SetLastError(0);
    DdmItemList items;
    StoreAttributeSet(&master_, &items);
    masterData_->RunItemTable(kDdmAccessWrite, &items, 1);
    // A list the module refused is not saved.
    const bool merged = kind_ == 102 || MergeFaxAddressEntry();
    if (save && merged) result = SaveMaster() & 1;
    if (!merged) result = 0;
    applied_.clear();
    if (dialog) {
      HANDLE printer = nullptr;
      if (!OpenPrinterA(printerName_, &printer, nullptr)) {
        scope.ShowErrorMessage(0, 4301, kLevelError);
        result = 0;
      } else {
        std::vector<BYTE> dm = MasterDevmode();
        LONG answer = dm.empty() ? -1
                                 : DocumentPropertiesA(owner_, printer, printerName_,
                                                       reinterpret_cast<DEVMODEA*>(dm.data()),
                                                       reinterpret_cast<DEVMODEA*>(dm.data()), 14);
        if (answer != 1 && answer != 2) {
          scope.ShowErrorMessage(0, 4303, kLevelError);
          result = 0;
        }
        ClosePrinter(printer);
        if (answer == 1) {
          char prop[1024] = {}, once[1024] = {};
          int hasProp = GetData(prop, sizeof prop, 374);
          int hasOnce = GetData(once, sizeof once, 375);
          result = masterData_->SetDevmode(reinterpret_cast<const DEVMODEA*>(dm.data()), 0) && result;
          if (hasProp) SetData(prop, 374);
          if (hasOnce) SetData(once, 375);
          if (save) result = (SaveMaster() & 1) && result;
          ReleaseMaster();
          CreatePDInfo();
        }
      }
    }
  }
  scope.TraceResult(u"Result", result);
  return result;
}

int CDrvQvBase::SetDefaultPrinter(int dialog) {
  Sleep(0);
  CTraceScope scope(u"印刷属性反映 CDrvQvBase::SetDefaultPrinter()", u"", owner_, logFlags_);
  if (!initialised_) return 0;
  int result = UpdatePrinter(dialog, 1);
  scope.TraceResult(u"Result", result);
  return result;
}

int CDrvQvBase::UpdateComdevInfo() {
  Sleep(0);
  CTraceScope scope(u"デバイス情報更新 CDrvQvBase::UpdateComdevInfo()", u"", owner_, logFlags_);
  if (!initialised_) return 0;
  for (CConstraintRule* r : deviceRules)
    if (!r->Check(&working_)) return 0;
  if (!SetDeviceAttribute() || !masterData_) return 0;
  qvMFAPI_SetLastError(0);
  DdmItemList items;
  StoreAttributeSet(&working_, &items);
  masterData_->RunItemTable(kDdmAccessWrite, &items, 1);
  int result = SaveMaster() ? 1 : 0;
  scope.TraceResult(u"Result", result);
  return result;
}

int CDrvQvBase::ResetDefaultPrinter() {
  Sleep(0);
  CTraceScope scope(u"印刷属性初期化 CDrvQvBase::ResetDefaultPrinter()", u"", owner_, logFlags_);
  if (!initialised_) return 0;
  qvMFAPI_SetLastError(0);
  int result = rollbackData_ ? rollbackData_->Save() : 0;
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

int CDrvQvBase::SetDevmode(const DEVMODEA* devmode) {
  Sleep(0);
  CTraceScope scope(u"DEVMODE設定 CDrvQvBase::SetDevmode()", u"", owner_, logFlags_);
  if (!initialised_ || !devmode) return 0;
  CreatePDInfo();
  if (!masterData_ || !masterData_->SetDevmode(devmode, 0)) return 0;
  DdmSession* session = nullptr;
  if (!DdmOpenSession(printerName_, &session) || !session) return 0;
  int result = qvPAPI_GetDriverTypeDetail_RTN(printerName_, 0) > 1000 ? LoadFormDB() : 1;
  int read = DdmReadItems(session, masterData_);
  if (result && read) {
    const LONG* ignore = ignoreTable_.empty() ? nullptr : ignoreTable_.data();
    master_.Clear();
    LoadAttributeSet(&session->items, &master_, ignore);
    working_.Clear();
    LoadAttributeSet(&session->items, &working_, ignore);
  }
  int closed = DdmCloseSession(session);  // closed on every path
  result = result && read && closed;
  scope.TraceResult(u"Result", result);
  return result;
}

int CDrvQvBase::ResetAttribute(LONG keywordId) {
  Sleep(0);
  CTraceScope scope(u"印刷属性リセット CDrvQvBase::ResetAttribute()", u"", owner_, logFlags_);
  if (!initialised_) return 0;
  if (keywordId == 0) {
    applied_.clear();
    // The working set's pairs by id, the first of each id as Find gives it, looked up once per master pair.
    std::vector<std::pair<DWORD, AttrPair*>> byId;
    byId.reserve(working_.size());
    for (AttrPair& w : working_) byId.emplace_back(w.id, &w);
    std::stable_sort(byId.begin(), byId.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto find = [&](DWORD id) -> AttrPair* {
      auto it = std::lower_bound(byId.begin(), byId.end(), id, [](const auto& p, DWORD v) { return p.first < v; });
      return it != byId.end() && it->first == id ? it->second : nullptr;
    };
    // The working set takes the master set's values again, so discarded settings leave nothing behind. Each
    // value's type is asked once.
    const auto isText = [](DWORD t) { return t == kAttrString || t == kAttrPassword; };
    for (AttrPair& m : master_) {
      AttrPair* w = find(m.id);
      if (!w || !w->value || !m.value) continue;
      const DWORD type = m.value->GetType();
      if (type != kAttrInt && !isText(type)) continue;
      const DWORD held = w->value->GetType();
      if (type == kAttrInt && held == kAttrInt)
        static_cast<CAttrIntValue*>(w->value)->SetValue(static_cast<CAttrIntValue*>(m.value)->GetValue());
      else if (isText(type) && isText(held))
        static_cast<CAttrStringValue*>(w->value)->AssignAs(*static_cast<CAttrStringValue*>(m.value), type);
    }
    return 1;
  }
  struct Clear {
    LONG keyword;
    DWORD item;
  };
  static constexpr Clear kTexts[] = {{1019, 540},  {1020, 541},  {1021, 542},     {1022, 543},
                                     {1023, 0xA001}, {1024, 0xA002}, {1046, 329},  {1052, 526},
                                     {1155, 539},  {1409, 568},  {1437, 0x2033}, {1438, 0x2034}};
  const bool inTable = keywordId == 1017 || keywordId == 1018 || keywordId == 1043 ||
                       std::any_of(std::begin(kTexts), std::end(kTexts),
                                   [&](const Clear& c) { return c.keyword == keywordId; });
  CreatePDInfo();
  int count = 0;
  if (!GetData(&count, kind_ == 102 ? 0xC005 : 380)) count = 0;
  // A keyword outside the reset table is refused, and its applied settings stay.
  if (!inTable) {
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  std::vector<LONG> forget;
  if (keywordId == 1043)
    forget = {1014, 1015, 1016, 1154, 1408};
  else
    forget = {keywordId};
  int result = 0;
  size_t before = applied_.size();
  std::erase_if(applied_, [&](const AppliedSetting& a) {
    return std::find(forget.begin(), forget.end(), a.keywordId) != forget.end();
  });
  if (applied_.size() != before) result = 1;
  auto book = [&]() -> CAttrRecordArray* {
    AttrPair* p = master_.Find(0xCF02);
    return p && p->value && p->value->GetType() == kAttrRecordArray ? static_cast<CAttrRecordArray*>(p->value)
                                                                     : nullptr;
  };
  if (keywordId == 1017 || keywordId == 1018) {
    if (CAttrRecordArray* b = book()) {
      if (count > 0)
        if (BYTE* rec = b->GetItem(count - 1)) std::memset(rec + (keywordId == 1017 ? 133 : 174), 0, keywordId == 1017 ? 41 : 83);
      SetData("", keywordId == 1017 ? 517 : 518);
    }
    result = 1;
  } else if (keywordId == 1043) {
    auto dropFile = [&](DWORD item, std::string& path) {
      char file[128] = {};
      if (GetData(file, sizeof file, item)) {
        if (file[0]) faxfiles::Remove(file);  // only a file of the fax folder
        SetData("", item);
        path.clear();
      }
    };
    dropFile(374, propertyFile_);
    dropFile(375, oneTimeFile_);
    SetData(0, kind_ == 102 ? 0xC005 : 380);
    if (CAttrRecordArray* b = book()) b->Clear();
    result = 1;
  } else {
    for (const Clear& c : kTexts)
      if (c.keyword == keywordId) SetData("", c.item);
    result = 1;
  }
  scope.TraceResult(u"Result", result);
  return result;
}

// ---- device contexts

int CDrvQvBase::CreatePrinterDC(HDC* dc) {
  Sleep(0);
  CTraceScope scope(u"デバイスコンテキストの作成 CDrvQvBase::CreatePrinterDC()", u"", owner_, logFlags_);
  if (!initialised_ || !dc) return 0;
  CreatePDInfo();
  if (!UpdatePrinter(0, 0)) return 0;
  std::vector<BYTE> dm = MasterDevmode();
  *dc = CreateDCA("WINSPOOL", printerName_, nullptr,
                  dm.empty() ? nullptr : reinterpret_cast<const DEVMODEA*>(dm.data()));
  if (*dc) {
    ++openDcCount_;
    scope.TraceResult(u"Result", 1);
    return 1;
  }
  if (scope.Tracing()) {
    char line[64];
    wsprintfA(line, "ErrorCode=[%d]\n", static_cast<int>(GetLastError()));
    scope.Trace(plat::Utf8ToUtf16(line));
  }
  scope.TraceResult(u"Result", 0);
  return 0;
}

int CDrvQvBase::ResetPrinterDC(HDC dc) {
  Sleep(0);
  CTraceScope scope(u"デバイスコンテキストの更新 CDrvQvBase::ResetPrinterDC()", u"", owner_, logFlags_);
  if (!initialised_) return 0;
  CreatePDInfo();
  if (!UpdatePrinter(0, 0)) return 0;
  std::vector<BYTE> dm = MasterDevmode();
  if (!ResetDCA(dc, dm.empty() ? nullptr : reinterpret_cast<const DEVMODEA*>(dm.data()))) {
    // The device context keeps its previous settings; the export reports the refusal.
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  scope.TraceResult(u"Result", 1);
  return 1;
}

int CDrvQvBase::DeletePrinterDC(HDC dc, int) {
  Sleep(0);
  CTraceScope scope(u"デバイスコンテキストの削除 CDrvQvBase::DeletePrinterDC()", u"", owner_, logFlags_);
  if (!initialised_) return 0;
  if (!DeleteDC(dc)) {
    // The export reports the failure; the handle keeps its context.
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  if (openDcCount_ > 0) --openDcCount_;
  scope.TraceResult(u"Result", 1);
  return 1;
}

// ---- stubs of the base

int CDrvQvBase::GetUserNameAuthority(void*) {
  Sleep(0);
  CTraceScope scope(u"ユーザー名印刷設定制限情報取得 CDrvQvBase::GetUserNameAuthority() !!未サポート!!", u"", owner_,
                    logFlags_);
  return 0;
}
int CDrvQvBase::SetUserNameAuthority(void*) {
  Sleep(0);
  CTraceScope scope(u"ユーザー名印刷設定制限情報設定 CDrvQvBase::SetUserNameAuthority() !!未サポート!!", u"", owner_,
                    logFlags_);
  return 0;
}
int CDrvQvBase::GetPaperSizeByName(const char*, const LONG*) { return 0; }
int CDrvQvBase::GetHeaderFooter(void*) {
  Sleep(0);
  CTraceScope scope(u"ヘッダー／フッター情報の取得", u"", owner_, logFlags_);
  return 0;
}
int CDrvQvBase::SetHeaderFooter(void*) {
  Sleep(0);
  CTraceScope scope(u"ヘッダー／フッター情報の設定", u"", owner_, logFlags_);
  return 0;
}
int CDrvQvBase::LogLastError() {
  LogSystemError(0);
  return 1;
}
int CDrvQvBase::GetLegacyStatus(void*) { return 0; }
int CDrvQvBase::GetNonDevDat(HGLOBAL* block, DWORD* size) {
  if (block) *block = 0;
  if (size) *size = 0;
  return -1;
}
int CDrvQvBase::SetNonDevDat(HGLOBAL, DWORD* result) {
  if (result) *result = 0;
  return -1;
}
int CDrvQvBase::OperateNonDevDat(LONG, LONG) { return 0; }
int CDrvQvBase::OperateNonDevDat_DW(DWORD, DWORD) { return 0; }
int CDrvQvBase::DeleteVexoPropFile(std::string) { return 0; }
int CDrvQvBase::DeleteOneTimeFile(std::string) { return 0; }
int CDrvQvBase::DeleteSavedPropFile(std::string) { return 0; }
int CDrvQvBase::MergeFaxAddressEntry() { return 1; }
int CDrvQvBase::PickText(std::string& out, const char* text, const char*) {
  out = text ? text : "";
  return 1;
}
LONG CDrvQvBase::GetMaxFaxAddressCount() { return 50; }
int CDrvQvBase::CheckDataVersionOption(int first, int second, DWORD dataVersion) {
  if (dataVersion == 0x5218) return first ? 1 : 0;
  if (dataVersion < 0x5230) return 1;
  return second ? 1 : 0;
}

// ---- typed data

namespace {

CAttrValue* Typed(CAttrSet& set, DWORD id, DWORD type) {
  AttrPair* p = set.Find(id);
  return p && p->value && p->value->GetType() == type ? p->value : nullptr;
}

// The description of a typed read's scope: the access id, shown with the verbose flag.
std::u16string ReadDescription(DWORD id, DWORD logFlags) {
  if (!(logFlags & kLogVerbose)) return {};
  char line[40];
  std::snprintf(line, sizeof line, "値の取得 (0x%08x)", static_cast<unsigned>(id));
  return plat::Utf8ToUtf16(line);
}

}  // namespace

template <class T>
static int ReadInt(CDrvQvBase& o, CAttrSet& set, T* out, DWORD id, const char16_t* caption) {
  Sleep(0);
  CTraceScope scope(caption, ReadDescription(id, o.GetLogFlags()), o.OwnerWindow(), o.GetLogFlags());
  CAttrValue* v = Typed(set, id, kAttrInt);
  if (!v || !out) return 0;
  *out = static_cast<T>(static_cast<CAttrIntValue*>(v)->GetValue());
  // The trace takes the value as the 32-bit signed number the item holds (a DWORD of all ones shows -1).
  scope.TraceNumber(u"Result", static_cast<LONG>(*out));
  return 1;
}

int CDrvQvBase::GetData(BYTE* v, DWORD id) { return ReadInt(*this, working_, v, id, u"CDrvQvBase::GetData( BYTE )"); }
int CDrvQvBase::GetData(DWORD* v, DWORD id) { return ReadInt(*this, working_, v, id, u"CDrvQvBase::GetData( DWORD )"); }
int CDrvQvBase::GetData(WORD* v, DWORD id) { return ReadInt(*this, working_, v, id, u"CDrvQvBase::GetData( WORD )"); }
int CDrvQvBase::GetData(SHORT* v, DWORD id) { return ReadInt(*this, working_, v, id, u"CDrvQvBase::GetData( short )"); }
int CDrvQvBase::GetData(long* v, DWORD id) { return ReadInt(*this, working_, v, id, u"CDrvQvBase::GetData( long )"); }
int CDrvQvBase::GetData(int* v, DWORD id) { return ReadInt(*this, working_, v, id, u"CDrvQvBase::GetData( int )"); }

int CDrvQvBase::GetData(char* buffer, int size, DWORD id) {
  Sleep(0);
  CTraceScope scope(u"CDrvQvBase::GetData( string )", ReadDescription(id, logFlags_), owner_, logFlags_);
  CAttrValue* v = Typed(working_, id, kAttrString);
  if (!v || !buffer || size <= 0) return 0;
  std::memset(buffer, 0, static_cast<size_t>(size));
  const std::string& t = static_cast<CAttrStringValue*>(v)->text();
  std::memcpy(buffer, t.data(), std::min(t.size(), static_cast<size_t>(size - 1)));
  std::u16string quoted = u"\"";
  quoted += U16(buffer);
  quoted += u'"';
  scope.TracePair(u"Result", IsSecretItem(id) ? std::u16string(kMasked) : quoted);
  return 1;
}

int CDrvQvBase::GetData(char16_t* buffer, int size, DWORD id) {
  Sleep(0);
  CTraceScope scope(u"CDrvQvBase::GetData( UNICODE string )", ReadDescription(id, logFlags_), owner_, logFlags_);
  CAttrValue* v = Typed(working_, id, kAttrString);
  if (!v || !buffer || size <= 0) return 0;
  const std::string& t = static_cast<CAttrStringValue*>(v)->text();
  std::u16string w = plat::AnsiToUtf16(t.substr(0, static_cast<size_t>(size - 1)));
  w.resize(std::min(w.size(), static_cast<size_t>(size - 1)));
  std::memcpy(buffer, w.data(), w.size() * sizeof(char16_t));
  buffer[w.size()] = 0;
  scope.TracePair(u"Result", IsSecretItem(id) ? std::u16string(kMasked) : u"\"" + w + u"\"");
  return 1;
}

int CDrvQvBase::SetIntData(LONG value, DWORD id, const char16_t* caption) {
  std::u16string description;
  if (logFlags_ & (kLogTrace | kLogVerbose)) {
    char line[80];
    wsprintfA(line, "値の設定 (0x%08x)=%ld  ", static_cast<unsigned>(id), static_cast<long>(value));
    description = plat::Utf8ToUtf16(line);
  }
  Sleep(0);
  CTraceScope scope(caption, description, owner_, logFlags_);
  int result = 0;
  for (CAttrSet* set : {&master_, &working_}) {
    AttrPair* p = set->Find(id);
    bool written = false;
    if (!p) {
      set->Add(id, std::make_unique<CAttrIntValue>(value));
      written = true;
    } else if (p->value && p->value->GetType() == kAttrInt) {
      static_cast<CAttrIntValue*>(p->value)->SetValue(value);
      written = true;
    }
    if (set == &master_) result = written ? 1 : 0;
  }
  return result;
}

int CDrvQvBase::SetData(BYTE value, DWORD id) { return SetIntData(value, id, u"CDrvQvBase::SetData( BYTE )"); }
int CDrvQvBase::SetData(DWORD value, DWORD id) {
  return SetIntData(static_cast<LONG>(value), id, u"CDrvQvBase::SetData( DWORD )");
}
int CDrvQvBase::SetData(int value, DWORD id) { return SetIntData(value, id, u"CDrvQvBase::SetData( int )"); }
int CDrvQvBase::SetData(long value, DWORD id) {
  return SetIntData(static_cast<LONG>(value), id, u"CDrvQvBase::SetData( long )");
}
int CDrvQvBase::SetData(SHORT value, DWORD id) { return SetIntData(value, id, u"CDrvQvBase::SetData( short )"); }

int CDrvQvBase::SetData(const char* text, DWORD id) {
  std::u16string description;
  if (logFlags_ & (kLogTrace | kLogVerbose)) {
    char head[40];
    wsprintfA(head, "値の設定 (0x%08x)=\"", static_cast<unsigned>(id));
    description = plat::Utf8ToUtf16(head) + (IsSecretItem(id) ? kMasked : U16(text)) + u"\"  ";
  }
  Sleep(0);
  CTraceScope scope(u"CDrvQvBase::SetData( string )", description, owner_, logFlags_);
  int result = 0;
  for (CAttrSet* set : {&master_, &working_}) {
    AttrPair* p = set->Find(id);
    bool written = false;
    if (!p) {
      set->Add(id, std::make_unique<CAttrStringValue>(text ? text : ""));
      written = true;
    } else if (p->value && p->value->GetType() == kAttrString) {
      static_cast<CAttrStringValue*>(p->value)->Assign(CAttrStringValue(text ? text : ""));
      written = true;
    }
    if (set == &master_) result = written ? 1 : 0;
  }
  return result;
}

void CDrvQvBase::DeclareSecretItems(std::span<const DWORD> ids) {
  for (DWORD id : ids)
    if (!IsSecretItem(id)) secretItems_.push_back(id);
}

bool CDrvQvBase::IsSecretItem(DWORD id) const {
  return std::find(secretItems_.begin(), secretItems_.end(), id) != secretItems_.end();
}

int CDrvQvBase::SetPWData(const char* text, DWORD id) {
  std::u16string description;
  if (logFlags_ & (kLogTrace | kLogVerbose)) {
    char head[40];
    wsprintfA(head, "値の設定 (0x%08x)=", static_cast<unsigned>(id));
    description = plat::Utf8ToUtf16(head) + kMasked;
  }
  Sleep(0);
  CTraceScope scope(u"CDrvQvBase::SetPWData()", description, owner_, logFlags_);
  int result = 0;
  for (CAttrSet* set : {&master_, &working_}) {
    AttrPair* p = set->Find(id);
    bool written = false;
    if (!p) {
      set->Add(id, std::make_unique<CAttrPasswordValue>(text ? text : ""));
      written = true;
    } else if (p->value && p->value->GetType() == kAttrPassword) {
      static_cast<CAttrStringValue*>(p->value)->Assign(CAttrPasswordValue(text ? text : ""));
      written = true;
    }
    if (set == &master_) result = written ? 1 : 0;
  }
  return result;
}

namespace {

DdmAccessContext ContextOf(const DdmItemDescriptor& d) {
  DdmAccessContext c;
  c.list = nullptr;
  c.location = d.location;
  c.blockId = d.blockId;
  c.storageType = d.storageType;
  c.callback = d.callback;
  c.accessId = d.accessId;
  c.itemSize = d.size;
  return c;
}

}  // namespace

int CDrvQvBase::WriteItemPair(const char* text, int size, DWORD id) {
  const DdmItemDescriptor* d = masterData_ ? masterData_->FindDescriptor(id) : nullptr;
  if (!d) return 0;
  DdmAccessContext c = ContextOf(*d);
  masterData_->SetStringAt(d->position, c, text, size);
  return 1;
}

int CDrvQvBase::WriteItemValue(LONG value, DWORD id) {
  const DdmItemDescriptor* d = masterData_ ? masterData_->FindDescriptor(id) : nullptr;
  if (!d) return 0;
  DdmAccessContext c = ContextOf(*d);
  masterData_->SetIntAt(d->position, c, value);
  return 1;
}

int CDrvQvBase::WriteItemValueNoResult(LONG value, DWORD id) {
  WriteItemValue(value, id);
  return 0;
}

int CDrvQvBase::WriteItemShort(SHORT value, DWORD id) {
  WriteItemValue(value, id);
  return 0;
}

int CDrvQvBase::SetShortDataByTable(LONG interfaceValue, DWORD id, int skip, const void* table, DWORD tableBytes) {
  if (skip) return 0;
  CValueMap map(osCode_, static_cast<const ValueMapEntry*>(table), tableBytes);
  LONG driver = 0;
  if (!map.ToDriverValue(static_cast<SHORT>(interfaceValue), &driver)) return 0;
  return SetData(static_cast<SHORT>(driver), id);
}

int CDrvQvBase::SetLongDataByTable(LONG interfaceValue, DWORD id, int skip, const void* table, DWORD tableBytes) {
  if (skip) return 0;
  CValueMap map(osCode_, static_cast<const ValueMapEntry*>(table), tableBytes);
  LONG driver = 0;
  if (!map.ToDriverValue(interfaceValue, &driver)) return 0;
  return SetData(static_cast<long>(driver), id);
}
