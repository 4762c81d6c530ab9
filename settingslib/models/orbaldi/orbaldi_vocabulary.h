// The attributes that the Orbaldi line and the classes built on it read and write, by name (the access ids of
// their driver items), and the value codes they share: print settings and installed options live in one set.
#pragma once

#include "settingslib/rules/framework.h"

namespace orbaldi::vocabulary {

// ---- print settings
inline constexpr DWORD kFieldFlags = 6;  // device-mode field selection: 0x4 length, 0x8 width, 0x10000 form name
inline constexpr DWORD kOrientation = 7;
inline constexpr DWORD kPaperSize = 8;
inline constexpr DWORD kCustomLongEdge = 9, kCustomShortEdge = 10;  // 0.1 mm
inline constexpr DWORD kCopies = 12;
inline constexpr DWORD kResolutionPair = 14;  // one axis in each 16-bit half
inline constexpr DWORD kDuplex = 16;
inline constexpr DWORD kCollate = 18;
inline constexpr DWORD kIgnored = 19;  // the one id of the ignore-ID table
inline constexpr DWORD kResolutionX = 20, kResolutionY = 21;
inline constexpr DWORD kOutputPaperSize = 262;
inline constexpr DWORD kScaling = 264;
inline constexpr DWORD kPaperSource = 265;
inline constexpr DWORD kOutputBin = 266;
inline constexpr DWORD kBindingMargin = 267;  // the side; unrelated to the output size "SameAsPaperSize"
inline constexpr DWORD kPrintMode = 271;
inline constexpr DWORD kBarcodeSetting = 291;
inline constexpr DWORD kAdjustQuality = 293;
inline constexpr DWORD kPagesPerSheet = 295;
inline constexpr DWORD kPosterDivision = 296;
inline constexpr DWORD kStapleChoice = 320;
inline constexpr DWORD kPageCompose = 321;
inline constexpr DWORD kBookletNumber = 323;
inline constexpr DWORD kBindingMargin2 = 325;
inline constexpr DWORD kStaplePosition = 326;
inline constexpr DWORD kPairedPaperSize = 327;
inline constexpr DWORD kMixPageOrientation = 328;
inline constexpr DWORD kImageCompression = 330;
inline constexpr DWORD kOffsetCatch = 331;
inline constexpr DWORD kPrintSetting332 = 332;
inline constexpr DWORD kPrintType = 334;
inline constexpr DWORD kFormCreation = 336;
inline constexpr DWORD kFormDirectory = 337, kFormName = 338;  // texts
inline constexpr DWORD kFormOverlay = 339;
inline constexpr DWORD kPunchChoice = 341;
inline constexpr DWORD kStapleMixSize = 342, kPunchMixSize = 343;
inline constexpr DWORD kPunchPosition = 344;
inline constexpr DWORD kPrintModeValue = 350;
inline constexpr DWORD kPaperType = 388;
inline constexpr DWORD kOhpSheetTray = 389;
inline constexpr DWORD kColorChannel = 391;
inline constexpr DWORD kColorLow = 401, kColorMid = 402, kColorHigh = 403;
inline constexpr DWORD kFrontCover = 404, kBackCover = 405, kInsertSheets = 406;
inline constexpr DWORD kFrontCoverTray = 407, kBackCoverTray = 408, kInsertSheetTray = 409;
inline constexpr DWORD kFirstInsertPosition = 415;  // twenty positions, to 434
inline constexpr DWORD kMixSizeValue = 437;
inline constexpr DWORD kGuaranteeDocProp = 440;
inline constexpr DWORD kOhpSheetKind = 441;
inline constexpr DWORD kResolutionChoice = 443;
inline constexpr DWORD kOutputSelection = 444;
inline constexpr DWORD kPunchHoles = 445;
inline constexpr DWORD kBookletPartition = 446;
inline constexpr DWORD kScaling449 = 449, kScaling451 = 451;
inline constexpr DWORD kImageDisposal = 470;
inline constexpr DWORD kOhpSheets = 481;
inline constexpr DWORD kImageSmoothing = 484;
inline constexpr DWORD kTrapping = 493;
inline constexpr DWORD kSaddleStapler = 496;
inline constexpr DWORD kMixSizePrint = 498;
inline constexpr DWORD kTrueTypeAsBitmap = 500;
inline constexpr DWORD kTrustMarking = 504;
inline constexpr DWORD kScreen = 511;
inline constexpr DWORD kCustomShortSide = 555, kCustomLongSide = 556;  // "UserSetting", 0.1 mm
inline constexpr DWORD kSwitchDuplexInJob = 963;
inline constexpr DWORD kBarcodeMode = 968;
inline constexpr DWORD kGradationEnhance = 979;
inline constexpr DWORD kFolding = 4097;
inline constexpr DWORD kPaperTypeForAps = 4102;
inline constexpr DWORD kSaddleStaplerUse = 4112;
inline constexpr DWORD kDashedLineCycle = 4114;
inline constexpr DWORD kSeparatorSheetTray = 4116;
inline constexpr DWORD kScreenAdjust = 4118;
inline constexpr DWORD kOffsetUnit = 4121;
inline constexpr DWORD kDisplayOversize = 8194;
inline constexpr DWORD kIndependentScaling = 8229;
inline constexpr DWORD kVerticalScale = 8230, kHorizontalScale = 8231;
inline constexpr DWORD kAlignMixPageOrientation = 8232;
inline constexpr DWORD kBindEdge = 8233;
inline constexpr DWORD kClipCoordinate = 8235;
inline constexpr DWORD kPseudoAlphaBlend = 8242;
inline constexpr DWORD kRemoveAppName = 9491;

// ---- fax settings
inline constexpr DWORD kFaxSendSheet = 376, kFaxSendSheetType = 377, kFaxSendSheetForm = 378;
inline constexpr DWORD kFaxSendStyle = 379;
inline constexpr DWORD kFaxCount = 380;  // destinations in use
inline constexpr DWORD kFaxDelayed = 520, kFaxDelayedHour = 521, kFaxDelayedMinute = 522;
inline constexpr DWORD kFaxResolution = 523, kFaxSheetLanguage = 524, kFaxPageCount = 525;
inline constexpr DWORD kFaxMultiSendName = 526, kFaxNameSuffix = 527, kFaxInfoSuffix = 528;
inline constexpr DWORD kFaxOnSendNumber = 529;
inline constexpr DWORD kFaxEntryName = 539, kFaxSenderName = 540, kFaxSenderInfo = 541;
inline constexpr DWORD kFaxSenderPhone = 542, kFaxSenderFax = 543;
inline constexpr DWORD kSecureBoxText = 552;
inline constexpr DWORD kFaxSenderSip = 568;
inline constexpr DWORD kFaxSetting572 = 572;
inline constexpr DWORD kFaxTitle = 40961, kFaxComment = 40962;
inline constexpr DWORD kFaxBook = 52994;

// ---- installed options
inline constexpr DWORD kLargeCapacityTray = 769;
inline constexpr DWORD kHardDisk = 771;
inline constexpr DWORD kDuplexUnit = 775;
inline constexpr DWORD kSideTray = 780;
inline constexpr DWORD kFaxLineExtension = 783, kFaxG4Kit = 784, kFaxExtMemory = 785;
inline constexpr DWORD kBookletUnit = 794;
inline constexpr DWORD kCenterTray = 798;
inline constexpr DWORD kMemorySelect = 803;
inline constexpr DWORD kPaperSizeGroup = 804;
inline constexpr DWORD kTrayModule = 805;
inline constexpr DWORD kKaiKind = 806;  // 0 "16KAI" and "8KAI", other "16KAIW" and "8KAIW"
inline constexpr DWORD kFinisherType = 807;
inline constexpr DWORD kHighCapacityTray = 810;  // the sixth tray
inline constexpr DWORD kMinPasswordLength = 811;
inline constexpr DWORD kCustomizeUserPrompt = 812;
inline constexpr DWORD kFaxCardType = 826;
inline constexpr DWORD kSipFax = 827;
inline constexpr DWORD kMetafileSpooling = 1026;
inline constexpr DWORD kApplicationLink = 1028;
inline constexpr DWORD kJobOwner = 1031, kJobOwnerUser = 1082;
inline constexpr DWORD kSubstituteTray = 1037;
inline constexpr DWORD kHeaderPrintSetting = 1042;
inline constexpr DWORD kFaxSendMarker = 1043, kFaxPrintReport = 1044;
inline constexpr DWORD kSendMail = 1050;
inline constexpr DWORD kCopyDefaultSource = 1055;
inline constexpr DWORD kPunchUnit = 1058;
inline constexpr DWORD kMaxBookletSheets = 1062;
inline constexpr DWORD kAccountMode = 1067;
inline constexpr DWORD kAccountPopUpAdmin = 1068, kAccountPopUpUser = 1069;
inline constexpr DWORD kAccountBeforeAdmin = 1072, kAccountBeforeUser = 1073;
inline constexpr DWORD kUserIdMaskedAdmin = 1074, kUserIdMaskedUser = 1075;
inline constexpr DWORD kAccountIdMaskedAdmin = 1076, kAccountIdMaskedUser = 1077;
inline constexpr DWORD kFaxSendPopUp = 1081;
inline constexpr DWORD kUserIdType = 1087;
inline constexpr DWORD kColorRestricted = 1106;
inline constexpr DWORD kJobBasedAccounting = 1107;
inline constexpr DWORD kDefaultAccountingType = 1108;
inline constexpr DWORD kReenterFaxAddress = 1114, kAddressSpecifyMethod = 1115, kRestrictMultiAddressSend = 1116;
inline constexpr DWORD kSpeedDialRange = 1310;
inline constexpr DWORD kMemorySize = 1428;  // MB
inline constexpr DWORD kRamDisk = 1429;

// ---- device texts and passwords
inline constexpr DWORD kJobOwnerName = 1025, kJobOwnerNameUser = 1054;
inline constexpr DWORD kUserName = 1033;
inline constexpr DWORD kReportMailAddress = 1051;
inline constexpr DWORD kDeviceText1070 = 1070, kDeviceText1071 = 1071, kDeviceText1083 = 1083, kDeviceText1084 = 1084;
// The five password pairs: the password item, the plain item read back, and the item cleared with the first
// three.
inline constexpr DWORD kPasswordValue[5] = {36865, 36867, 36866, 36870, 36871};
inline constexpr DWORD kPasswordStored[5] = {1063, 1065, 1064, 1085, 1086};
inline constexpr DWORD kPasswordReadBack[3] = {1034, 1052, 1056};
inline constexpr DWORD kSecureBoxPassword = 36869;

// ---- codes

// Paper sizes: the device-mode constants below 256, the driver's own from 256.
namespace paper {
inline constexpr LONG kLetter = 1, k11X17 = 3, kLegal = 5, k5_5X8_5 = 6, k7_25X10_5 = 7, kA3 = 8, kA4 = 9, kA5 = 11;
inline constexpr LONG kB4 = 12, kB5 = 13, k8_5X13 = 14, kCom10 = 20, kDl = 27, kC5 = 28, kC4 = 30, kMonarch = 37;
inline constexpr LONG kHagaki = 43, k9X11 = 44, k10X11 = 45, kA2 = 66, kA6 = 70, kJenvChou3 = 73;
inline constexpr LONG kOhhukuHagakiYoko = 82, kB6 = 88;
inline constexpr LONG kUserSetting = 256;  // the custom size of kCustomShortSide and kCustomLongSide
inline constexpr LONG k8Kai = 257, k16Kai = 258, k8X10 = 259, k12X18 = 260, kSra3 = 261;
inline constexpr LONG kSameAsPaperSize = 267;  // output paper size only
inline constexpr LONG kJenvChou3You = 269, kA1 = 270, k11X15 = 276, k4X6 = 278, k5X7 = 279, k8_46X12_4 = 280;
inline constexpr LONG kA4Cover = 281, k8KaiW = 282, k16KaiW = 283;
// User paper n (1 to 20): 261 + n up to 5, 281 + n from 6 on.
constexpr LONG User(int n) { return n <= 5 ? 261 + n : 281 + n; }
static_assert(User(1) == 262 && User(5) == 266 && User(6) == 287 && User(20) == 301);
}  // namespace paper

// Trays of the paper source, the covers, the insert, OHP and separator sheets.
namespace tray {
inline constexpr LONG kOff = 0;  // separator sheets only
inline constexpr LONG kAuto = 7, kTray1 = 1, kTray2 = 3, kTray3 = 2, kTray4 = 257, kTray5 = 4, kMsi = 4, kTray6 = 11;
}  // namespace tray

// Paper types (388, and 4102 where the code is shared).
namespace paper_type {
inline constexpr LONG kNormal = 0, kThick = 1, kSuperThick = 2, kOhp = 3, kThickReverce = 7;
inline constexpr LONG kSuperThickReverce = 8, kLabel = 9, kHighQuality = 10, kRecycle = 11, kThin = 12;
inline constexpr LONG kUser1 = 13;  // to kUser1 + 4
inline constexpr LONG kNormalReverce = 22, kCoatedPaper = 24, kCoatedPaperReverce = 25;
inline constexpr LONG kCoatedPaper2 = 29, kCoatedPaper2Reverce = 30, kSuperThick3 = 84, kSuperThick3Reverce = 85;
// Automatic tray selection only.
inline constexpr LONG kAnything = 48, kThickA = 36, kSuperThickS = 44, kThickReverceA = 73, kSuperThickReverceS = 81;
}  // namespace paper_type

// Output bins and output selections.
namespace bin {
inline constexpr LONG kMainTray = 1, kFinisher = 12, kSideJun = 15, kBookletTray = 21, kOutputTray = 23;
inline constexpr LONG kCenterUpperTray = 25;
inline constexpr LONG kMainTrayWithFinisher = 24, kMainTrayWithCenterTray = 26;
}  // namespace bin
namespace selection {
inline constexpr LONG kNotSpecified = 0, kHighCapacityStacker = 1, kFaceUpTray = 2, kCenterTray = 13;
inline constexpr LONG kOutputTray = 14;
}  // namespace selection

// Finisher kinds (807) and punch units (1058).
namespace finisher {
inline constexpr LONG kNone = 0, kKind3 = 3, kKind7 = 7, kKind10 = 10;
}  // namespace finisher
namespace punch_unit {
inline constexpr LONG kNone = 0, kTwo = 1, kTwoOrFour = 2, kThree = 3, kTwoOrThree = 4;
}  // namespace punch_unit

// Staple and punch positions: two-byte codes naming the sheet edges (1 upper, 2 bottom, 3 left, 4 right).
namespace position {
inline constexpr LONG kNone = 0, kTopLeft = 774, kMixSize = 1542, kMixSize2 = 1799, kSaddleStitch = 2056;
}  // namespace position

// Folding (4097) and saddle stapler use (4112).
namespace folding {
inline constexpr LONG kNone = 0, kFolio = 4, kFolioMultiOrSaddle = 5;
inline constexpr LONG kNoSaddle = 0, kFold = 1, kSaddleStitch = 2;
}  // namespace folding

// Resolution choice (443).
namespace resolution {
constexpr LONG Packed(LONG dpi) { return dpi * 65537; }
inline constexpr LONG kAuto = 0, k300 = 1, k200 = 2, k600 = 3, k1200 = 4;
}  // namespace resolution

}  // namespace orbaldi::vocabulary
