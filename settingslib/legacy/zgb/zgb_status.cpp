/*
 * Fills a print-status record from two sources: the pending changes in the settings block and the
 * handle's working device mode. GetStatus checks the handle, works out how many bytes of the
 * device mode may be read and passes both sources to Fill in a Query. Fill goes through the
 * fields, takes a pending value where its change bit is set or lets a picker decide between the
 * two, and stores the result at a fixed byte position. Neither the settings nor the device mode is
 * changed.
 */
#include "settingslib/legacy/zgb/zgb_status.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/spool/devmode.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "platform/win/memory.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/zgb/zgb_bits.h"
#include "settingslib/legacy/zgb/zgb_dm_fields.h"
#include "settingslib/legacy/zgb/zgb_family.h"
#include "settingslib/legacy/zgb/zgb_pickers.h"

namespace {

// PrintStatus positions.
enum : size_t {
  // Byte offsets into the record. A number takes two bytes, so positions must lie at least 2
  // apart; offsets that are not listed, such as 32, are left as the caller had them.
  kPaperSize = 0, kOutPaper = 2, kScale = 4, kEnvelopeRotate = 6, kMsiOrient = 8, kOrientation = 10,
  kNupOrientation = 12, kPageRotate = 14, kNup1 = 16, kNup2 = 18, kDuplex = 20, kOutBin = 22, kPaperSource = 24,
  kCopies = 26, kSort1 = 28, kSort2 = 30, kPageCompose = 34, kMnupAcross = 36, kMnupDown = 38, kMnupDivision = 40,
  kMnupOrient = 42, kRensha = 44, kPosterDivision = 46, kPosterTonbo = 48, kBookletDirection = 50,
  kBookletDivision = 52, kBookletNumber = 54, kBookletMargin = 56, kBookletAutoScale = 58, kBookletMarginValue = 60,
  kPaperType = 62, kOhpInsertSheet = 64, kOhpInsertSheetType = 66, kOhpBin = 68, kBindingMargin = 74,
  kBindingUnit = 76, kPlace1 = 78, kPlace2 = 80, kPlace1Inch = 82, kPlace2Inch = 84, kAutoScale = 86,
  kColorMode = 98, kVagueAuto = 100, kQualityType = 106, kLightness = 110, kChroma = 118, kContrast = 126,
  // Colour balance holds twelve numbers, 158 to 181, and the profile type follows directly at 182.
  // Entry i = 5, green of text, goes to 158 + 10 = 168 and comes from settings index 5 % 4 * 3 + 5
  // / 4 = 4.
  kColorBalance = 158, kProfileType = 182, kWhitePoint = 184, kGamma = 186, kIccImage = 188, kImageAutoAdjust = 206,
  kImageCompress = 210, kRes = 216, kTtSubstitute = 226, kTtBitmap = 228, kImageMode1 = 230, kImageMode2 = 232,
  kRopProtect = 234, kDocumentMonitor = 242, kTrapping = 320, kIroHenkan = 322, kZoom = 358,
  // The texts take 130, 130 and 49 bytes with their terminators: 520 + 130 = 650 is where the
  // second one starts, and the job id ends before 832 + 49 = 881. The record must be at least that
  // long, because Put and Text do not check the position.
  kIccMonitorFile = 520, kIccImageFile = 650, kJobId = 832,
};

// One status request. It holds only borrowed pointers and a reference, so it must not outlive the
// handle and the settings block it was made from.
struct Query {
  LegacyPrinterHandle* h;
  const LegacySettings& s;
  bool nt;
  int g;
  BYTE* out;
  // Number of bytes that may be read from the start of the working device mode; Raw and DeviceText
  // depend on it as their limit.
  size_t size;

  BYTE* Dm() const { return h->workDevmode; }
  const DEVMODEA& Pub() const { return *reinterpret_cast<const DEVMODEA*>(h->workDevmode); }
  int Raw(const ZgbDmField& f) const { return f.Read(Dm(), size, nt); }
  void Put(size_t at, int v) const {
    // Keeps the low 16 bits, so 40000 would be stored as -25536. The copy by bytes makes no demand
    // on the alignment of the record.
    const int16_t w = static_cast<int16_t>(v);
    std::memcpy(out + at, &w, 2);
  }
  // The device mode's text of a field (UTF-16 on NT 4 when `wide`), at most `room - 1` bytes.
  std::string DeviceText(BYTE* (*ntField)(void*), BYTE* (*w95Field)(void*), bool wide, size_t room) const {
    BYTE* p = (nt ? ntField : w95Field)(Dm());
    // A field that is missing, or that starts outside the readable bytes, gives an empty text.
    if (!p || p < Dm() || p >= Dm() + size) return {};
    const size_t left = static_cast<size_t>(Dm() + size - p);
    // Eight-bit text: the length is limited by both the end of the device mode and the room, so a
    // field without a terminator is not read past either.
    if (!nt || !wide) return std::string(reinterpret_cast<const char*>(p), strnlen(reinterpret_cast<const char*>(p), std::min(left, room - 1)));
    std::u16string w;
    // Needs both bytes of a unit inside the device mode, so an odd last byte is ignored. The units
    // are put together low byte first, which avoids reading 16-bit values at an odd address.
    for (size_t i = 0; i + 1 < left && w.size() < room - 1; i += 2) {
      char16_t c = static_cast<char16_t>(p[i] | (p[i + 1] << 8));
      if (!c) break;
      w.push_back(c);
    }
    // Converted whole, then cut to the room at whole characters: a longer text is kept in part, not lost.
    char buffer[520] = {};
    // With a room of 130 at most 129 units arrive here; even at four bytes each they make 516,
    // which fits the 520-byte buffer.
    int n = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(w.c_str()), static_cast<int>(w.size()), buffer,
                                static_cast<int>(sizeof buffer), nullptr, nullptr);
    // An empty text ends here too, since the conversion returns 0 for a length of 0.
    if (n <= 0) return {};
    return std::string(plat::AnsiPrefix(std::string_view(buffer, static_cast<size_t>(n)), room - 1));
  }
  void Text(size_t at, std::string_view text, size_t room) const {
    // Leaves one byte for the terminator. Bytes of the field behind the terminator are not
    // cleared.
    const size_t n = std::min(text.size(), room - 1);
    std::memcpy(out + at, text.data(), n);
    out[at + n] = 0;
  }
};

// Renumbers the codes 1, 2, 3 to 3, 1, 2. Any other code gives -1, on which Fill leaves the
// position unwritten.
int NupOrientationStatus(int code) { return code == 1 ? 3 : code == 2 ? 1 : code == 3 ? 2 : -1; }
// Only 200, 300 and 600 dpi have a status number. Other values, including the negative quality
// constants a device mode may hold, give 0 and the position is not written.
int ResStatus(int dpi) { return dpi == 200 ? 1 : dpi == 300 ? 2 : dpi == 600 ? 3 : 0; }

void Fill(const Query& q) {

  const LegacySettings* s = &q.s;
  const int g = q.g, m = LegacyOptionModel(q.h->entry);
  // A direct choice by change bit: a pending copy count wins over the one in the device mode, even
  // if it is 0. The picker calls below receive the settings and the device value together instead.
  q.Put(kCopies, HasChange(q.s, zgbbits::kCopies) ? q.s.copies : q.Pub().dmCopies);
  q.Put(kPaperSize, PickStoredPaperSizeZgb2(s, q.Pub().dmPaperSize, g, m, q.h->printerName));
  q.Put(kOutPaper, PickStoredOutPaperZgb2(s, q.Raw(zgbdm::kOutPaper), g, m));
  q.Put(kScale, HasChange(q.s, zgbbits::kScale) ? q.s.scale : q.Raw(zgbdm::kZoomPercent));
  q.Put(kZoom, PickStoredZoomFlagZgb2(s, q.Raw(zgbdm::kZoomOn), g));
  // The layout code, pending or from the device mode, is translated once, and both positions get
  // the same number.
  const int nup = MapVeldLayoutCode(static_cast<int16_t>(PickStoredNupZgb2(s, q.Raw(zgbdm::kNup), g)));
  q.Put(kNup1, nup);
  q.Put(kNup2, nup);
  q.Put(kOrientation, PickStoredModeValueZgb2(s, q.Pub().dmOrientation, g));
  q.Put(kDuplex, PickStoredDuplexZgb2(s, q.Pub().dmDuplex, g));
  // Tested against 0 because -1 means no status number; the record then keeps what it held.
  if (int n = NupOrientationStatus(PickStoredNupOrientationZgb2(s, q.Raw(zgbdm::kNupOrientation), g)); n >= 0)
    q.Put(kNupOrientation, n);
  q.Put(kPageRotate, PickStoredPageRotateZgb2(s, q.Raw(zgbdm::kPageRotate), g));
  q.Put(kPageCompose, PickStoredPageComposeTypeZgb2(s, q.Raw(zgbdm::kPageComposeType), g));
  q.Put(kPosterDivision, PickStoredPosterNumberZgb2(s, q.Raw(zgbdm::kPosterDivision), g));
  q.Put(kPosterTonbo, PickStoredPosterTonboZgb2(s, q.Raw(zgbdm::kPosterTonbo), g));
  q.Put(kBookletDirection, PickStoredBookletDirectionZgb2(s, q.Raw(zgbdm::kBookletDirection), g));
  q.Put(kBookletDivision, PickStoredBookletDivisionZgb2(s, q.Raw(zgbdm::kBookletDivision), g));
  q.Put(kBookletNumber, PickStoredBookletNumberZgb2(s, q.Raw(zgbdm::kBookletNumber), g));
  q.Put(kBookletMargin, PickStoredBookletMarginZgb2(s, q.Raw(zgbdm::kBookletMargin), g));
  q.Put(kBookletAutoScale, PickStoredBookletAutoScaleZgb2(s, q.Raw(zgbdm::kBookletAutoScale), g));
  q.Put(kBookletMarginValue, PickStoredBookletMarginValueZgb2(s, q.Raw(zgbdm::kBookletMarginValue), g));
  q.Put(kPaperSource, PickStoredPaperSourceZgb2(s, q.Raw(zgbdm::kPaperSource), g));
  q.Put(kPaperType, PickStoredPaperTypeZgb2(s, q.Raw(zgbdm::kPaperType), g));
  q.Put(kOhpBin, PickStoredOHPInsertSheetBinZgb2(s, q.Raw(zgbdm::kOhpInsertSheetBin), g));
  q.Put(kOutBin, PickStoredOutBinZgb2(s, q.Raw(zgbdm::kOutBin), g, m));
  // Picked once and written twice, so the two sort positions cannot differ.
  const int sort = PickStoredDepartmentSortZgb2(s, q.Raw(zgbdm::kDepartmentSort), g);
  q.Put(kSort1, sort);
  q.Put(kSort2, sort);
  q.Put(kBindingMargin, MapBindingMarginForStatusZgb2(PickStoredBindingMarginZgb2(s, q.Raw(zgbdm::kBindingMargin), g)));
  q.Put(kPlace1, HasChange(q.s, zgbbits::kBindingWidthFront) ? q.s.bindingWidthFront : q.Raw(zgbdm::kBindingFront));
  q.Put(kPlace2, HasChange(q.s, zgbbits::kBindingWidthBack) ? q.s.bindingWidthBack : q.Raw(zgbdm::kBindingBack));
  q.Put(kAutoScale, PickStoredYesNoValueZgb2(s, q.Raw(zgbdm::kAutoScale), g));
  q.Put(kTtSubstitute, PickStoredSubstituteZgb2(s, q.Raw(zgbdm::kTtSubstitute), g));
  q.Put(kColorMode, PickStoredColorModeZgb2(s, q.Raw(zgbdm::kColorMode), g));
  q.Put(kQualityType, PickStoredQualityTypeZgb2(s, q.Raw(zgbdm::kQualityType), g));
  if (int r = ResStatus(q.Pub().dmPrintQuality)) q.Put(kRes, r);
  // Four numbers per group, two bytes apart: for i = 3 they go to 116, 124 and 132, just short of
  // the next group in the case of the first two.
  for (int i = 0; i < 4; ++i) {
    q.Put(kLightness + 2 * i, PickStoredLightnessZgb2(s, i, q.Raw(zgbdm::kLightness[i])));
    q.Put(kChroma + 2 * i, PickStoredChromaZgb2(s, i, q.Raw(zgbdm::kChroma[i])));
    q.Put(kContrast + 2 * i, PickStoredContrastZgb2(s, i, q.Raw(zgbdm::kContrast[i])));
  }
  q.Put(kProfileType, PickStoredModeValue2Zgb2(s, q.Raw(zgbdm::kProfileType), g));
  q.Put(kWhitePoint, PickStoredProfileWhitePointZgb2(s, q.Raw(zgbdm::kProfileWhitePoint), g));
  q.Put(kGamma, PickStoredProfileGammaZgb2(s, q.Raw(zgbdm::kProfileGamma), g));
  q.Put(kIccImage, PickStoredICCImageZgb2(s, q.Dm(), q.size, g));
  // DeviceText returns a temporary string that lives until the end of this whole statement, so the
  // view may be used inside the call; kept in a variable first, it would point to freed text. The
  // length is capped at 129 because the stored name may fill its field without a terminator.
  q.Text(kIccMonitorFile,
         HasChange(q.s, zgbbits::kIccProfileMonitorFile)
             ? std::string_view(q.s.iccProfileMonitorFile, strnlen(q.s.iccProfileMonitorFile, 129))
             : std::string_view(q.DeviceText(NT40GetDmField0xF2Zgb2, W95GetDmField0xB2Zgb2, true, 130)),
         130);
  q.Text(kIccImageFile,
         HasChange(q.s, zgbbits::kIccProfileImageFile)
             ? std::string_view(q.s.iccProfileImageFile, strnlen(q.s.iccProfileImageFile, 129))
             : std::string_view(q.DeviceText(NT40GetDmField0x1FCZgb2, W95GetDmField0x135Zgb2, true, 130)),
         130);
  q.Put(kEnvelopeRotate, PickStoredEnvelopeRotateZgb2(s, q.Raw(zgbdm::kEnvelopeRotate), g));
  // The across and down counts get 0 where other pickers get the device value, so nothing from the
  // device mode enters these two fields.
  q.Put(kMnupAcross, PickStoredMNupNumberXZgb2(s, 0, g));
  q.Put(kMnupDown, PickStoredMNupNumberYZgb2(s, 0, g));
  q.Put(kMnupDivision, PickStoredMNupDivisionZgb2(s, q.Raw(zgbdm::kMnupDivision), g));
  q.Put(kMnupOrient, PickStoredMNupOrientZgb2(s, q.Raw(zgbdm::kMnupOrient), g));
  q.Put(kRensha, PickStoredRenshaNumZgb2(s, q.Raw(zgbdm::kRenshaNum), g));
  q.Put(kOhpInsertSheet, PickStoredOHPInsertSheetZgb2(s, q.Raw(zgbdm::kOhpInsertSheet), g));
  q.Put(kOhpInsertSheetType, PickStoredOHPInsertSheetTypeZgb2(s, q.Raw(zgbdm::kOhpInsertSheetType), g));
  q.Put(kMsiOrient, PickStoredMsiOrientZgb2(s, q.Raw(zgbdm::kMsiOrient), g));
  q.Put(kBindingUnit, PickStoredBindingUnitZgb2(s, q.Raw(zgbdm::kBindingUnit), g));
  // Divides by 254 and rounds to the nearest whole number: 1400 gives 14000 / 254 = 55, then (55 +
  // 5) / 10 = 6, while 1390 gives 54 and then 5.
  for (auto [at, inch] : {std::pair{kPlace1Inch, PickStoredFrontMarginInchZgb2(s, q.Raw(zgbdm::kBindingFrontInch), g)},
                          std::pair{kPlace2Inch, PickStoredBackMarginInchZgb2(s, q.Raw(zgbdm::kBindingBackInch), g)}})
    q.Put(at, static_cast<int>((static_cast<unsigned>(inch) * 10u / 254u + 5u) / 10u));
  q.Put(kTtBitmap, PickStoredTTBitmapZgb2(s, q.Raw(zgbdm::kTtBitmap), g));
  q.Put(kRopProtect, PickStoredRopProtectZgb2(s, q.Raw(zgbdm::kRopProtect), g));
  // The record and the device mode go colour by colour (red of all, text, graphics, image, then green and
  // blue); the settings block keeps red, green and blue per object.
  for (int i = 0; i < 12; ++i)
    q.Put(kColorBalance + 2 * i, PickStoredColorBalanceZgb2(s, i % 4 * 3 + i / 4, q.Raw(zgbdm::kColorBalance[i])));
  // One word of switches, read once, serves the image mode, VagueAuto and IroHenkan.
  const int bits = q.Raw(zgbdm::kOptionBits);
  // On NT 4 this position is fixed at 2, whatever is pending; a pending image mode shows in the
  // second position.
  q.Put(kImageMode1, q.nt ? 2 : PickStoredImageModeZgb2(s, bits, g));
  // The second image-mode field: ImageMode again, its device source bit 0x02 of the switch word.
  q.Put(kImageMode2, HasChange(q.s, zgbbits::kImageMode) ? q.s.imageMode : (bits & 0x02) ? 1 : 2);
  q.Put(kVagueAuto, PickStoredVagueAutoZgb2(s, bits, g));
  q.Put(kImageCompress, PickStoredImageCompressZgb2(s, q.Raw(zgbdm::kImageCompress), g));
  q.Put(kTrapping, PickStoredTrappingZgb2(s, q.Raw(zgbdm::kTrapping), g));
  q.Put(kIroHenkan, PickStoredIroHenkanZgb2(s, bits, g));
  q.Put(kImageAutoAdjust, PickStoredImageAutoAdjustZgb2(s, q.Raw(zgbdm::kImageAutoAdjust), g));
  q.Put(kDocumentMonitor, PickStoredDocumentMonitorZgb2(s, q.Raw(zgbdm::kDocumentMonitor), g));
  // The job id is read as eight-bit text on both generations, hence false for wide, and holds at
  // most 48 bytes plus the terminator.
  q.Text(kJobId,
         HasChange(q.s, zgbbits::kJobId) ? std::string_view(q.s.jobId, strnlen(q.s.jobId, 48))
                                         : std::string_view(q.DeviceText(NT40GetDmField0x704Zgb2, W95GetDmField0x474Zgb2, false, 49)),
         49);
}

// Returns 1 on every path, also when there is nothing to report, so the result does not tell a
// caller whether the record was filled. In those cases the record is left untouched.
int GetStatus(LegacyPrinterHandle* handle, PrintStatus* status, bool nt, const char* caption) {
  if (!handle || !status) return 1;
  if (handle->logFlags & kLogTrace) ZgbDebugLine(handle->logFlags, caption);
  const LegacySettings* s = handle->entry && handle->entry->settings ? AsLegacySettings(handle->entry->settings) : nullptr;
  if (!s || !handle->workDevmode) return 1;
  const auto* pub = reinterpret_cast<const DEVMODEA*>(handle->workDevmode);
  // The sizes stated in the device mode are capped by the memory block that holds it: 156 + 2000
  // stated bytes in a 1024-byte block give 1024. The count starts at workDevmode, so that pointer
  // has to be the start of the block.
  const size_t size = std::min<size_t>(size_t{pub->dmSize} + pub->dmDriverExtra, GlobalSize(handle->workDevmodeMemory));
  // The generation number must follow nt, 1 for NT 4 and 3 for Windows 95, as in the slot handlers
  // that mark the settings.
  Fill(Query{handle, *s, nt, nt ? 1 : 3, status->bytes, size});
  return 1;
}

}  // namespace

int NT40GetStatusZgb2(LegacyPrinterHandle* handle, PrintStatus* status) {
  return GetStatus(handle, status, true, "NT40GetStatusZgb2");
}
int Win95GetStatusZgb2(LegacyPrinterHandle* handle, PrintStatus* status) {
  return GetStatus(handle, status, false, "Win95GetStatusZgb2");
}
