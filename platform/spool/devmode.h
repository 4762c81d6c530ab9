// DEVMODEW / DEVMODEA with the Windows byte layout, their constants, and helpers for whole device modes
// (public part of dmSize bytes followed by dmDriverExtra private bytes).
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "platform/win/types.h"

inline constexpr int CCHDEVICENAME = 32;
inline constexpr int CCHFORMNAME = 32;
inline constexpr WORD DM_SPECVERSION = 0x0401;

struct POINTL {
  LONG x, y;
};
struct SIZEL {
  LONG cx, cy;
};
struct RECTL {
  LONG left, top, right, bottom;
};

#define LMD_DEVMODE_BODY                                  \
  WORD dmSpecVersion;                                     \
  WORD dmDriverVersion;                                   \
  WORD dmSize;                                            \
  WORD dmDriverExtra;                                     \
  DWORD dmFields;                                         \
  union {                                                 \
    struct {                                              \
      SHORT dmOrientation;                                \
      SHORT dmPaperSize;                                  \
      SHORT dmPaperLength;                                \
      SHORT dmPaperWidth;                                 \
      SHORT dmScale;                                      \
      SHORT dmCopies;                                     \
      SHORT dmDefaultSource;                              \
      SHORT dmPrintQuality;                               \
    };                                                    \
    struct {                                              \
      POINTL dmPosition;                                  \
      DWORD dmDisplayOrientation;                         \
      DWORD dmDisplayFixedOutput;                         \
    };                                                    \
  };                                                      \
  SHORT dmColor;                                          \
  SHORT dmDuplex;                                         \
  SHORT dmYResolution;                                    \
  SHORT dmTTOption;                                       \
  SHORT dmCollate;

#define LMD_DEVMODE_TAIL      \
  WORD dmLogPixels;           \
  DWORD dmBitsPerPel;         \
  DWORD dmPelsWidth;          \
  DWORD dmPelsHeight;         \
  union {                     \
    DWORD dmDisplayFlags;     \
    DWORD dmNup;              \
  };                          \
  DWORD dmDisplayFrequency;   \
  DWORD dmICMMethod;          \
  DWORD dmICMIntent;          \
  DWORD dmMediaType;          \
  DWORD dmDitherType;         \
  DWORD dmReserved1;          \
  DWORD dmReserved2;          \
  DWORD dmPanningWidth;       \
  DWORD dmPanningHeight;

struct DEVMODEW {
  WCHAR dmDeviceName[CCHDEVICENAME];
  LMD_DEVMODE_BODY
  WCHAR dmFormName[CCHFORMNAME];
  LMD_DEVMODE_TAIL
};

struct DEVMODEA {
  BYTE dmDeviceName[CCHDEVICENAME];
  LMD_DEVMODE_BODY
  BYTE dmFormName[CCHFORMNAME];
  LMD_DEVMODE_TAIL
};

#undef LMD_DEVMODE_BODY
#undef LMD_DEVMODE_TAIL

using PDEVMODEW = DEVMODEW*;
using LPDEVMODEW = DEVMODEW*;
using PDEVMODEA = DEVMODEA*;
using LPDEVMODEA = DEVMODEA*;

static_assert(sizeof(DEVMODEW) == 220);
static_assert(sizeof(DEVMODEA) == 156);
static_assert(offsetof(DEVMODEA, dmFields) == 40);
static_assert(offsetof(DEVMODEA, dmOrientation) == 44);
static_assert(offsetof(DEVMODEA, dmPaperSize) == 46);
static_assert(offsetof(DEVMODEA, dmCollate) == 68);
static_assert(offsetof(DEVMODEA, dmFormName) == 70);
static_assert(offsetof(DEVMODEA, dmLogPixels) == 102);
static_assert(offsetof(DEVMODEW, dmFields) == 72);
static_assert(offsetof(DEVMODEW, dmFormName) == 102);
static_assert(offsetof(DEVMODEW, dmLogPixels) == 166);
static_assert(offsetof(DEVMODEW, dmICMMethod) == 188);
static_assert(offsetof(DEVMODEW, dmPanningHeight) == 216);

// dmFields bits
inline constexpr DWORD DM_ORIENTATION = 0x00000001;
inline constexpr DWORD DM_PAPERSIZE = 0x00000002;
inline constexpr DWORD DM_PAPERLENGTH = 0x00000004;
inline constexpr DWORD DM_PAPERWIDTH = 0x00000008;
inline constexpr DWORD DM_SCALE = 0x00000010;
inline constexpr DWORD DM_POSITION = 0x00000020;
inline constexpr DWORD DM_NUP = 0x00000040;
inline constexpr DWORD DM_DISPLAYORIENTATION = 0x00000080;
inline constexpr DWORD DM_COPIES = 0x00000100;
inline constexpr DWORD DM_DEFAULTSOURCE = 0x00000200;
inline constexpr DWORD DM_PRINTQUALITY = 0x00000400;
inline constexpr DWORD DM_COLOR = 0x00000800;
inline constexpr DWORD DM_DUPLEX = 0x00001000;
inline constexpr DWORD DM_YRESOLUTION = 0x00002000;
inline constexpr DWORD DM_TTOPTION = 0x00004000;
inline constexpr DWORD DM_COLLATE = 0x00008000;
inline constexpr DWORD DM_FORMNAME = 0x00010000;
inline constexpr DWORD DM_LOGPIXELS = 0x00020000;
inline constexpr DWORD DM_BITSPERPEL = 0x00040000;
inline constexpr DWORD DM_PELSWIDTH = 0x00080000;
inline constexpr DWORD DM_PELSHEIGHT = 0x00100000;
inline constexpr DWORD DM_DISPLAYFLAGS = 0x00200000;
inline constexpr DWORD DM_DISPLAYFREQUENCY = 0x00400000;
inline constexpr DWORD DM_ICMMETHOD = 0x00800000;
inline constexpr DWORD DM_ICMINTENT = 0x01000000;
inline constexpr DWORD DM_MEDIATYPE = 0x02000000;
inline constexpr DWORD DM_DITHERTYPE = 0x04000000;
inline constexpr DWORD DM_PANNINGWIDTH = 0x08000000;
inline constexpr DWORD DM_PANNINGHEIGHT = 0x10000000;
inline constexpr DWORD DM_DISPLAYFIXEDOUTPUT = 0x20000000;

// DocumentProperties modes
inline constexpr DWORD DM_UPDATE = 1;
inline constexpr DWORD DM_COPY = 2;
inline constexpr DWORD DM_PROMPT = 4;
inline constexpr DWORD DM_MODIFY = 8;
inline constexpr DWORD DM_OUT_DEFAULT = DM_UPDATE;
inline constexpr DWORD DM_OUT_BUFFER = DM_COPY;
inline constexpr DWORD DM_IN_PROMPT = DM_PROMPT;
inline constexpr DWORD DM_IN_BUFFER = DM_MODIFY;

// Dialog results
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

inline constexpr SHORT DMORIENT_PORTRAIT = 1;
inline constexpr SHORT DMORIENT_LANDSCAPE = 2;

inline constexpr SHORT DMPAPER_FIRST = 1;
inline constexpr SHORT DMPAPER_LETTER = 1;
inline constexpr SHORT DMPAPER_LETTERSMALL = 2;
inline constexpr SHORT DMPAPER_TABLOID = 3;
inline constexpr SHORT DMPAPER_LEDGER = 4;
inline constexpr SHORT DMPAPER_LEGAL = 5;
inline constexpr SHORT DMPAPER_STATEMENT = 6;
inline constexpr SHORT DMPAPER_EXECUTIVE = 7;
inline constexpr SHORT DMPAPER_A3 = 8;
inline constexpr SHORT DMPAPER_A4 = 9;
inline constexpr SHORT DMPAPER_A4SMALL = 10;
inline constexpr SHORT DMPAPER_A5 = 11;
inline constexpr SHORT DMPAPER_B4 = 12;
inline constexpr SHORT DMPAPER_B5 = 13;
inline constexpr SHORT DMPAPER_FOLIO = 14;
inline constexpr SHORT DMPAPER_QUARTO = 15;
inline constexpr SHORT DMPAPER_10X14 = 16;
inline constexpr SHORT DMPAPER_11X17 = 17;
inline constexpr SHORT DMPAPER_NOTE = 18;
inline constexpr SHORT DMPAPER_ENV_9 = 19;
inline constexpr SHORT DMPAPER_ENV_10 = 20;
inline constexpr SHORT DMPAPER_ENV_11 = 21;
inline constexpr SHORT DMPAPER_ENV_12 = 22;
inline constexpr SHORT DMPAPER_ENV_14 = 23;
inline constexpr SHORT DMPAPER_CSHEET = 24;
inline constexpr SHORT DMPAPER_DSHEET = 25;
inline constexpr SHORT DMPAPER_ESHEET = 26;
inline constexpr SHORT DMPAPER_ENV_DL = 27;
inline constexpr SHORT DMPAPER_ENV_C5 = 28;
inline constexpr SHORT DMPAPER_ENV_C3 = 29;
inline constexpr SHORT DMPAPER_ENV_C4 = 30;
inline constexpr SHORT DMPAPER_ENV_C6 = 31;
inline constexpr SHORT DMPAPER_ENV_C65 = 32;
inline constexpr SHORT DMPAPER_ENV_B4 = 33;
inline constexpr SHORT DMPAPER_ENV_B5 = 34;
inline constexpr SHORT DMPAPER_ENV_B6 = 35;
inline constexpr SHORT DMPAPER_ENV_ITALY = 36;
inline constexpr SHORT DMPAPER_ENV_MONARCH = 37;
inline constexpr SHORT DMPAPER_ENV_PERSONAL = 38;
inline constexpr SHORT DMPAPER_FANFOLD_US = 39;
inline constexpr SHORT DMPAPER_FANFOLD_STD_GERMAN = 40;
inline constexpr SHORT DMPAPER_FANFOLD_LGL_GERMAN = 41;
inline constexpr SHORT DMPAPER_ISO_B4 = 42;
inline constexpr SHORT DMPAPER_JAPANESE_POSTCARD = 43;
inline constexpr SHORT DMPAPER_9X11 = 44;
inline constexpr SHORT DMPAPER_10X11 = 45;
inline constexpr SHORT DMPAPER_15X11 = 46;
inline constexpr SHORT DMPAPER_ENV_INVITE = 47;
inline constexpr SHORT DMPAPER_RESERVED_48 = 48;
inline constexpr SHORT DMPAPER_RESERVED_49 = 49;
inline constexpr SHORT DMPAPER_LETTER_EXTRA = 50;
inline constexpr SHORT DMPAPER_LEGAL_EXTRA = 51;
inline constexpr SHORT DMPAPER_TABLOID_EXTRA = 52;
inline constexpr SHORT DMPAPER_A4_EXTRA = 53;
inline constexpr SHORT DMPAPER_LETTER_TRANSVERSE = 54;
inline constexpr SHORT DMPAPER_A4_TRANSVERSE = 55;
inline constexpr SHORT DMPAPER_LETTER_EXTRA_TRANSVERSE = 56;
inline constexpr SHORT DMPAPER_A_PLUS = 57;
inline constexpr SHORT DMPAPER_B_PLUS = 58;
inline constexpr SHORT DMPAPER_LETTER_PLUS = 59;
inline constexpr SHORT DMPAPER_A4_PLUS = 60;
inline constexpr SHORT DMPAPER_A5_TRANSVERSE = 61;
inline constexpr SHORT DMPAPER_B5_TRANSVERSE = 62;
inline constexpr SHORT DMPAPER_A3_EXTRA = 63;
inline constexpr SHORT DMPAPER_A5_EXTRA = 64;
inline constexpr SHORT DMPAPER_B5_EXTRA = 65;
inline constexpr SHORT DMPAPER_A2 = 66;
inline constexpr SHORT DMPAPER_A3_TRANSVERSE = 67;
inline constexpr SHORT DMPAPER_A3_EXTRA_TRANSVERSE = 68;
inline constexpr SHORT DMPAPER_DBL_JAPANESE_POSTCARD = 69;
inline constexpr SHORT DMPAPER_A6 = 70;
inline constexpr SHORT DMPAPER_JENV_KAKU2 = 71;
inline constexpr SHORT DMPAPER_JENV_KAKU3 = 72;
inline constexpr SHORT DMPAPER_JENV_CHOU3 = 73;
inline constexpr SHORT DMPAPER_JENV_CHOU4 = 74;
inline constexpr SHORT DMPAPER_LETTER_ROTATED = 75;
inline constexpr SHORT DMPAPER_A3_ROTATED = 76;
inline constexpr SHORT DMPAPER_A4_ROTATED = 77;
inline constexpr SHORT DMPAPER_A5_ROTATED = 78;
inline constexpr SHORT DMPAPER_B4_JIS_ROTATED = 79;
inline constexpr SHORT DMPAPER_B5_JIS_ROTATED = 80;
inline constexpr SHORT DMPAPER_JAPANESE_POSTCARD_ROTATED = 81;
inline constexpr SHORT DMPAPER_DBL_JAPANESE_POSTCARD_ROTATED = 82;
inline constexpr SHORT DMPAPER_A6_ROTATED = 83;
inline constexpr SHORT DMPAPER_JENV_KAKU2_ROTATED = 84;
inline constexpr SHORT DMPAPER_JENV_KAKU3_ROTATED = 85;
inline constexpr SHORT DMPAPER_JENV_CHOU3_ROTATED = 86;
inline constexpr SHORT DMPAPER_JENV_CHOU4_ROTATED = 87;
inline constexpr SHORT DMPAPER_B6_JIS = 88;
inline constexpr SHORT DMPAPER_B6_JIS_ROTATED = 89;
inline constexpr SHORT DMPAPER_12X11 = 90;
inline constexpr SHORT DMPAPER_JENV_YOU4 = 91;
inline constexpr SHORT DMPAPER_JENV_YOU4_ROTATED = 92;
inline constexpr SHORT DMPAPER_P16K = 93;
inline constexpr SHORT DMPAPER_P32K = 94;
inline constexpr SHORT DMPAPER_P32KBIG = 95;
inline constexpr SHORT DMPAPER_PENV_1 = 96;
inline constexpr SHORT DMPAPER_PENV_2 = 97;
inline constexpr SHORT DMPAPER_PENV_3 = 98;
inline constexpr SHORT DMPAPER_PENV_4 = 99;
inline constexpr SHORT DMPAPER_PENV_5 = 100;
inline constexpr SHORT DMPAPER_PENV_6 = 101;
inline constexpr SHORT DMPAPER_PENV_7 = 102;
inline constexpr SHORT DMPAPER_PENV_8 = 103;
inline constexpr SHORT DMPAPER_PENV_9 = 104;
inline constexpr SHORT DMPAPER_PENV_10 = 105;
inline constexpr SHORT DMPAPER_P16K_ROTATED = 106;
inline constexpr SHORT DMPAPER_P32K_ROTATED = 107;
inline constexpr SHORT DMPAPER_P32KBIG_ROTATED = 108;
inline constexpr SHORT DMPAPER_PENV_1_ROTATED = 109;
inline constexpr SHORT DMPAPER_PENV_2_ROTATED = 110;
inline constexpr SHORT DMPAPER_PENV_3_ROTATED = 111;
inline constexpr SHORT DMPAPER_PENV_4_ROTATED = 112;
inline constexpr SHORT DMPAPER_PENV_5_ROTATED = 113;
inline constexpr SHORT DMPAPER_PENV_6_ROTATED = 114;
inline constexpr SHORT DMPAPER_PENV_7_ROTATED = 115;
inline constexpr SHORT DMPAPER_PENV_8_ROTATED = 116;
inline constexpr SHORT DMPAPER_PENV_9_ROTATED = 117;
inline constexpr SHORT DMPAPER_PENV_10_ROTATED = 118;
inline constexpr SHORT DMPAPER_LAST = DMPAPER_PENV_10_ROTATED;
inline constexpr SHORT DMPAPER_USER = 256;

inline constexpr SHORT DMBIN_FIRST = 1;
inline constexpr SHORT DMBIN_UPPER = 1;
inline constexpr SHORT DMBIN_ONLYONE = 1;
inline constexpr SHORT DMBIN_LOWER = 2;
inline constexpr SHORT DMBIN_MIDDLE = 3;
inline constexpr SHORT DMBIN_MANUAL = 4;
inline constexpr SHORT DMBIN_ENVELOPE = 5;
inline constexpr SHORT DMBIN_ENVMANUAL = 6;
inline constexpr SHORT DMBIN_AUTO = 7;
inline constexpr SHORT DMBIN_TRACTOR = 8;
inline constexpr SHORT DMBIN_SMALLFMT = 9;
inline constexpr SHORT DMBIN_LARGEFMT = 10;
inline constexpr SHORT DMBIN_LARGECAPACITY = 11;
inline constexpr SHORT DMBIN_CASSETTE = 14;
inline constexpr SHORT DMBIN_FORMSOURCE = 15;
inline constexpr SHORT DMBIN_LAST = DMBIN_FORMSOURCE;
inline constexpr SHORT DMBIN_USER = 256;

inline constexpr SHORT DMRES_DRAFT = -1;
inline constexpr SHORT DMRES_LOW = -2;
inline constexpr SHORT DMRES_MEDIUM = -3;
inline constexpr SHORT DMRES_HIGH = -4;

inline constexpr SHORT DMCOLOR_MONOCHROME = 1;
inline constexpr SHORT DMCOLOR_COLOR = 2;

inline constexpr SHORT DMDUP_SIMPLEX = 1;
inline constexpr SHORT DMDUP_VERTICAL = 2;
inline constexpr SHORT DMDUP_HORIZONTAL = 3;

inline constexpr SHORT DMTT_BITMAP = 1;
inline constexpr SHORT DMTT_DOWNLOAD = 2;
inline constexpr SHORT DMTT_SUBDEV = 3;
inline constexpr SHORT DMTT_DOWNLOAD_OUTLINE = 4;

inline constexpr SHORT DMCOLLATE_FALSE = 0;
inline constexpr SHORT DMCOLLATE_TRUE = 1;

inline constexpr DWORD DMMEDIA_STANDARD = 1;
inline constexpr DWORD DMMEDIA_TRANSPARENCY = 2;
inline constexpr DWORD DMMEDIA_GLOSSY = 3;
inline constexpr DWORD DMMEDIA_USER = 256;

inline constexpr DWORD DMDITHER_NONE = 1;
inline constexpr DWORD DMDITHER_COARSE = 2;
inline constexpr DWORD DMDITHER_FINE = 3;
inline constexpr DWORD DMDITHER_LINEART = 4;
inline constexpr DWORD DMDITHER_ERRORDIFFUSION = 5;
inline constexpr DWORD DMDITHER_GRAYSCALE = 10;
inline constexpr DWORD DMDITHER_USER = 256;

namespace plat {

// Bytes of a whole device mode (public part plus private bytes); 0 for null.
template <class DM>
inline size_t DevmodeTotalSize(const DM* dm) {
  return dm ? static_cast<size_t>(dm->dmSize) + dm->dmDriverExtra : 0;
}

// A whole device mode held in a byte vector, sized from its own dmSize and dmDriverExtra.
template <class DM>
inline std::vector<BYTE> CopyDevmode(const DM* dm) {
  size_t n = DevmodeTotalSize(dm);
  std::vector<BYTE> out(n);
  if (n) std::memcpy(out.data(), dm, n);
  return out;
}

// The structure view of a device-mode buffer; null when the buffer is too short for its own size fields.
// Buffers are at least sizeof(DM) long so that reads of any public field stay inside them.
template <class DM>
inline DM* DevmodeView(std::vector<BYTE>& bytes) {
  if (bytes.size() < sizeof(DM)) bytes.resize(sizeof(DM), 0);
  return reinterpret_cast<DM*>(bytes.data());
}

// True when a device mode's own sizes are plausible: the public part holds at least the fields up to dmFields
// and no more than the full structure.
template <class DM>
inline bool DevmodeSizesValid(const DM* dm) {
  return dm && dm->dmSize >= offsetof(DM, dmFields) + sizeof(DWORD) && dm->dmSize <= sizeof(DM);
}

// Converts between the wide and the ANSI forms (names through the machine's ANSI code page); the private
// bytes are carried over unchanged. The input must be a whole device mode with valid sizes.
std::vector<BYTE> DevmodeWToA(const DEVMODEW* dm);
std::vector<BYTE> DevmodeAToW(const DEVMODEA* dm);

}  // namespace plat
