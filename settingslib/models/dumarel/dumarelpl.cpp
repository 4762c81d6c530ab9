// CQvDdmDumarelPL_a: its members, the "SaddleStich" staple word and the ignore-ID table; the rest is
// CQvDdmDumarel_a's.
#include "settingslib/models/dumarel/dumarelpl.h"

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/dumarel/dumarelpl_print.h"
#include "settingslib/models/dumarel/dumarelpl_rules.h"
#include "settingslib/rules/model_kit.h"

namespace dumarel::pl {

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {320, 326, 342, 7};
  if (keywordId != 1006 || !value || lstrcmpiA(value, "SaddleStich") != 0)
    return CSheetPositionConverter::Convert(keywordId, value, set);
  // The targets are looked up once; the word is written through them.
  CAttrSet local(false);
  if ((set && !GatherTargets(set, kTargets, local)) || !GateHolds(set, kBookletTray))
    return CAttrConverter::Convert(keywordId, value, set);
  const Arg values[] = {11, 0x0808, 0, X};
  return AssignAttributeValues(&local, values);
}

bool BookletFinishing(const CAttrSet* set) {
  return AttrValueIn(set, 320, kEleven) || AttrValueIn(set, 4097, kFour) ||
         (AttrValueIn(set, 496, kOne) && AttrValueIn(set, 321, kTwo));
}

LONG AC_OutputSelection::Bin(CAttrSet* set) {
  // Each condition in turn, as the bins' tables give them.
  LONG bin = 1;
  if (GateHolds(set, kFinisherKind2))
    bin = GateHolds(set, kNoStaple) ? 24 : 12;
  else if (GateHolds(set, kFinisherKind3))
    bin = GateHolds(set, kBookletTray) && booklet_(set) ? 21 : GateHolds(set, kNoStaple) ? 1 : 12;
  else if (GateHolds(set, kCentreTray))
    bin = 26;
  return bin;
}

namespace {

// In construction order; about half replace an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeWordFirstChoice<AC_SPL_SetDefault>,
    MakeClass<COutputSelectionByRows>,
    MakeWordFirstChoice<AC_OutBin>,
    MakeClass<common::AC_SintenBoxPassword>,
    AC_TrueTypeBitmap,
    MakeClass<AC_Staple>,
    AC_Folding,
    AC_UseSaddleStapler,
    // Rules on staple positions, output trays, saddle stitching and covers.
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_OUTPAPERtoSTAPLE,
    CSR_OUTBINtoPAPERSIZE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoPAPERTYPES,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_OUTPUTtoPAPERTYPE,
    CSR_OUTPUTtoPAPERTYPES,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    // Rules on saddle stitching, staples and punching.
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    // Rules on folding.
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_PUNCHtoFOLDING,
    CSR_FOLDINGtoCOVER,
    CSR_PAPERTYPEtoFOLDING,
    CSR_PAGECOMPOSEtoFOLDING,
    // Rules on output bins, insert sheets, covers and forms.
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_FORMDIRECTORY_REGFORMNAME,
    // Device options.
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_Finisher>,
    DEVCSR_FINISHERtoEXIT2TRAY,
    DEVCSR_HDDtoFINISHER,
    DEVCSR_HDDtoBOOKLETTRAY,
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
};
static_assert(std::size(kMembers) == 55);

}  // namespace
}  // namespace dumarel::pl

using namespace dumarel::pl;

CQvDdmDumarelPL_a::CQvDdmDumarelPL_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmDumarel_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmDumarelPL_a::CreateIgnoreIDTable();
}

CQvDdmDumarelPL_a::~CQvDdmDumarelPL_a() = default;

void CQvDdmDumarelPL_a::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
