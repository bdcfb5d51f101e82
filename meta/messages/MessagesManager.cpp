/*
 * Spawns floating messages from a pool, places them in window space and takes them back. Both
 * public spawn methods go through SpawnMessage, which works out the position, takes an instance,
 * subscribes to its despawn signal and starts it; the callers then fill in text, colour and icon.
 * The signal leads back to DespawnHintMessage, which undoes the subscription and returns the
 * instance. Positions depend on the window manager that LoadRoutine looks up, so nothing is shown
 * before loading.
 */
#include "meta/messages/MessagesManager.h"

#include <vector>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "meta/messages/MessageController.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/pooling/Pool.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "data/values/ValueJson.h"
#include "utils/fields/AssetValueReader.h"
#include "view/views/EventBehaviour.h"
#include "view/windows/WindowManager.h"

namespace Cogfront
{

void MessagesManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_MessageTemplate", m_MessageTemplate);
    context.ReadReference(fields, "_MessageWithDescriptionTemplate", m_MessageWithDescriptionTemplate);
    Vesk::Utils::ReadAssetValue(fields, "_ColorNegative", m_ColorNegative, context);
}

// Declares the window manager because LoadRoutine looks that service up and hands views to it.
void MessagesManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager<MessagesManager>::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Vesk::View::WindowManager));
}

Engine::Task<> MessagesManager::LoadRoutine(Vesk::Loader::LoadProgressCallback /*progress*/)
{
    Vesk::Core::GlobalManager::AGame::TryGetService(_windowManager);
    const auto root = m_TopUIRootParent.lock();
    if (!Engine::IsAlive(root))
        co_return;
    // Moving a child changes the list being walked: take the children first.
    std::vector<Engine::Ptr<Engine::Transform>> children;
    for (int index = 0; index < root->childCount(); ++index)
        children.push_back(root->GetChild(index));
    for (const auto& child : children)
    {
        // A child without an EventBehaviour is not moved and goes down with the root below.
        const auto behaviour = child->gameObject()->GetComponent<Vesk::View::EventBehaviour>();
        if (behaviour != nullptr && _windowManager != nullptr)
            _windowManager->AddViewToTopUI(child, behaviour, false);
    }
    Engine::Destroy(root->gameObject());
}

// Gives the window-space place for a message, or false when there is none. The output is reset to
// the origin first, so it is defined even on failure.
bool MessagesManager::TryGetPosition(const Engine::Ptr<Engine::Transform>& target, Engine::Vector3& position) const
{
    position = Engine::Vector3();
    if (_windowManager == nullptr)
        return false;
    // Without a target the top UI's own position is used as it is, with no conversion. If there is
    // no top UI either, the origin stands and the call still succeeds.
    if (target == nullptr)
    {
        const auto topUI = _windowManager->TopUI();
        if (topUI != nullptr)
            position = topUI->position();
        return true;
    }
    const auto canvas = target->gameObject()->GetComponentInParent<Engine::Canvas>();
    const auto camera = canvas != nullptr ? canvas->worldCamera() : nullptr;
    // The conversion goes through the canvas camera to screen coordinates, so only a target under
    // a camera-space canvas with a camera set can be placed.
    if (canvas == nullptr || canvas->renderMode() != Engine::RenderMode::ScreenSpaceCamera || camera == nullptr)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<MessagesManager>() +
                         "Unable to translate position to window space");
        return false;
    }
    position =
        _windowManager->TransformScreenPositionToWindowSpace(camera->WorldToScreenPoint(target->position()), true);
    return true;
}

// Common path of both message kinds. Returns null if the pool, the position, the instance or its
// MessageController is missing; otherwise the message is already subscribed and animating when the
// caller gets it.
Engine::Ptr<MessageController> MessagesManager::SpawnMessage(const Engine::Ptr<Engine::Prefab>& messageTemplate,
                                                             const Engine::Ptr<Engine::Transform>& target, float delay,
                                                             float sizeMult)
{
    const auto pool = m_HintMessagesPool.lock();
    if (!Engine::IsAlive(pool))
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<MessagesManager>() + "No message pool - message not shown");
        return nullptr;
    }
    Engine::Vector3 position;
    // Resolved before anything is spawned, so a failure here leaves no instance to give back.
    if (!TryGetPosition(target, position))
        return nullptr;
    const auto instance = pool->Spawn(messageTemplate);
    if (instance == nullptr)
        return nullptr;
    const auto message = instance->GetComponent<MessageController>();
    if (message == nullptr)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<MessagesManager>() + "The message template '" +
                         messageTemplate->Name() + "' has no MessageController");
        // Goes straight to the pool, as there is no message to unsubscribe from yet.
        pool->Despawn(instance);
        return nullptr;
    }
    instance->transform()->SetPosition(position);
    // Replaces the scale instead of multiplying it: a sizeMult of 2 gives (2, 2, 2) whatever the
    // instance had before.
    instance->transform()->SetLocalScale({sizeMult, sizeMult, sizeMult});
    // Subscribed before Animate, so that no request to be taken back can be missed.
    message->RequestDespawnSignal().AddListener(_onDespawnRequested);
    message->Animate(delay);
    return message;
}

Engine::Ptr<MessageController> MessagesManager::SpawnHintPopupMessage(const std::string& text, Engine::Color color,
                                                                      const Engine::Ptr<Engine::Transform>& position,
                                                                      const Engine::Ptr<Engine::Sprite>& icon,
                                                                      float delay, float sizeMult)
{
    const auto message = SpawnMessage(m_MessageTemplate, position, delay, sizeMult);
    if (message == nullptr)
        return nullptr;
    // Every field is written on each spawn, since a reused instance still carries the values of
    // its last use.
    message->SetTitle(text);
    message->SetColor(color);
    message->SetIcon(icon);
    return message;
}

Engine::Ptr<MessageControllerWithImage>
MessagesManager::SpawnHintMessageBig(const std::string& title, const std::string& description, Engine::Color color,
                                     const Engine::Ptr<Engine::Sprite>& icon, float delay, float sizeMult)
{
    // The null target puts the big message at the top UI's place.
    const auto spawned = SpawnMessage(m_MessageWithDescriptionTemplate, nullptr, delay, sizeMult);
    const auto message = std::dynamic_pointer_cast<MessageControllerWithImage>(spawned);
    if (message == nullptr)
    {
        if (spawned != nullptr)
        {
            VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<MessagesManager>() + "The message template '" +
                             m_MessageWithDescriptionTemplate->Name() + "' has no MessageControllerWithImage");
            // By now SpawnMessage has subscribed and started the message, so it needs the full
            // return, not just pool->Despawn.
            DespawnHintMessage(spawned);
        }
        return nullptr;
    }
    message->SetTitle(title);
    message->SetDescription(description);
    message->SetColor(color);
    message->SetIcon(icon);
    return message;
}

void MessagesManager::DespawnHintMessage(const Engine::Ptr<MessageController>& messageInstance)
{
    if (messageInstance == nullptr)
        return;
    // Pairs with the AddListener in SpawnMessage, which runs again when the pool hands out this
    // instance next. It is done even if the pool is gone.
    messageInstance->RequestDespawnSignal().RemoveListener(_onDespawnRequested);
    if (const auto pool = m_HintMessagesPool.lock(); Engine::IsAlive(pool))
        pool->Despawn(messageInstance->gameObject());
}

} // namespace Cogfront
