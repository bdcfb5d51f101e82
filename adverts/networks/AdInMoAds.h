#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/globaldata/AGlobalDataObject.h"
#include "platform/adnetworks/AdInMoSdk.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::Adverts::AdInMoAds
{

/// One in-game placement: the asset itself is the identity that entries and switchers compare.
class AdInMoPlacementReference : public Engine::ScriptableObject
{
};

/// Placement references mapped to the SDK's placement keys.
class AdInMoPlacementsDictionary
{
public:
    class Entry
    {
    public:
        const Engine::Ptr<AdInMoPlacementReference>& Placement() const { return _Placement; }
        void SetPlacement(Engine::Ptr<AdInMoPlacementReference> placement) { _Placement = std::move(placement); }
        const std::string& PlacementKey() const { return _PlacementKey; }
        void SetPlacementKey(std::string key) { _PlacementKey = std::move(key); }

    private:
        friend class AdInMoPlacementsDictionary;

        Engine::Ptr<AdInMoPlacementReference> _Placement;
        std::string _PlacementKey;
    };

    /// The first entry of `placement` gives its key; false (and no key) for none or an unmapped placement.
    bool TryGetPlacementKey(const Engine::Ptr<AdInMoPlacementReference>& placement,
                            std::optional<std::string>& placementKey) const;
    /// Takes the other dictionary's entries (the same records) in place of its own; none empties it.
    void OverrideFrom(const AdInMoPlacementsDictionary* other);

    std::vector<std::shared_ptr<Entry>>& Entries() { return _Entries; }
    const std::vector<std::shared_ptr<Entry>>& Entries() const { return _Entries; }

    /// Reads "_Entries", each with "_Placement" and "_PlacementKey"; an entry without a placement is reported and
    /// left out.
    void ReadFields(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context);

private:
    std::vector<std::shared_ptr<Entry>> _Entries;
};

/// The in-game advertising settings of the build.
class AdInMoAdsGlobalData : public Vesk::Data::AGlobalDataObject<AdInMoAdsGlobalData>
{
public:
    AdInMoPlacementsDictionary& PlacementsDictionary() { return _PlacementsDictionary; }

    /// Reads "_PlacementsDictionary".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    AdInMoPlacementsDictionary _PlacementsDictionary;
};

/// Writes the build's key of `m_Placement` into the SDK placement `m_Target` once, when created; without a target,
/// settings or mapping the target keeps its own key.
class AdInMoPlacementIDSwitcher : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    Engine::Ptr<Engine::AdInMoPlacement> m_Target;
    Engine::Ptr<AdInMoPlacementReference> m_Placement;

    /// Reads "_Placement"; the target is set in its scene.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
};

/// Switches a visual on while an audio advert plays.
class AdInMoAudioAdVisual : public Engine::MonoBehaviour
{
public:
    /// Set in its scene.
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_ToggleWhilePlaying;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Toggle(bool on);
};

} // namespace Vesk::Adverts::AdInMoAds
