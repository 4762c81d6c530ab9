// CQvDdmPesquinMF_FAX: its registrations and members.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/pesquin_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/pesquin/pesquin.h"
#include "settingslib/models/pesquin/pesquinmf_fax.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/model_kit.h"

namespace pesquin::fax {
namespace {

using catalogue::kPesquinMinVersion;
using catalogue::kPesquinVersionEnd;
using catalogue::kWelmoVariant1MinVersion;

// Each fax driver belongs to the printer whose model id is one lower.
const RegisterModel<CQvDdmPesquinMF_FAX> kWelmoFax{catalogue::WelmoFaxDriverName(), kKindFax, 107, 1028,
                                                   kPesquinMinVersion, 46, kPesquinVersionEnd};
// Model id 1144 follows printer 1143, and both use kWelmoVariant1MinVersion; keep the two bounds
// equal so that fax and printer cover the same driver versions.
const RegisterModel<CQvDdmPesquinMF_FAX> kWelmoVariant1Fax{catalogue::WelmoVariant1FaxDriverName(), kKindFax, 107,
                                                           1144, kWelmoVariant1MinVersion, 46, kPesquinVersionEnd};
// The index selects the same model as in the printer registrations, and the ids do not rise with
// it: 0, 1 and 2 pair with printers 1019, 1007 and 1009.
const RegisterModel<CQvDdmPesquinMF_FAX> kFax1020{catalogue::PesquinMFFaxDriverName(0), kKindFax, 107, 1020,
                                                  kPesquinMinVersion, 46, kPesquinVersionEnd};
const RegisterModel<CQvDdmPesquinMF_FAX> kFax1008{catalogue::PesquinMFFaxDriverName(1), kKindFax, 107, 1008,
                                                  kPesquinMinVersion, 46, kPesquinVersionEnd};
const RegisterModel<CQvDdmPesquinMF_FAX> kFax1010{catalogue::PesquinMFFaxDriverName(2), kKindFax, 107, 1010,
                                                  kPesquinMinVersion, 46, kPesquinVersionEnd};

// In construction order, after the CQvDdmPesquin part; the first three replace inherited members.
constexpr MemberSpec kMembers[] = {
    // Print and fax settings.
    AC_AdjustColorBalance,
    MakeFaxShortNumber<AC_FaxToShortNumber>,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPETYPE,
    // Device options.
    MakeClass<DEVAC_G4FAXCountAlways>,
};
// Three replacements and one addition, DEVAC_G4FAXCountAlways, so the list grows by a single
// member over that of CQvDdmPesquin.
static_assert(std::size(kMembers) == 4);

}  // namespace
}  // namespace pesquin::fax

// Derives from CQvDdmPesquin directly, so none of the staple, finisher or stacker members added by
// CQvDdmPesquinMF are present.
CQvDdmPesquinMF_FAX::CQvDdmPesquinMF_FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                         LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmPesquin(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Replacement goes by name, so the spelling CSR_PAPERSIZEtoPAPETYPE has to match the inherited
  // rule exactly; a changed spelling would leave the inherited one in force beside the new one.
  AddMembers(*this, pesquin::fax::kMembers);
  CreateIgnoreIDTable();
}

CQvDdmPesquinMF_FAX::~CQvDdmPesquinMF_FAX() = default;
