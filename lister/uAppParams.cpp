#include "lister/uAppParams.h"

#include <charconv>

namespace lmn {

namespace {

// A whole decimal number with an optional sign, nothing else.
bool toInt(const std::string& text, int& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  if (begin == end) return false;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() && ptr == end;
}

}  // namespace

TAppParams TAppParams::Parse(const std::vector<std::string>& args) {
  TAppParams p;
  if (args.size() < 2) return p;
  p.outputFileName = args[0];
  const std::string& query = args[1];
  if (query == "PrinterNames") {
    p.isPrinterNames = true;
  } else if (query == "BinNames" || query == "PaperNames") {
    int index = 0;
    if (args.size() >= 3 && toInt(args[2], index)) {
      p.printerIndex = index;
      (query == "BinNames" ? p.isBinNames : p.isPaperNames) = true;
    }
  }
  return p;
}

}  // namespace lmn
