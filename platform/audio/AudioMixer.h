#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/object/Object.h"

namespace Engine
{

class AudioMixer;

/// An output group of a mixer that sources play into.
class AudioMixerGroup : public Object
{
public:
    /// A group named `name` of `mixer`.
    AudioMixerGroup(std::string name, const Ptr<AudioMixer>& mixer);
    ~AudioMixerGroup() override;

    /// The mixer the group belongs to (null once it is gone).
    Ptr<AudioMixer> audioMixer() const { return _mixer.lock(); }

private:
    Weak<AudioMixer> _mixer;
};

/// The engine's audio mixer: output groups and the float parameters its author exposed (volumes in decibels and
/// the like). No sound is mixed.
class AudioMixer : public Object
{
public:
    /// A mixer without groups or parameters.
    explicit AudioMixer(std::string name);
    ~AudioMixer() override;

    /// Adds an output group (what the mixer's author sets up); answers it.
    Ptr<AudioMixerGroup> AddGroup(std::string name);
    /// The groups whose name starts with `subPath` (every group for an empty text), in order of adding.
    std::vector<Ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& subPath) const;

    /// Exposes the parameter `name` with its authored value (replacing one of that name).
    void ExposeParameter(std::string name, float defaultValue);
    /// Sets an exposed parameter; false (and nothing set) for a name that is not exposed or a value that is not
    /// finite.
    bool SetFloat(const std::string& name, float value);
    /// Reads an exposed parameter; false (and 0) for a name that is not exposed.
    bool GetFloat(const std::string& name, float& value) const;
    /// Puts an exposed parameter back to its authored value; false for a name that is not exposed.
    bool ClearFloat(const std::string& name);

private:
    struct Parameter
    {
        float authored = 0.0f;
        float value = 0.0f;
    };

    std::vector<Ptr<AudioMixerGroup>> _groups;
    std::map<std::string, Parameter, std::less<>> _parameters;
};

} // namespace Engine
