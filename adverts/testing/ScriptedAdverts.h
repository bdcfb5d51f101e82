/*
 * Provides advert parts that answer from public fields a test sets, and that write the shows and
 * notices they receive into one shared journal. A show runs through a helper in the common base,
 * which throws, refuses or accepts according to flags. Showing raises no signal; the test
 * dispatches the signals itself or, for rewarded parts, calls the report methods.
 * MakeScriptedSource puts chosen parts and a source on one object, and the source journals its
 * loads too. Journal entries stay until someone clears them, so a test that compares the whole
 * journal has to start from an empty one.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "adverts/core/AAdverts.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Adverts::Testing
{

/// What the scripted sources and parts were asked, in order.
inline std::vector<std::string>& ScriptedJournal()
{
    // Created on first use and, the function being inline, a single object for the whole program.
    // It has no lock of its own.
    static std::vector<std::string> journal;
    return journal;
}

/// Fixed advert information.
class ScriptedAdInfo final : public IAdInfo
{
public:
    ScriptedAdInfo(std::string unit, std::string network) : _unit(std::move(unit)), _network(std::move(network)) {}
    std::string AdUnitIdentifier() const override { return _unit; }
    std::string AdFormat() const override { return "scripted"; }
    std::string NetworkName() const override { return _network; }
    double Revenue() const override { return 0.0; }
    std::string RevenuePrecision() const override { return "exact"; }
    std::string PrintInfo(const std::string& divider, std::string& builder) const override
    {
        // The text is appended to the caller's builder, and the return value is the whole builder,
        // not just the new piece. With unit "u", divider "/" and network "n", a builder holding
        // "a" becomes "au/n", and "au/n" is returned.
        builder += _unit + divider + _network;
        return builder;
    }

private:
    std::string _unit;
    std::string _network;
};

/// The script every part shares: loaded or not, whether a show starts, its advert information, and a record of
/// the shows and shown-notices it received (prefixed with the part's name).
class ScriptedPart : public Engine::MonoBehaviour, public IOnAdShownListener
{
public:
    // Answers IsLoaded only. Show does not look at it, so a part with Loaded false still accepts a
    // show while Starts is true.
    bool Loaded = true;
    bool Starts = true;
    /// A show throws instead of answering.
    bool Throws = false;
    // What IsVisible reports. The shared Show leaves it alone, so a test sets it where a show is
    // meant to become visible.
    bool Visible = false;
    // Null means there is no advert information, and TryGetCurrentAdInfo then returns false.
    AdInfoPtr Info;

    void OnAdShown(const std::string& placementID) override { Note("notified " + placementID); }

protected:
    // The object's name comes first, so parts on one object share a prefix: on an object named
    // "A", the entry "shows home" is recorded as "A shows home".
    void Note(const std::string& entry) const { ScriptedJournal().push_back(gameObject()->Name() + " " + entry); }
    bool Show(const std::string& entry)
    {
        // Thrown before the note, so a throwing show leaves no journal entry, whereas a refused
        // one does.
        if (Throws)
            throw std::runtime_error("scripted show failure");
        Note((Starts ? "shows " : "refuses ") + entry);
        return Starts;
    }
};

/// The part of both rewarded kinds; the reports echo the asker's location ID.
template <class Kind> class ScriptedRewarded : public ScriptedPart, public Kind
{
public:
    bool IsVisible() const override { return Visible; }
    void Load(const AdTag&) override {}
    bool ShowIfReady(const std::string& uniqueLocationID, const AdTag&) override
    {
        // Stored before the show is tried, so a refused or throwing show also changes the ID that
        // later reports carry.
        LocationID = uniqueLocationID;
        return Show(uniqueLocationID);
    }
    bool IsLoaded(const AdTag&) override { return Loaded; }

    /// Reports with the location ID of the last show, on the calling thread.
    void ReportVisible(bool visible)
    {
        // Set before the dispatch, so a listener that asks IsVisible during the signal gets the
        // new state.
        Visible = visible;
        VisibleChange.Dispatch(LocationID, visible);
    }
    // Leaves Visible as it is; closing the advert takes a separate ReportVisible(false).
    void ReportCompleted() { Completed.Dispatch(LocationID); }
    void ReportFailed(const AdInfoPtr& info) { Failed.Dispatch(LocationID, info); }

    /// The unique location ID of the last show.
    std::string LocationID;
    bool TryGetCurrentAdInfo(AdInfoPtr& adInfo, const AdTag&) override
    {
        // Assigned even when Info is null, so a pointer the caller held before is overwritten
        // although the answer is false.
        adInfo = Info;
        return Info != nullptr;
    }
    Engine::Signal<bool>& OnLoadedChangeSignal() override { return LoadedChange; }
    Engine::Signal<std::string>& OnWatchCompletedSignal() override { return Completed; }
    Engine::Signal<std::string, bool>& OnVisibleChangeSignal() override { return VisibleChange; }
    Engine::Signal<std::string, AdInfoPtr>& OnFailedToDisplaySignal() override { return Failed; }

    // No report method raises this one, and changing Loaded does not either; a test dispatches it
    // directly.
    Engine::Signal<bool> LoadedChange;
    Engine::Signal<std::string> Completed;
    Engine::Signal<std::string, bool> VisibleChange;
    Engine::Signal<std::string, AdInfoPtr> Failed;
};

using ScriptedRewardedVideo = ScriptedRewarded<IRewardedVideoAds>;
using ScriptedRewardedInterstitial = ScriptedRewarded<IRewardedInterstitialAds>;

/// The interstitial part; also stands for app-open adverts through ScriptedAppOpen.
class ScriptedInterstitial : public ScriptedPart, public IInterstitialAds
{
public:
    bool IsVisible() const override { return Visible; }
    void Load(const AdTag&) override {}
    bool ShowIfReady(const AdTag& adUnitId) override { return Show(adUnitId.value_or("<none>")); }
    // Leaves no journal entry and shows nothing, unlike ShowIfReady.
    void LoadAndShow(const AdTag&) override {}
    bool IsLoaded(const AdTag&) override { return Loaded; }
    bool TryGetCurrentAdInfo(AdInfoPtr& adInfo, const AdTag&) override
    {
        adInfo = Info;
        return Info != nullptr;
    }
    Engine::Signal<bool>& OnLoadedChangeSignal() override { return LoadedChange; }
    Engine::Signal<bool>& OnVisibleChangeSignal() override { return VisibleChange; }
    Engine::Signal<AdInfoPtr>& OnFailedToDisplaySignal() override { return Failed; }

    Engine::Signal<bool> LoadedChange;
    // Dispatching this does not update Visible; a test sets both when IsVisible has to agree with
    // the signal.
    Engine::Signal<bool> VisibleChange;
    Engine::Signal<AdInfoPtr> Failed;
};

// Derives from the common part rather than from ScriptedInterstitial, so a component lookup for
// the one class does not find the other. Loaded, Starts, Throws and Visible act as they do there.
class ScriptedAppOpen : public ScriptedPart, public IAppOpenAds
{
public:
    bool IsVisible() const override { return Visible; }
    bool ShowIfReady(const AdTag& adUnitId) override { return Show(adUnitId.value_or("<none>")); }
    void Load(const AdTag&) override {}
    bool IsLoaded(const AdTag&) override { return Loaded; }
    Engine::Signal<bool>& OnLoadedChangeSignal() override { return LoadedChange; }
    Engine::Signal<bool>& OnVisibleChangeSignal() override { return VisibleChange; }
    Engine::Signal<AdInfoPtr>& OnFailedToDisplaySignal() override { return Failed; }

    Engine::Signal<bool> LoadedChange;
    Engine::Signal<bool> VisibleChange;
    Engine::Signal<AdInfoPtr> Failed;
};

// Here showing, hiding and destroying change Visible themselves, but none of them raises
// SetToVisibleChange.
class ScriptedBanner : public ScriptedPart, public IBannerAds
{
public:
    bool ShowIfReady(BannerPosition, BannerSize) override
    {
        // A refused show sets Visible to false even if the banner was visible before. A throwing
        // one leaves it unchanged, since the assignment is never reached.
        Visible = Show("banner");
        return Visible;
    }
    void Hide(BannerPosition) override
    {
        // Noted even when nothing is visible, so the journal counts requests, not changes.
        Note("hides banner");
        Visible = false;
    }
    bool IsLoaded(BannerPosition, BannerSize) override { return Loaded; }
    void Preload(BannerPosition, BannerSize) override { Note("preloads banner"); }
    void DestroyBanner() override
    {
        // Has the same effect on the state as Hide; only the journal entry tells the two apart.
        Note("destroys banner");
        Visible = false;
    }
    bool IsSetToVisible() const override { return Visible; }
    Engine::Signal<bool>& OnSetToVisibleChangeSignal() override { return SetToVisibleChange; }

    Engine::Signal<bool> SetToVisibleChange;
};

// The currency request is answered from Balance, while the Currency signal is left for the test to
// raise.
class ScriptedOfferWall : public ScriptedPart, public IOfferWallAds
{
public:
    bool IsVisible() const override { return Visible; }
    // Fixed, whatever placement was last asked to show.
    std::string CurrentPlacementID() const override { return "wall"; }
    Engine::Signal<bool>& OnLoadedChangeSignal() override { return LoadedChange; }
    Engine::Signal<bool>& OnVisibleChangeSignal() override { return VisibleChange; }
    Engine::Signal<CurrencyUpdates, std::string>& OnOfferWallCurrencyChangeSignal() override { return Currency; }
    bool IsLoaded() override { return Loaded; }
    bool ShowIfReady(const std::string& placementID) override { return Show(placementID); }
    Engine::Task<CurrencyUpdates> GetCurrencyUpdate() override
    {
        Note("asked for currency");
        // The task is already completed when it is returned, so Balance has to be set before the
        // request.
        return Engine::Task<CurrencyUpdates>::FromResult(Balance);
    }

    CurrencyUpdates Balance;
    Engine::Signal<bool> LoadedChange;
    Engine::Signal<bool> VisibleChange;
    Engine::Signal<CurrencyUpdates, std::string> Currency;
};

// Signals closing rather than a change of visibility, and no method here reports Visible.
class ScriptedPopup : public ScriptedPart, public IPopupAds
{
public:
    void Load(const AdTag&) override {}
    // Only the source is journaled; the tag is dropped.
    bool ShowIfReady(const std::string& source, const AdTag&) override { return Show(source); }
    void LoadAndShow(const std::string&, const AdTag&) override {}
    bool IsLoaded(const AdTag&) override { return Loaded; }
    Engine::Signal<bool>& OnPopupLoadedChangeSignal() override { return LoadedChange; }
    Engine::Signal<>& OnPopupClosedSignal() override { return Closed; }

    Engine::Signal<bool> LoadedChange;
    Engine::Signal<> Closed;
};

/// A network source whose load is recorded and completes at once.
class ScriptedAdverts : public AAdverts
{
public:
    Engine::Task<> Load(Vesk::Loader::LoadProgressCallback progress) override
    {
        // Noted before the base load runs, so the entry is there even if that load fails.
        ScriptedJournal().push_back(gameObject()->Name() + " loads");
        return AAdverts::Load(std::move(progress));
    }

    /// The source's part of type P (null when it has none).
    template <class P> Engine::Ptr<P> Part() const { return GetComponent<P>(); }
};

/// A source object named `name` with the given parts, added before the source so that it finds them.
template <class... Parts>
Engine::Ptr<ScriptedAdverts> MakeScriptedSource(const std::string& name,
                                                const Engine::Ptr<Engine::Transform>& parent = nullptr)
{
    auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
    (object->AddComponent<Parts>(), ...);
    // The parts were added in the order of the template arguments; with none given, the source
    // stands alone on its object.
    return object->AddComponent<ScriptedAdverts>();
}

} // namespace Vesk::Adverts::Testing
