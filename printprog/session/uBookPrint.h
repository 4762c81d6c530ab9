// Printing the open document on the printer current in the printer wrapper: the print-start report, the
// paper and orientation of the document, then every page of the range as sheets with copies and collation.
#pragma once

#include "printprog/session/uBooks.h"

namespace lmp {

// The print routine of a session that has no other.
bool printOnPrinterObject(CBook& book, const TPrintJob& job);

}  // namespace lmp
