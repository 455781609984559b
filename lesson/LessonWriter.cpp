/*
 * Builds a lesson's JSON as text, by hand, from the innermost values outwards. WriteLessonText
 * turns each step into a string through Step, which calls on Text, WrittenQuestion and the number
 * formatters; Layout then joins the finished members into objects and lists. The Layout passed to
 * a function is that of the object it writes, and its members take Inner(), so the indentation
 * comes out right only if each nested value gets the layout of the line it stands on.
 */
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
    // Ample for any float or double: the longest shortest form of a double has 24 characters. That
    // is why the error code of to_chars is not looked at.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    // to_chars writes no terminating zero, so the length has to be given.
    return QString::fromLatin1(buffer, end - buffer);
}

// How a file is laid out: one member a line, indented, for people to read; or as small as it
// goes, which leaves out what reads back the same without it.
struct Layout {
    bool compact = false;
    QString indent;  // of the object being written

    // Compact layouts keep an empty indent at every depth.
    Layout Inner() const { return {compact, compact ? QString() : indent + QStringLiteral("  ")}; }
    QString Key(const char *key) const
    {
        return QLatin1Char('"') + QLatin1String(key) + (compact ? QStringLiteral("\":") : QStringLiteral("\": "));
    }
    QString Comma() const { return compact ? QStringLiteral(",") : QStringLiteral(", "); }
    // An object of these members, or {} when empty.
    QString Object(const QStringList &members) const { return Enclosed(QLatin1Char('{'), members, QLatin1Char('}')); }
    // A list whose items stand one a line.
    QString List(const QStringList &items) const { return Enclosed(QLatin1Char('['), items, QLatin1Char(']')); }

private:
    QString Enclosed(QChar open, const QStringList &members, QChar close) const
    {
        if (members.isEmpty())
            return QString(open) + close;
        if (compact)
            return open + members.join(QLatin1Char(',')) + close;
        // With an indent of two spaces, the members stand at four and the closing bracket returns
        // to two. The opening bracket gets no indent, as it follows a key or an indent already
        // written.
        const QString inner = Inner().indent;
        return open + (QLatin1Char('\n') + inner) + members.join(QStringLiteral(",\n") + inner) + QLatin1Char('\n') + indent +
               close;
    }
};

QString Text(const LocalText &text, const Layout &layout)
{
    // Only a lone English text may lose its language key; a lone text in another language would be
    // read back as English.
    if (layout.compact && text.byLanguage.size() == 1 && text.byLanguage.contains(QStringLiteral("en")))
        return Quoted(text.byLanguage.first());  // the short form, read as English
    QStringList members;
    const QString separator = layout.compact ? QStringLiteral(":") : QStringLiteral(": ");
    for (auto it = text.byLanguage.begin(); it != text.byLanguage.end(); ++it)
        members << Quoted(it.key()) + separator + Quoted(it.value());
    return layout.Object(members);
}

QString WrittenNumber(const NumberAnswer &number, const Layout &layout)
{
    const Layout inner = layout.Inner();
    QStringList members{inner.Key("value") + FormatDouble(number.value), inner.Key("tolerance") + FormatDouble(number.tolerance)};
    // The value and the tolerance are written in both layouts; only an empty unit is dropped, and
    // only when compact.
    if (!layout.compact || !number.unit.isEmpty())
        members << inner.Key("unit") + Quoted(number.unit);
    return layout.Object(members);
}

QString WrittenQuestion(const Question &question, const Layout &layout)
{
    const Layout inner = layout.Inner();
    // A question with a number is written without answers, even if it holds some.
    if (question.number)
        return layout.Object({inner.Key("text") + Text(question.text, inner), inner.Key("number") + WrittenNumber(*question.number, inner)});
    // One level deeper than inner, because inner.List puts its items there; the members of an
    // answer go deeper still.
    const Layout answer = inner.Inner();
    QStringList answers;
    for (const Answer &a : question.answers) {
        QStringList members{answer.Key("text") + Text(a.text, answer.Inner()),
                            answer.Key("right") + (a.right ? QStringLiteral("true") : QStringLiteral("false"))};
        // Left out in both layouts when there is none.
        if (!a.feedback.byLanguage.isEmpty())
            members << answer.Key("feedback") + Text(a.feedback, answer.Inner());
        answers << answer.Object(members);
    }
    return layout.Object({inner.Key("text") + Text(question.text, inner), inner.Key("answers") + inner.List(answers)});
}

QString Step(const LessonStep &step, const Layout &layout)
{
    const Layout inner = layout.Inner();
    // A freshly made step is the measure of what a compact file may leave out, so a changed
    // default in LessonStep changes what is written here. Such a default must agree with what the
    // reader assumes for a missing key.
    const LessonStep defaults;
    const bool all = !layout.compact;
    QStringList settings;
    for (const auto &[name, value] : step.set)
        settings << Quoted(name) + (layout.compact ? QStringLiteral(":") : QStringLiteral(": ")) + QString::number(value);
    QStringList members;
    if (all || step.title != defaults.title)
        members << inner.Key("title") + Text(step.title, inner);
    if (all || step.text != defaults.text)
        members << inner.Key("text") + Text(step.text, inner);
    // Written even when compact, whatever the model is.
    members << inner.Key("model") + Quoted(QLatin1String(ModelName(step.model)));
    if (all || !settings.isEmpty())
        members << inner.Key("set") + inner.Object(settings);
    // From here on, values that may be absent are left out in both layouts; only perspective and
    // seconds follow the comparison with the defaults.
    if (step.view)
        members << inner.Key("view") + Quoted(*step.view);
    if (step.pose) {
        const ViewPose &p = *step.pose;
        QStringList numbers;
        // Seven bare numbers on one line: only their position tells them apart, so the order must
        // stay rotation, translation, scale.
        for (float value : {p.RotationX, p.RotationY, p.RotationZ, p.TranslationX, p.TranslationY, p.TranslationZ, p.Scale})
            numbers << FormatFloat(value);
        members << inner.Key("pose") + QLatin1Char('[') + numbers.join(inner.Comma()) + QLatin1Char(']');
    }
    if (all || step.perspective != defaults.perspective)
        members << inner.Key("perspective") + (step.perspective ? QStringLiteral("true") : QStringLiteral("false"));
    if (all || step.seconds != defaults.seconds)
        members << inner.Key("seconds") + FormatDouble(step.seconds);
    if (step.page)
        for (const NamedPage &named : NamedPages)
            if (named.page == *step.page)
                members << inner.Key("page") + Quoted(QLatin1String(named.name));
    if (step.plot)
        members << inner.Key("plot") + Quoted(QLatin1String(NamedPlotOf(*step.plot).name));
    if (!step.highlight.isEmpty()) {
        QStringList ids;
        for (const QString &id : step.highlight)
            ids << Quoted(id);
        members << inner.Key("highlight") + QLatin1Char('[') + ids.join(inner.Comma()) + QLatin1Char(']');
    }
    if (step.question)
        members << inner.Key("question") + WrittenQuestion(*step.question, inner);
    return layout.Object(members);
}

} // namespace

// The shortest form may use an exponent: 100000 becomes 1e+05, which is valid JSON too.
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
    // The range is checked first because narrowing a double beyond any float is undefined. For
    // 0.1f the text 0.1 narrows back to the same float and is kept; where that fails, the longer
    // text of the double is written.
    if (std::abs(read) <= std::numeric_limits<float>::max() && static_cast<float>(read) == value)
        return shortest;
    return Shortest(static_cast<double>(value));
}

QString WriteLessonText(const Lesson &lesson, const QString &formatName, int formatVersion, bool compact)
{
    const Layout layout{compact, QString()};
    const Layout inner = layout.Inner();
    // Steps stand two levels deep, at four spaces: one for the outer object, one for the list.
    const Layout steps = inner.Inner();
    QStringList written;
    for (const LessonStep &step : lesson.steps)
        written << Step(step, steps);
    return layout.Object({inner.Key("format") + Quoted(formatName), inner.Key("version") + QString::number(formatVersion),
                          inner.Key("title") + Text(lesson.title, inner), inner.Key("steps") + inner.List(written)}) +
           QLatin1Char('\n');
}
