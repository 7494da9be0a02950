// Profile files handed in from outside: any text is checked without harm,
// an accepted file names a model of the maker's, and what is written for it
// is a profile that is accepted again with the same entries.
#include "model/ProfileTransfer.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    ProfileFile::Contents contents;
    if (ProfileTransfer::check(bytes, &contents) != ProfileTransfer::Result::Done)
        return 0;
    if (!contents.isProfile || !ProfileFile::isModelLine(contents.modelLine))
        std::abort();

    const QByteArray written = ProfileTransfer::importedText(contents);
    ProfileFile::Contents again;
    if (ProfileTransfer::check(written, &again) != ProfileTransfer::Result::Done)
        std::abort();
    if (again.modelLine != contents.modelLine || again.description != contents.description)
        std::abort();
    // Written once more, the text stays the same.
    if (ProfileTransfer::importedText(again) != written)
        std::abort();
    return 0;
}
