// The ZGB family's numbering of the settings block's change bits (bit n: word n / 32 + 1, bit n % 32). Most
// numbers are the RTN ones; OHPInsertSheet, MsiOrient and the ZGB-only keywords have their own.
#pragma once

#include "settingslib/legacy/rtn/rtn_settings.h"

namespace zgbbits {

using rtnbits::Bit;

inline constexpr ChangeBit kPaperSource = Bit(6), kOutBin = Bit(7), kOutPaper = Bit(8), kNup = Bit(9),
                           kDuplex = Bit(10), kTtSubstitute = Bit(13), kPaperSize = Bit(19), kCopies = Bit(22),
                           kScale = Bit(23), kOrientation = Bit(24), kColorMode = Bit(25), kQualityType = Bit(28);
inline constexpr ChangeBit kNupOrientation = Bit(64), kPageRotate = Bit(65), kPosterDivision = Bit(66),
                           kPosterTonbo = Bit(67), kBindingMargin = Bit(68), kBindingWidthFront = Bit(69),
                           kAutoScale = Bit(70), kCollate = Bit(72), kPaperType = Bit(73),
                           kOhpInsertSheetBin = Bit(74), kVagueAuto = Bit(76), kBindingWidthBack = Bit(100);
// AdjustObjectLightness, Chroma and Contrast of all objects, text, graphics and image.
inline constexpr ChangeBit kLightness[4] = {Bit(77), Bit(101), Bit(102), Bit(103)};
inline constexpr ChangeBit kChroma[4] = {Bit(78), Bit(104), Bit(105), Bit(106)};
inline constexpr ChangeBit kContrast[4] = {Bit(79), Bit(107), Bit(108), Bit(109)};
inline constexpr ChangeBit kProfileType = Bit(83), kProfileWhitePoint = Bit(84), kProfileGamma = Bit(85),
                           kIccProfileMonitorFile = Bit(86), kIccProfileImage = Bit(87),
                           kIccProfileImageFile = Bit(88), kImageAutoAdjust = Bit(96), kDocumentMonitor = Bit(119),
                           kJobId = Bit(120);
inline constexpr ChangeBit kPageComposeType = Bit(128), kBookletDirection = Bit(129), kBookletDivision = Bit(130),
                           kBookletNumber = Bit(131), kBookletMargin = Bit(132), kBookletAutoScale = Bit(133),
                           kBookletMarginValue = Bit(134), kGraph0PathClose = Bit(135), kImageCompress = Bit(136),
                           kGraphThinLine = Bit(137);
inline constexpr ChangeBit kEnvelopeRotate = Bit(138), kMnupAcross = Bit(139), kMnupDown = Bit(140),
                           kMnupDivision = Bit(141), kMnupOrient = Bit(142), kRenshaNum = Bit(143),
                           kOhpInsertSheet = Bit(144), kOhpInsertSheetType = Bit(145), kMsiOrient = Bit(146),
                           kRopProtect = Bit(147), kBindingWidthUnit = Bit(148), kTtBitmap = Bit(149);
// AdjustObjectColorBalance: red, green, blue of all objects, then text, graphics and image.
inline constexpr ChangeBit kColorBalance[12] = {Bit(160), Bit(161), Bit(162), Bit(163), Bit(164), Bit(165),
                                                Bit(166), Bit(167), Bit(168), Bit(169), Bit(170), Bit(171)};
inline constexpr ChangeBit kImageMode = Bit(172), kSpAppSet = Bit(173), kTrapping = Bit(178),
                           kIroHenkan = Bit(179), kZoom = Bit(223);

}  // namespace zgbbits
