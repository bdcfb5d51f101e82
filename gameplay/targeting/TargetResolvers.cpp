/*
 * Each resolver scans the given units once, skips those that fail the shared filter check and
 * returns one of the rest. The leftmost and rightmost ones share ExtremeAimPoint and differ only
 * in the comparison they pass; the random one collects the passing units before it draws.
 */
#include "gameplay/targeting/TargetResolvers.h"

#include "platform/scene/Transform.h"
#include "utils/randompicks/RandomItemPicks.h"

namespace Cogfront
{
namespace
{

bool PassesResolverFilter(const Engine::Ptr<ITargetable>& unit, const ITargetResolver::TargetFilter& filter)
{
    return unit && (!filter || filter(*unit));
}

float AimPointX(const ITargetable& unit)
{
    const Engine::Ptr<Engine::Transform>& aim = unit.AimPoint();
    // A unit without an aim point competes as if it stood at x = 0.
    return aim ? aim->position().x : 0.0f;
}

// The first passing unit whose aim point's x `better` prefers over every earlier one's.
template <class Better>
Engine::Ptr<ITargetable> ExtremeAimPoint(const std::vector<Engine::Ptr<ITargetable>>& units,
                                         const ITargetResolver::TargetFilter& filter, Better better)
{
    // Points into `units`, so the chosen Ptr is copied just once, on return.
    const Engine::Ptr<ITargetable>* chosen = nullptr;
    float chosenX = 0.0f;
    for (const Engine::Ptr<ITargetable>& unit : units)
    {
        if (!PassesResolverFilter(unit, filter))
            continue;
        const float x = AimPointX(*unit);
        // The first passing unit is taken whatever its x. Both comparisons are strict, so for x =
        // 2, -1, -1 the leftmost search keeps the second unit.
        if (chosen == nullptr || better(x, chosenX))
        {
            chosen = &unit;
            chosenX = x;
        }
    }
    return chosen != nullptr ? *chosen : nullptr;
}

} // namespace

Engine::Ptr<ITargetable> LeftmostEnemyResolver::GetTargetByFilter(const std::vector<Engine::Ptr<ITargetable>>& units,
                                                                  const TargetFilter& filter)
{
    return ExtremeAimPoint(units, filter, [](float x, float best) { return x < best; });
}

Engine::Ptr<ITargetable> RightmostEnemyResolver::GetTargetByFilter(const std::vector<Engine::Ptr<ITargetable>>& units,
                                                                   const TargetFilter& filter)
{
    return ExtremeAimPoint(units, filter, [](float x, float best) { return x > best; });
}

Engine::Ptr<ITargetable> RandomEnemyResolver::GetTargetByFilter(const std::vector<Engine::Ptr<ITargetable>>& units,
                                                                const TargetFilter& filter)
{
    _passed.clear();
    for (const Engine::Ptr<ITargetable>& unit : units)
        if (PassesResolverFilter(unit, filter))
            _passed.push_back(unit);
    Engine::Ptr<ITargetable> chosen = Vesk::Utils::Helpers::Random::RandomHelper::RandomItem(&_passed);
    // Emptied again so that the resolver does not hold on to units between calls; the capacity
    // stays.
    _passed.clear();
    return chosen;
}

} // namespace Cogfront
