#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

// One run of the real program beside the test, as a script would start it.
struct CommandRun {
    int status = -1;  // -1 when it did not finish normally within a minute
    QString out;
    QString err;
};

inline CommandRun Veloran(const QStringList &arguments,
                          const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/veloran"), arguments);
    CommandRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// A run that must fail with that exit status, saying why on stderr (the message contains
// `mentions`) and nothing on stdout.
inline void ExpectFailure(const QStringList &arguments, int status, const char *mentions)
{
    const CommandRun run = Veloran(arguments);
    const std::string name = arguments.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(run.status, status) << name;
    EXPECT_TRUE(run.err.contains(QLatin1String(mentions))) << name << "\n" << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << name;
}
