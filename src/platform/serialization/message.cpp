/*
 * Parses a binary message into a table of objects by id, with the class layouts they point to.
 * `Parser` walks the bytes once: `Run` reads the header and then one record after another until
 * the end code, and `ReadObject`, `ReadBody` and `ReadValue` call each other for records nested in
 * others. A value refers to another object by its id, which is not looked up here, so it may name
 * an object that comes later. Malformed input throws a `SerializationError` that gives the byte
 * position.
 */
#include "platform/serialization/message.h"

#include <string>

#include "platform/base/errors.h"

namespace Kolvane::Nrbf {
namespace {

// Nested records are read by recursion, so this bounds the use of the call stack.
constexpr int kMaxNesting = 64;
constexpr std::size_t kMaxRank = 32;
// Null runs are the one way to get values without paying bytes for them.
constexpr std::size_t kFreeNulls = 65536;

class Parser {
 public:
  Parser(std::string_view bytes, Message& message)
      : bytes_(bytes), message_(message), nullsLeft_(kFreeNulls + bytes.size()) {}

  void Run() {
    ReadHeader();
    for (Code code = NextCode(); code != Code::End; code = NextCode()) ReadObject(code);
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const {
    throw SerializationError(problem + " at byte " + std::to_string(position_));
  }

  std::string_view Take(std::size_t count) {
    // `position_` never passes the end, so this subtraction cannot wrap, whereas adding `count` to
    // the position could.
    if (count > bytes_.size() - position_) Fail("The data ends too soon");
    position_ += count;
    return bytes_.substr(position_ - count, count);
  }

  // The lowest byte comes first, so the loop starts from the last: the bytes 2A 01 give 0x012A, or
  // 298. A width of 0 takes nothing and gives 0.
  std::uint64_t Number(std::size_t width) {
    std::string_view raw = Take(width);
    std::uint64_t number = 0;
    while (width-- > 0) number = (number << 8) | static_cast<std::uint8_t>(raw[width]);
    return number;
  }

  std::uint8_t Byte() { return static_cast<std::uint8_t>(Number(1)); }
  std::int32_t Int32() { return static_cast<std::int32_t>(Number(4)); }

  std::size_t Count() {
    std::int32_t count = Int32();
    if (count < 0) Fail("A negative length");
    return static_cast<std::size_t>(count);
  }

  // The length comes in groups of seven bits, lowest first, and a set high bit means that more
  // follow: AC 02 is 44 + (2 << 7) = 300. After five bytes without an end, or with a total above
  // `INT32_MAX`, it fails.
  std::string_view Text() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      std::uint64_t byte = Byte();
      length |= (byte & 0x7f) << shift;
      if (byte < 0x80 && length <= INT32_MAX) return Take(static_cast<std::size_t>(length));
    }
    Fail("A bad text length");
  }

  Primitive PrimitiveCode() {
    std::uint8_t code = Byte();
    if (code < 1 || code == 4 || code > 16) Fail("An unknown primitive");
    return static_cast<Primitive>(code);
  }

  // No field can hold a character or a decimal, so those are only stepped over.
  Value RawValue(Primitive primitive) {
    if (primitive == Primitive::Decimal) Text();
    // The lead byte tells how many more follow: 0xE2 passes the first two tests, so two more are
    // taken. The width of 0 then leaves `bits` at 0.
    if (primitive == Primitive::Char) {
      std::uint8_t lead = Byte();
      Take(static_cast<std::size_t>((lead >= 0xc0) + (lead >= 0xe0) + (lead >= 0xf0)));
    }
    // The bits are kept as written, without sign extension: an `SByte` of -1 is stored as 0xFF.
    return {.bits = Number(WidthOf(primitive)), .primitive = primitive};
  }

  void ReadHeader() {
    if (Code{Byte()} != Code::Header) Fail("No message header");
    message_.rootId = Int32();
    Int32();
    std::int32_t major = Int32();
    std::int32_t minor = Int32();
    if (major != 1 || minor != 0) Fail("An unknown format version");
  }

  // Types are found by name alone, so libraries are stepped over.
  Code NextCode() {
    // A library record may stand before any other record, so record codes after the header must be
    // read through here.
    Code code{Byte()};
    for (; code == Code::Library; code = Code{Byte()}) {
      Int32();
      Text();
    }
    return code;
  }

  // Reads a kind's extra. Gives the primitive of values that are written raw, else None.
  Primitive ReadKindExtra(std::uint8_t kind) {
    switch (MemberKind{kind}) {
      case MemberKind::Primitive:
        return PrimitiveCode();
      case MemberKind::PrimitiveArray:
        // Read only to step past it, since the array's own record gives its element type again.
        PrimitiveCode();
        return Primitive::None;
      case MemberKind::SystemClass:
        Text();
        return Primitive::None;
      case MemberKind::Class:
        Text();
        Int32();
        return Primitive::None;
      case MemberKind::String:
      case MemberKind::Object:
      case MemberKind::ObjectArray:
      case MemberKind::StringArray:
        return Primitive::None;
    }
    Fail("An unknown member kind");
  }

  const ClassLayout& ReadLayout(bool hasLibrary) {
    // Objects keep pointers to their layouts, so this container must not move its elements as it
    // grows.
    ClassLayout& layout = message_.layouts.emplace_back();
    layout.name = Text();
    std::size_t count = Count();
    for (std::size_t index = 0; index < count; ++index) layout.memberIndices.emplace(Text(), index);
    // `Take` first moves past all the kinds; their extras follow in the same order.
    for (char kind : Take(count)) layout.rawMembers.push_back(ReadKindExtra(static_cast<std::uint8_t>(kind)));
    if (hasLibrary) Int32();
    return layout;
  }

  const ClassLayout& EarlierLayout() {
    // The id is that of an earlier object of the class, not of a layout. Strings and arrays have
    // no layout and are refused.
    auto found = message_.objects.find(Int32());
    if (found == message_.objects.end() || !found->second.layout) Fail("A class that was never described");
    return *found->second.layout;
  }

  void AddNulls(std::size_t count, std::size_t room, std::vector<Value>& values) {
    // `room` is what the object still lacks: with 4 of 10 elements read, a run of 7 fails.
    if (count > room || count > nullsLeft_) Fail("Too many nulls");
    nullsLeft_ -= count;
    values.resize(values.size() + count);
  }

  // Appends one value, or a run of at most `room` nulls.
  void ReadValue(Primitive raw, std::size_t room, std::vector<Value>& values) {
    // A raw value has no record code before it, so this must come before `NextCode`.
    if (raw != Primitive::None) return values.push_back(RawValue(raw));
    switch (Code code = NextCode()) {
      case Code::Null:
        return values.push_back({});
      case Code::NullRun:
        return AddNulls(Byte(), room, values);
      case Code::LongNullRun:
        return AddNulls(Count(), room, values);
      case Code::BoxedPrimitive:
        return values.push_back(RawValue(PrimitiveCode()));
      case Code::Reference:
        return values.push_back({.objectId = ObjectId()});
      default:
        // The nested object goes into the table under its own id, and the value keeps just that
        // id.
        return values.push_back({.objectId = ReadObject(code)});
    }
  }

  void ReadMembers(const ClassLayout& layout, Object& object) {
    // Set before the values are read, so that a nested object of the same class can already name
    // this one as its example.
    object.layout = &layout;
    std::size_t count = layout.rawMembers.size();
    while (object.values.size() < count) {
      // The number of values so far is also the index of the next member, so a run of three nulls
      // moves on by three members.
      ReadValue(layout.rawMembers[object.values.size()], count - object.values.size(), object.values);
    }
  }

  void ReadElements(std::size_t count, Primitive raw, Object& object) {
    object.kind = Object::Kind::Array;
    while (object.values.size() < count) ReadValue(raw, count - object.values.size(), object.values);
  }

  // A rectangular array is read as one row after the other.
  void ReadAnyArray(Object& object) {
    if (ArrayShape{Byte()} > ArrayShape::Rectangular) Fail("An unknown array shape");
    std::size_t rank = Count();
    if (rank < 1 || rank > kMaxRank) Fail("A bad array rank");
    std::uint64_t count = 1;
    while (rank-- > 0) {
      count *= Count();
      // Checked after every factor: both factors are at most `INT32_MAX`, so the product fits 64
      // bits before the test. Lengths 3 and 4 give 12 elements.
      if (count > INT32_MAX) Fail("An array that is too long");
    }
    ReadElements(static_cast<std::size_t>(count), ReadKindExtra(Byte()), object);
  }

  void ReadBody(Code code, Object& object) {
    switch (code) {
      case Code::String:
        object.kind = Object::Kind::String;
        object.text = Text();
        return;
      case Code::Class:
      case Code::SystemClass:
        return ReadMembers(ReadLayout(code == Code::Class), object);
      case Code::ClassSeenBefore:
        return ReadMembers(EarlierLayout(), object);
      case Code::PrimitiveArray: {
        // Read into a variable first, because the order in which arguments are evaluated is not
        // fixed and the count precedes the element type.
        std::size_t count = Count();
        return ReadElements(count, PrimitiveCode(), object);
      }
      case Code::ObjectArray:
      case Code::StringArray:
        return ReadElements(Count(), Primitive::None, object);
      case Code::AnyArray:
        return ReadAnyArray(object);
      default:
        Fail("An unexpected record " + std::to_string(static_cast<int>(code)));
    }
  }

  std::int32_t ObjectId() {
    std::int32_t id = Int32();
    if (id == 0) Fail("An object id of 0");
    return id;
  }

  std::int32_t ReadObject(Code code) {
    if (++nesting_ > kMaxNesting) Fail("Records nested too deeply");
    std::int32_t id = ObjectId();
    // The entry is added before its body is read, so a nested record cannot take the same id. The
    // body is filled through a reference while nested objects are added, so the table must keep
    // its entries in place.
    auto [entry, added] = message_.objects.try_emplace(id);
    if (!added) Fail("An object id used twice");
    ReadBody(code, entry->second);
    --nesting_;
    return id;
  }

  std::string_view bytes_;
  Message& message_;
  std::size_t position_ = 0;
  std::size_t nullsLeft_;
  int nesting_ = 0;
};

}  // namespace

// Gives 0 where `RawValue` has already stepped over the bytes. The default covers the eight-byte
// types and relies on `PrimitiveCode` having refused unknown codes.
std::size_t WidthOf(Primitive primitive) {
  switch (primitive) {
    case Primitive::None:
    case Primitive::Char:
    case Primitive::Decimal:
      return 0;
    case Primitive::Boolean:
    case Primitive::Byte:
    case Primitive::SByte:
      return 1;
    case Primitive::Int16:
    case Primitive::UInt16:
      return 2;
    case Primitive::Int32:
    case Primitive::UInt32:
    case Primitive::Single:
      return 4;
    default:
      return 8;
  }
}

const Value* Object::Member(std::string_view name) const {
  if (!layout) return nullptr;
  auto found = layout->memberIndices.find(name);
  // The index is in range because `ReadMembers` goes on until there is a value for each member.
  return found == layout->memberIndices.end() ? nullptr : &values[found->second];
}

// A failure throws out of `Run`, so a half-filled message is never returned.
Message Parse(std::string_view bytes) {
  Message message;
  Parser(bytes, message).Run();
  return message;
}

}  // namespace Kolvane::Nrbf
