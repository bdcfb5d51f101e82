#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "currency/flyin/ChunkPlans.h"
#include "currency/flyin/ChunkPoolSet.h"
#include "currency/flyin/CurrencyChunk.h"
#include "currency/model/ABaseCurrencyDefinition.h"
#include "data/values/MinMaxPair.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Coroutine.h"
#include "platform/signals/Promise.h"
#include "ui/tweens/EaseBundle.h"
#include "utils/arithmetic/Operator.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::CurrencyFlyIn
{

/// Flies gains of any currency to a target given with each call and drops losses away from it, and tells through a
/// promise when a currency's chunks have all landed (after the last share was added). Bound to no pocket: callers hand
/// it each change. Its routines run on the game's root object, so hiding or destroying the manager does not stop them.
/// Every promise it answers is resolved in the end, and every share reaches `UpdateCurrency`, also when a chunk cannot
/// be shown (no pools, a pooled object that is no UI rect, no target).
class MultiCurrencyChunksManager : public View::AViewBehaviour
{
public:
    using DefinitionPtr = Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>;
    /// Resolved with the currency when its chunks have landed.
    using DefinitionPromise = Engine::Promise<DefinitionPtr>;

    /// The chunks of one currency request still to land, and the promise resolved by the last of them.
    class AnimationGroup : public Engine::Object
    {
    public:
        explicit AnimationGroup(DefinitionPtr definition, int32_t remainingChunks = 0)
            : CurrencyDefinition(std::move(definition)), RemainingChunks(remainingChunks),
              _completionPromise(Engine::MakeObject<DefinitionPromise>())
        {
        }

        DefinitionPtr CurrencyDefinition;
        int32_t RemainingChunks = 0;
        const Engine::Ptr<DefinitionPromise>& CompletionPromise() const { return _completionPromise; }

        /// One chunk landed; the last one resolves the promise.
        template <class T> void OnChunkCompleted(T chunkSize)
        {
            (void)chunkSize;
            if (RemainingChunks-- == 1)
                _completionPromise->Dispatch(CurrencyDefinition);
        }

    private:
        Engine::Ptr<DefinitionPromise> _completionPromise;
    };

    ~MultiCurrencyChunksManager() override;

    /// Parent of the chunks; the manager's own transform when unset at show.
    Engine::Ptr<Engine::Transform> ParentTransform;
    /// Routines and chunk flights in real time (else game time).
    bool UseUnscaledTime = true;
    bool CreateGlobalPoolIfMissing = true;
    std::string AdditionPoolUniqueID;
    Engine::Ptr<Engine::Prefab> AdditionChunkTemplate;
    std::string SubtractionPoolUniqueID;
    Engine::Ptr<Engine::Prefab> SubtractionChunkTemplate;
    int32_t AdditionPoolSize = 15;
    int32_t SubtractionPoolSize = 5;
    int32_t DesiredChunkCount = 10;
    float TimeIntervalBetweenChunks = 0.08f;
    float TweenDuration = 0.75f;
    float MaxParabolaAmplitude = 0.5f;
    float AlphaAnimDuration = 0.5f;
    bool AnimateScale = false;
    float FromScale = 1.0f;
    float ToScale = 1.0f;
    Tweens::EaseBundle AdditionEase{Engine::Ease::InBack};
    Tweens::EaseBundle ScaleEase{Engine::Ease::InOutSine};
    bool RandomStartRotation = false;
    /// Degrees.
    DataStructures::MinMax::MinMaxPair StartRotation{-180.0f, 180.0f};
    bool AnimateRotation = false;
    /// Degrees.
    Engine::Vector2 EndRotation{0.0f, 0.0f};
    bool RandomStartScale = false;
    DataStructures::MinMax::MinMaxPair StartScale{0.8f, 1.2f};
    /// Kept with the authored data; nothing reads them.
    bool AnimateScaleWithCurve = false;
    float FallDistance = -5.0f;
    float FallDuration = 0.3f;
    float SubtractionAppearTime = 0.3f;
    float SubtractionStopDistance = -2.0f;
    float SubtractionStopTime = 0.5f;

    /// A loss (or 0) drops one chunk from the target; a gain from `position` flies in chunks after `delay` seconds;
    /// a gain without position is added at once and its promise resolved `TweenDuration` seconds of game time later.
    template <class T>
    Engine::Ptr<DefinitionPromise> AnimateCurrency(T diff, const Engine::Ptr<Engine::Transform>& target,
                                                   const DefinitionPtr& currencyDefinition,
                                                   std::optional<Engine::Vector3> position, float delay)
    {
        using Op = Utils::NumericUtils::Operator<>;
        if (!(Op::CompareTo<T>(diff, Op::Zero<T>()) > 0))
        {
            auto promise = Engine::MakeObject<DefinitionPromise>();
            SpawnSubtractionChunk<T>(diff, target, currencyDefinition, promise);
            return promise;
        }
        if (position)
        {
            auto group = Engine::MakeObject<AnimationGroup>(currencyDefinition);
            if (!StartOnRoot(ShowAdditionChunks<T>(SharedAs<MultiCurrencyChunksManager>(), diff, target, *position,
                                                   group, delay)))
            {
                // Nothing to run the routine on: the whole gain lands at once.
                group->RemainingChunks = 1;
                ApplyShare<T>(diff, currencyDefinition);
                group->OnChunkCompleted<T>(diff);
            }
            return group->CompletionPromise();
        }
        ApplyShare<T>(diff, currencyDefinition);
        auto promise = Engine::MakeObject<DefinitionPromise>();
        ResolveAfterFlightTime(promise, currencyDefinition);
        return promise;
    }

    /// A loss (or 0) drops one chunk and answers its promise; a gain answers none and shows nothing.
    template <class T>
    Engine::Ptr<DefinitionPromise> AnimateCurrencySpend(T diff, const Engine::Ptr<Engine::Transform>& target,
                                                        const DefinitionPtr& currencyDefinition)
    {
        using Op = Utils::NumericUtils::Operator<>;
        if (Op::CompareTo<T>(diff, Op::Zero<T>()) > 0)
            return nullptr;
        auto promise = Engine::MakeObject<DefinitionPromise>();
        SpawnSubtractionChunk<T>(diff, target, currencyDefinition, promise);
        return promise;
    }

    /// One item icon from `position`, starting at once (`delay` is not applied); the promise is resolved when it
    /// lands.
    Engine::Ptr<Engine::Promise<>> AnimateItems(const Engine::Ptr<Engine::Transform>& target,
                                                const Engine::Ptr<Engine::Sprite>& itemSprite, Engine::Vector3 position,
                                                float delay);
    /// One icon showing `chunkSize`.
    void AnimateCustomChunk(const Engine::Ptr<Engine::Transform>& target, const Engine::Ptr<Engine::Sprite>& itemSprite,
                            Engine::Vector3 position, int32_t chunkSize);
    /// One icon showing `chunkSize`; on landing `onCompleteCallback(param, chunkSize)` when given.
    template <class T>
    void AnimateCustomChunk(const Engine::Ptr<Engine::Transform>& target, const Engine::Ptr<Engine::Sprite>& itemSprite,
                            Engine::Vector3 position, std::function<void(T, int32_t)> onCompleteCallback, T param,
                            int32_t chunkSize)
    {
        LaunchIconChunk(target, itemSprite, position, chunkSize, UseUnscaledTime,
                        [onCompleteCallback = std::move(onCompleteCallback), param, chunkSize] {
                            if (onCompleteCallback)
                                onCompleteCallback(param, chunkSize);
                        });
    }

    /// Whether the manager found its pools (it has been shown with a pool service).
    bool HasPools() const { return _poolSet.HasPools(); }

    /// Reads the authored settings, each under its own name ("UseUnscaledTime", "StartRotation", ...); templates
    /// are references.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// A landed share of a whole-number currency; nothing here.
    virtual void UpdateCurrency(int32_t chunkSize, const DefinitionPtr& currencyDefinition);
    /// A landed share of a fractional currency; nothing here.
    virtual void UpdateCurrency(double chunkSize, const DefinitionPtr& currencyDefinition);
    /// A landed item icon; nothing here.
    virtual void UpdateItems(int32_t chunkSize, const Engine::Ptr<Engine::Sprite>& itemSprite);

    /// Finds or makes the pools.
    void OnShow() override;
    /// Destroys the pools; routines and flights go on (their shares still land, their chunks are destroyed).
    void OnDestroy() override;

private:
    template <class T> void ApplyShare(T chunkSize, const DefinitionPtr& currencyDefinition)
    {
        if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, double>)
            UpdateCurrency(chunkSize, currencyDefinition);
        else
            UpdateCurrency(static_cast<double>(chunkSize), currencyDefinition);
    }

    template <class T>
    static Engine::IEnumerator ShowAdditionChunks(Engine::Ptr<MultiCurrencyChunksManager> manager, T diff,
                                                  Engine::Ptr<Engine::Transform> target, Engine::Vector3 position,
                                                  Engine::Ptr<AnimationGroup> group, float delay)
    {
        GroupChunkPlan<T> plan(diff, manager->DesiredChunkCount);
        group->RemainingChunks = plan.Count();
        if (delay > 0.0f)
        {
            if (manager->UseUnscaledTime)
                co_yield Engine::WaitForSecondsRealtime(delay);
            else
                co_yield Engine::WaitForSeconds(delay);
        }
        T chunkSize{};
        while (plan.Next(chunkSize))
        {
            manager->SpawnAdditionChunk<T>(chunkSize, target, position, group);
            const float interval = manager->TimeIntervalBetweenChunks;
            if (manager->UseUnscaledTime)
                co_yield Engine::WaitForSecondsRealtime(interval);
            else
                co_yield Engine::WaitForSeconds(interval);
        }
    }

    template <class T>
    void SpawnAdditionChunk(T chunkSize, const Engine::Ptr<Engine::Transform>& target, Engine::Vector3 position,
                            const Engine::Ptr<AnimationGroup>& group)
    {
        const DefinitionPtr definition = group->CurrencyDefinition;
        LaunchAdditionChunk(
            target, position, 1.0f, 1.0f, UseUnscaledTime,
            [definition, chunkSize](CurrencyChunk& chunk) { DressCurrencyChunk<T>(chunk, definition, chunkSize); },
            [manager = SharedAs<MultiCurrencyChunksManager>(), group, definition, chunkSize] {
                // The share first: whoever learns that the chunks landed sees the whole amount shown.
                manager->ApplyShare<T>(chunkSize, definition);
                group->OnChunkCompleted<T>(chunkSize);
            });
    }

    template <class T>
    void SpawnSubtractionChunk(T amount, const Engine::Ptr<Engine::Transform>& target, const DefinitionPtr& definition,
                               const Engine::Ptr<DefinitionPromise>& promise)
    {
        LaunchSubtractionChunk(
            target, [definition, amount](CurrencyChunk& chunk) { DressCurrencyChunk<T>(chunk, definition, amount); },
            [promise, definition] { promise->Dispatch(definition); });
    }

    template <class T> static void DressCurrencyChunk(CurrencyChunk& chunk, const DefinitionPtr& definition, T amount)
    {
        if (definition)
            chunk.SetCurrency(definition);
        chunk.SetAmount<T>(amount);
    }

    // Runs the routine on the game's root object; false when it cannot.
    static bool StartOnRoot(Engine::IEnumerator routine);
    void ResolveAfterFlightTime(const Engine::Ptr<DefinitionPromise>& promise, const DefinitionPtr& definition);
    // One addition chunk from `position` to `target`; `land` runs once when it lands, or at once when the chunk
    // cannot be shown.
    void LaunchAdditionChunk(const Engine::Ptr<Engine::Transform>& target, Engine::Vector3 position, float scaleFactor,
                             float amplitudeFactor, bool unscaledTime, const std::function<void(CurrencyChunk&)>& dress,
                             std::function<void()> land);
    void LaunchIconChunk(const Engine::Ptr<Engine::Transform>& target, const Engine::Ptr<Engine::Sprite>& itemSprite,
                         Engine::Vector3 position, int32_t shownAmount, bool unscaledTime, std::function<void()> land);
    // One chunk dropping from `target`; `done` runs once after it went back, or at once when it cannot be shown.
    void LaunchSubtractionChunk(const Engine::Ptr<Engine::Transform>& target,
                                const std::function<void(CurrencyChunk&)>& dress, std::function<void()> done);

    ChunkPoolSet _poolSet;
};

} // namespace Vesk::CurrencyFlyIn
