// The private device-mode fields that the ZGB status query and Check and Update DEVMODE read, per generation:
// the layout map's accessor and the field's width (on/off fields are 32-bit on NT 4, 16-bit on Windows 95).
#pragma once

#include <cstddef>
#include <cstring>

#include "platform/win/types.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"

// Pairs, for one private device-mode field, the accessor and the byte width of each generation, so
// a caller names the field and says which generation it has. Three constexpr helpers build these
// pairs at compile time, and the constants in zgbdm form the resulting table. A read asks the
// chosen accessor for an address inside the device mode, checks that address against the block and
// copies the bytes out as an int. Nothing is cached, so address and width must come from the same
// isNt value and from the device mode passed in that call.
struct ZgbDmField {
  // Both accessors take the start of the device mode and return an address inside it; a null
  // return is read as "this layout has no such field".
  BYTE* (*nt)(void*);
  BYTE* (*w95)(void*);
  // Read takes 4 as a 32-bit field and treats every other width as 16-bit, so a new entry should
  // carry 2 or 4.
  int ntBytes, w95Bytes;

  // A null device mode gives null without calling an accessor. The address is not checked against
  // the block size, so code that uses it directly has to make the comparison that Read makes.
  BYTE* At(BYTE* dm, bool isNt) const { return dm ? (isNt ? nt : w95)(dm) : nullptr; }
  // The field's value; 0 when the layout lacks it or it lies outside the `size` bytes of the device mode.
  int Read(BYTE* dm, size_t size, bool isNt) const {
    BYTE* p = At(dm, isNt);
    const size_t n = static_cast<size_t>(isNt ? ntBytes : w95Bytes);
    // The end of the field counts, not just its start: a 4-byte field at offset 0x50 needs a block
    // of at least 0x54 bytes. The 0 returned here looks the same as a stored 0, so a caller cannot
    // tell a missing field from a cleared one.
    if (!p || p < dm || p + n > dm + size) return 0;
    if (n == 4) {
      int32_t v = 0;
      // Copying the bytes puts no alignment demand on the address, which a cast to int32_t* would.
      std::memcpy(&v, p, 4);
      return v;
    }
    // The 16-bit value is signed and widens with its sign: the bytes FF FF come back as -1, not
    // 65535.
    int16_t v = 0;
    std::memcpy(&v, p, 2);
    return v;
  }
};

namespace zgbdm {

// For fields that are 16 bits wide on both generations.
constexpr ZgbDmField Word(BYTE* (*nt)(void*), BYTE* (*w95)(void*)) { return {nt, w95, 2, 2}; }
// For on/off fields, whose width differs by generation. A 4-byte read on Windows 95 would take in
// the neighbour: by the accessor names kZoomOn sits at 0x2A and kZoomPercent at 0x2C.
constexpr ZgbDmField Flag(BYTE* (*nt)(void*), BYTE* (*w95)(void*)) { return {nt, w95, 4, 2}; }
// For values that need all 32 bits on both generations.
constexpr ZgbDmField Long(BYTE* (*nt)(void*), BYTE* (*w95)(void*)) { return {nt, w95, 4, 4}; }

// Several names here, this one and kLightness among them, are also change bits in zgb_pickers.cpp,
// which is why that file writes zgbdm:: in front of the fields it reads.
inline constexpr ZgbDmField kPaperSource = Word(NT40GetDmPaperSourceZgb2, W95GetDmPaperSourceZgb2);
inline constexpr ZgbDmField kOutPaper = Word(NT40GetDmPaperSizeAt0x4CZgb2, W95GetDmOutPaperAt0x28Zgb2);
// The accessors speak of paper here as they do for kOutPaper; the offsets in their names, 0x54
// against 0x4C and 0x2C against 0x28, tell the two fields apart. All accessors share one type, so
// a mix-up compiles.
inline constexpr ZgbDmField kZoomPercent = Word(NT40GetDmPaperSizeAt0x54Zgb2, W95GetDmOutPaperAt0x2CZgb2);
inline constexpr ZgbDmField kZoomOn = Flag(NT40GetDmField0x50Zgb2, W95GetDmField0x2AZgb2);
inline constexpr ZgbDmField kOutBin = Word(NT40GetDmOutBinZgb2, W95GetDmOutBinZgb2);
inline constexpr ZgbDmField kBindingMargin = Word(NT40GetDmBindingMarginZgb2, W95GetDmBindingMarginZgb2);
inline constexpr ZgbDmField kColorMode = Word(NT40GetDmField0x90Zgb2, W95GetDmField0x58Zgb2);
inline constexpr ZgbDmField kQualityType = Word(NT40GetDmField0x96Zgb2, W95GetDmField0x5EZgb2);
inline constexpr ZgbDmField kOhpInsertSheetBin = Word(NT40GetDmOHPInsertSheetBinZgb2, W95GetDmOHPInsertSheetBinZgb2);
inline constexpr ZgbDmField kDepartmentSort = Word(NT40GetPdField0x44Zgb2, W95GetDmDepartmentSortZgb2);
inline constexpr ZgbDmField kNup = Word(NT40GetDmFitToOutPaperZgb2, W95GetDmFitToOutPaperZgb2);
inline constexpr ZgbDmField kPaperType = Word(NT40GetDmPaperTypeZgb2, W95GetDmPaperTypeZgb2);
inline constexpr ZgbDmField kPosterDivision = Word(NT40GetDmPosterNumberZgb2, W95GetDmPosterNumberZgb2);
inline constexpr ZgbDmField kPosterTonbo = Flag(NT40GetDmPosterTonboZgb2, W95GetDmPosterTonboZgb2);
inline constexpr ZgbDmField kAutoScale = Flag(NT40GetDmAutoScaleZgb2, W95GetDmAutoScaleZgb2);
inline constexpr ZgbDmField kProfileType = Word(NT40GetDmProfileTypeZgb2, W95GetDmProfileTypeZgb2);
inline constexpr ZgbDmField kProfileWhitePoint = Word(NT40GetDmWhitePointZgb2, W95GetDmWhitePointZgb2);
inline constexpr ZgbDmField kProfileGamma = Word(NT40GetDmProfileGammaZgb2, W95GetDmProfileGammaZgb2);
// PickStoredICCImageZgb2 reads this field first: 0 settles the code as 1, and a field outside the
// block reads as 0 too.
inline constexpr ZgbDmField kIccImageSwitch = Flag(NT40GetDmField0x2FCZgb2, W95GetDmField0x1B6Zgb2);
// Consulted when kIccImageSwitch is not 0: 1 gives code 2, any other value code 3.
inline constexpr ZgbDmField kIccImageChoice = Flag(NT40GetDmField0x300Zgb2, W95GetDmField0x1B8Zgb2);
inline constexpr ZgbDmField kPageComposeType = Word(NT40GetDmPageComposeTypeZgb2, W95GetDmPageComposeTypeZgb2);
inline constexpr ZgbDmField kBookletDirection = Word(NT40GetDmBookletDirectionZgb2, W95GetDmBookletDirectionZgb2);
inline constexpr ZgbDmField kBookletDivision = Flag(NT40GetDmBookletDivisionZgb2, W95GetDmBookletDivisionZgb2);
inline constexpr ZgbDmField kBookletNumber = Word(NT40GetDmField0x358Zgb2, W95GetDmField0x1EAZgb2);
inline constexpr ZgbDmField kBookletMargin = Flag(NT40GetDmBookletMarginZgb2, W95GetDmBookletMarginZgb2);
inline constexpr ZgbDmField kBookletAutoScale = Flag(NT40GetDmBookletAutoScaleZgb2, W95GetDmBookletAutoScaleZgb2);
inline constexpr ZgbDmField kBookletMarginValue = Word(NT40GetDmField0x364Zgb2, W95GetDmField0x1F0Zgb2);
inline constexpr ZgbDmField kOhpInsertSheet = Flag(NT40GetDmField0x80Zgb2, W95GetDmField0x4CZgb2);
inline constexpr ZgbDmField kOhpInsertSheetType = Word(NT40GetDmField0x84Zgb2, W95GetDmField0x4EZgb2);
inline constexpr ZgbDmField kMsiOrient = Word(NT40GetDmField0x88Zgb2, W95GetDmField0x52Zgb2);
inline constexpr ZgbDmField kNupOrientation = Word(NT40GetDmNupOrientationZgb2, W95GetDmNupOrientationZgb2);
inline constexpr ZgbDmField kPageRotate = Flag(NT40GetDmPageRotateZgb2, W95GetDmPageRotateZgb2);
inline constexpr ZgbDmField kEnvelopeRotate = Flag(NT40GetDmEnvelopeRotateZgb2, W95GetDmEnvelopeRotateZgb2);
inline constexpr ZgbDmField kMnupDivision = Word(NT40GetDmMNupDivisionZgb2, W95GetDmMNupDivisionZgb2);
inline constexpr ZgbDmField kMnupOrient = Word(NT40GetDmMNupOrientZgb2, W95GetDmMNupOrientZgb2);
inline constexpr ZgbDmField kRenshaNum = Word(NT40GetDmRenshaNumZgb2, W95GetDmRenshaNumZgb2);
inline constexpr ZgbDmField kTtSubstitute = Word(NT40GetDmTTSubstituteZgb2, W95GetDmTTSubstituteZgb2);
inline constexpr ZgbDmField kTtBitmap = Flag(NT40GetDmField0x338Zgb2, W95GetDmField0x1D4Zgb2);
inline constexpr ZgbDmField kRopProtect = Word(NT40GetDmRopProtectZgb2, W95GetDmRopProtectZgb2);
// Long rather than Flag because this is a word of bits: a 16-bit read on Windows 95 would lose the
// upper half.
inline constexpr ZgbDmField kOptionBits = Long(NT40GetDmVagueAuto1Zgb2, W95GetDmVagueAuto1Zgb2);
inline constexpr ZgbDmField kImageCompress = Word(NT40GetDmImageCompressZgb2, W95GetDmImageCompressZgb2);
inline constexpr ZgbDmField kTrapping = Flag(NT40GetDmTrappingZgb2, W95GetDmTrappingZgb2);
inline constexpr ZgbDmField kImageAutoAdjust = Word(NT40GetDmImageAutoAdjustZgb2, W95GetDmImageAutoAdjustZgb2);
inline constexpr ZgbDmField kDocumentMonitor = Flag(NT40GetDmDocumentMonitorZgb2, W95GetDmDocumentMonitorZgb2);
inline constexpr ZgbDmField kBindingFront = Word(NT40GetDmBindingMarginPlace1Zgb2, W95GetDmBindingMarginPlace1Zgb2);
inline constexpr ZgbDmField kBindingBack = Word(NT40GetDmBindingMarginPlace2Zgb2, W95GetDmBindingMarginPlace2Zgb2);
// The inch widths take 32 bits where kBindingFront and kBindingBack take 16, the same split as the
// int32_t and int16_t outputs of PaseBindingMarginPlaceStrZgb2.
inline constexpr ZgbDmField kBindingFrontInch = Long(NT40GetDmBindingMarginPlace3Zgb2, W95GetDmBindingMarginPlace3Zgb2);
inline constexpr ZgbDmField kBindingBackInch = Long(NT40GetDmBindingMarginPlace4Zgb2, W95GetDmBindingMarginPlace4Zgb2);
inline constexpr ZgbDmField kBindingUnit = Word(NT40GetDmBindingMarginPlace5Zgb2, W95GetDmBindingMarginPlace5Zgb2);
// By the accessor names the four words lie side by side, 0xA4 to 0xAA on NT 4 and 0x68 to 0x6E on
// Windows 95. Valid indexes are 0-3.
inline constexpr ZgbDmField kLightness[4] = {
    Word(NT40GetDmAdjustObjectLightnessAt0xA4Zgb2, W95GetDmAdjustObjectLightnessAt0x68Zgb2),
    Word(NT40GetDmAdjustObjectLightnessAt0xA6Zgb2, W95GetDmAdjustObjectLightnessAt0x6AZgb2),
    Word(NT40GetDmAdjustObjectLightnessAt0xA8Zgb2, W95GetDmAdjustObjectLightnessAt0x6CZgb2),
    Word(NT40GetDmAdjustObjectLightnessAt0xAAZgb2, W95GetDmAdjustObjectLightnessAt0x6EZgb2)};
inline constexpr ZgbDmField kChroma[4] = {Word(NT40GetDmAdjustObjectChroma1Zgb2, W95GetDmAdjustObjectChroma1Zgb2),
                                          Word(NT40GetDmAdjustObjectChroma2Zgb2, W95GetDmAdjustObjectChroma2Zgb2),
                                          Word(NT40GetDmAdjustObjectChroma3Zgb2, W95GetDmAdjustObjectChroma3Zgb2),
                                          Word(NT40GetDmAdjustObjectChroma4Zgb2, W95GetDmAdjustObjectChroma4Zgb2)};
inline constexpr ZgbDmField kContrast[4] = {
    Word(NT40GetDmAdjustObjectContrast1Zgb2, W95GetDmAdjustObjectContrast1Zgb2),
    Word(NT40GetDmAdjustObjectContrast2Zgb2, W95GetDmAdjustObjectContrast2Zgb2),
    Word(NT40GetDmAdjustObjectContrast3Zgb2, W95GetDmAdjustObjectContrast3Zgb2),
    Word(NT40GetDmAdjustObjectContrast4Zgb2, W95GetDmAdjustObjectContrast4Zgb2)};
// The index is one below the number in the accessor's name: kColorBalance[0] pairs the accessors
// numbered 1, kColorBalance[11] those numbered 12.
inline constexpr ZgbDmField kColorBalance[12] = {
    Word(NT40GetDmColorBalance1Zgb2, W95GetDmColorBalance1Zgb2),   Word(NT40GetDmColorBalance2Zgb2, W95GetDmColorBalance2Zgb2),
    Word(NT40GetDmColorBalance3Zgb2, W95GetDmColorBalance3Zgb2),   Word(NT40GetDmColorBalance4Zgb2, W95GetDmColorBalance4Zgb2),
    Word(NT40GetDmColorBalance5Zgb2, W95GetDmColorBalance5Zgb2),   Word(NT40GetDmColorBalance6Zgb2, W95GetDmColorBalance6Zgb2),
    Word(NT40GetDmColorBalance7Zgb2, W95GetDmColorBalance7Zgb2),   Word(NT40GetDmColorBalance8Zgb2, W95GetDmColorBalance8Zgb2),
    Word(NT40GetDmColorBalance9Zgb2, W95GetDmColorBalance9Zgb2),   Word(NT40GetDmColorBalance10Zgb2, W95GetDmColorBalance10Zgb2),
    Word(NT40GetDmColorBalance11Zgb2, W95GetDmColorBalance11Zgb2), Word(NT40GetDmColorBalance12Zgb2, W95GetDmColorBalance12Zgb2)};

}  // namespace zgbdm
