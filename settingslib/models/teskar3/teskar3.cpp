// CQvDdmTeskarIII: its members and the ignore-ID table; the rest is CQvDdmFostrelKZT6PL's.
#include "settingslib/models/teskar3/teskar3.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/teskar3_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/qt5200lk/qt5200lk_records.h"
#include "settingslib/models/teskar3/teskar3_print.h"
#include "settingslib/models/teskar3/teskar3_rules.h"
#include "settingslib/rules/model_kit.h"

namespace teskar3 {
namespace {

// Registers four printer drivers for one model class and builds that class on top of its parent.
// Construction runs in a fixed order: the parent's constructor, this class's members, the password
// items, then the ignore-ID table. Because a member with an inherited name takes the inherited
// one's place, most of the model's differences are expressed as list entries and not as code. The
// compile-time counts guard both lists against a row being lost or added unnoticed.
constexpr DWORD kMin = catalogue::kTeskar3MinVersion, kEnd = catalogue::kTeskar3VersionEnd;
// The rows differ only in driver name and model ID, paired by the same index: name 2 goes with ID
// 2. Shifting one index alone would register a driver under another model's ID.
const RegisterModel<CQvDdmTeskarIII> kRegistrations[] = {
    {catalogue::Teskar3DriverName(0), kKindPrinter, 164, catalogue::kTeskar3PrinterModelIds[0], kMin, 46, kEnd},
    {catalogue::Teskar3DriverName(1), kKindPrinter, 164, catalogue::kTeskar3PrinterModelIds[1], kMin, 46, kEnd},
    {catalogue::Teskar3DriverName(2), kKindPrinter, 164, catalogue::kTeskar3PrinterModelIds[2], kMin, 46, kEnd},
    {catalogue::Teskar3DriverName(3), kKindPrinter, 164, catalogue::kTeskar3PrinterModelIds[3], kMin, 46, kEnd},
};
// Raising the catalogue's driver count without adding a row here stops the build.
static_assert(std::size(kRegistrations) == catalogue::kTeskar3DriverCount);

// In construction order; a member of an inherited name replaces the inherited one.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_Copies,
    MakeClass<AC_Staple>,
    MakeClass<AC_Punch>,
    AC_PaperSource,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_OHPInsertSheetBin,
    MakeChoice<AC_OutBin>,
    MakeClass<AC_OutputSelection>,
    AC_BarcodeMode,
    AC_SeparatorSheet,
    MakeChoice<AC_NumOfPunchHoles>,
    AC_SpecifyOffsetUnit,
    AC_SpecifyPages,
    AC_SpecifyUnits,
    // Rules on separator sheets, barcode printing and offset stacking.
    CSR_FOLDINGtoSEPARATORSHEET,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_FINISHERtoMIXSTAPLE,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_BARCODEMODEtoTONERSAVE,
    CSR_BARCODEMODEtoUSUZIMI,
    CSR_BARCODEMODEtoSHINTENBOX,
    CSR_FOLDINGtoCOLLATE,
    CSR_OFFSETUNITTtoCOLLATE,
    CSR_OFFSETUNITTtoNUP,
    CSR_OFFSETUNITTtoPAGECOMPOSE,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_OFFSETUNITtoCOVER,
    CSR_PAGESAVEtoOFFSETUNIT,
    // Rules on cover trays, punch and staple positions.
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    // Device options.
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakeClass<DEVAC_LargeTray>,
    MakeClass<DEVAC_TRAYMODULESELECT>,
    DEVCSR_HDDtoFINISHER,
    DEVCSR_EXIT2toFINISHER,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_FINISHERtoBOOKLETTRAY,
};
// The groups add up as 16 print settings, 14 and 5 rules, and 9 device options, 44 in all. The
// check catches a changed count but not a changed order or a swapped entry.
static_assert(std::size(kMembers) == 44);

}  // namespace
}  // namespace teskar3

using namespace teskar3;

CQvDdmTeskarIII::CQvDdmTeskarIII(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmFostrelKZT6PL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                          defaultMargin) {
  // The parent's constructor has finished by now, so the inherited members are already there to be
  // replaced.
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, qt5200lk::kDevicePasswords);
  // While this constructor runs, a further derived class's override cannot be reached, and the
  // qualified name makes that plain; a subclass wanting another table must set it in its own
  // constructor.
  CQvDdmTeskarIII::CreateIgnoreIDTable();
}

CQvDdmTeskarIII::~CQvDdmTeskarIII() = default;

void CQvDdmTeskarIII::CreateIgnoreIDTable() {
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  // Assigns the whole table and does not append, so entries set by the parent do not survive and a
  // repeated call gives the same result.
  ignoreTable_ = {19, -1};
}

LONG CQvDdmTeskarIII::GetMaxFaxAddressCount() { return MaxFaxAddress200(); }
