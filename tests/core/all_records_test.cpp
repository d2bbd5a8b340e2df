// Fills every field of every saved record, whatever its type, so that a record added later is covered too.

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/api/all_save_classes.h"
#include "menu/api/profile.h"
#include "platform/serialization/message.h"
#include "platform/serialization/record_registry.h"
#include "platform/serialization/serializer.h"

namespace Kolvane {
namespace {

using Kind = SavedType::Kind;

// The fields carry addresses inside the object, so they can be used only as long as it lives.
std::vector<FieldList::Field> FieldsOf(const RecordType& record, void* object) {
  FieldList list;
  record.listFields(object, list);
  return list.fields();
}

// Slots point into the container, so they have to be listed after a resize, not before.
std::vector<SavedType::Slot> SlotsOf(SavedValue container) {
  std::vector<SavedType::Slot> slots;
  container.type->listSlots(container.address, slots);
  return slots;
}

// Climbs from the class through its bases until one matches or there is no further base. A class
// counts as derived from itself.
bool Derives(const RecordType& record, const std::type_info& base) {
  return *record.id == base || (record.base && Derives(RecordRegistry::Get(*record.base), base));
}

// Moves the pointer up one base at a time, since a base part need not lie at the object's own
// address. Call it only where Derives is true: the climb does not check for a class without a
// base.
void* AsBase(const RecordType& record, void* object, const std::type_info& base) {
  return *record.id == base ? object : AsBase(RecordRegistry::Get(*record.base), record.toBase(object), base);
}

// Gives each number and text a value of its own. Pointers go through every subclass in turn; now and then one is left
// absent, or shares the object made last.
class Filler {
 public:
  // The round picks the subclasses and also shifts the numbers, so rounds differ in both.
  explicit Filler(int round) : round_(round), counter_(round) {}

  void Fill(SavedValue value) {
    const SavedType& type = *value.type;
    const int64_t number = type.primitive == Primitive::Boolean ? ++counter_ % 2 : ++counter_;
    // Copies the low bytes of the counter, on a little-endian machine, whatever the type. A
    // floating-point field thus gets a bit pattern, not the number: a tiny value that comes back
    // only if it is kept exactly.
    if (type.primitive != Primitive::None) std::memcpy(value.address, &number, Nrbf::WidthOf(type.primitive));
    if (type.kind == Kind::Text) *static_cast<std::string*>(value.address) = "text " + std::to_string(number);
    if (type.kind == Kind::Record) FillRecord(RecordRegistry::Get(*type.id), value.address);
    if (type.kind == Kind::Shared) FillPointer(value);
    if (type.bits) *type.bits(value.address) = {true, false, number % 2 == 0};
    if (type.resize) FillContainer(value);
  }

  void FillRecord(const RecordType& record, void* object) {
    ++depth_;
    for (const FieldList::Field& field : FieldsOf(record, object)) Fill(field.value);
    --depth_;
  }

 private:
  // Past depth 7 everything is left out, which ends records that contain their own kind. The
  // fields of the root, at depth 1, are never left out; in between it is one call in five.
  bool LeavesOut() { return depth_ > 7 || (depth_ > 1 && ++counter_ % 5 == 0); }

  void FillContainer(SavedValue value) {
    value.type->resize(value.address, LeavesOut() ? 0 : 2);
    for (const SavedType::Slot& slot : SlotsOf(value)) {
      if (slot.key) Fill({value.type->key, slot.key});
      Fill({value.type->element, slot.value});
    }
  }

  void FillPointer(SavedValue pointer) {
    const SavedType& type = *pointer.type;
    if (LeavesOut()) return type.assign(pointer.address, nullptr);
    // Kept for each pointer type, so a shared object always fits. Make can come back here and add
    // entries while this reference is held, which std::map allows because its references stay
    // valid.
    std::shared_ptr<void>& last = lastMade_[&type];
    if (!last || counter_ % 3 != 0) last = Make(type);
    type.assign(pointer.address, last);
  }

  // A pointer type that can create its own target is simply filled. Otherwise the target may be
  // any registered class that derives from the element and can be created.
  std::shared_ptr<void> Make(const SavedType& pointer) {
    if (pointer.create) {
      std::shared_ptr<void> object = pointer.create();
      Fill({pointer.element, object.get()});
      return object;
    }
    const std::type_info& base = *pointer.element->id;
    std::vector<const RecordType*> classes;
    for (const RecordType& record : RecordRegistry::All()) {
      if (record.create && Derives(record, base)) classes.push_back(&record);
    }
    if (classes.empty()) throw SerializationError("Nothing can be saved as a " + TypeName(base));
    // With three classes, rounds 0, 1 and 2 take each in turn and round 3 starts again.
    const RecordType& record = *classes[round_ % classes.size()];
    std::shared_ptr<void> object = record.create();
    FillRecord(record, object.get());
    // Shares ownership with the whole object but points at its base part, so the object is still
    // destroyed as the class it was made as.
    return {object, AsBase(record, object.get(), base)};
  }

  int round_;
  int64_t counter_;
  int depth_ = 0;
  std::map<const SavedType*, std::shared_ptr<void>> lastMade_;
};

// Everything that a value holds, classes and sharing included, without going through the serializer.
class Description {
 public:
  explicit Description(SavedValue value) { Add(value); }

  std::string text;

 private:
  void Add(SavedValue value) {
    const SavedType& type = *value.type;
    // Raw bytes are compared, so even a change in the last bit of a number shows.
    text.append(static_cast<const char*>(value.address), Nrbf::WidthOf(type.primitive));
    if (type.kind == Kind::Text) text += *static_cast<std::string*>(value.address);
    if (type.kind == Kind::Record) AddRecord(*type.id, value.address);
    if (type.kind == Kind::Shared) AddTarget(type, type.target(value.address));
    if (type.bits) text.append(type.bits(value.address)->begin(), type.bits(value.address)->end());
    if (type.listSlots) {
      for (const SavedType::Slot& slot : SlotsOf(value)) {
        if (slot.key) Add({type.key, slot.key});
        Add({type.element, slot.value});
      }
    }
    // Marks the end of each value, so an absent pointer or an empty container still leaves a
    // trace.
    text += ";";
  }

  void AddRecord(const std::type_info& id, void* object) {
    // The class name goes in as well, so an object that came back as another subclass differs even
    // with equal fields.
    text += id.name();
    for (const FieldList::Field& field : FieldsOf(RecordRegistry::Get(id), object)) Add(field.value);
  }

  void AddTarget(const SavedType& pointer, SavedType::Target target) {
    if (!target.object) return;
    // Objects are numbered in the order they are met, because addresses differ between the two
    // copies. One met again adds only its number, which shows the sharing and also ends cycles.
    const auto [entry, isNew] = numbers_.emplace(target.object, numbers_.size());
    text += "#" + std::to_string(entry->second);
    if (isNew) pointer.create ? Add({pointer.element, target.object}) : AddRecord(*target.type, target.object);
  }

  std::map<void*, std::size_t> numbers_;
};

template <class Root>
void ExpectFilledCopiesToComeBack() {
  // More rounds than any class has subclasses.
  for (int round = 0; round < 20; ++round) {
    Shared<Root> before = MakeShared<Root>();
    Filler(round).Fill(*before);
    Shared<Root> after = Deserialize<Root>(Serialize(before));
    // Compares inside ASSERT_TRUE, so a failure names the round without printing two long texts
    // full of raw bytes.
    ASSERT_TRUE(Description(before).text == Description(after).text) << "round " << round;
  }
}

TEST(AllRecords, AFilledCampaignComesBackEqual) { ExpectFilledCopiesToComeBack<AllSaveClasses>(); }

TEST(AllRecords, AFilledProfileComesBackEqual) { ExpectFilledCopiesToComeBack<EncryptedData>(); }

// The reader goes by name, so two classes or two fields that shared one would be mixed up.
TEST(AllRecords, NamesAreUnique) {
  std::set<std::string_view> classNames;
  for (const RecordType& record : RecordRegistry::All()) {
    EXPECT_TRUE(classNames.insert(record.name).second) << record.name;
    // A class that cannot be created has no object to list fields from, so only its own name is
    // checked.
    if (!record.create) continue;
    const std::shared_ptr<void> object = record.create();
    std::set<std::string_view> fieldNames;
    for (const FieldList::Field& field : FieldsOf(record, object.get())) {
      EXPECT_TRUE(fieldNames.insert(field.name).second) << record.name << "." << field.name;
    }
  }
}

}  // namespace
}  // namespace Kolvane
