/*
 * Turns a level scene into a flat board that injected pointers can play on. The constructor gives
 * slots, shop and sell area fixed world positions, then builds camera, raycaster, drag plane and
 * drag manager under one root and hands the gear factory templates that can be dragged. Two layers
 * split the work: pointers hit gears, while the drag manager looks for slots. ScreenPositionOf
 * then maps a slot's world position through the same camera, which gives the point where a finger
 * has to go down or up.
 */
#include "gameplay/autoplay/HeadlessBoard.h"

#include <string>

#include "gameplay/dragging/DragManager.h"
#include "gameplay/dragging/GearDragController.h"
#include "gameplay/dragging/SellArea.h"
#include "gameplay/gears/ActionGearController.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/gears/ModifierGearController.h"
#include "gameplay/gears/SourceGearController.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/PreviewSlot.h"
#include "gameplay/grid/ShopSlotController.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/level/WorldPlane.h"
#include "gameplay/shop/GearShopController.h"
#include "meta/api/LevelPositionTranslator.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Quaternion.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Physics2DRaycaster.h"

namespace Cogfront
{

namespace
{
// A collider that is already there is kept as it is, with its size and trigger flag; one is added
// where none exists.
void BoardTarget(const Engine::Ptr<Engine::GameObject>& object, Engine::Vector3 position)
{
    object->SetLayer(HeadlessBoard::kSlotLayer);
    object->transform()->SetPosition(position);
    // Pointer queries reach triggers; the units a gear spawns fall through the board onto the battlefield.
    if (object->GetComponent<Engine::BoxCollider2D>() == nullptr)
        object->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
}
} // namespace

void HeadlessBoard::AddDraggableParts(const Engine::Ptr<Engine::GameObject>& gear)
{
    gear->SetLayer(kGearLayer);
    const auto collider = gear->AddComponent<Engine::BoxCollider2D>();
    // At 0.8 on cells one unit apart, two neighbouring gears leave a gap of 0.2 between their
    // colliders, so a point on the board hits one gear at most.
    collider->SetSize(Engine::Vector2(0.8f, 0.8f));
    collider->SetIsTrigger(true);
    gear->AddComponent<GearDragController>();
}

template <class TController> Engine::Ptr<Engine::Prefab> HeadlessBoard::DraggableGearTemplate(const char* name)
{
    // The builder may run long after this call, so it holds its own copy of the name instead of
    // the caller's pointer.
    return Engine::Prefab::FromBuilder(name, [gearName = std::string(name)]() {
        const auto gear = Engine::GameObject::Create(gearName);
        AddDraggableParts(gear);
        gear->AddComponent<TController>();
        return gear;
    });
}

// The template's body lives in this source file, so other files can link just the controllers
// instantiated here; a further gear controller needs its own line.
template Engine::Ptr<Engine::Prefab> HeadlessBoard::DraggableGearTemplate<ActionGearController>(const char*);
template Engine::Ptr<Engine::Prefab> HeadlessBoard::DraggableGearTemplate<SourceGearController>(const char*);
template Engine::Ptr<Engine::Prefab> HeadlessBoard::DraggableGearTemplate<ModifierGearController>(const char*);

HeadlessBoard::HeadlessBoard(const LevelSceneHandler& handler)
{
    const auto root = Engine::GameObject::Create("Board", handler.transform());
    // The root stays inactive while its parts are made and is switched on at the end, when the
    // drag manager has its references.
    root->SetActive(false);
    const auto grid = handler.GridController();
    const Engine::Vector2Int size = Engine::IsAlive(grid) ? grid->GridSize() : Engine::Vector2Int();
    if (Engine::IsAlive(grid))
        for (const auto& slot : grid->Slots())
            if (Engine::IsAlive(slot))
                BoardTarget(slot->gameObject(), Engine::Vector3(static_cast<float>(slot->GridPosition().x),
                                                                static_cast<float>(slot->GridPosition().y), 0.0f));
    if (const auto shop = handler.GearShopController(); Engine::IsAlive(shop))
        for (size_t i = 0; i < shop->ShopSlots().size(); ++i)
            if (Engine::IsAlive(shop->ShopSlots()[i]))
                BoardTarget(shop->ShopSlots()[i]->gameObject(), Engine::Vector3(static_cast<float>(i), -2.0f, 0.0f));
    const auto sellArea = Engine::GameObject::Create("Sell area", root->transform());
    // With 5 columns the sell area sits at x = 4 in the shop's row. Shop slot i sits at x = i, so
    // three offers take 0 to 2 and stay clear of it.
    BoardTarget(sellArea, Engine::Vector3(static_cast<float>(size.x - 1), -2.0f, 0.0f));

    // The camera looks at the board's middle from in front of it.
    const auto cameraObject = Engine::GameObject::Create("Level camera", root->transform());
    // A grid of 5 by 4 puts the camera at (2.5, 1, -10); the -1 moves the view down towards the
    // shop's row at y = -2.
    cameraObject->transform()->SetPosition(
        Engine::Vector3(static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f - 1.0f, -10.0f));
    _camera = cameraObject->AddComponent<Engine::Camera>();
    _camera->SetOrthographic(true);
    // The mask holds the gear layer alone, so a press finds the gear and not the slot beneath it.
    // A gear left on another layer could not be picked up.
    cameraObject->AddComponent<Engine::Physics2DRaycaster>()->SetEventMask(Engine::LayerMask(1 << kGearLayer));
    cameraObject->AddComponent<LevelPositionTranslator>()->SetCamera(_camera);
    Engine::GameObject::Create("Event system", root->transform())->AddComponent<Engine::EventSystem>();

    const auto planeObject = Engine::GameObject::Create("Drag plane", root->transform());
    // The turn by -90 degrees about x points the object's local y axis along -z, towards the
    // camera.
    planeObject->transform()->SetLocalRotation(Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    const auto plane = planeObject->AddComponent<WorldPlane>();
    plane->SetCamera(_camera);
    const auto preview = Engine::GameObject::Create("Preview slot", root->transform())->AddComponent<PreviewSlot>();
    preview->SetSmoothing(0.05f, Engine::Vector3(0.0f, 0.3f, 0.0f));
    const auto factory = handler.GearFactory();
    if (Engine::IsAlive(factory))
        factory->SetTemplates(DraggableGearTemplate<ActionGearController>("ActionGear"),
                              DraggableGearTemplate<SourceGearController>("SourceGear"),
                              DraggableGearTemplate<ModifierGearController>("ModifierGear"),
                              DraggableGearTemplate<ModifierGearController>("MultiplierGear"));
    _dragManager = root->AddComponent<Cogfront::DragManager>();
    // The drop side searches the slot layer, the counterpart of the raycaster's gear mask;
    // BoardTarget has put the slots and the sell area there.
    _dragManager->SetSceneReferences(Engine::LayerMask(1 << kSlotLayer), preview, plane,
                                     sellArea->AddComponent<SellArea>(), factory, nullptr);
    root->SetActive(true);
}

Engine::Vector2 HeadlessBoard::ScreenPositionOf(const ASlotController& slot) const
{
    return ScreenPositionOf(slot.transform()->position());
}

Engine::Vector2 HeadlessBoard::ScreenPositionOf(Engine::Vector3 worldPosition) const
{
    // Without a live camera the result is a default vector instead of a call through a dead
    // pointer. The depth in z is dropped.
    const Engine::Vector3 screen =
        Engine::IsAlive(_camera) ? _camera->WorldToScreenPoint(worldPosition) : Engine::Vector3();
    return Engine::Vector2(screen.x, screen.y);
}

} // namespace Cogfront
