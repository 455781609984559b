#include "LessonWriter.h"

#include "DisplayKind.h"

#include <QStringList>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

QString Quoted(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': quoted += QStringLiteral("\\\""); break;
        case '\\': quoted += QStringLiteral("\\\\"); break;
        case '\n': quoted += QStringLiteral("\\n"); break;
        case '\t': quoted += QStringLiteral("\\t"); break;
        case '\r': quoted += QStringLiteral("\\r"); break;
        default:
            if (c.unicode() < 0x20)
                quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                quoted += c;
        }
    }
    return quoted + QLatin1Char('"');
}

template <typename Number>
QString Shortest(Number value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

// An object written one member a line at the given indentation, or {} when empty.
QString Members(const QStringList &members, const QString &indent)
{
    if (members.isEmpty())
        return QStringLiteral("{}");
    const QString inner = indent + QStringLiteral("  ");
    return QStringLiteral("{\n") + inner + members.join(QStringLiteral(",\n") + inner) + QLatin1Char('\n') + indent +
           QLatin1Char('}');
}

QString Text(const LocalText &text, const QString &indent)
{
    QStringList members;
    for (auto it = text.byLanguage.begin(); it != text.byLanguage.end(); ++it)
        members << Quoted(it.key()) + QStringLiteral(": ") + Quoted(it.value());
    return Members(members, indent);
}

QString WrittenQuestion(const Question &question, const QString &indent)
{
    const QString inner = indent + QStringLiteral("  ");
    const QString answerIndent = inner + QStringLiteral("  ");
    const QString answerInner = answerIndent + QStringLiteral("  ");
    QStringList answers;
    for (const Answer &answer : question.answers) {
        QStringList members{QStringLiteral("\"text\": ") + Text(answer.text, answerInner),
                            QStringLiteral("\"right\": ") + (answer.right ? QStringLiteral("true") : QStringLiteral("false"))};
        if (!answer.feedback.byLanguage.isEmpty())
            members << QStringLiteral("\"feedback\": ") + Text(answer.feedback, answerInner);
        answers << Members(members, answerIndent);
    }
    return Members({QStringLiteral("\"text\": ") + Text(question.text, inner),
                    QStringLiteral("\"answers\": [\n") + answerIndent +
                        answers.join(QStringLiteral(",\n") + answerIndent) + QLatin1Char('\n') + inner + QLatin1Char(']')},
                   indent);
}

QString Step(const LessonStep &step)
{
    const QString indent = QStringLiteral("      ");
    QStringList settings;
    for (const auto &[name, value] : step.set)
        settings << Quoted(name) + QStringLiteral(": ") + QString::number(value);
    QStringList members{
        QStringLiteral("\"title\": ") + Text(step.title, indent),
        QStringLiteral("\"text\": ") + Text(step.text, indent),
        QStringLiteral("\"model\": ") + Quoted(QLatin1String(ModelName(step.model))),
        QStringLiteral("\"set\": ") + Members(settings, indent),
    };
    if (step.view)
        members << QStringLiteral("\"view\": ") + Quoted(*step.view);
    if (step.pose) {
        const ViewPose &p = *step.pose;
        QStringList numbers;
        for (float value : {p.RotationX, p.RotationY, p.RotationZ, p.TranslationX, p.TranslationY, p.TranslationZ, p.Scale})
            numbers << FormatFloat(value);
        members << QStringLiteral("\"pose\": [") + numbers.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    members << QStringLiteral("\"perspective\": ") + (step.perspective ? QStringLiteral("true") : QStringLiteral("false"));
    members << QStringLiteral("\"seconds\": ") + FormatDouble(step.seconds);
    if (!step.highlight.isEmpty()) {
        QStringList ids;
        for (const QString &id : step.highlight)
            ids << Quoted(id);
        members << QStringLiteral("\"highlight\": [") + ids.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (step.question)
        members << QStringLiteral("\"question\": ") + WrittenQuestion(*step.question, indent);
    return Members(members, QStringLiteral("    "));
}

} // namespace

QString FormatDouble(double value)
{
    if (value == 0)
        return QStringLiteral("0");  // also for a negative zero, which reads back as zero anyway
    return Shortest(value);
}

QString FormatFloat(float value)
{
    if (value == 0)
        return QStringLiteral("0");
    const QString shortest = Shortest(value);
    // A reader takes the text as a double and then narrows it, which can in rare cases round
    // the shortest float text to the neighbouring float, or (near the largest float) give a
    // double beyond any float; the double's own text never does.
    const double read = std::strtod(shortest.toLatin1().constData(), nullptr);
    if (std::abs(read) <= std::numeric_limits<float>::max() && static_cast<float>(read) == value)
        return shortest;
    return Shortest(static_cast<double>(value));
}

QString WriteLessonText(const Lesson &lesson, const QString &formatName, int formatVersion)
{
    QStringList steps;
    for (const LessonStep &step : lesson.steps)
        steps << Step(step);
    const QString stepList = steps.isEmpty() ? QStringLiteral("[]")
                                             : QStringLiteral("[\n    ") + steps.join(QStringLiteral(",\n    ")) +
                                                   QStringLiteral("\n  ]");
    return QStringLiteral("{\n  \"format\": ") + Quoted(formatName) + QStringLiteral(",\n  \"version\": ") +
           QString::number(formatVersion) + QStringLiteral(",\n  \"title\": ") + Text(lesson.title, QStringLiteral("  ")) +
           QStringLiteral(",\n  \"steps\": ") + stepList + QStringLiteral("\n}\n");
}
