#include "QtThreadFuture.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <stdexcept>

// What the work throws reaches the caller's get(), as its value does, instead of ending the
// program on the work's thread; and the thread is let go either way.
TEST(QtThreadFuture, TheWorksValueOrWhatItThrowsReachesGet)
{
    auto held = std::make_shared<int>();  // by every work, until its thread is deleted
    const std::weak_ptr<int> watch = held;
    std::future<int> value = OnQtThread<int>([held] { return 7; });
    std::future<int> failure = OnQtThread<int>([held]() -> int { throw std::runtime_error("unreadable picture"); });
    std::future<QImage> noMemory = OnQtThread<QImage>([held]() -> QImage { throw std::bad_alloc(); });
    held.reset();

    EXPECT_EQ(value.get(), 7);
    try {
        failure.get();
        ADD_FAILURE() << "get() throws what the work threw";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "unreadable picture");
    }
    EXPECT_THROW(noMemory.get(), std::bad_alloc);

    const QDeadlineTimer deadline(10000);
    while (!watch.expired() && !deadline.hasExpired())
        QTest::qWait(10);
    EXPECT_TRUE(watch.expired()) << "each thread is deleted once it has finished";
}
