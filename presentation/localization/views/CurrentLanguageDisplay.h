#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/localization/Locale.h"
#include "platform/localization/LocalizedSprite.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "presentation/localization/views/LanguageFlagLoader.h"

namespace Engine
{
class RichTextLabel;
}

namespace Vesk::Localization
{

/// Shows the selected language (native name and flag) and follows its changes.
class CurrentLanguageDisplay : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Reads "_FlagSpriteLocalizedAsset" (a term "Table/Entry"; null shows no flag); the label, image and toggle are
    /// bound in code.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Sets the authored label, flag image and its loaded toggle (each may be none) and shows the selection.
    void Setup(const Engine::Ptr<Engine::RichTextLabel>& labelText, const Engine::Ptr<Engine::Image>& flagImage,
               const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& flagImageLoadedToggle);
    /// The localized flag sprite (by default table "LocalizedAssets", entry "Flag"); none shows no flag.
    void SetFlagSpriteLocalizedAsset(Engine::Ptr<Engine::LocalizedSprite> flagSprite);
    /// The selected locale; always true.
    bool TryGetCurrentLanguage(Engine::Ptr<Engine::Locale>& locale) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowCurrentLanguage();
    void OnLocaleChanged(Engine::Ptr<Engine::Locale> locale);

    Engine::Weak<Engine::RichTextLabel> m_LabelText;
    Engine::Weak<Engine::Image> m_FlagImage;
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> m_FlagImageLoadedToggle;
    Engine::Ptr<Engine::LocalizedSprite> m_FlagSpriteLocalizedAsset =
        Engine::MakeObject<Engine::LocalizedSprite>("LocalizedAssets", "Flag");
    LanguageFlagLoader _flagLoader;
    Engine::Signal<Engine::Ptr<Engine::Locale>>::Callback _onLocaleChanged =
        Engine::Signal<Engine::Ptr<Engine::Locale>>::Callback::Bind(this, &CurrentLanguageDisplay::OnLocaleChanged);
};

} // namespace Vesk::Localization
