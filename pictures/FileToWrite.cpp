#include "FileToWrite.h"

#include "PlainMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The endings a name filter names: "JPEG image (*.jpg *.jpeg)" gives jpg and jpeg.
QStringList SuffixesOf(const QString &nameFilter)
{
    const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = nameFilter.lastIndexOf(QLatin1Char(')'));
    QStringList suffixes;
    if (open < 0 || close < open)
        return suffixes;
    for (const QString &pattern : nameFilter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (pattern.startsWith(QLatin1String("*.")))
            suffixes << pattern.mid(2);
    return suffixes;
}

// The name with the filter's ending unless it has one of the endings offered. Qt's own dialog
// leaves a name without its ending when a folder of that name is in the program's working folder.
QString WithEnding(const QString &fileName, const QStringList &nameFilters, const QString &filter)
{
    const QFileInfo info(fileName);
    QStringList offered;
    for (const QString &each : nameFilters)
        offered << SuffixesOf(each);
    const QString ending = SuffixesOf(filter).value(0);
    if (info.isDir() || ending.isEmpty() || offered.contains(info.suffix(), Qt::CaseInsensitive))
        return fileName;
    return fileName + QLatin1Char('.') + ending;
}

// The filter whose endings hold the name's, else the first.
QString FilterFor(const QStringList &nameFilters, const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    for (const QString &filter : nameFilters)
        if (!suffix.isEmpty() && SuffixesOf(filter).contains(suffix, Qt::CaseInsensitive))
            return filter;
    return nameFilters.value(0);
}

} // namespace

QString ChooseFileToWrite(QWidget *parent, const FileToWriteRequest &request)
{
    QString proposed = request.proposed;
    QString filter = FilterFor(request.nameFilters, proposed);
    // A declined replacement asks again, from the name that was declined.
    for (;;) {
        QFileDialog dialog(parent, request.title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Asked below in plain text, after the ending is added: the dialog's own question renders
        // the name as rich text, and a native dialog may ask before the ending is there.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(request.nameFilters);
        if (!proposed.isEmpty()) {
            const QFileInfo info(proposed);
            dialog.setDirectory(info.absolutePath());
            dialog.selectFile(info.fileName());
        }
        dialog.selectNameFilter(filter);
        // Set before the dialog ends, so that the name it hands back has the ending already.
        dialog.setDefaultSuffix(SuffixesOf(filter).value(0));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &selected) {
            dialog.setDefaultSuffix(SuffixesOf(selected).value(0));
        });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        filter = dialog.selectedNameFilter();
        const QString chosen = WithEnding(dialog.selectedFiles().constFirst(), request.nameFilters, filter);
        if (MayWriteFile(parent, request.title, chosen))
            return chosen;
        proposed = chosen;
    }
}

bool MayWriteFile(QWidget *parent, const QString &title, const QString &fileName)
{
    const QFileInfo info(fileName);
    if ((!info.exists() && !info.isSymLink()) || info.isDir())
        return true;
    const QString question = QCoreApplication::translate("FileToWrite", "%1 already exists.\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(info.absoluteFilePath()));
    return ShowPlainMessage(parent, QMessageBox::Warning, title, question, QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::No) == QMessageBox::Yes;
}
