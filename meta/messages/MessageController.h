#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Image;
class RichTextLabel;
class Sequence;
class Sprite;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::Tweens
{
class TweenAnimationController;
} // namespace Vesk::Tweens

namespace Cogfront
{

/// A pooled floating message: a title, an optional icon and an animation after which it asks to be taken back.
class MessageController : public Engine::MonoBehaviour
{
public:
    Engine::Weak<Vesk::Tweens::TweenAnimationController> m_TweenAnimation;
    Engine::Weak<Engine::RichTextLabel> m_TitleText;
    Engine::Weak<Engine::Image> m_Icon;
    /// On when an icon was given.
    Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour> m_HasIconToggle;

    /// Dispatched with the message when its animation has ended.
    Engine::Signal<Engine::Ptr<MessageController>>& RequestDespawnSignal() { return _requestDespawnSignal; }

    void SetTitle(const std::string& text);
    /// The colour of the title's characters.
    void SetColor(Engine::Color color);
    /// Shows the sprite; the icon toggle is on exactly when one was given.
    void SetIcon(const Engine::Ptr<Engine::Sprite>& sprite);
    /// Activates the message and plays its animation after `delay` seconds, then asks to be taken back.
    void Animate(float delay);
    /// Asks to be taken back.
    void Despawn();

protected:
    /// A message taken back by its pool stops its animation.
    void OnDisable() override;

private:
    void StopAnimation();

    Engine::Signal<Engine::Ptr<MessageController>> _requestDespawnSignal;
    Engine::Ptr<Engine::Sequence> _sequence;
};

/// A floating message with a description under its title.
class MessageControllerWithImage : public MessageController
{
public:
    Engine::Weak<Engine::RichTextLabel> m_Desc;

    void SetDescription(const std::string& text);
};

} // namespace Cogfront
