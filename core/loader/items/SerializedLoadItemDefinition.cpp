#include "core/loader/items/SerializedLoadItemDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Loader
{

Engine::Task<> SerializedLoadItemDefinition::LoadContent(LoadProgressCallback progress)
{
    // The target stays alive for the whole load, even when the field is replaced meanwhile.
    Engine::Ptr<ILoadable> target = m_Target;
    co_await target->Load(std::move(progress));
}

void SerializedLoadItemDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ALoadItemDefinition::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_Target", m_Target);
}

} // namespace Vesk::Loader
