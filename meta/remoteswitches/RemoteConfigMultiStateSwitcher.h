#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::RemoteConfig
{
class RemoteConfigValueUpdater;
} // namespace Vesk::RemoteConfig

namespace Vesk::RemoteData
{
class RemoteDataValue;
enum class RemoteUpdateResolveResult;
} // namespace Vesk::RemoteData

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Cogfront::Entities::RemoteData
{

/// Sets a multi-state view to the state a remote text names, once, when it is created; without a usable value the
/// view keeps its authored state.
class RemoteConfigMultiStateSwitcher : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Key and path of the state name.
    Engine::Ptr<Vesk::RemoteConfig::RemoteConfigValueUpdater> m_RemoteConfigStringValue;
    Engine::Weak<Vesk::StateControls::StateChange::AMultiStateBehaviour> m_MultiState;

    /// Reads "_RemoteConfigStringValue" ({"_RemoteId", "_RemoteKeyTree"}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;

private:
    void OnValue(const Vesk::RemoteData::RemoteDataValue& value, Vesk::RemoteData::RemoteUpdateResolveResult result);
};

} // namespace Cogfront::Entities::RemoteData
