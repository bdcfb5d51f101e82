#pragma once

#include <string>

#include "platform/object/Object.h"

namespace Vesk::Localization
{

class LocalizedString;

/// One named parameter of a localized text.
class ILocalizedStringParam
{
public:
    virtual ~ILocalizedStringParam() = default;
    /// The variable name.
    virtual std::string Key() const = 0;
    /// The text put in.
    virtual std::string Value() const = 0;
};

/// A parameter with an authored key.
class ABaseLocalizedStringParam : public ILocalizedStringParam
{
public:
    explicit ABaseLocalizedStringParam(std::string key) : m_Key(std::move(key)) {}
    std::string Key() const override { return m_Key; }

protected:
    std::string m_Key;
};

/// A parameter with a fixed text.
class StringLocalizedStringParam : public ABaseLocalizedStringParam
{
public:
    StringLocalizedStringParam(std::string key, std::string value)
        : ABaseLocalizedStringParam(std::move(key)), m_Value(std::move(value))
    {
    }
    std::string Value() const override { return m_Value; }

private:
    std::string m_Value;
};

/// A parameter whose text is the localized text of a reference.
class TermLocalizedStringParam : public ABaseLocalizedStringParam
{
public:
    TermLocalizedStringParam(std::string key, Engine::Ptr<LocalizedString> localizedString);
    std::string Value() const override;

private:
    Engine::Ptr<LocalizedString> m_LocalizedString;
};

} // namespace Vesk::Localization
