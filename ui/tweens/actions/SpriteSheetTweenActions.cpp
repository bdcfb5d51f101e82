#include "ui/tweens/actions/SpriteSheetTweenActions.h"

#include <memory>

#include "ui/tweens/actions/PropertyTweens.h"
#include "utils/math/MathHelper.h"

namespace Vesk::Tweens
{

Engine::Ptr<Engine::Tween> ImageSpriteSheetTweenAction::GetTween(const Engine::Ptr<Engine::Image>& target)
{
    // The index starts at 0 each time: the tween keeps it, not the image.
    auto index = std::make_shared<int>(0);
    const auto sprites = m_Sprites;
    const int last = static_cast<int>(sprites.size()) - 1;
    return PropertyTweens::To(
        target, [index](const Engine::Image&) { return *index; },
        [index, sprites](Engine::Image& image, int value) {
            *index = value;
            if (sprites.empty())
                return;
            const auto& sprite = sprites[static_cast<size_t>(
                Utils::Helpers::MathHelper::PositiveModulo(value, static_cast<int32_t>(sprites.size())))];
            if (sprite)
                image.SetSprite(sprite);
        },
        last, Duration());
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
