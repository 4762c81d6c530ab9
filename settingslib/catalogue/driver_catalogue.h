// The driver catalogue: driver names, versions and module file names that the library, the demo machine
// and the tests share. Names are "<Family> <Model> <Kind>".
#pragma once

#include <array>
#include <string_view>

namespace catalogue {

// Data-manager module file names, in table order: the printer maker's module, then the OEM brand's three.
// Matched as substrings of lower-cased dependent file paths.
inline constexpr std::array<std::string_view, 4> kDdmModuleNames = {
    "qvpddmif.dll",
    "zvkddm1.dll",
    "zvkddm2.dll",
    "zvkddm3.dll",
};

struct DriverRow {
  std::string_view name;
  std::string_view family;
  std::string_view model;
  std::string_view kind;  // "PCL", "FAX", "PS", ...
};

// Drivers served through their own data-manager module.
inline constexpr DriverRow kTembrol42Pcl{"Tembrol 42 PCL", "Tembrol", "42", "PCL"};
inline constexpr DriverRow kTembrol42Fax{"Tembrol 42 FAX", "Tembrol", "42", "FAX"};
inline constexpr DriverRow kKetrov7100Pcl{"Ketrov 7100 PCL", "Ketrov", "7100", "PCL"};
inline constexpr DriverRow kOrbaldi3300Pcl{"Orbaldi 3300 PCL", "Orbaldi", "3300", "PCL"};
// A driver that no registration names.
inline constexpr DriverRow kLorvan5200Ps{"Lorvan 5200 PS", "Lorvan", "5200", "PS"};

inline constexpr std::array<DriverRow, 5> kDrivers = {kTembrol42Pcl, kTembrol42Fax, kKetrov7100Pcl,
                                                      kOrbaldi3300Pcl, kLorvan5200Ps};

// Generic core driver files whose version comes from the OEM file their INI names.
inline constexpr std::string_view kCoreDriverUnidrv = "UNIDRV.DLL";
inline constexpr std::string_view kCoreDriverPscript = "PSCRIPT5.DLL";

}  // namespace catalogue
