// Profile files handed in from outside: any text is checked without harm,
// an accepted file names a model of the maker's, and what is written for it
// is a profile that is accepted again with the same model and writes back
// unchanged.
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
    // The first write puts the text in the panel's form (a carriage return
    // in the description becomes a line break, entries with control
    // characters go); the model line stays.
    if (again.modelLine != contents.modelLine || again.entries.size() > contents.entries.size())
        std::abort();
    // Written once more, the text stays the same.
    if (ProfileTransfer::importedText(again) != written)
        std::abort();
    return 0;
}
