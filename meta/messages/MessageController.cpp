/*
 * Fills in a pooled message, plays its animation and asks for its return when that has ended.
 * Animate builds a sequence whose last step calls Despawn, which only dispatches a signal; a
 * listener does the actual return. Disabling the object stops the sequence, so a message taken
 * back early makes no late request.
 */
#include "meta/messages/MessageController.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/tweens/TweenAnimationController.h"

namespace Cogfront
{

void MessageController::SetTitle(const std::string& text)
{
    if (const auto title = m_TitleText.lock(); Engine::IsAlive(title))
        title->SetText(text);
}

void MessageController::SetColor(Engine::Color color)
{
    if (const auto title = m_TitleText.lock(); Engine::IsAlive(title))
        title->SetFaceColor(Engine::Color32(color));
}

void MessageController::SetIcon(const Engine::Ptr<Engine::Sprite>& sprite)
{
    if (const auto icon = m_Icon.lock(); Engine::IsAlive(icon))
        icon->SetSprite(sprite);
    // A null sprite turns the toggle off, which matters on reuse: the previous use may have left
    // it on.
    if (const auto toggle = m_HasIconToggle.lock(); Engine::IsAlive(toggle))
        toggle->SetState(sprite != nullptr, false);
}

void MessageController::Animate(float delay)
{
    gameObject()->SetActive(true);
    StopAnimation();
    // Without an animation the message still goes back once its delay has passed.
    const auto animation = m_TweenAnimation.lock();
    const Engine::Ptr<Engine::Sequence> sequence =
        Engine::IsAlive(animation) ? animation->CreateSequence() : Engine::Tweens::NewSequence();
    // The message owns the sequence and the sequence owns this callback, so a strong pointer here
    // would keep both alive in a cycle.
    const Engine::Weak<MessageController> self = SharedAs<MessageController>();
    sequence->AppendCallback([self] {
        if (const auto message = self.lock(); Engine::IsAlive(message))
            message->Despawn();
    });
    sequence->SetDelay(delay);
    sequence->Play();
    _sequence = sequence;
}

void MessageController::OnDisable() { StopAnimation(); }

void MessageController::StopAnimation()
{
    // Forgotten first: the sequence may be running the callback that took the message back.
    if (const Engine::Ptr<Engine::Sequence> running = std::move(_sequence))
        running->Kill(false);
}

void MessageController::Despawn() { _requestDespawnSignal.Dispatch(SharedAs<MessageController>()); }

void MessageControllerWithImage::SetDescription(const std::string& text)
{
    if (const auto description = m_Desc.lock(); Engine::IsAlive(description))
        description->SetText(text);
}

} // namespace Cogfront
