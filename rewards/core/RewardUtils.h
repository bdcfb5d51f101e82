#pragma once

// Operations over reward trees: claimed flags, instances from definitions, flattening, collecting parts of a type,
// and walking definition trees. Walks visit children in list order, depth first; a missing child list is no
// children.

#include <cstdint>
#include <functional>
#include <span>
#include <typeindex>
#include <vector>

#include "platform/object/Object.h"
#include "rewards/core/IMultiRewardInstance.h"
#include "rewards/core/IRewardDefinition.h"
#include "rewards/core/IRewardInstanceHolder.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/core/RewardDefinitionTypeEnumerator.h"

namespace Vesk::Rewards::RewardUtils
{

/// Makes the multi instance that gathers several results.
using MultiRewardInstanceFactory = std::function<Engine::Ptr<MultiRewardInstance>()>;
/// A new empty MultiRewardInstance.
Engine::Ptr<MultiRewardInstance> DefaultMultiRewardInstanceFactory();

/// Sets the flag on the instance and every descendant of its multi instances (children first).
void SetClaimedState(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance, bool isClaimed);
/// SetClaimedState(instance, false).
void ResetClaimedState(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance);

/// Each definition's TryCreateReward in order: null for no definitions; for one, its instance when it passes; for
/// several, a multi instance from `factory` (made at the first success) holding every success. When nothing
/// passed: null with `returnNullIfNoneGenerated`, else a new EmptyRewardInstance.
Engine::Ptr<Interface::IRewardInstance>
ToRewardInstance(std::span<const Engine::Ptr<Interface::IRewardDefinition>> rewardDefinitions,
                 const MultiRewardInstanceFactory& factory, bool returnNullIfNoneGenerated);
/// The same with DefaultMultiRewardInstanceFactory.
Engine::Ptr<Interface::IRewardInstance>
ToRewardInstance(std::span<const Engine::Ptr<Interface::IRewardDefinition>> rewardDefinitions,
                 bool returnNullIfNoneGenerated);
/// Appends every success of the definitions' TryCreateReward to `destList`, made at the first success when null
/// (so no definitions or no success hand back what was given, possibly null).
Engine::Ptr<RewardInstanceList>
ToRewardInstanceList(std::span<const Engine::Ptr<Interface::IRewardDefinition>> rewardDefinitions,
                     Engine::Ptr<RewardInstanceList> destList);

/// Appends every leaf of the tree (holders unwrapped, multi instances opened, empty instances kept) to `destList`,
/// a new list when null.
Engine::Ptr<RewardInstanceList>
FlattenRewardInstanceToList(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                            Engine::Ptr<RewardInstanceList> destList);
/// The tree as one leaf when it holds only one, else a new flat multi instance over its leaves; a multi instance
/// without children (or without leaves) gives a new EmptyRewardInstance; a leaf (or null) comes back as it is.
Engine::Ptr<Interface::IRewardInstance>
FlattenRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance);

/// The list `ExtractRewardInstanceType` fills.
template <class T> using RewardInstanceTypeList = std::vector<Engine::Ptr<T>>;

/// Appends every node that is a T, after what it holds (a holder's instance, then a multi instance's children),
/// to `destList`, made at the first hit; no hit and no list: null.
template <class T>
Engine::Ptr<RewardInstanceTypeList<T>>
ExtractRewardInstanceType(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                          Engine::Ptr<RewardInstanceTypeList<T>> destList);
/// As above, but a multi instance's children are visited only while the depth is above 0 (each one level less);
/// a holder's instance is walked without a limit.
template <class T>
Engine::Ptr<RewardInstanceTypeList<T>>
ExtractRewardInstanceType(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance, int32_t maxMultiRewardDepth,
                          Engine::Ptr<RewardInstanceTypeList<T>> destList);
/// As the form without a depth, but a multi instance of one of the filter types (or a subtype, by the global type
/// registry) is skipped whole: neither its children nor itself.
template <class T>
Engine::Ptr<RewardInstanceTypeList<T>>
FilteredExtractRewardInstanceType(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                  Engine::Ptr<RewardInstanceTypeList<T>> destList,
                                  std::span<const std::type_index> filterMultiRewardTypes);

/// The definitions of the tree that are a T, breadth first down to `maxDepth`, lazily and afresh on every walk.
template <class T>
Engine::Seq<Engine::Ptr<T>> RewardDefinitionType(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
                                                 int32_t maxDepth)
{
    return RewardDefinitionTypeEnumerable<T>(rewardDefinition, maxDepth).AsSeq();
}

namespace Detail
{
// Whether the instance's run-time type is one of the filter types or derives from one.
bool IsOfAnyRewardType(const Interface::IRewardInstance& rewardInstance, std::span<const std::type_index> types);

template <class T>
void AddIfRewardType(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                     Engine::Ptr<RewardInstanceTypeList<T>>& destList)
{
    if (auto typed = std::dynamic_pointer_cast<T>(rewardInstance))
    {
        if (!destList)
            destList = std::make_shared<RewardInstanceTypeList<T>>();
        destList->push_back(std::move(typed));
    }
}

// The children of a multi instance, copied so that a walk survives changes to the list.
inline RewardInstanceList ChildrenOf(const Interface::IMultiRewardInstance& multi)
{
    const auto children = multi.Rewards();
    return children ? *children : RewardInstanceList();
}
} // namespace Detail

template <class T>
Engine::Ptr<RewardInstanceTypeList<T>>
ExtractRewardInstanceType(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                          Engine::Ptr<RewardInstanceTypeList<T>> destList)
{
    if (!rewardInstance)
        return destList;
    if (auto holder = std::dynamic_pointer_cast<Interface::IRewardInstanceHolder>(rewardInstance))
        destList = ExtractRewardInstanceType<T>(holder->RewardInstance(), std::move(destList));
    if (auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(rewardInstance))
        for (const auto& child : Detail::ChildrenOf(*multi))
            destList = ExtractRewardInstanceType<T>(child, std::move(destList));
    Detail::AddIfRewardType<T>(rewardInstance, destList);
    return destList;
}

template <class T>
Engine::Ptr<RewardInstanceTypeList<T>>
ExtractRewardInstanceType(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance, int32_t maxMultiRewardDepth,
                          Engine::Ptr<RewardInstanceTypeList<T>> destList)
{
    if (!rewardInstance)
        return destList;
    if (auto holder = std::dynamic_pointer_cast<Interface::IRewardInstanceHolder>(rewardInstance))
        destList = ExtractRewardInstanceType<T>(holder->RewardInstance(), std::move(destList));
    if (auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(rewardInstance);
        multi && maxMultiRewardDepth > 0)
        for (const auto& child : Detail::ChildrenOf(*multi))
            destList = ExtractRewardInstanceType<T>(child, maxMultiRewardDepth - 1, std::move(destList));
    Detail::AddIfRewardType<T>(rewardInstance, destList);
    return destList;
}

template <class T>
Engine::Ptr<RewardInstanceTypeList<T>>
FilteredExtractRewardInstanceType(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                  Engine::Ptr<RewardInstanceTypeList<T>> destList,
                                  std::span<const std::type_index> filterMultiRewardTypes)
{
    if (!rewardInstance)
        return destList;
    auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(rewardInstance);
    if (multi && Detail::IsOfAnyRewardType(*rewardInstance, filterMultiRewardTypes))
        return destList;
    if (auto holder = std::dynamic_pointer_cast<Interface::IRewardInstanceHolder>(rewardInstance))
        destList =
            FilteredExtractRewardInstanceType<T>(holder->RewardInstance(), std::move(destList), filterMultiRewardTypes);
    if (multi)
        for (const auto& child : Detail::ChildrenOf(*multi))
            destList = FilteredExtractRewardInstanceType<T>(child, std::move(destList), filterMultiRewardTypes);
    Detail::AddIfRewardType<T>(rewardInstance, destList);
    return destList;
}

} // namespace Vesk::Rewards::RewardUtils
