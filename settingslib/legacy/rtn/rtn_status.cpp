/*
 * Builds the printer status record of an RTN handle from two sources, the settings block with its
 * change bits and the work device mode. The two public functions at the end choose a table of
 * field accessors for their generation; GetStatus checks the pointers, and Fill then works through
 * one Query that bundles handle, settings, table and output bytes. Private fields are read through
 * a range check against the device mode's own size, so a layout that lacks a field gives 0 or an
 * empty text. Driver class, model and layout code decide whether some groups are written at all,
 * and bytes that are not written keep what the caller had there.
 */
#include "settingslib/legacy/rtn/rtn_status.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/spool/devmode.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtn_aliases.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_covers.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_dm_field.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_pick_support.h"
#include "settingslib/legacy/rtn/rtn_pickers.h"
#include "settingslib/legacy/rtn/rtn_setter_support.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/zgb/zgb_pickers.h"

namespace {

using Accessor = BYTE* (*)(void*);

// The private fields the status reads, per generation; `onOff`: the width of the on/off fields in bytes.
struct Fields {
  // Not just a label: it decides whether device-mode texts are read as UTF-16, and it takes part
  // in the condition for the image disposal code.
  bool nt;
  // The generation number handed to the pickers that need it, 1 for NT 4 and 3 for Windows 95, the
  // same numbers the slot handlers use.
  int g;
  size_t onOff;
  // The tables below fill these members purely by position, and all accessors share one type. A
  // new member therefore needs an entry at the same place in both tables; a swapped or forgotten
  // entry compiles and shifts the values that follow.
  Accessor outPaper, zoom, zoomOn, nupOrientation, pageRotate, nupVariant, pagesPerSheet, outBin, paperSource,
      departmentSort, offset1, offset2, pageCompose, posterDivision, posterTonbo, bookletDirection, bookletDivision,
      bookletNumber, bookletMargin, bookletAutoScale, bookletMarginValue, paperType, ohpFlag, ohpBin, printType,
      confNameType, bindingMargin, place1, place2, autoScale, mixPage, coverType, coverBin, staple, punch,
      colorMode, vagueAuto, printMode, adjustQuality, qualityType;
  // The index matters. For colorWords it must match the columns of kColor in Fill: black, cyan,
  // magenta, yellow. For the three object arrays, entry i is written at the group's position plus
  // 2 * i.
  Accessor lightness[4], chroma[4], contrast[4], colorWords[4];
  Accessor profileType, whitePoint, gamma, iccFirst, iccSecond, textGray, textSmoothing, textColorToBlack,
      textTrapping, graphGray, graphColorToBlack, graphThinLine, graph0PathClose, imageAutoAdjust,
      graphicDisposal, imageCompress, imageSmoothing, imageEnhance, usuzumi, tonerSave, ttSubstitute, formCreate1,
      formCreate2, documentMonitor, fontName, fontSize, faceCover, reverceCover, insertCover, faceTray,
      reverceTray, insertTray, insertPositions, insertManual, insertKind, insertManualDir, insertInterposer,
      insertInterposerDir, imageDisposal, colorCapability, printPos, printArea, patternResolution, zoomFlagFirst,
      zoomFlagSecond, formPath, formName1, formName2, iccMonitorFile, iccImageFile, confName, jobId,
      colorBalance, mailboxNumber, mailboxPassword;
};

// The NT 4 layout: on/off fields are 4 bytes wide, texts are UTF-16 except the job id. In the last
// array of four, the accessor at 0xB8 stands before 0xAC because black comes first in kColor.
const Fields kNt{
    true, 1, 4, &NT40GetDmPaperSizeAt0x48Rtn, &NT40GetDmPaperSizeAt0x50Rtn, &NT40GetDmField0x4CRtn,
    &NT40GetDmNupOrientationRtn, &NT40GetDmPageRotateRtn, &NT40GetDmFitToOutPaperAt0x58Rtn,
    &NT40GetDmFitToOutPaperAt0x318Rtn, &NT40GetDmOutBinRtn, &NT40GetDmPaperSourceRtn, &NT40GetDmDepartmentSortRtn,
    &NT40GetDmOffsetCatch1Rtn, &NT40GetDmOffsetCatch2Rtn, &NT40GetDmPageComposeTypeRtn,
    &NT40GetDmPosterDivisionRtn, &NT40GetDmPosterTonboRtn, &NT40GetDmBookletDirectionRtn,
    &NT40GetDmBookletDivisionRtn, &NT40GetDmField0x46CRtn, &NT40GetDmBookletMarginRtn,
    &NT40GetDmBookletAutoScaleRtn, &NT40GetDmField0x478Rtn, &NT40GetDmPaperTypeRtn,
    &NT40GetDmOHPInsertSheetBinAt0x74Rtn, &NT40GetDmOHPInsertSheetBinAt0x78Rtn, &NT40GetDmPrintTypeRtn,
    &NT40GetDmConfNameTypeRtn, &NT40GetDmBindingMarginAt0x66Rtn, &NT40GetDmBindingMarginPlace1Rtn,
    &NT40GetDmBindingMarginPlace2Rtn, &NT40GetDmAutoScaleRtn, &NT40GetDmMixPageOrientation1Rtn,
    &NT40GetDmCoverTypeRtn, &NT40GetDmCoverBinRtn, &NT40GetDmStaplePositionAt0x460Rtn,
    &NT40GetDmStaplePositionAt0x61CRtn, &NT40GetDmField0x7ARtn, &NT40GetDmVagueAutoRtn, &NT40GetDmField0x7CRtn,
    &NT40GetDmField0x30ARtn, &NT40GetDmField0x7ERtn,
    {&NT40GetDmAdjustObjectLightnessAt0x8CRtn, &NT40GetDmAdjustObjectLightnessAt0x8ERtn,
     &NT40GetDmAdjustObjectLightnessAt0x90Rtn, &NT40GetDmAdjustObjectLightnessAt0x92Rtn},
    {&NT40GetDmAdjustObjectChroma1Rtn, &NT40GetDmAdjustObjectChroma2Rtn, &NT40GetDmAdjustObjectChroma3Rtn,
     &NT40GetDmAdjustObjectChroma4Rtn},
    {&NT40GetDmAdjustObjectContrast1Rtn, &NT40GetDmAdjustObjectContrast2Rtn, &NT40GetDmAdjustObjectContrast3Rtn,
     &NT40GetDmAdjustObjectContrast4Rtn},
    {&NT40GetDmAdjustColorLowAt0xB8Rtn, &NT40GetDmAdjustColorLowAt0xACRtn, &NT40GetDmAdjustColorLowAt0xB0Rtn,
     &NT40GetDmAdjustColorLowAt0xB4Rtn},
    &NT40GetDmProfileTypeRtn, &NT40GetDmWhitePointRtn, &NT40GetDmProfileGammaRtn, &NT40GetDmField0x2CCRtn,
    &NT40GetDmField0x2D0Rtn, &NT40GetDmTextGrayGuaranteeRtn, &NT40GetDmTextSmoothingRtn,
    &NT40GetDmTextColorToBlackRtn, &NT40GetDmTextTrappingRtn, &NT40GetDmGraphGrayGuaranteeRtn,
    &NT40GetDmGraphColorToBlackRtn, &NT40GetDmGraphThinLineRtn, &NT40GetDmGraph0PathCloseRtn,
    &NT40GetDmImageAutoAdjustRtn, &NT40GetDmGraphicDisposalRtn, &NT40GetDmImageCompressRtn,
    &NT40GetDmImageSmoothingRtn, &NT40GetDmImageEnhanceRtn, &NT40GetDmUsuzumiRtn, &NT40GetDmTonerSaveRtn,
    &NT40GetDmTTSubstituteRtn, &NT40GetDmFormCreate1Rtn, &NT40GetDmFormCreate2Rtn, &NT40GetDmDocumentMonitorRtn,
    &NT40GetDmFontNameRtn, &NT40GetDmField0x1256Rtn, &NT40GetDmFaceCoverRtn, &NT40GetDmReverceCoverRtn,
    &NT40GetDmInsertSheetCoverRtn, &NT40GetDmField0x6F2Rtn, &NT40GetDmField0x6F4Rtn, &NT40GetDmField0x6F6Rtn,
    &NT40GetDmField0x702Rtn, &NT40GetDmField0x6F8Rtn, &NT40GetDmField0x700Rtn, &NT40GetDmField0x6FCRtn,
    &NT40GetDmField0x6FARtn, &NT40GetDmField0x6FERtn, &NT40GetDmImageDisposalRtn, &NT40GetDmColorCapabilityRtn,
    &NT40GetDmPrintPosRtn, &NT40GetDmPrintAreaRtn, &NT40GetDmPatternResolutionRtn, &NT40GetDmField0x304For11Rtn,
    &NT40GetDmField0x304Rtn, &NT40GetDmField0x4F0Rtn, &NT40GetDmField0x5F0Rtn, &NT40GetDmField0x604Rtn,
    &NT40GetDmField0xC2Rtn, &NT40GetDmField0x1C8Rtn, &NT40GetDmField0x62ERtn, &NT40GetDmField0x482Rtn,
    &NT40GetDmAdjustColorLowAt0xA4Rtn, &NT40GetDmField0x1260Rtn, &NT40GetDmField0x126ARtn};

// The Windows 95 layout, with the same member order, 2-byte on/off fields and ANSI texts. Its
// colour words are arranged likewise, 0x7C before 0x70, to keep black at index 0.
const Fields k95{
    false, 3, 2, &W95GetDmOutPaperAt0x26Rtn, &W95GetDmOutPaperAt0x2ARtn, &W95GetDmField0x28Rtn,
    &W95GetDmNupOrientationRtn, &W95GetDmPageRotateRtn, &W95GetDmFitToOutPaperAt0x2ERtn,
    &W95GetDmFitToOutPaperAt0x1B4Rtn, &W95GetDmOutBinRtn, &W95GetDmPaperSourceRtn, &W95GetDmDepartmentSortRtn,
    &W95GetDmOffsetCatch1Rtn, &W95GetDmOffsetCatch2Rtn, &W95GetDmPageComposeTypeRtn, &W95GetDmPosterDivisionRtn,
    &W95GetDmPosterTonboRtn, &W95GetDmBookletDirectionRtn, &W95GetDmBookletDivisionRtn, &W95GetDmField0x26CRtn,
    &W95GetDmBookletMarginRtn, &W95GetDmBookletAutoScaleRtn, &W95GetDmField0x272Rtn, &W95GetDmPaperTypeRtn,
    &W95GetDmOHPInsertSheetBinAt0x42Rtn, &W95GetDmOHPInsertSheetBinAt0x44Rtn, &W95GetDmPrintTypeRtn,
    &W95GetDmConfNameTypeRtn, &W95GetDmBindingMarginAt0x38Rtn, &W95GetDmBindingMarginPlace1Rtn,
    &W95GetDmBindingMarginPlace2Rtn, &W95GetDmAutoScaleRtn, &W95GetDmMixPageOrientation1Rtn,
    &W95GetDmCoverTypeRtn, &W95GetDmCoverBinRtn, &W95GetDmStaplePositionAt0x264Rtn,
    &W95GetDmStaplePositionAt0x36CRtn, &W95GetDmField0x46Rtn, &W95GetDmVagueAutoRtn, &W95GetDmField0x48Rtn,
    &W95GetDmField0x1AARtn, &W95GetDmField0x4ARtn,
    {&W95GetDmAdjustObjectLightnessAt0x54Rtn, &W95GetDmAdjustObjectLightnessAt0x56Rtn,
     &W95GetDmAdjustObjectLightnessAt0x58Rtn, &W95GetDmAdjustObjectLightnessAt0x5ARtn},
    {&W95GetDmAdjustObjectChroma1Rtn, &W95GetDmAdjustObjectChroma2Rtn, &W95GetDmAdjustObjectChroma3Rtn,
     &W95GetDmAdjustObjectChroma4Rtn},
    {&W95GetDmAdjustObjectContrast1Rtn, &W95GetDmAdjustObjectContrast2Rtn, &W95GetDmAdjustObjectContrast3Rtn,
     &W95GetDmAdjustObjectContrast4Rtn},
    {&W95GetDmAdjustColorLowAt0x7CRtn, &W95GetDmAdjustColorLowAt0x70Rtn, &W95GetDmAdjustColorLowAt0x74Rtn,
     &W95GetDmAdjustColorLowAt0x78Rtn},
    &W95GetDmProfileTypeRtn, &W95GetDmWhitePointRtn, &W95GetDmProfileGammaRtn, &W95GetDmField0x18ARtn,
    &W95GetDmField0x18CRtn, &W95GetDmTextGrayGuaranteeRtn, &W95GetDmTextSmoothingRtn,
    &W95GetDmTextColorToBlackRtn, &W95GetDmTextTrappingRtn, &W95GetDmGraphGrayGuaranteeRtn,
    &W95GetDmGraphColorToBlackRtn, &W95GetDmGraphThinLineRtn, &W95GetDmGraph0PathCloseRtn,
    &W95GetDmImageAutoAdjustRtn, &W95GetDmGraphicDisposalRtn, &W95GetDmImageCompressRtn,
    &W95GetDmImageSmoothingRtn, &W95GetDmImageEnhanceRtn, &W95GetDmUsuzumiRtn, &W95GetDmTonerSaveRtn,
    &W95GetDmTTSubstituteRtn, &W95GetDmFormCreate1Rtn, &W95GetDmFormCreate2Rtn, &W95GetDmDocumentMonitorRtn,
    &W95GetDmFontNameRtn, &W95GetDmField0x9E4Rtn, &W95GetDmFaceCoverRtn, &W95GetDmReverceCoverRtn,
    &W95GetDmInsertSheetCoverRtn, &W95GetDmField0x3F5Rtn, &W95GetDmField0x3F7Rtn, &W95GetDmField0x3F9Rtn,
    &W95GetDmField0x405Rtn, &W95GetDmField0x3FBRtn, &W95GetDmField0x403Rtn, &W95GetDmField0x3FFRtn,
    &W95GetDmField0x3FDRtn, &W95GetDmField0x401Rtn, &W95GetDmImageDisposalRtn, &W95GetDmColorCapabilityRtn,
    &W95GetDmPrintPosRtn, &W95GetDmPrintAreaRtn, &W95GetDmPatternResolutionRtn, &W95GetDmField0x1A6For11Rtn,
    &W95GetDmField0x1A6Rtn, &W95GetDmField0x2D4Rtn, &W95GetDmField0x354Rtn, &W95GetDmField0x35FRtn,
    &W95GetDmField0x86Rtn, &W95GetDmField0x109Rtn, &W95GetDmField0x37BRtn, &W95GetDmField0x27CRtn,
    &W95GetDmAdjustColorLowAt0x6CRtn, &W95GetDmField0x9EERtn, &W95GetDmField0x9F3Rtn};

// One status query: the handle, its settings, the generation's fields and the record.
struct Query {
  // The query borrows everything and frees nothing. Handle, settings, table and output must
  // outlive it, which holds because GetStatus builds it as a temporary for the single Fill call.
  const LegacyPrinterHandle* h;
  const LegacySettings& s;
  const Fields& f;
  BYTE* out;

  // Dereferenced without a test by At and Fill, so the work device mode must be non-null before a
  // Query is used; GetStatus makes sure of that.
  const DEVMODEA* Dm() const { return reinterpret_cast<const DEVMODEA*>(h->workDevmode); }

  // A field's address inside the work device mode; null for a layout without it.
  const BYTE* At(Accessor a, size_t bytes) const {
    // The bound is the public part plus the private driver data, as the device mode's own header
    // states them. With dmSize 156 and dmDriverExtra 1000, a field has to lie within the first
    // 1156 bytes.
    return RtnFieldInside(h->workDevmode, static_cast<size_t>(Dm()->dmSize) + Dm()->dmDriverExtra, a, bytes);
  }
  // The value of a field of 1, 2 or 4 bytes (16-bit values signed); 0 when the layout lacks it.
  int Read(Accessor a, size_t bytes = 2) const { return RtnReadField(At(a, bytes), bytes); }
  // The width comes from the table because the same switch takes 4 bytes on NT 4 and 2 on Windows
  // 95. Using the plain two-byte default would cover only half of the NT 4 field.
  int OnOff(Accessor a) const { return Read(a, f.onOff); }
  // The cast restores the unsigned bit pattern, since Read returns a signed int and the colour
  // pickers take a DWORD.
  DWORD Word(Accessor a) const { return static_cast<DWORD>(Read(a, 4)); }

  void Put(size_t offset, int code) const {
    // Each code is cut to 16 bits, so 0xFFFF ends up as two FF bytes and reads back as -1 through
    // a signed field. The copy through memcpy works for any offset, without needing an aligned
    // output address.
    const int16_t v = static_cast<int16_t>(code);
    std::memcpy(out + offset, &v, 2);
  }
  // A text of at most `limit` bytes with its terminator, never ending inside a double-byte character.
  void Text(size_t offset, std::string_view text, size_t limit) const {
    // The system's ANSI code page decides which bytes begin a double-byte character, so the place
    // of the cut can differ between systems for the same text.
    const UINT cp = GetACP();
    size_t n = 0;
    // Stops at an embedded zero byte even when the view is longer, so nothing behind a terminator
    // is copied.
    while (n < text.size() && text[n]) {
      const size_t step = IsDBCSLeadByteEx(cp, static_cast<BYTE>(text[n])) ? 2 : 1;
      // Keeps one byte for the terminator and refuses half a character. With limit 4 and a text of
      // two single bytes plus one double-byte character, n is 2 and 2 + 2 exceeds 3, so two bytes
      // are copied and byte 2 becomes zero. The second test drops a lead byte whose partner is
      // missing. The limit must be at least 1, because limit - 1 is unsigned.
      if (n + step > limit - 1 || n + step > text.size()) break;
      n += step;
    }
    std::memcpy(out + offset, text.data(), n);
    // At most the last byte of the space, since n cannot exceed limit - 1. Bytes behind the
    // terminator are left as the caller had them.
    out[offset + n] = 0;
  }
  // A device-mode text of `chars` characters: UTF-16 on NT 4 (ANSI for `ansi` fields), ANSI on Windows 95.
  std::string DeviceText(Accessor a, size_t chars, bool ansi = false) const {
    // The job id is the one text that passes `ansi`, as it is stored in single bytes on both
    // generations.
    const bool wide = f.nt && !ansi;
    // The whole field has to lie inside the device mode, not just its start: 25 characters need 50
    // bytes on NT 4 and 25 on Windows 95. Otherwise the result is an empty text.
    const BYTE* p = At(a, wide ? 2 * chars : chars);
    if (!p) return {};
    // strnlen bounds the read, since a field filled to its last byte has no terminator.
    if (!wide) return std::string(reinterpret_cast<const char*>(p), strnlen(reinterpret_cast<const char*>(p), chars));
    std::u16string w(chars, u'\0');
    // Copied rather than read through a char16_t pointer, because the field is only known as a
    // byte address and need not be aligned.
    std::memcpy(w.data(), p, 2 * chars);
    // Cut at the first zero, or kept at full length when the field has none. The conversion below
    // may produce more bytes than there were characters, which is why Text applies its own limit
    // afterwards.
    w.resize(w.find(u'\0') == std::u16string::npos ? chars : w.find(u'\0'));
    return plat::Utf16ToAnsi(w);
  }
  // The stored text while flagged, else the device mode's.
  void PickText(size_t offset, ChangeBit bit, const char* stored, size_t storedSize, Accessor a, size_t chars,
                size_t limit, bool ansi = false) const {
    // The change bit decides, not the content: a flagged but empty stored text gives an empty
    // status text and does not fall back to the device mode. strnlen keeps the read within the
    // stored array.
    if (HasChange(s, bit)) Text(offset, std::string_view(stored, strnlen(stored, storedSize)), limit);
    else Text(offset, DeviceText(a, chars, ansi), limit);
  }
};

using rtnpick::Pick;
using rtnpick::YesNo;

// The status numbers the three orientations differently from the settings: 1 becomes 3, 2 becomes
// 1, 3 becomes 2. Anything else becomes 0.
int NupOrientationStatus(int code) { return code == 1 ? 3 : code == 2 ? 1 : code == 3 ? 2 : 0; }
// Codes 1 to 4 and 9 pass through, while 5 to 8 are rotated: 5 gives 6, 6 gives 7, 7 gives 8, and
// 8 gives 5. An unknown code gives 0xFFFF, which Put stores as -1.
int BindingMarginStatus(int code) {
  switch (code) {
    case 1: case 2: case 3: case 4: case 9: return code;
    case 5: return 6;
    case 6: return 7;
    case 7: return 8;
    case 8: return 5;
    default: return 0xFFFF;
  }
}
// Only these three resolutions have a status code. The public print quality field may also hold a
// negative quality constant such as -4, which becomes 0 like any other number.
int ResStatus(int dpi) { return dpi == 200 ? 1 : dpi == 300 ? 2 : dpi == 600 ? 3 : 0; }

// PrintStatus positions.
enum : size_t {
  // Byte offsets into the record, not indexes: a code takes two bytes, and a text takes up to the
  // limit given in Fill. The groups written in loops rely on the spacing here, for example six
  // cover codes from 252 fill up to 263, just before the insert count at 264. Gaps, such as bytes
  // 6 to 9, are not written by this code.
  kPaperSize = 0, kOutPaper = 2, kScale = 4, kOrientation = 10, kNupOrientation = 12, kPageRotate = 14, kNup1 = 16,
  kNup2 = 18, kDuplex = 20, kOutBin = 22, kPaperSource = 24, kCopies = 26, kSort1 = 28, kSort2 = 30,
  kOffsetCatch = 32, kPageCompose = 34, kPosterDivision = 46, kPosterTonbo = 48, kBookletDirection = 50,
  kPaperType = 62, kOhpBin = 68, kPrintType = 70, kConfNameType = 72, kBindingMargin = 74, kPlace1 = 78,
  kPlace2 = 80, kAutoScale = 86, kMixPage = 88, kCoverType = 90, kCoverBin = 92, kStaple = 94, kPunch = 96,
  kColorMode = 98, kVagueAuto = 100, kPrintMode = 102, kAdjustQuality = 104, kQualityType = 106,
  kIntentType = 108, kLightness = 110, kChroma = 118, kContrast = 126, kColorLow = 134, kColorMid = 142,
  kColorHigh = 150, kProfileType = 182, kWhitePoint = 184, kGamma = 186, kIccImage = 188, kTextGray = 190,
  kGraphicDisposal = 208, kImageCompress = 210, kImageSmoothing = 212, kImageEnhance = 214, kRes = 216,
  kUsuzumi = 218, kTonerSave = 224, kTtSubstitute = 226, kFormCreation = 236, kOverlay1 = 238, kOverlay2 = 240,
  kDocumentMonitor = 242, kUserNameFont = 248, kUserNameSize = 250, kFaceCover = 252, kInsertCount = 264,
  kInsertManual = 306, kInsertKind = 308, kInsertManualDir = 310, kInsertInterposer = 312,
  kInsertInterposerDir = 314, kImageDisposal = 316, kColorCapability = 318, kPrintPos = 324, kPrintArea = 326,
  kPatternResolution = 328, kAppZoomFlag = 330, kAppZoom = 332, kZoom = 358, kFormPath = 360, kFormName1 = 488,
  kFormName2 = 504, kIccMonitorFile = 520, kIccImageFile = 650, kConfName = 780, kJobId = 832,
  kColorBalance = 1134, kMailboxNumber = 3598, kMailboxPassword = 3603,
};

// Expects a non-null work device mode and writes straight into the record without clearing it. For
// most settings a picker gets the handle, the settings and the device-mode value, and returns the
// code to store; some codes are then mapped to the numbering of the status.
void Fill(const Query& q) {
  const LegacyPrinterHandle* h = q.h;
  const LegacySettings& s = q.s;
  const Fields& f = q.f;
  const DEVMODEA* dm = q.Dm();
  // Four different keys: the generation, the option model, the driver class and the layout code.
  // They are not interchangeable, and the conditions below combine them, so a comparison has to
  // use the right one.
  const int g = f.g, m = LegacyOptionModel(h->entry), c = GetRtnDriverClass(), layout = h->layoutCode;
  const bool classes2to8 = IsRtnDriverClass2to8() != 0;
  // The model tests count only inside classes 2 to 8; there, classes 3 to 5 qualify without them.
  // This flag guards the user name font and size, the print position, area and pattern resolution,
  // and on Windows 95 the image disposal code.
  const bool userName = classes2to8 && ((c >= 3 && c <= 5) || IsRtnModelCode4or5OldOr1000(m) ||
                                        IsRtnModelGroupB(static_cast<int16_t>(m)));
  // Covers and insert sheets are reported only for class 1 with a layout code of 6 or more. This
  // excludes classes 2 to 8, so a record gets either this group or the groups under classes2to8.
  const bool covers = c == 1 && layout > 5;

  // Paper, layout and trays.
  q.Put(kPaperSize, PickStoredPaperSizeRtn(h, s, dm->dmPaperSize, g));
  // Paper size above comes from the public device-mode field, but the output paper exists only in
  // the private part, so it goes through an accessor.
  q.Put(kOutPaper, PickStoredOutPaperRtn(h, s, q.Read(f.outPaper), g));
  q.Put(kScale, PickStoredScaleRtn(h, s, q.Read(f.zoom)));
  q.Put(kOrientation, PickStoredModeValueZgb2(&s, dm->dmOrientation, g));
  // The picker's result still has the settings' numbering and is translated last. A picked value
  // of 1 is thus stored as 3.
  q.Put(kNupOrientation, NupOrientationStatus(PickStoredModeValueRtn(h, s, q.Read(f.nupOrientation))));
  q.Put(kPageRotate, PickStoredPageRotateRtn(h, s, q.OnOff(f.pageRotate)));
  // The picker combines two device fields, and its result is narrowed to 16 bits before the layout
  // mapping. The one mapped code fills both n-up positions below.
  const int nup = MapVeldLayoutCode(
      static_cast<int16_t>(PickStoredNupRtn(h, s, q.Read(f.nupVariant), q.Read(f.pagesPerSheet), g)));
  q.Put(kNup1, nup);
  q.Put(kNup2, nup);
  q.Put(kDuplex, PickStoredDuplexRtn(h, s, dm->dmDuplex, g));
  q.Put(kOutBin, MapOutBinStatusRtn(PickStoredOutBinRtn(h, s, q.Read(f.outBin), g)));
  q.Put(kPaperSource, MapPaperSourceStatusRtn(PickStoredPaperSourceRtn(h, s, q.Read(f.paperSource), g)));
  q.Put(kCopies, PickStoredOptionValueRtn(h, s, dm->dmCopies));
  // Picked once and stored twice, so the two sort positions agree.
  const int sort = PickStoredDepartmentSortRtn(h, s, q.OnOff(f.departmentSort), m);
  q.Put(kSort1, sort);
  q.Put(kSort2, sort);
  q.Put(kOffsetCatch, PickStoredOffsetCatchRtn(h, s, q.OnOff(f.offset1), q.Read(f.offset2)));
  q.Put(kPageCompose, PickStoredPageComposeTypeRtn(h, s, q.Read(f.pageCompose)));
  q.Put(kPosterDivision, PickStoredPosterDivisionRtn(h, s, q.Read(f.posterDivision)));
  q.Put(kPosterTonbo, PickStoredPosterTonboZgb2(&s, q.OnOff(f.posterTonbo), g));
  // The order of this array is the order in the record: entry i goes to byte 50 + 2 * i, so the
  // margin value, entry 5, lands at 60. Reordering entries would move codes to another setting's
  // place.
  const int booklet[6] = {
      PickStoredBookletDirectionRtn(h, s, q.Read(f.bookletDirection)),
      PickStoredYesNoValueRtn(h, s, q.OnOff(f.bookletDivision)),
      PickStoredBookletNumberZgb2(&s, q.Read(f.bookletNumber), g),
      PickStoredYesNoValue2Rtn(h, s, q.OnOff(f.bookletMargin)),
      PickStoredBookletAutoScaleRtn(h, s, q.OnOff(f.bookletAutoScale)),
      PickStoredBookletMarginValueZgb2(&s, q.Read(f.bookletMarginValue), g)};
  for (int i = 0; i < 6; ++i) q.Put(kBookletDirection + 2 * i, booklet[i]);
  q.Put(kPaperType, PickStoredPaperTypeRtn(h, s, q.Read(f.paperType)));
  // Two fields feed one code: the flag, with the on/off width of the generation, and the bin, read
  // as two bytes.
  q.Put(kOhpBin, PickStoredOHPInsertSheetBinRtn(h, s, q.OnOff(f.ohpFlag), q.Read(f.ohpBin)));
  // Outside classes 2 to 8 these two positions stay as the caller left them; no neutral code is
  // written.
  if (classes2to8) {
    q.Put(kPrintType, PickStoredPrintTypeRtn(h, s, q.Read(f.printType)));
    q.Put(kConfNameType, PickStoredConfNameTypeRtn(h, s, q.Read(f.confNameType)));
  }
  // As with the orientation, the mapping is applied after the pick, so stored and device-mode
  // values take the same route.
  q.Put(kBindingMargin, BindingMarginStatus(PickStoredBindingMarginRtn(h, s, q.Read(f.bindingMargin))));
  q.Put(kPlace1, PickStoredBindingMarginFrontRtn(h, s, q.Read(f.place1)));
  q.Put(kPlace2, PickStoredBindingMarginBackRtn(h, s, q.Read(f.place2)));
  q.Put(kAutoScale, PickStoredYesNoValueZgb2(&s, q.OnOff(f.autoScale), g));
  q.Put(kMixPage, PickStoredMixPageOrientationRtn(h, s, q.Read(f.mixPage)));
  if (classes2to8) {
    q.Put(kCoverType, PickStoredCoverTypeRtn(h, s, q.Read(f.coverType)));
    q.Put(kCoverBin, PickStoredCoverBinRtn(h, s, q.Read(f.coverBin)));
  }
  q.Put(kStaple, PickStoredStapleRtn(h, s, q.Read(f.staple)));
  q.Put(kPunch, PickStoredPunchRtn(h, s, q.Read(f.punch), m, layout));

  // Colour and quality.
  q.Put(kColorMode, PickStoredColorModeRtn(h, s, q.Read(f.colorMode)));
  q.Put(kVagueAuto, PickStoredVagueAutoRtn(h, s, q.OnOff(f.vagueAuto), m));
  q.Put(kPrintMode, PickStoredPrintModeRtn(h, s, q.Read(f.printMode), m));
  q.Put(kAdjustQuality, PickStoredAdjustQualityRtn(h, s, q.Read(f.adjustQuality)));
  q.Put(kQualityType, PickStoredQualityTypeRtn(h, s, q.Read(f.qualityType)));
  q.Put(kIntentType, PickStoredIntentTypeRtn(h, s, static_cast<int>(dm->dmICMIntent)));
  // Index 0 has a picker of its own, so the loop for the other three starts at 1. Chroma and
  // contrast use one indexed picker for all four entries.
  q.Put(kLightness, PickStoredAdjustObjectLightnessAllRtn(h, s, q.Read(f.lightness[0])));
  for (int i = 1; i < 4; ++i) q.Put(kLightness + 2 * i, PickStoredLightnessZgb2(&s, i, q.Read(f.lightness[i])));
  for (int i = 0; i < 4; ++i) {
    q.Put(kChroma + 2 * i, PickStoredChromaZgb2(&s, i, q.Read(f.chroma[i])));
    q.Put(kContrast + 2 * i, PickStoredContrastZgb2(&s, i, q.Read(f.contrast[i])));
  }
  using ColorPicker = int (*)(RtnHandle, RtnSettingsRef, DWORD);
  // Rows are the low, mid and high ranges, columns the four inks. The columns must follow the
  // order of Fields::colorWords, since column i receives word i.
  static constexpr ColorPicker kColor[3][4] = {
      {&PickStoredAdjustColorLowBlackRtn, &PickStoredAdjustColorLowCyanRtn, &PickStoredAdjustColorLowMagentaRtn,
       &PickStoredAdjustColorLowYellowRtn},
      {&PickStoredAdjustColorMidBlackRtn, &PickStoredAdjustColorMidCyanRtn, &PickStoredAdjustColorMidMagentaRtn,
       &PickStoredAdjustColorMidYellowRtn},
      {&PickStoredAdjustColorHighBlackRtn, &PickStoredAdjustColorHighCyanRtn, &PickStoredAdjustColorHighMagentaRtn,
       &PickStoredAdjustColorHighYellowRtn}};
  static constexpr size_t kColorAt[3] = {kColorLow, kColorMid, kColorHigh};
  // All three ranges are handed the same four 32-bit words, and the picker of a range gets the
  // whole word. The offset is the range's start plus 2 * i: the mid range at 142 puts magenta,
  // column 2, at 146.
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i < 4; ++i) q.Put(kColorAt[r] + 2 * i, kColor[r][i](h, s, q.Word(f.colorWords[i])));
  q.Put(kProfileType, PickStoredModeValue2Zgb2(&s, q.Read(f.profileType), g));
  q.Put(kWhitePoint, PickStoredProfileWhitePointZgb2(&s, q.Read(f.whitePoint), g));
  q.Put(kGamma, PickStoredProfileGammaZgb2(&s, q.Read(f.gamma), g));
  // Two device fields lead to one code, so both are read before the pick.
  q.Put(kIccImage, PickStoredICCImageRtn(h, s, q.OnOff(f.iccFirst), q.OnOff(f.iccSecond)));
  // Nine neighbouring codes for text, graphics and image, stored from byte 190. The last entry
  // lands at 206, directly before the graphic disposal code at 208, so the list cannot grow
  // without overlapping it.
  const int texts[9] = {PickStoredTextGrayGuaranteeRtn(h, s, q.OnOff(f.textGray)),
                        PickStoredTextSmoothingRtn(h, s, q.OnOff(f.textSmoothing)),
                        PickStoredTextColorToBlackRtn(h, s, q.OnOff(f.textColorToBlack)),
                        PickStoredTextTrappingRtn(h, s, q.OnOff(f.textTrapping)),
                        PickStoredGraphGrayGuaranteeRtn(h, s, q.OnOff(f.graphGray)),
                        PickStoredGraphColorToBlackRtn(h, s, q.OnOff(f.graphColorToBlack)),
                        PickStoredGraphThinLineRtn(h, s, q.OnOff(f.graphThinLine)),
                        PickStoredGraph0PathCloseRtn(h, s, q.OnOff(f.graph0PathClose)),
                        PickStoredImageAutoAdjustRtn(h, s, q.Read(f.imageAutoAdjust))};
  for (int i = 0; i < 9; ++i) q.Put(kTextGray + 2 * i, texts[i]);
  // Read as 4 bytes on both generations, unlike the fields around it that use the on/off width or
  // the two-byte default.
  if (classes2to8) q.Put(kGraphicDisposal, PickStoredGraphicDisposalRtn(h, s, q.Read(f.graphicDisposal, 4)));
  q.Put(kImageCompress, PickStoredImageCompressRtn(h, s, q.Read(f.imageCompress)));
  q.Put(kImageSmoothing, PickStoredImageSmoothingRtn(h, s, q.OnOff(f.imageSmoothing)));
  // The device-mode value is passed as a lambda, so the field is read only if Pick calls it. The
  // stored value goes in as it is, while the device value is first turned into a yes/no code.
  q.Put(kImageEnhance, Pick(s, rtnbits::kImageEnhancement, s.imageEnhancement,
                            [&] { return YesNo(q.OnOff(f.imageEnhance)); }));
  // The stored resolution is used while its bit is set, else the public print quality field. Both
  // are in dots per inch for ResStatus, so 600 gives 3.
  q.Put(kRes, ResStatus(HasChange(s, rtnbits::kRes) ? s.res : dm->dmPrintQuality));
  q.Put(kUsuzumi, PickStoredUsuzumiRtn(h, s, q.OnOff(f.usuzumi)));
  q.Put(kTonerSave, PickStoredTonerSaveRtn(h, s, q.OnOff(f.tonerSave)));
  q.Put(kTtSubstitute, PickStoredSubstituteRtn(h, s, q.Read(f.ttSubstitute)));
  // One value answers three questions: 2 means that a form is created, 3 that one is overlaid.
  // With 3 the creation code is 2 and both overlay codes are 1; with any other value except 2, all
  // three are 2. The value is needed again below to choose the form names.
  const int formMake = PickStoredFormCreateRtn(h, s, q.Read(f.formCreate1), q.Read(f.formCreate2));
  if (classes2to8) {
    q.Put(kFormCreation, formMake == 2 ? 1 : 2);
    q.Put(kOverlay1, formMake == 3 ? 1 : 2);
    q.Put(kOverlay2, formMake == 3 ? 1 : 2);
  }
  q.Put(kDocumentMonitor, PickStoredDocumentMonitorRtn(h, s, q.OnOff(f.documentMonitor)));
  if (userName) {
    q.Put(kUserNameFont, PickStoredFontNameRtn(h, s, q.Read(f.fontName)));
    q.Put(kUserNameSize, PickStoredFontSizeRtn(h, s, q.Read(f.fontSize)));
  }

  // Covers and insert sheets.
  if (covers) {
    // Stored in order from byte 252, the three cover codes first and their three trays after them.
    const int coverCodes[6] = {PickStoredFaceCoverRtn(h, s, q.Read(f.faceCover)),
                               PickStoredReverceCoverRtn(h, s, q.Read(f.reverceCover)),
                               PickStoredInsertSheetCoverRtn(h, s, q.Read(f.insertCover)),
                               PickStoredFaceCoverTrayRtn(h, s, q.Read(f.faceTray)),
                               PickStoredReverceCoverTrayRtn(h, s, q.Read(f.reverceTray)),
                               PickStoredInsertSheetTrayRtn(h, s, q.Read(f.insertTray))};
    for (int i = 0; i < 6; ++i) q.Put(kFaceCover + 2 * i, coverCodes[i]);
    // The device list as far as it lies inside the device mode, at most 20 positions.
    int16_t device[20] = {};
    // Grows the count while one more 2-byte position still fits. If the device mode ends 7 bytes
    // after the start of the list, 2, 4 and 6 bytes fit but 8 do not, so the count is 3. A layout
    // without the list gives 0.
    int count = 0;
    while (count < 20 && q.At(f.insertPositions, 2 * static_cast<size_t>(count + 1))) ++count;
    // Guarded because At returns null for a missing list. The loop above has already shown that
    // all `count` positions lie inside.
    if (count) std::memcpy(device, q.At(f.insertPositions, 2), 2 * static_cast<size_t>(count));
    // One element larger than the device list: element 0 holds the number of positions, and the
    // positions follow from element 1.
    int16_t list[21] = {};
    PickStoredInsertPaperPosRtn(h, s, device, count, list);
    // Writes the count and then that many positions, so a count of 3 fills bytes 264 to 271.
    // Twenty positions would end at byte 305, directly before the manual code at 306. Slots behind
    // the last position are not written.
    for (int i = 0; i <= list[0]; ++i) q.Put(kInsertCount + 2 * static_cast<size_t>(i), list[i]);
    q.Put(kInsertManual, PickStoredInsertPaperManualRtn(h, s, q.Read(f.insertManual), g));
    q.Put(kInsertKind, PickStoredInsertPaperKindRtn(h, s, q.Read(f.insertKind)));
    q.Put(kInsertManualDir, PickStoredInsertPaperManualDirRtn(h, s, q.Read(f.insertManualDir)));
    q.Put(kInsertInterposer, PickStoredInterposerRtn(h, s, q.Read(f.insertInterposer), g));
    q.Put(kInsertInterposerDir, PickStoredInterposerDirRtn(h, s, q.Read(f.insertInterposerDir)));
  }
  // Two separate ways in: classes 2 to 8 with a layout code of 8 or more on either generation, or
  // the user name models on Windows 95 alone. The field is a single byte, hence the explicit
  // width.
  if ((classes2to8 && layout > 7) || (!f.nt && userName))
    q.Put(kImageDisposal, PickStoredImageDisposalRtn(h, s, q.Read(f.imageDisposal, 1)));
  q.Put(kColorCapability, PickStoredColorCapabilityRtn(h, s, q.Read(f.colorCapability)));
  if (userName) {
    q.Put(kPrintPos, PickStoredPrintPosRtn(h, s, q.Read(f.printPos)));
    q.Put(kPrintArea, PickStoredPrintAreaRtn(h, s, q.Read(f.printArea)));
    q.Put(kPatternResolution, PickStoredPatternResolutionRtn(h, s, q.Read(f.patternResolution)));
  }
  // Null means that this device has no application zoom, and both positions are then skipped.
  // Which accessor applies depends on the class, together with the layout code for class 2 and the
  // driver version for class 3.
  Accessor zoomFlag = nullptr;
  if ((c == 2 && layout > 10) || c == 5) zoomFlag = f.zoomFlagFirst;
  else if (c == 3 && dm->dmDriverVersion >= 0x180A) zoomFlag = f.zoomFlagSecond;
  // Flag and factor are written together or not at all. The factor's device value comes from the
  // public scale field.
  if (zoomFlag) {
    q.Put(kAppZoomFlag, PickStoredApplicationZoomFlagRtn(h, s, q.OnOff(zoomFlag)));
    q.Put(kAppZoom, PickStoredApplicationZoomRtn(h, s, dm->dmScale));
  }
  // Uses the on/off field of the zoom, whereas the scale code near the top uses the zoom value.
  // The two accessors stand side by side in the table and are easily confused.
  q.Put(kZoom, Pick(s, rtnbits::kZoom, s.zoom, [&] { return YesNo(q.OnOff(f.zoomOn)); }));

  // Texts.
  if (classes2to8) {
    // The first number counts characters in the device mode, the second bytes in the record. On NT
    // 4, 128 characters take 256 bytes there, but at most 127 bytes and a terminator reach the
    // record.
    q.PickText(kFormPath, rtnbits::kFormPath, s.formPath, sizeof s.formPath, f.formPath, 128, 128);
    const bool name = HasChange(s, rtnbits::kFormName);
    const std::string_view stored(s.formName, strnlen(s.formName, sizeof s.formName));
    // The stored form name belongs to the form in use: with formMake 2 it goes into the first
    // position only, with 3 into the second only, and otherwise into both. The remaining position
    // shows the device mode's name. The temporary string behind the view lives until the end of
    // the full expression, so it is still valid inside Text; a view kept in a variable would
    // dangle.
    q.Text(kFormName1, name && formMake != 3 ? stored : std::string_view(q.DeviceText(f.formName1, 9)), 10);
    q.Text(kFormName2, name && formMake != 2 ? stored : std::string_view(q.DeviceText(f.formName2, 9)), 10);
    // Here the byte limit is larger than the character count: 25 characters can become 50 bytes in
    // a double-byte code page, and these fit into 52 with their terminator.
    q.PickText(kConfName, rtnbits::kConfidentialDocumentName, s.confidentialDocumentName,
               sizeof s.confidentialDocumentName, f.confName, 25, 52);
  }
  q.PickText(kIccMonitorFile, rtnbits::kIccProfileMonitorFile, s.iccProfileMonitorFile,
             sizeof s.iccProfileMonitorFile, f.iccMonitorFile, 129, 130);
  q.PickText(kIccImageFile, rtnbits::kIccProfileImageFile, s.iccProfileImageFile, sizeof s.iccProfileImageFile,
             f.iccImageFile, 129, 130);
  // The final `true` makes both generations read 49 single bytes; without it, the NT 4 field would
  // be decoded as UTF-16.
  q.PickText(kJobId, rtnbits::kJobId, s.jobId, sizeof s.jobId, f.jobId, 49, 49, true);
  q.Put(kColorBalance, PickStoredAdjustColorBalanceRtn(h, s, q.OnOff(f.colorBalance)));
  // Four bytes with the terminator leave room for three, which matches the limit in the slot
  // handler for the mailbox number.
  q.PickText(kMailboxNumber, rtnbits::kSintenBoxNumber, s.sintenBoxNumber, sizeof s.sintenBoxNumber,
             f.mailboxNumber, 4, 4);
  // Writes the mailbox password into the record as plain text, at most four bytes and a
  // terminator. Whoever holds the record holds the password, so keep it out of traces.
  q.PickText(kMailboxPassword, rtnbits::kSintenBoxPassword, s.sintenBoxPassword, sizeof s.sintenBoxPassword,
             f.mailboxPassword, 5, 5);
}

int GetStatus(LegacyPrinterHandle* handle, PrintStatus* status, const Fields& f, std::u16string_view caption) {
  // The result is 1 on every path, including those where nothing was written. A caller cannot tell
  // from it whether the record has been filled.
  if (!handle || !status) return 1;
  if (handle->logFlags & kLogTrace) {
    // The trace scope ends with this block, before any field is read. It covers the message only,
    // not the filling.
    CTraceScope scope(u"", u"", nullptr, handle->logFlags);
    scope.ShowMessage(caption, u"DEBUG", 0x40);
  }
  const LegacySettings* s = handle->entry ? AsLegacySettings(handle->entry->settings) : nullptr;
  // Both tests have to come before the Query is built: it binds a reference to the settings, and
  // Fill reads the device mode at once.
  if (!s || !handle->workDevmode) return 1;
  Fill(Query{handle, *s, f, status->bytes});
  return 1;
}

}  // namespace

// The caller must choose the function that fits the layout of the handle's work device mode.
// Nothing here checks the match, and the other table would read different offsets and widths.
int NT40GetStatusRtn(LegacyPrinterHandle* handle, PrintStatus* status) {
  return GetStatus(handle, status, kNt, u"NT40GetStatusRtn");
}
// Differs from the function above only in the table and the trace caption, so changes to what is
// reported belong in Fill, where both generations get them.
int Win95GetStatusRtn(LegacyPrinterHandle* handle, PrintStatus* status) {
  return GetStatus(handle, status, k95, u"Win95GetStatus");
}
