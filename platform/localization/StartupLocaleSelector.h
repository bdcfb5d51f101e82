#pragma once

#include <string>
#include <vector>

#include "platform/object/Object.h"

namespace Engine
{

class Locale;

/// One link of the chain that picks the locale the game starts in; the first link that answers a locale wins.
class IStartupLocaleSelector
{
public:
    virtual ~IStartupLocaleSelector() = default;
    /// The locale to start in among `available`, or null to let the next link decide.
    virtual Ptr<Locale> GetStartupLocale(const std::vector<Ptr<Locale>>& available) = 0;
};

/// Starts in the device's system language: the available locale of exactly that code, else one of its language
/// ("pt" for "pt-BR"), else none. Headless the system language is a setting (default "en").
class SystemLanguageLocaleSelector : public IStartupLocaleSelector
{
public:
    /// The locale of the system language among `available`, or null.
    Ptr<Locale> GetStartupLocale(const std::vector<Ptr<Locale>>& available) override;

    /// The device's language code.
    static const std::string& systemLanguage();
    /// Sets the device's language code (tests, the headless player).
    static void SetSystemLanguage(std::string code);
};

/// Starts in the locale of one fixed code when it is available.
class SpecificLocaleSelector : public IStartupLocaleSelector
{
public:
    /// A selector of the locale `identifier`.
    explicit SpecificLocaleSelector(std::string identifier) : _identifier(std::move(identifier)) {}
    /// The available locale of that code, or null.
    Ptr<Locale> GetStartupLocale(const std::vector<Ptr<Locale>>& available) override;

private:
    std::string _identifier;
};

} // namespace Engine
