#pragma once

#include <functional>
#include <vector>

#include "core/loader/ALoadItemDefinition.h"
#include "core/loader/LoadGroupDefinition.h"

namespace Bench
{

/// The shape of a layered start-up: the groups of a layer depend on every group of the layer before, and the odd
/// items of a group on the item before them.
struct LoadLayers
{
    int Layers = 0;
    int GroupsPerLayer = 0;
    int ItemsPerGroup = 0;
};

/// The groups of `layers`, lowest layer first, with unique IDs "Group0", "Group1", ...; `makeItem(index)` makes
/// the item of each running index.
std::vector<Engine::Ptr<Vesk::Loader::LoadGroupDefinition>>
MakeLayeredGroups(const LoadLayers& layers,
                  const std::function<Engine::Ptr<Vesk::Loader::ALoadItemDefinition>(int index)>& makeItem);

} // namespace Bench
