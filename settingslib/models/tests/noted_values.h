// Attribute values that note each read of them, for tests of the order in which an operation reads its items.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/frame/attr.h"

namespace modeltest {

// An integer setting that notes its id each time it is read: every lookup of its value asks for its type.
class NotedInt : public CAttrIntValue {
 public:
  NotedInt(DWORD id, LONG value, std::vector<DWORD>& reads) : CAttrIntValue(value), id_(id), reads_(&reads) {}
  DWORD GetType() const override {
    reads_->push_back(id_);
    return CAttrIntValue::GetType();
  }

 private:
  DWORD id_;
  std::vector<DWORD>* reads_;
};

// A text setting that notes its id each time it is read.
class NotedText : public CAttrStringValue {
 public:
  NotedText(DWORD id, std::string text, std::vector<DWORD>& reads)
      : CAttrStringValue(std::move(text)), id_(id), reads_(&reads) {}
  DWORD GetType() const override {
    reads_->push_back(id_);
    return CAttrStringValue::GetType();
  }

 private:
  DWORD id_;
  std::vector<DWORD>* reads_;
};

// A set of noted integers {id, value}, in the given order.
inline void AddNotedInts(CAttrSet& set, std::initializer_list<std::pair<DWORD, LONG>> items,
                         std::vector<DWORD>& reads) {
  for (auto [id, value] : items) set.Add(id, std::make_unique<NotedInt>(id, value, reads));
}

}  // namespace modeltest
