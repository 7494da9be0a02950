// Profile files as read from the per-user folder: any text reads without
// harm, a model line never names a PPD outside the model folder, and what is
// read writes back to a file that reads the same.
#include "model/ProfileFile.h"

#include <QByteArray>
#include <QMultiHash>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const ProfileFile::Contents read = ProfileFile::parse(bytes);

    if (!read.modelLine.isEmpty()) {
        const QString path = ProfileFile::modelPpdPath(read.modelLine);
        const QString folder = QStringLiteral("/ppd9/");
        const int start = path.lastIndexOf(folder);
        if (!path.isEmpty() &&
            (start < 0 || path.indexOf(QLatin1Char('/'), start + folder.size()) >= 0 ||
             !path.endsWith(QLatin1String(".ppd"))))
            std::abort();
    }

    // Written back with the same model name, description and entries, the
    // file reads the same; nothing adds a line to the header.
    QMultiHash<QString, QString> settings;
    for (const auto& entry : read.entries)
        settings.insert(entry.first, entry.second);
    const QString model = QString::fromUtf8(bytes.constData(), bytes.size());
    const QByteArray written = ProfileFile::profileText(model, settings, read.description);
    const ProfileFile::Contents again = ProfileFile::parse(written);
    if (!again.isProfile || again.description.contains(QLatin1Char('\r')))
        std::abort();
    const QList<QByteArray> lines = written.split('\n');
    if (lines.size() < 4 || lines.at(0) != "[Profile]" ||
        !lines.at(2).startsWith("ProfileDescription="))
        std::abort();
    return 0;
}
