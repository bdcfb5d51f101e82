#pragma once

#include <string>

namespace Vesk::Modifiers
{

/// Localized texts by key, for the modifier localizers; the localization service registers as this service.
class ILocalizedTextSource
{
public:
    virtual ~ILocalizedTextSource() = default;
    /// The text of `key` in the current language; false (and an empty text) when there is none.
    virtual bool TryGetLocalizedText(const std::string& key, std::string& text) = 0;
};

} // namespace Vesk::Modifiers
