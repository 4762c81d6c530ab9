// One printer's print-position correction, kept per user in the registry: a shift right and down in
// millimetres and a horizontal and vertical scale in percent.
#pragma once

#include <string>

namespace lmp {

class CPrinterSettings {
 public:
  // Stores the name, then loadSettings.
  explicit CPrinterSettings(const std::u16string& name);

  // An empty printer name reads nothing (all four stay 0); missing or non-numeric values read as their
  // defaults 0, 0, 100, 100. A store that cannot be read (anything but "not there") sets readError to the
  // registry's code: the values are then no correction to print with.
  void loadSettings();
  // Writes the four values as locale number texts, creating the printer's key when needed, all or none;
  // false when a write failed, or when the last load could not read the store (nothing is written then).
  bool saveSettings();

  long readError = 0;

  double settingRight = 0;
  double settingDown = 0;
  double settingWidth = 0;
  double settingHeight = 0;
  std::u16string printerName;
};

// The key that holds one subkey per printer.
inline constexpr const char16_t* kPrinterSettingsKey = u"Software\\\\lmd3\\\\printers";

}  // namespace lmp
