/*
 * Builds the layers from the lowest up, so whatever a group or item depends on already exists when
 * its dependencies are set.
 */
#include "bench/LayeredLoadGroups.h"

#include <string>
#include <utility>

namespace Bench
{

std::vector<Engine::Ptr<Vesk::Loader::LoadGroupDefinition>>
MakeLayeredGroups(const LoadLayers& layers,
                  const std::function<Engine::Ptr<Vesk::Loader::ALoadItemDefinition>(int index)>& makeItem)
{
    using Vesk::Loader::ALoadItemDefinition;
    using Vesk::Loader::LoadGroupDefinition;
    std::vector<Engine::Ptr<LoadGroupDefinition>> groups;
    std::vector<Engine::Ptr<LoadGroupDefinition>> previousLayer;
    int itemCount = 0;
    for (int layer = 0; layer < layers.Layers; ++layer)
    {
        std::vector<Engine::Ptr<LoadGroupDefinition>> thisLayer;
        for (int index = 0; index < layers.GroupsPerLayer; ++index)
        {
            std::vector<Engine::Ptr<ALoadItemDefinition>> items;
            for (int item = 0; item < layers.ItemsPerGroup; ++item)
            {
                // The index runs on across groups and layers: with 5 groups of 10 items, the
                // second layer starts at 50.
                Engine::Ptr<ALoadItemDefinition> definition = makeItem(itemCount++);
                // Must come before the push below, while the back is still the preceding item;
                // afterwards the item would depend on itself.
                if (item % 2 == 1)
                    definition->SetDependencies({items.back()});
                items.push_back(std::move(definition));
            }
            auto group = Engine::MakeObject<LoadGroupDefinition>();
            group->SetUniqueID("Group" + std::to_string(groups.size()));
            group->SetLoadItems(std::move(items));
            group->SetDependencies(previousLayer);
            thisLayer.push_back(group);
            groups.push_back(group);
        }
        // Replaced only once the layer is complete, so its groups stay independent of each other;
        // the first layer sees an empty list.
        previousLayer = thisLayer;
    }
    return groups;
}

} // namespace Bench
