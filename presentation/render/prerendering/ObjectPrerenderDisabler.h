#pragma once

#include <vector>

#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Render::Prerendering
{

/// Objects that must not appear in a prerendered picture: hidden for the one render and shown again after.
class ObjectPrerenderDisabler : public Engine::MonoBehaviour
{
public:
    std::vector<Engine::Ptr<Engine::GameObject>> m_ObjectsToDisablePrerendering;

    void DisableObjects();
    void ReEnableObjects();
};

} // namespace Vesk::Render::Prerendering
