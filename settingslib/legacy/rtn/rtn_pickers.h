// Effective values of the RTN settings: the stored code while its change bit is set, else the device mode's
// value turned into the same code; and the parsers of the composite keywords' texts.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/veld/legacy_settings.h"

struct LegacyPrinterHandle;

// Every picker takes the handle (its work device mode, printer name and layout code), the settings block and
// the device value(s) the caller read; g is the system code (1 NT 4, 3 Windows 95), m the RTN model code.
using RtnHandle = const LegacyPrinterHandle*;
using RtnSettingsRef = const LegacySettings&;

int PickStoredPaperSourceRtn(RtnHandle h, RtnSettingsRef s, int value, int g);
int PickStoredOutPaperRtn(RtnHandle h, RtnSettingsRef s, int value, int g);
int PickStoredPaperSizeRtn(RtnHandle h, RtnSettingsRef s, int value, int g);
int PickStoredDuplexRtn(RtnHandle h, RtnSettingsRef s, int dmDuplex, int g);
int PickStoredOutBinRtn(RtnHandle h, RtnSettingsRef s, int value, int g);
// f: the offset flag, o: the offset mode.
int PickStoredOffsetCatchRtn(RtnHandle h, RtnSettingsRef s, int f, int o);
int PickStoredBindingMarginRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredColorModeRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredPrintModeRtn(RtnHandle h, RtnSettingsRef s, int value, int m);
int PickStoredAdjustQualityRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredQualityTypeRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredIntentTypeRtn(RtnHandle h, RtnSettingsRef s, int value);
// on: the interleaf-on field, tray: the insert tray.
int PickStoredOHPInsertSheetBinRtn(RtnHandle h, RtnSettingsRef s, int on, int tray);
int PickStoredDepartmentSortRtn(RtnHandle h, RtnSettingsRef s, int value, int m);
// n: the N-up layout value, p: the pages per sheet.
int PickStoredNupRtn(RtnHandle h, RtnSettingsRef s, int n, int p, int g);
int PickStoredPaperTypeRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredPosterDivisionRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredOptionValueRtn(RtnHandle h, RtnSettingsRef s, int copies);
int PickStoredScaleRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredICCImageRtn(RtnHandle h, RtnSettingsRef s, int on, int kind);
int PickStoredAdjustColorBalanceRtn(RtnHandle h, RtnSettingsRef s, int value);
// The colour ranges: the channel's device value holds low, mid and high in its bytes 0, 1 and 2.
int PickStoredAdjustColorLowBlackRtn(RtnHandle h, RtnSettingsRef s, DWORD value);
int PickStoredAdjustColorLowCyanRtn(RtnHandle h, RtnSettingsRef s, DWORD value);
int PickStoredAdjustColorLowMagentaRtn(RtnHandle h, RtnSettingsRef s, DWORD value);
int PickStoredAdjustColorLowYellowRtn(RtnHandle h, RtnSettingsRef s, DWORD value);
int PickStoredAdjustColorMidBlackRtn(RtnHandle h, RtnSettingsRef s, DWORD value);
int PickStoredAdjustColorMidCyanRtn(RtnHandle h, RtnSettingsRef s, DWORD value);
int PickStoredAdjustColorMidMagentaRtn(RtnHandle h, RtnSettingsRef s, DWORD value);
int PickStoredAdjustColorMidYellowRtn(RtnHandle h, RtnSettingsRef s, DWORD value);
int PickStoredAdjustColorHighBlackRtn(RtnHandle h, RtnSettingsRef s, DWORD value);
int PickStoredAdjustColorHighCyanRtn(RtnHandle h, RtnSettingsRef s, DWORD value);
int PickStoredAdjustColorHighMagentaRtn(RtnHandle h, RtnSettingsRef s, DWORD value);
int PickStoredAdjustColorHighYellowRtn(RtnHandle h, RtnSettingsRef s, DWORD value);
int PickStoredBindingMarginFrontRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredBindingMarginBackRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredAdjustObjectLightnessAllRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredImageAutoAdjustRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredModeValueRtn(RtnHandle h, RtnSettingsRef s, int value);  // NupOrientation
int PickStoredPageRotateRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredSubstituteRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredVagueAutoRtn(RtnHandle h, RtnSettingsRef s, int value, int m);
int PickStoredTextGrayGuaranteeRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredTextSmoothingRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredTextColorToBlackRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredTextTrappingRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredGraphGrayGuaranteeRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredGraphColorToBlackRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredImageSmoothingRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredUsuzumiRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredTonerSaveRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredDocumentMonitorRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredPageComposeTypeRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredBookletDirectionRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredYesNoValueRtn(RtnHandle h, RtnSettingsRef s, int value);   // BookletDivision
int PickStoredYesNoValue2Rtn(RtnHandle h, RtnSettingsRef s, int value);  // BookletMargin
int PickStoredBookletAutoScaleRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredGraph0PathCloseRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredGraphThinLineRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredImageCompressRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredCoverTypeRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredCoverBinRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredPrintTypeRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredConfNameTypeRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredGraphicDisposalRtn(RtnHandle h, RtnSettingsRef s, int value);
// fc: the form-creation flag, ov: the overlay-printing flag.
int PickStoredFormCreateRtn(RtnHandle h, RtnSettingsRef s, int fc, int ov);
int PickStoredStapleRtn(RtnHandle h, RtnSettingsRef s, int value);
// layout: the layout code used on systems of neither generation.
int PickStoredPunchRtn(RtnHandle h, RtnSettingsRef s, int value, int m, int layout);
int PickStoredMixPageOrientationRtn(RtnHandle h, RtnSettingsRef s, int value);

// The paper-source code of a device default source; 0 for one outside the table.
int MapDevmodeDefaultSourceRtn(int dmDefaultSource);
// One byte of a colour-balance value: the step of its highest step bit (3 to -3), -5 without one.
int DecodeColorStepRtn(int byte);

// "face[10]", "reverce[0]": side 1 (face) or 3 (reverce) and the width (0 to 160, or 0 to 500 from layout code 5).
int PaseBindingMarginPlaceStrRtn(const char* text, int* side, int* width, DWORD logFlags);
// "all[-5]": the object's word (All 2370, Text 2371, Graph 2173, Image 2373) and the value (-100 to 100).
int PaseAdjustObjectStrRtn(const char* text, int* objectWord, int* value, DWORD logFlags);
// "cyan[2]": the colour's word (Black 2375, Cyan 2376, Magenta 2377, Yellow 2378) and the value (-3 to 3).
int PaseAdjustColorStrRtn(const char* text, int* colorWord, int* value, DWORD logFlags);
