// Attribute values and attribute sets: the typed settings of a printer object, keyed by driver access id.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win/types.h"

enum : DWORD {
  kAttrInt = 1,
  kAttrString = 2,
  kAttrBinary = 3,
  kAttrMarginList = 4,
  kAttrRecordArray = 5,
  kAttrPassword = 6,
};

class CAttrValue {
 public:
  CAttrValue() = default;
  virtual ~CAttrValue() = default;
  virtual DWORD GetSize() const = 0;
  virtual const void* GetData() const = 0;
  virtual DWORD GetType() const { return type_; }
  virtual void SetType(DWORD type) { type_ = type; }

 private:
  DWORD type_ = 0;
};

class CAttrIntValue : public CAttrValue {
 public:
  explicit CAttrIntValue(LONG value) : value_(value) { SetType(kAttrInt); }
  DWORD GetSize() const override { return 4; }
  const void* GetData() const override { return &value_; }
  LONG GetValue() const { return value_; }
  void SetValue(LONG value) { value_ = value; }
  int Equals(LONG value) const { return value_ == value ? 1 : 0; }

 private:
  LONG value_;
};

class CAttrStringValue : public CAttrValue {
 public:
  explicit CAttrStringValue(std::string text) : text_(std::move(text)) { SetType(kAttrString); }
  DWORD GetSize() const override { return static_cast<DWORD>(text_.size()); }
  const void* GetData() const override { return text_.c_str(); }
  const std::string& text() const { return text_; }
  const std::string& second() const { return second_; }
  // Copies the type code and both texts.
  void Assign(const CAttrStringValue& other) { AssignAs(other, other.GetType()); }
  // Copies both texts under a type code the caller already holds.
  void AssignAs(const CAttrStringValue& other, DWORD type) {
    SetType(type);
    text_ = other.text_;
    second_ = other.second_;
  }

 private:
  std::string text_;
  std::string second_;
};

// A write-only text (passwords); never shown in clear.
class CAttrPasswordValue : public CAttrStringValue {
 public:
  explicit CAttrPasswordValue(std::string text) : CAttrStringValue(std::move(text)) { SetType(kAttrPassword); }
};

class CAttrBinaryValue : public CAttrValue {
 public:
  CAttrBinaryValue(const void* bytes, DWORD size);
  DWORD GetSize() const override { return static_cast<DWORD>(bytes_.size()); }
  const void* GetData() const override { return bytes_.data(); }
  BYTE* data() { return bytes_.data(); }
  void Clear();

 protected:
  std::vector<BYTE> bytes_;
};

// {total size, count, count items of 18 bytes}: the paper margins.
class CAttrMarginList : public CAttrBinaryValue {
 public:
  static constexpr DWORD kItemSize = 18;
  // A block of `available` bytes at most; its own size field decides, clamped to what was given.
  CAttrMarginList(const void* block = nullptr, DWORD available = 0);
  DWORD count() const { return count_; }
  // Item i, or null beyond the block.
  BYTE* GetItem(DWORD i);
  DWORD AddItem(const BYTE (&item)[kItemSize]);
  // Removes item i, moving the later ones up; the new count, or -1 beyond the list.
  LONG RemoveItem(DWORD i);

 private:
  DWORD count_ = 0;
};

// count records of 378 bytes: the fax address book.
class CAttrRecordArray : public CAttrBinaryValue {
 public:
  static constexpr DWORD kRecordSize = 378;
  // Fills from `data` up to `available` bytes.
  CAttrRecordArray(const void* data, DWORD available, LONG count);
  LONG count() const { return count_; }
  BYTE* GetItem(LONG i);
  LONG RemoveItem(LONG i);

 private:
  LONG count_;
};

struct AttrPair {
  DWORD id;
  CAttrValue* value;
};

class CAttrSet {
 public:
  explicit CAttrSet(bool ownsValues) : owns_(ownsValues) {}
  ~CAttrSet();
  CAttrSet(const CAttrSet&) = delete;
  CAttrSet& operator=(const CAttrSet&) = delete;

  AttrPair* Find(DWORD id);
  const AttrPair* Find(DWORD id) const;
  void Add(AttrPair pair) { pairs_.push_back(pair); }
  void Add(DWORD id, std::unique_ptr<CAttrValue> value) { pairs_.push_back({id, value.release()}); }
  // Deletes every value (when owned) and empties the list.
  void Clear();
  // Each pair whose id the other set also holds takes the other value's type code.
  void SyncFrom(const CAttrSet& other);

  size_t size() const { return pairs_.size(); }
  bool empty() const { return pairs_.empty(); }
  std::vector<AttrPair>::iterator begin() { return pairs_.begin(); }
  std::vector<AttrPair>::iterator end() { return pairs_.end(); }
  std::vector<AttrPair>::const_iterator begin() const { return pairs_.begin(); }
  std::vector<AttrPair>::const_iterator end() const { return pairs_.end(); }

 private:
  std::vector<AttrPair> pairs_;
  bool owns_;
};
