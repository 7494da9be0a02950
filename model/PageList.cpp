#include "model/PageList.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace {

// \d stands for a decimal digit of any script, as the user's keyboard may
// type them; the numbers' values are read digit by digit below.
QRegularExpression exact(const QString& pattern)
{
    QRegularExpression expression(QStringLiteral("\\A(?:") + pattern + QStringLiteral(")\\z"),
                                  QRegularExpression::UseUnicodePropertiesOption);
    expression.optimize();
    return expression;
}

bool matches(const QRegularExpression& expression, const QString& text)
{
    return expression.match(text).hasMatch();
}

// Digits, commas, blanks and dashes only.
const QRegularExpression& allowedCharacters()
{
    static const QRegularExpression expression = exact(QStringLiteral("[\\d, -]*"));
    return expression;
}

// "5-7", " 7 - 5 ".
const QRegularExpression& closedRange()
{
    static const QRegularExpression expression = exact(QStringLiteral(" *\\d+ *- *\\d+ *"));
    return expression;
}

// What the last element may be besides a closed range: a range still being
// typed ("10-"). A one-digit start does not qualify ("5-" is refused).
const QRegularExpression& closedOrOpenRange()
{
    static const QRegularExpression expression =
        exact(QStringLiteral(" *\\d+ *- *\\d+ *| *[2-9]|[1-9]\\d+ *- *"));
    return expression;
}

const QRegularExpression& twoNumbers()
{
    static const QRegularExpression expression = exact(QStringLiteral(" *\\d+ +\\d+ *"));
    return expression;
}

const QRegularExpression& oneNumber()
{
    static const QRegularExpression expression = exact(QStringLiteral(" *\\d+ *"));
    return expression;
}

const QRegularExpression& anyDigit()
{
    static const QRegularExpression expression(QStringLiteral("\\d"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    return expression;
}

bool containsDigit(const QString& text)
{
    return anyDigit().match(text).hasMatch();
}

// The value of a run of digits; anything beyond the page range is as good as
// any other large number, so the value stops growing there.
qint64 numberValue(const QString& text)
{
    constexpr qint64 ceiling = 1000000000;
    qint64 value = 0;
    const QVector<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        const int digit = QChar::digitValue(c);
        if (digit < 0)
            continue;
        value = std::min(ceiling, value * 10 + digit);
    }
    return value;
}

} // namespace

PageList::Result PageList::check(const QString& text, bool frontCoverBothSides)
{
    Result result;
    if (text.isEmpty()) {
        result.verdict = Verdict::Empty;
        return result;
    }
    result.verdict = Verdict::Malformed;
    if (!text.isValidUtf16() || !matches(allowedCharacters(), text))
        return result;

    // The form of every element first, so a malformed element anywhere
    // reports the form rather than a page number.
    const QStringList elements = text.split(QLatin1Char(','));
    const int last = elements.size() - 1;
    for (int i = 0; i <= last; ++i) {
        const QString& element = elements.at(i);
        if (element.contains(QLatin1Char('-'))) {
            if (!matches(i == last ? closedOrOpenRange() : closedRange(), element))
                return result;
        } else if (!element.trimmed().isEmpty() && !matches(oneNumber(), element)) {
            // "3 4" and "3 4 5" are not numbers.
            return result;
        }
        if (last > 0 && i != last && !containsDigit(element))
            return result;
        if (matches(twoNumbers(), element))
            return result;
    }

    // The pages. A range wider than the limit is refused before it is
    // counted out.
    QSet<qint64> pages;
    bool endsOpen = false;
    for (int i = 0; i <= last; ++i) {
        const QString element = elements.at(i).trimmed();
        if (element.isEmpty())
            continue;
        const int dash = element.indexOf(QLatin1Char('-'));
        if (dash < 0) {
            pages.insert(numberValue(element));
        } else if (matches(closedRange(), element)) {
            const qint64 a = numberValue(element.left(dash));
            const qint64 b = numberValue(element.mid(dash + 1));
            const qint64 low = std::min(a, b);
            const qint64 high = std::max(a, b);
            if (high - low + 1 > maxPages) {
                result.verdict = Verdict::TooManyPages;
                return result;
            }
            for (qint64 page = low; page <= high; ++page)
                pages.insert(page);
        } else {
            endsOpen = true; // only the last element may be open
        }
        if (pages.size() > maxPages) {
            result.verdict = Verdict::TooManyPages;
            return result;
        }
    }
    if (pages.isEmpty()) {
        result.verdict = Verdict::NoPages;
        return result;
    }

    QVector<qint64> sorted(pages.cbegin(), pages.cend());
    std::sort(sorted.begin(), sorted.end());
    if (frontCoverBothSides && sorted.constFirst() < firstPageAfterFrontCover) {
        result.verdict = Verdict::BelowThree;
        return result;
    }
    if (sorted.constLast() > lastPage || sorted.constFirst() < firstPage) {
        result.verdict = Verdict::OutOfRange;
        return result;
    }
    // A list still being typed ("3," or "3,10-") is stored only once it ends
    // in a page.
    if (endsOpen || !containsDigit(elements.constLast())) {
        result.verdict = Verdict::Incomplete;
        return result;
    }

    QStringList numbers;
    numbers.reserve(sorted.size());
    for (const qint64 page : qAsConst(sorted))
        numbers.append(QString::number(page));
    result.verdict = Verdict::Valid;
    result.pages = numbers.join(QLatin1Char(','));
    return result;
}
