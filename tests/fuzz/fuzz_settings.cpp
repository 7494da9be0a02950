// The settings reader: an arbitrary settings file is read for every keyword
// it names and a few fixed ones, then refreshed twice as Cancel does. The
// first refresh may only reset entries whose stored PPD default is stale,
// every other line stays byte for byte; the second refresh changes nothing.
#include "FuzzFiles.h"

#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {

const QHash<QString, QString>& defaults()
{
    static const QHash<QString, QString> values{
        {QStringLiteral("PageSize"), QStringLiteral("Letter")},
        {QStringLiteral("Duplex"), QStringLiteral("DuplexNoTumble")},
        {QStringLiteral("ColorModel"), QStringLiteral("Color")},
        {QStringLiteral("InputSlot"), QStringLiteral("Auto")},
        {QStringLiteral("Resolution"), QStringLiteral("600dpi")},
        {QStringLiteral("MediaType"), QStringLiteral("Plain")},
    };
    return values;
}

QString settingsPath()
{
    static const QString path = [] {
        qputenv("SOLVANE_DATA_DIR", QFile::encodeName(fuzzScratchDirectory() + "/data"));
        qputenv("USER", "fuzz");
        auto* set = new PrinterOptionSet;
        for (auto it = defaults().cbegin(); it != defaults().cend(); ++it)
            set->setPpdDefault(it.key(), it.value());
        PrinterOptionSet::setCurrentOptionSet(set);
        return fuzzScratchDirectory() + QStringLiteral("/Queue.cfg");
    }();
    return path;
}

// Whether `after` is `before` with only stale PPD entries reset.
bool onlyStaleEntriesReset(const QByteArray& before, const QByteArray& after)
{
    const QList<QByteArray> oldLines = before.split('\n');
    const QList<QByteArray> newLines = after.split('\n');
    if (oldLines.size() != newLines.size())
        return false;
    for (int i = 0; i < oldLines.size(); ++i) {
        const QByteArray& oldLine = oldLines.at(i);
        QByteArray newLine = newLines.at(i);
        if (oldLine == newLine)
            continue;
        const int equals = oldLine.indexOf('=');
        if (equals < 0 || !newLine.startsWith(oldLine.left(equals + 1)))
            return false;
        if (oldLine.endsWith('\r') != newLine.endsWith('\r'))
            return false;
        if (newLine.endsWith('\r'))
            newLine.chop(1);
        const QString key = QString::fromUtf8(oldLine.constData(), equals);
        const QByteArray reset = defaults().value(key).toUtf8();
        if (reset.isEmpty() || newLine.mid(equals + 1) != reset + ';' + reset)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = settingsPath();
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    writeFuzzFile(path, input);
    UserSettings::setPrinterSettingsPath(path);

    // Every key the file names (up to a point), and the fixed ones.
    QStringList keys = defaults().keys();
    keys << QStringLiteral("CustomJobName") << QStringLiteral("CustomWatermarkStore")
         << QStringLiteral("CustomAccountIDStore") << QStringLiteral("Wtxt");
    const QList<QByteArray> lines = input.split('\n');
    for (int i = 0; i < lines.size() && i < 64; ++i) {
        const QByteArray& line = lines.at(i);
        const int equals = line.indexOf('=');
        keys << QString::fromUtf8(line.constData(), equals < 0 ? line.size() : equals);
    }
    for (const QString& key : qAsConst(keys)) {
        const QString value = UserSettings::storedValue(key);
        const QStringList values = UserSettings::storedValues(key);
        // A value is found exactly when the key has a line.
        if (!value.isNull() && values.isEmpty())
            std::abort();
    }

    UserSettings::refreshStoredDefaults(path);
    const QByteArray once = readFuzzFile(path);
    if (!onlyStaleEntriesReset(input, once))
        std::abort();
    UserSettings::refreshStoredDefaults(path);
    if (readFuzzFile(path) != once)
        std::abort();
    return 0;
}
