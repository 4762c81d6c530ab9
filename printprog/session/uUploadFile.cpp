#include "printprog/session/uUploadFile.h"

#include <system_error>

#include "platform/machine/machine.h"

namespace lmp {

namespace fs = std::filesystem;

namespace {

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

bool isServerUploadFile(const fs::path& file) {
  const std::string name = file.filename().string();
  if (name.size() != 8 || name.compare(0, 2, "zz") != 0) return false;
  for (size_t i = 2; i < name.size(); ++i)
    if (!isAlnum(name[i])) return false;
  std::error_code ec;
  // The file itself, not something a link leads to.
  if (!fs::is_regular_file(fs::symlink_status(file, ec))) return false;
  const fs::path folder = fs::weakly_canonical(fs::absolute(file, ec).parent_path(), ec);
  if (ec) return false;
  const fs::path temp = fs::weakly_canonical(plat::SystemTempFolder(), ec);
  return !ec && folder == temp;
}

bool shouldDeleteDocumentFile(const fs::path& file, bool startedByServer, bool openedByButton) {
  return startedByServer && !openedByButton && isServerUploadFile(file);
}

}  // namespace lmp
