/*
 * Reports the current NT 4 settings as a record of 16-bit status words and fixed-size texts. For
 * most entries a pending value in the settings block wins over the device mode; the chosen value
 * is first brought to the setting's internal code and then, where the record numbers things
 * differently, mapped to a status. Some codes depend on others, so the n-up code is worked out
 * before the orientation and the offset mode before the output bin. One filler serves two record
 * shapes, the form record having extra words in front of its texts.
 */
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/win/path.h"
#include "settingslib/common/text_fields.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/veld/legacy_settings.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld/veld_setters.h"
#include "settingslib/legacy/veld/veld_effective.h"
#include "settingslib/legacy/veld/veld_status.h"

namespace veldnt {

namespace {
bool In(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (x == v) return true;
  return false;
}

}  // namespace

// Reads a device-mode field of 1, 2 or 4 bytes; an absent field gives 0. One byte is read
// unsigned, the wider ones signed, and a width other than 1 or 4 is taken as 2.
int Read(const BYTE* field, int width) {
  if (!field) return 0;
  if (width == 1) return *field;
  if (width == 4) {
    int32_t v;
    std::memcpy(&v, field, 4);
    return v;
  }
  int16_t v;
  std::memcpy(&v, field, 2);
  return v;
}

// A lookup in (code, status) pairs; a code not listed gives 0.
int16_t Status(int code, std::initializer_list<std::pair<int, int>> pairs) {
  // The first matching pair wins, so a code should be listed once.
  for (const auto& p : pairs)
    if (p.first == code) return static_cast<int16_t>(p.second);
  return 0;
}
int16_t PaperStatus(int code) {
  // Codes 19 to 23 are one above their status, 19 giving 18 and 23 giving 22; the others follow no
  // formula and are listed.
  if (code >= 19 && code <= 23) return static_cast<int16_t>(code - 1);
  return Status(code, {{1, 1}, {2, 2}, {3, 4}, {4, 6}, {5, 3}, {6, 5}, {7, 7}, {8, 9}, {9, 10}, {10, 11}, {11, 12},
                       {12, 23}, {13, 24}, {14, 14}, {15, 25}, {16, 26}, {17, 27}, {18, 28}, {24, 37}, {25, 58},
                       {26, 59}});
}
// Codes that differ only in offset mode share a status: 5, 6 and 7 all give 1.
int16_t OutBinStatus(int c) {
  if (c == 1) return 13;
  if (c >= 2 && c <= 4) return 14;
  if (c >= 5 && c <= 7) return 1;
  if (c == 8) return 15;
  if (c >= 9 && c <= 11) return 16;
  // Ten consecutive bins shift down by ten: 12 gives 2 and 21 gives 11.
  if (c >= 12 && c <= 21) return static_cast<int16_t>(c - 10);
  if (c == 22) return 17;
  // Four trays with three offset variants each. Integer division folds them together: 23, 24 and
  // 25 give 18, and 32, 33 and 34 give 21.
  if (c >= 23 && c <= 34) return static_cast<int16_t>(18 + (c - 23) / 3);
  return c == 35 ? 22 : 0;
}
int16_t PaperSourceStatus(int c) {
  return Status(c, {{1, 1}, {2, 12}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 9}, {8, 10}, {9, 11}, {10, 6}, {11, 8}});
}
// Staple and punch: none 1, then one status per LAND/PORT pair up to the list's last code.
int16_t PairStatus(int c, int last) { return c == 1 ? 1 : c >= 2 && c <= last ? static_cast<int16_t>(c / 2 + 1) : 0; }

// Codes 15 to 26 index this table in order. FormPosition looks the texts up among the spooler's
// form names, so they must stay exactly as the spooler has them, half-width characters included.
const char16_t* FormPaperName(int code) {
  static const char16_t* const kForms[] = {u"封筒 COM10", u"封筒 Monarch", u"封筒 C5", u"封筒 DL",
                                           u"ﾕｰｻﾞ定義用紙1", u"ﾕｰｻﾞ定義用紙2", u"ﾕｰｻﾞ定義用紙3", u"ﾕｰｻﾞ定義用紙4",
                                           u"ﾕｰｻﾞ定義用紙5", u"長尺紙", u"10x11", u"11x15"};
  return code >= 15 && code <= 26 ? kForms[code - 15] : nullptr;
}

// Gives the one-based place of a form in the printer's form list. A form at index 4 gives 5, and a
// name not found among 10 forms gives 11. If the printer cannot be opened or the list cannot be
// read, the result is 1.
int FormPosition(const char* printerName, const char16_t* form) {
  HANDLE printer = nullptr;
  if (!OpenPrinterA(const_cast<char*>(printerName), &printer, nullptr)) return 1;
  DWORD needed = 0, count = 0;
  // The first call has no buffer and only asks for the size; the second fills the buffer.
  EnumFormsA(printer, 1, nullptr, 0, &needed, &count);
  std::vector<BYTE> buffer(needed ? needed : 1);
  const bool listed = EnumFormsA(printer, 1, buffer.data(), needed, &needed, &count) != 0;
  // The handle can be closed before the names are compared, because EnumForms puts the strings in
  // the caller's buffer along with the structures.
  ClosePrinter(printer);
  if (!listed) count = 0;
  const auto* forms = reinterpret_cast<const FORM_INFO_1A*>(buffer.data());
  const std::string name = plat::Utf16ToAnsi(form);
  for (DWORD i = 0; i < count; ++i)
    if (forms[i].pName && plat::CompareNoCase(forms[i].pName, name) == 0) return static_cast<int>(i) + 1;
  return static_cast<int>(count) + 1;
}

// The paper size of a spooler form: the first of codes 15-26 whose form stands at that position.
int FormPaperCode(const NtView& v, int paperSize) {
  // Each pass opens the printer and lists its forms again, up to twelve times. PaperSizeCode
  // therefore comes here only when the fixed size map has no answer.
  for (int code = 15; code <= 26; ++code)
    if (FormPosition(v.h->printerName, FormPaperName(code)) == paperSize) return code;
  return 0;
}

// A pending code wins, then the fixed map of paper sizes, then the search through the spooler's
// forms. The result is 0 when none of them knows the size.
int PaperSizeCode(const NtView& v) {
  if (v.pending(veldbits::kPaperSize)) return v.s.paperSize;
  int code = NT40MapOutPaperCode2Veld(v.pub().dmPaperSize);
  return code ? code : FormPaperCode(v, v.pub().dmPaperSize);
}

int OutPaperCode(const NtView& v) {
  if (v.pending(veldbits::kOutPaper)) return v.s.outPaper;
  const int raw = Read(NT40GetDmOutPaperVeld(v.dm), 2);
  // A stored 0 means the same as the paper size and has its own code, 1, so it must not go through
  // the map.
  return raw == 0 ? 1 : NT40MapOutPaperCodeVeld(raw);
}

// Two pending settings can supply this code, and kNup is asked first. Otherwise it is built from
// the stored layout byte: 0 gives 1, and a byte above 6 gives 0.
int NupCode(const NtView& v) {
  if (v.pending(veldbits::kNup)) return v.s.nup;
  if (v.pending(veldbits::kFitToOutPaper)) return v.s.nupCode;
  const int b = Read(NT40GetDmFitToOutPaperAt0x80Veld(v.dm), 1);
  if (b == 0) return 1;
  if (b < 1 || b > 6) return 0;
  // These models have a code per orientation, even for portrait and odd for the rest: byte 1 gives
  // 8 or 9, and byte 6 gives 18 or 19. Other models get 2 to 7 without orientation.
  if (In(v.model, {10, 11, 12, 13, 14, 15, 16, 18, 19})) return 6 + 2 * b + (v.pub().dmOrientation != 1 ? 1 : 0);
  return b <= 5 ? b + 1 : 7;
}

int OrientationCode(const NtView& v, int nup) {
  if (v.pending(veldbits::kOrientation)) return v.s.orientation;
  // Codes 8 to 19 already contain the orientation, so it is taken from their parity to keep the
  // two entries consistent: 8 gives 1 and 9 gives 2.
  if (nup >= 8 && nup <= 19) return nup % 2 == 0 ? 1 : 2;
  const int o = v.pub().dmOrientation;
  return o == 1 || o == 2 ? o : 0;
}

// The offset-catch mode: 1 none, 2 per job, 3 per set.
int OffsetMode(const NtView& v) {
  if (v.pending(veldbits::kOffsetCatch)) return v.s.offsetCatch;
  // A pending bin code implies its offset mode: 24 means per job, 25 per set, and 23 falls through
  // to none.
  if (v.pending(veldbits::kOutBin)) {
    const int c = v.s.outBin;
    if (In(c, {3, 6, 10, 24, 27, 30, 33})) return 2;
    if (In(c, {4, 7, 11, 25, 28, 31, 34})) return 3;
    return 1;
  }
  // The device mode numbers the two modes the other way round: stored 1 is per set (3) and stored
  // 2 is per job (2).
  return Status(Read(NT40GetDmOffsetCatchVeld(v.dm), 2), {{0, 1}, {1, 3}, {2, 2}});
}

// Turns the stored bin byte back into a bin code. The byte alone is not enough for several trays,
// so the model, the installed options and the offset mode settle the rest; the caller must work
// out offsetMode first.
int OutBinCode(const NtView& v, int offsetMode) {
  if (v.pending(veldbits::kOutBin)) return v.s.outBin;
  const VeldOptionFacts f = NT40VeldOptionFacts(
      reinterpret_cast<VeldDeviceOptionsNt*>(v.h->entry->optionBlock), v.model, true);
  const bool m14to16 = v.model >= 14 && v.model <= 16;
  const int b = Read(NT40GetDmOutBinAt0x7AVeld(v.dm), 1);
  auto variant = [&](int base) { return NT40CheckPaperSourceOptionVeld(base, offsetMode); };
  switch (b) {
    case 0: {
      // The order decides: a stapling finisher on models 14 to 16 comes first, then the side sort
      // tray, then the model number. Model 4 without a side sort tray gets base 2, model 8 without
      // one gets 5.
      const int base = m14to16 && f.stapleFinisher ? 26 : f.sideSortTray ? 9 : v.model <= 5 ? 2 : 5;
      return variant(base);
    }
    // Bytes 1 and 2 already fix the offset: 4, 7 and 11 are the per-set codes in OffsetMode, and
    // 3, 6 and 10 the per-job ones. That is why they skip variant.
    case 1: return f.sideSortTray ? 11 : v.model <= 5 ? 4 : 7;
    case 2: return f.sideSortTray ? 10 : v.model <= 5 ? 3 : 6;
    case 3: return v.model >= 3 && v.model <= 5 ? 1 : 8;
    case 4: return 22;
    case 15: return v.model == 16 ? 29 : (v.model == 14 || v.model == 15) ? 35 : variant(23);
    case 16: return variant(26);
    case 17: return variant(29);
    case 18: return variant(32);
    default: break;
  }
  if (b >= 5 && b <= 14) return b + 7;
  // Two runs of four cover the same trays. Bytes 19 to 22 give the per-set codes 25, 28, 31 and
  // 34; bytes 23 to 26 give the per-job codes 24, 27, 30 and 33.
  if (b >= 19 && b <= 22) return 25 + 3 * (b - 19);
  if (b >= 23 && b <= 26) return 24 + 3 * (b - 23);
  return 0;
}

// Staple and punch positions back to their LAND or PORT codes.
int PositionCode(const NtView& v, BYTE* (*field)(void*), int positions) {
  const int p = Read(field(v.dm), 2);
  if (p == 0) return 1;
  if (p < 1 || p > positions) return 0;
  // Position 3 gives 6 in landscape and 7 otherwise. PairStatus halves both to 3 and adds one, so
  // they report the same status, 4.
  return 2 * p + (v.landscapeBit() ? 0 : 1);
}

// Record entries are 16 bits wide at a byte offset, so a larger value is cut to its low 16 bits.
void Put(BYTE* record, size_t at, int value) {
  const int16_t v = static_cast<int16_t>(value);
  std::memcpy(record + at, &v, 2);
}
// Clears the whole field first, then copies at most room - 1 bytes, so the text always ends in a
// zero: a 16-byte field holds up to 15 characters.
void PutText(BYTE* record, size_t at, size_t room, const std::string& text) {
  std::memset(record + at, 0, room);
  std::memcpy(record + at, text.data(), text.size() < room ? text.size() : room - 1);
}
// The length is capped at the field size because a full field may have no terminator.
std::string DmText(const BYTE* field, size_t room) {
  return field ? std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), room))
               : std::string();
}
// The device mode's wide form name (8 characters) as ANSI, cut to 9 bytes at a whole character.
std::string WideFormName(const BYTE* field) { return field ? textfield::WideAsAnsi(field, 8, 9) : std::string(); }

// Fills the status record, or the form record when form is true. It returns 0 before writing
// anything if the settings or the working device mode are absent. Offsets that are not written
// keep what the caller's buffer held, and handle itself must not be null.
int NT40FillStatus(LegacyPrinterHandle* handle, BYTE* r, bool form) {
  if (handle->logFlags & kLogTrace) LegacyDebugLine(handle->logFlags, "NT40GetStatusVeld");
  if (!handle->entry || !handle->entry->settings || !handle->workDevmode) return 0;
  NtView v{handle, handle->workDevmode, *AsLegacySettings(handle->entry->settings), LegacyOptionModel(handle->entry)};
  const int model = v.model;
  namespace b = veldbits;

  Put(r, 0, PaperStatus(PaperSizeCode(v)));
  Put(r, 2, PaperStatus(OutPaperCode(v)));
  Put(r, 4, NT40GetDmField0x2C0ValueVeld(v.dm));
  Put(r, 6, v.yesNo(b::kEnvelopeRotate, v.s.envelopeRotate, 0x10000000));
  // Worked out before the orientation, which may have to be read from it.
  const int nup = NupCode(v);
  Put(r, 10, OrientationCode(v, nup));
  // The listed models report 2 here even if a page rotation is pending.
  Put(r, 14, In(model, {1, 2, 3, 4, 5, 6, 7, 9}) ? 2 : v.yesNo(b::kPageRotate, v.s.pageRotate, 0x800));
  Put(r, 16, nup);
  Put(r, 18, nup);
  Put(r, 20, v.pending(b::kDuplex) ? v.s.duplex : Status(Read(NT40GetDmDuplexVeld(v.dm), 1), {{0, 1}, {1, 2}, {2, 3}}));
  // Needed before the output bin, since OutBinCode picks the tray variant by it.
  const int offset = OffsetMode(v);
  Put(r, 22, OutBinStatus(OutBinCode(v, offset)));
  Put(r, 24, PaperSourceStatus(v.pending(b::kPaperSource) ? v.s.paperSource
                                                           : NT40MapPaperSourceCodeVeld(v.pub().dmDefaultSource, model)));
  Put(r, 26, v.pub().dmCopies);
  // Either of the two flags is enough for 1.
  const int16_t collate = v.pending(b::kCollate) ? v.s.collate : ((v.flags() & (0x40u | 0x20000000u)) ? 1 : 2);
  Put(r, 28, collate);
  Put(r, 30, collate);
  Put(r, 32, offset);
  Put(r, 74, v.pending(b::kBindingMargin)
                 ? v.s.bindingMargin
                 : Status(Read(NT40GetDmBindingMarginVeld(v.dm), 2), {{0, 1}, {1, 10}, {2, 13}, {3, 11}, {4, 12}}));
  Put(r, 78, v.pending(b::kBindingMarginFront) ? v.s.bindingWidthFront : Read(NT40GetDmBindingMarginPlaceAt0x88Veld(v.dm), 2));
  Put(r, 80, v.pending(b::kBindingMarginBack) ? v.s.bindingWidthBack : Read(NT40GetDmBindingMarginPlaceAt0x8AVeld(v.dm), 2));
  Put(r, 86, v.pending(b::kAutoScale) ? v.s.autoScale : ((v.flags() & 0x2) ? 1 : 3));
  const int staple = v.pending(b::kStaple) ? v.s.staple : PositionCode(v, NT40GetDmStaplePositionVeld, 5);
  // In the plain status record 0 marks models without this feature; the form record reports the
  // value for them too. Punch below follows the same rule.
  Put(r, 94, !form && In(model, {1, 2, 3, 4, 5, 17, 21, 22}) ? 0 : PairStatus(staple, kLastStapleCode));
  const int punch = v.pending(b::kPunch) ? v.s.punch
                                          : (model >= 14 && model <= 16 ? PositionCode(v, NT40GetDmPunchPositionVeld, 3) : 1);
  Put(r, 96, !form && !(model >= 14 && model <= 16) ? 0 : PairStatus(punch, kLastPunchCode));
  if (form) Put(r, 214, v.yesNo(b::kImageEnhancement, v.s.imageEnhancement, 0x10));
  const int res = v.pending(b::kRes) ? v.s.res : v.pub().dmPrintQuality;
  // Only 300, 400 and 600 have a status; another resolution reports 0.
  Put(r, 216, Status(res, {{300, 2}, {400, 4}, {600, 3}}));
  Put(r, 218, v.yesNo(b::kUsuzumi, v.s.usuzumi, 0x4));
  Put(r, 220, v.yesNo(b::kColorToBlack, v.s.colorToBlack, 0x8000));
  Put(r, 222, v.yesNo(b::kPageSave, v.s.pageSave, 0x10000));
  Put(r, 224, v.yesNo(b::kTonerSave, v.s.tonerSave, 0x80000));
  // The 0x80 flag is tested first, so it decides when both flags are set.
  Put(r, 226, v.pending(b::kTtSubstitute) ? v.s.ttSubstitute : (v.flags() & 0x80) ? 2 : (v.flags() & 0x100) ? 4 : 3);
  // One stored word holds both form settings, so the device mode can report creation or overlay as
  // on, but not both; pending values can.
  const int mode = Read(NT40GetDmField0xB4Veld(v.dm), 2);
  const int16_t create = v.pending(b::kFormCreate) ? v.s.formCreate : (mode == 1 ? 1 : 2);
  const int16_t overlay = v.pending(b::kOverleyPrint) ? v.s.overleyPrint : (mode == 2 ? 1 : 2);
  Put(r, 236, create);
  Put(r, 238, overlay);
  Put(r, 240, overlay);
  Put(r, 242, v.yesNo(b::kDocumentMonitor, v.s.documentMonitor, 0x4000));
  const int kind = Read(NT40GetDmPrintUserNameAt0x3BDVeld(v.dm), 1);
  // The flag says whether the name is printed at all, and kind counts only when it is set: flag
  // clear gives 1, kind 0 gives 2, kind 1 gives 3.
  Put(r, 244, v.pending(b::kPrintUserName) ? v.s.printUserName : !(v.flags() & 0x800000) ? 1 : kind == 0 ? 2 : kind == 1 ? 3 : 0);
  // The stored position counts from 0 and the code from 1. The record swaps the middle two, so
  // stored 1 becomes code 2 and status 3.
  const int pos = v.pending(b::kUserNamePos) ? v.s.userNamePos : Read(NT40GetDmPrintUserNamePosVeld(v.dm), 1) + 1;
  Put(r, 246, Status(pos, {{1, 1}, {2, 3}, {3, 2}, {4, 4}}));
  // Font and size share one word: 0x400A means font 1 and size 10.
  const int fontSize = Read(NT40GetDmPrintUserNameFontSizeVeld(v.dm), 2);
  const int16_t font = v.pending(b::kUserNameFont) ? v.s.userNameFont : ((fontSize & 0x4000) ? 1 : 2);
  Put(r, 248, font);
  Put(r, 250, v.pending(b::kUserNameSize) ? v.s.userNameSize : fontSize & ~0x4000);  // the bit is the font's
  const int layoutMode = Read(NT40GetDmFitToOutPaperAt0x7CVeld(v.dm), 1);
  Put(r, 358, v.pending(b::kZoom) ? v.s.zoom : layoutMode == 3 ? 1 : layoutMode == 0 ? 2 : layoutMode);

  // The texts start right after the last word. The form record's extra words fill 360 to 387, so
  // its texts begin at 388. The job ID, 49 bytes at text + 472, comes last, so the buffer needs at
  // least 881 bytes for the plain record and 909 for the form record.
  size_t text = 360;
  if (form) {
    text = 388;
    Put(r, 360, v.pending(b::kGrayMode) ? v.s.grayMode : Status(Read(NT40GetDmGrayModeVeld(v.dm), 2), {{0, 256}, {1, 72}, {2, 32}}));
    Put(r, 362, v.pending(b::kCompMode) ? v.s.compMode : Read(NT40GetDmCompModeVeld(v.dm), 1) + 1);
    Put(r, 364, v.yesNo(b::kClipVeld, v.s.clipVeld, 0x2000));
    Put(r, 366, v.pending(b::kClipVeldQuality) ? v.s.clipVeldQuality : Read(NT40GetDmField0x8FVeld(v.dm), 1));
    Put(r, 368, v.yesNo(b::kYohaku, v.s.yohaku, 0x40000));
    Put(r, 370, v.pending(b::kYohakuLeft) ? v.s.yohakuLeft : Read(NT40GetDmField0x2CCVeld(v.dm), 2));
    Put(r, 372, v.pending(b::kYohakuRight) ? v.s.yohakuRight : Read(NT40GetDmField0x2D0Veld(v.dm), 2));
    Put(r, 374, v.pending(b::kYohakuTop) ? v.s.yohakuTop : Read(NT40GetDmField0x2D2Veld(v.dm), 2));
    Put(r, 376, v.pending(b::kYohakuBottom) ? v.s.yohakuBottom : Read(NT40GetDmField0x2CEVeld(v.dm), 2));
    Put(r, 378, v.pending(b::kHoseiV) ? v.s.hoseiV : Read(NT40GetDmField0x3C0Veld(v.dm), 2));
    Put(r, 380, v.pending(b::kHoseiH) ? v.s.hoseiH : Read(NT40GetDmField0x3C2Veld(v.dm), 2));
    Put(r, 382, v.pending(b::kFormSpool) ? v.s.formSpool : (Read(NT40GetDmFormSpoolVeld(v.dm), 2) == 1 ? 1 : 2));
    Put(r, 384, v.pending(b::kFormWatcher) ? v.s.formWatcher : (Read(NT40GetDmFormWatcherVeld(v.dm), 2) == 1 ? 1 : 2));
    Put(r, 386, v.yesNo(b::kBlackness, v.s.blackness, 0x4000000));
  }
  PutText(r, text, 128, v.pending(b::kFormPath) ? std::string(v.s.formPath) : DmText(NT40GetDmField0xC6Veld(v.dm), 128));
  const std::string dmName = WideFormName(NT40GetDmField0xA2Veld(v.dm));
  const bool nameSet = v.pending(b::kFormName);
  // One pending name serves two slots, and the form switches decide which gets it. With create 1
  // and overlay 2 only the first takes it and the second keeps the device mode's name; with both
  // at 1, or both at 2, the two slots carry it.
  PutText(r, text + 128, 16, nameSet && (create == 1 || overlay == 2) ? std::string(v.s.formName) : dmName);
  PutText(r, text + 144, 16, nameSet && (overlay == 1 || create == 2) ? std::string(v.s.formName) : dmName);
  PutText(r, text + 472, 49, v.pending(b::kJobId) ? std::string(v.s.jobId) : DmText(NT40GetDmField0x28EVeld(v.dm), 49));
  return 1;
}

}  // namespace veldnt

using namespace veldnt;

// A null status gives 0; otherwise the result is the filler's. The form entry point below does the
// same with the longer record.
int NT40GetStatusVeld(LegacyPrinterHandle* handle, PrintStatus* status) {
  return status ? NT40FillStatus(handle, status->bytes, false) : 0;
}

int NT40GetFormStatusVeld(LegacyPrinterHandle* handle, BYTE* record) {
  return record ? NT40FillStatus(handle, record, true) : 0;
}
