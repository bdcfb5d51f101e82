/*
 * Takes a number from the pool, turns it to the camera, moves it if asked, gives it a value and
 * starts its animation, whose completion puts it back. Templates come from a map that ReadFields
 * fills; the pool is a set member or is searched for below the object. ValidateAuthoring compares
 * the two and reports templates that no sub-pool holds. A spawn that lacks a template, pool or
 * controller logs an error and ends early, while GetTemplate throws for a type without an entry.
 */
#include "gameplay/vitalnumbers/VitalNumberSpawnerService.h"

#include <algorithm>

#include "core/logging/Debug.h"
#include "platform/diagnostics/Exceptions.h"
#include "core/logging/LogHeader.h"
#include "gameplay/vitalnumbers/VitalNumberController.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Quaternion.h"
#include "platform/pooling/Pool.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Cogfront
{
namespace
{

constexpr float MIN_VITAL_NUMBER_DIRECTION = 0.00001f;

// Gives the default vector for an input too short to have a direction, which avoids a division by
// zero; SpawnVitalNumber tests for that result.
Engine::Vector3 NormalizedVitalNumberDirection(Engine::Vector3 vector)
{
    const float length = vector.magnitude();
    return length <= MIN_VITAL_NUMBER_DIRECTION ? Engine::Vector3() : vector / length;
}

Engine::Vector3 RandomPointInUnitSphere()
{
    // Draws from the cube around the sphere and retries points outside it: (0.9, 0.9, 0) has a
    // squared length of 1.62 and is dropped. Scaling such points inward instead would favour the
    // cube's corners. The sphere fills about 52% of the cube, so two draws are typical.
    while (true)
    {
        const Engine::Vector3 point(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                                    Engine::Random::Range(-1.0f, 1.0f));
        if (point.sqrMagnitude() <= 1.0f)
            return point;
    }
}

} // namespace

std::string_view VitalNumberTypeName(VitalNumberType type)
{
    switch (type)
    {
    case VitalNumberType::Default:
        return "Default";
    case VitalNumberType::Critical:
        return "Critical";
    case VitalNumberType::Dodge:
        return "Dodge";
    case VitalNumberType::Heal:
        return "Heal";
    case VitalNumberType::Shield:
        return "Shield";
    case VitalNumberType::Coin:
        return "Coin";
    }
    // Reached by a number cast to the enum that matches none of its values.
    return "?";
}

VitalNumberSpawnerService::VitalNumberSpawnerService() = default;

// An entry whose template is empty is returned as null; the exception is for a type with no entry
// at all.
Engine::Ptr<Engine::Prefab> VitalNumberSpawnerService::GetTemplate(VitalNumberType type) const
{
    const auto entry = m_Templates.find(type);
    if (entry == m_Templates.end())
        throw Engine::KeyNotFoundException("The given key '" + std::string(VitalNumberTypeName(type)) +
                                           "' was not present in the dictionary.");
    return entry->second;
}

VitalNumberSpawnerService::~VitalNumberSpawnerService() = default;

void VitalNumberSpawnerService::SpawnVitalNumber(int32_t value, Engine::Vector3 position, VitalNumberType type,
                                                 float randomJitter)
{
    // Uses find, not the index operator, which would add an empty entry for the type and leave it
    // for ValidateAuthoring to walk over.
    const auto entry = m_Templates.find(type);
    const Engine::Ptr<Engine::Prefab> numberTemplate = entry != m_Templates.end() ? entry->second : nullptr;
    // The caller is in the middle of a hit: a missing template costs the number, never the hit.
    if (!Engine::IsAlive(numberTemplate))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<VitalNumberSpawnerService>() + "No template for the number type " +
                         std::string(VitalNumberTypeName(type)) + " - nothing shown");
        return;
    }
    const Engine::Ptr<Engine::Pool> pool = SpawnPool();
    if (!Engine::IsAlive(pool))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<VitalNumberSpawnerService>() + "No spawn pool - nothing shown");
        return;
    }
    const Engine::Ptr<Engine::GameObject> instance =
        pool->Spawn(numberTemplate, position, Engine::Quaternion::identity());
    const Engine::Ptr<VitalNumberController> number =
        instance ? instance->GetComponent<VitalNumberController>() : nullptr;
    if (!number)
    {
        // Given back at once: without a controller there is no animation whose end would return
        // it.
        if (instance)
            pool->Despawn(instance);
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<VitalNumberSpawnerService>() + "The template of " +
                         std::string(VitalNumberTypeName(type)) + " numbers has no VitalNumberController");
        return;
    }

    // Facing the camera in the vertical plane only: the sideways offset is ignored.
    const Engine::Ptr<Engine::Camera> camera = Engine::IsAlive(m_Camera) ? m_Camera : Engine::Camera::main();
    // Keeps its default value when there is no camera, or when the camera differs from the number
    // in x alone.
    Engine::Vector3 towardsCamera;
    if (Engine::IsAlive(camera))
    {
        // For a camera at (0, 5, -10) and a number at (1, 0, 0) the difference is (0, 5, -10),
        // normalized to about (0, 0.447, -0.894).
        const Engine::Vector3 cameraPosition = camera->transform()->position();
        towardsCamera =
            NormalizedVitalNumberDirection({0.0f, cameraPosition.y - position.y, cameraPosition.z - position.z});
    }
    const Engine::Ptr<Engine::Transform> numberTransform = instance->transform();
    // The number's forward axis points away from the camera, hence the -1. A zero direction can't
    // define a rotation, so identity replaces it.
    numberTransform->SetRotation(towardsCamera == Engine::Vector3()
                                     ? Engine::Quaternion::identity()
                                     : Engine::Quaternion::LookRotation(towardsCamera * -1.0f));

    if (randomJitter > 0.0f)
    {
        const Engine::Vector3 sample = RandomPointInUnitSphere() * randomJitter;
        // Removes the part of the sample that runs along the line of sight, leaving an offset at
        // right angles to it. With no direction to the camera the sample stays as it is.
        Engine::Vector3 across = sample - towardsCamera * Engine::Vector3::Dot(sample, towardsCamera);
        // Too little is left to give a steady direction when the sample lies nearly on the line of
        // sight, or when the jitter is below 0.01. The cross product then gives an offset along x,
        // since `towardsCamera` has no x part.
        if (across.sqrMagnitude() < 0.0001f)
            across = Engine::Vector3::Cross(towardsCamera, Engine::Vector3::up());
        // Normalizing drops the jitter's size, so 0.3 and 3 both move the number by
        // `m_RandomPositionRange`.
        numberTransform->SetPosition(position + NormalizedVitalNumberDirection(across) * m_RandomPositionRange);
    }

    // Zero and negative values are raised too: with the default minimum of 1, a value of 0 is
    // shown as 1.
    number->SetValue(std::max(value, m_MinimumValue));
    const Engine::Ptr<Engine::Tween> lifetime = number->PlayAnimation();
    // With no tween there is no end to wait for, so the number stays out of the pool.
    if (!lifetime)
        return;
    // Weak references, so that the waiting callback doesn't keep the pool or the number alive;
    // either may be gone when the tween ends.
    const Engine::Weak<Engine::Pool> weakPool = pool;
    const Engine::Weak<Engine::GameObject> weakInstance = instance;
    lifetime->OnComplete([weakPool, weakInstance] {
        const auto owner = weakPool.lock();
        const auto spawned = weakInstance.lock();
        // The number may have gone back by another way before the tween ends, so it is despawned
        // only if the pool still counts it as out.
        if (Engine::IsAlive(owner) && Engine::IsAlive(spawned) && owner->IsSpawned(spawned))
            owner->Despawn(spawned);
    });
}

void VitalNumberSpawnerService::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_RandomPositionRange", m_RandomPositionRange);
    context.Read(fields, "_MinimumValue", m_MinimumValue);
    context.ReadObject(fields, "_Templates", [this, &context](const Engine::Json& templates) {
        context.ReadArray(templates, "_List", [this, &context](const Engine::Json& pair, int) {
            VitalNumberType type = VitalNumberType::Default;
            // A pair whose key can't be read adds no entry; going on would put its template under
            // Default, the initial value of `type`.
            if (!context.Read(pair, "_Key", type, Engine::AssetLoadContext::OutOfRange::KeepsAsset))
                return;
            // Read into the entry itself, so that a template that fails to load leaves it empty.
            Engine::Ptr<Engine::Prefab>& numberTemplate = m_Templates[type];
            // Cleared first, so a key listed twice doesn't keep the earlier template if the later
            // one fails. The context can still empty this entry after the read, which works
            // because a map's entries stay in place when others are added.
            numberTemplate = nullptr;
            context.ReadReference(pair, "_Value", numberTemplate);
        });
    });
}

void VitalNumberSpawnerService::ValidateAuthoring(Engine::ValidationResult& result) const
{
    const Engine::Ptr<Engine::Pool> pool = SpawnPool();
    // Without a pool there is nothing to compare with, so no error is added.
    if (!Engine::IsAlive(pool))
        return;
    for (const auto& [type, numberTemplate] : m_Templates)
    {
        // Matches by prefab identity: two prefabs with equal content still count as different.
        const bool pooled = std::any_of(pool->subPools().begin(), pool->subPools().end(),
                                        [&numberTemplate](const Engine::Ptr<Engine::SubPool>& subPool) {
                                            return subPool && subPool->prefab() == numberTemplate;
                                        });
        if (!pooled)
            result.AddError(std::string(VitalNumberTypeName(type)) + " template is not in the spawn pool.");
    }
}

void VitalNumberSpawnerService::Awake()
{
    AService<VitalNumberSpawnerService>::Awake();
    if (!m_SpawnPool)
        m_SpawnPool = SpawnPool();
}

// Searches again on each call until Awake stores the result, so validation can find the pool
// before then.
Engine::Ptr<Engine::Pool> VitalNumberSpawnerService::SpawnPool() const
{
    return m_SpawnPool ? m_SpawnPool : GetComponentInChildren<Engine::Pool>(true);
}

} // namespace Cogfront
