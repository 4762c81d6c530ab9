// CQvDdmQuintarPL: registrations, members and the records of the perfect binder.
#include "settingslib/models/quintar/quintarpl.h"

#include <array>
#include <memory>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/quintar_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/quintar/quintarpl_device.h"
#include "settingslib/models/quintar/quintarpl_print.h"
#include "settingslib/models/quintar/quintarpl_records.h"
#include "settingslib/models/quintar/quintarpl_rules.h"
#include "settingslib/rules/model_kit.h"

namespace quintarpl {
namespace {

// The three names of CQvDdmQuintar again, from the perfect binder's generation on.
const auto kRegistrations = [] {
  std::array<std::unique_ptr<RegisterModel<CQvDdmQuintarPL>>, catalogue::kQuintarModelCount> r;
  // `n` drives both the driver name and the model id, so name 2 is registered with the first model
  // id plus 2. The order of the names in the catalogue therefore has to follow the order of the
  // ids.
  for (int n = 0; n < catalogue::kQuintarModelCount; ++n)
    r[n] = std::make_unique<RegisterModel<CQvDdmQuintarPL>>(
        catalogue::QuintarDriverName(n), kKindPrinter, 1014, catalogue::kQuintarFirstModelId + n,
        catalogue::kQuintarPLMinVersion, 46,
        SupportedWindow{catalogue::kQuintarMinVersion, catalogue::kQuintarVersionEnd});
  // The array becomes a namespace-scope constant, so the registrations are made during this unit's
  // static initialisation and stay alive until static destruction. Holding them by pointer keeps
  // each object at one address.
  return r;
}();

// In construction order, after the CQvDdmQuintar part; a member replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Output with the perfect binder, and the perfect binding.
    MakeChoice<AC_OutBin>,
    MakeClass<AC_OutputSelection>,
    AC_PerfectBinding,
    AC_PerfectBndBodyPaperSize,
    AC_PerfectBndBindDirection,
    AC_PerfectBndCutMethod,
    AC_PerfectBndResultPaperSize,
    AC_PerfectBndAdjustResultSize,
    AC_PerfectBndAdjustResultSizeS,
    AC_PerfectBndAdjustResultSizeL,
    AC_PerfectBndAdjustResultPos,
    AC_PerfectBndAdjustResultPosVertical,
    AC_PerfectBndAdjustResultPosHorizontal,
    AC_PerfectBndAdjustTrimAngleHorizontal,
    AC_PerfectBndAdjustTrimAngleTop,
    AC_PerfectBndAdjustTrimAngleBottom,
    AC_PerfectBndAdjustTrimAngleVertical,
    AC_PerfectBndAdjustTrimAngleLeft,
    AC_PerfectBndAdjustTrimPos,
    AC_PerfectBndAdjustTrimPosVertical,
    AC_PerfectBndAdjustCoverPos,
    AC_PerfectBndAdjustCoverPosVertical,
    AC_PerfectBndAdjustCoverPosHorizontal,
    AC_PerfectBndCoverPrint,
    AC_PerfectBndCoverPaperSize,
    AC_PerfectBndCoverPaperType,
    AC_PerfectBndCoverPaperColor,
    MakeChoice<AC_PerfectBndCoverBin>,
    // Constraint rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_TABPRINTtoPAPERSIZE,
    CSR_COVERPAPERPRINTtoOUTPAPER,
    CSR_KURUMItoPAPERTYPE,
    CSR_KURUMItoPAPERSIZE,
    CSR_KURUMItoPRINTTYPE,
    CSR_KURUMItoMIXPRINT,
    CSR_KURUMItoCOVER,
    CSR_KURUMItoDUPLEX,
    CSR_KURUMItoNUP,
    CSR_KURUMItoBOOKLET,
    CSR_KURUMItoOUTBIN,
    CSR_KURUMItoOUTPUTSELECTION,
    CSR_KURUMItoOFFSET,
    CSR_KURUMItoCOLLATE,
    CSR_KURUMItoFACEUPDOWNOUTPUT,
    CSR_CUTMMTHODtoRESULTSIZE,
    CSR_COVERPRINTtoCOVERBIN,
    CSR_COVERPRINTtoCOVERTYPE,
    CSR_KURUMItoALIGNMIXPAGEORIENTATION,
    CSR_KURUMICOVERBINtoCOVERSIZE,
    CSR_KURUMIBODYSIZEtoRESULTSIZEtoCOVERSIZE,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    // Device-option converters.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup_QuintarPL>,
    MakePaperSizeGroup<DEVAC_8K16K_QuintarPL>,
    MakeClass<DEVAC_OptionHCFSelect_Kurumi>,
    MakeClass<DEVAC_PerfectBinder>,
};
// 28 output and binding members, 29 constraint rules and 4 device converters, 61 together. Adding
// or dropping an entry stops the build until the matching term is changed as well.
static_assert(std::size(kMembers) == 28 + 29 + 4);

}  // namespace
}  // namespace quintarpl

using namespace quintarpl;

CQvDdmQuintarPL::CQvDdmQuintarPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmQuintar(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The CQvDdmQuintar constructor has finished by now, so the inherited members are there to be
  // replaced. The ignore table is created only after this step, when the members of this class
  // have been added too.
  AddMembers(*this, kMembers);
  CreateIgnoreIDTable();
}

CQvDdmQuintarPL::~CQvDdmQuintarPL() = default;

// The lambda names CQvDdmQuintar outright, which switches virtual dispatch off; a plain
// `GetStatus(s)` would come back to this override without end. The inherited call gives 0 for an
// uninitialised object, a null record or a trimming check that returns 0, and that result goes to
// StatusBody.
int CQvDdmQuintarPL::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmQuintarPL::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmQuintar::GetStatus(s); }, kStatus);
}

// The inherited call picks a spec by model once more on its own. For model 1344 the Quintar spec
// for 1344 is thus used inside the lambda, and the spec chosen here covers what this generation
// adds.
int CQvDdmQuintarPL::GetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  const StatusSpec& spec = model == quintar::kModel1344 ? kDevice1344
                           : model == 1345 || model == 1346 ? kDevice
                                                            : kDeviceOther;
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmQuintarPL::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmQuintar::GetDeviceInfo(d); }, spec);
}

// Only models 1345 and 1346 have an update table of their own here; 1344 and the remaining models
// use the Quintar tables unchanged. The inherited SetDeviceInfo is not called, so the chosen table
// is the whole list of parts handed to the body.
int CQvDdmQuintarPL::SetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  const std::span<const DeviceSpec> parts = model == quintar::kModel1344 ? std::span<const DeviceSpec>(quintar::kUpdate1344)
                                            : model == 1345 || model == 1346 ? std::span<const DeviceSpec>(kUpdate)
                                                                             : std::span<const DeviceSpec>(quintar::kUpdateOther);
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmQuintarPL::SetDeviceInfo()", parts);
}
