// --render-lesson FILE --output FILE.pdf: the handout as poppler reads it back.
#include "DisplayKind.h"
#include "FileSizeLimit.h"
#include "LessonFile.h"
#include "PlotColours.h"
#include "SamePicture.h"
#include "ProgramRun.h"
#include "StepText.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace {

// pdftotext sets "fi" as one ligature glyph, breaks lines anew and takes a hyphen at a line's
// end for a word divided there ("UV-Licht" becomes "UVLicht"): compare words without hyphens.
QString Words(const QString &text)
{
    // Expected strings have to pass through here too, or be typed in this form already. Runs of
    // spaces and line breaks become one space, so "the\n  beam" reads "the beam" wherever the PDF
    // broke its lines.
    return text.normalized(QString::NormalizationForm_KC).remove(QLatin1Char('-')).simplified();
}

// Pages count from 1; page 0 reads the whole document. A failing pdftotext is recorded but does
// not stop the test, so callers go on with whatever text came out, possibly none.
QString PdfText(const QString &pdf, int page = 0)
{
    QStringList arguments;
    // The same number as first and last page limits the output to that one page.
    if (page > 0)
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    // In the order drawn, so that a column beside a picture is read after what came before it.
    const CommandRun run = RunProgram("pdftotext", arguments + QStringList{"-raw", pdf, "-"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return Words(run.out);
}

// Gives the value behind "field:" in pdfinfo's output. A field that is not there gives an empty
// string and no failure of its own, so the caller's comparison has to catch it.
QString PdfInfo(const QString &pdf, const QString &field)
{
    const CommandRun run = RunProgram("pdfinfo", {pdf});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The multiline option lets ^ and $ match at each line; without it only the start of the whole
    // output could match. The field goes into the pattern unescaped, so it must hold no regular
    // expression characters, as "Pages" and "Page size" do not.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(run.out).captured(1).trimmed();
}

// Without a readable "Pages" line this is 0, and then PageOf looks at no page at all.
int PageCount(const QString &pdf)
{
    return PdfInfo(pdf, "Pages").toInt();
}

// One row of pdfimages' list: the page counted from 1, the size in pixels, and the resolution at
// which the picture is placed on the page.
struct PdfImage {
    int page, width, height, xPpi, yPpi;
};

// Keeps the order of the list, which follows the pages. The built-in lessons' test relies on this
// when it walks through steps and pictures together.
std::vector<PdfImage> PdfImages(const QString &pdf)
{
    const CommandRun run = RunProgram("pdfimages", {"-list", pdf});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    std::vector<PdfImage> images;
    // The first two lines are the column heads and the rule below them.
    for (const QString &line : run.out.split('\n').mid(2)) {
        const QStringList columns = line.simplified().split(' ');
        // Column 13, the vertical resolution, is the last one read, so a row needs 14 columns. The
        // empty string after the final line break counts as one column and drops out here.
        if (columns.size() >= 14)
            images.push_back({columns[0].toInt(), columns[3].toInt(), columns[4].toInt(), columns[12].toInt(),
                              columns[13].toInt()});
    }
    return images;
}

// The step's text as the handout must show it: its Markdown's words.
QString StepWords(const LessonStep &step, const QString &language)
{
    // Going through a document removes the Markdown signs: "A *hot* cathode" becomes "A hot
    // cathode", which is what the page shows.
    QTextDocument document;
    SetStepMarkdown(document, step.text.in(language));
    return Words(document.toPlainText());
}

// The step heading's page, its text read through the filter.
int PageOf(const QString &pdf, const QString &heading, const std::function<QString(QString)> &read = {})
{
    // Returns the first page that holds the heading, or 0 if none does. Each pass runs pdfinfo and
    // pdftotext anew, so a long handout makes this slow. A caller must check for 0, since PdfText
    // takes it as the whole document.
    for (int page = 1; page <= PageCount(pdf); ++page) {
        // The heading is escaped because titles are free text and may hold signs such as "?" or
        // "(".
        const QString text = PdfText(pdf, page);
        // "Step 1" is not found in "Step 10".
        const QRegularExpression found(QRegularExpression::escape(heading) + QStringLiteral("(?!\\d)"));
        // An empty filter counts as false, and the page's text is then searched as it is. With a
        // filter, the heading must have been put through the same one, or it cannot match.
        if ((read ? read(text) : text).contains(found))
            return page;
    }
    return 0;
}

// One step for each form of question: a choice with feedback on both answers, a number with
// tolerance and unit, and a choice with feedback on the right answer only. The tags in the title
// and in the last question show whether text is printed as typed. A plain string in place of the
// "en" and "de" pair serves both languages.
const QByteArray QuestionLesson = R"({"format": "veloran-lesson", "version": 2,
  "title": {"en": "Questions <b>bold</b>", "de": "Fragen <b>fett</b>"},
  "steps": [
    {"title": {"en": "The cathode", "de": "Die Kathode"}, "model": "tube", "set": {"EinschaltenBtn": 1},
     "text": {"en": "A *hot* cathode emits electrons.", "de": "Eine *heiße* Kathode sendet Elektronen aus."},
     "question": {"text": {"en": "What heats the cathode?", "de": "Was heizt die Kathode?"}, "answers": [
       {"text": {"en": "A current through the filament", "de": "Ein Strom durch den Heizdraht"}, "right": true,
        "feedback": {"en": "Yes: the filament glows.", "de": "Ja: der Heizdraht glüht."}},
       {"text": {"en": "The electron beam", "de": "Der Elektronenstrahl"}, "right": false,
        "feedback": {"en": "No: the beam leaves it.", "de": "Nein: der Strahl verlässt sie."}}]}},
    {"title": "Pixel", "text": "One pixel.", "model": "lcd",
     "question": {"text": {"en": "How wide is it?", "de": "Wie breit ist es?"}, "number": {"value": 0.3, "tolerance": 0.05, "unit": "mm"}}},
    {"title": "Cells", "text": "Six cells.", "model": "plasma",
     "question": {"text": "How many <i>cells</i>?", "answers": [
       {"text": "One", "right": false}, {"text": "Six", "right": true, "feedback": "Three by two."}]}}]})";

// 14 cm at 300 dpi.
constexpr int WorksheetPlotWidth = 1654;

// The worksheets' plots: the PDF's pictures of their width, as files.
std::vector<QImage> WorksheetPlots(const QString &pdf, const QString &folder)
{
    // pdfimages appends a number to this prefix, giving image-000.png, image-001.png and so on.
    const QString prefix = QDir(folder).filePath("image");
    const CommandRun run = RunProgram("pdfimages", {"-png", pdf, prefix});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    std::vector<QImage> plots;
    // The numbers are padded with zeros, so sorting by name keeps the order of the pictures in the
    // PDF.
    QStringList files = QDir(folder).entryList({"image-*.png"}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        QImage image(QDir(folder).filePath(file));
        // 14 cm / 2.54 * 300 is 1653.5, rounded up to 1654. The steps' own pictures have other
        // widths and are left out.
        if (image.width() == WorksheetPlotWidth)
            plots.push_back(image);
        // Removed whether kept or not, since the picture is already in memory. A file left behind
        // would be collected again when the same folder is used for the next language.
        QFile::remove(QDir(folder).filePath(file));
    }
    return plots;
}

// The pixels within reach of a colour, as a JPEG keeps it.
int PixelsNear(const QImage &image, QColor colour, int reach = 40)
{
    // The three channels' differences are added up before they are compared with reach. With a
    // reach of 40, (190, 10, 10) is 30 away from (200, 0, 0) and counts, while (180, 15, 10) is 45
    // away and does not.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                         std::abs(pixel.blue() - colour.blue()) < reach;
        }
    return count;
}

// Gives each test a temporary folder of its own, with helpers that write a lesson there and print
// it.
class HandoutTest : public ::testing::Test {
protected:
    // There is one lesson file per test: a second call overwrites the first. The file is closed on
    // return, so its contents are on disk before the program is started with the path.
    QString Write(const QByteArray &json)
    {
        const QString path = folder.filePath("lesson.veloran");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
        return path;
    }
    // For runs that must succeed: exit status 0 and not a word on either output. The path is the
    // same on every call, so a PDF has to be read before the next handout is made.
    QString Handout(const QString &lesson, const QStringList &more = {},
                    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        const QString pdf = folder.filePath("handout.pdf");
        // Without this, the PDF of an earlier call could pass for the result of a run that wrote
        // nothing.
        QFile::remove(pdf);
        const CommandRun run = Veloran(QStringList{"--render-lesson", lesson, "--output", pdf} + more, environment);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty() && run.err.isEmpty()) << run.err.toStdString();
        return pdf;
    }

    // Deleted together with everything in it when the test ends.
    QTemporaryDir folder;
};

} // namespace

// Steps that show the model alike share one picture, printed once with their words beside and
// below it, all on the picture's page.
TEST_F(HandoutTest, HoldsEveryBuiltInStepInOrderOnThePageOfItsPictureAt300Dpi)
{
    const QStringList lessons = BuiltInLessonFiles();
    // With no lessons the loops below would check nothing and the test would pass.
    ASSERT_FALSE(lessons.isEmpty());
    for (const QString &file : lessons) {
        for (const QString language : {"en", "de"}) {
            SCOPED_TRACE((file + " " + language).toStdString());
            const Lesson lesson = LoadLessonFile(file).lesson;
            const QString pdf = Handout(file, {"--lang", language});
            // A narrow column breaks words at their hyphens, where a space is left or not.
            const auto bare = [](QString words) { return words.remove(QLatin1Char(' ')); };
            const QString text = bare(PdfText(pdf));
            EXPECT_TRUE(text.startsWith(bare(Words(lesson.title.in(language))))) << text.left(200).toStdString();
            // Moves only forward: each search starts where the last one hit, so a step printed
            // before its predecessor is not found.
            qsizetype at = 0;
            // The steps' pictures; a worksheet's plot is wider.
            std::vector<PdfImage> images = PdfImages(pdf);
            // What remains is one picture for each run of steps, in the order of the steps.
            std::erase_if(images, [](const PdfImage &image) { return image.width == WorksheetPlotWidth; });
            std::size_t picture = 0;
            for (std::size_t i = 0; i < lesson.steps.size(); ++i) {
                const LessonStep &step = lesson.steps[i];
                SCOPED_TRACE("step " + std::to_string(i + 1));
                // The resolved states are compared, not the settings as written in the lesson, so
                // two steps that say it differently can still share. The first step has nothing to
                // share with.
                const bool sharesPicture = i > 0 && SamePicture(ResolveStep(lesson.steps[i - 1]).state, ResolveStep(step).state);
                // A step that shares its picture and repeats the title before it is headed by its
                // number alone, "Step 4" instead of "Step 4: ...".
                const bool titleShown = !sharesPicture || lesson.steps[i - 1].title.in(language) != step.title.in(language);
                const QString number = QString::fromLatin1(language == "de" ? "Schritt %1" : "Step %1").arg(i + 1);
                const QString heading = bare(titleShown ? number + QStringLiteral(": ") + Words(step.title.in(language)) : number);
                const QString words = bare(StepWords(step, language));
                at = text.indexOf(heading, at);
                // Must end the test here, since a position of -1 would be carried into the next
                // search.
                ASSERT_GE(at, 0) << heading.toStdString();
                at = text.indexOf(words, at);
                ASSERT_GE(at, 0) << words.toStdString();

                // Heading, picture and the text's last words on one page.
                const int page = PageOf(pdf, heading, bare);
                // The last 40 characters stand for the end of the text. If the heading was not
                // found, page is 0 and this reads the whole document; the comparison with the
                // picture's page below then fails.
                EXPECT_TRUE(bare(PdfText(pdf, page)).contains(words.right(40))) << "page " << page;
                // Step 1 uses picture 0, and the index moves on only where a new run of steps
                // begins.
                if (i > 0 && !sharesPicture)
                    ++picture;
                ASSERT_LT(picture, images.size());
                const PdfImage &image = images[picture];
                EXPECT_EQ(image.page, page);
                EXPECT_EQ(image.xPpi, 300);
                EXPECT_EQ(image.yPpi, 300);
                const DisplayKindTraits &window = TraitsOf(step.model);
                // One pixel of difference is allowed for rounding the height to whole pixels.
                EXPECT_NEAR(image.height, double(image.width) * window.clientHeight / window.clientWidth, 1)
                    << "the model window's shape";
                // 6 cm at 300 dpi are about 709 pixels, so 700 leaves a little room.
                EXPECT_GE(image.width, 700) << "at 300 dpi, 6 cm wide";
            }
            // The index of the last picture plus one is the number of runs; more pictures would
            // mean that a shared one was printed again.
            EXPECT_EQ(images.size(), picture + 1) << "one picture for each run of steps that show the model alike";
        }
    }
}

// The Braun tube lesson took seven pages with a picture above each step; beside their words,
// and once for steps that show the model alike, its pictures and answers take three.
TEST_F(HandoutTest, TheBraunTubeLessonTakesThreePages)
{
    for (const QString language : {"en", "de"}) {
        SCOPED_TRACE(language.toStdString());
        const QString pdf = Handout(BuiltInLessonFiles().filter("01-braun-tube").value(0), {"--lang", language});
        EXPECT_EQ(PageCount(pdf), 3);
        // Steps 1, 2, 3-4, 5-7, 8-9, 10 and 11-12 make seven. Nothing is filtered out here, so a
        // worksheet's plot would count as well.
        EXPECT_EQ(PdfImages(pdf).size(), 7u) << "steps 3-4, 5-7, 8-9 and 11-12 each share their picture";
    }
}

// Cuts the text in two at the heading of the answers: the part before it must ask without giving
// anything away, the part after it must hold the solutions.
TEST_F(HandoutTest, AsksTheQuestionsWithTickBoxesAndAnswersThemAfterTheLastStep)
{
    const QString lesson = Write(QuestionLesson);
    struct Case {
        const char *language;
        const char *title, *question, *answer, *feedback, *answers, *right, *wrong, *number, *value;
    };
    const Case cases[] = {
        {"en", "Questions <b>bold</b>", "What heats the cathode?", "A current through the filament",
         "Yes: the filament glows.", "Answers", "Right: A current through the filament", "Wrong: The electron beam",
         "How wide is it? ____________ mm", "Step 2: How wide is it? Right: 0.3 mm, within 0.05 mm"},
        {"de", "Fragen <b>fett</b>", "Was heizt die Kathode?", "Ein Strom durch den Heizdraht",
         "Ja: der Heizdraht glüht.", "Lösungen", "Richtig: Ein Strom durch den Heizdraht", "Falsch: Der Elektronenstrahl",
         "Wie breit ist es? ____________ mm", "Schritt 2: Wie breit ist es? Richtig: 0,3 mm, auf 0,05 mm genau"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        const QString pdf = Handout(lesson, {"--lang", c.language});
        const QString all = PdfText(pdf);
        // The last occurrence is taken, so the same word further up among the steps would not move
        // the cut.
        const qsizetype answersAt = all.lastIndexOf(QString::fromUtf8(c.answers));
        ASSERT_GT(answersAt, 0) << all.toStdString();
        const QString steps = all.left(answersAt);
        EXPECT_TRUE(steps.startsWith(QString::fromUtf8(c.title))) << "plain text, as typed";
        EXPECT_TRUE(steps.contains(QString::fromUtf8(c.question) + QStringLiteral(" ☐ ") + QString::fromUtf8(c.answer)))
            << steps.toStdString();
        // This question is a plain string in the lesson, so it reads the same in both languages.
        EXPECT_TRUE(steps.contains(QStringLiteral("How many <i>cells</i>? ☐ One ☐ Six"))) << steps.toStdString();
        EXPECT_FALSE(steps.contains(QString::fromUtf8(c.feedback))) << "the answers wait for the last page";
        EXPECT_TRUE(steps.contains(QString::fromUtf8(c.number))) << "a line to write the number on";
        // Both decimal signs are looked for in either language, so a value printed in the wrong
        // format does not slip through.
        EXPECT_FALSE(steps.contains(QStringLiteral("0.3")) || steps.contains(QStringLiteral("0,3")));

        const QString answers = all.mid(answersAt);
        for (const char *expected : {c.right, c.feedback, c.wrong, c.value})
            EXPECT_TRUE(answers.contains(QString::fromUtf8(expected))) << expected << "\n" << answers.toStdString();
        // The feedback follows its answer directly. The wrong answer "One" has none in the lesson.
        EXPECT_TRUE(answers.contains(QStringLiteral("Six Three by two.")));
    }
}

TEST_F(HandoutTest, PaperComesFromTheOptionElseFromTheLocale)
{
    const QString lesson = Write(QuestionLesson);
    // LC_ALL overrides LANG and the other locale variables, so the settings of the machine running
    // the test have no influence.
    const auto inLocale = [](const char *locale) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", locale);
        environment.insert("LANG", locale);
        return environment;
    };
    struct Case {
        QStringList options;
        QProcessEnvironment environment;
        const char *pageSize;
    };
    // In the first two cases the option contradicts the locale, which shows that the option wins.
    // The others leave it out, and en_US and en_GB show that the country decides, not the
    // language.
    const Case cases[] = {
        {{"--paper", "a4"}, inLocale("en_US.UTF-8"), "595 x 842 pts (A4)"},
        {{"--paper", "letter"}, inLocale("de_DE.UTF-8"), "612 x 792 pts (letter)"},
        {{}, inLocale("en_US.UTF-8"), "612 x 792 pts (letter)"},
        {{}, inLocale("en_GB.UTF-8"), "595 x 842 pts (A4)"},
        {{}, inLocale("de_DE.UTF-8"), "595 x 842 pts (A4)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.options.join(' ') + " " + c.environment.value("LC_ALL")).toStdString());
        const QString pdf = Handout(lesson, c.options + QStringList{"--lang", "en"}, c.environment);
        // Sizes are in points, 72 to the inch: letter is 8.5 by 11 inches, hence 612 x 792.
        EXPECT_EQ(PdfInfo(pdf, "Page size").toStdString(), c.pageSize);
    }
}

TEST_F(HandoutTest, AStepLongerThanAPageGoesOnOverTheNextPagesWithEveryLineOnce)
{
    QStringList numbered;
    // Numbered words are all different, so a lost, doubled or swapped one shows up in the
    // comparison.
    for (int i = 1; i <= 2500; ++i)
        numbered << QStringLiteral("w%1").arg(i);
    const QString pdf = Handout(Write(R"({"format": "veloran-lesson", "version": 1, "title": "Long", "steps": [
        {"title": "Short", "text": "Before.", "model": "plasma"},
        {"title": "Long", "text": ")" + numbered.join(' ').toUtf8() + R"(", "model": "plasma"}]})"));
    EXPECT_GE(PageCount(pdf), 3);
    // The words must follow each other without a gap across the page breaks too; anything printed
    // between them there would break the match.
    EXPECT_TRUE(PdfText(pdf).contains(numbered.join(' '))) << "every word once, in order, none cut off";
}

TEST_F(HandoutTest, FailsWithTheReasonAndLeavesNothing)
{
    const QString good = Write(QuestionLesson);
    // The JSON itself is well formed; it is the setting in step 1 that must be refused, with the
    // file, the step and the setting named.
    const QString bad = folder.filePath("bad.veloran");
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write(R"({"format": "veloran-lesson", "version": 1, "title": "x", "steps": [{"model": "lcd", "set": {"LCDColorR": 101}}]})");
    // Closed so that the contents are on disk before the program reads them.
    badFile.close();
    // An ordinary file used as a folder in the output path: nothing can be created below it,
    // whatever rights the user running the test has.
    QFile blocker(folder.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.pdf"));
    const QString pdf = folder.filePath("h.pdf");
    // Taken after everything above is in place and with hidden files included, so that a temporary
    // file left by a failed run shows as well.
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    struct Case {
        QStringList arguments;
        int status;
        const char *mentions;
    };
    // Status 1 stands for an output that cannot be written, status 2 for arguments or a lesson
    // that are refused.
    const Case cases[] = {
        {{"--render-lesson", good, "--output", folder.filePath("blocker/h.pdf")}, 1, "cannot write"},
        {{"--render-lesson", good, "--output", folder.filePath("folder.pdf")}, 1, "is a folder"},
        {{"--render-lesson", bad, "--output", pdf}, 2, "bad.veloran, step 1: LCDColorR"},
        {{"--render-lesson", good, "--output", pdf, "--paper", "a3"}, 2, "--paper takes a4 or letter"},
        {{"--render-lesson", good, "--output", pdf, "--size", "320x240"}, 2, "--size is not used for a handout"},
        {{"--render-lesson", good, "--output", pdf, "--colours", "grey"}, 2, "--colours takes normal or projector"},
        {{"--render-lesson", good, "--output-folder", folder.filePath("pictures"), "--paper", "a4"}, 2,
         "--paper is used only for a lesson's handout"},
        {{"--render", "tube", "--output", folder.filePath("x.png"), "--paper", "a4"}, 2,
         "--paper is used only for a lesson's handout"},
    };
    for (const Case &c : cases) {
        ExpectFailure(c.arguments, c.status, c.mentions);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before)
            << c.arguments.join(' ').toStdString();
    }
}

// A disk that fills before the PDF is written (no room at all) or part way through it: the old
// handout stays as it was, or none is left where there was none.
TEST_F(HandoutTest, ADiskThatCannotHoldTheHandoutExitsWithTheReasonAndKeepsTheOldOne)
{
    const QString lesson = Write(QuestionLesson);
    const QString pdf = folder.filePath("h.pdf");
    const QByteArray old = "last term's handout";
    struct Case {
        const char *what;
        // The largest size in bytes a file may reach while the program runs.
        rlim_t room;
        bool oldHandout;
    };
    const Case cases[] = {
        {"no room", 0, true},
        {"room for part of it", 30 * 1024, true},
        {"room for part of it, no handout before", 30 * 1024, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left its handout here, and the last case must start without
        // one.
        QFile::remove(pdf);
        if (c.oldHandout) {
            QFile file(pdf);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        CommandRun run;
        {
            // The block keeps the limit to this one run; the old handout is written outside it.
            FileSizeLimit full(c.room);  // the program started now inherits it
            run = Veloran({"--render-lesson", lesson, "--output", pdf});
        }
        EXPECT_EQ(run.status, 1);
        // Only the first line of the error output is compared. The reason is EFBIG, the error for
        // a write beyond the file size limit, and not the one for a full disk.
        EXPECT_EQ(run.err.section(QLatin1Char('\n'), 0, 0).toStdString(),
                  QStringLiteral("veloran: cannot write %1: %2").arg(pdf, qt_error_string(EFBIG)).toStdString());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        QFile file(pdf);
        // A missing file reads as empty here; the comparison of the folder's listing above tells a
        // missing file from an empty one.
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), c.oldHandout ? old : QByteArray());
    }
    // Without a limit the same lesson must come out larger than the 30 KB allowed above, or those
    // cases would never be cut off. Should the handout shrink below that, lower the room in the
    // cases too.
    EXPECT_GT(QFileInfo(Handout(lesson)).size(), 30 * 1024) << "so that it is cut off part way";
}

// Two tube steps at 2000 V and 4000 V on the Measure page, then one without it, then the coils:
// a worksheet after each run of steps that measure alike, its table headed with the
// quantities and their units, its plot with a predicted line for each step's anode voltage.
TEST_F(HandoutTest, MeasuringStepsGetAWorksheetWithTheTableToFillInAndThePlotsAxes)
{
    // The first two steps differ in anode voltage but measure the same quantities, so they form
    // one run. The LCD step ends it, and the coils measure I_y instead of U_y, which calls for a
    // table of their own.
    const QString lesson = Write(R"({"format": "veloran-lesson", "version": 2, "title": "Measuring", "steps": [
        {"title": "At 2000 V", "text": "One.", "model": "tube", "page": "measure", "set": {"verticalTrack": 50}},
        {"title": "At 4000 V", "text": "Two.", "model": "tube", "page": "measure", "set": {"AnodeVoltage": 4000}},
        {"title": "A pixel", "text": "Three.", "model": "lcd"},
        {"title": "Coils", "text": "Four.", "model": "tube", "page": "measure", "set": {"AblenkungRBs": 1}}]})");
    struct Case {
        const char *language, *table, *coils, *next;
    };
    // Each text runs from the last step's words to whatever follows the table, so it also fixes
    // the place of the worksheet: after step 2 and before step 3, not between steps 1 and 2.
    const Case cases[] = {
        {"en", "Two. Measurements U_A (V) U_y (V) y (mm) Step 3: A pixel", "Four. Measurements U_A (V) I_y (A) y (mm)", "Step 3"},
        {"de", "Two. Messwerte U_A (V) U_y (V) y (mm) Schritt 3: A pixel", "Four. Messwerte U_A (V) I_y (A) y (mm)", "Schritt 3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        const QString pdf = Handout(lesson, {"--lang", c.language});
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.table))) << text.toStdString();
        // The coils' worksheet belongs to the last step, so nothing may follow its table.
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.coils))) << text.toStdString();
        // One for the plates and one for the coils; a worksheet for each measuring step would make
        // three.
        EXPECT_EQ(text.count(QStringLiteral("U_A (V)")), 2) << "one worksheet for the two steps at 2000 and 4000 V";

        const std::vector<QImage> plots = WorksheetPlots(pdf, folder.path());
        ASSERT_EQ(plots.size(), 2u);
        // In projector colours on white: a predicted line for 2000 V and one for 4000 V, none for a
        // third series; the coils' worksheet has only its one anode voltage.
        const QImage &plates = plots[0];
        // A point close to the corner, where only the background lies.
        EXPECT_EQ(plates.pixelColor(5, 5), QColor(Qt::white));
        // A drawn line covers well over 500 pixels at this size. For a series that must be
        // missing, fewer than 50 are tolerated below, since blended edges can come near its colour
        // by chance.
        for (const size_t series : {0, 1})
            EXPECT_GT(PixelsNear(plates, ToQColor(SeriesColour(series).In(ColourScheme::Projector))), 500) << series;
        EXPECT_LT(PixelsNear(plates, ToQColor(SeriesColour(2).In(ColourScheme::Projector))), 50);
        EXPECT_LT(PixelsNear(plots[1], ToQColor(SeriesColour(1).In(ColourScheme::Projector))), 50);
    }
}
