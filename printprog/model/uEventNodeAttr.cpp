/*
 * Turns the attributes of an event element into the fields of a CEventNodeAttr, one name and value
 * per readAttr call. Values that select an enum are compared in upper case, while the URLs and the
 * frame keep their spelling. readAttr answers true for what it took and false for an unknown name
 * or event type.
 */
#include "printprog/model/uEventNodeAttr.h"

#include "printprog/session/uLog.h"

namespace lmp {

std::u16string eventTypeName(EnumEventType type) {
  switch (type) {
    case EVENT_TYPE_PRINTSTART: return u"EVENT_TYPE_PRINTSTART";
    case EVENT_TYPE_PRINTEND: return u"EVENT_TYPE_PRINTEND";
    case EVENT_TYPE_PRINTCANCEL: return u"EVENT_TYPE_PRINTCANCEL";
    case EVENT_TYPE_OPEN: return u"EVENT_TYPE_OPEN";
    case EVENT_TYPE_CLOSE: return u"EVENT_TYPE_CLOSE";
  }
  return std::u16string();
}

// create runs from this constructor because a virtual readAttr called during the base constructor
// would not yet reach this class.
CEventNodeAttr::CEventNodeAttr(pugi::xml_node element) : CNodeAttr(u"CEventNodeAttr") { create(element); }

bool CEventNodeAttr::readAttr(const std::u16string& name, const std::u16string& value) {
  if (name == u"type") {
    const std::u16string v = upperCase(value);
    if (v == u"PRINTSTART") {
      eventType = EVENT_TYPE_PRINTSTART;
    } else if (v == u"PRINTEND") {
      eventType = EVENT_TYPE_PRINTEND;
    } else if (v == u"PRINTCANCEL") {
      eventType = EVENT_TYPE_PRINTCANCEL;
    } else if (v == u"OPEN") {
      eventType = EVENT_TYPE_OPEN;
    } else if (v == u"CLOSE") {
      eventType = EVENT_TYPE_CLOSE;
    } else {
      // eventType keeps its earlier value here, print end unless a type was read before.
      log.warn(location(), u"not found event type.", v + u" != PRINTSTART, PRINTEND, PRINTCANCEL, OPEN, CLOSE");
      return false;
    }
    return true;
  }
  if (name == u"report") {
    reportUrl = value;
    return true;
  }
  if (name == u"to") {
    toUrl = value;
    const std::u16string v = upperCase(value);
    // An empty value also means EVENT_NEXT_GO; an absent attribute leaves EVENT_NEXT_STAY.
    nextAction = v == u"_CLOSE" ? EVENT_NEXT_CLOSE
                 : v == u"_BACK" ? EVENT_NEXT_BACK
                 : v == u"_STAY" ? EVENT_NEXT_STAY
                                 : EVENT_NEXT_GO;
    return true;
  }
  if (name == u"frame") {
    frame = value;
    return true;
  }
  return false;
}

}  // namespace lmp
