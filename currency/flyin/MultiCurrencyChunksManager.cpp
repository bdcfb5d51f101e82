/*
 * Flies pooled chunks from a position to a target for gains and item icons, and drops them from
 * the target for losses. The header's templates split the amounts; flown shares and icons go
 * through LaunchAdditionChunk, losses through LaunchSubtractionChunk, with one callback that fills
 * in the chunk and one that books the result. When no chunk can be shown, the second callback runs
 * at once, so amounts and promises depend on neither pools nor target. The release callbacks hold
 * the manager by shared pointer, so a flight can still reach its pool set after OnDestroy.
 */
#include "currency/flyin/MultiCurrencyChunksManager.h"

#include <memory>

#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "core/globalmanager/AGame.h"
#include "currency/flyin/ChunkFlight.h"
#include "currency/flyin/ChunkSettingsReading.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/TypeName.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "utils/extensions/GraphicExtensionMethods.h"
#include "view/windows/WindowManager.h"

namespace Vesk::CurrencyFlyIn
{

using Core::GlobalManager::AGame;
using ExtensionMethods::GraphicExtensionMethods::SetAlpha;

namespace
{

// The target's point on the top UI layer when it sits on a canvas seen by a camera, so that a chunk flying over
// windows aims where the target shows; otherwise its world position. Asked at every step of the flight.
Engine::Vector3 TranslateToTopUI(const Engine::Transform& target)
{
    // A target that is no RectTransform gives a null rect and is aimed at by its world position,
    // as is one without a canvas camera or in a game without a WindowManager.
    auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(
        std::const_pointer_cast<Engine::Transform>(target.SharedAs<Engine::Transform>()));
    Engine::Ptr<Engine::Camera> camera;
    if (rect && Core::ExtensionMethods::TransformExtensions::TryGetCanvasCamera(rect, camera))
        if (const auto windows = AGame::Service<View::WindowManager>())
            return windows->TransformScreenPositionToTopUI(true, camera->WorldToScreenPoint(target.position()));
    return target.position();
}

} // namespace

MultiCurrencyChunksManager::~MultiCurrencyChunksManager() = default;

Engine::Ptr<Engine::Promise<>> MultiCurrencyChunksManager::AnimateItems(const Engine::Ptr<Engine::Transform>& target,
                                                                        const Engine::Ptr<Engine::Sprite>& itemSprite,
                                                                        Engine::Vector3 position, float delay)
{
    (void)delay;
    auto promise = Engine::MakeObject<Engine::Promise<>>();
    // Flown in unscaled time whatever UseUnscaledTime says. If no chunk can be shown, the callback
    // runs inside this call and the promise is already dispatched when it is returned. UpdateItems
    // goes first, so a listener on the promise finds the item already counted.
    LaunchIconChunk(target, itemSprite, position, 1, true,
                    [manager = SharedAs<MultiCurrencyChunksManager>(), promise, itemSprite] {
                        manager->UpdateItems(1, itemSprite);
                        promise->Dispatch();
                    });
    return promise;
}

void MultiCurrencyChunksManager::AnimateCustomChunk(const Engine::Ptr<Engine::Transform>& target,
                                                    const Engine::Ptr<Engine::Sprite>& itemSprite,
                                                    Engine::Vector3 position, int32_t chunkSize)
{
    // Landing has no effect here: chunkSize is only the number drawn on the icon, and neither
    // UpdateItems nor UpdateCurrency hears of it.
    LaunchIconChunk(target, itemSprite, position, chunkSize, UseUnscaledTime, [] {});
}

// ApplyShare picks this overload for int32_t alone. An override can run within AnimateCurrency
// itself, when the gain has no position or no routine can start, and also after OnDestroy, as
// running flights keep the manager alive.
void MultiCurrencyChunksManager::UpdateCurrency(int32_t chunkSize, const DefinitionPtr& currencyDefinition)
{
    (void)chunkSize;
    (void)currencyDefinition;
}

// Besides double, this receives shares of other number types, which ApplyShare converts to double
// first.
void MultiCurrencyChunksManager::UpdateCurrency(double chunkSize, const DefinitionPtr& currencyDefinition)
{
    (void)chunkSize;
    (void)currencyDefinition;
}

void MultiCurrencyChunksManager::UpdateItems(int32_t chunkSize, const Engine::Ptr<Engine::Sprite>& itemSprite)
{
    (void)chunkSize;
    (void)itemSprite;
}

// The game object must be alive, active and enabled; otherwise the routine is dropped unstarted,
// and AnimateCurrency answers false by applying the whole gain as a single share.
bool MultiCurrencyChunksManager::StartOnRoot(Engine::IEnumerator routine)
{
    const auto game = AGame::Instance();
    if (!Engine::IsAlive(game) || !game->isActiveAndEnabled())
        return false;
    return game->StartCoroutine(std::move(routine)) != nullptr;
}

void MultiCurrencyChunksManager::ResolveAfterFlightTime(const Engine::Ptr<DefinitionPromise>& promise,
                                                        const DefinitionPtr& definition)
{
    // On the root object rather than on the manager, so that hiding or destroying the manager cannot lose it.
    const auto resolve = [promise, definition] { promise->Dispatch(definition); };
    // Each condition that fails falls through to the direct resolve below, so the promise does not
    // stay open; it is then dispatched before AnimateCurrency returns it.
    if (AGame::HasInstance())
        if (const auto game = AGame::Instance(); game->isActiveAndEnabled())
            if (Core::ExtensionMethods::MonoBehaviourExtensions::InvokeAfterTime(game, resolve, TweenDuration))
                return;
    resolve();
}

void MultiCurrencyChunksManager::LaunchAdditionChunk(const Engine::Ptr<Engine::Transform>& target,
                                                     Engine::Vector3 position, float scaleFactor, float amplitudeFactor,
                                                     bool unscaledTime,
                                                     const std::function<void(CurrencyChunk&)>& dress,
                                                     std::function<void()> land)
{
    const auto pool = _poolSet.Addition();
    const auto rect = ChunkPoolSet::TakeRect(pool, ParentTransform);
    // A rect can be taken although the target is gone, so it is handed back before land runs. land
    // must run even then: AnimationGroup counts every chunk, and one missing landing would leave
    // its promise unresolved.
    if (!rect || !Engine::IsAlive(target))
    {
        // Not shown, but never lost.
        if (rect)
            _poolSet.Release(rect->gameObject(), pool);
        land();
        return;
    }
    const auto chunkObject = rect->gameObject();
    // The given position is in world space, but the rect is placed by its local position, so it is
    // converted to the parent's space.
    const Engine::Vector3 start =
        Engine::IsAlive(ParentTransform) ? ParentTransform->InverseTransformPoint(position) : position;
    // The range is symmetric around 0, so chunks bow to either side of the straight path. With the
    // default MaxParabolaAmplitude of 0.5, a currency chunk (factor 1) draws from -0.5 to 0.5 and
    // an icon (factor 0.5) from -0.25 to 0.25.
    const float amplitude =
        Engine::Random::Range(-amplitudeFactor * MaxParabolaAmplitude, amplitudeFactor * MaxParabolaAmplitude);
    // Position, rotation and scale are all set anew, since a reused chunk may still carry those of
    // its last flight.
    rect->SetLocalPosition(start);
    rect->SetLocalRotation(RandomStartRotation
                               ? Engine::Quaternion::Euler(Engine::Vector3(0.0f, 0.0f, StartRotation.RandomValue()))
                               : Engine::Quaternion::identity());
    // This is the base for both ends of the scale tween. An icon (factor 3) that draws 0.8 gets
    // 2.4; with FromScale 0.5 and ToScale 1 it starts at 1.2 and grows to 2.4.
    const float startScale = scaleFactor * (RandomStartScale ? StartScale.RandomValue() : 1.0f);
    rect->SetLocalScale(Engine::Vector3::one() * (startScale * FromScale));
    const auto chunk = chunkObject->GetComponent<CurrencyChunk>();
    if (chunk)
        dress(*chunk);
    // A pooled object without a CurrencyChunk still flies and lands, only undressed and with no
    // icon to fade.
    const Engine::Ptr<Engine::Graphic> icon = chunk ? chunk->icon : nullptr;
    auto sequence = ChunkFlight::FlyToTarget(rect, target, amplitude, TweenDuration, AdditionEase, TranslateToTopUI,
                                             icon, AlphaAnimDuration);
    sequence->SetUpdate(unscaledTime);
    // Scale and rotation are inserted at 0 with the same TweenDuration as the flight, so they run
    // beside it and do not put off the landing.
    if (AnimateScale)
    {
        auto scale = Engine::Tweens::DOScale(rect, startScale * ToScale, TweenDuration);
        ScaleEase.SetEase(*scale);
        sequence->Insert(0.0f, scale);
    }
    // The end angle is drawn between EndRotation.x and EndRotation.y; with both at their default
    // 0, a chunk with a random start rotation ends upright.
    if (AnimateRotation)
        sequence->Insert(
            0.0f,
            Engine::Tweens::DOLocalRotate(
                rect, Engine::Vector3(0.0f, 0.0f, Engine::Random::Range(EndRotation.x, EndRotation.y)), TweenDuration));
    // The icon is hidden before land runs, so it is out of view when the amount changes. The
    // release callback holds the manager, which keeps _poolSet alive until the flight is over.
    ChunkFlight::LandOnce(
        *sequence,
        [icon, land = std::move(land)] {
            if (icon)
                SetAlpha(icon, 0.0f);
            land();
        },
        [manager = SharedAs<MultiCurrencyChunksManager>(), chunkObject, pool] {
            manager->_poolSet.Release(chunkObject, pool);
        });
}

void MultiCurrencyChunksManager::LaunchIconChunk(const Engine::Ptr<Engine::Transform>& target,
                                                 const Engine::Ptr<Engine::Sprite>& itemSprite,
                                                 Engine::Vector3 position, int32_t shownAmount, bool unscaledTime,
                                                 std::function<void()> land)
{
    // An icon is three times the size of a currency chunk and its path bends half as far.
    LaunchAdditionChunk(
        target, position, 3.0f, 0.5f, unscaledTime,
        [itemSprite, shownAmount](CurrencyChunk& chunk) {
            chunk.SetSprite(itemSprite);
            chunk.SetAmount<int32_t>(shownAmount);
        },
        std::move(land));
}

void MultiCurrencyChunksManager::LaunchSubtractionChunk(const Engine::Ptr<Engine::Transform>& target,
                                                        const std::function<void(CurrencyChunk&)>& dress,
                                                        std::function<void()> done)
{
    const auto pool = _poolSet.Subtraction();
    const auto rect = ChunkPoolSet::TakeRect(pool, ParentTransform);
    if (!rect || !Engine::IsAlive(target))
    {
        if (rect)
            _poolSet.Release(rect->gameObject(), pool);
        done();
        return;
    }
    const auto chunkObject = rect->gameObject();
    // Set in world space, unlike an addition chunk, because the moves below are world-space
    // DOMoveY tweens. The target is read only at launch, so the drop does not follow one that
    // moves later.
    rect->SetPosition(target->position());
    const auto chunk = chunkObject->GetComponent<CurrencyChunk>();
    Engine::Ptr<Engine::Graphic> icon;
    Engine::Ptr<Engine::Graphic> label;
    if (chunk)
    {
        dress(*chunk);
        icon = chunk->icon;
        label = chunk->valueText;
    }
    const float targetY = target->position().y;
    // With the defaults and a target at y 10, the chunk reaches 8 after 0.3 s, rests until 0.8 s,
    // falls to 3 by 1.1 s while fading, and is held 0.2 s more.
    const float fallStart = SubtractionAppearTime + SubtractionStopTime;
    auto sequence = Engine::Tweens::NewSequence();
    auto appear = Engine::Tweens::DOMoveY(rect, targetY + SubtractionStopDistance, SubtractionAppearTime);
    appear->SetEase(Engine::Ease::OutQuad);
    sequence->Insert(0.0f, appear);
    auto fall = Engine::Tweens::DOMoveY(rect, targetY + SubtractionStopDistance + FallDistance, FallDuration);
    fall->SetEase(Engine::Ease::InQuad);
    sequence->Insert(fallStart, fall);
    for (const auto& graphic : {label, icon})
        if (graphic)
        {
            // An earlier drop may have faded this graphic to 0, and a reused chunk would stay
            // invisible without the reset.
            SetAlpha(graphic, 1.0f);
            sequence->Insert(fallStart, Engine::Tweens::DOFade(graphic, 0.0f, FallDuration));
        }
    sequence->AppendInterval(0.2f);
    sequence->SetUpdate(UseUnscaledTime);
    sequence->SetTarget(chunkObject);
    // The chunk is handed back before done resolves the promise, so a listener that starts another
    // drop finds this one finished.
    sequence->OnKill([manager = SharedAs<MultiCurrencyChunksManager>(), chunkObject, pool, done = std::move(done)] {
        manager->_poolSet.Release(chunkObject, pool);
        done();
    });
}

void MultiCurrencyChunksManager::OnShow()
{
    AViewBehaviour::OnShow();
    // This comes before Prepare, which is given ParentTransform too. The fallback is stored, so
    // later shows keep it while it is alive.
    if (!Engine::IsAlive(ParentTransform))
        ParentTransform = transform();
    // typeid(*this) yields the runtime class, so a subclass is passed to the pool set under its
    // own name.
    _poolSet.Prepare({CreateGlobalPoolIfMissing, AdditionPoolUniqueID, AdditionChunkTemplate, AdditionPoolSize,
                      SubtractionPoolUniqueID, SubtractionChunkTemplate, SubtractionPoolSize, ParentTransform},
                     Engine::TypeName(typeid(*this)));
}

void MultiCurrencyChunksManager::OnDestroy()
{
    AViewBehaviour::OnDestroy();
    // Chunks still in flight call Release on this same _poolSet later, when the pools are already
    // gone.
    _poolSet.DestroyPools(AdditionPoolUniqueID, SubtractionPoolUniqueID);
}

void MultiCurrencyChunksManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    ReadSharedChunkSettings(*this, fields, context);
    context.Read(fields, "UseUnscaledTime", UseUnscaledTime);
    context.Read(fields, "AdditionPoolSize", AdditionPoolSize);
    context.Read(fields, "SubtractionPoolSize", SubtractionPoolSize);
    context.ReadObject(fields, "ScaleEase",
                       [this, &context](const Engine::Json& object) { ScaleEase.ReadFields(object, context); });
    context.Read(fields, "RandomStartRotation", RandomStartRotation);
    context.ReadObject(fields, "StartRotation",
                       [this, &context](const Engine::Json& object) { StartRotation.ReadFields(object, context); });
    context.Read(fields, "AnimateRotation", AnimateRotation);
    context.Read(fields, "EndRotation", EndRotation);
    context.Read(fields, "RandomStartScale", RandomStartScale);
    context.ReadObject(fields, "StartScale",
                       [this, &context](const Engine::Json& object) { StartScale.ReadFields(object, context); });
    context.Read(fields, "AnimateScaleWithCurve", AnimateScaleWithCurve);
    context.Read(fields, "SubtractionAppearTime", SubtractionAppearTime);
    context.Read(fields, "SubtractionStopDistance", SubtractionStopDistance);
    context.Read(fields, "SubtractionStopTime", SubtractionStopTime);
}

} // namespace Vesk::CurrencyFlyIn
