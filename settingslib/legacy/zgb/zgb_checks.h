// Constraint checks of the ZGB family: 1 allowed, 0 refused after the check reported its message (warning
// level) and set the library last error to 87. The keyword checks trace their start and success.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/veld/legacy_settings.h"

struct LegacyPrinterHandle;

// ---- keyword checks that the RTN family and the core's module bridge call as well ----
// The handle gives the log flags; the codes are the effective values of the settings named.

int CheckBindingMarginPlaceAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int bindingMargin);
int CheckICCProfileImageAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int profileType);
int CheckICCProfileImageFileAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int profileType,
                                        int iccProfileImage);
int CheckBookletDirectionAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType);
int CheckBookletDivisionAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType);
int CheckBookletNumberAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType,
                                  int bookletDivision);
int CheckBookletMarginAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType);
int CheckBookletMarginValueAllowedZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType,
                                       int bookletMargin);

// ---- effective values handed to the checks ----
// Each field is the effective code of its setting: the code in the settings block while its change bit is
// set, else the device mode's value as the setting's picker turns it.
struct ZgbEffective {
  int paperSource = 0, outPaper = 0, paperSize = 0, paperType = 0, outBin = 0;
  int ohpInsertSheet = 0, ohpInsertSheetBin = 0, msiOrient = 0;
  int duplex = 0, orientation = 0, nup = 0, bindingMargin = 0, autoScale = 0;
  int pageComposeType = 0, bookletDivision = 0, bookletMargin = 0;
  int colorMode = 0, profileType = 0, iccProfileImage = 0;
  int scalingOn = 0;  // 1 when the document is scaled
  DWORD flags = 0;    // the device-option word
  // User1 to User5 (sizes 18 to 22): short side W and long side H in 0.1 mm, entry n at index n - 1.
  RtnUserSizes sizes{nullptr, nullptr};
};

// ---- the binding-position table ----
// 1 when the binding side fits the duplex mode, orientation and N-up code; 0 when it does not, and for a
// duplex mode, orientation or binding side the table does not hold.
int LookupBindingTableZgb2(int bindingMargin, int orientation, int nup, int duplex);

// ---- rule functions shared by the keyword checks (no traces) ----
// The driver type is the running generation's; "size" is the output size, or the paper size where the
// output size is 1 (SameAsPaperSize).

int CheckSourceForPaperSizeZgb2(const LegacyPrinterHandle* h, int paperSource, int outPaper, int paperSize,
                                DWORD flags, int model);
int CheckDuplexForPaperSizeZgb2(const LegacyPrinterHandle* h, int duplex, int outPaper, int paperSize,
                                int paperSource, int msiOrient, RtnUserSizes sizes);
int CheckOutBinForPaperSizeZgb2(const LegacyPrinterHandle* h, int outBin, int outPaper, int paperSize,
                                int paperSource, int msiOrient, DWORD flags, int model, RtnUserSizes sizes);
int CheckOHPInsertSheetForPaperSizeZgb2(const LegacyPrinterHandle* h, int ohpInsertSheet, int ohpInsertSheetBin,
                                        int outPaper, int paperSize, DWORD flags);
int CheckPaperTypeForPaperSizeZgb2(const LegacyPrinterHandle* h, int paperType, int outPaper, int paperSize);
int CheckMsiOrientForPaperSizeZgb2(const LegacyPrinterHandle* h, int msiOrient, int paperSource, int outPaper,
                                   int paperSize, int outBin, RtnUserSizes sizes);
int CheckUserPaperSizeLimitZgb2(const LegacyPrinterHandle* h, int outPaper, int paperSize, RtnUserSizes sizes);
int CheckQualityTypeForColorModeZgb2(const LegacyPrinterHandle* h, int colorMode, int qualityType);
int CheckPageComposeForDuplexZgb2(const LegacyPrinterHandle* h, int duplex, int pageComposeType);
int CheckPaperTypeForDuplexZgb2(const LegacyPrinterHandle* h, int duplex, int paperType, int model);
int CheckPageComposeForBindingMarginZgb2(const LegacyPrinterHandle* h, int bindingMargin, int pageComposeType);
int CheckBookletForOHPInsertSheetZgb2(const LegacyPrinterHandle* h, int pageComposeType, int ohpInsertSheet);
int CheckPaperSourceForPaperTypeZgb2(const LegacyPrinterHandle* h, int paperSource, int paperType);
int CheckOutBinForPaperTypeZgb2(const LegacyPrinterHandle* h, int outBin, int paperType);
int CheckBookletForPaperTypeZgb2(const LegacyPrinterHandle* h, int pageComposeType, int paperType);
int CheckOHPInsertSheetForMsiOrientZgb2(const LegacyPrinterHandle* h, int msiOrient, int ohpInsertSheet);
// The output size as it is (1 is not replaced by the paper size).
int CheckBookletForPaperSizeZgb2(const LegacyPrinterHandle* h, int pageComposeType, int outPaper);

// ---- keyword checks run before a flagged keyword is written ----
// The code of the keyword under test is read from the block; the others from `e`.

int CheckPaperSourceValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e,
                              int model);
int CheckOutBinValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e, int model);
int CheckOrientationValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckOutPaperValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e,
                           int model);
int CheckFitToOutPaperValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckDuplexValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e, int model);
int CheckPaperSizeValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e,
                            int model);
int CheckQualityTypeValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
// No traces.
int CheckScaleValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckCopiesValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s);
int CheckBindingMarginValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckAutoScaleValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckPaperTypeValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e,
                            int model);
// The insert-sheet rule runs with the insert-sheet code and tray of the block.
int CheckOHPInsertSheetBinValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckAdjustObjectChromaValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckImageAutoAdjustValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckPosterTonboValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckVagueAutoValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckPageComposeTypeValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckMNupNumberXValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckMNupNumberYValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckMNupDivisionValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckMNupOrientValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckRenshaNumValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckOHPInsertSheetValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e,
                                 int model);
int CheckOHPInsertSheetTypeValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckMsiOrientValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckColorBalanceValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckPosterNumberValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckTrappingValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);
int CheckRopProtectValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e);

// ---- user-defined paper sizes (the core's SetForm) ----
// 1 when the form may be registered; else 0 with the library last error set to the message id of the failed
// limit (nothing is reported). Sides in 0.1 mm (unit 1) or 0.01 inch (unit 2).
int CheckUserPaperSizeZgb2(int form, LONG longSide, LONG shortSide, const char* name, int unit, int model);
// 0 without touching the last error for a model code without limits.
int CheckUserPaperRangeZgb2(LONG longSide, LONG shortSide, int unit, int model);
