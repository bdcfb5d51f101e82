#pragma once

#include <string>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/math/Color.h"
#include "platform/object/Object.h"

namespace Engine
{
class GameObject;
class Pool;
class Prefab;
class Sprite;
class Transform;
} // namespace Engine

namespace Vesk::View
{
class WindowManager;
} // namespace Vesk::View

namespace Cogfront
{

class MessageController;
class MessageControllerWithImage;

/// Shows short floating messages over the interface, taken from a pool and handed back when their animation ends.
class MessagesManager : public Vesk::Loader::ALoadableServiceManager<MessagesManager>, public Engine::IAssetFieldReader
{
public:
    /// Its view children go to the window manager's top UI at load; then its object is destroyed.
    Engine::Weak<Engine::Transform> m_TopUIRootParent;
    /// A template whose root holds a `MessageController`.
    Engine::Ptr<Engine::Prefab> m_MessageTemplate;
    Engine::Weak<Engine::Pool> m_HintMessagesPool;
    /// A template whose root holds a `MessageControllerWithImage`.
    Engine::Ptr<Engine::Prefab> m_MessageWithDescriptionTemplate;
    Engine::Color m_ColorNegative;
    Engine::Ptr<Engine::Sprite> m_WarningIcon;
    Engine::Ptr<Engine::Sprite> m_CheckmarkIcon;

    Engine::Color ColorNegative() const { return m_ColorNegative; }
    const Engine::Ptr<Engine::Sprite>& WarningIcon() const { return m_WarningIcon; }
    const Engine::Ptr<Engine::Sprite>& CheckmarkIcon() const { return m_CheckmarkIcon; }

    /// Reads "_MessageTemplate", "_MessageWithDescriptionTemplate" and "_ColorNegative" (the pool, the top UI root and
    /// the icons are bound in code).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// A small message over `position` (the top UI's place without one); none, logged, when that place cannot be
    /// translated into window space.
    Engine::Ptr<MessageController> SpawnHintPopupMessage(const std::string& text, Engine::Color color,
                                                         const Engine::Ptr<Engine::Transform>& position,
                                                         const Engine::Ptr<Engine::Sprite>& icon, float delay,
                                                         float sizeMult);
    /// A message with a description at the top UI's place.
    Engine::Ptr<MessageControllerWithImage> SpawnHintMessageBig(const std::string& title,
                                                                const std::string& description, Engine::Color color,
                                                                const Engine::Ptr<Engine::Sprite>& icon, float delay,
                                                                float sizeMult);
    /// Stops listening to the message and hands it back to the pool.
    void DespawnHintMessage(const Engine::Ptr<MessageController>& messageInstance);

protected:
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    void PopulateDependencies(DependencySet& dependencies) override;

private:
    Engine::Ptr<MessageController> SpawnMessage(const Engine::Ptr<Engine::Prefab>& messageTemplate,
                                                const Engine::Ptr<Engine::Transform>& target, float delay,
                                                float sizeMult);
    bool TryGetPosition(const Engine::Ptr<Engine::Transform>& target, Engine::Vector3& position) const;

    Engine::Ptr<Vesk::View::WindowManager> _windowManager;
    Engine::Signal<Engine::Ptr<MessageController>>::Callback _onDespawnRequested =
        Engine::Signal<Engine::Ptr<MessageController>>::Callback::Bind(this, &MessagesManager::DespawnHintMessage);
};

} // namespace Cogfront
