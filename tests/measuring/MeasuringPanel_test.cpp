/*
 * Drives a shown measuring panel as a user would, by clicks, keys, menus and dialogs, and checks
 * what comes out on the screen, to assistive technology, on the clipboard and in files. The
 * fixture builds a panel for a simple deflection formula, and SetNow hands it the values that the
 * next recording takes. Tests then read the table through its accessibility interface and find the
 * plotted points by their colour in a grab of the widget. Dialogs and menus block the call that
 * opens them, so their handlers are set up before the click or event that brings them up.
 */
#include "ColourBlobs.h"
#include "FileSizeLimit.h"
#include "Language.h"
#include "MeasuringPanel.h"
#include "PlotColours.h"
#include "PlotDrawing.h"
#include "PlotView.h"
#include "TableText.h"
#include "WhenModal.h"
#include "WrittenFiles.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A tube's deflection: y = 700 mm V / V * U_y / U_A between plates.
MeasuringSetup DeflectionSetup()
{
    // The number in each column is its count of decimals in the table, so a U_y of 10 is shown as
    // "10.0".
    const std::vector<Quantity> columns{{"U_A", "V", 0}, {"U_y", "V", 1}, {"y", "mm", 2}};
    XAxisChoice plateVoltage{ColumnQuantity(columns, 1, {0, 100}),
                             [](double x, const MeasuredRow &now) { return 700 * x / now[0]; }};
    // This is the same formula in terms of 1/U_A. With U_A in volts, x = 1000 / U_A is in 1/kV,
    // and the factor 700 becomes 0.7: for 2000 V and 50 V both choices predict 17.5 mm.
    XAxisChoice inverseAnode{{{"1/U_A", "1/kV", 3}, [](const MeasuredRow &row) { return 1000 / row[0]; }, {0, 2}},
                             [](double x, const MeasuredRow &now) { return 0.7 * now[1] * x; }};
    return {columns, {plateVoltage, inverseAnode}, ColumnQuantity(columns, 2, {-10, 10})};
}

// Gives each test a new panel in an active window. The plot and the table are children of the
// panel, which owns them; the pointers here are only borrowed and end with it.
class MeasuringPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel = std::make_unique<MeasuringPanel>(DeflectionSetup(), nullptr);
        panel->resize(520, 760);
        panel->show();
        panel->activateWindow();
        // Keyboard focus and shortcuts work only in the active window, so the tests cannot start
        // before the window system has made it so.
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
        plot = panel->findChild<PlotView *>();
        table = panel->findChild<QTableView *>();
        ASSERT_TRUE(plot && table);
    }
    // The language belongs to the application and would outlast the panel, so it is set back for
    // the tests that follow, which look for buttons by their English texts.
    void TearDown() override { InstallLanguage(*qApp, QStringLiteral("en")); }

    // Finds a button by its visible text, leaving out the & that marks its mnemonic. If there is
    // none, the failure is recorded here and the result is null.
    QPushButton *Button(const QString &text) const
    {
        for (QPushButton *button : panel->findChildren<QPushButton *>())
            if (button->text().remove('&') == text)
                return button;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    void Click(const QString &text) { QTest::mouseClick(Button(text), Qt::LeftButton); }

    // The table as assistive technology reads it: its role, headers and cells.
    struct HeardTable {
        QAccessible::Role role;
        QStringList headers;
        std::vector<QStringList> rows;
    };
    // Asks the accessibility interface of the view instead of its model, so that the texts are the
    // formatted ones a screen reader gets, with the decimals of each column.
    HeardTable Heard() const
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(table);
        HeardTable heard{accessible->role(), {}, {}};
        QAccessibleTableInterface *cells = accessible->tableInterface();
        for (int column = 0; column < cells->columnCount(); ++column)
            heard.headers << cells->columnDescription(column);
        for (int row = 0; row < cells->rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < cells->columnCount(); ++column)
                texts << cells->cellAt(row, column)->text(QAccessible::Name);
            heard.rows.push_back(texts);
        }
        return heard;
    }
    QString PlotHeard(QAccessible::Text text) const { return QAccessible::queryAccessibleInterface(plot)->text(text); }

    // The plot's point-coloured dots as the screen shows them, in the plot's own coordinates.
    std::vector<QPointF> DotsShown() const
    {
        // The grab has device pixels, which on a scaled display are more than the widget's own;
        // dividing by the ratio makes the dots comparable with the positions PlotFrameFor gives.
        const QImage shown = plot->grab().toImage();
        std::vector<QPointF> dots = ColourBlobs(shown, ToQColor(PlotColours().point.normal).rgb());
        for (QPointF &dot : dots)
            dot /= shown.devicePixelRatio();
        return dots;
    }
    // Worked out anew on each call, because the place of a value depends on the plot's current
    // data, size and font.
    PlotFrame Frame() const { return PlotFrameFor(plot->Data(), QSizeF(plot->size()), plot->font()); }
    bool DotAt(QPointF value) const
    {
        const QPointF expected = Frame().At(value);
        const std::vector<QPointF> dots = DotsShown();
        // Less than a pixel of distance is allowed, as the centre of a painted dot need not fall
        // exactly on the computed position.
        return std::any_of(dots.begin(), dots.end(), [&](QPointF dot) { return QLineF(dot, expected).length() < 1.0; });
    }

    std::unique_ptr<MeasuringPanel> panel;
    PlotView *plot = nullptr;
    QTableView *table = nullptr;
};

} // namespace

TEST_F(MeasuringPanelTest, RecordedPointsShowInTheTableAndThePlotUntilUndoneOrCleared)
{
    EXPECT_FALSE(Button("Record point")->isEnabled()) << "nothing to record before the model's values";
    panel->SetNow({2000, 10, 3.5});
    Click("Record point");
    panel->SetNow({2000, 20, 7});
    // The shortcut has to record as the button does, also while the key goes to the table.
    QTest::keyClick(table, Qt::Key_R, Qt::ControlModifier);
    panel->SetNow({2000, 40, 14.25});
    Click("Record point");
    // These values are never recorded: they must show up as "now" in the description but not as a
    // row or a dot.
    panel->SetNow({2000, 60, 21});

    HeardTable heard = Heard();
    EXPECT_EQ(heard.role, QAccessible::Table);
    EXPECT_EQ(heard.headers, QStringList({"U_A (V)", "U_y (V)", "y (mm)"}));
    EXPECT_EQ(heard.rows, (std::vector<QStringList>{{"2000", "10.0", "3.50"}, {"2000", "20.0", "7.00"}, {"2000", "40.0", "14.25"}}));
    for (const QPointF value : {QPointF(10, 3.5), QPointF(20, 7), QPointF(40, 14.25)})
        EXPECT_TRUE(DotAt(value)) << value.x();
    EXPECT_EQ(DotsShown().size(), 3u + 1);  // and the legend's
    EXPECT_EQ(QAccessible::queryAccessibleInterface(plot)->role(), QAccessible::Chart);
    // The slope is (10 * 3.5 + 20 * 7 + 40 * 14.25) / (100 + 400 + 1600) = 745 / 2100, or 0.355 to
    // three digits. Without the last point it is 175 / 500 = 0.350.
    EXPECT_EQ(PlotHeard(QAccessible::Description).toStdString(),
              "Plot of y (mm) against U_y (V), points: 3, fitted line through the origin with slope 0.355 mm/V, "
              "now at U_y 60.0 V, y 21.0 mm");

    Click("Undo last point");
    heard = Heard();
    EXPECT_EQ(heard.rows, (std::vector<QStringList>{{"2000", "10.0", "3.50"}, {"2000", "20.0", "7.00"}}));
    EXPECT_FALSE(DotAt({40, 14.25}));
    EXPECT_EQ(DotsShown().size(), 2u + 1);
    EXPECT_TRUE(PlotHeard(QAccessible::Description).contains("points: 2, fitted line through the origin with slope 0.350 mm/V"));

    // Clear asks first, naming the points; No (the default, also Enter) keeps them.
    QString asked;
    // Return is sent to the box itself and not to a button, so this also proves which answer is
    // the default.
    WhenModal<QMessageBox>([&](QMessageBox *box) {
        asked = box->text();
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        QTest::keyClick(box, Qt::Key_Return);
    });
    Click("Clear");
    EXPECT_TRUE(asked.contains("Points: 2.")) << asked.toStdString();
    EXPECT_EQ(Heard().rows.size(), 2u);
    EXPECT_EQ(DotsShown().size(), 2u + 1);
    WhenModal<QMessageBox>([](QMessageBox *box) { QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton); });
    Click("Clear");
    EXPECT_TRUE(Heard().rows.empty());
    EXPECT_EQ(DotsShown().size(), 0u + 1);
    EXPECT_TRUE(PlotHeard(QAccessible::Description).contains("points: 0, now at"));
    for (const char *idle : {"Undo last point", "Clear", "Export CSV...", "Copy"})
        EXPECT_FALSE(Button(idle)->isEnabled()) << idle;
}

TEST_F(MeasuringPanelTest, TabReachesThePlotAndTheTableInTheOrderTheyRead)
{
    // With a point recorded, the buttons for undoing, clearing, exporting and copying are enabled;
    // Tab would pass over disabled ones.
    panel->SetNow({2000, 10, 3.5});
    Click("Record point");
    auto *choice = panel->findChild<QComboBox *>();
    choice->setFocus();
    QStringList reached;
    // Eight presses for the eight stops expected below, starting from the axis choice, which is
    // itself not in the list.
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        reached << (focus == plot ? QStringLiteral("plot") : focus == table ? QStringLiteral("table")
                    : qobject_cast<QPushButton *>(focus) ? qobject_cast<QPushButton *>(focus)->text().remove('&')
                                                           : QStringLiteral("other"));
    }
    EXPECT_EQ(reached.join(", ").toStdString(), "plot, Record point, Undo last point, Clear, Export CSV..., Copy, Save Plot Picture..., table");
}

TEST_F(MeasuringPanelTest, TheChosenXAxisReplotsThePoints)
{
    panel->SetNow({2000, 50, 17.5});
    Click("Record point");
    panel->SetNow({4000, 50, 8.75});
    Click("Record point");
    auto *choice = panel->findChild<QComboBox *>();
    ASSERT_EQ(choice->count(), 2);
    EXPECT_TRUE(DotAt({50, 17.5}));
    // On the second axis the two points move to 1000 / 2000 = 0.5 and 1000 / 4000 = 0.25. They
    // then lie on one line through the origin, 17.5 / 0.5 = 8.75 / 0.25 = 35, the slope in the
    // description.
    choice->setCurrentIndex(1);
    EXPECT_EQ(choice->currentText().toStdString(), "1/U_A (1/kV)");
    EXPECT_TRUE(DotAt({0.5, 17.5}));
    EXPECT_TRUE(DotAt({0.25, 8.75}));
    EXPECT_FALSE(DotAt({50, 17.5}));
    EXPECT_TRUE(PlotHeard(QAccessible::Description).startsWith("Plot of y (mm) against 1/U_A (1/kV), points: 2, "
                                                                "fitted line through the origin with slope 35.0 mm·kV"));
}

TEST_F(MeasuringPanelTest, ProjectorColoursInTheShownPlotAndItsPicture)
{
    panel->SetNow({2000, 10, 3.5});
    Click("Record point");
    panel->SetColourScheme(ColourScheme::Projector);
    const QImage shown = plot->grab().toImage();
    // A pixel close to the corner, clear of axes and points, shows the background. The mask leaves
    // out the alpha byte, which may differ between the grab and the colour.
    EXPECT_EQ(shown.pixel(2, 2) & 0xFFFFFF, ToQColor(PlotColours().background.projector).rgb() & 0xFFFFFF);
    const QImage picture = panel->PlotPicture(QSize(900, 600));
    EXPECT_EQ(picture.size(), QSize(900, 600));
    EXPECT_EQ(ColourBlobs(picture, ToQColor(PlotColours().point.projector).rgb()).size(), 1u + 1);
}

// What goes out: the clipboard and the file, in the style of the program's language, which
// the panel takes on when the language changes.
struct LanguageCase {
    const char *language;
    const char *record, *copy, *save;
    const char *proposed;
    const char *cell;
    SpreadsheetStyle style;
};

class SpreadsheetLanguage : public MeasuringPanelTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SpreadsheetLanguage, CopyAndExportWriteTheLanguagesNumbers)
{
    const LanguageCase &c = GetParam();
    InstallLanguage(*qApp, QString::fromLatin1(c.language));
    // Delivers language change events still in the queue, so that the buttons already carry their
    // new texts when Click looks for them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The value has more decimals than the two the table shows for y, and is exact in binary. What
    // is copied must therefore be the measured value, "3.515625", and not the rounded text of the
    // cell.
    panel->SetNow({2000, 10, 3.515625});
    Click(QString::fromUtf8(c.record));
    panel->SetNow({2500, 20.5, 5.6});
    Click(QString::fromUtf8(c.record));
    EXPECT_EQ(Heard().rows.at(0).at(1).toStdString(), c.cell);

    // Emptied first, so that text left from an earlier copy cannot satisfy the checks.
    QGuiApplication::clipboard()->clear();
    Click(QString::fromUtf8(c.copy));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), TabSeparatedText(panel->Table(), c.style.decimalPoint));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(c.style.decimalPoint == ',' ? "3,515625\n" : "3.515625\n"));

    // The proposed name in the folder tables go to, taken as it is.
    QTemporaryDir folder;
    WrittenFiles::Instance().UseFolder(WrittenKind::Table, folder.path());
    // Only accepts the dialog without typing a name, so the file read below exists under that name
    // only if the panel proposed both folder and name.
    WhenModal<QFileDialog>([](QFileDialog *dialog) { QMetaObject::invokeMethod(dialog, "accept"); });
    Click(QString::fromUtf8(c.save));
    QFile written(folder.filePath(QString::fromUtf8(c.proposed)));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.proposed;
    EXPECT_EQ(written.readAll(), CsvText(panel->Table(), c.style));
}

// With a comma as the decimal point, the German file separates its fields by semicolons, as a
// comma could not do both.
INSTANTIATE_TEST_SUITE_P(
    EnglishAndGerman, SpreadsheetLanguage,
    ::testing::Values(LanguageCase{"en", "Record point", "Copy", "Export CSV...", "measurements.csv", "10.0", {',', '.'}},
                      LanguageCase{"de", "Punkt aufnehmen", "Kopieren", "CSV exportieren...", "Messwerte.csv", "10,0", {';', ','}}));

// A class's few points wait in the write buffer until the file closes; a long series goes out
// on the way. Either way the disk that cannot hold them leaves last week's file as it was.
class FullDisk : public MeasuringPanelTest, public ::testing::WithParamInterface<int> {};

TEST_P(FullDisk, AnExportSaysSoAndLeavesTheOldFile)
{
    // The parameter is the number of points, recorded by direct calls as no button is under test
    // here.
    for (int point = 0; point < GetParam(); ++point) {
        panel->SetNow({2000, point * 0.1, point * 0.035});
        panel->RecordPoint();
    }
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("measurements.csv"));
    {
        QFile old(fileName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last week's points");
    }
    WrittenFiles::Instance().UseFolder(WrittenKind::Table, folder.path());
    QString message;
    // Starts as the opposite of what is expected, so the check for plain text can pass only if the
    // message box really came up.
    Qt::TextFormat format = Qt::RichText;
    // Three dialogs follow one another: the file dialog, the question whether to replace the
    // existing file, and the message about the failure. Each handler sets up the next one before
    // it gives its answer, since the next dialog may open within that very call.
    WhenModal<QFileDialog>([&](QFileDialog *dialog) {
        WhenModal<QMessageBox>([&](QMessageBox *question) {
            WhenModal<QMessageBox>([&](QMessageBox *box) {
                message = box->text();
                format = box->textFormat();
                box->accept();
            });
            question->button(QMessageBox::Yes)->click();
        });
        QMetaObject::invokeMethod(dialog, "accept");
    });
    {
        // The limit lives only in this block, around the export, so that it is gone when the
        // results are checked.
        FileSizeLimit diskFull(8);
        Click("Export CSV...");
    }
    EXPECT_TRUE(message.startsWith("The table could not be saved as\n" + QDir::toNativeSeparators(fileName)))
        << message.toStdString();
    EXPECT_EQ(format, Qt::PlainText);
    QFile old(fileName);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("last week's points"));
    // Hidden files are counted too, so a partly written temporary file left beside the old one
    // would fail this.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(FewAndMany, FullDisk, ::testing::Values(2, 800));

namespace {

// Chooses the entry of the plot's context menu as soon as the menu shows.
void WhenMenu(const QString &entry)
{
    // The timer is on the heap because it has to outlive this function: it fires later, inside the
    // event loop that the open menu runs. It polls until a popup menu is found and then deletes
    // itself.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, entry] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped at once, since deletion is deferred and the action triggered below may run an
        // event loop of its own, in which the timer would fire again.
        poll->stop();
        poll->deleteLater();
        for (QAction *action : menu->actions())
            if (action->text() == entry) {
                // Closed before the action runs, so that a dialog it opens does not have to
                // compete with a popup that still grabs mouse and keyboard.
                menu->close();
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no entry " << entry.toStdString();
        menu->close();
    });
    poll->start(20);
}

} // namespace

TEST_F(MeasuringPanelTest, ThePlotsMenuSavesAndCopiesItAsAPicture)
{
    panel->SetNow({2000, 10, 3.5});
    Click("Record point");
    panel->SetNow({2000, 30, 10.5});
    Click("Record point");
    panel->SetColourScheme(ColourScheme::Projector);
    // Sends the plot the event a right click would cause. The call comes back only when the menu,
    // and any dialog its action opened, is done, so results can be checked directly after it.
    const auto openMenu = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), plot->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(plot, &event);
    };

    QTemporaryDir folder;
    QString proposed;
    WhenModal<QFileDialog>([&](QFileDialog *dialog) {
        // The proposed name has to be read before selectFile replaces it with one in the temporary
        // folder.
        proposed = dialog->selectedFiles().value(0);
        dialog->selectFile(folder.filePath("plot.png"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    WhenMenu("Save Picture...");
    openMenu();
    EXPECT_EQ(QFileInfo(proposed).fileName(), "plot.png");
    const QImage saved(folder.filePath("plot.png"));
    ASSERT_EQ(saved.size(), QSize(1600, 1200));
    // The two points and the legend's dot, in the projector's colours the plot shows.
    EXPECT_EQ(ColourBlobs(saved, ToQColor(PlotColours().point.projector).rgb()).size(), 2u + 1);

    QGuiApplication::clipboard()->clear();
    WhenMenu("Copy Picture");
    openMenu();
    // The PNG read back and the clipboard's image may store their pixels in different formats, so
    // both are converted to one before they are compared.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), saved.convertToFormat(QImage::Format_RGB32));
}

TEST_F(MeasuringPanelTest, AButtonBesideTheOthersSavesThePlotAsItsMenuDoes)
{
    panel->SetNow({2000, 10, 3.5});
    Click("Record point");
    panel->SetColourScheme(ColourScheme::Projector);

    QTemporaryDir folder;
    WhenModal<QFileDialog>([&](QFileDialog *dialog) {
        dialog->selectFile(folder.filePath("plot.png"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QPushButton *save = Button("Save Plot Picture...");
    ASSERT_TRUE(save);
    // Asks about visibility within the panel, so a button hidden by the layout's own logic fails
    // even though it can be found by its text.
    EXPECT_TRUE(save->isVisibleTo(panel.get()));
    Click("Save Plot Picture...");
    const QImage saved(folder.filePath("plot.png"));
    ASSERT_EQ(saved.size(), QSize(1600, 1200));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              panel->PlotPicture(QSize(1600, 1200)).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(ColourBlobs(saved, ToQColor(PlotColours().point.projector).rgb()).size(), 1u + 1);
}

TEST(MeasuringPanelOnAPage, TheWheelPassesTheAxisChoiceOnToThePageUntilItIsClicked)
{
    QScrollArea page;
    auto *panel = new MeasuringPanel(DeflectionSetup(), nullptr);
    // The scroll area takes ownership of the panel, which is why it is not deleted here.
    page.setWidget(panel);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    auto *choice = panel->findChild<QComboBox *>();
    // Whether the combo box took the turn of the wheel; one it ignores goes on to the scroll area.
    const auto wheelTaken = [choice] {
        const QPointF at(choice->width() / 2.0, choice->height() / 2.0);
        // An angle of -120 is one notch of an ordinary wheel, turned towards the user; on a combo
        // box that takes it, this selects the next entry.
        QWheelEvent wheel(at, choice->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(choice, &wheel);
        return wheel.isAccepted();
    };

    EXPECT_FALSE(wheelTaken());
    EXPECT_EQ(choice->currentIndex(), 0);

    QTest::mouseClick(choice, Qt::LeftButton);
    // The click gives the combo box focus but also opens its list. The list is closed again so
    // that the next turn of the wheel meets the box itself, which now has focus and moves from
    // entry 0 to 1.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    ASSERT_TRUE(choice->hasFocus());
    EXPECT_TRUE(wheelTaken());
    EXPECT_EQ(choice->currentIndex(), 1);
}
