// A device converter of fallback steps: while the installed options do not serve some settings, each step
// puts the items of one setting back to a value the printer can serve.
#pragma once

#include <span>

#include "settingslib/frame/attr.h"
#include "settingslib/frame/members.h"
#include "settingslib/rules/framework.h"

// When the integer attribute `testId` holds one of `values` (`testId` 0: always), the `writes` (items among the
// targets) take `to` and the other targets stay, written through the targets as they were looked up; no `writes`:
// every target takes `to`.
struct FallbackStep {
  DWORD testId;
  std::span<const LONG> values;
  std::span<const DWORD> writes;
  LONG to;
};
// The steps run in order while every gate holds and every target is in the set; otherwise nothing changes. The
// gates are asked before the targets are looked up, or, with `gatesAfterTargets`, only once every target is found.
struct DeviceFallbackSpec {
  const char* name;
  std::span<const ConvGate> gates;
  std::span<const DWORD> targets;
  std::span<const FallbackStep> steps;
  bool gatesAfterTargets = false;
};
// Answers 1 whatever it changed; it never stops the device update.
class CDeviceFallbackConverter : public CAttrConverter {
 public:
  CDeviceFallbackConverter(CMemberLists& owner, const DeviceFallbackSpec& spec)
      : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const DeviceFallbackSpec& spec_;
};
// The member, in the device-converter list whatever its name.
template <const DeviceFallbackSpec& S>
CAttrConverter& MakeDeviceFallback(CMemberLists& owner) {
  return owner.MakeIn<CDeviceFallbackConverter>(MemberList::DeviceConverters, S);
}
