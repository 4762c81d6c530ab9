// CQvDdmMuskelLow: the registrations of the drivers from 2.5.53.2 (and 1.0.7.1) on, for it and for
// CQvDdmMuskelLowVariant1, and the paper types it allows on long user papers.
#include "settingslib/catalogue/muskel_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/muskel/muskel.h"
#include "settingslib/models/muskel/muskel_mainte_rules.h"
#include "settingslib/rules/model_kit.h"

namespace muskel::low {
namespace {

template <class Class>
struct Registration : RegisterModel<Class> {
  Registration(std::string name, LONG modelId, DWORD version, DWORD first)
      : RegisterModel<Class>(std::move(name), kKindPrinter, 129, modelId, version, 46,
                             SupportedWindow{first, catalogue::kMuskelVersionEnd}) {}
};
using catalogue::kMuskelLowVersion;
using catalogue::kMuskelMinVersion;
using catalogue::kMuskelOemLowVersion;
using catalogue::kMuskelOemMinVersion;
const Registration<CQvDdmMuskelLow> kFirst{catalogue::MuskelDriverName(), 1083, kMuskelLowVersion, kMuskelMinVersion};
const Registration<CQvDdmMuskelLow> kSecond{catalogue::MuskelSecondDriverName(), 1084, kMuskelLowVersion,
                                            kMuskelMinVersion};
const Registration<CQvDdmMuskelLowVariant1> kThird{catalogue::MuskelThirdDriverName(), 1172, kMuskelLowVersion,
                                                   kMuskelLowVersion};
const Registration<CQvDdmMuskelLow> kOemFirst{catalogue::MuskelOemDriverName(), 4063, kMuskelOemLowVersion,
                                              kMuskelOemMinVersion};
const Registration<CQvDdmMuskelLow> kOemSecond{catalogue::MuskelOemSecondDriverName(), 4064, kMuskelOemLowVersion,
                                               kMuskelOemMinVersion};
const Registration<CQvDdmMuskelLowVariant1> kOemThird{catalogue::MuskelOemThirdDriverName(), 4074,
                                                      kMuskelOemLowVersion, kMuskelOemLowVersion};

constexpr MemberSpec kMembers[] = {
    CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION,
};

}  // namespace

int LongUserPaperType(CMemberLists& owner, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, 265) == 4 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  const int longPaper = FactAnswer<&CQvDdmMuskel_31::LO_CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION, 0>(owner, set);
  *result = longPaper != 1 || OneOf(type, {1, 7, 36, 37, 38, 39}) ? A : P;
  return 1;
}

}  // namespace muskel::low

using namespace muskel;

CQvDdmMuskelLow::CQvDdmMuskelLow(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmMuskelMainte(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  AddMembers(*this, low::kMembers);
  CreateIgnoreIDTable();
}

CQvDdmMuskelLow::~CQvDdmMuskelLow() = default;

int CQvDdmMuskelLow::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmMuskelLow::SetDeviceInfo()", mainte::kUpdate);
}
