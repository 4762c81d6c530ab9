// The status of an RTN printer served by its data-manager module: what the module holds once it has the
// handle's device mode.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "settingslib/frame/records.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_settings.h"

namespace {

using Pairs = std::vector<std::pair<LONG, SHORT>>;

SHORT Lookup(const Pairs& pairs, LONG v) {
  for (const auto& [from, to] : pairs)
    if (from == v) return to;
  return 0;
}

// Module paper value -> paper code (the OutPaper direction, with 267 for code 1).
const Pairs kModulePaper = {
    {267, 1},  {8, 2},    {12, 3},   {9, 4},    {13, 5},   {11, 6},   {43, 7},   {261, 8},  {1, 9},    {14, 10},
    {5, 11},   {3, 12},   {259, 13}, {6, 14},   {260, 15}, {257, 16}, {258, 17}, {262, 18}, {263, 19}, {264, 20},
    {265, 21}, {266, 22}, {70, 23},  {88, 24},  {20, 25},  {37, 26},  {28, 27},  {27, 28},  {73, 29},  {31, 32},
    {271, 33}, {272, 34}, {69, 36},  {268, 37}, {287, 38}, {288, 39}, {289, 40}, {290, 41}, {291, 42}, {270, 43},
    {66, 44},  {274, 45}, {269, 46}, {7, 47},   {292, 48}, {293, 49}, {294, 50}, {295, 51}, {296, 52}, {297, 53},
    {298, 54}, {299, 55}, {300, 56}, {301, 57}, {45, 58},  {276, 59},
};
// Module source value -> source code, second kind.
const Pairs kSource2 = {{7, 1},   {1, 2},    {3, 3},    {2, 4},    {257, 5},  {4, 12},  {261, 13}, {262, 14},
                        {260, 7}, {11, 8},   {265, 9},  {266, 10}, {267, 11}, {264, 0},  {258, 17}};
const Pairs kPaperType = {{0, 1},   {1, 2},   {2, 4},   {3, 6},   {4, 9},   {5, 7},   {6, 8},   {7, 3},
                          {8, 5},   {9, 10},  {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16},
                          {16, 17}, {17, 18}, {18, 24}, {19, 25}, {20, 20}, {21, 30}, {22, 19}, {23, 31},
                          {24, 22}, {25, 23}, {26, 26}, {27, 21}, {29, 28}, {30, 29}, {48, 32}, {49, 69},
                          {50, 70}, {51, 71}, {52, 72}, {53, 73}};

Pairs Shifted(LONG first, LONG last, LONG shift) {
  Pairs p;
  for (LONG v = first; v <= last; ++v) p.push_back({v, static_cast<SHORT>(v + shift)});
  return p;
}

enum class Kind { kMap, kRaw, kOneTwo, kModulePaper };
struct Row {
  WORD offset, item;
  Kind kind;
  Pairs pairs;
  std::vector<int> classes;  // empty: every driver class
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {2, 262, Kind::kModulePaper, {}, {}},
      {4, 263, Kind::kRaw, {}, {}},
      {8, 438, Kind::kMap, {{2, 1}, {1, 2}}, {}},
      {10, 7, Kind::kMap, {{1, 1}, {2, 2}}, {}},
      {12, 294, Kind::kMap, {{0, 3}, {1, 1}, {2, 2}}, {}},
      {20, 16, Kind::kMap, {{1, 1}, {3, 2}, {2, 3}}, {}},
      {22, 266, Kind::kMap, [] {
         Pairs p = Shifted(1, 12, 0);
         p.insert(p.end(), {{13, 20}, {14, 31}, {15, 23}, {17, 27}, {18, 21}, {19, 18}, {20, 28}, {21, 29}, {22, 30}});
         return p;
       }(), {}},
      {24, 265, Kind::kMap, kSource2, {}},
      {26, 12, Kind::kRaw, {}, {}},
      {28, 18, Kind::kOneTwo, {}, {}},
      {30, 18, Kind::kOneTwo, {}, {}},
      {32, 331, Kind::kMap, Shifted(0, 3, 1), {}},
      {34, 321, Kind::kMap, Shifted(0, 2, 1), {}},
      {46, 296, Kind::kMap, {{514, 1}, {771, 2}, {1028, 3}}, {}},
      {48, 453, Kind::kOneTwo, {}, {}},
      {50, 322, Kind::kMap, Shifted(0, 1, 1), {}},
      {52, 458, Kind::kOneTwo, {}, {}},
      {54, 323, Kind::kRaw, {}, {}},
      {56, 459, Kind::kOneTwo, {}, {}},
      {58, 460, Kind::kOneTwo, {}, {}},
      {60, 324, Kind::kRaw, {}, {}},
      {62, 388, Kind::kMap, kPaperType, {}},
      {64, 481, Kind::kOneTwo, {}, {}},
      {68, 389, Kind::kMap, {{1, 2}, {2, 4}, {3, 3}, {4, 11}, {7, 6}, {11, 10}, {257, 5}, {259, 9}, {261, 7}, {262, 8}}, {}},
      {70, 334, Kind::kMap, {{0, 2}, {1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}, {}},
      {72, 335, Kind::kMap, Shifted(0, 1, 1), {}},
      {74, 267, Kind::kMap, {{0, 1}, {1, 7}, {2, 8}, {3, 6}, {4, 3}, {5, 4}, {6, 2}, {7, 9}, {8, 5}}, {}},
      {78, 268, Kind::kRaw, {}, {}},
      {80, 269, Kind::kRaw, {}, {}},
      {86, 451, Kind::kOneTwo, {}, {}},
      {88, 328, Kind::kMap, {{1, 1}, {2, 2}}, {}},
      {90, 332, Kind::kMap, Shifted(0, 2, 1), {}},
      {92, 333, Kind::kMap, {{1, 1}, {2, 3}, {3, 2}, {4, 7}, {7, 12}, {11, 11}, {257, 4}, {261, 5}, {262, 6}, {265, 8}, {266, 9}, {267, 10}}, {}},
      {94, 320, Kind::kMap, {{0, 1}, {1, 4}, {2, 2}, {3, 6}, {4, 3}, {5, 5}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}}, {}},
      {96, 341, Kind::kMap, {{0, 1}, {1, 2}, {2, 4}, {3, 3}, {4, 5}, {5, 6}}, {}},
      {98, 270, Kind::kMap, {{0, 3}, {1, 2}, {2, 1}, {3, 3}}, {}},
      {100, 457, Kind::kOneTwo, {}, {}},
      {102, 271, Kind::kMap, {{1, 2}, {8, 1}, {257, 6}, {264, 3}, {776, 5}, {1032, 4}}, {}},
      {104, 293, Kind::kMap, {{2, 1}, {1, 3}, {3, 2}, {4, 4}}, {}},
      {106, 390, Kind::kMap, {{0, 1}, {1, 2}, {2, 5}, {3, 7}, {4, 3}, {5, 4}, {6, 8}, {8, 6}, {9, 25}}, {}},
      {108, 23, Kind::kMap, {{1, 1}, {2, 2}, {3, 3}}, {}},
      {182, 286, Kind::kMap, Shifted(0, 2, 1), {}},
      {184, 287, Kind::kMap, Shifted(0, 2, 1), {}},
      {186, 288, Kind::kMap, Shifted(0, 4, 1), {}},
      {190, 474, Kind::kOneTwo, {}, {}},
      {192, 475, Kind::kOneTwo, {}, {}},
      {194, 476, Kind::kOneTwo, {}, {}},
      {196, 485, Kind::kOneTwo, {}, {}},
      {198, 477, Kind::kOneTwo, {}, {}},
      {200, 479, Kind::kOneTwo, {}, {}},
      {202, 461, Kind::kOneTwo, {}, {}},
      {204, 462, Kind::kOneTwo, {}, {}},
      {206, 291, Kind::kMap, Shifted(0, 6, 1), {}},
      {210, 330, Kind::kMap, Shifted(0, 2, 1), {}},
      {212, 484, Kind::kOneTwo, {}, {}},
      {214, 487, Kind::kOneTwo, {}, {}},
      {216, 20, Kind::kMap, {{200, 1}, {300, 2}, {600, 3}}, {}},
      {218, 486, Kind::kOneTwo, {}, {}},
      {224, 488, Kind::kOneTwo, {}, {}},
      {226, 292, Kind::kMap, Shifted(0, 2, 1), {}},
      {242, 489, Kind::kOneTwo, {}, {}},
      {250, 385, Kind::kRaw, {}, {}},
      {252, 404, Kind::kMap, {{1, 1}, {0, 2}}, {1}},
      {254, 405, Kind::kMap, {{1, 1}, {0, 2}}, {1}},
      {256, 406, Kind::kMap, {{1, 1}, {0, 2}}, {1}},
      {258, 407, Kind::kMap, {{4, 6}, {264, 18}}, {1}},
      {260, 408, Kind::kMap, {{4, 6}, {264, 18}}, {1}},
      {262, 409, Kind::kMap, {{4, 6}, {264, 18}}, {1}},
      {306, 410, Kind::kModulePaper, {}, {1}},
      {308, 414, Kind::kMap, {{0, 1}, {1, 2}, {2, 4}}, {1}},
      {310, 412, Kind::kMap, {{1, 1}, {2, 2}}, {1}},
      {312, 411, Kind::kModulePaper, {}, {1}},
      {314, 413, Kind::kMap, {{1, 1}, {2, 2}}, {1}},
      {316, 470, Kind::kMap, {{1, 1}, {0, 2}}, {}},
      {318, 345, Kind::kMap, {{1, 2}, {0, 1}}, {1, 8}},
      {320, 493, Kind::kOneTwo, {}, {}},
      {324, 382, Kind::kMap, {{0, 1}, {1, 2}, {2, 4}, {3, 3}, {4, 5}}, {}},
      {326, 383, Kind::kMap, Shifted(0, 1, 1), {}},
      {328, 386, Kind::kMap, {{1, 1}, {0, 2}}, {}},
      {330, 492, Kind::kOneTwo, {}, {}},
      {332, 11, Kind::kRaw, {}, {}},
      {334, 440, Kind::kOneTwo, {}, {}},
      {336, 437, Kind::kMap, Shifted(0, 3, 1), {}},
      {338, 496, Kind::kOneTwo, {}, {1}},
      {340, 497, Kind::kOneTwo, {}, {1}},
      {342, 498, Kind::kOneTwo, {}, {1}},
      {344, 444, Kind::kMap, Shifted(0, 12, 1), {0, 1, 2, 8}},
      {346, 445, Kind::kMap, Shifted(0, 1, 1), {1}},
      {348, 446, Kind::kMap, Shifted(0, 2, 1), {0, 1, 2, 8}},
      {350, 447, Kind::kMap, Shifted(0, 2, 1), {1}},
      {352, 4097, Kind::kMap, Shifted(0, 4, 1), {1}},
      {354, 4098, Kind::kMap, Shifted(0, 1, 1), {1}},
      {356, 4099, Kind::kMap, Shifted(0, 1, 1), {1}},
      {358, 449, Kind::kOneTwo, {}, {}},
      {900, 4100, Kind::kRaw, {}, {8}},
      {902, 4101, Kind::kRaw, {}, {8}},
      {904, 4102, Kind::kMap, kPaperType, {8}},
      {906, 4103, Kind::kMap, Shifted(0, 3, 1), {8}},
      {908, 4104, Kind::kMap, Shifted(0, 3, 1), {8}},
      {910, 4105, Kind::kMap, Shifted(0, 2, 1), {8}},
      {912, 4106, Kind::kMap, Shifted(0, 2, 1), {8}},
      {914, 4107, Kind::kRaw, {}, {8}},
      {916, 4108, Kind::kRaw, {}, {8}},
      {1134, 483, Kind::kOneTwo, {}, {}},
  };
  return rows;
}

SHORT Convert(const Row& r, LONG v) {
  switch (r.kind) {
    case Kind::kRaw: return static_cast<SHORT>(v);
    case Kind::kOneTwo: return v == 1 ? 1 : 2;
    case Kind::kModulePaper: return v == 0 ? 1 : Lookup(kModulePaper, v);
    default: return Lookup(r.pairs, v);
  }
}

// Mode (item 295) and value (item 264) -> the layout code.
SHORT FitToOutPaper(LONG mode, LONG value) {
  if (mode == 1) return 1;
  if (mode == 2) return value == 1 ? 2 : value == 2 ? 3 : 0;
  if (value < 3 || value > 6) return 0;
  switch (mode) {
    case 4: return static_cast<SHORT>(value + 1);
    case 8: return static_cast<SHORT>(value + 5);
    case 16: return static_cast<SHORT>(value + 9);
    case 32: return static_cast<SHORT>(value + 13);
    default: return 0;
  }
}

// A power of two 1 to 64 times `base` -> -3 to 3; anything else 0.
SHORT Adjustment(LONG v, LONG base) {
  for (int k = 0; k <= 6; ++k)
    if (v == base << k) return static_cast<SHORT>(k - 3);
  return 0;
}

// Copies a text into its field, cut to the field.
void PutText(PrintStatus& s, size_t offset, size_t size, const char* text) {
  std::memcpy(StatusText(s, offset), text, strnlen(text, size - 1));
}

void ModuleText(DdmDllBinding* b, PrintStatus& s, size_t offset, size_t size, WORD item) {
  char buffer[130] = {};
  if (DdmGetStringRaw(b, item, buffer, ddmitems::StringSize(item))) PutText(s, offset, size, buffer);
}

}  // namespace

int ReadRtnStatusDdm(DdmDllBinding* b, LegacyPrinterHandle* handle, PrintStatus* status) {
  if (!b || !handle || !status) return 0;
  const int os = GetOSType();
  const int16_t model = (os == 1 || os == 3) ? LegacyOptionModel(handle->entry) : 0;
  if (!DdmReplaceDevmode(b, handle->workDevmode)) return 0;
  PrintStatus& s = *status;
  auto get = [&](WORD id) { return DdmGetValueCell(b, id); };
  const int driverClass = GetRtnDriverClass();

  const LONG paper = get(8);
  SetStatusCode(s, 0, static_cast<SHORT>(os == 1 ? NT40MapOutPaperCode2Rtn(handle->printerName, paper)
                                         : os == 3 ? W95MapOutPaperCode2Rtn(paper)
                                                   : 0));
  for (const Row& r : Rows()) {
    if (!r.classes.empty() && std::find(r.classes.begin(), r.classes.end(), driverClass) == r.classes.end()) continue;
    SetStatusCode(s, r.offset, Convert(r, get(r.item)));
  }
  const SHORT fit = FitToOutPaper(get(295), get(264));
  SetStatusCode(s, 16, fit);
  SetStatusCode(s, 18, fit);
  SetStatusCode(s, 66, get(441) ? 2 : 1);
  for (int i = 0; i < 12; ++i) SetStatusCode(s, 110 + 2 * i, static_cast<SHORT>(get(static_cast<WORD>(274 + i))));
  static constexpr WORD kAdjustItems[] = {401, 392, 395, 398, 402, 393, 396, 399, 403, 394, 397, 400};
  for (int i = 0; i < 12; ++i)
    SetStatusCode(s, 134 + 2 * i, Adjustment(get(kAdjustItems[i]), i < 4 ? 1 : i < 8 ? 256 : 65536));
  SetStatusCode(s, 188, get(472) == 0 ? 1 : get(473) == 1 ? 2 : 3);
  SetStatusCode(s, 208, get(452) ? 2 : 1);
  const LONG formMode = get(336);
  SetStatusCode(s, 236, formMode == 1 ? 1 : 2);
  const SHORT overlay = formMode == 1 ? 2 : get(339) == 1 ? 1 : 2;
  SetStatusCode(s, 238, overlay);
  SetStatusCode(s, 240, overlay);
  const LONG font = get(384);
  const bool oldFonts = (model >= 1 && model <= 3) || model == 6 || model == 114 || model == 120;
  SetStatusCode(s, 248, font == 9552 ? 1 : font == 9008 ? 2 : oldFonts && font == 8768 ? 1 : oldFonts && font == 8512 ? 2 : 0);

  auto* settings = handle->entry ? reinterpret_cast<LegacySettings*>(handle->entry->settings) : nullptr;
  // Pending pages stay: the module's list does not go over them.
  if (driverClass == 1 && settings && !HasChange(*settings, rtnbits::kInsertPaperPos))
    DdmReadInsertPositions(b, settings->insertPositions);

  // Texts: a pending one of the settings block where the handle holds it, else the module's.
  auto pending = [&](ChangeBit bit) { return settings && HasChange(*settings, bit); };
  if (pending(rtnbits::kFormPath)) PutText(s, 360, 128, settings->formPath);
  else ModuleText(b, s, 360, 128, 337);
  if (pending(rtnbits::kFormName) && StatusCode(s, 240) != 1) PutText(s, 488, 9, settings->formName);
  else ModuleText(b, s, 488, 9, 338);
  if (pending(rtnbits::kFormName) && StatusCode(s, 236) != 1) PutText(s, 504, 9, settings->formName);
  else ModuleText(b, s, 504, 9, 340);
  if (pending(rtnbits::kIccProfileMonitorFile)) PutText(s, 520, 129, settings->iccProfileMonitorFile);
  else ModuleText(b, s, 520, 129, 289);
  if (pending(rtnbits::kIccProfileImageFile)) PutText(s, 650, 129, settings->iccProfileImageFile);
  else ModuleText(b, s, 650, 129, 290);
  if (pending(rtnbits::kConfidentialDocumentName)) PutText(s, 780, 25, settings->confidentialDocumentName);
  else ModuleText(b, s, 780, 25, 347);
  if (pending(rtnbits::kJobId)) PutText(s, 832, 49, settings->jobId);
  else ModuleText(b, s, 832, 49, 329);
  return 1;
}

int ReadRtnStatusThroughModule(LegacyPrinterHandle* handle, PrintStatus* status) {
  if (!handle || !status) return 0;
  std::memset(status, 0, sizeof *status);
  DdmDllBinding b;
  int ok = BindDdmDll(&b) && DdmOpen(&b, handle->printerName, 1) && ReadRtnStatusDdm(&b, handle, status);
  if (b.connection) DdmClose(&b);
  UnbindDdmDll(&b);
  return ok;
}
