// The RTN walk that takes the pending settings of a handle's settings block into its work device mode: every
// flagged setting is checked against the effective values of the others and written by its value setter.
#pragma once

struct LegacyPrinterHandle;

// 1 when every flagged setting passed its check and was written. 0 when a check refused one (the settings
// block is cleared; the rows before it stay written) or the printer's device settings cannot be read.
int NT40CheckAndUpdateDevmodeRtn(LegacyPrinterHandle* handle);
int Win95CheckAndUpdateDevmodeRtn(LegacyPrinterHandle* handle);
