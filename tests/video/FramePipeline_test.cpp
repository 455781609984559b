/*
 * Feeds numbered pictures to a FramePipeline and checks what reaches its consumer: their order,
 * how far the pushing side may run ahead, and what a failure or an early end does. Finish waits
 * until the pushed frames are consumed; leaving the scope without it abandons those still waiting.
 */
#include "FramePipeline.h"

#include <QColor>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

QImage Numbered(int number)
{
    // Red carries the number, which ties a picture to its number up to 255.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(number, 0, 0));
    return picture;
}

} // namespace

TEST(FramePipeline, ASlowConsumerGetsEveryFrameInOrderWhileTheDrawingWaitsBoundedAhead)
{
    std::vector<int> consumed;
    std::atomic<int> pushed{0};
    int mostAhead = 0;
    {
        FramePipeline pipeline([&](const QImage &picture, int number) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            EXPECT_EQ(qRed(picture.pixel(0, 0)), number);
            consumed.push_back(number);
            // pushed is a count and number starts at 0, so with nothing waiting the difference is
            // at most 1.
            mostAhead = std::max(mostAhead, pushed.load() - number);
        });
        for (int n = 0; n < 40; ++n) {
            pipeline.Push(Numbered(n), n);
            pushed = n + 1;
        }
        pipeline.Finish();
        std::vector<int> expected(40);
        for (int n = 0; n < 40; ++n)
            expected[std::size_t(n)] = n;
        EXPECT_EQ(consumed, expected);
    }
    // The frame being consumed, those waiting, and the one just pushed.
    EXPECT_LE(mostAhead, int(FramePipeline::Depth) + 2);
}

TEST(FramePipeline, TheConsumersFailureReachesTheDrawingSideAndStopsIt)
{
    int consumed = 0;
    FramePipeline pipeline([&](const QImage &, int number) {
        // Counted before the throw: frames 0 to 3 make 4, and a further call would show.
        ++consumed;
        if (number == 3)
            throw std::runtime_error("the encoder gave up");
    });
    int pushedBeforeFailure = 0;
    try {
        for (int n = 0; n < 1000; ++n) {
            pipeline.Push(Numbered(n), n);
            ++pushedBeforeFailure;
        }
        pipeline.Finish();
        FAIL() << "the failure was lost";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "the encoder gave up");
    }
    EXPECT_EQ(consumed, 4);
    // Push must report the failure itself, not leave it to Finish.
    EXPECT_LT(pushedBeforeFailure, 1000);
}

TEST(FramePipeline, LeavingWithFramesWaitingDoesNotHang)
{
    std::atomic<int> consumed{0};
    {
        FramePipeline pipeline([&](const QImage &, int) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ++consumed;
        });
        // Consuming all three would take 600 ms; a count of 3 would mean that the end of the scope
        // waited for them.
        for (int n = 0; n < 3; ++n)
            pipeline.Push(Numbered(n), n);
    }  // as a cancelled recording leaves
    EXPECT_LT(consumed.load(), 3);
}
