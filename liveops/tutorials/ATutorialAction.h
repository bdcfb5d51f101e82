#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Vesk::Tutorials
{

/// Something a tutorial does when a step is entered, left or skipped, authored inside steps and step lists. The game
/// adds the concrete kinds.
class ATutorialAction : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// Does the action.
    virtual void Execute() = 0;

    /// Reads nothing here; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        static_cast<void>(fields);
        static_cast<void>(context);
    }
};

} // namespace Vesk::Tutorials
