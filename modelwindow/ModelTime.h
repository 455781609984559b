#pragma once

// How a model's own motion runs: playing or paused, and how much slower than its timer says.
enum class SlowMotion { Normal, Quarter, Tenth };  // 1x, 1/4, 1/10

struct ModelTime {
    bool playing = true;
    SlowMotion speed = SlowMotion::Normal;
};

// How many of the model's timer ticks make one move at that speed: 1, 4 or 10.
int TicksPerMove(SlowMotion speed);
// The time between two moves of the model while it plays at that speed.
int EffectiveTickInterval(int timerIntervalMs, SlowMotion speed);

// Which ticks of a model's timer move it. The timer keeps its own interval at every speed (its
// value means what it always did); slower, only every n-th tick moves the model, and paused none.
class TickDivider {
public:
    bool Moves(const ModelTime &time);

private:
    int m_ticksWaited = 0;
};

// A model whose time runs on continuously rather than in ticks: the model time that passes in so
// much real time, slowed as the ticks are, none while paused.
double SlowedElapsed(const ModelTime &time, double realMs);
