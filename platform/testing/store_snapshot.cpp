#include "platform/testing/store_snapshot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace plat::testing {

namespace {

bool IsLock(const std::string& rel) { return rel.size() >= 5 && rel.compare(rel.size() - 5, 5, ".lock") == 0; }

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Put(const fs::path& file, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  fs::path tmp = file;
  tmp += ".snapshot-tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ::chmod(tmp.c_str(), 0600);
  fs::rename(tmp, file, ec);
}

bool Ignored(const std::string& rel, const std::vector<std::string>& ignored) {
  for (const auto& p : ignored)
    if (rel.compare(0, p.size(), p) == 0) return true;
  return false;
}

std::string Short(const nlohmann::json& j) {
  std::string s = j.dump();
  return s.size() > 160 ? s.substr(0, 157) + "..." : s;
}

void JsonChanges(const std::string& rel, const std::string& before, const std::string& after, std::string& out) {
  auto a = nlohmann::json::parse(before, nullptr, false);
  auto b = nlohmann::json::parse(after, nullptr, false);
  if (a.is_discarded() || b.is_discarded()) {
    out += rel + ": changed (" + std::to_string(before.size()) + " -> " + std::to_string(after.size()) + " bytes)\n";
    return;
  }
  for (const auto& op : nlohmann::json::diff(a, b)) {
    const std::string path = op.value("path", std::string());
    out += rel + ": " + op.value("op", std::string()) + " " + path;
    if (op.contains("value")) {
      out += " = " + Short(op["value"]);
      try {
        out += " (was " + Short(a.at(nlohmann::json::json_pointer(path))) + ")";
      } catch (const nlohmann::json::exception&) {
      }
    }
    out += "\n";
  }
}

}  // namespace

StoreSnapshot StoreSnapshot::Take() {
  StoreSnapshot s;
  s.folder_ = MachineFolder();
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(s.folder_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string rel = fs::relative(it->path(), s.folder_, ec).string();
    if (IsLock(rel)) continue;
    s.files_[rel] = Bytes(it->path());
  }
  return s;
}

std::string StoreSnapshot::DiffFrom(const StoreSnapshot& before, const std::vector<std::string>& ignored) const {
  std::string out;
  for (const auto& [rel, bytes] : before.files_) {
    if (Ignored(rel, ignored)) continue;
    auto it = files_.find(rel);
    if (it == files_.end())
      out += rel + ": removed\n";
    else if (it->second != bytes) {
      const bool json = rel.size() > 5 && rel.compare(rel.size() - 5, 5, ".json") == 0;
      if (json)
        JsonChanges(rel, bytes, it->second, out);
      else
        out += rel + ": changed (" + std::to_string(bytes.size()) + " -> " + std::to_string(it->second.size()) +
               " bytes)\n";
    }
  }
  for (const auto& [rel, bytes] : files_)
    if (!before.files_.count(rel) && !Ignored(rel, ignored))
      out += rel + ": added (" + std::to_string(bytes.size()) + " bytes)\n";
  return out;
}

void StoreSnapshot::Restore() const {
  StoreSnapshot now = Take();
  for (const auto& [rel, bytes] : files_) {
    auto it = now.files_.find(rel);
    if (it == now.files_.end() || it->second != bytes) Put(folder_ / rel, bytes);
  }
  for (const auto& [rel, bytes] : now.files_)
    if (!files_.count(rel)) ::unlink((folder_ / rel).c_str());
}

}  // namespace plat::testing
