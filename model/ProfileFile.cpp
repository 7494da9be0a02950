#include "model/ProfileFile.h"

#include "model/PrintQueues.h"
#include "model/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {

const QString suffix = QStringLiteral(".cfg");
const QString descriptionKey = QStringLiteral("ProfileDescription");

QList<QByteArray> byteLines(const QByteArray& content)
{
    QList<QByteArray> lines = content.split('\n');
    if (content.endsWith('\n') || content.isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

QString lineText(const QByteArray& line)
{
    return QString::fromUtf8(line.constData(), line.size());
}

// One line of text: every line break becomes a blank.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// The folder that holds the panel's data; SOLVANE_DATA_DIR replaces it.
QString dataDirectory()
{
    QString base = qEnvironmentVariable("SOLVANE_DATA_DIR");
    if (base.isEmpty())
        base = QStringLiteral("/usr/share/solvane");
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

} // namespace

QString ProfileFile::profilePath(const QString& name)
{
    return UserSettings::userDirectory() + name + suffix;
}

QString ProfileFile::nameFromFileName(const QString& fileName)
{
    if (!fileName.endsWith(suffix) || fileName.size() == suffix.size())
        return QString();
    return fileName.left(fileName.size() - suffix.size());
}

QString ProfileFile::escapeDescription(const QString& description)
{
    QString escaped = description;
    escaped.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    return escaped;
}

QString ProfileFile::unescapeDescription(const QString& stored)
{
    QString text = stored;
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return text;
}

QByteArray ProfileFile::profileText(const QString& modelName,
                                    const QMultiHash<QString, QString>& settings,
                                    const QString& description)
{
    // A PPD's model name may hold a line break; it must not add a line.
    const QString header = QStringLiteral("[Profile]\n[") + oneLine(modelName) +
                           QStringLiteral("]\n") + descriptionKey + QLatin1Char('=') +
                           escapeDescription(description) + QLatin1Char('\n');
    QByteArray content = header.toUtf8();
    {
        QTextStream stream(&content, QIODevice::WriteOnly | QIODevice::Append);
        stream.setCodec("UTF-8");
        QMultiHash<QString, QString> entries = settings;
        entries.remove(descriptionKey);
        UserSettings::writeEntries(stream, entries, false);
    }
    return content;
}

bool ProfileFile::write(const QString& path, const QString& modelName,
                        const QMultiHash<QString, QString>& settings, const QString& description)
{
    UserSettings::ensureUserDirectory();
    return UserSettings::writeFileAtomically(path, profileText(modelName, settings, description));
}

bool ProfileFile::isModelLine(const QString& line)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\[Solvane.*\\]$|^\\[DX.*\\]$|^\\[Velantri.*\\]$"));
    return !line.contains(QLatin1String("Profile")) && pattern.match(line).hasMatch();
}

ProfileFile::Contents ProfileFile::parse(const QByteArray& content)
{
    Contents contents;
    for (const QByteArray& bytes : byteLines(content)) {
        const QString line = lineText(bytes);
        if (line == QLatin1String("[Profile]")) {
            contents.isProfile = true;
            continue;
        }
        if (contents.modelLine.isEmpty() && isModelLine(line)) {
            contents.modelLine = line;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        if (key == descriptionKey)
            contents.description = unescapeDescription(value);
        else
            contents.entries.append({key, value});
    }
    return contents;
}

bool ProfileFile::read(const QString& path, Contents* contents)
{
    QByteArray content;
    if (!UserSettings::readOwnFile(path, &content))
        return false;
    *contents = parse(content);
    return true;
}

bool ProfileFile::isProfileFile(const QString& path)
{
    Contents contents;
    return read(path, &contents) && contents.isProfile;
}

QStringList ProfileFile::profileNames()
{
    QStringList names;
    const QDir directory(UserSettings::userDirectory());
    const QStringList files =
        directory.entryList({QStringLiteral("*.cfg")}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString& file : files) {
        const QString name = nameFromFileName(file);
        if (!name.isEmpty() && isProfileFile(directory.filePath(file)))
            names.append(name);
    }
    return names;
}

int ProfileFile::profileCount()
{
    int count = 0;
    const QDir directory(UserSettings::userDirectory());
    const QStringList files = directory.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString& file : files) {
        QByteArray content;
        if (UserSettings::readOwnFile(directory.filePath(file), &content) &&
            content.contains("[Profile]"))
            ++count;
    }
    return count;
}

QStringList ProfileFile::queueNames()
{
    QString root = qEnvironmentVariable("CUPS_SERVERROOT");
    if (root.isEmpty())
        root = QStringLiteral("/etc/cups");
    QStringList names;
    const QFileInfoList files = QDir(root + QStringLiteral("/ppd")).entryInfoList(QDir::Files);
    for (const QFileInfo& file : files)
        names.append(file.completeBaseName());
    const QSet<QString> scheduled = PrintQueues::allQueueNames();
    for (const QString& name : scheduled) {
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

QString ProfileFile::modelPpdPath(const QString& modelLine)
{
    if (!isModelLine(modelLine))
        return QString();
    QString name = modelLine;
    name.remove(QLatin1Char('['));
    name.remove(QLatin1Char(']'));
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    if (name.contains(QLatin1String("SPDL")))
        name.remove(QLatin1String("_SPDL"));
    if (name.contains(QLatin1String("B/W")))
        name.replace(QLatin1String("B/W"), QLatin1String("Monochrome"));
    if (name.contains(QLatin1String("DX-MERO")))
        name.replace(QLatin1String("DX-MERO"), QLatin1String("DX"));
    if (name.contains(QLatin1String("SPSL")))
        name.remove(QLatin1String("_SPSL"));
    // Any other "/" (or a control character) would lead out of the folder
    // or into a name no PPD has.
    for (const QChar c : qAsConst(name)) {
        if (c == QLatin1Char('/') || c.unicode() < 0x20)
            return QString();
    }
    if (name.isEmpty())
        return QString();
    return dataDirectory() + QStringLiteral("/ppd9/") + name + QStringLiteral(".ppd");
}

bool ProfileFile::liesInUserDirectory(const QString& path)
{
    const QFileInfo info(path);
    if (!info.fileName().endsWith(suffix) || info.isSymLink() || !info.isFile())
        return false;
    const QString folder = QFileInfo(UserSettings::userDirectory()).canonicalFilePath();
    return !folder.isEmpty() && info.canonicalPath() == folder &&
           UserSettings::isTrustedLocation(path);
}

bool ProfileFile::remove(const QString& path)
{
    if (!liesInUserDirectory(path) || !isProfileFile(path))
        return false;
    return QFile::remove(path);
}

bool ProfileFile::rename(const QString& oldName, const QString& newName, const QString& description)
{
    const QString oldPath = profilePath(oldName);
    const QString newPath = profilePath(newName);
    if (newName.isEmpty() || newName.contains(QLatin1Char('/')) || !liesInUserDirectory(oldPath))
        return false;
    // Another profile of that name is never overwritten.
    if (newName != oldName && QFileInfo::exists(newPath))
        return false;
    QByteArray content;
    if (!UserSettings::readOwnFile(oldPath, &content))
        return false;
    QList<QByteArray> lines = content.split('\n');
    const bool finalBreak = content.endsWith('\n');
    if (finalBreak)
        lines.removeLast();
    const QByteArray newLine =
        (descriptionKey + QLatin1Char('=') + escapeDescription(description)).toUtf8();
    bool replaced = false;
    for (QByteArray& line : lines) {
        // Only the description entry itself: other values may hold the word.
        if (line.startsWith(descriptionKey.toUtf8() + '=')) {
            line = newLine;
            replaced = true;
        }
    }
    if (!replaced)
        lines.insert(qMin(2, lines.size()), newLine);
    const QByteArray updated = lines.join('\n') + '\n';
    if (!UserSettings::writeFileAtomically(newPath, updated))
        return false;
    if (newPath != oldPath && !QFile::remove(oldPath)) {
        // Keep exactly one copy: the old one is still there.
        QFile::remove(newPath);
        return false;
    }
    return true;
}
