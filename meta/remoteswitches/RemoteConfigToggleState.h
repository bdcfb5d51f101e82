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

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront::Entities::RemoteData
{

/// Switches an on/off view from a remote boolean, once, when it is created; without a usable value the view keeps
/// its authored state.
class RemoteConfigToggleState : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Key and path of the boolean.
    Engine::Ptr<Vesk::RemoteConfig::RemoteConfigValueUpdater> m_RemoteConfigBoolValue;
    Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour> m_ToggleState;

    /// Reads "_RemoteConfigBoolValue" ({"_RemoteId", "_RemoteKeyTree"}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;

private:
    void OnValue(const Vesk::RemoteData::RemoteDataValue& value, Vesk::RemoteData::RemoteUpdateResolveResult result);
};

} // namespace Cogfront::Entities::RemoteData
