#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront
{

/// Fades a group of sprites together: the alpha goes to the "_AlphaGroup" float of each sprite's own material,
/// for the sprites' shader to apply.
class SpriteGroup : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The shader property id of "_AlphaGroup".
    static int AlphaGroupID();

    float Alpha() const { return m_Alpha; }
    /// Stores the value clamped to [0, 1] and writes it to every collected sprite.
    void SetAlpha(float value);
    /// Collects the sprite renderers of the object and its children, inactive ones included.
    void FetchChildComponents();
    /// Writes the alpha to every collected sprite that still exists.
    void UpdateGraphics();

    /// Reads "_Alpha".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override { FetchChildComponents(); }

private:
    float m_Alpha = 1.0f;
    // Components of this object and its children: weak.
    std::vector<Engine::Weak<Engine::SpriteRenderer>> _spriteRenderers;
};

} // namespace Cogfront
