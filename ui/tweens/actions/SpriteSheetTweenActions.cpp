/*
 * Steps through sprites by tweening a whole-number index to the last one. For images and sprite
 * renderers the tween holds the index and its own copy of the sprite list, so later edits to
 * m_Sprites don't reach it. A SpriteSheetTweener holds its index itself and picks the sprite.
 */
#include "ui/tweens/actions/SpriteSheetTweenActions.h"

#include <memory>
#include <utility>
#include <vector>

#include "ui/tweens/actions/PropertyTweens.h"
#include "utils/math/MathHelper.h"

namespace Vesk::Tweens
{

namespace
{
// The index starts at 0 each time: the tween keeps it, not the target.
template <class T>
Engine::Ptr<Engine::Tween> SpriteSheet(const Engine::Ptr<T>& target, std::vector<Engine::Ptr<Engine::Sprite>> sprites,
                                       float duration)
{
    // Shared so that the getter sees what the setter wrote.
    auto index = std::make_shared<int>(0);
    const int last = static_cast<int>(sprites.size()) - 1;
    return PropertyTweens::To(
        target, [index](const T&) { return *index; },
        [index, sprites = std::move(sprites)](T& shown, int value) {
            *index = value;
            // An empty list gives an end value of -1 and would make the wrap below divide by zero.
            if (sprites.empty())
                return;
            // Wraps values outside the list, as an overshooting ease can give: with 5 sprites, 5
            // shows sprite 0 and -1 shows sprite 4.
            const auto& sprite = sprites[static_cast<size_t>(
                Utils::Helpers::MathHelper::PositiveModulo(value, static_cast<int32_t>(sprites.size())))];
            // An empty slot leaves the previous sprite showing.
            if (sprite)
                shown.SetSprite(sprite);
        },
        last, duration);
}
} // namespace

Engine::Ptr<Engine::Tween> ImageSpriteSheetTweenAction::GetTween(const Engine::Ptr<Engine::Image>& target)
{
    return SpriteSheet(target, m_Sprites, Duration());
}

Engine::Ptr<Engine::Tween>
SpriteRendererSpriteSheetTweenAction::GetTween(const Engine::Ptr<Engine::SpriteRenderer>& target)
{
    return SpriteSheet(target, m_Sprites, Duration());
}

Engine::Ptr<Engine::Tween> SpriteSheetTweenActions::GetTween(const Engine::Ptr<SpriteSheetTweener>& target)
{
    const auto& definition = target->SpriteSheetDefinition();
    if (!definition)
        return nullptr;
    return PropertyTweens::To(
        target, [](const SpriteSheetTweener& tweener) { return tweener.SpriteIndex(); },
        [](SpriteSheetTweener& tweener, int value) { tweener.SetSpriteIndex(value); },
        static_cast<int>(definition->Sprites().size()) - 1, Duration());
}

} // namespace Vesk::Tweens
