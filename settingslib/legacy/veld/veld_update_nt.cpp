/*
 * Applies the pending changes of a settings record to a printer's working devmode, after testing
 * them against the printer model, its options and the other settings in force. The update routine
 * first takes a snapshot of effective values, then goes through the change bits in a fixed order,
 * usually a check against the snapshot followed by a setter that encodes the value. Setters write
 * straight into the devmode, so groups written before a refusal stay there. Some groups share a
 * byte or flag, and then the later one decides. A refusal either clears the record or keeps it for
 * another attempt, while a completed run clears it.
 */
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/win/errors.h"
#include "platform/win/path.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/legacy_services.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/veld/veld_checks.h"
#include "settingslib/legacy/veld/veld_effective.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld/veld_update.h"
#include "settingslib/legacy/veld_fax.h"

using namespace veldnt;
using namespace veldchk;
namespace b = veldbits;

namespace {


// Copies bytes instead of assigning through a cast pointer, because driver fields need not be
// aligned for T. A null field is skipped, so an accessor's result can be passed in directly. T
// sets the width written, which is why callers spell out BYTE, int16_t or uint32_t.
template <class T>
void Put(BYTE* field, T value) {
  if (field) std::memcpy(field, &value, sizeof value);
}
uint32_t Flags(BYTE* dm) { return static_cast<uint32_t>(Read(NT40GetDmOutBinAt0x70Veld(dm), 4)); }
// Read-modify-write on the 32-bit flag word: bits outside the mask keep their state, so settings
// that share the word can be written one after another.
void SetFlag(BYTE* dm, uint32_t mask, bool on) {
  BYTE* f = NT40GetDmOutBinAt0x70Veld(dm);
  if (!f) return;
  uint32_t v = Flags(dm);
  Put<uint32_t>(f, on ? v | mask : v & ~mask);
}
// The buffer starts with the public DEVMODEA, and the driver's own fields are reached through the
// NT40GetDm accessors. Several settings live in both parts and must be written to both.
DEVMODEA& Pub(BYTE* dm) { return *reinterpret_cast<DEVMODEA*>(dm); }

// Returns 0 so that a setter can report and leave in one statement. The update routine does not
// test the results of its value setters, so an unknown code leaves its field as it was and the
// remaining groups still run.
int UnknownValue(DWORD flags, const char16_t* keyword) {
  ReportWarningText(flags, std::u16string(keyword) + u":Unknown Parameter", u"");
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

// ---- effective values and facts ----



Eff Effective(LegacyPrinterHandle* h, const LegacySettings& s) {
  // For most values a pending change wins over what the devmode holds. The checks therefore judge
  // the combination the record asks for, even where two settings that depend on each other both
  // change in one update.
  Eff e;
  BYTE* dm = h->workDevmode;
  const auto* block = reinterpret_cast<VeldDeviceOptionsNt*>(h->entry->optionBlock);
  NtView v{h, dm, s, LegacyOptionModel(h->entry)};
  e.model = v.model;
  e.layout = NT40GetDmLayoutVeld();
  e.pd = block->printerData;
  e.pdSize = block->printerDataSize;
  // Without printer data this yields 1, a value that none of the tests below look for, so the
  // optional source and the staple finisher both count as absent. The tray configuration falls
  // back to 0 for the same reason.
  auto pd = [&](BYTE* (*f)(void*)) { return e.pd ? Read(VeldPdField(block, f, 2), 2) : 1; };
  e.trayConfig = e.pd ? Read(VeldPdField(block, NT40GetPdTrayConfigVeld, 2), 2) : 0;
  const int m = e.model, n = e.trayConfig;
  // Whether the extended tray set is fitted depends on model and configuration together: model 8
  // needs configuration 2, model 6 needs 3, and model 17 accepts 2 or 4. Model 16 also qualifies
  // with configuration 0 if its paper source field reads 0.
  e.extended = (In(m, {8, 12, 19}) && n == 2) || (In(m, {6, 7, 10, 11, 18}) && n == 3) ||
               (M14to16(m) && (n != 0 || (m == 16 && pd(NT40GetPdPaperSourceAt0xFAVeld) == 0))) ||
               (In(m, {17, 22}) && (n == 2 || n == 4));
  e.stapleFinisher = M14to16(m) ? pd(NT40GetPdOutBinAt0x74Veld) == 4 : pd(NT40GetPdOutBinAt0xACVeld) == 0;
  e.source = Fax(m) ? 1 : v.pending(b::kPaperSource) ? s.paperSource : NT40MapPaperSourceCodeVeld(Pub(dm).dmDefaultSource, m);
  e.size = PaperSizeCode(v);
  e.outPaper = OutPaperCode(v);
  // The private byte counts from 0 and the setting codes from 1, so a stored 2 becomes code 3. The
  // duplex step of the update writes the reverse.
  e.duplex = v.pending(b::kDuplex) ? s.duplex : Read(NT40GetDmDuplexVeld(dm), 1) + 1;
  e.nup = NupCode(v);
  e.staple = v.pending(b::kStaple) ? s.staple : PositionCode(v, NT40GetDmStaplePositionVeld, 5);
  e.punch = v.pending(b::kPunch) ? s.punch : M14to16(m) ? PositionCode(v, NT40GetDmPunchPositionVeld, 3) : 1;
  // Must come before the output bin, whose code is worked out from the bin and the offset mode
  // together.
  e.offset = OffsetMode(v);
  e.outBin = OutBinCode(v, e.offset);
  e.collate = v.pending(b::kCollate) ? s.collate : ((v.flags() & (0x40u | 0x20000000u)) ? 1 : 2);
  e.docMon = v.yesNo(b::kDocumentMonitor, s.documentMonitor, 0x4000);
  const int mode = Read(NT40GetDmField0xB4Veld(dm), 2);
  e.formCreate = v.pending(b::kFormCreate) ? s.formCreate : (mode == 1 ? 1 : 2);
  const int kind = Read(NT40GetDmPrintUserNameAt0x3BDVeld(dm), 1);
  // Two stored fields make one code: a clear flag gives 1 whatever the byte holds, a set flag with
  // byte 0 gives 2, and a set flag with another byte gives 3.
  e.printUserName = v.pending(b::kPrintUserName) ? s.printUserName : !(v.flags() & 0x800000) ? 1 : kind == 0 ? 2 : 3;
  // Indexed by the stored position, so position 2 gives code 13. It is the inverse of kPositions
  // in the update routine, and the two must change together. A position outside 0 to 4 gives 0,
  // which matches no code.
  static const int kMargins[] = {1, 10, 13, 11, 12};
  const int position = Read(NT40GetDmBindingMarginVeld(dm), 2);
  e.bindingMargin = v.pending(b::kBindingMargin) ? s.bindingMargin : position >= 0 && position <= 4 ? kMargins[position] : 0;
  e.orientation = OrientationCode(v, e.nup);
  e.sendStyle = v.pending(b::kFaxSendStyle) ? s.faxSendStyle : ((v.flags() & 0x200000) ? 1 : 2);
  e.autoScale = v.pending(b::kAutoScale) ? s.autoScale : ((v.flags() & 0x2) ? 1 : 3);
  const int layoutMode = Read(NT40GetDmFitToOutPaperAt0x7CVeld(dm), 1);
  // Mode 3 reads back as zoom code 1 and mode 0 as code 2; other modes pass through unchanged.
  e.zoom = v.pending(b::kZoom) ? s.zoom : layoutMode == 3 ? 1 : layoutMode == 0 ? 2 : layoutMode;
  return e;
}

// ---- value setters ----

int SetPaperSourceValue(BYTE* dm, const Eff& e, int code, DWORD f) {
  const int m = e.model;
  int source = 0, byte = 0;
  // Takes the public source number and the private byte for the same model, so that the two
  // descriptions of the tray stay in step.
  auto pair = [&](WORD (*src)(int), WORD (*priv)(int)) {
    source = src(m);
    byte = priv(m);
  };
  switch (code) {
    case 1: source = 7, byte = 0; break;
    case 2: source = 4, byte = 1; break;
    // From here on the same code can mean different trays depending on what is fitted. On model
    // 17, code 4 takes the 12/04 pair with tray configuration 2 and the 11/03 pair otherwise,
    // while code 5 takes 17/06 with configuration 4 and 16/05 otherwise.
    case 3:
      if ((m == 14 || m == 15) && e.extended) pair(NT40GetPaperSourceCode10Veld, NT40GetPaperSourceCode02Veld);
      else pair(NT40GetPaperSourceCode09Veld, NT40GetPaperSourceCode01Veld);
      break;
    case 4:
      if (In(m, {17, 22}) && e.trayConfig == 2) pair(NT40GetPaperSourceCode12Veld, NT40GetPaperSourceCode04Veld);
      else pair(NT40GetPaperSourceCode11Veld, NT40GetPaperSourceCode03Veld);
      break;
    case 5:
      if ((In(m, {17, 22}) && e.trayConfig == 4) || (!In(m, {14, 15, 16, 17, 21, 22}) && e.extended))
        pair(NT40GetPaperSourceCode17Veld, NT40GetPaperSourceCode06Veld);
      else pair(NT40GetPaperSourceCode16Veld, NT40GetPaperSourceCode05Veld);
      break;
    case 6:
      if (!M14to16(m) && e.extended) pair(NT40GetPaperSourceCode19Veld, NT40GetPaperSourceCode08Veld);
      else pair(NT40GetPaperSourceCode18Veld, NT40GetPaperSourceCode07Veld);
      break;
    case 7: pair(NT40GetPaperSourceCode13Veld, NT40GetPaperSourceCode22Veld); break;
    case 8: pair(NT40GetPaperSourceCode14Veld, NT40GetPaperSourceCode23Veld); break;
    case 9: pair(NT40GetPaperSourceCode15Veld, NT40GetPaperSourceCode24Veld); break;
    case 10: pair(NT40GetPaperSourceCode20Veld, NT40GetPaperSourceCode25Veld); break;
    case 11: pair(NT40GetPaperSourceCode21Veld, NT40GetPaperSourceCode26Veld); break;
    default: return UnknownValue(f, u"PaperSource");
  }
  // Reached with a known code only, so an unknown one leaves both the public and the private field
  // untouched.
  Pub(dm).dmDefaultSource = static_cast<SHORT>(source);
  Put<BYTE>(NT40GetDmPaperSourceAt0x78Veld(dm), static_cast<BYTE>(byte));
  return 1;
}

// The output-bin byte and offset byte of an OutBin code; false for a code outside the table.
bool OutBinBytes(int code, int model, int* bin, int* offset) {
  *offset = 0;
  const bool m14to16 = M14to16(model);
  switch (code) {
    case 1: case 8: *bin = 3; return true;
    case 2: case 5: case 9: *bin = 0; return true;
    case 22: *bin = 4; return true;
    case 23: case 35: *bin = 15; return true;
    case 32: *bin = 18; return true;
    case 26: *bin = m14to16 ? 0 : 16; return true;
    case 29: *bin = model == 16 ? 15 : 17; return true;
    default: break;
  }
  // A straight run of bins: code 12 gives byte 5 and code 21 gives byte 14.
  if (code >= 12 && code <= 21) {
    *bin = code - 7;
    return true;
  }
  struct Variant {
    int code, choice, offset;
  };
  // Codes that combine a bin with an offset type. The second column is a choice number that is
  // turned into a bin byte per model, not the byte itself. Codes 4, 7 and 11 share choice 1 with
  // offset 1; code 7 on the M14to16 models takes bin 0 instead but keeps offset 1.
  static const Variant kVariants[] = {{4, 1, 1},  {7, 1, 1},  {11, 1, 1}, {25, 19, 1}, {28, 20, 1}, {31, 21, 1},
                                      {34, 22, 1}, {3, 2, 2},  {6, 2, 2},  {10, 2, 2},  {24, 23, 2}, {27, 24, 2},
                                      {30, 25, 2}, {33, 26, 2}};
  for (const Variant& v : kVariants) {
    if (v.code != code) continue;
    *bin = (code == 7 && m14to16) ? 0 : NT40GetOutBinCodeVeld(v.choice, model);
    *offset = v.offset;
    return true;
  }
  return false;
}

// With withOffset set, the offset type is written even when it is 0, so choosing a plain bin also
// clears an earlier offset. Without it the offset from the table is dropped and the stored one
// survives.
int SetOutBinValue(BYTE* dm, int code, int model, DWORD f, bool withOffset) {
  int bin = 0, offset = 0;
  if (!OutBinBytes(code, model, &bin, &offset)) return UnknownValue(f, withOffset ? u"OutBin" : u"OutBinEX");
  Put<BYTE>(NT40GetDmOutBinAt0x7AVeld(dm), static_cast<BYTE>(bin));
  if (withOffset) NT40SetOffsetCatchTypeVeld(dm, static_cast<uint16_t>(offset));
  return 1;
}

// Changes the private layout flag and leaves dmOrientation alone; callers that change the real
// orientation write that field themselves.
void SetLandscape(BYTE* dm, bool on) { SetFlag(dm, NT40GetLayoutFlagWordVeld(), on); }

// Serves both the fit-to-paper and the N-up change, which use the same codes and fields. Codes 1
// to 7 name a layout and take the landscape flag from the orientation passed in. Codes 8 to 19
// name layout and orientation together.
int SetFitToOutPaperValue(BYTE* dm, int code, int orientation, DWORD f) {
  BYTE* layoutByte = NT40GetDmFitToOutPaperAt0x80Veld(dm);
  BYTE* layoutMode = NT40GetDmFitToOutPaperAt0x7CVeld(dm);
  if (code >= 1 && code <= 7) {
    Put<BYTE>(layoutByte, static_cast<BYTE>(code - 1));
    Put<BYTE>(layoutMode, code == 1 ? 0 : 1);
    SetLandscape(dm, orientation == 2);
    return 1;
  }
  // Codes come in pairs, even for portrait and odd for landscape: 12 and 13 both give layout byte
  // (12 - 8) / 2 + 1 = 3, and 13 also turns landscape on. The integer division is what folds the
  // pair together.
  if (code >= 8 && code <= 19) {
    const bool landscape = code % 2 == 1;
    Put<BYTE>(layoutByte, static_cast<BYTE>((code - 8) / 2 + 1));
    SetLandscape(dm, landscape);
    Pub(dm).dmOrientation = landscape ? 2 : 1;
    NT40SetFitLayoutVeld(dm, 1);
    return 1;
  }
  return UnknownValue(f, u"FitToOutPaper");
}

int SetOutPaperValue(BYTE* dm, int code, DWORD f) {
  // Setting code first, stored value second. The order differs between the two, for example 3 is
  // stored as 1 and 12 as 15, so no arithmetic can replace the table.
  static const int kCodes[][2] = {{1, 0},  {2, 2},   {3, 1},  {4, 3},  {5, 4},  {6, 5},   {7, 10}, {8, 6},
                                  {9, 9},  {10, 8},  {11, 7}, {12, 15}, {13, 16}, {14, 17}, {24, 18}};
  for (const auto& c : kCodes) {
    if (c[0] != code) continue;
    Put<int16_t>(NT40GetDmOutPaperVeld(dm), static_cast<int16_t>(c[1]));
    return 1;
  }
  return UnknownValue(f, u"OutPaper");
}

int SetPaperSizeValue(LegacyPrinterHandle* h, int code, DWORD f) {
  // The second column holds Windows dmPaperSize numbers, such as 9 for A4 and 1 for Letter.
  static const int kSizes[][2] = {{2, 8},  {3, 9},  {4, 11}, {5, 12}, {6, 13}, {7, 43},
                                  {8, 1},  {9, 14}, {10, 5}, {11, 3}, {14, 6}};
DEVMODEA& pub = Pub(h->workDevmode);
  const bool nt4 = IsWindowsNT4();
  // Codes 12 and 13 have different numbers on NT 4. Codes 15 to 26 are named forms whose number is
  // looked up for this printer by form name, so it can't be a constant here.
  if (code == 12) pub.dmPaperSize = nt4 ? 68 : 70;
  else if (code == 13) pub.dmPaperSize = nt4 ? 86 : 88;
  else if (code >= 15 && code <= 26) pub.dmPaperSize = static_cast<SHORT>(FormPosition(h->printerName, FormPaperName(code)));
  else {
    bool found = false;
    for (const auto& s : kSizes)
      if (s[0] == code) {
        pub.dmPaperSize = static_cast<SHORT>(s[1]);
        found = true;
      }
    if (!found) return UnknownValue(f, u"PaperSize");
  }
  return 1;
}

// Position and orientation are packed into one code. Code 1 means no position, then even codes are
// landscape and odd ones portrait: 4 and 5 both store position 2. With 5 positions the valid range
// is 1 to 11, with 3 it is 1 to 7.
int SetPositionValue(BYTE* dm, BYTE* (*field)(void*), int code, int orientation, int positions, const char16_t* name,
                     DWORD f) {
  if (code < 1 || code > 2 * positions + 1) return UnknownValue(f, name);
  if (code == 1) {
    Put<int16_t>(field(dm), 0);
    SetLandscape(dm, orientation == 2);
    return 1;
  }
  const bool land = code % 2 == 0;
  Put<int16_t>(field(dm), static_cast<int16_t>(land ? code / 2 : (code - 1) / 2));
  SetLandscape(dm, land);
  return 1;
}

// Code 1 sets the flag and 2 clears it; other codes change nothing and are not reported.
int SetYesNoFlag(BYTE* dm, int code, uint32_t mask) {
  if (code != 1 && code != 2) return 0;
  SetFlag(dm, mask, code == 1);
  return 1;
}

// The choice is spread over bits 0x80 and 0x100 of the main flag word and bit 0x20 of a second
// one. All three are written for each known code, so no bit of the former choice lingers and 0x80
// and 0x100 are never left set together.
int SetTTSubstValue(BYTE* dm, int code, DWORD f) {
  BYTE* second = NT40GetDmPrivatePlus4Veld(dm);
  const uint32_t word2 = static_cast<uint32_t>(Read(second, 4));
  switch (code) {
    case 2: Put<uint32_t>(second, word2 & ~0x20u); SetFlag(dm, 0x80, true); SetFlag(dm, 0x100, false); return 1;
    case 3: Put<uint32_t>(second, word2 | 0x20u); SetFlag(dm, 0x80, false); SetFlag(dm, 0x100, false); return 1;
    case 4: Put<uint32_t>(second, word2 | 0x20u); SetFlag(dm, 0x100, true); SetFlag(dm, 0x80, false); return 1;
    default: return UnknownValue(f, u"TT-Substitute");
  }
}

// The form group: the mode (0 none, 1 creation, 2 overlay), the wide form name and the form path.
int WriteFormGroupNt(BYTE* dm, const LegacySettings& s, DWORD f) {
  ReportIf(f, kLevelTrace, 4034);
  BYTE* modeField = NT40GetDmField0xB4Veld(dm);
  BYTE* nameField = NT40GetDmField0xA2Veld(dm);
  BYTE* pathField = NT40GetDmField0xC6Veld(dm);
  if (!modeField || !nameField || !pathField) return 0;
  const int mode = Read(modeField, 2);
  const bool createChanged = HasChange(s, b::kFormCreate), overlayChanged = HasChange(s, b::kOverleyPrint);
  const bool createYes = createChanged && s.formCreate == 1, overlayYes = overlayChanged && s.overleyPrint == 1;
  auto refuse = [&](UINT id) {
    ReportParamError(f, id, 2908);
    SetLibraryLastError(ERROR_INVALID_PARAMETER);
    return 0;
  };
  // Creation and overlay exclude each other. With overlay stored, asking for creation alone is
  // refused, but asking for creation and switching overlay off in the same record passes and gives
  // mode 1.
  if ((createChanged && !overlayChanged && createYes && mode == 2) ||
      (overlayChanged && !createChanged && overlayYes && mode == 1) || (createYes && overlayYes))
    return refuse(4387);
  int newMode = mode;
  // A change to either switch decides the mode afresh; if neither asks for yes, the result is 0.
  if (createChanged || overlayChanged) newMode = overlayYes ? 2 : createYes ? 1 : 0;
  bool wideEmpty = nameField[0] == 0 && nameField[1] == 0;
  // A name needs an active mode, and an active mode needs a name, either new or already stored.
  // These refusals come before the first write, so a refused group leaves the form fields as they
  // were.
  if (HasChange(s, b::kFormName)) {
    if (newMode == 0) return refuse(4389);
    std::u16string w = plat::AnsiToUtf16(std::string(s.formName, strnlen(s.formName, sizeof s.formName)));
    // The field holds eight UTF-16 units, low byte first. Shorter names are padded with zeros,
    // longer ones are cut, and a name of exactly eight units has no terminator.
    std::memset(nameField, 0, 16);
    for (size_t i = 0; i < w.size() && i < 8; ++i) {
      nameField[2 * i] = static_cast<BYTE>(w[i] & 0xFF);
      nameField[2 * i + 1] = static_cast<BYTE>(w[i] >> 8);
    }
  } else if (newMode != 0 && wideEmpty) {
    return refuse(4399);
  }
  Put<int16_t>(modeField, static_cast<int16_t>(newMode));
  if (HasChange(s, b::kFormPath)) {
    // Clearing 128 bytes and copying at most 127 keeps the path terminated and removes the tail of
    // a longer old one.
    std::memset(pathField, 0, 128);
    std::memcpy(pathField, s.formPath, strnlen(s.formPath, 127));
  }
  return 1;
}

// The fax address-book path under the current user.
int WriteFaxBookPath(LegacyPrinterHandle* h, const char* path) {
  HKEY maker = nullptr, driver = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kVeldFaxBookKey, 0, nullptr, 0, KEY_WRITE, nullptr, &maker, nullptr) !=
      ERROR_SUCCESS)
    return 0;
  const LONG rc = RegCreateKeyExA(maker, h->driverName, 0, nullptr, 0, KEY_WRITE, nullptr, &driver, nullptr);
  // The driver key has its own handle, so the parent can be closed before the result is tested,
  // which covers both outcomes.
  RegCloseKey(maker);
  if (rc != ERROR_SUCCESS) return 0;
  // The whole 260-byte buffer is stored, zero-filled behind the path, so the value has a fixed
  // size. Paths are cut at 259 characters to leave room for the terminator.
  char padded[260] = {};
  std::memcpy(padded, path, strnlen(path, 259));
  // Counts the terminator, which belongs to the size of a REG_SZ value.
  const size_t versionLength = strnlen(h->driverVersion, sizeof h->driverVersion - 1) + 1;
  const bool ok =
      RegSetValueExA(driver, "FaxBookPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(padded), sizeof padded) ==
          ERROR_SUCCESS &&
      RegSetValueExA(driver, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(h->driverVersion),
                     static_cast<DWORD>(versionLength)) == ERROR_SUCCESS;
  RegCloseKey(driver);
  return ok ? 1 : 0;
}

}  // namespace

// Returns 1 once the record has been worked through and 0 when it was refused or could not be
// started. The handle must carry an entry with settings and option block as well as a working
// devmode.
int NT40CheckAndUpdateDevmodeVeld(LegacyPrinterHandle* h) {
  if (!h || !h->entry || !h->entry->settings || !h->entry->optionBlock || !h->workDevmode) {
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  const DWORD f = h->logFlags;
  if (f & kLogTrace) LegacyDebugLine(f, "Check and Update DEVMODE");
  LegacySettings& s = *AsLegacySettings(h->entry->settings);
  BYTE* dm = h->workDevmode;
  if (!NT40GetDmOutBinAt0x70Veld(dm)) {  // no layout code: nothing may be written
    ClearLegacySettings(h->entry->settings);
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  // Taken before the first write and not refreshed, so the checks below do not see what earlier
  // groups have put into the devmode.
  const Eff e = Effective(h, s);
  const int m = e.model;
  auto fail = [&] {
    ClearLegacySettings(h->entry->settings);
    return 0;
  };
  auto keep = [] { return 0; };  // refused with the record kept for a later update
  auto* block = reinterpret_cast<VeldDeviceOptionsNt*>(h->entry->optionBlock);
  const int destinations = block->faxSendData ? block->faxSendData->count : 0;

  // A scale other than 100 selects layout mode 3 and switches auto scaling off; exactly 100
  // returns to mode 0 and leaves that flag alone. Layouts above 3 hold a second copy of the scale.
  if (HasChange(s, b::kScale)) {
    Put<BYTE>(NT40GetDmFitToOutPaperAt0x7CVeld(dm), s.scale == 100 ? 0 : 3);
    if (s.scale != 100) SetFlag(dm, 0x2, false);
    Pub(dm).dmScale = s.scale;
    if (e.layout > 3) Put<int16_t>(NT40GetDmField0x2C0Veld(dm), s.scale);
  }
  // Writes the same mode byte as the scale, so when both are pending the zoom decides.
  if (HasChange(s, b::kZoom)) Put<BYTE>(NT40GetDmFitToOutPaperAt0x7CVeld(dm), s.zoom == 1 ? 3 : 0);
  if (HasChange(s, b::kPageRotate)) SetFlag(dm, 0x800, s.pageRotate == 1);
  if (HasChange(s, b::kPaperSource)) {
    if (!CheckPaperSource(e, f)) return fail();
    SetPaperSourceValue(dm, e, s.paperSource, f);
  }
  if (HasChange(s, b::kDuplex)) {
    if (!CheckDuplex(e, f)) return fail();
    const int d = s.duplex;
    if (d >= 1 && d <= 3) {
      // The public field uses the Windows numbering, where 3 is horizontal and 2 vertical, while
      // the private byte counts from 0. Setting 2 is therefore stored as 3 in public and 1 in
      // private.
      Pub(dm).dmDuplex = static_cast<SHORT>(d == 1 ? 1 : d == 2 ? 3 : 2);
      Put<BYTE>(NT40GetDmDuplexVeld(dm), static_cast<BYTE>(d == 1 ? 0 : d == 2 ? 1 : 2));
    } else {
      UnknownValue(f, u"Duplex");
    }
  }
  if (HasChange(s, b::kCollate)) {
    if (!CheckCollate(e, f)) return fail();
    SetYesNoFlag(dm, s.collate, 0x40);
  }
  if (HasChange(s, b::kOutBin)) {
    if (!CheckOutBin(e, f)) return fail();
    SetOutBinValue(dm, s.outBin, m, f, true);
  }
  if (HasChange(s, b::kFitToOutPaper)) {
    if (!CheckNup(e, s.nupCode, f)) return fail();
    SetFitToOutPaperValue(dm, s.nupCode, e.orientation, f);
  }
  if (HasChange(s, b::kOutPaper)) {
    if (!CheckOutPaper(e, f)) return fail();
    SetOutPaperValue(dm, s.outPaper, f);
  }
  if (HasChange(s, b::kPaperSize)) {
    if (!CheckPaperSize(e, f)) return fail();
    SetPaperSizeValue(h, s.paperSize, f);
  }
  if (HasChange(s, b::kStaple)) {
    if (!CheckStaple(e, f)) return fail();
    SetPositionValue(dm, NT40GetDmStaplePositionVeld, s.staple, e.orientation, 5, u"Staple", f);
  }
  if (HasChange(s, b::kPunch)) {
    if (!CheckPunch(e, f)) return fail();
    SetPositionValue(dm, NT40GetDmPunchPositionVeld, s.punch, e.orientation, 3, u"Punch", f);
  }
  if (HasChange(s, b::kUsuzumi)) SetYesNoFlag(dm, s.usuzumi, 0x4);
  if (HasChange(s, b::kTtSubstitute)) SetTTSubstValue(dm, s.ttSubstitute, f);
  if (HasChange(s, b::kRes)) Pub(dm).dmPrintQuality = s.res;
  // Mode, name and path are handled in one call because each change is valid or not depending on
  // the others.
  if (veldbits::FormGroupChanged(s) && !WriteFormGroupNt(dm, s, f)) return fail();
  if (HasChange(s, b::kDocumentMonitor)) SetYesNoFlag(dm, s.documentMonitor, 0x4000);
  if (HasChange(s, b::kJobId)) {
    // A job ID is refused when a fax job with several destinations uses send style 1 without
    // document monitoring, or when monitoring is on. In the second case an empty ID still passes,
    // which lets the stored one be erased.
    if ((Fax(m) && destinations > 1 && e.sendStyle == 1 && e.docMon != 1) || (e.docMon == 1 && s.jobId[0])) return keep();
    if (BYTE* field = NT40GetDmField0x28EVeld(dm)) {
      std::memset(field, 0, sizeof s.jobId);
      std::memcpy(field, s.jobId, strnlen(s.jobId, sizeof s.jobId - 1));
    }
  }
  if (HasChange(s, b::kPrintUserName)) {
    if (e.formCreate == 1) return keep();
    SetFlag(dm, 0x800000, s.printUserName != 1);
    // Name style 3 stores 1 and style 2 stores 0. Style 1 just clears the flag, and the byte keeps
    // its last value.
    if (s.printUserName != 1) Put<BYTE>(NT40GetDmPrintUserNameAt0x3BDVeld(dm), s.printUserName == 3 ? 1 : 0);
  }
  const bool userNamePrinted = (HasChange(s, b::kPrintUserName) ? s.printUserName : e.printUserName) != 1;
  // Position, font and size are accepted only while the user name is printed and form creation is
  // off. All three are tested before the first of them is written.
  for (ChangeBit bit : {b::kUserNamePos, b::kUserNameFont, b::kUserNameSize})
    if (HasChange(s, bit) && (e.formCreate == 1 || !userNamePrinted)) return keep();
  if (HasChange(s, b::kUserNamePos)) Put<BYTE>(NT40GetDmPrintUserNamePosVeld(dm), static_cast<BYTE>(s.userNamePos - 1));
  // One 16-bit word carries both the size and the font, the latter in bit 0x4000. Each of the two
  // updates preserves the other's part: size 10 on a word of 0x400C gives 0x400A.
  BYTE* fontSize = NT40GetDmPrintUserNameFontSizeVeld(dm);
  if (HasChange(s, b::kUserNameFont)) {
    const int v = Read(fontSize, 2);
    Put<int16_t>(fontSize, static_cast<int16_t>(s.userNameFont == 1 ? v | 0x4000 : v & ~0x4000));
  }
  if (HasChange(s, b::kUserNameSize))
    Put<int16_t>(fontSize, static_cast<int16_t>((Read(fontSize, 2) & 0x4000) | s.userNameSize));
  if (HasChange(s, b::kFaxSendStyle)) SetFlag(dm, 0x200000, s.faxSendStyle == 1);
  // Runs after the normal output bin and overwrites its byte, but leaves the offset type alone.
  if (HasChange(s, b::kOutBinEx)) {
    if (!CheckOutBinEx(e, s.outBinEx, f)) return fail();
    SetOutBinValue(dm, s.outBinEx, m, f, false);
  }
  if (HasChange(s, b::kNup)) {
    if (!CheckNup(e, s.nup, f)) return fail();
    SetFitToOutPaperValue(dm, s.nup, e.orientation, f);
  }
  // The last group to write the offset type, so it overrides what an output-bin code has set.
  // Codes 2 and 3 are stored as 2 and 1, others as 0.
  if (HasChange(s, b::kOffsetCatch)) {
    if (!CheckOffsetCatch(e, f)) return fail();
    NT40SetOffsetCatchTypeVeld(dm, static_cast<uint16_t>(s.offsetCatch == 2 ? 2 : s.offsetCatch == 3 ? 1 : 0));
  }
  if (HasChange(s, b::kColorToBlack)) SetYesNoFlag(dm, s.colorToBlack, 0x8000);
  if (HasChange(s, b::kPageSave)) SetYesNoFlag(dm, s.pageSave, 0x10000);
  if (HasChange(s, b::kTonerSave)) SetYesNoFlag(dm, s.tonerSave, 0x80000);
  if (HasChange(s, b::kCopies)) Pub(dm).dmCopies = s.copies;
  if (HasChange(s, b::kFaxSendData)) {
    // Reads the job ID from the devmode and not from the record, so one written earlier in this
    // same run counts too.
    BYTE* jobId = NT40GetDmField0x28EVeld(dm);
    if (destinations > 1 && e.sendStyle == 1 && e.docMon != 1 && jobId && jobId[0]) return keep();
    if (!NT40WriteFaxSendDataVeld(h)) return fail();
  }
  // Placed after the N-up, staple and punch steps, which also set the landscape flag, so an
  // explicit orientation has the final say. A binding margin that does not fit refuses the change
  // but keeps the record.
  if (HasChange(s, b::kOrientation)) {
    if (e.bindingMargin != 1 && !BindingAllowed(e)) {
      Refuse(f, 4508);
      return keep();
    }
    Pub(dm).dmOrientation = s.orientation;
    SetLandscape(dm, s.orientation == 2);
  }
  if (HasChange(s, b::kBindingMargin)) {
    if (!CheckBindingMargin(e, f)) return fail();
    static const int kPositions[][2] = {{1, 0}, {10, 1}, {11, 3}, {12, 4}, {13, 2}};
    for (const auto& p : kPositions)
      if (p[0] == s.bindingMargin) Put<int16_t>(NT40GetDmBindingMarginVeld(dm), static_cast<int16_t>(p[1]));
  }
  if (HasChange(s, b::kBindingMarginFront)) {
    if (e.bindingMargin == 1) {
      Refuse(f, 4511);
      return fail();
    }
    Put<int16_t>(NT40GetDmBindingMarginPlaceAt0x88Veld(dm), s.bindingWidthFront);
  }
  // The back margin needs two-sided printing as well as a binding margin. When both are missing,
  // the duplex message is the one reported.
  if (HasChange(s, b::kBindingMarginBack)) {
    if (e.duplex == 1 || e.bindingMargin == 1) {
      Refuse(f, e.duplex == 1 ? 4512 : 4511);
      return fail();
    }
    Put<int16_t>(NT40GetDmBindingMarginPlaceAt0x8AVeld(dm), s.bindingWidthBack);
  }
  // Follows the scale step, which may have cleared the same flag, so a pending auto scale of 1
  // turns it on again.
  if (HasChange(s, b::kAutoScale)) {
    if (!CheckAutoScale(e, f)) return fail();
    SetFlag(dm, 0x2, s.autoScale == 1);
  }
  if (HasChange(s, b::kEnvelopeRotate)) SetYesNoFlag(dm, s.envelopeRotate, 0x10000000);
  // Goes to the registry instead of the devmode, and is the last step that can end the update
  // early.
  if (HasChange(s, b::kFaxSendListFile) && !WriteFaxBookPath(h, s.faxSendListFile)) return fail();
  // The last group: written in order, their results not tested.
  if (HasChange(s, b::kImageEnhancement)) SetYesNoFlag(dm, s.imageEnhancement, 0x10);
  if (HasChange(s, b::kGrayMode))
    Put<int16_t>(NT40GetDmGrayModeVeld(dm), static_cast<int16_t>(s.grayMode == 32 ? 2 : s.grayMode == 72 ? 1 : 0));
  if (HasChange(s, b::kCompMode)) Put<BYTE>(NT40GetDmCompModeVeld(dm), static_cast<BYTE>(s.compMode - 1));
  if (HasChange(s, b::kClipVeld)) SetYesNoFlag(dm, s.clipVeld, 0x2000);
  if (HasChange(s, b::kClipVeldQuality)) Put<BYTE>(NT40GetDmField0x8FVeld(dm), static_cast<BYTE>(s.clipVeldQuality));
  // The setting is held twice, as a flag bit and as a 32-bit field, and both have to agree.
  if (HasChange(s, b::kYohaku)) {
    SetYesNoFlag(dm, s.yohaku, 0x40000);
    Put<int32_t>(NT40GetDmYohakuVeld(dm), s.yohaku == 1 ? 1 : 0);
  }
  // Settings that are plain 16-bit fields, each pairing a change bit with its accessor and value.
  // The two form switches are reduced to 1 or 0 first. A new field of this kind needs just one
  // more row.
  const std::pair<ChangeBit, std::pair<BYTE* (*)(void*), int16_t>> numbers[] = {
      {b::kYohakuLeft, {NT40GetDmField0x2CCVeld, s.yohakuLeft}},
      {b::kYohakuRight, {NT40GetDmField0x2D0Veld, s.yohakuRight}},
      {b::kYohakuTop, {NT40GetDmField0x2D2Veld, s.yohakuTop}},
      {b::kYohakuBottom, {NT40GetDmField0x2CEVeld, s.yohakuBottom}},
      {b::kHoseiV, {NT40GetDmField0x3C0Veld, s.hoseiV}},
      {b::kHoseiH, {NT40GetDmField0x3C2Veld, s.hoseiH}},
      {b::kFormSpool, {NT40GetDmFormSpoolVeld, static_cast<int16_t>(s.formSpool == 1 ? 1 : 0)}},
      {b::kFormWatcher, {NT40GetDmFormWatcherVeld, static_cast<int16_t>(s.formWatcher == 1 ? 1 : 0)}}};
  for (const auto& n : numbers)
    if (HasChange(s, n.first)) Put<int16_t>(n.second.first(dm), n.second.second);
  if (HasChange(s, b::kBlackness)) SetYesNoFlag(dm, s.blackness, 0x4000000);
  // Must stay behind the last use of s, which refers to this same record. Once it is cleared, a
  // repeated call finds no pending changes.
  ClearLegacySettings(h->entry->settings);
  return 1;
}
