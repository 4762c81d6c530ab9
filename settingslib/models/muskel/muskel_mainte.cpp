// CQvDdmMuskelMainte: its registrations, members, ROM-version device option and device record.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/muskel_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/muskel/muskel.h"
#include "settingslib/models/muskel/muskel_mainte_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"

namespace muskel::mainte {
namespace {

using value_tests::Is;
using value_tests::IsAny;

// Every generation's row names the driver name's whole window.
template <class Class>
struct Registration : RegisterModel<Class> {
  Registration(std::string name, LONG modelId, DWORD version, DWORD first)
      : RegisterModel<Class>(std::move(name), kKindPrinter, 129, modelId, version, 46,
                             SupportedWindow{first, catalogue::kMuskelVersionEnd}) {}
};
using catalogue::kMuskelMinVersion;
using catalogue::kMuskelOemMinVersion;
const Registration<CQvDdmMuskelMainte> kFirst{catalogue::MuskelDriverName(), 1083, catalogue::kMuskelMainteVersion,
                                              kMuskelMinVersion};
const Registration<CQvDdmMuskelMainte> kSecond{catalogue::MuskelSecondDriverName(), 1084,
                                               catalogue::kMuskelMainteVersion, kMuskelMinVersion};
const Registration<CQvDdmMuskelMainte> kOemFirst{catalogue::MuskelOemDriverName(), 4063,
                                                 catalogue::kMuskelOemMainteVersion, kMuskelOemMinVersion};
const Registration<CQvDdmMuskelMainte> kOemSecond{catalogue::MuskelOemSecondDriverName(), 4064,
                                                  catalogue::kMuskelOemMainteVersion, kMuskelOemMinVersion};

constexpr MemberSpec kMembers[] = {
    AC_PaperTypeForAPS,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_OUTPUTtoPAPERTYPES,
    CSR_OUTBINtoPAPERTYPES,
    CSR_STAPLEPOSITIONtoPAPERTYPEAPS,
    CSR_INPUTBINtoFOLDING,
    CSR_PUNCHPOSITIONtoPAPERTYPEAPS,
    MakeClass<DEVAC_ROMVERSION>,
};
static_assert(std::size(kMembers) == 1 + 6 + 1);

constexpr DWORD kRomVersionT[] = {4102};
// The ROM version is asked before the target is looked up.
bool WithoutLaterRom(CAttrSet& set) { return !Is(set, 1029, 2); }
void RomVersionStep(CAttrSet& set, value_tests::Targets& t) {
  if (Is(set, 265, 7) && IsAny(set, 4102, {2, 9, 29, 40, 41, 42, 43, 44})) t.WriteAt({{0, 48}});
}

}  // namespace

DEVAC_ROMVERSION::DEVAC_ROMVERSION(CMemberLists& o)
    : CDeviceCorrection(o, "DEVAC_ROMVERSION", kRomVersionT, RomVersionStep, WithoutLaterRom) {}

}  // namespace muskel::mainte

using namespace muskel;

CQvDdmMuskelMainte::CQvDdmMuskelMainte(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmMuskel_31(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, mainte::kMembers);
  CreateIgnoreIDTable();
}

CQvDdmMuskelMainte::~CQvDdmMuskelMainte() = default;

int CQvDdmMuskelMainte::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmMuskelMainte::GetDeviceInfo()",
                        [this](DeviceInfo* d) { CQvDdmMuskel_31::GetDeviceInfo(d); }, mainte::kDeviceRomVersion);
}

int CQvDdmMuskelMainte::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmMuskelMainte::SetDeviceInfo()",
                           mainte::kUpdate);
}
