// The attributes of the Tembrol line by name (the access ids of their driver items) and the codes that its
// classes and the families built on them share.
#pragma once

#include "settingslib/rules/framework.h"

namespace tembrol::vocabulary {

// ---- print settings
inline constexpr DWORD kFieldFlags = 6;  // device-mode field selection: 0x4 length, 0x8 width, 0x10000 form name
inline constexpr DWORD kOrientation = 7;
inline constexpr DWORD kPaperSize = 8;
inline constexpr DWORD kCustomLongEdge = 9;  // 0.1 mm; kCustomLongEdge2 holds the same number
inline constexpr DWORD kCopies = 12;
inline constexpr DWORD kResolutionPair = 14;  // one axis in each 16-bit half
inline constexpr DWORD kDuplex = 16;
inline constexpr DWORD kResolutionX = 20, kResolutionY = 21;
inline constexpr DWORD kOutputPaperSize = 262;
inline constexpr DWORD kPageOrder = 264;
inline constexpr DWORD kPaperSource = 265;
inline constexpr DWORD kOutputBin = 266;
inline constexpr DWORD kColorMode = 270;
inline constexpr DWORD kPrintMode = 271;
inline constexpr DWORD kPagesPerSheet = 295;
inline constexpr DWORD kStaplePosition = 326;
inline constexpr DWORD kPairedPaperSize = 327;
inline constexpr DWORD kMixPageOrientation = 328;
inline constexpr DWORD kImageCompression = 330;
inline constexpr DWORD kOffsetCatch = 331;
inline constexpr DWORD kPrintType = 334;
inline constexpr DWORD kFormCreation = 336;
inline constexpr DWORD kPunchPosition = 344;
inline constexpr DWORD kPrintModeValue = 350;
inline constexpr DWORD kPaperType = 388;
inline constexpr DWORD kOhpSheetTray = 389;
inline constexpr DWORD kColorAdjustCompanion = 391;
inline constexpr DWORD kColorLow = 401, kColorMid = 402, kColorHigh = 403;
inline constexpr DWORD kFrontCover = 404, kBackCover = 405, kInsertSheets = 406;
inline constexpr DWORD kFrontCoverTray = 407, kBackCoverTray = 408, kInsertSheetTray = 409;
inline constexpr DWORD kFirstInsertPosition = 415;  // twenty positions, to 434
inline constexpr int kInsertPositions = 20;
inline constexpr DWORD kBoxNumber = 435;  // text
inline constexpr DWORD kRotate = 437;
inline constexpr DWORD kGuaranteeDocProp = 440;
inline constexpr DWORD kOhpSheetKind = 441;
inline constexpr DWORD kResolutionChoice = 443;
inline constexpr DWORD kOutputSelection = 444;
inline constexpr DWORD kPunchHoles = 445;
inline constexpr DWORD kImageDisposal = 470;
inline constexpr DWORD kOhpSheets = 481;
inline constexpr DWORD kColorBalance = 483;
inline constexpr DWORD kImageSmoothing = 484;
inline constexpr DWORD kMixSizePrint = 498;
inline constexpr DWORD kSharpness = 553;
inline constexpr DWORD kCustomLongEdge2 = 556;
inline constexpr DWORD kBarcodeMode = 968;
inline constexpr DWORD kBlackAndWhitePriority = 988;
inline constexpr DWORD kFolding = 4097;
inline constexpr DWORD kFoldingDirection = 4099;
inline constexpr DWORD kPaperTypeForAps = 4102;
inline constexpr DWORD kFoldingKind = 4112;
inline constexpr DWORD kSeparatorSheetTray = 4116;
inline constexpr DWORD kScreenAdjust = 4118;
inline constexpr DWORD kOffsetUnit = 4121;
inline constexpr DWORD kSpecifiedPages = 4124;
inline constexpr DWORD kIndependentScaling = 8229;
inline constexpr DWORD kVerticalScale = 8230, kHorizontalScale = 8231;
inline constexpr DWORD kAlignMixPageOrientation = 8232;
inline constexpr DWORD kBindEdge = 8233;
inline constexpr DWORD kClipCoordinate = 8235;
inline constexpr DWORD kDualColorHue = 8240;
inline constexpr DWORD kDualColorMode = 8241;
inline constexpr DWORD kPseudoAlphaBlend = 8242;
inline constexpr DWORD kPreviewByDevice = 8277;

// ---- device options
inline constexpr DWORD kHardDisk = 771;
inline constexpr DWORD kSideTray = 780;
inline constexpr DWORD kFoldingUnit = 794;
inline constexpr DWORD kCenterTray = 798;
inline constexpr DWORD kMemorySelect = 803;
inline constexpr DWORD kPaperSizeGroup = 804;
inline constexpr DWORD kTrayModule = 805;
inline constexpr DWORD kKaiKind = 806;  // 0 "16KAI" and "8KAI", other "16KAIW" and "8KAIW"
inline constexpr DWORD kFinisherType = 807;
inline constexpr DWORD kMinPasswordLength = 811;
inline constexpr DWORD kCustomizeUserPrompt = 812;
inline constexpr DWORD kMetafileSpooling = 1026;
inline constexpr DWORD kApplicationLink = 1028;
inline constexpr DWORD kRomVersion = 1029;
inline constexpr DWORD kJobOwner = 1031, kJobOwnerUser = 1082;
inline constexpr DWORD kSubstituteTray = 1037;
inline constexpr DWORD kHeaderPrintSetting = 1042;
inline constexpr DWORD kSendMail = 1050;
inline constexpr DWORD kCopyDefaultSource = 1055;
inline constexpr DWORD kPunchHoleSetting = 1058;
inline constexpr DWORD kAccountMode = 1067;  // nonzero selects the second job-owner pair
inline constexpr DWORD kAccountPopUpAdmin = 1068, kAccountPopUpUser = 1069;
inline constexpr DWORD kAccountBeforeAdmin = 1072, kAccountBeforeUser = 1073;
inline constexpr DWORD kUserIdMaskedAdmin = 1074, kUserIdMaskedUser = 1075;
inline constexpr DWORD kAccountIdMaskedAdmin = 1076, kAccountIdMaskedUser = 1077;
inline constexpr DWORD kUserIdType = 1087;
inline constexpr DWORD kColorRestricted = 1106;
inline constexpr DWORD kJobBasedAccounting = 1107;
inline constexpr DWORD kDefaultAccountingType = 1108;
inline constexpr DWORD kMemorySize = 1428;
inline constexpr DWORD kRamDisk = 1429;
inline constexpr DWORD kDualColorAvailable = 9490;
inline constexpr DWORD kRemoveAppName = 9491;

// ---- device texts and passwords
inline constexpr DWORD kJobOwnerName = 1025, kJobOwnerNameUser = 1054;  // at most 32 characters each
inline constexpr DWORD kUserName = 1033;                                 // at most 24
inline constexpr DWORD kReportMailAddress = 1051;                        // at most 128
inline constexpr DWORD kPasswordReadBack[3] = {1034, 1052, 1056};
inline constexpr DWORD kPasswordStored[5] = {1063, 1065, 1064, 1085, 1086};
inline constexpr DWORD kPasswordValue[5] = {36865, 36867, 36866, 36870, 36871};

// ---- fax
inline constexpr DWORD kFaxCount = 380;  // destinations in use, 0 to 200
inline constexpr DWORD kFaxBook = 52994;
inline constexpr DWORD kFaxCardType = 826, kFaxCardType2 = 572;
inline constexpr DWORD kFaxLineExtension = 783;
inline constexpr DWORD kFaxG4Kit = 784;
inline constexpr DWORD kFaxExtMemory = 785;
inline constexpr DWORD kFaxUnit = 797;
inline constexpr DWORD kSipFax = 827;
inline constexpr DWORD kFaxSendMarker = 1043;
inline constexpr DWORD kFaxPrintReport = 1044;
inline constexpr DWORD kFaxSendPopUp = 1081;
inline constexpr DWORD kReenterFaxAddress = 1114;
inline constexpr DWORD kAddressSpecifyMethod = 1115;
inline constexpr DWORD kRestrictMultiAddressSend = 1116;

// ---- codes
// Paper sizes: the device-mode constants below 256, the driver's own from 257.
namespace paper {
inline constexpr LONG kLetter = 1, k11X17 = 3, kLegal = 5, k5_5X8_5 = 6, k7_25X10_5 = 7, kA3 = 8, kA4 = 9, kA5 = 11;
inline constexpr LONG kB4 = 12, kB5 = 13, k8_5X13 = 14, kCom10 = 20, kDl = 27, kC5 = 28, kC4 = 30, kMonarch = 37;
inline constexpr LONG kHagaki = 43, k9X11 = 44, k10X11 = 45, kA2 = 66, kA6 = 70, kJenvKaku2 = 71, kJenvChou3 = 73;
inline constexpr LONG kJenvChou4 = 74, kOhhukuHagakiYoko = 82, kB6 = 88;
inline constexpr LONG k8Kai = 257, k16Kai = 258, k8X10 = 259, k12X18 = 260, kSra3 = 261;
inline constexpr LONG kSameAsPaperSize = 267;  // output paper size only
inline constexpr LONG kJenvChou3Yoko = 269, kA1 = 270, k11X15 = 276, k4X6 = 278, k5X7 = 279, k8_46X12_4 = 280;
inline constexpr LONG kA4Cover = 281, k8KaiW = 282, k16KaiW = 283, kJenvKaku6 = 419, kJenvKaku20 = 420;
}  // namespace paper

// Trays (paper source, covers, insert and OHP sheets, separator sheets).
namespace tray {
inline constexpr LONG kOff = 0;  // separator sheets only
inline constexpr LONG kAuto = 7, kTray1 = 1, kTray2 = 3, kTray3 = 2, kTray4 = 257, kTray5 = 4, kMsi = 4;
}  // namespace tray

// Paper types.
namespace paper_type {
inline constexpr LONG kNormal = 0, kThick = 1, kSuperThick = 2, kOhp = 3, kThickReverce = 7;
inline constexpr LONG kSuperThickReverce = 8, kLabel = 9, kHighQuality = 10, kRecycle = 11, kThin = 12;
inline constexpr LONG kUser1 = 13;  // to kUser1 + 4
inline constexpr LONG kNormalReverce = 22, kCoatedPaper = 24, kCoatedPaperReverce = 25, kEnvelope = 26;
inline constexpr LONG kCoatedPaper2 = 29, kCoatedPaper2Reverce = 30, kLabel2 = 58, kLabel1 = 68;
// Automatic tray selection only.
inline constexpr LONG kAnything = 48, kThickA = 36, kThickB = 37, kThickC = 38, kThickS = 39;
inline constexpr LONG kSuperThickA = 40, kSuperThickD = 43, kSuperThickS = 44;
inline constexpr LONG kCoatedPaper3 = 59, kCoatedPaper3Reverce = 60, kSuperThick3 = 84, kSuperThick3Reverce = 85;
inline constexpr LONG kLabel3 = 87;
}  // namespace paper_type

// Output bins.
namespace bin {
inline constexpr LONG kMainTray = 1, kFinisherTray = 12, kSideTray = 15, kCenterUpperTray = 25;
inline constexpr LONG kMainTrayFinisher7 = 24, kMainTrayCenter = 26;
}  // namespace bin

// Staple and punch positions.
namespace position {
inline constexpr LONG kNone = 0, kMixedSize = 1542, kMixedSize2 = 1799;
inline constexpr LONG kStaples[] = {259, 260, 515, 516, 774};
inline constexpr LONG kPunches[] = {257, 514, 771, 1028};
}  // namespace position

// Resolution: horizontal dots per inch in the high half of the packed value, vertical in the low half.
namespace resolution {
constexpr LONG Packed(LONG dpi) { return dpi * 65537; }
inline constexpr LONG kAuto = 0, k300 = 1, k200 = 2, k600 = 3, k1200 = 4;  // the choice (443)
}  // namespace resolution

}  // namespace tembrol::vocabulary
