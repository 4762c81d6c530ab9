// CQvDdmGrivoltII: its members and the ignore-ID table; the rest is CQvDdmGrivoltPL2_a's.
#include "settingslib/models/grivolt/grivoltii.h"

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivoltii_print.h"
#include "settingslib/models/grivolt/grivoltii_rules.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt::ii {
namespace {

// In construction order; the duplex-switching, dashed-line and tab-print converters, the rule on the sizes that
// need an output size, the mail-box paper-type, Z-fold direction and tab-print rules, the 1200 dpi rules and
// the colour, mail-box and job-owner device members are new, the others replace an inherited member of the
// same name.
constexpr MemberSpec kMembers[] = {
    // Print settings: trays.
    MakeEveryConditionChoice<AC_PaperSource>,
    MakeEveryConditionChoice<AC_FrontCoverBin>,
    MakeEveryConditionChoice<AC_BackCoverBin>,
    MakeEveryConditionChoice<AC_InsertSheetInterposerBin>,
    MakeEveryConditionChoice<AC_OHPInsertSheetBin>,
    // Print settings: folding, the saddle stapler and output.
    MakeEveryConditionChoice<AC_Folding>,
    MakeEveryConditionChoice<AC_UseSaddleStapler>,
    MakeEveryConditionChoice<AC_OutBin>,
    MakeEveryConditionChoice<AC_OutputSelection>,
    // Print settings: print mode, resolution, duplex switching, dashed lines and tab paper.
    MakeEveryConditionChoice<AC_PrintMode>,
    MakeChoice<AC_Res>,
    AC_SwitchDuplexInJob,
    AC_DashedLineCycle,
    AC_TabPrint,
    // Print settings this class refuses.
    AC_Trapping,
    AC_TextGrayGuarantee,
    AC_GraphGrayGuarantee,
    // Rules: output sizes and paper sources.
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OHPPRINTtoPAPERSIZE,
    // Rules: saddle stitching, mixed positions and folding by the trays.
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_FOLDINGtoINPUTBIN,
    // Rules: the positions the lower trays cannot serve.
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    // Rules: output bins and folding by the output size.
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_OUTPAPERtoFOLDING,
    // Rules: mail-box outputs, staple and punch positions by size.
    CSR_OUTPAPERtoOUTPUTSELECTION,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_OUTPUTSELECTIONtoPAPERTYPE,
    CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    // Rules: output bins, Z-folding, folding with covers and page composition, OHP interleaf sheets.
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_FOLDINGtoOUTBIN,
    CSR_DIRECTION_OF_ZFOLDINGtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    CSR_FOLDINGtoCOVER,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    // Rules: index tabs with saddle stitching, and the ROM rules switched off.
    CSR_TABPRINTtoSADDLESTAPLER_FRONT,
    CSR_TABPRINTtoSADDLESTAPLER_BACK,
    CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET,
    CSR_ROMVERSIONtoFOLDINGMULTI,
    CSR_ROMVERSIONtoPRINTMODE,
    // Rules: printing on tab paper.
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
    // Rules: 1200 dpi.
    CSR_PRINTMODEtoRESOLUTION,
    CSR_RESOLUTIONtoPAPERSIZE,
    // Device-option converters.
    DEVAC_ROMVERSION,
    MakeClass<DEVAC_RestrictColorMode>,
    MakeClass<DEVAC_MailBox>,
    MakeClass<DEVAC_MailBoxBinN>,
    MakeClass<DEVAC_OptionHCFSelect>,
    // Device-option rules.
    DEVCSR_JobOwnerName,
    DEVCSR_JobOwnerNameUser,
    DEVCSR_FINISHERtoOPTION_MAILBOX,
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
};
static_assert(std::size(kMembers) == 17 + 53 + 5 + 4);

}  // namespace
}  // namespace grivolt::ii

CQvDdmGrivoltII::CQvDdmGrivoltII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltPL2_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  AddMembers(*this, grivolt::ii::kMembers);
  CQvDdmGrivoltII::CreateIgnoreIDTable();
}

CQvDdmGrivoltII::~CQvDdmGrivoltII() = default;

void CQvDdmGrivoltII::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
