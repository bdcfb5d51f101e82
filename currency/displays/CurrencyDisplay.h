#pragma once

#include <string>
#include <type_traits>

#include "core/logging/Debug.h"
#include "currency/displays/ABaseCurrencyDisplay.h"
#include "currency/model/CurrencyAmount.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class LocalizeStringEvent;
}

namespace Vesk::CurrencySystem
{
template <class T> class ACurrencyPocket;
class ABaseCurrencyFormatter;
} // namespace Vesk::CurrencySystem

namespace Vesk::CurrencySystem::View
{

/// Shows one currency amount: the formatted value between a prefix and a suffix in its value label and in the
/// "VALUE" parameter of its localized text, and the currency's skin.
class CurrencyDisplay : public ABaseCurrencyDisplay
{
public:
    using AmountPtr = Engine::Ptr<ICurrencyAmount<>>;
    /// Raised with (previous amount, new amount) after the amount changed.
    using AmountChangeEvent = Engine::Signal<AmountPtr, AmountPtr>;

    /// The parameter of the localized text that receives the value.
    static constexpr const char* VALUE_PARAMETER = "VALUE";
    /// The parameter of the localized text that receives a total (the displays that show one).
    static constexpr const char* TOTAL_VALUE_PARAMETER = "TOTAL_VALUE";

    CurrencyDisplay();

    /// The currency of the shown amount.
    Engine::Ptr<ABaseCurrencyDefinition> CurrencyDefinition() const override;
    /// Shows the currency's zero amount (no amount event); a missing currency is ignored.
    void SetCurrencyDefinition(const Engine::Ptr<ABaseCurrencyDefinition>& definition) override;

    /// The shown amount.
    const AmountPtr& CurrentAmount() const { return m_CurrentAmount; }
    /// Shows the amount and raises `OnCurrencyAmountChange`; a missing amount is ignored.
    void SetAmount(const AmountPtr& amount);
    /// Shows the pocket's display value; a missing pocket is ignored.
    void SetAmount(const Engine::Ptr<ACurrencyPocket<void>>& pocket);
    /// Shows `value` in the shown currency when its number type is T; false (nothing changed) otherwise.
    template <class T>
    requires std::is_arithmetic_v<T>
    bool TrySetAmount(T value)
    {
        auto typed = std::dynamic_pointer_cast<ICurrencyAmount<T>>(m_CurrentAmount);
        if (!typed)
            return false;
        SetAmount(AmountPtr(typed->CopyWithValue(value)));
        return true;
    }
    /// TrySetAmount, logging "Failed to set amount!" when the number type differs.
    template <class T>
    requires std::is_arithmetic_v<T>
    void SetAmount(T value)
    {
        if (!TrySetAmount<T>(value))
            VDEBUG_LOG_ERROR("Failed to set amount!");
    }
    /// Shows a new amount of the currency.
    template <class T>
    requires std::is_arithmetic_v<T>
    void SetAmount(const Engine::Ptr<ABaseCurrencyDefinition>& definition, T value)
    {
        SetAmount(AmountPtr(CurrencyAmount<>::CreateNew<T>(definition, value)));
    }

    /// The text put before the formatted value.
    virtual std::string FormattedPrefix() const { return m_Prefix; }
    /// The text put after the formatted value.
    virtual std::string FormattedSuffix() const { return m_Suffix; }
    /// Shows the current amount's text.
    virtual void UpdateText();
    /// Shows prefix + text + suffix in the value label and the localized text's "VALUE".
    virtual void SetValueText(const std::string& text);
    /// The amount's text: by the formatter when one is set, else the amount's own (grouped when asked).
    std::string FormatValue(const AmountPtr& amount) const;

    /// Reads "_Prefix", "_Suffix", "_UseThousandsSeparator" and "_CurrencyFormatter" (a reference); an override calls
    /// the base. Labels and the localized text are set by the screen that builds the display.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Raised after each `SetAmount`.
    AmountChangeEvent& OnCurrencyAmountChange() { return _onCurrencyAmountChange; }

    LabelField& ValueText() { return m_ValueText; }
    void SetLocalizedValueText(const Engine::Ptr<Engine::LocalizeStringEvent>& text) { m_LocalizedValueText = text; }
    const std::string& Prefix() const { return m_Prefix; }
    void SetPrefix(std::string prefix) { m_Prefix = std::move(prefix); }
    const std::string& Suffix() const { return m_Suffix; }
    void SetSuffix(std::string suffix) { m_Suffix = std::move(suffix); }
    bool UseThousandsSeparator() const { return m_UseThousandsSeparator; }
    void SetUseThousandsSeparator(bool use) { m_UseThousandsSeparator = use; }
    const Engine::Ptr<ABaseCurrencyFormatter>& CurrencyFormatter() const { return m_CurrencyFormatter; }
    void SetCurrencyFormatter(Engine::Ptr<ABaseCurrencyFormatter> formatter)
    {
        m_CurrencyFormatter = std::move(formatter);
    }

protected:
    /// The localized text, when set and alive.
    Engine::Ptr<Engine::LocalizeStringEvent> LocalizedValueText() const;
    /// Gives the localized text (when set) "VALUE" and "TOTAL_VALUE", refreshing it once.
    void SetValueAndTotalParameters(const std::string& valueText, const std::string& totalText) const;

    LabelField m_ValueText;
    Engine::Weak<Engine::LocalizeStringEvent> m_LocalizedValueText;
    std::string m_Prefix;
    std::string m_Suffix;
    bool m_UseThousandsSeparator = true;
    Engine::Ptr<ABaseCurrencyFormatter> m_CurrencyFormatter;
    AmountPtr m_CurrentAmount;

private:
    AmountChangeEvent _onCurrencyAmountChange;
};

} // namespace Vesk::CurrencySystem::View
