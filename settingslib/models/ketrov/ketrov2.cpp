// CQvDdmKetrov2: tray converters with fixed codes for "Tray3" and "Tray4", the staple rules of CQvDdmKetrov
// again (no four-point positions), and envelopes only on envelope paper.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/ketrov_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/ketrov/ketrov.h"
#include "settingslib/models/ketrov/ketrov_finishing_rules.h"
#include "settingslib/models/ketrov/ketrov_records.h"
#include "settingslib/models/ketrov/ketrov_print.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace ketrov::k2 {
namespace {

// One row per model, the model ids in registration order.
constexpr DWORD kMin = catalogue::kKetrov2MinVersion, kEnd = catalogue::kKetrovFamilyVersionEnd;
const RegisterModel<CQvDdmKetrov2> kRegistrations[] = {
    {catalogue::Ketrov2DriverName(0), kKindPrinter, 1030, 1460, kMin, 46, kEnd},
    {catalogue::Ketrov2DriverName(1), kKindPrinter, 1030, 1461, kMin, 46, kEnd},
    {catalogue::Ketrov2DriverName(2), kKindPrinter, 1030, 1462, kMin, 46, kEnd},
    {catalogue::Ketrov2DriverName(3), kKindPrinter, 1030, 1463, kMin, 46, kEnd},
    {catalogue::Ketrov2DriverName(4), kKindPrinter, 1030, 1464, kMin, 46, kEnd},
    {catalogue::Ketrov2DriverName(5), kKindPrinter, 1030, 1465, kMin, 46, kEnd},
    {catalogue::Ketrov2DriverName(6), kKindPrinter, 1030, 1466, kMin, 46, kEnd},
    {catalogue::Ketrov2DriverName(7), kKindPrinter, 1030, 1467, kMin, 46, kEnd},
    {catalogue::Ketrov2DriverName(8), kKindPrinter, 1030, 1468, kMin, 46, kEnd},
    {catalogue::Ketrov2DriverName(9), kKindPrinter, 1030, 1469, kMin, 46, kEnd},
    {catalogue::Ketrov2DriverName(10), kKindPrinter, 1030, 1470, kMin, 46, kEnd},
    {catalogue::Ketrov2DriverName(11), kKindPrinter, 1030, 1471, kMin, 46, kEnd},
};
static_assert(std::size(kRegistrations) == catalogue::kKetrovModels);

constexpr const char* kOwner2 = "CQvDdmKetrov2";

// A rule of CQvDdmKetrov's rows traced as this class's.
constexpr RuleSpec Owned(const RuleSpec& spec) { return common::OwnedBy(spec, kOwner2); }

// Trays: "Tray3" and "Tray4" always the same codes, "Tray6" only with the high-capacity tray.
constexpr Arg kTrayRows2[] = {
    "Tray1", 1,
    "Tray2", 3,
    "Tray3", 2,
    "Tray4", 257,
    "Tray5", 4,
    "MSI",   4,
    "Tray6", 11,
};
constexpr auto kSourceRows2 = words::Rows(kAutoRows, kTrayRows2);
constexpr auto kSeparatorRows2 = words::Rows(kOffRows, kTrayRows2);
constexpr WordGate kTray6Gate[] = {{"Tray6", "Tray6", kWithHighCapacity}};
// Each reads the high-capacity tray once after its target, whatever the word.
constexpr ConverterSpec Tray(const ConverterSpec& spec) {
  return AskingConditions(spec, ConvConditions::AfterTheTargets);
}
constexpr ConverterSpec AC_PaperSource = Tray({"AC_PaperSource", 1000, kPaperSourceT, kSourceRows2, {}, kTray6Gate});
constexpr ConverterSpec AC_OHPInsertSheetBin =
    Tray({"AC_OHPInsertSheetBin", 1075, kOhpSheetBinT, kSourceRows2, {}, kTray6Gate});
constexpr ConverterSpec AC_FrontCoverBin =
    Tray({"AC_FrontCoverBin", 1138, kFrontCoverBinT, kTrayRows2, {}, kTray6Gate});
constexpr ConverterSpec AC_BackCoverBin = Tray({"AC_BackCoverBin", 1139, kBackCoverBinT, kTrayRows2, {}, kTray6Gate});
constexpr ConverterSpec AC_InsertSheetInterposerBin =
    Tray({"AC_InsertSheetInterposerBin", 1140, kInsertSheetBinT, kTrayRows2, {}, kTray6Gate});
constexpr ConverterSpec AC_SeparatorSheet =
    Tray({"AC_SeparatorSheet", 1395, kSeparatorSheetT, kSeparatorRows2, {}, kTray6Gate});

// The staple rules as CQvDdmKetrov has them.
constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION = Owned(ketrov::CSR_PAPERSIZEtoSTAPLEPOSITION);
constexpr RuleSpec CSR_4STAPLEtoMIXSIZEPRINT{"CSR_4STAPLEtoMIXSIZEPRINT", kOwner2, {}, {}, {}};
constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION = Owned(ketrov::CSR_DUPLEXtoSTAPLEPOSITION);
constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION = Owned(ketrov::CSR_MARGINSIDEtoSTAPLEPOSITION);
constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION = Owned(ketrov::CSR_OUTBINtoSTAPLEPOSITION);
constexpr RuleSpec CSR_STAPLEto3PUNCH = Owned(ketrov::CSR_STAPLEto3PUNCH);
constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE = Owned(ketrov::CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE);
constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION = Owned(ketrov::CSR_STAPLEPOSITIONtoPUNCHPOSITION);

// Envelope sizes need "Envelope" paper; postcards and long papers as CQvDdmKetrov's rule has them.
int EnvelopesOnEnvelopePaper(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kEnvelopes[] = {20, 27, 28, 30, 31, 37, 71, 73, 74, 269, 271, 272, 419, 420};
  static constexpr LONG kPostcards[] = {43, 82, 278, 279};
  static constexpr LONG kPostcardTypes[] = {1, 2, 7, 8, 84, 85};
  static constexpr LONG kLongTypes[] = {1, 2, 7, 8};
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  const LONG type = GetAttrInt(&set, GetAttrInt(&set, kPaperSource) == kTray5 ? kPaperType : kApsPaperType);
  if (OneOf(size, kEnvelopes))
    *result = type == 26 ? A : P;
  else if (OneOf(size, kPostcards))
    *result = OneOf(type, kPostcardTypes) ? A : P;
  else if (OneOf(size, kLongSizes))
    *result = OneOf(type, kLongTypes) ? A : P;
  else
    *result = A;
  return 1;
}
constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner2, {}, {}, {}, A,
                                           EnvelopesOnEnvelopePaper};

// In construction order; each replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Print converters: trays.
    AC_PaperSource,
    AC_OHPInsertSheetBin,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_SeparatorSheet,
    // Constraint rules.
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_4STAPLEtoMIXSIZEPRINT,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLEto3PUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_PAPERSIZEtoPAPETYPE,
};
static_assert(std::size(kMembers) == 15);

}  // namespace
}  // namespace ketrov::k2

CQvDdmKetrov2::CQvDdmKetrov2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKetrovFO(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, ketrov::k2::kMembers);
  CQvDdmKetrov2::CreateIgnoreIDTable();
}

CQvDdmKetrov2::~CQvDdmKetrov2() = default;

void CQvDdmKetrov2::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {static_cast<LONG>(ketrov::kIgnored), -1};
}

void CQvDdmKetrov2::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmKetrov2::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, ketrov::kPaperCodes, ketrov::kCustomPaperCode, 0x10000, UnmappedPaper::Low16,
                      UnreadableFlags::FromZero, FlagHookReads::PaperAgain);
}
