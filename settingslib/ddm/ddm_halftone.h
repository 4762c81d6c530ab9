// Halftone records of the OEM brand's printer-language drivers: one device halftone record per printing
// resolution in the printer data, its defaults by model and Windows generation, and its conversion between
// Windows generations.
#pragma once

#include <cstddef>

#include "settingslib/ddm/ddm_data.h"

struct HalftoneCie {
  DWORD x, y, Y;  // 1/10000
};

// The device halftone record as the drivers store it (132 bytes).
struct HalftoneInfo {
  DWORD flags;
  DWORD patternSize;
  DWORD devPelsDpi;
  HalftoneCie red, green, blue, cyan, magenta, yellow, alignmentWhite;
  DWORD redGamma, greenGamma, blueGamma;
  DWORD magentaInCyanDye, yellowInCyanDye, cyanInMagentaDye, yellowInMagentaDye, cyanInYellowDye,
      magentaInYellowDye;
};
static_assert(sizeof(HalftoneInfo) == 132);
static_assert(offsetof(HalftoneInfo, redGamma) == 96);

// {model ID (-1 none), OS code, default gamma, lowest, highest}; ended by a row whose code is 0.
struct HalftoneGammaRow {
  LONG modelId;
  DWORD osCode;
  LONG defaultGamma, lowest, highest;
};
const HalftoneGammaRow* HalftoneGammaTable();

// The default record for the OS code, model and value name; 0 with the record zeroed for codes without one.
int DefaultHalftoneInfo(HalftoneInfo* record, DWORD osCode, LONG modelId, const char* valueName);
// Rebuilds a record read under `readCode` for `currentCode`; 1 on success.
int ConvertHalftoneInfo(HalftoneInfo* record, DWORD readCode, DWORD currentCode, LONG modelId, const char* valueName);
// 1 when both codes have a row for the model (the gamma then follows the current row), else 0.
int MapHalftoneGamma(LONG* gamma, const HalftoneGammaRow* table, DWORD readCode, DWORD currentCode, LONG modelId);

namespace ddm {
// "DAT_CurDevHTInfo<dpi>" of the halftone locations 1 to 5 and 38; null for other numbers.
const char* HalftoneValueName(int location);
// Reader/writer of those locations: key path the printer, second string the model ID in decimal (empty: none).
int HalftoneLocation(int op, DdmDataLocation* l, DdmDataBlock* b);
}  // namespace ddm
