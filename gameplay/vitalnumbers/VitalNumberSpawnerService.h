#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "core/services/AService.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/ValidationResult.h"
#include "platform/math/Vector3.h"
#include "platform/object/EnumRange.h"

namespace Engine
{
class Camera;
class Pool;
class Prefab;
} // namespace Engine

namespace Cogfront
{

/// The kind of a floating number, which picks its look.
enum class VitalNumberType : int32_t
{
    Default = 0,
    Critical = 1,
    Dodge = 2,
    Heal = 3,
    Shield = 4,
    Coin = 5,
};

/// The type's name, as authoring messages name it.
std::string_view VitalNumberTypeName(VitalNumberType type);

/// Shows floating numbers over the battlefield (damage, dodges): one pooled number per call, facing the camera,
/// back in its pool when its lifetime animation ends.
class VitalNumberSpawnerService : public Vesk::Core::AService<VitalNumberSpawnerService>,
                                  public Engine::IAssetFieldReader,
                                  public Engine::IAuthoringValidation
{
public:
    using TemplateDictionary = std::map<VitalNumberType, Engine::Ptr<Engine::Prefab>>;

    VitalNumberSpawnerService();
    ~VitalNumberSpawnerService() override;

    /// The pool of the number templates; the first one on the object or below it unless set.
    Engine::Ptr<Engine::Pool> m_SpawnPool;
    /// The camera the numbers face; the main camera unless set.
    Engine::Ptr<Engine::Camera> m_Camera;
    /// How far a jittered number is moved across the line of sight.
    float m_RandomPositionRange = 0.5f;
    /// The smallest value shown.
    int32_t m_MinimumValue = 1;
    /// The template of each type shown.
    TemplateDictionary m_Templates;

    /// Shows `value` (at least the minimum) at `position`; any positive `randomJitter` moves it
    /// `m_RandomPositionRange` away across the line of sight. A type without a template is logged and shows
    /// nothing.
    virtual void SpawnVitalNumber(int32_t value, Engine::Vector3 position, VitalNumberType type, float randomJitter);
    /// The template of `type`; `KeyNotFoundException` for a type without one.
    Engine::Ptr<Engine::Prefab> GetTemplate(VitalNumberType type) const;

    /// Reads "_RandomPositionRange", "_MinimumValue" and "_Templates" ({"_List": [{"_Key", "_Value": {"$ref"}}]});
    /// the pool and the camera are scene parts.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    /// An error for every template that is not the template of one of the pool's sub-pools.
    void ValidateAuthoring(Engine::ValidationResult& result) const override;

protected:
    void Awake() override;

private:
    Engine::Ptr<Engine::Pool> SpawnPool() const;
};

} // namespace Cogfront

template <> struct Engine::EnumRange<Cogfront::VitalNumberType>
{
    static constexpr auto First = Cogfront::VitalNumberType::Default, Last = Cogfront::VitalNumberType::Coin;
};
