#include "liveops/tutorials/TutorialSceneObjectReferences.h"

namespace Vesk::Tutorials
{

void ATutorialReferencesAssigner::AssignReferences()
{
    for (const TutorialReferencedObject& pair : _ReferencedObjects)
        if (pair.ReferenceID != nullptr)
            pair.ReferenceID->SetValue(pair.Value);
}

void TutorialAwakeReferencesAssigner::Awake()
{
    ATutorialReferencesAssigner::Awake();
    AssignReferences();
}

} // namespace Vesk::Tutorials
