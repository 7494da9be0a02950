/*
 * Remembers, per scheduler, each queue's PPD modification time and a maker/other verdict as lines
 * of text. load() replaces the in-memory entries with what parse() reads from filePath(). find,
 * store, remove and keepOnly work on those entries and set m_changed only on a real change. save()
 * writes format()'s text through QSaveFile only while m_changed is set, and clears the flag after
 * a successful commit.
 */
#include "model/MakerVerdictCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

#include <cups/cups.h>

namespace {
// A cache file larger than this is not ours: it is ignored.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;
} // namespace

QString MakerVerdictCache::filePath()
{
    // Queues of different schedulers may share names: one file each.
    const QByteArray server = QByteArray(cupsServer()) + ':' + QByteArray::number(ippPort());
    const QByteArray key = QCryptographicHash::hash(server, QCryptographicHash::Sha1).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/optidesk/maker-queues-") + QString::fromLatin1(key.left(16));
}

QHash<QString, MakerVerdictCache::Entry> MakerVerdictCache::parse(const QByteArray& text)
{
    QHash<QString, Entry> entries;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // A name containing a blank splits into more than three fields and is dropped. Empty
        // lines, including the one after the final newline, give a single field and are skipped.
        if (parts.size() != 3 || parts.at(2).isEmpty())
            continue;
        bool ok = false;
        const qlonglong modified = parts.at(0).toLongLong(&ok);
        // Times must be positive decimals, so "0" or "-5" drop the line.
        if (!ok || modified <= 0)
            continue;
        Entry entry;
        entry.modified = std::time_t(modified);
        // Only the exact words "maker" and "other" are accepted.
        if (parts.at(1) == "maker")
            entry.maker = true;
        else if (parts.at(1) != "other")
            continue;
        // The whole word: a zero byte must not cut a corrupt name down to
        // another queue's name (the zero byte itself is refused below).
        const QString name = QString::fromUtf8(parts.at(2).constData(), parts.at(2).size());
        const bool printable =
            !name.isEmpty() && std::all_of(name.cbegin(), name.cend(), [](QChar c) {
                return c.isPrint() && !c.isSpace() && c != QChar::ReplacementCharacter;
            });
        // Names holding control or blank characters, or bytes that are not UTF-8 (decoded to
        // U+FFFD), are refused. A later line for the same name overwrites the earlier one.
        if (printable)
            entries.insert(name, entry);
    }
    return entries;
}

QByteArray MakerVerdictCache::format(const QHash<QString, Entry>& entries)
{
    QStringList names = entries.keys();
    // Sorting gives the same text for the same entries, whatever the hash order.
    names.sort();
    QByteArray text;
    for (const QString& name : qAsConst(names)) {
        const Entry& entry = entries[name];
        text += QByteArray::number(qlonglong(entry.modified)) + ' ' +
                (entry.maker ? "maker" : "other") + ' ' + name.toUtf8() + '\n';
    }
    return text;
}

void MakerVerdictCache::load()
{
    // Clearing first means a missing or refused file leaves an empty, unchanged cache.
    m_entries.clear();
    m_changed = false;
    QFile file(filePath());
    if (file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly))
        return;
    // The read stays capped in case the file grows after the size check.
    m_entries = parse(file.read(kMaxFileSize));
}

bool MakerVerdictCache::save()
{
    if (!m_changed)
        return true;
    const QString path = filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray text = format(m_entries);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        // Cancelling discards the temporary file, so the previous cache file is kept after a
        // failed or short write.
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    m_changed = false;
    return true;
}

const MakerVerdictCache::Entry* MakerVerdictCache::find(const QString& queueName) const
{
    const auto it = m_entries.constFind(queueName);
    return it == m_entries.cend() ? nullptr : &it.value();
}

void MakerVerdictCache::store(const QString& queueName, std::time_t modified, bool maker)
{
    const Entry* old = find(queueName);
    // An identical entry leaves m_changed alone, so save() has nothing to write.
    if (old && old->modified == modified && old->maker == maker)
        return;
    m_entries.insert(queueName, Entry{modified, maker});
    m_changed = true;
}

void MakerVerdictCache::remove(const QString& queueName)
{
    if (m_entries.remove(queueName) > 0)
        m_changed = true;
}

void MakerVerdictCache::keepOnly(const QSet<QString>& queueNames)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (queueNames.contains(it.key())) {
            ++it;
        } else {
            // erase returns the next iterator, so the loop neither skips nor repeats an entry.
            it = m_entries.erase(it);
            m_changed = true;
        }
    }
}
