/*
 * Loads a preset's fade duration and eases from JSON, checking each ease before it is stored.
 */
#include "presentation/audio/TransitionParameters.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Audio
{

namespace
{
void ReadEase(const Engine::Json& fields, std::string_view key, Engine::Ease& out, Engine::AssetLoadContext& context)
{
    // Read as a wide integer, so an unknown number is caught before the cast to the enum. When
    // reading or checking fails, out keeps its earlier value.
    int64_t raw = 0;
    if (!context.Read(fields, key, raw))
        return;
    if (!Engine::IsValidEnumValue<Engine::Ease>(raw))
    {
        context.NonFatalError(key, "is not an ease of the tween library");
        return;
    }
    out = static_cast<Engine::Ease>(raw);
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
