#pragma once

#include "gameplay/gearactions/GearActionSupport.h"
#include "gameplay/gears/AGearAction.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class Prefab;
} // namespace Engine

namespace Vesk::Modifiers
{
class IModifier;
} // namespace Vesk::Modifiers

namespace Cogfront
{

/// Applies its modifier (a source speed-up, say) for `Duration` seconds with a visual effect on every source gear of
/// the grid; the boost ends early, removing both, when its gear is destroyed.
class BoostSourceRotationAction final : public AGearAction
{
public:
    BoostSourceRotationAction();
    ~BoostSourceRotationAction() override;

    /// "_modifier" (inline): copied for each boost.
    Engine::Ptr<Vesk::Modifiers::IModifier> m_modifier;
    /// "_VisualEffectTemplate".
    Engine::Ptr<Engine::Prefab> m_VisualEffectTemplate;
    /// "_Duration", in seconds.
    float Duration = 5.0f;

    /// Starts the boost; true.
    bool TryTrigger(ABaseGearController<>& controller) override;
    Engine::Ptr<AGearAction> GetCopy() const override;
    /// Reads "_modifier", "_VisualEffectTemplate" ({"$ref"}) and "_Duration" (0 or more).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Task<> Boost(Engine::Ptr<ABaseGearController<>> gear, Engine::CancellationToken token);

    GearDestroyedCancellation _gearDestroyed;
};

} // namespace Cogfront
