// The installed printers as the printer wrapper numbers them: a snapshot of the spooler's printer records,
// of which the wrapper offers those without the hidden attribute.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win/types.h"

namespace lmp {

// A failed system call with its error number.
class EOSError : public std::runtime_error {
 public:
  EOSError(const std::string& call, DWORD code);
  DWORD ErrorCode;
};

class TVpAllPrintersInfo {
 public:
  // Takes the snapshot: level 4 of the local printers and connections on Windows NT systems, else level 5 of
  // the local printers. Throws EOSError when the spooler cannot fill the records.
  TVpAllPrintersInfo();

  DWORD Level = 4;
  DWORD Count() const { return static_cast<DWORD>(records_.size()); }
  const std::u16string& GetName(DWORD index) const { return records_.at(index).name; }
  DWORD GetAttributes(DWORD index) const { return records_.at(index).attributes; }
  // Same count, and position by position the same names (exact) and attributes.
  bool Compare(const TVpAllPrintersInfo& other) const;

  // The wrapper's printer list: the names of the records without the hidden attribute, in snapshot order.
  std::vector<std::u16string> visibleNames() const;
  // The wrapper's index of the printer: its position among the records without the hidden attribute; -1
  // when no such record has the name.
  int visibleIndexOf(const std::u16string& name) const;

 private:
  struct Record {
    std::u16string name;
    DWORD attributes = 0;
  };
  std::vector<Record> records_;
};

}  // namespace lmp
