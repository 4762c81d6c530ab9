/*
 * Turns the argument list into one query flag, a printer index and a file name.
 */
#include "lister/uAppParams.h"

#include "settingslib/common/decimal_text.h"

namespace lmn {

namespace {

// A whole decimal number with an optional sign, nothing else.
bool toInt(const std::string& text, int& value) {
  int32_t v = 0;
  if (!decimal::ReadWhole(text, &v)) return false;
  value = v;
  return true;
}

}  // namespace

TAppParams TAppParams::Parse(const std::vector<std::string>& args) {
  TAppParams p;
  // Too few arguments leave every flag false and the file name empty.
  if (args.size() < 2) return p;
  p.outputFileName = args[0];
  const std::string& query = args[1];
  if (query == "PrinterNames") {
    p.isPrinterNames = true;
  } else if (query == "BinNames" || query == "PaperNames") {
    int index = 0;
    // A missing or malformed index, such as "7x", sets no flag, so CPrinterList::main lists
    // nothing.
    if (args.size() >= 3 && toInt(args[2], index)) {
      p.printerIndex = index;
      (query == "BinNames" ? p.isBinNames : p.isPaperNames) = true;
    }
  }
  return p;
}

}  // namespace lmn
