/*
 * Fills a parent transform with one language button per live locale of the localization service.
 * Start triggers the first build unless BuildButtons was called earlier, and every further call
 * replaces the buttons of the last one. The list keeps weak references, so it does not keep the
 * buttons alive.
 */
#include "presentation/localization/views/LanguageButtonsConstructor.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/localization/LocalizationService.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "presentation/localization/views/LanguageButton.h"

namespace Vesk::Localization
{

void LanguageButtonsConstructor::SetButtonsRoot(const Engine::Ptr<Engine::RectTransform>& buttonsRoot)
{
    m_ButtonsRoot = buttonsRoot;
}

void LanguageButtonsConstructor::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_ButtonTemplate", m_ButtonTemplate);
}

void LanguageButtonsConstructor::Start()
{
    if (!_built)
        BuildButtons();
}

Engine::Ptr<Engine::Transform> LanguageButtonsConstructor::Root() const
{
    // Checked on every call, so a parent destroyed after it was bound also falls back to this
    // object's own transform.
    if (auto root = m_ButtonsRoot.lock(); Engine::IsAlive(root))
        return root;
    return transform();
}

std::vector<Engine::Ptr<LanguageButton>> LanguageButtonsConstructor::Buttons() const
{
    std::vector<Engine::Ptr<LanguageButton>> buttons;
    // Buttons destroyed elsewhere drop out here, so the result can be shorter than the list built.
    for (const auto& weak : _buttons)
        if (auto button = weak.lock(); Engine::IsAlive(button))
            buttons.push_back(button);
    return buttons;
}

std::vector<Engine::Ptr<LanguageButton>> LanguageButtonsConstructor::BuildButtons()
{
    // Set before anything can fail: a build asked for before Start keeps Start from building
    // again, and a build without a template is not retried by Start.
    _built = true;
    for (const auto& button : Buttons())
        Engine::Destroy(button->gameObject());
    _buttons.clear();
    if (!Engine::IsAlive(m_ButtonTemplate))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<LanguageButtonsConstructor>() + Name() +
                         " has no _ButtonTemplate - no language buttons");
        return {};
    }
    const auto root = Root();
    std::vector<Engine::Ptr<LanguageButton>> built;
    // A copy: a button's creation may add locales while this walks them.
    const std::vector<Engine::Ptr<Engine::Locale>> locales = Engine::LocalizationService::AvailableLocales();
    for (const auto& locale : locales)
    {
        if (!Engine::IsAlive(locale))
            continue;
        const auto instance = Engine::Instantiate(m_ButtonTemplate, root);
        if (instance == nullptr)
            return built; // logged by Instantiate; the next ones would fail the same way
        const auto button = instance->GetComponentInChildren<LanguageButton>(true);
        if (button == nullptr)
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::For<LanguageButtonsConstructor>() + "Template '" +
                             m_ButtonTemplate->Name() + "' has no LanguageButton - no language buttons");
            // The instance already hangs under the root, so it has to be destroyed or an object
            // without a button would stay in the list. Stopping here is enough, as every instance
            // comes from the same template.
            Engine::Destroy(instance);
            return built;
        }
        // A template named "Item" and a locale with the identifier "de" give an object named "Item
        // de".
        instance->SetName(m_ButtonTemplate->Name() + " " + locale->identifier());
        // Resolves to the LanguageButton override, so the new button gets its selected state along
        // with its name and flag.
        button->SetDefinition(locale);
        _buttons.push_back(button);
        built.push_back(button);
    }
    return built;
}

} // namespace Vesk::Localization
