// The parts of the MS-NRBF binary serialization format that the save file uses: record and type
// codes, the class and type names of the two progress records, and the fixed library name.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nrbf {

// Record type codes (the first byte of every record).
enum class Record : std::uint8_t {
  SerializationHeader = 0x00,
  ClassWithId = 0x01,
  SystemClassWithMembers = 0x02,
  ClassWithMembers = 0x03,
  SystemClassWithMembersAndTypes = 0x04,
  ClassWithMembersAndTypes = 0x05,
  BinaryObjectString = 0x06,
  BinaryArray = 0x07,
  MemberPrimitiveTyped = 0x08,
  MemberReference = 0x09,
  ObjectNull = 0x0A,
  MessageEnd = 0x0B,
  BinaryLibrary = 0x0C,
  ObjectNullMultiple256 = 0x0D,
  ObjectNullMultiple = 0x0E,
};

// How a member's or an array element's type is given.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// Shapes of a BinaryArray record.
enum class ArrayShape : std::uint8_t { Single = 0, SingleOffset = 3 };

// The only primitive type the progress records use.
inline constexpr std::uint8_t kInt32 = 8;

// The library (assembly) our progress classes belong to. It is written into every save and
// inside the list type name; it must never change, or older builds could not read newer saves.
inline constexpr std::string_view kLibraryName = "BunnyGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Class names of the records, as the stream spells them.
inline constexpr std::string_view kSaveClass = "Save";
inline constexpr std::string_view kEntryClass = "OneSaveLevel";
inline constexpr std::string_view kEntryArrayClass = "OneSaveLevel[]";
// The runtime's generic list of entries: this prefix, then the entry class's library name,
// then the suffix.
inline constexpr std::string_view kListClassPrefix = "System.Collections.Generic.List`1[[OneSaveLevel, ";
inline constexpr std::string_view kListClassSuffix = "]]";

// Member names of the list type.
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";

// The list type name for a library name.
inline std::string ListClassName(std::string_view library) {
  return std::string(kListClassPrefix) + std::string(library) + std::string(kListClassSuffix);
}

// A save stream that cannot be read; the message says why.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace nrbf
