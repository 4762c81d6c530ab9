// CQvDdmDorvelMainte and its variant and fax classes: registrations, members, the hook after a setting string
// and the ignore-ID table; only their differences from CQvDdmDorvel_a.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/dorvel_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/dorvel/dorvel_fax.h"
#include "settingslib/models/dorvel/dorvel_mainte_print.h"
#include "settingslib/models/dorvel/dorvel_mainte_rules.h"
#include "settingslib/rules/model_kit.h"

namespace dorvel::mainte {
namespace {

using catalogue::DorvelDriverName;
using catalogue::DorvelFaxDriverName;
using catalogue::kDorvelMainteMinVersion;
using catalogue::kDorvelMainteVariantMinVersion;

// Every row names the whole window of its driver name, which the family shares with the Frelsk classes.
SupportedWindow WindowOf(int n) { return {catalogue::DorvelFirstVersion(n), catalogue::kDorvelVersionEnd}; }

// In registration order: the first series' printers 0 to 2 and 6 to 8 with their fax drivers, then the second
// series' 3 to 5 and 9 to 11.
const RegisterModel<CQvDdmDorvelMainteVariant1> kFirstVariantPrinters[] = {
    {DorvelDriverName(0), kKindPrinter, 115, 1032, kDorvelMainteVariantMinVersion, 46, WindowOf(0)},
    {DorvelDriverName(1), kKindPrinter, 115, 1034, kDorvelMainteVariantMinVersion, 46, WindowOf(1)},
    {DorvelDriverName(2), kKindPrinter, 115, 1036, kDorvelMainteVariantMinVersion, 46, WindowOf(2)},
};
// The number after 132 rises by one per row here, 1095 to 1097, and kFirstFaxes carries on at
// 1098. The variant tables step by two instead, because printer and fax alternate there: 1032 for
// printer 0, 1033 for fax 0, 1034 for printer 1.
const RegisterModel<CQvDdmDorvelMainte> kFirstPrinters[] = {
    {DorvelDriverName(6), kKindPrinter, 132, 1095, kDorvelMainteMinVersion, 46, WindowOf(6)},
    {DorvelDriverName(7), kKindPrinter, 132, 1096, kDorvelMainteMinVersion, 46, WindowOf(7)},
    {DorvelDriverName(8), kKindPrinter, 132, 1097, kDorvelMainteMinVersion, 46, WindowOf(8)},
};
// A fax row takes WindowOf with its printer's index, so a change to DorvelFirstVersion(n) moves
// both drivers of a pair together.
const RegisterModel<CQvDdmDorvelMainteFAXVariant1> kFirstVariantFaxes[] = {
    {DorvelFaxDriverName(0), kKindFax, 116, 1033, kDorvelMainteVariantMinVersion, 46, WindowOf(0)},
    {DorvelFaxDriverName(1), kKindFax, 116, 1035, kDorvelMainteVariantMinVersion, 46, WindowOf(1)},
    {DorvelFaxDriverName(2), kKindFax, 116, 1037, kDorvelMainteVariantMinVersion, 46, WindowOf(2)},
};
const RegisterModel<CQvDdmDorvelMainteFAX> kFirstFaxes[] = {
    {DorvelFaxDriverName(6), kKindFax, 133, 1098, kDorvelMainteMinVersion, 46, WindowOf(6)},
    {DorvelFaxDriverName(7), kKindFax, 133, 1099, kDorvelMainteMinVersion, 46, WindowOf(7)},
    {DorvelFaxDriverName(8), kKindFax, 133, 1100, kDorvelMainteMinVersion, 46, WindowOf(8)},
};
// Objects in one source file are initialised from top to bottom, so the place of this table keeps
// the registration order. Merged into kFirstVariantPrinters, its rows would put drivers 3 to 5
// ahead of 6 to 8.
const RegisterModel<CQvDdmDorvelMainteVariant1> kSecondVariantPrinters[] = {
    {DorvelDriverName(3), kKindPrinter, 115, 1038, kDorvelMainteVariantMinVersion, 46, WindowOf(3)},
    {DorvelDriverName(4), kKindPrinter, 115, 1040, kDorvelMainteVariantMinVersion, 46, WindowOf(4)},
    {DorvelDriverName(5), kKindPrinter, 115, 1042, kDorvelMainteVariantMinVersion, 46, WindowOf(5)},
};
// Index 9 starts at 1101, not 1098, because faxes 6 to 8 hold 1098 to 1100. The number therefore
// cannot be worked out from the index with one fixed offset.
const RegisterModel<CQvDdmDorvelMainte> kSecondPrinters[] = {
    {DorvelDriverName(9), kKindPrinter, 132, 1101, kDorvelMainteMinVersion, 46, WindowOf(9)},
    {DorvelDriverName(10), kKindPrinter, 132, 1102, kDorvelMainteMinVersion, 46, WindowOf(10)},
    {DorvelDriverName(11), kKindPrinter, 132, 1103, kDorvelMainteMinVersion, 46, WindowOf(11)},
};
const RegisterModel<CQvDdmDorvelMainteFAXVariant1> kSecondVariantFaxes[] = {
    {DorvelFaxDriverName(3), kKindFax, 116, 1039, kDorvelMainteVariantMinVersion, 46, WindowOf(3)},
    {DorvelFaxDriverName(4), kKindFax, 116, 1041, kDorvelMainteVariantMinVersion, 46, WindowOf(4)},
    {DorvelFaxDriverName(5), kKindFax, 116, 1043, kDorvelMainteVariantMinVersion, 46, WindowOf(5)},
};
const RegisterModel<CQvDdmDorvelMainteFAX> kSecondFaxes[] = {
    {DorvelFaxDriverName(9), kKindFax, 133, 1104, kDorvelMainteMinVersion, 46, WindowOf(9)},
    {DorvelFaxDriverName(10), kKindFax, 133, 1105, kDorvelMainteMinVersion, 46, WindowOf(10)},
    {DorvelFaxDriverName(11), kKindFax, 133, 1106, kDorvelMainteMinVersion, 46, WindowOf(11)},
};

// In construction order; each member but CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD replaces an inherited one
// of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeWordFirstChoiceAskingOnce<AC_SPL_SetDefault>,
    AC_PosterDivision,
    MakeClass<AC_UseSaddleStapler>,
    MakeClass<AC_Folding>,
    MakeClass<AC_Staple>,
    MakeClass<AC_OutputSelection>,
    // Constraint rules.
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    CSR_FOLDINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoCOVERBIN,
    CSR_USE_SADDLESTAPLERtoOUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLEPOSITION,
    CSR_FOLDINGtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoPAPERTYPEAPS,
    CSR_PAGECOMPOSETYPEtoFOLDING,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_ROMVERSIONtoPARAMETERTYPE,
    CSR_ROMVERSIONtoPRINTTYPE,
    CSR_MANUAL_BINtoOUTPUT_SELECTION,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_OUTPAPERtoFOLDING,
    CSR_PRINTTYPEtoCOVERTYPE,
    CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    CSR_PAPERSOURCEtoPAPERTYPEAPS,
    CSR_PAPERSOURCEtoPAPERTYPE,
    // Device options.
    MakeClass<DEVAC_ROMVERSION>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_Finisher>,
};
// Six setting converters, 23 rules and three device converters. Nine of the rules have no rows and
// are listed only to displace an inherited rule of that name; dropping one as empty would bring
// the inherited rule back. The count catches a lost or doubled entry, but not one swapped for
// another.
static_assert(std::size(kMembers) == 32);

// The gate is passed explicitly because the constructor defaults to kFoldingRoms, where 1029 must
// be 2 or 4. With 1029 at 3 and the booklet tray (794) at 1, "Fold" writes 4112 = 1, 320 = 0, 326
// = 0 and 4097 = 5.
CAttrConverter& MakeVariantSaddleStapler(CMemberLists& owner) {
  return owner.Make<AC_UseSaddleStapler>(kVariantFoldingRoms);
}
// This needs the same gate as MakeVariantSaddleStapler, since both converters can set folding 5
// without saddle stitching. DEVAC_ROMVERSION_Variant clears that state unless 1029 is 3, so a
// wider gate here would accept a folding that the device converter then resets to 0.
CAttrConverter& MakeVariantFolding(CMemberLists& owner) {
  return owner.Make<AC_Folding>(kVariantFoldingRoms);
}

// The variant's members, each replacing one of the same name.
constexpr MemberSpec kVariantMembers[] = {
    // Print settings.
    kVariantPrintType,
    kVariantQualitytype,
    MakeVariantSaddleStapler,
    MakeVariantFolding,
    // Device options.
    MakeClass<DEVAC_ROMVERSION_Variant>,
};
// DEVAC_ROMVERSION_Variant passes the plain name "DEVAC_ROMVERSION" to its base, and that name,
// not the class name, is what lets it take the place of the entry from kMembers.
static_assert(std::size(kVariantMembers) == 5);

// The fax drivers' members, each replacing one of the same name.
constexpr MemberSpec kFaxMembers[] = {
    // Fax settings.
    AC_AdjustColorBalance,
    MakeFaxDestination<AC_FaxToNAISEN>,
    MakeFaxDestination<AC_FaxToGAISEN>,
    MakeFaxDestination<AC_FaxToNumber>,
    // Constraint rules.
    CSR_OUTPAPERtoPAPERTYPE_FAX,
};
// CSR_OUTPAPERtoPAPERTYPE_FAX likewise carries the name "CSR_OUTPAPERtoPAPERTYPE", without the
// suffix, and has no rows.
static_assert(std::size(kFaxMembers) == 5);

}  // namespace
}  // namespace dorvel::mainte

using namespace dorvel::mainte;

CQvDdmDorvelMainte::CQvDdmDorvelMainte(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmDorvel_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has already run, so the inherited members are there to be replaced.
  AddMembers(*this, kMembers);
  // The qualified name binds the call to this class's version, without virtual dispatch.
  CQvDdmDorvelMainte::CreateIgnoreIDTable();
}

CQvDdmDorvelMainte::~CQvDdmDorvelMainte() = default;

CQvDdmDorvelMainteVariant1::CQvDdmDorvelMainteVariant1(DWORD logFlags, const char* printerName,
                                                       const char* driverName, LONG kind, LONG typeDetail,
                                                       LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmDorvelMainte(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  // This must follow the base constructor, which adds kMembers: the variant's saddle stapler,
  // folding and controller version converters replace entries from that list.
  AddMembers(*this, kVariantMembers);
  CQvDdmDorvelMainte::CreateIgnoreIDTable();
}

// The fax class builds on the printer class, so it first receives all of kMembers and then changes
// only the five entries of kFaxMembers.
CQvDdmDorvelMainteFAX::CQvDdmDorvelMainteFAX(DWORD logFlags, const char* printerName, const char* driverName,
                                             LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                             LONG defaultMargin)
    : CQvDdmDorvelMainte(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  AddMembers(*this, kFaxMembers);
  CQvDdmDorvelMainte::CreateIgnoreIDTable();
}

// The first trace text means "handler for when SetEX succeeds". The hook returns nothing, so its
// caller learns no result from the paper step.
void CQvDdmDorvelMainte::SetAttributeTrueFunc() {
  // Sleep(0) gives up the rest of the time slice to a ready thread and returns at once if there is
  // none.
  Sleep(0);
  // The scope is a named local so that it lasts until the function returns and spans the call
  // below; an unnamed temporary would end on this line.
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmDorvelMainte::SetAttributeTrueFunc()", owner_, logFlags_);
  ShortPapersToBin1();
}

// The trace text means "generate the ignore-ID table".
void CQvDdmDorvelMainte::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // The table is assigned whole, not appended to, so the repeated calls from the base and derived
  // constructors still leave just these two entries.
  ignoreTable_ = {19, -1};
}
