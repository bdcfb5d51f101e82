#pragma once

// Load definitions built in code by the loader tests, and the breaking of the dependency cycles they may form.

#include <string>
#include <utility>
#include <vector>

#include "core/loader/ALoadItemDefinition.h"
#include "core/loader/LoadGroupDefinition.h"
#include "core/loader/LoadSetupDefinition.h"

namespace LoaderTesting
{

using Vesk::Loader::ALoadItemDefinition;
using Vesk::Loader::LoadGroupDefinition;
using Vesk::Loader::LoadSetupDefinition;

/// A group named `name` (its unique ID too) holding `entries`.
inline Engine::Ptr<LoadGroupDefinition> MakeGroup(const std::string& name,
                                                  std::vector<Engine::Ptr<ALoadItemDefinition>> entries)
{
    auto group = Engine::MakeObject<LoadGroupDefinition>();
    group->SetName(name);
    group->SetUniqueID(name);
    group->SetLoadItems(std::move(entries));
    return group;
}

/// A setup named "Setup" of `entries`.
inline Engine::Ptr<LoadSetupDefinition> MakeSetup(std::vector<Engine::Ptr<LoadGroupDefinition>> entries)
{
    auto setup = Engine::MakeObject<LoadSetupDefinition>();
    setup->SetName("Setup");
    setup->SetUniqueID("Setup");
    setup->SetGroups(std::move(entries));
    return setup;
}

/// Drops the dependencies of the items and groups a test made, which may depend on each other in a cycle, so
/// nothing leaks; then forgets them.
template <class TItem>
void BreakDependencies(std::vector<Engine::Ptr<TItem>>& items, std::vector<Engine::Ptr<LoadGroupDefinition>>& groups)
{
    for (const auto& item : items)
        item->SetDependencies({});
    for (const auto& group : groups)
        group->SetDependencies({});
    items.clear();
    groups.clear();
}

} // namespace LoaderTesting
