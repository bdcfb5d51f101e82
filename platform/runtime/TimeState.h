#pragma once

// The values behind Time, shared by Time and the Runtime that advances them.

namespace Engine::Detail
{

struct TimeState
{
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    int frameCount = 0;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    float maximumDeltaTime = 1.0f / 3.0f;
    double levelLoadTime = 0.0;
};

/// The single time state of the process.
TimeState& Times();

} // namespace Engine::Detail
