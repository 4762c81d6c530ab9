#include <fstream>
#include <stdexcept>

#include "platform/testing/fixture.h"

namespace plat::testing {

MachineFixture& MachineFixture::AddDriverFile(const std::string& relativePath, const std::string& fileVersion,
                                              const std::string& productVersion) {
  std::filesystem::path file = folder_ / relativePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "driver file " << relativePath << "\n";
  nlohmann::json sidecar = {{"fileVersion", fileVersion},
                            {"productVersion", productVersion.empty() ? fileVersion : productVersion}};
  std::filesystem::path side = file;
  side += ".version.json";
  if (!WriteJsonFileAtomic(side, sidecar)) throw std::runtime_error("cannot write " + side.string());
  return *this;
}

}  // namespace plat::testing
