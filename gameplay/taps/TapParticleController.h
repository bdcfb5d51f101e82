#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class Prefab;
class RectTransform;
} // namespace Engine

namespace Vesk::DataStructures::Variables
{
template <class... T> class IVariable;
namespace PersistentVariables
{
class PlayerPrefsBoolVariable;
}
} // namespace Vesk::DataStructures::Variables

namespace Vesk::View
{
class ScreenDefinition;
}

namespace Vesk::Utils::Pools
{
class ObjectPools;
}

namespace Cogfront
{

/// Shows a pooled particle burst where the player taps (not where he drags), on the top UI layer, for two seconds;
/// the player can switch it off. On the listed screens, and while a window is open, only taps over UI count.
class TapParticleController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The name of the particle pool.
    static constexpr const char* _tapParticlePoolId = "tapParticle";
    /// How long a touch may last before it is told from a drag, in real seconds.
    static constexpr double TAP_CHECK_SECONDS = 0.15;
    /// How far a tap may move, in inches.
    static constexpr float MAX_TAP_MOVE_INCHES = 0.5f;
    /// How long a particle shows, in real seconds.
    static constexpr double PARTICLE_SECONDS = 2.0;

    Engine::Ptr<Engine::Prefab> m_TapParticleTemplate;
    Engine::Weak<Engine::Transform> m_Parent;
    Engine::Ptr<Vesk::DataStructures::Variables::PersistentVariables::PlayerPrefsBoolVariable>
        m_TapParticleEnabledVariable;
    std::vector<Engine::Ptr<Vesk::View::ScreenDefinition>> m_ScreensWithOnlyOverUI;

    /// Reads "_TapParticleTemplate", "_TapParticleEnabledVariable" and "_ScreensWithOnlyOverUI" (asset references);
    /// the parent is a scene object set by the screen that builds the controller.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// The player's switch.
    bool TapParticleEnabled() const;
    /// Sets the switch and saves it at once.
    void SetTapParticleEnabled(bool enabled);

    void SetEnabledParticle(bool state);
    bool ShouldDisplayOnlyOverUI() const;
    void StartTouchTap(int fingerId);
    void StartMouseTap();
    static bool TryGetTouchWithFingerId(int fingerId, Engine::Touch& touch);

    /// Whether the tap check runs.
    bool IsTapCheckRunning() const { return _tapCheckRunning; }
    const Engine::Ptr<Vesk::Utils::Pools::ObjectPools>& Pools() const { return _pools; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using PositionSource = std::function<std::optional<Engine::Vector2>()>;

    static Engine::Task<> TapRoutine(Engine::Weak<TapParticleController> self, PositionSource positionSource,
                                     Engine::CancellationToken token);
    void OnEnabledVariableChanged(Vesk::DataStructures::Variables::IVariable<bool>& variable);

    bool _tapCheckRunning = false;
    Engine::Ptr<Vesk::Utils::Pools::ObjectPools> _pools;
    Engine::CancellationTokenSource _destroyed;
};

} // namespace Cogfront
