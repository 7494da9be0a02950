// The page list of the page insert feature, on any text the line edit or a
// settings file can hand it: every input gets its verdict at once, and a list
// that passes comes out in its stored form, which passes again unchanged.
#include "model/PageList.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void checkOne(const QString& text, bool frontCoverBothSides)
{
    const PageList::Result result = PageList::check(text, frontCoverBothSides);
    if (result.verdict != PageList::Verdict::Valid) {
        if (!result.pages.isEmpty())
            std::abort(); // nothing is stored from a list that failed
        return;
    }

    // The stored form: distinct pages in ascending order, within the limits.
    const QStringList pages = result.pages.split(QLatin1Char(','));
    if (pages.isEmpty() || pages.size() > PageList::maxPages)
        std::abort();
    const int first =
        frontCoverBothSides ? PageList::firstPageAfterFrontCover : PageList::firstPage;
    int previous = 0;
    for (const QString& page : pages) {
        bool ok = false;
        const int number = page.toInt(&ok);
        if (!ok || number < first || number > PageList::lastPage || number <= previous ||
            page != QString::number(number))
            std::abort();
        previous = number;
    }

    const PageList::Result again = PageList::check(result.pages, frontCoverBothSides);
    if (again.verdict != PageList::Verdict::Valid || again.pages != result.pages)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const QString asUtf8 = QString::fromUtf8(bytes, int(size));
    // As UTF-16 too, so that lone surrogates and digits of other scripts come
    // in unchanged.
    QString asUtf16(int(size / 2), Qt::Uninitialized);
    std::memcpy(asUtf16.data(), data, size / 2 * sizeof(QChar));
    for (const bool frontCoverBothSides : {false, true}) {
        checkOne(asUtf8, frontCoverBothSides);
        checkOne(asUtf16, frontCoverBothSides);
    }
    return 0;
}
