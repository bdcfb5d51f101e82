#include "presentation/audio/TransitionParameters.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Audio
{

namespace
{
void ReadEase(const Engine::Json& fields, std::string_view key, Engine::Ease& out, Engine::AssetLoadContext& context)
{
    Engine::Ease read = Engine::Ease::Unset;
    if (!context.Read(fields, key, read))
        return;
    if (read < Engine::Ease::Unset || read > Engine::Ease::InOutFlash)
    {
        context.NonFatalError(key, "is not an ease of the tween library");
        return;
    }
    out = read;
}
} // namespace

void TransitionParametersPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Engine::ScriptableObject::ReadFields(fields, context);
    context.ReadObject(fields, "_Parameters", [&](const Engine::Json& parameters) {
        context.Read(parameters, "_Duration", m_Parameters.m_Duration);
        ReadEase(parameters, "_InEase", m_Parameters.m_InEase, context);
        ReadEase(parameters, "_OutEase", m_Parameters.m_OutEase, context);
    });
}

} // namespace Vesk::Audio
