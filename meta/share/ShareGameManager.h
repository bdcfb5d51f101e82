#pragma once

#include <functional>

#include "core/services/AServiceManager.h"
#include "meta/share/ShareGameResult.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/share/NativeSharePlugin.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Vesk::Rewards::Interface
{
class IClaimMetaData;
} // namespace Vesk::Rewards::Interface

namespace Vesk::View
{
class WindowDefinition;
} // namespace Vesk::View

namespace Cogfront
{

class ShareGameConfig;

/// The share of the game: opens the platform's share sheet with the configured message, reports each share on the
/// global event bus, and grants the one-time share reward.
class ShareGameManager : public Vesk::Core::AServiceManager<ShareGameManager>, public Engine::IAssetFieldReader
{
public:
    using ResultCallback = std::function<void(ShareGameResult result)>;

    /// The reward can be granted: its condition holds, it was not received yet and one is configured.
    bool IsRewardAvailable() const;
    /// The reward is available, the window was never shown and the after-level condition holds.
    bool IsReadyToShowAfterLevel() const;
    /// Shows the window when ready after a level; answers the readiness.
    bool TryShowShareGameWindowAfterLevel();
    /// The reward is available and the after-evolution condition holds (whether the window was shown or not).
    bool IsReadyToShowAfterEvolution() const;
    /// Shows the window when ready after an evolution; answers the readiness.
    bool TryShowShareGameWindowAfterEvolution();
    /// Opens the share window; once open, it counts as shown and `EventShareGameWindowOpened` is triggered.
    void ShowShareGameWindow();
    /// Shares the game: `EventShareGameClicked`, the share sheet, then `EventShareGameResult` and `resultCallback`
    /// with the mapped report. A report outside the plug-in's answers is logged and goes no further.
    void Share(const Engine::Ptr<Engine::Transform>& sourceTransform, ResultCallback resultCallback);
    /// Claims the reward (the whole of it) when available; on success marks it received and triggers
    /// `EventShareGameRewardClaimed`. A refused claim leaves it available.
    bool TryGrantReward();
    /// Triggers `EventShareGameResult` with Ignored.
    void ReportIgnored();

    /// The report of the share plug-in as a share result: NotShared is Canceled, Shared is with or without reward,
    /// Unknown stays Unknown; false for any other value.
    static bool TryMapShareResult(Engine::ShareResult report, bool withReward, ShareGameResult& result);

    bool HasShownPopUp() const;
    void SetHasShownPopUp(bool shown);
    bool HasReceivedReward() const;
    void SetHasReceivedReward(bool received);

    const Engine::Ptr<ShareGameConfig>& Config() const { return m_Config; }
    void SetConfig(Engine::Ptr<ShareGameConfig> config) { m_Config = std::move(config); }
    void SetWindowDefinition(Engine::Ptr<Vesk::View::WindowDefinition> window)
    {
        m_WindowDefinition = std::move(window);
    }
    void SetRewardClaimMetaData(Engine::Ptr<Vesk::Rewards::Interface::IClaimMetaData> metaData)
    {
        m_RewardClaimMetaData = std::move(metaData);
    }

    /// Reads "_Config" and "_WindowDefinition" (references) and "_RewardClaimMetaData".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<ShareGameConfig> m_Config;
    Engine::Ptr<Vesk::View::WindowDefinition> m_WindowDefinition;
    Engine::Ptr<Vesk::Rewards::Interface::IClaimMetaData> m_RewardClaimMetaData;
};

} // namespace Cogfront
