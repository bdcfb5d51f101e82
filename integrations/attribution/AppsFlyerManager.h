#pragma once

#include <string>
#include <vector>

#include "integrations/attribution/AAppsFlyerComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::External::AppsFlyer
{

/// The AppsFlyer settings and parts. The SDK is never started in this game, so the manager does nothing.
class AppsFlyerManager : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    std::string m_DevKey;
    std::string m_AppID;
    /// Scene objects' components: the scene that builds the manager sets them.
    std::vector<Engine::Weak<AAppsFlyerComponent>> m_Components;

    /// Reads "_DevKey" and "_AppID".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::External::AppsFlyer
