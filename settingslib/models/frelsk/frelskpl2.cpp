// CQvDdmFrelskPL2_a and its fax and variant classes: registrations, members, user paper, the finisher's
// user-paper facts, the hook after a setting string and the ignore-ID table.
#include <algorithm>
#include <iterator>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/frelsk_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/frelsk/frelsk.h"
#include "settingslib/models/frelsk/frelsk_facts.h"
#include "settingslib/models/frelsk/frelskpl2_print.h"
#include "settingslib/models/frelsk/frelskpl2_rules.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace frelsk::pl2 {
namespace {

using catalogue::FrelskDriverName;
using catalogue::FrelskFaxDriverName;
using catalogue::kFrelskFamilyVersionEnd;
using catalogue::kFrelskPL2MinVersion;

// Every row names the family's whole window, which the later generations of these names share.
inline constexpr SupportedWindow kWindow{catalogue::kFrelskMinVersion, kFrelskFamilyVersionEnd};

// The first series' printers and fax drivers, then the second series'.
// The printers' creator builds the ignore-ID table again once the constructor has run.
const RegisterModel<CQvDdmFrelskPL2_a, AfterConstruction::IgnoreTable> kPrinters[] = {
    {FrelskDriverName(0), kKindPrinter, 115, 1032, kFrelskPL2MinVersion, 46, kWindow},
    {FrelskDriverName(1), kKindPrinter, 115, 1034, kFrelskPL2MinVersion, 46, kWindow},
    {FrelskDriverName(2), kKindPrinter, 115, 1036, kFrelskPL2MinVersion, 46, kWindow},
};
// Each fax row carries the model id of the printer row at the same place plus one, 1032 and 1033
// for example. The id reaches the constructor as modelId and later picks the record tables and
// update parts, so a wrong one here gives the driver another model's options.
const RegisterModel<CQvDdmFrelskPL2_aFAX> kFaxes[] = {
    {FrelskFaxDriverName(0), kKindFax, 116, 1033, kFrelskPL2MinVersion, 46, kWindow},
    {FrelskFaxDriverName(1), kKindFax, 116, 1035, kFrelskPL2MinVersion, 46, kWindow},
    {FrelskFaxDriverName(2), kKindFax, 116, 1037, kFrelskPL2MinVersion, 46, kWindow},
};
// The name index runs on from the first series, 3 to 5, and the ids from 1038. Of these three only
// 1042 has an update part of its own in SetDeviceInfo, the tray module.
const RegisterModel<CQvDdmFrelskPL2_aVariant1> kVariantPrinters[] = {
    {FrelskDriverName(3), kKindPrinter, 115, 1038, kFrelskPL2MinVersion, 46, kWindow},
    {FrelskDriverName(4), kKindPrinter, 115, 1040, kFrelskPL2MinVersion, 46, kWindow},
    {FrelskDriverName(5), kKindPrinter, 115, 1042, kFrelskPL2MinVersion, 46, kWindow},
};
// Pairs with kVariantPrinters row by row, again with the id one higher. 1043 shares the tray part
// with 1042 and gets the fax parts as well if IsFaxId accepts it.
const RegisterModel<CQvDdmFrelskPL2_aFAXVariant1> kVariantFaxes[] = {
    {FrelskFaxDriverName(3), kKindFax, 116, 1039, kFrelskPL2MinVersion, 46, kWindow},
    {FrelskFaxDriverName(4), kKindFax, 116, 1041, kFrelskPL2MinVersion, 46, kWindow},
    {FrelskFaxDriverName(5), kKindFax, 116, 1043, kFrelskPL2MinVersion, 46, kWindow},
};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeWordFirstChoiceAskingOnce<AC_SPL_SetDefault>,
    MakeClass<AC_OutBin>,
    MakeClass<AC_OutputSelection>,
    MakeWordFirstChoice<AC_OffsetCatch>,
    AC_UseSaddleStapler,
    MakeClass<AC_Staple>,
    MakeClass<AC_Punch>,
    AC_NumOfPunchHoles,
    AC_Folding,
    AC_PaperMargin,
    // Constraint rules: output bins and paper types.
    CSR_OUTBINtoOUTPAPER,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_OUTBINtoPAPERTYPE,
    // Staple, punch and saddle stitching.
    CSR_COVERBIN_MANUALtoSTAPLEPOSITION,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_MANUAL_BINtoSTAPLEPOSITION,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoCOVERBIN,
    CSR_USE_SADDLESTAPLERtoOUTBIN,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION,
    CSR_INPUTBIN_NUP_ORIENTATIONtoPUNCHPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    // Folding.
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLEPOSITION,
    CSR_FOLDINGtoPUNCHPOSITION,
    CSR_OUTPAPERtoFOLDING,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoPAPERTYPEAPS,
    // Punching, mixed sizes, insert sheets and installed options.
    CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_STAPLEPOSITION_STAPLE_MIXSIZEtoOUTPAPER,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_PUNCH_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMARGINSIDE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_PUNCHPOSITIONtoOUTPAPER,
    CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER_,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_PAGECOMPOSETYPEtoFOLDING,
    CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_FINISHERtoSTAPLE,
    CSR_FINISHERorSIDETRAYtoEXTDISCHARGE,
    CSR_FINISHERtoPUNCH,
    CSR_OPTION_BOOKLET_TRAYtoFOLDING,
    CSR_OPTIONtoOFFSETCATCH,
    CSR_MANUAL_BINtoOUTPUT_SELECTION,
    // Paper sources and covers.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_COVERBINtoSTAPLEPOSITION,
    CSR_COVERTYPEtoSTAPLEPOSITION,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoPUNCHPOSITION,
    // Device options.
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_Finisher>,
    DEVCSR_HDDtoFinisher,
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
    DEVCSR_JobOwnerName,
};
// Stops the build when a row is added or lost, so the number has to change together with the
// table. It can't notice two rows swapped or one rule listed in place of another.
static_assert(std::size(kMembers) == 75);

// The fax drivers' rule that takes the place of the printers' one, and the G4 destinations' member.
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE_FAX{"CSR_OUTPAPERtoPAPERTYPE", "CQvDdmFrelskPL2_aFAX", {}, {}, {}};
// Added after kMembers, because the printer constructor runs first. The rule replaces its
// predecessor through the name string, which lacks the _FAX ending of the constant; kMembers has
// no rule of that name, so the one replaced comes from further up the class chain.
constexpr MemberSpec kFaxMembers[] = {
    // Constraint rules.
    CSR_OUTPAPERtoPAPERTYPE_FAX,
    // Device options.
    MakeClass<DEVAC_G4FAXCountAlways>,
};
static_assert(std::size(kFaxMembers) == 2);

// User paper: long edge 100.0 to 483.0 mm, short edge 100.0 to 305.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1000, 4830, 1000, 3050};
// Same order as kFormMm: least and greatest long edge, then least and greatest short edge. 1000
// tenths of a millimetre are 393.7 hundredths of an inch, hence 394, and 3050 give 1201. The long
// edge's upper limit is not a plain conversion: 4830 would give about 1902, but the table has
// 1900, which is 482.6 mm.
constexpr LONG kFormInch[4] = {394, 1900, 394, 1201};

}  // namespace
}  // namespace frelsk::pl2

using namespace frelsk::pl2;

CQvDdmFrelskPL2_a::CQvDdmFrelskPL2_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmFrelsk_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has already added its members by now, which the replacement by name
  // depends on.
  AddMembers(*this, kMembers);
  // Named with its class because a virtual call made here could not reach a derived override
  // anyway. A derived class with a table of its own has to build it in its own constructor.
  CQvDdmFrelskPL2_a::CreateIgnoreIDTable();
}

CQvDdmFrelskPL2_a::~CQvDdmFrelskPL2_a() = default;

CQvDdmFrelskPL2_aFAX::CQvDdmFrelskPL2_aFAX(DWORD logFlags, const char* printerName, const char* driverName,
                                           LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                           LONG defaultMargin)
    : CQvDdmFrelskPL2_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                        defaultMargin) {
  AddMembers(*this, kFaxMembers);
  // Repeats what the printer constructor has just done. That adds no second set of entries, since
  // the method assigns the whole table.
  CQvDdmFrelskPL2_a::CreateIgnoreIDTable();
}

// Hands over both limit tables along with the unit, so the edges must be in tenths of a millimetre
// or hundredths of an inch to match one of them. The result of SetFormChecked goes back to the
// caller unchanged.
int CQvDdmFrelskPL2_a::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmFrelskPL2_a::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

void CQvDdmFrelskPL2_a::SetAttributeTrueFunc() {
  // Sleep(0) gives the rest of the time slice to another ready thread. Other threads may therefore
  // run before the rule below is applied.
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmFrelskPL2_a::SetAttributeTrueFunc()", owner_, logFlags_);
  ShortPapersToBin1();
}

void CQvDdmFrelskPL2_a::ShortPapersToBin1() { finishing::ShortPapersToBin1(*this); }

void CQvDdmFrelskPL2_a::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assigns and does not append, so the table holds the same two entries however often it is
  // built: in the constructor, again for a fax driver, and once more by the printers' creator.
  ignoreTable_ = {19, -1};
}

// The answer goes out through flags; the return value is 1 in every case and tells the caller
// nothing about the paper. The attribute set and the last number are not used.
int CQvDdmFrelskPL2_a::LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Takes over the scratch rule so that it is freed inside this call, even on an exception. Being
  // declared after scope, it is destroyed first, while the trace scope is still open.
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpToOneBuffer(*this, frelsk::kFinisherWindow, flags, count);
  return 1;
}

int CQvDdmFrelskPL2_a::LO_CSR_TOPTRAYoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_TOPTRAYoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The window is the one real difference from the finisher's method above, so a change to how
  // flags or scratch are handled belongs in both.
  UserPaperFlagsUpToOneBuffer(*this, frelsk::kTopTrayWindow, flags, count);
  return 1;
}
