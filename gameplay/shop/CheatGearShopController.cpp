/*
 * Fills a parent transform with cheat slots when the scene starts. The references must be set
 * before Start, which walks the translator's definitions, instantiates the template under the
 * parent for each one and hands the definition to the new slot's component. It stays silent and
 * makes nothing when the translator or the template is null.
 */
#include "gameplay/shop/CheatGearShopController.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/gears/GearDefinitionsTranslator.h"
#include "gameplay/grid/CheatSlot.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace Cogfront
{

void CheatGearShopController::SetSceneReferences(Engine::Ptr<Engine::Prefab> cheatSlotTemplate,
                                                 Engine::Ptr<Engine::Transform> slotsParent)
{
    m_CheatSlotTemplate = std::move(cheatSlotTemplate);
    m_SlotsParent = std::move(slotsParent);
}

void CheatGearShopController::Start()
{
    const auto translator = GearDefinitionsTranslator::Instance();
    if (translator == nullptr || m_CheatSlotTemplate == nullptr)
        return;
    for (const auto& definition : translator->Definitions())
    {
        const auto slotObject = Engine::Instantiate(m_CheatSlotTemplate, m_SlotsParent);
        const auto slot = slotObject != nullptr ? slotObject->GetComponent<CheatSlot>() : nullptr;
        // A missing component is a fault of the template, so later copies would fail too: the loop
        // stops at the first one and removes the object it just made.
        if (slot == nullptr)
        {
            VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<CheatGearShopController>() +
                             "The cheat slot template has no CheatSlot: no slots made");
            if (slotObject != nullptr)
                Engine::Destroy(slotObject);
            return;
        }
        slot->Initialize(definition);
    }
}

} // namespace Cogfront
