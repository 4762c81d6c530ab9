// CQvDdmMuskelLowVariant1: CQvDdmMuskelLow with the further paper types of the automatic selection always.
#include "settingslib/models/muskel/muskel.h"
#include "settingslib/models/muskel/muskel_mainte_rules.h"
#include "settingslib/rules/model_kit.h"

namespace muskel::low {
namespace {

constexpr MemberSpec kVariantMembers[] = {
    AC_PaperTypeForAPS,
};

}  // namespace
}  // namespace muskel::low

CQvDdmMuskelLowVariant1::CQvDdmMuskelLowVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmMuskelLow(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, muskel::low::kVariantMembers);
  CreateIgnoreIDTable();
}

CQvDdmMuskelLowVariant1::~CQvDdmMuskelLowVariant1() = default;
