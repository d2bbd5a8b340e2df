// Fills C++ records from a parsed message.

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <span>

#include "platform/base/errors.h"
#include "platform/serialization/message.h"
#include "platform/serialization/record_registry.h"
#include "platform/serialization/serializer.h"

namespace Kolvane {
namespace {

using Kind = SavedType::Kind;
using Nrbf::Object;
using Nrbf::Value;

static_assert(std::endian::native == std::endian::little, "Primitives are copied byte for byte");

// Bounds the longest chain of objects, and with it the recursion here and in the records' destructors.
constexpr int kMaxDepth = 256;
// An object that is held by value is copied once for each mention, so a small file could ask for endless copies.
// Every value and every byte of text draws on an allowance.
constexpr std::uint64_t kCostOfValue = 16;
constexpr std::uint64_t kBaseAllowance = 1 << 21;
constexpr std::uint64_t kAllowancePerByte = 64;

// Walks the parsed message from its root, led by the C++ description of each destination, so a
// value of another kind is an error and is not converted. Read counts cost and depth, ReadPresent
// picks the method for the kind, and those methods come back to Read for what the value holds.
class Reader {
 public:
  explicit Reader(std::string_view bytes)
      : message_(Nrbf::Parse(bytes)), allowance_(kBaseAllowance + kAllowancePerByte * bytes.size()) {}

  void ReadRoot(SavedValue root) {
    // Id 0 is refused here because it would read as null and leave the pointer empty.
    if (message_.rootId == 0) Fail("The message has no root");
    Read({.objectId = message_.rootId}, root);
  }

 private:
  // An object that Shared pointers lead to.
  struct SharedObject {
    std::shared_ptr<void> object;
    const RecordType* record = nullptr;
    const SavedType* type = nullptr;  // when it is not a record
    int height = 0;                   // of the longest chain that starts here
  };

  // ReadFields puts field_ back only when it returns normally, so a failure names the innermost
  // field that was being read.
  [[noreturn]] void Fail(const std::string& problem) const {
    throw SerializationError(field_.empty() ? problem : problem + " in " + std::string(field_));
  }

  void Spend(std::uint64_t cost) {
    // Compared before the subtraction, since an unsigned allowance would wrap round to a huge one.
    if (cost > allowance_) Fail("The data expands too much");
    allowance_ -= cost;
  }

  void Reach(int depth) {
    if (depth > kMaxDepth) Fail("Objects nested too deeply");
    deepest_ = std::max(deepest_, depth);
  }

  const Object& ObjectOf(const Value& value, Object::Kind kind) const {
    auto found = message_.objects.find(value.objectId);
    if (value.objectId != 0 && found == message_.objects.end()) Fail("A reference to a missing object");
    if (found == message_.objects.end() || found->second.kind != kind) Fail("A value of the wrong kind");
    return found->second;
  }

  const Object& SystemObjectOf(const Value& value, std::string_view namePrefix) const {
    const Object& object = ObjectOf(value, Object::Kind::Class);
    // Only the start is compared, because the type arguments follow it in the name; the elements
    // are checked as they are read.
    if (!object.layout->name.starts_with(namePrefix)) Fail("A collection of the wrong kind");
    return object;
  }

  const Value& MemberOf(const Object& object, std::string_view name) const {
    const Value* member = object.Member(name);
    if (!member) Fail("No member " + std::string(name));
    return *member;
  }

  void Read(const Value& value, SavedValue into) {
    Spend(kCostOfValue);
    Reach(++depth_);
    if (value.isNull()) {
      ReadNull(into);
    } else {
      ReadPresent(value, into);
    }
    --depth_;
  }

  // What cannot be absent becomes empty, or else keeps its default.
  void ReadNull(SavedValue into) {
    const SavedType& type = *into.type;
    // A primitive, an enumeration, a record and a fixed array match none of these steps or ignore
    // them, and so keep what they hold.
    if (type.kind == Kind::Text) static_cast<std::string*>(into.address)->clear();
    if (type.assign) type.assign(into.address, nullptr);
    if (type.resize) type.resize(into.address, 0);
    if (type.bits) type.bits(into.address)->clear();
  }

  void ReadPresent(const Value& value, SavedValue into) {
    switch (into.type->kind) {
      case Kind::Primitive:
        return ReadPrimitive(value, into);
      case Kind::Enumeration:
        // An enumeration arrives as an object with the one member that the writer gives it, and
        // its description holds the primitive that ReadPrimitive compares.
        return ReadPrimitive(MemberOf(ObjectOf(value, Object::Kind::Class), "value__"), into);
      case Kind::Text:
        return ReadText(value, *static_cast<std::string*>(into.address));
      case Kind::Record:
        return ReadFields(value, RecordRegistry::Get(*into.type->id), into.address);
      case Kind::Optional:
        return ReadElements({&value, 1}, into);
      case Kind::Shared:
        return ReadShared(value, into);
      case Kind::List:
        return ReadElements(ListItems(value), into);
      case Kind::Array:
        return ReadElements(ObjectOf(value, Object::Kind::Array).values, into);
      case Kind::Dictionary:
        return ReadDictionary(value, into);
    }
  }

  void ReadPrimitive(const Value& value, SavedValue into) {
    // No widening: an Int32 in the message is refused for an Int64 field.
    if (value.primitive != into.type->primitive) Fail("A value of the wrong kind");
    // Any nonzero value becomes 1, since a bool that holds another bit pattern is undefined
    // behaviour.
    std::uint64_t bits = value.primitive == Primitive::Boolean ? value.bits != 0 : value.bits;
    std::memcpy(into.address, &bits, Nrbf::WidthOf(value.primitive));
  }

  void ReadText(const Value& value, std::string& into) {
    std::string_view text = ObjectOf(value, Object::Kind::String).text;
    // Charged at each mention, because many values may refer to one long text and each gets its
    // own copy.
    Spend(text.size());
    into = text;
  }

  void ReadFields(const Value& value, const RecordType& record, void* address) {
    const Object& object = ObjectOf(value, Object::Kind::Class);
    if (object.layout->name != record.name) Fail(std::string("Another type in place of ") + record.name);
    FieldList list;
    record.listFields(address, list);
    std::string_view outerField = field_;
    for (const FieldList::Field& field : list.fields()) {
      field_ = field.name;
      // Matched by name, so the order in the message does not matter, a field that it lacks keeps
      // its value, and a member without a field is passed over.
      if (const Value* member = object.Member(field.name)) Read(*member, field.value);
    }
    field_ = outerField;
  }

  std::span<const Value> ListItems(const Value& value) const {
    const Object& list = SystemObjectOf(value, "System.Collections.Generic.List`1");
    const std::vector<Value>& items = ObjectOf(MemberOf(list, "_items"), Object::Kind::Array).values;
    const Value& size = MemberOf(list, "_size");
    // The array may have spare room: with four items and a size of 3, the first three are read. A
    // negative size is huge as an unsigned number and fails too.
    if (size.primitive != Primitive::Int32 || size.bits > items.size()) Fail("A bad list size");
    return {items.data(), static_cast<std::size_t>(size.bits)};
  }

  std::vector<SavedType::Slot> MakeRoom(SavedValue container, std::size_t count) {
    // Paid before the container grows, so a huge count fails without taking the memory. The
    // elements pay again in Read.
    Spend(count);
    std::vector<SavedType::Slot> slots;
    container.type->resize(container.address, count);
    container.type->listSlots(container.address, slots);
    // A fixed array may be longer or shorter than the saved one.
    if (slots.size() > count) slots.resize(count);
    return slots;
  }

  void ReadElements(std::span<const Value> values, SavedValue into) {
    if (into.type->bits) return ReadBits(values, *into.type->bits(into.address));
    std::vector<SavedType::Slot> slots = MakeRoom(into, values.size());
    for (std::size_t i = 0; i < slots.size(); ++i) Read(values[i], {into.type->element, slots[i].value});
  }

  void ReadBits(std::span<const Value> values, std::vector<bool>& bits) {
    bits.clear();
    for (const Value& value : values) {
      // Declared anew for each element, so a null reads as false.
      bool bit = false;
      Read(value, bit);
      bits.push_back(bit);
    }
  }

  void ReadDictionary(const Value& value, SavedValue into) {
    const Value* pairs = SystemObjectOf(value, "System.Collections.Generic.Dictionary`2").Member("KeyValuePairs");
    if (!pairs || pairs->isNull()) return ReadNull(into);
    const std::vector<Value>& values = ObjectOf(*pairs, Object::Kind::Array).values;
    std::vector<SavedType::Slot> slots = MakeRoom(into, values.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const Object& pair = ObjectOf(values[i], Object::Kind::Class);
      Read(MemberOf(pair, "key"), {into.type->key, slots[i].key});
      Read(MemberOf(pair, "value"), {into.type->element, slots[i].value});
    }
  }

  void ReadShared(const Value& value, SavedValue into) {
    if (value.objectId == 0) Fail("A value of the wrong kind");
    // The entry exists before the fields are read, so a cycle that leads back to this id finds the
    // object and stops. A std::map keeps the reference to it valid while nested reads add others.
    auto [entry, isNew] = shared_.try_emplace(value.objectId);
    SharedObject& shared = entry->second;
    if (isNew) Create(value, *into.type, shared);
    // Checked before any field is read, so that only classes which belong here are filled.
    into.type->assign(into.address, {shared.object, AddressAs(shared, *into.type->element)});
    if (isNew) Fill(value, shared);
    // A later mention reads nothing but still makes a chain: an object of height 200 mentioned at
    // depth 100 reaches 300 and is refused.
    Reach(depth_ + shared.height);
  }

  void Create(const Value& value, const SavedType& pointer, SharedObject& shared) {
    if (pointer.create) {
      shared.type = pointer.element;
      shared.object = pointer.create();
      return;
    }
    // The message names the class here, which may be a subclass of the one the pointer declares;
    // AddressAs settles whether it belongs.
    std::string_view name = ObjectOf(value, Object::Kind::Class).layout->name;
    shared.record = RecordRegistry::Find(name);
    if (!shared.record || !shared.record->create) Fail("The unknown type " + std::string(name.substr(0, 100)));
    shared.object = shared.record->create();
  }

  void Fill(const Value& value, SharedObject& shared) {
    // deepest_ starts afresh to measure this object alone. At depth 5 with an earlier 40, contents
    // that reach 9 give a height of 4, and deepest_ returns to 40.
    int deepestBefore = std::exchange(deepest_, depth_);
    if (shared.record) {
      ReadFields(value, *shared.record, shared.object.get());
    } else {
      Read(value, {shared.type, shared.object.get()});
    }
    shared.height = deepest_ - depth_;
    deepest_ = std::max(deepest_, deepestBefore);
  }

  // Descriptions of types that are not records are compared by address, as each type has just one.
  // A record climbs from its own class through its bases, and toBase moves the address at each
  // step because a base may lie at an offset within the object.
  void* AddressAs(const SharedObject& shared, const SavedType& wanted) const {
    void* address = shared.object.get();
    if (shared.type == &wanted) return address;
    for (const RecordType* record = shared.record; record && wanted.kind == Kind::Record;) {
      if (*record->id == *wanted.id) return address;
      if (!record->base) break;
      address = record->toBase(address);
      record = &RecordRegistry::Get(*record->base);
    }
    Fail("An object of the wrong type");
  }

  const Nrbf::Message message_;
  std::map<std::int32_t, SharedObject> shared_;
  std::uint64_t allowance_;
  std::string_view field_;
  int depth_ = 0;
  // The greatest depth since the innermost running Fill began.
  int deepest_ = 0;
};

}  // namespace

// A file that asks for more memory than there is counts as damaged, like any other that cannot be read.
void DeserializeValue(std::string_view bytes, SavedValue root) {
  try {
    Reader(bytes).ReadRoot(root);
  } catch (const std::bad_alloc&) {
    throw SerializationError("The data does not fit in memory");
  }
}

}  // namespace Kolvane
