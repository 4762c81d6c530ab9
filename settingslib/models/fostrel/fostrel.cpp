// CQvDdmFostrel_a: its members, its staple and punch words and the ignore-ID table; the rest is
// CQvDdmDumarelPL_a's.
#include "settingslib/models/fostrel/fostrel.h"

#include <span>
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/fostrel/fostrel_print.h"
#include "settingslib/models/fostrel/fostrel_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace fostrel {

namespace {

// Turns the words of four print settings (saddle stapler, folding, staple, punch) into attribute
// values, and lists the members the constructor adds to the inherited ones. The four Convert
// methods share one path: another keyword or a null value goes to the base converter,
// GatherTargets looks up the attributes, the word and its gates are checked, and one
// AssignAttributeValues call writes the row. A row's values stand in the order of that method's
// kTargets. The stapler, folding and staple words overlap on 320, 326, 4097 and 4112, so their
// codes must agree across methods.
inline constexpr LONG kTurningPageCounts[] = {2, 8, 32, kListEnd};
inline constexpr LONG kAnyFinisherKinds[] = {2, 3, kListEnd};
inline constexpr ConvGate kAnyFinisher{807, kAnyFinisherKinds};
inline constexpr ConvGate kPunchingFinisher{807, dumarel::kThree};

inline constexpr LONG kFive[] = {5, kListEnd};

// Case is ignored, so "yes" matches "Yes". The converters turn a null value away before they
// compare words.
bool Is(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }

}  // namespace

// A word that is unknown, or whose gate fails, is left to the base converter. With a null set, an
// accepted word returns 1 and writes nothing.
int AC_UseSaddleStapler::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4112, 320, 326, 4097};
  if (keywordId != 1165 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg finishing, Arg choice, Arg pair, Arg folding) {
    const Arg v[] = {finishing, choice, pair, folding};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (Is(value, "No")) {
    // The old 4112 decides, so it is read before the write. From 2, the staple and fold values go
    // to 0 with it; from 0 they get kAnyValue, since 4097 may hold the 4 of FoldingFolio, which
    // also writes 4112 as 0.
    const Arg rest = AttrValueIn(set, 4112, kZero) ? Arg(kAnyValue) : Arg(0);
    return write(0, rest, rest, rest);
  }
  const bool yes = Is(value, "Yes");
  if (!yes && !Is(value, "Fold")) return CAttrConverter::Convert(keywordId, value, set);
  // Both words need the booklet tray gate. "Fold" also needs foldGate_, but a null foldGate_ adds
  // no condition.
  if (!GateHolds(set, kBookletTray) || (!yes && foldGate_ && !GateHolds(set, *foldGate_)))
    return CAttrConverter::Convert(keywordId, value, set);
  // "Yes" gives the same four values as the staple word SaddleStich; "Fold" keeps the 5 in 4097
  // but has no staple.
  return yes ? write(2, 11, 0x0808, 5) : write(1, 0, 0, 5);
}

int AC_Folding::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4097, 4112, 320, 326};
  if (keywordId != 1172 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  // One staple argument fills both 320 and 326, so the position and its code change together.
  auto write = [&](Arg folding, Arg finishing, Arg staple) {
    const Arg v[] = {folding, finishing, staple, staple};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  // Only a fold of 5, the one the saddle stapler rows use, takes the staple down to 0 with it.
  // Coming from 4, the staple values get kAnyValue.
  if (Is(value, "FoldingNone")) return write(0, 0, AttrValueIn(set, 4097, kFive) ? Arg(0) : Arg(kAnyValue));
  const bool multi = Is(value, "FoldingFolioMulti");
  if (!multi && !Is(value, "FoldingFolio")) return CAttrConverter::Convert(keywordId, value, set);
  if (!GateHolds(set, kBookletTray) || (multi && multiGate_ && !GateHolds(set, *multiGate_)))
    return CAttrConverter::Convert(keywordId, value, set);
  if (!multi) return write(4, 0, kAnyValue);
  // With 320 at 0 this gives 4097 = 5 and 4112 = 1, as "Fold" does. With 320 at 11, 4112 gets
  // kAnyValue, so the 2 of a saddle stitch is not replaced by 1.
  return write(5, AttrValueIn(set, 320, kZero) ? Arg(1) : Arg(kAnyValue), kAnyValue);
}

// True for a saddle stitch (320 = 11) or when 4097 does not hold 0, so a fold without staples
// counts too.
bool BookletFinishing(const CAttrSet* set) {
  static constexpr LONG kSaddle[] = {11, kListEnd};
  return AttrValueIn(set, 320, kSaddle) || !AttrValueIn(set, 4097, kZero);
}

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {320, 326, 342, 7, 4097, 4112};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  if (Is(value, "None")) {
    // Leaving a saddle stitch must also end its fold, so 4097 and 4112 go to 0 when 320 was 11.
    // After a corner or side staple they get X. A null set is tested first, before the attribute
    // is read.
    const Arg clearsFold = set && GetAttrInt(set, 320) == 11 ? Arg(0) : Arg(X);
    const Arg values[] = {0, 0, 0, X, clearsFold, clearsFold};
    return set ? AssignAttributeValues(&local, values) : 1;
  }
  // The position words with a finisher: a plain word takes the row of the pages per sheet and the sheet's
  // orientation, read in that order; a suffixed one the pages and its own orientation; the mixed sizes one code.
  if (GateHolds(set, kAnyFinisher))
    for (const dumarel::SheetPosition& p : dumarel::kStaplePositions) {
      if (p.position == 0) continue;
      const std::string word = p.word;
      LONG orientation = 0;
      if (Is(value, p.word))
        orientation = 0;
      else if (p.suffixed && Is(value, (word + "LAND").c_str()))
        orientation = words::kLandscape;
      else if (p.suffixed && Is(value, (word + "PORT").c_str()))
        orientation = words::kPortrait;
      else
        continue;
      bool across = false;
      if (!p.mixed) {
        const bool turning = AttrValueIn(set, 295, kTurningPageCounts);
        // The two conditions cancel out: 2 pages per sheet on a portrait sheet gives across, 2
        // pages on a landscape sheet gives upright, and 1 page on a landscape sheet gives across
        // again.
        across = turning != ((orientation ? orientation : GetAttrInt(set, 7)) == words::kLandscape);
      }
      const Arg values[] = {p.position, across ? p.across : p.upright, p.mixed,
                            orientation ? Arg(orientation) : Arg(X), X, X};
      return set ? AssignAttributeValues(&local, values) : 1;
    }
  // Stands outside the finisher gate above, because this word depends on the booklet tray gate
  // alone.
  if (Is(value, "SaddleStich")) {
    if (!GateHolds(set, kBookletTray)) return CAttrConverter::Convert(keywordId, value, set);
    const Arg values[] = {11, 0x0808, 0, X, 5, 2};
    return set ? AssignAttributeValues(&local, values) : 1;
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {341, 344, 343, 7};
  struct Position {
    const char* word;
    LONG number, upright, across;
  };
  // In hex each code repeats one digit: 771 is 0x0303 and 514 is 0x0202. The across code of one
  // edge is the upright code of another, so Left across (514) equals Bottom upright. Keep that
  // pairing when a row changes.
  static constexpr Position kPositions[] = {
      {"Left", 1, 771, 514}, {"Upper", 2, 257, 771}, {"Right", 3, 1028, 257}, {"Bottom", 4, 514, 1028}};
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  if (Is(value, "None")) {
    const Arg values[] = {0, 0, 0, X};
    return set ? AssignAttributeValues(&local, values) : 1;
  }
  // Checked after "None", so punching can be switched off without a punching finisher.
  if (!GateHolds(set, kPunchingFinisher)) return CAttrConverter::Convert(keywordId, value, set);
  if (Is(value, "MixSize")) {
    const Arg values[] = {5, 0x0606, 1, X};
    return set ? AssignAttributeValues(&local, values) : 1;
  }
  for (const Position& p : kPositions) {
    const std::string word = p.word;
    LONG orientation = 0;
    if (Is(value, p.word))
      orientation = 0;
    else if (p.number != 4 && Is(value, (word + "LAND").c_str()))
      orientation = words::kLandscape;
    else if (p.number != 4 && Is(value, (word + "PORT").c_str()))
      orientation = words::kPortrait;
    else
      continue;
    // A plain word follows the sheet's orientation; a suffixed one keeps the code of the upright sheet. The
    // pages per sheet are read once a word is found.
    const bool turning = AttrValueIn(set, 295, kTurningPageCounts);
    // Unlike the staple words, a suffix does not count as a turn here. With 2 pages per sheet
    // LeftLAND gives 514, with 1 page 771; plain Left on a landscape sheet gives 771 and 514.
    const bool across = orientation ? turning : (GetAttrInt(set, 7) == words::kLandscape) != turning;
    const Arg values[] = {p.number, across ? p.across : p.upright, 0, orientation ? Arg(orientation) : Arg(X)};
    return set ? AssignAttributeValues(&local, values) : 1;
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

namespace {
// In construction order; most replace an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeWordFirstChoice<AC_SPL_SetDefault>,
    MakeConditionFirstChoice<AC_PaperSize>,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    AC_PosterDivision,
    MakeClass<AC_UseSaddleStapler>,
    MakeClass<AC_Folding>,
    MakeClass<AC_Staple>,
    MakeClass<AC_Punch>,
    MakeClass<AC_OutputSelection>,
    AC_SwitchDuplexInJob,
    AC_AdjustColorBalance,
    // Rules on paper, trays and finishing.
    CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE,
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OHPPRINTtoPAPERSIZE,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_OUTBINtoPAPERSIZE,
    CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    CSR_INPUTBINtoFINISHINGFOLD,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    // Rules on folding, the saddle stapler and covers.
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_FOLDINGtoINPUTBIN,
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_PUNCHtoFOLDING,
    CSR_PAPERTYPEtoFOLDING,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_COVERTYPEtoBOOKLETPARTITION,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_OUTPAPERtoFOLDING,
    // Device options.
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_Finisher>,
};
// Adding or dropping an entry stops the build until this count is changed with it.
static_assert(std::size(kMembers) == 41);

}  // namespace
}  // namespace fostrel

using namespace fostrel;

// The base constructor has filled the member lists by now, so the entries here can replace
// inherited ones. The qualified call binds to this class's table whatever the derived type.
CQvDdmFostrel_a::CQvDdmFostrel_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmDumarelPL_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmFostrel_a::CreateIgnoreIDTable();
}

CQvDdmFostrel_a::~CQvDdmFostrel_a() = default;

void CQvDdmFostrel_a::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assigns the whole table instead of appending, so the repeated calls from derived constructors
  // leave the same two entries.
  ignoreTable_ = {19, -1};
}
