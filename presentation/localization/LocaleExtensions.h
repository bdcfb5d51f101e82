#pragma once

#include <string>

#include "platform/object/Object.h"

namespace Engine
{
class Locale;
}

namespace Vesk::Localization::LocaleExtensions
{

/// The native display name of the locale's culture ("" for none).
std::string GetNativeName(const Engine::Ptr<Engine::Locale>& locale);
/// The English display name of the locale's culture ("" for none).
std::string GetEnglishName(const Engine::Ptr<Engine::Locale>& locale);

} // namespace Vesk::Localization::LocaleExtensions
