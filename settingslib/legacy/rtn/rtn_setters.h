// The common setters of the RTN family: each turns one keyword's value into the driver's code, refuses it by
// the printer's driver class, model code, layout code and installed options, and parks it in the settings
// block with its change bit and the generation mark. 1 goes on, 0 stops the setting string. `g` is the system
// code of the calling handler: 1 from the Windows NT 4 table, 3 from the Windows 95 one.
#pragma once

#include "platform/win/types.h"
#include "settingslib/legacy/veld/legacy_settings.h"

// Installed printer options: the bits of the device-option flags.
namespace rtnopt {
// Has is true when any bit of its second argument is set, so an OR of two constants asks for
// either option, not both. Bits 5, 14 to 16, 22, 26 and 28 to 31 have no name here. A constant
// moved to another bit makes the setters read a different option from the flags their callers
// pass.
inline constexpr DWORD kHighCapacityFeeder = 1u << 0;
inline constexpr DWORD kOffsetCatchTray = 1u << 1;
inline constexpr DWORD kHardDisk = 1u << 2;
inline constexpr DWORD kMailbox = 1u << 3;
inline constexpr DWORD kFinisher = 1u << 4;
inline constexpr DWORD kDuplexUnit = 1u << 6;
inline constexpr DWORD kMemory160 = 1u << 7;
inline constexpr DWORD kOneTrayUnit = 1u << 8;
inline constexpr DWORD kThreeTrayUnit = 1u << 9;
inline constexpr DWORD kThreeTrayUnitLarge = 1u << 10;
inline constexpr DWORD kSideTray = 1u << 11;
// CommonSetPrintModeRtn reads this bit: word 3044 on model 6 is refused with message 4708 when it
// is clear.
inline constexpr DWORD kImageAccelerator = 1u << 12;
inline constexpr DWORD kInterposer = 1u << 13;
inline constexpr DWORD kManualTray = 1u << 17;
inline constexpr DWORD kMultiTray = 1u << 18;
inline constexpr DWORD kSecondFinisher = 1u << 19;
inline constexpr DWORD kMemory192 = 1u << 20;
inline constexpr DWORD kSortingTray = 1u << 21;  // class 5: the offset catch tray as well
inline constexpr DWORD kTabPaperTray = 1u << 23;
inline constexpr DWORD kTriFoldTray = 1u << 24;
inline constexpr DWORD kBookletTray = 1u << 25;
inline constexpr DWORD kRearTray = 1u << 27;
}  // namespace rtnopt

// Paper, trays and output.
int CommonSetPaperSourceRtn(BYTE* devmode, LegacySettings* s, LONG value, DWORD flags, int model, int g,
                            DWORD logFlags);
// The arguments after the block are seven integers that convert into each other, so a call with
// two of them swapped still compiles. The order is value, flags, optionWord, finisherTray, model,
// g, logFlags.
int CommonSetOutBinRtn(LegacySettings* s, LONG value, DWORD flags, WORD optionWord, WORD finisherTray, int model,
                       int g, DWORD logFlags);
int CommonSetOutPaperRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetPaperSizeRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetNupRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// The fourth argument is a placeholder between value and flags; a caller must fill it to keep
// flags, model and g in their places.
int CommonSetDuplexRtn(BYTE* devmode, LegacySettings* s, LONG value, int unused, DWORD flags, int model, int g,
                       DWORD logFlags);
int CommonSetResRtn(BYTE* devmode, LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// Collate and DepartmentSort: 1 for Yes, 0 for No.
int CommonSetDepartmentSortRtn(LegacySettings* s, LONG value, WORD optionWordB, DWORD flags, int model, int g,
                               DWORD logFlags);
int CommonSetCopiesRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetOffsetCatchRtn(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model, int g,
                            DWORD logFlags);
int CommonSetOrientationRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// PaperType.
int CommonSetParameterTypeRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetPaperTypeForApsRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetMsiOrientRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetOutputSelectionRtn(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model, int g,
                                DWORD logFlags);

// Colour and image quality. Yes/No keywords take the words 2900/2901 unless marked "1/0".
int CommonSetColorModeRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// The flags stand before the value here, as in CommonSetPageComposeTypeRtn and unlike the other
// setters that take both. An unlisted word is reported but answers 1, so the setting string goes
// on, while a listed mode that the printer cannot take answers 0.
int CommonSetPrintModeRtn(LegacySettings* s, DWORD flags, LONG value, int model, int g, DWORD logFlags);
int CommonSetAdjustQualityRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// Answers 0 with no message of its own for a model of group A, yet 1 for an unlisted word on a
// colour driver, so the result alone does not tell a caller whether anything was stored.
int CommonSetQualityTypeRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// Depends on the running system as well as the printer: with g 1 it is refused on Windows NT 4,
// and with g 3 on a type 3 system that is not Windows 98 or Me.
int CommonSetIntentTypeRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetVagueAutoRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// The object word (All 2370, Text 2371, Graph 2173, Image 2373) and the number.
int CommonSetAdjustObjectLightnessRtn(LegacySettings* s, LONG object, LONG number, int model, int g,
                                      DWORD logFlags);
// The number is stored as a 16-bit value as it comes, here and in the other object and colour
// setters; bounding it is the caller's part. Each call sets one object, so adjusting text and
// graphics takes two calls.
int CommonSetAdjustObjectChromaRtn(LegacySettings* s, LONG object, LONG number, int model, int g, DWORD logFlags);
// Accepted on more printers than chroma: only class 1 with a layout code below 6 is refused, so
// the monochrome classes 3, 4, 5 and 8 can set it.
int CommonSetAdjustObjectContrastRtn(LegacySettings* s, LONG object, LONG number, int model, int g,
                                     DWORD logFlags);
int CommonSetAdjustColorBalanceRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// The colour word (Black 2375, Cyan 2376, Magenta 2377, Yellow 2378) and the number.
int CommonSetAdjustColorLowRtn(LegacySettings* s, LONG colour, LONG number, int model, int g, DWORD logFlags);
// Low, mid and high keep separate values per colour, so the same colour word can be set once in
// each range. A repeated call for one range and colour replaces the number.
int CommonSetAdjustColorMidRtn(LegacySettings* s, LONG colour, LONG number, int model, int g, DWORD logFlags);
int CommonSetAdjustColorHighRtn(LegacySettings* s, LONG colour, LONG number, int model, int g, DWORD logFlags);
int CommonSetProfileTypeRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetProfileWhitePointRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetProfileGammaRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// This word and the two ICC file names are stored independently; none of the three setters checks
// that the others were called, so their order is free.
int CommonSetICCImageRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// The name is copied into a 129-byte field of the block, so the caller's buffer need not outlive
// the call. A null or too long text is refused and the field keeps its old content.
int CommonSetICCMonitorFileRtn(LegacySettings* s, const char* text, int model, int g, DWORD logFlags);
int CommonSetICCImageFileRtn(LegacySettings* s, const char* text, int model, int g, DWORD logFlags);
int CommonSetTextGrayGuaranteeRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// TextSmoothing and GraphSmoothing.
int CommonSetTextSmoothingRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// Writes the same field and change bit as CommonSetColorToBlackRtn, so whichever of the two runs
// last decides the text half.
int CommonSetTextColorToBlackRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetTextTrappingRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetGraphGrayGuaranteeRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetGraphColorToBlackRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetImageSmoothingRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetImageEnhancementRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetTrappingRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// One value fills both the text and the graphics field. When one half is to differ, call
// CommonSetTextColorToBlackRtn or CommonSetGraphColorToBlackRtn after this one, not before.
int CommonSetColorToBlackRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);  // 1/0
// Here and in CommonSetTonerSaveRtn the value 0 is stored as code 2, so a field that holds 0 does
// not mean No.
int CommonSetUsuzumiRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);       // 1/0
int CommonSetTonerSaveRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);     // 1/0
// Which words pass turns on the layout code: 2401 and 3037 need 4 or lower, 2310, 2402, 2403 and
// 2176 need 5 or higher, and 2902 passes with both.
int CommonSetImageAutoAdjustRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// Only models 115 to 117 take this keyword and GrayH. Both setters accept the flags but do not
// read them.
int CommonSetColorToBlack2Rtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetGrayHRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetImageDisposal(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// Turns the usual test round: a monochrome driver is needed, with a layout code of 6 or more, and
// a colour one gets 4356.
int CommonSetColorCapability(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// With g 1 the change bit is set but the block gets no generation mark from this setter; only g 3
// marks it.
int CommonSetGraphicDisposalRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetPatternResolution(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// Here and in the next two setters optionWordB counts only as zero or not zero. On class 0
// printers other than model 6 a zero word blocks Yes, while No passes.
int CommonSetGraph0PathCloseRtn(LegacySettings* s, LONG value, WORD optionWordB, int model, int g,
                                DWORD logFlags);
int CommonSetImageCompressRtn(LegacySettings* s, LONG value, WORD optionWordB, int model, int g, DWORD logFlags);
// Where a zero option word leads to a refusal, this setter refuses both Yes and No, unlike
// CommonSetGraph0PathCloseRtn, which refuses just Yes.
int CommonSetGraphThinLineRtn(LegacySettings* s, LONG value, WORD optionWordB, int model, int g, DWORD logFlags);

// Layout and finishing.
int CommonSetNupOrientationRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetPageRotateRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);  // 1/0
int CommonSetRotateRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetZoomFlagRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetApplicationZoomFlagRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetApplicationZoomRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetPosterDivisionRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetPosterTonboRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetBindingMarginRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// `side` 1 front, 3 back; the width as the parser bounded it.
int CommonSetBindingMarginPlaceRtn(LegacySettings* s, int side, int width, int model, int g, DWORD logFlags);
// AutoScale and ImageArea.
int CommonSetAutoScaleRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// Flags before value again, as in CommonSetPrintModeRtn; a call copied from a neighbouring setter
// needs the two exchanged.
int CommonSetPageComposeTypeRtn(LegacySettings* s, DWORD flags, LONG value, int model, int g, DWORD logFlags);
int CommonSetBookletDirectionRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetBookletDivisionRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetBookletNumberRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetBookletMarginRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetBookletAutoScaleRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetBookletMarginValueRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetBookletPartitionRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetMixPageOrientationRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// Takes finisherTray between flags and model, which the punch, saddle stapler and folding setters
// below do not.
int CommonSetStapleRtn(LegacySettings* s, LONG value, DWORD flags, WORD finisherTray, int model, int g,
                       DWORD logFlags);
int CommonSetPunchRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetUseSaddleStaplerRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetEnableZFoldingRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetEnableMixsizePrintRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetNumOfPunchHolesRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetKindOfTabRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetFoldingRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetDirectionOfZFoldingRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g,
                                    DWORD logFlags);
int CommonSetDirectionOfFoldingRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);

// Job type, print position and text options.
int CommonSetPrintTypeRtn(LegacySettings* s, LONG value, DWORD flags, WORD optionWordB, int model, int g,
                          DWORD logFlags);
int CommonSetConfNameTypeRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetConfNameRtn(LegacySettings* s, const char* text, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetSintenBoxNumberRtn(LegacySettings* s, const char* text, DWORD flags, int model, int g,
                                DWORD logFlags);
// The mailbox password is copied into the block and nowhere else.
int CommonSetSintenBoxPasswordRtn(LegacySettings* s, const char* text, DWORD flags, int model, int g,
                                  DWORD logFlags);
int CommonSetJobIDRtn(LegacySettings* s, const char* text, int model, int g, DWORD logFlags);
int CommonSetDocumentMonitorRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);  // 1/0
// FormMake.
int CommonSetFormCreateRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// TT-Substitute.
int CommonSetSubstituteRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetPrintPos(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetPrintArea(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// UserNameFont and UserNameSize.
int CommonSetFontName(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
int CommonSetFontSizeRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);
// BannerPage.
int CommonSetPrintBannerPageRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetAdjustPrintPositionRtn(LegacySettings* s, LONG value, DWORD flags, int model, int g,
                                    DWORD logFlags);
int CommonSetHorizontalShift(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetVerticalShift(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetDelayedPrintHour(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetDelayedPrintMinute(LegacySettings* s, LONG value, DWORD flags, int model, int g, DWORD logFlags);
int CommonSetGuaranteePrintDocPropRtn(LegacySettings* s, LONG value, int model, int g, DWORD logFlags);

// The form keywords (slots 14 and 15); the two middle arguments are the handler's and unused.
int CommonSetFormNameRtn(LegacySettings* s, const char* text, int unused1, int unused2, DWORD logFlags);
// With both middle arguments unused, neither a model test nor a choice by system code can rest on
// what the handler passes here.
int CommonSetFormPathRtn(LegacySettings* s, const char* text, int unused1, int unused2, DWORD logFlags);
