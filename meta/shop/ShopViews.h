#pragma once

// The shop's views: the sections it scrolls to, the contexts it is opened with, the open-shop button base and the
// double-first-purchase marker.

#include <string>
#include <vector>

#include "meta/offerviews/OfferDisplay.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/EnumRange.h"
#include "view/views/AViewBehaviour.h"
#include "view/views/ParentViewBehaviour.h"

namespace Engine
{
class Button;
class RectTransform;
} // namespace Engine

namespace Vesk::UI
{
class AutoScroller;
} // namespace Vesk::UI

namespace Cogfront::Entities::View::Window::Scripts
{
class ViewExtensions;
} // namespace Cogfront::Entities::View::Window::Scripts

namespace Cogfront
{

enum class ShopSection : int32_t
{
    Unknown = 0,
    ChapterPacks = 1,
    Chests = 2,
    DailyDeals = 3,
    Coins = 4,
    Gems = 5,
    Battlepass = 6,
    SkipIts = 7,
    SeasonalitySection = 8,
};

} // namespace Cogfront

template <> struct Engine::EnumRange<Cogfront::ShopSection>
{
    static constexpr auto First = Cogfront::ShopSection::Unknown, Last = Cogfront::ShopSection::SeasonalitySection;
};

namespace Cogfront
{

/// What the shop screen is opened with.
class AShopOpenContext : public Engine::Object
{
};

class ShopOpenSectionContext final : public AShopOpenContext, public Engine::IAssetFieldReader
{
public:
    ShopOpenSectionContext() = default;
    explicit ShopOpenSectionContext(ShopSection section) : m_SectionToScrollTo(section) {}

    /// Reads "_SectionToScrollTo" (a section number; one out of range is reported and the section kept).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    ShopSection m_SectionToScrollTo = ShopSection::Unknown;
};

/// Marks the reward types a shop part sells; the panel does not act on it.
class ShopRewardTypeFlag final : public Engine::Object
{
};

class ShopOpenRewardTypeContext final : public AShopOpenContext
{
public:
    ShopOpenRewardTypeContext(Engine::Ptr<ShopRewardTypeFlag> rewardTypes, bool hideOtherSections)
        : m_RewardTypes(std::move(rewardTypes)), m_HideOtherSections(hideOtherSections)
    {
    }

    Engine::Ptr<ShopRewardTypeFlag> m_RewardTypes;
    bool m_HideOtherSections = false;
};

class ShopSectionController : public Vesk::View::ParentViewBehaviour
{
public:
    ShopSection m_Section = ShopSection::Unknown;
    Engine::Ptr<ShopRewardTypeFlag> m_RewardTypes;
    /// None: the section's own rect transform.
    Engine::Weak<Engine::RectTransform> m_ScrollTarget;
};

/// The one shop panel, moved into whichever host shows it; it registers with the view extensions when created (or
/// once they register).
class ShopPanelController : public Vesk::View::ParentViewBehaviour
{
public:
    /// Enables every section and scrolls to the context's section (animated), or at once to the top when the
    /// context names none or a section not listed.
    void SetContext(const Engine::Ptr<AShopOpenContext>& context);
    /// Makes the panel a child of `newParent` laid out as that rect is (anchors, size, anchored position), at scale
    /// 1 and local position 0; nothing without a parent.
    void AssignTo(const Engine::Ptr<Engine::RectTransform>& newParent);
    /// Back under the parent the panel had when created.
    void Release();
    /// The parent the panel had when created; none for a root.
    Engine::Ptr<Engine::RectTransform> DefaultParent() const { return _defaultParent.lock(); }

    std::vector<Engine::Weak<ShopSectionController>> m_Sections;
    Engine::Weak<Vesk::UI::AutoScroller> m_AutoScroller;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnViewExtensionsRegistered(Engine::Ptr<Entities::View::Window::Scripts::ViewExtensions> extensions);

    Engine::Weak<Engine::RectTransform> _defaultParent;
};

/// A button that opens the shop; unwired on builds whose run-time defines contain "REMOVE_IAPS".
class AOpenShopWindowButton : public Vesk::View::AViewBehaviour
{
public:
    static constexpr const char* REMOVE_IAPS = "REMOVE_IAPS";

    Engine::Weak<Engine::Button> m_Button;

    /// Adds the click handler unless the define is on.
    void RegisterButtonListener();
    static bool CanRegisterButtonListener();

protected:
    virtual void OnButtonClicked() = 0;
    void OnDestroy() override;

private:
    Engine::Weak<Engine::Button> _boundButton;
};

/// The marker of an offer whose first purchase grants its reward twice, with the amount it adds; the second grant
/// itself is the shop service's, so it is not lost when the purchase ends after the view was hidden.
class DiamondsDoubleOfferListener : public Vesk::View::AViewBehaviour
{
public:
    Engine::Weak<OfferDisplay<>> m_OfferDisplay;
    Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour> m_Toggle;
    Engine::Weak<Vesk::CurrencySystem::View::CurrencyDisplay> m_CurrencyDisplay;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnOfferPurchased(Vesk::UniversalOffers::OfferManager::OfferPtr offer,
                          Vesk::UniversalOffers::OfferManager::ContextPtr context);
    Engine::Signal<Vesk::UniversalOffers::OfferManager::OfferPtr,
                   Vesk::UniversalOffers::OfferManager::ContextPtr>::Callback
    Listener();
    void SetToggle(bool state) const;

    Engine::Ptr<IOffer> _offer;
    Engine::Weak<Vesk::UniversalOffers::OfferManager> _offers;
};

} // namespace Cogfront
