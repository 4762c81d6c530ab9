// CQvDdmPalven_15: the family's eight registrations, the members, user-defined paper, job owner, paper
// margins and the ignore-ID table.
#include "settingslib/models/palven/palven.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/palven_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/palven/palven_print.h"
#include "settingslib/models/palven/palven_records.h"
#include "settingslib/models/palven/palven_rules.h"
#include "settingslib/models/rhudal/rhudal_rules.h"
#include "settingslib/rules/model_kit.h"

namespace palven {
namespace {

using catalogue::kPalvenLaterMinVersion;
using catalogue::kPalvenMinVersion;
using catalogue::kPalvenVersionEnd;

// The two printer models and their fax drivers, then the same four for the later drivers.
const RegisterModel<CQvDdmPalven_15> kPrinter{catalogue::PalvenDriverName(), kKindPrinter, 121, 1056,
                                              kPalvenMinVersion, 46, kPalvenVersionEnd};
// Differs from the first printer in class, driver name and model id alone. The id 1058 also stands
// in kPrinterIds and kOffsetTrayIds, so those lists must change with it.
const RegisterModel<CQvDdmPalven_15Variant1> kSecondPrinter{catalogue::PalvenSecondDriverName(), kKindPrinter, 121,
                                                            1058, kPalvenMinVersion, 46, kPalvenVersionEnd};
const RegisterModel<CQvDdmPalven_15Variant2> kFax{catalogue::PalvenFaxDriverName(), kKindFax, 122, 1057,
                                                  kPalvenMinVersion, 46, kPalvenVersionEnd};
const RegisterModel<CQvDdmPalven_15Variant3> kSecondFax{catalogue::PalvenSecondFaxDriverName(), kKindFax, 122, 1059,
                                                        kPalvenMinVersion, 46, kPalvenVersionEnd};
// The class of kPrinter serves the later driver as well: only the driver name, the model id and
// the lowest version differ, so a change in the class reaches both.
const RegisterModel<CQvDdmPalven_15> kLaterPrinter{catalogue::PalvenLaterDriverName(), kKindPrinter, 121, 1175,
                                                   kPalvenLaterMinVersion, 46, kPalvenVersionEnd};
// The order of the ids turns round here: the first model has 1056 and the second 1058 in the
// earlier drivers, but 1175 and 1174 in the later ones. kOffsetTrayIds therefore pairs 1058 with
// 1174.
const RegisterModel<CQvDdmPalven_15Variant1> kSecondLaterPrinter{catalogue::PalvenSecondLaterDriverName(),
                                                                 kKindPrinter, 121, 1174, kPalvenLaterMinVersion, 46,
                                                                 kPalvenVersionEnd};
const RegisterModel<CQvDdmPalven_15Variant2> kLaterFax{catalogue::PalvenLaterFaxDriverName(), kKindFax, 122, 1177,
                                                       kPalvenLaterMinVersion, 46, kPalvenVersionEnd};
const RegisterModel<CQvDdmPalven_15Variant3> kSecondLaterFax{catalogue::PalvenSecondLaterFaxDriverName(), kKindFax,
                                                             122, 1176, kPalvenLaterMinVersion, 46, kPalvenVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    AC_OutBin,
    AC_PaperSource,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    AC_SPL_SetColorMode,
    AC_CoverType,
    AC_CoverBin,
    AC_AdjustObjectChroma,
    AC_Res,
    AC_OutputSelection,
    AC_PaperTypeForAPS,
    // Withdrawn settings of the base class.
    AC_ConfidentialDocumentNameType,
    AC_ConfidentialDocumentName,
    AC_DelayedPrintHour,
    AC_DelayedPrintMinute,
    AC_GraphicDisporsal,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_AdjustQuality,
    AC_TextGrayGuarantee,
    AC_GraphGrayGuarantee,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImage,
    AC_ICCProfileImageFile,
    AC_IntentType,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_GrayH,
    AC_Trapping,
    AC_VagueAuto,
    AC_AdjustColorBalance,
    // Paper, tray and copy rules.
    CSR_OHPINSERTSHEETtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoCOVERBIN,
    CSR_DUPLEXtoOUTPAPER,
    // Layout, insert-sheet and option rules.
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoCOVERTYPE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEXtoPAPERTYPEAPS,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_COVERBINtoOHPINSERTSHEETBIN,
    CSR_INPUTBINtoOHPINSERTSHEET,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_FORMOVERLAY_REGFORMNAME,
    CSR_TRAYMODULEtoINPUTBIN,
    CSR_8K16K_PAPERSIZE,
    // Device options.
    MakeClass<rhudal::DEVAC_DuplexUnit>,
    MakeClass<DEVAC_8K16K>,
    MakeClass<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_TrayModule>,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    DEVCSR_TrayModule,
    DEVCSR_OStoJobOwner,
};
// Stops the build when a line is added or lost without this number being changed: 14 print
// settings, 24 withdrawn ones, 6 paper, tray and copy rules, 23 layout and option rules and 7
// device options make 74.
static_assert(std::size(kMembers) == 74);

}  // namespace
}  // namespace palven

using namespace palven;

CQvDdmPalven_15::CQvDdmPalven_15(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Runs after the base constructor, whose members must be in place before they can be replaced.
  // The second printer and the fax classes construct this class first, so they start from the same
  // members.
  AddMembers(*this, kMembers);
  // The device update applies the same table, so the password items declared here and those it
  // writes stay one set.
  DeclarePasswordItems(*this, kAccountPairs);
  // During construction a derived class's override cannot run; the qualified name makes that
  // plain.
  CQvDdmPalven_15::CreateIgnoreIDTable();
}

CQvDdmPalven_15::~CQvDdmPalven_15() = default;

int CQvDdmPalven_15::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  // Hands over both limit tables along with the unit. A4 at 2970 by 2100 lies within 984 to 4318
  // and 889 to 2970. kFormInch holds the same limits cut to whole numbers: 297.0 mm is 11.693 inch
  // and gives 1169.
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmPalven_15::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

int CQvDdmPalven_15::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmPalven_15::GetJobOwner()", mode, name);
}

int CQvDdmPalven_15::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmPalven_15::SetJobOwner()", mode, name);
}

int CQvDdmPalven_15::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  // The result is that of a margin check, not a size: the name picks a width and length from
  // kPapers. That table has no "User1" to "User20", although AC_PaperSize takes those words.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmPalven_15::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // The assignment replaces the whole table, so nothing set earlier remains and a second call
  // leaves the same contents.
  ignoreTable_ = {19, -1};
}
