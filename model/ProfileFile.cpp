/*
 * Reads, writes, lists, renames and removes saved profiles. A profile is a .cfg file in the user's
 * own folder with a [Profile] line, a bracketed model line, an escaped description entry and
 * key=value settings. Writes go through the atomic writer only after occupant() finds nothing at
 * the target or a profile the user owns, so links, other file types and other files are not
 * replaced. parse() turns bytes back into a Contents record. The listing, counting and clean-up
 * functions scan the folder without following links, and the name checks, queue names and model
 * PPD path serve the callers that create and open profiles.
 */
#include "model/ProfileFile.h"

#include "model/OwnFiles.h"
#include "model/PrintQueues.h"
#include "model/SettingsLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString suffix = QStringLiteral(".cfg");
const QString descriptionKey = QStringLiteral("ProfileDescription");

QList<QByteArray> byteLines(const QByteArray& content)
{
    // Splits on LF and strips one trailing CR per line, so CRLF files parse like LF ones. Example:
    // "a\r\nb\n" splits to "a\r", "b" and "", loses the empty last piece, and ends as "a", "b";
    // empty content gives no lines.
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
    // CRLF is replaced first, so it becomes one blank rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// A temporary file older than this is no longer part of a write in progress.
constexpr std::time_t staleAfterSeconds = 10 * 60;

} // namespace

QString ProfileFile::profilePath(const QString& name)
{
    // Joins by plain concatenation, as removeStaleTemporaryFiles does, so the folder path is
    // expected to carry its trailing separator.
    return OwnFiles::userDirectory() + name + suffix;
}

QString ProfileFile::nameFromFileName(const QString& fileName)
{
    // Needs at least one character before the suffix: "Office.cfg" gives "Office", while ".cfg"
    // and "Office.txt" give empty.
    if (!fileName.endsWith(suffix) || fileName.size() == suffix.size())
        return QString();
    return fileName.left(fileName.size() - suffix.size());
}

bool ProfileFile::fitsFileName(const QString& name)
{
    // Byte lengths, not characters: ten two-byte letters take 20 bytes plus 4 for ".cfg".
    return name.toUtf8().size() + suffix.toUtf8().size() <= maxFileNameBytes;
}

bool ProfileFile::isReservedName(const QString& name)
{
    static const QStringList reserved = {
        QStringLiteral("Factory Default"),
        QStringLiteral("Paramètres du fabricant"),
        QStringLiteral("Werkseinstellung"),
        QStringLiteral("Impostazioni fabbrica"),
        QStringLiteral("Valor predeterminado de fábrica"),
        QStringLiteral("Padrão de fábrica"),
    };
    // simplified() trims and collapses whitespace, so " factory  default " matches too, ignoring
    // case.
    return reserved.contains(name.simplified(), Qt::CaseInsensitive);
}

bool ProfileFile::isAcceptableName(const QString& name, const QStringList& queueNames)
{
    // Empty, reserved, queue-named (ignoring case), too long, or starting with a dot, which would
    // hide the file.
    if (name.isEmpty() || isReservedName(name) || queueNames.contains(name, Qt::CaseInsensitive) ||
        name.startsWith(QLatin1Char('.')) || !fitsFileName(name))
        return false;
    for (const QChar c : name) {
        // A control character (a pasted line break) would break the file's
        // name or a line of the list.
        if (c == QLatin1Char('/') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
            c == QLatin1Char(';') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// Uses lstat, so a link is judged as itself. Nothing only when no entry exists; Profile only for a
// regular file owned by the effective user whose text has an exact [Profile] line; every other
// case, including an untrusted location, an unreadable file or any other lstat error, is Other.
ProfileFile::Occupant ProfileFile::occupant(const QString& path)
{
    if (!OwnFiles::isTrustedLocation(path))
        return Occupant::Other;
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT ? Occupant::Nothing : Occupant::Other;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return Occupant::Other;
    return isProfileFile(path) ? Occupant::Profile : Occupant::Other;
}

QString ProfileFile::escapeDescription(const QString& description)
{
    // Backslashes first, so that the "\n" of a line break stays one.
    QString escaped = description;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    // Example: the characters a, backslash, line break become a, two backslashes, backslash, n,
    // and unescapeDescription turns them back into exactly the original.
    return escaped;
}

QString ProfileFile::unescapeDescription(const QString& stored)
{
    // One pass from the left: "\\" is a backslash, "\n" a line break; any
    // other backslash stays as it is.
    QString text;
    text.reserve(stored.size());
    // A lone backslash at the end, or one before any other character, is copied unchanged.
    for (int i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        if (c == QLatin1Char('\\') && i + 1 < stored.size()) {
            const QChar next = stored.at(i + 1);
            if (next == QLatin1Char('\\') || next == QLatin1Char('n')) {
                text += next == QLatin1Char('n') ? QLatin1Char('\n') : QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

// The header comes first, then the settings through SettingsLines::write. A ProfileDescription key
// in the settings is removed, so the only description entry written is the escaped one in the
// header.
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
        // Appends after the header. The stream ends with this inner block, which flushes its
        // buffered text into content before it is returned.
        QTextStream stream(&content, QIODevice::WriteOnly | QIODevice::Append);
        stream.setCodec("UTF-8");
        QMultiHash<QString, QString> entries = settings;
        entries.remove(descriptionKey);
        SettingsLines::write(stream, entries, QHash<QString, QString>());
    }
    return content;
}

bool ProfileFile::write(const QString& path, const QString& modelName,
                        const QMultiHash<QString, QString>& settings, const QString& description)
{
    OwnFiles::ensureUserDirectory();
    // A link would carry the write out of the folder; a FIFO, a folder or a
    // queue's own settings file is not a profile to replace.
    if (occupant(path) == Occupant::Other)
        return false;
    // The whole text is replaced at once.
    return OwnFiles::writeFileAtomically(path, profileText(modelName, settings, description));
}

bool ProfileFile::isModelLine(const QString& line)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\[Solvane.*\\]$|^\\[DX.*\\]$|^\\[Velantri.*\\]$"));
    // A whole bracketed line starting with one of three maker prefixes. Any line containing
    // "Profile" is excluded, so the [Profile] line never counts as a model line.
    return !line.contains(QLatin1String("Profile")) && pattern.match(line).hasMatch();
}

QString ProfileFile::modelLineFor(const QString& modelName)
{
    return QLatin1Char('[') + oneLine(modelName) + QLatin1Char(']');
}

QString ProfileFile::modelNameOf(const QString& modelLine)
{
    // Strips one leading '[' and one trailing ']' when present; brackets inside the name stay.
    QString name = modelLine;
    if (name.startsWith(QLatin1Char('[')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1Char(']')))
        name.chop(1);
    return name;
}

// [Profile] anywhere sets isProfile. Only the first model line is kept; later ones are read like
// other lines. Lines without '=' or starting with it are skipped. The value is everything after
// the first '=', so "Coll=True=x" gives key Coll and value "True=x". Entries keep file order and
// duplicates.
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
    // On a failed read, *contents is left untouched.
    if (!OwnFiles::readOwnFile(path, &content))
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
    const QDir directory(OwnFiles::userDirectory());
    // A link is no profile, wherever it leads.
    const QStringList files = directory.entryList(
        {QStringLiteral("*.cfg")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& file : files) {
        const QString name = nameFromFileName(file);
        if (!name.isEmpty() && isProfileFile(directory.filePath(file)))
            names.append(name);
    }
    return names;
}

int ProfileFile::profileCount()
{
    // Counts differently from profileNames: any file name except temporary copies, and "[Profile]"
    // anywhere in the text rather than as an exact line.
    int count = 0;
    const QDir directory(OwnFiles::userDirectory());
    const QStringList files =
        directory.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& file : files) {
        // An interrupted write's copy is not another profile.
        if (isTemporaryFileName(file))
            continue;
        QByteArray content;
        if (OwnFiles::readOwnFile(directory.filePath(file), &content) &&
            content.contains("[Profile]"))
            ++count;
    }
    return count;
}

bool ProfileFile::isTemporaryFileName(const QString& fileName)
{
    // The atomic writer appends "." and six letters or digits to the name.
    static const QRegularExpression pattern(QStringLiteral("^.+\\.cfg\\.[A-Za-z0-9]{6}$"));
    // Example: "Office.cfg.a1B2c3" matches; "Office.cfg" and "Office.cfg.tmp" do not.
    return pattern.match(fileName).hasMatch();
}

// Removes a temporary copy only when its modification time is at least the stale limit in the
// past. Example: with now at 1000 s, a copy modified at 400 is removed and one at 401 is kept.
void ProfileFile::removeStaleTemporaryFiles()
{
    const QString folder = OwnFiles::userDirectory();
    if (!OwnFiles::isTrustedLocation(folder))
        return;
    const std::time_t now = std::time(nullptr);
    const QStringList files = QDir(folder).entryList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& file : files) {
        if (!isTemporaryFileName(file))
            continue;
        const QByteArray path = QFile::encodeName(folder + file);
        struct stat info;
        // Only the user's own regular files, and only when no write can still
        // be using them.
        if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || info.st_mtime > now - staleAfterSeconds)
            continue;
        ::unlink(path.constData());
    }
}

// Base names of the files in the server root's ppd folder (CUPS_SERVERROOT, else /etc/cups) come
// first; each scheduled destination not already among them is appended once.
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

// Removes the brackets, turns blanks into underscores, drops _SPDL and _SPSL, and rewrites B/W and
// one maker spelling. Example: a tail " 20 B/W SPDL" becomes "_20_Monochrome". B/W is replaced
// before the slash check, so that is the only slash a model line can keep.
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
    return OwnFiles::dataDirectory() + QStringLiteral("/ppd9/") + name + QStringLiteral(".ppd");
}

// Only a .cfg file that is not a link and whose canonical parent is the canonical user folder; a
// path in a subfolder or elsewhere fails. An unresolvable folder gives an empty path and rejects
// everything.
bool ProfileFile::liesInUserDirectory(const QString& path)
{
    const QFileInfo info(path);
    if (!info.fileName().endsWith(suffix) || info.isSymLink() || !info.isFile())
        return false;
    const QString folder = QFileInfo(OwnFiles::userDirectory()).canonicalFilePath();
    return !folder.isEmpty() && info.canonicalPath() == folder && OwnFiles::isTrustedLocation(path);
}

bool ProfileFile::remove(const QString& path)
{
    // Only a profile file in the user's folder is deleted.
    if (!liesInUserDirectory(path) || !isProfileFile(path))
        return false;
    return QFile::remove(path);
}

// Rewrites the old profile under the new name with the new description, then deletes the old file;
// the same name rewrites it in place. The description entry is replaced where it stands, or
// inserted as the third line after [Profile] and the model line; a file of fewer lines gets it at
// the end.
bool ProfileFile::rename(const QString& oldName, const QString& newName, const QString& description)
{
    const QString oldPath = profilePath(oldName);
    const QString newPath = profilePath(newName);
    if (newName.isEmpty() || newName.contains(QLatin1Char('/')) || !fitsFileName(newName) ||
        !liesInUserDirectory(oldPath) || occupant(oldPath) != Occupant::Profile)
        return false;
    // Whatever has the new name is never overwritten or written through:
    // another profile, a queue's settings file, a link (even a dangling one).
    if (newName != oldName && occupant(newPath) != Occupant::Nothing)
        return false;
    QByteArray content;
    if (!OwnFiles::readOwnFile(oldPath, &content))
        return false;
    // Split by hand rather than with byteLines, so CR endings and all other bytes come through as
    // read.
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
    // Always ends with a line break, even when the old file did not.
    const QByteArray updated = lines.join('\n') + '\n';
    // Written before the old file is removed, so a failed write leaves the old profile in place.
    if (!OwnFiles::writeFileAtomically(newPath, updated))
        return false;
    if (newPath != oldPath && !QFile::remove(oldPath)) {
        // Keep exactly one copy: the old one is still there.
        QFile::remove(newPath);
        return false;
    }
    return true;
}
