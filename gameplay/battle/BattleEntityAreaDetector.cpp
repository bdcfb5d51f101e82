/*
 * Connects physics contacts with battle entities. The detector filters contacts by trigger flag
 * and layer, finds the entity behind the collider and signals its entry or exit. One listener
 * terminates entities of chosen teams; another lets them fall to a resting height, switches them
 * on, and undoes that when they leave. The static area operations query the overlaps themselves
 * and need no detector object.
 */
#include "gameplay/battle/BattleEntityAreaDetector.h"

#include <algorithm>
#include <deque>

#include "gameplay/battle/Attacks.h"
#include "gameplay/battle/MovementController.h"
#include "gameplay/units/AUnitController.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/FrameWaits.h"

namespace Cogfront
{
namespace
{

// Searches upward from the collider first, then from its attached body, which may sit on another
// object. `found` is overwritten in either case and is null on failure.
template <class T> bool FindOnColliderOrBody(const Engine::Collider2D& collider, Engine::Ptr<T>& found)
{
    found = collider.GetComponentInParent<T>();
    if (!found)
        if (const Engine::Ptr<Engine::Rigidbody2D> body = collider.attachedRigidbody())
            found = body->GetComponentInParent<T>();
    return found != nullptr;
}

// Overlap results reused across calls, so a battle frame allocates nothing; one list per nesting level, as a hit
// may set off another area.
class AreaOverlapScratch
{
public:
    AreaOverlapScratch()
    {
        // Adds a list only when this nesting level is reached for the first time. The outermost
        // call uses list 0; an area set off during its loop has depth 1 and uses list 1, so the
        // outer loop's results stay intact.
        if (Depth() == Lists().size())
            Lists().emplace_back();
        _list = &Lists()[Depth()];
        ++Depth();
    }
    ~AreaOverlapScratch()
    {
        // Clearing releases the collider pointers but keeps the vector's capacity for the next
        // call.
        _list->clear();
        --Depth();
    }
    // A copy would lower the depth a second time on destruction.
    AreaOverlapScratch(const AreaOverlapScratch&) = delete;
    AreaOverlapScratch& operator=(const AreaOverlapScratch&) = delete;

    std::vector<Engine::Ptr<Engine::Collider2D>>& Overlapping(const Engine::Collider2D& area)
    {
        _list->clear();
        Engine::Physics2D::OverlapCollider(area, Engine::ContactFilter2D::NoFilter(), *_list);
        return *_list;
    }

private:
    // A deque, because adding a list at its end leaves references to the existing ones valid;
    // outer scopes still hold theirs. The lists and the depth are shared by all calls without a
    // lock, so area operations belong on one thread.
    static std::deque<std::vector<Engine::Ptr<Engine::Collider2D>>>& Lists()
    {
        static std::deque<std::vector<Engine::Ptr<Engine::Collider2D>>> lists;
        return lists;
    }
    static size_t& Depth()
    {
        static size_t depth = 0;
        return depth;
    }

    std::vector<Engine::Ptr<Engine::Collider2D>>* _list = nullptr;
};

} // namespace

bool BattleEntityAreaDetector::TryGetBattleBehaviourFromCollider(const Engine::Collider2D& collider,
                                                                 Engine::Ptr<IBattleEntity>& entity)
{
    return FindOnColliderOrBody(collider, entity);
}

bool BattleEntityAreaDetector::TryGetUnitFromCollider(const Engine::Collider2D& collider,
                                                      Engine::Ptr<AUnitController>& unit)
{
    return FindOnColliderOrBody(collider, unit);
}

bool BattleEntityAreaDetector::TryGetTargetFromCollider(const Engine::Collider2D& collider,
                                                        Engine::Ptr<ITargetable>& target)
{
    return FindOnColliderOrBody(collider, target);
}

bool BattleEntityAreaDetector::TryGetUnitFromEntity(IBattleEntity* entity, AUnitController*& unit)
{
    // Looks at the entity itself, not at its parents. A null entity gives a null unit and false.
    unit = dynamic_cast<AUnitController*>(entity);
    return unit != nullptr;
}

void BattleEntityAreaDetector::DealAOEDamage(Engine::Object* source, const Engine::Collider2D& area, float damage,
                                             int32_t casterTeam,
                                             const std::vector<Engine::Ptr<AHitModifier>>* hitModifiers)
{
    // Must live as long as the loop, which walks the list this object borrows.
    AreaOverlapScratch scratch;
    for (const Engine::Ptr<Engine::Collider2D>& collider : scratch.Overlapping(area))
    {
        Engine::Ptr<ITargetable> target;
        if (!collider || !TryGetTargetFromCollider(*collider, target) || target->Team() == casterTeam)
            continue;
        // Built anew for each collider, so a modifier's change to the damage stays within one hit:
        // if 10 is halved to 5 here, the next collider starts from 10 again.
        AttackInfo attack(source, damage);
        if (hitModifiers != nullptr)
            for (const Engine::Ptr<AHitModifier>& modifier : *hitModifiers)
                if (modifier)
                    modifier->ModifyHit(*target, attack);
        // Reads the damage back from the attack, since the modifiers may have changed it.
        target->TakeDamage(attack.Damage);
    }
}

void BattleEntityAreaDetector::KnockbackAOE(const Engine::Transform& sourcePoint, const Engine::Collider2D& area,
                                            float knockbackForce, Engine::Vector2 knockbackDirection,
                                            int32_t casterTeam)
{
    AreaOverlapScratch scratch;
    const float sourceY = sourcePoint.position().y;
    for (const Engine::Ptr<Engine::Collider2D>& collider : scratch.Overlapping(area))
    {
        Engine::Ptr<AUnitController> unit;
        if (!collider || !TryGetUnitFromCollider(*collider, unit) || unit->Team() == casterTeam)
            continue;
        const Engine::Ptr<Cogfront::MovementController>& movement = unit->MovementController();
        if (!Engine::IsAlive(movement) || !Engine::IsAlive(movement->Rigidbody()))
            continue;
        // With direction (1, 0) and force 10, a unit 0.5 above the source gets (10, 5). One that
        // is 3 above is clamped to 1 and gets (10, 10): the sum is not normalized, so bent pushes
        // are faster.
        const float bend = std::clamp(unit->transform()->position().y - sourceY, -1.0f, 1.0f);
        movement->Rigidbody()->SetVelocity(Engine::Vector2(knockbackDirection.x, knockbackDirection.y + bend) *
                                           knockbackForce);
    }
}

void BattleEntityAreaDetector::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    int32_t mask = m_TargetLayerMask.value;
    // The current mask is replaced only when the read reports a value.
    if (context.Read(fields, "_TargetLayerMask", mask))
        m_TargetLayerMask = Engine::LayerMask(mask);
}

void BattleEntityAreaDetector::OnCollisionEnter2D(const Engine::Collision2D& collision)
{
    Contact(collision.collider.get(), true);
}

void BattleEntityAreaDetector::OnCollisionExit2D(const Engine::Collision2D& collision)
{
    Contact(collision.collider.get(), false);
}

// Trigger and collision callbacks all end here. The signal is sent per collider contact, so an
// entity with several colliders can be reported more than once.
void BattleEntityAreaDetector::Contact(const Engine::Collider2D* other, bool entered)
{
    // Refers to the other collider: triggers are ignored even when this area is a trigger itself.
    if (other == nullptr || other->isTrigger())
        return;
    const int layer = other->gameObject() ? other->gameObject()->layer() : 0;
    // Each bit stands for one layer. A mask of 5 accepts layers 0 and 2; layer 3 tests bit 8 and
    // is dropped. The default of -1 has every bit set.
    if ((m_TargetLayerMask.value & (1 << layer)) == 0)
        return;
    Engine::Ptr<IBattleEntity> entity;
    if (!TryGetBattleBehaviourFromCollider(*other, entity))
        return;
    (entered ? _entityEntered : _entityExited).Dispatch(entity);
}

void EntityDestroyArea::SetAreaDetector(Engine::Ptr<BattleEntityAreaDetector> detector)
{
    m_AreaDetector = std::move(detector);
}

void EntityDestroyArea::Awake()
{
    // A detector assigned earlier wins over the object's own. Assign it before this runs, as the
    // subscription happens here.
    if (!m_AreaDetector)
        m_AreaDetector = GetComponent<BattleEntityAreaDetector>();
    if (Engine::IsAlive(m_AreaDetector) && !_subscribed)
    {
        m_AreaDetector->EntityEntered().AddListener(
            Engine::Signal<Engine::Ptr<IBattleEntity>>::Callback::Bind(this, &EntityDestroyArea::OnBattleEntityEnter));
        _subscribed = true;
    }
}

void EntityDestroyArea::OnBattleEntityEnter(Engine::Ptr<IBattleEntity> entity)
{
    // With an empty team list nothing is terminated.
    if (entity && std::find(TeamsToDestroy.begin(), TeamsToDestroy.end(), entity->Team()) != TeamsToDestroy.end())
        entity->Terminate();
}

void EntityDestroyArea::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_TeamsToDestroy", TeamsToDestroy);
}

void UnitActivationArea::OnEnable()
{
    // Created once and kept across disabling, so waits already started go on while the area is
    // disabled; OnDestroy is what cancels them.
    if (!_destroyCancellation)
        _destroyCancellation.emplace();
    if (!m_AreaDetector)
        m_AreaDetector = GetComponent<BattleEntityAreaDetector>();
    if (!Engine::IsAlive(m_AreaDetector))
        return;
    m_AreaDetector->EntityEntered().AddListener(
        Engine::Signal<Engine::Ptr<IBattleEntity>>::Callback::Bind(this, &UnitActivationArea::OnBattleBehaviourEnter));
    m_AreaDetector->EntityExited().AddListener(
        Engine::Signal<Engine::Ptr<IBattleEntity>>::Callback::Bind(this, &UnitActivationArea::OnBattleBehaviourExit));
}

void UnitActivationArea::OnDisable()
{
    if (!Engine::IsAlive(m_AreaDetector))
        return;
    // Binds the same object and method as OnEnable, which is how the listener to remove is
    // identified.
    m_AreaDetector->EntityEntered().RemoveListener(
        Engine::Signal<Engine::Ptr<IBattleEntity>>::Callback::Bind(this, &UnitActivationArea::OnBattleBehaviourEnter));
    m_AreaDetector->EntityExited().RemoveListener(
        Engine::Signal<Engine::Ptr<IBattleEntity>>::Callback::Bind(this, &UnitActivationArea::OnBattleBehaviourExit));
}

void UnitActivationArea::OnDestroy()
{
    if (_destroyCancellation)
        _destroyCancellation->Cancel();
}

void UnitActivationArea::OnBattleBehaviourEnter(Engine::Ptr<IBattleEntity> entity)
{
    // The handler is public and may be called before OnEnable has created the source.
    if (!_destroyCancellation)
        _destroyCancellation.emplace();
    // Nobody awaits the task, so several entities can be settling at the same time.
    WaitAndActivate(std::move(entity), _destroyCancellation->Token()).Forget();
}

void UnitActivationArea::OnBattleBehaviourExit(Engine::Ptr<IBattleEntity> entity)
{
    if (!entity)
        return;
    if (const auto object = entity->EntityObject())
        if (const auto body = object->GetComponent<Engine::Rigidbody2D>())
        {
            // Restores the falling state that WaitAndActivate switched off. An entity without a
            // body skips this and is still disabled.
            body->SetGravityScale(1.0f);
            body->SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
        }
    entity->DisableBehaviour();
}

void UnitActivationArea::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_RandomRange", RandomRange);
}

Engine::Task<> UnitActivationArea::WaitAndActivate(Engine::Ptr<IBattleEntity> entity, Engine::CancellationToken token)
{
    if (!entity)
        co_return;
    // With the area at y 3, a range of 2 and a roll of 1.5, the target is 3 + 1.5 - 1 = 3.5; the
    // possible heights run from 2 to 4. It is computed before the first wait, so the code after a
    // wait does not touch the area, which may be gone by then.
    const float targetY = transform()->position().y + Engine::Random::Range(0.0f, RandomRange) - RandomRange / 2.0f;
    float remaining = MAX_ACTIVATION_DURATION;
    // Existence is tested before the position is read, and again every frame, as the entity may
    // vanish during the wait. One already at or below the target does not wait at all.
    while (!token.IsCancellationRequested() && entity->Exists() &&
           entity->EntityObject()->transform()->position().y > targetY && remaining > 0.0f)
    {
        // The area's destruction only shortens the wait: the entity is still activated below.
        try
        {
            co_await Engine::Tasks::NextFrame(token);
        }
        catch (const Engine::OperationCanceledException&)
        {
            break;
        }
        remaining -= Engine::Time::deltaTime();
    }
    // The loop also ends when the entity is gone, and then there is nothing to activate.
    if (!entity->Exists())
        co_return;
    if (const auto body = entity->EntityObject()->GetComponent<Engine::Rigidbody2D>())
    {
        // Without gravity and with zero velocity the entity stays at the height it reached.
        body->SetGravityScale(0.0f);
        body->SetVelocity({});
        body->SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Discrete);
    }
    // Comes last, so the behaviour starts from rest and a velocity it sets is not wiped by the
    // lines above.
    entity->EnableBehaviour();
}

} // namespace Cogfront
