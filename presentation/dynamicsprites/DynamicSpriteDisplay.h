#pragma once

#include <memory>

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "presentation/dynamicsprites/IDynamicSpriteAssetController.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Image;
}

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
}

namespace Vesk::DynamicSprites
{

/// Shows a dynamic sprite source in a UI image: a loading toggle while it loads, a fallback sprite while it has none.
/// It follows its source only while its view is visible and catches up when shown again.
class DynamicSpriteDisplay : public View::AViewBehaviour
{
public:
    ~DynamicSpriteDisplay() override;

    /// Sets the authored image, loading toggle and fallback sprite (each may be none).
    void Setup(const Engine::Ptr<Engine::Image>& image,
               const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& loadingToggle,
               Engine::Ptr<Engine::Sprite> fallbackSprite);
    /// Replaces the source shown (none allowed) and, while visible, shows it at once.
    void SetDynamicSprite(std::shared_ptr<IDynamicSpriteAssetController> source);
    /// The source shown, or none.
    const std::shared_ptr<IDynamicSpriteAssetController>& CurrentSpriteAssetController() const
    {
        return _currentSpriteAssetController;
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void ShowCurrent();
    void StopListening();
    void UpdateVisual();

    Engine::Weak<Engine::Image> m_Image;
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> m_LoadingToggle;
    Engine::Ptr<Engine::Sprite> m_FallbackSprite;
    std::shared_ptr<IDynamicSpriteAssetController> _currentSpriteAssetController;
    // The source listened to; kept apart so a replaced or hidden source is always let go.
    std::shared_ptr<IDynamicSpriteAssetController> _listenedController;
    Engine::Signal<>::Callback _onSpriteUpdated =
        Engine::Signal<>::Callback::Bind(this, &DynamicSpriteDisplay::UpdateVisual);
};

} // namespace Vesk::DynamicSprites
