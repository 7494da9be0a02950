#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The stored form of the custom watermarks of a printer: one settings value
// "CustomWatermarkStore" per watermark, "<name>=<font> <size> <color> <angle>
// <style> <fill> <repeat>", the attributes being item indexes of the
// watermark tab's lists (repeat 1 or 0), as decimal integers separated by
// single blanks. The name is everything before the last "=", so it may hold
// "=", ";", "%" or backslashes; it never holds a line break.
class CustomWatermarkStore
{
public:
    // Attribute key -> value; a missing key reads as 0.
    using Attributes = QHash<QString, int>;
    // Name -> attributes.
    using Watermarks = QHash<QString, Attributes>;

    // "font", "size", "color", "angle", "style", "fill", "repeat": the order
    // of the numbers in a record.
    static const QStringList& attributeKeys();

    // Whether `name` can be stored: not empty and without a line break.
    static bool isStorableName(const QString& name);

    // The record of one watermark; empty when the name cannot be stored.
    static QString record(const QString& name, const Attributes& attributes);

    // Reads one record; false (and nothing set) when it is malformed: no "=",
    // an empty name or one with a line break, or anything but exactly seven
    // decimal integers after the last "=".
    static bool readRecord(const QString& record, QString* name, Attributes* attributes);

    // Every well-formed record, in order; a later record of a name replaces an
    // earlier one, malformed records are skipped.
    static Watermarks readRecords(const QStringList& records);

    // One record per watermark, in ascending order of the names (names that
    // cannot be stored are left out).
    static QStringList records(const Watermarks& watermarks);
};
