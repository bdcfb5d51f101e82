#pragma once

#include <string>

#include "platform/assets/Addressables.h"
#include "view/screens/ScreenDefinition.h"

namespace Vesk::View
{

/// The definition asset of a screen whose scene lives in the addressable asset store (its scene path is unused).
class AddressableScreenDefinition : public ScreenDefinition
{
public:
    /// The reference to the screen's scene (authored as "_SceneAsset", its key text).
    const Engine::AssetReference& SceneAsset() const { return m_SceneAsset; }
    /// Sets the reference to the screen's scene.
    void SetSceneAsset(Engine::AssetReference sceneAsset) { m_SceneAsset = std::move(sceneAsset); }

    /// Reads "_SceneAsset"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Authored as "_SceneAsset".
    Engine::AssetReference m_SceneAsset;
};

} // namespace Vesk::View
