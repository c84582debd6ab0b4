// Reads the progress record out of a parsed stream. The stream is checked for what it claims to
// be: every class it names must be one of the progress records or their list, the root must
// be a Save, and every member the game needs must be there with the right kind of value.
#include <string_view>

#include "data/NrbfGraph.h"
#include "data/SaveFormat.h"

namespace nrbf {
namespace {

// A class name from a file, made safe to put into a log line: printable, short, and never the
// word the error guard takes for a crash ("exception"), which a foreign stream may well name.
std::string Printable(std::string_view name) {
  constexpr std::size_t kShown = 80;
  std::string s;
  for (char c : name.substr(0, kShown)) s += (c >= 0x20 && c < 0x7F) ? c : '?';
  if (name.size() > kShown) s += "...";
  for (std::size_t at = s.find("xception"); at != std::string::npos; at = s.find("xception", at)) s[at] = '*';
  return s;
}

bool IsListClass(std::string_view name) {
  return name.size() > kListClassPrefix.size() + kListClassSuffix.size() && name.starts_with(kListClassPrefix) &&
         name.ends_with(kListClassSuffix);
}

bool IsKnownClass(std::string_view name) {
  return name == kSaveClass || name == kEntryClass || name == kEntryArrayClass || IsListClass(name);
}

void RequireKnownClass(std::string_view name) {
  if (!IsKnownClass(name)) throw FormatError("the stream names a class the game does not know: " + Printable(name));
}

// Every class name anywhere in the stream: class records, member types, array element types.
void RequireKnownClasses(const Graph& g) {
  const auto check = [](const TypeInfo& t) {
    if (t.type == BinaryType::SystemClass || t.type == BinaryType::Class) RequireKnownClass(t.className);
  };
  for (const ClassInfo& c : g.classes) {
    RequireKnownClass(c.name);
    for (const TypeInfo& t : c.memberTypes) check(t);
  }
  for (const TypeInfo& t : g.arrayTypes) check(t);
}

// Reads the members of one instance of a known class.
class Instance {
 public:
  Instance(const Graph& g, const Value& v, std::string_view expected, std::string_view what) {
    if (v.kind != Value::Kind::Reference) throw FormatError(std::string(what) + " is not an object");
    const Object* o = g.Find(v.number);
    if (!o) throw FormatError(std::string(what) + " refers to object " + std::to_string(v.number) + ", which is missing");
    if (o->isArray) throw FormatError(std::string(what) + " is an array, not an object");
    info_ = &g.classes[o->type];
    if (expected.empty() ? !IsListClass(info_->name) : info_->name != expected) {
      throw FormatError(std::string(what) + " is of class " + Printable(info_->name));
    }
    values_ = g.ValuesOf(*o);
  }

  const Value& Member(std::string_view name) const {
    for (std::size_t i = 0; i < info_->memberNames.size(); ++i) {
      if (info_->memberNames[i] == name) return values_[i];
    }
    throw FormatError("class " + Printable(info_->name) + " has no member " + std::string(name));
  }

  int Int(std::string_view name) const {
    const Value& v = Member(name);
    if (v.kind != Value::Kind::Int32) throw FormatError("member " + std::string(name) + " is not an integer");
    return v.number;
  }

 private:
  const ClassInfo* info_ = nullptr;
  std::span<const Value> values_;
};

std::vector<OneSaveLevel> ReadList(const Graph& g, const Value& listValue, std::string_view name) {
  const Instance list(g, listValue, {}, name);
  const int size = list.Int(kListSize);
  if (size < 0) throw FormatError(std::string(name) + " has a negative size");
  const Value& items = list.Member(kListItems);
  std::vector<OneSaveLevel> entries;
  if (size == 0) return entries;  // its items may be anything, even null: none of them counts
  const Object* array = items.kind == Value::Kind::Reference ? g.Find(items.number) : nullptr;
  if (!array || !array->isArray) throw FormatError(std::string(name) + " has no item array");
  const TypeInfo& element = g.arrayTypes[array->type];
  if (element.className != kEntryClass) throw FormatError(std::string(name) + " holds no level entries");
  if (static_cast<std::size_t>(size) > array->valueCount) {
    throw FormatError(std::string(name) + " claims " + std::to_string(size) + " entries in an array of " +
                      std::to_string(array->valueCount));
  }
  const std::span<const Value> slots = g.ValuesOf(*array).first(static_cast<std::size_t>(size));
  entries.reserve(slots.size());
  for (const Value& slot : slots) {
    const Instance e(g, slot, kEntryClass, std::string(name) + " entry");
    OneSaveLevel& entry = entries.emplace_back();
    for (const EntryMember& m : kEntryMembers) entry.*m.field = e.Int(m.name);
  }
  return entries;
}

}  // namespace

Save DecodeSave(std::span<const std::uint8_t> bytes) {
  const Graph g = ParseNrbf(bytes);
  RequireKnownClasses(g);
  const Instance root(g, {Value::Kind::Reference, g.rootId}, kSaveClass, "the root object");
  Save s;
  for (const SaveIntMember& m : kSaveIntMembers) s.*m.field = root.Int(m.name);
  for (const SaveListMember& m : kSaveListMembers) s.*m.field = ReadList(g, root.Member(m.name), m.name);
  return s;
}

}  // namespace nrbf
