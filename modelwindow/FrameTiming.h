#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Milliseconds of a 32-bit tick that wraps like the system tick it stands in for.
using TickSource = std::function<std::uint32_t()>;
TickSource SystemTickSource();

// Milliseconds from one tick to a later one, correct across the 2^32 wrap.
float TickDeltaMs(std::uint32_t now, std::uint32_t earlier);

// "Plasma - 61 FPS": the rate rounded to the nearest whole number, halves to even.
std::string FrameRateTitle(const char *prefix, float framesPerSecond);

// Counts frames and yields a new title once at least a second has passed since the interval began.
class FrameRateCounter {
public:
    explicit FrameRateCounter(std::uint32_t startTick) : m_startTick(startTick) {}
    std::optional<std::string> CountFrame(std::uint32_t now, const char *titlePrefix);
    float MeasuredFps() const { return m_measuredFps; }

private:
    std::uint32_t m_startTick;
    std::int32_t m_frameCount = 0;
    float m_measuredFps = 0;
};
