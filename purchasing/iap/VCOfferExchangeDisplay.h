#pragma once

#include <string>

#include "purchasing/iap/ABaseVCExchangeDisplay.h"
#include "purchasing/legacy_offers/IOfferDefinition.h"
#include "purchasing/legacy_offers/IOfferInstance.h"

namespace Vesk::Purchasing::Display
{

/// An exchange view of an exchange offer of the offer manager ("_exchangeOfferID"), or of one set in code: its
/// price and its reward, as a fresh instance ("CreateAndShowInstance", made again each time with
/// "RecreateInstance") or as the offer's reward definition.
class VCOfferExchangeDisplay : public ABaseVCExchangeDisplay
{
public:
    using DefinitionPtr = Engine::Ptr<Offers::Definitions::IVirtualCurrencyOfferDefinition>;
    using InstancePtr = Engine::Ptr<Offers::IVirtualCurrencyOfferInstance>;

    /// The authored id, else the definition's, else the instance's; empty without any.
    std::string ExchangeOfferID() const;
    const DefinitionPtr& OfferDefinition() const { return _offerDefinition; }
    const InstancePtr& OfferInstance() const { return _offerInstance; }

    void SetOffer(DefinitionPtr offerDefinition, bool createAndShowInstance, bool updateGraphic = true);
    void SetOffer(InstancePtr offerInstance, bool updateGraphic = true);
    /// The offer of that id from the offer manager; false (logged) when there is none.
    bool SetOffer(const std::string& offerID, bool createAndShowInstance, bool updateGraphic = true);
    /// The exchange offer of that id, or none (logged).
    DefinitionPtr GetOfferDefinition(const std::string& offerID) const;

    /// Shows the offer: the definition, or a fresh instance; logged when there is neither.
    virtual void UpdateOffer();

    /// Reads "_exchangeOfferID", "CreateAndShowInstance" and "RecreateInstance".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    bool CreateAndShowInstance = false;
    bool RecreateInstance = false;

protected:
    void OnShow() override;
    /// Keeps the instance unless it is to be made again; none without a definition.
    virtual void CreateOfferInstance();

    std::string _exchangeOfferID;
    DefinitionPtr _offerDefinition;
    InstancePtr _offerInstance;

private:
    void ShowDefinition();
    void ShowInstance();
};

} // namespace Vesk::Purchasing::Display
