// The ZGB drivers the legacy engine serves itself: the model code of each driver name per system generation,
// the driver ids, the nine-character tags of the user-form names and the driver files that tell the driver
// types apart. The maker's names are those of the NT ZGB layouts (ntmisc_drivers.h) and one later model; the
// label printer is another maker's, the colour printer the OEM brand's.
#pragma once

#include <cstdint>
#include <string_view>

#include "settingslib/catalogue/ntmisc_drivers.h"

namespace catalogue {

struct ZgbModelRow {
  std::string_view name;
  int16_t model;
  long driverId;
  std::string_view formTag;  // nine characters
};

inline constexpr std::string_view kZgbLabelPrinter = "Lumeo Label Printer";

// Ten ZGB models (codes 1 to 10), the label printer (100) and the OEM brand's colour printer (50); the empty
// row closes each table.
inline constexpr ZgbModelRow kZgbModelRowsNt[] = {
    {kLayoutZgbNt[0], 1, 4001, "ZGB-8100-"}, {kLayoutZgbNt[1], 2, 4002, "ZGB-8200-"},
    {kLayoutZgbNt[2], 3, 4003, "ZGB-8300-"}, {kLayoutZgbNt[3], 4, 4004, "ZGB-6100-"},
    {kLayoutZgbNt[4], 5, 4005, "ZGB-6200-"}, {kLayoutZgbNt[5], 6, 4006, "ZGB-6300-"},
    {kLayoutZgbNt[6], 7, 4007, "ZGB-4100-"}, {kLayoutZgbNt[7], 8, 4008, "ZGB-4200-"},
    {kLayoutZgbNt[8], 9, 4009, "ZGB-4300-"}, {"Varendo ZGB 4400 PCL", 10, 0, "ZGB-4400-"},
    {kZgbLabelPrinter, 100, 4100, "LUMEO-LBL"}, {kLayoutZgbNt[9], 50, 4050, "ZRVK-5100"},
    {"", 0, 0, ""},
};
// The Windows 9x generation looks the same twelve names up.
inline constexpr const ZgbModelRow (&kZgbModelRows95)[13] = kZgbModelRowsNt;
static_assert(sizeof kZgbModelRowsNt / sizeof kZgbModelRowsNt[0] == 13);
constexpr bool ZgbTagsHaveNineCharacters() {
  for (size_t i = 0; i + 1 < sizeof kZgbModelRowsNt / sizeof kZgbModelRowsNt[0]; ++i)
    if (kZgbModelRowsNt[i].formTag.size() != 9) return false;
  return true;
}
static_assert(ZgbTagsHaveNineCharacters());

// The driver files of each system kind; the position (0-8) gives the driver type and its detail.
inline constexpr std::string_view kZgbDriverFiles95[] = {"zgbdrv1.drv", "zgbdrv2.drv", "zgbdrv3.drv",
                                                         "zgbdrv4.drv", "zgbdrv5.drv", "zgbdrv6.drv",
                                                         "zgbdrv7.drv", "zgbdrv8.drv", "zgbdrv9.drv"};
inline constexpr std::string_view kZgbDriverFilesNt4[] = {"zgbnt1.dll", "zgbnt2.dll", "zgbnt3.dll",
                                                          "zgbnt4.dll", "zgbnt5.dll", "zgbnt6.dll",
                                                          "zgbnt7.dll", "zgbnt8.dll", "zgbnt9.dll"};
inline constexpr std::string_view kZgbDriverFilesNt[] = {"zgbxp1.dll", "zgbxp2.dll", "zgbxp3.dll",
                                                         "zgbxp4.dll", "zgbxp5.dll", "zgbxp6.dll",
                                                         "zgbxp7.dll", "zgbxp8.dll", "zgbxp9.dll"};
inline constexpr int kZgbDriverTypeAt[] = {1, 1, 7, 3, 2, 6, 5, 5, 5};
inline constexpr int kZgbDriverDetailAt[] = {1, 4, 7, 3, 2, 6, 5, 5, 5};

}  // namespace catalogue
