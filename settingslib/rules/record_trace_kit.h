// The record readers and the user-paper check of model_kit.h with the trace lines some models write beyond
// those: a "Result" line from a reader, a purpose text as the user-paper scope's caption.
#pragma once

#include <string_view>

#include "settingslib/rules/model_kit.h"

// Whether a record's reader ends with its answer as a "Result" line.
enum class ResultLine { None, Traced };

// StatusBody and DeviceInfoBody, the answer traced as "Result" (on every way out) when `line` says so.
template <class Base>
int StatusBody(CDrvQvBase& o, PrintStatus* status, std::u16string_view caption, std::u16string_view detail,
               Base base, const StatusSpec& spec, ResultLine line) {
  Sleep(0);
  CTraceScope scope(caption, detail, o.OwnerWindow(), o.GetLogFlags());
  int result = 0;
  if (o.initialised() && status) {
    o.clearDriverDataFailed();
    base(status);
    ApplyStatusSpec(o, reinterpret_cast<BYTE*>(status), spec);
    result = o.driverDataFailed() ? 0 : 1;
  }
  if (line == ResultLine::Traced) scope.TraceResult(u"Result", result);
  return result;
}
template <class Base>
int DeviceInfoBody(CDrvQvBase& o, DeviceInfo* info, std::u16string_view caption, std::u16string_view detail,
                   Base base, const StatusSpec& spec, ResultLine line) {
  Sleep(0);
  CTraceScope scope(caption, detail, o.OwnerWindow(), o.GetLogFlags());
  int result = 0;
  if (info) {
    o.clearDriverDataFailed();
    base(info);
    ApplyStatusSpec(o, reinterpret_cast<BYTE*>(info), spec);
    result = o.driverDataFailed() ? 0 : 1;
  }
  if (line == ResultLine::Traced) scope.TraceResult(u"Result", result);
  return result;
}

// SetFormChecked with a purpose text as the scope's caption (the plain form has none, so its result lines
// show in verbose traces only).
int SetFormChecked(CDrvQvBase& object, std::u16string_view caption, std::u16string_view detail, const LONG mm[4],
                   const LONG inch[4], int n, LONG longEdge, LONG shortEdge, const char* name, int unit,
                   FirstYield yield = FirstYield::Yes);
// SetFormHJVer6Checked the same way.
int SetFormHJVer6Checked(CDrvQvBase& object, std::u16string_view caption, std::u16string_view detail,
                         const LONG mm[4], const LONG inch[4], LONG length, LONG width, const char* name, int unit,
                         int sharing, FirstYield yield = FirstYield::Yes);
