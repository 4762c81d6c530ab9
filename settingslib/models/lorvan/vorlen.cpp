// CQvDdmVorlen: registration, members, their tables and the ignore-ID table.
#include "settingslib/models/lorvan/vorlen.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/lorvan_drivers.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/lorvan/lorvan_print.h"
#include "settingslib/models/lorvan/lorvan_passwords.h"
#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/rules/model_kit.h"

namespace vorlen {

using lorvan::kFaxUnit;
using lorvan::kTrayModule;
using words::kOne;
using words::kYesNoRows;
using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmVorlen";
inline constexpr ConvGate kRamDisk{1429, kOne};

// ---- converters

inline constexpr DWORD kPaperTypeT[] = {388};
inline constexpr Arg kPaperTypeRows[] = {
    "Normal",              0,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "Label",               9,
    "HighQuality",         10,
    "Recycle",             11,
    "NormalReverce",       22,
    "Hagaki",              18,
    "HagakiReverce",       19,
    "Envelope",            26,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "HighQualityReverce",  21,
    "RecycleReverce",      23,
    "Punched",             56,
    "Preprinted",          71,
    "LetterHead",          69,
    "ColorPaper",          70,
    "CoatedPaper3",        59,
    "CoatedPaper3Reverce", 60,
};
inline constexpr ConverterSpec AC_PaperType{"AC_PaperType", 1074, kPaperTypeT, kPaperTypeRows};

// Secure and sample printing need the RAM disk; fax the fax unit.
inline constexpr WordGate kPrintTypeGates[] = {{"Yes", "SamplePrint", kRamDisk}, {"Fax", "Fax", kFaxUnit}};
inline constexpr DWORD kPrintTypeT[] = {334, 336};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0, 0,
    "CreateForm",  0, 1,
    "Yes",         1, 0,
    "SamplePrint", 2, 0,
    "Fax",         5, 0,
};
inline constexpr ConverterSpec AC_PrintType = AskingConditions(
    {"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kPrintTypeGates}, ConvConditions::AfterTheTargets);

inline constexpr DWORD kNameTypeT[] = {335};
inline constexpr Arg kNameTypeRows[] = {
    "Set",  0,
    "Auto", 1,
};
inline constexpr ConverterSpec AC_ConfidentialDocumentNameType{"AC_ConfidentialDocumentNameType", 1128, kNameTypeT,
                                                               kNameTypeRows};
inline constexpr DWORD kDocumentNameT[] = {347};
inline constexpr ConverterSpec AC_ConfidentialDocumentName{"AC_ConfidentialDocumentName", 1132, kDocumentNameT,
                                                           ConvKind::Text, 0, 12};

inline constexpr RefusedSpec AC_GraphThinLine{"AC_GraphThinLine", 1106};
inline constexpr RefusedSpec AC_Graph0PathClose{"AC_Graph0PathClose", 1104};

inline constexpr WordGate kApsTypesNeedModule[] = {{"Thick", "CoatedPaper3Reverce", kTrayModule}};
inline constexpr DWORD kPaperTypeForApsT[] = {4102};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",            48,
    "Normal",              0,
    "NormalReverce",       22,
    "Recycle",             11,
    "RecycleReverce",      23,
    "Punched",             56,
    "Preprinted",          71,
    "LetterHead",          69,
    "ColorPaper",          70,
    "Thick",               1,
    "ThickReverce",        7,
    "SuperThick",          2,
    "SuperThickReverce",   8,
    "Label",               9,
    "HighQuality",         10,
    "CoatedPaper2",        29,
    "CoatedPaper2Reverce", 30,
    "HighQualityReverce",  21,
    "CoatedPaper3",        59,
    "CoatedPaper3Reverce", 60,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS = AskingConditions(
    {"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT, kPaperTypeForApsRows, {}, kApsTypesNeedModule},
    ConvConditions::AfterTheTargets);

inline constexpr DWORD kFontT[] = {384};
inline constexpr Arg kFontRows[] = {
    "Mincho", 1,
    "Gothic", 2,
};
inline constexpr ConverterSpec AC_FontName{"AC_FontName", 1265, kFontT, kFontRows};
inline constexpr ConverterSpec AC_UserFontName{"AC_UserFontName", 1049, kFontT, kFontRows};

inline constexpr DWORD kChgPaperProcessT[] = {499};
inline constexpr ConverterSpec AC_ChgPaperProcess{"AC_ChgPaperProcess", 1368, kChgPaperProcessT, kYesNoRows};
inline constexpr DWORD kElectronicSortT[] = {509};
inline constexpr ConverterSpec AC_ElectronicSort{"AC_ElectronicSort", 1477, kElectronicSortT, kYesNoRows};

inline constexpr DWORD kLineWidthT[] = {4132};
inline constexpr Arg kLineWidthRows[] = {
    "Normal",  0,
    "Thicker", 1,
    "Thinner", 2,
};
inline constexpr ConverterSpec AC_LineWidth{"AC_LineWidth", 1478, kLineWidthT, kLineWidthRows};

// ---- device options

// The automatic-selection paper types that need the tray module here.
inline constexpr LONG kApsTypesNeedingModule[] = {1, 7, 2, 8, 9, 10, 29, 30, 59, 60, 21};
class DEVAC_TrayMoculeSelect : public lorvan::DEVAC_TrayMoculeSelect {
 public:
  explicit DEVAC_TrayMoculeSelect(CMemberLists& owner)
      : lorvan::DEVAC_TrayMoculeSelect(owner, kApsTypesNeedingModule) {}
};

// Secure or sample printing without a RAM disk becomes ordinary printing.
class DEVAC_RAMDISK : public CAttrConverter {
 public:
  explicit DEVAC_RAMDISK(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RAMDISK") {}
  int Convert(LONG, const char*, CAttrSet* set) override {
    CAttrSet local(false);
    if (GatherTargets(set, kTargets, local) && GetAttrInt(set, 1429) == 0 && AttrValueIn(set, 334, kHeldPrints))
      Reset(local);
    return 1;
  }
  // The print type, and its secure and sample printing.
  static constexpr DWORD kTargets[] = {334};
  static constexpr LONG kHeldPrints[] = {1, 2};
  static void Reset(CAttrSet& local) {
    const Arg values[] = {0};
    AssignAttributeValues(&local, values);
  }
};

// Secure or sample printing with an empty user name becomes ordinary printing.
class DEVAC_CONFIDENTIALUSERNAME : public CAttrConverter {
 public:
  explicit DEVAC_CONFIDENTIALUSERNAME(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CONFIDENTIALUSERNAME") {}
  int Convert(LONG, const char*, CAttrSet* set) override {
    CAttrSet local(false);
    if (GatherTargets(set, DEVAC_RAMDISK::kTargets, local) && GetAttrTextLength(set, 1033) == 0 &&
        AttrValueIn(set, 334, DEVAC_RAMDISK::kHeldPrints))
      DEVAC_RAMDISK::Reset(local);
    return 1;
  }
};

// ---- constraint rules

// 28. These automatic-selection paper types cannot be asked for while "Tray1" is chosen.
inline constexpr RuleInput kApsSourceIn[] = {{4102}, {265}};
inline constexpr Arg kApsSourceRows[] = {
    1,  1, P,
    7,  1, P,
    2,  1, P,
    8,  1, P,
    9,  1, P,
    10, 1, P,
    29, 1, P,
    30, 1, P,
    59, 1, P,
    60, 1, P,
    21, 1, P,
};
inline constexpr RuleSpec CSR_PAPERTYPEAPStoPAPERSOURCE{"CSR_PAPERTYPEAPStoPAPERSOURCE", kOwner, kApsSourceIn, {},
                                                        kApsSourceRows};

// 29. Paper types from "Tray5", or asked for by automatic selection, that print one-sided only.
inline constexpr LONG kTray5Types[] = {0, 1, 7, 2, 8, 9, 10, 11, 22, 59, 60, 18, 19, 26, 29, 30, 21, 23, 56, 71, 69, 70};
inline constexpr LONG kAutoTypes[] = {48, 0, 1, 7, 2, 8, 9, 10, 11, 22, 59, 60, 29, 30, 21, 23, 56, 71, 69, 70};
inline constexpr LONG kOneSidedTypes[] = {7, 2, 8, 9, 22, 59, 60, 18, 19, 26, 30, 21, 23};
inline constexpr auto kDuplexTypeRows = lorvan::DuplexTypeRows(kTray5Types, kAutoTypes, kOneSidedTypes);
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, lorvan::kDuplexTypeIn,
                                                lorvan::kDuplexCols, kDuplexTypeRows};

// 30. A sample print is collated.
inline constexpr RuleInput kPrintTypeCollateIn[] = {{334}, {18}};
inline constexpr Arg kPrintTypeCollateRows[] = {
    2, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE{"CSR_PRINTTYPEtoCOLLATE", kOwner, kPrintTypeCollateIn, {},
                                                 kPrintTypeCollateRows};

// 31. Secure and sample printing need a user name, unless the application value is 2.
int ApplicationTwo(CMemberLists&, CAttrSet&, int* result) {
  if (GetApplicationValue() != 2) return 0;
  *result = A;
  return 1;
}
bool UserNameGiven(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1033) > 0; }
inline constexpr RuleInput kPrintTypeUserIn[] = {{334}, {1033}};
inline constexpr Arg kWithUserNameRows[] = {
    1, X, A,
    2, X, A,
};
inline constexpr Arg kWithoutUserNameRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleGroup kPrintTypeUserGroups[] = {
    {0, 0, kWithUserNameRows, UserNameGiven},
    {0, 0, kWithoutUserNameRows},
};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kPrintTypeUserIn, {}, {}, 1,
                                                  ApplicationTwo, kPrintTypeUserGroups};

namespace {

const RegisterModel<CQvDdmVorlen> kRegistration{catalogue::VorlenDriverName(), kKindSecondLanguage, 1039, 1539,
                                                catalogue::kVorlenMinVersion, 46, catalogue::kLorvanFamilyVersionEnd};

// In construction order, after the Lorvan part; each replaces an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    AC_PaperType,
    AC_PrintType,
    AC_ConfidentialDocumentNameType,
    AC_ConfidentialDocumentName,
    AC_GraphThinLine,
    AC_Graph0PathClose,
    AC_PaperTypeForAPS,
    AC_FontName,
    AC_UserFontName,
    AC_ChgPaperProcess,
    AC_ElectronicSort,
    AC_LineWidth,
    MakeClass<DEVAC_TrayMoculeSelect>,
    MakeClass<DEVAC_RAMDISK>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    CSR_PAPERTYPEAPStoPAPERSOURCE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoUSERNAME,
};
static_assert(std::size(kMembers) == 19);

}  // namespace
}  // namespace vorlen

CQvDdmVorlen::CQvDdmVorlen(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmLorvan(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, vorlen::kMembers);
  DeclarePasswordItems(*this, lorvan::kVorlenPasswords);
  CQvDdmVorlen::CreateIgnoreIDTable();
}

CQvDdmVorlen::~CQvDdmVorlen() = default;

void CQvDdmVorlen::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
