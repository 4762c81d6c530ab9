// The VELD status readers and effective values of the Windows 95 generation. A keyword whose Windows 95 field
// the layout map does not name (collate, Usuzumi, the saving modes, TT-Substitute, document monitor, user-name
// size, gray mode, the margins and corrections, job id) reports its pending value, else 0 (nothing known).
#include <cstring>
#include <initializer_list>
#include <string>

#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/veld/veld_effective.h"
#include "settingslib/legacy/veld/veld_effective95.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld/veld_setters.h"
#include "settingslib/legacy/veld/veld_status.h"

namespace b = veldbits;
using veldnt::Read;
using veldnt::Status;

namespace veld95 {

namespace {
bool In(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (x == v) return true;
  return false;
}
bool M14to16(int model) { return model >= 14 && model <= 16; }
}  // namespace

int View::word(BYTE* (*field)(void*)) const { return Read(field(dm), 2); }

int16_t View::yesNo(ChangeBit bit, int16_t pendingCode, BYTE* (*field)(void*)) const {
  if (pending(bit)) return pendingCode;
  return word(field) == 1 ? 1 : 2;
}

int PaperSizeCode(const View& v) {
  return v.pending(b::kPaperSize) ? v.s.paperSize : W95MapOutPaperCode2Veld(v.pub().dmPaperSize);
}

int OutPaperCode(const View& v) {
  if (v.pending(b::kOutPaper)) return v.s.outPaper;
  const bool fit = v.word(W95GetDmFitToOutPaperVeld) != 0 && !W95IsLayoutAbove4Veld();
  const int raw = v.word(fit ? W95GetDmFitOutPaperSizeVeld : W95GetDmOutPaperSizeVeld);
  return raw == 0 ? 1 : W95MapOutPaperCodeVeld(raw);
}

int NupCode(const View& v) {
  if (v.pending(b::kNup)) return v.s.nup;
  if (v.pending(b::kFitToOutPaper)) return v.s.nupCode;
  const int mode = v.word(W95GetDmFitToOutPaperVeld), layout = v.word(W95GetDmFitToOutPaperLayoutVeld);
  if (mode == 0) return 1;
  const int n = mode == 1 && layout >= 0 && layout <= 1 ? layout + 1 : mode == 2 && layout >= 0 && layout <= 3 ? layout + 3 : 0;
  if (!n) return 0;
  if (In(v.model, {10, 11, 12, 13, 14, 15, 16, 18, 19})) return 6 + 2 * n + (v.pub().dmOrientation != 1 ? 1 : 0);
  return n + 1;
}

int OrientationCode(const View& v, int nup) {
  if (v.pending(b::kOrientation)) return v.s.orientation;
  if (nup >= 8 && nup <= 19) return nup % 2 == 0 ? 1 : 2;
  const int o = v.pub().dmOrientation;
  return o == 1 || o == 2 ? o : 0;
}

int OffsetMode(const View& v) {
  if (v.pending(b::kOffsetCatch)) return v.s.offsetCatch;
  if (v.pending(b::kOutBin)) {
    const int c = v.s.outBin;
    if (In(c, {3, 6, 10, 24, 27, 30, 33})) return 2;
    if (In(c, {4, 7, 11, 25, 28, 31, 34})) return 3;
    return 1;
  }
  if (v.word(W95GetDmOffsetCatchVeld) == 0) return 1;
  return v.word(W95GetDmOffsetCatchTypeVeld) == 1 ? 2 : 3;
}

int OutBinCode(const View& v, int offsetMode) {
  if (v.pending(b::kOutBin)) return v.s.outBin;
  const VeldOptionFacts f = Win95VeldOptionFacts(v.dm, v.model);
  const int step = offsetMode == 2 ? 1 : offsetMode == 3 ? 2 : 0;
  const int bin = v.word(W95GetDmOutBinVeld);
  switch (bin) {
    case 1:
      if (step == 0) return f.sideSortTray ? 9 : M14to16(v.model) && f.stapleFinisher ? 26 : v.model <= 5 ? 2 : 5;
      return (f.sideSortTray ? 9 : v.model <= 5 ? 2 : 5) + step;
    case 2: return v.model >= 3 && v.model <= 5 ? 1 : 8;
    case 4: return 22;
    case 15: return v.model == 16 ? 29 : (v.model == 14 || v.model == 15) ? 35 : 23 + step;
    case 16: return 26 + step;
    case 17: return 29 + step;
    case 18: return 32 + step;
    case 19: return 35;
    default: break;
  }
  return bin >= 5 && bin <= 14 ? bin + 7 : 0;
}

int DuplexCode(const View& v) {
  return v.pending(b::kDuplex) ? v.s.duplex : Status(v.word(W95GetDmDuplexVeld), {{1, 1}, {2, 3}, {3, 2}});
}

namespace {
// A position field back to its LAND (private orientation 2) or PORT code.
int PositionCode(const View& v, BYTE* (*field)(void*), int positions) {
  const int p = v.word(field);
  if (p == 0) return 1;
  if (p < 1 || p > positions) return 0;
  return 2 * p + (v.word(W95GetDmOrientationVeld) == 2 ? 0 : 1);
}
}  // namespace

int StapleCode(const View& v) {
  return v.pending(b::kStaple) ? v.s.staple : PositionCode(v, W95GetDmStaplePositionVeld, 5);
}

int PunchCode(const View& v) {
  if (v.pending(b::kPunch)) return v.s.punch;
  return M14to16(v.model) ? PositionCode(v, W95GetDmPunchPositionVeld, 3) : 1;
}

int PrintUserNameCode(const View& v) {
  if (v.pending(b::kPrintUserName)) return v.s.printUserName;
  if (v.word(W95GetDmPrintUserNameVeld) == 0) return 1;
  const int kind = v.word(W95GetDmPrintUserNameTypeVeld);
  return kind == 0 ? 2 : kind == 1 ? 3 : 0;
}

int BindingMarginCode(const View& v) {
  if (v.pending(b::kBindingMargin)) return v.s.bindingMargin;
  return Status(v.word(W95GetDmBindingMarginVeld), {{0, 1}, {1, 10}, {2, 13}, {3, 11}, {4, 12}});
}

int AutoScaleCode(const View& v) {
  return v.pending(b::kAutoScale) ? v.s.autoScale : v.word(W95GetDmAutoScaleVeld) == 1 ? 1 : 3;
}

int ZoomCode(const View& v) {
  if (v.pending(b::kZoom)) return v.s.zoom;
  const int mode = v.word(W95GetDmZoomModeVeld);
  return mode == 1 ? 1 : mode == 0 ? 2 : mode;
}

namespace {

void Put(BYTE* record, size_t at, int value) {
  const int16_t v = static_cast<int16_t>(value);
  std::memcpy(record + at, &v, 2);
}
void PutText(BYTE* record, size_t at, size_t room, const std::string& text) {
  std::memset(record + at, 0, room);
  std::memcpy(record + at, text.data(), text.size() < room ? text.size() : room - 1);
}
// The pending code of a keyword without a Windows 95 field, else 0.
int PendingOnly(const View& v, ChangeBit bit, int code) { return v.pending(bit) ? code : 0; }

int FillStatus(LegacyPrinterHandle* handle, BYTE* r, bool form) {
  if (handle->logFlags & kLogTrace) LegacyDebugLine(handle->logFlags, "Win95GetStatus");
  if (!handle->entry || !handle->entry->settings || !handle->workDevmode) return 0;
  const View v{handle, handle->workDevmode, *AsLegacySettings(handle->entry->settings), LegacyOptionModel(handle->entry)};
  const LegacySettings& s = v.s;
  const int model = v.model;

  Put(r, 0, veldnt::PaperStatus(PaperSizeCode(v)));
  Put(r, 2, veldnt::PaperStatus(OutPaperCode(v)));
  Put(r, 4, v.word(W95GetDmZoomVeld));
  if (W95GetDmEnvelopeRotateVeld(v.dm))  // only the layouts that hold the field
    Put(r, 6, v.yesNo(b::kEnvelopeRotate, s.envelopeRotate, W95GetDmEnvelopeRotateVeld));
  const int nup = NupCode(v);
  Put(r, 10, OrientationCode(v, nup));
  Put(r, 14, In(model, {1, 2, 3, 4, 5, 6, 7, 9}) ? 2 : v.yesNo(b::kPageRotate, s.pageRotate, W95GetDmPageRotateVeld));
  Put(r, 16, nup);
  Put(r, 18, nup);
  Put(r, 20, DuplexCode(v));
  const int offset = OffsetMode(v);
  Put(r, 22, veldnt::OutBinStatus(OutBinCode(v, offset)));
  Put(r, 24, veldnt::PaperSourceStatus(v.pending(b::kPaperSource)
                                           ? s.paperSource
                                           : W95MapPaperSourceCodeVeld(v.pub().dmDefaultSource, model)));
  Put(r, 26, v.pub().dmCopies);
  Put(r, 28, PendingOnly(v, b::kCollate, s.collate));
  Put(r, 30, PendingOnly(v, b::kCollate, s.collate));
  Put(r, 32, offset);
  Put(r, 74, BindingMarginCode(v));
  Put(r, 78, v.pending(b::kBindingMarginFront) ? s.bindingWidthFront : v.word(W95GetDmBindingMarginFaceVeld));
  Put(r, 80, v.pending(b::kBindingMarginBack) ? s.bindingWidthBack : v.word(W95GetDmBindingMarginReverceVeld));
  Put(r, 86, AutoScaleCode(v));
  Put(r, 94, !form && In(model, {1, 2, 3, 4, 5, 17, 21, 22}) ? 0 : veldnt::PairStatus(StapleCode(v), veldnt::kLastStapleCode));
  Put(r, 96, !form && !M14to16(model) ? 0 : veldnt::PairStatus(PunchCode(v), veldnt::kLastPunchCode));
  if (form) Put(r, 214, v.yesNo(b::kImageEnhancement, s.imageEnhancement, W95GetDmImageEnhancementVeld));
  const int res = v.pending(b::kRes) ? s.res : v.pub().dmPrintQuality;
  Put(r, 216, Status(res, {{300, 2}, {400, 4}, {600, 3}}));
  Put(r, 218, PendingOnly(v, b::kUsuzumi, s.usuzumi));
  Put(r, 220, PendingOnly(v, b::kColorToBlack, s.colorToBlack));
  Put(r, 222, PendingOnly(v, b::kPageSave, s.pageSave));
  Put(r, 224, PendingOnly(v, b::kTonerSave, s.tonerSave));
  Put(r, 226, PendingOnly(v, b::kTtSubstitute, s.ttSubstitute));
  const int16_t create = v.yesNo(b::kFormCreate, s.formCreate, W95GetDmFormCreateVeld);
  const int16_t overlay = v.yesNo(b::kOverleyPrint, s.overleyPrint, W95GetDmOverlayPrintVeld);
  Put(r, 236, create);
  Put(r, 238, overlay);
  Put(r, 240, overlay);
  Put(r, 242, PendingOnly(v, b::kDocumentMonitor, s.documentMonitor));
  Put(r, 244, PrintUserNameCode(v));
  const int pos = v.pending(b::kUserNamePos) ? s.userNamePos : v.word(W95GetDmUserNamePosVeld) + 1;
  Put(r, 246, Status(pos, {{1, 1}, {2, 3}, {3, 2}, {4, 4}}));
  Put(r, 248, v.yesNo(b::kUserNameFont, s.userNameFont, W95GetDmUserNameFontVeld));
  Put(r, 250, PendingOnly(v, b::kUserNameSize, s.userNameSize));
  Put(r, 358, ZoomCode(v));

  size_t text = 360;
  if (form) {
    text = 388;
    Put(r, 360, PendingOnly(v, b::kGrayMode, s.grayMode));
    const bool fax = In(model, {9, 13, 20});
    Put(r, 362, v.pending(b::kCompMode)
                    ? s.compMode
                    : Status(v.word(W95GetDmCompModeVeld), {{0, 1}, {1, 2}, {2, fax ? 3 : 7}, {256, 6}, {32767, 4}}));
    Put(r, 364, 2);  // ClipVELD, ClipVELDQuality and Yohaku are not kept on this generation
    Put(r, 366, 7);
    Put(r, 368, 1);
    Put(r, 370, PendingOnly(v, b::kYohakuLeft, s.yohakuLeft));
    Put(r, 372, PendingOnly(v, b::kYohakuRight, s.yohakuRight));
    Put(r, 374, PendingOnly(v, b::kYohakuTop, s.yohakuTop));
    Put(r, 376, PendingOnly(v, b::kYohakuBottom, s.yohakuBottom));
    Put(r, 378, PendingOnly(v, b::kHoseiV, s.hoseiV));
    Put(r, 380, PendingOnly(v, b::kHoseiH, s.hoseiH));
    Put(r, 382, v.yesNo(b::kFormSpool, s.formSpool, W95GetDmFormSpoolVeld));
    Put(r, 384, v.yesNo(b::kFormWatcher, s.formWatcher, W95GetDmFormWatcherVeld));
    Put(r, 386, v.yesNo(b::kBlackness, s.blackness, W95GetDmBlacknessVeld));
  }
  PutText(r, text, 128,
          v.pending(b::kFormPath) ? std::string(s.formPath) : veldnt::DmText(W95GetDmFormPathVeld(v.dm), 128));
  const bool nameSet = v.pending(b::kFormName);
  PutText(r, text + 128, 16,
          nameSet && create == 1 ? std::string(s.formName) : veldnt::DmText(W95GetDmFormCreateNameVeld(v.dm), 9));
  PutText(r, text + 144, 16,
          nameSet && overlay == 1 ? std::string(s.formName) : veldnt::DmText(W95GetDmOverlayFormNameVeld(v.dm), 9));
  PutText(r, text + 472, 49, v.pending(b::kJobId) ? std::string(s.jobId) : std::string());
  return 1;
}

}  // namespace

}  // namespace veld95

int Win95GetStatusVeld(LegacyPrinterHandle* handle, PrintStatus* status) {
  return status ? veld95::FillStatus(handle, status->bytes, false) : 0;
}

int Win95GetFormStatusVeld(LegacyPrinterHandle* handle, BYTE* record) {
  return record ? veld95::FillStatus(handle, record, true) : 0;
}
