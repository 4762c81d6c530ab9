// The private profiles of the machine folder as rows of the machine's database (platform/registry/profile.cpp).
#pragma once

#include <string>
#include <vector>

namespace plat::db {
class Connection;
}

namespace plat::reg {

// Makes each profile kept as one row of its whole text (schema 1's private_profiles) rows of its lines, in the
// caller's transaction. False when the store fails.
bool ConvertProfileTexts(plat::db::Connection& c);

// A profile's file as its rows hold it: its encoding (private_profiles.encoding) and its lines in order, each
// its bytes and whether the line before ends in a line feed alone (profile_lines.lf).
struct ProfileLine {
  std::string bytes;
  bool lf = false;
};
std::string ProfileFileBytes(int encoding, const std::vector<ProfileLine>& lines);

}  // namespace plat::reg
