// The print-setting converters of CQvDdmYostra that take the place of inherited ones, and its new ones.
// Words that need an option read it from the device items: the paper-size group (804), 8K/16K sizes (806),
// tray module (805), large tray (810), finisher (807), mailbox unit (772) and its bins (813 to 822) and the
// hard disk (771).
#pragma once

#include "settingslib/rules/framework.h"

namespace yostra {

// ---- keywords this class refuses: saddle stitching, punch holes, folding, colour and image adjustment,
// trapping and tab printing

inline constexpr RefusedSpec AC_UseSaddleStapler{"AC_UseSaddleStapler", 1165};
inline constexpr RefusedSpec AC_NumOfPunchHoles{"AC_NumOfPunchHoles", 1169};
inline constexpr RefusedSpec AC_Folding{"AC_Folding", 1172};
inline constexpr RefusedSpec AC_NIERange{"AC_NIERange", 1381};
inline constexpr RefusedSpec AC_ScreenAdjust{"AC_ScreenAdjust", 1396};
inline constexpr RefusedSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158};
inline constexpr RefusedSpec AC_Qualitytype{"AC_Qualitytype", 1080};
inline constexpr RefusedSpec AC_ImageAutoAdjust{"AC_ImageAutoAdjust", 1101};
inline constexpr RefusedSpec AC_VagueAuto{"AC_VagueAuto", 1077};
inline constexpr RefusedSpec AC_AdjustQuality{"AC_AdjustQuality", 1079};
inline constexpr RefusedSpec AC_IntentType{"AC_IntentType", 1081};
inline constexpr RefusedSpec AC_AdjustColorLow{"AC_AdjustColorLow", 1085};
inline constexpr RefusedSpec AC_AdjustColorMid{"AC_AdjustColorMid", 1086};
inline constexpr RefusedSpec AC_AdjustColorHigh{"AC_AdjustColorHigh", 1087};
inline constexpr RefusedSpec AC_ProfileType{"AC_ProfileType", 1088};
inline constexpr RefusedSpec AC_ProfileWhitePoint{"AC_ProfileWhitePoint", 1089};
inline constexpr RefusedSpec AC_ProfileGamma{"AC_ProfileGamma", 1090};
inline constexpr RefusedSpec AC_ICCProfileMonitorFile{"AC_ICCProfileMonitorFile", 1091};
inline constexpr RefusedSpec AC_ICCProfileImageFile{"AC_ICCProfileImageFile", 1093};
inline constexpr RefusedSpec AC_TextSmoothing{"AC_TextSmoothing", 1095};
inline constexpr RefusedSpec AC_GrayH{"AC_GrayH", 1177};
inline constexpr RefusedSpec AC_Trapping{"AC_Trapping", 1149};
inline constexpr RefusedSpec AC_MTFCorrection{"AC_MTFCorrection", 1372};
inline constexpr RefusedSpec AC_LineSmoothing{"AC_LineSmoothing", 1376};
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};
inline constexpr RefusedSpec AC_TabPrint{"AC_TabPrint", 1389};

}  // namespace yostra
