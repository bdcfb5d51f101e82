#pragma once

#include <optional>
#include <string>

#include "platform/localization/LocalizedStringReference.h"

namespace Vesk::Localization
{

/// The framework's localized-text reference: the package's reference with a safe text form (an empty reference
/// gives its fallback or "Undefined Term", never a failure) and the old-format term "Table/Entry" of earlier data.
class LocalizedString : public Engine::LocalizedStringReference
{
public:
    /// The text of an empty reference without a fallback.
    static constexpr const char* UNDEFINED_TERM = "Undefined Term";
    /// The text shown while a table has not loaded yet.
    static constexpr const char* NOT_LOADED_TERM = "Not Loaded";

    /// An empty reference.
    LocalizedString() = default;
    /// A reference set from the term "Table/Entry" (a malformed term leaves it empty).
    explicit LocalizedString(const std::string& term);
    /// A reference to `entry` of `table`.
    LocalizedString(Engine::TableReference table, Engine::TableEntryReference entry);

    /// Table "Invalid", entry "Undefined Term" (a fresh object per call: callers may add variables to it).
    static Engine::Ptr<LocalizedString> UNDEFINED();
    /// No table, no entry; its text is empty.
    static Engine::Ptr<LocalizedString> EMPTY();

    /// The term "Table/Entry", or none.
    std::optional<std::string> Term() const;
    /// Sets table and entry from "Table/Entry".
    void SetTerm(const std::string& term);

    /// The text returned while the reference is empty (none: "Undefined Term").
    const std::optional<std::string>& fallbackValue() const { return _fallbackValue; }
    /// Sets the text of an empty reference.
    void SetFallbackValue(std::optional<std::string> value) { _fallbackValue = std::move(value); }

    /// The old-format term kept from earlier data.
    const std::string& LegacyTerm() const { return m_LegacyTerm; }
    /// Sets the old-format term (applied by `OnAfterDeserialize`).
    void SetLegacyTerm(std::string term) { m_LegacyTerm = std::move(term); }
    /// Applies a kept old-format term and clears it.
    void OnAfterDeserialize();

    /// The text: the localized text, or for an empty reference the fallback or "Undefined Term".
    virtual std::string ToString() const;
    /// The text form.
    explicit operator std::string() const { return ToString(); }

private:
    std::optional<std::string> _fallbackValue;
    std::string m_LegacyTerm;
};

} // namespace Vesk::Localization
