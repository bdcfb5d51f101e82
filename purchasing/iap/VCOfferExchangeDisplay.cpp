/*
 * Chooses which offer a view shows and whether it appears as a definition or as an instance. The
 * offer comes from an authored ID or from SetOffer, and UpdateOffer resolves it and passes its
 * reward and price to the base view. A definition takes precedence over an instance, so the
 * SetOffer overloads clear whatever belonged to the previous offer.
 */
#include "purchasing/iap/VCOfferExchangeDisplay.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "purchasing/legacy_offers/IOfferManager.h"
#include "purchasing/legacy_offers/OfferInstance.h"

namespace Vesk::Purchasing::Display
{

std::string VCOfferExchangeDisplay::ExchangeOfferID() const
{
    // The authored ID comes first, which is why SetOffer clears it: otherwise the old ID would be
    // reported for the new offer.
    if (!_exchangeOfferID.empty())
        return _exchangeOfferID;
    if (_offerDefinition)
        return _offerDefinition->OfferID();
    if (_offerInstance)
        return _offerInstance->OfferID();
    return {};
}

void VCOfferExchangeDisplay::OnShow()
{
    ABaseVCExchangeDisplay::OnShow();
    // With no ID to show, skipping UpdateOffer avoids its error log for a view whose offer is set
    // later.
    if (!ExchangeOfferID().empty())
        UpdateOffer();
}

void VCOfferExchangeDisplay::SetOffer(DefinitionPtr offerDefinition, bool createAndShowInstance, bool updateGraphic)
{
    _exchangeOfferID.clear();
    // With RecreateInstance off, CreateOfferInstance would otherwise keep the previous offer's
    // instance.
    _offerInstance = nullptr;
    _offerDefinition = std::move(offerDefinition);
    CreateAndShowInstance = createAndShowInstance;
    if (updateGraphic)
        UpdateOffer();
}

void VCOfferExchangeDisplay::SetOffer(InstancePtr offerInstance, bool updateGraphic)
{
    _exchangeOfferID.clear();
    // UpdateOffer looks at the definition first, so one left here would hide the new instance.
    _offerDefinition = nullptr;
    _offerInstance = std::move(offerInstance);
    if (updateGraphic)
        UpdateOffer();
}

bool VCOfferExchangeDisplay::SetOffer(const std::string& offerID, bool createAndShowInstance, bool updateGraphic)
{
    auto definition = GetOfferDefinition(offerID);
    // The lookup comes before any change, so an unknown ID leaves the current offer in place.
    if (!definition)
        return false;
    SetOffer(std::move(definition), createAndShowInstance, updateGraphic);
    return true;
}

VCOfferExchangeDisplay::DefinitionPtr VCOfferExchangeDisplay::GetOfferDefinition(const std::string& offerID) const
{
    const auto offers = Core::GlobalManager::AGame::Service<Offers::IOfferManager>();
    if (!offers)
    {
        VDEBUG_LOG_ERROR("[" + Engine::TypeName(typeid(*this)) + "].GetOfferDefinition() - IOfferManager not found");
        return nullptr;
    }
    auto definition = offers->GetVirtualCurrencyOffer(offerID);
    if (!definition)
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "Offer '" + offerID + "' not found");
    return definition;
}

void VCOfferExchangeDisplay::UpdateOffer()
{
    // A found definition is kept and not looked up again; a failed lookup is retried on the next
    // call.
    if (!_exchangeOfferID.empty() && !_offerDefinition)
        _offerDefinition = GetOfferDefinition(_exchangeOfferID);
    if (_offerDefinition)
    {
        if (!CreateAndShowInstance)
        {
            ShowDefinition();
            return;
        }
        CreateOfferInstance();
        ShowInstance();
    }
    else if (_offerInstance)
        ShowInstance();
    else
        VDEBUG_LOG_ERROR("[" + Engine::TypeName(typeid(*this)) +
                         "].UpdateOffer() OfferDefinition nor OfferInstance are available");
}

void VCOfferExchangeDisplay::CreateOfferInstance()
{
    // With RecreateInstance off, two updates show the same instance; with it on, the second update
    // makes another.
    if (_offerInstance && !RecreateInstance)
        return;
    const auto made = _offerDefinition ? _offerDefinition->CreateOfferInstance(false) : nullptr;
    _offerInstance = std::dynamic_pointer_cast<Offers::IVirtualCurrencyOfferInstance>(made);
    // Only an instance of the wrong type throws. If none was made, _offerInstance is simply null
    // and ShowInstance leaves the graphics alone.
    if (made && !_offerInstance)
        throw Engine::InvalidCastException("The offer '" + made->OfferID() + "' made no exchange offer instance");
}

void VCOfferExchangeDisplay::ShowDefinition()
{
    // Needs a non-null definition, which UpdateOffer has checked before calling.
    ShowRewardDefinitionGraphic(_offerDefinition->RewardDefinition());
    SetPrice(_offerDefinition->GetPrice());
    HideRewardInstanceGraphic();
}

void VCOfferExchangeDisplay::ShowInstance()
{
    if (!_offerInstance)
        return;
    ShowRewardInstanceGraphic(_offerInstance->RewardInstance());
    SetPrice(_offerInstance->GetPrice());
    HideRewardDefinitionGraphic();
}

void VCOfferExchangeDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABaseVCExchangeDisplay::ReadFields(fields, context);
    context.Read(fields, "_exchangeOfferID", _exchangeOfferID);
    context.Read(fields, "CreateAndShowInstance", CreateAndShowInstance);
    context.Read(fields, "RecreateInstance", RecreateInstance);
}

} // namespace Vesk::Purchasing::Display
