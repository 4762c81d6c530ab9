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

// ---- check-time checks of the output tray, staple placement, collation, scale, print type and position ----
// `nupIndex` is the N-up index (1 one-up, 2-3 two-up, 4-7 four-up, 8-11 eight-up, 12-15, 16-19).

int CheckOutBinForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int outPaper, int paperSize,
                          int outBin, RtnUserSizes sizes, DWORD flags, int model);
// No message of its own (its callers report 4762).
int CheckStaplePlacementRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int outPaper, int paperSize,
                            int orientation, int staple, int source, int nupIndex, int outBin, int model);
int CheckCollateForFinisherRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int collate, int outBin);
int CheckScaleValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType);
// `userName` is the security-print user name of the printer's settings (empty when it has none).
int CheckPrintTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int coverType, int collate,
                           int copies, const char* userName);
int CheckPrintPosValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType, int model);
int CheckSintenBoxNumberValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int printType);
int CheckSintenBoxPasswordValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int printType);

// ---- effective values handed to the keyword checks ----
// Each field is the effective code of its setting (the stored code while its change bit is set, else the
// device mode's value as the setting's picker turns it). The caller fills what a row gives; a place where the
// row passes a literal zero holds 0.
struct RtnEffective {
  int paperSize = 0, outPaper = 0, outBin = 0;
  int paperSource = 0;        // 17 resolved through the device mode's default source
  int paperSourceKeepApl = 0;  // 17 kept (the second reading)
  int deviceSource = 0;        // the source the device mode reports (default-source code)
  int offsetCatch = 0, bindingMargin = 0, colorMode = 0, printMode = 0, adjustQuality = 0;
  int ohpInsertSheet = 0, ohpInsertSheetBin = 0, collate = 0, duplex = 0;
  int nupIndex = 0;  // the N-up index
  int paperType = 0, posterDivision = 0, orientation = 0, autoScale = 0, copies = 0;
  int pageComposeType = 0, bookletMargin = 0, bookletDivision = 0, bookletPartition = 0;
  int staple = 0, punch = 0;
  int coverType = 0, coverBin = 0, formMake = 0, printType = 0, confNameType = 0;
  int faceCover = 0, reverceCover = 0, insertSheetCover = 0;
  int faceCoverTray = 0, reverceCoverTray = 0, insertSheetTray = 0;
  int insertPaperManual = 0, insertPaperKind = 0, insertPaperManualDir = 0;
  int insertPaperInterposer = 0, insertPaperInterposerDir = 0;
  int zoomOn = 0;  // 1 when a zoom other than 100 % applies
  DWORD flags = 0;  // the device-option flags
  RtnUserSizes sizes{nullptr, nullptr};
  // Form texts (driver classes 2 to 8): the form directory, the form to create and the overlay form.
  const char* formPath = "";
  const char* formName = "";
  const char* overlayFormName = "";
};

// ---- keyword checks of the paper, finishing, output, layout, covers and copies ----
// The stored code of the keyword under test is read from the block; the others from `e`.

int CheckPaperSourceValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                             int model);
int CheckPaperSizeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                           int model);
int CheckOutPaperValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                          int model);
int CheckDuplexValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int model);
int CheckOutBinValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int model);
int CheckOrientationValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                             int model);
int CheckFitToOutPaperValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                               int model);
int CheckStapleValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int model);
int CheckPunchValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int model);
int CheckBindingMarginValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                               int model);
int CheckBindingMarginPlaceAllowedRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int bindingMargin,
                                      int duplex);
int CheckAutoScaleValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int bindingMargin);
int CheckPosterDivisionValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckPosterTonboValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckNupOrientationAllowedRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int nupIndex);
int CheckPageComposeTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckBookletNumberValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckBookletAutoScaleAllowedRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int pageComposeType,
                                    int bookletMargin);
int CheckOffsetCatchValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                             int model);
int CheckDepartmentSortValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                                int model);
int CheckOHPInsertSheetBinValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                                   int model);
int CheckPaperTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                           int model);
// `g` the system code (1 NT 4, 3 Windows 95).
int CheckCopiesValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int model,
                        int g);
int CheckCoverTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                           int model);
int CheckCoverBinValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                          int model);
int CheckFormCreateValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckFormNameValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int formMake);
int CheckConfNameTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int printType);
int CheckConfDocumentNameValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int printType,
                                  int nameType);

// Shared finishing rules.
// Against the output size itself (1, SameAsPaperSize, takes only the mixed-size positions).
int CheckStapleForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int outPaper, int nupIndex,
                          int orientation, int staple, RtnUserSizes sizes);
int CheckPunchForSizeRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int outPaper, int nupIndex,
                         int orientation, int punch, int model);
int CheckStapleForSourceRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int source, int staple);
int CheckPunchForSourceRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int source, int punch);
int CheckStapleForPunchRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int punch, int staple);
int CheckStapleForBindingMarginRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int bindingMargin,
                                   int staple);
int CheckPunchForBindingMarginRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int bindingMargin,
                                  int punch);
int CheckStapleForDuplexRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int duplex, int nupIndex,
                            int orientation, int staple, int model);
int CheckPunchForDuplexRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int duplex, int nupIndex,
                           int orientation, int punch, int model);
// 1 or 0, no message.
int IsBindingMarginPlaceableRtn(int bindingMargin, int orientation, int nupIndex, int duplex);
int CheckOHPInsertForCopiesRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int copies,
                               int ohpInsertSheetBin, int collate, int paperType, int source, int model);
int CheckCoverForCopiesRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int copies, DWORD flags,
                           int collate, int coverType);

// ---- covers and insert sheets (models 3, 114 and 120) ----
// A cover is given as its yes/no code (1 yes) and its tray (6 Tray5, the manual feed; 18 Tray7, the
// interposer).
struct RtnCovers {
  int face, reverce, insertSheet;
  int faceTray, reverceTray, insertSheetTray;
};
inline RtnCovers CoversOf(const RtnEffective& e) {
  return {e.faceCover, e.reverceCover, e.insertSheetCover, e.faceCoverTray, e.reverceCoverTray, e.insertSheetTray};
}

int CheckCoverCopiesRtn(const LegacyPrinterHandle* h, int copies, int cover, int collate);
int CheckCoverPaperSourceRtn(const LegacyPrinterHandle* h, int source, int cover);
int CheckManualPaperTypeRtn(const LegacyPrinterHandle* h, RtnCovers c, int manualKind, int paperType, int source);
int CheckInterposerOutBinRtn(const LegacyPrinterHandle* h, RtnCovers c, int outBin);
int CheckManualPaperKindOutBinRtn(const LegacyPrinterHandle* h, RtnCovers c, int manualKind, int outBin);
int CheckInterposerPunchRtn(const LegacyPrinterHandle* h, RtnCovers c, int punch);
int CheckManualFeedDirectionRtn(const LegacyPrinterHandle* h, RtnCovers c, int manualSize, int direction,
                                RtnUserSizes sizes, int outBin);

// Keyword checks of the covers and insert sheets; the stored code under test comes from the block.
int CheckFaceCoverValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckReverceCoverValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckInsertSheetCoverValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckFaceCoverTrayValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckReverceCoverTrayValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckInsertSheetTrayValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckInsertPaperPosValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckInsertPaperManualValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckInsertPaperKindValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckInsertPaperManualDirValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s,
                                      const RtnEffective& e);
int CheckInterposerValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
int CheckInterposerDirValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e);
