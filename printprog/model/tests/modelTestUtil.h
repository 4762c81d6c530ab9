// Helpers of the document-model tests: documents from text, and the warning and error lines of the log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/text.h"
#include "printprog/model/uXMLDocument.h"
#include "printprog/session/uLog.h"

namespace lmp::testutil {

// A document parsed from UTF-8 text; the test fails when it does not parse.
inline void load(TXMLDocument& doc, const std::string& xml) {
  ASSERT_TRUE(doc.LoadFromBytes(xml)) << plat::Utf16ToUtf8(doc.parseError());
}

// The warning and error lines written since it was made, in UTF-8.
class LogLines {
 public:
  LogLines() : start_(log.list().count()) {}
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (size_t i = start_; i < log.list().count(); ++i) out.push_back(plat::Utf16ToUtf8(log.list()[i]));
    return out;
  }
  // True when some line holds the text.
  bool has(const std::string& text) const {
    for (const std::string& l : lines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::string all() const {
    std::string s;
    for (const std::string& l : lines()) s += l + "\n";
    return s;
  }

 private:
  size_t start_;
};

inline std::string u8(const std::u16string& s) { return plat::Utf16ToUtf8(s); }

}  // namespace lmp::testutil
