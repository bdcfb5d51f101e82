/*
 * Turns a currency change into flying chunks and makes sure the amount still reaches
 * UpdateCurrency when the animation is cut short. A gain becomes a SpawnRequest whose plan a
 * coroutine empties chunk by chunk; each chunk shown carries its share on in a Flight, until
 * landing hands it to UpdateCurrency. Requests and flights wait in _pendingShares, and their
 * `done` flag keeps a share from being added twice. A loss skips that list, because it is reported
 * before its chunk falls. OnShow has to prepare the pools first: without a chunk to show, the
 * amounts are added with no animation.
 */
#include "currency/flyin/CurrencyChunksManager.h"

#include <algorithm>

#include "currency/flyin/ChunkFlight.h"
#include "currency/flyin/ChunkPlans.h"
#include "currency/flyin/ChunkSettingsReading.h"
#include "currency/flyin/CurrencyChunk.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/TypeName.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"
#include "utils/extensions/GraphicExtensionMethods.h"

namespace Vesk::CurrencyFlyIn
{

using ExtensionMethods::GraphicExtensionMethods::SetAlpha;

struct CurrencyChunksManager::PendingShare
{
    virtual ~PendingShare() = default;
    // Adds what has not been added yet and ends the share.
    virtual void Settle(CurrencyChunksManager& manager) = 0;
    // A chunk on its way (else chunks still to spawn).
    virtual bool InFlight() const = 0;
    // Set before UpdateCurrency is called, so that an override which settles the shares again
    // finds this one ended.
    bool done = false;
};

template <class T> struct CurrencyChunksManager::SpawnRequest final : PendingShare
{
    SpawnRequest(PocketChunkPlan<T> chunks, Engine::Vector3 from, DefinitionPtr currency)
        : plan(chunks), fromPosition(from), definition(std::move(currency))
    {
    }

    // Takes what the plan has not handed out yet; chunks already spawned are not part of it, as
    // their own Flight holds their share. With 100 cut into ten equal chunks and three spawned, 70
    // is added here. The rest is read before the plan is replaced, and UpdateCurrency comes last,
    // when the request is already closed.
    void Settle(CurrencyChunksManager& manager) override
    {
        done = true;
        const T rest = plan.Rest();
        plan = PocketChunkPlan<T>();
        if (routine)
            manager.StopCoroutine(routine);
        routine.reset();
        if (rest > T{})
            manager.UpdateCurrency(rest);
    }
    bool InFlight() const override { return false; }

    PocketChunkPlan<T> plan;
    Engine::Vector3 fromPosition;
    DefinitionPtr definition;
    Engine::Ptr<Engine::Coroutine> routine;
};

template <class T> struct CurrencyChunksManager::Flight final : PendingShare
{
    explicit Flight(T chunkSize) : share(chunkSize) {}

    // The tween is left running: the chunk flies on, and Land sees `done` and adds nothing.
    void Settle(CurrencyChunksManager& manager) override
    {
        done = true;
        manager.UpdateCurrency(share);
    }
    bool InFlight() const override { return true; }

    T share;
};

CurrencyChunksManager::~CurrencyChunksManager() = default;

void CurrencyChunksManager::OnCurrencyChanged(int32_t currentValue, int32_t delta,
                                              std::optional<Engine::Vector3> fromPosition,
                                              const DefinitionPtr& definition)
{
    (void)currentValue;
    HandleChange<int32_t>(delta, fromPosition, definition);
}

void CurrencyChunksManager::OnCurrencyChanged(double currentValue, double delta,
                                              std::optional<Engine::Vector3> fromPosition,
                                              const DefinitionPtr& definition)
{
    (void)currentValue;
    HandleChange<double>(delta, fromPosition, definition);
}

template <class T>
void CurrencyChunksManager::HandleChange(T delta, std::optional<Engine::Vector3> fromPosition,
                                         const DefinitionPtr& definition)
{
    // Written as a negation so that zero, and NaN for a fractional pocket, take this branch too
    // and never reach the chunk plan.
    if (!(delta > T{}))
    {
        SpawnSubtractionChunk<T>(delta, definition);
        return;
    }
    if (!fromPosition)
    {
        UpdateCurrency(delta);
        return;
    }
    auto request =
        Engine::MakeObject<SpawnRequest<T>>(PocketChunkPlan<T>(delta, DesiredChunkCount), *fromPosition, definition);
    // Listed before the routine starts, since a gain of one chunk ends and calls Forget inside
    // StartCoroutine; listed afterwards, the finished request would stay in the list.
    _pendingShares.push_back(request);
    // The first chunk spawns inside this call; an inactive manager cannot run the routine, so its change is added
    // at once.
    if (gameObject()->activeInHierarchy() && enabled())
        request->routine = StartCoroutine(SpawnAdditionChunks<T>(SharedAs<CurrencyChunksManager>(), request));
    // `done` is tested along with the routine because a request that finished inside
    // StartCoroutine has nothing left to add.
    if (!request->routine && !request->done && request->plan.HasNext())
    {
        request->Settle(*this);
        Forget(request.get());
    }
}

// Spawns one chunk per round and waits between rounds. `done` is tested again after each wait, so
// a request settled meanwhile spawns nothing more.
template <class T>
Engine::IEnumerator CurrencyChunksManager::SpawnAdditionChunks(Engine::Weak<CurrencyChunksManager> manager,
                                                               Engine::Ptr<SpawnRequest<T>> request)
{
    T chunkSize{};
    while (!request->done && request->plan.Next(chunkSize))
    {
        const auto owner = manager.lock();
        if (!owner)
            co_return;
        owner->SpawnAdditionChunk<T>(chunkSize, request->fromPosition, request->definition);
        // Leaves before the wait, so the request closes with its last chunk: ten chunks at 0.08 s
        // need nine waits, about 0.72 s.
        if (!request->plan.HasNext())
            break;
        // Read again each round, so a changed interval takes effect within a running gain.
        const float interval = owner->TimeIntervalBetweenChunks;
        co_yield Engine::WaitForSeconds(interval);
    }
    request->done = true;
    request->routine.reset();
    if (const auto owner = manager.lock())
        owner->Forget(request.get());
}

// Takes over a share that the plan has already given out, so each path must either call
// UpdateCurrency or register a Flight; otherwise the amount would be lost.
template <class T>
void CurrencyChunksManager::SpawnAdditionChunk(T chunkSize, Engine::Vector3 fromPosition,
                                               const DefinitionPtr& definition)
{
    const auto pool = _poolSet.Addition();
    const auto rect = ChunkPoolSet::TakeRect(pool, ParentTransform);
    if (!rect || !Engine::IsAlive(TweenTarget))
    {
        // Not shown, but never lost.
        if (rect)
            _poolSet.Release(rect->gameObject(), pool);
        UpdateCurrency(chunkSize);
        return;
    }
    const auto chunkObject = rect->gameObject();
    // The start point comes in world space, but the chunk is placed in its parent's local space.
    const Engine::Vector3 start =
        Engine::IsAlive(ParentTransform) ? ParentTransform->InverseTransformPoint(fromPosition) : fromPosition;
    // The sign is random as well, so arcs bend to either side: a maximum of 0.5 gives values from
    // -0.5 to 0.5.
    const float amplitude = Engine::Random::Range(-MaxParabolaAmplitude, MaxParabolaAmplitude);
    rect->SetLocalPosition(start);
    if (const auto chunk = chunkObject->GetComponent<CurrencyChunk>())
    {
        if (definition)
            chunk->SetCurrency(definition);
        chunk->SetAmount<T>(chunkSize);
    }
    const auto image = chunkObject->GetComponentInChildren<Engine::Image>();
    // Set even without scale animation, since a reused chunk can still have the scale its last
    // flight ended with.
    rect->SetLocalScale(Engine::Vector3::one() * FromScale);
    auto sequence = ChunkFlight::FlyToTarget(rect, TweenTarget, amplitude, TweenDuration, AdditionEase, nullptr, image,
                                             AlphaAnimDuration);
    if (AnimateScale)
    {
        auto scale = Engine::Tweens::DOScale(rect, ToScale, TweenDuration);
        AdditionEase.SetEase(*scale);
        // Inserted at time 0 to run alongside the flight; appended, it would start only after the
        // chunk had arrived.
        sequence->Insert(0.0f, scale);
    }
    // From here the share counts as in flight: OnDisable leaves it to land, while OnDestroy adds
    // it at once.
    auto flight = Engine::MakeObject<Flight<T>>(chunkSize);
    _pendingShares.push_back(flight);
    _activeChunks.push_back(chunkObject);
    // The callbacks can outlive the manager, so they hold it weakly and look it up when they run.
    const Engine::Weak<CurrencyChunksManager> weakSelf = SharedAs<CurrencyChunksManager>();
    // The first callback hides the image and adds the share; the second gives up the object, to
    // the pool it was taken from or, with the manager gone, by destroying it.
    ChunkFlight::LandOnce(
        *sequence,
        [weakSelf, flight, image] {
            if (image)
                SetAlpha(image, 0.0f);
            if (const auto owner = weakSelf.lock())
                owner->Land<T>(flight);
        },
        [weakSelf, chunkObject, pool] {
            const auto owner = weakSelf.lock();
            if (owner)
            {
                owner->ForgetChunk(chunkObject);
                owner->_poolSet.Release(chunkObject, pool);
            }
            else if (Engine::IsAlive(chunkObject))
                Engine::Destroy(chunkObject);
        });
}

// Closes and forgets the flight before reporting it, so that a SettlePendingShares call made from
// within UpdateCurrency cannot add the same share again.
template <class T> void CurrencyChunksManager::Land(const Engine::Ptr<Flight<T>>& flight)
{
    if (flight->done)
        return;
    flight->done = true;
    Forget(flight.get());
    UpdateCurrency(flight->share);
}

// Nothing is put into _pendingShares, because the loss is reported in full up front; the returns
// below drop only the animation.
template <class T> void CurrencyChunksManager::SpawnSubtractionChunk(T delta, const DefinitionPtr& definition)
{
    // The display drops before the animation, shown or not.
    UpdateCurrency(delta);
    const auto pool = _poolSet.Subtraction();
    const auto rect = ChunkPoolSet::TakeRect(pool, ParentTransform);
    if (!rect)
        return;
    const auto chunkObject = rect->gameObject();
    if (!Engine::IsAlive(TweenTarget))
    {
        _poolSet.Release(chunkObject, pool);
        return;
    }
    rect->SetPosition(TweenTarget->position());
    const auto chunk = chunkObject->GetComponent<CurrencyChunk>();
    Engine::Ptr<Engine::Graphic> icon;
    Engine::Ptr<Engine::Graphic> label;
    if (chunk)
    {
        if (definition)
            chunk->SetCurrency(definition);
        chunk->SetAmount<T>(delta);
        icon = chunk->icon;
        label = chunk->valueText;
    }
    auto sequence = Engine::Tweens::NewSequence();
    // FallDistance is added to the world height, so the negative default moves the chunk down:
    // from y = 250 to 150.
    auto fall = Engine::Tweens::DOMoveY(rect, rect->position().y + FallDistance, FallDuration);
    AdditionEase.SetEase(*fall);
    sequence->Append(fall);
    for (const auto& graphic : {icon, label})
        if (graphic)
        {
            // A reused chunk was faded to 0 by its last fall and would stay invisible without
            // this.
            SetAlpha(graphic, 1.0f);
            // The fade fills the second half of the fall: with a duration of 1 s it runs from 0.5
            // s to 1 s, and the interval below stretches the sequence to 1.25 s.
            sequence->Insert(FallDuration / 2.0f, Engine::Tweens::DOFade(graphic, 0.0f, FallDuration / 2.0f));
        }
    sequence->AppendInterval(0.25f);
    sequence->SetTarget(chunkObject);
    _activeChunks.push_back(chunkObject);
    const Engine::Weak<CurrencyChunksManager> weakSelf = SharedAs<CurrencyChunksManager>();
    // Tied to the kill and not to completion, so a sequence stopped early gives its chunk back
    // too.
    sequence->OnKill([weakSelf, chunkObject, pool] {
        if (const auto owner = weakSelf.lock())
        {
            owner->ForgetChunk(chunkObject);
            owner->_poolSet.Release(chunkObject, pool);
        }
        else if (Engine::IsAlive(chunkObject))
            Engine::Destroy(chunkObject);
    });
}

void CurrencyChunksManager::SettlePendingShares(bool inFlight)
{
    // Works on a copy, because Forget, and any UpdateCurrency override that starts or settles
    // changes, alters the list during the loop. For the same reason `done` is tested for each
    // share.
    const std::vector<Engine::Ptr<PendingShare>> pending = _pendingShares;
    for (const auto& share : pending)
    {
        if (share->done || (share->InFlight() && !inFlight))
            continue;
        share->Settle(*this);
        Forget(share.get());
    }
}

void CurrencyChunksManager::Forget(const PendingShare* share)
{
    std::erase_if(_pendingShares, [share](const Engine::Ptr<PendingShare>& held) { return held.get() == share; });
}

void CurrencyChunksManager::ForgetChunk(const Engine::Ptr<Engine::GameObject>& chunk)
{
    std::erase(_activeChunks, chunk);
}

void CurrencyChunksManager::OnShow()
{
    AViewBehaviour::OnShow();
    // The fallback is stored, so later spawns use the same parent as the pools.
    if (!Engine::IsAlive(ParentTransform))
        ParentTransform = transform();
    _poolSet.Prepare({CreateGlobalPoolIfMissing, AdditionPoolUniqueID, AdditionChunkTemplate, PoolSize,
                      SubtractionPoolUniqueID, SubtractionChunkTemplate, PoolSize, ParentTransform},
                     Engine::TypeName(typeid(*this)));
}

void CurrencyChunksManager::OnDisable()
{
    AViewBehaviour::OnDisable();
    // Flights are left out, since their tweens do not run on this manager's coroutine and can
    // still land.
    SettlePendingShares(false);
}

void CurrencyChunksManager::OnDestroy()
{
    AViewBehaviour::OnDestroy();
    // Shares are settled before the pools and chunks go. Once the pools are forgotten, Release
    // destroys a chunk instead of recycling it.
    SettlePendingShares(true);
    _poolSet.DestroyPools(AdditionPoolUniqueID, SubtractionPoolUniqueID);
    // Moved out first, since destroying a chunk may end its tween, whose callback erases from
    // _activeChunks.
    const std::vector<Engine::Ptr<Engine::GameObject>> chunks = std::move(_activeChunks);
    _activeChunks.clear();
    for (const auto& chunk : chunks)
        if (Engine::IsAlive(chunk))
            Engine::Destroy(chunk);
}

void CurrencyChunksManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    ReadSharedChunkSettings(*this, fields, context);
    context.Read(fields, "PoolSize", PoolSize);
}

} // namespace Vesk::CurrencyFlyIn
