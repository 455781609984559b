#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

// One run of a program, as a script would start it.
struct CommandRun {
    int status = -1;  // -1 when it did not finish normally within its time
    QString out;
    QString err;
};

// The program beside the test.
inline QString Program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/veloran");
}

inline CommandRun RunProgram(const QString &program, const QStringList &arguments, int timeoutMs = 60000,
                             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    CommandRun run;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

inline CommandRun Veloran(const QStringList &arguments,
                          const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    return RunProgram(Program(), arguments, 60000, environment);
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
