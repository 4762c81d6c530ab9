// CQvDdmYostra: its members and the ignore-ID table; the rest is CQvDdmGrivoltII's.
#include "settingslib/models/yostra/yostra.h"

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/yostra/yostra_allowing_rules.h"
#include "settingslib/models/yostra/yostra_print.h"
#include "settingslib/rules/model_kit.h"

namespace yostra {
namespace {

// In construction order; the separator-sheet, barcode, screen, offset-unit and mailbox-bin converters, the
// rules on user papers, output bins, separator sheets, punching by paper type, the offset unit, the barcode
// mode and the mailbox, and the hard-disk, memory and tray-module device members are new, the others replace
// an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings this class refuses.
    AC_UseSaddleStapler,
    AC_NumOfPunchHoles,
    AC_Folding,
    AC_NIERange,
    AC_ScreenAdjust,
    AC_SintenBoxNumber,
    AC_Qualitytype,
    AC_ImageAutoAdjust,
    AC_VagueAuto,
    AC_AdjustQuality,
    AC_IntentType,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImageFile,
    AC_TextSmoothing,
    AC_GrayH,
    AC_Trapping,
    AC_MTFCorrection,
    AC_LineSmoothing,
    AC_AdjustColorBalance,
    AC_TabPrint,
    // Rules: paper, duplex, staple and output bins.
    // Rules: punch, offset, barcode and mailbox.
    // Rules switched off: saddle stitching, folding, Z-folding, tab printing and other finishing.
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    CSR_INPUTBINtoFINISHINGFOLD,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoFINISHINGFOLD,
    CSR_PAPERTYPEtoFOLDING,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_TABPRINTtoINPUTBIN,
    CSR_TABPRINTtoSHINTENBOX,
    CSR_TABPRINTtoPAPERTYPE,
    CSR_TABPRINTtoCOLLATE,
    CSR_TABPRINTtoNUP,
    CSR_TABPRINTtoDUPLEX,
    CSR_TABPRINTtoPAGECOMPOSE,
    CSR_TABPRINTtoCOVER,
    CSR_TABPRINTtoOHPINSERTSHEET,
    CSR_TABPRINTtoSTAPLE,
    CSR_TABPRINTtoPUNCH,
    CSR_TABPRINTtoFOLDING,
    CSR_TABPRINTtoOUTBIN,
    CSR_TABPRINTtoPAPERSIZE,
    CSR_TABPRINTtoMSIORIENT,
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    CSR_FOLDINGtoCOVER,
    CSR_STAPLEto3PUNCH,
    CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_TABPRINTtoSADDLESTAPLER_FRONT,
    CSR_TABPRINTtoSADDLESTAPLER_BACK,
    CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET,
    CSR_POLISH,
    CSR_PRINTTYPEtoPRIVATECOLLATE,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    // Device-option converters.
    // Device-option rules.
};
static_assert(std::size(kMembers) ==
              26 +  // print settings
              0 +   // rules: paper, duplex, staple and output bins
              0 +   // rules: punch, offset, barcode and mailbox
              47 +  // rules switched off
              0 +   // device-option converters
              0);   // device-option rules

}  // namespace
}  // namespace yostra

CQvDdmYostra::CQvDdmYostra(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                      defaultMargin) {
  AddMembers(*this, yostra::kMembers);
  CQvDdmYostra::CreateIgnoreIDTable();
}

CQvDdmYostra::~CQvDdmYostra() = default;

void CQvDdmYostra::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
