// The attributes of the Ketrov family by name (the access ids of their driver items), and the codes its
// converters, rules and device members share.
#pragma once

#include "settingslib/rules/framework.h"

namespace ketrov {

// ---- print settings
inline constexpr DWORD kOrientation = 7;
inline constexpr DWORD kPaperSize = 8;
inline constexpr DWORD kCopies = 12;
inline constexpr DWORD kResolutionPair = 14;  // one axis in each 16-bit half
inline constexpr DWORD kDuplex = 16;
inline constexpr DWORD kCollate = 18;
inline constexpr DWORD kIgnored = 19;  // left out of the attribute sets
inline constexpr DWORD kResolutionX = 20, kResolutionY = 21;
inline constexpr DWORD kOutputPaperSize = 262;
inline constexpr DWORD kPageOrder = 264;
inline constexpr DWORD kPaperSource = 265;
inline constexpr DWORD kOutputBin = 266;
inline constexpr DWORD kBindingSide = 267;
inline constexpr DWORD kColorMode = 270;
inline constexpr DWORD kPrintMode = 271;
inline constexpr DWORD kImageAutoAdjust = 291;
inline constexpr DWORD kImageQuality = 293;
inline constexpr DWORD kPagesPerSheet = 295;
inline constexpr DWORD kStamp = 297;  // text
inline constexpr DWORD kPosterDivision = 296;
inline constexpr DWORD kResetByDefault1 = 320, kResetByDefault2 = 341;
inline constexpr DWORD kPageCompose = 321;
inline constexpr DWORD kBookletNumber = 323;
inline constexpr DWORD kBindingMargin = 325;
inline constexpr DWORD kStaplePosition = 326;
inline constexpr DWORD kPairedPaperSize = 327;
inline constexpr DWORD kImageCompression = 330;
inline constexpr DWORD kOffsetOutput = 331;
inline constexpr DWORD kPrintType = 334;
inline constexpr DWORD kDocNameKind = 335;
inline constexpr DWORD kFormCreation = 336;
inline constexpr DWORD kFormDirectory = 337, kFormName = 338;  // texts
inline constexpr DWORD kFormOverlay = 339;
inline constexpr DWORD kStapleMixed = 342;
inline constexpr DWORD kPunchMixed = 343;
inline constexpr DWORD kPunchPosition = 344;
inline constexpr DWORD kDocName = 347;  // text
inline constexpr DWORD kPrintModeLevel = 350;
inline constexpr DWORD kPaperMargin = 387;
inline constexpr DWORD kPaperType = 388;
inline constexpr DWORD kOhpSheetTray = 389;
inline constexpr DWORD kQualityType = 390;
inline constexpr DWORD kFrontCoverOn = 404, kBackCoverOn = 405, kInsertSheetOn = 406;
inline constexpr DWORD kFrontCoverTray = 407, kBackCoverTray = 408, kInsertSheetTray = 409;
inline constexpr DWORD kFirstInsertPosition = 415;  // 415 to 434
inline constexpr int kInsertPositions = 20;
inline constexpr DWORD kSecureBoxNumber = 435;
inline constexpr DWORD kPageRotation = 437;
inline constexpr DWORD kGuaranteeDocProp = 440;
inline constexpr DWORD kOhpSheetType = 441;
inline constexpr DWORD kResolutionCode = 443;
inline constexpr DWORD kOutputSelection = 444;
inline constexpr DWORD kPunchHoles = 445;
inline constexpr DWORD kBookletPartition = 446;
inline constexpr DWORD kFirstHeaderFooter = 464;  // 464 to 469
inline constexpr DWORD kZoom = 449;
inline constexpr DWORD kImageArea = 451;
inline constexpr DWORD kImageDisposal = 470;
inline constexpr DWORD kOhpSheets = 481;
inline constexpr DWORD kImageSmoothing = 484;
inline constexpr DWORD kUsuzumi = 486;
inline constexpr DWORD kTonerSave = 488;
inline constexpr DWORD kTrapping = 493;
inline constexpr DWORD kZFolding = 497;
inline constexpr DWORD kMixedSizePrint = 498;
inline constexpr DWORD kTrueTypeBitmap = 500;
inline constexpr DWORD kPrintOnCovers = 505;
inline constexpr DWORD kSharpness = 553;
inline constexpr DWORD kNieRange = 554;
inline constexpr DWORD kSwitchDuplexInJob = 963;
inline constexpr DWORD kBarcodeMode = 968;
inline constexpr DWORD kUseDevmodeColor = 977;
inline constexpr DWORD kGradationEnhance = 979;
inline constexpr DWORD kFoldingType = 4097;
inline constexpr DWORD kZFoldingDirection = 4098;
inline constexpr DWORD kFoldingDirection = 4099;
inline constexpr DWORD kPrintPosition = 4106;
inline constexpr DWORD kApsPaperType = 4102;
inline constexpr DWORD kFoldingMode = 4112;
inline constexpr DWORD kDashedLineCycle = 4114;
inline constexpr DWORD kApsPaperColor = 4115;
inline constexpr DWORD kSeparatorTray = 4116;
inline constexpr DWORD kScreenAdjust = 4118;
inline constexpr DWORD kOffsetUnit = 4121;
inline constexpr DWORD kSpecifiedUnits = 4122;
inline constexpr DWORD kScreen = 4123;
inline constexpr DWORD kSpecifiedPages = 4124;
inline constexpr DWORD kSpecifyMargins = 8193;
inline constexpr DWORD kDisplayOversize = 8194;
inline constexpr DWORD kDisplayWarning = 8196;
inline constexpr DWORD kTonerSave2 = 8197;
inline constexpr DWORD kEmphasisPrint = 8198;
inline constexpr DWORD kImageQuality2 = 8201;
inline constexpr DWORD kIndependentScaling = 8229;
inline constexpr DWORD kScaleVertical = 8230, kScaleHorizontal = 8231;
inline constexpr DWORD kMixedOrientUnaligned = 8232;
inline constexpr DWORD kBindEdge = 8233;
inline constexpr DWORD kClipCoordinates = 8235;
inline constexpr DWORD kDualColorHue = 8240;
inline constexpr DWORD kDualColorMode = 8241;
inline constexpr DWORD kPseudoAlphablend = 8242;
inline constexpr DWORD kPreviewByDevice = 8277;

// ---- device options
inline constexpr DWORD kSideTray = 780;
inline constexpr DWORD kFoldedPaperTray = 793;
inline constexpr DWORD kBookletTray = 794;
inline constexpr DWORD kInnerTray = 798;
inline constexpr DWORD kPaperSizeGroup = 804;
inline constexpr DWORD kTrayOption = 805;  // selects the codes of "Tray3" and "Tray4"
inline constexpr DWORD kKaiKind = 806;     // 8K/16K paper kind
inline constexpr DWORD kFinisher = 807;
inline constexpr DWORD kHighCapacityTray = 810;
inline constexpr DWORD kAdminOwnerName = 1025;  // text
inline constexpr DWORD kJobOwnerKind = 1031;
inline constexpr DWORD kPageSave = 1032;
inline constexpr DWORD kConfidentialUser = 1033;  // text
inline constexpr DWORD kJobEndMail = 1050;
inline constexpr DWORD kJobReportAddress = 1051;  // text
inline constexpr DWORD kUserOwnerName = 1054;     // text
inline constexpr DWORD kPunchUnit = 1058;
inline constexpr DWORD kMaxBookletNumber = 1062;
inline constexpr DWORD kAdminAccountPopUp = 1068, kUserAccountPopUp = 1069;
inline constexpr DWORD kUserJobOwnerKind = 1082;
inline constexpr DWORD kColorRestricted = 1106;
inline constexpr DWORD kDualColorAvailable = 9490;
inline constexpr DWORD kLongPaper = 9502;

// ---- codes
// Finisher types.
inline constexpr LONG kNoFinisher = 0, kFinisher7 = 7, kFinisher10 = 10, kFinisher16 = 16;
// Output paper size "SameAsPaperSize"; paper size "A4" and its pair "A3".
inline constexpr LONG kSameAsPaperSize = 267, kA4 = 9, kA3 = 8;
// Tray codes: "Auto", the trays, "Tray3" and "Tray4" in both codings, "Tray5"/"MSI", "Tray6".
inline constexpr LONG kAuto = 7, kTray1 = 1, kTray2 = 3, kTray3 = 2, kTray3Option = 261, kTray4 = 257,
                      kTray4Option = 262, kTray5 = 4, kTray6 = 11;
// Paper type for automatic selection "Anything".
inline constexpr LONG kAnything = 48;

}  // namespace ketrov
