// embed_files OUT.cpp PATH FILE [PATH FILE...]: writes a C++ source that holds each FILE's bytes
// under its request PATH (a file named twice is held once).
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: embed_files OUT.cpp PATH FILE [PATH FILE...]\n");
    return 2;
  }
  std::ostringstream out;
  out << "// Made by embed_files at build time.\n#include \"server/web.h\"\n\nnamespace lm3 {\nnamespace {\n";
  std::map<std::string, int> ids;
  std::vector<std::pair<std::string, int>> rows;
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string file = argv[i + 1];
    auto [it, fresh] = ids.emplace(file, static_cast<int>(ids.size()));
    rows.emplace_back(argv[i], it->second);
    if (!fresh) continue;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "embed_files: cannot read %s\n", file.c_str());
      return 1;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out << "const unsigned char f" << it->second << "[] = {";
    for (size_t k = 0; k < bytes.size(); ++k) {
      if (k % 24 == 0) out << "\n";
      out << static_cast<unsigned>(static_cast<unsigned char>(bytes[k])) << ",";
    }
    out << "0};\nconstexpr size_t n" << it->second << " = " << bytes.size() << ";\n";
  }
  out << "}  // namespace\n\nconst EmbeddedFile kEmbeddedFiles[] = {\n";
  for (const auto& [path, id] : rows) out << "    {\"" << path << "\", f" << id << ", n" << id << "},\n";
  out << "};\nconst size_t kEmbeddedFileCount = " << rows.size() << ";\n\n}  // namespace lm3\n";
  std::ofstream(argv[1], std::ios::binary) << out.str();
  return 0;
}
