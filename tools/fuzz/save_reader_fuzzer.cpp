// Feeds the reader mutations of a valid message. It must refuse each or give records that can be saved and read again.

#include <fstream>

#include "platform/sample_records.h"
#include "platform/serialization/serializer.h"

using namespace Kolvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::ofstream("corpus/filled_farm", std::ios::binary) << Serialize(Samples::FilledFarm());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  Shared<Samples::Farm> farm;
  try {
    farm = Deserialize<Samples::Farm>({data, size});
  } catch (const SerializationError&) {
    return 0;
  }
  const std::string saved = Serialize(farm);
  if (Serialize(Deserialize<Samples::Farm>(saved)) != saved) __builtin_trap();
  return 0;
}
