#include "model/UserSettings.h"

#include "model/ProfileFile.h"

#include "model/PrinterOptionSet.h"
#include "model/SecretFileMode.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Keys whose values may hold backslashes typed by the user; they are stored
// with every backslash doubled.
bool doublesBackslashes(const QString& key)
{
    return key == QLatin1String("CustomJobName") || key == QLatin1String("CustomWatermarkStore") ||
           key == QLatin1String("CustomWatermarkSet");
}

QString undoubleBackslashes(const QString& value)
{
    QString result = value;
    result.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return result;
}

// A value as it was written: only the keys that double their backslashes on
// writing undouble them on reading.
QString storedForm(const QString& key, const QString& value)
{
    return doublesBackslashes(key) ? undoubleBackslashes(value) : value;
}

QHash<QString, QString> currentPpdDefaults()
{
    const PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    return set ? set->ppdDefaults() : QHash<QString, QString>();
}

// What tells one version of a file from the next without reading it.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};

    explicit FileIdentity(const struct stat& info = {})
        : device(info.st_dev), inode(info.st_ino), size(info.st_size), modified(info.st_mtim),
          changed(info.st_ctim)
    {
    }
    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// Whether a file inside the per-user folder belongs to the user; files
// elsewhere (profiles opened from a path of the user's choice, tests) may
// belong to anyone.
bool isOwnedAsRequired(const QString& path, const struct stat& info)
{
    return !path.startsWith(UserSettings::userDirectory()) || info.st_uid == ::geteuid();
}

// Reads a file the way readOwnFile() describes; `identity` receives what the
// file looked like when it was read.
bool readOwnFileWithIdentity(const QString& path, QByteArray* content, FileIdentity* identity)
{
    if (path.isEmpty() || !UserSettings::isTrustedLocation(path))
        return false;
    // Non-blocking: opening a FIFO must not wait for a writer. Whatever is
    // not a regular file is closed again unread. In the per-user folder a
    // symbolic link is not followed: it could lead anywhere.
    const int noFollow = path.startsWith(UserSettings::userDirectory()) ? O_NOFOLLOW : 0;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow);
    if (fd < 0)
        return false;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !isOwnedAsRequired(path, info) ||
        info.st_size > UserSettings::maxFileSize) {
        ::close(fd);
        return false;
    }
    // The file may grow while it is read: never more than the limit.
    QByteArray bytes(int(UserSettings::maxFileSize) + 1, Qt::Uninitialized);
    qint64 total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        total += got;
    }
    ::close(fd);
    if (total > UserSettings::maxFileSize)
        return false;
    bytes.truncate(int(total));
    *content = bytes;
    if (identity)
        *identity = FileIdentity(info);
    return true;
}

// The byte lines of a file: split at "\n", a final line end starting no
// further line. `endsWithNewline` tells whether the last line had one.
QList<QByteArray> byteLines(const QByteArray& content, bool* endsWithNewline = nullptr)
{
    QList<QByteArray> lines = content.split('\n');
    const bool final = content.endsWith('\n');
    if (final || content.isEmpty())
        lines.removeLast();
    if (endsWithNewline)
        *endsWithNewline = final;
    return lines;
}

// A line as text: zero bytes stay characters and invalid UTF-8 becomes
// U+FFFD, without ending the line or the file early.
QString lineText(const QByteArray& line)
{
    return QString::fromUtf8(line.constData(), line.size());
}

// The entries of the selected settings file, read once for as long as the
// file stays the same: a queue selection asks for dozens of keywords.
struct StoredEntries
{
    QString path;
    FileIdentity identity;
    bool valid = false;
    // key -> values in file order; a value is the raw text after the first
    // "=" (null for a line without "=").
    QHash<QString, QStringList> values;
};

StoredEntries& storedEntriesCache()
{
    static StoredEntries cache;
    return cache;
}

void forgetStoredEntries()
{
    StoredEntries& cache = storedEntriesCache();
    cache.valid = false;
    cache.values.clear();
}

// The stored values of `keyword` in the selected settings file, each the raw
// text after the first "=" of its line; false when the file cannot be read.
bool storedRawValues(const QString& keyword, QStringList* values)
{
    const QString path = UserSettings::printerSettingsPath();
    StoredEntries& cache = storedEntriesCache();
    struct stat info;
    if (path.isEmpty() || !UserSettings::isTrustedLocation(path) ||
        ::stat(QFile::encodeName(path).constData(), &info) != 0) {
        forgetStoredEntries();
        return false;
    }
    if (!cache.valid || cache.path != path || !(cache.identity == FileIdentity(info))) {
        forgetStoredEntries();
        QByteArray content;
        FileIdentity identity;
        if (!readOwnFileWithIdentity(path, &content, &identity))
            return false;
        for (QByteArray line : byteLines(content)) {
            if (line.endsWith('\r'))
                line.chop(1);
            const int equals = line.indexOf('=');
            const QString key = lineText(equals < 0 ? line : line.left(equals));
            const QString value = equals < 0 ? QString() : lineText(line.mid(equals + 1));
            cache.values[key].append(value);
        }
        cache.path = path;
        cache.identity = identity;
        cache.valid = true;
    }
    *values = cache.values.value(keyword);
    return true;
}

QByteArray entriesText(const QMultiHash<QString, QString>& settings, bool withDefaults)
{
    QByteArray content;
    {
        QTextStream stream(&content, QIODevice::WriteOnly);
        stream.setCodec("UTF-8");
        UserSettings::writeEntries(stream, settings, withDefaults);
    }
    return content;
}

} // namespace

QString UserSettings::userDirectory()
{
    QString base = qEnvironmentVariable("SOLVANE_DATA_DIR");
    if (base.isEmpty())
        base = QStringLiteral("/usr/share/solvane");
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/%1/").arg(qEnvironmentVariable("USER"));
}

QString UserSettings::globalSettingsPath()
{
    return userDirectory() + QStringLiteral("Settings");
}

bool UserSettings::isTrustedLocation(const QString& path)
{
    // The folder that holds every user's folder is writable by all (like
    // /tmp), so someone else could create a user's folder before that user
    // does, or put a symbolic link there. Files inside the user's folder are
    // only read and written when the folder is a real directory of our own.
    const QString directory = userDirectory();
    if (!path.startsWith(directory))
        return true;
    QByteArray folder = QFile::encodeName(directory);
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    struct stat info;
    if (::lstat(folder.constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

bool UserSettings::writeFileAtomically(const QString& path, const QByteArray& content)
{
    if (!isTrustedLocation(path))
        return false;
    forgetStoredEntries();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The mode follows the new content, never the file it replaces: a file
    // with an encrypted secret is closed to everyone but the user and the
    // printer's filter before it replaces the old one; any other file is
    // readable as every settings file is.
    bool ownerOnly = false;
    if (holdsSecret(content))
        ownerOnly = !SecretFileMode::restrictToFilter(file.handle());
    else
        SecretFileMode::openToAll(file.handle());
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    if (ownerOnly)
        SecretFileMode::reportOwnerOnly();
    return true;
}

bool UserSettings::holdsSecret(const QByteArray& content)
{
    static const char* const keys[] = {
        "AccessCode=", "CustomBoxPassword=", "UserLoginName=", "UserLoginPass=", "GWL_password="};
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        for (const char* key : keys) {
            const int length = int(qstrlen(key));
            if (line.size() > length && line.startsWith(key))
                return true;
        }
    }
    return false;
}

bool UserSettings::readOwnFile(const QString& path, QByteArray* content)
{
    return readOwnFileWithIdentity(path, content, nullptr);
}

bool UserSettings::isForeign(const QString& path)
{
    if (!isTrustedLocation(path))
        return true;
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return !S_ISREG(info.st_mode) || !isOwnedAsRequired(path, info);
}

static QString s_printerSettingsPath;

QString UserSettings::printerSettingsPath()
{
    return s_printerSettingsPath;
}

void UserSettings::setPrinterSettingsPath(const QString& path)
{
    forgetStoredEntries();
    s_printerSettingsPath = path;
}

void UserSettings::ensureUserDirectory()
{
    QByteArray path = QFile::encodeName(userDirectory());
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    // Create each missing directory from the top down, as mkdir -p does.
    for (int end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path.at(end) != '/')
            continue;
        const QByteArray part = path.left(end);
        if (::mkdir(part.constData(), 0775) != 0 && errno != EEXIST)
            return;
    }
}

bool UserSettings::printerSettingsExists(const QString& queueName)
{
    return QFile::exists(userDirectory() + queueName + QStringLiteral(".cfg"));
}

bool UserSettings::writePrinterSettings(const QString& path,
                                        const QMultiHash<QString, QString>& settings)
{
    ensureUserDirectory();
    // The new file replaces the old one in one step: a failed write keeps the
    // previous settings.
    return writeFileAtomically(path, entriesText(settings, true));
}

void UserSettings::writeEntries(QTextStream& stream, const QMultiHash<QString, QString>& settings,
                                bool withDefaults)
{
    const QHash<QString, QString> defaults =
        withDefaults ? currentPpdDefaults() : QHash<QString, QString>();
    // The values of one key lie together in the hash, the latest inserted
    // first; they are written in the order they were inserted.
    for (auto it = settings.cbegin(); it != settings.cend();) {
        const QString key = it.key();
        QStringList values;
        for (; it != settings.cend() && it.key() == key; ++it)
            values.prepend(it.value());
        const QString suffix =
            defaults.contains(key) ? QLatin1Char(';') + defaults.value(key) : QString();
        for (QString value : qAsConst(values)) {
            if (doublesBackslashes(key))
                value.replace(QLatin1String("\\"), QLatin1String("\\\\"));
            // A line break would end the entry early and start another one.
            value.replace(QLatin1String("\r\n"), QLatin1String(" "));
            value.replace(QLatin1Char('\n'), QLatin1Char(' '));
            value.replace(QLatin1Char('\r'), QLatin1Char(' '));
            stream << key << '=' << value << suffix << '\n';
        }
    }
}

bool UserSettings::writeProfileFile(const QString& path,
                                    const QMultiHash<QString, QString>& settings,
                                    const QString& description)
{
    const PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    return ProfileFile::write(path, set ? set->modelName() : QString(), settings, description);
}

QString UserSettings::storedValue(const QString& keyword)
{
    QStringList values;
    if (!storedRawValues(keyword, &values) || values.isEmpty())
        return QString();
    const QString value = values.constFirst();
    const QHash<QString, QString> defaults = currentPpdDefaults();
    if (!defaults.contains(keyword)) {
        const QString plain = storedForm(keyword, value);
        return plain.isEmpty() ? QString() : plain;
    }
    const QString storedChoice = value.section(QLatin1Char(';'), 0, 0);
    const int semicolon = value.indexOf(QLatin1Char(';'));
    const QString storedDefault = semicolon < 0 ? QString() : value.mid(semicolon + 1);
    const QString currentDefault = defaults.value(keyword);
    // A PPD default that changed since the value was stored wins.
    if (!storedDefault.isEmpty() && !currentDefault.isEmpty() && storedDefault != currentDefault)
        return currentDefault;
    return storedChoice.isEmpty() ? QString() : storedChoice;
}

QStringList UserSettings::storedValues(const QString& keyword)
{
    QStringList values;
    if (!storedRawValues(keyword, &values))
        return {};
    for (QString& value : values)
        value = storedForm(keyword, value);
    return values;
}

void UserSettings::refreshStoredDefaults(const QString& path)
{
    QByteArray original;
    if (!readOwnFileWithIdentity(path, &original, nullptr))
        return;
    const QHash<QString, QString> defaults = currentPpdDefaults();
    bool endsWithNewline = false;
    QList<QByteArray> lines = byteLines(original, &endsWithNewline);
    // Only entries whose stored PPD default is stale change; every other
    // line is kept byte for byte (zero bytes, other encodings, CR included).
    for (QByteArray& line : lines) {
        const bool carriageReturn = line.endsWith('\r');
        const QByteArray body = carriageReturn ? line.left(line.size() - 1) : line;
        const int equals = body.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = body.left(equals);
        const QString currentDefault = defaults.value(lineText(key));
        // Keys without a PPD default keep their value, ";" or not.
        if (currentDefault.isEmpty())
            continue;
        const QByteArray value = body.mid(equals + 1);
        const int semicolon = value.indexOf(';');
        if (semicolon < 0 || lineText(value.mid(semicolon + 1)) == currentDefault)
            continue;
        const QByteArray reset = currentDefault.toUtf8();
        line = key + '=' + reset + ';' + reset;
        if (carriageReturn)
            line += '\r';
    }
    QByteArray content = lines.isEmpty() ? QByteArray() : lines.join('\n');
    if (endsWithNewline)
        content += '\n';
    if (content != original)
        writeFileAtomically(path, content);
}

QString UserSettings::rotate180Text()
{
    return rotate180TextFor(QLocale::system().name());
}

QString UserSettings::rotate180TextFor(const QString& localeName)
{
    const QString language = localeName.section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("fr"))
        return QStringLiteral("Tourner 180°");
    if (language == QLatin1String("de"))
        return QStringLiteral("Rotiert 180°");
    if (language == QLatin1String("it"))
        return QStringLiteral("Ruotato 180°");
    if (language == QLatin1String("pt"))
        return QStringLiteral("Girar 180°");
    if (language == QLatin1String("es"))
        return QStringLiteral("Girado 180°");
    return QStringLiteral("Rotate 180°");
}
