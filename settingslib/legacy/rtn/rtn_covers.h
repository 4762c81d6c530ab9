// RTN covers, insert sheets and OHP interleaf: the common setters of their keywords and the pickers of their
// effective values; and the pickers of the check-time settings (paper source as chosen, image disposal, colour
// capability, print position and area, pattern resolution, user-name font and size, application zoom).
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/rtn/rtn_pickers.h"
#include "settingslib/legacy/veld/legacy_settings.h"

// Setters: the settings block, the value word, the device-option flags F, the finisher-tray use word T (option
// word C), the model code, the system code g and the log flags.
int CommonSetCoverTypeRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetCoverBinRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
// OHPInsertSheet and OHPInsertSeet (Yes/No).
int CommonSetOHPInsertSeetRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetOHPInsertSheetBinRtn(LegacySettings* s, DWORD flags, LONG value, int model, int g, DWORD logFlags);

// Covers and insert sheets of models 3, 114 and 120.
int CommonSetFaceCover(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model, int g,
                       DWORD logFlags);
int CommonSetReverceCover(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model, int g,
                          DWORD logFlags);
int CommonSetInsertSheetCover(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model, int g,
                              DWORD logFlags);
int CommonSetFaceCoverTray(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model, int g,
                           DWORD logFlags);
int CommonSetReverceCoverTray(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model, int g,
                              DWORD logFlags);
int CommonSetInsertSheetTray(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model, int g,
                             DWORD logFlags);
int CommonSetInsertSheetPaperManual(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model, int g,
                                    DWORD logFlags);
int CommonSetInsertSheetPaperKind(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model, int g,
                                  DWORD logFlags);
int CommonSetInsertSheetPaperManualDir(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model,
                                       int g, DWORD logFlags);
int CommonSetInterposer(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model, int g,
                        DWORD logFlags);
int CommonSetInterposerDir(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model, int g,
                           DWORD logFlags);

// The InsertPaperPos text: one page number 2 to 9999 after any leading commas; 1 with the number, else 0 after
// the warning (library last error 87).
int PaseInsertSheetPaperPosStr(const char* text, int* number, DWORD logFlags);
// Appends the number to the position list (at most 20; a further one is refused).
int CommonSetInsertSheetPaperPosRtn(LegacySettings* s, int number, DWORD flags, WORD finisherTray, int model,
                                    int g, DWORD logFlags);

// Pickers of the covers and insert sheets (the device value as the driver keeps it).
int PickStoredFaceCoverRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredReverceCoverRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredInsertSheetCoverRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredFaceCoverTrayRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredReverceCoverTrayRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredInsertSheetTrayRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredInsertPaperManualRtn(RtnHandle h, RtnSettingsRef s, int value, int g);
int PickStoredInterposerRtn(RtnHandle h, RtnSettingsRef s, int value, int g);
int PickStoredInsertPaperKindRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredInsertPaperManualDirRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredInterposerDirRtn(RtnHandle h, RtnSettingsRef s, int value);
// The pending insert pages (`count` of `pages`, held to 0..20) each into the first free position (0 or below)
// of `slots`; a stored page is never overwritten, and a page finding no free position is left out.
void PlaceInsertPagesRtn(int16_t* slots, int slotCount, const int16_t* pages, int count);
// `out` receives the count and then the positions (21 entries), up to the first 0: the device list
// (`deviceCount` numbers at most) with the stored pages placed while flagged, else the device list.
void PickStoredInsertPaperPosRtn(RtnHandle h, RtnSettingsRef s, const int16_t* device, int deviceCount,
                                 int16_t* out);

// Pickers of the check-time settings.
int PickStoredPaperSourceKeepAplRtn(RtnHandle h, RtnSettingsRef s, int value, int g);
int PickStoredImageDisposalRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredColorCapabilityRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredPrintPosRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredPrintAreaRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredPatternResolutionRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredFontNameRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredFontSizeRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredApplicationZoomRtn(RtnHandle h, RtnSettingsRef s, int value);
int PickStoredApplicationZoomFlagRtn(RtnHandle h, RtnSettingsRef s, int value);
