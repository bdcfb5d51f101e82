#include "core/loader/items/PrefabReferenceLoadItemDefinition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Loader
{

bool PrefabReferenceLoadItemDefinition::IsReferenceValid() const
{
    return m_TemplateReference.has_value() && !m_TemplateReference->AssetGUID().empty();
}

void PrefabReferenceLoadItemDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    APrefabLoadItemDefinition::ReadFields(fields, context);
    if (!fields.is_object())
        return;
    context.MarkRead(fields, "_TemplateReference");
    auto found = fields.find("_TemplateReference");
    if (found == fields.end() || found->is_null())
        return;
    std::string guid;
    if (found->is_string())
        guid = found->get<std::string>();
    else if (found->is_object() && found->contains("m_AssetGUID") && (*found)["m_AssetGUID"].is_string())
        guid = (*found)["m_AssetGUID"].get<std::string>();
    else
    {
        context.Error("_TemplateReference", "must be a GUID text or an object with a text \"m_AssetGUID\"");
        return;
    }
    m_TemplateReference.emplace(std::move(guid));
}

Engine::Task<Engine::Ptr<Engine::GameObject>> PrefabReferenceLoadItemDefinition::CreateInstance()
{
    return m_TemplateReference->InstantiateAsync(nullptr, false);
}

} // namespace Vesk::Loader
