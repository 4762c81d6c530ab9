// CQvDdmPesquinHantrel: its registration, members and paper margins.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/pesquin_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/pesquin/hantrel_members.h"
#include "settingslib/models/pesquin/pesquin.h"
#include "settingslib/models/pesquin/pesquin_options.h"
#include "settingslib/rules/model_kit.h"

namespace pesquin::hantrel {
namespace {

const RegisterModel<CQvDdmPesquinHantrel> kRegistration{catalogue::PesquinHantrelDriverName(), kKindPrinter, 103,
                                                        1002, catalogue::kPesquinMinVersion, 46,
                                                        catalogue::kPesquinVersionEnd};

// In construction order, after the CQvDdmPesquin part; each replaces an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_PaperSize,
    AC_OutPaperSize,
    // Constraint rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    // Device options.
    MakeMemory<DEVAC_MEMORY>,
};
static_assert(std::size(kMembers) == 6);

// The papers of CQvDdmPesquin and the long paper.
constexpr PaperExtent kPapers[] = {
    {"A3", 2970, 4200},     {"A4", 2100, 2970},     {"A5", 1480, 2100},     {"A6", 1050, 1480},
    {"B4", 2570, 3640},     {"B5", 1820, 2570},     {"B6", 1280, 1820},     {"8.5X11", 2159, 2794},
    {"8.5X13", 2159, 3302}, {"8.5X14", 2159, 3556}, {"11X17", 2794, 4318},  {"12X18", 3048, 4572},
    {"Hagaki", 1000, 1480}, {"JENVCHOU3", 1200, 2350}, {"Long", 2970, 9000},
};

}  // namespace

int LongPaperType(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kThickTypes[] = {1, 2, 7, 8};
  static constexpr LONG kLongTypes[] = {1, 7};
  static constexpr ThickPaperSize kSizes[] = {{43, kThickTypes}, {73, kThickTypes}, {268, kLongTypes}};
  *result = PaperTypeForSize(set, kSizes);
  return 1;
}

}  // namespace pesquin::hantrel

using namespace pesquin::hantrel;

CQvDdmPesquinHantrel::CQvDdmPesquinHantrel(DWORD logFlags, const char* printerName, const char* driverName,
                                           LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                           LONG defaultMargin)
    : CQvDdmPesquin(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CreateIgnoreIDTable();
}

CQvDdmPesquinHantrel::~CQvDdmPesquinHantrel() = default;

int CQvDdmPesquinHantrel::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}
