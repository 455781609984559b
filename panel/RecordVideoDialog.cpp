/*
 * Builds the form that asks for a recording's file, length, turn and stepped control; the getters
 * read the widgets live, so they answer for whatever the form holds at the time. A file name can
 * be agreed to in two ways: Browse stores the name its file dialog returned, and accept asks about
 * any other name once its ending has been recognised. ReplacesFile has its answer only after
 * accept has gone through to the base class.
 */
#include "RecordVideoDialog.h"

#include "FileToWrite.h"
#include "PlainMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

RecordVideoDialog::RecordVideoDialog(QWidget *parent, const QString &proposedFile, const AnimationOffers &offers)
    : QDialog(parent), m_file(new QLineEdit(proposedFile)), m_seconds(new QDoubleSpinBox),
      m_turn(new QCheckBox(tr("Turn the model once about its vertical axis"))),
      m_animate(new QCheckBox(tr("&Step a control through its values:"))), m_control(new QComboBox),
      m_offers(offers.controls)
{
    setWindowTitle(tr("Record Video"));
    auto *browse = new QPushButton(tr("Browse..."));
    connect(browse, &QPushButton::clicked, this, &RecordVideoDialog::Browse);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    m_file->setMinimumWidth(320);
    m_file->setToolTip(tr("MP4 (H.264) for slides, WebM (VP9) for web pages, GIF for anywhere"));
    m_seconds->setRange(0.1, 3600);
    m_seconds->setDecimals(1);
    m_seconds->setValue(4);
    m_seconds->setSuffix(tr(" s"));
    // Items are added in the order of m_offers, because Animation uses the list's index as an
    // index into that vector.
    for (const AnimationOffer &offer : m_offers)
        m_control->addItem(tr("%1, from %2 to %3").arg(offer.caption).arg(offer.animation.from).arg(offer.animation.to));
    // With no offers the list stays empty and its index stays at -1, so Animation returns nothing
    // whatever the tick says.
    m_control->setCurrentIndex(offers.lastMoved ? static_cast<int>(*offers.lastMoved) : 0);
    m_animate->setChecked(offers.lastMoved.has_value());
    m_animate->setEnabled(!m_offers.empty());
    m_control->setEnabled(!m_offers.empty());
    // Choosing a control means stepping it.
    connect(m_control, &QComboBox::activated, m_animate, [this] { m_animate->setChecked(true); });

    // The layouts hand the parentless widgets made above to this dialog, which then owns and
    // deletes them.
    auto *form = new QFormLayout(this);
    auto *fileLabel = new QLabel(tr("&File:"));
    fileLabel->setBuddy(m_file);
    form->addRow(fileLabel, fileRow);
    form->addRow(tr("&Length:"), m_seconds);
    form->addRow(m_turn);
    form->addRow(m_animate, m_control);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Record"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

QString RecordVideoDialog::FileName() const { return m_file->text().trimmed(); }
double RecordVideoDialog::Seconds() const { return m_seconds->value(); }
bool RecordVideoDialog::Turn() const { return m_turn->isChecked(); }
std::optional<ControlAnimation> RecordVideoDialog::Animation() const
{
    if (!m_animate->isChecked() || m_control->currentIndex() < 0)
        return std::nullopt;
    return m_offers[static_cast<std::size_t>(m_control->currentIndex())].animation;
}

void RecordVideoDialog::Browse()
{
    const QString chosen =
        ChooseFileToWrite(this, {tr("Record Video"),
                                 {tr("MP4 video (*.mp4)"), tr("WebM video (*.webm)"), tr("Animated GIF (*.gif)")},
                                 QDir::fromNativeSeparators(FileName())});
    if (chosen.isEmpty())
        return;
    // The field shows native separators, and m_confirmed is read back from the field so that
    // accept compares names in the same form.
    m_file->setText(QDir::toNativeSeparators(chosen));
    m_confirmed = m_file->text();  // asked about already, if it is there
}

// The Record button ends up here because accept is virtual; each early return leaves the dialog
// open for another try.
void RecordVideoDialog::accept()
{
    if (!VideoFormatFor(FileName())) {
        ShowPlainMessage(this, QMessageBox::Warning, windowTitle(),
                         tr("Please give the file a name ending in .mp4, .webm or .gif: "
                            "the ending chooses the kind of video."));
        return;
    }
    const QString target = QDir::fromNativeSeparators(FileName());
    // A name chosen with Browse and left alone is not asked about twice. Editing it, say from
    // clip.mp4 to clip2.mp4, makes it differ from m_confirmed and brings the question back.
    if (FileName() != m_confirmed.trimmed() && !MayWriteFile(this, windowTitle(), target))
        return;
    // Agreed to now; a file that appears there while recording is not replaced.
    m_replace = QFileInfo(target).exists() || QFileInfo(target).isSymLink();
    // m_replace has to be set before this call closes the dialog. The link test counts a dangling
    // link as present, since exists() follows links and is false for one.
    QDialog::accept();
}
