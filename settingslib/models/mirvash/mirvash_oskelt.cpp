// CQvDdmMirvashOskelt: registration, the members it replaces, its papers and device methods.
#include "settingslib/models/mirvash/mirvash_oskelt.h"

#include <array>
#include <memory>

#include "settingslib/catalogue/mirvash_drivers.h"
#include "settingslib/models/mirvash/mirvash_print.h"
#include "settingslib/models/mirvash/mirvash_records.h"
#include "settingslib/models/mirvash/mirvash_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/words.h"

namespace mirvash_oskelt {
namespace {

using namespace rule_values;
using mirvash::SizeRows;
using value_tests::OneOf;

constexpr const char* kOwner = "CQvDdmMirvashOskelt";

const RegisterModel<CQvDdmMirvashOskelt> kRegistration{
    catalogue::MirvashOskeltDriverName(), kKindPrinter, catalogue::kMirvashOskeltTypeDetail,
    catalogue::kMirvashOskeltModelId, catalogue::kMirvashOskeltMinVersion, 46, catalogue::kMirvashVersionEnd};

// ---- converters

// The long papers, paper and output sizes both.
constexpr Arg kLongPaperRows[] = {
    "Oskelt",  303,
    "OskeltL", 304,
    "OskeltX", 431,
    "Genpin",  305,
    "GenpinL", 306,
};
constexpr auto kPaperSizeRows =
    words::Rows(words::Rows(mirvash::kPaperWordRows, kLongPaperRows), mirvash::kUserPaperRows);
constexpr ConverterSpec AC_PaperSize = NoneAsEmpty({"AC_PaperSize", 1041, mirvash::kPaperSizeT, kPaperSizeRows});
constexpr auto kOutPaperSizeRows = words::Rows(mirvash::kOutPaperSizeRows, kLongPaperRows);
constexpr ConverterSpec AC_OutPaperSize =
    NoneAsEmpty({"AC_OutPaperSize", 1002, mirvash::kOutPaperSizeT, kOutPaperSizeRows});

// The stored print types on the hard disk or on the RAM disk, whatever the memory.
constexpr ConvGate kRamDiskAlone[] = {{1429, words::kOne}};
constexpr ConverterSpec kPrintTypeRamDisk{"AC_PrintType", 1131, mirvash::kPrintTypeT, mirvash::kStoredPrintTypeRows,
                                          kRamDiskAlone};
constexpr ConverterChoice kPrintTypeChoices[] = {
    {&mirvash::kPrintTypeAlways}, {&mirvash::kPrintTypeHardDisk}, {&kPrintTypeRamDisk}};
constexpr ChoiceSpec AC_PrintType = MissingValueAsEmpty(WordBeforeItsConditions({"AC_PrintType", kPrintTypeChoices}));

// ---- rules: the long papers feed from every tray and print on both sides

constexpr LONG kLongSizes[] = {303, 304, 431, 305, 306};
constexpr auto kSizes = words::Rows(mirvash::kSizes, kLongSizes);

constexpr auto kSourceSizeRows = SizeRows<0, 6, kSizes>({}, {P, P, P, P, P, A}, {A, A, A, A, A, A});
constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, mirvash::kSourceSizeIn,
                                              mirvash::kSourceCols, kSourceSizeRows};
constexpr auto kCoverTraySizeRows = SizeRows<1, 5, kSizes>({1}, {P, P, P, P, A}, {A, A, A, A, A});
constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner,
                                                 mirvash::kFrontCoverTrayIn, mirvash::kCoverTrayCols,
                                                 kCoverTraySizeRows};
constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner, mirvash::kBackCoverTrayIn,
                                                mirvash::kCoverTrayCols, kCoverTraySizeRows};
constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                  mirvash::kInsertSheetTrayIn, mirvash::kCoverTrayCols,
                                                  kCoverTraySizeRows};
constexpr auto kDuplexOutRows = SizeRows<0, 3, kSizes>({}, {A, P, P}, {A, A, A});
constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, mirvash::kDuplexOutIn, mirvash::kDuplexCols,
                                        kDuplexOutRows};

// The Mirvash decision, and the long papers also on postcard paper: the size and the type read once for both.
int LongPaperToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const mirvash::SizeAndType read = mirvash::PrintedSizeAndType(set);
  *result = mirvash::PaperTypeAnswer(read);
  if (OneOf(read.size, kLongSizes) && read.type == 18) *result = A;
  return 1;
}
constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1, LongPaperToPaperType};

// The RAM disk takes any memory.
constexpr RuleSpec DEVCSR_RAMDisktoMEMORY{"DEVCSR_RAMDisktoMEMORY", kOwner, {}, {}, {}};

// In construction order; each replaces the Mirvash member of its name.
constexpr MemberSpec kMembers[] = {
    mirvash::AC_SPL_SetDefault,
    AC_PaperSize,
    AC_OutPaperSize,
    MakeWordFirstChoice<AC_PrintType>,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_DUPLEXtoOUTPAPER,
    DEVCSR_RAMDisktoMEMORY,
};
static_assert(std::size(kMembers) == 4 + 6 + 1);

// The Mirvash papers, then the long ones.
constexpr PaperExtent kLongPapers[] = {
    {"Oskelt", 850, 2000}, {"OskeltL", 950, 2000}, {"Genpin", 850, 2760}, {"GenpinL", 1050, 2760},
    {"OskeltX", 1000, 2100},
};
constexpr auto kPapers = words::Rows(mirvash::kPapers, kLongPapers);

// The device record read again as on the larger printers of variant A.
constexpr auto kDeviceReads = words::Rows(mirvash::kLargerReads, mirvash::kMemoryReadA);
constexpr StatusSpec kDeviceRecord{kDeviceReads, mirvash::kPairTextReads};

}  // namespace
}  // namespace mirvash_oskelt

using namespace mirvash_oskelt;

CQvDdmMirvashOskelt::CQvDdmMirvashOskelt(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                         LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmMirvash(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmMirvashOskelt::CreateIgnoreIDTable();
}

CQvDdmMirvashOskelt::~CQvDdmMirvashOskelt() = default;

int CQvDdmMirvashOskelt::SetForm(int, LONG, LONG, const char*, int) {
  return mirvash::NoNumberedForms(*this, u"ユーザー定義用紙の登録 CQvDdmMirvashOskelt::SetForm()");
}

int CQvDdmMirvashOskelt::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmMirvashOskelt::SetForm_HJVer6()",
                              mirvash::kFormMm, mirvash::kFormInch, length, width, name, unit, sharing);
}

int CQvDdmMirvashOskelt::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmMirvashOskelt::GetJobOwner()", mode, name);
}

int CQvDdmMirvashOskelt::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmMirvashOskelt::SetJobOwner()", mode, name);
}

int CQvDdmMirvashOskelt::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmMirvashOskelt::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmMirvash::GetDeviceInfo(d); }, kDeviceRecord);
}

int CQvDdmMirvashOskelt::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmMirvashOskelt::SetDeviceInfo()",
                           mirvash::DeviceUpdate(mirvash::PrinterGroup::Larger, mirvash::MemoryVariant::A));
}

int CQvDdmMirvashOskelt::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmMirvashOskelt::CreateIgnoreIDTable() { CQvDdmMirvash::CreateIgnoreIDTable(); }
