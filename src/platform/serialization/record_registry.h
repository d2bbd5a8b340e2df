#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/field_list.h"

// The record types and enumeration names that the field lists have registered.

namespace Kolvane::RecordRegistry {

const std::vector<RecordType>& All();
// Null when no record is saved under that name.
const RecordType* Find(std::string_view savedName);
// Throws SerializationError when the class has no field list.
const RecordType& Get(const std::type_info& id);
std::string EnumName(const std::type_info& id);

}  // namespace Kolvane::RecordRegistry
