#pragma once

#include <string>

#include "platform/object/Object.h"

namespace Vesk::Localization
{

class LocalizedString;

/// A text that is either fixed or localized (the unit names of the time formatters).
class ConditionalLocalizedString
{
public:
    /// A localized text.
    explicit ConditionalLocalizedString(Engine::Ptr<LocalizedString> localizedValue);
    /// A fixed text.
    explicit ConditionalLocalizedString(std::string value);

    /// Whether the text is localized.
    bool Localize() const { return m_Localize; }
    /// The localized text when localized, else the fixed one.
    std::string Value() const;
    /// `Value`.
    std::string ToString() const { return Value(); }
    /// `Value`.
    explicit operator std::string() const { return Value(); }

private:
    bool m_Localize = false;
    std::string m_Value;
    Engine::Ptr<LocalizedString> m_LocalizedValue;
};

} // namespace Vesk::Localization
