/*
 * Keeps the layout code, driver class and option words of the calling thread for the NT 4 drivers,
 * and finds private data by that code. One field list is included three times: for row ids, for
 * rows and for the accessor bodies. A thread has to classify its driver version first, or the code
 * stays 0 and the size and user-paper functions answer as for an unknown layout. Paper codes are
 * translated by fixed pairs or by looking up form names in the printer's own form list.
 */
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "platform/spool/winspool.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "platform/win/memory.h"
#include "settingslib/legacy/layoutmaps/map_common.h"
#include "settingslib/legacy/layoutmaps/rtn_internal.h"
#include "settingslib/legacy/layoutmaps/wide_field.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/rtn/rtn_family.h"

namespace {

RtnStores g_stores;
RtnStaticText g_staticText;

// A thread that has not classified a version reads 0 here, even when another thread has done so.
int32_t MapCode() { return *g_stores.layout.Get(); }
LMAP_SHARED_SINKS

#define LMAP_GET(name, row, fallback) LMAP_FIELD(name, row)
#define LMAP_SET(name, row, fallback) LMAP_FIELD(name, row)
#define LMAP_WTEXT_GET(name, row) LMAP_FIELD(name, row)
#define LMAP_WTEXT_SET(name, row, fallback) LMAP_FIELD(name, row)
enum RowId {
#define LMAP_FIELD(name, row) k_##name,
#include "settingslib/legacy/layoutmaps/rtnnt_fields.inc"
#undef LMAP_FIELD
};

// The rows expand from the same list as RowId, so each k_ id is the index of its row; both must
// keep taking the list in the same order.
constexpr lmap::Row kRows[] = {
#define LMAP_FIELD(name, row) LMAP_ID row,
#include "settingslib/legacy/layoutmaps/rtnnt_fields.inc"
#undef LMAP_FIELD
};
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_WTEXT_GET
#undef LMAP_WTEXT_SET

// Five-entry tables: widths, lengths, then names of 15 wide characters.
int FiveStart(int code) {
  // Layout 1 has its table four bytes earlier than the other five-entry layouts.
  if (code == 1) return 892;
  if ((code >= 2 && code <= 10) || code == 100 || code == 200 || code == 300 || code == 400) return 896;
  // Callers test for a start of 0 or more; the ten-entry layouts also end here and are asked for
  // separately.
  return -1;
}
bool HasTenEntries(int code) { return code == 11 || code == 500; }
constexpr int kTenStart = 1608;
// A record is a width, a length and a name of 15 wide characters: 2 + 2 + 30 bytes.
constexpr int kTenRecordSize = 34;
constexpr size_t kNameChars = 15;

}  // namespace

// The third pass over the list turns each entry into its accessor; it has to follow the ids, the
// rows and MapCode above.
#define LMAP_FIELD(name, row) LMAP_DEFINE_ADDR(name, row)
#define LMAP_GET(name, row, fallback) LMAP_DEFINE_GET(name, row, fallback)
#define LMAP_SET(name, row, fallback) LMAP_DEFINE_SET(name, row, fallback)
#define LMAP_WTEXT_GET(name, row) LMAP_DEFINE_WTEXT_GET(name, row)
#define LMAP_WTEXT_SET(name, row, fallback) LMAP_DEFINE_WTEXT_SET(name, row, fallback)
#include "settingslib/legacy/layoutmaps/rtnnt_fields.inc"
#undef LMAP_FIELD
#undef LMAP_GET
#undef LMAP_SET
#undef LMAP_WTEXT_GET
#undef LMAP_WTEXT_SET

int16_t NT40ClassifyDriverVersionRtn(const char* versionText, int driverClass, int* codeOut, int modelId) {
  return static_cast<int16_t>(RtnClassifyVersion(g_stores, versionText, driverClass, codeOut, modelId));
}
int NT40ClassifyType2ModelRtn(int a, int b, int c, int driverClass, int* codeOut, int modelId) {
  (void)driverClass;
  // Stores the layout code but neither the driver class nor codeOut, unlike
  // NT40ClassifyDriverVersionRtn.
  return RtnClassifyType2(g_stores, a, b, c, codeOut, modelId);
}
int NT40GetDmLayoutRtn() { return MapCode(); }
int NT40GetDriverTypeRtn() { return *g_stores.driverClass.Get(); }
// The address returned by this and the following setters is the calling thread's own value:
// writing through it changes the store, and it is freed when the thread detaches.
int32_t* NT40SetDriverTypeRtn(int driverClass) {
  int32_t* v = g_stores.driverClass.Get();
  *v = driverClass;
  return v;
}
DWORD* NT40SetDeviceOptionFlagsRtn(DWORD flags) {
  DWORD* v = g_stores.optionFlags.Get();
  *v = flags;
  return v;
}
WORD* NT40SetDeviceOptionWordRtn(DWORD word) {
  WORD* v = g_stores.optionWord.Get();
  *v = static_cast<WORD>(word);
  return v;
}
WORD* NT40SetOptionWordBRtn(DWORD word) {
  WORD* v = g_stores.optionWordB.Get();
  *v = static_cast<WORD>(word);
  return v;
}
WORD* NT40SetOptionWordCRtn(DWORD word) {
  WORD* v = g_stores.optionWordC.Get();
  *v = static_cast<WORD>(word);
  return v;
}
DWORD* NT40GetDeviceOptionFlagsPtrRtn() { return g_stores.optionFlags.Get(); }
WORD* NT40GetDeviceOptionWordPtrRtn() { return g_stores.optionWord.Get(); }
WORD* NT40GetOptionWordBPtrRtn() { return g_stores.optionWordB.Get(); }
WORD* NT40GetOptionWordCPtrRtn() { return g_stores.optionWordC.Get(); }
int NT40IsLayoutNot1Rtn() { return MapCode() != 1; }
int NT40IsLayoutAbove2Rtn() { return MapCode() > 2; }
// Differs from NT40IsLayoutAbove2Rtn on an unclassified thread: code 0 answers 1 here and 0 there.
int NT40IsLayoutAbove2bRtn() { return MapCode() == 1 || MapCode() == 2 ? 0 : 1; }
void NT40SetStaticTextRtn(const char* text) { g_staticText.Set(text); }
const char* NT40GetStaticTextRtn() { return g_staticText.Get(); }

int NT40MapPaperSourceCodeRtn(int driverCode) { return RtnMapPaperSource(driverCode); }
// A code without a pair for these drivers answers 1, the same as code 0.
int NT40MapOutPaperCodeRtn(int driverCode) { return driverCode == 0 ? 1 : RtnMapOutPaper(driverCode, 1, true, false); }
int NT40MapOutPaperCode3Rtn(int driverCode) { return RtnMapOutPaper(driverCode, 1, true, true); }

// Goes by the calling thread's layout code. Codes that classification can give but that are not
// listed, such as 600 or 800, answer 0 like an unclassified thread, so callers must not take 0 as
// a size.
int NT40GetDmTotalSizeRtn() {
  switch (MapCode()) {
    case 1: return 936;
    case 2: return 1268;
    case 3: return 1472;
    case 4: return 1728;
    case 5: case 6: return 1988;
    case 7: return 1788;
    case 8: return 1804;
    case 100: return 4852;
    case 9: case 10: case 11: case 200: case 300: case 400: case 500: return 152;
    default: return 0;
  }
}

int NT40SetUserPaperRtn(void* record, int index, int length, int width, const char* name) {
  int code = MapCode();
  BYTE* pd = static_cast<BYTE*>(record);
  if (!pd) return 0;
  BYTE *w = nullptr, *l = nullptr, *n = nullptr;
  // The five-entry tables keep widths, lengths and names in separate runs. In layout 3, entry 2
  // has its width at 896 + 2 = 898, its length at 896 + 10 + 2 = 908 and its name at 896 + 20 + 30
  // = 946.
  if (int start = FiveStart(code); start >= 0) {
    if (index < 1 || index > 5) return 0;
    w = pd + start + 2 * (index - 1);
    l = pd + start + 10 + 2 * (index - 1);
    n = pd + start + 20 + 2 * kNameChars * (index - 1);
  } else if (HasTenEntries(code)) {
    if (index < 1 || index > 10) return 0;
    // Here each entry is one record: entry 2 starts at 1608 + 34 = 1642, with its length at 1644
    // and its name at 1646.
    w = pd + kTenStart + kTenRecordSize * (index - 1);
    l = w + 2;
    n = w + 4;
  } else {
    return 0;
  }
  // The index has been checked by now, so a refused call leaves the record unchanged. Both
  // measures are cut to 16 bits.
  lmap::Write16(w, static_cast<uint16_t>(width));
  lmap::Write16(l, static_cast<uint16_t>(length));
  // A null or empty name keeps the name already stored, so the measures can be changed alone.
  if (name && *name) lmap::AnsiToWideField(n, name, kNameChars);
  return 1;
}

BYTE* NT40GetPdField0x380ValueRtn(void* record, int unused, WORD* widths, WORD* lengths) {
  (void)unused;
  int code = MapCode();
  BYTE* pd = static_cast<BYTE*>(record);
  if (!pd) return nullptr;
  if (int start = FiveStart(code); start >= 0) {
    for (int i = 0; i < 5; ++i) {
      // Either array may be null when the caller wants just the other one.
      if (widths) widths[i] = lmap::Read16(pd + start + 2 * i);
      if (lengths) lengths[i] = lmap::Read16(pd + start + 10 + 2 * i);
    }
    return pd + start + 20;
  }
  // These layouts fill ten elements, so the arrays must have room for ten whenever the layout is
  // not known beforehand. The result is null all the same, and a caller cannot read null as a
  // failure.
  if (HasTenEntries(code))
    for (int i = 0; i < 10; ++i) {
      if (widths) widths[i] = lmap::Read16(pd + kTenStart + kTenRecordSize * i);
      if (lengths) lengths[i] = lmap::Read16(pd + kTenStart + kTenRecordSize * i + 2);
    }
  return nullptr;
}

namespace {

// UTF-8 text in the ANSI code page.
std::string Ansi(const char* utf8) { return plat::Utf16ToAnsi(plat::Utf8ToUtf16(utf8)); }

struct FormCode {
  const char* name;  // UTF-8
  int code;
};
// Several spellings of one form share a code, because drivers register the same paper under
// different names. NT40MapOutPaperCode2Rtn takes the first row that fits, so the order matters.
constexpr FormCode kFormCodes[] = {
    {"ユーザー定義1", 18}, {"ユーザー定義2", 19}, {"ユーザー定義3", 20}, {"ユーザー定義4", 21},
    {"ユーザー定義5", 22}, {"ユーザー定義6", 38}, {"ユーザー定義7", 39}, {"ユーザー定義8", 40},
    {"ユーザー定義9", 41}, {"ユーザー定義10", 42}, {"ユーザー定義11", 48}, {"ユーザー定義12", 49},
    {"ユーザー定義13", 50}, {"ユーザー定義14", 51}, {"ユーザー定義15", 52}, {"ユーザー定義16", 53},
    {"ユーザー定義17", 54}, {"ユーザー定義18", 55}, {"ユーザー定義19", 56}, {"ユーザー定義20", 57},
    {"A1", 43}, {"A2", 44}, {"B6 (JIS)", 24}, {"B6", 24}, {"A6", 23}, {"八開", 16}, {"8K(267x388)", 16},
    {"8K(267x388mm)", 16}, {"十六開", 17}, {"SRA3 (320×450mm)", 8}, {"SRA3 (320x450mm)", 8},
    {"8×10\"", 13}, {"8x10\"", 13}, {"11x15\" (279x381mm)", 59}, {"11×15\"", 59}, {"11x15\"", 59},
    {"12×18\"", 15}, {"12x18\"", 15}, {"12×19\"", 45}, {"12x19\"", 45}, {"Envelope #10", 25},
    {"封筒 長形 3 号", 29}, {"封筒長型３号", 29}, {"封筒長形3号", 29}, {"封筒長形3号[洋] (120×235mm)", 46},
    {"封筒 長形 3 号[洋]", 46}, {"洋形2号 (162×114mm)", 32}, {"洋形2号", 32}, {"洋形3号 (148×98mm)", 33},
    {"洋形3号", 33}, {"封筒 洋形 3 号", 33}, {"洋形4号 (235×105mm)", 34}, {"洋形4号", 34},
    {"封筒 洋形 4 号", 34}, {"長尺 (297×900mm)", 37},
};
static_assert(sizeof kFormCodes / sizeof kFormCodes[0] == 55);

// The form name of an interface paper code for the calling thread's driver class; null for none.
const char* PaperCodeName(int code) {
  static const char* const kUser[] = {"ユーザー定義1", "ユーザー定義2", "ユーザー定義3", "ユーザー定義4",
                                      "ユーザー定義5", "ユーザー定義6", "ユーザー定義7", "ユーザー定義8",
                                      "ユーザー定義9", "ユーザー定義10", "ユーザー定義11", "ユーザー定義12",
                                      "ユーザー定義13", "ユーザー定義14", "ユーザー定義15", "ユーザー定義16",
                                      "ユーザー定義17", "ユーザー定義18", "ユーザー定義19", "ユーザー定義20"};
  // The user papers have three separate runs of codes: 18 to 22, 38 to 42 and 48 to 57. Code 40
  // gives index 40 - 38 + 5 = 7, the eighth name.
  if (code >= 18 && code <= 22) return kUser[code - 18];
  if (code >= 38 && code <= 42) return kUser[code - 38 + 5];
  if (code >= 48 && code <= 57) return kUser[code - 48 + 10];
  switch (code) {
    // The spelling follows the thread's driver class because the lookup compares whole names: a
    // plain x and a multiplication sign do not match.
    case 8: return IsRtnDriverClass6() ? "SRA3 (320x450mm)" : "SRA3 (320×450mm)";
    case 13: return IsRtnDriverClass7() ? "8x10\"" : "8×10\"";
    case 15: return IsRtnDriverClass6() || IsRtnDriverClass7() ? "12x18\"" : "12×18\"";
    case 16: return IsRtnDriverClass1From800() ? "8K(267x388mm)" : IsRtnDriverClass0From850() ? "8K(267x388)" : "八開";
    case 17: return "十六開";
    case 23: return "A6";
    case 24: return "B6 (JIS)";
    case 25: return "Envelope #10";
    case 29: return "封筒 長形 3 号";
    case 33: return "封筒 洋形 3 号";
    case 34: return "封筒 洋形 4 号";
    case 37: return "長尺 (297×900mm)";
    case 43: return "A1";
    case 44: return "A2";
    case 45: return "12x19\"";
    case 46: return IsRtnDriverClass7() ? "封筒 長形 3 号[洋]" : "封筒長形3号[洋] (120×235mm)";
    case 59: return "11x15\"";
    default: return nullptr;
  }
}

}  // namespace

PrinterFormList::PrinterFormList(const char* printerName) {
  HANDLE printer = nullptr;
  if (!OpenPrinterA(printerName, &printer, nullptr) || !printer) return;
  opened_ = true;
  DWORD needed = 0;
  // The first call has no buffer and is expected to fail, giving the size needed; the second one
  // fetches the records.
  if (!EnumFormsW(printer, 1, nullptr, 0, &needed, &count_) && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
    wide_.resize(needed);
    if (!EnumFormsW(printer, 1, wide_.data(), needed, &needed, &count_)) wide_.clear();
  }
  if (wide_.empty()) count_ = 0;  // no forms, or a list that cannot be read: answered as no forms
  names_.resize(count_);
  // The handle can be closed here because lookups use the copy in wide_. The name pointers in the
  // records point into that buffer, so it must not be resized afterwards.
  ClosePrinter(printer);
}

int16_t PrinterFormList::Position(const char* formName) const {
  if (!opened_) return 0;
  // This is the count plus one, the same answer as for a name that is not found.
  if (count_ == 0) return 1;
  const auto* forms = reinterpret_cast<const FORM_INFO_1W*>(wide_.data());
  // A null form name skips the loop and counts as not found. With three forms, a match on the
  // second gives 2 and no match gives 4.
  for (DWORD i = 0; formName && i < count_; ++i) {
    // A form without a name is passed over but still takes up its position.
    if (!forms[i].pName) continue;
    if (!names_[i]) names_[i] = plat::Utf16ToAnsi(forms[i].pName);
    if (strcasecmp(names_[i]->c_str(), formName) == 0) return static_cast<int16_t>(i + 1);
  }
  return static_cast<int16_t>(count_ + 1);
}

int16_t NT40FindFormIndexRtn(const char* printerName, const char* formName) {
  return PrinterFormList(printerName).Position(formName);
}

int NT40MapOutPaperCode2Rtn(const char* printerName, int driverCode) {
  // One list serves all the lookups below, so the printer is opened and its forms are read once
  // per call.
  const PrinterFormList forms(printerName);
  // Position 0 means that the printer could not be opened; it is ruled out so that a driver code
  // of 0 does not match it, and the code table answers instead.
  for (const FormCode& f : kFormCodes)
    if (int16_t at = forms.Position(Ansi(f.name).c_str()); at != 0 && at == static_cast<int16_t>(driverCode))
      return f.code;
  return RtnMapOutPaper(driverCode, 1, true, false);
}

int NT40GetPaperSizeNameRtn(const char* printerName, int paperCode) {
  const char* name = PaperCodeName(paperCode);
  // A code without a name answers 0 without opening the printer.
  return name ? NT40FindFormIndexRtn(printerName, Ansi(name).c_str()) : 0;
}
