#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

// A scratch folder for one fuzz process, in memory when /dev/shm exists, so
// that writing every input to a file costs no disk work.
inline QString fuzzScratchDirectory()
{
    static QTemporaryDir* directory = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        return new QTemporaryDir(base + QStringLiteral("/optidesk-fuzz-XXXXXX"));
    }();
    if (!directory->isValid())
        std::abort();
    return directory->path();
}

inline void writeFuzzFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        std::abort();
}

inline QByteArray readFuzzFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
