#pragma once

#include <vector>

#include "platform/localization/Locale.h"
#include "platform/localization/StartupLocaleSelector.h"

namespace Vesk::Localization::Bridge
{

/// Marks a locale the system language must not pick at start-up.
class IgnoreLocale : public Engine::IMetadata
{
};

/// The system-language choice, unless the chosen locale carries `IgnoreLocale` (then none: the next selector
/// decides).
class FilteredSystemLocaleSelector : public Engine::SystemLanguageLocaleSelector
{
public:
    Engine::Ptr<Engine::Locale> GetStartupLocale(const std::vector<Engine::Ptr<Engine::Locale>>& available) override
    {
        auto locale = SystemLanguageLocaleSelector::GetStartupLocale(available);
        if (locale != nullptr && locale->HasMetadata<IgnoreLocale>())
            return nullptr;
        return locale;
    }
};

} // namespace Vesk::Localization::Bridge
