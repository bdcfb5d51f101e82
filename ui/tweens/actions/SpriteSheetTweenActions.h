#pragma once

// Object actions that step through the sprites of a sheet.

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "ui/tweens/actions/ATweenObjectAction.h"
#include "ui/tweens/actions/SpriteSheetTweener.h"

namespace Vesk::Tweens
{

/// Drives an index from 0 to the sprite count minus 1 over the duration and shows the sprite at the index wrapped
/// into the list (sprites are made in code).
class ImageSpriteSheetTweenAction final : public TweenObjectAction<ImageSpriteSheetTweenAction, Engine::Image>
{
public:
    std::vector<Engine::Ptr<Engine::Sprite>> m_Sprites;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::Image>& target) override;
};

/// The same on a sprite renderer.
class SpriteRendererSpriteSheetTweenAction final
    : public TweenObjectAction<SpriteRendererSpriteSheetTweenAction, Engine::SpriteRenderer>
{
public:
    std::vector<Engine::Ptr<Engine::Sprite>> m_Sprites;

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::SpriteRenderer>& target) override;
};

/// Drives a sprite-sheet tweener's index from its current value to its sheet's last sprite; no tween without a
/// sheet.
class SpriteSheetTweenActions final : public TweenObjectAction<SpriteSheetTweenActions, SpriteSheetTweener>
{
public:
    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<SpriteSheetTweener>& target) override;
};

} // namespace Vesk::Tweens
