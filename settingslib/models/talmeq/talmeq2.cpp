// CQvDdmTalmeq2: registrations, members, user forms, paper margins, the ignore-ID table and the device record
// by model.
#include "settingslib/models/talmeq/talmeq2.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/talmeq_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/talmeq/talmeq2_print.h"
#include "settingslib/models/talmeq/talmeq_records.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/rules/model_kit.h"

namespace talmeq::two {

namespace {

// The two registrations differ in the driver name and in 1504 against 1505. GetDeviceInfo and
// SetDeviceInfo compare modelId_ with these two numbers, so another model registered here without
// a branch there gets kOtherDevice and kOtherUpdate.
const RegisterModel<CQvDdmTalmeq2> kRegistration{catalogue::Talmeq2DriverName(), kKindPrinter, 1034, 1504,
                                                 catalogue::kTalmeq2MinVersion, 46,
                                                 catalogue::kTalmeqFamilyVersionEnd};
const RegisterModel<CQvDdmTalmeq2> kDuplexlessRegistration{catalogue::Talmeq2DuplexlessDriverName(), kKindPrinter,
                                                           1034, 1505, catalogue::kTalmeq2MinVersion, 46,
                                                           catalogue::kTalmeqFamilyVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeClass<AC_PaperSize>,
    AC_PaperSize2,
    AC_PaperSize3,
    AC_OutPaperSize,
    talmeq::AC_PaperTypeForAPS,
    // Constraint rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_PAPERSIZEtoSEPARATOR_SHEET,
};
// Five converters and eight rules. If one fell out of the list, the inherited member of that name
// would stay in force, so the count is checked when compiling.
static_assert(std::size(kMembers) == 13);

// Form limits {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {980, 12000, 750, 2970};
constexpr LONG kFormInch[4] = {386, 4724, 295, 1169};

// The model with the duplex unit built in and an optional hard disk, and the one with an optional duplex unit.
constexpr LONG kBuiltInDuplexModel = 1504;
constexpr LONG kDuplexlessModel = 1505;

// ---- device record, read over the later Talmeq printer's

inline constexpr RecordTextField kUrlText[] = {{1759, 257, 9487}};
// The unit is built in, so its two words take the constant 1 and are not read from item 775 as on
// the other model.
inline constexpr FixedWord kDuplexPresent[] = {{270, 1}, {272, 1}};
// Word 290 comes from the hard-disk item 771, since the disk is optional on this model.
inline constexpr RecordField kBuiltInDuplexFields[] = {{290, 771, 0, kOnOff}, {1002, 9488, 0, kOnOff}};
// Here word 270 follows item 775, because the duplex unit is the optional part. Item 771 has no
// row, as this model has no hard disk.
inline constexpr RecordField kDuplexlessFields[] = {{270, 775, 0, kOnOff}, {1002, 9488, 0, kOnOff}};
inline constexpr RecordField kBrowserFields[] = {{1002, 9488, 0, kOnOff}};
inline constexpr size_t kNoHardDisk[] = {290};
inline constexpr StatusSpec kBuiltInDuplexDevice{kBuiltInDuplexFields, kUrlText, {}, {}, kDuplexPresent};
inline constexpr StatusSpec kDuplexlessDevice{kDuplexlessFields, kUrlText, kNoHardDisk};
inline constexpr StatusSpec kOtherDevice{kBrowserFields, kUrlText};

// ---- device record, applied

// The options of the model, the web-browser option and its URL, then the RAM disk and the family's options
// from the tray module on.
inline constexpr DeviceField kBrowserOption[] = {{"sLaunchWebBrowser", 1002, 9488, kOnOff}};
inline constexpr DeviceField kHardDiskOption[] = {{"sHardDisk", 290, 771, kOnOff}};
// Two words of the record, 270 and 272, stand for the one item 775.
inline constexpr DeviceField kDuplexOptions[] = {{"sDuplexUnit", 270, 775, kOnOff}, {"sDuplex", 272, 775, kOnOff}};
inline constexpr auto kBuiltInDuplexOptions = words::Rows(kHardDiskOption, kBrowserOption);
inline constexpr auto kDuplexlessOptions = words::Rows(kDuplexOptions, kBrowserOption);
// Offset 1759, size 257 and item 9487 match kUrlText, so the URL is applied from the same place it
// is read into.
inline constexpr DeviceText kUrl[] = {{1759, 257, 9487, 256}};
// The family's options are picked by position: entry 1 here, and from entry 4 on below. Entries 0,
// 2 and 3 are left out, and the model's own options take the first step instead.
inline constexpr std::span<const DeviceField> kRamDiskOption = std::span<const DeviceField>(kOptions).subspan(1, 1);
inline constexpr std::span<const DeviceField> kFromTrayModule = std::span<const DeviceField>(kOptions).subspan(4);
// The picks above are bare indexes. These checks stop the build if a row inserted into kOptions
// moves another option to either position.
static_assert(std::string_view(kRamDiskOption.front().name) == "sRAMDisk");
static_assert(std::string_view(kFromTrayModule.front().name) == "sTrayModuleSelect");
// The three update lists differ only in their first step. A change to one of the later three steps
// has to be made in each list.
constexpr DeviceSpec kBuiltInDuplexUpdate[] = {
    {kBuiltInDuplexOptions, kUrl},
    {kRamDiskOption},
    {kFromTrayModule},
    {kSettings, kTexts, kPasswords, MemorySizeStep},
};
constexpr DeviceSpec kDuplexlessUpdate[] = {
    {kDuplexlessOptions, kUrl},
    {kRamDiskOption},
    {kFromTrayModule},
    {kSettings, kTexts, kPasswords, MemorySizeStep},
};
constexpr DeviceSpec kOtherUpdate[] = {
    {kBrowserOption, kUrl},
    {kRamDiskOption},
    {kFromTrayModule},
    {kSettings, kTexts, kPasswords, MemorySizeStep},
};

}  // namespace
}  // namespace talmeq::two

using namespace talmeq;

CQvDdmTalmeq2::CQvDdmTalmeq2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTalmeqPL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructors have already run, so the inherited members are in place to be replaced
  // by those of the same name.
  AddMembers(*this, two::kMembers);
  // Virtual calls in a constructor do not reach a class derived from this one; the qualified name
  // makes that plain. A derived class has to build its own table.
  CQvDdmTalmeq2::CreateIgnoreIDTable();
}

CQvDdmTalmeq2::~CQvDdmTalmeq2() = default;

void CQvDdmTalmeq2::CreateIgnoreIDTable() {
  // Sleep(0) offers the rest of the time slice to another ready thread and sets no waiting time.
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // The assignment replaces the whole table, so entries set by a base constructor do not remain.
  ignoreTable_ = {19, -1};
}

// The arguments are unnamed because none is used, and the result is 0 in every case. Being
// initialised decides only whether that result is traced.
int CQvDdmTalmeq2::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmTalmeq2::SetForm()", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

// Both limit tables are passed because the unit is known only at the call. A length of 1300 mm,
// 13000 in tenths, lies beyond the greatest length of 12000.
int CQvDdmTalmeq2::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmTalmeq2::SetForm_HJVer6()", two::kFormMm,
                              two::kFormInch, length, width, name, unit, sharing);
}

int CQvDdmTalmeq2::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kShortPapers, kMarginsUpTo500);
}

// The parent's reading is handed over as a callback, and its return value is dropped. The call in
// it must stay qualified: a plain GetDeviceInfo(d) would come back to this override and recurse.
// Model 1505 selects kDuplexlessDevice, and a number other than 1504 or 1505 selects kOtherDevice.
int CQvDdmTalmeq2::GetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTalmeq2::GetDeviceInfo()",
                        [this](DeviceInfo* d) { CQvDdmTalmeqPL::GetDeviceInfo(d); },
                        model == two::kBuiltInDuplexModel ? two::kBuiltInDuplexDevice
                        : model == two::kDuplexlessModel  ? two::kDuplexlessDevice
                                                          : two::kOtherDevice);
}

// Unlike GetDeviceInfo, this passes no call to the parent's version. The chosen list therefore has
// to carry the family's options and settings as well as the model's own.
int CQvDdmTalmeq2::SetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTalmeq2::SetDeviceInfo()",
                           model == two::kBuiltInDuplexModel ? std::span<const DeviceSpec>(two::kBuiltInDuplexUpdate)
                           : model == two::kDuplexlessModel  ? std::span<const DeviceSpec>(two::kDuplexlessUpdate)
                                                             : std::span<const DeviceSpec>(two::kOtherUpdate));
}
