/*
 * Keeps a mixer's groups and exposed parameters in memory. The mixer holds its groups strongly
 * while a group points back weakly, so the two do not keep each other alive. A parameter has to be
 * exposed before it can be set, read or cleared, and its authored value is stored beside the
 * current one so that a clear can go back to it.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace Engine
{

AudioMixerGroup::AudioMixerGroup(std::string name, const Ptr<AudioMixer>& mixer)
    : Object(std::move(name)), _mixer(mixer)
{
}

AudioMixerGroup::~AudioMixerGroup() = default;

AudioMixer::AudioMixer(std::string name) : Object(std::move(name)) {}

AudioMixer::~AudioMixer() = default;

Ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name)
{
    auto group = MakeObject<AudioMixerGroup>(std::move(name), SharedAs<AudioMixer>());
    _groups.push_back(group);
    return group;
}

std::vector<Ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& subPath) const
{
    std::vector<Ptr<AudioMixerGroup>> found;
    // The match is a case-sensitive prefix: "Mus" finds "Music", but "usic" does not.
    for (const Ptr<AudioMixerGroup>& group : _groups)
        if (group->Name().starts_with(subPath))
            found.push_back(group);
    return found;
}

void AudioMixer::ExposeParameter(std::string name, float defaultValue)
{
    // Exposing a name again overwrites both values, so an earlier SetFloat is lost.
    _parameters[std::move(name)] = Parameter{defaultValue, defaultValue};
}

bool AudioMixer::SetFloat(const std::string& name, float value)
{
    const auto found = _parameters.find(name);
    if (found == _parameters.end() || !std::isfinite(value))
        return false;
    found->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const
{
    const auto found = _parameters.find(name);
    // Written on failure too, so a default the caller put in `value` does not survive an unknown
    // name.
    value = found == _parameters.end() ? 0.0f : found->second.value;
    return found != _parameters.end();
}

bool AudioMixer::ClearFloat(const std::string& name)
{
    const auto found = _parameters.find(name);
    if (found == _parameters.end())
        return false;
    found->second.value = found->second.authored;
    return true;
}

} // namespace Engine
