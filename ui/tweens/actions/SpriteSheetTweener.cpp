/*
 * Turns an index into a sprite of the sheet and shows it on whichever of the two targets is alive;
 * without sprites the stored index stays unchanged.
 */
#include "ui/tweens/actions/SpriteSheetTweener.h"

#include "platform/assets/AssetLoadContext.h"
#include "utils/math/MathHelper.h"

namespace Vesk::Tweens
{

void SpriteSheetTweener::SetSpriteIndex(int index)
{
    if (!m_SpriteSheetDefinition || m_SpriteSheetDefinition->Sprites().empty())
        return;
    const auto& sprites = m_SpriteSheetDefinition->Sprites();
    // Stored already wrapped: with 5 sprites, 7 is kept as 2 and -1 as 4.
    _spriteIndex = Utils::Helpers::MathHelper::PositiveModulo(index, static_cast<int32_t>(sprites.size()));
    const auto& sprite = sprites[static_cast<size_t>(_spriteIndex)];
    // The lock alone is not enough, so IsAlive is checked too.
    if (auto image = Image.lock(); Engine::IsAlive(image))
        image->SetSprite(sprite);
    if (auto renderer = SpriteRenderer.lock(); Engine::IsAlive(renderer))
        renderer->SetSprite(sprite);
}

void SpriteSheetTweener::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_SpriteSheetDefinition", m_SpriteSheetDefinition);
}

} // namespace Vesk::Tweens
