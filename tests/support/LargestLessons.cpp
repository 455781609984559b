/*
 * Builds JSON lesson files at or just past the size and count limits, each with a flag for whether
 * the program should open it. Small helpers turn texts into encoded JSON fragments and join them
 * up to a whole file, by hand rather than through a JSON class, so that duplicate keys and lone
 * surrogates survive. Fullest() then searches for the largest count or text length that still fits
 * MostLessonBytes and pads the rest with spaces. Cases() only describes the files;
 * LargestLessons() makes them, and LargestLoadingLessons() keeps those expected to load.
 */
#include "LargestLessons.h"

#include "DisplayKind.h"
#include "Lesson.h"
#include "LessonLimits.h"
#include "ModelControls.h"
#include "ModelParts.h"

#include <QByteArrayList>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace {

// A JSON string; a surrogate without its other half can only be written as an escape.
QByteArray Quoted(const QString &text)
{
    QByteArray quoted = "\"";
    // Goes by UTF-16 unit, but a whole pair is written in one turn: the i++ inside mid() steps
    // over the low half, as UTF-8 can only encode the two together.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool paired = (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ||
                            (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate());
        if (c == u'"' || c == u'\\')
            quoted += '\\' + QByteArray(1, static_cast<char>(c.unicode()));
        else if (c == u'\n')
            quoted += "\\n";
        else if (c.unicode() < 0x20 || (c.isSurrogate() && !paired))
            quoted += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
        else if (c.isHighSurrogate())
            quoted += text.mid(i++, 2).toUtf8();
        else
            quoted += QString(c).toUtf8();
    }
    return quoted + '"';
}

// Members are already encoded and are joined as given. Order and duplicates stay, which a
// QJsonObject would not allow and the duplicate-key case needs. An empty list gives {}.
QByteArray Object(const QByteArrayList &members)
{
    return '{' + members.join(", ") + '}';
}

// The value must already be JSON: a text goes through Quoted() first, while a number, true or a
// nested object is passed as it stands.
QByteArray Member(const char *key, const QByteArray &value)
{
    return Quoted(QLatin1String(key)) + ": " + value;
}

// What a text is made of: each is hard for layout in its own way.
enum class Words {
    Prose,      // Markdown with emphasis, paragraphs and a list
    Unbroken,   // one word with no place to break it
    Combining,  // letters each with a combining accent
    Pairs,      // characters outside the BMP, two UTF-16 units each, also at both ends
};

// A text of exactly that many UTF-16 units, the unit a text's limit counts.
QString Written(Words words, int units)
{
    QString pattern;
    switch (words) {
    case Words::Prose:
        pattern = QStringLiteral("The *hot cathode* gives off electrons; the **anode** pulls them into a beam.\n\n"
                                 "- the coils bend it\n- the screen glows where it lands\n\n");
        break;
    case Words::Unbroken: pattern = QStringLiteral("w"); break;
    case Words::Combining: pattern = QStringLiteral("e\u0301"); break;
    case Words::Pairs: pattern = QString::fromUcs4(U"\U0001F4FA"); break;
    }
    // One repetition more than the division gives, so there is always enough to cut from: 5 units
    // of a 2-unit pattern repeat it 3 times and keep 5 of the 6. Zero units give an empty text.
    // Prose may be cut inside its Markdown.
    QString text = pattern.repeated(units / pattern.size() + 1).left(units);
    // With 5 units, left() would end on half a pair; an x followed by two whole pairs has the same
    // length and stays valid.
    if (text.size() % 2 == 1 && words == Words::Pairs)
        text = QLatin1Char('x') + text.left(units - 1);  // a pair at the end still, none cut in half
    return text;
}

QByteArray InEnglish(Words words, int units)
{
    return Quoted(Written(words, units));
}

// The title and the steps are encoded JSON, so a title may be a plain string or an object with one
// text per language.
QByteArray LessonOf(const QByteArray &title, const QByteArrayList &steps, int version = LessonFormatVersion)
{
    return Object({Member("format", Quoted(QStringLiteral("veloran-lesson"))),
                   Member("version", QByteArray::number(version)), Member("title", title),
                   Member("steps", '[' + steps.join(",\n") + ']')});
}

// Spaces after the JSON up to the limit, which the program reads like any other byte.
QByteArray Padded(QByteArray bytes)
{
    // Never shortens: a file already at or over the limit comes back unchanged. Adding one more
    // byte to a padded file is therefore enough to pass the limit.
    if (bytes.size() < MostLessonBytes)
        bytes.append(MostLessonBytes - bytes.size(), ' ');
    return bytes;
}

// The file for the largest n in [0, most] whose file still fits the limit, padded to it; files
// grow with n.
QByteArray Fullest(int most, const std::function<QByteArray(int)> &fileFor)
{
    // A binary search, since each try builds a whole file. It relies on the size never shrinking
    // as n grows. The file for 0 is taken to fit without being tried; were it too large, it would
    // come back as it is.
    int low = 0;
    int high = most;
    while (low < high) {
        // Rounds up. With low 3 and high 4 it tries 4; rounding down would try 3 again and, when
        // that fits, leave low where it was for ever.
        const int middle = low + (high - low + 1) / 2;
        if (fileFor(middle).size() <= MostLessonBytes)
            low = middle;
        else
            high = middle - 1;
    }
    return Padded(fileFor(low));
}

QByteArrayList Repeated(const QByteArray &item, int count)
{
    return QByteArrayList(count, item);
}

// Every control of the model at its start-up value, and every part that state draws.
struct ModelAtStart {
    QByteArray set;
    QByteArray highlight;
};

// Reads names, values and part ids from the program's own tables, so a control or part added there
// enters the largest files without a change here.
ModelAtStart AtStart(DisplayKind kind)
{
    ControlState state;
    FinishControls(state);
    QByteArrayList set;
    for (const NamedControl &control : ControlsOf(kind))
        set << Quoted(QLatin1String(control.name)) + ": " + QByteArray::number(control.read(state));
    QByteArrayList ids;
    for (const PartText &part : ModelParts(kind, state).parts)
        ids << Quoted(QLatin1String(part.id));
    return {Object(set), '[' + ids.join(", ") + ']'};
}

// Each text stops at its own limit while units goes on growing, so one number can drive texts with
// different limits. Only the first answer is right.
QByteArray QuestionOf(int units, bool feedback)
{
    QByteArrayList answers;
    for (int i = 0; i < MostAnswers; ++i) {
        QByteArrayList members{Member("text", InEnglish(Words::Prose, std::min(units, MostAnswerCharacters))),
                               Member("right", i == 0 ? "true" : "false")};
        if (feedback)
            members << Member("feedback", InEnglish(Words::Prose, std::min(units, MostQuestionCharacters)));
        answers << Object(members);
    }
    return Object({Member("text", InEnglish(Words::Prose, std::min(units, MostQuestionCharacters))),
                   Member("answers", '[' + answers.join(", ") + ']')});
}

// A number to type, with the longest unit.
QByteArray NumberQuestionOf(int units)
{
    // The numbers are long to write and extreme in size: 17 significant digits near zero, and
    // about the largest finite double as tolerance. The unit repeats U+00B5, one UTF-16 unit but
    // two bytes in UTF-8, so its character limit and its byte count differ.
    return Object({Member("text", InEnglish(Words::Prose, std::min(units, MostQuestionCharacters))),
                   Member("number", Object({Member("value", "-1.2345678901234567e-300"), Member("tolerance", "1.7976931348623157e308"),
                                            Member("unit", Quoted(QString(MostUnitCharacters, QChar(0x00b5))))}))});
}

// A step with every key a step may have, its texts as long as units allows; every other step's
// question asks for a number.
QByteArray EveryKeyStep(int number, int units)
{
    // The step number goes round the models, and its parity picks between keys that are
    // alternatives: even steps get a view, perspective and answers to choose from, odd ones a
    // pose, no perspective and a number to type.
    const DisplayKind kind = AllDisplayKinds[number % AllDisplayKinds.size()];
    const ModelAtStart start = AtStart(kind);
    const QByteArray title = InEnglish(Words::Prose, std::min(units, MostTitleCharacters));
    QByteArrayList members{Member("title", Object({Member("en", title), Member("de", title)})),
                           Member("text", InEnglish(Words::Prose, units)),
                           Member("model", Quoted(QLatin1String(ModelName(kind)))),
                           Member("set", start.set)};
    members << (number % 2 == 0 ? Member("view", Quoted(QStringLiteral("diagonal")))
                                : Member("pose", "[359.99997, -90, 0.5, -1e-07, 2, -17.5, 1.25]"));
    members << Member("perspective", number % 2 == 0 ? "true" : "false") << Member("seconds", QByteArray::number(MostSecondsPerMove))
            << Member("highlight", start.highlight)
            << Member("question", number % 2 == 0 ? QuestionOf(units, true) : NumberQuestionOf(units));
    members << Member("page", Quoted(QLatin1String(NamedPages.front().name)));
    // The model's first plot fits its controls at their start-up values.
    members << Member("plot", Quoted(QLatin1String(std::find_if(NamedPlots.begin(), NamedPlots.end(), [kind](const NamedPlot &plot) {
                                                       // Every model needs an entry in NamedPlots, because
                                                       // the plot found is used directly.
                                                       return plot.model == kind;
                                                   })->name)));
    return Object(members);
}

QByteArray StepWithText(const QByteArray &text)
{
    return Object({Member("model", Quoted(QStringLiteral("tube"))), Member("text", text)});
}

// As many steps as fit, each with a text at the limit.
QByteArray LongestTexts(Words words)
{
    // Encoded once and shared by all steps, so each try of the search only joins copies. Where all
    // MostLessonSteps fit, the steps are the limit reached and spaces fill the rest.
    const QByteArray step = StepWithText(InEnglish(words, MostTextCharacters));
    return Fullest(MostLessonSteps, [&step](int steps) { return LessonOf(Quoted(QStringLiteral("T")), Repeated(step, steps)); });
}

// Every two- and three-letter language code.
QStringList EveryLanguage()
{
    // Gives 26² + 26³ = 676 + 17,576 = 18,252 codes, each two-letter code followed by the
    // three-letter ones that begin with it: aa, aaa, aab and so on.
    QStringList codes;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b) {
            const QString two = QString(QLatin1Char(a)) + QLatin1Char(b);
            codes << two;
            for (char c = 'a'; c <= 'z'; ++c)
                codes << two + QLatin1Char(c);
        }
    return codes;
}

// The same text stands under every code. extraCodes come last and need not be valid, which lets a
// case add a single bad code to an otherwise complete set.
QByteArray InEveryLanguage(int units, const QStringList &extraCodes = {})
{
    QByteArrayList members;
    const QByteArray text = InEnglish(Words::Prose, units);
    for (const QString &code : EveryLanguage() + extraCodes)
        members << Quoted(code) + ": " + text;
    return Object(members);
}

// Three-character ids, all different, and no part's.
QByteArrayList DistinctIds(int count)
{
    static const QByteArray alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArrayList ids;
    for (int i = 0; i < count; ++i) {
        // Counts in base 62 with the last character changing fastest: 63 gives "abb". After 62³ =
        // 238,328 ids they would start again from "aaa".
        const auto n = alphabet.size();
        const char id[] = {'"', alphabet[i / (n * n) % n], alphabet[i / n % n], alphabet[i % n], '"'};
        // The array holds the two quotes and three characters without a closing zero, so the
        // length has to be passed.
        ids << QByteArray(id, sizeof id);
    }
    return ids;
}

QByteArray OneStep(const QByteArrayList &members)
{
    return LessonOf(Quoted(QStringLiteral("T")), {Object(members)});
}

// Whether the file opens, and how the file is made.
struct Case {
    // Becomes the lesson's name, so it has to be fit for a file name.
    const char *name;
    bool loads;
    // Called only when the file is wanted, after Cases() has returned. These functions therefore
    // hold their own copies of what they use, while those handed to Fullest() may refer to locals,
    // as they run at once.
    std::function<QByteArray()> make;
};

std::vector<Case> Cases()
{
    const QByteArray tube = Member("model", Quoted(QStringLiteral("tube")));
    const QByteArray lcd = Member("model", Quoted(QStringLiteral("lcd")));
    return {
        {"most-steps-every-key", true,
         [] {
             // Only the text length is searched, the step count being fixed at its limit. Titles,
             // questions and answers stop at their own limits, after which the step texts alone
             // grow.
             return Fullest(MostTextCharacters, [](int units) {
                 QByteArrayList steps;
                 for (int i = 0; i < MostLessonSteps; ++i)
                     steps << EveryKeyStep(i, units);
                 return LessonOf(InEnglish(Words::Prose, std::min(units, MostTitleCharacters)), steps);
             });
         }},
        {"most-steps-longest-questions", true,
         [tube] {
             return Fullest(MostQuestionCharacters, [tube](int units) {
                 const QByteArray step = Object({tube, Member("question", QuestionOf(units, true))});
                 return LessonOf(Quoted(QStringLiteral("T")), Repeated(step, MostLessonSteps));
             });
         }},
        {"longest-texts-prose", true, [] { return LongestTexts(Words::Prose); }},
        {"longest-texts-unbroken-word", true, [] { return LongestTexts(Words::Unbroken); }},
        {"longest-texts-combining-marks", true, [] { return LongestTexts(Words::Combining); }},
        {"longest-texts-surrogate-pairs", true, [] { return LongestTexts(Words::Pairs); }},
        {"most-languages", true,
         [tube] {
             return Fullest(MostTitleCharacters, [tube](int units) {
                 // Title and text together hold 36,504 copies, so a single extra unit adds at
                 // least that many bytes.
                 return LessonOf(InEveryLanguage(units), {Object({tube, Member("text", InEveryLanguage(units))})});
             });
         }},
        {"most-duplicate-keys", true,
         [tube] {
             // Later duplicates win; every one is read all the same.
             const QByteArray setting = "\"EinschaltenBtn\": 1";
             // The division leaves out the separators and the rest of the file, so it gives a
             // bound no fitting count can exceed. The other counted cases set theirs the same way.
             return Fullest(MostLessonBytes / setting.size(), [&tube, &setting](int count) {
                 return OneStep({tube, Member("set", Object(Repeated(setting, count)))});
             });
         }},
        {"most-highlight-ids", false,
         [lcd] {
             // Three letters and a comma each: the most ids a file can hold.
             return Fullest(MostLessonBytes / 6, [lcd](int count) {
                 return OneStep({lcd, Member("highlight", '[' + DistinctIds(count).join(",") + ']')});
             });
         }},
        {"most-answers", false,
         [lcd] {
             const QByteArray answer = R"({"text": "a", "right": true})";
             return Fullest(MostLessonBytes / answer.size(), [&lcd, &answer](int count) {
                 return OneStep({lcd, Member("question", Object({Member("text", "\"Q\""),
                                                                 Member("answers", '[' + Repeated(answer, count).join(", ") + ']')}))});
             });
         }},
        {"most-steps-beyond-the-count", false,
         [tube] {
             const QByteArray step = Object({tube});
             return Fullest(MostLessonBytes / step.size(), [&step](int count) {
                 return LessonOf(Quoted(QStringLiteral("T")), Repeated(step, count));
             });
         }},
        {"most-unknown-controls", false,
         [tube] {
             // An entry such as "aaa": 1 takes 8 bytes before its separator.
             return Fullest(MostLessonBytes / 8, [tube](int count) {
                 QByteArrayList set;
                 for (const QByteArray &id : DistinctIds(count))
                     set << id + ": 1";
                 return OneStep({tube, Member("set", Object(set))});
             });
         }},
        {"most-languages-and-a-code-with-a-newline", false,
         [tube] {
             // Texts of one character keep the file small, and the code ending in a newline is the
             // only bad one. A regular expression closed with $ would let it through, since $ also
             // matches before a final newline.
             return Padded(LessonOf(InEveryLanguage(1, {QStringLiteral("en\n")}), {Object({tube})}));
         }},
        {"surrogate-pair-across-the-text-limit", false,
         [] {
             // One unit over the limit, with the limit falling between the halves of the last
             // pair.
             const QString text = Written(Words::Unbroken, MostTextCharacters - 1) + QString::fromUcs4(U"\U0001F4FA");
             return Padded(LessonOf(Quoted(QStringLiteral("T")), {StepWithText(Quoted(text))}));
         }},
        {"lone-surrogate-first", false,
         [] {
             // Exactly MostTextCharacters units, so the length is allowed and the lone low half is
             // what makes the file one to refuse.
             const QString text = QChar(0xDC00) + Written(Words::Pairs, MostTextCharacters - 1);
             return Padded(LessonOf(Quoted(QStringLiteral("T")), {StepWithText(Quoted(text))}));
         }},
        {"lone-surrogate-last", false,
         [] {
             // One unit below the limit, so again not the length but the high half with nothing
             // after it decides.
             const QString text = Written(Words::Pairs, MostTextCharacters - 2) + QChar(0xD800);
             return Padded(LessonOf(Quoted(QStringLiteral("T")), {StepWithText(Quoted(text))}));
         }},
        {"deepest-nesting", false, [] { return QByteArray(MostLessonBytes, '['); }},
        {"one-byte-too-many", false,
         [] { return LongestTexts(Words::Prose) + ' '; }},
    };
}

} // namespace

std::vector<LargestLesson> LargestLessons()
{
    std::vector<LargestLesson> lessons;
    // Keeps the order of Cases(). The expected outcome is copied from the table, not found by
    // loading the file.
    for (const Case &c : Cases())
        lessons.push_back({QLatin1String(c.name), c.make(), c.loads});
    return lessons;
}

std::vector<LargestLesson> LargestLoadingLessons()
{
    // Makes the refused files too before dropping them, so it takes as long as the full list.
    std::vector<LargestLesson> lessons = LargestLessons();
    std::erase_if(lessons, [](const LargestLesson &lesson) { return !lesson.loads; });
    return lessons;
}
