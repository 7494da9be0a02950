// The maker-verdict cache file on arbitrary text: reading never fails, and
// what it reads is written back so that it reads the same again.
#include "model/MakerVerdictCache.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    const auto entries = MakerVerdictCache::parse(text);
    const QByteArray written = MakerVerdictCache::format(entries);
    if (MakerVerdictCache::parse(written) != entries)
        std::abort();
    if (MakerVerdictCache::format(MakerVerdictCache::parse(written)) != written)
        std::abort();
    return 0;
}
