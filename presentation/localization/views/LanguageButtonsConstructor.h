#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Prefab;
class RectTransform;
class Transform;
} // namespace Engine

namespace Vesk::Localization
{

class LanguageButton;

/// Builds the language list: one button per available locale, made from a template under a parent, in the order the
/// locales were added. It builds once when it starts; `BuildButtons` builds again (after locales changed).
class LanguageButtonsConstructor : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The template of one button: its root object (or a child) carries a `LanguageButton`.
    void SetButtonTemplate(Engine::Ptr<Engine::Prefab> buttonTemplate) { m_ButtonTemplate = std::move(buttonTemplate); }
    /// The parent of the buttons (none: this object's own transform).
    void SetButtonsRoot(const Engine::Ptr<Engine::RectTransform>& buttonsRoot);

    /// Destroys the buttons built before, then makes one per available locale; an instance without a
    /// `LanguageButton` is logged and destroyed. Answers the new buttons.
    std::vector<Engine::Ptr<LanguageButton>> BuildButtons();
    /// The buttons built last, in locale order.
    std::vector<Engine::Ptr<LanguageButton>> Buttons() const;

    /// Reads "_ButtonTemplate", a reference to the button template (the parent is bound in code).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Start() override;

private:
    Engine::Ptr<Engine::Transform> Root() const;

    Engine::Ptr<Engine::Prefab> m_ButtonTemplate;
    Engine::Weak<Engine::RectTransform> m_ButtonsRoot;
    std::vector<Engine::Weak<LanguageButton>> _buttons;
    bool _built = false;
};

} // namespace Vesk::Localization
