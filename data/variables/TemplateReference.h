#pragma once

#include "data/variables/AConstant.h"
#include "platform/assets/Prefab.h"

namespace Vesk::DataStructures::Variables
{

/// A constant that names an object template, the blueprint scene objects are made from.
class TemplateReference : public AConstant<Engine::Ptr<Engine::Prefab>>
{
public:
    /// Reads "_value", a reference to a template asset ({"$ref": "<guid or path>"}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::DataStructures::Variables
