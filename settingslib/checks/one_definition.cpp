// one_definition [@list] objects...: every data object that several of the given ELF object files define
// under one external name (inline variables, tables in headers, vtables) must be defined alike in all of them:
// the same size, the same bytes and the same relocations, their targets named by symbol or by string. Two
// tables of one name in two headers would otherwise share one definition at link time, silently. Prints each
// name defined two ways and exits 1 when there is one, 2 when a file cannot be read.
#include <cxxabi.h>
#include <elf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Definition {
  std::string file;
  uint64_t size = 0;
  std::vector<uint8_t> bytes;
  std::vector<std::string> relocations;  // "offset type target+addend", in file order
};

std::string Demangled(const std::string& name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
  return status == 0 && d ? std::string(d.get()) : name;
}

class ObjectFile {
 public:
  explicit ObjectFile(std::string path) : path_(std::move(path)) {}

  bool Read() {
    std::ifstream in(path_, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // Read whole at once: the library's objects under the sanitizers come to some hundreds of megabytes.
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    data_.resize(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data_.data()), size)) return false;
    if (data_.size() < sizeof(Elf64_Ehdr) || std::memcmp(data_.data(), ELFMAG, SELFMAG) != 0) return false;
    const auto* eh = At<Elf64_Ehdr>(0);
    if (!eh || eh->e_ident[EI_CLASS] != ELFCLASS64 || eh->e_shentsize != sizeof(Elf64_Shdr)) return false;
    for (size_t i = 0; i < eh->e_shnum; ++i) {
      const auto* sh = At<Elf64_Shdr>(eh->e_shoff + i * sizeof(Elf64_Shdr));
      if (!sh) return false;
      sections_.push_back(*sh);
    }
    if (eh->e_shstrndx >= sections_.size()) return false;
    shstr_ = eh->e_shstrndx;
    for (size_t i = 0; i < sections_.size(); ++i)
      if (sections_[i].sh_type == SHT_SYMTAB) symtab_ = i;
    if (symtab_ == 0 || sections_[symtab_].sh_link >= sections_.size()) return false;
    relocationsOf_.resize(sections_.size());
    symbolsIn_.resize(sections_.size());
    for (size_t i = 0; i < sections_.size(); ++i) {
      const Elf64_Shdr& r = sections_[i];
      if (r.sh_type == SHT_RELA && r.sh_link == symtab_ && r.sh_info < sections_.size())
        relocationsOf_[r.sh_info].push_back(i);
    }
    const size_t count = sections_[symtab_].sh_size / sizeof(Elf64_Sym);
    for (size_t i = 0; i < count; ++i) {
      const Elf64_Sym* s = Symbol(i);
      if (s && s->st_shndx < sections_.size() && ELF64_ST_TYPE(s->st_info) != STT_SECTION)
        symbolsIn_[s->st_shndx].push_back(i);
    }
    return true;
  }

  // Every defined data object of external name, with its bytes and relocations.
  void Collect(std::map<std::string, std::vector<Definition>>& out) const {
    const size_t count = sections_[symtab_].sh_size / sizeof(Elf64_Sym);
    for (size_t i = 0; i < count; ++i) {
      const Elf64_Sym* s = Symbol(i);
      if (!s || ELF64_ST_TYPE(s->st_info) != STT_OBJECT) continue;
      const unsigned bind = ELF64_ST_BIND(s->st_info);
      if (bind != STB_GLOBAL && bind != STB_WEAK && bind != STB_GNU_UNIQUE) continue;
      if (s->st_shndx == SHN_UNDEF || s->st_shndx >= SHN_LORESERVE || s->st_shndx >= sections_.size()) continue;
      const Elf64_Shdr& sec = sections_[s->st_shndx];
      Definition d;
      d.file = path_;
      d.size = s->st_size;
      if (sec.sh_type != SHT_NOBITS) {
        const uint64_t at = sec.sh_offset + s->st_value;
        if (at + s->st_size <= data_.size()) d.bytes.assign(data_.begin() + at, data_.begin() + at + s->st_size);
      }
      for (size_t ri : relocationsOf_[s->st_shndx]) {
        const Elf64_Shdr& r = sections_[ri];
        for (uint64_t k = 0; k + sizeof(Elf64_Rela) <= r.sh_size; k += sizeof(Elf64_Rela)) {
          const auto* rel = At<Elf64_Rela>(r.sh_offset + k);
          if (!rel || rel->r_offset < s->st_value || rel->r_offset >= s->st_value + s->st_size) continue;
          d.relocations.push_back(std::to_string(rel->r_offset - s->st_value) + " " +
                                  std::to_string(ELF64_R_TYPE(rel->r_info)) + " " +
                                  Target(ELF64_R_SYM(rel->r_info), rel->r_addend));
        }
      }
      out[Name(sections_[symtab_].sh_link, s->st_name)].push_back(std::move(d));
    }
  }

 private:
  template <class T>
  const T* At(uint64_t offset) const {
    return offset + sizeof(T) <= data_.size() ? reinterpret_cast<const T*>(data_.data() + offset) : nullptr;
  }
  const Elf64_Sym* Symbol(size_t i) const {
    return At<Elf64_Sym>(sections_[symtab_].sh_offset + i * sizeof(Elf64_Sym));
  }
  std::string Name(size_t strtab, uint64_t offset) const {
    const Elf64_Shdr& t = sections_[strtab];
    if (offset >= t.sh_size || t.sh_offset + t.sh_size > data_.size()) return {};
    const char* p = reinterpret_cast<const char*>(data_.data() + t.sh_offset + offset);
    return std::string(p, strnlen(p, t.sh_size - offset));
  }
  // What a relocation points at, alike in every file that defines the same thing: a named symbol by its name, a
  // string by its text, a file-local object by its name, anything else by its section and the text there.
  std::string Target(size_t symbol, int64_t addend) const {
    const Elf64_Sym* s = Symbol(symbol);
    if (!s) return "?";
    const std::string name = Name(sections_[symtab_].sh_link, s->st_name);
    if (ELF64_ST_TYPE(s->st_info) != STT_SECTION) return name + "+" + std::to_string(addend);
    if (s->st_shndx >= sections_.size()) return "?";
    const Elf64_Shdr& sec = sections_[s->st_shndx];
    const uint64_t at = static_cast<uint64_t>(addend) + s->st_value;
    if ((sec.sh_flags & SHF_STRINGS) && sec.sh_type != SHT_NOBITS && at < sec.sh_size &&
        sec.sh_offset + sec.sh_size <= data_.size()) {
      const char* p = reinterpret_cast<const char*>(data_.data() + sec.sh_offset + at);
      std::string quoted(1, '"');
      quoted.append(p, strnlen(p, sec.sh_size - at)).push_back('"');
      return quoted;
    }
    for (size_t i : symbolsIn_[s->st_shndx]) {
      const Elf64_Sym* l = Symbol(i);
      if (at >= l->st_value && at < l->st_value + (l->st_size ? l->st_size : 1))
        return Name(sections_[symtab_].sh_link, l->st_name) + "+" + std::to_string(at - l->st_value);
    }
    // No symbol there (string literals that the sanitizer pads sit in plain data): the text at the place,
    // since where a literal lies differs from file to file.
    if (sec.sh_type == SHT_NOBITS || at >= sec.sh_size || sec.sh_offset + sec.sh_size > data_.size())
      return Name(shstr_, sec.sh_name) + "+" + std::to_string(at);
    const char* p = reinterpret_cast<const char*>(data_.data() + sec.sh_offset + at);
    return Name(shstr_, sec.sh_name) + ":\"" + std::string(p, strnlen(p, sec.sh_size - at)) + "\"";
  }

  std::string path_;
  std::vector<uint8_t> data_;
  std::vector<Elf64_Shdr> sections_;
  size_t shstr_ = 0, symtab_ = 0;
  std::vector<std::vector<size_t>> relocationsOf_;  // by section: its relocation sections
  std::vector<std::vector<size_t>> symbolsIn_;      // by section: the symbols defined in it
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] != '@') {
      paths.emplace_back(argv[i]);
      continue;
    }
    std::ifstream list(argv[i] + 1);
    if (!list) {
      std::fprintf(stderr, "cannot read the list %s\n", argv[i] + 1);
      return 2;
    }
    for (std::string line; std::getline(list, line);)
      if (!line.empty()) paths.push_back(line);
  }
  std::map<std::string, std::vector<Definition>> definitions;
  for (const std::string& p : paths) {
    ObjectFile f(p);
    if (!f.Read()) {
      std::fprintf(stderr, "cannot read the object file %s\n", p.c_str());
      return 2;
    }
    f.Collect(definitions);
  }
  int differing = 0;
  for (const auto& [name, defs] : definitions) {
    for (size_t i = 1; i < defs.size(); ++i) {
      const Definition& a = defs.front();
      const Definition& b = defs[i];
      if (a.size == b.size && a.bytes == b.bytes && a.relocations == b.relocations) continue;
      ++differing;
      std::printf("%s is defined two ways:\n  %s (%llu bytes)\n  %s (%llu bytes)\n", Demangled(name).c_str(),
                  a.file.c_str(), static_cast<unsigned long long>(a.size), b.file.c_str(),
                  static_cast<unsigned long long>(b.size));
      break;
    }
  }
  std::printf("%zu object files, %zu names defined more than once checked, %d defined two ways\n", paths.size(),
              static_cast<size_t>(std::count_if(definitions.begin(), definitions.end(),
                                                [](const auto& d) { return d.second.size() > 1; })),
              differing);
  return differing ? 1 : 0;
}
