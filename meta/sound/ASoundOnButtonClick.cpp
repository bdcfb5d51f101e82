/*
 * Ties sounds to a button's clicks: one callback is made on waking, added on enable and removed on
 * disable. It calls the virtual `OnClicked`, so a subclass can change just the sound's name or the
 * whole reaction.
 */
#include "meta/sound/ASoundOnButtonClick.h"

#include "meta/api/SoundManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Cogfront
{

void ASoundOnButtonClick::Awake()
{
    _button = gameObject()->GetComponent<Engine::Button>();
    // Kept in a field because adding and removing must use the same callback; bound weakly so that
    // the button's signal does not own the component.
    _onClicked = Engine::Signal<>::Callback::BindWeak(SharedAs<ASoundOnButtonClick>(), &ASoundOnButtonClick::OnClicked);
}

void ASoundOnButtonClick::OnEnable()
{
    if (const auto button = _button.lock(); Engine::IsAlive(button))
        button->onClick().AddListener(_onClicked);
}

void ASoundOnButtonClick::OnDisable()
{
    if (const auto button = _button.lock())
        button->onClick().RemoveListener(_onClicked);
}

void ASoundOnButtonClick::OnClicked() { SoundManager::PlayEffect(ClickSound()); }

void SoundOnButtonClick::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_SoundName", m_SoundName);
}

void MultipleSoundsOnButtonClick::OnClicked()
{
    // An empty list plays nothing, and a name listed twice plays twice.
    for (const std::string& name : m_OverrideClickSoundNames)
        SoundManager::PlayEffect(name);
}

void MultipleSoundsOnButtonClick::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_OverrideClickSoundNames", m_OverrideClickSoundNames);
}

} // namespace Cogfront
