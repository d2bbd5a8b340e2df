#include "platform/base/errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/base/strings.h"

namespace Kolvane {

void ThrowNullReference(const std::type_info& type) {
  throw NullReferenceError("An absent or destroyed " + Replace(TypeName(type), "*", "") + " was used.");
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return Replace(Replace(name ? name.get() : type.name(), "Kolvane::", ""), "(anonymous namespace)::", "");
}

}  // namespace Kolvane
