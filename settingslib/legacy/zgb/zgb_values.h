// Value setters of the ZGB family: each turns one code of the settings block into the driver's value and
// writes it into the handle's work device mode. 1 written; 0 for a code the setter does not know (warning,
// library last error 87, nothing written) or a field the device mode's layout does not hold (nothing
// written, no report). The trailing model code is the one Check and Update passes; the setters here do
// not use it.
#pragma once

#include "platform/win/types.h"

struct LegacyPrinterHandle;

// ---- the paper map and the reverse out-bin map ----

// Device-mode paper number of a paper or output-paper code; 0 for an unknown code.
int NT40PaperCodeToDevmodeZgb2(int code);
int W95PaperCodeToDevmodeZgb2(int code);
// The NT 4 PaperSize number: the fixed sizes from the paper map, the sizes the driver keeps as spooler forms
// (15, 18-22, 30-35) from the number of the printer's form; 0 when the printer lacks the form.
int NT40PaperSizeToDevmodeZgb2(int code, const LegacyPrinterHandle* h);
// OutBin code of a device-mode out-bin number; 0 for another number.
int OutBinCodeFromDevmodeZgb2(int outBin);

// ---- both generations ----

// dmDuplex and dmOrientation (the RTN family writes Duplex with this setter too).
int Win95SetDuplexValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetOrientationValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);

// ---- NT 4 ----

int NT40SetPaperSizeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetOutPaperValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetPaperSourceValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
// `flags` the device-option word (bit 0x0008: the sorter).
int NT40SetOutBinValueZgb2(LegacyPrinterHandle* h, int code, DWORD flags, int model = 0);
int NT40SetColorModeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetVagueAutoValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetImageModeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int SetSpAppSetValue(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetIroHenkanValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int SetMNupDivisionValue(LegacyPrinterHandle* h, int code, int model = 0);
int SetMNupOrientValue(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetRenshaNumValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetFitToOutPaperValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetTTSubstituteValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetNupOrientationValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetPageRotateValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int SetEnvelopeRotateValue(LegacyPrinterHandle* h, int code, int model = 0);
int SetPosterNumberValue(LegacyPrinterHandle* h, int code, int model = 0);  // PosterDivision
int NT40SetPosterTonboValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetBindingMarginValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
// `side` 1 the front margin, 3 the back margin, in 0.1 mm (the 0.01-inch value is not written); `unit` 1
// entered in 0.1 mm, else in 0.01 inch.
int NT40SetBindingMarginPlaceValueZgb2(LegacyPrinterHandle* h, int side, int marginMm, int marginInch, int unit,
                                       int model = 0);
int NT40SetAutoScaleValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetDepartmentSortValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetPaperTypeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetOHPInsertSheetBinValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
// `kind` 1 all objects, 2 text, 3 graphics, 4 images.
int NT40SetAdjustObjectLightnessValueZgb2(LegacyPrinterHandle* h, int kind, int value, int model = 0);
int NT40SetAdjustObjectChromaValueZgb2(LegacyPrinterHandle* h, int kind, int value, int model = 0);
int NT40SetAdjustObjectContrastValueZgb2(LegacyPrinterHandle* h, int kind, int value, int model = 0);
// `kind` 1-12: red, green and blue, each of all objects, text, graphics and images.
int SetColorBalanceValue(LegacyPrinterHandle* h, int kind, int value, int model = 0);
int NT40SetProfileTypeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetWhitePointValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetProfileGammaValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetICCMonitorFileValueZgb2(LegacyPrinterHandle* h, const char* text, int model = 0);
int NT40SetICCProfileImageValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetICCImageFileValueZgb2(LegacyPrinterHandle* h, const char* text, int model = 0);
int NT40SetDocumentMonitorValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetJobIDValueZgb2(LegacyPrinterHandle* h, const char* text, int model = 0);
int NT40SetPageComposeTypeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetBookletDirectionValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetBookletDivisionValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetBookletNumberValueZgb2(LegacyPrinterHandle* h, int number, int model = 0);
int NT40SetBookletMarginOnOffValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetBookletAutoScaleValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetBookletMarginAmountValueZgb2(LegacyPrinterHandle* h, int amount, int model = 0);
int NT40SetOHPInsertSheetValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetOHPInsertSheetTypeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetMsiOrientValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetTTBitmapValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int SetRopProtectValue(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetImageAutoAdjustValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int NT40SetImageCompressValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int SetTrappingValue(LegacyPrinterHandle* h, int code, int model = 0);

// ---- Windows 95 ----

int Win95SetPaperSizeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetOutPaperValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetPaperSourceValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetOutBinValueZgb2(LegacyPrinterHandle* h, int code, DWORD flags, int model = 0);
int Win95SetColorModeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetVagueAutoValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetImageModeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetSpAppSetValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetIroHenkanValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetMNupDivisionValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetMNupOrientValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetRenshaNumValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetFitToOutPaperValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetTTSubstituteValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetNupOrientationValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetPageRotateValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetEnvelopeRotateValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetPosterDivisionValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetPosterTonboValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetBindingMarginValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetBindingMarginPlaceValueZgb2(LegacyPrinterHandle* h, int side, int marginMm, int marginInch, int unit,
                                        int model = 0);
int Win95SetAutoScaleValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetDepartmentSortValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetPaperTypeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetOHPInsertSheetBinValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetAdjustObjectLightnessValueZgb2(LegacyPrinterHandle* h, int kind, int value, int model = 0);
int Win95SetAdjustObjectChromaValueZgb2(LegacyPrinterHandle* h, int kind, int value, int model = 0);
int Win95SetAdjustObjectContrastValueZgb2(LegacyPrinterHandle* h, int kind, int value, int model = 0);
int Win95SetColorBalanceValueZgb2(LegacyPrinterHandle* h, int kind, int value, int model = 0);
int Win95SetProfileTypeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetWhitePointValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetProfileGammaValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetICCMonitorFileValueZgb2(LegacyPrinterHandle* h, const char* text, int model = 0);
int Win95SetICCProfileImageValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetICCImageFileValueZgb2(LegacyPrinterHandle* h, const char* text, int model = 0);
int Win95SetDocumentMonitorValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetJobIDValueZgb2(LegacyPrinterHandle* h, const char* text, int model = 0);
int Win95SetPageComposeTypeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetBookletDirectionValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetBookletDivisionValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetBookletNumberValueZgb2(LegacyPrinterHandle* h, int number, int model = 0);
int Win95SetBookletMarginOnOffValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetBookletAutoScaleValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetBookletMarginAmountValueZgb2(LegacyPrinterHandle* h, int amount, int model = 0);
int Win95SetOHPInsertSheetValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetOHPInsertSheetTypeValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetMsiOrientValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetTTBitmapValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetRopProtectValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetImageAutoAdjustValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetImageCompressValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
int Win95SetTrappingValueZgb2(LegacyPrinterHandle* h, int code, int model = 0);
