#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <ctime>

// Whether each queue is one of the maker's, remembered per queue together
// with the modification time of the PPD it was decided on. The list of
// queues then fetches a queue's PPD only when the scheduler has a newer one.
//
// One file per scheduler in the user's cache folder, one line per queue:
// "MODIFIED maker|other NAME" (queue names hold no blanks). Lines that do not
// read as such are ignored; the file is only a cache.
class MakerVerdictCache
{
public:
    struct Entry
    {
        std::time_t modified = 0;
        bool maker = false;
        bool operator==(const Entry& other) const
        {
            return modified == other.modified && maker == other.maker;
        }
    };

    // The cache file of the scheduler that libcups talks to.
    static QString filePath();
    // The entries of a cache file's text; unreadable lines are skipped.
    static QHash<QString, Entry> parse(const QByteArray& text);
    // The text of these entries, sorted by queue name.
    static QByteArray format(const QHash<QString, Entry>& entries);

    // Reads filePath(); an absent or unreadable file gives no entries.
    void load();
    // Writes the entries atomically when they changed; true when nothing
    // needed writing or the write went through.
    bool save();

    // The entry of a queue, or null.
    const Entry* find(const QString& queueName) const;
    void store(const QString& queueName, std::time_t modified, bool maker);
    void remove(const QString& queueName);
    // Drops the entries of queues that no longer exist.
    void keepOnly(const QSet<QString>& queueNames);

private:
    QHash<QString, Entry> m_entries;
    bool m_changed = false;
};
