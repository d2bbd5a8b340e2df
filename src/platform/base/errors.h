#pragma once

#include <stdexcept>
#include <string>

namespace Kolvane {

// The root of the errors that the engine and the game throw. One that escapes a callback is logged and ends only it.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An empty or dead `Ref`, or an absent `Shared`, was used.
class NullReferenceError : public Error {
 public:
  using Error::Error;
  NullReferenceError() : Error("An absent or destroyed object was used.") {}
};

class ArgumentError : public Error {
 public:
  using Error::Error;
};

class InvalidOperationError : public Error {
 public:
  using Error::Error;
};

// A text is not the number, date or name that it should be.
class FormatError : public Error {
 public:
  using Error::Error;
};

class KeyNotFoundError : public Error {
 public:
  using Error::Error;
};

// Saved bytes are damaged, or are not what they should be.
class SerializationError : public Error {
 public:
  using Error::Error;
};

[[noreturn]] void ThrowNullReference(const std::type_info& type);

// The name of a type as it stands in the code, without the game's namespace: "WorldData".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace Kolvane
