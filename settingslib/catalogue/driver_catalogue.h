// The driver catalogue: driver names, versions and module file names that the library, the demo machine
// and the tests share. Names are "<Family> <Model> <Kind>".
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <span>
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

// Drivers of the frame, data-manager and rules tests, served through their own data-manager module. Their
// family is one that no model class serves, so no model registration answers for them.
inline constexpr DriverRow kFixtel42Pcl{"Fixtel 42 PCL", "Fixtel", "42", "PCL"};
inline constexpr DriverRow kFixtel42Fax{"Fixtel 42 FAX", "Fixtel", "42", "FAX"};
inline constexpr DriverRow kFixtel7100Pcl{"Fixtel 7100 PCL", "Fixtel", "7100", "PCL"};
inline constexpr DriverRow kFixtel3300Pcl{"Fixtel 3300 PCL", "Fixtel", "3300", "PCL"};
// A driver that no registration names.
inline constexpr DriverRow kLorvan5200Ps{"Lorvan 5200 PS", "Lorvan", "5200", "PS"};

inline constexpr std::array<DriverRow, 5> kDrivers = {kFixtel42Pcl, kFixtel42Fax, kFixtel7100Pcl, kFixtel3300Pcl,
                                                      kLorvan5200Ps};

// The name of a fax driver: the name of its printer driver followed by " FAX".
inline std::string FaxName(std::string_view printerDriverName) { return std::string(printerDriverName) + " FAX"; }

// Generic core driver files whose version comes from the OEM file their INI names.
inline constexpr std::string_view kCoreDriverUnidrv = "UNIDRV.DLL";
inline constexpr std::string_view kCoreDriverPscript = "PSCRIPT5.DLL";


struct DriverNameRange;

// Printers first .. first + count - 1 of a print range, whose fax drivers a fax range names.
struct FaxTwinBlock {
  const DriverNameRange* printers;
  int first;
  int count;
};

// Name ranges of the drivers registered with the data manager's module adapter: name i of a range is
// "<family> <firstModel + 10 * i> <kind>", or, for a range of fax drivers (`faxOf` not empty), the fax driver
// of printer i of its blocks taken in order; a range with a `variant` suffix names only two drivers, the second
// being the first with the suffix added.
struct DriverNameRange {
  std::string_view family;
  std::string_view kind;
  int firstModel;
  int count;
  std::span<const FaxTwinBlock> faxOf = {};
  std::string_view variant = {};
};

// Print drivers of version 2 and below with Windows 9x twins, without them, version-6 drivers of the two
// module generations; fax drivers with and without Windows 9x twins; second-language printer drivers.
inline constexpr DriverNameRange kModulePrint9xNt{"Varendo", "PCL", 1000, 125};
inline constexpr DriverNameRange kModulePrintNt{"Quillax", "PCL", 2000, 55};
inline constexpr DriverNameRange kModulePrintNt6{"Morbeth", "PCL", 3000, 171};
inline constexpr DriverNameRange kModulePrintNt6b{"Sarnic", "PCL", 5000, 58};
inline constexpr DriverNameRange kModuleSecondLanguage{"Morbeth", "PS", 7000, 5};

// The fax drivers are those of printers of the print ranges: with Windows 9x twins, the fax driver of the first
// printer that a built-in layout hands over, then those of the print drivers with twins and of the first
// printers of Windows NT only; of Windows NT only, the rest.
inline constexpr FaxTwinBlock kModuleFax9xNtPrinters[] = {
    {&kModulePrint9xNt, 0, 1},   {&kModulePrint9xNt, 12, 4},  {&kModulePrint9xNt, 22, 5}, {&kModulePrint9xNt, 49, 8},
    {&kModulePrint9xNt, 60, 5},  {&kModulePrint9xNt, 78, 8},  {&kModulePrint9xNt, 92, 2}, {&kModulePrint9xNt, 100, 6},
    {&kModulePrint9xNt, 110, 4}, {&kModulePrintNt, 20, 22},
};
inline constexpr FaxTwinBlock kModuleFaxNtPrinters[] = {
    {&kModulePrintNt, 42, 2},    {&kModulePrintNt6, 1, 9},    {&kModulePrintNt6, 18, 28}, {&kModulePrintNt6, 50, 6},
    {&kModulePrintNt6, 60, 72},  {&kModulePrintNt6, 134, 6},  {&kModulePrintNt6, 150, 10}, {&kModulePrintNt6, 164, 4},
    {&kModulePrintNt6, 169, 1},  {&kModulePrintNt6b, 0, 6},   {&kModulePrintNt6b, 20, 10}, {&kModulePrintNt6b, 42, 12},
    {&kModulePrintNt6b, 57, 1},
};
constexpr int FaxTwinCount(std::span<const FaxTwinBlock> blocks) {
  int n = 0;
  for (const FaxTwinBlock& b : blocks) n += b.count;
  return n;
}
inline constexpr DriverNameRange kModuleFax9xNt{"Fax9xNt", "FAX", 1, FaxTwinCount(kModuleFax9xNtPrinters),
                                                kModuleFax9xNtPrinters};
inline constexpr DriverNameRange kModuleFaxNt{"FaxNt", "FAX", 2, FaxTwinCount(kModuleFaxNtPrinters),
                                              kModuleFaxNtPrinters};
static_assert(kModuleFax9xNt.count == 65 && kModuleFaxNt.count == 167);

// Built in one allocation: the library names some 800 drivers while it loads.
inline std::string DriverName(const DriverNameRange& range, int index) {
  for (const FaxTwinBlock& b : range.faxOf) {
    if (index < b.count) return FaxName(DriverName(*b.printers, b.first + index));
    index -= b.count;
  }
  if (!range.variant.empty() && index == 1) return DriverName(range, 0).append(range.variant);
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, range.firstModel + 10 * index).ptr;
  std::string name;
  name.reserve(range.family.size() + static_cast<std::size_t>(end - digits) + range.kind.size() + 2);
  name.append(range.family).append(1, ' ').append(digits, end).append(1, ' ').append(range.kind);
  return name;
}

// The six print and four fax drivers whose early versions have a built-in layout (up to their version-2.3
// drivers) and whose later ones go through the module adapter: the first names of the two ranges with
// Windows 9x twins.
inline constexpr int kLayoutHandoffPrintCount = 6;
inline constexpr int kLayoutHandoffFaxCount = 4;

// Windows 9x drivers whose data the library lays out itself, by layout (the VELD colour drivers of item set 2
// are the first names of kModulePrint9xNt and kModuleFax9xNt).
inline constexpr DriverNameRange kLayoutVeldPrint{"Veldor", "PCL", 100, 21};
inline constexpr DriverNameRange kLayoutVeldFax{"Veldor", "FAX", 100, 3};
inline constexpr DriverNameRange kLayoutVeldColorPrint1{"Veldor", "PCL", 500, 2};
inline constexpr DriverNameRange kLayoutVeldColorFax1{"Veldor", "FAX", 500, 2};
inline constexpr DriverNameRange kLayoutVeldColorPrint3{"Veldor", "PCL", 600, 2};
inline constexpr DriverNameRange kLayoutVeldColorFax3{"Veldor", "FAX", 600, 2};
inline constexpr DriverNameRange kLayoutWideFormat{"Plotrex", "WF", 100, 4};
// The OEM brand's drivers: each name is one model class's, and the Windows NT layouts register the same names
// (oemd_drivers.h adds the models with Windows NT drivers only).
inline constexpr DriverNameRange kLayoutRZ2380{"Zorvek", "PCL", 2380, 1};
inline constexpr DriverNameRange kLayoutRZ3150{"Zorvek", "PCL", 3150, 2, {}, " V"};
inline constexpr DriverNameRange kLayoutRZ2410{"Zorvek", "PCL", 2410, 2, {}, " V"};
static_assert(kLayoutRZ3150.count == 2 && kLayoutRZ2410.count == 2, "a variant range names two drivers");
inline constexpr DriverNameRange kLayoutRZ4020{"Zorvek", "PCL", 4020, 1};
inline constexpr DriverNameRange kLayoutRZ4190{"Zorvek", "PCL", 4190, 1};
inline constexpr DriverNameRange kLayoutRZ1170{"Zorvek", "PCL", 1170, 2};
inline constexpr DriverNameRange kLayoutRZ1340{"Zorvek", "PCL", 1340, 1};
inline constexpr DriverNameRange kLayoutRZ1420{"Zorvek", "PCL", 1420, 1};
inline constexpr DriverNameRange kLayoutRZ1630{"Zorvek", "PCL", 1630, 1};
inline constexpr DriverNameRange kLayoutRZ1640{"Zorvek", "PCL", 1640, 1};
inline constexpr DriverNameRange kLayoutRZ1610{"Zorvek", "PCL", 1610, 1};
inline constexpr DriverNameRange kLayoutRZ1680{"Zorvek", "PCL", 1680, 1};
inline constexpr DriverNameRange kLayoutRZ1910{"Zorvek", "PCL", 1910, 1};
inline constexpr DriverNameRange kLayoutRZ2070{"Zorvek", "PCL", 2070, 1};
inline constexpr DriverNameRange kLayoutRZ3710{"Zorvek", "PCL", 3710, 3};
inline constexpr DriverNameRange kLayoutRZ3740{"Zorvek", "PCL", 3740, 4};
inline constexpr DriverNameRange kLayoutZgb2A{"Zegbar", "PCL", 100, 5};
inline constexpr DriverNameRange kLayoutZgb2B{"Zegbar", "PCL", 200, 2};
inline constexpr DriverNameRange kLayoutZgb2C{"Zegbar", "PCL", 300, 2};
inline constexpr DriverNameRange kLayoutZgb2CZorvek{"Zorvek", "CPCL", 1730, 1};

}  // namespace catalogue
