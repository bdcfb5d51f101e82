/*
 * Maps the title, description and price of a product display onto three optional text labels,
 * where a label that is not bound turns its part off.
 */
#pragma once

#include <string>

#include "platform/ui/Text.h"
#include "purchasing/iap/AIAPPurchaseDisplay.h"

namespace Vesk::Purchasing::Display
{

/// A product display over three labels (scene objects bound by the code that builds it); a missing label is left
/// out.
class IAPPurchaseDisplay : public AIAPPurchaseDisplay
{
public:
    bool TitleEnabled() const override { return TitleText != nullptr; }
    bool DescriptionEnabled() const override { return DescriptionText != nullptr; }
    bool PriceEnabled() const override { return PriceText != nullptr; }
    std::string Title() const override { return TitleText ? TitleText->text() : std::string(); }
    // The setters use their label without a test, so callers check the matching Enabled method
    // first; the getters may be called at any time and give an empty string for a missing label.
    void SetTitle(const std::string& title) override { TitleText->SetText(title); }
    std::string Description() const override { return DescriptionText ? DescriptionText->text() : std::string(); }
    void SetDescription(const std::string& description) override { DescriptionText->SetText(description); }
    std::string Price() const override { return PriceText ? PriceText->text() : std::string(); }
    void SetPrice(const std::string& price) override { PriceText->SetText(price); }

    // Null means the part is not shown, and the Enabled methods read these pointers afresh at each
    // call.
    Engine::Ptr<Engine::Text> TitleText;
    Engine::Ptr<Engine::Text> DescriptionText;
    Engine::Ptr<Engine::Text> PriceText;
};

} // namespace Vesk::Purchasing::Display
