#include <climits>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>

#include "platform/spool/devmode.h"
#include "platform/win/errors.h"
#include "platform/win/path.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld/veld_setters.h"

namespace {

struct WordCode {
  LONG word;
  int16_t code;
};

// Value words and their codes.
constexpr WordCode kPaperSourceWords[] = {{2000, 1}, {2001, 2}, {2002, 3}, {2003, 4}, {2004, 5},  {2005, 6},
                                          {2006, 7}, {2007, 8}, {2008, 9}, {2009, 10}, {2010, 11}};
constexpr WordCode kOutPaperWords[] = {{2070, 1},  {2071, 2},  {2072, 3},  {2073, 4},  {2074, 12}, {2075, 5},
                                       {2076, 6},  {2077, 13}, {2078, 7},  {2079, 8},  {2080, 8},  {2081, 9},
                                       {2082, 9},  {2083, 10}, {2084, 10}, {2085, 11}, {2086, 11}, {2087, 14},
                                       {2098, 14}, {2112, 24}};
constexpr WordCode kPaperSizeWords[] = {{2071, 2},  {2072, 3},  {2073, 4},  {2074, 12}, {2075, 5},  {2076, 6},
                                        {2077, 13}, {2078, 7},  {2080, 8},  {2082, 9},  {2084, 10}, {2086, 11},
                                        {2088, 14}, {2098, 14}, {2089, 15}, {2090, 16}, {2091, 17}, {2092, 18},
                                        {2093, 19}, {2094, 20}, {2095, 21}, {2096, 22}, {2097, 23}, {2112, 24},
                                        {2134, 25}, {2135, 26}};
constexpr WordCode kOrientationWords[] = {{2909, 1}, {2910, 2}};
constexpr WordCode kYesNoWords[] = {{2900, 1}, {2901, 2}};
constexpr WordCode kTruthWords[] = {{1, 1}, {0, 2}};
constexpr WordCode kAutoScaleWords[] = {{1071, 1}, {2900, 1}, {2680, 3}, {2901, 3}};
constexpr WordCode kOffsetCatchWords[] = {{2441, 2}, {2442, 3}, {2901, 1}, {2902, 1}};
constexpr WordCode kDuplexWords[] = {{2902, 1}, {2252, 2}, {2251, 3}};
constexpr WordCode kBindingMarginWords[] = {{2281, 10}, {2284, 10}, {2487, 10}, {2282, 11}, {2285, 11},
                                            {2421, 11}, {2283, 12}, {2286, 12}, {2422, 12}, {2287, 13},
                                            {2288, 13}, {2488, 13}, {2902, 1}};
// OutBinEX takes these OutBin codes only.
constexpr int16_t kOutBinExCodes[] = {1, 2, 5, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 26, 29, 32, 35};

// The code of a word; 0 when the table lacks it.
int16_t CodeOf(std::span<const WordCode> table, LONG value) {
  for (const WordCode& row : table)
    if (row.word == value) return row.code;
  return 0;
}
// A run of words from `first` with codes 1, 2, ...; 0 outside.
int16_t RunCode(LONG value, LONG first, LONG last, int16_t firstCode = 1) {
  return value >= first && value <= last ? static_cast<int16_t>(value - first + firstCode) : 0;
}

bool In(int model, std::initializer_list<int> models) {
  for (int m : models)
    if (m == model) return true;
  return false;
}
bool Between(int v, int low, int high) { return v >= low && v <= high; }
bool Fax(int model) { return In(model, {9, 13, 20}); }
bool Model14to16(int model) { return Between(model, 14, 16); }

// A refusal reported with the keyword text.
int RefuseParam(DWORD flags, UINT message, int keyword) {
  ReportParamError(flags, message, keyword);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}
// A refusal reported as a plain warning.
int RefuseWarning(DWORD flags, UINT message) {
  ReportWarning(flags, message);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}
int Unknown(DWORD flags, const char16_t* text, int result) {
  ReportWarningText(flags, text, u"");
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return result;
}

int Accept(LegacySettings* s, ChangeBit bit, int osKind) {
  SetChange(*s, bit);
  MarkOrigin(*s, osKind);
  return 1;
}
void MarkDevmode(BYTE* devmode, DWORD field) {
  if (devmode) reinterpret_cast<DEVMODEA*>(devmode)->dmFields |= field;
}

enum : int {
  kPaperSource = 1000, kOutBin = 1001, kOutPaper = 1002, kFitToOutPaper = 1003, kDuplex = 1004, kStaple = 1006,
  kPaperSize = 1041, kPunch = 1042, kCollate = 1044, kOffsetCatch = 1055, kCopies = 1059
};

bool OffsetCode(int c) { return In(c, {3, 4, 6, 7, 10, 11, 24, 25, 27, 28, 30, 31, 33, 34}); }

}  // namespace

int CommonSetPaperSourceVeld(BYTE* devmode, LegacySettings* s, LONG value, bool manualTray, bool multiTray,
                             int trayCount, int model, int osKind, DWORD flags) {
  if (Fax(model)) return RefuseParam(flags, 4351, kPaperSource);
  const int16_t code = CodeOf(kPaperSourceWords, value);
  if (!code) return Unknown(flags, u"PaperSource:Unknown Parameter", 0);
  ParkedCode parked(*s, veldbits::kPaperSource, s->paperSource, code);
  ReportTraceParamError(flags, 4035, kPaperSource);
  const bool countsTrays = In(model, {1, 2, 3, 4, 5, 6, 7, 10, 11, 17, 18, 21, 22});
  UINT refusal = 0;
  if (code == 2) {
    if (In(model, {3, 4, 5, 6, 7, 8, 10, 11, 12}) && !manualTray) refusal = 4362;
    else if (Model14to16(model)) refusal = 4409;
  } else if (code == 4) {
    if ((countsTrays && trayCount < 2) || multiTray) refusal = 4363;
  } else if (code == 5) {
    if (countsTrays && trayCount <= 2) refusal = 4364;
  } else if (code == 6) {
    if (trayCount < 4) refusal = 4365;
  } else if (Between(code, 7, 9)) {
    if (!multiTray) refusal = 4410;
  } else if (code >= 10) {
    if (model != 16) refusal = 4497;
  }
  if (refusal) return RefuseParam(flags, refusal, kPaperSource);
  MarkDevmode(devmode, DM_DEFAULTSOURCE);
  parked.Keep();
  return Accept(s, veldbits::kPaperSource, osKind);
}

int CommonSetPaperSizeVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  const int16_t code = CodeOf(kPaperSizeWords, value);
  if (!code) return Unknown(flags, u"PaperSize:Unknown Parameter", 0);
  ParkedCode parked(*s, veldbits::kPaperSize, s->paperSize, code);
  if (model != 50 && ((code == 24 && !In(model, {21, 22})) || code == 25 || code == 26))
    return RefuseParam(flags, 4351, kPaperSize);
  parked.Keep();
  return Accept(s, veldbits::kPaperSize, osKind);
}

int CommonSetOutPaperVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  const int16_t code = CodeOf(kOutPaperWords, value);
  if (!code) return Unknown(flags, u"OutPaper:Unknown Parameter", 0);
  ParkedCode parked(*s, veldbits::kOutPaper, s->outPaper, code);
  if (code == 24 && !In(model, {21, 22})) return RefuseParam(flags, 4351, kOutPaper);
  parked.Keep();
  return Accept(s, veldbits::kOutPaper, osKind);
}

int CommonSetNupVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  const int16_t code = RunCode(value, 2210, 2228);
  if (!code) return Unknown(flags, u"FitToOutPaper:Unknown Parameter", 0);
  ParkedCode parked(*s, veldbits::kFitToOutPaper, s->nupCode, code);
  ReportTraceParamError(flags, 4037, kFitToOutPaper);
  const bool later = Between(model, 10, 22);
  if ((later && Between(code, 2, 7)) || (!later && code >= 8)) return RefuseParam(flags, 4351, kFitToOutPaper);
  parked.Keep();
  return Accept(s, veldbits::kFitToOutPaper, osKind);
}

int CommonSetNup2Veld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  const int16_t code = RunCode(value, 2210, 2216);
  if (!code) return Unknown(flags, u"Nup:Unknown Parameter", 0);
  s->nup = code;
  return Accept(s, veldbits::kNup, osKind);
}

int CommonSetOrientationVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  const int16_t code = CodeOf(kOrientationWords, value);
  if (!code) return Unknown(flags, u"Orientation:Unknown Parameter", 1);
  s->orientation = code;
  return Accept(s, veldbits::kOrientation, osKind);
}

int CommonSetPageRotateVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  const int16_t code = CodeOf(kTruthWords, value);
  if (!code) return Unknown(flags, u"PageRotate:Unknown Parameter", 1);
  ParkedCode parked(*s, veldbits::kPageRotate, s->pageRotate, code);
  if (code == 1 && In(model, {1, 2, 3, 4, 5, 6, 7, 9})) return RefuseWarning(flags, 4351);
  parked.Keep();
  return Accept(s, veldbits::kPageRotate, osKind);
}

int CommonSetAutoScaleVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  const int16_t code = CodeOf(kAutoScaleWords, value);
  if (!code) return Unknown(flags, u"AutoScale:Unknown Parameter", 1);
  s->autoScale = code;
  return Accept(s, veldbits::kAutoScale, osKind);
}

int CommonSetEnvelopeRotate(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  if (!In(model, {21, 22})) return RefuseWarning(flags, 4351);
  const int16_t code = CodeOf(kYesNoWords, value);
  if (!code) return Unknown(flags, u"EnvelopeRotate:Unknown Parameter", 1);
  s->envelopeRotate = code;
  return Accept(s, veldbits::kEnvelopeRotate, osKind);
}

int CommonSetZoomFlagVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  const int16_t code = CodeOf(kYesNoWords, value);
  if (!code) return Unknown(flags, u"Zoom:Unknown Parameter", 1);
  s->zoom = code;
  return Accept(s, veldbits::kZoom, osKind);
}

namespace {

// The model rules of OutBin and OutBinEX: 0 taken, else the message that refuses the code.
UINT OutBinModelRule(int c, int model, bool ex, bool stapleFinisher, bool offsetCatchTray, bool usedAsMailbox) {
  const bool mailboxCode = Between(c, 12, 21);
  if (In(model, {1, 2})) return (c == 2 || (ex && c == 5)) ? 0 : 4351;
  if (In(model, {3, 4, 5})) {
    if ((!ex && Between(c, 5, 11)) || (ex && c == 9) || c >= 23) return 4351;
    if (mailboxCode && !usedAsMailbox) return 4386;
    if (c == 22 && usedAsMailbox) return 4385;
    return 0;
  }
  if (In(model, {17, 21, 22})) return c == 5 ? 0 : 4351;
  if (Model14to16(model)) {
    if (ex) {
      if (c == 5 && stapleFinisher) return 4500;
      if (In(c, {1, 2, 8, 9, 22, 23, 32})) return 4351;
      if (c == 29 && model != 16) return 4351;
      if (model == 16 && (c == 35 || mailboxCode)) return 4351;
      return 0;
    }
    if (In(c, {1, 2, 3, 4, 6, 8, 9, 10, 11, 22, 23, 24, 25, 27, 28, 32, 33, 34})) return 4351;
    if (Between(c, 29, 31) && model != 16) return 4351;
    if (model == 16 && (mailboxCode || c == 35)) return 4351;
    if (c == 5 && (offsetCatchTray || stapleFinisher)) return 4351;
    if (c == 7 && !offsetCatchTray) return 4351;
    return 0;
  }
  const bool later = ex ? In(model, {6, 7, 8, 10, 11, 12}) : In(model, {6, 7, 8, 10, 11, 12, 18, 19});
  if (later) {
    if ((!ex && Between(c, 1, 4)) || (ex && In(c, {1, 2})) || c == 22) return 4351;
    const bool noSideTray1 = ex ? In(model, {6, 7, 10, 11}) : In(model, {6, 7, 10, 11, 18});
    if (noSideTray1 && (ex ? c == 9 : Between(c, 9, 11))) return 4351;
  }
  return c == 35 ? 4411 : 0;
}

// The installed-option checks of OutBin and OutBinEX.
UINT OutBinOptionRule(int c, bool ex, bool sideTray, bool mailbox, bool sideSortTray, bool stapleFinisher,
                      bool offsetCatchTray) {
  if ((c == 1 || c == 8) && !sideTray) return 4374;
  if (Between(c, 12, 22) && !mailbox) return 4375;
  if ((ex ? c == 9 : Between(c, 9, 11)) && !sideSortTray) return 4376;
  if (c >= 23 && !stapleFinisher) return 4377;
  if (!ex && OffsetCode(c) && !offsetCatchTray) return 4378;
  return 0;
}

}  // namespace

int CommonSetOutBinVeld(LegacySettings* s, LONG value, bool sideTray, bool mailbox, bool sideSortTray,
                        bool stapleFinisher, bool offsetCatchTray, bool usedAsMailbox, int model, int osKind,
                        DWORD flags) {
  if (Fax(model)) return RefuseParam(flags, 4351, kOutBin);
  const int16_t code = RunCode(value, 2020, 2054);
  if (!code) return Unknown(flags, u"OutBin:Unknown Parameter", 0);
  ParkedCode parked(*s, veldbits::kOutBin, s->outBin, code);
  ReportTraceParamError(flags, 4036, kOutBin);
  if (UINT m = OutBinModelRule(code, model, false, stapleFinisher, offsetCatchTray, usedAsMailbox))
    return RefuseWarning(flags, m);
  if (UINT m = OutBinOptionRule(code, false, sideTray, mailbox, sideSortTray, stapleFinisher, offsetCatchTray))
    return RefuseWarning(flags, m);
  parked.Keep();
  return Accept(s, veldbits::kOutBin, osKind);
}

int CommonSetOutBinEXVeld(LegacySettings* s, LONG value, bool sideTray, bool mailbox, bool sideSortTray,
                          bool stapleFinisher, bool usedAsMailbox, int model, int osKind, DWORD flags) {
  if (Fax(model)) return RefuseParam(flags, 4351, 1054);
  int16_t code = RunCode(value, 2020, 2054);
  bool taken = false;
  for (int16_t c : kOutBinExCodes) taken = taken || c == code;
  if (!taken) return Unknown(flags, u"OutBinEX:Unknown Parameter", 0);
  ParkedCode parked(*s, veldbits::kOutBinEx, s->outBinEx, code);
  if (UINT m = OutBinModelRule(code, model, true, stapleFinisher, false, usedAsMailbox)) return RefuseWarning(flags, m);
  if (UINT m = OutBinOptionRule(code, true, sideTray, mailbox, sideSortTray, stapleFinisher, true))
    return RefuseWarning(flags, m);
  parked.Keep();
  return Accept(s, veldbits::kOutBinEx, osKind);
}

int CommonSetOffsetCatchVeld(LegacySettings* s, LONG value, bool offsetCatchTray, int model, int osKind,
                             DWORD flags) {
  if (Fax(model)) return RefuseParam(flags, 4351, kOffsetCatch);
  const int16_t code = CodeOf(kOffsetCatchWords, value);
  if (!code) return Unknown(flags, u"OffsetCatch:Unknown Parameter", 0);
  ParkedCode parked(*s, veldbits::kOffsetCatch, s->offsetCatch, code);
  if (code != 1) {
    if (In(model, {1, 2, 14, 15, 16, 17, 21, 22})) return RefuseParam(flags, 4351, kOffsetCatch);
    if (!offsetCatchTray) return RefuseParam(flags, 4378, kOffsetCatch);
  }
  parked.Keep();
  return Accept(s, veldbits::kOffsetCatch, osKind);
}

int CommonSetDuplexVeld(BYTE* devmode, LegacySettings* s, LONG value, bool duplexUnit, int model, int osKind,
                        DWORD flags) {
  if (Fax(model)) return RefuseParam(flags, 4351, kDuplex);
  const int16_t code = CodeOf(kDuplexWords, value);
  if (!code) return Unknown(flags, u"Duplex:Unknown Parameter", 1);
  ParkedCode parked(*s, veldbits::kDuplex, s->duplex, code);
  ReportTraceParamError(flags, 4038, kDuplex);
  if (code != 1 && In(model, {1, 2})) return RefuseParam(flags, 4351, kDuplex);
  if (code != 1 && !duplexUnit) return RefuseWarning(flags, 4382);
  MarkDevmode(devmode, DM_DUPLEX);
  parked.Keep();
  return Accept(s, veldbits::kDuplex, osKind);
}

int CommonSetStapleVeld(LegacySettings* s, LONG value, bool stapleFinisher, int model, int osKind, DWORD flags) {
  // Closed on the fax models and on the models without a staple finisher, whatever the word.
  if (Fax(model) || !In(model, {6, 7, 8, 10, 11, 12, 14, 15, 16, 18, 19})) return RefuseParam(flags, 4351, kStaple);
  const int16_t code = value == 2902 ? 1 : RunCode(value, 2451, 2460, 2);
  if (!code) return Unknown(flags, u"Staple:Unknown Parameter", 0);
  ParkedCode parked(*s, veldbits::kStaple, s->staple, code);
  ReportTraceParamError(flags, 4039, kStaple);
  if (code != 1 && !stapleFinisher) return RefuseWarning(flags, 4377);
  parked.Keep();
  return Accept(s, veldbits::kStaple, osKind);
}

int CommonSetPunchVeld(LegacySettings* s, LONG value, bool stapleFinisher, int model, int osKind, DWORD flags) {
  // Closed on every model but 14 to 16, whatever the word.
  if (Fax(model) || !Model14to16(model)) return RefuseParam(flags, 4351, kPunch);
  const int16_t code = value == 2902 ? 1 : RunCode(value, 2481, 2486, 2);
  if (!code) return Unknown(flags, u"Punch:Unknown Parameter", 0);
  ParkedCode parked(*s, veldbits::kPunch, s->punch, code);
  ReportTraceParamError(flags, 4055, kPunch);
  if (code != 1 && !stapleFinisher) return RefuseWarning(flags, 4377);
  parked.Keep();
  return Accept(s, veldbits::kPunch, osKind);
}

int CommonSetCollateVeld(LegacySettings* s, LONG value, bool hardDisk, int model, int osKind, DWORD flags) {
  const int16_t code = CodeOf(kTruthWords, value);
  if (!code) return Unknown(flags, u"Collate:Unknown Parameter", 1);
  ParkedCode parked(*s, veldbits::kCollate, s->collate, code);
  if (code == 1) {
    if (Between(model, 1, 5) || Fax(model)) return RefuseParam(flags, 4351, kCollate);
    if (!In(model, {21, 22}) && !hardDisk) return RefuseParam(flags, 4353, kCollate);
  }
  parked.Keep();
  return Accept(s, veldbits::kCollate, osKind);
}

int CommonSetBindingMarginVeld(LegacySettings* s, LONG value, int, int osKind, DWORD flags) {
  const int16_t code = CodeOf(kBindingMarginWords, value);
  if (!code) return Unknown(flags, u"BindingMargin:Unknown Parameter", 1);
  s->bindingMargin = code;
  return Accept(s, veldbits::kBindingMargin, osKind);
}

int PaseBindingMarginPlaceStrVeld(const char* text, int* face, int* width, DWORD flags) {
  auto fail = [&] { return Unknown(flags, u"BindingMarginPlace:Unknown Parameter", 0); };
  const std::string t = text ? text : "";
  if (t.size() >= 256) return fail();
  const size_t open = t.find('[');
  const size_t close = open == std::string::npos ? std::string::npos : t.find(']', open + 1);
  if (close == std::string::npos) return fail();
  const std::string word = t.substr(0, open), number = t.substr(open + 1, close - open - 1);
  int f = plat::CompareNoCase(word, "face") == 0 ? 1 : plat::CompareNoCase(word, "reverce") == 0 ? 3 : 0;
  if (!f) return fail();
  // A decimal prefix: leading blanks and a sign, the digits up to the first other character (none read as 0).
  const decimal::Reading r = decimal::Read(number, {decimal::Blanks::All, decimal::Past::Clamp32});
  if (r.value < 0 || r.value > 500) return fail();
  const int w = static_cast<int>(r.value);
  *face = f;
  *width = w;
  return 1;
}

int CommonSetBindingMarginPlaceVeld(LegacySettings* s, int face, int width, int, int osKind, DWORD flags) {
  if ((face != 1 && face != 3) || !Between(width, 0, 500))
    return Unknown(flags, u"BindingMarginPlace:Unknown Parameter", 1);
  if (face == 1) {
    s->bindingWidthFront = static_cast<int16_t>(width);
    return Accept(s, veldbits::kBindingMarginFront, osKind);
  }
  s->bindingWidthBack = static_cast<int16_t>(width);
  return Accept(s, veldbits::kBindingMarginBack, osKind);
}

int CommonSetCopiesVeld(LegacySettings* s, LONG value, int model, int osKind, DWORD flags) {
  if (Fax(model)) return RefuseParam(flags, 4351, kCopies);
  if (model == 50) {
    // Unchecked, but it must fit its field.
    if (value < SHRT_MIN || value > SHRT_MAX) return RefuseParam(flags, 4350, kCopies);
  } else if (Between(model, 1, 5)) {
    if (!Between(value, 1, 99)) return RefuseParam(flags, 4491, kCopies);
  } else if (Model14to16(model)) {
    if (!Between(value, 1, 999)) return RefuseParam(flags, 4492, kCopies);
  } else if (!Between(value, 1, 9999)) {
    return RefuseParam(flags, 4493, kCopies);
  }
  s->copies = static_cast<int16_t>(value);
  return Accept(s, veldbits::kCopies, osKind);
}

int CommonSetScaleVeld(LegacySettings* s, LONG value, int, int osKind, DWORD) {
  if (!Between(value, 25, 400)) return 0;
  s->scale = static_cast<int16_t>(value);
  return Accept(s, veldbits::kScale, osKind);
}
