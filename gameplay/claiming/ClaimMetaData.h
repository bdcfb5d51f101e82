#pragma once

#include <functional>
#include <optional>

#include "gameplay/claiming/ChestVisualDefinition.h"
#include "gameplay/claiming/ClaimWindowBehavior.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "rewards/claiming/IClaimMetaData.h"
#include "rewards/core/VisualSourcePosition.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Cogfront
{

/// How one claim is shown: with the claim window (its chest sprites and behaviour), or with a fly-in from a source
/// position. Authored inline inside offers too.
class ClaimMetaData : public Engine::Object,
                      public Vesk::Rewards::Interface::IClaimMetaData,
                      public Engine::IAssetFieldReader
{
public:
    using VisualSourcePosition = Vesk::Rewards::VisualSourcePosition;
    using ChestVisualPtr = Engine::Ptr<ChestVisualDefinition>;

    /// No window, no source position.
    ClaimMetaData() = default;
    /// The window with these chest sprites.
    explicit ClaimMetaData(ChestVisualPtr chestVisual);
    ClaimMetaData(bool openWindow, VisualSourcePosition sourcePosition, ChestVisualPtr chestVisual,
                  Cogfront::ClaimWindowBehavior behavior);
    /// The window with these chest sprites and behaviour.
    ClaimMetaData(ChestVisualPtr chestVisual, Cogfront::ClaimWindowBehavior behavior);
    /// The window with this behaviour.
    explicit ClaimMetaData(Cogfront::ClaimWindowBehavior behavior);
    /// A fly-in from the transform.
    explicit ClaimMetaData(Engine::Ptr<Engine::Transform> sourceRoot);
    /// A fly-in from the screen position.
    ClaimMetaData(float x, float y, float z);
    /// The window when a behaviour is given (else `ShowBoth`) or the chest visual is an existing asset; otherwise a
    /// fly-in from the source position (none: the default one).
    ClaimMetaData(std::optional<VisualSourcePosition> sourcePosition, ChestVisualPtr chestVisual,
                  std::optional<Cogfront::ClaimWindowBehavior> behavior);

    bool OpenWindow() const { return m_OpenWindow; }
    const VisualSourcePosition& SourcePosition() const { return m_SourcePosition; }
    void SetSourcePosition(VisualSourcePosition sourcePosition) { m_SourcePosition = std::move(sourcePosition); }
    const ChestVisualPtr& ChestVisual() const { return m_ChestVisual; }
    /// Also turns the window on.
    void SetChestVisual(ChestVisualPtr chestVisual);
    Cogfront::ClaimWindowBehavior ClaimWindowBehavior() const { return m_ClaimWindowBehavior; }
    /// Also turns the window on.
    void SetClaimWindowBehavior(Cogfront::ClaimWindowBehavior behavior);
    Cogfront::AdSkipOverride AdSkipOverride() const { return _adSkipOverride; }
    void SetAdSkipOverride(Cogfront::AdSkipOverride adSkipOverride) { _adSkipOverride = adSkipOverride; }

    const std::function<void()>& CallbackOnClaimWindowOpened() const override { return _callbackOnClaimWindowOpened; }
    void SetCallbackOnClaimWindowOpened(std::function<void()> callback) override
    {
        _callbackOnClaimWindowOpened = std::move(callback);
    }

    /// A new meta data of the same window switch, source position, chest sprites and behaviour; no advert override
    /// and no callback.
    Engine::Ptr<ClaimMetaData> GetCopy() const;

    /// Reads "_OpenWindow", "_ChestVisual" and "_ClaimWindowBehavior" (a source position is a scene place, set in
    /// code).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    bool m_OpenWindow = false;
    VisualSourcePosition m_SourcePosition;
    ChestVisualPtr m_ChestVisual;
    Cogfront::ClaimWindowBehavior m_ClaimWindowBehavior = Cogfront::ClaimWindowBehavior::ShowOnlySummary;

private:
    Cogfront::AdSkipOverride _adSkipOverride = Cogfront::AdSkipOverride::NoOverride;
    std::function<void()> _callbackOnClaimWindowOpened;
};

} // namespace Cogfront
