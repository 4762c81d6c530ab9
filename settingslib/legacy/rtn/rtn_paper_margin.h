// RTN user paper margins: four margins (0.1 mm) per paper number, kept in the registry (one value per paper)
// and in the device mode's margin fields.
#pragma once

#include "platform/win/types.h"

struct RtnMargins {
  LONG m[4];
};

// The registry record of the paper in the generation's form; 1 or 0 (the device mode's orientation decides the
// order of the words; an orientation other than portrait and landscape is refused).
int NT40WritePaperMarginRegistryRtn(const char* printerName, const BYTE* devmode, int paper, RtnMargins margins,
                                    int model, DWORD logFlags);
int Win95WritePaperMarginRegistryRtn(const char* printerName, const BYTE* devmode, int paper, RtnMargins margins,
                                     int model, DWORD logFlags);
// 1 found, 2 unreadable or out of memory, 3 no key or no record.
int NT40ReadPaperMarginRegistryRtn(const char* printerName, const BYTE* devmode, int paper, RtnMargins* out,
                                   int model);
int Win95ReadPaperMarginRegistryRtn(const char* printerName, const BYTE* devmode, int paper, RtnMargins* out,
                                    int model);
// The device mode's margin paper and margins, in the order given (reading exchanges the first two in
// landscape); a paper other than the field's reads 46 for all four.
void NT40WritePaperMarginDevModeRtn(BYTE* devmode, int paper, RtnMargins margins);
void Win95WritePaperMarginDevModeRtn(BYTE* devmode, int paper, RtnMargins margins);
int NT40ReadPaperMarginDevModeRtn(const BYTE* devmode, int paper, RtnMargins* out);
int Win95ReadPaperMarginDevModeRtn(const BYTE* devmode, int paper, RtnMargins* out);

// Per system: the registry record, and on success the device mode's fields; the registry write's result (0 on
// other systems). Hagaki (43) whose margins leave no printable area is refused with message 4746.
int SetPaperMarginRtn(const char* printerName, BYTE* devmode, int paper, RtnMargins margins, int model,
                      DWORD logFlags);
// The registry record, else the device mode's fields; 1, or 0 when the record cannot be read.
int GetPaperMarginRtn(const char* printerName, const BYTE* devmode, int paper, RtnMargins* out, int model,
                      DWORD logFlags);
