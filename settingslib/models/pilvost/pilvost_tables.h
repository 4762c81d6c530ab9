// The setting converters, rules, device members, papers and records of CQvDdmPilvost4FAX.
#pragma once

#include <array>
#include <string_view>

#include "settingslib/frame/records.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/models/palven/palven_rules.h"
#include "settingslib/models/pilvost/pilvost.h"
#include "settingslib/models/tembrol/estvol_fax.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace pilvost {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmPilvost4FAX";

// ---- setting converters

// The paper code alone.
inline constexpr DWORD kPaperSizeT[] = {8};
inline constexpr Arg kPaperSizeRows[] = {
    "A1",               270,
    "A2",               66,
    "A3",               8,
    "A4",               9,
    "A5",               11,
    "A6",               70,
    "B4",               12,
    "B5",               13,
    "B6",               88,
    "A4Cover",          281,
    "5X7",              279,
    "8.5X11",           1,
    "8.5X13",           14,
    "8.5X14",           5,
    "9X11",             44,
    "10X11",            45,
    "11X15",            276,
    "11X17",            3,
    "User1",            262,
    "User2",            263,
    "User3",            264,
    "User4",            265,
    "User5",            266,
    "User6",            287,
    "User7",            288,
    "User8",            289,
    "User9",            290,
    "User10",           291,
    "User11",           292,
    "User12",           293,
    "User13",           294,
    "User14",           295,
    "User15",           296,
    "User16",           297,
    "User17",           298,
    "User18",           299,
    "User19",           300,
    "User20",           301,
    "12X18",            260,
    "SRA3",             261,
    "Hagaki",           43,
    "OhhukuHagakiYoko", 82,
    "JENVCHOU3",        73,
    "C4",               30,
    "C5",               28,
};
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};

// The output size: "SameAsPaperSize", then the paper words but those the output size cannot take.
inline constexpr std::string_view kNoOutputSize[] = {"A1", "A2", "10X11"};
inline constexpr auto kOutPaperSizeRows = [] {
  constexpr size_t kLines = std::size(kPaperSizeRows) / 2;
  std::array<Arg, 2 * (1 + kLines - std::size(kNoOutputSize))> rows{};
  size_t at = 0;
  rows[at++] = "SameAsPaperSize";
  rows[at++] = words::kSameAsPaperSize;
  for (size_t line = 0; line < kLines; ++line) {
    const std::string_view word = kPaperSizeRows[2 * line].text();
    bool drop = false;
    for (std::string_view d : kNoOutputSize) drop = drop || d == word;
    if (drop) continue;
    rows[at++] = kPaperSizeRows[2 * line];
    rows[at++] = kPaperSizeRows[2 * line + 1];
  }
  if (at != rows.size()) throw "an output-size word is missing";
  return rows;
}();
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

using tembrol::estvol_fax::AC_ClipCoordinate;
using tembrol::estvol_fax::AC_Rotate;

// No custom paper size.
inline constexpr RefusedSpec AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382};
inline constexpr RefusedSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383};

// Device options that change no setting.
inline constexpr OffDeviceSpec DEVAC_PaperSizeGroup{"DEVAC_PaperSizeGroup"};
inline constexpr OffDeviceSpec DEVAC_8K16K{"DEVAC_8K16K"};

// ---- rules

// A rule of the fax line with its inputs and rows, traced under this class.
constexpr RuleSpec Traced(const RuleSpec& base, const char* name = nullptr) {
  RuleSpec spec = base;
  spec.owner = kOwner;
  if (name) spec.name = name;
  return spec;
}

// A user paper as the printed size only within this model's limits.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION =
    Traced(tembrol::fax::CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION);
inline constexpr RuleSpec CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE{"CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", kOwner, {}, {},
                                                              {}};
// The binding side by the printed sheet's orientation; a page count the portrait operation leaves open keeps
// the page's own orientation.
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION = Traced(tembrol::fax::CSR_MARGINSIDEtoNUP_ORIENTATION);
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME = Traced(tembrol::fax::CSR_FORMDIRECTORY_REGFORMNAME);
// Overlay printing needs the name of the form to overlay.
inline constexpr RuleSpec CSR_FORMOVERLAYtoUSEFORMNAME =
    Traced(palven::CSR_FORMOVERLAY_REGFORMNAME, "CSR_FORMOVERLAYtoUSEFORMNAME");

// ---- papers and user papers

inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},         {"A2", 4200, 5940},     {"A3", 2970, 4200},     {"A4", 2100, 2970},
    {"A5", 1480, 2100},         {"A6", 1050, 1480},     {"B4", 2570, 3640},     {"B5", 1820, 2570},
    {"B6", 1280, 1820},         {"A4Cover", 2230, 2970}, {"5X7", 1270, 1778},   {"8.5X11", 2159, 2794},
    {"8.5X13", 2159, 3302},     {"8.5X14", 2159, 3556}, {"9X11", 2286, 2794},   {"10X11", 2540, 2794},
    {"11X15", 2794, 3810},      {"11X17", 2794, 4318},  {"Hagaki", 1000, 1480}, {"OhhukuHagakiYoko", 1480, 2000},
    {"JENVCHOU3", 1200, 2350},  {"C4", 2290, 3240},     {"C5", 1620, 2290},     {"12X18", 3048, 4572},
    {"SRA3", 3200, 4500},
};

// User-defined paper: long edge 148.0 to 488.0 mm, short edge 100.0 to 330.0 mm (or in 0.01 inch).
inline constexpr LONG kFormMm[4] = {1480, 4880, 1000, 3300};
inline constexpr LONG kFormInch[4] = {583, 1921, 394, 1299};
inline constexpr PaperWindow kUserWindow{1000, 3300, 1480, 4880};

// ---- records

using tembrol::kOffOn;
using tembrol::kOnOff;
using tembrol::kPasswordLength;
using tembrol::kThreeWay;
inline constexpr ValueMapEntry kJobOwner[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};

// The status record: the clip coordinate, and no custom paper size.
inline constexpr RecordField kStatusFields[] = {{1182, 8235, 0, kOnOff}};
inline constexpr size_t kStatusCleared[] = {1082, 1084};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

// The device record read: the hard disk and the paper-size group fixed, the spooling choice, the texts, the
// fax card; the account passwords are not handed out.
inline constexpr FixedWord kDeviceFixed[] = {{290, 1}, {904, 2}};
inline constexpr RecordField kDeviceReads[] = {{342, 1026, 0, kOnOff}};
inline constexpr RecordTextField kDeviceTexts[] = {
    {2403, 129, 1064}, {2274, 129, 1065}, {2532, 65, 1117}, {2597, 65, 1118}, {2662, 65, 1119}};
inline constexpr StatusSpec kDeviceFirst{kDeviceReads, kDeviceTexts, {}, {}, kDeviceFixed};
// After the texts: the fax card.
inline constexpr RecordField kFaxCardRead[] = {{996, 826, 0, kOffOn}};
inline constexpr size_t kDeviceCleared[] = {944};
inline constexpr ByteRange kHiddenPasswords[] = {{1746, 1758}, {715, 738}, {739, 762}};
inline constexpr StatusSpec kDevice{kFaxCardRead, {}, kDeviceCleared, kHiddenPasswords};

// The device record applied, in its steps.
inline constexpr DeviceField kPrinterFields[] = {
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sCustomizeUserPrompt", 960, 812, kThreeWay},
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sSendMail", 384, 1050, kOnOff},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sAppLink", 330, 1028, kOnOff},
};
inline constexpr DeviceText kMailText[] = {{550, 129, 1051, 128}};
inline constexpr DeviceField kAccountFields[] = {
    {"sAccountMode", 910, 1067, kOffOn},
    {"sDefaultJBAType", 956, 1108, kThreeWay},
    {"sAccountPopUpAdmin", 912, 1068, kOffOn},
    {"sAccountPopUpUser", 920, 1069, kOffOn},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountIDAsteriskAdmin", 918, 1076, kOnOff},
    {"sAccountBeforeSettingUser", 922, 1073, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sAccountIDAsteriskUser", 926, 1077, kOnOff},
    {"sUserIDType", 928, 1087, kOffOn},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
};
inline constexpr DeviceText kAccountTexts[] = {
    {416, 36, 1025, 32},  {679, 36, 1054, 32},  {1368, 34, 1070, 32}, {1402, 26, 1083, 24}, {1460, 34, 1071, 32},
    {1494, 26, 1084, 24}, {2532, 65, 1117, 64}, {2597, 65, 1118, 64}, {2662, 65, 1119, 64},
};
inline constexpr DeviceField kFaxFields[] = {
    {"sFaxSendPopUp", 908, 1081, kOnOff},
    {"sFaxPrintReport", 390, 1044, kThreeWay},
    {"sFaxSendMarker", 388, 1043, kOnOff},
    {"sReenterFaxAddress", 1008, 1114, kOnOff},
    {"sAddressSpecifyMethod", 1010, 1115, kThreeWay},
    {"sRestrictMultiAddrSend", 1012, 1116, kOnOff},
    {"sSipFax", 992, 827, kOnOff},
    {"sFaxLineExtentionKit", 358, 783, kOnOff},
};
inline constexpr DeviceField kFaxCardFields[] = {{"sFaxCardType", 996, 826, kOffOn}, {"sFaxCardType", 996, 572, kOffOn}};
// The four password pairs: new value, stored form, the password item, the stored form's item and the item
// cleared with them.
inline constexpr DevicePassword kPasswords[] = {
    {2016, 129, 2274, 129, 36867, 1065, 1052, 0, 128},
    {2145, 129, 2403, 129, 36866, 1064, 1056, 0, 128},
    {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};
// Steps of their own: the line constant before the fax card fields; the fax unit by the card and the fax
// items without the line kit before the passwords.
void LineConstant(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
void UnitAndItems(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
inline constexpr DeviceSpec kDeviceUpdate[] = {
    {kPrinterFields, kMailText},
    {kAccountFields, kAccountTexts},
    {kFaxFields},
    {kFaxCardFields, {}, {}, LineConstant},
    {{}, {}, kPasswords, UnitAndItems},
};

}  // namespace pilvost
