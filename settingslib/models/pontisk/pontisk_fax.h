// The fax members of the Pontisk fax drivers: destinations into the book of 50 records with boxes up to 999,
// the colour balance refused.
#pragma once

#include "settingslib/models/dorvel/dorvel_fax.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/framework.h"

namespace pontisk {

inline constexpr MemberSpec kFaxConverters[] = {
    dorvel::AC_AdjustColorBalance,
    MakeFaxDestination<dorvel::AC_FaxToNAISEN>,
    MakeFaxDestination<dorvel::AC_FaxToGAISEN>,
    MakeFaxDestination<dorvel::AC_FaxToNumber>,
};

}  // namespace pontisk
