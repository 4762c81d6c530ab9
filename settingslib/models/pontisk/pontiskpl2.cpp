// CQvDdmPontiskPL2 and its fax class: registrations, members, the mailbox converters, rules and device options,
// and the status and device records; only their differences from CQvDdmPontiskPL.
#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/pontisk_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/frelsk/frelsk_rules.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/models/pontisk/pontisk_fax.h"
#include "settingslib/models/pontisk/pontisk_records.h"
#include "settingslib/models/pontisk/pontiskpl2_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/record_maps.h"

namespace pontisk::pl2 {
namespace {

using catalogue::kPontiskPL2MinVersion;
using catalogue::PontiskDriverName;
using catalogue::PontiskFaxDriverName;
using value_tests::Is;

constexpr SupportedWindow kWindow{catalogue::kPontiskMinVersion, catalogue::kPontiskVersionEnd};

// The printers of both series, then their fax drivers.
const RegisterModel<CQvDdmPontiskPL2> kPrinters[] = {
    {PontiskDriverName(0), kKindPrinter, 139, 1125, kPontiskPL2MinVersion, 46, kWindow},
    {PontiskDriverName(1), kKindPrinter, 139, 1126, kPontiskPL2MinVersion, 46, kWindow},
    {PontiskDriverName(2), kKindPrinter, 139, 1127, kPontiskPL2MinVersion, 46, kWindow},
    {PontiskDriverName(3), kKindPrinter, 139, 1122, kPontiskPL2MinVersion, 46, kWindow},
    {PontiskDriverName(4), kKindPrinter, 139, 1123, kPontiskPL2MinVersion, 46, kWindow},
    {PontiskDriverName(5), kKindPrinter, 139, 1124, kPontiskPL2MinVersion, 46, kWindow},
};
const RegisterModel<CQvDdmPontiskPL2FAX> kFaxes[] = {
    {PontiskFaxDriverName(0), kKindFax, 140, 1131, kPontiskPL2MinVersion, 46, kWindow},
    {PontiskFaxDriverName(1), kKindFax, 140, 1132, kPontiskPL2MinVersion, 46, kWindow},
    {PontiskFaxDriverName(2), kKindFax, 140, 1133, kPontiskPL2MinVersion, 46, kWindow},
    {PontiskFaxDriverName(3), kKindFax, 140, 1128, kPontiskPL2MinVersion, 46, kWindow},
    {PontiskFaxDriverName(4), kKindFax, 140, 1129, kPontiskPL2MinVersion, 46, kWindow},
    {PontiskFaxDriverName(5), kKindFax, 140, 1130, kPontiskPL2MinVersion, 46, kWindow},
};

// In construction order; a member replaces an inherited one of the same name, or is new.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeClass<AC_OutBin>,
    MakeClass<AC_OutputSelection>,
    MakeWordFirstChoiceAskingOnce<AC_Res>,
    AC_DashedLineCycle,
    AC_UseFormName2,
    // Constraint rules.
    CSR_OUTBINtoOUTPAPER,
    CSR_OUTPAPERtoOUTPUTSELECTION,
    CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_OUTBIN_MAILBOXtoPAPERTYPE,
    CSR_SADDLESTICHtoPAPERTYPE,
    CSR_COVERTYPEtoSTAPLEPOSITION,
    CSR_OUTBIN_MAILBOXtoSTAPLEPOSITION,
    CSR_FOLDINGtoOUTBIN_MAILBOX,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_ROMVERSIONtoPARAMETERTYPE,
    CSR_ROMVERSIONtoPRINTTYPE,
    CSR_DUPLEXtoOUTPAPER,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_FORMNAME1toFORMNAME2,
    // Device options.
    DEVAC_ROMVERSION,
    MakeClass<DEVAC_MailBox>,
    MakeClass<DEVAC_MailBoxBinN>,
    DEVCSR_JobOwnerName,
    DEVCSR_JobOwnerNameUser,
    DEVCSR_MAILBOXtoOPTION_BOOKLET_TRAY,
};
static_assert(std::size(kMembers) == 5 + 16 + 3 + 3);

// The fax drivers' resolution has no 1200 dpi and answers 600 for "Auto".
constexpr MemberSpec kFaxMembers[] = {
    dorvel::AC_AdjustColorBalance,
    frelsk::kRes,
    MakeFaxDestination<dorvel::AC_FaxToNAISEN>,
    MakeFaxDestination<dorvel::AC_FaxToGAISEN>,
    MakeFaxDestination<dorvel::AC_FaxToNumber>,
    CSR_OUTPAPERtoPAPERTYPE_FAX,
};
static_assert(std::size(kFaxMembers) == 6);

bool Word(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }
// The mailbox bin 1 to 10 that a word "MailBoxN" names, or 0.
int MailboxOfWord(const char* value) {
  for (int n = 1; n <= 10; ++n)
    if (Word(value, ("MailBox" + std::to_string(n)).c_str())) return n;
  return 0;
}
// Mailbox bin n is named, the mailbox sorter is fitted and the bin can be used.
bool SorterBin(const CAttrSet* set, int n) {
  return n > 0 && Is(set, 772, 1) && Is(set, static_cast<DWORD>(812 + n), 1);
}
// The same with finisher 3.
bool UsableMailbox(const CAttrSet* set, int n) { return n > 0 && Is(set, 807, 3) && SorterBin(set, n); }

// Driver value -> interface code.
constexpr const auto& kDashedLine = record_maps::kDashedLineCycle;
constexpr ValueMapEntry kJbaType[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
constexpr const auto& kPasswordLengths = record_maps::kPasswordLength;

constexpr RecordField kStatusFields[] = {{1090, 4114, 0, kDashedLine}};
constexpr StatusSpec kStatus{kStatusFields};
constexpr size_t kSecondFormNameAt = 888;
constexpr int kSecondFormNameSize = 9;

constexpr auto kDeviceReads = [] {
  std::array<RecordField, 5 + 10> f{};
  size_t at = 0;
  for (const RecordField& r : {RecordField{954, 1107, 0, kOnOff}, RecordField{956, 1108, 0, kJbaType},
                               RecordField{278, 772, 0, kOnOff}, RecordField{958, 811},
                               RecordField{960, 812, 0, kJbaType}})
    f[at++] = r;
  for (DWORD k = 0; k < 10; ++k) f[at++] = RecordField{962 + 2 * k, 813 + k, 0, kOnOff};
  return f;
}();
constexpr size_t kFaxCleared[] = {278, 962, 964, 966, 968, 970, 972, 974, 976, 978, 980};
constexpr StatusSpec kDevice{kDeviceReads};
constexpr StatusSpec kFaxDevice{kDeviceReads, {}, kFaxCleared};

constexpr DeviceField kAfterBooklet[] = {
    {"sMailBoxSorter", 278, 772, kOnOff},
    {"sDefaultJBAType", 956, 1108, kJbaType},
    {"sMinLengthPassword", 958, 811, kPasswordLengths},
    {"sCustomizeUserPrompt", 960, 812, kJbaType},
    {"sOutBinCapsMailN[0]", 962, 813, kOnOff},
    {"sOutBinCapsMailN[1]", 964, 814, kOnOff},
    {"sOutBinCapsMailN[2]", 966, 815, kOnOff},
    {"sOutBinCapsMailN[3]", 968, 816, kOnOff},
    {"sOutBinCapsMailN[4]", 970, 817, kOnOff},
    {"sOutBinCapsMailN[5]", 972, 818, kOnOff},
    {"sOutBinCapsMailN[6]", 974, 819, kOnOff},
    {"sOutBinCapsMailN[7]", 976, 820, kOnOff},
    {"sOutBinCapsMailN[8]", 978, 821, kOnOff},
    {"sOutBinCapsMailN[9]", 980, 822, kOnOff},
    {"sEnableJBA", 954, 1107, kOnOff},
};
constexpr DeviceGeneration kGeneration{kFirstSeriesMemory, kLaterSecondSeriesMemory, kCopySource, {}, kAfterBooklet};

}  // namespace

int AC_OutBin::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 444};
  if (keywordId != 1001 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg bin, Arg destination) {
    const Arg v[] = {bin, destination};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  // Each step asks the finisher kind again.
  if (Is(set, 807, 1) && Word(value, "Finisher")) return write(12, kAnyValue);
  if (Is(set, 807, 3)) {
    if (Word(value, "MainTray")) return write(23, kAnyValue);
    if (Word(value, "Finisher")) return write(12, kAnyValue);
    if (Is(set, 794, 1)) {
      if (Word(value, "BookletTray")) return write(21, kAnyValue);
      if (Is(set, 772, 1))
        if (const int n = MailboxOfWord(value); n > 0 && Is(set, static_cast<DWORD>(812 + n), 1))
          return write(n + 1, n + 2);
    }
  }
  if (!Is(set, 807, 3) && Word(value, "MainTray")) return write(1, kAnyValue);
  if (Is(set, 780, 1) && Word(value, "SideJun")) return write(15, 2);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  if (const int n = MailboxOfWord(value); UsableMailbox(set, n)) {
    const Arg v[] = {n + 2, n + 1};
    return set ? AssignAttributeValues(&local, v) : 1;
  }
  return ConvertWord(keywordId, value, set, local);
}

bool MailboxBin(CMemberLists&, CAttrSet& set) {
  const LONG bin = GetAttrInt(&set, 266);
  return bin >= 2 && bin <= 11;
}

bool MailboxDestination(CMemberLists&, CAttrSet& set) {
  const LONG destination = GetAttrInt(&set, 444);
  return destination >= 3 && destination <= 12;
}

int MailboxBinGroup(CMemberLists&, CAttrSet& set) {
  const LONG bin = GetAttrInt(&set, 266);
  return bin >= 2 && bin <= 11 ? static_cast<int>(bin - 2) : -1;
}

int MailboxDestinationGroup(CMemberLists&, CAttrSet& set) {
  const LONG destination = GetAttrInt(&set, 444);
  return destination >= 3 && destination <= 12 ? static_cast<int>(destination - 3) : -1;
}

void PunchFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const bool mailbox = MailboxDestination(owner, set);
  const int mask = mailbox ? CallFact<&CQvDdmPontiskPL2::LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX>(owner, set, nullptr)
                           : CallFact<&CQvDdmFrelskPL2_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION>(owner, set, nullptr);
  if (flags.size() < 3) return;
  flags[0] = mask & 1;
  flags[1] = (mask >> 1) & 1;
  flags[2] = mailbox ? 0 : 1;
}

int BookletWithinLimit(CMemberLists&, CAttrSet& set, int* result) {
  const LONG limit = GetAttrInt(&set, 1062), booklets = GetAttrInt(&set, 323);
  const bool saddleBooklet = GetAttrInt(&set, 4112) == 2;
  const bool booklet = GetAttrInt(&set, 321) == 2;
  *result = !(saddleBooklet && booklet) || booklets <= limit ? A : P;
  return 1;
}

bool PostcardModel(CMemberLists&, CAttrSet& set) { return AttrValueIn(&set, 1041, kFormModels); }

int SecondFormName(CMemberLists& owner, CAttrSet& set, int* result) {
  *result = A;
  if (!PostcardModel(owner, set)) return 1;
  // The form making and second form name must be there.
  if (GetAttrType(&set, 339) == 0 || GetAttrType(&set, 4115) == 0)
    *result = P;
  else if (GetAttrStringLength(&set, 340) <= 0 && GetAttrInt(&set, 339) == 1)
    *result = P;
  return 1;
}

// No mailbox sorter (772), then the two targets, then a mailbox bin selected (444 is 3 to 12).
int DEVAC_MailBox::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (GetAttrInt(set, 772) != 0) return 1;
  value_tests::Targets targets(set, kTargets);
  if (!targets) return 1;
  const LONG destination = GetAttrInt(set, 444);
  if (destination >= 3 && destination <= 12) targets.Write({0, 23});
  return 1;
}

// The two targets, then for n = 1 to 10: bin n not usable (812 + n is 0) while it is selected (444 is n + 2).
int DEVAC_MailBoxBinN::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  value_tests::Targets targets(set, kTargets);
  if (!targets) return 1;
  for (LONG n = 1; n <= 10; ++n)
    if (GetAttrInt(set, static_cast<DWORD>(812 + n)) == 0 && GetAttrInt(set, 444) == n + 2) {
      targets.Write({0, 23});
      break;
    }
  return 1;
}

}  // namespace pontisk::pl2

using namespace pontisk::pl2;

CQvDdmPontiskPL2::CQvDdmPontiskPL2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmPontiskPL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmPontiskPL2::CreateIgnoreIDTable();
}

CQvDdmPontiskPL2::~CQvDdmPontiskPL2() = default;

CQvDdmPontiskPL2FAX::CQvDdmPontiskPL2FAX(DWORD logFlags, const char* printerName, const char* driverName,
                                         LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                         LONG defaultMargin)
    : CQvDdmPontiskPL2(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kFaxMembers);
  CQvDdmPontiskPL2::CreateIgnoreIDTable();
}

void CQvDdmPontiskPL2::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmPontiskPL2::LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                             int, int, int) {
  return EvaluateFact(std::move(scratch), set, kMailboxPunch);
}

int CQvDdmPontiskPL2::GetStatus(PrintStatus* status) {
  auto base = [this](PrintStatus* s) {
    CQvDdmPontisk_a::GetStatus(s);
    // The second form name only on the models of item 1041's list.
    int model = 0;
    if (GetData(&model, 1041) && model >= 842 && model <= 847)
      ReadRecordText(*this, reinterpret_cast<BYTE*>(s), kSecondFormNameAt, kSecondFormNameSize, 4115);
    return 1;
  };
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmPontiskPL2::GetStatus()", base, kStatus);
}

int CQvDdmPontiskPL2::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmPontiskPL2::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmPontiskPL::GetDeviceInfo(d); },
                        kind_ == kKindFax ? kFaxDevice : kDevice);
}

int CQvDdmPontiskPL2::SetDeviceInfo(DeviceInfo* info) {
  return pontisk::DeviceUpdate(*this, info, u"CQvDdmPontiskPL2::SetDeviceInfo()", kGeneration);
}
