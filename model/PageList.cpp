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

// Every digit must have a value that we can read: the pattern engine may know
// digits of a newer Unicode version than the character tables that give
// their values, and a digit without a value would silently vanish from its
// number ("3" and such a zero would read as 3).
bool everyDigitHasAValue(const QString& text)
{
    const QVector<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        if (c == ',' || c == ' ' || c == '-')
            continue;
        if (QChar::digitValue(c) < 0)
            return false;
    }
    return true;
}

// A page number of any length, exactly: its decimal digits without leading
// zeros ("0" for zero). Numbers far beyond any integer compare, count and
// subtract correctly, so the page limit and the page range answer alike
// whatever size the numbers are.
QString decimalDigits(const QString& text)
{
    QString digits;
    const QVector<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        const int digit = QChar::digitValue(c);
        if (digit < 0)
            continue;
        if (digits.isEmpty() && digit == 0)
            continue;
        digits.append(QChar('0' + digit));
    }
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

bool lessThan(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

// b - a for b >= a, or -1 when the difference exceeds `limit`.
qint64 difference(const QString& a, const QString& b, qint64 limit)
{
    if (b.size() <= 18)
        return b.toLongLong() - a.toLongLong() > limit ? -1 : b.toLongLong() - a.toLongLong();
    // Long numbers: subtract digit by digit from the right.
    QString result(b.size(), QLatin1Char('0'));
    int borrow = 0;
    for (int i = 0; i < b.size(); ++i) {
        const int bi = b.at(b.size() - 1 - i).digitValue();
        const int ai = i < a.size() ? a.at(a.size() - 1 - i).digitValue() : 0;
        int d = bi - ai - borrow;
        borrow = d < 0 ? 1 : 0;
        if (d < 0)
            d += 10;
        result[b.size() - 1 - i] = QChar('0' + d);
    }
    const QString trimmed = decimalDigits(result);
    if (trimmed.size() > 18)
        return -1;
    const qint64 value = trimmed.toLongLong();
    return value > limit ? -1 : value;
}

// The number after `digits`.
QString successor(const QString& digits)
{
    QString result = digits;
    for (int i = result.size() - 1; i >= 0; --i) {
        if (result.at(i) != QLatin1Char('9')) {
            result[i] = QChar(result.at(i).unicode() + 1);
            return result;
        }
        result[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + result;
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
    if (!text.isValidUtf16() || !matches(allowedCharacters(), text) || !everyDigitHasAValue(text))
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
    QSet<QString> pages;
    bool endsOpen = false;
    for (int i = 0; i <= last; ++i) {
        const QString element = elements.at(i).trimmed();
        if (element.isEmpty())
            continue;
        const int dash = element.indexOf(QLatin1Char('-'));
        if (dash < 0) {
            pages.insert(decimalDigits(element));
        } else if (matches(closedRange(), element)) {
            QString low = decimalDigits(element.left(dash));
            QString high = decimalDigits(element.mid(dash + 1));
            if (lessThan(high, low))
                std::swap(low, high);
            if (difference(low, high, maxPages - 1) < 0) {
                result.verdict = Verdict::TooManyPages;
                return result;
            }
            for (QString page = low;; page = successor(page)) {
                pages.insert(page);
                if (page == high)
                    break;
            }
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

    QVector<QString> sorted(pages.cbegin(), pages.cend());
    std::sort(sorted.begin(), sorted.end(), lessThan);
    const QString first = sorted.constFirst();
    const QString lastOne = sorted.constLast();
    if (frontCoverBothSides && lessThan(first, QString::number(firstPageAfterFrontCover))) {
        result.verdict = Verdict::BelowThree;
        return result;
    }
    if (lessThan(QString::number(lastPage), lastOne) ||
        lessThan(first, QString::number(firstPage))) {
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
    for (const QString& page : qAsConst(sorted))
        numbers.append(page);
    result.verdict = Verdict::Valid;
    result.pages = numbers.join(QLatin1Char(','));
    return result;
}
