// CQvDdmKelvaro90, the generation with the mixed-size Z-fold (folding 6, "FoldingZMixSize"), and
// CQvDdmKelvaro9000, the fifth product, which folds without stapling whatever its ROM version; only their
// differences from CQvDdmKelvaroEnhPL.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/kelvaro/kelvaro_print.h"
#include "settingslib/models/kelvaro/kelvaro_records.h"
#include "settingslib/models/kelvaro/kelvaro_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace kelvaro {
namespace k90 {
namespace {

using words::GeneratedRows;

// Products 1 to 4 make CQvDdmKelvaro90, product 5 CQvDdmKelvaro9000; every row names the family's window.
inline constexpr SupportedWindow kWindow{catalogue::kKelvaroMinVersion, catalogue::kKelvaroFamilyVersionEnd};
const RegisterModel<CQvDdmKelvaro90> kProduct1{catalogue::KelvaroDriverName(1), kKindPrinter, 123, 1060,
                                               catalogue::kKelvaro90MinVersion, 46, kWindow};
const RegisterModel<CQvDdmKelvaro90> kProduct2{catalogue::KelvaroDriverName(2), kKindPrinter, 123, 1061,
                                               catalogue::kKelvaro90MinVersion, 46, kWindow};
const RegisterModel<CQvDdmKelvaro90> kProduct3{catalogue::KelvaroDriverName(3), kKindPrinter, 123, 1062,
                                               catalogue::kKelvaro90MinVersion, 46, kWindow};
const RegisterModel<CQvDdmKelvaro90> kProduct4{catalogue::KelvaroDriverName(4), kKindPrinter, 123, 1063,
                                               catalogue::kKelvaro90MinVersion, 46, kWindow};
// The model id of the fifth product, which has no ROM-version setting.
inline constexpr LONG k9000ModelId = 1198;
const RegisterModel<CQvDdmKelvaro9000> kProduct5{catalogue::Kelvaro9000DriverName(), kKindPrinter, 123,
                                                 k9000ModelId, catalogue::kKelvaro9000MinVersion, 46,
                                                 SupportedWindow{catalogue::kKelvaro9000MinVersion,
                                                                 catalogue::kKelvaroFamilyVersionEnd}};

inline constexpr const char* kOwner = "CQvDdmKelvaro90";
inline constexpr LONG kFive[] = {5, kListEnd};

// ---- converters

// Folding (4097), saddle use (4112), staple position and detail (320, 326) and Z-folding (497); the Z-folds
// and tri-folds need the folded-paper tray, and only the mixed-size Z-fold sets Z-folding.
inline constexpr WordGate kFoldingWords[] = {{"FoldingNone", "FoldingNone", {4097, kFive}},
                                             {"FoldingFolioMulti", "FoldingFolioMulti", {320, kZero}},
                                             {"FoldingZ", "Folding3Inside", kFoldedTray}};
inline constexpr DWORD kFoldingT[] = {4097, 4112, 320, 326, 497};
inline constexpr Arg kFoldingRows[] = {
    "FoldingNone",       0, 0, 0, 0, 0,
    "FoldingNone",       0, 0, X, X, 0,
    "FoldingFolioMulti", 5, 1, X, X, 0,
    "FoldingFolioMulti", 5, X, X, X, 0,
    "FoldingZ",          1, 0, X, X, 0,
    "FoldingZMixSize",   6, 0, X, X, 1,
    "Folding3Outside",   2, 0, X, X, 0,
    "Folding3Inside",    3, 0, X, X, 0,
    "FoldingFolio",      4, 0, X, X, 0,
};
// The three conditions are asked once, after the targets and before the words.
inline constexpr ConverterSpec AC_Folding =
    AskingConditions({"AC_Folding", 1172, kFoldingT, kFoldingRows, {}, kFoldingWords},
                     ConvConditions::AfterTheTargets);

// Z-folding is the mixed-size Z-fold.
inline constexpr Arg kEnableZFoldingRows[] = {
    "No",  0, 0,
    "Yes", 1, 6,
};
inline constexpr ConverterSpec AC_EnableZFolding{"AC_EnableZFolding", 1166, kEnableZFoldingT, kEnableZFoldingRows,
                                                 {}, kZFoldNeedsTray};

// ---- rules

// Folds 0, 1, 6, 2, 3, 4, 5 as the columns of the rules that know the mixed-size Z-fold.
inline constexpr Arg kFoldCols7[] = {0, 1, 6, 2, 3, 4, 5};
inline constexpr Arg kFoldKindCols6[] = {1, 6, 2, 3, 4, 5};

// Folding by the output size; a user paper folio-folds by its folio flag.
inline constexpr LONG kTriFoldless[] = {280, 14, 5, 276, 3, 260, 261, 285, 257, 282};
inline constexpr RuleInput kOutFoldingIn[] = {{262}, {8}, {4097}};
inline constexpr auto kOutFoldingRows =
    GeneratedRows<9, 4 + std::size(kTriFoldless) + std::size(kUserSizes) + 1>([](auto line) {
      line({9, X, A, A, A, A, A, A, A});
      line({8, X, A, A, A, P, P, A, A});
      line({12, X, A, A, A, P, P, A, A});
      line({1, X, A, A, A, A, A, A, A});
      for (LONG size : kTriFoldless) line({size, X, A, A, A, P, P, A, A});
      for (LONG size : kUserSizes) line({size, X, A, A, A, P, P, UserFlag(size), UserFlag(size)});
      line({X, X, A, A, A, P, P, P, P});
    });
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kOutFoldingIn, kFoldCols7,
                                                kOutFoldingRows, P, nullptr, {},
                                                SlotFlags<&Model::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION>};

// The mixed-size Z-fold only from the paper size, onto ten sizes.
int NotTheMixedSizeZFold(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4097) == 6) return 0;
  *result = A;
  return 1;
}
inline constexpr LONG kMixedZFoldSizes[] = {8, 9, 12, 13, 3, 1, 258, 257, 283, 282};
inline constexpr RuleInput kMixSizeIn[] = {{262}, {8}, {4097}};
inline constexpr auto kMixSizeRows = GeneratedRows<4, std::size(kMixedZFoldSizes)>([](auto line) {
  for (LONG size : kMixedZFoldSizes) line({words::kSameAsPaperSize, size, 6, A});
});
inline constexpr RuleSpec CSR_FOLDING_MIXSIZEtoPAPERSIZE{"CSR_FOLDING_MIXSIZEtoPAPERSIZE", kOwner, kMixSizeIn, {},
                                                         kMixSizeRows, P, NotTheMixedSizeZFold};

// The plain Z-fold without mixed sizes, the mixed-size Z-fold with them.
inline constexpr RuleInput kMixPrintIn[] = {{4097}, {498}};
inline constexpr Arg kMixPrintRows[] = {
    1, 1, P,
    6, 0, P,
};
inline constexpr RuleSpec CSR_FOLDING_MIXPOSITIONtoMIXSIZE_PRINT{"CSR_FOLDING_MIXPOSITIONtoMIXSIZE_PRINT", kOwner,
                                                                 kMixPrintIn, {}, kMixPrintRows};

// The mixed-size Z-fold at one page per sheet only.
inline constexpr RuleInput kMixNupIn[] = {{4097}, {295}};
inline constexpr Arg kMixNupRows[] = {
    6, 2,  P,
    6, 4,  P,
    6, 8,  P,
    6, 16, P,
    6, 32, P,
};
inline constexpr RuleSpec CSR_FOLDING_MIXPOSITIONtoNUPNUMBER{"CSR_FOLDING_MIXPOSITIONtoNUPNUMBER", kOwner, kMixNupIn,
                                                             {}, kMixNupRows};

// The mixed-size Z-fold only from "Auto" and the bypass tray.
inline constexpr LONG kFixedTrays[] = {1, 3, 2, 257, 11, 268};
inline constexpr RuleInput kMixSourceIn[] = {{4097}, {265}};
inline constexpr auto kMixSourceRows = GeneratedRows<3, std::size(kFixedTrays)>([](auto line) {
  for (LONG tray : kFixedTrays) line({6, tray, P});
});
inline constexpr RuleSpec CSR_FOLDING_MIXPOSITIONtoINPUTBIN{"CSR_FOLDING_MIXPOSITIONtoINPUTBIN", kOwner,
                                                            kMixSourceIn, {}, kMixSourceRows};

// A binding margin excludes the mixed-size staples, punch and Z-fold.
inline constexpr RuleInput kMarginMixIn[] = {{267}, {320}, {341}, {4097}};
inline constexpr Arg kMarginMixRows[] = {
    0, X,  X, X, A,
    X, 9,  X, X, P,
    X, 10, X, X, P,
    X, X,  5, X, P,
    X, X,  X, 6, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXPRINT{"CSR_MARGINSIDEtoMIXPRINT", kOwner, kMarginMixIn, {},
                                                   kMarginMixRows};

// The mixed-size Z-fold takes no punch edge, and the mixed-size punch no staple.
inline constexpr RuleInput kMixStaplePunchIn[] = {{4097}, {320}, {341}};
inline constexpr auto kMixStaplePunchRows = GeneratedRows<4, 4 + 8>([](auto line) {
  for (LONG punch = 1; punch <= 4; ++punch) line({6, X, punch, P});
  for (LONG staple = 1; staple <= 8; ++staple) line({6, staple, 5, P});
});
inline constexpr RuleSpec CSR_ZFOLD_MIXPOSITIONtoSTAPEL_PUNCH{"CSR_ZFOLD_MIXPOSITIONtoSTAPEL_PUNCH", kOwner,
                                                              kMixStaplePunchIn, {}, kMixStaplePunchRows};

// "Tray1", "Tray2" and "Tray7" do not fold; "Tray6" neither but with the feeder of "Tray6" alone, the feeder
// read only after the other trays' rows.
inline constexpr RuleInput kFoldSourceIn[] = {{265}, {4097}};
inline constexpr Arg kFoldSourceRows[] = {
    1,   A, P, P, P, P, P, P,
    3,   A, P, P, P, P, P, P,
    268, A, P, P, P, P, P, P,
};
inline constexpr Arg kFoldFeederTrayRows[] = {
    11,  A, P, P, P, P, P, P,
};
inline constexpr RuleGroup kFoldSourceByFeeder[] = {{810, 2, {}}, {0, 0, kFoldFeederTrayRows}};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldSourceIn, kFoldCols7,
                                                kFoldSourceRows, A, nullptr, kFoldSourceByFeeder, nullptr,
                                                FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// The bins of each fold; the mixed-size Z-fold as the Z-fold.
inline constexpr RuleInput kFoldBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldBinRows[] = {
    0, A, A, P, A,
    1, A, A, P, P,
    6, A, A, P, P,
    2, P, P, A, P,
    3, P, P, A, P,
    4, P, P, P, A,
    5, P, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldBinIn, kFoldBinCols, kFoldBinRows};

// Staples with the Z-fold, mixed-size staples with the mixed-size Z-fold, saddle stitching with the
// multi-sheet bi-fold.
inline constexpr RuleInput kFoldStapleIn[] = {{320}, {4097}};
inline constexpr auto kFoldStapleRows = GeneratedRows<7, 8 + 3>([](auto line) {
  for (LONG staple = 1; staple <= 8; ++staple) line({staple, A, P, P, P, P, P});
  line({9, P, A, P, P, P, P});
  line({10, P, A, P, P, P, P});
  line({11, P, P, P, P, P, A});
});
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kFoldStapleIn, kFoldKindCols6,
                                              kFoldStapleRows};
// Punch edges with the Z-fold, the mixed-size punch with the mixed-size Z-fold.
inline constexpr RuleInput kFoldPunchIn[] = {{341}, {4097}};
inline constexpr auto kFoldPunchRows = GeneratedRows<7, 4 + 1>([](auto line) {
  for (LONG punch = 1; punch <= 4; ++punch) line({punch, A, P, P, P, P, P});
  line({5, P, A, P, P, P, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, kFoldPunchIn, kFoldKindCols6,
                                             kFoldPunchRows};

// The paper types that fold, from "Tray5" and by automatic selection.
inline constexpr LONG kBypassNoFold[] = {1, 2, 9, 68, 58, 54, 55, 3};
inline constexpr LONG kAutoNoFold[] = {1, 2, 24, 29, 68, 58, 54, 55, 3, 64, 65, 66, 67};
inline constexpr RuleInput kTypeFoldIn[] = {{388}, {4102}, {265}, {4097}};
inline constexpr auto kTypeFoldRows =
    GeneratedRows<9, 2 + std::size(kBypassNoFold) + std::size(kAutoNoFold)>([](auto line) {
      line({56, X, 4, A, A, A, A, P, P});
      for (LONG type : kBypassNoFold) line({type, X, 4, P, P, P, P, P, P});
      line({X, 56, 7, A, A, A, A, P, P});
      for (LONG type : kAutoNoFold) line({X, type, 7, P, P, P, P, P, P});
    });
inline constexpr RuleSpec CSR_PAPERTYPEtoFOLDING{"CSR_PAPERTYPEtoFOLDING", kOwner, kTypeFoldIn, kFoldKindCols6,
                                                 kTypeFoldRows};

// The mixed-size Z-fold's direction by the paper size and the orientation.
inline constexpr LONG kNoMixedZFold[] = {9, 13, 1, 258, 283};
inline constexpr LONG kMixedZFoldByDirection[] = {8, 12, 3, 257, 282};
inline constexpr RuleInput kDirectionMixIn[] = {{4097}, {8}, {4098}, {7}};
inline constexpr auto kDirectionMixRows =
    GeneratedRows<5, std::size(kNoMixedZFold) + 2 * std::size(kMixedZFoldByDirection)>([](auto line) {
      for (LONG size : kNoMixedZFold) line({6, size, 0, P, P});
      for (LONG size : kMixedZFoldByDirection) line({6, size, 0, P, A});
      for (LONG size : kMixedZFoldByDirection) line({6, size, 1, A, P});
    });
inline constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE", kOwner,
                                                               kDirectionMixIn, kOrientationCols, kDirectionMixRows};

// Folding excludes posters, and booklets but for the multi-sheet bi-fold.
inline constexpr RuleInput kComposeFoldIn[] = {{4097}, {321}};
inline constexpr Arg kComposeFoldRows[] = {
    1, A, P, P,
    6, A, P, P,
    2, A, P, P,
    3, A, P, P,
    4, A, P, P,
    5, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldIn, kComposeCols,
                                                   kComposeFoldRows};

// With the Z-fold an upright sheet (portrait) is not punched or double-stapled at the edges of the fold's
// direction, a crosswise one not at the edges across it; the sheet's orientation from the portrait operation,
// whose flag starts from the orientation.
inline constexpr auto kUpright = PortraitTest<&CQvDdmKelvaro90::LO_CSR_IS_PAPER_IN_PORTRAIT>;
inline constexpr RuleInput kZFoldPunchIn[] = {{341}, {4097}, {4098}};
inline constexpr Arg kZFoldPunchUprightRows[] = {
    2, 1, 0, P,
    4, 1, 1, P,
    1, 1, X, P,
    3, 1, X, P,
};
inline constexpr Arg kZFoldPunchCrosswiseRows[] = {
    2, 1, X, P,
    4, 1, X, P,
    1, 1, 1, P,
    3, 1, 0, P,
};
inline constexpr RuleGroup kZFoldPunchGroups[] = {{0, 0, kZFoldPunchUprightRows, kUpright},
                                                  {0, 0, kZFoldPunchCrosswiseRows}};
inline constexpr RuleSpec CSR_ZFOLDtoPUNCH{"CSR_ZFOLDtoPUNCH", kOwner, kZFoldPunchIn, {}, {}, A, nullptr,
                                           kZFoldPunchGroups};
inline constexpr RuleInput kZFoldStapleIn[] = {{320}, {4097}, {4098}};
inline constexpr Arg kZFoldStapleUprightRows[] = {
    3, 1, 0, P,
    7, 1, 1, P,
    1, 1, X, P,
    5, 1, X, P,
    2, 1, 0, P,
    8, 1, 1, P,
    4, 1, 0, P,
    6, 1, 1, P,
};
inline constexpr Arg kZFoldStapleCrosswiseRows[] = {
    3, 1, X, P,
    7, 1, X, P,
    1, 1, 1, P,
    5, 1, 0, P,
    2, 1, 1, P,
    8, 1, 1, P,
    4, 1, 0, P,
    6, 1, 0, P,
};
inline constexpr RuleGroup kZFoldStapleGroups[] = {{0, 0, kZFoldStapleUprightRows, kUpright},
                                                   {0, 0, kZFoldStapleCrosswiseRows}};
inline constexpr RuleSpec CSR_ZFOLDtoSTAPLE{"CSR_ZFOLDtoSTAPLE", kOwner, kZFoldStapleIn, {}, {}, A, nullptr,
                                            kZFoldStapleGroups};

// ---- device options

inline constexpr LONG kTrayFolds[] = {1, 6, 2, 3};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_Folding,
    AC_EnableZFolding,
    // Constraint rules: the mixed-size Z-fold and the folding rules that know it.
    CSR_OUTPAPERtoFOLDING,
    CSR_FOLDING_MIXSIZEtoPAPERSIZE,
    CSR_FOLDING_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_FOLDING_MIXPOSITIONtoNUPNUMBER,
    CSR_FOLDING_MIXPOSITIONtoINPUTBIN,
    CSR_MARGINSIDEtoMIXPRINT,
    CSR_ZFOLD_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_PAPERTYPEtoFOLDING,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_ZFOLDtoPUNCH,
    CSR_ZFOLDtoSTAPLE,
    // Device options.
    MakeClass<DEVAC_FoldedPaperTray<kTrayFolds>>,
};
static_assert(std::size(kMembers) == 19);

// CQvDdmKelvaro9000: the fold-only saddle unit whatever the ROM version.
inline constexpr RuleSpec CSR_ROMVERSIONtoFOLDINGMULTI{"CSR_ROMVERSIONtoFOLDINGMULTI", "CQvDdmKelvaro9000", {}, {},
                                                       {}};
inline constexpr OffDeviceSpec DEVAC_ROMVERSION{"DEVAC_ROMVERSION"};
constexpr MemberSpec k9000Members[] = {
    // Constraint rules.
    CSR_ROMVERSIONtoFOLDINGMULTI,
    // Device options.
    DEVAC_ROMVERSION,
};
static_assert(std::size(k9000Members) == 2);

// ---- records

// Nothing over the base's record, but the ROM-version field 0 without a ROM-version setting.
inline constexpr StatusSpec kDevice{{}};
inline constexpr FixedWord kNoRomVersion[] = {{332, 0}};
inline constexpr StatusSpec kDeviceWithoutRom{{}, {}, {}, {}, kNoRomVersion};
// The ROM version first of all (none without a ROM-version setting), then the feeder option in place of the
// tray option, and no largest booklet number.
inline constexpr DeviceSpec kDeviceUpdateNt[] = {
    {kRomVersionWrite}, {kFeederWrite}, {kOwnerToAppLinkWrites}, {kPageSaveOnWrites}, {kHeaderPrintWrite},
    {kSendMailToBookletTrayWrites}, {kSizeGroupOnWrites, kDeviceTexts, kPasswords}};
inline constexpr DeviceSpec kDeviceUpdate9x[] = {
    {kRomVersionWrite}, {kFeederWrite}, {kOwnerToAppLinkWrites}, {kPageSaveOnWrites},
    {kSendMailToBookletTrayWrites}, {kSizeGroupOnWrites, kDeviceTexts, kPasswords}};

}  // namespace
}  // namespace k90
}  // namespace kelvaro

using namespace kelvaro::k90;

CQvDdmKelvaro90::CQvDdmKelvaro90(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKelvaroEnhPL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmKelvaro90::CreateIgnoreIDTable();
}

CQvDdmKelvaro90::~CQvDdmKelvaro90() = default;

void CQvDdmKelvaro90::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmKelvaro90::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmKelvaro90::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmKelvaroEnhPL::GetDeviceInfo(d); },
                        modelId_ == k9000ModelId ? kDeviceWithoutRom : kDevice);
}

int CQvDdmKelvaro90::SetDeviceInfo(DeviceInfo* info) {
  std::span<const DeviceSpec> parts = IsNtFamilyOwner(*this) ? std::span<const DeviceSpec>(kDeviceUpdateNt)
                                                              : std::span<const DeviceSpec>(kDeviceUpdate9x);
  if (modelId_ == k9000ModelId) parts = parts.subspan(1);
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmKelvaro90::SetDeviceInfo()", parts);
}

int CQvDdmKelvaro90::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                                 int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG nup = GetAttrInt(set, 295), orientation = GetAttrInt(set, 7);
  const bool oneFourSixteen = nup == 1 || nup == 4 || nup == 16;
  const bool twoEightThirtyTwo = nup == 2 || nup == 8 || nup == 32;
  if (flag && (oneFourSixteen || twoEightThirtyTwo))
    *flag = (orientation == words::kPortrait) == oneFourSixteen ? 1 : 0;
  return 1;
}

CQvDdmKelvaro9000::CQvDdmKelvaro9000(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKelvaro90(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, k9000Members);
  CQvDdmKelvaro9000::CreateIgnoreIDTable();
}

CQvDdmKelvaro9000::~CQvDdmKelvaro9000() = default;

void CQvDdmKelvaro9000::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmKelvaro90::LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                            int* flags, int count, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_FOLIOtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpToOneBuffer(*this, kelvaro::kFolioUserWindow, flags, count);
  return 1;
}
