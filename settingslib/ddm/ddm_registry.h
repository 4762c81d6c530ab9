// Driver registrations of the data manager: one process-wide list, filled by static initialisers.
#pragma once

#include <string>
#include <vector>

#include "platform/win/types.h"
#include "settingslib/ddm/ddm_data.h"

struct DdmDriverRegistration;

// Makes the driver data object of a registration, holding one reference for the caller, or null.
using DdmCreator = CDdmDataBase* (*)(const char* printerName, const DdmDriverRegistration* registration);

inline constexpr LONG kDdmPlatform9x = 1;
inline constexpr LONG kDdmPlatformNt = 2;

struct DdmDriverRegistration {
  std::string driverName;
  LONG platform = 0;
  DWORD minVersion = 0;
  DdmCreator creator = nullptr;
  DdmLocationCallback locationCallback = nullptr;
  LONG itemSet = 0;
};

// The registrar: a file-scope object per registration, appended to the list as it is constructed.
class RegisterDriverData {
 public:
  RegisterDriverData(LONG itemSet, const char* driverName, DWORD minVersion, LONG platform, DdmCreator creator,
                     DdmLocationCallback locationCallback);
};

// Defers registrations to the first look-up of the list: `registrar` (which makes them with RegisterDriverData)
// runs then, and its registrations stand where this call stands among the others. Run at once after the first
// look-up.
void DeferDriverRegistrations(void (*registrar)());

// The list in registration order.
const std::vector<DdmDriverRegistration*>& DdmDriverRegistrations();

// 1 with the index of the chosen registration; 0 with 1003 (name seen, no version fits) or 1002.
int FindDriverRegistration(const char* driverName, DWORD wantedVersion, size_t* index);

// Creators of the module-adapter registrations.
CDdmDataBase* CreateDllAdapterPrint(const char* printerName, const DdmDriverRegistration* registration);
CDdmDataBase* CreateDllAdapterFax(const char* printerName, const DdmDriverRegistration* registration);

namespace ddm::testing {
// Where a registration made at run time stands: after every other (as a static registration would), or before
// them all, so that it is chosen over a registration of the same name and version made earlier.
enum class Place { Last, First };
// Adds a registration at run time and removes it again (tests only).
class ScopedRegistration {
 public:
  ScopedRegistration(LONG itemSet, const char* driverName, DWORD minVersion, LONG platform, DdmCreator creator,
                     DdmLocationCallback locationCallback = nullptr, Place place = Place::Last);
  ~ScopedRegistration();
  ScopedRegistration(const ScopedRegistration&) = delete;
  ScopedRegistration& operator=(const ScopedRegistration&) = delete;
  const DdmDriverRegistration* get() const { return reg_; }

 private:
  DdmDriverRegistration* reg_;
};
}  // namespace ddm::testing
