#include "model/UserSettings.h"

#include "model/PrinterOptionSet.h"
#include "model/ProfileFile.h"
#include "model/SettingsLines.h"

#include <QFile>
#include <QLocale>
#include <QTextStream>

namespace {

QHash<QString, QString> currentPpdDefaults()
{
    const PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    return set ? set->ppdDefaults() : QHash<QString, QString>();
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
    OwnFiles::Identity identity;
    // OwnFiles::writeCount() when the entries were read: a write since may
    // have replaced the file with one that looks the same.
    quint64 writeCount = 0;
    bool valid = false;
    // key -> values in file order; a value is the raw text after the first
    // "=" (null for a line without "=").
    QHash<QString, QStringList> values;
    // The keys in the order of their first line.
    QStringList keys;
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
    cache.keys.clear();
}

// The stored values of `keyword` in the selected settings file, each the raw
// text after the first "=" of its line; false when the file cannot be read.
bool storedRawValues(const QString& keyword, QStringList* values)
{
    const QString path = UserSettings::printerSettingsPath();
    StoredEntries& cache = storedEntriesCache();
    OwnFiles::Identity current;
    if (path.isEmpty() || !OwnFiles::isTrustedLocation(path) ||
        !OwnFiles::identityOf(path, &current)) {
        forgetStoredEntries();
        return false;
    }
    if (!cache.valid || cache.path != path || cache.identity != current ||
        cache.writeCount != OwnFiles::writeCount()) {
        forgetStoredEntries();
        QByteArray content;
        OwnFiles::Identity identity;
        if (!OwnFiles::readOwnFile(path, &content, &identity))
            return false;
        for (QByteArray line : byteLines(content)) {
            if (line.endsWith('\r'))
                line.chop(1);
            const int equals = line.indexOf('=');
            const QString key = lineText(equals < 0 ? line : line.left(equals));
            const QString value = equals < 0 ? QString() : lineText(line.mid(equals + 1));
            if (!cache.values.contains(key))
                cache.keys.append(key);
            cache.values[key].append(value);
        }
        cache.path = path;
        cache.identity = identity;
        cache.writeCount = OwnFiles::writeCount();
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

QString UserSettings::globalSettingsPath()
{
    return userDirectory() + QStringLiteral("Settings");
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
    return OwnFiles::writeFileAtomically(path, entriesText(settings, true));
}

void UserSettings::writeEntries(QTextStream& stream, const QMultiHash<QString, QString>& settings,
                                bool withDefaults)
{
    SettingsLines::write(stream, settings,
                         withDefaults ? currentPpdDefaults() : QHash<QString, QString>());
}

bool UserSettings::writeProfileFile(const QString& path,
                                    const QMultiHash<QString, QString>& settings,
                                    const QString& description)
{
    const PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    return ProfileFile::write(path, set ? set->modelName() : QString(), settings, description);
}

QStringList UserSettings::storedKeys()
{
    QStringList values;
    if (!storedRawValues(QString(), &values))
        return {};
    return storedEntriesCache().keys;
}

QString UserSettings::storedValue(const QString& keyword)
{
    QStringList values;
    if (!storedRawValues(keyword, &values) || values.isEmpty())
        return QString();
    const QString value = values.constFirst();
    const QHash<QString, QString> defaults = currentPpdDefaults();
    if (!defaults.contains(keyword)) {
        const QString plain = SettingsLines::storedForm(keyword, value);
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
        value = SettingsLines::storedForm(keyword, value);
    return values;
}

void UserSettings::refreshStoredDefaults(const QString& path)
{
    QByteArray original;
    if (!OwnFiles::readOwnFile(path, &original))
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
        OwnFiles::writeFileAtomically(path, content);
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
