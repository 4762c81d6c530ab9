// The event element: the report URL and the next action of one moment of the print job.
#pragma once

#include <string>

#include "printprog/model/uNodeAttr.h"

namespace lmp {

enum EnumEventType {
  EVENT_TYPE_PRINTSTART,
  EVENT_TYPE_PRINTEND,
  EVENT_TYPE_PRINTCANCEL,
  EVENT_TYPE_OPEN,
  EVENT_TYPE_CLOSE
};
enum EnumEventNextAction { EVENT_NEXT_GO, EVENT_NEXT_BACK, EVENT_NEXT_CLOSE, EVENT_NEXT_STAY };

// "EVENT_TYPE_PRINTEND" and so on.
std::u16string eventTypeName(EnumEventType type);

class CEventNodeAttr : public CNodeAttr {
 public:
  // A null element gives the default event: print end, no report, stay.
  explicit CEventNodeAttr(pugi::xml_node element);

  std::u16string reportUrl;
  std::u16string toUrl;
  std::u16string frame;
  std::u16string reportMessage;
  bool reportOk = true;
  EnumEventType eventType = EVENT_TYPE_PRINTEND;
  EnumEventNextAction nextAction = EVENT_NEXT_STAY;

 protected:
  bool readAttr(const std::u16string& name, const std::u16string& value) override;
};

}  // namespace lmp
