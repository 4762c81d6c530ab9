// The settings block of a legacy operation record: what a settings string asked for, parked until the
// family's "Check and Update DEVMODE" writes it. One layout for the VELD, RTN and ZGB families; each family
// uses its own fields and its own numbering of the change bits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_checks.h"

struct LegacySettings {
  uint32_t origin;      // bit 0: stored from a Windows NT handler, bit 1: from a Windows 95 one
  uint32_t changes[9];  // change words W1 to W9 (bit n of the bitmap is bit n % 32 of word n / 32)
  // Coded values, 16 bits each, 0 = not set. Fields of one family only are marked V (VELD) or R (RTN/ZGB).
  int16_t paperSource, outBin, outPaper, paperSize;
  int16_t nupCode;  // VELD FitToOutPaper; RTN/ZGB FitToOutPaper and Nup
  int16_t duplex, usuzumi, staple, punch, ttSubstitute, res, collate;
  int16_t formMake;  // R
  int16_t formCreate, overleyPrint;  // V (RTN keeps FormMake)
  int16_t documentMonitor;
  int16_t printUserName, userNamePos;  // V
  int16_t userNameFont, userNameSize;
  int16_t faxSendStyle, nup, outBinEx;  // V
  int16_t offsetCatch;
  int16_t colorToBlack, pageSave;  // V
  int16_t tonerSave, copies;
  int16_t multiJobMode;  // V
  int16_t scale, orientation, pageRotate;
  // R
  int16_t colorMode, printMode, adjustQuality, qualityType, intentType, nupOrientation, posterDivision,
      posterTonbo;
  int16_t bindingMargin, bindingWidthFront, bindingWidthBack;
  int16_t autoScale;  // AutoScale and ImageArea
  // R
  int16_t paperType, ohpInsertSheetBin, vagueAuto;
  int16_t lightnessObject, lightness[4];  // all objects, text, graphics, image
  int16_t chroma[4], contrast[4];
  int16_t colorRangeCode[3];  // low, mid and high range: colour of the last value
  int16_t colorLow[4], colorMid[4], colorHigh[4];  // black, cyan, magenta, yellow
  int16_t profileType, profileWhitePoint, profileGamma, iccProfileImage;
  int16_t textGrayGuarantee, textSmoothing, textColorToBlack, textTrapping, graphGrayGuarantee,
      graphColorToBlack, imageAutoAdjust, imageSmoothing;
  int16_t imageEnhancement;
  // R
  int16_t pageComposeType, bookletDirection, bookletDivision, bookletNumber, bookletMargin, bookletAutoScale,
      bookletMarginValue, graph0PathClose, imageCompress, graphThinLine, mixPageOrientation, coverType, coverBin,
      printType, confidentialDocumentNameType, graphicDisposal;
  int16_t envelopeRotate;
  // R
  int16_t mnupAcross, mnupDown, mnupDivision, mnupOrient, renshaNum, ohpInsertSheet, ohpInsertSheetType,
      msiOrient, bindingWidthUnit, ttBitmap, ropProtect;
  int16_t colorBalance[12];  // red, green, blue of all objects, text, graphics, image
  int16_t imageMode, bindingWidthFrontInch, bindingWidthBackInch, spAppSet, faceCover, reverceCover,
      insertSheetCover, faceCoverTray, reverceCoverTray, insertSheetTray, insertPositionCount;
  int16_t insertPositions[20];
  int16_t insertPaperManual, insertPaperKind, insertPaperManualDir, insertPaperInterposer,
      insertPaperInterposerDir, imageDisposal, colorCapability, trapping, iroHenkan, printPos, printArea,
      patternResolution, applicationZoom, applicationZoomFlag, guaranteePrintDocProp, rotate, useSaddleStapler,
      enableZFolding, enableMixsizePrint, outputSelection, numOfPunchHoles, bookletPartition, kindOfTab, folding,
      directionOfZFolding, directionOfFolding;
  int16_t zoom;
  // R, kept by the clearing
  int16_t colorToBlack2, grayH, bannerPage, adjustPrintPosition, horizontalShift, verticalShift,
      delayedPrintHour, delayedPrintMinute, paperTypeForAps;
  // V
  int16_t grayMode, compMode, clipVeld, clipVeldQuality, yohaku, yohakuLeft, yohakuRight, yohakuTop,
      yohakuBottom, hoseiV, hoseiH, formSpool, formWatcher;
  int16_t blackness;  // V, kept by the clearing
  // Texts, zero-terminated.
  char formName[10];
  char formPath[130];
  char jobId[49];
  char otherText[30];  // a text of none of the three families' setters, cleared with the rest
  char iccProfileMonitorFile[129];
  char iccProfileImageFile[129];
  char confidentialDocumentName[130];
  char sintenBoxNumber[5];
  char sintenBoxPassword[6];
  char faxSendListFile[260];  // V
  int16_t adjustColorBalance;  // R
  BYTE tail[2];  // not part of the RTN Windows 95 block
};

// The block as the clearing and the allocators know it.
static_assert(sizeof(LegacySettings) == kLegacySettingsSize);
static_assert(offsetof(LegacySettings, paperSource) == 40);
static_assert(offsetof(LegacySettings, insertPositions) == 318);
static_assert(offsetof(LegacySettings, insertPaperManual) == 358);
static_assert(offsetof(LegacySettings, colorToBlack2) == 412);
static_assert(offsetof(LegacySettings, grayMode) == 430);
static_assert(offsetof(LegacySettings, blackness) == 456);
static_assert(offsetof(LegacySettings, formName) == 458);
static_assert(offsetof(LegacySettings, formPath) == 468);
static_assert(offsetof(LegacySettings, jobId) == 598);
static_assert(offsetof(LegacySettings, otherText) == 647);
static_assert(offsetof(LegacySettings, iccProfileMonitorFile) == 677);
static_assert(offsetof(LegacySettings, iccProfileImageFile) == 806);
static_assert(offsetof(LegacySettings, confidentialDocumentName) == 935);
static_assert(offsetof(LegacySettings, sintenBoxNumber) == 1065);
static_assert(offsetof(LegacySettings, sintenBoxPassword) == 1070);
static_assert(offsetof(LegacySettings, faxSendListFile) == 1076);
static_assert(offsetof(LegacySettings, adjustColorBalance) == 1336);
// The RTN Windows 95 generation allocates the block without its tail.
inline constexpr size_t kLegacySettingsSizeRtn95 = offsetof(LegacySettings, tail);
static_assert(kLegacySettingsSizeRtn95 == 1338);

inline LegacySettings* AsLegacySettings(BYTE* block) { return reinterpret_cast<LegacySettings*>(block); }

// A change bit as word (1 to 9) and bit (0 to 31).
struct ChangeBit {
  uint8_t word;
  uint8_t bit;
};
inline void SetChange(LegacySettings& s, ChangeBit b) { s.changes[b.word - 1] |= 1u << b.bit; }
inline bool HasChange(const LegacySettings& s, ChangeBit b) { return s.changes[b.word - 1] >> b.bit & 1u; }
// A code put into its field before a setter's checks. A refused setting takes it back when the keyword
// already had an accepted code pending (its change bit set), so a refusal never replaces that code; with the
// bit clear the refused code stays in the field, unused. `Keep` marks the setting accepted.
class ParkedCode {
 public:
  ParkedCode(const LegacySettings& s, ChangeBit bit, int16_t& field, int16_t code)
      : ParkedCode(HasChange(s, bit), field, code) {}
  // A field that more than one keyword reads: `pending` when any of them is.
  ParkedCode(bool pending, int16_t& field, int16_t code) : field_(field), before_(field), pending_(pending) {
    field = code;
  }
  ParkedCode(const ParkedCode&) = delete;
  ParkedCode& operator=(const ParkedCode&) = delete;
  ~ParkedCode() {
    if (pending_ && !kept_) field_ = before_;
  }
  void Keep() { kept_ = true; }

 private:
  int16_t& field_;
  const int16_t before_;
  const bool pending_;
  bool kept_ = false;
};
// The origin mark of a store from a handler of OS kind `osKind` (3: Windows 95).
inline void MarkOrigin(LegacySettings& s, int osKind) { s.origin |= osKind == 3 ? 2u : 1u; }
