// The client's own debug log: every operation writes nothing, in every build.
#pragma once

#include "platform/scene/Vec2.h"
#include "platform/ui/Color.h"

#include <exception>
#include <string_view>

// Kept so screens can leave their trace calls in place; errors that matter go to engine::log.
class Debug {
public:
    // True in a build without NDEBUG.
    static bool isDebugBuild();

    static void Log(std::string_view /*message*/, const void* /*context*/ = nullptr) {}
    template <class... Args>
    static void LogFormat(std::string_view /*format*/, const Args&... /*arguments*/)
    {
    }
    static void LogError(std::string_view /*message*/, const void* /*context*/ = nullptr) {}
    template <class... Args>
    static void LogErrorFormat(std::string_view /*format*/, const Args&... /*arguments*/)
    {
    }
    static void LogWarning(std::string_view /*message*/, const void* /*context*/ = nullptr) {}
    template <class... Args>
    static void LogWarningFormat(std::string_view /*format*/, const Args&... /*arguments*/)
    {
    }
    static void LogException(const std::exception& /*exception*/, const void* /*context*/ = nullptr) {}
    static void DrawLine(engine::Vec2 /*start*/, engine::Vec2 /*end*/, engine::Color /*color*/ = engine::Color::kWhite,
        float /*duration*/ = 0)
    {
    }
    static void DrawRay(engine::Vec2 /*start*/, engine::Vec2 /*direction*/,
        engine::Color /*color*/ = engine::Color::kWhite, float /*duration*/ = 0)
    {
    }
    static void Assert(bool /*condition*/, std::string_view /*message*/ = {}) {}
};
