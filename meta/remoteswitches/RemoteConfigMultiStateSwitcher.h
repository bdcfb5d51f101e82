#pragma once

#include "meta/remoteswitches/ARemoteConfigSwitch.h"

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Cogfront::Entities::RemoteData
{

/// Sets a multi-state view to the state a remote text names, once, when it is created; without a usable value the
/// view keeps its authored state.
class RemoteConfigMultiStateSwitcher : public ARemoteConfigSwitch
{
public:
    RemoteConfigMultiStateSwitcher() : ARemoteConfigSwitch("_RemoteConfigStringValue") {}

    /// Key and path of the state name, read from "_RemoteConfigStringValue".
    Engine::Ptr<Vesk::RemoteConfig::RemoteConfigValueUpdater> m_RemoteConfigStringValue;
    Engine::Weak<Vesk::StateControls::StateChange::AMultiStateBehaviour> m_MultiState;

protected:
    Engine::Ptr<Vesk::RemoteConfig::RemoteConfigValueUpdater>& Reader() override { return m_RemoteConfigStringValue; }
    void OnValue(const Vesk::RemoteData::RemoteDataValue& value,
                 Vesk::RemoteData::RemoteUpdateResolveResult result) override;
};

} // namespace Cogfront::Entities::RemoteData
