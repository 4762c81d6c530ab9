#include "settingslib/frame/registry.h"
#include "settingslib/frame/registry_rows.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/old_printers.h"

namespace {
// The driver name's buffer of the creation and of the version text.
constexpr size_t kRegistryDriverName = 256;
}  // namespace

CPrtObjInfoList::CPrtObjInfoList() {
  InitializeCriticalSection(&createLock_);
  InitializeCriticalSection(&queryLock_);
}

CPrtObjInfoList::~CPrtObjInfoList() {
  DeleteCriticalSection(&createLock_);
  DeleteCriticalSection(&queryLock_);
}

namespace {
// The rows of the process's registry, in its order.
std::vector<const PrtObjInfo*>& ProcessRows() {
  static std::vector<const PrtObjInfo*> rows;
  return rows;
}

CPrtObjInfoList& Registry() {
  static CPrtObjInfoList registry;
  return registry;
}

// The registrations asked for and not made yet, in order. A registration made makes no other, but it uses the
// registry, which comes back here on the same thread (the lock is recursive; `making` ends the visit).
struct DeferredQueue {
  std::recursive_mutex lock;
  CDeferredRegistration* first = nullptr;
  CDeferredRegistration* last = nullptr;
  bool making = false;
  std::atomic<bool> made{false};
  size_t asked = 0;
  size_t madeCount = 0;
};
DeferredQueue& Queue() {
  static DeferredQueue queue;
  return queue;
}
}  // namespace

void MakeDeferredRegistrations() {
  DeferredQueue& q = Queue();
  if (q.made.load(std::memory_order_acquire)) return;
  std::lock_guard<std::recursive_mutex> guard(q.lock);
  if (q.made.load(std::memory_order_relaxed) || q.making) return;
  q.making = true;
  while (CDeferredRegistration* r = q.first) {
    q.first = r->next_;
    if (q.first) q.first->previous_ = nullptr;
    else q.last = nullptr;
    r->next_ = nullptr;
    r->queued_ = false;
    ++q.madeCount;
    r->make_(*r);
  }
  q.making = false;
  q.made.store(true, std::memory_order_release);
}

void CDeferredRegistration::Defer(MakeFn make) {
  make_ = make;
  DeferredQueue& q = Queue();
  {
    std::lock_guard<std::recursive_mutex> guard(q.lock);
    ++q.asked;
    if (!q.made.load(std::memory_order_relaxed) && !q.making) {
      queued_ = true;
      previous_ = q.last;
      (q.last ? q.last->next_ : q.first) = this;
      q.last = this;
      return;
    }
    ++q.madeCount;
  }
  make_(*this);
}

CDeferredRegistration::~CDeferredRegistration() {
  if (!queued_) return;
  DeferredQueue& q = Queue();
  std::lock_guard<std::recursive_mutex> guard(q.lock);
  (previous_ ? previous_->next_ : q.first) = next_;
  (next_ ? next_->previous_ : q.last) = previous_;
  queued_ = false;
  --q.asked;
}

void CPrtObjInfoList::Add(std::unique_ptr<PrtObjInfo> info) {
  if (this == &Registry()) ProcessRows().push_back(info.get());
  list_.push_back(std::move(info));
}

void CPrtObjInfoList::Remove(const PrtObjInfo* info) {
  if (this == &Registry()) std::erase(ProcessRows(), info);
  std::erase_if(list_, [&](const std::unique_ptr<PrtObjInfo>& p) { return p.get() == info; });
}

DeferredRegistrationCounts CountDeferredRegistrations() {
  DeferredQueue& q = Queue();
  std::lock_guard<std::recursive_mutex> guard(q.lock);
  return {q.asked, q.madeCount};
}

std::vector<PrtObjInfo> RegisteredModelRows() {
  MakeDeferredRegistrations();
  std::vector<PrtObjInfo> out;
  for (const PrtObjInfo* row : ProcessRows()) out.push_back(*row);
  return out;
}

CDrvQvBase* CPrtObjInfoList::CreateObjectLocked(HWND owner, const char* printerName, DWORD logFlags) {
  EnterCriticalSection(&createLock_);
  CDrvQvBase* obj = CreateObject(owner, printerName, logFlags);
  LeaveCriticalSection(&createLock_);
  return obj;
}

const PrtObjInfo* CPrtObjInfoList::FindEntry(const char* driverName, DWORD version) {
  if (!driverName) return nullptr;
  const PrtObjInfo* best = nullptr;
  DWORD bestVersion = 0;
  for (const auto& e : list_) {
    Sleep(0);
    if (e->productName != driverName) continue;
    if (version == 0xFFFFFFFFu || e->minVersion == version) return e.get();
    if (e->minVersion < version && e->minVersion > bestVersion) {
      best = e.get();
      bestVersion = e->minVersion;
    }
  }
  return best;
}

CDrvQvBase* CPrtObjInfoList::CreateObject(HWND owner, const char* printerName, DWORD logFlags) {
  CTraceScope scope(u"プリンタオブジェクト生成 CPrtObjInfoList::CreateObject()", u"", nullptr, logFlags);
  char driverName[kRegistryDriverName] = {};
  DWORD version = 0;
  // Both reads are made; either failing ends the creation.
  const int nameRead = GetPrinterDriverName(printerName, driverName, sizeof driverName);
  const int versionRead = GetPrinterDriverVersion(printerName, driverName, &version, nullptr);
  if (!nameRead || !versionRead) {
    scope.ShowErrorMessage(0, 4311, kLevelError);
    return nullptr;
  }
  CDrvQvBase* obj = nullptr;
  if (const PrtObjInfo* e = FindEntry(driverName, version)) {
    if (!e->creator) return nullptr;
    obj = e->creator(owner, logFlags, printerName, driverName, e->kind, e->typeDetail, e->modelId, version,
                     e->defaultMargin);
  } else {
    obj = new (std::nothrow) CQvOldPrinters(logFlags, printerName, driverName, 0, 0, 0, version, 0);
  }
  if (obj && !obj->Initialize(owner, logFlags)) {
    obj->Release();
    obj = nullptr;
  }
  return obj;
}

int CPrtObjInfoList::GetDriverVersion(const char* printerName, char* text, size_t size) {
  EnterCriticalSection(&queryLock_);
  char driverName[kRegistryDriverName] = {};
  // A driver name not read leaves the caller's buffer as it was.
  int ok = GetPrinterDriverName(printerName, driverName, sizeof driverName);
  if (ok) {
    DWORD key = 0;
    std::string version;
    ok = GetPrinterDriverVersion(printerName, driverName, &key, &version);
    if (!ok) version.clear();
    if (text && size) lstrcpynA(text, version.c_str(), static_cast<int>(size));
  }
  LeaveCriticalSection(&queryLock_);
  return ok;
}

LONG CPrtObjInfoList::GetDriverType(const char* printerName) {
  EnterCriticalSection(&queryLock_);
  LONG type = 0;
  DriverNameBuffer driverName = {};
  if (GetPrinterDriverName(printerName, driverName)) {
    if (const PrtObjInfo* e = FindEntry(driverName, 0xFFFFFFFFu)) {
      type = e->kind;
    } else if (auto* old = new (std::nothrow) CQvOldPrinters(0, printerName, driverName, 0, 0, 0, 0, 0)) {
      type = old->GetDriverType();
      old->Release();
    } else {
      type = 1000;
    }
  }
  LeaveCriticalSection(&queryLock_);
  return type;
}

CPrtObjInfoList& PrtObjInfoList() {
  MakeDeferredRegistrations();
  return Registry();
}

RegisterPrtObjInfo::RegisterPrtObjInfo(const char* productName, LONG kind, LONG typeDetail, LONG modelId,
                                       DWORD minVersion, LONG defaultMargin, PrtObjCreator creator) {
  auto info = std::make_unique<PrtObjInfo>(
      PrtObjInfo{productName ? productName : "", kind, typeDetail, modelId, minVersion, defaultMargin, creator});
  info_ = info.get();
  PrtObjInfoList().Add(std::move(info));
}
