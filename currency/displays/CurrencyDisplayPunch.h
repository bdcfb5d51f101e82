#pragma once

#include "data/values/MinMaxPair.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Sequence;
class Transform;
} // namespace Engine

namespace Vesk::CurrencySystem::View
{

class ACurrencyController;

/// Punches a transform (a short turn and a push up and to the side) whenever the currency controller on its object
/// reports a change; a new change restarts the punch from the end of the running one.
class CurrencyDisplayPunch : public Engine::MonoBehaviour
{
public:
    /// The punched transform (its own when unset).
    Engine::Ptr<Engine::Transform> AnimatedTransform;
    float PunchRotationDuration = 0.3f;
    Engine::Vector3 PunchRotationAngle{0.0f, 0.0f, 3.0f};
    int PunchRotationVibrato = 10;
    float PunchRotationElasticity = 1.0f;
    float PunchPositionDuration = 0.2f;
    float PunchPositionStrength = 0.1f;
    int PunchPositionVibrato = 10;
    float PunchPositionElasticity = 1.0f;
    /// Range of the push direction in degrees, turned from up (negative angles lean to the left).
    DataStructures::MinMax::MinMaxPair PunchPositionAngle{-45.0f, -10.0f};

    /// Completes a running punch and starts a new one from the pose it left (recorded for `OnDisable`).
    void Punch();
    /// The running punch, or none.
    const Engine::Ptr<Engine::Sequence>& ShakeTweener() const { return _shakeTweener; }

protected:
    /// Records the transform's pose and listens to the controller on its object.
    void Awake() override;
    /// Listens when the controller was added after this component.
    void OnEnable() override;
    /// Completes the punch and puts the recorded pose back.
    void OnDisable() override;
    /// Stops listening.
    void OnDestroy() override;

private:
    void OnCurrencyChange(ACurrencyController* controller);
    void Listen();
    void StopListening();
    Engine::Ptr<Engine::Transform> Target() const;
    void KillPunch();

    Engine::Ptr<Engine::Sequence> _shakeTweener;
    Engine::Weak<ACurrencyController> _currencyController;
    Engine::Vector3 InitialLocalPosition;
    Engine::Quaternion InitialLocalRotation;
};

} // namespace Vesk::CurrencySystem::View
