#pragma once

#include "gameplay/battle/BattleInterfaces.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

/// The base of every battle entity: its team, power factor and whether its behaviour runs. Derived kinds extend the
/// lifecycle; the base has no guard against a second `Terminate`.
class ABattleEntity : public Engine::MonoBehaviour, public virtual IBattleEntity, public Engine::IAssetFieldReader
{
public:
    int32_t Team() const override { return _team; }
    float PowerFactor() const override { return _powerFactor; }
    void SetPowerFactor(float powerFactor) override { _powerFactor = powerFactor; }
    /// Whether the behaviour is enabled.
    bool Enabled() const { return _enabled; }
    Engine::Ptr<Engine::GameObject> EntityObject() const override { return gameObject(); }
    bool Exists() const override;
    Engine::Signal<>& Terminated() override { return _terminated; }

    /// Stores both and shows the behaviour as off.
    void Initialize(int32_t team, float powerFactor) override;
    void EnableBehaviour() override;
    void DisableBehaviour() override;
    /// `DisableBehaviour`, then `Terminated`.
    void Terminate() override;
    /// `Terminate`.
    void Despawn() override;

    const Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour>& IsBehaviourEnabledToggle() const
    {
        return m_IsBehaviourEnabledToggle;
    }
    void SetIsBehaviourEnabledToggle(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle);

    /// Nothing of its own (the toggle is a scene part, set by its owner); an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    void ShowBehaviour(bool enabled);

    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_IsBehaviourEnabledToggle;
    int32_t _team = 0;
    Engine::Signal<> _terminated;
    float _powerFactor = 1.0f;
    bool _enabled = false;
};

} // namespace Cogfront
