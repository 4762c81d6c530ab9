// Every family's index claim in one list, checked here once: inside its range and never overlapping another.
#include "settingslib/catalogue/driver_claims.h"

#include "settingslib/catalogue/bandrel_drivers.h"
#include "settingslib/catalogue/bilvarn_drivers.h"
#include "settingslib/catalogue/brund3_drivers.h"
#include "settingslib/catalogue/casdro_drivers.h"
#include "settingslib/catalogue/cortisk_drivers.h"
#include "settingslib/catalogue/cremlo_drivers.h"
#include "settingslib/catalogue/desprin_drivers.h"
#include "settingslib/catalogue/dorvel_drivers.h"
#include "settingslib/catalogue/drisel_drivers.h"
#include "settingslib/catalogue/drovask_drivers.h"
#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/catalogue/fenwil_drivers.h"
#include "settingslib/catalogue/fostrel_drivers.h"
#include "settingslib/catalogue/frelsk_drivers.h"
#include "settingslib/catalogue/gorvic_drivers.h"
#include "settingslib/catalogue/grivolt3_drivers.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/catalogue/ilmavar_drivers.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/catalogue/ketrov_drivers.h"
#include "settingslib/catalogue/lorvan_drivers.h"
#include "settingslib/catalogue/mirvash_drivers.h"
#include "settingslib/catalogue/morvick_drivers.h"
#include "settingslib/catalogue/muskel_drivers.h"
#include "settingslib/catalogue/orbaldi2_drivers.h"
#include "settingslib/catalogue/orbaldi_classic_drivers.h"
#include "settingslib/catalogue/orbaldi_drivers.h"
#include "settingslib/catalogue/orbaldip_drivers.h"
#include "settingslib/catalogue/pallund_drivers.h"
#include "settingslib/catalogue/palven_drivers.h"
#include "settingslib/catalogue/pesquin_drivers.h"
#include "settingslib/catalogue/pilvost_drivers.h"
#include "settingslib/catalogue/pontisk_drivers.h"
#include "settingslib/catalogue/pruvel_drivers.h"
#include "settingslib/catalogue/quessa_drivers.h"
#include "settingslib/catalogue/quintar_drivers.h"
#include "settingslib/catalogue/quorvel_drivers.h"
#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/catalogue/rhudal_drivers.h"
#include "settingslib/catalogue/selmont_drivers.h"
#include "settingslib/catalogue/selvo_drivers.h"
#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/catalogue/talmeq_drivers.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/catalogue/teskar3_drivers.h"
#include "settingslib/catalogue/teskar4_drivers.h"
#include "settingslib/catalogue/tolbrisk_drivers.h"
#include "settingslib/catalogue/tolvar_drivers.h"
#include "settingslib/catalogue/trovin_drivers.h"
#include "settingslib/catalogue/ulmarte_drivers.h"
#include "settingslib/catalogue/v7qa_drivers.h"
#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/catalogue/vreska_drivers.h"
#include "settingslib/catalogue/wistrac_drivers.h"
#include "settingslib/catalogue/yostra_drivers.h"
#include "settingslib/catalogue/zimeko_drivers.h"
#include "settingslib/catalogue/zubrin_drivers.h"

namespace catalogue {
namespace {

constexpr IndexClaim kIndexClaims[] = {
    kLorvanClaim,
    kFenwilClaim,
    kTembrolClaim,
    kVreskaClaim,
    kKetrovClaim,
    kDumarelClaim,
    kDumarelVariantClaim,
    kKelvaroClaim,
    kFrelskClaim,
    kRhudalClaim,
    kSelmontClaim,
    kSelmontHighClaim,
    kGrivoltClaim,
    kGrivoltBaseClaim,
    kGrivoltPL2Claim,
    kGrivoltIIIClaim,
    kGrivoltIIClaim,
    kDorvelClaim,
    kOrbaldiClaim,
    kPalvenClaim,
    kDriselClaim,
    kCremloClaim,
    kVantoroClaim,
    kTalmeqClaim,
    kQuessaClaim,
    kTeskar4Claim,
    kTolbriskClaim,
    kTolvarClaim,
    kWistracClaim,
    kPilvostClaim,
    kTeskar3Claim,
    kVantoro2Claim,
    kBrund3Claim,
    kSelvoClaim,
    kVantoro2FaxVariant1Claim,
    kVantoro2FaxVariant2Claim,
    kOrbaldi2Claim,
    kOrbaldiPClaim,
    kGorvicClaim,
    kGrivoltPrinterClaim,
    kVantoro2FOClaim,
    kVantoro3Claim,
    kZimekoClaim,
    kZubrinClaim,
    kYostraClaim,
    kZubrinFaxClaim,
    kPruvelClaim,
    kSorquinClaim,
    kSorquin4Claim,
    kSorquin5Claim,
    kSorquinKClaim,
    kSorquinIIIClaim,
    kRenvoltClaim,
    kRenvoltIIIClaim,
    kPallundClaim,
    kBandrelClaim,
    kPesquinClaim,
    kPontiskClaim,
    kCortiskClaim,
    kCrondalClaim,
    kOrbaldiClassicClaim,
    kQuorvelClaim,
    kTrovinClaim,
    kMuskelClaim,
    kDrovaskClaim,
    kBilvarnClaim,
    kUlmarteClaim,
    kMorvickClaim,
    kMorvickSecondLanguageClaim,
    kCasdroClaim,
    kCasdroPSClaim,
    kV7QAClaim,
    kQuintarClaim,
    kFostrelClaim,
    kIlmavarClaim,
    kMirvashClaim,
    kDesprinClaim,
};
static_assert(ClaimsFit(kIndexClaims), "an index claim leaves its range or overlaps another");

}  // namespace

std::span<const IndexClaim> IndexClaims() { return kIndexClaims; }

}  // namespace catalogue
