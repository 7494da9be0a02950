#include "model/UserSettings.h"

#include "model/PrinterOptionSet.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>

#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>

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

QHash<QString, QString> currentPpdDefaults()
{
    const PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    return set ? set->ppdDefaults() : QHash<QString, QString>();
}

// The lines of a settings file without their line ends; false when the file
// cannot be read (missing, unreadable, a directory).
bool readLines(const QString& path, QStringList* lines)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return false;
    *lines = text.split(QLatin1Char('\n'));
    // A final line end does not start another line.
    if (!lines->isEmpty() && lines->constLast().isEmpty())
        lines->removeLast();
    for (QString& line : *lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return true;
}

QString keyOf(const QString& line)
{
    return line.section(QLatin1Char('='), 0, 0);
}

QString valueOf(const QString& line)
{
    const int equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.mid(equals + 1);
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

bool UserSettings::writeFileAtomically(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

static QString s_printerSettingsPath;

QString UserSettings::printerSettingsPath()
{
    return s_printerSettingsPath;
}

void UserSettings::setPrinterSettingsPath(const QString& path)
{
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
            stream << key << '=' << value << suffix << '\n';
        }
    }
}

bool UserSettings::writeProfileFile(const QString& path,
                                    const QMultiHash<QString, QString>& settings,
                                    const QString& description)
{
    ensureUserDirectory();
    const PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    // The description stays on its one line: line breaks become "\n".
    QString escaped = description;
    escaped.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    const QString header = QStringLiteral("[Profile]\n[") + (set ? set->modelName() : QString()) +
                           QStringLiteral("]\nProfileDescription=") + escaped + QLatin1Char('\n');
    return writeFileAtomically(path, header.toUtf8() + entriesText(settings, false));
}

QString UserSettings::storedValue(const QString& keyword)
{
    QStringList lines;
    if (!readLines(printerSettingsPath(), &lines))
        return QString();
    for (const QString& line : qAsConst(lines)) {
        if (keyOf(line) != keyword)
            continue;
        const QString value = valueOf(line);
        const QHash<QString, QString> defaults = currentPpdDefaults();
        if (!defaults.contains(keyword)) {
            const QString plain = undoubleBackslashes(value);
            return plain.isEmpty() ? QString() : plain;
        }
        const QString storedChoice = value.section(QLatin1Char(';'), 0, 0);
        const int semicolon = value.indexOf(QLatin1Char(';'));
        const QString storedDefault = semicolon < 0 ? QString() : value.mid(semicolon + 1);
        const QString currentDefault = defaults.value(keyword);
        // A PPD default that changed since the value was stored wins.
        if (!storedDefault.isEmpty() && !currentDefault.isEmpty() &&
            storedDefault != currentDefault)
            return currentDefault;
        return storedChoice.isEmpty() ? QString() : storedChoice;
    }
    return QString();
}

QStringList UserSettings::storedValues(const QString& keyword)
{
    QStringList lines;
    if (!readLines(printerSettingsPath(), &lines))
        return {};
    QStringList values;
    for (const QString& line : qAsConst(lines)) {
        if (keyOf(line) == keyword)
            values.append(undoubleBackslashes(valueOf(line)));
    }
    return values;
}

void UserSettings::refreshStoredDefaults(const QString& path)
{
    QStringList lines;
    if (!readLines(path, &lines))
        return;
    const QHash<QString, QString> defaults = currentPpdDefaults();
    bool changed = false;
    for (QString& line : lines) {
        const QString key = keyOf(line);
        const QString currentDefault = defaults.value(key);
        // Keys without a PPD default keep their value, ";" or not.
        if (currentDefault.isEmpty())
            continue;
        const QString value = valueOf(line);
        const int semicolon = value.indexOf(QLatin1Char(';'));
        if (semicolon < 0 || value.mid(semicolon + 1) == currentDefault)
            continue;
        line = key + QLatin1Char('=') + currentDefault + QLatin1Char(';') + currentDefault;
        changed = true;
    }
    if (!changed)
        return;
    QByteArray content;
    for (const QString& line : qAsConst(lines))
        content += line.toUtf8() + '\n';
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
