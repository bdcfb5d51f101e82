#pragma once

#include "meta/remoteswitches/ARemoteConfigSwitch.h"

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront::Entities::RemoteData
{

/// Switches an on/off view from a remote boolean, once, when it is created; without a usable value the view keeps
/// its authored state.
class RemoteConfigToggleState : public ARemoteConfigSwitch
{
public:
    RemoteConfigToggleState() : ARemoteConfigSwitch("_RemoteConfigBoolValue") {}

    /// Key and path of the boolean, read from "_RemoteConfigBoolValue".
    Engine::Ptr<Vesk::RemoteConfig::RemoteConfigValueUpdater> m_RemoteConfigBoolValue;
    Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour> m_ToggleState;

protected:
    Engine::Ptr<Vesk::RemoteConfig::RemoteConfigValueUpdater>& Reader() override { return m_RemoteConfigBoolValue; }
    void OnValue(const Vesk::RemoteData::RemoteDataValue& value,
                 Vesk::RemoteData::RemoteUpdateResolveResult result) override;
};

} // namespace Cogfront::Entities::RemoteData
