#pragma once

#include <string>
#include <vector>

#include "platform/object/Object.h"

namespace Engine
{

class GameObject;

/// A handle to a scene: cheap to copy and compare; answers invalid once the scene is unloaded.
class Scene
{
public:
    /// The invalid scene.
    Scene() = default;
    /// The scene with this handle.
    explicit Scene(int handle) : _handle(handle) {}

    /// Handle that identifies the scene for the life of the Runtime (0 for none).
    int handle() const { return _handle; }
    /// True while the scene exists (loaded, or being built).
    bool IsValid() const;
    /// True once the scene has finished loading, until it is unloaded.
    bool isLoaded() const;
    /// The scene's name (kept after unloading).
    std::string name() const;
    /// The scene's path ("" for scenes made with CreateScene).
    std::string path() const;
    /// Index in the build list, or -1.
    int buildIndex() const;
    /// Number of root objects.
    int rootCount() const;
    /// The root objects in order.
    std::vector<Ptr<GameObject>> GetRootGameObjects() const;
    /// Appends the root objects in order to `roots` (not cleared).
    void GetRootGameObjects(std::vector<Ptr<GameObject>>& roots) const;

    /// Same handle.
    friend bool operator==(const Scene& a, const Scene& b) { return a._handle == b._handle; }
    /// Different handles.
    friend bool operator!=(const Scene& a, const Scene& b) { return a._handle != b._handle; }

private:
    int _handle = 0;
};

} // namespace Engine
