/*
 * Turns millisecond ticks into frame durations and a frame rate for the title, using unsigned
 * 32-bit differences.
 */
#include "FrameTiming.h"

#include <chrono>
#include <cmath>

TickSource SystemTickSource()
{
    return [] {
        const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
    };
}

float TickDeltaMs(std::uint32_t now, std::uint32_t earlier)
{
    // From 4294967290 to 10 the subtraction wraps to 16.
    return static_cast<float>(static_cast<std::uint32_t>(now - earlier));
}

std::string FrameRateTitle(const char *prefix, float framesPerSecond)
{
    return prefix + std::to_string(static_cast<long long>(std::nearbyint(framesPerSecond))) + " FPS";
}

std::optional<std::string> FrameRateCounter::CountFrame(std::uint32_t now, const char *titlePrefix)
{
    ++m_frameCount;
    const std::uint32_t elapsed = now - m_startTick;
    if (elapsed < 1000)
        return std::nullopt;
    // Divides by the time really elapsed, which may exceed a second: 61 frames in 1016 ms give
    // about 60.04, shown as 60.
    m_measuredFps = static_cast<float>(static_cast<double>(m_frameCount) / elapsed * 1000.0);
    m_frameCount = 0;
    m_startTick = now;
    return FrameRateTitle(titlePrefix, m_measuredFps);
}
