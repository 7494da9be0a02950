/*
 * Converts custom watermarks between attribute hashes and one-line text records. record() writes
 * the name, "=", and then the seven values in attributeKeys() order. readRecord() splits at the
 * last "=", checks the name with isStorableName(), and accepts only seven strictly decimal
 * numbers, setting its outputs only on success. readRecords() and records() apply these two to
 * whole lists.
 */
#include "model/CustomWatermarkStore.h"

#include <QVector>

#include <algorithm>

namespace {
// Must equal the size of attributeKeys(), because record() and readRecord() both index that list
// up to this count.
const int attributeCount = 7;
} // namespace

const QStringList& CustomWatermarkStore::attributeKeys()
{
    static const QStringList keys{QStringLiteral("font"),  QStringLiteral("size"),
                                  QStringLiteral("color"), QStringLiteral("angle"),
                                  QStringLiteral("style"), QStringLiteral("fill"),
                                  QStringLiteral("repeat")};
    return keys;
}

bool CustomWatermarkStore::isStorableName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('\n')) &&
           !name.contains(QLatin1Char('\r'));
}

QString CustomWatermarkStore::record(const QString& name, const Attributes& attributes)
{
    if (!isStorableName(name))
        return QString();
    // Built piece by piece: the name is never scanned for place markers.
    QString text = name;
    text += QLatin1Char('=');
    for (int i = 0; i < attributeCount; ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        // Missing keys are written as 0. For example, a watermark "Logo" with only size 3 gives
        // "Logo=0 3 0 0 0 0 0".
        text += QString::number(attributes.value(attributeKeys().at(i), 0));
    }
    return text;
}

bool CustomWatermarkStore::readRecord(const QString& record, QString* name, Attributes* attributes)
{
    // Numbers never hold "=", so the last one splits the record. For example, "a=b=1 2 3 4 5 6 7"
    // reads as the name "a=b".
    const int equals = record.lastIndexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    const QString foundName = record.left(equals);
    if (!isStorableName(foundName))
        return false;

    // Splitting keeps empty pieces, so a doubled or trailing blank gives an empty piece or a wrong
    // count, and the record is rejected.
    const QStringList numbers = record.mid(equals + 1).split(QLatin1Char(' '));
    if (numbers.size() != attributeCount)
        return false;
    QVector<int> values;
    values.reserve(attributeCount);
    for (const QString& number : numbers) {
        // Plain decimal digits with an optional minus sign only: toInt()
        // alone would also take blanks and a plus sign.
        if (number.isEmpty() || number.size() > 11)
            return false;
        // A minus sign is allowed only as the first character and only when a digit follows it.
        // More than eleven characters cannot fit an int, since "-2147483648" is eleven.
        for (int i = 0; i < number.size(); ++i) {
            const QChar c = number.at(i);
            if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) &&
                !(i == 0 && c == QLatin1Char('-') && number.size() > 1))
                return false;
        }
        bool ok = false;
        const int value = number.toInt(&ok, 10);
        // Digits alone can still overflow. For example, "99999999999" has eleven characters but is
        // too large for an int, and toInt() reports this through ok.
        if (!ok)
            return false;
        values.append(value);
    }

    // Outputs are written only after every number has parsed, so a false return leaves them
    // untouched.
    if (name)
        *name = foundName;
    if (attributes) {
        attributes->clear();
        for (int i = 0; i < attributeCount; ++i)
            attributes->insert(attributeKeys().at(i), values.at(i));
    }
    return true;
}

CustomWatermarkStore::Watermarks CustomWatermarkStore::readRecords(const QStringList& records)
{
    Watermarks watermarks;
    for (const QString& text : records) {
        QString name;
        Attributes attributes;
        if (readRecord(text, &name, &attributes))
            watermarks.insert(name, attributes);
    }
    return watermarks;
}

QStringList CustomWatermarkStore::records(const Watermarks& watermarks)
{
    // Names are sorted so the stored list stays the same from run to run instead of following the
    // hash order.
    QStringList names = watermarks.keys();
    std::sort(names.begin(), names.end());
    QStringList result;
    for (const QString& name : qAsConst(names)) {
        const QString text = record(name, watermarks.value(name));
        if (!text.isEmpty())
            result.append(text);
    }
    return result;
}
