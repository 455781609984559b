/*
 * Turns the bytes of a lesson file into a Lesson and a Lesson back into bytes. Loading goes from
 * LoadLessonFile through ReadBounded to ParseLesson, where ReadLesson checks the top level and
 * ReadStep the steps, handing their values to the smaller readers. The first fault ends the
 * reading: the readers below a step return its wording as a text, empty when there is none,
 * ReadStep adds the step's number, and Refused makes it into a LessonLoad with an error. Saving
 * runs the other way and puts its own output through ParseLesson before anything is written.
 */
#include "LessonFile.h"

#include "CommandLineValues.h"
#include "DataFolder.h"
#include "DisplayKind.h"
#include "LessonLimits.h"
#include "LessonWriter.h"
#include "ModelParts.h"
#include "RegularFile.h"
#include "StepText.h"
#include "SavedFile.h"
#include "ViewPresets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Read and written from this one constant: ReadLesson compares with it and LessonJson passes it to
// the writer, so a change here makes files saved earlier unreadable.
const QString FormatName = QStringLiteral("veloran-lesson");

// A refusal in the language the program speaks, as the teacher reads it.
struct LessonFile {
    // Gives the free functions here a tr() whose translation context is the struct's name.
    // Renaming the struct would detach the translations stored under that context.
    Q_DECLARE_TR_FUNCTIONS(LessonFile)
};

// What is wrong with the JSON in the program's own words: Qt's parser names the fault in the
// language of its own translation, if it has one, whatever the program speaks.
QString JsonFault(QJsonParseError::ParseError error)
{
    // There is no default branch, so an error code without a case of its own leaves the switch and
    // gets the general sentence at the end, as NoError does.
    switch (error) {
    case QJsonParseError::UnterminatedObject: return LessonFile::tr("an object { ... } is not closed by }, or a comma is missing");
    case QJsonParseError::MissingNameSeparator: return LessonFile::tr("a colon : is missing between a key and its value");
    case QJsonParseError::UnterminatedArray: return LessonFile::tr("a list [ ... ] is not closed by ], or a comma is missing");
    case QJsonParseError::MissingValueSeparator: return LessonFile::tr("a comma , is missing between two values");
    case QJsonParseError::IllegalValue:
        return LessonFile::tr("no value starts here: a value is a text in \"quotes\", a number, true, false, null, a list [...] or "
                  "an object {...}");
    case QJsonParseError::TerminationByNumber: return LessonFile::tr("the file ends in the middle of a number");
    case QJsonParseError::IllegalNumber: return LessonFile::tr("a number that is written wrongly, or too large to hold");
    case QJsonParseError::IllegalEscapeSequence: return LessonFile::tr("a backslash \\ starts no escape that JSON knows");
    case QJsonParseError::IllegalUTF8String: return LessonFile::tr("a text holds bytes that are not UTF-8");
    case QJsonParseError::UnterminatedString: return LessonFile::tr("a text in \"quotes\" is not closed");
    case QJsonParseError::MissingObject: return LessonFile::tr("an object { ... } is missing here");
    case QJsonParseError::DeepNesting: return LessonFile::tr("lists and objects are nested too deeply");
    case QJsonParseError::DocumentTooLarge: return LessonFile::tr("the file is too large for JSON");
    case QJsonParseError::GarbageAtEnd: return LessonFile::tr("something follows after the lesson's closing }");
    case QJsonParseError::NoError: break;
    }
    return LessonFile::tr("the JSON cannot be read");
}

// A fault found while reading; the step is 1-based, 0 for the lesson as a whole.
struct Fault {
    int step = 0;
    QString what;
};

// Builds the key lists below from plain literals. UnknownKey joins a list in this order to tell
// the reader what is allowed, so the order is visible in messages.
QStringList KeysOf(std::initializer_list<const char *> keys)
{
    QStringList names;
    for (const char *key : keys)
        names << QLatin1String(key);
    return names;
}

const QStringList LessonKeys = KeysOf({"format", "version", "title", "steps"});
// Step keys accepted in every version of the format. Keys such as "highlight" or "question", which
// ReadStep also reads, are not in the list; they pass only when UnknownStepKey adds them from
// LaterStepKeys for the file's version.
const QStringList StepKeys = KeysOf({"title", "text", "model", "set", "view", "pose", "perspective", "seconds"});
const QStringList QuestionKeys = KeysOf({"text", "answers", "number"});
const QStringList NumberKeys = KeysOf({"value", "tolerance", "unit"});
const QStringList AnswerKeys = KeysOf({"text", "right", "feedback"});

// Line and column (from 1, in characters) of a byte offset into UTF-8 text.
std::pair<int, int> LineAndColumn(const QByteArray &bytes, qsizetype offset)
{
    // Keeps the loop inside the array whatever offset the parser reports; an offset at or past the
    // end gives the position just after the last byte.
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    int line = 1;
    int column = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {  // not a continuation byte: a new character
            ++column;
        }
    }
    return {line, column};
}

// How a value that is not what a key wants is quoted in a message.
QString Shown(const QJsonValue &value)
{
    // Texts are clipped because they come from the file and may be long. Lists and objects are
    // only named by kind, and Undefined, which is what a missing key yields, falls through to
    // "nothing".
    switch (value.type()) {
    case QJsonValue::String: return QStringLiteral("\"%1\"").arg(Clipped(value.toString()));
    case QJsonValue::Double: return FormatDouble(value.toDouble());
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Array: return LessonFile::tr("a list");
    case QJsonValue::Object: return LessonFile::tr("an object");
    case QJsonValue::Undefined: break;
    }
    return LessonFile::tr("nothing");
}

// Returns the message for the first key that is not in the known list, or nullopt when all keys
// are known. It looks at names only; whether a needed key is present is for the caller to check.
std::optional<QString> UnknownKey(const QJsonObject &object, const QStringList &known, const QString &whose)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key()))
            return LessonFile::tr("unknown key \"%1\"; %2 has the keys %3")
                .arg(Clipped(it.key()), whose, known.join(QStringLiteral(", ")));
    return std::nullopt;
}

// A step's keys in the file's version: a later key in an older file is named as such.
std::optional<QString> UnknownStepKey(const QJsonObject &object, int version)
{
    // A copy, because it grows by the later keys that the file's version already has. A key
    // introduced in version 3 is added for a file of version 3 or above; in a file of version 2 it
    // gets the message about versions instead of "unknown key".
    QStringList known = StepKeys;
    for (const LaterStepKey &later : LaterStepKeys) {
        const QString key = QLatin1String(later.key);
        if (later.version <= version)
            known << key;
        else if (object.contains(key))
            return LessonFile::tr("\"%1\" is a key of version %2 of the lesson format, and the file says version %3")
                .arg(key).arg(later.version).arg(version);
    }
    // Reached when no key is too new for the file, so what is refused here is a key that neither
    // StepKeys nor the table of later keys has.
    return UnknownKey(object, known, LessonFile::tr("a step"));
}

// Where a surrogate stands without its other half, or -1. An escape such as \ud800 makes one; it
// is no character, and no UTF-8 file can hold it.
qsizetype LoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return i;
    }
    return -1;
}

// Words too long to show, or that no UTF-8 file could hold; language is empty for a plain text.
QString WordsFault(const QString &key, const QString &language, const QString &words, int mostCharacters)
{
    // Without a language the piece is empty, and the message reads on without " in ...".
    const QString where = language.isEmpty() ? QString() : LessonFile::tr(" in ") + language;
    // The length is in UTF-16 units, as QString counts them, so a character outside the basic
    // plane, such as most emoji, counts as two.
    if (words.size() > mostCharacters)
        return LessonFile::tr("\"%1\"%2 has %3 characters; a %1 has at most %4")
            .arg(key, where).arg(words.size()).arg(mostCharacters);
    if (const qsizetype at = LoneSurrogate(words); at >= 0)
        return LessonFile::tr("\"%1\"%2 has \\u%3 at character %4, half of a pair that is not there")
            .arg(key, where).arg(uint(words[at].unicode()), 4, 16, QLatin1Char('0')).arg(at + 1);
    return {};
}

QString ReadText(const QJsonValue &value, const QString &key, int mostCharacters, LocalText &text,
                 bool markdown = false)
{
    // The anchored pattern must match the whole key, so en and deu pass while EN, e and en-GB are
    // refused. Being static, it is compiled once and not for each text read.
    static const QRegularExpression languageCode(QRegularExpression::anchoredPattern(QStringLiteral("[a-z]{2,3}")));
    const QString usage =
        LessonFile::tr("\"%1\" takes a text, or an object of texts by language such as {\"en\": \"...\", \"de\": \"...\"}")
            .arg(key);
    // Both forms of a text, plain and by language, go through this check, so neither can pass what
    // the other refuses. The marks are counted only for Markdown, which ReadStep asks for with the
    // step's "text".
    const auto fault = [&key, mostCharacters, markdown](const QString &language, const QString &words) -> QString {
        if (QString error = WordsFault(key, language, words, mostCharacters); !error.isEmpty())
            return error;
        if (const qsizetype marks = markdown ? MostMarksInOneParagraph(words) : 0; marks > MostMarksPerParagraph)
            return LessonFile::tr("\"%1\" in %2 has %3 marks of emphasis, code or links (* _ ` [) in one paragraph; "
                                  "a paragraph has at most %4")
                .arg(key, language).arg(marks).arg(MostMarksPerParagraph);
        return {};
    };
    // A plain text is stored as the English one, so after reading it is the same as an object with
    // the single key en.
    if (value.isString()) {
        if (QString error = fault(QStringLiteral("en"), value.toString()); !error.isEmpty())
            return error;
        text.byLanguage.insert(QStringLiteral("en"), value.toString());
        return {};
    }
    if (!value.isObject())
        return usage + LessonFile::tr(", not ") + Shown(value);
    const QJsonObject object = value.toObject();
    // Each language is checked and then stored, so text may already hold some languages when a
    // later one fails. That does no harm because ParseLesson drops the whole lesson on a fault.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!languageCode.match(it.key()).hasMatch())
            return LessonFile::tr("\"%1\" has the language \"%2\"; languages are codes of two or three small letters "
                                  "such as en or de")
                .arg(key, Clipped(it.key()));
        if (!it.value().isString())
            return LessonFile::tr("\"%1\" in \"%2\" takes a text, not %3").arg(it.key(), key, Shown(it.value()));
        if (QString error = fault(it.key(), it.value().toString()); !error.isEmpty())
            return error;
        text.byLanguage.insert(it.key(), it.value().toString());
    }
    return {};
}

// A control value: a JSON number that is whole, checked and worded as --set does.
QString ReadSetting(DisplayKind model, const QString &name, const QJsonValue &value, std::vector<std::pair<QString, int>> &set)
{
    // Null when the model has no control of that name; the rest of the function depends on this,
    // and so the name is not stored unless it was found.
    const NamedControl *control = FindControl(model, name);
    // Caught here because the message of a known control can name its range. Texts, true and false
    // are refused even where they look like a number, as "1" does.
    if (control && !value.isDouble())
        return LessonFile::tr("%1 takes a whole number from %2, not %3")
            .arg(ControlNameShown(model, control->name), RangeText(control->range.minimum, control->range.maximum),
                 Shown(value));
    // The value is tried on a throwaway state, since only the error matters here. What the
    // controls do together is judged later, by ResolveStep on the whole step.
    ControlState scratch;
    // The value is passed as text, the form in which a command line gives it. An unknown name is
    // clipped first, because it comes straight from the file and may be of any length.
    QString error = SetControl(model, scratch, control ? name : Clipped(name), Shown(value));
    if (!control) {
        // A name known to another model is most likely a step with the wrong "model", so the
        // message says where the control belongs.
        for (DisplayKind other : AllDisplayKinds)
            if (other != model && FindControl(other, name))
                error += LessonFile::tr(" (%1 is a control of the %2)").arg(name, QLatin1String(ModelName(other)));
        return error;
    }
    // The cast to int comes after the check has passed; a value with an error never reaches it.
    if (error.isEmpty())
        set.emplace_back(name, static_cast<int>(value.toDouble()));
    return error;
}

QString ReadSet(DisplayKind model, const QJsonValue &value, std::vector<std::pair<QString, int>> &set)
{
    if (!value.isObject())
        return LessonFile::tr("\"set\" takes an object of control names and numbers such as {\"EinschaltenBtn\": 1}, "
                              "not %1").arg(Shown(value));
    const QJsonObject object = value.toObject();
    // Stops at the first faulty control. A name cannot come twice, since a JSON object holds one
    // value for a key.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (const QString error = ReadSetting(model, it.key(), it.value(), set); !error.isEmpty())
            return error;
    // In the order of the model's controls, whatever order the file has: the same lesson always
    // gives the same file, and the same file the same lesson.
    const std::vector<NamedControl> &controls = ControlsOf(model);
    // The rank of a control is its index in the model's list, found by a linear search at each
    // comparison; the lists sorted here have at most one entry per control.
    const auto rank = [&controls](const QString &name) {
        return std::find_if(controls.begin(), controls.end(),
                            [&name](const NamedControl &c) { return name == QLatin1String(c.name); }) - controls.begin();
    };
    std::stable_sort(set.begin(), set.end(), [&rank](const auto &a, const auto &b) { return rank(a.first) < rank(b.first); });
    return {};
}

QString ReadView(const QJsonValue &value, std::optional<QString> &view)
{
    // The view is set only when the preset is known; otherwise it stays as it was and the message
    // lists the names that are accepted.
    if (FindViewPreset(value.toString())) {
        view = value.toString();
        return {};
    }
    return LessonFile::tr("\"view\" takes %1, not %2").arg(ViewPresetNames(), Shown(value));
}

QString ReadPose(const QJsonValue &value, std::optional<ViewPose> &pose)
{
    const QString usage = LessonFile::tr(
        "\"pose\" takes seven numbers: rotation X, Y, Z, translation X, Y, Z and scale, as the Information page "
        "shows them, e.g. [0, -90, 0, 0, 0, -12, 1]");
    // The count is checked before any entry is read, so the loop below can index all seven places
    // without a further test.
    if (!value.isArray() || value.toArray().size() != 7)
        return usage;
    const QJsonArray given = value.toArray();
    std::array<double, 7> numbers;
    // An entry that is not a number goes in as NaN, which keeps the positions intact and leaves
    // ReadPoseNumbers to judge all seven in one place.
    for (int i = 0; i < 7; ++i)
        numbers[i] = given[i].isDouble() ? given[i].toDouble() : std::nan("");
    ViewPose read;
    // A result of 0 or more is the index of a bad number, and a negative one means none. Index 3
    // is reported as number 4, together with the value as the file gave it, not the NaN that
    // replaced it.
    if (const int bad = ReadPoseNumbers(numbers, read); bad >= 0)
        return usage + LessonFile::tr("; number %1 is %2").arg(bad + 1).arg(Shown(given[bad]));
    pose = read;
    return {};
}

QString ReadSeconds(const QJsonValue &value, double &seconds)
{
    const double number = value.toDouble(std::nan(""));
    // The type must be tested by itself: for a value that is no number, number is NaN, and both
    // comparisons with NaN are false. Zero and the upper limit themselves are allowed.
    if (!value.isDouble() || number < 0 || number > MostSecondsPerMove)
        return LessonFile::tr("\"seconds\" takes a number of seconds from %1, not %2")
            .arg(RangeText(0, MostSecondsPerMove), Shown(value));
    seconds = number;
    return {};
}

// Part ids; whether the model draws them is the resolved step's question.
QString ReadHighlight(DisplayKind model, const QJsonValue &value, QStringList &ids)
{
    const QString usage = LessonFile::tr("\"highlight\" takes a list of part ids such as [\"anode\", \"cathode\"]");
    if (!value.isArray())
        return usage + LessonFile::tr(", not ") + Shown(value);
    const QJsonArray list = value.toArray();
    if (list.size() > MostParts(model))  // before reading them: the count is the fault
        return LessonFile::tr("\"highlight\" names %1 parts; the %2 has at most %3")
            .arg(list.size()).arg(QLatin1String(ModelName(model))).arg(MostParts(model));
    // The set is there only to find repeated ids quickly; ids keeps them in the order of the file.
    QSet<QString> named;
    for (const QJsonValue &id : list) {
        if (!id.isString())
            return usage + LessonFile::tr(", not %1 in it").arg(Shown(id));
        if (named.contains(id.toString()))
            return LessonFile::tr("\"highlight\" names \"%1\" twice").arg(Clipped(id.toString()));
        named.insert(id.toString());
        ids << id.toString();
    }
    return {};
}

QString ReadAnswer(const QJsonValue &value, int number, Answer &answer)
{
    // The number counts from 1 and opens the messages, because "text" alone would not tell which
    // of several answers is meant.
    const QString which = LessonFile::tr("answer %1 of \"question\"").arg(number);
    if (!value.isObject())
        return LessonFile::tr("%1 is an object such as {\"text\": \"...\", \"right\": true}, not %2").arg(which, Shown(value));
    const QJsonObject object = value.toObject();
    if (const auto unknown = UnknownKey(object, AnswerKeys, which))
        return *unknown;
    if (!object.contains(QLatin1String("text")))
        return LessonFile::tr("%1 has no \"text\"").arg(which);
    if (QString error = ReadText(object.value(QLatin1String("text")), QStringLiteral("text"), MostAnswerCharacters, answer.text);
        !error.isEmpty())
        return which + QStringLiteral(": ") + error;
    const QJsonValue right = object.value(QLatin1String("right"));
    // "right" has to be given: a missing key is Undefined, which is no bool, so it is refused here
    // like a value of the wrong type and not taken as false.
    if (!right.isBool())
        return LessonFile::tr("%1: \"right\" takes true or false, not %2").arg(which, Shown(right));
    answer.right = right.toBool();
    // Feedback may be left out, and answer.feedback then stays as it was constructed. It shares
    // the length limit of the question's text, not the shorter-named one of the answer.
    if (object.contains(QLatin1String("feedback")))
        if (QString error = ReadText(object.value(QLatin1String("feedback")), QStringLiteral("feedback"),
                                     MostQuestionCharacters, answer.feedback);
            !error.isEmpty())
            return which + QStringLiteral(": ") + error;
    return {};
}

QString ReadNumber(const QJsonValue &value, NumberAnswer &number)
{
    const QString which = LessonFile::tr("the \"number\" of \"question\"");
    if (!value.isObject())
        return LessonFile::tr("%1 takes an object such as {\"value\": 7.5, \"tolerance\": 0.3, \"unit\": \"mm\"}, not %2")
            .arg(which, Shown(value));
    const QJsonObject object = value.toObject();
    if (const auto unknown = UnknownKey(object, NumberKeys, which))
        return *unknown;
    // Reads one required number into the given field; its parameter number hides the NumberAnswer
    // of the outer function. With fromZero a negative number is refused, which holds for the
    // tolerance, while the value itself may be below zero.
    const auto read = [&which, &object](const char *key, bool fromZero, double &number) -> QString {
        const QJsonValue given = object.value(QLatin1String(key));
        if (given.isUndefined())
            return LessonFile::tr("%1 has no \"%2\"").arg(which, QLatin1String(key));
        number = given.toDouble(std::nan(""));
        if (!given.isDouble() || !std::isfinite(number) || (fromZero && number < 0))
            return LessonFile::tr("\"%1\" of \"number\" takes %2, not %3")
                .arg(QLatin1String(key), fromZero ? LessonFile::tr("a number from 0") : LessonFile::tr("a number such as 7.5"),
                     Shown(given));
        return {};
    };
    if (QString error = read("value", false, number.value); !error.isEmpty())
        return error;
    if (QString error = read("tolerance", true, number.tolerance); !error.isEmpty())
        return error;
    const QJsonValue unit = object.value(QLatin1String("unit"));
    // The unit is optional; a number without one is complete at this point.
    if (unit.isUndefined())
        return {};
    if (!unit.isString())
        return LessonFile::tr("\"unit\" of \"number\" takes a text such as \"mm\", not %1").arg(Shown(unit));
    if (QString error = WordsFault(QStringLiteral("unit"), QString(), unit.toString(), MostUnitCharacters); !error.isEmpty())
        return error;
    const QString words = unit.toString();
    // Catches line breaks and tabs, which JSON can bring in through escapes such as \n and which
    // would break the single line.
    if (std::any_of(words.begin(), words.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return LessonFile::tr("\"unit\" of \"number\" is one line of text, with no control characters");
    number.unit = words;
    return {};
}

QString ReadQuestion(const QJsonValue &value, std::optional<Question> &question)
{
    if (!value.isObject())
        return LessonFile::tr("\"question\" takes an object {\"text\": \"...\", \"answers\": [...]} or "
                              "{\"text\": \"...\", \"number\": {...}}, not %1").arg(Shown(value));
    const QJsonObject object = value.toObject();
    if (const auto unknown = UnknownKey(object, QuestionKeys, LessonFile::tr("a question")))
        return *unknown;
    // Filled on the side and moved into question at the very end, so the caller's question stays
    // untouched when anything fails.
    Question read;
    if (!object.contains(QLatin1String("text")))
        return LessonFile::tr("\"question\" has no \"text\"");
    if (QString error = ReadText(object.value(QLatin1String("text")), QStringLiteral("text"), MostQuestionCharacters, read.text);
        !error.isEmpty())
        return QStringLiteral("\"question\": ") + error;
    // A question has either a number or a list of answers, and the presence of "number" decides
    // which one is read.
    if (object.contains(QLatin1String("number"))) {
        if (object.contains(QLatin1String("answers")))
            return QuestionProblem(Question{read.text, {Answer{}}, NumberAnswer{}});
        // emplace() creates the number first and hands out a reference, which ReadNumber then
        // fills in place.
        if (QString error = ReadNumber(object.value(QLatin1String("number")), read.number.emplace()); !error.isEmpty())
            return error;
    } else {
        const QJsonValue answers = object.value(QLatin1String("answers"));
        if (!answers.isArray())
            return LessonFile::tr("\"question\" takes a list of %1 to %2 answers in \"answers\", or a \"number\", not %3")
                .arg(FewestAnswers).arg(MostAnswers).arg(Shown(answers));
        const QJsonArray list = answers.toArray();
        if (list.size() > MostAnswers)  // before reading them: the count is the fault
            return QuestionProblem(Question{read.text, std::vector<Answer>(list.size()), std::nullopt});
        // The size is fixed before the loop, so each answer is read straight into its own place.
        // Too short a list is not caught here but left to QuestionProblem below.
        read.answers.resize(list.size());
        for (qsizetype i = 0; i < list.size(); ++i)
            if (QString error = ReadAnswer(list[i], static_cast<int>(i) + 1, read.answers[i]); !error.isEmpty())
                return error;
    }
    if (QString problem = QuestionProblem(read); !problem.isEmpty())
        return problem;
    question = std::move(read);
    return {};
}

QString ReadPage(const QJsonValue &value, std::optional<PanelPage> &page)
{
    QStringList names;
    // Gathers the names while it searches, so the list for the message is complete exactly when no
    // page has matched.
    for (const NamedPage &named : NamedPages) {
        if (value.isString() && value.toString() == QLatin1String(named.name)) {
            page = named.page;
            return {};
        }
        names << QLatin1String(named.name);
    }
    return LessonFile::tr("\"page\" takes %1, not %2").arg(names.join(QStringLiteral(", ")), Shown(value));
}

// Whether it fits the step's controls is the resolution's to say.
QString ReadPlot(DisplayKind model, const QJsonValue &value, std::optional<PlotAxis> &plot)
{
    QStringList names;
    QString elsewhere;
    for (const NamedPlot &named : NamedPlots) {
        // A value that is not a text can match no name, so it runs through the whole table and
        // ends in the message.
        const bool isThis = value.isString() && value.toString() == QLatin1String(named.name);
        // Plots of other models are skipped but remembered if the name fits. The search goes on,
        // because the same name may still follow for this model, and then the step is accepted and
        // the hint is dropped.
        if (named.model != model) {
            if (isThis)
                elsewhere = LessonFile::tr(" (%1 is a plot of the %2)").arg(QLatin1String(named.name), QLatin1String(ModelName(named.model)));
            continue;
        }
        if (isThis) {
            plot = named.axis;
            return {};
        }
        names << QLatin1String(named.name);
    }
    return LessonFile::tr("\"plot\" takes %1 for the %2, not %3")
               .arg(names.join(QStringLiteral(", ")), QLatin1String(ModelName(model)), Shown(value)) + elsewhere;
}

std::optional<Fault> ReadStep(const QJsonValue &value, int number, int version, LessonStep &step)
{
    const auto fault = [number](const QString &what) { return Fault{number, what}; };
    if (!value.isObject())
        return fault(LessonFile::tr("a step is an object such as {\"model\": \"tube\", \"set\": {...}}, not %1").arg(Shown(value)));
    const QJsonObject object = value.toObject();
    // Comes before any value is read, so a misspelt key is reported by its name and not as a
    // missing or wrong value elsewhere.
    if (const auto unknown = UnknownStepKey(object, version))
        return fault(*unknown);

    // The model is read first because "set", "highlight" and "plot" are checked against it;
    // step.model must be set before they are read.
    const QJsonValue model = object.value(QLatin1String("model"));
    if (model.isUndefined())
        return fault(LessonFile::tr("the key \"model\" is missing: tube, lcd or plasma"));
    const std::optional<DisplayKind> kind = ModelNamed(model.toString());
    if (!model.isString() || !kind)
        return fault(LessonFile::tr("\"model\" takes tube, lcd or plasma, not %1").arg(Shown(model)));
    step.model = *kind;

    QString error;
    const auto has = [&object](const char *key) { return object.contains(QLatin1String(key)); };
    const auto at = [&object](const char *key) { return object.value(QLatin1String(key)); };
    // From here on each key is read only while error is still empty, so the first fault in this
    // order is the one reported, whatever order the file has. A key that is absent leaves its
    // field as the step was constructed with it.
    if (has("title") && error.isEmpty())
        error = ReadText(at("title"), QStringLiteral("title"), MostTitleCharacters, step.title);
    if (has("text") && error.isEmpty())
        error = ReadText(at("text"), QStringLiteral("text"), MostTextCharacters, step.text, true);
    if (has("set") && error.isEmpty())
        error = ReadSet(step.model, at("set"), step.set);
    // Tested before either is read, so that a step giving both gets this message and not one about
    // a detail of the view or the pose.
    if (has("view") && has("pose") && error.isEmpty())
        error = LessonFile::tr("\"view\" and \"pose\" both set the rotations; give one of them");
    if (has("view") && error.isEmpty())
        error = ReadView(at("view"), step.view);
    if (has("pose") && error.isEmpty())
        error = ReadPose(at("pose"), step.pose);
    if (has("perspective") && error.isEmpty()) {
        if (at("perspective").isBool())
            step.perspective = at("perspective").toBool();
        else
            error = LessonFile::tr("\"perspective\" takes true or false, not %1").arg(Shown(at("perspective")));
    }
    if (has("seconds") && error.isEmpty())
        error = ReadSeconds(at("seconds"), step.seconds);
    if (has("highlight") && error.isEmpty())
        error = ReadHighlight(step.model, at("highlight"), step.highlight);
    if (has("question") && error.isEmpty())
        error = ReadQuestion(at("question"), step.question);
    if (has("page") && error.isEmpty())
        error = ReadPage(at("page"), step.page);
    if (has("plot") && error.isEmpty())
        error = ReadPlot(step.model, at("plot"), step.plot);
    // What only the whole state shows: the tube kind's buttons and its deflection ranges.
    if (error.isEmpty())
        error = ResolveStep(step).error;
    if (!error.isEmpty())
        return fault(error);
    return std::nullopt;
}

std::optional<Fault> ReadLesson(const QJsonObject &object, Lesson &lesson)
{
    const auto fault = [](const QString &what) { return Fault{0, what}; };
    // Format and version first: a newer file may well have keys this Veloran does not know.
    const QJsonValue format = object.value(QLatin1String("format"));
    if (format.isUndefined())
        return fault(LessonFile::tr("the key \"format\" is missing: a lesson starts {\"format\": \"%1\", \"version\": 1")
                         .arg(FormatName));
    if (format.toString() != FormatName)
        return fault(LessonFile::tr("\"format\" is %1, not \"%2\": this is no Veloran lesson").arg(Shown(format), FormatName));
    const QJsonValue version = object.value(QLatin1String("version"));
    if (version.isUndefined())
        return fault(LessonFile::tr("the key \"version\" is missing"));
    const double versionNumber = version.toDouble(0);
    // A number with a fraction such as 1.5 is refused, while 1.0 counts as 1, since JSON has a
    // single kind of number.
    if (!version.isDouble() || versionNumber < 1 || versionNumber != std::floor(versionNumber))
        return fault(LessonFile::tr("\"version\" takes a whole number from 1, not %1").arg(Shown(version)));
    // Compared as a double, before the cast to int further down. A huge version such as 1e300 ends
    // here, so the cast sees nothing but whole numbers from 1 to LessonFormatVersion.
    if (versionNumber > LessonFormatVersion)
        return fault(LessonFile::tr("the lesson is written in version %1 of the lesson format; this Veloran reads up to "
                        "version %2: a newer Veloran is needed")
                         .arg(Shown(version)).arg(LessonFormatVersion));
    // Only now, with a version this program can read, does an unknown key mean a mistake in the
    // lesson.
    if (const auto unknown = UnknownKey(object, LessonKeys, LessonFile::tr("a lesson")))
        return fault(*unknown);
    for (const char *key : {"title", "steps"})
        if (!object.contains(QLatin1String(key)))
            return fault(LessonFile::tr("the key \"%1\" is missing").arg(QLatin1String(key)));
    if (const QString error = ReadText(object.value(QLatin1String("title")), QStringLiteral("title"), MostTitleCharacters,
                                         lesson.title);
        !error.isEmpty())
        return fault(error);

    const QJsonValue steps = object.value(QLatin1String("steps"));
    if (!steps.isArray())
        return fault(LessonFile::tr("\"steps\" takes a list of steps [{...}, {...}], not %1").arg(Shown(steps)));
    const QJsonArray list = steps.toArray();
    if (list.isEmpty())
        return fault(LessonFile::tr("the lesson has no steps; it needs at least one"));
    if (list.size() > MostLessonSteps)
        return fault(LessonFile::tr("the lesson has %1 steps; a lesson has at most %2").arg(list.size()).arg(MostLessonSteps));
    // Creates all steps at once with their default values; ReadStep then fills each in place, and
    // the count was limited above, so the file cannot ask for an unbounded number.
    lesson.steps.resize(list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        if (const auto stepFault = ReadStep(list[i], static_cast<int>(i) + 1, static_cast<int>(versionNumber), lesson.steps[i]))
            return stepFault;
    return std::nullopt;
}

LessonLoad Refused(const QString &fileName, const Fault &fault)
{
    // Starts from a fresh LessonLoad, so the lesson read up to the fault is not handed out. Step 0
    // marks a fault of the whole file and leaves the step out of the message.
    LessonLoad load;
    load.error = fault.step > 0 ? LessonFile::tr("%1, step %2: %3").arg(fileName).arg(fault.step).arg(fault.what)
                                : LessonFile::tr("%1: %2").arg(fileName, fault.what);
    return load;
}

QString TooLarge(qint64 size)
{
    return LessonFile::tr("the file has %1 bytes; a lesson file has at most %2 (1 MiB)").arg(size).arg(MostLessonBytes);
}

// The file's text, at most one byte over the limit, so that a huge file cannot exhaust memory;
// only a regular file is read, which ends.
struct FileBytes {
    QByteArray bytes;
    QString error;
};

FileBytes ReadBounded(const QString &path)
{
    FileBytes read;
    QFile file;
    read.error = OpenRegularFile(path, file);
    if (!read.error.isEmpty())
        return read;
    // A file that is plainly too large is refused by its size, without reading it, and the message
    // can give the exact number of bytes.
    if (file.size() > MostLessonBytes) {
        read.error = TooLarge(file.size());
        return read;
    }
    // The size may change after it was asked for, so the read has a bound of its own. The one byte
    // more tells the cases apart: a file exactly at the limit returns that many bytes and passes,
    // a larger one returns limit plus one and is refused.
    read.bytes = file.read(MostLessonBytes + 1);
    if (read.bytes.size() > MostLessonBytes)
        read.error = LessonFile::tr("the file has more than %1 bytes; a lesson file has at most that (1 MiB)").arg(MostLessonBytes);
    else if (file.error() != QFileDevice::NoError)
        read.error = LessonFile::tr("cannot be read: %1").arg(file.errorString());
    return read;
}

} // namespace

// The name serves the messages alone; nothing is opened here. That lets SaveLessonFile run bytes
// that are not yet on disk through the same checks.
LessonLoad ParseLesson(const QByteArray &bytes, const QString &fileName)
{
    // Repeats the limit of ReadBounded because the bytes may also come from elsewhere, as they do
    // when saving.
    if (bytes.size() > MostLessonBytes)
        return Refused(fileName, {0, TooLarge(bytes.size())});
    // Editors on some systems start UTF-8 files with a byte order mark; JSON has none.
    const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The parser's offset counts from the start of text, so the position must be worked out in
        // text and not in bytes, which may have three bytes more in front.
        const auto [line, column] = LineAndColumn(text, parseError.offset);
        return Refused(fileName, {0, LessonFile::tr("line %1, column %2: the JSON is broken: %3")
                                         .arg(line).arg(column).arg(JsonFault(parseError.error))});
    }
    // A QJsonDocument has an object or a list at its top, so after a parse without error, what is
    // no object here is a list.
    if (!document.isObject())
        return Refused(fileName, {0, LessonFile::tr("a lesson is a JSON object {\"format\": \"%1\", ...}, not a list")
                                         .arg(FormatName)});
    LessonLoad load;
    if (const auto fault = ReadLesson(document.object(), load.lesson))
        return Refused(fileName, *fault);
    return load;
}

LessonLoad LoadLessonFile(const QString &path)
{
    // Messages carry the file's name without its folder.
    const QString fileName = QFileInfo(path).fileName();
    const FileBytes read = ReadBounded(path);
    if (!read.error.isEmpty())
        return Refused(fileName, {0, read.error});
    return ParseLesson(read.bytes, fileName);
}

QByteArray LessonJson(const Lesson &lesson)
{
    // The version comes from the lesson itself and not from LessonFormatVersion, so the file
    // states the version that the lesson reports for its contents.
    const QByteArray laidOut = WriteLessonText(lesson, FormatName, lesson.FormatVersion()).toUtf8();
    if (laidOut.size() <= MostLessonBytes)
        return laidOut;
    // Laid out for people to read, a lesson that filled its file when opened may no longer fit.
    return WriteLessonText(lesson, FormatName, lesson.FormatVersion(), true).toUtf8();
}

QString SaveLessonFile(const Lesson &lesson, const QString &path)
{
    const QByteArray bytes = LessonJson(lesson);
    // Never write a file that would be refused when opened again.
    const LessonLoad check = ParseLesson(bytes, QFileInfo(path).fileName());
    if (!check.error.isEmpty())
        return check.error;
    return SaveFileAtomically(bytes, path);
}

QStringList BuiltInLessonFiles()
{
    const QDir folder(QString::fromStdString(ProgramFolder("lessons")));
    QStringList files;
    // Sorted by name, so the names of the files set the order of the lessons. If the folder does
    // not exist, entryList() gives no names and the result is an empty list, not an error.
    for (const QString &name : folder.entryList({QStringLiteral("*.veloran")}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}
