#include "settingslib/ddm/ddm_registry.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <new>

#include "platform/win/winbase.h"
#include "settingslib/ddm/ddm_errors.h"

namespace {

// Created on first use, so it exists before the first registration of any source file.
struct RegistrationList {
  std::vector<DdmDriverRegistration*> items;
  ~RegistrationList() {
    for (DdmDriverRegistration* r : items) delete r;
  }
};

RegistrationList& List() {
  static RegistrationList list;
  return list;
}

// Registrars run at the first look-up, each placed where it was deferred among the registrations made at once.
struct DeferredRegistrars {
  struct Entry {
    size_t at;
    void (*registrar)();
  };
  std::mutex lock;
  std::vector<Entry> entries;
  std::atomic<bool> done{false};
};

DeferredRegistrars& Deferred() {
  static DeferredRegistrars deferred;
  return deferred;
}

// The list with every deferred registrar run.
RegistrationList& Registered() {
  DeferredRegistrars& d = Deferred();
  if (!d.done.load(std::memory_order_acquire)) {
    std::lock_guard<std::mutex> guard(d.lock);
    if (!d.done.load(std::memory_order_relaxed)) {
      auto& items = List().items;
      size_t moved = 0;
      for (const DeferredRegistrars::Entry& e : d.entries) {
        const size_t before = items.size();
        e.registrar();
        const auto at = items.begin() + static_cast<long>(std::min(e.at + moved, before));
        std::rotate(at, items.begin() + static_cast<long>(before), items.end());
        moved += items.size() - before;
      }
      d.entries.clear();
      d.entries.shrink_to_fit();
      d.done.store(true, std::memory_order_release);
    }
  }
  return List();
}

DdmDriverRegistration* Make(LONG itemSet, const char* driverName, DWORD minVersion, LONG platform, DdmCreator creator,
                            DdmLocationCallback locationCallback) {
  auto* r = new (std::nothrow) DdmDriverRegistration;
  if (!r) return nullptr;
  try {
    r->driverName = driverName ? driverName : "";
  } catch (const std::bad_alloc&) {
    delete r;
    return nullptr;
  }
  r->platform = platform;
  r->minVersion = minVersion;
  r->creator = creator;
  r->locationCallback = locationCallback;
  r->itemSet = itemSet;
  return r;
}

}  // namespace

RegisterDriverData::RegisterDriverData(LONG itemSet, const char* driverName, DWORD minVersion, LONG platform,
                                       DdmCreator creator, DdmLocationCallback locationCallback) {
  DdmDriverRegistration* r = Make(itemSet, driverName, minVersion, platform, creator, locationCallback);
  if (!r) return;
  try {
    List().items.push_back(r);
  } catch (const std::bad_alloc&) {
    delete r;
  }
}

void DeferDriverRegistrations(void (*registrar)()) {
  DeferredRegistrars& d = Deferred();
  {
    std::lock_guard<std::mutex> guard(d.lock);
    if (!d.done.load(std::memory_order_relaxed)) {
      d.entries.push_back({List().items.size(), registrar});
      return;
    }
  }
  registrar();
}

const std::vector<DdmDriverRegistration*>& DdmDriverRegistrations() { return Registered().items; }

int FindDriverRegistration(const char* driverName, DWORD wantedVersion, size_t* index) {
  OSVERSIONINFOA os{};
  os.dwOSVersionInfoSize = sizeof os;
  GetVersionExA(&os);
  const LONG platform = static_cast<LONG>(os.dwPlatformId);
  const std::string name = driverName ? driverName : "";
  const auto& regs = Registered().items;
  bool seen = false;
  DWORD best = 0;
  size_t bestIndex = 0;
  bool haveBest = false;
  for (size_t i = 0; i < regs.size(); ++i) {
    const DdmDriverRegistration* r = regs[i];
    if (r->platform != platform || r->driverName != name) continue;
    seen = true;
    if (r->minVersion == wantedVersion) {
      if (index) *index = i;
      return 1;
    }
    if (r->minVersion > best && r->minVersion < wantedVersion) {
      best = r->minVersion;
      bestIndex = i;
      haveBest = true;
    }
  }
  if (haveBest && best > 0 && best < wantedVersion) {
    if (index) *index = bestIndex;
    return 1;
  }
  qvMFAPI_SetLastError(seen ? kDdmErrUnsupportedVersion : kDdmErrUnsupported);
  return 0;
}

namespace ddm::testing {

ScopedRegistration::ScopedRegistration(LONG itemSet, const char* driverName, DWORD minVersion, LONG platform,
                                       DdmCreator creator, DdmLocationCallback locationCallback, Place place)
    : reg_(Make(itemSet, driverName, minVersion, platform, creator, locationCallback)) {
  if (!reg_) return;
  auto& items = Registered().items;
  items.insert(place == Place::First ? items.begin() : items.end(), reg_);
}

ScopedRegistration::~ScopedRegistration() {
  auto& items = Registered().items;
  items.erase(std::remove(items.begin(), items.end(), reg_), items.end());
  delete reg_;
}

}  // namespace ddm::testing
