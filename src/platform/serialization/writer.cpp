// Writes C++ records as one message.

#include <algorithm>
#include <functional>

#include "platform/base/errors.h"
#include "platform/serialization/message.h"
#include "platform/serialization/record_registry.h"
#include "platform/serialization/serializer.h"
#include "platform/serialization/type_names.h"

namespace Kolvane {
namespace {

using Kind = SavedType::Kind;
using Nrbf::Code;
using Nrbf::MemberKind;
using Nrbf::SavedName;
using Slots = std::vector<SavedType::Slot>;

constexpr int kRootId = 1;
constexpr int kLibraryId = 2;

// How a class declares a member, or an array its elements.
struct Declaration {
  MemberKind kind;
  Primitive primitive = Primitive::None;
  std::string className = {};
};

struct Member {
  std::string_view name;
  Declaration declaration;
};

Declaration DeclareClass(SavedName name) {
  return {name.system ? MemberKind::SystemClass : MemberKind::Class, Primitive::None, std::move(name.text)};
}

Declaration Declare(const SavedType& type);

// An array of optional integers is not a PrimitiveArray, as its elements may be null: it is
// declared as a class named after the Nullable with "[]" added.
Declaration DeclareArrayOf(const SavedType& element) {
  Declaration inner = Declare(element);
  if (inner.kind == MemberKind::Primitive) return {MemberKind::PrimitiveArray, inner.primitive};
  if (inner.kind == MemberKind::String) return {MemberKind::StringArray};
  SavedName name = Nrbf::NameOf(element);
  return DeclareClass({name.text + "[]", name.system});
}

Declaration Declare(const SavedType& type) {
  if (type.kind == Kind::Primitive) return {MemberKind::Primitive, type.primitive};
  if (type.kind == Kind::Text) return {MemberKind::String};
  if (type.kind == Kind::Array) return DeclareArrayOf(*type.element);
  bool mayBeAbsent = type.kind == Kind::Optional || type.kind == Kind::Shared;
  // Texts, classes and arrays may already be null in the format, so absence adds nothing to their
  // declaration; an optional primitive or enumeration goes on to be a Nullable.
  if (mayBeAbsent && type.element->primitive == Primitive::None) return Declare(*type.element);
  return DeclareClass(Nrbf::NameOf(type));
}

const Declaration kInt32{MemberKind::Primitive, Primitive::Int32};

Slots SlotsOf(SavedValue container) {
  // The elements of a vector of bool have no addresses, so their slots point at these two shared
  // values and may only be read.
  static bool truths[] = {false, true};
  Slots slots;
  if (container.type->bits) {
    for (bool bit : *container.type->bits(container.address)) slots.push_back({nullptr, &truths[bit]});
  } else {
    container.type->listSlots(container.address, slots);
  }
  return slots;
}

bool IsAbsent(SavedValue value) {
  if (value.type->kind == Kind::Shared) return !value.type->target(value.address).object;
  return value.type->kind == Kind::Optional && SlotsOf(value).empty();
}

// Writes one message by working through a queue. Small values go straight into the record that
// holds them, while lists, arrays, dictionaries and shared objects leave a reference there and
// join the queue under an id drawn at once. The nesting of shared objects therefore does not
// become recursion, but the saved values must stay unchanged until Run returns, since queued steps
// hold their addresses.
class Writer {
 public:
  std::string Run(SavedValue root) {
    if (root.type->kind != Kind::Shared || IsAbsent(root)) throw SerializationError("There is nothing to save");
    Put(Code::Header);
    for (int number : {kRootId, -1, 1, 0}) PutInt32(number);
    Put(Code::Library);
    PutInt32(kLibraryId);
    PutText(Nrbf::kGameLibrary);

    SharedId(root);
    // The root has just taken id 1, and this passes over the library's 2, so the next object gets
    // 3.
    lastId_ = kLibraryId;
    // A step may add others while it runs. A deque keeps its front element in place when it grows
    // at the back, and the step is removed only once it has returned.
    for (; !waiting_.empty(); waiting_.pop_front()) waiting_.front()();
    Put(Code::End);
    return std::move(out_);
  }

 private:
  template <class Byte>
  void Put(Byte byte) {
    out_.push_back(static_cast<char>(byte));
  }

  void PutInt32(std::int64_t number) {
    // Lowest byte first: 300 becomes 2C 01 00 00, and -1 becomes four bytes of FF.
    for (int shift = 0; shift < 32; shift += 8) Put(number >> shift);
  }

  void PutCount(std::size_t count) { PutInt32(static_cast<std::int64_t>(count)); }

  void PutText(std::string_view text) {
    std::size_t length = text.size();
    // The length goes out in groups of seven bits, lowest first, with the top bit set on all but
    // the last: 300 becomes AC 02. Put drops the bits above the byte.
    for (; length >= 0x80; length >>= 7) Put(length | 0x80);
    Put(length);
    out_ += text;
  }

  void PutRaw(SavedValue value) {
    out_.append(static_cast<const char*>(value.address), Nrbf::WidthOf(value.type->primitive));
  }

  void PutExtra(const Declaration& declaration) {
    if (declaration.primitive != Primitive::None) Put(declaration.primitive);
    if (!declaration.className.empty()) PutText(declaration.className);
    if (declaration.kind == MemberKind::Class) PutInt32(kLibraryId);
  }

  void PutReference(int id) {
    Put(Code::Reference);
    PutInt32(id);
  }

  // Gives the id of an object whose record follows at the top level, after those mentioned before it.
  int Later(std::function<void(int id)> write) {
    int id = ++lastId_;
    waiting_.push_back([id, write = std::move(write)] { write(id); });
    return id;
  }

  // Negative for what is held by value, yet drawn from the same counter: after 7 comes -8.
  // References do not lead to such an id, but a later ClassSeenBefore may name it.
  int ValueId() { return -++lastId_; }

  // Everything of a class record but its values. Members are described only the first time.
  void BeginClass(int id, const SavedName& name, const std::function<std::vector<Member>()>& describe) {
    // Keyed by the name alone, so a name has to mean the same members in the same order each time.
    auto [described, isNew] = describedBy_.try_emplace(name.text, id);
    Put(!isNew ? Code::ClassSeenBefore : name.system ? Code::SystemClass : Code::Class);
    PutInt32(id);
    if (!isNew) return PutInt32(described->second);

    std::vector<Member> members = describe();
    PutText(name.text);
    PutCount(members.size());
    // Three passes, because the format wants all the names, then all the kinds, then the extras.
    for (const Member& member : members) PutText(member.name);
    for (const Member& member : members) Put(member.declaration.kind);
    for (const Member& member : members) PutExtra(member.declaration);
    if (!name.system) PutInt32(kLibraryId);
  }

  void WriteMember(SavedValue value) {
    // The declaration already gives the type of a primitive, so its bytes go without a code. An
    // optional one is declared as a class and needs the boxed form below.
    if (value.type->kind == Kind::Primitive) return PutRaw(value);
    WriteInPlace(value);
  }

  void WriteInPlace(SavedValue value) {
    if (IsAbsent(value)) return Put(Code::Null);
    switch (value.type->kind) {
      case Kind::Primitive:
        Put(Code::BoxedPrimitive);
        Put(value.type->primitive);
        return PutRaw(value);
      case Kind::Text:
        return WriteObject(++lastId_, value);
      case Kind::Enumeration:
      case Kind::Record:
        return WriteObject(ValueId(), value);
      case Kind::Optional:
        return WriteInPlace({value.type->element, SlotsOf(value).front().value});
      case Kind::Shared:
        return PutReference(SharedId(value));
      default:
        return PutReference(Later([this, value](int id) { WriteObject(id, value); }));
    }
  }

  int SharedId(SavedValue pointer) {
    SavedType::Target target = pointer.type->target(pointer.address);
    const SavedType* type = pointer.type->element;
    // An object and its first member can share an address, so the type is part of the key. Storing
    // the id before the object is written makes a cycle end in a reference.
    auto [entry, isNew] = sharedIds_.try_emplace({target.object, target.type->name()});
    if (!isNew) return entry->second;
    return entry->second = Later([this, target, type](int id) {
             if (type->kind != Kind::Record) return WriteObject(id, {type, target.object});
             // The class of the object itself, not of the pointer, so a subclass is saved with its
             // own fields.
             WriteRecord(id, RecordRegistry::Get(*target.type), target.object);
           });
  }

  void WriteObject(int id, SavedValue value) {
    switch (value.type->kind) {
      case Kind::Text:
        Put(Code::String);
        PutInt32(id);
        return PutText(*static_cast<std::string*>(value.address));
      case Kind::Enumeration:
        BeginClass(id, Nrbf::NameOf(*value.type), [&]() -> std::vector<Member> {
          return {{"value__", {MemberKind::Primitive, value.type->primitive}}};
        });
        return PutRaw(value);
      case Kind::Record:
        return WriteRecord(id, RecordRegistry::Get(*value.type->id), value.address);
      case Kind::List:
        return WriteList(id, value);
      case Kind::Array:
        return WriteArray(id, *value.type->element, SlotsOf(value));
      case Kind::Dictionary:
        return WriteDictionary(id, value);
      default:
        // Reached for a Shared that leads to a primitive, an Optional or another Shared.
        throw SerializationError("A " + Nrbf::NameOf(*value.type).text + " cannot be shared");
    }
  }

  void WriteRecord(int id, const RecordType& record, void* address) {
    FieldList list;
    record.listFields(address, list);
    BeginClass(id, {record.name, false}, [&] {
      std::vector<Member> members;
      for (const FieldList::Field& field : list.fields()) members.push_back({field.name, Declare(*field.value.type)});
      return members;
    });
    for (const FieldList::Field& field : list.fields()) WriteMember(field.value);
  }

  void WriteList(int id, SavedValue list) {
    const SavedType* element = list.type->element;
    Slots slots = SlotsOf(list);
    BeginClass(id, Nrbf::NameOf(*list.type), [&]() -> std::vector<Member> {
      return {{"_items", DeclareArrayOf(*element)}, {"_size", kInt32}, {"_version", kInt32}};
    });
    // The slots are captured as they are now, so the array that follows has just the length
    // written as _size.
    PutReference(Later([this, element, slots](int itemsId) { WriteArray(itemsId, *element, slots); }));
    PutCount(slots.size());
    PutInt32(0);
  }

  void BeginArray(int id, std::size_t length, const Declaration& element) {
    bool primitives = element.kind == MemberKind::Primitive;
    bool strings = element.kind == MemberKind::String;
    Put(primitives ? Code::PrimitiveArray : strings ? Code::StringArray : Code::AnyArray);
    PutInt32(id);
    if (primitives || strings) {
      PutCount(length);
    } else {
      // Kinds after Class are the arrays, so the order of MemberKind matters here; an array of
      // classes has a class kind and is known by its "[]".
      bool jagged = element.kind > MemberKind::Class || element.className.ends_with("[]");
      Put(jagged ? Nrbf::ArrayShape::Jagged : Nrbf::ArrayShape::Plain);
      PutInt32(1);
      PutCount(length);
      Put(element.kind);
    }
    PutExtra(element);
  }

  void WriteArray(int id, const SavedType& element, const Slots& slots) {
    BeginArray(id, slots.size(), Declare(element));
    for (std::size_t i = 0; i < slots.size();) {
      std::size_t nulls = 0;
      while (nulls < 255 && i + nulls < slots.size() && IsAbsent({&element, slots[i + nulls].value})) ++nulls;
      // The count is a single byte, so 300 absent elements become runs of 255 and 45. One alone is
      // left to WriteMember, which puts a plain Null.
      if (nulls > 1) {
        Put(Code::NullRun);
        Put(nulls);
        i += nulls;
      } else {
        WriteMember({&element, slots[i++].value});
      }
    }
  }

  void WriteDictionary(int id, SavedValue table) {
    const SavedType& type = *table.type;
    SavedName comparer = Nrbf::CollectionName("ObjectEqualityComparer", *type.key);
    SavedName pair = Nrbf::CollectionName("KeyValuePair", *type.key, type.element);
    BeginClass(id, Nrbf::NameOf(type), [&]() -> std::vector<Member> {
      return {{"Version", kInt32},
              {"Comparer", DeclareClass(comparer)},
              {"HashSize", kInt32},
              {"KeyValuePairs", DeclareClass({pair.text + "[]", true})}};
    });
    PutInt32(0);
    PutReference(Later(
        [this, comparer](int comparerId) { BeginClass(comparerId, comparer, [] { return std::vector<Member>(); }); }));
    // At least 3, even for an empty table; ReadDictionary does not look at it.
    PutCount(std::max<std::size_t>(SlotsOf(table).size(), 3));
    PutReference(Later([this, pair, table](int pairsId) { WritePairs(pairsId, pair, table); }));
  }

  void WritePairs(int id, const SavedName& pair, SavedValue table) {
    const SavedType& type = *table.type;
    Slots slots = SlotsOf(table);
    BeginArray(id, slots.size(), DeclareClass(pair));
    for (const SavedType::Slot& slot : slots) {
      // Pairs stand in the array itself; once one of this name has been described, the others
      // refer back to its negative id.
      BeginClass(ValueId(), pair, [&]() -> std::vector<Member> {
        return {{"key", Declare(*type.key)}, {"value", Declare(*type.element)}};
      });
      WriteMember({type.key, slot.key});
      WriteMember({type.element, slot.value});
    }
  }

  // Run moves this out, so a Writer serves for one message.
  std::string out_;
  int lastId_ = 0;
  std::deque<std::function<void()>> waiting_;
  std::map<std::string, int> describedBy_;
  // The name of the type is viewed and not copied, as type_info keeps it until the program ends.
  std::map<std::pair<void*, std::string_view>, int> sharedIds_;
};

}  // namespace

std::string SerializeValue(SavedValue root) { return Writer().Run(root); }

}  // namespace Kolvane
