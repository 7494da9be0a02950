// The classification of lpstat output into the queue states shown in the
// printer table, on arbitrary output in any encoding.
#include "model/PrintQueues.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    PrintQueues::classifyStatus(QString::fromUtf8(text, int(size)));
    PrintQueues::classifyStatus(QString::fromLatin1(text, int(size)));
    return 0;
}
