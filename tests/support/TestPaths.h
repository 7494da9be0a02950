#pragma once

#include <QString>

// Where the tests find the sources, the build and the panel's binary.
class TestPaths
{
public:
    static QString sourceDir() { return QStringLiteral(SOL_SOURCE_DIR); }
    static QString binaryDir() { return QStringLiteral(SOL_BINARY_DIR); }
    static QString optidesk() { return QStringLiteral(SOL_OPTIDESK_BINARY); }
    static QString testData(const QString& relative)
    {
        return sourceDir() + QStringLiteral("/tests/data/") + relative;
    }
};
