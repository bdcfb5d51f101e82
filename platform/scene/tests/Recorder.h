#pragma once

// Behaviours that write their lifecycle calls to one journal, as "<label>.<call>".

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/MonoBehaviour.h"

namespace SceneTests
{

/// The journal of the running test (cleared by each test that reads it).
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

/// Records every lifecycle call under the label `Label` (defaults to the object's name).
template <char Label = 0> class Recorder : public Engine::MonoBehaviour
{
public:
    /// Runs inside Start, after recording it.
    std::function<void(Recorder&)> onStart;
    /// Runs inside Update, after recording it.
    std::function<void(Recorder&)> onUpdate;
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override
    {
        Note("Start");
        if (onStart)
            onStart(*this);
    }
    void Update() override
    {
        ++updates;
        Note("Update");
        if (onUpdate)
            onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* call)
    {
        std::string label = Label != 0 ? std::string(1, Label) : Name();
        Journal().push_back(label + "." + call);
    }
};

} // namespace SceneTests
