#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/addressables/AttributeTargets.h"
#include "core/addressables/EditorIconsBundle.h"

namespace Vesk::Core::Addressables
{

/// Authoring panel entry (authoring builds only): places the class in the management panel at `PanelPath` with an
/// icon and a priority.
class DynamicManagementGlobalObjectAttribute
{
public:
    /// Classes carry it.
    static constexpr AttributeTargets ValidOn = AttributeTargets::Class;
    /// Once per class.
    static constexpr bool AllowMultiple = false;
    /// Subclasses inherit it.
    static constexpr bool Inherited = true;

    /// An entry with an icon of no particular bundle.
    DynamicManagementGlobalObjectAttribute(std::string panelPath, std::string iconName, int32_t priority)
        : _panelPath(std::move(panelPath)), _iconName(std::move(iconName)), _priority(priority)
    {
    }
    /// An entry with an icon of `bundle`.
    DynamicManagementGlobalObjectAttribute(std::string panelPath,
                                           Vesk::External::InspectorExtensions::EditorIconsBundle bundle,
                                           std::string iconName, int32_t priority)
        : _panelPath(std::move(panelPath)), _iconName(std::move(iconName)), _iconBundle(bundle), _priority(priority)
    {
    }
    /// An entry with an icon of the icon font: the bundle is the font, the icon name the font member's name.
    DynamicManagementGlobalObjectAttribute(std::string panelPath,
                                           Vesk::External::InspectorExtensions::FontAwesomeIcon icon, int32_t priority)
        : _panelPath(std::move(panelPath)), _iconName(std::move(icon.Name)),
          _iconBundle(Vesk::External::InspectorExtensions::EditorIconsBundle::FontAwesome), _priority(priority)
    {
    }

    /// Where the class appears in the management panel.
    const std::string& PanelPath() const { return _panelPath; }
    /// The icon's name.
    const std::string& IconName() const { return _iconName; }
    /// The icon's bundle, when one was given.
    const std::optional<Vesk::External::InspectorExtensions::EditorIconsBundle>& IconBundle() const
    {
        return _iconBundle;
    }
    /// The entry's priority in the panel.
    int32_t Priority() const { return _priority; }

private:
    std::string _panelPath;
    std::string _iconName;
    std::optional<Vesk::External::InspectorExtensions::EditorIconsBundle> _iconBundle;
    int32_t _priority = 0;
};

} // namespace Vesk::Core::Addressables
