#include "ui/statecontrols/StatePreset.h"

#include "platform/assets/AssetLoadContext.h"
#include "ui/statecontrols/AuthoredValueReader.h"

namespace Vesk::StateControls::StateChange
{

void BaseStatePreset::Apply() const { ObjectStatePreset::ApplyAll(ObjectPresets); }

void BaseStatePreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AuthoredValueReader::ReadObjectList(fields, "ObjectPresets", ObjectPresets, context);
}

void StatePreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "StateID", StateID);
    BaseStatePreset::ReadFields(fields, context);
}

} // namespace Vesk::StateControls::StateChange
