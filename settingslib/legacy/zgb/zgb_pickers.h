// Effective values of ZGB settings and the parsers of the bracketed keyword values. A picker answers the code
// stored in the settings block while the setting's change bit is set, else the code of the device mode's (or
// printer data's) raw value `raw`; 0 when that value has no code. `g`: 1 NT 4, 3 Windows 95.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/veld/legacy_settings.h"

int PickStoredPaperSourceZgb2(const LegacySettings* s, int raw, int g);
int PickStoredOutPaperZgb2(const LegacySettings* s, int raw, int g, int model);
// NT 4 matches user papers against the printer's forms: the printer's name.
int PickStoredPaperSizeZgb2(const LegacySettings* s, int raw, int g, int model, const char* printerName);
int PickStoredDuplexZgb2(const LegacySettings* s, int raw, int g);
int PickStoredOutBinZgb2(const LegacySettings* s, int raw, int g, int model);
int PickStoredBindingMarginZgb2(const LegacySettings* s, int raw, int g);
int PickStoredColorModeZgb2(const LegacySettings* s, int raw, int g);
// By the running generation's driver type and the current model code.
int PickStoredQualityTypeZgb2(const LegacySettings* s, int raw, int g);
int PickStoredOHPInsertSheetBinZgb2(const LegacySettings* s, int raw, int g);
int PickStoredDepartmentSortZgb2(const LegacySettings* s, int raw, int g);
int PickStoredNupZgb2(const LegacySettings* s, int raw, int g);
int PickStoredPaperTypeZgb2(const LegacySettings* s, int raw, int g);
int PickStoredPosterNumberZgb2(const LegacySettings* s, int raw, int g);
int PickStoredModeValueZgb2(const LegacySettings* s, int raw, int g);   // Orientation
int PickStoredYesNoValueZgb2(const LegacySettings* s, int raw, int g);  // AutoScale
int PickStoredModeValue2Zgb2(const LegacySettings* s, int raw, int g);  // ProfileType
// The ICC-image switch and choice of the device mode of `size` bytes.
int PickStoredICCImageZgb2(const LegacySettings* s, BYTE* devmode, size_t size, int g);
int PickStoredProfileGammaZgb2(const LegacySettings* s, int raw, int g);
int PickStoredProfileWhitePointZgb2(const LegacySettings* s, int raw, int g);
int PickStoredFrontMarginInchZgb2(const LegacySettings* s, int raw, int g);
int PickStoredBackMarginInchZgb2(const LegacySettings* s, int raw, int g);
int PickStoredBindingUnitZgb2(const LegacySettings* s, int raw, int g);
int PickStoredTTBitmapZgb2(const LegacySettings* s, int raw, int g);
int PickStoredRopProtectZgb2(const LegacySettings* s, int raw, int g);
// Index 0-11 (red, green, blue of all objects, text, graphics, image) and 0-3 (all objects, text, graphics,
// image).
int PickStoredColorBalanceZgb2(const LegacySettings* s, int index, int raw);
int PickStoredLightnessZgb2(const LegacySettings* s, int index, int raw);
int PickStoredChromaZgb2(const LegacySettings* s, int index, int raw);
int PickStoredContrastZgb2(const LegacySettings* s, int index, int raw);
// Bits 0x01, 0x02, 0x10 and 0x08 of the device mode's switch word `raw`.
int PickStoredImageModeZgb2(const LegacySettings* s, int raw, int g);
int PickStoredSpAppSetZgb2(const LegacySettings* s, int raw, int g);
int PickStoredVagueAutoZgb2(const LegacySettings* s, int raw, int g);
int PickStoredIroHenkanZgb2(const LegacySettings* s, int raw, int g);
int PickStoredPageComposeTypeZgb2(const LegacySettings* s, int raw, int g);
int PickStoredBookletDirectionZgb2(const LegacySettings* s, int raw, int g);
int PickStoredBookletNumberZgb2(const LegacySettings* s, int raw, int g);
int PickStoredBookletMarginValueZgb2(const LegacySettings* s, int raw, int g);
int PickStoredOHPInsertSheetZgb2(const LegacySettings* s, int raw, int g);
int PickStoredOHPInsertSheetTypeZgb2(const LegacySettings* s, int raw, int g);
int PickStoredMsiOrientZgb2(const LegacySettings* s, int raw, int g);
int PickStoredEnvelopeRotateZgb2(const LegacySettings* s, int raw, int g);
int PickStoredMNupNumberXZgb2(const LegacySettings* s, int raw, int g);
int PickStoredMNupNumberYZgb2(const LegacySettings* s, int raw, int g);
int PickStoredMNupDivisionZgb2(const LegacySettings* s, int raw, int g);
int PickStoredMNupOrientZgb2(const LegacySettings* s, int raw, int g);
int PickStoredRenshaNumZgb2(const LegacySettings* s, int raw, int g);
int PickStoredZoomFlagZgb2(const LegacySettings* s, int raw, int g);
int PickStoredPosterTonboZgb2(const LegacySettings* s, int raw, int g);
int PickStoredSubstituteZgb2(const LegacySettings* s, int raw, int g);
int PickStoredImageCompressZgb2(const LegacySettings* s, int raw, int g);
int PickStoredTrappingZgb2(const LegacySettings* s, int raw, int g);
int PickStoredImageAutoAdjustZgb2(const LegacySettings* s, int raw, int g);
// The status query's other settings, by the inverse of their value setters' codes: on/off flags 1 -> 1,
// 0 -> 2; NupOrientation 0, 1, 2 -> 1, 2, 3.
int PickStoredPageRotateZgb2(const LegacySettings* s, int raw, int g);
int PickStoredNupOrientationZgb2(const LegacySettings* s, int raw, int g);
int PickStoredBookletDivisionZgb2(const LegacySettings* s, int raw, int g);
int PickStoredBookletMarginZgb2(const LegacySettings* s, int raw, int g);
int PickStoredBookletAutoScaleZgb2(const LegacySettings* s, int raw, int g);
int PickStoredDocumentMonitorZgb2(const LegacySettings* s, int raw, int g);

// dmDefaultSource as a PaperSource code (0 for a bin without one).
int PickPaperSourceFromDmBinZgb2(int dmDefaultSource);
// A BindingMargin code as the status record's (0xFFFF for a code outside 1-9).
int MapBindingMarginForStatusZgb2(int code);

// "word[number]" values; 1 with the parts, or 0 after the keyword's warning with library last error 87.
int PaseBindingMarginPlaceStrZgb2(const char* text, int16_t* side, int16_t* widthMm, int32_t* widthInch,
                                  DWORD logFlags);
int PaseAdjustObjectStrZgb2(const char* text, LONG* word, int* number, DWORD logFlags);
int PaseAdjustColorBalanceStrZgb2(const char* text, LONG* word, int* number, DWORD logFlags);
int PaseMNupNumberStrZgb2(const char* text, LONG* word, int* number, DWORD logFlags);
