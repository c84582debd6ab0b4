// Writes the progress record as BinaryFormatter does: the Save object first, then, breadth
// first, its three lists, their item arrays and the entries, each in a record of its own and
// referred to by id where it is used. Ids are handed out as objects are first referred to; a
// further reference to an object already numbered uses up an id as well, as the reference
// streams show.
#include <algorithm>
#include <bit>
#include <string>

#include "data/SaveFormat.h"

namespace nrbf {
namespace {

// Little-endian integers, length-prefixed strings and the small records.
class Bytes {
 public:
  std::vector<std::uint8_t> out;

  void U8(std::uint8_t b) { out.push_back(b); }
  void U8(Record r) { U8(static_cast<std::uint8_t>(r)); }
  void U8(BinaryType t) { U8(static_cast<std::uint8_t>(t)); }
  void I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(u >> shift));
  }
  void Size(std::size_t n) { I32(static_cast<std::int32_t>(n)); }
  // The byte count in 7-bit groups, low group first, then the bytes.
  void String(std::string_view s) {
    std::size_t n = s.size();
    do {
      const auto group = static_cast<std::uint8_t>(n & 0x7F);
      n >>= 7;
      U8(n ? static_cast<std::uint8_t>(group | 0x80) : group);
    } while (n);
    out.insert(out.end(), s.begin(), s.end());
  }
  void Reference(std::int32_t id) {
    U8(Record::MemberReference);
    I32(id);
  }
  // A run of null slots in its shortest spelling.
  void Nulls(std::size_t n) {
    if (n == 1) {
      U8(Record::ObjectNull);
    } else if (n > 1 && n < 256) {
      U8(Record::ObjectNullMultiple256);
      U8(static_cast<std::uint8_t>(n));
    } else if (n >= 256) {
      U8(Record::ObjectNullMultiple);
      Size(n);
    }
  }
};

// The capacity List<T>.Add grows a list to: none while empty, then 4, doubling.
std::size_t CapacityFor(std::size_t size) { return size == 0 ? 0 : std::max<std::size_t>(4, std::bit_ceil(size)); }

class SaveStreamWriter {
 public:
  explicit SaveStreamWriter(const Save& save) : save_(save) {}

  std::vector<std::uint8_t> Run() {
    WriteHeaderAndLibrary();
    WriteSave();
    WriteLists();
    WriteArrays();
    WriteEntries();
    b_.U8(Record::MessageEnd);
    return std::move(b_.out);
  }

 private:
  struct PendingArray {
    std::int32_t id;
    const std::vector<OneSaveLevel>* entries;
  };

  void WriteHeaderAndLibrary() {
    b_.U8(Record::SerializationHeader);
    b_.I32(saveId_);
    b_.I32(-1);  // header id
    b_.I32(1);   // format version 1.0
    b_.I32(0);
    b_.U8(Record::BinaryLibrary);
    b_.I32(libraryId_);
    b_.String(kLibraryName);
  }

  void WriteSave() {
    b_.U8(Record::ClassWithMembersAndTypes);
    b_.I32(saveId_);
    b_.String(kSaveClass);
    b_.Size(std::size(kSaveIntMembers) + std::size(kSaveListMembers));
    for (const SaveIntMember& m : kSaveIntMembers) b_.String(m.name);
    for (const SaveListMember& m : kSaveListMembers) b_.String(m.name);
    for (std::size_t i = 0; i < std::size(kSaveIntMembers); ++i) b_.U8(BinaryType::Primitive);
    for (std::size_t i = 0; i < std::size(kSaveListMembers); ++i) b_.U8(BinaryType::SystemClass);
    for (std::size_t i = 0; i < std::size(kSaveIntMembers); ++i) b_.U8(kInt32);
    for (std::size_t i = 0; i < std::size(kSaveListMembers); ++i) b_.String(listClass_);
    b_.I32(libraryId_);
    for (const SaveIntMember& m : kSaveIntMembers) b_.I32(save_.*m.field);
    for (std::int32_t& id : listIds_) {
      id = nextId_++;
      b_.Reference(id);
    }
  }

  // The list objects: full metadata with the first, a reference to it with the others. Every
  // empty list refers to the one shared zero-length array, as the runtime's lists do.
  void WriteLists() {
    std::int32_t emptyArrayId = 0;
    for (std::size_t i = 0; i < std::size(kSaveListMembers); ++i) {
      const std::vector<OneSaveLevel>& entries = save_.*kSaveListMembers[i].field;
      std::int32_t arrayId = nextId_++;
      if (entries.empty() && emptyArrayId != 0) {
        arrayId = emptyArrayId;
      } else {
        if (entries.empty()) emptyArrayId = arrayId;
        arrays_.push_back({arrayId, &entries});
      }
      if (i == 0) {
        b_.U8(Record::SystemClassWithMembersAndTypes);
        b_.I32(listIds_[i]);
        b_.String(listClass_);
        b_.I32(3);
        b_.String(kListItems);
        b_.String(kListSize);
        b_.String(kListVersion);
        b_.U8(BinaryType::Class);
        b_.U8(BinaryType::Primitive);
        b_.U8(BinaryType::Primitive);
        b_.String(kEntryArrayClass);
        b_.I32(libraryId_);
        b_.U8(kInt32);
        b_.U8(kInt32);
      } else {
        b_.U8(Record::ClassWithId);
        b_.I32(listIds_[i]);
        b_.I32(listIds_[0]);
      }
      b_.Reference(arrayId);
      b_.Size(entries.size());
      b_.Size(entries.size());  // _version: one change per entry added
    }
  }

  // The item arrays: a new id for each entry, then the free capacity as nulls.
  void WriteArrays() {
    for (const PendingArray& a : arrays_) {
      const std::size_t capacity = CapacityFor(a.entries->size());
      b_.U8(Record::BinaryArray);
      b_.I32(a.id);
      b_.U8(static_cast<std::uint8_t>(ArrayShape::Single));
      b_.I32(1);  // rank
      b_.Size(capacity);
      b_.U8(BinaryType::Class);
      b_.String(kEntryClass);
      b_.I32(libraryId_);
      for (const OneSaveLevel& e : *a.entries) {
        entries_.push_back({nextId_++, &e});
        b_.Reference(entries_.back().id);
      }
      b_.Nulls(capacity - a.entries->size());
    }
  }

  // The entries: full metadata with the first, a reference to it with every later one.
  void WriteEntries() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (i == 0) {
        b_.U8(Record::ClassWithMembersAndTypes);
        b_.I32(entries_[i].id);
        b_.String(kEntryClass);
        b_.Size(std::size(kEntryMembers));
        for (const EntryMember& m : kEntryMembers) b_.String(m.name);
        for (std::size_t k = 0; k < std::size(kEntryMembers); ++k) b_.U8(BinaryType::Primitive);
        for (std::size_t k = 0; k < std::size(kEntryMembers); ++k) b_.U8(kInt32);
        b_.I32(libraryId_);
      } else {
        b_.U8(Record::ClassWithId);
        b_.I32(entries_[i].id);
        b_.I32(entries_[0].id);
      }
      for (const EntryMember& m : kEntryMembers) b_.I32(entries_[i].entry->*m.field);
    }
  }

  struct PendingEntry {
    std::int32_t id;
    const OneSaveLevel* entry;
  };

  const Save& save_;
  Bytes b_;
  const std::string listClass_ = ListClassName(kLibraryName);
  std::int32_t nextId_ = 1;
  const std::int32_t saveId_ = nextId_++;
  const std::int32_t libraryId_ = nextId_++;
  std::int32_t listIds_[std::size(kSaveListMembers)] = {};
  std::vector<PendingArray> arrays_;
  std::vector<PendingEntry> entries_;
};

}  // namespace

std::vector<std::uint8_t> EncodeSave(const Save& save) { return SaveStreamWriter(save).Run(); }

}  // namespace nrbf
