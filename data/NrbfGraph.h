// A bounded reader of MS-NRBF streams into a flat object graph: every object record becomes an
// entry keyed by its object id, whatever form it came in (its own record or inline where it is
// used, full class metadata or a reference to earlier metadata, any spelling of null runs).
// It knows records, not classes: deciding what the graph means is the caller's business.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/NrbfFormat.h"

namespace nrbf {

// Hard limits on what a stream may make the reader allocate; a stream beyond them is refused.
inline constexpr std::size_t kMaxStreamBytes = 2 * 1024 * 1024;
inline constexpr std::size_t kMaxStringBytes = 4096;
inline constexpr std::size_t kMaxMembers = 256;
inline constexpr std::size_t kMaxObjects = 1 << 16;
inline constexpr std::size_t kMaxValues = 1 << 18;  // member values and array slots together
inline constexpr std::size_t kMaxClasses = 1024;
inline constexpr int kMaxNesting = 32;              // objects written inside objects

// A member value or an array slot.
struct Value {
  enum class Kind : std::uint8_t { Null, Int32, Reference };
  Kind kind = Kind::Null;
  std::int32_t number = 0;  // the integer, or the object id referred to
};

// The declared type of a member or of an array's elements.
struct TypeInfo {
  BinaryType type = BinaryType::Object;
  std::uint8_t primitive = 0;  // for Primitive and PrimitiveArray
  std::string className;       // for SystemClass and Class
};

// The metadata of one class record, shared by every object that refers to it.
struct ClassInfo {
  std::string name;
  std::vector<std::string> memberNames;
  std::vector<TypeInfo> memberTypes;  // empty when the record carried no types
};

// One object: an instance of a class, or an array.
struct Object {
  bool isArray = false;
  std::uint32_t type = 0;        // index into classes (instance) or arrayTypes (array)
  std::uint32_t firstValue = 0;  // its member values or slots, in values
  std::uint32_t valueCount = 0;
};

struct Graph {
  std::int32_t rootId = 0;
  std::vector<ClassInfo> classes;
  std::vector<TypeInfo> arrayTypes;
  std::vector<Object> objects;
  std::vector<Value> values;
  std::unordered_map<std::int32_t, std::uint32_t> objectIndex;  // object id -> objects index

  // The object with that id, or nullptr.
  const Object* Find(std::int32_t id) const;
  std::span<const Value> ValuesOf(const Object& object) const;
};

// Reads one stream up to its MessageEnd record; throws FormatError naming the fault and the
// byte offset where it was found.
Graph ParseNrbf(std::span<const std::uint8_t> bytes);

}  // namespace nrbf
