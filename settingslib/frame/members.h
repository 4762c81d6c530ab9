// The member objects of a printer object (setting converters and constraint rules) and its four member lists.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/win/types.h"
#include "settingslib/frame/attr.h"
#include "settingslib/frame/rule_rows.h"

class CMemberLists;

class CAttrConverter {
 public:
  CAttrConverter(CMemberLists& owner, std::string name);
  virtual ~CAttrConverter() = default;
  CAttrConverter(const CAttrConverter&) = delete;
  CAttrConverter& operator=(const CAttrConverter&) = delete;

  // Nonzero: accepted (and written when a set is given); 0: not this keyword, a value it refuses, or a target
  // missing from the set.
  virtual int Convert(LONG keywordId, const char* value, CAttrSet* set);
  const std::string& name() const { return name_; }

 protected:
  CMemberLists& owner_;

 private:
  std::string name_;
};

class CConstraintRule {
 public:
  CConstraintRule(CMemberLists& owner, std::string name);
  virtual ~CConstraintRule() = default;
  CConstraintRule(const CConstraintRule&) = delete;
  CConstraintRule& operator=(const CConstraintRule&) = delete;

  // 1 allowed, 0 prohibited.
  virtual int Check(CAttrSet* set);
  const std::string& name() const { return name_; }

  struct Condition {
    DWORD id;
    DWORD type;
    LONG value;
    const char* text;
  };
  struct Row {
    std::vector<Condition> conditions;
    int result;
  };

  // The row evaluator: the rule declares its inputs (the last one may open columns), then evaluates lines.
  void ClearInputs();
  void AddInput(DWORD id, DWORD type) { inputs_.push_back({id, type}); }
  int SetColumns(std::span<const Arg> values);
  // One table line: 1 with *result written when a row matched, else the last row's answer (0 or -1).
  int EvaluateRow(CAttrSet* set, int* result, std::span<const Arg> values);
  static int MatchRow(CAttrSet* set, const Row& row);

 protected:
  CMemberLists& owner_;

 private:
  std::string name_;
  std::vector<RuleInput> inputs_;
  std::vector<Condition> columns_;
};

// The list a member joins: the one its name prefix gives, or the one named (a converter joins a converter
// list, a rule a rule list).
enum class MemberList { ByPrefix, Converters, Rules, DeviceConverters, DeviceRules };

// The four ordered lists through which the frame walks a model's members. The lists own nothing; the
// printer object owns the members it made.
class CMemberLists {
 public:
  CMemberLists();
  virtual ~CMemberLists();
  CMemberLists(const CMemberLists&) = delete;
  CMemberLists& operator=(const CMemberLists&) = delete;
  virtual DWORD GetLogFlags() = 0;
  virtual HWND OwnerWindow() const = 0;

  // Appends the member to the list its name prefix gives (AC_, DEVAC_, CSR_, DEVCSR_), or to the list named,
  // and removes any earlier member of the same name from that list.
  void Join(CAttrConverter* member, MemberList list = MemberList::ByPrefix);
  void Join(CConstraintRule* member, MemberList list = MemberList::ByPrefix);
  // Takes ownership as well.
  template <class T, class... Args>
  T& Make(Args&&... args) {
    return MakeIn<T>(MemberList::ByPrefix, std::forward<Args>(args)...);
  }
  template <class T, class... Args>
  T& MakeIn(MemberList list, Args&&... args) {
    auto m = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& ref = *m;
    Own(std::move(m));
    Join(&ref, list);
    return ref;
  }

  std::vector<CAttrConverter*> converters;
  std::vector<CConstraintRule*> rules;
  std::vector<CAttrConverter*> deviceConverters;
  std::vector<CConstraintRule*> deviceRules;

 protected:
  void ClearMemberLists();

 private:
  void Own(std::unique_ptr<CAttrConverter> m) { ownedConverters_.push_back(std::move(m)); }
  void Own(std::unique_ptr<CConstraintRule> m) { ownedRules_.push_back(std::move(m)); }
  std::vector<std::unique_ptr<CAttrConverter>> ownedConverters_;
  std::vector<std::unique_ptr<CConstraintRule>> ownedRules_;
  // The names each list holds, so that a join finds an earlier member of its name without a walk.
  struct NameIndex;
  std::unique_ptr<NameIndex> index_;
};
