/*
 * Loads a localized sprite asynchronously and puts it into an image only if the request is still
 * the newest one. Each load takes a number from a shared counter, and its completion compares that
 * number with the counter's current value.
 */
#include "presentation/localization/views/LanguageFlagLoader.h"

#include "platform/localization/Locale.h"
#include "platform/localization/LocalizedSprite.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::Localization
{

void LanguageFlagLoader::Load(const Engine::Ptr<Engine::Object>& owner,
                              const Engine::Ptr<Engine::LocalizedSprite>& flagSprite,
                              const Engine::Ptr<Engine::Locale>& locale, const Engine::Weak<Engine::Image>& image,
                              const Engine::Weak<StateControls::Toggle::AToggleableBehaviour>& loadedToggle)
{
    if (flagSprite == nullptr)
        return;
    if (const auto toggle = loadedToggle.lock(); Engine::IsAlive(toggle))
        toggle->SetState(false);
    flagSprite->SetLocaleOverride(locale);
    // If locale A takes number 1 and B then takes 2, a late completion of A finds 2 in the counter
    // and returns, leaving B's flag.
    const int request = ++*_latestRequest;
    // Held weakly so that the completion can tell when the loader is gone: the counter dies with
    // it and lock() gives null.
    const std::weak_ptr<int> latest = _latestRequest;
    const Engine::Weak<Engine::Object> weakOwner = owner;
    const auto loading = flagSprite->LoadAssetAsync();
    loading.OnCompleted([loading, request, latest, weakOwner, image, loadedToggle]() {
        const auto latestRequest = latest.lock();
        if (latestRequest == nullptr || *latestRequest != request || !Engine::IsAlive(weakOwner.lock()))
            return;
        const auto target = image.lock();
        if (!Engine::IsAlive(target))
            return;
        // A failed load passes null to the image instead of leaving the sprite of the earlier
        // locale there.
        target->SetSprite(loading.IsCompletedSuccessfully() ? loading.Result() : nullptr);
        if (const auto toggle = loadedToggle.lock(); Engine::IsAlive(toggle))
            toggle->SetState(true);
    });
}

} // namespace Vesk::Localization
