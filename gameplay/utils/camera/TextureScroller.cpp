/*
 * Adds a wrapped step to a running offset each frame and writes direction times offset to a
 * texture property of the renderer's material. Awake turns the property name into an id, so the
 * name must be set before the object wakes. While there is no renderer or material, Update returns
 * early and the offset stands still.
 */
#include "gameplay/utils/camera/TextureScroller.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/runtime/Time.h"
#include "utils/math/MathHelper.h"

namespace Cogfront
{

void TextureScroller::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Speed", m_Speed);
    context.Read(fields, "_Multiplier", m_Multiplier);
    context.Read(fields, "_Direction", m_Direction);
    context.Read(fields, "_TextureProperty", m_TextureProperty);
    context.Read(fields, "_UseSharedMaterial", m_UseSharedMaterial);
}

Engine::Ptr<Engine::Renderer> TextureScroller::Renderer()
{
    // Looked up again when the cached renderer is gone, so a replacement on the same object is
    // picked up.
    Engine::Ptr<Engine::Renderer> renderer = _rend.lock();
    if (!Engine::IsAlive(renderer))
    {
        renderer = GetComponent<Engine::Renderer>();
        _rend = renderer;
    }
    if (!Engine::IsAlive(renderer) && !_reportedNoRenderer)
    {
        _reportedNoRenderer = true;
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<TextureScroller>() + "No renderer to scroll", this);
    }
    return Engine::IsAlive(renderer) ? renderer : nullptr;
}

void TextureScroller::Awake() { _textureID = Engine::Shader::PropertyToID(m_TextureProperty); }

void TextureScroller::Update()
{
    const Engine::Ptr<Engine::Renderer> renderer = Renderer();
    if (!renderer)
        return;
    const Engine::Ptr<Engine::Material> material =
        m_UseSharedMaterial ? renderer->sharedMaterial() : renderer->material();
    if (!material)
        return;
    // The step is wrapped, not the sum: at speed -2 and a 0.1 s frame, -0.2 becomes 0.8, and two
    // frames give 1.6.
    _currentOffset +=
        Vesk::Utils::Helpers::MathHelper::PositiveModulo(Engine::Time::deltaTime() * m_Speed * m_Multiplier, 1.0f);
    material->SetTextureOffset(_textureID, m_Direction * _currentOffset);
}

} // namespace Cogfront
