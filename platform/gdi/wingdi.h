// Device contexts: printer DCs that spool each job as a PDF with a JSON manifest, information contexts, and
// a 96-dpi screen DC. Drawing goes through the DC's Cairo context (plat::gdi::GetCairo), in device units.
//
// A printer job is written as <machine>/spool/<escaped printer name>/<job id>.pdf (one page per
// StartPage/EndPage, each sized from the DEVMODE in force at its StartPage) and <job id>.json:
// {"job": 3, "printer": "...", "document": "...", "output": "", "aborted": false, "pageCount": 2,
//  "pages": [{"paper": 9, "size": [2100, 2970], "bin": 7, "orientation": 1, "copies": 1, "collate": 0,
//             "duplex": 1, "color": 1, "resolution": [600, 600]}],
//  "warnings": [{...}]}
// Sizes are in 0.1 mm, portrait. Device units are pixels at the DEVMODE's resolution with the origin at the
// printable area's top left, as on a Windows printer DC.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/win/errors.h"
#include "platform/win/types.h"

struct _cairo;
typedef struct _cairo cairo_t;

// GetDeviceCaps indexes
inline constexpr int DRIVERVERSION = 0;
inline constexpr int TECHNOLOGY = 2;
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMBRUSHES = 16;
inline constexpr int NUMPENS = 18;
inline constexpr int NUMMARKERS = 20;
inline constexpr int NUMFONTS = 22;
inline constexpr int NUMCOLORS = 24;
inline constexpr int PDEVICESIZE = 26;
inline constexpr int CURVECAPS = 28;
inline constexpr int LINECAPS = 30;
inline constexpr int POLYGONALCAPS = 32;
inline constexpr int TEXTCAPS = 34;
inline constexpr int CLIPCAPS = 36;
inline constexpr int RASTERCAPS = 38;
inline constexpr int ASPECTX = 40;
inline constexpr int ASPECTY = 42;
inline constexpr int ASPECTXY = 44;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int SIZEPALETTE = 104;
inline constexpr int NUMRESERVED = 106;
inline constexpr int COLORRES = 108;
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;
inline constexpr int SCALINGFACTORX = 114;
inline constexpr int SCALINGFACTORY = 115;
inline constexpr int VREFRESH = 116;
inline constexpr int DESKTOPVERTRES = 117;
inline constexpr int DESKTOPHORZRES = 118;
inline constexpr int BLTALIGNMENT = 119;
inline constexpr int SHADEBLENDCAPS = 120;

inline constexpr int DT_PLOTTER = 0;
inline constexpr int DT_RASDISPLAY = 1;
inline constexpr int DT_RASPRINTER = 2;
inline constexpr int DT_RASCAMERA = 3;

inline constexpr int RC_BITBLT = 1;
inline constexpr int RC_BANDING = 2;
inline constexpr int RC_SCALING = 4;
inline constexpr int RC_BITMAP64 = 8;
inline constexpr int RC_GDI20_OUTPUT = 0x0010;
inline constexpr int RC_DI_BITMAP = 0x0080;
inline constexpr int RC_PALETTE = 0x0100;
inline constexpr int RC_DIBTODEV = 0x0200;
inline constexpr int RC_BIGFONT = 0x0400;
inline constexpr int RC_STRETCHBLT = 0x0800;
inline constexpr int RC_FLOODFILL = 0x1000;
inline constexpr int RC_STRETCHDIB = 0x2000;

inline constexpr int SP_ERROR = -1;
inline constexpr int SP_APPABORT = -2;
inline constexpr int SP_USERABORT = -3;
inline constexpr int SP_OUTOFDISK = -4;
inline constexpr int SP_OUTOFMEMORY = -5;

inline constexpr DWORD DI_APPBANDING = 0x00000001;
inline constexpr DWORD DI_ROPS_READ_DESTINATION = 0x00000002;

struct DOCINFOW {
  int cbSize;
  LPCWSTR lpszDocName;
  LPCWSTR lpszOutput;
  LPCWSTR lpszDatatype;
  DWORD fwType;
};
struct DOCINFOA {
  int cbSize;
  LPCSTR lpszDocName;
  LPCSTR lpszOutput;
  LPCSTR lpszDatatype;
  DWORD fwType;
};

// driver "WINSPOOL", null or a driver name: a printer DC of `device` with `devMode` merged into the user's
// current settings and validated as DocumentProperties does; driver "DISPLAY": the screen DC. An unknown
// printer gives null with ERROR_INVALID_PRINTER_NAME.
HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const DEVMODEW* devMode);
HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* devMode);
// An information context: measurements only, no jobs.
HDC CreateICW(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const DEVMODEW* devMode);
HDC CreateICA(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* devMode);
// New settings for the next page; refused inside a page. Answers the DC or null.
HDC ResetDCW(HDC hdc, const DEVMODEW* devMode);
HDC ResetDCA(HDC hdc, const DEVMODEA* devMode);
BOOL DeleteDC(HDC hdc);
int GetDeviceCaps(HDC hdc, int index);

// A memory DC compatible with `hdc` (the screen for null).
HDC CreateCompatibleDC(HDC hdc);
// The screen DC (the window is ignored); released with ReleaseDC.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);

// Jobs: StartDoc answers the job id (> 0) or SP_ERROR; the page calls answer > 0 or SP_ERROR.
int StartDocW(HDC hdc, const DOCINFOW* docInfo);
int StartDocA(HDC hdc, const DOCINFOA* docInfo);
int StartPage(HDC hdc);
int EndPage(HDC hdc);
// EndDoc and AbortDoc end the job in any case. An aborted job leaves no PDF, only its manifest, which counts and
// records the pages ended before the abort (not a page open at it). A job leaves its manifest beside its PDF; one
// whose manifest cannot be written there is not printed: its PDF goes and its aborted manifest lands in the spool
// folder itself. EndDoc fails with ERROR_WRITE_FAULT for a job that was not printed, both fail with
// ERROR_CANTWRITE when no manifest could be written at all.
int EndDoc(HDC hdc);
int AbortDoc(HDC hdc);

// Fonts
inline constexpr int LF_FACESIZE = 32;
inline constexpr int LF_FULLFACESIZE = 64;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE SHIFTJIS_CHARSET = 128;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;
inline constexpr DWORD RASTER_FONTTYPE = 0x0001;
inline constexpr DWORD DEVICE_FONTTYPE = 0x0002;
inline constexpr DWORD TRUETYPE_FONTTYPE = 0x0004;
inline constexpr LONG FW_NORMAL = 400;

struct LOGFONTW {
  LONG lfHeight, lfWidth, lfEscapement, lfOrientation, lfWeight;
  BYTE lfItalic, lfUnderline, lfStrikeOut, lfCharSet, lfOutPrecision, lfClipPrecision, lfQuality, lfPitchAndFamily;
  WCHAR lfFaceName[LF_FACESIZE];
};
struct LOGFONTA {
  LONG lfHeight, lfWidth, lfEscapement, lfOrientation, lfWeight;
  BYTE lfItalic, lfUnderline, lfStrikeOut, lfCharSet, lfOutPrecision, lfClipPrecision, lfQuality, lfPitchAndFamily;
  CHAR lfFaceName[LF_FACESIZE];
};
struct ENUMLOGFONTEXW {
  LOGFONTW elfLogFont;
  WCHAR elfFullName[LF_FULLFACESIZE];
  WCHAR elfStyle[LF_FACESIZE];
  WCHAR elfScript[LF_FACESIZE];
};
struct ENUMLOGFONTEXA {
  LOGFONTA elfLogFont;
  BYTE elfFullName[LF_FULLFACESIZE];
  BYTE elfStyle[LF_FACESIZE];
  BYTE elfScript[LF_FACESIZE];
};
struct TEXTMETRICW {
  LONG tmHeight, tmAscent, tmDescent, tmInternalLeading, tmExternalLeading, tmAveCharWidth, tmMaxCharWidth,
      tmWeight, tmOverhang, tmDigitizedAspectX, tmDigitizedAspectY;
  WCHAR tmFirstChar, tmLastChar, tmDefaultChar, tmBreakChar;
  BYTE tmItalic, tmUnderlined, tmStruckOut, tmPitchAndFamily, tmCharSet;
};
struct TEXTMETRICA {
  LONG tmHeight, tmAscent, tmDescent, tmInternalLeading, tmExternalLeading, tmAveCharWidth, tmMaxCharWidth,
      tmWeight, tmOverhang, tmDigitizedAspectX, tmDigitizedAspectY;
  BYTE tmFirstChar, tmLastChar, tmDefaultChar, tmBreakChar;
  BYTE tmItalic, tmUnderlined, tmStruckOut, tmPitchAndFamily, tmCharSet;
};
struct FONTSIGNATURE {
  DWORD fsUsb[4];
  DWORD fsCsb[2];
};
struct NEWTEXTMETRICEXW {
  TEXTMETRICW ntmTm;  // followed by the NEWTEXTMETRIC members
  DWORD ntmFlags;
  UINT ntmSizeEM, ntmCellHeight, ntmAvgWidth;
  FONTSIGNATURE ntmFontSig;
};
struct NEWTEXTMETRICEXA {
  TEXTMETRICA ntmTm;
  DWORD ntmFlags;
  UINT ntmSizeEM, ntmCellHeight, ntmAvgWidth;
  FONTSIGNATURE ntmFontSig;
};
static_assert(sizeof(LOGFONTW) == 92 && sizeof(LOGFONTA) == 60);
static_assert(sizeof(TEXTMETRICW) == 60 && sizeof(TEXTMETRICA) == 56);
static_assert(sizeof(NEWTEXTMETRICEXW) == 100 && sizeof(NEWTEXTMETRICEXA) == 96);

// The callbacks get an ENUMLOGFONTEX and a NEWTEXTMETRICEX; a 0 answer stops the enumeration.
using FONTENUMPROCW = int (*)(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM);
using FONTENUMPROCA = int (*)(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM);
// A printer DC lists the printer's device fonts, then the installed TrueType families; other DCs the
// TrueType families. An empty face name lists every family once; a face name lists that family.
// Answers the last callback answer (1 when nothing was listed).
int EnumFontFamiliesExW(HDC hdc, const LOGFONTW* logfont, FONTENUMPROCW proc, LPARAM lParam, DWORD flags);
int EnumFontFamiliesExA(HDC hdc, const LOGFONTA* logfont, FONTENUMPROCA proc, LPARAM lParam, DWORD flags);

namespace plat::gdi {

// The font families EnumFontFamiliesEx lists for a DC: face and font type. Empty for a bad DC.
struct FontFamily {
  std::u16string face;
  DWORD type = TRUETYPE_FONTTYPE;
  bool fixedPitch = false;
};
std::vector<FontFamily> FontFamilies(HDC hdc);

}  // namespace plat::gdi

namespace plat::gdi {

// The DC's Cairo context in device units: the current page's inside a page, else a measuring context.
// Valid until the page ends or the DC is deleted. Null (ERROR_INVALID_HANDLE) for a bad DC.
cairo_t* GetCairo(HDC hdc);

// Where the jobs of a printer are written: <machine>/spool/<escaped printer name>.
std::filesystem::path JobFolder(std::u16string_view printerName);

// The whole DEVMODEW in force on a printer DC; empty for other DCs.
std::vector<BYTE> GetDevmode(HDC hdc);

// Whether a printer DC (or information context) prints no colour: its device mode asks for monochrome or its
// printer has none. Its pages then take every colour as its grey (platform/gdi/device_colour.h). False for
// other DCs.
bool PrintsGrey(HDC hdc);

// Adds a note about the open job of a printer DC (a part of the document that could not be printed, ...) to the
// manifest's "warnings" list, in order: one JSON object as UTF-8 text. False for a DC without an open job and for
// text that is not a JSON object.
bool AddJobWarning(HDC hdc, std::string_view jsonObject);

// Bounds the bytes the open job of a printer DC writes to its PDF: a write past `bytes` fails, so the page or the
// job being ended fails, the job is not printed and its manifest's reason is `reason` (UTF-8). A later call
// replaces both. False for a DC without an open job.
bool SetJobSpoolLimit(HDC hdc, int64_t bytes, std::string_view reason);
// The reason given to SetJobSpoolLimit when the DC's open job, or without one its last job, passed its bound;
// empty otherwise.
std::string JobSpoolLimitPassed(HDC hdc);

// The manifest of a job that never reached a printer DC (no printer, or the printer could not take it): an
// aborted job of no pages with the warnings (JSON objects as UTF-8 texts), among the printer's jobs, or in the
// spool folder itself for an empty printer name or a printer whose folder cannot be written. False when it could
// not be written or a warning is not an object.
bool RecordUnprintedJob(std::u16string_view printerName, std::u16string_view document,
                        const std::vector<std::string>& warnings);

}  // namespace plat::gdi
