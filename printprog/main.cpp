// lmprint: prints one LMD document.
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "printprog/session/uLog.h"
#include "printprog/ui/uApplication.h"

int main(int argc, char** argv) {
  lmp::log.configure();
  std::vector<std::u16string> args;
  for (int i = 1; i < argc; ++i) args.push_back(plat::Utf8ToUtf16(argv[i]));
  const int code = lmp::runLmprint(args);
  lmp::log.close();
  return code;
}
