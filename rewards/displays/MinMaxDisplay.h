#pragma once

#include <array>
#include <string>
#include <type_traits>

#include "platform/object/Object.h"
#include "presentation/localization/LocalizedString.h"

namespace Engine
{
class Text;
}

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
}

namespace Vesk::Utils::NumberFormatting
{
class ABaseNumberFormatterDefinition;
}

namespace Vesk::Rewards::Display
{

/// Writes an amount or an amount range into up to three texts with authored formats and localized words. Every
/// format gets {0} the lower value, {1} the upper value, {2} to {4} the texts of the three terms.
template <class T> class MinMaxDisplay
{
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>, "amounts are float or double");

public:
    virtual ~MinMaxDisplay() = default;

    Engine::Weak<Engine::Text> m_FirstText;
    std::string m_FirstFormat = "{2} {0}";
    Engine::Weak<Engine::Text> m_SecondText;
    std::string m_SecondFormat = "{3} {1}";
    Engine::Weak<Engine::Text> m_ExactAmountText;
    std::string m_ExactAmountFormat = "{0} x";
    Engine::Ptr<Utils::NumberFormatting::ABaseNumberFormatterDefinition> m_NumberFormatter;
    bool m_UseThousandsSeparator = true;
    bool m_HideWhenAmountIsOne = false;
    /// The whole display's visibility.
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> m_DisplayToggle;
    /// On for one exact amount, off for a range.
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> m_ExactAmountToggle;
    Engine::Ptr<Localization::LocalizedString> m_Term2;
    Engine::Ptr<Localization::LocalizedString> m_Term3;
    Engine::Ptr<Localization::LocalizedString> m_Term4;

    virtual bool IsEqualToOne(T value) const = 0;

    void SetVisibility(bool visible);
    /// One value when min equals max, else the range.
    void UpdateDisplay(T min, T max);
    /// One exact value; hidden for 1 when asked to.
    void UpdateDisplay(T value);
    void UpdateFirstAndSecondText(T min, T max);
    std::string GetFormattedValue(T value) const;

private:
    std::string FormatTexts(const std::string& format, const std::string& low, const std::string& high) const;
};

class FloatMinMaxDisplay : public MinMaxDisplay<float>
{
public:
    bool IsEqualToOne(float value) const override { return value == 1.0f; }
};

class DoubleMinMaxDisplay : public MinMaxDisplay<double>
{
public:
    bool IsEqualToOne(double value) const override { return value == 1.0; }
};

extern template class MinMaxDisplay<float>;
extern template class MinMaxDisplay<double>;

} // namespace Vesk::Rewards::Display
