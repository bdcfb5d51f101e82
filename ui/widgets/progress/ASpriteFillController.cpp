/*
 * Drives a fill shader through a material property block that this class keeps and hands to the
 * sprite renderer. Awake fetches the renderer, fills the block and opens the gate that
 * CheckInitialized tests; OnDestroy closes it again. In between, values are written to the block
 * first and reach the renderer when the block is handed over.
 */
#include "ui/widgets/progress/ASpriteFillController.h"

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/TypeName.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace Vesk::CustomUI
{

int32_t ASpriteFillController::SPRITE_DATA()
{
    // The id is looked up on the first call and kept for the rest of the process.
    static const int32_t id = Engine::Shader::PropertyToID(SPRITE_DATA_PROPERTY_NAME);
    return id;
}

void ASpriteFillController::PopulateAtlasInfo(const Engine::Ptr<Engine::SpriteRenderer>& spriteRenderer,
                                              Engine::MaterialPropertyBlock& materialBlock)
{
    if (!Engine::IsAlive(spriteRenderer))
        return;
    const auto& sprite = spriteRenderer->sprite();
    // Without a sprite or texture there is no atlas to map; the other properties still work.
    if (sprite && sprite->texture() && sprite->texture()->width() > 0 && sprite->texture()->height() > 0)
    {
        // Pixels divided by the texture size: a 64x32 sprite at (128, 0) in a 256x128 texture
        // gives (0.5, 0, 0.25, 0.25).
        const Engine::Rect rect = sprite->rect();
        const auto width = static_cast<float>(sprite->texture()->width());
        const auto height = static_cast<float>(sprite->texture()->height());
        materialBlock.SetVector(SPRITE_DATA(), Engine::Vector4(rect.x() / width, rect.y() / height,
                                                               rect.width() / width, rect.height() / height));
    }
    spriteRenderer->SetPropertyBlock(materialBlock);
}

void ASpriteFillController::Awake()
{
    AProgressDisplay::Awake();
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    _materialBlock = Engine::MaterialPropertyBlock();
    // Start from what the renderer already holds, so that properties set there earlier are still
    // in the block when it is handed back.
    if (Engine::IsAlive(_spriteRenderer))
        _spriteRenderer->GetPropertyBlock(_materialBlock);
    // Must come before ResetFill: SetMaterialProperty ignores calls while this is false.
    _hasBlock = true;
    PopulateAtlasInfo(_spriteRenderer, _materialBlock);
    if (m_ResetOnAwake)
        ResetFill();
    const auto material = Engine::IsAlive(_spriteRenderer) ? _spriteRenderer->sharedMaterial() : nullptr;
    const std::string shader = material ? material->shaderName() : std::string();
    // A wrong shader is only logged; initialization still completes.
    if (shader != ShaderFullName())
        VDEBUG_LOG_ERROR(Engine::TypeName(typeid(*this)) + " shader is not set to " + ShaderFullName());
    _isInitialized = true;
}

void ASpriteFillController::OnDestroy()
{
    AProgressDisplay::OnDestroy();
    // An empty block takes the fill values off a renderer that outlives this component.
    if (Engine::IsAlive(_spriteRenderer))
        _spriteRenderer->SetPropertyBlock(Engine::MaterialPropertyBlock());
    _spriteRenderer = nullptr;
    _materialBlock = Engine::MaterialPropertyBlock();
    _hasBlock = false;
    _isInitialized = false;
}

void ASpriteFillController::ApplyBlock()
{
    if (Engine::IsAlive(_spriteRenderer))
        _spriteRenderer->SetPropertyBlock(_materialBlock);
}

void ASpriteFillController::SetMaterialProperty(int32_t propertyNameID, float value)
{
    if (!Engine::IsAlive(_spriteRenderer) || !_hasBlock)
        return;
    // Each call hands over the whole block; to change several values, write them through Block()
    // and call ApplyBlock once.
    _materialBlock.SetFloat(propertyNameID, value);
    ApplyBlock();
}

float ASpriteFillController::GetMaterialProperty(int32_t propertyNameID) const
{
    if (!Engine::IsAlive(_spriteRenderer) || !_hasBlock)
        return 0.0f;
    // Answers from the kept block, so a value set on the renderer by other code after Awake is not
    // seen here.
    return _materialBlock.GetFloat(propertyNameID);
}

bool ASpriteFillController::CheckInitialized(const std::string& error) const
{
    if (!_isInitialized)
        VDEBUG_LOG_ERROR(error);
    return _isInitialized;
}

void ASpriteFillController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AProgressDisplay::ReadFields(fields, context);
    context.Read(fields, "_ResetOnAwake", m_ResetOnAwake);
}

} // namespace Vesk::CustomUI
