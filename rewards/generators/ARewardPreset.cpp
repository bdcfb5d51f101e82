/*
 * Gives presets their defaults: available, no referenced generators and no fields to read.
 */
#include "rewards/generators/ARewardPreset.h"

#include "rewards/generators/ARewardGenerator.h"

namespace Vesk::Rewards::Generators
{

bool ARewardPreset::IsAvailable(const ContextPtr&) const { return true; }

bool ARewardPreset::ContainsReference(const ARewardGenerator* reference) const
{
    std::vector<const ARewardGenerator*> direct;
    GetReferencedGenerators(direct);
    // Shares the generators' walk, so a subclass needs to override only GetReferencedGenerators
    // for its targets to be found.
    return ARewardGenerator::Reaches(std::move(direct), reference);
}

void ARewardPreset::GetReferencedGenerators(std::vector<const ARewardGenerator*>&) const {}

void ARewardPreset::ReadFields(const Engine::Json&, Engine::AssetLoadContext&) {}

} // namespace Vesk::Rewards::Generators
