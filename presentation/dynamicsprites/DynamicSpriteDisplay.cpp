/*
 * Carries the state of a sprite source into an image and a loading toggle while the view is
 * visible. SetDynamicSprite and OnShow both lead to ShowCurrent, which subscribes to the source
 * and redraws; from then on the source's signal calls UpdateVisual. Hiding, replacing the source
 * and destruction unsubscribe through StopListening.
 */
#include "presentation/dynamicsprites/DynamicSpriteDisplay.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::DynamicSprites
{

// The callback is bound to this object, and others may keep the source alive longer, so it must be
// removed here.
DynamicSpriteDisplay::~DynamicSpriteDisplay() { StopListening(); }

void DynamicSpriteDisplay::Setup(const Engine::Ptr<Engine::Image>& image,
                                 const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& loadingToggle,
                                 Engine::Ptr<Engine::Sprite> fallbackSprite)
{
    m_Image = image;
    m_LoadingToggle = loadingToggle;
    m_FallbackSprite = std::move(fallbackSprite);
}

void DynamicSpriteDisplay::SetDynamicSprite(std::shared_ptr<IDynamicSpriteAssetController> source)
{
    StopListening();
    _currentSpriteAssetController = std::move(source);
    if (IsVisible())
        ShowCurrent();
}

void DynamicSpriteDisplay::OnShow()
{
    AViewBehaviour::OnShow();
    ShowCurrent();
}

void DynamicSpriteDisplay::OnHide()
{
    AViewBehaviour::OnHide();
    StopListening();
}

void DynamicSpriteDisplay::ShowCurrent()
{
    if (_currentSpriteAssetController == nullptr)
        return;
    // Showing the same source again must not add the listener twice.
    if (_listenedController != _currentSpriteAssetController)
    {
        StopListening();
        _listenedController = _currentSpriteAssetController;
        _listenedController->OnSpriteUpdated().AddListener(_onSpriteUpdated);
    }
    UpdateVisual();
}

void DynamicSpriteDisplay::StopListening()
{
    if (_listenedController != nullptr)
        _listenedController->OnSpriteUpdated().RemoveListener(_onSpriteUpdated);
    _listenedController.reset();
}

void DynamicSpriteDisplay::UpdateVisual()
{
    // Without a source the image and toggle keep what they last showed.
    if (_currentSpriteAssetController == nullptr)
        return;
    const auto& source = *_currentSpriteAssetController;
    // Loading (1) is below LoadedSuccesfully (2) and turns the toggle on; FailedToLoad (3) turns
    // it off, leaving the fallback sprite.
    if (const auto toggle = m_LoadingToggle.lock(); Engine::IsAlive(toggle))
        toggle->SetState(source.State() < DynamicSpriteState::LoadedSuccesfully);
    if (const auto image = m_Image.lock(); Engine::IsAlive(image))
    {
        Engine::Ptr<Engine::Sprite> sprite;
        image->SetSprite(source.TryGetCurrentSprite(sprite) ? sprite : m_FallbackSprite);
    }
}

} // namespace Vesk::DynamicSprites
