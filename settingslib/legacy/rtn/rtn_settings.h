// The RTN family's view of the settings block: its change bits and the fields it uses.
#pragma once

#include <cstddef>

#include "settingslib/legacy/veld/legacy_settings.h"

namespace rtnbits {

// Bit n of the change bitmap: word n / 32 + 1, bit n % 32.
constexpr ChangeBit Bit(int n) { return ChangeBit{static_cast<uint8_t>(n / 32 + 1), static_cast<uint8_t>(n % 32)}; }

// By the formula above, bit 6 is word 1, bit 6. The numbers are positions in the changes array, so
// changing one moves the mark for all code that reads the block.
inline constexpr ChangeBit kPaperSource = Bit(6);
inline constexpr ChangeBit kOutBin = Bit(7);
inline constexpr ChangeBit kOutPaper = Bit(8);
inline constexpr ChangeBit kNup = Bit(9);  // FitToOutPaper and Nup
// Raised for switching duplex off as well as on, so the bit says that the setting was given, not
// that duplex is active.
inline constexpr ChangeBit kDuplex = Bit(10);
inline constexpr ChangeBit kUsuzumi = Bit(11);
inline constexpr ChangeBit kTtSubstitute = Bit(13);
inline constexpr ChangeBit kRes = Bit(14);
inline constexpr ChangeBit kFormMake = Bit(15);
inline constexpr ChangeBit kFormName = Bit(17);
inline constexpr ChangeBit kFormPath = Bit(18);
inline constexpr ChangeBit kPaperSize = Bit(19);
inline constexpr ChangeBit kCopies = Bit(22);
inline constexpr ChangeBit kScale = Bit(23);
// Raised by the orientation setter and also by the N-up setter when a layout id carries an
// orientation.
inline constexpr ChangeBit kOrientation = Bit(24);
inline constexpr ChangeBit kColorMode = Bit(25);
inline constexpr ChangeBit kPrintMode = Bit(26);
inline constexpr ChangeBit kAdjustQuality = Bit(27);
inline constexpr ChangeBit kQualityType = Bit(28);
inline constexpr ChangeBit kIntentType = Bit(29);
// The first bit of word 3: 64 / 32 + 1 = 3, remainder 0. No name here uses word 2, bits 32 to 63.
inline constexpr ChangeBit kNupOrientation = Bit(64);
inline constexpr ChangeBit kPageRotate = Bit(65);
inline constexpr ChangeBit kPosterDivision = Bit(66);
inline constexpr ChangeBit kPosterTonbo = Bit(67);
inline constexpr ChangeBit kBindingMargin = Bit(68);
inline constexpr ChangeBit kBindingWidthFront = Bit(69);
inline constexpr ChangeBit kAutoScale = Bit(70);  // AutoScale and ImageArea
inline constexpr ChangeBit kOffsetCatch = Bit(71);
// With one bit for both settings, a reader cannot tell which of them wrote the collate field.
inline constexpr ChangeBit kCollate = Bit(72);  // Collate and DepartmentSort
inline constexpr ChangeBit kPaperType = Bit(73);
inline constexpr ChangeBit kOhpInsertSheetBin = Bit(74);
inline constexpr ChangeBit kVagueAuto = Bit(76);
// AdjustObjectLightness, Chroma and Contrast of all objects, text, graphics and image.
inline constexpr ChangeBit kLightness[4] = {Bit(77), Bit(101), Bit(102), Bit(103)};
// The first entry lies apart from the other three, 78 against 104 to 106, so an entry has to be
// looked up by index and cannot be reached by adding to the first. The index order is that of
// kLightness.
inline constexpr ChangeBit kChroma[4] = {Bit(78), Bit(104), Bit(105), Bit(106)};
// Index 2, graphics, is bit 108: word 4, bit 12.
inline constexpr ChangeBit kContrast[4] = {Bit(79), Bit(107), Bit(108), Bit(109)};
// AdjustColorLow, Mid and High of black, cyan, magenta and yellow.
inline constexpr ChangeBit kColorLow[4] = {Bit(80), Bit(110), Bit(111), Bit(112)};
// Indexed like kColorLow, so the yellow entry, index 3, is bit 115: word 4, bit 19.
inline constexpr ChangeBit kColorMid[4] = {Bit(81), Bit(113), Bit(114), Bit(115)};
inline constexpr ChangeBit kColorHigh[4] = {Bit(82), Bit(116), Bit(117), Bit(118)};
inline constexpr ChangeBit kProfileType = Bit(83);
inline constexpr ChangeBit kProfileWhitePoint = Bit(84);
inline constexpr ChangeBit kProfileGamma = Bit(85);
inline constexpr ChangeBit kIccProfileMonitorFile = Bit(86);
inline constexpr ChangeBit kIccProfileImage = Bit(87);
inline constexpr ChangeBit kIccProfileImageFile = Bit(88);
inline constexpr ChangeBit kTextGrayGuarantee = Bit(89);
inline constexpr ChangeBit kTextSmoothing = Bit(90);
inline constexpr ChangeBit kTextColorToBlack = Bit(91);
inline constexpr ChangeBit kTextTrapping = Bit(92);
inline constexpr ChangeBit kGraphGrayGuarantee = Bit(93);
inline constexpr ChangeBit kGraphColorToBlack = Bit(94);
// The first bit of word 4; bit 95, the last of word 3, has no name here.
inline constexpr ChangeBit kImageAutoAdjust = Bit(96);
inline constexpr ChangeBit kImageSmoothing = Bit(97);
inline constexpr ChangeBit kImageEnhancement = Bit(98);
inline constexpr ChangeBit kTonerSave = Bit(99);
// The back width sits in word 4, bit 4, far from the front width in word 3, bit 5, so the two
// cannot be handled with a single word mask.
inline constexpr ChangeBit kBindingWidthBack = Bit(100);
inline constexpr ChangeBit kDocumentMonitor = Bit(119);
inline constexpr ChangeBit kJobId = Bit(120);
// The first bit of word 5.
inline constexpr ChangeBit kPageComposeType = Bit(128);
inline constexpr ChangeBit kBookletDirection = Bit(129);
inline constexpr ChangeBit kBookletDivision = Bit(130);
inline constexpr ChangeBit kBookletNumber = Bit(131);
// The margin and its value are marked apart, here and in bit 134, so setting one does not mark the
// other.
inline constexpr ChangeBit kBookletMargin = Bit(132);
inline constexpr ChangeBit kBookletAutoScale = Bit(133);
inline constexpr ChangeBit kBookletMarginValue = Bit(134);
inline constexpr ChangeBit kGraph0PathClose = Bit(135);
inline constexpr ChangeBit kImageCompress = Bit(136);
inline constexpr ChangeBit kGraphThinLine = Bit(137);
inline constexpr ChangeBit kStaple = Bit(138);
inline constexpr ChangeBit kPunch = Bit(139);
inline constexpr ChangeBit kMixPageOrientation = Bit(140);
inline constexpr ChangeBit kCoverType = Bit(141);
inline constexpr ChangeBit kCoverBin = Bit(142);
inline constexpr ChangeBit kPrintType = Bit(143);
inline constexpr ChangeBit kConfidentialDocumentNameType = Bit(144);
inline constexpr ChangeBit kConfidentialDocumentName = Bit(145);
inline constexpr ChangeBit kGraphicDisposal = Bit(146);
inline constexpr ChangeBit kFaceCover = Bit(150);
inline constexpr ChangeBit kReverceCover = Bit(151);
inline constexpr ChangeBit kInsertSheetCover = Bit(152);
inline constexpr ChangeBit kFaceCoverTray = Bit(153);
inline constexpr ChangeBit kReverceCoverTray = Bit(154);
inline constexpr ChangeBit kInsertSheetTray = Bit(155);
inline constexpr ChangeBit kInsertPaperPos = Bit(156);
inline constexpr ChangeBit kInsertPaperManual = Bit(157);
inline constexpr ChangeBit kInsertPaperKind = Bit(158);
// The last bit of word 5: 159 % 32 = 31. The insert paper bits go on at 174, in word 6.
inline constexpr ChangeBit kInsertPaperManualDir = Bit(159);
inline constexpr ChangeBit kInsertPaperInterposer = Bit(174);
inline constexpr ChangeBit kInsertPaperInterposerDir = Bit(175);
inline constexpr ChangeBit kImageDisposal = Bit(176);
inline constexpr ChangeBit kColorCapability = Bit(177);
inline constexpr ChangeBit kTrapping = Bit(178);
inline constexpr ChangeBit kPrintPos = Bit(180);
inline constexpr ChangeBit kPrintArea = Bit(181);
inline constexpr ChangeBit kPatternResolution = Bit(182);
// Box number and password have a bit each, so either can be marked without the other.
inline constexpr ChangeBit kSintenBoxNumber = Bit(183);
inline constexpr ChangeBit kSintenBoxPassword = Bit(184);
inline constexpr ChangeBit kApplicationZoom = Bit(185);
inline constexpr ChangeBit kUserNameFont = Bit(186);
inline constexpr ChangeBit kUserNameSize = Bit(187);
inline constexpr ChangeBit kApplicationZoomFlag = Bit(188);
inline constexpr ChangeBit kGuaranteePrintDocProp = Bit(189);
inline constexpr ChangeBit kRotate = Bit(190);
inline constexpr ChangeBit kOhpInsertSheet = Bit(191);
// The first bit of word 7.
inline constexpr ChangeBit kMsiOrient = Bit(192);
inline constexpr ChangeBit kUseSaddleStapler = Bit(193);
inline constexpr ChangeBit kEnableZFolding = Bit(194);
inline constexpr ChangeBit kEnableMixsizePrint = Bit(195);
inline constexpr ChangeBit kOutputSelection = Bit(196);
inline constexpr ChangeBit kNumOfPunchHoles = Bit(197);
inline constexpr ChangeBit kBookletPartition = Bit(198);
inline constexpr ChangeBit kKindOfTab = Bit(199);
inline constexpr ChangeBit kFolding = Bit(200);
inline constexpr ChangeBit kDirectionOfZFolding = Bit(201);
inline constexpr ChangeBit kDirectionOfFolding = Bit(202);
inline constexpr ChangeBit kColorToBlack2 = Bit(204);
inline constexpr ChangeBit kGrayH = Bit(205);
inline constexpr ChangeBit kBannerPage = Bit(206);
inline constexpr ChangeBit kAdjustPrintPosition = Bit(207);
inline constexpr ChangeBit kHorizontalShift = Bit(208);
inline constexpr ChangeBit kVerticalShift = Bit(209);
inline constexpr ChangeBit kDelayedPrintHour = Bit(210);
inline constexpr ChangeBit kDelayedPrintMinute = Bit(211);
// Separate from kPaperType, bit 73, as the two settings have separate fields: word 7, bit 20.
inline constexpr ChangeBit kPaperTypeForAps = Bit(212);
// The last bit of word 7, so a shift by 31 does occur and needs an unsigned operand, as in
// ClearChange.
inline constexpr ChangeBit kZoom = Bit(223);
// Word 8, bit 14, the only name here in that word.
inline constexpr ChangeBit kAdjustColorBalance = Bit(238);

// The fax change word (bits 256 to 287): bit i of the ninth word.
constexpr ChangeBit Fax(int i) { return Bit(256 + i); }
// Bit 256 is word 9, bit 0. The array has nine words, so the argument of Fax must stay within 0 to
// 31.
inline constexpr ChangeBit kFaxRes = Fax(0);
inline constexpr ChangeBit kFaxPageCount = Fax(1);
inline constexpr ChangeBit kFaxSendSheet = Fax(2);
inline constexpr ChangeBit kFaxTime = Fax(3);
inline constexpr ChangeBit kFaxSheetLang = Fax(4);
inline constexpr ChangeBit kFaxNameSuffix = Fax(5);
inline constexpr ChangeBit kFaxAddInfoSuffix = Fax(6);
inline constexpr ChangeBit kFaxMultiSendName = Fax(7);
inline constexpr ChangeBit kFaxSendStyle = Fax(8);
// One mark covers all three, so clearing it drops the mark of the destinations along with those of
// the title and the comment.
inline constexpr ChangeBit kFaxSendList = Fax(9);  // destinations, title and comment
inline constexpr ChangeBit kFaxFromName = Fax(10);
inline constexpr ChangeBit kFaxFromAddInfo = Fax(11);
inline constexpr ChangeBit kFaxFromTelNum = Fax(12);
inline constexpr ChangeBit kFaxFromFaxNum = Fax(13);
// Being shared, this bit alone does not tell a stored name from a reset.
inline constexpr ChangeBit kFaxSender = Fax(14);  // the send-entry name and every sender reset
inline constexpr ChangeBit kFaxSendSheetType = Fax(15);
// Bit 272, the highest with a name here; bits 273 to 287 of the fax word have none.
inline constexpr ChangeBit kFaxSendFormName = Fax(16);

}  // namespace rtnbits

// Words count from 1 and the array from 0, hence the minus one; a ChangeBit with word 0 would
// index before the array. For kCollate, bit 72, this is word 3, bit 8, so changes[2] loses 0x100.
// The field's value stays as it is.
inline void ClearChange(LegacySettings& s, ChangeBit b) { s.changes[b.word - 1] &= ~(1u << b.bit); }

// The generation mark of a store through the handlers of system code `g` (1 NT 4, 3 Windows 95).
inline void MarkRtnGeneration(LegacySettings& s, int g) {
  // The marks are added with OR, so a block stored through both generations carries both. Any
  // other value of g leaves origin unchanged.
  if (g == 1) s.origin |= 1u;
  else if (g == 3) s.origin |= 2u;
}

// The block of the two generations: 1340 bytes on NT 4, the same without its last two bytes on Windows 95.
static_assert(sizeof(LegacySettings) == 1340 && kLegacySettingsSizeRtn95 == 1338);
// 36 bytes are nine 32-bit words, enough for bits 0 to 287. The array ends at offset 40, exactly
// where paperSource begins.
static_assert(offsetof(LegacySettings, changes) == 4 && sizeof(LegacySettings::changes) == 36);
// The RTN fields in their order and widths; the VELD fields lie between some of them.
static_assert(offsetof(LegacySettings, paperSource) == 40 && offsetof(LegacySettings, outBin) == 42 &&
              offsetof(LegacySettings, outPaper) == 44 && offsetof(LegacySettings, paperSize) == 46);
// Just the order is checked here, not the offsets, so these lines still compile if a field between
// two of the named ones changes its size. The total size check above catches that.
static_assert(offsetof(LegacySettings, nupCode) < offsetof(LegacySettings, duplex) &&
              offsetof(LegacySettings, formMake) < offsetof(LegacySettings, documentMonitor) &&
              offsetof(LegacySettings, userNameSize) < offsetof(LegacySettings, offsetCatch) &&
              offsetof(LegacySettings, tonerSave) < offsetof(LegacySettings, copies) &&
              offsetof(LegacySettings, copies) < offsetof(LegacySettings, scale) &&
              offsetof(LegacySettings, pageRotate) < offsetof(LegacySettings, colorMode));
// The list starts two bytes after the start of its count, so nothing can be put between them
// without stopping the build.
static_assert(offsetof(LegacySettings, insertPositions) - offsetof(LegacySettings, insertPositionCount) == 2 &&
              sizeof(LegacySettings::insertPositions) == 40);
// colorToBlack2 must start two bytes after zoom starts, so neither a wider zoom nor a new field
// between them will compile.
static_assert(offsetof(LegacySettings, zoom) + 2 == offsetof(LegacySettings, colorToBlack2) &&
              offsetof(LegacySettings, paperTypeForAps) < offsetof(LegacySettings, formName));
// Text fields: at least the family's width (FormPath 128 of its 130 bytes), in order.
static_assert(sizeof(LegacySettings::formName) == 10 && sizeof(LegacySettings::formPath) >= 128 &&
              sizeof(LegacySettings::jobId) == 49 && sizeof(LegacySettings::iccProfileMonitorFile) == 129 &&
              sizeof(LegacySettings::iccProfileImageFile) == 129 &&
              sizeof(LegacySettings::confidentialDocumentName) == 130 &&
              sizeof(LegacySettings::sintenBoxNumber) == 5 && sizeof(LegacySettings::sintenBoxPassword) == 6);
// The last condition puts the end of adjustColorBalance at 1338, the Windows 95 size. It is
// therefore the last field that block holds, and the two bytes after it exist in the NT 4 block
// alone. A field for both generations cannot be added behind it.
static_assert(offsetof(LegacySettings, formName) < offsetof(LegacySettings, formPath) &&
              offsetof(LegacySettings, formPath) < offsetof(LegacySettings, jobId) &&
              offsetof(LegacySettings, jobId) < offsetof(LegacySettings, iccProfileMonitorFile) &&
              offsetof(LegacySettings, sintenBoxPassword) < offsetof(LegacySettings, adjustColorBalance) &&
              offsetof(LegacySettings, adjustColorBalance) + 2 == kLegacySettingsSizeRtn95);
