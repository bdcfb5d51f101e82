#pragma once

#include <string>
#include <vector>

namespace Engine
{

/// The rendering quality levels of the project's settings: the headless player has one, "Default".
class QualitySettings
{
public:
    QualitySettings() = delete;

    /// The names of the quality levels, lowest first.
    static std::vector<std::string> names() { return {"Default"}; }
    /// The index of the current level.
    static int GetQualityLevel() { return 0; }
};

} // namespace Engine
