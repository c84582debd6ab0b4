// The MS-NRBF record reader. Every length, count and id comes from an untrusted file, so each is
// checked against what is left of the stream and against the hard limits before anything is
// allocated, and objects nested inside objects are bounded in depth.
#include "data/NrbfGraph.h"

#include <unordered_set>

namespace nrbf {

// Null for an id that no object carries. References are stored without being looked up, so a
// caller following one, or the root id, must expect null.
const Object* Graph::Find(std::int32_t id) const {
  const auto it = objectIndex.find(id);
  return it == objectIndex.end() ? nullptr : &objects[it->second];
}

// The span views this graph's own storage, so the object must come from the same graph, and the
// span lasts only while the values are neither moved nor resized.
std::span<const Value> Graph::ValuesOf(const Object& object) const {
  return std::span<const Value>(values).subspan(object.firstValue, object.valueCount);
}

namespace {

// High nibble first and always two digits: 0x0b gives "0x0b", not "0xb".
std::string Hex(std::uint8_t b) {
  constexpr char kDigits[] = "0123456789abcdef";
  return std::string("0x") + kDigits[b >> 4] + kDigits[b & 15];
}

// A recursive reader over one stream. Run takes the top-level records, ReadObject hands each
// object to ReadMembers or ReadArray, and both fetch their slots through ReadValueRecord, which
// calls ReadObject again for an object written in place. Each instance serves one parse, since Run
// moves the finished graph out.
class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  Graph Run() {
    if (bytes_.size() > kMaxStreamBytes) Fail("the stream is larger than any save (" + std::to_string(bytes_.size()) + " bytes)");
    if (U8() != static_cast<std::uint8_t>(Record::SerializationHeader)) Fail("not a serialized object stream: no header");
    // Kept as read: the root object comes later in the stream, and nothing here checks that it
    // turned up.
    graph_.rootId = I32();
    I32();  // header id: unused
    const std::int32_t major = I32();
    const std::int32_t minor = I32();
    if (major != 1 || minor != 0) {
      Fail("unknown format version " + std::to_string(major) + "." + std::to_string(minor));
    }
    for (;;) {
      const std::uint8_t code = U8();
      const Record record = static_cast<Record>(code);
      // The only normal way out. Bytes after the end record are not looked at, and a stream that
      // stops without one fails in U8.
      if (record == Record::MessageEnd) break;
      if (record == Record::BinaryLibrary) {
        Library();
      } else if (IsObjectRecord(record)) {
        ReadObject(record);
      } else {
        Fail("unexpected record " + Hex(code));
      }
    }
    return std::move(graph_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw FormatError(what + " (at byte " + std::to_string(pos_) + ")");
  }

  void Need(std::size_t n) const {
    // Written as a subtraction because pos_ never passes the end, so it cannot wrap, whereas pos_
    // + n could for a huge n.
    if (bytes_.size() - pos_ < n) Fail("the stream ends early");
  }

  std::uint8_t U8() {
    Need(1);
    return bytes_[pos_++];
  }

  std::int32_t I32() {
    Need(4);
    // Low byte first: 01 02 00 00 gives 1 + 2 * 256 = 513. Each byte is widened to unsigned before
    // shifting, so a high bit in the fourth byte does not shift into the sign of an int; FF FF FF
    // FF becomes -1 in the final cast.
    const std::uint32_t v = std::uint32_t{bytes_[pos_]} | std::uint32_t{bytes_[pos_ + 1]} << 8 |
                            std::uint32_t{bytes_[pos_ + 2]} << 16 | std::uint32_t{bytes_[pos_ + 3]} << 24;
    pos_ += 4;
    return static_cast<std::int32_t>(v);
  }

  // A count that must lie in [minimum, limit].
  std::size_t Count(std::int32_t minimum, std::size_t limit, const char* what) {
    const std::int32_t n = I32();
    // The signed comparison comes first: callers pass a minimum of 0 or 1, so a negative count is
    // refused before the cast could turn it into a huge size.
    if (n < minimum || static_cast<std::size_t>(n) > limit) {
      Fail(std::string(what) + " " + std::to_string(n) + " is out of bounds");
    }
    return static_cast<std::size_t>(n);
  }

  // A length-prefixed string: its byte count in 7-bit groups, low group first, then the bytes.
  std::string String() {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
      // Shifts 0, 7, 14, 21 and 28 cover five bytes; a sixth would arrive with shift 35. For
      // example 0x85 0x01 reads as 5 + (1 << 7) = 133, the top bit of 0x85 saying that another
      // byte follows.
      if (shift > 28) Fail("a string length runs over five bytes");
      const std::uint8_t b = U8();
      length |= std::size_t{b & 0x7Fu} << shift;
      if ((b & 0x80) == 0) break;
    }
    if (length > kMaxStringBytes) Fail("a string of " + std::to_string(length) + " bytes is longer than any name");
    Need(length);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return s;
  }

  static bool IsObjectRecord(Record r) {
    switch (r) {
      case Record::ClassWithId:
      case Record::SystemClassWithMembers:
      case Record::ClassWithMembers:
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes:
      case Record::BinaryArray:
        return true;
      default:
        return false;
    }
  }

  void Library() {
    const std::int32_t id = I32();
    String();  // any library name: the class names say what the objects are
    // Ids are collected as they are met, so a library has to be declared before the first class
    // that names it; RequireLibrary sees only those read so far.
    if (!libraries_.insert(id).second) Fail("library " + std::to_string(id) + " is declared twice");
  }

  void RequireLibrary() {
    const std::int32_t id = I32();
    if (!libraries_.contains(id)) Fail("a class refers to library " + std::to_string(id) + ", which is not declared");
  }

  BinaryType ReadBinaryType() {
    const std::uint8_t t = U8();
    // Checked before the cast so that ReadTypeDetail meets known codes only; the next code, 8,
    // already fails.
    if (t > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) Fail("unknown member type " + Hex(t));
    return static_cast<BinaryType>(t);
  }

  // The additional information that follows a type code.
  void ReadTypeDetail(TypeInfo& info) {
    // Types that fall to the default carry no further bytes. Reading too much or too little here
    // would put every later read out of step.
    switch (info.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        info.primitive = U8();
        break;
      case BinaryType::SystemClass:
        info.className = String();
        break;
      case BinaryType::Class:
        info.className = String();
        RequireLibrary();
        break;
      default:
        break;
    }
  }

  // Name, member names and, when `withTypes`, member types of a class record.
  std::uint32_t ReadClassInfo(std::int32_t objectId, bool withTypes, bool withLibrary) {
    if (graph_.classes.size() >= kMaxClasses) Fail("too many class records");
    ClassInfo info;
    info.name = String();
    const std::size_t count = Count(0, kMaxMembers, "member count");
    info.memberNames.reserve(count);
    for (std::size_t i = 0; i < count; ++i) info.memberNames.push_back(String());
    // Without types memberTypes stays empty, which is how ReadMembers knows that each value must
    // arrive as a record of its own.
    if (withTypes) {
      info.memberTypes.resize(count);
      // Two passes because the stream lists all type codes before any detail. For members of types
      // Class, Primitive, Primitive it holds 4, 0, 0, then the class name and library id, then the
      // two primitive codes.
      for (TypeInfo& t : info.memberTypes) t.type = ReadBinaryType();
      for (TypeInfo& t : info.memberTypes) ReadTypeDetail(t);
    }
    if (withLibrary) RequireLibrary();
    const auto index = static_cast<std::uint32_t>(graph_.classes.size());
    graph_.classes.push_back(std::move(info));
    // Entered before the members are read, so an object nested in this one can already reuse the
    // class through ClassWithId. Objects read as ClassWithId add no entry, so a metadata id must
    // name a record that spelled its class out.
    metadata_[objectId] = index;
    return index;
  }

  // Registers an object and reserves room for its values; returns where they go.
  std::uint32_t AddObject(std::int32_t id, bool isArray, std::uint32_t type, std::size_t valueCount) {
    if (graph_.objects.size() >= kMaxObjects) Fail("too many objects");
    // This check keeps the total within kMaxValues, so the subtraction cannot wrap on the next
    // call.
    if (valueCount > kMaxValues - graph_.values.size()) Fail("too many values in all");
    const auto first = static_cast<std::uint32_t>(graph_.values.size());
    if (!graph_.objectIndex.emplace(id, static_cast<std::uint32_t>(graph_.objects.size())).second) {
      Fail("object " + std::to_string(id) + " appears twice");
    }
    graph_.objects.push_back({isArray, type, first, static_cast<std::uint32_t>(valueCount)});
    // The whole block is reserved before any value is read, which keeps an object's values side by
    // side. If an object with 3 values starts at 0, an array nested in it starts at 3. The caller
    // gets an index, not a pointer, because nested objects grow this vector again.
    graph_.values.resize(graph_.values.size() + valueCount);
    return first;
  }

  // One object record, its code already read; returns its object id.
  std::int32_t ReadObject(Record record) {
    // Each nested object is a further level of real recursion, so this bound protects the call
    // stack. A throw leaves the count raised, which does no harm because it ends the parse.
    if (++depth_ > kMaxNesting) Fail("objects are nested too deeply");
    const std::int32_t id = I32();
    if (record == Record::BinaryArray) {
      ReadArray(id);
    } else {
      std::uint32_t classIndex = 0;
      // The two flags passed to ReadClassInfo are member types and library id; system classes
      // carry no library id.
      switch (record) {
        case Record::ClassWithId: {
          const std::int32_t metadataId = I32();
          const auto it = metadata_.find(metadataId);
          if (it == metadata_.end()) Fail("object " + std::to_string(id) + " refers to metadata that is not there");
          classIndex = it->second;
          break;
        }
        case Record::SystemClassWithMembers: classIndex = ReadClassInfo(id, false, false); break;
        case Record::ClassWithMembers: classIndex = ReadClassInfo(id, false, true); break;
        case Record::SystemClassWithMembersAndTypes: classIndex = ReadClassInfo(id, true, false); break;
        default: classIndex = ReadClassInfo(id, true, true); break;
      }
      ReadMembers(id, classIndex);
    }
    --depth_;
    return id;
  }

  void ReadMembers(std::int32_t id, std::uint32_t classIndex) {
    const std::size_t count = graph_.classes[classIndex].memberNames.size();
    const std::uint32_t first = AddObject(id, false, classIndex, count);
    for (std::size_t i = 0; i < count; ++i) {
      // Copied out: reading an inline object may add classes and move the vector.
      const std::vector<TypeInfo>& types = graph_.classes[classIndex].memberTypes;
      const bool typed = !types.empty();
      const bool primitive = typed && types[i].type == BinaryType::Primitive;
      const std::uint8_t primitiveType = primitive ? types[i].primitive : 0;
      Value v;
      if (primitive) {
        RequireInt32(primitiveType);
        v = {Value::Kind::Int32, I32()};
      } else {
        // A member takes exactly one value, so no run length is accepted here.
        v = ReadValueRecord(nullptr);
      }
      // Indexed only after the value is read: an inline object may have resized the vector, and a
      // reference taken earlier would dangle.
      graph_.values[first + i] = v;
    }
  }

  void RequireInt32(std::uint8_t primitiveType) const {
    if (primitiveType != kInt32) Fail("a value of primitive type " + std::to_string(primitiveType) + ", not a 32-bit integer");
  }

  void ReadArray(std::int32_t id) {
    const std::uint8_t shape = U8();
    if (shape != static_cast<std::uint8_t>(ArrayShape::Single) && shape != static_cast<std::uint8_t>(ArrayShape::SingleOffset)) {
      Fail("an array of shape " + std::to_string(shape) + ", not a single-dimension array");
    }
    if (I32() != 1) Fail("an array of more than one dimension");
    const std::size_t length = Count(0, kMaxValues, "array length");
    if (shape == static_cast<std::uint8_t>(ArrayShape::SingleOffset)) I32();  // lower bound: the slots are what matter
    TypeInfo element;
    element.type = ReadBinaryType();
    ReadTypeDetail(element);
    // The loop below expects a record for each element, while primitive elements would follow as
    // bare values.
    if (element.type == BinaryType::Primitive) Fail("an array of primitive values");
    const auto typeIndex = static_cast<std::uint32_t>(graph_.arrayTypes.size());
    graph_.arrayTypes.push_back(std::move(element));
    const std::uint32_t first = AddObject(id, true, typeIndex, length);
    std::size_t filled = 0;
    while (filled < length) {
      // Reset on every pass; a length left from an earlier null would make the next real value
      // count as null. With length 4, an object and then a run of 3 take filled from 0 to 1 to 4.
      std::size_t nullRun = 0;
      const Value v = ReadValueRecord(&nullRun);
      if (nullRun > length - filled) Fail("a run of " + std::to_string(nullRun) + " nulls overflows its array");
      if (nullRun > 0) {
        filled += nullRun;  // the reserved slots are null already
      } else {
        graph_.values[first + filled++] = v;
      }
    }
  }

  // A record in a value position: a reference, a null, a typed primitive or an object written
  // in place. Runs of nulls are allowed only where `nullRun` receives their length.
  Value ReadValueRecord(std::size_t* nullRun) {
    for (;;) {
      const std::uint8_t code = U8();
      const Record record = static_cast<Record>(code);
      switch (record) {
        case Record::BinaryLibrary:
          Library();
          // A library may be declared just ahead of the object that needs it. It fills no slot, so
          // the loop goes on to the actual value.
          continue;
        case Record::MemberPrimitiveTyped:
          RequireInt32(U8());
          return {Value::Kind::Int32, I32()};
        case Record::MemberReference:
          // Not resolved here, since the target may appear later in the stream.
          return {Value::Kind::Reference, I32()};
        case Record::ObjectNull:
          if (nullRun) *nullRun = 1;
          return {};
        case Record::ObjectNullMultiple256:
          if (!nullRun) Fail("a run of nulls outside an array");
          *nullRun = U8();
          // ReadArray takes a run length of 0 to mean an ordinary value, so an empty run would
          // wrongly use up a slot.
          if (*nullRun == 0) Fail("an empty run of nulls");
          return {};
        case Record::ObjectNullMultiple:
          if (!nullRun) Fail("a run of nulls outside an array");
          *nullRun = Count(1, kMaxValues, "null run");
          return {};
        default:
          if (!IsObjectRecord(record)) Fail("unexpected record " + Hex(code) + " where a value belongs");
          // The object goes into the graph like any other and the slot keeps only its id, so
          // inline and referenced objects look the same to whoever reads the graph.
          return {Value::Kind::Reference, ReadObject(record)};
      }
    }
  }

  std::span<const std::uint8_t> bytes_;
  // Next unread byte; it moves only after Need has passed, so it stays within the stream.
  std::size_t pos_ = 0;
  int depth_ = 0;
  Graph graph_;
  std::unordered_map<std::int32_t, std::uint32_t> metadata_;  // id of a class record -> class
  std::unordered_set<std::int32_t> libraries_;
};

}  // namespace

// All or nothing: a malformed stream throws FormatError and no partial graph gets out.
Graph ParseNrbf(std::span<const std::uint8_t> bytes) { return Parser(bytes).Run(); }

}  // namespace nrbf
