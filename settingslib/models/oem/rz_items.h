// The driver items of the OEM brand's printer classes: each item is the attribute of the same number. Where
// the NT driver keeps a second item for a setting, its converters write the same value to both; the tables of
// the classes name the items by number, as the descriptions of the models do.
#pragma once

#include "platform/win/types.h"

namespace oem::items {

// ---- print settings (NT second item in the comment)
inline constexpr DWORD kOrientation = 7;     // 1 portrait, 2 landscape
inline constexpr DWORD kPaperSize = 8;       // paper code
inline constexpr DWORD kCopies = 12;
inline constexpr DWORD kPaperSource = 13;    // 178; bin code
inline constexpr DWORD kDuplex = 16;         // 1 none, 2 long edge, 3 short edge
inline constexpr DWORD kResolution = 20;     // dots per inch
inline constexpr DWORD kDithering = 25;      // 9x only: 1 none, 2 pattern, 5 error diffusion
inline constexpr DWORD kFormMake = 80;       // 336 (9x: 262); 0 none, 1 overlay
inline constexpr DWORD kDrawFormDataFirst = 83;  // 339
inline constexpr DWORD kFormPath = 84;       // text
inline constexpr DWORD kFormName = 85;       // 175; text
inline constexpr DWORD kLayout = 92;         // 348
inline constexpr DWORD kZoom = 93;           // 349
inline constexpr DWORD kDepartmentSort = 94;  // 350
inline constexpr DWORD kOffsetCatch = 95;    // 351
inline constexpr DWORD kReprint = 97;        // 353; reset only
inline constexpr DWORD kPaperSizeErrDetect = 98;  // 354
inline constexpr DWORD kAutoSubst = 99;      // 355; reset only
inline constexpr DWORD kDuplexStartPage = 100;  // 356; 0 face, 1 reverse
inline constexpr DWORD kNupPageNumber = 101;  // 357
inline constexpr DWORD kBrushPattern = 102;  // 358
inline constexpr DWORD kGrayDotDensity = 104;  // 360
inline constexpr DWORD kTTSubstitute = 105;  // 361; 8 yes, 0 no, 4 printer fonts
inline constexpr DWORD kTextSmoothing = 106;  // 362; 0 yes, 1 no
inline constexpr DWORD kOCRPitch = 107;      // 363
inline constexpr DWORD kSharpEdge = 108;     // 364
inline constexpr DWORD kTonerSave = 109;     // 365
inline constexpr DWORD kIntensifyContrast = 117;  // 373
inline constexpr DWORD kLowResPrint = 119;   // 375
inline constexpr DWORD kPageSave = 120;      // 376; 0 yes, 1 no
inline constexpr DWORD kOutPaperSize = 131;  // 183; 0 (NT) the paper size
inline constexpr DWORD kScale = 135;         // 187; percent
inline constexpr DWORD kPaperType = 136;     // 188 (RZ1680CWRSL: for automatic paper selection)
inline constexpr DWORD kOutBin = 137;        // 393
inline constexpr DWORD kNup = 138;           // 189; pages per sheet
inline constexpr DWORD kNupFrame = 139;      // 190
inline constexpr DWORD kNupOrientation = 140;  // 191; page order
inline constexpr DWORD kChroma = 141;
inline constexpr DWORD kPrintFacePosUpper = 142;  // to 145: face upper, face left, reverse upper, reverse left
inline constexpr DWORD kPanelString = 151;   // text
inline constexpr DWORD kChromaValue = 198;   // 9x only
inline constexpr DWORD kChromaValueContrast = 199;  // 9x only
inline constexpr DWORD kColorReverse = 201;
inline constexpr DWORD kDarkColor = 202;
inline constexpr DWORD kRedGamma = 204;      // 205 green, 206 blue
inline constexpr DWORD kBlackMixer = 207;
inline constexpr DWORD kWhiteMixer = 208;
inline constexpr DWORD kObjectContrast = 209;  // -100 to 100
inline constexpr DWORD kObjectLightness = 210;  // -100 to 100
inline constexpr DWORD kEnvelopeRotate = 215;
inline constexpr DWORD kOhpInsert = 216;     // 195; "OHPInsert" chosen as the source
inline constexpr DWORD kOhpSheetBin = 217;   // 193; bin code
inline constexpr DWORD kOhpInsertSheetBin = 218;  // 286; bin code
inline constexpr DWORD kOhpInsertSheetType = 219;  // 1 copy sheet, 0 white sheet
inline constexpr DWORD kOhpInsertSecond = 220;  // RZ1680CWRSL
inline constexpr DWORD kPerPage = 221;       // 194; "Page" chosen as the source
inline constexpr DWORD kFirstPageFeed = 222;  // 282; bin code, 300 same
inline constexpr DWORD kSecondPageFeed = 223;  // 283; bin code, 300 same
inline constexpr DWORD kOtherPageFeed = 224;  // 192; bin code
inline constexpr DWORD kFaceCoverTray = 226;  // 284; bin code
inline constexpr DWORD kReverseCoverTray = 227;  // 285; bin code
inline constexpr DWORD kFaceCover = 228;
inline constexpr DWORD kReverseCover = 229;
inline constexpr DWORD kPageUnitSecond = 230;  // RZ1680CWRSL
inline constexpr DWORD kHeaderFooter = 231;
inline constexpr DWORD kHFType = 232;        // 0 user name to 8 input text
inline constexpr DWORD kHFString = 233;      // text
inline constexpr DWORD kHFPosition = 234;    // 0 left upper to 5 right bottom
inline constexpr DWORD kPaperType1680 = 420;  // 281; RZ1680CWRSL
inline constexpr DWORD kAdjustEachObject = 421;
inline constexpr DWORD kLightnessAll = 423;  // to 426: all, text, graphics, images
inline constexpr DWORD kContrastAll = 427;   // to 430: all, text, graphics, images
inline constexpr DWORD kPrintType = 431;     // 0 normal, 1 stored, 2 sample print
inline constexpr DWORD kConfidentialUserName = 432;  // text
inline constexpr DWORD kConfidentialCode = 433;  // text of 12
inline constexpr DWORD kDocumentNameType = 434;  // 0 given, 1 automatic
inline constexpr DWORD kDocumentName = 435;  // text
inline constexpr DWORD kMultiOriginal = 768;  // reset only; "Vandril" in "SetDefault"
inline constexpr DWORD kPanelDisplay = 1024;  // 1025; 0 none, 1 user name, 2 appointed text
inline constexpr DWORD kPrintMode = 1026;    // 1027; 1 normal, 2 printer, 4 bitmap
inline constexpr DWORD kUserShortEdge = 1298;  // 1299 the long edge; copies in 1363, 1364

// ---- device options (NT item / 9x item where they differ)
inline constexpr DWORD kCharSet = 514;
inline constexpr DWORD kCommonPrintArea = 515;  // 516 written with it
inline constexpr DWORD kTTFontAllotment = 527;
inline constexpr DWORD kOutputAllotment = 529;
inline constexpr DWORD kUserPaperNames = 530;
inline constexpr DWORD kMemory = 531;        // kilobytes
inline constexpr DWORD kHopper1 = 532;       // to 535: hoppers 1 to 4, unit codes per model
inline constexpr DWORD kHopper2 = 533;
inline constexpr DWORD kHopper3 = 534;
inline constexpr DWORD kHopper4 = 535;
inline constexpr DWORD kDuplexUnit = 541;
inline constexpr DWORD kStacker = 548;       // RZ2070N
inline constexpr DWORD kFaceUpTray = 549;
inline constexpr DWORD kHardDisk = 550;      // RZ1680CWRSL: 0x91B59 (NT) or 0x80001 (9x) installed
inline constexpr DWORD kOffsetCatchTray = 551;
inline constexpr DWORD kManualTray = 552;
inline constexpr DWORD kAccountMode = 553;   // 9x 276
inline constexpr DWORD kAccountBeforeSettingUser = 554;  // 9x 279
inline constexpr DWORD kHeaderPrintSetting = 555;  // NT only
inline constexpr DWORD kAccountPopUpUser = 556;  // 9x 277
inline constexpr DWORD kJobOwner = 557;      // 9x 278
inline constexpr DWORD kAccountCode = 558;   // 9x 442; text of 12
inline constexpr DWORD kJobOwnerName = 559;  // 9x 441; text of 32
inline constexpr DWORD kUserIDAsteriskUser = 560;  // 9x 280
inline constexpr DWORD kHalfTonePattern = 592;  // 593 gamma, 594 pixel, 595 luminosity
inline constexpr DWORD kHalfTonePattern1200 = 596;  // 597 gamma, 598 pixel, 599 luminosity (RZ1420N)

// Never attributes of these classes (the ignore-ID table).
inline constexpr LONG kIgnored[] = {19, 134, 186, -1};

}  // namespace oem::items
