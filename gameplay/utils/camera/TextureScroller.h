#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Vector2.h"
#include "platform/object/Object.h"
#include "platform/render/Renderer.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront
{

/// Scrolls a texture of its renderer's material each frame by speed x multiplier x frame time (the step wrapped
/// into [0, 1)) along a direction; on the shared material all its users scroll together.
class TextureScroller : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    float m_Speed = 1.0f;
    float m_Multiplier = 1.0f;
    Engine::Vector2 m_Direction{1.0f, 0.0f};
    std::string m_TextureProperty;
    bool m_UseSharedMaterial = false;

    float Speed() const { return m_Speed; }
    void SetSpeed(float value) { m_Speed = value; }
    /// The renderer of the object, found once and cached; null (and logged once) without one.
    Engine::Ptr<Engine::Renderer> Renderer();
    /// The offset so far, before the direction.
    float CurrentOffset() const { return _currentOffset; }

    /// Reads "_Speed", "_Multiplier", "_Direction", "_TextureProperty" and "_UseSharedMaterial".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Weak<Engine::Renderer> _rend;
    bool _reportedNoRenderer = false;
    int _textureID = 0;
    float _currentOffset = 0.0f;
};

} // namespace Cogfront
