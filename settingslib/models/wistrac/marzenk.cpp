// CQvDdmMarzenK: its registration, the members it replaces or switches off, its papers, user forms and the
// records it reports without the options it lacks.
#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/wistrac_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/wistrac/marzen.h"
#include "settingslib/models/wistrac/marzen_tables.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace marzenk {
namespace {

using namespace rule_values;

constexpr const char* kOwner = "CQvDdmMarzenK";

// Nothing uses this object by name; its constructor registers the class while the program's static
// objects are being set up.
const RegisterModel<CQvDdmMarzenK> kMarzenK{catalogue::MarzenKDriverName(), kKindPrinter, 117, 1044,
                                            catalogue::kMarzenMinVersion, 46, catalogue::kWistracVersionEnd};

// ---- setting converters

// The five long sizes: "OskeltS", "Oskelt", "OskeltL", "Genpin", "GenpinL".
constexpr LONG kLongSizes[] = {302, 303, 304, 305, 306};
constexpr Arg kLongWordRows[] = {
    "OskeltS", 302,
    "Oskelt",  303,
    "OskeltL", 304,
    "Genpin",  305,
    "GenpinL", 306,
};
constexpr Arg kPaperWordRows[] = {
    "A1",    270,
    "A2",    66,
    "A3",    8,
    "A4",    9,
    "A5",    11,
    "B5",    13,
    "10X11", 45,
    "11X15", 276,
};
// A1, A2, A3, 10X11 and 11X15 are document sizes only. marzen::kOutputSizeRows marks them P with
// output 267, the same size as the document, so such a document has to name an output size.
constexpr Arg kOutputWordRows[] = {
    "A4", 9,
    "A5", 11,
    "B5", 13,
};
constexpr auto kPaperSizeRows = words::Rows(words::Rows(kLongWordRows, kPaperWordRows), marzen::kUserWordRows);
constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, marzen::kPaperSizeT, kPaperSizeRows};
constexpr auto kOutPaperSizeRows = words::Rows(
    words::Rows(words::Rows(marzen::kSameAsPaperRows, kLongWordRows), kOutputWordRows), marzen::kUserWordRows);
constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, marzen::kOutPaperSizeT, kOutPaperSizeRows};

// The main tray only, no offset stacking.
constexpr Arg kOutBinRows[] = {
    "MainTray", 1,
};
// marzen::kBinCols holds the bins 22 and 14; this converter offers only 1 and so selects neither
// of them.
constexpr ConverterSpec AC_OutBin{"AC_OutBin", 1001, wistrac::kOutBinT, kOutBinRows};
constexpr Arg kOffsetCatchRows[] = {
    "None", 0,
};
constexpr ConverterSpec AC_OffsetCatch{"AC_OffsetCatch", 1055, wistrac::kOffsetCatchT, kOffsetCatchRows};
constexpr Arg kOutputSelectionRows[] = {
    "NotSpecified", 0, 1,
};
constexpr ConverterSpec AC_OutputSelection{"AC_OutputSelection", 1168, wistrac::kOutputSelectionT,
                                           kOutputSelectionRows};

// No insert sheets.
constexpr RefusedSpec AC_OHPInsertSeet{"AC_OHPInsertSeet", 1112};
// The Seet and Sheet spellings are separate settings with their own numbers, 1112 and 1262, so
// each has to be refused by itself.
constexpr RefusedSpec AC_OHPInsertSheet{"AC_OHPInsertSheet", 1262};
constexpr RefusedSpec AC_OHPInsertSeetType{"AC_OHPInsertSeetType", 1113};
constexpr RefusedSpec AC_OHPInsertSheetType{"AC_OHPInsertSheetType", 1263};
constexpr RefusedSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075};

constexpr Arg kPaperTypeForAPSRows[] = {
    "Anything",   48,
    "Normal",     0,
    "Recycle",    11,
    "Recycle2",   57,
    "Thick",      1,
    "SuperThick", 2,
    "User1",      13,
    "User2",      14,
    "User3",      15,
    "User4",      16,
    "User5",      17,
};
// Values 2 and 57 are the columns of CSR_PAPERSIZEtoPAPERTYPE. Value 3, on which
// marzen::CSR_DUPLEXtoPAPERTYPEAPS acts, has no word here, and that rule is switched off below.
constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, wistrac::kPaperTypeForAPST,
                                           kPaperTypeForAPSRows};

// ---- rules

constexpr RuleSpec Off(const char* name) { return RuleSpec{name, kOwner, {}, {}, {}}; }

// Rules of the family switched off.
constexpr RuleSpec CSR_PTRAY3toOHPINSERTSHEETBIN = Off("CSR_PTRAY3toOHPINSERTSHEETBIN");
// An Off rule has no inputs, columns or rows, yet it has to be listed in kMembers: it takes the
// place of the inherited rule of the same name, and without the entry the inherited one would stay
// in force.
constexpr RuleSpec CSR_PTRAY4toOHPINSERTSHEETBIN = Off("CSR_PTRAY4toOHPINSERTSHEETBIN");
constexpr RuleSpec CSR_DUPLEXtoPAPERTYPEAPS = Off("CSR_DUPLEXtoPAPERTYPEAPS");
constexpr RuleSpec CSR_REARTRAYtoSELECTION = Off("CSR_REARTRAYtoSELECTION");
constexpr RuleSpec CSR_OHPINSERTSHEETtoCOPIES = Off("CSR_OHPINSERTSHEETtoCOPIES");
constexpr RuleSpec CSR_OHPINSERTSHEETtoPAPERSIZE = Off("CSR_OHPINSERTSHEETtoPAPERSIZE");
constexpr RuleSpec CSR_OHPINSERTSHEETtoPAPERTYPE = Off("CSR_OHPINSERTSHEETtoPAPERTYPE");
constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE = Off("CSR_OHPINSERTSHEETBINtoPAPERTYPE");

// The long sizes single-sided (None, LongEdge, ShortEdge); a user paper two-sided only within the duplex
// window.
constexpr auto kDuplexSizeRows = words::GeneratedRows<5, 2 * (5 + 20)>([](auto line) {
  for (bool output : {false, true}) {
    // A row starts with the output size, then the document size. With output 267 the document size
    // decides; otherwise the output size does, whatever the document. Oskelt gives {267, 303, A,
    // P, P} in the first pass and {303, X, A, P, P} in the second. A further long size also needs
    // the 5 in the row count raised.
    for (LONG size : kLongSizes) line({output ? size : 267, output ? X : size, A, P, P});
    for (LONG code : words::kUserSizes) line({output ? code : 267, output ? X : code, A, UserFlag(code), UserFlag(code)});
  }
});
// SlotFlags names the member of CQvDdmWistrac, but that member is virtual, so a call through the
// pointer on this model reaches the override at the end of the file and its kDuplexWindow.
constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, wistrac::kDuplexSizeIn, wistrac::kDuplexCols, kDuplexSizeRows, A, nullptr, {},
    SlotFlags<&CQvDdmWistrac::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// The long sizes not on "SuperThick" or "Recycle2" paper chosen automatically.
constexpr RuleInput kSizeTypeIn[] = {{8}, {262}, {4102}};
constexpr Arg kSizeTypeCols[] = {2, 57};
constexpr auto kSizeTypeRows = words::GeneratedRows<4, 10>([](auto line) {
  // Here the document size comes before the output size, the reverse of kDuplexSizeRows. GenpinL
  // gives {306, 267, P, P} in this loop and {X, 306, P, P} in the next, which makes ten rows for
  // five sizes.
  for (LONG size : kLongSizes) line({size, 267, P, P});
  for (LONG size : kLongSizes) line({X, size, P, P});
});
constexpr RuleSpec CSR_PAPERSIZEtoPAPERTYPE{"CSR_PAPERSIZEtoPAPERTYPE", kOwner, kSizeTypeIn, kSizeTypeCols,
                                            kSizeTypeRows};

// Device options that no longer move a setting.
constexpr OffDeviceSpec DEVAC_OHPBin{"DEVAC_OHPBin"};
constexpr OffDeviceSpec DEVAC_RearTray{"DEVAC_RearTray"};

// In construction order.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_PaperSize,
    AC_OutPaperSize,
    AC_OutBin,
    AC_OffsetCatch,
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    AC_OHPInsertSheetBin,
    AC_OutputSelection,
    AC_PaperTypeForAPS,
    // Rules switched off, replaced or added.
    CSR_PTRAY3toOHPINSERTSHEETBIN,
    CSR_PTRAY4toOHPINSERTSHEETBIN,
    CSR_DUPLEXtoOUTPAPER,
    CSR_DUPLEXtoPAPERTYPEAPS,
    CSR_REARTRAYtoSELECTION,
    CSR_OHPINSERTSHEETtoCOPIES,
    CSR_OHPINSERTSHEETtoPAPERSIZE,
    CSR_OHPINSERTSHEETtoPAPERTYPE,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_PAPERSIZEtoPAPERTYPE,
    // Device options that no longer move a setting.
    DEVAC_OHPBin,
    DEVAC_RearTray,
};
static_assert(std::size(kMembers) == 23);

// ---- papers, user papers and records

constexpr PaperExtent kPapers[] = {
    {"OskeltS", 850, 1900}, {"Oskelt", 850, 2000},  {"OskeltL", 950, 2000}, {"Genpin", 850, 2760},
    {"GenpinL", 1050, 2760}, {"A1", 5940, 8410},    {"A2", 4200, 5940},     {"A3", 2970, 4200},
    {"A4", 2100, 2970},     {"A5", 1480, 2100},     {"B4", 2570, 3640},     {"B5", 1820, 2570},
    {"10X11", 2540, 2794},  {"11X15", 2794, 3810},
};

// User-defined paper: long edge 139.0 to 356.0 mm, short edge 85.0 to 216.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1390, 3560, 850, 2160};
// These are the limits of kFormMm converted and rounded: 139.0 mm is 5.47 inch, hence 547, and
// 356.0 mm is 14.02 inch, hence 1402. Change both tables together.
constexpr LONG kFormInch[4] = {547, 1402, 335, 850};

// The user papers that trays 2 to 4 and the duplex unit take.
constexpr PaperWindow kTrayWindow{850, 2160, 1480, 3560};
// A window gives the short edge first, then the long edge, the reverse of kFormMm. A form can lie
// in one window alone: 100.0 x 140.0 mm is within this one but under the trays' 148.0 mm, while
// 87.0 x 200.0 mm is within the trays' but under the 89.0 mm needed here.
constexpr PaperWindow kDuplexWindow{890, 2160, 1390, 3560};

// The insert sheets in the status record, and the offset and rear trays in the device record.
constexpr size_t kStatusCleared[] = {64, 66, 68};
// Field 68 is one that marzen::kStatusFields fills from item 389, so the clearing lasts only if it
// comes after the parent's read.
constexpr StatusSpec kStatus{{}, {}, kStatusCleared};
constexpr size_t kDeviceCleared[] = {284, 286, 766};
constexpr StatusSpec kDevice{{}, {}, kDeviceCleared};

}  // namespace
}  // namespace marzenk

using namespace marzenk;

CQvDdmMarzenK::CQvDdmMarzenK(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmMarzen(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructors have already added their members, so entries here can replace the
  // inherited ones of the same name.
  AddMembers(*this, kMembers);
  CQvDdmMarzen::CreateIgnoreIDTable();
}

CQvDdmMarzenK::~CQvDdmMarzenK() = default;

int CQvDdmMarzenK::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmMarzenK::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

int CQvDdmMarzenK::GetStatus(PrintStatus* status) {
  // The qualified call runs the parent's version directly; a plain GetStatus(s) would dispatch
  // back to this override and recurse without end.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmMarzenK::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmMarzen::GetStatus(s); }, kStatus);
}

int CQvDdmMarzenK::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmMarzenK::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmMarzen::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmMarzenK::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // B4 has an extent in kPapers although neither size converter above has a word for it.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

int CQvDdmMarzenK::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kTrayWindow, flags, count);
  return 1;
}

int CQvDdmMarzenK::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // One flag per paper is enough, because kDuplexSizeRows uses the same UserFlag for LongEdge and
  // ShortEdge.
  UserPaperFlagsUpTo(*this, kDuplexWindow, flags, count);
  return 1;
}
