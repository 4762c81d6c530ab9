// Every run of these tests gets a temporary folder of its own (TMPDIR), so the fax work files of one run never
// show up in another's folder when test processes run side by side.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateTemp : public ::testing::Environment {
 public:
  void SetUp() override {
    had_ = false;
    if (const char* t = ::getenv("TMPDIR")) {
      previous_ = t;
      had_ = true;
    }
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    std::string pattern = ((ec ? std::filesystem::path("/tmp") : base) / "lmdlegacy-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << pattern;
    dir_ = pattern;
    ::setenv("TMPDIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (had_)
      ::setenv("TMPDIR", previous_.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    dir_.clear();
  }

 private:
  std::string dir_, previous_;
  bool had_ = false;
};

[[maybe_unused]] ::testing::Environment* const kPrivateTemp = ::testing::AddGlobalTestEnvironment(new PrivateTemp);

}  // namespace
