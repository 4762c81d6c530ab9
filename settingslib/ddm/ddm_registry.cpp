#include "settingslib/ddm/ddm_registry.h"

#include <algorithm>
#include <memory>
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

const std::vector<DdmDriverRegistration*>& DdmDriverRegistrations() { return List().items; }

int FindDriverRegistration(const char* driverName, DWORD wantedVersion, size_t* index) {
  OSVERSIONINFOA os{};
  os.dwOSVersionInfoSize = sizeof os;
  GetVersionExA(&os);
  const LONG platform = static_cast<LONG>(os.dwPlatformId);
  const std::string name = driverName ? driverName : "";
  const auto& regs = List().items;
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
  auto& items = List().items;
  items.insert(place == Place::First ? items.begin() : items.end(), reg_);
}

ScopedRegistration::~ScopedRegistration() {
  auto& items = List().items;
  items.erase(std::remove(items.begin(), items.end(), reg_), items.end());
  delete reg_;
}

}  // namespace ddm::testing
