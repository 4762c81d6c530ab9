// Common setters of the ZGB family: each turns a keyword's value into the driver's code, refuses it by the
// printer's driver type, model code and options, stores it in the settings block with its change bit and the
// generation mark. 1 accepted (or an unknown value of a lenient setter); 0 refused or unknown. Nothing reaches
// the device mode here but the DEVMODE field bits of PaperSource and Duplex.
// Arguments: D the work device mode, S the block, v the value word (or number, or 1/0 for the Yes/No slots),
// F the device-option word, m the model code, g the generation (1 NT 4, 3 Windows 95), L the log flags.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/veld/legacy_settings.h"
#include "settingslib/legacy/zgb/zgb_scale.h"

// ---- pattern, paper, trays, output and quality ----

int CommonSetPaperSourceZgb2(BYTE* devmode, LegacySettings* s, LONG v, DWORD flags, int model, int g, DWORD L);
int CommonSetOutBinZgb2(LegacySettings* s, LONG v, DWORD flags, int model, int g, DWORD L);
int CommonSetOutPaperZgb2(LegacySettings* s, LONG v, DWORD flags, int model, int g, DWORD L);
int CommonSetPaperSizeZgb2(LegacySettings* s, LONG v, DWORD flags, int model, int g, DWORD L);
// FitToOutPaper; the -PORT and -LAND words set the orientation too.
int CommonSetNupZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetDuplexZgb2(BYTE* devmode, LegacySettings* s, LONG v, DWORD flags, int model, int g, DWORD L);
// 1 to 999; the slot handler sets the generation mark.
int CommonSetCopiesZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetOrientationZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetColorModeZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetQualityTypeZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
// PaperType.
int CommonSetParameterTypeZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetOHPInsertSheetBinZgb2(LegacySettings* s, LONG v, DWORD flags, int model, int g, DWORD L);

// ---- layout, booklet, colour adjustment and the other keywords ----

int CommonSetDepartmentSortZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetSubstituteZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetDocumentMonitorZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
// The slot handler sets the generation mark.
int CommonSetJobIDZgb2(LegacySettings* s, const char* text, int model, int g, DWORD L);
int CommonSetPageRotateZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetNupOrientationZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetPosterNumberZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetPosterTonboZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetBindingMarginZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
// `side` 1 front in 0.1 mm, 2 front in 0.01 inch, 3 back in 0.1 mm, 4 back in 0.01 inch.
int CommonSetBindingMarginPlaceZgb2(LegacySettings* s, int side, int widthMm, int widthInch, int model, int g,
                                    DWORD L);
// AutoScale and ImageArea.
int CommonSetAutoScaleZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonVagueAuto(LegacySettings* s, LONG v, int model, int g, DWORD L);
// `object` the word All 2370, Text 2371, Graph 2173 or Image 2373; `value` -100 to 100.
int CommonSetAdjustObjectLightnessZgb2(LegacySettings* s, LONG object, int value, int model, int g, DWORD L);
int CommonSetAdjustObjectChromaZgb2(LegacySettings* s, LONG object, int value, int model, int g, DWORD L);
int CommonSetAdjustObjectContrastZgb2(LegacySettings* s, LONG object, int value, int model, int g, DWORD L);
int CommonSetProfileTypeZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetProfileWhitePointZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetProfileGammaZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetICCMonitorFileZgb2(LegacySettings* s, const char* text, int model, int g, DWORD L);
int CommonSetICCImageZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetICCImageFileZgb2(LegacySettings* s, const char* text, int model, int g, DWORD L);
int CommonSetImageAutoAdjustZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetPageComposeTypeZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetBookletDirectionZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetBookletDivisionZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetBookletNumberZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetBookletMarginZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetBookletAutoScaleZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetBookletMarginValueZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetGraph0PathCloseZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetImageCompressZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetGraphThinLineZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetEnvelopeRotateZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
// `axis` the word X 2260 or Y 2261; `count` 1 to 6.
int CommonSetMNupNumberZgb2(LegacySettings* s, LONG axis, int count, int model, int g, DWORD L);
int CommonSetMNupDivisionZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetMNupOrientZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetRenshaNumZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetOHPInsertSeetZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetOHPInsertSeetTypeZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetMsiOrientZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetTTBitmapZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetRopProtectZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
// `color` one of the twelve words AllColorRed 3052 to ImageColorBlue 3063; `value` -100 to 100.
int CommonSetAdjustObjectColorBalanceZgb2(LegacySettings* s, LONG color, int value, int model, int g, DWORD L);
int CommonSetImageModeZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetSpAppSetZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetTrappingZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetIroHenkanZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
int CommonSetZoomFlagZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L);
