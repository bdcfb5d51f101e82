#pragma once

#include "core/loader/ILoadFinalizer.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Cogfront::Entities::Tutorial::Scripts
{
class TutorialStepList;
} // namespace Cogfront::Entities::Tutorial::Scripts

namespace Cogfront::Entities::Global::Scripts
{

/// Starts the player's current mission; on the first mission of the first world it starts the first tutorial over
/// it and answers true (also when the tutorial does not start), else false with the mission running.
class TutorialLoadFinalizer : public Engine::Object,
                              public Vesk::Loader::ILoadFinalizer,
                              public Engine::IAssetFieldReader
{
public:
    void SetTutorialStepList(Engine::Ptr<Tutorial::Scripts::TutorialStepList> list)
    {
        m_TutorialStepList = std::move(list);
    }

    Engine::Task<bool> TryFinalizeLoad() override;
    /// Reads "_TutorialStepList" (a reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<Tutorial::Scripts::TutorialStepList> m_TutorialStepList;
};

} // namespace Cogfront::Entities::Global::Scripts
