#include "platform/adnetworks/AdInMoSdk.h"

#include <utility>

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
    static AdInMoAudioState state;
    return state;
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

bool AdInMoAudioAds::HasCallbacks() { return AdInMoAudio().Started || AdInMoAudio().Finished; }

void AdInMoAudioAds::RaiseStarted()
{
    if (const auto started = AdInMoAudio().Started)
        started();
}

void AdInMoAudioAds::RaiseFinished()
{
    if (const auto finished = AdInMoAudio().Finished)
        finished();
}

void AdInMoAudioAds::Reset() { AdInMoAudio() = {}; }

} // namespace Engine
