/*
 * Reads and writes a QSettings map as sections of key=value lines. Both directions rest on a key's
 * first slash: the part before it names the section, and keys without one go under the top
 * section. Qt calls the two functions through the format registered here, and a false return tells
 * it that saving failed.
 */
#include "SettingsFormat.h"

#include "SavedFile.h"

#include <QFileDevice>
#include <QIODevice>

namespace {

const QString TopSection = QStringLiteral("General");

bool ReadSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    QString prefix;
    for (const QByteArray &raw : device.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString section = line.mid(1, line.size() - 2);
            prefix = section == TopSection ? QString() : section + QLatin1Char('/');
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        // Only the first equals sign separates, so a base64 value ending in = keeps its padding.
        map.insert(prefix + line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return true;
}

bool WriteSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    // Section by section, the top one first, as Qt writes them.
    QMap<QString, QByteArray> sections;
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        const QString value = entry.value().toString();
        if (value.contains(QLatin1Char('\n')))
            return false;  // would break the file's lines
        // The key a/b/c is written as b/c under [a]. Without a slash the index is -1, so mid(0)
        // keeps the whole key.
        const qsizetype slash = entry.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : entry.key().left(slash);
        sections[section] += (entry.key().mid(slash + 1) + QLatin1Char('=') + value + QLatin1Char('\n')).toUtf8();
    }
    QByteArray text;
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        if (!text.isEmpty())
            text += '\n';
        text += '[' + (section.key().isEmpty() ? TopSection : section.key()).toUtf8() + "]\n" + section.value();
    }
    auto *file = qobject_cast<QFileDevice *>(&device);
    return file ? WriteWhole(*file, text).isEmpty() : device.write(text) == text.size();
}

} // namespace

QSettings::Format SettingsFileFormat()
{
    // The static makes one registration serve every call; each registerFormat call would take
    // another of Qt's custom formats.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("conf"), ReadSettings, WriteSettings);
    return format;
}
