// CQvDdmSorquin5: registrations, members, the rule decisions and device options it draws anew, the status and
// device records and the ignore-ID table; the rest is CQvDdmSorquin4's.
#include "settingslib/models/sorquin/sorquin5.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/sorquin/sorquin4_records.h"
#include "settingslib/models/sorquin/sorquin5_print.h"
#include "settingslib/models/sorquin/sorquin5_rules.h"
#include "settingslib/rules/model_kit.h"

namespace sorquin5 {

namespace {

bool OneOf(LONG v, std::initializer_list<LONG> values) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

}  // namespace

// Turns the finisher type into a group index: 16 gives 0 and 4 gives 1. Any other value, including
// 0 for no finisher, gives -1, so a caller must check the sign before using the result as an
// index.
int FinisherKindGroup(CMemberLists&, CAttrSet& set) {
  const LONG kind = GetAttrInt(&set, 807);
  return kind == 16 ? 0 : kind == 4 ? 1 : -1;
}

// Answers 1 and fills the result only when the output bin (266) is 1, 24 or 23. On 0 the result is
// left untouched, so it must not be read then.
int MainTrayOutput(CMemberLists&, CAttrSet& set, int* result) {
  if (!OneOf(GetAttrInt(&set, 266), {1, 24, 23})) return 0;
  *result = A;
  return 1;
}

namespace {

// Stands for "leave this target as it is" in a row of values to be written.
constexpr LONG kAny = kAnyValue;
// Tests a single value by wrapping it in a list closed by kListEnd, the form AttrValueIn takes.
bool Is(const CAttrSet* set, DWORD id, LONG value) {
  const LONG values[] = {value, kListEnd};
  return AttrValueIn(set, id, values);
}

}  // namespace

// Matches the word without regard to case, and hands whatever it does not accept to the base
// converter. With the booklet tray (794) at 1, "FoldingFolioMulti" writes 5 to 4097 and 1 to 4112
// and leaves the staple (326) alone; with 794 at 0 the same word goes to the base.
int AC_Folding::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  // The order is that of the arguments of write below: folding, variant, staple.
  static constexpr DWORD kTargets[] = {4097, 4112, 326};
  static constexpr struct {
    const char* word;
    // Two words share folding 5, so only the variant tells them apart: 1 for "FoldingFolioMulti",
    // 2 for "FoldingSaddleStich".
    LONG folding, variant;
    DWORD tray;
  } kFolds[] = {{"FoldingFolio", 4, 0, 794},    {"FoldingFolioMulti", 5, 1, 794}, {"FoldingSaddleStich", 5, 2, 794},
                {"Folding3Outside", 2, 0, 793}, {"Folding3Inside", 3, 0, 793}};
  if (keywordId != 1172 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // With a set, every target is looked up once, before the value is looked at; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  // Without a set there is nothing to write to, and an accepted word just answers 1.
  auto write = [&](Arg folding, Arg variant, Arg staple) {
    const Arg v[] = {folding, variant, staple};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  // The old fold is read while the arguments are built, before write overwrites 4097. A fold of 5
  // therefore clears the staple as well, while a fold of 4 leaves it.
  if (lstrcmpiA(value, "FoldingNone") == 0) return write(0, 0, Is(set, 4097, 5) ? Arg(0) : Arg(kAny));
  // Each tray once, in its own step, before its words.
  for (DWORD tray : {794u, 793u}) {
    if (!Is(set, tray, 1)) continue;
    for (const auto& f : kFolds)
      if (f.tray == tray && lstrcmpiA(value, f.word) == 0) return write(f.folding, f.variant, kAny);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

// Brings print settings into line with the finisher fitted. Keyword and value are ignored, and the
// answer is 1 on every path, even when there is no set or a target cannot be gathered, in which
// case nothing is changed.
int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  // The writes below address these targets by position, so 0 is 266 and 12 is 4116. Add new ids at
  // the end, or renumber every write.
  static constexpr DWORD kTargets[] = {266, 444, 326, 344, 4112, 4097, 331, 1058, 445, 407, 408, 409, 4116, 447};
  if (!set) return 1;
  CAttrSet local(false);
  if (!GatherTargets(set, kTargets, local)) return 1;
  // Takes pairs of target position and new value; positions not named get kAny and keep their
  // value.
  auto write = [&](std::initializer_list<std::pair<size_t, Arg>> changes) {
    Arg values[std::size(kTargets)];
    std::fill(std::begin(values), std::end(values), Arg(kAny));
    for (const auto& [at, v] : changes) values[at] = v;
    AssignAttributeValues(&local, values);
  };
  // The finisher's steps in turn, each asking it once: without one, then the kind 16, then the kind 4.
  if (Is(set, 807, 0)) {
    write({{0, 1}});
    // Positions 1 to 5, 7 and 8: with no finisher, 444, the staple, 344, both folding items, the
    // punch unit and the number of holes all go to 0.
    write({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {7, 0}, {8, 0}});
    // 331 is cleared only if 770 is 0 too.
    if (Is(set, 770, 0)) write({{6, 0}});
  } else if (Is(set, 807, 16)) {
    if (Is(set, 1058, 3)) write({{3, 0}, {7, 0}, {8, 0}});
    if (OneOf(GetAttrInt(set, 326), {2827, 2313, 3084, 2570})) write({{2, 0}});
  } else {
    // Each change on its own: the position (three holes only), the unit, the number of holes.
    if (Is(set, 807, 4) && Is(set, 1058, 4)) {
      // Must come before the last write of this block, which sets 445 to 0 and would make this
      // test fail.
      if (Is(set, 445, 2)) write({{3, 0}});
      write({{7, 2}});
      write({{8, 0}});
    }
    // Finisher 4 leaves here, as does any type other than 0 and 16, so a "TrayT1" choice (264)
    // survives.
    return 1;
  }
  // "TrayT1" and the index tabs are the finisher of type 4's.
  if (Is(set, 407, 264)) write({{9, 1}});
  // The cover and sheet trays fall back from 264 to tray 1, whereas the separator tray (4116)
  // falls back to 0.
  if (Is(set, 408, 264)) write({{10, 1}});
  if (Is(set, 409, 264)) write({{11, 1}});
  if (Is(set, 4116, 264)) write({{12, 0}});
  if (Is(set, 447, 1)) write({{13, 0}});
  return 1;
}

// Drops a number of holes that the punch unit (1058) rules out. Unit 2 clears 445 if it is 2, unit
// 4 clears it if it is 1, and unit 3 sets it to 2. With any other unit both 445 and 344 become 0.
int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445, 344};
  CAttrSet local(false);
  if (!GatherTargets(set, kTargets, local)) return 1;
  // The starting 0 for 445 survives only in the last branch; the others replace it.
  Arg values[] = {0, kAny};
  if (Is(set, 1058, 2))
    values[0] = Is(set, 445, 2) ? Arg(0) : Arg(kAny);
  else if (Is(set, 1058, 4))
    values[0] = Is(set, 445, 1) ? Arg(0) : Arg(kAny);
  else if (Is(set, 1058, 3))
    values[0] = 2;
  else
    values[1] = 0;
  // Units 2 and 4 keep a number of holes they offer: nothing to write.
  if (values[0].i != kAny || values[1].i != kAny) AssignAttributeValues(&local, values);
  return 1;
}

namespace {

// The six models differ only in their driver name and model id.
const auto kRegistrations = [] {
  // The array owns the registration objects, which therefore live until the program ends.
  std::array<std::unique_ptr<RegisterModel<CQvDdmSorquin5>>, catalogue::kSorquinGenerationNames> r;
  for (int n = 0; n < catalogue::kSorquinGenerationNames; ++n)
    r[n] = std::make_unique<RegisterModel<CQvDdmSorquin5>>(
        catalogue::Sorquin5DriverName(n), kKindPrinter, 1028, catalogue::Sorquin5ModelId(n),
        catalogue::kSorquin5MinVersion, 46, catalogue::kSorquinGenerationVersionEnd);
  return r;
}();

// In construction order, after the CQvDdmSorquin4 part; a member replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeWordFirstChoiceAskingOnce<AC_SPL_SetDefault>,
    MakeChoice<AC_OutBin>,
    MakeChoice<AC_OffsetCatch>,
    MakeClass<AC_Staple>,
    AC_SPL_SetColorMode,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeChoice<AC_OutputSelection>,
    MakeChoice<AC_NumOfPunchHoles>,
    MakeClass<AC_Folding>,
    AC_SeparatorSheet,
    AC_PreviewDevice,
    // Rules: output bins, staples, booklets and separator sheets.
    CSR_PAPERSIZEtoOUTBIN,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_4STAPLEtoMIXSIZEPRINT,
    CSR_PAPERTYPEtoBOOKLETFINISHING,
    CSR_COVERtoPAPERTYPEtoBOOKLETFINISHING,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_COLLATEtoSEPARATORSHEET,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_OUTBINtoBOOKLETFINISHING,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLEto3PUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_FINISHERtoMIXSTAPLE,
    CSR_COLORMODEtoICMMODE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    // Device-option converters.
    MakeClass<DEVAC_Finisher>,
    DEVAC_EXIT2TRAY,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    // Device-option rules.
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
    DEVCSR_FINISHERtoBOOKLETTRAY,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_OFFSETTRAYtoFINISHER,
    DEVCSR_EXIT2toFINISHER,
};
// The four numbers are the sizes of the groups above, in order: print settings, rules,
// device-option converters and device-option rules. Adding or removing a member stops the build
// until its number is changed.
static_assert(std::size(kMembers) == 13 + 19 + 3 + 5);

// ---- the status record

using tembrol::kOnOff;
// Several trays share one record code, for example 2 and 261 both give 4, so the tray cannot be
// told back from the record.
constexpr ValueMapEntry kCoverTray[] = {
    {1, 0, 2, 0},   {3, 0, 3, 0},   {2, 0, 4, 0},    {257, 0, 5, 0}, {4, 0, 6, 0},   {11, 0, 8, 0},   {273, 0, 8, 0},
    {264, 0, 21, 0}, {274, 0, 8, 0}, {283, 0, 8, 0}, {261, 0, 4, 0}, {262, 0, 5, 0}, {268, 0, 18, 0},
};
// Separators have their own codes, so the cover table cannot serve here: 264 is 12 in this table
// but 21 for a cover.
constexpr ValueMapEntry kSeparatorTray[] = {
    {0, 0, 1, 0},   {1, 0, 2, 0},   {3, 0, 3, 0},    {2, 0, 4, 0},  {257, 0, 5, 0}, {4, 0, 6, 0},  {261, 0, 4, 0},
    {262, 0, 5, 0}, {11, 0, 9, 0},  {283, 0, 9, 0}, {264, 0, 12, 0}, {268, 0, 10, 0}, {274, 0, 9, 0},
};
// Each entry starts with the offset in the status record and the attribute id. The offsets are
// plain numbers, so a change to the record's layout must be carried over by hand.
constexpr RecordField kStatusFields[] = {
    {1192, 8277, 0, tembrol::kThreeWay}, {258, 407, 0, kCoverTray}, {260, 408, 0, kCoverTray},
    {262, 409, 0, kCoverTray},           {1112, 4116, 0, kSeparatorTray},
};
constexpr StatusSpec kStatus{kStatusFields};

// ---- the device record

constexpr ValueMapEntry kFinisher[] = {{0, 0, 2, 0}, {16, 0, 6, 0}, {4, 0, 4, 0}};
// Serves the device record and the option writes alike, so each number should stay unique in its
// column.
constexpr ValueMapEntry kPunchUnit[] = {{0, 0, 5, 0}, {2, 0, 1, 0}, {3, 0, 2, 0}, {4, 0, 6, 0}};
constexpr RecordField kDeviceFields[] = {
    {offsetof(DeviceInfo, sFinisherTray), 807, 0, kFinisher},
    {offsetof(DeviceInfo, sPanchHoleSetting), 1058, 0, kPunchUnit},
};
// Offset, size and attribute id. The fields adjoin: 2274 + 129 = 2403, 2403 + 129 = 2532 and 2532
// + 65 = 2597.
constexpr RecordTextField kDeviceTexts[] = {
    {2403, 129, 1064}, {2274, 129, 1065}, {2532, 65, 1117}, {2597, 65, 1118}, {2662, 65, 1119},
};
constexpr StatusSpec kDevice{kDeviceFields, kDeviceTexts, {}, {}, sorquin4::kPresentOptions};

// The Sorquin4 options with the finisher types and punch units of this generation.
constexpr auto kOptionWrites = [] {
  std::array<DeviceField, std::size(sorquin4::kOptionWrites)> f{};
  for (size_t i = 0; i < f.size(); ++i) {
    f[i] = sorquin4::kOptionWrites[i];
    // Only the value table is swapped; the rest of the entry stays as Sorquin4 has it.
    if (f[i].id == 807) f[i].table = kFinisher;
    if (f[i].id == 1058) f[i].table = kPunchUnit;
  }
  return f;
}();
// The last number is one below the field size of 65, leaving room for the terminator.
constexpr DeviceText kAccountTexts[] = {{2532, 65, 1117, 64}, {2597, 65, 1118, 64}, {2662, 65, 1119, 64}};
constexpr auto kTexts = words::Rows(vantoro::kTexts, kAccountTexts);
// The second and third pairs take plain texts of up to 128 characters.
constexpr DevicePassword kPasswords[] = {
    tembrol::kPasswords[0],
    {2016, 129, 2274, 129, 36867, 1065, 1052, 0, 128},
    {2145, 129, 2403, 129, 36866, 1064, 1056, 0, 128},
    tembrol::kPasswords[3],
    tembrol::kPasswords[4],
};
constexpr DeviceSpec kUpdate[] = {{kOptionWrites, kTexts, kPasswords}};

}  // namespace
}  // namespace sorquin5

using namespace sorquin5;

CQvDdmSorquin5::CQvDdmSorquin5(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmSorquin4(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  // Virtual calls made while a base constructor runs do not reach this class, so its own table has
  // to be built here.
  CQvDdmSorquin5::CreateIgnoreIDTable();
}

CQvDdmSorquin5::~CQvDdmSorquin5() = default;

// The lambda names the base class explicitly; a plain virtual call would come back to this method
// without end.
int CQvDdmSorquin5::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmSorquin5::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmSorquin4::GetStatus(s); }, kStatus);
}

int CQvDdmSorquin5::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmSorquin5::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmSorquin4::GetDeviceInfo(d); }, kDevice);
}

// Unlike the two getters, this passes no base call, so kUpdate has to carry the Sorquin4 options
// as well as the changed ones.
int CQvDdmSorquin5::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmSorquin5::SetDeviceInfo()", kUpdate);
}

void CQvDdmSorquin5::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // The assignment replaces whatever table the base constructor left, rather than adding to it.
  ignoreTable_ = {19, -1};
}

// Ownership of the scratch rule passes on to EvaluateFact; the three numbers are not used.
int CQvDdmSorquin5::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  return EvaluateFact(std::move(scratch), set, kStaplePositionFact);
}
