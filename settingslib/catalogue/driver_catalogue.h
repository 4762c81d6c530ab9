// The driver catalogue: driver names, versions and module file names that the library, the demo machine
// and the tests share. Names are "<Family> <Model> <Kind>".
#pragma once

#include <array>
#include <string>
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


// Name ranges of the drivers registered with the data manager's module adapter: name i of a range is
// "<family> <firstModel + 10 * i> <kind>".
struct DriverNameRange {
  std::string_view family;
  std::string_view kind;
  int firstModel;
  int count;
};

// Print drivers of version 2 and below with Windows 9x twins, without them, version-6 drivers of the two
// module generations; fax drivers with and without Windows 9x twins; second-language printer drivers.
inline constexpr DriverNameRange kModulePrint9xNt{"Varendo", "PCL", 1000, 125};
inline constexpr DriverNameRange kModulePrintNt{"Quillax", "PCL", 2000, 55};
inline constexpr DriverNameRange kModulePrintNt6{"Morbeth", "PCL", 3000, 171};
inline constexpr DriverNameRange kModulePrintNt6b{"Sarnic", "PCL", 5000, 58};
inline constexpr DriverNameRange kModuleFax9xNt{"Telmark", "FAX", 100, 65};
inline constexpr DriverNameRange kModuleFaxNt{"Telmark", "FAX", 800, 167};
inline constexpr DriverNameRange kModuleSecondLanguage{"Morbeth", "PS", 7000, 5};

inline std::string DriverName(const DriverNameRange& range, int index) {
  return std::string(range.family) + " " + std::to_string(range.firstModel + 10 * index) + " " +
         std::string(range.kind);
}

// The six print and four fax drivers whose early versions have a built-in layout (up to their version-2.3
// drivers) and whose later ones go through the module adapter: the first names of the two ranges with
// Windows 9x twins.
inline constexpr int kLayoutHandoffPrintCount = 6;
inline constexpr int kLayoutHandoffFaxCount = 4;

}  // namespace catalogue
