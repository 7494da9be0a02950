// The custom watermark records as stored in a printer's settings file: any
// text reads without harm, every record read writes back to the same name and
// attributes, and any storable name survives a record unchanged.
#include "model/CustomWatermarkStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString text = QString::fromUtf8(bytes.constData(), bytes.size());

    // One record per line, as the settings reader hands them over.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const CustomWatermarkStore::Watermarks read = CustomWatermarkStore::readRecords(lines);
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        if (!CustomWatermarkStore::isStorableName(it.key()) || it.value().size() != 7)
            std::abort();
    }
    const CustomWatermarkStore::Watermarks again =
        CustomWatermarkStore::readRecords(CustomWatermarkStore::records(read));
    if (again != read)
        std::abort();

    // The whole input as one record, and as a name.
    QString name;
    CustomWatermarkStore::Attributes attributes;
    if (CustomWatermarkStore::readRecord(text, &name, &attributes)) {
        QString nameAgain;
        CustomWatermarkStore::Attributes attributesAgain;
        if (!CustomWatermarkStore::readRecord(CustomWatermarkStore::record(name, attributes),
                                              &nameAgain, &attributesAgain) ||
            nameAgain != name || attributesAgain != attributes)
            std::abort();
    }
    const CustomWatermarkStore::Attributes some{{QStringLiteral("font"), int(size)},
                                                {QStringLiteral("repeat"), -1}};
    const QString record = CustomWatermarkStore::record(text, some);
    if (CustomWatermarkStore::isStorableName(text)) {
        QString nameAgain;
        CustomWatermarkStore::Attributes attributesAgain;
        if (!CustomWatermarkStore::readRecord(record, &nameAgain, &attributesAgain) ||
            nameAgain != text || attributesAgain.value(QStringLiteral("font")) != int(size) ||
            attributesAgain.value(QStringLiteral("repeat")) != -1 ||
            attributesAgain.value(QStringLiteral("size")) != 0)
            std::abort();
    } else if (!record.isEmpty()) {
        std::abort();
    }
    return 0;
}
