// What the document model shares with the document session that owns it: the session's paper type, the
// editor flag, the print state, the parameters of the last print job and the requests to the local server.
// The document session derives from it.
#pragma once

#include <string>

#include "printprog/model/uPaperType.h"
#include "printprog/session/uBrowser3.h"

namespace lmp {

class CLmdSession {
 public:
  CLmdSession() = default;
  virtual ~CLmdSession() = default;
  CLmdSession(const CLmdSession&) = delete;
  CLmdSession& operator=(const CLmdSession&) = delete;

  int bookIndex = 0;
  // The document was written by the outside SVG editor.
  bool isInkscape = false;
  // A print job is running.
  bool isPrinting = false;
  CPaperType paperType;
  CBrowser browser;
  // "copy=" N "&collate=" N "&from=" N "&to=" N of the last finished job; empty before one.
  std::u16string printedParams;
  // What the next print-cancel report adds to its query ("manifest=none&reason=..." when a job that did not
  // print could leave no manifest); empty: nothing.
  std::u16string cancelParams;
};

}  // namespace lmp
