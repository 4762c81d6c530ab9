// What the RTN constraint checks share: size sets, user-size edges, traces and the refusal step.
#pragma once

#include <cstdint>
#include <span>

#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/rtn/rtn_setter_support.h"

namespace rtnchk {

using rtnset::Between;
using rtnset::In;

// Size sets as bit masks (sizes 0 to 63).
constexpr uint64_t Sizes(int first, int last) {
  uint64_t m = 0;
  for (int i = first; i <= last; ++i) m |= uint64_t{1} << i;
  return m;
}
constexpr uint64_t Size(int s) { return Sizes(s, s); }
inline bool InSet(uint64_t set, int s) { return s >= 0 && s < 64 && (set >> s & 1u); }

inline constexpr uint64_t kUser1to5 = Sizes(18, 22);
inline constexpr uint64_t kUsers = kUser1to5 | Sizes(38, 42);

// A table of allowed sizes per tray; trays without a row and sizes outside the columns are refused.
struct Row {
  int tray;
  uint64_t sizes;
};
struct Table {
  int firstSize, lastSize;
  std::span<const Row> rows;
};
inline bool Allowed(const Table& t, int tray, int s) {
  if (s < t.firstSize || s > t.lastSize) return false;
  for (const Row& r : t.rows)
    if (r.tray == tray) return InSet(r.sizes, s);
  return false;
}

inline DWORD Flags(const LegacyPrinterHandle* h) { return h ? h->logFlags : 0; }
inline WORD OptionB(const LegacyPrinterHandle* h) { return h ? h->optionWordB : 0; }
inline int Effective(int outPaper, int paperSize) { return outPaper == 1 ? paperSize : outPaper; }

// The edges of the user size `s` (sizes 18-22, 38-42, 48-57); false for other sizes.
inline bool UserEdges(RtnUserSizes sizes, int s, int* shortEdge, int* longEdge) {
  int entry = Between(s, 18, 22) ? s - 17 : Between(s, 38, 42) ? s - 32 : Between(s, 48, 57) ? s - 37 : 0;
  if (!entry) return false;
  *shortEdge = sizes.shortEdges ? sizes.shortEdges[entry - 1] : 0;
  *longEdge = sizes.longEdges ? sizes.longEdges[entry - 1] : 0;
  return true;
}
inline bool EdgesWithin(RtnUserSizes sizes, int s, int shortLow, int shortHigh, int longLow, int longHigh) {
  int sh = 0, lo = 0;
  if (!UserEdges(sizes, s, &sh, &lo)) return false;
  return Between(sh, shortLow, shortHigh) && Between(lo, longLow, longHigh);
}
inline bool ShortWithin(RtnUserSizes sizes, int s, int low, int high) {
  int sh = 0, lo = 0;
  return UserEdges(sizes, s, &sh, &lo) && Between(sh, low, high);
}
inline bool LongWithin(RtnUserSizes sizes, int s, int low, int high) {
  int sh = 0, lo = 0;
  return UserEdges(sizes, s, &sh, &lo) && Between(lo, low, high);
}

// A refusal: the message at warning level, library last error 87 unless `keepLastError`, 0.
inline int Refused(DWORD L, UINT message, bool keepLastError = false) {
  return rtnset::Refuse(L, message, !keepLastError);
}
// 1 for no refusal, else the refusal of `message` with library last error 87.
inline int Answer(const LegacyPrinterHandle* h, UINT message) { return message ? Refused(Flags(h), message) : 1; }

// A trace line of a check; an id without a text writes an empty line (the thread's error is set to 87 either way).
inline void Trace(DWORD L, UINT id, int keyword) { ReportTraceParamError(L, id, keyword); }

// A check's keyword and its entry and success trace ids.
struct Traces {
  int keyword;
  UINT entry, success;
};

// The sheet orientation: orientation 1 and 2 exchanged for the N-up layouts that turn the sheet.
inline int SheetOrientation(int orientation, int nupIndex) {
  const bool turned = nupIndex == 2 || nupIndex == 3 || Between(nupIndex, 8, 11);
  if (!turned) return orientation;
  return orientation == 1 ? 2 : orientation == 2 ? 1 : orientation;
}

}  // namespace rtnchk
