#pragma once

#include <vector>

#include "gameplay/targeting/ITargetResolver.h"
#include "platform/object/Object.h"

namespace Cogfront
{

/// The unit whose aim point lies furthest left; of equal x the first listed.
class LeftmostEnemyResolver final : public Engine::Object, public ITargetResolver
{
public:
    Engine::Ptr<ITargetable> GetTargetByFilter(const std::vector<Engine::Ptr<ITargetable>>& units,
                                               const TargetFilter& filter) override;
};

/// The unit whose aim point lies furthest right; of equal x the first listed.
class RightmostEnemyResolver final : public Engine::Object, public ITargetResolver
{
public:
    Engine::Ptr<ITargetable> GetTargetByFilter(const std::vector<Engine::Ptr<ITargetable>>& units,
                                               const TargetFilter& filter) override;
};

/// A unit chosen uniformly at random with the global random source.
class RandomEnemyResolver final : public Engine::Object, public ITargetResolver
{
public:
    Engine::Ptr<ITargetable> GetTargetByFilter(const std::vector<Engine::Ptr<ITargetable>>& units,
                                               const TargetFilter& filter) override;

private:
    // The units that passed, kept between calls so that a choice allocates nothing once warm.
    std::vector<Engine::Ptr<ITargetable>> _passed;
};

} // namespace Cogfront
