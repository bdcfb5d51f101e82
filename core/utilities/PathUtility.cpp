/*
 * Converts paths purely as text: the disk is not consulted, and segments such as ".." stay as they
 * are. Both project conversions depend on the application's data path, read on each call.
 */
#include "core/utilities/PathUtility.h"

#include <algorithm>

#include "platform/runtime/Application.h"

namespace Vesk::Core::Utils
{

std::string PathUtility::GetAbsolutePath(std::string_view projectPath)
{
    const std::string& dataPath = Engine::Application::dataPath();
    const std::size_t lastSlash = dataPath.rfind('/');
    if (lastSlash == std::string::npos)
        return std::string(projectPath);
    // The data folder's own name is dropped because projectPath brings it along: "/game/Assets"
    // with "Assets/a.png" gives "/game/Assets/a.png".
    return dataPath.substr(0, lastSlash + 1) + std::string(projectPath);
}

std::string PathUtility::GetProjectRelativePath(std::string_view absolutePath)
{
    std::string dataPath = Engine::Application::dataPath();
    // Stops at one character so that a data path of "/" survives.
    while (dataPath.size() > 1 && dataPath.back() == '/')
        dataPath.pop_back();
    if (dataPath.empty())
        return {};
    const std::string converted = ConvertPathSeparator(absolutePath);
    if (!converted.starts_with(dataPath))
        return {};
    // Only the folder itself or something inside it: "/game/AssetsOld" is not inside "/game/Assets".
    if (converted.size() > dataPath.size() && dataPath.back() != '/' && converted[dataPath.size()] != '/')
        return {};
    // The offset found in the converted text also fits the original, since conversion swaps
    // characters one for one. Backslashes after the data path are kept.
    return "Assets" + std::string(absolutePath.substr(dataPath.size()));
}

std::string PathUtility::GetFullPathWithoutExtension(std::string_view path)
{
    const std::size_t lastSlash = path.rfind('/');
    std::string_view directory;
    std::string_view fileName = path;
    if (lastSlash != std::string_view::npos)
    {
        // A file right under the root keeps the root as its directory.
        directory = lastSlash == 0 ? path.substr(0, 1) : path.substr(0, lastSlash);
        fileName = path.substr(lastSlash + 1);
    }
    // Only the file name is searched, so a dot in a folder name is left alone: "a.b/c" stays
    // "a.b/c".
    if (const std::size_t dot = fileName.rfind('.'); dot != std::string_view::npos)
        fileName = fileName.substr(0, dot);

    if (directory.empty())
        return std::string(fileName);
    if (fileName.empty())
        return std::string(directory);
    std::string joined(directory);
    // The root already ends in a slash: "/b.txt" becomes "/b", not "//b".
    if (joined.back() != '/')
        joined += '/';
    joined += fileName;
    return joined;
}

std::string PathUtility::ConvertPathSeparator(std::string_view path)
{
    std::string converted(path);
    std::replace(converted.begin(), converted.end(), '\\', '/');
    return converted;
}

} // namespace Vesk::Core::Utils
