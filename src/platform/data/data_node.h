#pragma once

#include "platform/data/data_value.h"

namespace Kolvane {

// What the parsers build and DataValue reads.
struct DataValue::Node {
  // A node that knows its place under this one, to be filled and put into `children`.
  std::shared_ptr<Node> NewMember(std::string_view memberKey) const;
  std::shared_ptr<Node> NewElement(std::size_t index) const;

  Kind kind = Kind::Absent;
  std::int64_t integer = 0;  // also a Bool
  double real = 0;
  std::string text;
  std::vector<std::shared_ptr<const Node>> children;

  std::shared_ptr<const std::string> source;
  int line = 0;  // 0 when unknown
  std::string key;
  std::string path;
};

}  // namespace Kolvane
