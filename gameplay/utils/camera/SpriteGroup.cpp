/*
 * Keeps one alpha in [0, 1] and writes it to the materials of the sprite renderers collected from
 * the object and its children. Awake collects them; SetAlpha stores and writes at once, while
 * ReadFields stores without touching the materials. Children added later are missed until
 * FetchChildComponents runs again.
 */
#include "gameplay/utils/camera/SpriteGroup.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace Cogfront
{

int SpriteGroup::AlphaGroupID()
{
    static const int id = Engine::Shader::PropertyToID("_AlphaGroup");
    return id;
}

void SpriteGroup::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Read into a local so that an authored value is clamped before it reaches m_Alpha: 1.5 is
    // stored as 1.
    float alpha = m_Alpha;
    if (context.Read(fields, "_Alpha", alpha))
        m_Alpha = Engine::Mathf::Clamp01(alpha);
}

void SpriteGroup::SetAlpha(float value)
{
    m_Alpha = Engine::Mathf::Clamp01(value);
    UpdateGraphics();
}

void SpriteGroup::FetchChildComponents()
{
    _spriteRenderers.clear();
    for (const Engine::Ptr<Engine::SpriteRenderer>& renderer : GetComponentsInChildren<Engine::SpriteRenderer>(true))
        _spriteRenderers.push_back(renderer);
}

void SpriteGroup::UpdateGraphics()
{
    for (const Engine::Weak<Engine::SpriteRenderer>& weak : _spriteRenderers)
        if (const Engine::Ptr<Engine::SpriteRenderer> renderer = weak.lock(); Engine::IsAlive(renderer))
            if (const Engine::Ptr<Engine::Material> material = renderer->material())
                material->SetFloat(AlphaGroupID(), m_Alpha);
}

} // namespace Cogfront
