#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "platform/object/Object.h"
#include "platform/sequence/Seq.h"
#include "rewards/core/MultiRewardDefinition.h"

namespace Vesk::Rewards::RewardUtils
{

/// Walks a definition tree breadth first, down to a depth (the root is depth 0, the children of a multi definition
/// one deeper), and stops at each definition that is a T.
template <class T> class RewardDefinitionTypeEnumerator
{
public:
    RewardDefinitionTypeEnumerator(Engine::Ptr<Interface::IRewardDefinition> rootDefinition, int32_t maxDepth)
        : _rootDefinition(std::move(rootDefinition)), _maxDepth(maxDepth)
    {
        Reset();
    }

    /// The definition the last successful step stopped at; null before the first and after the last.
    const Engine::Ptr<T>& Current() const { return _current; }

    /// Steps to the next definition that is a T within the depth; false when none is left.
    bool MoveNext()
    {
        while (!_definitionsToCheck.empty() && _currentDepth <= _maxDepth)
        {
            Engine::Ptr<Interface::IRewardDefinition> definition = std::move(_definitionsToCheck.front());
            _definitionsToCheck.pop_front();
            if (auto multi = std::dynamic_pointer_cast<MultiRewardDefinition>(definition))
                if (multi->RewardDefinitions)
                    for (const auto& child : *multi->RewardDefinitions)
                        if (child)
                            _definitionsToCheck.push_back(child);
            // Every definition taken uses up one of its level's; the queue then holds exactly the next level.
            if (--_nextDepthIncrease <= 0)
            {
                ++_currentDepth;
                _nextDepthIncrease = static_cast<int32_t>(_definitionsToCheck.size());
            }
            if (auto typed = std::dynamic_pointer_cast<T>(definition))
            {
                _current = std::move(typed);
                return true;
            }
        }
        _current = nullptr;
        return false;
    }

    /// Back to the root.
    void Reset()
    {
        _definitionsToCheck.clear();
        if (_rootDefinition)
            _definitionsToCheck.push_back(_rootDefinition);
        _current = nullptr;
        _currentDepth = 0;
        _nextDepthIncrease = 1;
    }

    /// Drops the walk; every later step answers false.
    void Dispose()
    {
        _definitionsToCheck.clear();
        _rootDefinition = nullptr;
        _current = nullptr;
    }

private:
    Engine::Ptr<Interface::IRewardDefinition> _rootDefinition;
    std::deque<Engine::Ptr<Interface::IRewardDefinition>> _definitionsToCheck;
    int32_t _maxDepth = 0;
    int32_t _currentDepth = 0;
    int32_t _nextDepthIncrease = 0;
    Engine::Ptr<T> _current;
};

/// The definitions of a tree that are a T, down to a depth; each walk is a new enumerator.
template <class T> class RewardDefinitionTypeEnumerable
{
public:
    RewardDefinitionTypeEnumerable(Engine::Ptr<Interface::IRewardDefinition> rootRewardDefinition, int32_t maxDepth)
        : _rootRewardDefinition(std::move(rootRewardDefinition)), _maxDepth(maxDepth)
    {
    }

    RewardDefinitionTypeEnumerator<T> GetEnumerator() const
    {
        return RewardDefinitionTypeEnumerator<T>(_rootRewardDefinition, _maxDepth);
    }

    /// The same walk as a re-walkable sequence.
    Engine::Seq<Engine::Ptr<T>> AsSeq() const
    {
        return Engine::Seq<Engine::Ptr<T>>([root = _rootRewardDefinition, maxDepth = _maxDepth] {
            auto enumerator = std::make_shared<RewardDefinitionTypeEnumerator<T>>(root, maxDepth);
            return typename Engine::Seq<Engine::Ptr<T>>::Cursor([enumerator]() -> std::optional<Engine::Ptr<T>> {
                if (!enumerator->MoveNext())
                    return std::nullopt;
                return enumerator->Current();
            });
        });
    }

private:
    Engine::Ptr<Interface::IRewardDefinition> _rootRewardDefinition;
    int32_t _maxDepth = 0;
};

} // namespace Vesk::Rewards::RewardUtils
