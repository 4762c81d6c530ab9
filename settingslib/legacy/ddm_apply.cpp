// The pending RTN settings of a module-served driver written into its data-manager module: each changed
// setting checked against the current values of the settings it depends on, converted and written item by item,
// then the header and footer and the module's device mode back into the handle.
#include <cstring>
#include <span>
#include <string>

#include "platform/spool/devmode.h"
#include "platform/text/text.h"
#include "platform/win/memory.h"
#include "platform/win/module.h"
#include "platform/text/codepage.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/code_pairs.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/old_printers.h"
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/rtn/rtn_covers.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/zgb/zgb_checks.h"

namespace {

using namespace rtnbits;

// CheckOutputSelectionRtn reports these by number alone: 4852 goes with output selection 2 and
// 4853 with selections 4 to 13. A number changed here must change there as well.
constexpr plat::StringResource kOutputSelectionMessages[] = {
    {4852, u"指定された出力ｻｲｽﾞでは、この排出方法を設定できません。"},
    {4853, u"指定された出力ｻｲｽﾞでは、この排出先を設定できません。"},
};
// Nothing reads this constant. It exists so that its initialiser registers the table during static
// initialisation, before any check in this module can report one of the numbers.
[[maybe_unused]] const bool kOutputSelectionMessagesRegistered =
    plat::RegisterStringTable(&kOutputSelectionMessages, kOutputSelectionMessages);

using legacy_codes::From0;
using legacy_codes::kOneTwo;
using legacy_codes::kOnOff;
using Pair = legacy_codes::CodePair;
using Table = legacy_codes::CodeTable;

// The result and the value are kept apart because 0 is a valid driver value: in kOnOff, code 2
// gives 0. On a miss the function returns false and leaves *out as the caller set it, which
// callers with a preset fallback rely on.
bool Forward(Table t, int code, LONG* out) {
  for (const Pair& p : t)
    if (p.code == code) {
      *out = p.value;
      return true;
    }
  return false;
}
// The reverse lookup, where the first pair with the value wins. A value without a pair gives 0,
// which the callers treat as "no code". In kModuleSource and kSource2 the value 264 is listed with
// code 0, so it reads the same as an unlisted value.
int Backward(Table t, LONG value) {
  for (const Pair& p : t)
    if (p.value == value) return p.code;
  return 0;
}

// Paper code <-> module paper value (PaperSize; OutPaper adds 1 <-> 267).
constexpr Pair kPaper[] = {
    {2, 8},    {3, 12},   {4, 9},    {5, 13},   {6, 11},   {7, 43},   {8, 261},  {9, 1},    {10, 14},  {11, 5},
    {12, 3},   {13, 259}, {14, 6},   {15, 260}, {16, 257}, {17, 258}, {18, 262}, {19, 263}, {20, 264}, {21, 265},
    {22, 266}, {23, 70},  {24, 88},  {25, 20},  {26, 37},  {27, 28},  {28, 27},  {29, 73},  {32, 31},  {33, 271},
    {34, 272}, {36, 69},  {37, 268}, {38, 287}, {39, 288}, {40, 289}, {41, 290}, {42, 291}, {43, 270}, {44, 66},
    {45, 274}, {46, 269}, {47, 7},   {48, 292}, {49, 293}, {50, 294}, {51, 295}, {52, 296}, {53, 297}, {54, 298},
    {55, 299}, {56, 300}, {57, 301}, {58, 45},  {59, 276},
};
// Output paper has one code more than the paper size: 1, which CheckOutputSelectionRtn takes as
// "same as the paper size". It is kept out of kPaper so that a paper size of 1 is still rejected
// as unknown.
constexpr Pair kOutPaperExtra[] = {{1, 267}};

bool OutPaperForward(int code, LONG* out) { return Forward(kOutPaperExtra, code, out) || Forward(kPaper, code, out); }
int OutPaperBackward(LONG v) {
  const int c = Backward(kOutPaperExtra, v);
  return c ? c : Backward(kPaper, v);
}

// For writing item 265 only. The reading table below differs in one pair: code 22 is written as
// 264 here, while 264 is read back as 0.
constexpr Pair kSource[] = {{1, 7},    {2, 1},    {3, 3},    {4, 2},   {5, 257}, {6, 4},    {13, 261}, {14, 262},
                            {7, 260},  {8, 11},   {19, 265}, {20, 266}, {21, 267}, {22, 264}, {17, 258}};
// Module value -> code (pairs read as {code, value}).
constexpr Pair kModuleSource[] = {{1, 7},   {2, 1},    {3, 3},    {4, 2},    {5, 257}, {6, 4},   {13, 261},
                                  {14, 262}, {7, 260}, {8, 11},   {19, 265}, {20, 266}, {21, 267}, {0, 264},
                                  {17, 258}};
// Codes 23 and 24 are only markers. When item 13 holds 263 or 15, BuildCurrent gets one of them
// and then takes the source from item 265 instead, so neither code reaches the checks as a paper
// source.
constexpr Pair kDefaultSourceExtra[] = {{23, 263}, {24, 15}};
// A second coding of item 265, used for the driver source alone. It differs from kModuleSource in
// four values: 4 gives 12 instead of 6, and 265, 266 and 267 give 9, 10 and 11 instead of 19, 20
// and 21.
constexpr Pair kSource2[] = {{1, 7},   {2, 1},    {3, 3},   {4, 2},   {5, 257}, {12, 4},  {13, 261}, {14, 262},
                             {7, 260}, {8, 11},   {9, 265}, {10, 266}, {11, 267}, {0, 264}, {17, 258}};

// Several codes share a value here: 12 and 19 both write 12, and 13 and 23 both write 15. That is
// harmless going forward but ambiguous going back, so reading uses kModuleBin, which has one code
// per value: 12 reads as 12 and 15 as 13.
constexpr Pair kBin[] = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},   {8, 8},
                         {9, 9},   {10, 10}, {11, 11}, {12, 12}, {19, 12}, {20, 13}, {31, 14}, {13, 15},
                         {23, 15}, {27, 17}, {21, 18}, {18, 19}, {28, 20}, {29, 21}, {30, 22}};
constexpr Pair kModuleBin[] = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},
                               {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12}, {20, 13}, {31, 14},
                               {13, 15}, {27, 17}, {21, 18}, {18, 19}, {28, 20}, {29, 21}, {30, 22}};

// Used in both directions, so each value must stay unique or reading back would return the first
// match. Code 27 has no pair, so storing it ends in the unknown-parameter warning.
constexpr Pair kPaperTypeValues[] = {
    {1, 0},   {2, 1},   {3, 7},   {4, 2},   {5, 8},   {6, 3},   {7, 5},   {8, 6},   {9, 4},   {10, 9},
    {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 15}, {17, 16}, {18, 17}, {19, 22}, {20, 20},
    {21, 27}, {22, 24}, {23, 25}, {24, 18}, {25, 19}, {26, 26}, {28, 29}, {29, 30}, {30, 21}, {31, 23},
    {32, 48}, {33, 49}, {34, 50}, {35, 51}, {36, 52}, {37, 53},
};

// What the checks and rules read: stored codes of changed settings, else the module's values as codes.
struct Current {
  // The structure passed to the check functions. Its form path and form names are pointers into
  // the strings at the end of Current, so Current must stay in place and those strings must stay
  // unchanged while the checks run.
  RtnEffective e;
  // mixedOrientation comes from module item 328 alone; the others follow the usual rule of stored
  // code first, module value second. A 0 means that the module's value has no code.
  int mixedOrientation = 0, driverSource = 0, iccProfileImage = 0, profileType = 0;
  int outputSelection = 0, folding = 0;
  // Entries 10 to 19 are filled for driver class 8 only and stay 0 for the other classes.
  WORD shortEdges[20] = {}, longEdges[20] = {};
  std::string formPath, formName, overlayFormName;
};

// One object serves one run: BuildCurrent takes a snapshot of all settings, Write checks and
// writes the changed ones, and Run finishes with the header, footer and device mode. The const
// methods still write to the module; const covers only the members of this object.
class Apply {
 public:
  Apply(DdmDllBinding* b, LegacyPrinterHandle* h, LegacySettings& s, int model)
      : b_(b), h_(h), s_(s), model_(model), L_(h->logFlags), class_(GetRtnDriverClass()) {}

  int Run();

 private:
  DdmDllBinding* b_;
  LegacyPrinterHandle* h_;
  // A reference to the caller's pending settings, not a copy. Write may set the output selection
  // in it, and Run clears it after a refused check, so both effects are visible to the caller.
  LegacySettings& s_;
  const int model_;
  const DWORD L_;
  const int class_;
  Current c_;

  bool Changed(ChangeBit bit) const { return HasChange(s_, bit); }
  LONG Get(WORD id) const { return DdmGetValueCell(b_, id); }
  // An item number that KindOf doesn't know gives 0 without touching the module. For the rest, the
  // value is first brought into the form of the item's kind. The result is 1 or 0, so calls can be
  // chained with && and stop at the first failure.
  int Set(WORD id, LONG v) const {
    const int kind = ddmitems::KindOf(id);
    return kind >= 0 && DdmSetValueRaw(b_, id, ddmitems::Prepare(kind, v));
  }
  int SetText(WORD id, const char* text) const {
    return DdmSetStringRaw(b_, id, text, ddmitems::StringSize(id));
  }
  // A stored code without a conversion: the keyword's warning, last error 87.
  int Unknown(const char16_t* keyword) const {
    // Always returns 0 so that a caller can report and leave in one statement. It doesn't set
    // `refused`: after an unknown code Run fails but leaves the pending settings alone, while a
    // refused check clears them.
    std::u16string text = std::u16string(keyword) + u":Unknown Parameter";
    ReportWarningText(L_, text, u"ApplyRtnSettingsDdm");
    SetLibraryLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Item := the code through the table.
  int Map(WORD id, int code, Table t, const char16_t* keyword) const {
    LONG v = 0;
    if (!Forward(t, code, &v)) return Unknown(keyword);
    return Set(id, v);
  }
  // The lookup comes first, so an unknown code writes neither item. If the second write fails,
  // however, the first one has already reached the module.
  int MapTwo(WORD id1, WORD id2, int code, Table t, const char16_t* keyword) const {
    LONG v = 0;
    if (!Forward(t, code, &v)) return Unknown(keyword);
    return Set(id1, v) && Set(id2, v);
  }
  // Both limits are allowed: with 0 and 23, hour 23 passes and 24 gives the warning. The code is
  // written as it is.
  int Range(WORD id, int code, int low, int high, const char16_t* keyword) const {
    if (code < low || code > high) return Unknown(keyword);
    return Set(id, code);
  }
  // The page rotation from the current orientation, the module's mixed-page orientation and the stored size.
  int Rotation() const {
    // For example, orientation 1 with mixed-page orientation 2 and paper 4 or 5 gives 1, and
    // orientation 2 with mixed-page orientation 1 and paper 2 or 3 gives 2. Any other combination
    // gives 0. The result is the value for item 437.
    const int o = c_.e.orientation, m = c_.mixedOrientation, p = s_.paperSize;
    if (o == 1 && m == 2 && (p == 4 || p == 5)) return 1;
    if (o == 2 && m == 1 && (p == 2 || p == 3)) return 2;
    return 0;
  }
  // Staple codes 10 and 11 and punch code 6 are the ones that need item 437 set from Rotation().
  // The effective codes are used, so a staple already set in the module counts even when only the
  // paper size has changed.
  bool StapleRotates() const { return c_.e.staple == 10 || c_.e.staple == 11 || c_.e.punch == 6; }

  void BuildCurrent();
  int Write(int* refused);
  int WriteColourBalance();
  int WriteObjectAdjustment();
  int WriteOutputSelection();
  int WriteHeaderFooter() const;
  int CheckOutputSelection() const;
};

// Must run before Write: it reads the module while its items still hold their earlier values, and
// the checks compare against this snapshot. Codes of changed settings are taken as stored, even
// before their own check has run, so settings changed together are judged by their new values.
void Apply::BuildCurrent() {
  RtnEffective& e = c_.e;
  // The module is read through a callable so that no item is fetched for a changed setting; the
  // stored code then wins without a lookup.
  auto pick = [&](ChangeBit bit, int16_t stored, auto fromModule) -> int {
    return Changed(bit) ? stored : fromModule();
  };
  // Module paper values are turned into codes by system type: 1 uses a map that also takes the
  // printer name, 3 uses a fixed one. Any other type gives 0, no known paper.
  e.paperSize = pick(kPaperSize, s_.paperSize, [&] {
    const LONG v = Get(8);
    switch (GetOSType()) {
      case 1: return NT40MapOutPaperCode2Rtn(h_->printerName, static_cast<int>(v));
      case 3: return W95MapOutPaperCode2Rtn(static_cast<int>(v));
      default: return 0;
    }
  });
  // An item value of 0 is read as code 1, the same paper as the document. Without this it would
  // turn into 0, which CheckOutputSelectionRtn would take for a paper of its own.
  e.outPaper = pick(kOutPaper, s_.outPaper, [&] {
    const LONG v = Get(262);
    return v == 0 ? 1 : OutPaperBackward(v);
  });
  e.outBin = pick(kOutBin, s_.outBin, [&] { return Backward(kModuleBin, Get(266)); });
  // The source according to item 13. With 263 there the first lookup gives marker 23, so item 265
  // decides: a 7 in it gives code 1. With 1 in item 13 the answer is code 2 directly.
  auto fromDefaultSource = [&] {
    const LONG d = Get(13);
    int code = Backward(kDefaultSourceExtra, d);
    if (!code) code = Backward(kModuleSource, d);
    if (code == 23 || code == 24) code = Backward(kModuleSource, Get(265));
    return code;
  };
  // Code 17 and its module value 258 don't name a tray themselves, so they are resolved through
  // item 13. A stored code other than 17 is taken directly, and so is an unchanged item 265 that
  // isn't 258.
  if (Changed(kPaperSource) && s_.paperSource != 17) {
    e.paperSource = s_.paperSource;
  } else if (!Changed(kPaperSource) && Get(265) != 258) {
    e.paperSource = Backward(kModuleSource, Get(265));
  } else {
    e.paperSource = fromDefaultSource();
  }
  // Unlike paperSource, this keeps a stored 17 unresolved, for checks that must tell it from the
  // tray it leads to.
  e.paperSourceKeepApl = Changed(kPaperSource) ? s_.paperSource : e.paperSource;
  e.offsetCatch = pick(kOffsetCatch, s_.offsetCatch, [&] {
    return Backward(From0(4), Get(331));
  });
  e.bindingMargin = pick(kBindingMargin, s_.bindingMargin, [&] {
    static constexpr Pair t[] = {{1, 0}, {6, 1}, {7, 2}, {5, 3}, {3, 4}, {4, 5}, {2, 6}, {9, 7}, {8, 8}};
    return Backward(t, Get(267));
  });
  // Values 0 and 3 both read as code 3, while Write turns code 3 into 0 only.
  e.colorMode = pick(kColorMode, s_.colorMode, [&] {
    static constexpr Pair t[] = {{3, 0}, {2, 1}, {1, 2}, {3, 3}};
    return Backward(t, Get(270));
  });
  e.printMode = pick(kPrintMode, s_.printMode, [&] {
    static constexpr Pair t[] = {{2, 1}, {1, 8}, {6, 257}, {3, 264}, {5, 776}, {4, 1032}};
    return Backward(t, Get(271));
  });
  e.adjustQuality = pick(kAdjustQuality, s_.adjustQuality, [&] {
    static constexpr Pair t[] = {{1, 2}, {3, 1}, {2, 3}, {4, 4}};
    return Backward(t, Get(293));
  });
  e.ohpInsertSheet = pick(kOhpInsertSheet, s_.ohpInsertSheet, [&] { return static_cast<int>(Get(481)); });
  e.ohpInsertSheetBin = pick(kOhpInsertSheetBin, s_.ohpInsertSheetBin, [&] {
    static constexpr Pair t[] = {{2, 1}, {4, 2}, {3, 3}, {11, 4}, {6, 7}, {10, 11}, {5, 257}, {9, 259}, {7, 261},
                                 {8, 262}};
    return Backward(t, Get(389));
  });
  e.collate = pick(kCollate, s_.collate, [&] { return Get(18) == 1 ? 1 : 2; });
  e.duplex = pick(kDuplex, s_.duplex, [&] {
    static constexpr Pair t[] = {{1, 1}, {3, 2}, {2, 3}};
    return Backward(t, Get(16));
  });
  {
    // Items 13 and 265 are combined here in another coding than for paperSource. With 15 or 263 in
    // item 13 the answer comes from item 265 through kSource2, so a 4 there gives 12; a 4 in item
    // 13 itself gives 6.
    const LONG d = Get(13);
    static constexpr Pair t[] = {{2, 1},   {4, 2},   {3, 3},   {6, 4},   {1, 7},   {8, 11},  {5, 257},
                                 {7, 260}, {13, 261}, {14, 262}, {22, 264}, {19, 265}, {20, 266}, {21, 267}};
    c_.driverSource = (d == 15 || d == 263) ? Backward(kSource2, Get(265)) : Backward(t, d);
    e.deviceSource = c_.driverSource;
  }
  // One code stands for two items, mode 295 and value 264. Mode 2 with value 1 gives code 2, mode
  // 4 with value 3 gives 4, and mode 8 with value 3 gives 20. A pair outside the tested ranges
  // gives 0.
  const int nup = pick(kNup, s_.nupCode, [&] {
    const LONG mode = Get(295), value = Get(264);
    if (mode == 1) return 1;
    if (mode == 2 && (value == 1 || value == 2)) return static_cast<int>(value + 1);
    if (mode == 4 && value >= 3 && value <= 6) return static_cast<int>(value + 1);
    if (mode == 8 && value >= 3 && value <= 6) return static_cast<int>(value + 17);
    return 0;
  });
  e.nupIndex = MapVeldLayoutCode(static_cast<int16_t>(nup));
  // Only the low byte of item 388 takes part: a value of 0x0107 is looked up as 7 and gives code
  // 3. Without the mask, anything in the higher bits would make the lookup miss.
  e.paperType = pick(kPaperType, s_.paperType, [&] { return Backward(kPaperTypeValues, Get(388) & 0xFF); });
  e.posterDivision = pick(kPosterDivision, s_.posterDivision, [&] {
    static constexpr Pair t[] = {{1, 514}, {2, 771}, {3, 1028}};
    return Backward(t, Get(296));
  });
  e.orientation = pick(kOrientation, s_.orientation, [&] { return Backward(kOneTwo, Get(7)); });
  c_.mixedOrientation = Backward(kOneTwo, Get(328));
  e.autoScale = pick(kAutoScale, s_.autoScale, [&] { return Get(451) == 1 ? 1 : 2; });
  e.copies = pick(kCopies, s_.copies, [&] { return static_cast<int>(Get(12)); });
  c_.profileType = pick(kProfileType, s_.profileType, [&] { return Backward(From0(3), Get(286)); });
  c_.iccProfileImage = pick(kIccProfileImage, s_.iccProfileImage, [&] { return Get(473) == 1 ? 2 : 3; });
  e.pageComposeType = pick(kPageComposeType, s_.pageComposeType, [&] { return Backward(From0(3), Get(321)); });
  e.bookletMargin = pick(kBookletMargin, s_.bookletMargin, [&] { return Get(459) == 1 ? 1 : 2; });
  e.bookletDivision = pick(kBookletDivision, s_.bookletDivision, [&] { return Get(458) == 1 ? 1 : 2; });
  e.staple = pick(kStaple, s_.staple, [&] {
    static constexpr Pair t[] = {{1, 0}, {4, 1}, {2, 2}, {6, 3}, {3, 4}, {5, 5},
                                 {7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 10}};
    return Backward(t, Get(320));
  });
  e.punch = pick(kPunch, s_.punch, [&] {
    static constexpr Pair t[] = {{1, 0}, {2, 1}, {4, 2}, {3, 3}, {5, 4}, {6, 5}};
    return Backward(t, Get(341));
  });
  e.coverType = pick(kCoverType, s_.coverType, [&] { return Backward(From0(3), Get(332)); });
  e.coverBin = pick(kCoverBin, s_.coverBin, [&] {
    static constexpr Pair t[] = {{1, 1},   {3, 2},   {2, 3},   {7, 4},   {12, 7},  {11, 11},
                                 {4, 257}, {5, 261}, {6, 262}, {8, 265}, {9, 266}, {10, 267}};
    return Backward(t, Get(333));
  });
  e.formMake = pick(kFormMake, s_.formMake, [&] { return Get(339) == 1 ? 3 : 1; });
  e.printType = pick(kPrintType, s_.printType, [&] {
    static constexpr Pair t[] = {{2, 0}, {1, 1}, {3, 2}, {4, 3}, {5, 4}};
    return Backward(t, Get(334));
  });
  e.confNameType = pick(kConfidentialDocumentNameType, s_.confidentialDocumentNameType,
                        [&] { return Backward(From0(2), Get(335)); });
  // Each text into a buffer of its item's size: one that needs more is not read.
  auto readText = [&](WORD id, std::string* out) {
    // The buffer starts zeroed and the length is limited to 128, so the text ends even if the
    // module fills the whole buffer. A failed read leaves *out as it was, which is empty for these
    // callers.
    char text[129] = {};
    if (DdmGetStringRaw(b_, id, text, ddmitems::StringSize(id))) *out = std::string(text, strnlen(text, sizeof text - 1));
  };
  if (Changed(kFormPath)) {
    c_.formPath = s_.formPath;
  } else {
    readText(337, &c_.formPath);
  }
  // The stored form name stands for the name the form-make setting selects; the module gives the other.
  std::string name338, name340;
  readText(338, &name338);
  readText(340, &name340);
  // Depends on e.formMake being set above. With form make 3 the stored name replaces the text of
  // item 340, otherwise that of item 338, and the other name stays as read from the module.
  if (Changed(kFormName)) {
    if (e.formMake == 3) name340 = s_.formName;
    else name338 = s_.formName;
  }
  c_.formName = name338;
  c_.overlayFormName = name340;
  // Taken only after the last assignment to the three strings, because assigning to a std::string
  // can move its characters and leave an earlier c_str() pointer dangling.
  e.formPath = c_.formPath.c_str();
  e.formName = c_.formName.c_str();
  e.overlayFormName = c_.overlayFormName.c_str();
  auto yesNo = [&](ChangeBit bit, int16_t stored, WORD id) {
    return pick(bit, stored, [&] { return Backward(kOnOff, Get(id)); });
  };
  e.faceCover = yesNo(kFaceCover, s_.faceCover, 404);
  e.reverceCover = yesNo(kReverceCover, s_.reverceCover, 405);
  e.insertSheetCover = yesNo(kInsertSheetCover, s_.insertSheetCover, 406);
  static constexpr Pair kTrays[] = {{6, 4}, {18, 264}};
  e.faceCoverTray = pick(kFaceCoverTray, s_.faceCoverTray, [&] { return Backward(kTrays, Get(407)); });
  e.reverceCoverTray = pick(kReverceCoverTray, s_.reverceCoverTray, [&] { return Backward(kTrays, Get(408)); });
  e.insertSheetTray = pick(kInsertSheetTray, s_.insertSheetTray, [&] { return Backward(kTrays, Get(409)); });
  e.insertPaperManual = pick(kInsertPaperManual, s_.insertPaperManual, [&] { return OutPaperBackward(Get(410)); });
  e.insertPaperKind = pick(kInsertPaperKind, s_.insertPaperKind, [&] {
    static constexpr Pair t[] = {{1, 0}, {2, 1}, {4, 2}};
    return Backward(t, Get(414));
  });
  e.insertPaperManualDir = pick(kInsertPaperManualDir, s_.insertPaperManualDir,
                                [&] { return Backward(kOneTwo, Get(412)); });
  e.bookletPartition = pick(kBookletPartition, s_.bookletPartition, [&] { return Backward(From0(3), Get(446)); });
  c_.folding = pick(kFolding, s_.folding, [&] { return Backward(From0(5), Get(4097)); });
  // Item 444 counts from 0 and the codes from 1: 0 gives 1 and 12 gives 13. Anything outside 0 to
  // 12 gives 0.
  c_.outputSelection = pick(kOutputSelection, s_.outputSelection, [&] {
    const LONG v = Get(444);
    return v >= 0 && v <= 12 ? static_cast<int>(v + 1) : 0;
  });
  // The module counts user papers from 1 and the arrays from 0, hence the i - 1. For class 8,
  // papers 11 to 20 come from a second pair of items but keep their running number.
  for (int i = 1; i <= 10; ++i) {
    c_.shortEdges[i - 1] = static_cast<WORD>(DdmGetItemAt(b_, kDdmUserPaperFirst, i));
    c_.longEdges[i - 1] = static_cast<WORD>(DdmGetItemAt(b_, kDdmUserPaperSecond, i));
  }
  if (class_ == 8)
    for (int i = 11; i <= 20; ++i) {
      c_.shortEdges[i - 1] = static_cast<WORD>(DdmGetItemAt(b_, kDdmUserPaperFirst2, i));
      c_.longEdges[i - 1] = static_cast<WORD>(DdmGetItemAt(b_, kDdmUserPaperSecond2, i));
    }
  e.sizes = {c_.shortEdges, c_.longEdges};
  e.flags = ReadDdmOptionBits(b_);
  // The module's zoom switch as the Scale and Zoom rows leave it (Zoom is written after Scale).
  if (Changed(kZoom)) e.zoomOn = s_.zoom == 1 ? 1 : 0;
  else if (Changed(kScale)) e.zoomOn = s_.scale != 100 ? 1 : 0;
  else e.zoomOn = Get(449) == 1 ? 1 : 0;

  // A stored output selection decides the output tray too.
  if (Changed(kOutputSelection)) {
    // Anticipates in codes what WriteOutputSelection will later put into item 266 as a module
    // value, so that the checks before it already see the final tray. Code 31 stands for value 14,
    // 28 for 20, 29 for 21, 30 for 22 and 13 for 15. The two places must be changed together.
    const int os = s_.outputSelection;
    if (os == 1) {
      switch (c_.folding) {
        case 1:
          if (class_ == 8) e.outBin = e.offsetCatch == 1 ? 1 : 31;
          else if (!(e.staple == 1 && e.punch == 1)) e.outBin = 12;
          else if (e.outBin != 1 && e.outBin != 12) e.outBin = 1;
          break;
        case 2: e.outBin = 12; break;
        case 3:
        case 4: e.outBin = 28; break;
        case 5: e.outBin = 29; break;
        default: break;
      }
    } else if (os == 2) {
      e.outBin = 12;
    } else if (os == 3) {
      e.outBin = class_ == 8 ? 30 : 13;
    } else if (os >= 4 && os <= 13) {
      // Selections 4 to 13 are the trays 2 to 11.
      e.outBin = os - 2;
    }
  }
}

// The papers that cannot leave by the chosen output selection, by model.
int Apply::CheckOutputSelection() const {
  return CheckOutputSelectionRtn(h_, &s_, c_.e.paperSize, c_.e.outPaper, c_.outputSelection, c_.e.flags, model_,
                                 L_);
}

int Apply::WriteColourBalance() {
  // In each group entry 0 stands for all objects together and entries 1 to 3 for single ones. The
  // loop order matters when several are changed: items 482, 272 and 273 are shared by all twelve
  // settings, so the last changed one decides what they hold.
  const ChangeBit* groups[] = {kLightness, kChroma, kContrast};
  const int16_t* values[] = {s_.lightness, s_.chroma, s_.contrast};
  static constexpr LONG kObjectMask[] = {7, 1, 2, 4};
  for (int g = 0; g < 3; ++g)
    for (int k = 0; k < 4; ++k) {
      if (!Changed(groups[g][k])) continue;
      if (k == 0) {
        // Item 482 at 0 goes with mask 7, which is 1, 2 and 4 together. A single object sets 482
        // to 1, its index in 272 and its own bit in 273: entry 3 gives index 2 and mask 4.
        if (!Set(482, 0) || !Set(273, 7)) return 0;
      } else if (!Set(482, 1) || !Set(272, k - 1) || !Set(273, kObjectMask[k])) {
        return 0;
      }
      // The twelve values lie in consecutive items, four to a group: lightness in 274 to 277,
      // chroma in 278 to 281 and contrast in 282 to 285. Chroma entry 2, for instance, is 274 + 4
      // + 2 = 280.
      if (!Set(static_cast<WORD>(274 + 4 * g + k), values[g][k])) return 0;
    }
  if (Changed(kAdjustColorBalance) && !Set(483, s_.adjustColorBalance == 1 ? 1 : 0)) return 0;
  return 1;
}

int Apply::WriteObjectAdjustment() {
  const ChangeBit* groups[] = {kColorLow, kColorMid, kColorHigh};
  const int16_t* values[] = {s_.colorLow, s_.colorMid, s_.colorHigh};
  // Rows are low, mid and high; columns are the four entries of each group. The first column isn't
  // in sequence with the rest, so unlike the colour balance items these can't be computed from the
  // indices.
  static constexpr WORD kItems[3][4] = {{401, 392, 395, 398}, {402, 393, 396, 399}, {403, 394, 397, 400}};
  static constexpr int kShift[] = {3, 11, 19};
  for (int g = 0; g < 3; ++g)
    for (int k = 0; k < 4; ++k) {
      if (!Changed(groups[g][k])) continue;
      const int v = values[g][k];
      // The level is stored as one set bit, in a seven-bit range per row: bits 0 to 6, 8 to 14 and
      // 16 to 22. Level -3 in the low row gives 1, level 0 in the mid row 1 << 11 = 2048. The
      // range test also keeps the shift from going negative; a level outside it isn't written, but
      // items 483 and 391 still are.
      if (v >= -3 && v <= 3 && !Set(kItems[g][k], static_cast<LONG>(1u << (v + kShift[g])))) return 0;
      if (!Set(483, 1) || !Set(391, k)) return 0;
    }
  return 1;
}

int Apply::WriteOutputSelection() {
  const int os = s_.outputSelection;
  // Selection 1 leaves the tray to the folding setting, and for folding 1 to the offset, staple
  // and punch settings, all as effective codes. A folding code outside 1 to 5 leaves item 266
  // alone and counts as success.
  if (os == 1) {
    if (!Set(444, 0)) return 0;
    switch (c_.folding) {
      case 1:
        if (class_ == 8) return Set(266, c_.e.offsetCatch != 1 ? 14 : 1);
        if (!(c_.e.staple == 1 && c_.e.punch == 1)) return Set(266, 12);
        {
          // Read from the module rather than from the snapshot, since an output tray change may
          // have been written earlier in this run. Trays 1 and 12 are both acceptable without
          // staple and punch and are kept; any other becomes 1.
          const LONG now = Get(266);
          return now == 1 || now == 12 ? 1 : Set(266, 1);
        }
      case 2: return Set(266, 12);
      case 3:
      case 4: return Set(266, 20);
      case 5: return Set(266, 21);
      default: return 1;
    }
  }
  if (os == 2) return Set(444, 1) && Set(266, 12);
  if (os == 3) return Set(444, 2) && Set(266, class_ == 8 ? 22 : 15);
  // Selection 4 writes 3 to item 444 and tray 2 to item 266; selection 13 writes 12 and 11.
  if (os >= 4 && os <= 13) return Set(444, os - 1) && Set(266, os - 2);
  return Unknown(u"OutputSelection");
}

int Apply::WriteHeaderFooter() const {
  // No header and footer memory, or memory that can't be locked, counts as success: there is
  // nothing to write, and the run goes on to the device mode.
  if (!h_->headerFooterMemory) return 1;
  auto* hf = static_cast<const HeaderFooterInfo*>(GlobalLock(h_->headerFooterMemory));
  if (!hf) return 1;
  HeaderFooterInfo read{};
  // The values as they were first read go along when they are available, else a null pointer. The
  // result is kept in a variable so that the memory is unlocked on failure as well as on success.
  const int ok = WriteRtnHeaderFooterToModule(b_, hf, LegacyHeaderFooterAsRead(h_, &read) ? &read : nullptr);
  GlobalUnlock(h_->headerFooterMemory);
  return ok;
}

// One changed setting after the other; a refused check sets `refused`.
int Apply::Write(int* refused) {
  const RtnEffective& e = c_.e;
  const LegacyPrinterHandle* h = h_;
  const LegacySettings* s = &s_;
  const int m = model_;
  auto no = [&] {
    *refused = 1;
    return 0;
  };
// A macro because the return has to leave Write itself. Use it only for refusals by a check, since
// going through no() makes Run discard all pending settings.
#define CHECK(expr) \
  if (!(expr)) return no()

  if (Changed(kCopies)) {
    CHECK(CheckCopiesValueRtn(h, s, e, m, GetOSType()));
    if (!Set(12, s_.copies)) return 0;
  }
  if (Changed(kPaperSize)) {
    CHECK(CheckPaperSizeValueRtn(h, s, e, m));
    CHECK(CheckOutputSelection());
    // On system type 1 the printer's own paper list is asked first and 0 means that it has no
    // answer. The fixed table then decides, as it does on the other systems.
    LONG v = GetOSType() == 1 ? NT40GetPaperSizeNameRtn(h_->printerName, s_.paperSize) : 0;
    if (!v && !Forward(kPaper, s_.paperSize, &v)) return Unknown(u"PaperSize");
    if (!Set(8, v)) return 0;
    if (StapleRotates()) {
      if (!Set(437, Rotation())) return 0;
      // Gives the partner of the paper in the other feed direction: sizes 2 and 4 normally write 8
      // and 9 and here swap to 9 and 8, and sizes 3 and 5 swap 12 and 13. Other sizes leave item
      // 327 untouched.
      static constexpr Pair kRotated[] = {{2, 9}, {3, 13}, {4, 8}, {5, 12}};
      LONG r = 0;
      if (Forward(kRotated, s_.paperSize, &r) && !Set(327, r)) return 0;
    }
  }
  if (Changed(kOutPaper)) {
    CHECK(CheckOutPaperValueRtn(h, s, e, m));
    CHECK(CheckOutputSelection());
    LONG v = 0;
    if (!OutPaperForward(s_.outPaper, &v)) return Unknown(u"OutPaper");
    if (!Set(262, v)) return 0;
  }
  if (Changed(kScale)) {
    CHECK(CheckScaleValueRtn(h, s, e.pageComposeType));
    // Item 449 is also written by the zoom setting just below, which must stay second: scale 80
    // sets it to 1, and a zoom of 2 changed in the same run then sets it back to 0. BuildCurrent
    // works out zoomOn by the same priority.
    if (!Set(449, s_.scale != 100 ? 1 : 0) || !Set(263, s_.scale)) return 0;
  }
  if (Changed(kZoom) && !Set(449, s_.zoom == 1 ? 1 : 0)) return 0;
  if (Changed(kOrientation)) {
    CHECK(CheckOrientationValueRtn(h, s, e, m));
    if (!Set(7, s_.orientation)) return 0;
    if (StapleRotates() && !Set(437, Rotation())) return 0;
  }
  if (Changed(kOutBin)) {
    CHECK(CheckOutBinValueRtn(h, s, e, m));
    if (!Map(266, s_.outBin, kBin, u"OutBin")) return 0;
  }
  if (Changed(kPaperSource)) {
    CHECK(CheckPaperSourceValueRtn(h, s, e, m));
    if (!Map(265, s_.paperSource, kSource, u"PaperSource")) return 0;
  }
  if (Changed(kColorMode)) {
    CHECK(CheckColorModeValueRtn(h, s, e.printMode, e.adjustQuality, e.flags, m));
    static constexpr Pair t[] = {{1, 2}, {2, 1}, {3, 0}};
    if (!Map(270, s_.colorMode, t, u"ColorMode")) return 0;
  }
  if (Changed(kPrintMode)) {
    CHECK(CheckPrintModeValueRtn(h, s, e.colorMode, e.flags, m));
    static constexpr Pair t[] = {{1, 8}, {2, 1}, {3, 264}, {4, 1032}, {5, 776}, {6, 257}};
    if (!Map(271, s_.printMode, t, u"PrintMode")) return 0;
  }
  {
    // Runs on every pass, whatever has changed. Items 271 and 270 are read live, after the colour
    // and print mode blocks, so the new modes count: 257 with 1 (print mode 6, colour mode 2)
    // gives 0, everything else 1. It has to come before the two gray guarantee settings, which
    // write 494 and 495 with their own choice.
    const LONG guarantee = Get(271) == 257 && Get(270) == 1 ? 0 : 1;
    if (!Set(494, guarantee) || !Set(495, guarantee)) return 0;
  }
  if (Changed(kAdjustQuality)) {
    CHECK(CheckAdjustQualityValueRtn(h, s, e.colorMode, m));
    static constexpr Pair t[] = {{1, 2}, {2, 3}, {3, 1}, {4, 4}};
    if (!Map(293, s_.adjustQuality, t, u"AdjustQuality")) return 0;
  }
  if (Changed(kQualityType)) {
    CHECK(CheckQualityTypeValueRtn(h, s, e.colorMode, e.adjustQuality, m));
    static constexpr Pair t[] = {{1, 0}, {3, 4}, {5, 2}, {7, 3}, {8, 6}, {25, 9}};
    if (!Map(390, s_.qualityType, t, u"QualityType")) return 0;
  }
  if (Changed(kIntentType)) {
    CHECK(CheckIntentTypeValueRtn(h, s, e.adjustQuality, m));
    static constexpr Pair t[] = {{1, 1}, {2, 2}, {3, 3}};
    if (!Map(23, s_.intentType, t, u"IntentType")) return 0;
  }
  if (Changed(kRes)) {
    static constexpr Pair t[] = {{600, 3}, {300, 1}, {200, 2}};
    LONG v = 0;
    // A resolution without a pair isn't an error here. It writes 0 to item 443 and a default to
    // both axes: 300 for classes 6 and 7 in print mode 3, otherwise 600.
    if (Forward(t, s_.res, &v)) {
      if (!Set(443, v) || !Set(20, s_.res) || !Set(21, s_.res)) return 0;
    } else {
      const LONG dpi = (class_ == 6 || class_ == 7) && e.printMode == 3 ? 300 : 600;
      if (!Set(443, 0) || !Set(20, dpi) || !Set(21, dpi)) return 0;
    }
  }
  if (Changed(kNupOrientation)) {
    CHECK(CheckNupOrientationAllowedRtn(h, s, e.nupIndex));
    if (!Map(294, s_.nupOrientation, From0(3), u"NupOrientation")) return 0;
  }
  if (Changed(kMsiOrient)) {
    static constexpr Pair t[] = {{1, 2}, {2, 1}};
    if (!Map(438, s_.msiOrient, t, u"MsiOrient")) return 0;
  }
  // Item 437 has several writers. The staple, punch and mixed-page blocks further down may replace
  // the value stored here with Rotation() or, for staple and punch, with 0.
  if (Changed(kRotate) && !Map(437, s_.rotate, From0(4), u"Rotate")) return 0;
  if (Changed(kPosterDivision)) {
    CHECK(CheckPosterDivisionValueRtn(h, s, e));
    static constexpr Pair t[] = {{1, 514}, {2, 771}, {3, 1028}};
    if (!Map(296, s_.posterDivision, t, u"PosterDivision")) return 0;
  }
  if (Changed(kPosterTonbo)) {
    CHECK(CheckPosterTonboValueRtn(h, s, e));
    if (!Map(453, s_.posterTonbo, kOnOff, u"PosterTonbo")) return 0;
  }
  if (Changed(kBindingMargin)) {
    CHECK(CheckBindingMarginValueRtn(h, s, e, m));
    static constexpr Pair t[] = {{1, 0}, {2, 6}, {3, 4}, {4, 5}, {5, 3}, {6, 1}, {7, 2}, {8, 8}, {9, 7}};
    if (!Map(267, s_.bindingMargin, t, u"BindingMargin")) return 0;
  }
  if (Changed(kBindingWidthFront)) {
    CHECK(CheckBindingMarginPlaceAllowedZgb2(h, s, e.bindingMargin));
    if (!Set(268, s_.bindingWidthFront)) return 0;
  }
  if (Changed(kBindingWidthBack)) {
    CHECK(CheckBindingMarginPlaceAllowedRtn(h, s, e.bindingMargin, e.duplex));
    if (!Set(269, s_.bindingWidthBack)) return 0;
  }
  if (Changed(kAutoScale)) {
    CHECK(CheckAutoScaleValueRtn(h, s, e.bindingMargin));
    if (!Map(451, s_.autoScale, kOnOff, u"AutoScale")) return 0;
  }
  if (Changed(kOffsetCatch)) {
    CHECK(CheckOffsetCatchValueRtn(h, s, e, m));
    if (!Map(331, s_.offsetCatch, From0(4), u"OffsetCatch")) return 0;
  }
  if (Changed(kCollate)) {
    CHECK(CheckDepartmentSortValueRtn(h, s, e, m));
    if (!MapTwo(18, 450, s_.collate, kOnOff, u"DepartmentSort")) return 0;
  }
  if (Changed(kPaperType)) {
    CHECK(CheckPaperTypeValueRtn(h, s, e, m));
    if (!Map(388, s_.paperType, kPaperTypeValues, u"PaperType")) return 0;
  }
  if (Changed(kOhpInsertSheetBin)) {
    CHECK(CheckOHPInsertSheetBinValueRtn(h, s, e, m));
    static constexpr Pair t[] = {{2, 1}, {3, 3},   {4, 2},   {5, 257}, {6, 7},
                                 {7, 261}, {8, 262}, {9, 259}, {10, 11}, {11, 4}};
    LONG v = 0;
    // Bin 1 means no sheet: item 481 is switched off and the bin in item 389 stays as it was.
    // Every other code must have a pair, and it switches 481 on before writing the bin.
    if (s_.ohpInsertSheetBin == 1) {
      if (!Set(481, 0)) return 0;
    } else if (!Forward(t, s_.ohpInsertSheetBin, &v)) {
      return Unknown(u"OHPInsertSheetBin");
    } else if (!Set(481, 1) || !Set(389, v)) {
      return 0;
    }
  }
  if (Changed(kTtSubstitute)) {
    static constexpr Pair t292[] = {{1, 0}, {2, 1}, {3, 2}}, t17[] = {{1, 2}, {2, 1}, {3, 3}};
    LONG a = 0, b = 0;
    // Both lookups come before the first write, so an unknown code leaves items 292 and 17
    // unchanged together. Code 1 gives 0 and 2, code 2 gives 1 and 1, code 3 gives 2 and 3.
    if (!Forward(t292, s_.ttSubstitute, &a) || !Forward(t17, s_.ttSubstitute, &b)) return Unknown(u"TT-Substitute");
    if (!Set(292, a) || !Set(17, b)) return 0;
  }
  if (Changed(kVagueAuto)) {
    CHECK(CheckVagueAutoValueRtn(h, s, e.colorMode));
    if (!Map(457, s_.vagueAuto, kOnOff, u"VagueAuto")) return 0;
  }
  // The object adjustment has to follow the colour balance: both write item 483, and any changed
  // adjustment level must leave it at 1 even if the balance setting has just written 0.
  if (!WriteColourBalance() || !WriteObjectAdjustment()) return 0;
  if (Changed(kProfileType)) {
    CHECK(CheckProfileTypeValueRtn(h, s, e.colorMode, e.printMode, e.adjustQuality));
    if (!Map(286, s_.profileType, From0(3), u"ProfileType")) return 0;
  }
  if (Changed(kProfileWhitePoint)) {
    CHECK(CheckProfileWhitePointAllowedRtn(h, s, c_.profileType));
    if (!Map(287, s_.profileWhitePoint, From0(3), u"WhitePoint")) return 0;
  }
  if (Changed(kProfileGamma)) {
    CHECK(CheckProfileGammaAllowedRtn(h, s, c_.profileType));
    if (!Map(288, s_.profileGamma, From0(5), u"ProfileGamma")) return 0;
  }
  if (Changed(kIccProfileMonitorFile)) {
    CHECK(CheckICCProfileMonitorFileAllowedRtn(h, s, c_.profileType));
    if (!s_.iccProfileMonitorFile[0]) {
      if (!Set(471, 0)) return 0;
    } else {
      // The stored name is in the system's ANSI code page, so the word is converted to that page
      // before comparing. If it matches, item 471 is still set to 1 but item 289 gets an empty
      // name; an empty stored name instead turns 471 off and leaves 289 alone.
      const bool none = plat::ToCodePage(u"しない", GetACP()) == s_.iccProfileMonitorFile;
      if (!Set(471, 1) || !SetText(289, none ? "" : s_.iccProfileMonitorFile)) return 0;
    }
  }
  if (Changed(kIccProfileImage)) {
    CHECK(CheckICCProfileImageAllowedZgb2(h, s, c_.profileType));
    // Code 1 writes 0 to both items, code 2 writes 1 to both, and code 3 writes 1 to item 472 and
    // 0 to 473. A code without a pair writes nothing and passes without a warning.
    static constexpr Pair t[] = {{1, 0}, {2, 1}, {3, 1}}, t473[] = {{1, 0}, {2, 1}, {3, 0}};
    LONG a = 0, b = 0;
    if (Forward(t, s_.iccProfileImage, &a) && Forward(t473, s_.iccProfileImage, &b) &&
        (!Set(472, a) || !Set(473, b)))
      return 0;
  }
  if (Changed(kIccProfileImageFile)) {
    CHECK(CheckICCProfileImageFileAllowedZgb2(h, s, c_.profileType, c_.iccProfileImage));
    if (!SetText(290, s_.iccProfileImageFile)) return 0;
  }
  if (Changed(kTextGrayGuarantee)) {
    CHECK(CheckTextGrayGuaranteeValueRtn(h, s, e.colorMode));
    if (!MapTwo(474, 494, s_.textGrayGuarantee, kOnOff, u"TextGrayGuarantee")) return 0;
  }
  if (Changed(kTextSmoothing)) {
    CHECK(CheckTextSmoothingValueRtn(h, s, e.printMode));
    if (!Map(475, s_.textSmoothing, kOnOff, u"TextSmoothing")) return 0;
  }
  if (Changed(kTextColorToBlack)) {
    CHECK(CheckTextColorToBlackValueRtn(h, s, e.colorMode));
    if (!Map(476, s_.textColorToBlack, kOnOff, u"TextColorToBlack")) return 0;
  }
  if (Changed(kTextTrapping)) {
    CHECK(CheckTextTrappingValueRtn(h, s, e.colorMode, e.printMode));
    if (!Map(485, s_.textTrapping, kOnOff, u"TextTrapping")) return 0;
  }
  if (Changed(kGraphGrayGuarantee)) {
    CHECK(CheckGraphGrayGuaranteeValueRtn(h, s, e.colorMode));
    if (!MapTwo(477, 495, s_.graphGrayGuarantee, kOnOff, u"GraphGrayGuarantee")) return 0;
  }
  if (Changed(kGraphColorToBlack)) {
    CHECK(CheckGraphColorToBlackValueRtn(h, s, e.colorMode));
    if (!Map(479, s_.graphColorToBlack, kOnOff, u"GraphColorToBlack")) return 0;
  }
  if (Changed(kImageAutoAdjust)) {
    CHECK(CheckImageAutoAdjustValueRtn(h, s, e.colorMode, e.adjustQuality));
    static constexpr Pair t[] = {{1, 0}, {4, 3}, {5, 4}, {6, 5}, {7, 6}};
    if (!Map(291, s_.imageAutoAdjust, t, u"ImageAutoAdjust")) return 0;
  }
  if (Changed(kImageSmoothing)) {
    CHECK(CheckImageSmoothingValueRtn(h, s, e.printMode));
    if (!Map(484, s_.imageSmoothing, kOnOff, u"ImageSmoothing")) return 0;
  }
  if (Changed(kImageEnhancement)) {
    CHECK(CheckImageEnhancementValueRtn(h, s, e.printMode));
    if (!Map(487, s_.imageEnhancement, kOnOff, u"bImageEnhance")) return 0;
  }
  if (Changed(kTonerSave) && !Map(488, s_.tonerSave, kOnOff, u"TonerSave")) return 0;
  if (Changed(kUsuzumi)) {
    CHECK(CheckUsuzumiValueRtn(h, s, e.colorMode, e.printMode));
    if (!Map(486, s_.usuzumi, kOnOff, u"Usuzumi")) return 0;
  }
  if (Changed(kNup)) {
    CHECK(CheckFitToOutPaperValueRtn(h, s, e, m));
    const int n = s_.nupCode;
    // The starting -1 marks an unknown code, because 0 is a real value here, written for code 1.
    // Codes 20 to 31 form three groups of four: 25 gives value 3 + 5 % 4 = 4 and mode 8 << 1 = 16,
    // and 31 gives value 6 and mode 32.
    LONG value = -1, mode = 0;
    if (n == 1) value = 0, mode = 1;
    else if (n == 2 || n == 3) value = n - 1, mode = 2;
    else if (n >= 4 && n <= 7) value = n - 1, mode = 4;
    else if (n >= 20 && n <= 31) value = 3 + (n - 20) % 4, mode = 8 << ((n - 20) / 4);
    if (value < 0) return Unknown(u"FitToOutPaper");
    if (!Set(264, value) || !Set(295, mode)) return 0;
  }
  if (Changed(kDuplex)) {
    CHECK(CheckDuplexValueRtn(h, s, e, m));
    // Codes 2 and 3 change places: code 2 writes 3 and code 3 writes 2. The table in BuildCurrent
    // swaps them back.
    static constexpr Pair t[] = {{1, 1}, {2, 3}, {3, 2}};
    if (!Map(16, s_.duplex, t, u"Duplex")) return 0;
  }
  if (Changed(kDocumentMonitor) && !Map(489, s_.documentMonitor, kOnOff, u"DocumentMonitor")) return 0;
  if (Changed(kJobId) && !SetText(329, s_.jobId)) return 0;
  if (Changed(kPageComposeType)) {
    CHECK(CheckPageComposeTypeValueRtn(h, s, e));
    if (!Map(321, s_.pageComposeType, From0(3), u"PageComposeType")) return 0;
  }
  if (Changed(kBookletDirection)) {
    CHECK(CheckBookletDirectionAllowedZgb2(h, s, e.pageComposeType));
    if (!Map(322, s_.bookletDirection, From0(2), u"BookletDirection")) return 0;
  }
  if (Changed(kBookletDivision)) {
    CHECK(CheckBookletDivisionAllowedZgb2(h, s, e.pageComposeType));
    if (!Map(458, s_.bookletDivision, kOnOff, u"BookletDivision")) return 0;
  }
  if (Changed(kBookletNumber)) {
    CHECK(CheckBookletNumberValueRtn(h, s, e));
    if (!Set(323, s_.bookletNumber)) return 0;
  }
  if (Changed(kBookletMargin)) {
    CHECK(CheckBookletMarginAllowedZgb2(h, s, e.pageComposeType));
    if (!Map(459, s_.bookletMargin, kOnOff, u"BookletMargin")) return 0;
  }
  if (Changed(kBookletAutoScale)) {
    CHECK(CheckBookletAutoScaleAllowedRtn(h, s, e.pageComposeType, e.bookletMargin));
    if (!Map(460, s_.bookletAutoScale, kOnOff, u"BookletAutoScale")) return 0;
  }
  if (Changed(kBookletMarginValue)) {
    CHECK(CheckBookletMarginValueAllowedZgb2(h, s, e.pageComposeType, e.bookletMargin));
    if (!Set(324, s_.bookletMarginValue)) return 0;
  }
  if (Changed(kGraph0PathClose) && !Map(462, s_.graph0PathClose, kOnOff, u"Graph0PathClose")) return 0;
  if (Changed(kImageCompress) && !Map(330, s_.imageCompress, From0(3), u"ImageCompress")) return 0;
  if (Changed(kGraphThinLine) && !Map(461, s_.graphThinLine, kOnOff, u"GraphThinLine")) return 0;
  if (Changed(kStaple)) {
    CHECK(CheckStapleValueRtn(h, s, e, m));
    static constexpr Pair t[] = {{1, 0}, {2, 2}, {3, 4}, {4, 1}, {5, 5},   {6, 3},
                                 {7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 10}};
    const int code = s_.staple;
    // Read before item 320 is overwritten, because the old value is needed below: 9 or 10 (codes
    // 10 and 11) shows that the module had a rotating staple. Leaving it for another code with
    // punch 1 sets the rotation in item 437 back to 0.
    const LONG before = Get(320);
    LONG v = 0;
    if (!Forward(t, code, &v)) return Unknown(u"Staple");
    if (!Set(320, v)) return 0;
    if (code == 1 && e.punch != 5 && !Set(498, 0)) return 0;
    if ((code == 10 || code == 11) && !Set(498, 1)) return 0;
    if (code == 10 || code == 11) {
      if (!Set(437, Rotation())) return 0;
    } else if (e.punch == 1 && (before == 9 || before == 10) && !Set(437, 0)) {
      return 0;
    }
  }
  if (Changed(kPunch)) {
    CHECK(CheckPunchValueRtn(h, s, e, m));
    static constexpr Pair t[] = {{1, 0}, {2, 1}, {3, 3}, {4, 2}, {5, 4}, {6, 5}};
    const int code = s_.punch;
    // As with the staple, the old value must be read before the write: 5 is punch code 6, the
    // rotating one. When another code replaces it and the staple code is 1, item 437 goes back to
    // 0.
    const LONG before = Get(341);
    LONG v = 0;
    if (!Forward(t, code, &v)) return Unknown(u"Punch");
    if (!Set(341, v)) return 0;
    if (code == 1 && e.staple != 10 && e.staple != 11 && !Set(498, 0)) return 0;
    if (code == 6 && !Set(498, 1)) return 0;
    if (code == 6) {
      if (!Set(437, Rotation())) return 0;
    } else if (e.staple == 1 && before == 5 && !Set(437, 0)) {
      return 0;
    }
  }
  if (Changed(kMixPageOrientation)) {
    if (!Map(328, s_.mixPageOrientation, kOneTwo, u"MixPageOrientation") || !Set(437, Rotation())) return 0;
  }
  if (Changed(kGraphicDisposal)) {
    if (!Map(452, s_.graphicDisposal, From0(2), u"GraphicDisposal")) return 0;
  }
  if (Changed(kPrintType)) {
    char user[30] = {};
    ReadSecurityUserNameRtn(h_->printerName, user);
    CHECK(CheckPrintTypeValueRtn(h, s, e.coverType, e.collate, e.copies, user));
    static constexpr Pair t[] = {{1, 1}, {2, 0}, {3, 2}, {5, 4}};
    if (!Map(334, s_.printType, t, u"PrintType")) return 0;
  }
  if (Changed(kConfidentialDocumentNameType)) {
    CHECK(CheckConfNameTypeValueRtn(h, s, e.printType));
    if (!Map(335, s_.confidentialDocumentNameType, From0(2), u"ConfidentialDocumentNameType")) return 0;
  }
  if (Changed(kConfidentialDocumentName)) {
    CHECK(CheckConfDocumentNameValueRtn(h, s, e.printType, e.confNameType));
    if (!SetText(347, s_.confidentialDocumentName)) return 0;
  }
  if (Changed(kCoverType)) {
    CHECK(CheckCoverTypeValueRtn(h, s, e, m));
    if (!Map(332, s_.coverType, From0(3), u"CoverType")) return 0;
  }
  if (Changed(kCoverBin)) {
    CHECK(CheckCoverBinValueRtn(h, s, e, m));
    static constexpr Pair t[] = {{1, 1},   {2, 3},   {3, 2},   {4, 257}, {5, 261}, {6, 262},
                                 {7, 4},   {8, 265}, {9, 266}, {10, 266}, {11, 11}};
    if (!Map(333, s_.coverBin, t, u"CoverBin")) return 0;
  }
  if (Changed(kFormMake)) {
    CHECK(CheckFormCreateValueRtn(h, s, e));
    // Form make sets two switches: code 1 turns both off, code 2 turns on item 336 and code 3 item
    // 339. The form name block below reads them back, so this one has to come first.
    static constexpr Pair t336[] = {{1, 0}, {2, 1}, {3, 0}}, t339[] = {{1, 0}, {2, 0}, {3, 1}};
    LONG a = 0, b = 0;
    if (!Forward(t336, s_.formMake, &a) || !Forward(t339, s_.formMake, &b)) return Unknown(u"FormCreate");
    if (!Set(336, a) || !Set(339, b)) return 0;
  }
  if (Changed(kFormName)) {
    CHECK(CheckFormNameValueRtn(h, s, e.formMake));
    // The switches are read from the module, so a form make changed in this run already counts.
    // With 336 on, the name goes to item 338 only; with 339 on, to 340 only; with both off, to
    // both items.
    if (Get(336) == 1) {
      if (!SetText(338, s_.formName)) return 0;
    } else {
      if (Get(339) != 1 && !SetText(338, s_.formName)) return 0;
      if (!SetText(340, s_.formName)) return 0;
    }
  }
  if (Changed(kFormPath) && !SetText(337, s_.formPath)) return 0;
  if (Changed(kFaceCover) && !Map(404, s_.faceCover, kOnOff, u"FaceCover")) return 0;
  if (Changed(kReverceCover) && !Map(405, s_.reverceCover, kOnOff, u"ReverceCover")) return 0;
  if (Changed(kInsertSheetCover) && !Map(406, s_.insertSheetCover, kOnOff, u"InsertSheetCover")) return 0;
  {
    static constexpr Pair t[] = {{6, 4}, {18, 264}};
    if (Changed(kFaceCoverTray) && !Map(407, s_.faceCoverTray, t, u"FaceCoverTray")) return 0;
    if (Changed(kReverceCoverTray) && !Map(408, s_.reverceCoverTray, t, u"ReverceCoverTray")) return 0;
    if (Changed(kInsertSheetTray) && !Map(409, s_.insertSheetTray, t, u"InsertSheetTray")) return 0;
  }
  if (Changed(kInsertPaperPos)) {
    // The pending pages into the module's first free positions; its stored pages stay.
    SHORT slots[20] = {};
    // The read must succeed before anything is written back. The local array starts as zeros, and
    // writing it after a failed read would wipe the pages that the module holds.
    if (!DdmReadInsertPositions(b_, slots)) return 0;
    PlaceInsertPagesRtn(slots, 20, s_.insertPositions, s_.insertPositionCount);
    if (!DdmWriteInsertPositions(b_, slots)) return 0;
  }
  if (Changed(kInsertPaperManual)) {
    LONG v = 0;
    // A code without a paper is written as 0 and isn't an error, and BuildCurrent reads that 0
    // back as code 0. The interposer setting below is stricter and stops with the warning.
    if (!OutPaperForward(s_.insertPaperManual, &v)) v = 0;
    if (!Set(410, v)) return 0;
  }
  if (Changed(kInsertPaperKind)) {
    static constexpr Pair t[] = {{1, 0}, {2, 1}, {4, 2}};
    if (!Map(414, s_.insertPaperKind, t, u"InsertPaperKind")) return 0;
  }
  if (Changed(kInsertPaperManualDir) && !Map(412, s_.insertPaperManualDir, kOneTwo, u"InsertPaperManualDir"))
    return 0;
  if (Changed(kInsertPaperInterposer)) {
    LONG v = 0;
    if (!OutPaperForward(s_.insertPaperInterposer, &v)) return Unknown(u"InsertPaperInterposer");
    if (!Set(411, v)) return 0;
  }
  if (Changed(kInsertPaperInterposerDir) &&
      !Map(413, s_.insertPaperInterposerDir, kOneTwo, u"InsertPaperInterposerDir"))
    return 0;
  if (Changed(kUseSaddleStapler) && !Map(496, s_.useSaddleStapler, kOnOff, u"UseSaddleStapler")) return 0;
  if (Changed(kEnableMixsizePrint) && !Map(498, s_.enableMixsizePrint, kOnOff, u"EnableMixsizePrint")) return 0;
  // For class 8 a changed tray also fixes the output selection: tray 30 gives 3 and any other
  // gives 1, replacing a stored selection. Setting the change bit makes the next block run, so
  // this must stay in front of it. WriteOutputSelection may then replace the tray written by the
  // OutBin block.
  if (class_ == 8 && Changed(kOutBin)) {
    s_.outputSelection = s_.outBin == 30 ? 3 : 1;
    SetChange(s_, kOutputSelection);
  }
  if (Changed(kOutputSelection)) {
    // Brings the snapshot up to date, because the class 8 step above may have changed the
    // selection after BuildCurrent ran. CheckOutputSelection reads the snapshot, not the stored
    // setting.
    c_.outputSelection = s_.outputSelection;
    CHECK(CheckOutputSelection());
    if (!WriteOutputSelection()) return 0;
  }
  if (Changed(kNumOfPunchHoles)) {
    if (!Map(445, s_.numOfPunchHoles, From0(2), u"NumOfPunchHoles")) return 0;
  }
  if (Changed(kBookletPartition) && !Map(446, s_.bookletPartition, From0(3), u"BookletPartition")) return 0;
  if (Changed(kKindOfTab) && !Map(447, s_.kindOfTab, From0(3), u"KindOfTab")) return 0;
  if (Changed(kEnableZFolding) && !MapTwo(497, 4097, s_.enableZFolding, kOnOff, u"EnableZFolding")) return 0;
  // Comes after the output selection and the Z-folding switch because it writes the same items
  // 266, 497 and 4097 and has the last word. Code 2 writes folding 1, Z-folding 1 and tray 12;
  // code 3 writes 2, 0 and tray 20. Code 1 leaves the tray alone.
  if (Changed(kFolding)) {
    struct Fold {
      int code;
      LONG folding, zFolding, outBin;  // outBin 0: not written
    };
    static constexpr Fold kFolds[] = {{1, 0, 0, 0}, {2, 1, 1, 12}, {3, 2, 0, 20}, {4, 3, 0, 20}, {5, 4, 0, 21}};
    const Fold* f = nullptr;
    for (const Fold& r : kFolds)
      if (r.code == s_.folding) f = &r;
    if (!f) return Unknown(u"Folding");
    if (!Set(4097, f->folding) || !Set(497, f->zFolding) || (f->outBin && !Set(266, f->outBin))) return 0;
  }
  if (Changed(kDirectionOfZFolding) && !Map(4098, s_.directionOfZFolding, From0(2), u"DirectionOfZFolding")) return 0;
  if (Changed(kDirectionOfFolding) && !Map(4099, s_.directionOfFolding, From0(2), u"DirectionOfFolding")) return 0;
  if (Changed(kImageDisposal) && !Map(470, s_.imageDisposal, kOnOff, u"ImageDisposal")) return 0;
  if (Changed(kColorCapability)) {
    if (!Map(345, s_.colorCapability, From0(2), u"ColorCapability")) return 0;
  }
  if (Changed(kPrintPos)) {
    CHECK(CheckPrintPosValueRtn(h, s, e.pageComposeType, m));
    static constexpr Pair t[] = {{1, 0}, {2, 1}, {3, 3}, {4, 2}, {5, 4}};
    if (!Map(382, s_.printPos, t, u"PrintPos")) return 0;
  }
  if (Changed(kPrintArea)) {
    if (!Map(383, s_.printArea, From0(2), u"PrintArea")) return 0;
  }
  if (Changed(kPatternResolution) && !Map(386, s_.patternResolution, kOnOff, u"PatternResolution")) return 0;
  if (Changed(kUserNameFont)) {
    static constexpr Pair older[] = {{1, 8768}, {2, 8512}}, newer[] = {{1, 9552}, {2, 9008}};
    // The same codes have other values on these three models: code 1 writes 8768 there and 9552 on
    // every other model, including model 0 for an undetermined one.
    const bool old = m == 3 || m == 114 || m == 120;
    if (!Map(384, s_.userNameFont, old ? Table(older) : Table(newer), u"FontName")) return 0;
  }
  if (Changed(kUserNameSize) && !Set(385, s_.userNameSize)) return 0;
  // This and the next two switches take any code other than 1 as off. The settings mapped through
  // kOnOff are stricter: they accept 1 and 2 and stop with the warning on anything else.
  if (Changed(kApplicationZoomFlag) && !Set(492, s_.applicationZoomFlag == 1 ? 1 : 0)) return 0;
  if (Changed(kTrapping) && !Set(493, s_.trapping == 1 ? 1 : 0)) return 0;
  if (Changed(kGuaranteePrintDocProp) && !Set(440, s_.guaranteePrintDocProp == 1 ? 1 : 0)) return 0;
  if (Changed(kApplicationZoom) && !Set(11, s_.applicationZoom)) return 0;
  if (Changed(kPaperTypeForAps) && !Map(4102, s_.paperTypeForAps, kPaperTypeValues, u"PaperTypeForAps")) return 0;
  if (Changed(kDelayedPrintHour) && !Range(4100, s_.delayedPrintHour, 0, 23, u"DelayedPrintHour")) return 0;
  if (Changed(kDelayedPrintMinute) && !Range(4101, s_.delayedPrintMinute, 0, 59, u"DelayedPrintMinute")) return 0;
  if (Changed(kColorToBlack2) && !Map(4103, s_.colorToBlack2, From0(4), u"ColorToBlack")) return 0;
  if (Changed(kGrayH) && !Map(4104, s_.grayH, From0(4), u"GrayH")) return 0;
  if (Changed(kBannerPage) && !Map(4105, s_.bannerPage, From0(3), u"PrintBannerPage")) return 0;
  if (Changed(kAdjustPrintPosition) && !Map(4106, s_.adjustPrintPosition, From0(3), u"AdjustPrintPosition")) return 0;
  if (Changed(kHorizontalShift) && !Range(4107, s_.horizontalShift, -500, 500, u"HorizontalShift")) return 0;
  if (Changed(kVerticalShift) && !Range(4108, s_.verticalShift, -500, 500, u"VerticalShift")) return 0;
#undef CHECK
  return 1;
}

int Apply::Run() {
  BuildCurrent();
  int refused = 0;
  if (!Write(&refused)) {
    // Only a refused check clears the pending settings. After an unknown code or a failed write
    // they stay as they are, and in each case the device mode isn't extracted.
    if (refused) ClearLegacySettings(reinterpret_cast<BYTE*>(&s_));
    return 0;
  }
  if (!WriteHeaderFooter()) return 0;
  // The length comes from the header of the device mode already in the handle, public part plus
  // driver part, and the extraction goes into that same block. Both fields must therefore describe
  // the block's real size before this call.
  auto* dm = reinterpret_cast<DEVMODEA*>(h_->workDevmode);
  return DdmExtractDevmode(b_, h_->workDevmode, static_cast<size_t>(dm->dmSize) + dm->dmDriverExtra);
}

}  // namespace

int CheckOutputSelectionRtn(const LegacyPrinterHandle*, const LegacySettings*, int paperSize, int outPaper,
                            int outputSelection, DWORD, int model, DWORD logFlags) {
  // Output paper 1 means that the sheet leaves in the document's own size, so the rules below look
  // at the paper size then, and at the output paper otherwise.
  const int paper = outPaper == 1 ? paperSize : outPaper;
  auto among = [&](std::initializer_list<int> papers) {
    for (int p : papers)
      if (p == paper) return true;
    return false;
  };
  auto between = [&](int low, int high) { return paper >= low && paper <= high; };
  UINT message = 0;
  // Models without a case here, such as 0, accept every combination. Message 0 stands for
  // "allowed".
  switch (model) {
    case 3:
      if (outputSelection == 2 && among({6, 7, 14})) message = 4852;
      break;
    case 114:
    case 120:
      if (outputSelection == 2 && (between(6, 8) || between(14, 15))) message = 4852;
      break;
    case 1:
    case 2:
    case 6:
      // These papers are barred from selection 2 and from the trays 4 to 13, with a message for
      // each: paper 7 gives 4852 with selection 2 and 4853 with selection 5. The papers in the
      // branch below are barred from selection 2 only.
      if (among({7, 8, 14, 15, 36})) {
        if (outputSelection == 2) message = 4852;
        else if (outputSelection >= 4 && outputSelection <= 13) message = 4853;
      } else if (outputSelection == 2 && (paper == 6 || between(18, 22) || between(38, 42))) {
        message = 4852;
      }
      break;
    default: break;
  }
  if (!message) return 1;
  ReportWarning(logFlags, message);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

int ApplyRtnSettingsDdm(DdmDllBinding* binding, LegacyPrinterHandle* handle) {
  // Everything that Run uses without a test of its own is checked here: the device mode, the entry
  // and its settings. Missing header and footer memory is allowed and dealt with later.
  if (!binding || !handle || !handle->workDevmode || !handle->entry || !handle->entry->settings) return 0;
  const int os = GetOSType();
  int16_t model = 0;
  // The model number is the first two bytes of the option block, copied with memcpy so that the
  // block needs no particular type or alignment. On other system types, or without a block, it
  // stays 0.
  if ((os == 1 || os == 3) && handle->entry->optionBlock) std::memcpy(&model, handle->entry->optionBlock, 2);
  // The handle's device mode has to be in the module before Apply starts. BuildCurrent reads
  // unchanged settings from there, and Run extracts the result over the same device mode, so
  // without this step unchanged settings would come from whatever the module held before.
  if (!DdmReplaceDevmode(binding, handle->workDevmode)) return 0;
  return Apply(binding, handle, *AsLegacySettings(handle->entry->settings), model).Run();
}
