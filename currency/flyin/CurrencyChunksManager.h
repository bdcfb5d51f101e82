#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "currency/flyin/ChunkPoolSet.h"
#include "currency/model/ABaseCurrencyDefinition.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/Transform.h"
#include "ui/tweens/EaseBundle.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::CurrencyFlyIn
{

/// Shows a gain as chunks that fly from where it was earned to `TweenTarget`, each adding its share through
/// `UpdateCurrency` when it lands, and a loss as one falling chunk. Its spawning routine runs on the manager: when the
/// manager is disabled or destroyed, the shares still to spawn are added at once (and on destruction those in flight
/// too), so that the display always reaches the whole change.
class CurrencyChunksManager : public View::AViewBehaviour
{
public:
    using DefinitionPtr = Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>;

    ~CurrencyChunksManager() override;

    /// Where chunks fly to (the currency display).
    Engine::Ptr<Engine::Transform> TweenTarget;
    /// Create and register the object-pool service when there is none.
    bool CreateGlobalPoolIfMissing = true;
    std::string AdditionPoolUniqueID;
    Engine::Ptr<Engine::Prefab> AdditionChunkTemplate;
    std::string SubtractionPoolUniqueID;
    Engine::Ptr<Engine::Prefab> SubtractionChunkTemplate;
    /// Objects made for each pool when it is created.
    int32_t PoolSize = 5;
    /// Parent of the chunks; the manager's own transform when unset at show.
    Engine::Ptr<Engine::Transform> ParentTransform;
    /// Chunks a gain is cut into (below 1 counts as 1).
    int32_t DesiredChunkCount = 10;
    /// Seconds of game time between two chunks.
    float TimeIntervalBetweenChunks = 0.08f;
    /// Seconds of one chunk's flight.
    float TweenDuration = 0.75f;
    /// Largest arc height of a flight, in world units.
    float MaxParabolaAmplitude = 0.5f;
    /// Seconds of a chunk's fade-in.
    float AlphaAnimDuration = 0.5f;
    bool AnimateScale = false;
    float FromScale = 1.0f;
    float ToScale = 1.0f;
    Tweens::EaseBundle AdditionEase{Engine::Ease::InCubic};
    /// World units a falling chunk drops.
    float FallDistance = -100.0f;
    /// Seconds of a falling chunk's drop.
    float FallDuration = 1.0f;

    /// A change of a whole-number pocket: a loss (or 0) falls at once, a gain without start point is added at once,
    /// a gain from a point flies in chunks.
    virtual void OnCurrencyChanged(int32_t currentValue, int32_t delta, std::optional<Engine::Vector3> fromPosition,
                                   const DefinitionPtr& definition);
    /// The same for a fractional pocket; the fraction flies with the last chunk.
    virtual void OnCurrencyChanged(double currentValue, double delta, std::optional<Engine::Vector3> fromPosition,
                                   const DefinitionPtr& definition);

    /// Whether the manager found its pools (it has been shown with a pool service).
    bool HasPools() const { return _poolSet.HasPools(); }
    /// The chunks on screen.
    const std::vector<Engine::Ptr<Engine::GameObject>>& ActiveChunks() const { return _activeChunks; }
    /// Adds at once every share still to spawn and, with `inFlight`, every share still flying (those chunks fly
    /// on without adding anything).
    void SettlePendingShares(bool inFlight);

    /// Reads the authored settings, each under its own name ("PoolSize", "AdditionEase", ...); templates are
    /// references.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// A landed share (or a loss) of a whole-number change; nothing here.
    virtual void UpdateCurrency(int32_t chunkSize) { (void)chunkSize; }
    /// A landed share (or a loss) of a fractional change; nothing here.
    virtual void UpdateCurrency(double chunkSize) { (void)chunkSize; }

    /// Finds or makes the pools.
    void OnShow() override;
    /// Adds the shares still to spawn: the routine stops with the manager.
    void OnDisable() override;
    /// Adds every pending share, destroys the pools and the chunks on screen.
    void OnDestroy() override;

private:
    struct PendingShare;
    template <class T> struct SpawnRequest;
    template <class T> struct Flight;

    template <class T>
    void HandleChange(T delta, std::optional<Engine::Vector3> fromPosition, const DefinitionPtr& definition);
    template <class T>
    static Engine::IEnumerator SpawnAdditionChunks(Engine::Weak<CurrencyChunksManager> manager,
                                                   Engine::Ptr<SpawnRequest<T>> request);
    template <class T>
    void SpawnAdditionChunk(T chunkSize, Engine::Vector3 fromPosition, const DefinitionPtr& definition);
    template <class T> void SpawnSubtractionChunk(T delta, const DefinitionPtr& definition);
    template <class T> void Land(const Engine::Ptr<Flight<T>>& flight);
    void Forget(const PendingShare* share);
    void ForgetChunk(const Engine::Ptr<Engine::GameObject>& chunk);

    ChunkPoolSet _poolSet;
    std::vector<Engine::Ptr<Engine::GameObject>> _activeChunks;
    // Spawn requests and flights whose shares have not reached UpdateCurrency yet.
    std::vector<Engine::Ptr<PendingShare>> _pendingShares;
};

} // namespace Vesk::CurrencyFlyIn
