// CQvDdmDrisel_50: its two members, which leave the duplex unit alone.
#include "settingslib/models/drisel/drisel_50.h"

#include "settingslib/rules/model_kit.h"

namespace drisel_50 {
namespace {

inline constexpr const char* kOwner = "CQvDdmDrisel_50";

// The duplex unit changes no setting, and every duplex-unit value is allowed.
inline constexpr OffDeviceSpec DEVAC_DuplexUnit{"DEVAC_DuplexUnit"};
inline constexpr RuleSpec DEVCSR_DuplexUnit{"DEVCSR_DuplexUnit", kOwner, {}, {}, {}};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Device options.
    DEVAC_DuplexUnit,
    DEVCSR_DuplexUnit,
};
static_assert(std::size(kMembers) == 2);

}  // namespace
}  // namespace drisel_50

CQvDdmDrisel_50::CQvDdmDrisel_50(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmDrisel_40(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, drisel_50::kMembers);
  CreateIgnoreIDTable();
}

CQvDdmDrisel_50::~CQvDdmDrisel_50() = default;
