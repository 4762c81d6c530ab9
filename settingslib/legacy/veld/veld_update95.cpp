// "Check and Update DEVMODE" of the VELD Windows 95 generation: the cross-checks shared with Windows NT 4 on
// the effective values of the Windows 95 fields, then the Windows 95 value setters.
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/spool/devmode.h"
#include "platform/text/text.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/veld/veld_checks.h"
#include "settingslib/legacy/veld/veld_effective.h"
#include "settingslib/legacy/veld/veld_effective95.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld/veld_setters.h"
#include "settingslib/legacy/veld/veld_update.h"
#include "settingslib/legacy/veld_fax.h"
#include "settingslib/legacy/zgb/zgb_checks.h"

using namespace veldchk;
namespace b = veldbits;

namespace {

using Field = BYTE* (*)(void*);

void Put16(BYTE* field, int value) {
  const int16_t v = static_cast<int16_t>(value);
  if (field) std::memcpy(field, &v, 2);
}
int Get16(BYTE* field) { return veldnt::Read(field, 2); }
DEVMODEA& Pub(BYTE* dm) { return *reinterpret_cast<DEVMODEA*>(dm); }

int UnknownValue(DWORD flags, const char16_t* keyword) {
  ReportWarningText(flags, std::u16string(keyword) + u":Unknown Parameter", u"");
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

// The keywords whose Windows 95 private field no layout-map accessor names: they cannot be written.
struct Unnamed {
  ChangeBit bit;
  const char16_t* keyword;
};
constexpr Unnamed kUnnamed[] = {
    {b::kCollate, u"Collate"},           {b::kUsuzumi, u"Usuzumi"},         {b::kTtSubstitute, u"TT-Substitute"},
    {b::kDocumentMonitor, u"DocumentMonitor"}, {b::kJobId, u"JobID"},     {b::kUserNameSize, u"UserNameSize"},
    {b::kColorToBlack, u"ColorToBlack"}, {b::kPageSave, u"PageSave"},       {b::kTonerSave, u"TonerSave"},
    {b::kMultiJobMode, u"MultiJobMode"}, {b::kGrayMode, u"GrayMode"},       {b::kYohakuLeft, u"Yohaku_left"},
    {b::kYohakuRight, u"Yohaku_right"},  {b::kYohakuTop, u"Yohaku_top"},    {b::kYohakuBottom, u"Yohaku_bottom"},
    {b::kHoseiV, u"HoseiV"},             {b::kHoseiH, u"HoseiH"},
};

Eff Effective(LegacyPrinterHandle* h, const LegacySettings& s) {
  const veld95::View v{h, h->workDevmode, s, LegacyOptionModel(h->entry)};
  Eff e;
  const int m = v.model;
  e.model = m;
  e.layout = W95GetDmLayoutVeld();
  e.lastEarlyLayout = 5;
  e.trayConfig = v.word(W95GetDmTrayConfigVeld);
  e.tray3LargeCapacityConfig = 3;
  // The extended option of Windows 95 is the device mode's paper-source option bit.
  e.extended = W95HasPaperSourceOptionVeld(v.dm, m) == 1;
  e.stapleFinisher = Win95VeldOptionFacts(v.dm, m).stapleFinisher;
  e.source = Fax(m)                       ? 1
             : v.pending(b::kPaperSource) ? s.paperSource
                                          : W95MapPaperSourceCodeVeld(v.pub().dmDefaultSource, m);
  e.size = veld95::PaperSizeCode(v);
  e.outPaper = veld95::OutPaperCode(v);
  e.duplex = veld95::DuplexCode(v);
  e.nup = veld95::NupCode(v);
  e.staple = veld95::StapleCode(v);
  e.punch = veld95::PunchCode(v);
  e.offset = veld95::OffsetMode(v);
  e.outBin = veld95::OutBinCode(v, e.offset);
  e.collate = v.pending(b::kCollate) ? s.collate : 0;  // no field: not known
  e.docMon = v.pending(b::kDocumentMonitor) ? s.documentMonitor : 0;
  e.formCreate = v.yesNo(b::kFormCreate, s.formCreate, W95GetDmFormCreateVeld);
  e.printUserName = veld95::PrintUserNameCode(v);
  e.bindingMargin = veld95::BindingMarginCode(v);
  e.orientation = veld95::OrientationCode(v, e.nup);
  e.sendStyle = v.yesNo(b::kFaxSendStyle, s.faxSendStyle, W95GetDmField0xE1Veld);
  e.autoScale = veld95::AutoScaleCode(v);
  e.zoom = veld95::ZoomCode(v);
  return e;
}

// ---- value setters ----

int SetPaperSourceValue95(BYTE* dm, const Eff& e, int code, DWORD f) {
  const bool optionModel = In(e.model, {17, 21, 22}) && W95HasPaperSourceOptionVeld(dm, e.model);
  int source = 0;
  switch (code) {
    case 1: source = 7; break;
    case 2: case 10: source = 4; break;
    case 3: source = 14; break;
    case 4: source = optionModel && e.trayConfig == 2 ? 266 : 1; break;
    case 5: source = optionModel ? 267 : 3; break;
    case 6: source = 2; break;
    case 7: source = 257; break;
    case 8: source = 258; break;
    case 9: source = 259; break;
    case 11: source = 262; break;
    default: return UnknownValue(f, u"PaperSource");
  }
  Pub(dm).dmDefaultSource = static_cast<SHORT>(source);
  Put16(W95GetDmPaperSourceVeld(dm), source);
  return 1;
}

// The bin of an OutBin code and its offset state (-1 off, 1 per job, 0 per set); false outside the table.
bool OutBinOf(int code, int model, int* bin, int* offset) {
  const int fallback = W95GetDefaultOutBinCodeVeld();
  const int finisher1 = M14to16(model) ? 1 : 16, finisher2 = model == 16 ? fallback : 17;
  *offset = -1;
  switch (code) {
    case 1: case 8: *bin = 2; return true;
    case 2: case 5: case 9: *bin = 1; return true;
    case 3: case 6: case 10: *bin = 1, *offset = 1; return true;
    case 4: case 7: case 11: *bin = 1, *offset = 0; return true;
    case 22: *bin = 4; return true;
    case 23: *bin = 15; return true;
    case 24: case 25: *bin = 15, *offset = code == 24 ? 1 : 0; return true;
    case 26: *bin = finisher1; return true;
    case 27: case 28: *bin = finisher1, *offset = code == 27 ? 1 : 0; return true;
    case 29: *bin = finisher2; return true;
    case 30: case 31: *bin = finisher2, *offset = code == 30 ? 1 : 0; return true;
    case 32: *bin = 18; return true;
    case 33: case 34: *bin = 18, *offset = code == 33 ? 1 : 0; return true;
    case 35: *bin = fallback; return true;
    default: break;
  }
  if (code >= 12 && code <= 21) {
    *bin = code - 7;
    return true;
  }
  return false;
}

void SetOffset(BYTE* dm, int offset) {
  Put16(W95GetDmOffsetCatchVeld(dm), offset < 0 ? 0 : 1);
  if (offset >= 0) Put16(W95GetDmOffsetCatchTypeVeld(dm), offset);
}

int SetOutBinValue95(BYTE* dm, int code, int model, DWORD f, bool withOffset) {
  int bin = 0, offset = -1;
  if (!OutBinOf(code, model, &bin, &offset)) return UnknownValue(f, withOffset ? u"OutBin" : u"OutBinEX");
  Put16(W95GetDmOutBinVeld(dm), bin);
  if (withOffset) SetOffset(dm, offset);
  return 1;
}

int SetFitToOutPaperValue95(BYTE* dm, int code, DWORD f) {
  static constexpr int kPairs[][2] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {2, 3}};
  BYTE* mode = W95GetDmFitToOutPaperVeld(dm);
  BYTE* layout = W95GetDmFitToOutPaperLayoutVeld(dm);
  if (code == 1) {
    if (Get16(mode) != 0) {
      Put16(W95GetDmZoomModeVeld(dm), 0);
      Put16(W95GetDmZoomVeld(dm), 100);
    }
    Put16(mode, 0);
    Put16(layout, 0);
    return 1;
  }
  if (code >= 2 && code <= 7) {
    Put16(mode, kPairs[code - 2][0]);
    Put16(layout, kPairs[code - 2][1]);
    return 1;
  }
  if (code >= 8 && code <= 19) {
    const int* p = kPairs[(code - 8) / 2];
    Put16(mode, p[0]);
    Put16(layout, p[1]);
    const int orientation = code % 2 == 0 ? 1 : 2;
    Put16(W95GetDmOrientationVeld(dm), orientation);
    Pub(dm).dmOrientation = static_cast<SHORT>(orientation);
    return 1;
  }
  return UnknownValue(f, u"FitToOutPaper");
}

int SetOutPaperValue95(BYTE* dm, int code, int paperSize, DWORD f) {
  static constexpr int kSizes[][2] = {{2, 8},  {3, 9},  {4, 11}, {5, 12}, {6, 13},  {7, 257}, {8, 1},
                                      {9, 14}, {10, 5}, {11, 17}, {12, 70}, {13, 88}, {14, 6},  {24, 263}};
  BYTE* fitSize = W95GetDmFitOutPaperSizeVeld(dm);
  BYTE* outSize = W95GetDmOutPaperSizeVeld(dm);
  const bool above4 = W95IsLayoutAbove4Veld() != 0;
  const int fitMode = Get16(W95GetDmFitToOutPaperVeld(dm));
  if (!above4 && fitMode == 0 && code == paperSize) code = 1;
  if (code == 1) {
    Put16(fitSize, 0);
    Put16(outSize, 0);
    Put16(W95GetDmZoomVeld(dm), 100);
    return 1;
  }
  int size = 0;
  for (const auto& s : kSizes)
    if (s[0] == code && (code != 24 || above4)) size = s[1];
  if (!size) return UnknownValue(f, u"OutPaper");
  if (above4) {
    Put16(outSize, size);
  } else if (fitMode == 1 || fitMode == 2) {
    Put16(fitSize, size);
    Put16(outSize, 0);
  } else {
    Put16(outSize, size);
    Put16(fitSize, 0);
  }
  return 1;
}

// 0 without a message when a user size has no defined user paper.
int SetPaperSizeValue95(BYTE* dm, int code, DWORD f) {
  static constexpr int kSizes[][2] = {{2, 8},   {3, 9},   {4, 11},  {5, 12},  {6, 13},  {7, 257}, {8, 1},
                                      {9, 14},  {10, 5},  {11, 17}, {12, 70}, {13, 88}, {14, 6},  {15, 20},
                                      {16, 37}, {17, 28}, {18, 27}, {24, 263}, {25, 264}, {26, 265}};
  int size = 0;
  if (code >= 19 && code <= 23) {
    BYTE *width = nullptr, *length = nullptr;
    const BYTE* name = W95GetDmUserPaperVeld(dm, code - 19, &width, &length);
    static const std::string kUndefined = plat::Utf16ToAnsi(u"（未定義）");
    if (!name || veldnt::DmText(name, 32) == kUndefined) return 0;
    size = 258 + (code - 19);
  } else {
    for (const auto& s : kSizes)
      if (s[0] == code) size = s[1];
    if (!size) return UnknownValue(f, u"PaperSize");
  }
  Pub(dm).dmPaperSize = static_cast<SHORT>(size);
  Pub(dm).dmFields |= DM_PAPERSIZE;
  return 1;
}

// Staple (codes 1-11) and punch (1-7): none 0; LAND codes turn the private orientation to 2, PORT codes to 1.
int SetPositionValue95(BYTE* dm, Field field, int code, int positions, const char16_t* keyword, DWORD f) {
  if (code < 1 || code > 2 * positions + 1) return UnknownValue(f, keyword);
  if (code == 1) {
    Put16(field(dm), 0);
    return 1;
  }
  const bool land = code % 2 == 0;
  Put16(field(dm), land ? code / 2 : (code - 1) / 2);
  Put16(W95GetDmOrientationVeld(dm), land ? 2 : 1);
  return 1;
}

int SetYesNo95(BYTE* dm, Field field, int code, const char16_t* keyword, DWORD f) {
  if (code != 1 && code != 2) return UnknownValue(f, keyword);
  Put16(field(dm), code == 1 ? 1 : 0);
  return 1;
}

}  // namespace

int Win95CheckAndUpdateDevmodeVeld(LegacyPrinterHandle* h) {
  if (!h || !h->entry || !h->entry->settings || !h->entry->optionBlock || !h->workDevmode) {
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  const DWORD f = h->logFlags;
  if (f & kLogTrace) LegacyDebugLine(f, "Check and Update DEVMODE");
  LegacySettings& s = *AsLegacySettings(h->entry->settings);
  BYTE* dm = h->workDevmode;
  auto fail = [&] {
    ClearLegacySettings(h->entry->settings);
    return 0;
  };
  auto keep = [] { return 0; };
  if (!W95GetDmOptionFlagsVeld(dm)) {  // no layout code: nothing may be written
    SetLibraryLastError(ERROR_INVALID_DATA);
    return fail();
  }
  for (const Unnamed& u : kUnnamed) {
    if (!HasChange(s, u.bit)) continue;
    ReportWarningText(f, std::u16string(u.keyword) + u":Not Supported", u"");
    SetLibraryLastError(ERROR_NOT_SUPPORTED);
    return fail();
  }
  const int m = LegacyOptionModel(h->entry);
  auto* block = reinterpret_cast<VeldDeviceOptions95*>(h->entry->optionBlock);
  DEVMODEA& pub = Pub(dm);
  pub.dmDefaultSource = W95AdjustLayout2PaperSourceVeld(dm, m, pub.dmDefaultSource);
  Put16(W95GetDmPaperSourceVeld(dm), pub.dmDefaultSource);
  const Eff e = Effective(h, s);

  if (HasChange(s, b::kScale)) {
    Put16(W95GetDmZoomModeVeld(dm), s.scale == 100 ? 0 : 1);
    Put16(W95GetDmZoomVeld(dm), s.scale == 100 ? 100 : s.scale);
    if (s.scale != 100) Put16(W95GetDmAutoScaleVeld(dm), 0);
  }
  if (HasChange(s, b::kZoom)) Put16(W95GetDmZoomModeVeld(dm), s.zoom == 1 ? 1 : 0);
  if (HasChange(s, b::kPageRotate)) Put16(W95GetDmPageRotateVeld(dm), s.pageRotate == 1 ? 1 : 0);
  if (HasChange(s, b::kPaperSource)) {
    if (!CheckPaperSource(e, f)) return fail();
    SetPaperSourceValue95(dm, e, s.paperSource, f);
  }
  if (HasChange(s, b::kDuplex)) {
    if (!CheckDuplex(e, f)) return fail();
    if (s.duplex >= 1 && s.duplex <= 3) {
      const int d = s.duplex == 1 ? 1 : s.duplex == 2 ? 3 : 2;
      pub.dmDuplex = static_cast<SHORT>(d);
      Put16(W95GetDmDuplexVeld(dm), d);
    } else {
      UnknownValue(f, u"Duplex");
    }
  }
  if (HasChange(s, b::kOutBin)) {
    if (!CheckOutBin(e, f)) return fail();
    SetOutBinValue95(dm, s.outBin, m, f, true);
  }
  if (HasChange(s, b::kFitToOutPaper)) {
    if (!CheckNup(e, s.nupCode, f)) return fail();
    SetFitToOutPaperValue95(dm, s.nupCode, f);
  }
  if (HasChange(s, b::kOutPaper)) {
    if (!CheckOutPaper(e, f)) return fail();
    SetOutPaperValue95(dm, s.outPaper, e.size, f);
  }
  if (HasChange(s, b::kPaperSize)) {
    if (!CheckPaperSize(e, f)) return fail();
    const bool user = s.paperSize >= 19 && s.paperSize <= 23;
    if (!SetPaperSizeValue95(dm, s.paperSize, f) && user) return fail();
  }
  if (HasChange(s, b::kStaple)) {
    if (!CheckStaple(e, f)) return fail();
    SetPositionValue95(dm, W95GetDmStaplePositionVeld, s.staple, 5, u"Staple", f);
  }
  if (HasChange(s, b::kPunch)) {
    if (!CheckPunch(e, f)) return fail();
    SetPositionValue95(dm, W95GetDmPunchPositionVeld, s.punch, 3, u"Punch", f);
  }
  if (HasChange(s, b::kRes)) {
    Put16(W95GetDmResolutionVeld(dm), s.res);
    pub.dmPrintQuality = s.res;
    pub.dmYResolution = s.res;
  }
  if (veldbits::FormGroupChanged(s) && !Win95WriteFormGroupVeld(dm, s, f)) return fail();
  if (HasChange(s, b::kPrintUserName)) {
    if (e.formCreate == 1) return keep();
    Put16(W95GetDmPrintUserNameVeld(dm), s.printUserName == 1 ? 0 : 1);
    if (s.printUserName != 1) Put16(W95GetDmPrintUserNameTypeVeld(dm), s.printUserName == 3 ? 1 : 0);
  }
  const bool userNamePrinted = (HasChange(s, b::kPrintUserName) ? s.printUserName : e.printUserName) != 1;
  for (ChangeBit bit : {b::kUserNamePos, b::kUserNameFont})
    if (HasChange(s, bit) && (e.formCreate == 1 || !userNamePrinted)) return keep();
  if (HasChange(s, b::kUserNamePos)) Put16(W95GetDmUserNamePosVeld(dm), s.userNamePos - 1);
  if (HasChange(s, b::kUserNameFont)) Put16(W95GetDmUserNameFontVeld(dm), s.userNameFont == 1 ? 1 : 0);
  if (HasChange(s, b::kFaxSendStyle)) Put16(W95GetDmField0xE1Veld(dm), s.faxSendStyle == 1 ? 1 : 0);
  if (HasChange(s, b::kOutBinEx)) {
    if (!CheckOutBinEx(e, s.outBinEx, f)) return fail();
    SetOutBinValue95(dm, s.outBinEx, m, f, false);
  }
  if (HasChange(s, b::kNup)) {
    if (!CheckNup(e, s.nup, f)) return fail();
    SetFitToOutPaperValue95(dm, s.nup, f);
  }
  if (HasChange(s, b::kOffsetCatch)) {
    if (!CheckOffsetCatch(e, f)) return fail();
    SetOffset(dm, s.offsetCatch == 2 ? 1 : s.offsetCatch == 3 ? 0 : -1);
  }
  if (HasChange(s, b::kCopies)) pub.dmCopies = s.copies;
  // The job id of the fax conflict has no Windows 95 field: it reads as empty.
  if (Fax(m) && HasChange(s, b::kFaxSendData) && !Win95WriteFaxSendData(h, block, dm, f)) return fail();
  if (HasChange(s, b::kPaperSource) && pub.dmDefaultSource == 7) {
    pub.dmDefaultSource = W95GetLayout2PaperSourceVeld(dm, m);
    Put16(W95GetDmPaperSourceVeld(dm), pub.dmDefaultSource);
  }
  if (HasChange(s, b::kOrientation)) {
    if (e.bindingMargin != 1 && !BindingAllowed(e)) {
      Refuse(f, 4508);
      return keep();
    }
    if (s.orientation == 1 || s.orientation == 2) {
      pub.dmOrientation = s.orientation;
      Put16(W95GetDmOrientationVeld(dm), s.orientation);
    }
  }
  if (HasChange(s, b::kBindingMargin)) {
    if (!CheckBindingMargin(e, f)) return fail();
    static constexpr int kPositions[][2] = {{1, 0}, {10, 1}, {11, 3}, {12, 4}, {13, 2}};
    bool known = false;
    for (const auto& p : kPositions)
      if (p[0] == s.bindingMargin) {
        Put16(W95GetDmBindingMarginVeld(dm), p[1]);
        known = true;
      }
    if (!known) UnknownValue(f, u"BindingMargin");
  }
  if (HasChange(s, b::kBindingMarginFront)) {
    if (!CheckBindingMarginPlaceAllowedZgb2(h, &s, e.bindingMargin)) return fail();
    Put16(W95GetDmBindingMarginFaceVeld(dm), s.bindingWidthFront / 10);
  }
  if (HasChange(s, b::kBindingMarginBack)) {
    if (!CheckBindingMarginPlaceAllowedRtn(h, &s, e.bindingMargin, e.duplex)) return fail();
    Put16(W95GetDmBindingMarginReverceVeld(dm), s.bindingWidthBack / 10);
  }
  if (HasChange(s, b::kAutoScale)) {
    if (!CheckAutoScale(e, f)) return fail();
    Put16(W95GetDmAutoScaleVeld(dm), s.autoScale == 1 ? 1 : 0);
  }
  if (HasChange(s, b::kEnvelopeRotate)) SetYesNo95(dm, W95GetDmEnvelopeRotateVeld, s.envelopeRotate, u"EnvelopeRotate", f);
  // The last group: written in order, their results not tested.
  if (HasChange(s, b::kImageEnhancement))
    SetYesNo95(dm, W95GetDmImageEnhancementVeld, s.imageEnhancement, u"ImageEnhance", f);
  if (HasChange(s, b::kCompMode)) {
    static constexpr int kModes[][2] = {{1, 0}, {2, 1}, {3, 2}, {7, 2}, {4, 32767}, {6, 256}};
    bool known = false;
    for (const auto& c : kModes)
      if (c[0] == s.compMode) {
        Put16(W95GetDmCompModeVeld(dm), c[1]);
        known = true;
      }
    if (!known) UnknownValue(f, u"CompMode");
  }
  if (HasChange(s, b::kFormSpool)) SetYesNo95(dm, W95GetDmFormSpoolVeld, s.formSpool, u"FormSpool", f);
  if (HasChange(s, b::kFormWatcher)) SetYesNo95(dm, W95GetDmFormWatcherVeld, s.formWatcher, u"FormWatcher", f);
  if (HasChange(s, b::kBlackness)) SetYesNo95(dm, W95GetDmBlacknessVeld, s.blackness, u"Blackness", f);
  ClearLegacySettings(h->entry->settings);
  return 1;
}
