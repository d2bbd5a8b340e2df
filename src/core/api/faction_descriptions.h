#pragma once

#include <string>

#include "core/api/service.h"

namespace Kolvane {

enum class Factions;
struct AI_Base_Values;
struct FactionDescription;

// Each faction's leader, lines, banner and behaviour weights, from assets/data/factions.toml.
class IStoreFactionDescriptions : public IProcessorService {
 public:
  // Null, with a warning, for a faction that has none. The other accessors throw then.
  virtual const FactionDescription* GetDescription(Factions faction) const = 0;

  const AI_Base_Values& Behaviour(Factions faction) const;
  const std::string& LeaderName(Factions faction) const;
  const std::string& GenericDescription(Factions faction) const;
  const std::string& AlignmentDescription(Factions faction) const;
  const std::string& GreetingDescription(Factions faction) const;
  const std::string& ChosenRivalryDescription(Factions faction) const;
  const std::string& ChosenAlignmentDescription(Factions faction) const;
  const std::string& DefeatedDescription(Factions faction) const;
  const std::string& TruceDescription(Factions faction) const;
  const std::string& SuperiorityDescription(Factions faction) const;
  const std::string& Banner(Factions faction) const;

 private:
  const FactionDescription& Required(Factions faction) const;
};

// FactionDescriptions().LeaderName(Factions::Red)
inline const IStoreFactionDescriptions& FactionDescriptions() { return GetProcessor<IStoreFactionDescriptions>(); }

}  // namespace Kolvane
