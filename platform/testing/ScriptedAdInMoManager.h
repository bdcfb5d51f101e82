#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/adnetworks/AdInMoSdk.h"

namespace Engine
{

/// An in-game advertising manager a test drives: ready after some frames of its own or never, pause, resume and
/// purchase requests fired by the test, and the purchase reports kept.
class ScriptedAdInMoManager final : public AdInMoManager
{
public:
    /// Frames after its first update until it is ready; negative: never.
    int ReadyAfterFrames = 0;
    /// "success <id> <code> <price> <transaction>" or "failure <id> <code> <price> <reason>".
    std::vector<std::string> Reports;

    bool IsReady() const override { return ReadyAfterFrames >= 0 && _frames >= ReadyAfterFrames; }
    void ReportPurchaseSuccess(const std::string& productId, const std::string& currencyCode, float price,
                               const std::string& transactionId) override
    {
        Reports.push_back(fmt::format("success {} {} {} {}", productId, currencyCode, price, transactionId));
    }
    void ReportPurchaseFailure(const std::string& productId, const std::string& currencyCode, float price,
                               const std::string& reason) override
    {
        Reports.push_back(fmt::format("failure {} {} {} {}", productId, currencyCode, price, reason));
    }

    void PauseGame() const
    {
        if (_pauseGame)
            _pauseGame();
    }
    void ResumeGame() const
    {
        if (_resumeGame)
            _resumeGame();
    }
    void RequestPurchase(const std::string& productId) const
    {
        if (_inAppPurchase)
            _inAppPurchase(productId);
    }

protected:
    void Update() override { ++_frames; }

private:
    int _frames = 0;
};

} // namespace Engine
