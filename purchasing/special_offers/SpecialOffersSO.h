#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/serialization/JsonDescriptionFwd.h"
#include "data/time/UDateTime.h"
#include "purchasing/special_offers/ISpecialOfferRewardPack.h"

namespace Vesk::SpecialOffers
{

/// The saved record of the special offers: the running pack and what was shown, bought and left to expire. Times are
/// the timer manager's local time.
class ISpecialOffersSO
{
public:
    virtual ~ISpecialOffersSO() = default;
    virtual Engine::Ptr<ISpecialOfferRewardPack> ActiveRewardPack() const = 0;
    virtual void SetActiveRewardPack(Engine::Ptr<ISpecialOfferRewardPack> pack) = 0;
    virtual bool TryGetSpecialOfferLastShownTime(const std::string& offerID, Engine::DateTime& time) const = 0;
    virtual bool TryGetSpecialOfferLastBoughtTime(const std::string& offerID, Engine::DateTime& time) const = 0;
    /// The offer's and the overall last-shown time become now.
    virtual void RegisterSpecialOfferShown(const std::string& offerID) = 0;
    /// The offer's bought time becomes now and its count grows by one.
    virtual void RegisterSpecialOfferBought(const std::string& offerID) = 0;
    virtual void RegisterSpecialOfferExpired(const std::string& offerID) = 0;
    virtual int GetNumTimesSpecialOfferBought(const std::string& offerID) const = 0;
    virtual int GetNumTimesSpecialOfferExpired(const std::string& offerID) const = 0;
    virtual int GetTotalTimesSpecialOfferBought() const = 0;
    virtual std::optional<Engine::DateTime> LastShownSpecialOfferTime() const = 0;
    /// Forgets everything but the expired counts, so later success rates still see earlier expiries.
    virtual void WipeData() = 0;
};

/// The record as a plain object inside the game's save object.
class SpecialOffersSO final : public Engine::Object, public ISpecialOffersSO
{
public:
    Engine::Ptr<ISpecialOfferRewardPack> ActiveRewardPack() const override { return _activeRewardPack; }
    void SetActiveRewardPack(Engine::Ptr<ISpecialOfferRewardPack> pack) override
    {
        _activeRewardPack = std::move(pack);
    }
    bool TryGetSpecialOfferLastShownTime(const std::string& offerID, Engine::DateTime& time) const override;
    bool TryGetSpecialOfferLastBoughtTime(const std::string& offerID, Engine::DateTime& time) const override;
    void RegisterSpecialOfferShown(const std::string& offerID) override;
    void RegisterSpecialOfferBought(const std::string& offerID) override;
    void RegisterSpecialOfferExpired(const std::string& offerID) override;
    int GetNumTimesSpecialOfferBought(const std::string& offerID) const override;
    int GetNumTimesSpecialOfferExpired(const std::string& offerID) const override;
    int GetTotalTimesSpecialOfferBought() const override;
    std::optional<Engine::DateTime> LastShownSpecialOfferTime() const override;
    void WipeData() override;

    /// Reads back a pack only of a registered type; any other is dropped with a warning.
    static void DescribeJson(Serialization::JsonDescription<SpecialOffersSO>& json);

private:
    Engine::Ptr<ISpecialOfferRewardPack> _activeRewardPack;
    std::map<std::string, DataStructures::UDateTime> _boughtSpecialOfferTimeStamps;
    std::map<std::string, int> _specialOfferBoughtCounts;
    std::map<std::string, int> _specialOfferExpiredCounts;
    std::map<std::string, DataStructures::UDateTime> _shownSpecialOfferTimeStamps;
    std::optional<DataStructures::UDateTime> _lastShownSpecialOfferTime;
};

} // namespace Vesk::SpecialOffers
