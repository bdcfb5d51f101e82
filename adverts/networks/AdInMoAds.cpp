/*
 * Links the game's placement assets to SDK placement keys and shows a visual while an audio advert
 * plays. The dictionary is read from JSON as part of the global settings; a switcher that wakes
 * fetches those settings, looks its reference up and writes the key into its target, so the
 * settings must be obtainable by then. The audio visual stands apart from this: it registers a
 * pair of SDK callbacks when it wakes and clears them when it is destroyed.
 */
#include "adverts/networks/AdInMoAds.h"

#include "data/globaldata/GlobalData.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Adverts::AdInMoAds
{

bool AdInMoPlacementsDictionary::TryGetPlacementKey(const Engine::Ptr<AdInMoPlacementReference>& placement,
                                                    std::optional<std::string>& placementKey) const
{
    placementKey.reset();
    if (!placement)
        return false;
    for (const auto& entry : _Entries)
        if (entry && entry->Placement() == placement)
        {
            placementKey = entry->PlacementKey();
            return true;
        }
    return false;
}

void AdInMoPlacementsDictionary::OverrideFrom(const AdInMoPlacementsDictionary* other)
{
    _Entries.clear();
    if (other)
        _Entries.insert(_Entries.end(), other->_Entries.begin(), other->_Entries.end());
}

void AdInMoPlacementsDictionary::ReadFields(const Engine::Json& fields, std::string_view key,
                                            Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, key, [&](const Engine::Json& dictionary) {
        // Entries gather in a local list that replaces the member at the end, so reading again
        // does not append to the earlier entries.
        std::vector<std::shared_ptr<Entry>> entries;
        context.ReadArray(dictionary, "_Entries", [&](const Engine::Json& element, int) {
            // The reference is read into the entry itself: the asset database clears it there on unload.
            auto entry = std::make_shared<Entry>();
            context.ReadReference(element, "_Placement", entry->_Placement);
            context.Read(element, "_PlacementKey", entry->_PlacementKey);
            if (!entry->_Placement)
            {
                context.NonFatalError("_Placement", "an entry without a placement is left out");
                return;
            }
            entries.push_back(std::move(entry));
        });
        _Entries = std::move(entries);
    });
}

void AdInMoAdsGlobalData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGlobalDataObject::ReadFields(fields, context);
    _PlacementsDictionary.ReadFields(fields, "_PlacementsDictionary", context);
}

void AdInMoPlacementIDSwitcher::Awake()
{
    if (!m_Target)
        return;
    Engine::Ptr<AdInMoAdsGlobalData> settings;
    if (!Vesk::Data::GlobalData::TryGet(settings) || !settings)
        return;
    if (std::optional<std::string> key; settings->PlacementsDictionary().TryGetPlacementKey(m_Placement, key))
        m_Target->placementKey = *key;
}

void AdInMoPlacementIDSwitcher::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Placement", m_Placement);
}

void AdInMoAudioAdVisual::Awake()
{
    // Switched off before the callbacks are registered, so the visual does not keep the state it
    // had in its scene until a first advert ends.
    Toggle(false);
    Engine::AdInMoAudioAds::Enable();
    // The SDK keeps the callbacks, so they hold only a weak pointer: they do not extend the
    // component's life, and a call after its end does nothing.
    std::weak_ptr<AdInMoAudioAdVisual> self = SharedAs<AdInMoAudioAdVisual>();
    const auto toggle = [self](bool on) {
        if (auto alive = self.lock(); alive && alive->IsAlive())
            alive->Toggle(on);
    };
    Engine::AdInMoAudioAds::SetCallbacks([toggle] { toggle(true); }, [toggle] { toggle(false); });
}

void AdInMoAudioAdVisual::OnDestroy() { Engine::AdInMoAudioAds::SetCallbacks(nullptr, nullptr); }

void AdInMoAudioAdVisual::Toggle(bool on)
{
    if (m_ToggleWhilePlaying)
        m_ToggleWhilePlaying->SetState(on, false);
}

} // namespace Vesk::Adverts::AdInMoAds
