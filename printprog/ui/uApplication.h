// The print program from its command line to the end of its window loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lmp {

class CBook;
class TFormMain;

struct TRunOptions {
  // Called once the document session exists, before the main window is made.
  std::function<void(CBook&)> prepareBook;
  // Called once the main window exists, before the window loop runs.
  std::function<void(TFormMain&)> prepareForm;
};

// The program's arguments (not the program itself); answers the exit code. The log is the caller's.
int runLmprint(const std::vector<std::u16string>& args, const TRunOptions& options = {});

}  // namespace lmp
