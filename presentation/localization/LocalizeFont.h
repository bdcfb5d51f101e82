#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/localization/Locale.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "presentation/localization/LocalizedFontDefinition.h"

namespace Vesk::Localization::Fonts
{

/// Gives the rich-text label on its object the font of the selected language, and follows locale changes.
class LocalizeFont : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Reads "_Definition", a reference to the font definition.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    const Engine::Ptr<LocalizedFontDefinition>& Definition() const { return m_Definition; }
    /// Sets the definition and refreshes.
    void SetDefinition(Engine::Ptr<LocalizedFontDefinition> definition);
    /// Sets the label's font and shared material to the preset of the selected (else the project's) locale.
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLocaleChanged(Engine::Ptr<Engine::Locale> locale);

    Engine::Ptr<LocalizedFontDefinition> m_Definition;
    Engine::Signal<Engine::Ptr<Engine::Locale>>::Callback _onLocaleChanged =
        Engine::Signal<Engine::Ptr<Engine::Locale>>::Callback::Bind(this, &LocalizeFont::OnLocaleChanged);
};

/// Marks a label whose font is not localized.
class DontLocalizeFont : public Engine::MonoBehaviour
{
};

} // namespace Vesk::Localization::Fonts
