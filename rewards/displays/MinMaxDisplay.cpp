/*
 * Turns an amount or a range into text and switches the matching parts of the display. A range
 * goes to the first and second texts, while equal bounds take the single-value path, which prefers
 * the exact text and falls back to the other two. Numbers are formatted first and then inserted,
 * with the localized terms, into the authored formats.
 */
#include "rewards/displays/MinMaxDisplay.h"

#include "core/logging/CompositeFormat.h"
#include "core/logging/Debug.h"
#include "currency/model/CurrencyUtilityBundles.h"
#include "platform/object/TypeName.h"
#include "platform/ui/Text.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "utils/formatting/ABaseNumberFormatterDefinition.h"

namespace Vesk::Rewards::Display
{
namespace
{

// A missing term gives an empty string and an empty term its fallback value, so formats can refer
// to {2} to {4} even when no term is set.
std::string MinMaxTermText(const Engine::Ptr<Localization::LocalizedString>& term)
{
    if (!term)
        return {};
    return term->IsEmpty() ? term->fallbackValue().value_or("") : term->ToString();
}

void MinMaxSetToggle(const Engine::Weak<StateControls::Toggle::AToggleableBehaviour>& toggle, bool state)
{
    if (auto alive = toggle.lock(); Engine::IsAlive(alive))
        alive->SetState(state);
}

void MinMaxShowText(const Engine::Ptr<Engine::Text>& text, std::string value)
{
    text->gameObject()->SetActive(true);
    text->SetText(std::move(value));
}

} // namespace

template <class T> void MinMaxDisplay<T>::SetVisibility(bool visible) { MinMaxSetToggle(m_DisplayToggle, visible); }

template <class T> void MinMaxDisplay<T>::UpdateDisplay(T min, T max)
{
    // Equal bounds must take the single-value overload, as only that one applies
    // m_HideWhenAmountIsOne: 1 to 1 can be hidden, 1 to 3 is shown.
    if (min == max)
    {
        UpdateDisplay(min);
        return;
    }
    SetVisibility(true);
    MinMaxSetToggle(m_ExactAmountToggle, false);
    UpdateFirstAndSecondText(min, max);
}

template <class T> void MinMaxDisplay<T>::UpdateDisplay(T value)
{
    if (IsEqualToOne(value) && m_HideWhenAmountIsOne)
    {
        SetVisibility(false);
        return;
    }
    SetVisibility(true);
    MinMaxSetToggle(m_ExactAmountToggle, true);
    auto exact = m_ExactAmountText.lock();
    if (!Engine::IsAlive(exact))
    {
        // The value serves as both bounds, so {0} and {1} still get a number.
        UpdateFirstAndSecondText(value, value);
        return;
    }
    const std::string formatted = GetFormattedValue(value);
    MinMaxShowText(exact, FormatTexts(m_ExactAmountFormat, formatted, formatted));
}

template <class T> void MinMaxDisplay<T>::UpdateFirstAndSecondText(T min, T max)
{
    auto first = m_FirstText.lock();
    auto second = m_SecondText.lock();
    const bool hasFirst = Engine::IsAlive(first);
    const bool hasSecond = Engine::IsAlive(second);
    if (!hasFirst && !hasSecond)
        return;
    const std::string low = GetFormattedValue(min);
    const std::string high = GetFormattedValue(max);
    if (hasFirst)
        MinMaxShowText(first, FormatTexts(m_FirstFormat, low, high));
    if (hasSecond)
        MinMaxShowText(second, FormatTexts(m_SecondFormat, low, high));
}

template <class T> std::string MinMaxDisplay<T>::GetFormattedValue(T value) const
{
    // An assigned formatter wins, and m_UseThousandsSeparator is then not consulted.
    if (m_NumberFormatter)
        return m_NumberFormatter->FormatValue(value);
    return CurrencySystem::Utils::GenericCurrencyUtility<>::FormatNumber<T>(value, m_UseThousandsSeparator);
}

template <class T>
std::string MinMaxDisplay<T>::FormatTexts(const std::string& format, const std::string& low,
                                          const std::string& high) const
{
    return Core::CompositeFormat::Format(
        format, {low, high, MinMaxTermText(m_Term2), MinMaxTermText(m_Term3), MinMaxTermText(m_Term4)});
}

// The template bodies live in this source file, so the two types declared extern in the header
// must be instantiated here or their users fail to link.
template class MinMaxDisplay<float>;
template class MinMaxDisplay<double>;

} // namespace Vesk::Rewards::Display
