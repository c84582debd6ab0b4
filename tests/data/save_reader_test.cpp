// The save reader on streams of other shapes than our writer's: every equivalent spelling of
// the same record reads to the same values, and streams that are damaged, foreign or beyond
// the reader's limits are refused with a message saying why.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "DataTestSupport.h"
#include "data/NrbfGraph.h"
#include "data/SaveFormat.h"

namespace {

// Little-endian bytes of a hand-made stream.
class Stream {
 public:
  Stream& U8(int b) {
    bytes.push_back(static_cast<std::uint8_t>(b));
    return *this;
  }
  Stream& I32(std::int32_t v) {
    for (int s = 0; s < 32; s += 8) U8(static_cast<int>((static_cast<std::uint32_t>(v) >> s) & 0xFF));
    return *this;
  }
  Stream& Str(const std::string& s) {
    std::size_t n = s.size();
    do {
      U8(static_cast<int>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
      n >>= 7;
    } while (n);
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  Stream& Header(int root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  Stream& Library(int id, const std::string& name) { return U8(0x0C).I32(id).Str(name); }
  Stream& Ref(int id) { return U8(0x09).I32(id); }

  std::vector<std::uint8_t> bytes;
};

// How a stream spells the same record.
struct Shape {
  const char* what;
  bool inlineObjects = false;     // lists, arrays and entries written where they are used
  bool untyped = false;           // class records without member types, integers as typed values
  bool metadataEveryTime = false; // every object with its own full class record
  int spareSlots = 0;             // null slots after the entries; 0 is an array without padding
  int nullStyle = 0;              // 0 shortest runs, 1 one ObjectNull per slot, 2 four-byte runs
  int libraryId = 2;
  std::string library = "Some.Other.Game, Version=3.1.4.1, Culture=neutral, PublicKeyToken=null";
};

// Writes a Save in the given shape: a second writer, independent of the game's, so that the
// reader is tested on forms ours never produces.
class ShapedWriter {
 public:
  explicit ShapedWriter(const Shape& shape) : shape_(shape) {}

  std::vector<std::uint8_t> Write(const Save& s) {
    s_.Header(1).Library(shape_.libraryId, shape_.library);
    WriteSave(1, s);
    while (!later_.empty()) {
      const auto next = later_.front();
      later_.pop_front();
      next();
    }
    s_.U8(0x0B);
    return s_.bytes;
  }

 private:
  std::string ListName() const { return nrbf::ListClassName(shape_.library); }

  void Int(std::int32_t v) {
    if (shape_.untyped) s_.U8(0x08).U8(8);
    s_.I32(v);
  }

  // An object value: written in place, or referred to and written later.
  void Object(const std::function<void(int id)>& write) {
    const int id = nextId_++;
    if (shape_.inlineObjects) {
      write(id);
    } else {
      s_.Ref(id);
      later_.push_back([write, id] { write(id); });
    }
  }

  // A class record, or a reference to the metadata of the first object of that class.
  bool ClassRecord(int id, const std::string& name, bool system, const std::vector<std::string>& members,
                   const std::vector<int>& types, const std::vector<std::function<void()>>& infos, int& firstId) {
    if (firstId != 0 && !shape_.metadataEveryTime) {
      s_.U8(0x01).I32(id).I32(firstId);
      return false;
    }
    if (firstId == 0) firstId = id;
    s_.U8(shape_.untyped ? (system ? 0x02 : 0x03) : (system ? 0x04 : 0x05)).I32(id).Str(name).I32(static_cast<int>(members.size()));
    for (const std::string& m : members) s_.Str(m);
    if (!shape_.untyped) {
      for (int t : types) s_.U8(t);
      for (const auto& info : infos) info();
    }
    if (!system) s_.I32(shape_.libraryId);
    return true;
  }

  void WriteSave(int id, const Save& save) {
    nextId_ = 3;
    std::vector<std::string> names = {"numberOfHints", "hintsTimer", "totalClassicMrkvas", "totalYummyMrkvas",
                                      "totalMovingMrkvas", "nextClassicLevel", "nextStarLevel", "nextMovingLevel",
                                      "classicHintsCollected", "yummyHintsCollected", "movingHintsCollected",
                                      "classicLevelsSave", "yummyLevelsSave", "movingLevelsSave"};
    std::vector<int> types(11, 0);
    std::vector<std::function<void()>> infos(11, [this] { s_.U8(8); });
    for (int i = 0; i < 3; ++i) {
      types.push_back(3);
      infos.push_back([this] { s_.Str(ListName()); });
    }
    int first = 0;
    ClassRecord(id, "Save", false, names, types, infos, first);
    for (int v : {save.numberOfHints, save.hintsTimer, save.totalClassicMrkvas, save.totalYummyMrkvas,
                  save.totalMovingMrkvas, save.nextClassicLevel, save.nextStarLevel, save.nextMovingLevel,
                  save.classicHintsCollected, save.yummyHintsCollected, save.movingHintsCollected}) {
      Int(v);
    }
    for (const std::vector<OneSaveLevel>* list : {&save.classicLevelsSave, &save.yummyLevelsSave, &save.movingLevelsSave}) {
      Object([this, list](int listId) { WriteList(listId, *list); });
    }
  }

  void WriteList(int id, const std::vector<OneSaveLevel>& entries) {
    ClassRecord(id, ListName(), true, {"_items", "_size", "_version"}, {4, 0, 0},
                {[this] { s_.Str("OneSaveLevel[]").I32(shape_.libraryId); }, [this] { s_.U8(8); }, [this] { s_.U8(8); }},
                firstList_);
    Object([this, &entries](int arrayId) { WriteArray(arrayId, entries); });
    Int(static_cast<int>(entries.size()));
    Int(12345);  // _version: any value
  }

  void WriteArray(int id, const std::vector<OneSaveLevel>& entries) {
    s_.U8(0x07).I32(id).U8(0).I32(1).I32(static_cast<int>(entries.size()) + shape_.spareSlots);
    s_.U8(4).Str("OneSaveLevel").I32(shape_.libraryId);
    for (const OneSaveLevel& e : entries) Object([this, e](int entryId) { WriteEntry(entryId, e); });
    const int n = shape_.spareSlots;
    if (n == 0) return;
    if (shape_.nullStyle == 1) {
      for (int i = 0; i < n; ++i) s_.U8(0x0A);
    } else if (shape_.nullStyle == 2) {
      s_.U8(0x0E).I32(n);
    } else if (n == 1) {
      s_.U8(0x0A);
    } else {
      s_.U8(0x0D).U8(n);
    }
  }

  void WriteEntry(int id, const OneSaveLevel& e) {
    ClassRecord(id, "OneSaveLevel", false, {"mrkvas", "moves", "locked"}, {0, 0, 0},
                {[this] { s_.U8(8); }, [this] { s_.U8(8); }, [this] { s_.U8(8); }}, firstEntry_);
    Int(e.mrkvas);
    Int(e.moves);
    Int(e.locked);
  }

  Shape shape_;
  Stream s_;
  int nextId_ = 3;
  int firstList_ = 0;
  int firstEntry_ = 0;
  std::deque<std::function<void()>> later_;
};

Save Sample() {
  Save s;
  s.numberOfHints = 2;
  s.hintsTimer = 599;
  s.totalYummyMrkvas = 6;
  s.nextStarLevel = 3;
  s.yummyHintsCollected = 1;
  s.classicLevelsSave = {{0, 0, 1}};
  s.yummyLevelsSave = {{3, 8, 0}, {3, 12, 0}, {0, 0, 0}};
  return s;
}

TEST(SaveReader, EquivalentShapesReadTheSame) {
  const Shape shapes[] = {
      {.what = "separate records, no padding"},
      {.what = "padded, shortest null runs", .spareSlots = 5},
      {.what = "one null record per slot", .spareSlots = 3, .nullStyle = 1},
      {.what = "four-byte null run", .spareSlots = 2, .nullStyle = 2},
      {.what = "objects in place", .inlineObjects = true, .spareSlots = 1},
      {.what = "no member types", .untyped = true, .spareSlots = 4},
      {.what = "metadata every time", .metadataEveryTime = true},
      {.what = "in place and untyped", .inlineObjects = true, .untyped = true, .metadataEveryTime = true},
      {.what = "another library id", .libraryId = 77, .library = "X"},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    EXPECT_EQ(nrbf::DecodeSave(ShapedWriter(shape).Write(Sample())), Sample());
  }
}

TEST(SaveReader, ObjectsMayComeBeforeTheirReferences) {
  // An entry written as its own record before the array that refers to it, the library
  // declared late, just before the first class that needs it.
  Stream s;
  s.Header(1);
  s.Library(5, "Lib").U8(0x05).I32(20).Str("OneSaveLevel").I32(3).Str("mrkvas").Str("moves").Str("locked");
  s.U8(0).U8(0).U8(0).U8(8).U8(8).U8(8).I32(5).I32(2).I32(17).I32(0);
  s.U8(0x05).I32(1).Str("Save").I32(14);
  for (const char* n : {"numberOfHints", "hintsTimer", "totalClassicMrkvas", "totalYummyMrkvas", "totalMovingMrkvas",
                        "nextClassicLevel", "nextStarLevel", "nextMovingLevel", "classicHintsCollected",
                        "yummyHintsCollected", "movingHintsCollected", "classicLevelsSave", "yummyLevelsSave",
                        "movingLevelsSave"}) {
    s.Str(n);
  }
  for (int i = 0; i < 11; ++i) s.U8(0);
  for (int i = 0; i < 3; ++i) s.U8(2);  // declared as plain objects
  for (int i = 0; i < 11; ++i) s.U8(8);
  s.I32(5);
  for (int i = 0; i < 11; ++i) s.I32(i);
  s.Ref(3).Ref(3).Ref(3);  // one list object for all three members
  s.U8(0x04).I32(3).Str(nrbf::ListClassName("Lib")).I32(3).Str("_items").Str("_size").Str("_version");
  s.U8(4).U8(0).U8(0).Str("OneSaveLevel[]").I32(5).U8(8).U8(8);
  s.Ref(9).I32(2).I32(2);
  s.U8(0x07).I32(9).U8(0).I32(1).I32(2).U8(4).Str("OneSaveLevel").I32(5).Ref(20).Ref(20);
  s.U8(0x0B);
  const Save read = nrbf::DecodeSave(s.bytes);
  EXPECT_EQ(read.movingHintsCollected, 10);
  EXPECT_EQ(read.yummyLevelsSave, (std::vector<OneSaveLevel>{{2, 17, 0}, {2, 17, 0}}));
  EXPECT_EQ(read.classicLevelsSave, read.movingLevelsSave);
}

// Expects the reader to refuse the bytes with a message containing `reason`.
void ExpectRefused(const std::vector<std::uint8_t>& bytes, const std::string& reason) {
  try {
    nrbf::DecodeSave(bytes);
    ADD_FAILURE() << "accepted; expected: " << reason;
  } catch (const nrbf::FormatError& e) {
    EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    // The error guard ends the game on a log line containing that word; a name from the file
    // must not bring it in.
    EXPECT_EQ(std::string(e.what()).find("xception"), std::string::npos) << e.what();
  }
}

std::vector<std::uint8_t> Replaced(std::vector<std::uint8_t> bytes, const std::string& fromText, const std::string& to) {
  const std::vector<std::uint8_t> from = Bytes(fromText);
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  if (at == bytes.end()) {
    ADD_FAILURE() << "pattern not in the stream";
    return {};
  }
  const std::size_t offset = static_cast<std::size_t>(at - bytes.begin());
  bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(offset), to.begin(), to.end());
  return bytes;
}

TEST(SaveReader, DamagedOrForeignStreamsAreRefused) {
  const std::vector<std::uint8_t> good = nrbf::EncodeSave(Sample());
  // Damage made by replacing bytes as our writer lays them out.
  const std::string le1 = std::string("\x01\x00\x00\x00", 4);
  const std::string ref1 = std::string("\x09\x09\x00\x00\x00", 5);  // classic array's one slot (entry id 9)
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"root of another class", Replaced(good, "\x04Save", "\x04Sava"), "does not know: Sava"},
      {"entry of another class", Replaced(good, "\x0COneSaveLevel\x03", "\x0COneSaveLeveX\x03"), "does not know"},
      {"a generic list of something else",
       Replaced(good, "List`1[[OneSaveLevel,", "List`1[[MyExceptions,"), "does not know"},
      {"member missing", Replaced(good, "\x0AhintsTimer", "\x0AhintsTimex"), "no member hintsTimer"},
      {"member of another primitive type",
       Replaced(good, std::string("\x08\x08\x08\x08\x08\x08\x08\x08\x08\x08\x08", 11),
                std::string("\x08\x09\x08\x08\x08\x08\x08\x08\x08\x08\x08", 11)),
       "not a 32-bit integer"},
      {"a reference to nothing", Replaced(good, ref1, std::string("\x09\x63\x00\x00\x00", 5)), "missing"},
      {"a null entry", Replaced(good, ref1, std::string("\x0A", 1)), "not an object"},
      {"size beyond the array", Replaced(good, le1 + le1 + "\x01\x04", std::string("\x09\x00\x00\x00", 4) + le1 + "\x01\x04"),
       "entries in an array of"},
      {"unknown record", Replaced(good, ref1, std::string("\x15\x07\x00\x00\x00", 5)), "unexpected record 0x15"},
      {"foreign version", Replaced(good, std::string("\xFF\xFF\xFF\xFF\x01", 5), std::string("\xFF\xFF\xFF\xFF\x02", 5)),
       "unknown format version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefused(c.bytes, c.reason);
  }
  for (std::size_t cut = 0; cut < good.size(); cut += 7) {
    ExpectRefused(std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)), "ends early");
  }
}

TEST(SaveReader, LengthsFromTheFileAreBoundedBeforeUse) {
  const auto withArray = [](std::int32_t length, const std::function<void(Stream&)>& slots) {
    Stream s;
    s.Header(6).Library(2, "L").U8(0x07).I32(6).U8(0).I32(1).I32(length).U8(4).Str("OneSaveLevel").I32(2);
    slots(s);
    return s.U8(0x0B).bytes;
  };
  // A few bytes must not make the reader reserve room for two billion slots.
  ExpectRefused(withArray(0x7FFFFFFF, [](Stream& s) { s.U8(0x0E).I32(0x7FFFFFFF); }), "array length 2147483647");
  ExpectRefused(withArray(-1, [](Stream&) {}), "array length -1");
  ExpectRefused(withArray(4, [](Stream& s) { s.U8(0x0D).U8(5); }), "overflows its array");
  ExpectRefused(withArray(4, [](Stream& s) { s.U8(0x0D).U8(0); }), "empty run");

  Stream longString;
  longString.Header().U8(0x0C).I32(2).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07);
  ExpectRefused(longString.bytes, "longer than any name");
  Stream endlessLength;
  endlessLength.Header().U8(0x0C).I32(2).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x01);
  ExpectRefused(endlessLength.bytes, "over five bytes");

  Stream members;
  members.Header().Library(2, "L").U8(0x05).I32(1).Str("Save").I32(100000);
  ExpectRefused(members.bytes, "member count 100000");

  // Objects inside objects, far deeper than any save: refused, not a stack overflow.
  Stream deep;
  deep.Header().Library(2, "L").U8(0x05).I32(1).Str("Save").I32(1).Str("x").U8(2).I32(2);
  for (int id = 2; id < 100000; ++id) deep.U8(0x01).I32(id).I32(1);
  ExpectRefused(deep.bytes, "nested too deeply");

  // Many tiny objects.
  Stream many;
  many.Header().Library(2, "L").U8(0x03).I32(1).Str("OneSaveLevel").I32(0).I32(2);
  for (int id = 2; id < 70000; ++id) many.U8(0x01).I32(id).I32(1);
  ExpectRefused(many.bytes, "too many objects");

  Stream twice;
  twice.Header().Library(2, "L").U8(0x03).I32(1).Str("Save").I32(0).I32(2).U8(0x01).I32(1).I32(1);
  ExpectRefused(twice.bytes, "appears twice");
}

}  // namespace
