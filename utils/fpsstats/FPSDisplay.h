#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class MeshRenderer;
class SpriteRenderer;
class TextMesh;
} // namespace Engine

namespace Vesk::External::FPS_Stats
{

class FPSCounter;

/// Shows the frame-rate counter's average on the text mesh of its object as "fps: N", at most twice a second,
/// and keeps its background and text renderers on one sorting layer with the text above the background.
class FPSDisplay : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The sorting layer of both renderers (default "UI").
    const std::string& SortingLayerName() const { return m_SortingLayerName; }
    /// Sets the sorting layer and refreshes the renderers.
    void SetSortingLayerName(std::string name);
    /// The background's order; the text draws one above it (default 1000).
    int SortingOrder() const { return m_SortingOrder; }
    /// Sets the order and refreshes the renderers.
    void SetSortingOrder(int order);
    /// Sets the background renderer (none allowed) and refreshes the renderers.
    void SetSpriteRenderer(const Engine::Ptr<Engine::SpriteRenderer>& renderer);
    /// Sets the text renderer (none allowed) and refreshes the renderers.
    void SetMeshRenderer(const Engine::Ptr<Engine::MeshRenderer>& renderer);
    /// Puts the set renderers on the sorting layer: the background at the order, the text one above.
    void RefreshLayers();

    /// Reads "_SortingLayerName" and "_SortingOrder".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Takes the counter and the text mesh on its object, then refreshes the layers.
    void Awake() override;
    /// Rewrites the text once the half-second since the last rewrite has passed.
    void Update() override;

private:
    std::string m_SortingLayerName = "UI";
    int m_SortingOrder = 1000;
    Engine::Weak<Engine::SpriteRenderer> m_SpriteRenderer;
    Engine::Weak<Engine::MeshRenderer> m_MeshRenderer;
    Engine::Weak<FPSCounter> _fpsCounter;
    Engine::Weak<Engine::TextMesh> _textMesh;
    float _lastUpdate = 0.0f;
};

} // namespace Vesk::External::FPS_Stats
