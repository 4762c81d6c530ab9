// The lister's three answers: the visible printers, the papers of one printer, the trays of one printer,
// each one compact JSON array written as one line into the result file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "lister/uAppParams.h"
#include "lister/uLog.h"
#include "platform/win/types.h"

namespace lmp {
class TVpPrinter;
}

namespace lmn {

struct TPaperList {
  int Count = 0;
  std::vector<std::u16string> Names;
  std::vector<POINT> Sizes;  // x width, y height, 0.1 mm
  std::vector<SHORT> Indexes;
};

// A JSON string as the lister writes it, to be written in `codePage` and read back as Shift-JIS: backslashes
// doubled, double quotes escaped, and as \uXXXX every character whose bytes in the code page would read as a
// control character, a backslash or a double quote, or would take the next byte with them.
std::u16string JsonString(const std::u16string& text, UINT codePage);

class CPrinterList {
 public:
  CPrinterList(const TAppParams& params, lmp::TVpPrinter& printer, CLog& log);

  void main();
  void listPrinter();
  void listPaper();
  void listBin();
  void GetPapers(const std::u16string& printerName, TPaperList& papers);
  void saveFile(const std::u16string& text);
  // The result file in the data folder (created when missing); empty when the name would leave the folder.
  std::filesystem::path getFileName();

 private:
  void AddPrinterInfo(std::u16string& object, const std::u16string& printerName);

  const TAppParams& params_;
  lmp::TVpPrinter& printer_;
  CLog& log_;
  UINT codePage_;  // the ANSI code page, read once per run
};

// The data folder shared with the server.
std::filesystem::path DataFolder();

// One run: reads the parameters, lists, writes the result file and the log. Never throws.
int Run(const std::vector<std::string>& args);

}  // namespace lmn
