#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/addressables/AttributeTargets.h"

namespace Vesk::Core::Addressables
{

/// Authoring hint (authoring builds only): offer to open the object in the management panel, optionally only when
/// the condition named by `ShowIf` holds.
class ShowOpenInManagementAttribute
{
public:
    /// Anything may carry it.
    static constexpr AttributeTargets ValidOn = AttributeTargets::All;

    /// Always offered.
    ShowOpenInManagementAttribute() = default;
    /// Offered when the condition `showIf` holds.
    explicit ShowOpenInManagementAttribute(std::string showIf) : _showIf(std::move(showIf)) {}
    /// The condition's name; none when always offered.
    const std::optional<std::string>& ShowIf() const { return _showIf; }

private:
    std::optional<std::string> _showIf;
};

} // namespace Vesk::Core::Addressables
