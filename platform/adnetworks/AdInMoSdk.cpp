/*
 * Holds the state of the headless advertising SDK, namely the audio switch with its two callbacks
 * and the placement records by key, and registers the SDK's classes for reflection. The static
 * methods keep nothing themselves: they reach one shared object through an accessor function, and
 * Reset() empties that object without destroying it. No lock is taken, so calls must not overlap
 * between threads.
 */
#include "platform/adnetworks/AdInMoSdk.h"

#include <map>
#include <utility>

#include "platform/reflection/TypeBuilder.h"
#include "platform/render/Camera.h"

namespace Engine
{

namespace
{

struct AdInMoAudioState
{
    bool Enabled = false;
    std::function<void()> Started, Finished;
};

AdInMoAudioState& AdInMoAudio()
{
    // Constructed on the first call, so it is ready even for code that runs during static
    // initialisation.
    static AdInMoAudioState state;
    return state;
}

std::map<std::string, AdInMoPlacementRecord>& AdInMoRecordTable()
{
    static std::map<std::string, AdInMoPlacementRecord> records;
    return records;
}

} // namespace

void AdInMoManager::ReportPurchaseSuccess(const std::string&, const std::string&, float, const std::string&) {}

void AdInMoManager::ReportPurchaseFailure(const std::string&, const std::string&, float, const std::string&) {}

void AdInMoAudioAds::Enable() { AdInMoAudio().Enabled = true; }

bool AdInMoAudioAds::Enabled() { return AdInMoAudio().Enabled; }

void AdInMoAudioAds::SetCallbacks(std::function<void()> started, std::function<void()> finished)
{
    AdInMoAudio().Started = std::move(started);
    AdInMoAudio().Finished = std::move(finished);
}

// One callback of the two is enough for true.
bool AdInMoAudioAds::HasCallbacks() { return AdInMoAudio().Started || AdInMoAudio().Finished; }

void AdInMoAudioAds::RaiseStarted()
{
    // Calls a copy, so the callback may itself use SetCallbacks() or Reset(); running the stored
    // function directly would let it be destroyed in the middle of its own call. An empty one is
    // skipped, since calling it would throw.
    if (const auto started = AdInMoAudio().Started)
        started();
}

void AdInMoAudioAds::RaiseFinished()
{
    if (const auto finished = AdInMoAudio().Finished)
        finished();
}

void AdInMoAudioAds::Reset() { AdInMoAudio() = {}; }

AdInMoPlacementRecord& AdInMoPlacementRecords::Add(const std::string& placementKey)
{
    // A new key gets a default record, while a known key returns the existing one with its
    // `clickable` unchanged. Map entries do not move, so the reference survives later additions
    // and ends with Reset().
    AdInMoPlacementRecord& record = AdInMoRecordTable()[placementKey];
    record.placementKey = placementKey;
    return record;
}

AdInMoPlacementRecord* AdInMoPlacementRecords::Find(const std::string& placementKey)
{
    const auto found = AdInMoRecordTable().find(placementKey);
    return found != AdInMoRecordTable().end() ? &found->second : nullptr;
}

void AdInMoPlacementRecords::Reset() { AdInMoRecordTable().clear(); }

void RegisterAdInMoTypes(TypeRegistry& registry)
{
    registry.Register<AdInMoManager>("Engine.AdInMoManager").Base<MonoBehaviour>().Factory();
    // The strings are the names the members are registered under. Their addresses can be taken
    // here only because the classes declare this function a friend.
    registry.Register<AdInMoRenderer>("Engine.AdInMoRenderer")
        .Factory()
        .Field("_isClickable", &AdInMoRenderer::_isClickable, MemberAccess::NonPublic)
        .Field("_clickURL", &AdInMoRenderer::_clickURL, MemberAccess::NonPublic);
    registry.Register<AdInMoImageRenderer>("Engine.AdInMoImageRenderer")
        .Base<AdInMoRenderer>()
        .Factory()
        .MethodWithArguments<const AdInMoCreative&>("SetupCreative", &AdInMoImageRenderer::SetupCreative,
                                                    MemberAccess::NonPublic)
        .MethodWithArguments<const AdInMoPlacementRecord&>("SetupTexture", &AdInMoImageRenderer::SetupTexture,
                                                           MemberAccess::NonPublic);
    registry.Register<AdInMoPlacement>("Engine.AdInMoPlacement")
        .Base<MonoBehaviour>()
        .Factory()
        .Method("GetCurrentCamera", &AdInMoPlacement::GetCurrentCamera, MemberAccess::NonPublic);
}

} // namespace Engine
