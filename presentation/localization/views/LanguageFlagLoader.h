#pragma once

#include <memory>

#include "platform/object/Object.h"

namespace Engine
{
class Image;
class Locale;
class LocalizedSprite;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
}

namespace Vesk::Localization
{

/// Loads the flag of a language into an image, its loaded toggle off until the sprite arrives. A load that finishes
/// after its owner or image is gone, or after a later load was asked for, changes nothing (so a fast locale switch
/// never ends on the flag of the locale left).
class LanguageFlagLoader
{
public:
    /// Starts loading `flagSprite` in `locale` for `owner`.
    void Load(const Engine::Ptr<Engine::Object>& owner, const Engine::Ptr<Engine::LocalizedSprite>& flagSprite,
              const Engine::Ptr<Engine::Locale>& locale, const Engine::Weak<Engine::Image>& image,
              const Engine::Weak<StateControls::Toggle::AToggleableBehaviour>& loadedToggle);

private:
    std::shared_ptr<int> _latestRequest = std::make_shared<int>(0);
};

} // namespace Vesk::Localization
