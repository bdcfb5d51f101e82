/*
 * Reads culture names from a locale that may be null; LocalizeFont uses the English one as its key
 * when it picks a font preset.
 */
#include "presentation/localization/LocaleExtensions.h"

#include "platform/localization/Locale.h"

namespace Vesk::Localization::LocaleExtensions
{

std::string GetNativeName(const Engine::Ptr<Engine::Locale>& locale)
{
    return locale != nullptr ? locale->culture().nativeName : std::string();
}

std::string GetEnglishName(const Engine::Ptr<Engine::Locale>& locale)
{
    return locale != nullptr ? locale->culture().englishName : std::string();
}

} // namespace Vesk::Localization::LocaleExtensions
