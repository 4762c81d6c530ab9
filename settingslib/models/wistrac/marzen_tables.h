// The setting converters, rules, device members, papers and records of CQvDdmMarzen.
#pragma once

#include <array>

#include "settingslib/models/wistrac/marzen.h"
#include "settingslib/models/wistrac/wistrac_device.h"
#include "settingslib/models/wistrac/wistrac_print.h"
#include "settingslib/models/wistrac/wistrac_records.h"
#include "settingslib/models/wistrac/wistrac_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace marzen {

using namespace rule_values;
using words::kOne;

inline constexpr const char* kOwner = "CQvDdmMarzen";

// ---- setting converters

// The paper code alone.
inline constexpr DWORD kPaperSizeT[] = {8};
inline constexpr Arg kPaperWordRows[] = {
    "A1",        270,
    "A2",        66,
    "A3",        8,
};
inline constexpr Arg kOutputWordRows[] = {
    "A4",        9,
    "A5",        11,
    "B5",        13,
    "7.25X10.5", 7,
    "8.5X11",    1,
    "8.5X13",    14,
    "8.5X14",    5,
    "Hagaki",    43,
};
inline constexpr Arg kLargeWordRows[] = {
    "10X11",     45,
    "11X15",     276,
};
inline constexpr Arg kUserWordRows[] = {
    "User1",  262,
    "User2",  263,
    "User3",  264,
    "User4",  265,
    "User5",  266,
    "User6",  287,
    "User7",  288,
    "User8",  289,
    "User9",  290,
    "User10", 291,
    "User11", 292,
    "User12", 293,
    "User13", 294,
    "User14", 295,
    "User15", 296,
    "User16", 297,
    "User17", 298,
    "User18", 299,
    "User19", 300,
    "User20", 301,
};
inline constexpr Arg kSameAsPaperRows[] = {
    "SameAsPaperSize", words::kSameAsPaperSize,
};
inline constexpr auto kPaperSizeRows =
    words::Rows(words::Rows(words::Rows(kPaperWordRows, kOutputWordRows), kLargeWordRows), kUserWordRows);
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};
inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr auto kOutPaperSizeRows = words::Rows(words::Rows(kSameAsPaperRows, kOutputWordRows), kUserWordRows);
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

// Settings of the family this model does not have.
inline constexpr RefusedSpec AC_MSIOrientation{"AC_MSIOrientation", 1114};
inline constexpr RefusedSpec AC_PaperType{"AC_PaperType", 1074};

// Trays 3 and 4 need their standard tray; covers take no "Auto".
inline constexpr LONG kTray3 = 261, kTray4 = 262;
inline constexpr Arg kAutoRows[] = {
    "Auto", words::kAutoTray,
};
inline constexpr Arg kTrayRows[] = {
    "Tray1", words::kTray1,
    "Tray2", words::kTray2,
    "Tray3", kTray3,
    "Tray4", kTray4,
};
inline constexpr WordGate kInstalledTrays[] = {{"Tray3", "Tray3", {801, kOne}}, {"Tray4", "Tray4", {802, kOne}}};
inline constexpr auto kSourceRows = words::Rows(kAutoRows, kTrayRows);
inline constexpr DWORD kPaperSourceT[] = {265};
inline constexpr DWORD kOHPInsertSheetBinT[] = {389};
inline constexpr DWORD kCoverBinT[] = {333};
inline constexpr ConverterSpec AC_PaperSource{"AC_PaperSource", 1000, kPaperSourceT, kSourceRows, {},
                                              kInstalledTrays};
inline constexpr ConverterSpec AC_OHPInsertSheetBin{"AC_OHPInsertSheetBin", 1075, kOHPInsertSheetBinT, kSourceRows,
                                                    {}, kInstalledTrays};
inline constexpr ConverterSpec AC_CoverBin{"AC_CoverBin", 1130, kCoverBinT, kTrayRows, {}, kInstalledTrays};

// ---- rules

// A rule of the family with its inputs and rows, traced under this class.
constexpr RuleSpec Traced(const RuleSpec& base) {
  RuleSpec spec = base;
  spec.owner = kOwner;
  return spec;
}
// A rule of the family switched off.
constexpr RuleSpec Off(const char* name) { return RuleSpec{name, kOwner, {}, {}, {}}; }

// Trays 3 and 4 need their standard tray; the family's tray 3 and tray 4 values are refused.
inline constexpr Arg kTray3Rows[] = {
    0, 2,      P,
    1, 2,      P,
    2, 2,      P,
    0, kTray3, P,
    1, kTray3, A,
    2, kTray3, P,
};
inline constexpr Arg kTray4Rows[] = {
    0, 257,    P,
    1, 257,    P,
    2, 257,    P,
    0, kTray4, P,
    1, kTray4, A,
    2, kTray4, P,
};
inline constexpr RuleSpec CSR_PTRAY3toINPUTBIN{"CSR_PTRAY3toINPUTBIN", kOwner, wistrac::kTray3SourceIn, {},
                                               kTray3Rows};
inline constexpr RuleSpec CSR_PTRAY3toOHPINSERTSHEETBIN{"CSR_PTRAY3toOHPINSERTSHEETBIN", kOwner,
                                                        wistrac::kTray3InsertIn, {}, kTray3Rows};
inline constexpr RuleSpec CSR_PTRAY3toCOVERBIN{"CSR_PTRAY3toCOVERBIN", kOwner, wistrac::kTray3CoverIn, {}, kTray3Rows};
inline constexpr RuleSpec CSR_PTRAY4toINPUTBIN{"CSR_PTRAY4toINPUTBIN", kOwner, wistrac::kTray4SourceIn, {},
                                               kTray4Rows};
inline constexpr RuleSpec CSR_PTRAY4toOHPINSERTSHEETBIN{"CSR_PTRAY4toOHPINSERTSHEETBIN", kOwner,
                                                        wistrac::kTray4InsertIn, {}, kTray4Rows};
inline constexpr RuleSpec CSR_PTRAY4toCOVERBIN{"CSR_PTRAY4toCOVERBIN", kOwner, wistrac::kTray4CoverIn, {}, kTray4Rows};

inline constexpr RuleSpec CSR_OPTIONMANUALtoINPUTBIN = Off("CSR_OPTIONMANUALtoINPUTBIN");
inline constexpr RuleSpec CSR_OPTIONMANUALtoOHPINSERTSHEETBIN = Off("CSR_OPTIONMANUALtoOHPINSERTSHEETBIN");
inline constexpr RuleSpec CSR_OPTIONMANUALtoCOVERBIN = Off("CSR_OPTIONMANUALtoCOVERBIN");

// The largest documents, A3 among them, name their output size.
inline constexpr Arg kOutputSizeRows[] = {
    270, 267, P,
    66,  267, P,
    8,   267, P,
    45,  267, P,
    276, 267, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner,
                                                         wistrac::kOutputSizeIn, {}, kOutputSizeRows};

// A user paper from the family's tray codes 3, 2 and 257 only within the trays' window.
inline constexpr Arg kSourceCols[] = {3, 2, 257};
inline constexpr auto kSourceSizeRows = EffectiveSizeRows<words::kUserSizes, 0, 3>(kSameAsPaperFirst, {}, [](LONG code) {
  const LONG f = UserFlag(code);
  return std::array<LONG, 3>{f, f, f};
});
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, wistrac::kSourceSizeIn, kSourceCols, kSourceSizeRows, A, nullptr, {},
    SlotFlags<&CQvDdmWistrac::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// The rear tray (RearTray, OffsetCatchTray) takes neither 8.5X13 nor 8.5X14; user papers by the bins'
// windows; the main tray takes every paper.
inline constexpr Arg kBinCols[] = {22, 14};
inline constexpr LONG kLongLetters[] = {14, 5};
inline constexpr auto kBinSizeRows = words::GeneratedRows<4, 2 * (2 + 20)>([](auto line) {
  for (bool output : {false, true}) {
    for (LONG size : kLongLetters) line({output ? size : 267, output ? X : size, P, A});
    for (size_t k = 0; k < std::size(words::kUserSizes); ++k) {
      const LONG code = words::kUserSizes[k];
      const int i = static_cast<int>(k);
      line({output ? code : 267, output ? X : code, Flag(2 * i), Flag(2 * i + 1)});
    }
  }
});
inline constexpr RuleSpec CSR_OUTBINtoOUTPAPER{
    "CSR_OUTBINtoOUTPAPER", kOwner, wistrac::kBinSizeIn, kBinCols, kBinSizeRows, A, nullptr, {},
    SlotFlags<&CQvDdmWistrac::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITIONUSERDEFINITION, 20, 2>};

// Hagaki single-sided (None, LongEdge, ShortEdge); a user paper two-sided only within the duplex window.
inline constexpr auto kDuplexSizeRows = words::GeneratedRows<5, 2 * (1 + 20)>([](auto line) {
  for (bool output : {false, true}) {
    line({output ? 43 : 267, output ? X : 43, A, P, P});
    for (LONG code : words::kUserSizes) line({output ? code : 267, output ? X : code, A, UserFlag(code), UserFlag(code)});
  }
});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, wistrac::kDuplexSizeIn, wistrac::kDuplexCols, kDuplexSizeRows, A, nullptr, {},
    SlotFlags<&CQvDdmWistrac::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

inline constexpr RuleSpec CSR_INPUTBINtoPAPERTYPE = Off("CSR_INPUTBINtoPAPERTYPE");
inline constexpr RuleSpec CSR_INPUTBINtoPAPERTYPEAPS = Off("CSR_INPUTBINtoPAPERTYPEAPS");
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE = Off("CSR_DUPLEXtoPAPERTYPE");

// OHP film chosen automatically is printed single-sided.
inline constexpr Arg kDuplexApsTypeRows[] = {
    3, words::kAutoTray, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPEAPS{"CSR_DUPLEXtoPAPERTYPEAPS", kOwner, wistrac::kDuplexApsTypeIn,
                                                   wistrac::kDuplexCols, kDuplexApsTypeRows};

inline constexpr RuleSpec CSR_MANUAL_TRAYtoCONFIGSUBSTTRAY = Off("CSR_MANUAL_TRAYtoCONFIGSUBSTTRAY");
inline constexpr RuleSpec CSR_COVERTYPEtoCOPIES_MEMORY_HARDDISK = Off("CSR_COVERTYPEtoCOPIES_MEMORY_HARDDISK");
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE = Off("CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE");
inline constexpr RuleSpec CSR_OFFSETtoPAPERTYPE = Off("CSR_OFFSETtoPAPERTYPE");
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoPAPERTYPE = Off("CSR_OHPINSERTSHEETtoPAPERTYPE");
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE = Off("CSR_OHPINSERTSHEETBINtoPAPERTYPE");
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET = Traced(wistrac::CSR_DUPLEXtoOHPINSERTSHEET);

// ---- device members

// Tray 4 only with tray 3 (tray 3 not installed, installed).
inline constexpr Arg kTrayStateCols[] = {0, 1};
inline constexpr Arg kTray3Tray4Rows[] = {
    0, A, A,
    1, P, A,
};
inline constexpr RuleSpec DEVCSR_Tray3toTray4{"DEVCSR_Tray3toTray4", kOwner, wistrac::kTray3Tray4In, kTrayStateCols,
                                              kTray3Tray4Rows, P};

// Trays 3 and 4 lack while their standard tray is not installed.
inline constexpr wistrac::TrayNeed kTrayNeeds[] = {{kTray3, 801, 1, false}, {kTray4, 802, 1, false}};

// ---- papers, user papers and records

inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},       {"A2", 4200, 5940},     {"A3", 2970, 4200},     {"A4", 2100, 2970},
    {"A5", 1480, 2100},       {"B4", 2570, 3640},     {"B5", 1820, 2570},     {"7.25X10.5", 1841, 2667},
    {"8.5X11", 2159, 2794},   {"8.5X14", 2159, 3556}, {"8.5X13", 2159, 3302}, {"Hagaki", 1000, 1480},
    {"10X11", 2540, 2794},    {"11X15", 2794, 3810},
};

// User-defined paper: long edge 127.0 to 900.0 mm, short edge 76.0 to 216.0 mm (or in 0.01 inch).
inline constexpr LONG kFormMm[4] = {1270, 9000, 760, 2160};
inline constexpr LONG kFormInch[4] = {500, 3543, 299, 850};

// Driver value -> interface code.
inline constexpr ValueMapEntry kInsertBinStatus[] = {{259, 0, 9, 0}, {1, 0, 2, 0},   {3, 0, 3, 0},  {2, 0, 4, 0},
                                                     {257, 0, 5, 0}, {4, 0, 11, 0},  {261, 0, 4, 0}, {262, 0, 5, 0},
                                                     {7, 0, 6, 0},   {11, 0, 10, 0}};
inline constexpr ValueMapEntry kCoverBinStatus[] = {{7, 0, 12, 0},  {1, 0, 1, 0},   {3, 0, 2, 0}, {2, 0, 3, 0},
                                                    {257, 0, 4, 0}, {261, 0, 3, 0}, {262, 0, 4, 0}, {4, 0, 7, 0}};
inline constexpr ValueMapEntry kTrayCapacity[] = {{0, 0, 1, 0}, {1, 0, 10, 0}};

// The status record: this model's trays, and the settings it does not have.
inline constexpr RecordField kStatusFields[] = {{68, 389, 0, kInsertBinStatus}, {92, 333, 0, kCoverBinStatus}};
inline constexpr size_t kStatusCleared[] = {8, 62, 190, 192, 196, 198, 320};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};
// The common paper-source codes of this model's trays 3 and 4, and the codes this model reports for them.
inline constexpr SHORT kCommonTray3 = 13, kCommonTray4 = 14, kOwnTray3 = 4, kOwnTray4 = 5;

// The device record read: the job owner and the tray capacities, the duplex unit always on, and the options
// this model does not have.
inline constexpr RecordField kDeviceReads[] = {
    {328, 1031, 0, wistrac::kJobOwner}, {768, 801, 0, kTrayCapacity}, {770, 802, 0, kTrayCapacity}};
inline constexpr FixedWord kDuplexOn[] = {{272, 1}, {270, 1}};
inline constexpr size_t kAbsentOptions[] = {288, 276, 278, 282, 294, 296, 298, 300, 302, 314, 316, 318, 392, 336, 358,
                                            360, 374, 376, 380, 386, 394, 396, 398, 404, 406, 408, 410, 412, 414, 932,
                                            764};
inline constexpr StatusSpec kDevice{kDeviceReads, {}, kAbsentOptions, {}, kDuplexOn};

// The device record applied.
using wistrac::kOnOff;
inline constexpr DeviceField kOptionsBeforeHeader[] = {
    {"sHardDisk", 290, 771, kOnOff},          {"sJobOwner", 328, 1031, wistrac::kJobOwner},
    {"sAppLink", 330, 1028, kOnOff},          {"sRomVersion", 332, 1029, wistrac::kRomVersion},
    {"sPageSave", 334, 1032, kOnOff},         {"sSubstTray", 340, 1037, wistrac::kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
};
inline constexpr DeviceField kOptionsAfterHeader[] = {
    {"sSendMail", 384, 1050, kOnOff},
    {"sCopyDefaultSource", 400, 1055, kOnOff},
    {"sFewColorPrint", 402, 1057, kOnOff},
    {"sOffsetTray", 286, 770, kOnOff},
    {"sRearTray", 766, 796, kOnOff},
    {"sTray3Capacity", 768, 801, kTrayCapacity},
    {"sTray4Capacity", 770, 802, kTrayCapacity},
    {"sMemorySelect", 772, 803, wistrac::kMemory},
};
inline constexpr auto kFields9x = words::Rows(kOptionsBeforeHeader, kOptionsAfterHeader);
inline constexpr auto kFieldsNt =
    words::Rows(words::Rows(kOptionsBeforeHeader, wistrac::kHeaderPrint), kOptionsAfterHeader);
// Before the fields: the duplex field into driver item 1, its answer not used.
void DuplexIntoItemOne(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
template <const auto& Fields>
inline constexpr DeviceSpec kDeviceUpdate[] = {
    {Fields, wistrac::kDeviceTextWrites, wistrac::kAccountPairs, DuplexIntoItemOne}};

}  // namespace marzen
