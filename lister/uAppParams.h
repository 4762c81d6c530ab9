// The lister's command line: result file name, query word and printer index.
#pragma once

#include <string>
#include <vector>

namespace lmn {

struct TAppParams {
  bool isPrinterNames = false;
  bool isPaperNames = false;
  bool isBinNames = false;
  int printerIndex = 0;
  std::string outputFileName;

  // args: the parameters without the program name.
  static TAppParams Parse(const std::vector<std::string>& args);
};

}  // namespace lmn
