// The converters of CQvDdmVantoro2FO: staple positions with the four-point positions of the finisher of type 4,
// text and line smoothing, and the finisher device converter that clears a four-point position.
#pragma once

#include "settingslib/models/vantoro/vantoro2pl_device.h"
#include "settingslib/models/vantoro/vantoro2pl_print.h"

namespace vantoro::v2fo {

using namespace vantoro::v2pl;

// The four-point staple positions.
inline constexpr LONG kFourPoint[] = {2827, 2313, 3084, 2570};

// Position (326), mix-size flag (342), orientation (7) and folding (4097, kept): without a finisher (807 = 0)
// "None" only; the four-point positions with the finisher of type 4 only. Each word asks the finisher once it
// matched; `inSteps`: the finisher is tested once "None" did not match and again before the four-point words,
// whatever the word.
class AC_Staple : public CAttrConverter {
 public:
  explicit AC_Staple(CMemberLists& owner, bool inSteps = false)
      : CAttrConverter(owner, "AC_Staple"), inSteps_(inSteps) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  bool inSteps_;
};

using vantoro::AC_LineSmoothing;
using vantoro::AC_TextSmoothing;

// The Vantoro2PL finisher converter, then, without the finisher of type 4, no four-point position.
class DEVAC_Finisher : public v2pl::DEVAC_Finisher {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : v2pl::DEVAC_Finisher(owner, kFourPoint) {}
};

}  // namespace vantoro::v2fo
