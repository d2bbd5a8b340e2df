/*
 * Builds the .NET names of saved types by recursion: the name of a generic collection includes
 * those of its type arguments, each with its library in brackets. Records and enumerations take
 * theirs from the registry, so a class without a field list throws here.
 */
#include "platform/serialization/type_names.h"

#include "platform/serialization/record_registry.h"

namespace Kolvane::Nrbf {
namespace {

// Indexed by the value of a Primitive: Int32 is 8 and finds "Int32". The blank at 4 keeps the rest
// in step.
constexpr const char* kPrimitiveNames[] = {"",         "Boolean",  "Byte",   "Char",   "",      "Decimal",
                                           "Double",   "Int16",    "Int32",  "Int64",  "SByte", "Single",
                                           "TimeSpan", "DateTime", "UInt16", "UInt32", "UInt64"};

std::string Argument(const SavedType& type) {
  SavedName name = NameOf(type);
  return "[" + name.text + ", " + (name.system ? "mscorlib" : kGameLibrary) + "]";
}

}  // namespace

SavedName CollectionName(const char* name, const SavedType& first, const SavedType* second) {
  // A dictionary from text to int ends in "`2[[System.String, mscorlib],[System.Int32,
  // mscorlib]]".
  std::string arguments = second ? "`2[" + Argument(first) + "," + Argument(*second) : "`1[" + Argument(first);
  return {std::string("System.Collections.Generic.") + name + arguments + "]", true};
}

SavedName NameOf(const SavedType& type) {
  using Kind = SavedType::Kind;
  switch (type.kind) {
    case Kind::Primitive:
      return {std::string("System.") + kPrimitiveNames[static_cast<int>(type.primitive)], true};
    case Kind::Text:
      return {"System.String", true};
    case Kind::Enumeration:
      return {RecordRegistry::EnumName(*type.id), false};
    case Kind::Record:
      return {RecordRegistry::Get(*type.id).name, false};
    case Kind::List:
      return CollectionName("List", *type.element);
    case Kind::Dictionary:
      return CollectionName("Dictionary", *type.key, type.element);
    case Kind::Array: {
      SavedName element = NameOf(*type.element);
      return {element.text + "[]", element.system};
    }
    case Kind::Optional:
    case Kind::Shared:
      break;
  }
  // An enumeration also has a primitive, so an optional one becomes Nullable. Anything else that
  // may be absent goes by the name of what it holds.
  if (type.element->primitive != Primitive::None) return {"System.Nullable`1[" + Argument(*type.element) + "]", true};
  return NameOf(*type.element);
}

}  // namespace Kolvane::Nrbf
