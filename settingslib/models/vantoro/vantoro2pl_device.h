// The device converters of CQvDdmVantoro2PL: punch holes by the punch unit, the finisher with the tab tray, and
// the mailbox sorter and its bins.
#pragma once

#include <span>

#include "settingslib/models/vantoro/vantoro2pl_rules.h"

namespace vantoro::v2pl {

// The holes (445) the punch unit (1058) has: unit 2 without three holes, unit 4 without four, unit 3 three
// holes; no unit no punching.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a finisher (807 = 0) the main tray and no finishing; without the finisher of type 4 no tab tray and
// no index tabs.
// `clearedPositions`: staple positions (326) that a last step clears, after the same test of the finisher.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner, std::span<const LONG> clearedPositions = {})
      : CAttrConverter(owner, "DEVAC_Finisher"), clearedPositions_(clearedPositions) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  std::span<const LONG> clearedPositions_;
};

// Without the mailbox sorter (772 = 0) no mailbox bin and no bin chosen by the system.
class DEVAC_MailBox : public CAttrConverter {
 public:
  explicit DEVAC_MailBox(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_MailBox") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A chosen mailbox bin that is not there (813 to 822) goes back to the finisher's main tray.
class DEVAC_MailBoxBinN : public CAttrConverter {
 public:
  explicit DEVAC_MailBoxBinN(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_MailBoxBinN") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace vantoro::v2pl
