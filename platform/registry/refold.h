// The registry's and the profiles' names folded again after the upcase changed (a store made by an earlier
// version).
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/machine/store_db.h"

namespace plat::reg {

// Sets every reg_keys and reg_values `folded` to the fold of its name, inside the caller's transaction. Names
// that now fold together and were stored apart become one: among sibling keys the first made (lowest id) is kept
// with its name, and the others' values and subkeys become its own (merged the same way, level by level); among
// a key's values the kept key's own come first, then those of the keys merged into it in the order they were
// made, each in its order, and the first of a name is kept, with its data and place, the later ones are dropped.
// Each merge and drop is one log line naming the hive, the key path and the names (the first 50; then a count).
// False when a statement fails.
bool RefoldRegistryNames(plat::db::Connection& c);

// Sets the `folded` of every WIN.INI section and entry and of every private profile's section header and entry
// line to the fold of its name, inside the caller's transaction. WIN.INI's sections that now fold together become
// the first made (lowest id), with the entries of all; of entries that now fold together the first is kept (the
// kept section's own before those of the sections merged into it, in the order they were made, each section's in
// the order it lists them), the later ones are dropped. A private profile's lines stay as they are, since they
// are its file's: a read takes the first block of a section's name and the first entry of a key's name, as a read
// of the file does. Each merge and drop, and each section or entry a private profile now reads as one with an
// earlier one, is one log line (the first 50; then a count). False when a statement fails.
bool RefoldProfileNames(plat::db::Connection& c);

// A name no fold takes (a fold is valid UTF-8, which never holds the byte 0xFF), numbered `n`.
inline std::string AsideName(long long n) {
  std::string name(1, '\xFF');
  name += std::to_string(n);
  return name;
}

// The children of parents that may have merged (a key's values, a section's entries) with names that fold anew:
// `rows`, sorted by their new parent (`to`), the first to keep of each new fold (`fold`) first. A later one of a
// fold under the same parent is dropped (`drop(row, kept)`); each other one that changes parent or fold is first
// set aside under a name no fold takes (`aside(row, name)`), so that no changed name meets another's old fold,
// then put in place (`place(row, name)`). `from(row)`: its parent now.
template <typename Row, typename From, typename Drop, typename Aside, typename Place>
void RefoldChildren(const std::vector<Row>& rows, From from, Drop drop, Aside aside, Place place) {
  std::vector<const Row*> moving;
  std::unordered_map<std::string, const Row*> kept;  // of the parent in hand, by fold
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    if (i == 0 || rows[i - 1].to != r.to) kept.clear();
    auto [it, fresh] = kept.emplace(r.fold, &r);
    if (!fresh) drop(r, *it->second);
    else if (from(r) != r.to || r.fold != r.folded) moving.push_back(&r);
  }
  for (size_t i = 0; i < moving.size(); ++i) aside(*moving[i], AsideName(i));
  for (size_t i = 0; i < moving.size(); ++i) place(*moving[i], AsideName(i));
}

// Whether the values are rows of their own table, found by a unique index of their keys and names (a store made
// before kept them in their names' own tree, where a lookup on its way compared whole rows, reading large values).
bool ValuesKeptApart(plat::db::Connection& c);
// Moves them so, each as it was, inside the caller's transaction; false when a statement fails.
bool KeepValuesApart(plat::db::Connection& c);

}  // namespace plat::reg
