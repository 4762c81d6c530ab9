// The value tables of the Pesquin status and device records (driver value <-> record value), and the model
// groups the device methods tell apart by model id.
#pragma once

#include "settingslib/frame/value_map.h"

namespace pesquin {

inline constexpr ValueMapEntry kOnOff[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kAccountMode[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kJobOwnerMode[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kSubstTrayWrite[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};
inline constexpr ValueMapEntry kFaxPrintReport[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kRomVersion1001[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kRomVersionOther[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
inline constexpr ValueMapEntry kRomVersionMF[] = {{2, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}};
// Memory sizes in MB.
inline constexpr ValueMapEntry kMemory1001[] = {{0, 0, 32, 0}, {3, 0, 160, 0}};
inline constexpr ValueMapEntry kMemoryOther[] = {{0, 0, 32, 0}, {5, 0, 256, 0}};
inline constexpr ValueMapEntry kMemoryMF[] = {{1, 0, 64, 0},  {2, 0, 128, 0}, {4, 0, 192, 0}, {5, 0, 256, 0},
                                              {6, 0, 320, 0}, {7, 0, 384, 0}, {8, 0, 512, 0}};
inline constexpr ValueMapEntry kMemoryWelmo[] = {{2, 0, 128, 0}, {4, 0, 192, 0}, {5, 0, 256, 0},
                                                 {6, 0, 320, 0}, {7, 0, 384, 0}, {8, 0, 512, 0}};
// The tray module (805) as three on/off options.
inline constexpr ValueMapEntry kTrayModuleA[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 2, 0}};
inline constexpr ValueMapEntry kTrayModuleB[] = {{0, 0, 2, 0}, {1, 0, 2, 0}, {2, 0, 1, 0}, {3, 0, 2, 0}};
inline constexpr ValueMapEntry kTrayModuleC[] = {{0, 0, 2, 0}, {1, 0, 2, 0}, {2, 0, 2, 0}, {3, 0, 1, 0}};
inline constexpr ValueMapEntry kTrayModuleBMF[] = {{2, 0, 1, 0}, {3, 0, 2, 0}};
inline constexpr ValueMapEntry kTrayModuleCMF[] = {{2, 0, 2, 0}, {3, 0, 1, 0}};
inline constexpr ValueMapEntry kPrintMode[] = {{1, 0, 2, 0}, {513, 0, 3, 0}, {769, 0, 1, 0}};
inline constexpr ValueMapEntry kNumColors[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};

// The groups of the device methods; any model id not listed is an other printer.
enum class ModelGroup { Printer1001, OtherPrinter, Multifunction };
constexpr ModelGroup GroupOf(LONG modelId) {
  switch (modelId) {
    case 1001: return ModelGroup::Printer1001;
    case 1007: case 1008: case 1009: case 1010: case 1019: case 1020: case 1027: case 1028: case 1143: case 1144:
      return ModelGroup::Multifunction;
    default: return ModelGroup::OtherPrinter;
  }
}
constexpr bool IsFaxModel(LONG id) { return id == 1008 || id == 1010 || id == 1020 || id == 1028 || id == 1144; }
constexpr bool IsWelmoModel(LONG id) { return id == 1027 || id == 1143; }
constexpr bool HasRomVersion(LONG id) { return id == 1007 || id == 1009; }
// The printers that report the options they lack as 0.
constexpr bool ClearsMissingOptions(LONG id) {
  return id == 1001 || id == 1002 || id == 1007 || id == 1009 || id == 1019 || id == 1027 || id == 1143;
}

}  // namespace pesquin
