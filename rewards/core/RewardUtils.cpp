/*
 * Creates reward instances from definitions and reworks the resulting trees. Creation calls
 * TryCreateReward on the definitions in order and gathers the successes in a multi instance or a
 * list. Flattening unwraps holders and opens multi instances until only leaves remain, and
 * FlattenRewardInstance relies on the list form once a node has several children. The walks follow
 * children recursively, so they need trees without cycles.
 */
#include "rewards/core/RewardUtils.h"

#include <typeinfo>

#include "platform/reflection/TypeRegistry.h"
#include "rewards/core/EmptyRewardInstance.h"

namespace Vesk::Rewards::RewardUtils
{

Engine::Ptr<MultiRewardInstance> DefaultMultiRewardInstanceFactory()
{
    return Engine::MakeObject<MultiRewardInstance>();
}

void SetClaimedState(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance, bool isClaimed)
{
    if (!rewardInstance)
        return;
    // Holders are not unwrapped here: a holder gets only its own SetIsClaimed call, and whether
    // the flag reaches the held instance is up to that holder.
    if (auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(rewardInstance))
        for (const auto& child : Detail::ChildrenOf(*multi))
            SetClaimedState(child, isClaimed);
    rewardInstance->SetIsClaimed(isClaimed);
}

void ResetClaimedState(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    SetClaimedState(rewardInstance, false);
}

Engine::Ptr<Interface::IRewardInstance>
ToRewardInstance(std::span<const Engine::Ptr<Interface::IRewardDefinition>> rewardDefinitions,
                 const MultiRewardInstanceFactory& factory, bool returnNullIfNoneGenerated)
{
    // No definitions gives null even when returnNullIfNoneGenerated is false, so callers must
    // handle null in both modes.
    if (rewardDefinitions.empty())
        return nullptr;
    auto nothing = [&]() -> Engine::Ptr<Interface::IRewardInstance> {
        if (returnNullIfNoneGenerated)
            return nullptr;
        return Engine::MakeObject<EmptyRewardInstance>();
    };
    Engine::Ptr<Interface::IRewardInstance> instance;
    if (rewardDefinitions.size() == 1)
    {
        // A single definition's instance is returned bare, and the factory is not called.
        const auto& definition = rewardDefinitions.front();
        if (definition && definition->TryCreateReward(instance))
            return instance;
        return nothing();
    }
    Engine::Ptr<MultiRewardInstance> result;
    for (const auto& definition : rewardDefinitions)
    {
        if (!definition || !definition->TryCreateReward(instance))
            continue;
        // An empty factory function falls back to the default one. If only one of three
        // definitions passes, the result is still a multi instance, with one child.
        if (!result)
            result = factory ? factory() : DefaultMultiRewardInstanceFactory();
        result->AddReward(instance);
    }
    if (result)
        return result;
    return nothing();
}

Engine::Ptr<Interface::IRewardInstance>
ToRewardInstance(std::span<const Engine::Ptr<Interface::IRewardDefinition>> rewardDefinitions,
                 bool returnNullIfNoneGenerated)
{
    return ToRewardInstance(rewardDefinitions, DefaultMultiRewardInstanceFactory, returnNullIfNoneGenerated);
}

Engine::Ptr<RewardInstanceList>
ToRewardInstanceList(std::span<const Engine::Ptr<Interface::IRewardDefinition>> rewardDefinitions,
                     Engine::Ptr<RewardInstanceList> destList)
{
    for (const auto& definition : rewardDefinitions)
    {
        Engine::Ptr<Interface::IRewardInstance> instance;
        if (!definition || !definition->TryCreateReward(instance))
            continue;
        if (!destList)
        {
            destList = std::make_shared<RewardInstanceList>();
            // Only a capacity hint: with six successes the vector simply grows past 4.
            destList->reserve(rewardDefinitions.size() == 1 ? 1 : 4);
        }
        destList->push_back(std::move(instance));
    }
    return destList;
}

Engine::Ptr<RewardInstanceList>
FlattenRewardInstanceToList(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                            Engine::Ptr<RewardInstanceList> destList)
{
    if (!destList)
        destList = std::make_shared<RewardInstanceList>();
    Engine::Ptr<Interface::IRewardInstance> current = rewardInstance;
    // A holder may hold another holder, so unwrapping repeats until something else, or null, is
    // reached.
    while (auto holder = std::dynamic_pointer_cast<Interface::IRewardInstanceHolder>(current))
        current = holder->RewardInstance();
    // A null instance or a holder of nothing adds no leaf.
    if (!current)
        return destList;
    if (auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(current))
    {
        for (const auto& child : Detail::ChildrenOf(*multi))
            destList = FlattenRewardInstanceToList(child, std::move(destList));
        return destList;
    }
    destList->push_back(std::move(current));
    return destList;
}

Engine::Ptr<Interface::IRewardInstance>
FlattenRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    Engine::Ptr<Interface::IRewardInstance> current = rewardInstance;
    // Peels holders and single-child multi instances one layer at a time, so a chain that ends in
    // one leaf returns that leaf without building a list.
    while (true)
    {
        if (auto holder = std::dynamic_pointer_cast<Interface::IRewardInstanceHolder>(current))
        {
            current = holder->RewardInstance();
            continue;
        }
        auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(current);
        if (!multi)
            return current;
        const auto children = multi->Rewards();
        if (!children || children->empty())
            return Engine::MakeObject<EmptyRewardInstance>();
        if (children->size() == 1)
        {
            current = children->front();
            continue;
        }
        // Nested children can still shrink the count. With A and B as leaves, [multi[A], multi[]]
        // leaves one entry and returns A, while [A, multi[B]] becomes a new flat multi instance of
        // A and B.
        auto leaves = FlattenRewardInstanceToList(current, nullptr);
        if (leaves->size() == 1)
            return leaves->front();
        if (leaves->empty())
            return Engine::MakeObject<EmptyRewardInstance>();
        return Engine::MakeObject<MultiRewardInstance>(std::move(leaves));
    }
}

namespace Detail
{
bool IsOfAnyRewardType(const Interface::IRewardInstance& rewardInstance, std::span<const std::type_index> types)
{
    // Applied to a reference to a polymorphic object, typeid gives its run-time type, not the
    // interface. An empty type list matches nothing, so the filtered extraction then skips
    // nothing.
    const std::type_index runtimeType = typeid(rewardInstance);
    const auto& registry = Engine::TypeRegistry::Global();
    for (const auto& type : types)
        if (registry.IsAssignableFrom(type, runtimeType))
            return true;
    return false;
}
} // namespace Detail

} // namespace Vesk::Rewards::RewardUtils
