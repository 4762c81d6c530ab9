// Constraint checks of the RTN family: 1 allowed, 0 refused after the check reported its message.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/veld/legacy_settings.h"

struct LegacyPrinterHandle;

// ---- checks the common setters call when a keyword is set (no trace on refusal) ----

int CheckPaperSizeCodeAllowedRtn(int size, DWORD flags, int model, int g, DWORD logFlags);
int CheckOutPaperCodeAllowedRtn(int size, DWORD logFlags);
int CheckAdjustQualityAllowedRtn(int adjustQuality, int g, DWORD logFlags);
int CheckNupAllowedRtn(int nup, int g, DWORD logFlags);
// `finisherTray` is option word C (0: the finisher tray is set to not used).
int CheckOffsetCatchAllowedRtn(int offset, DWORD flags, WORD finisherTray, int model, DWORD logFlags);
int CheckDepartmentSortAllowedRtn(int collate, WORD optionWordB, DWORD flags, int model, DWORD logFlags);

// ---- user-defined forms ----

// 1 when the form may be registered; else 0 with the library last error set to the message of the failed
// limit (nothing is reported), or left alone for a model without limits.
int CheckUserFormRtn(int form, LONG longEdge, LONG shortEdge, const char* name);

// ---- colour and quality checks, before a flagged keyword is written ----
// The handle gives the log flags; the block the stored value of the keyword under test; the other codes are
// the effective values of the settings named.

int CheckColorModeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int printMode,
                           int adjustQuality, DWORD flags, int model);
int CheckPrintModeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode, DWORD flags,
                           int model);
int CheckAdjustQualityValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode, int model);
int CheckQualityTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode,
                             int adjustQuality, int model);
int CheckIntentTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int adjustQuality, int model);
int CheckImageEnhancementValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int printMode);
int CheckAdjustObjectLightnessValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode,
                                       int printMode, int adjustQuality);
int CheckAdjustObjectChromaValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode,
                                    int adjustQuality);
int CheckAdjustObjectContrastValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode,
                                      int printMode, int adjustQuality);
// `channel` 1 black, 2 cyan, 3 magenta, 4 yellow.
int CheckAdjustColorValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int channel, int colorMode,
                             int printMode);
int CheckProfileTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode, int printMode,
                             int adjustQuality);
int CheckProfileWhitePointAllowedRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int profileType);
int CheckProfileGammaAllowedRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int profileType);
int CheckICCProfileMonitorFileAllowedRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int profileType);
int CheckTextGrayGuaranteeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode);
int CheckTextColorToBlackValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode);
int CheckGraphGrayGuaranteeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode);
int CheckGraphColorToBlackValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode);
int CheckTextSmoothingValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int printMode);
int CheckImageSmoothingValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int printMode);
int CheckTextTrappingValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode, int printMode);
int CheckImageAutoAdjustValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode,
                                 int adjustQuality);
int CheckUsuzumiValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode, int printMode);
int CheckVagueAutoValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int colorMode);

// Shared colour rules (log flags of the caller).
int CheckMemoryForColorModeRtn(int colorMode, int printMode, DWORD flags, int model, DWORD logFlags);
int CheckAdjustQualityForColorModeRtn(int colorMode, int adjustQuality, DWORD logFlags);

// ---- paper rules shared by the paper-source, paper-size and output-size checks ----
// The effective size is the output size, or the paper size when the output size is 1 (SameAsPaperSize).
// `shortEdges` and `longEdges` hold the edges of the user sizes User1 to User20 in 0.1 mm, entry n at index n - 1
// (User1 to User5 are sizes 18 to 22, User6 to User10 sizes 38 to 42, User11 to User20 sizes 48 to 57).
// A source of 17 (as the application chose) is replaced by the caller with the device's source. A tray or a
// size beyond a rule's table is refused.

struct RtnUserSizes {
  const WORD* shortEdges;
  const WORD* longEdges;
};

int CheckSourceForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int source, int outPaper,
                          int paperSize, RtnUserSizes sizes, int model);
int CheckDuplexForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int duplex, int outPaper,
                          int paperSize, RtnUserSizes sizes);
int CheckOffsetForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int offset, int outPaper,
                          int paperSize);
int CheckManualPaperTypeForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int paperType,
                                   int outPaper, int paperSize, int source);
int CheckCoverManualPaperTypeForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int paperType,
                                        int outPaper, int paperSize, int coverType, int coverBin);
int CheckDuplexForPaperTypeRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int duplex, int paperType,
                               int source);
int CheckOHPInsertBinForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int ohpInsert,
                                int ohpInsertBin, int outPaper, int paperSize, int source, int paperType,
                                int model);
int CheckCoverBinForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int outPaper, int paperSize,
                            int coverType, int coverBin, int outBin, RtnUserSizes sizes);
