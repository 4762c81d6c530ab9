// What the ZGB constraint checks share: the RTN checks' reporting and trace steps, the start and success
// traces of a keyword check, and the size sets of the ZGB codes.
#pragma once

#include "settingslib/legacy/rtn/rtn_check_support.h"
#include "settingslib/legacy/zgb/zgb_checks.h"

namespace zgbchk {

using rtnchk::Between;
using rtnchk::Flags;
using rtnchk::In;
using rtnchk::Refused;
using rtnchk::Trace;
using rtnchk::Traces;

// A rule's answer inside a keyword check: 1 pass, 0 refused (reported), kQuietPass allowed without the
// success trace.
inline constexpr int kQuietPass = 2;

template <typename Rule>
int Run(const LegacyPrinterHandle* h, const Traces& t, Rule rule) {
  const DWORD L = Flags(h);
  Trace(L, t.entry, t.keyword);
  const int r = rule();
  if (r == kQuietPass) return 1;
  if (!r) return 0;
  Trace(L, t.success, t.keyword);
  return 1;
}

// A refusal by rule: the message at warning level, library last error 87, 0.
inline int No(const LegacyPrinterHandle* h, UINT message) { return Refused(Flags(h), message); }
inline int No(DWORD L, UINT message) { return Refused(L, message); }

// Codes of the common setters.
inline constexpr int kYes = 1, kNo = 2;
inline constexpr int kComposeNone = 1, kPoster = 2, kBooklet = 3, kMNup = 4, kRensha = 5;
inline constexpr int kProfileIcc = 3, kIccImage = 3;
inline constexpr int kBindingNone = 1;

}  // namespace zgbchk
