/*
 * Table-driven tests of PageList::check. It takes the typed text and whether both front cover
 * sides are used, and returns a verdict plus a stored form that only Valid rows fill: the distinct
 * pages in ascending order, joined by commas. The rows cover accepted forms, blanks and digits
 * from other scripts, malformed input, the fifty-page limit, the allowed page range of 2 to 511 (3
 * upward with both front sides), and lists still being typed. A second table feeds inputs as long
 * as the line edit allows, so the verdict must come without listing every page.
 */
#include "model/PageList.h"

#include <QtTest>

// Registering Verdict as a metatype lets it serve as a QTest column type and be read back with
// QFETCH.
Q_DECLARE_METATYPE(PageList::Verdict)

// The page list of the page insert feature: one table of what users type,
// with the verdict and, for a list that passes, its stored form.
class tst_pagelist : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void hugeListsAnswerWithoutCountingOut_data();
    void hugeListsAnswerWithoutCountingOut();
};

void tst_pagelist::check_data()
{
    using V = PageList::Verdict;
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("frontBoth");
    QTest::addColumn<PageList::Verdict>("verdict");
    QTest::addColumn<QString>("pages");

    // The pages argument defaults to an empty QString, which is what every row with a verdict
    // other than Valid expects in result.pages.
    const auto row = [](const char* name, const QString& text, bool frontBoth, V verdict,
                        const QString& pages = QString()) {
        QTest::newRow(name) << text << frontBoth << verdict << pages;
    };

    // Lists that pass, in their stored form.
    row("numbers and a range", "3, 5-7,5", false, V::Valid, "3,5,6,7");
    row("range backwards", "7-5", false, V::Valid, "5,6,7");
    row("blanks around a range", " 3 - 4 ", false, V::Valid, "3,4");
    row("blanks around a number", "  9 ", false, V::Valid, "9");
    row("duplicates", "4,4,3-4", false, V::Valid, "3,4");
    row("lowest page", "2", false, V::Valid, "2");
    row("highest page", "511", false, V::Valid, "511");
    row("leading zeros", "007,0010-0011", false, V::Valid, "7,10,11");
    row("one-page range", "8-8", false, V::Valid, "8");
    // The lambda builds "2,3,...,51", which is fifty pages, the most accepted. The row "2-52"
    // below has one page more and fails.
    row("exactly fifty pages", "2-51", false, V::Valid, [] {
        QStringList pages;
        for (int i = 2; i <= 51; ++i)
            pages.append(QString::number(i));
        return pages.join(',');
    }());
    // 25 pages from 2-26 plus 25 from 100-124 make fifty, so the limit counts pages across all
    // parts.
    row("fifty pages from two ranges", "2-26,100-124", false, V::Valid, [] {
        QStringList pages;
        for (int i = 2; i <= 26; ++i)
            pages.append(QString::number(i));
        for (int i = 100; i <= 124; ++i)
            pages.append(QString::number(i));
        return pages.join(',');
    }());
    // With both front sides used, 3 is the lowest page allowed; the same flag turns 2 into
    // BelowThree further down.
    row("three after a two-sided front cover", "3", true, V::Valid, "3");
    // Digits of other scripts count by their Unicode digit value, so these two elements store as 3
    // and 12.
    row("arabic-indic digits", QString::fromUtf8("\u0663,\u0661\u0662"), false, V::Valid, "3,12");
    row("fullwidth digits in a range", QString::fromUtf8("\uff14-\uff16"), false, V::Valid,
        "4,5,6");
    // Each of these code points takes a surrogate pair in QString. The expected "34" shows that
    // each pair is read as one digit.
    row("digits beyond the basic plane", QString::fromUcs4(U"\U0001D7D1\U0001D7D2"), false,
        V::Valid, "34");

    // Nothing typed, or something that is no list.
    row("empty", "", false, V::Empty);
    row("empty with both front sides", "", true, V::Empty);
    row("letter", "3a", false, V::Malformed);
    row("semicolon", "3;4", false, V::Malformed);
    row("tab", "3\t4", false, V::Malformed);
    row("line break", "3\n4", false, V::Malformed);
    row("plus sign", "+3", false, V::Malformed);
    // A digit of a newer Unicode version than the character tables: the
    // pattern takes it for a digit, but it has no value to count.
    row("digit without a known value", QString::fromUcs4(U"3\U00016AC0"), false, V::Malformed);
    row("range to a digit without a known value", QString::fromUcs4(U"3-\U00016AC1"), false,
        V::Malformed);
    row("superscript two", QString::fromUtf8("\u00b2"), false, V::Malformed);
    // A high surrogate without its pair makes the list Malformed rather than being skipped.
    row("lone surrogate", QString(QChar(0xd835)) + "3", false, V::Malformed);
    // An empty element between commas is Malformed, while a trailing comma only makes the list
    // Incomplete.
    row("empty element between commas", "3,,5", false, V::Malformed);
    row("blank element between commas", "3, ,5", false, V::Malformed);
    row("leading comma", ",3", false, V::Malformed);
    row("comma alone", ",", false, V::Malformed);
    // Blanks around a number or range are accepted, but two numbers separated only by a blank are
    // Malformed.
    row("two numbers", "3 5", false, V::Malformed);
    row("three numbers", "3 4 5", false, V::Malformed);
    // The table expects an open range after a one-digit number to be Malformed. "10-" and " 10-"
    // differ: the first is still being typed, the second is Malformed.
    row("one-digit open range", "5-", false, V::Malformed);
    row("open range before the end", "10-,3", false, V::Malformed);
    row("blank before an open range", " 10-", false, V::Malformed);
    row("dash alone", "-", false, V::Malformed);
    row("two dashes", "3-4-5", false, V::Malformed);
    row("range to nothing in the middle", "3,4-,5", false, V::Malformed);
    // A form error anywhere outranks the page count: "1-60" alone is TooManyPages, yet this whole
    // list is Malformed.
    row("malformed after too many", "1-60,3 5", false, V::Malformed);

    // The page limit comes before the page numbers.
    row("fifty-one pages", "2-52", false, V::TooManyPages);
    // Page 1 would be out of range, but the sixty-page count is judged first.
    row("too many before the range check", "1-60", false, V::TooManyPages);
    row("too many from several parts", "2-26,100-125", false, V::TooManyPages);
    // A range of about two billion pages is answered from its size, in either direction.
    row("huge range", "3-2000000000", false, V::TooManyPages);
    row("huge range backwards", "2000000000-3", false, V::TooManyPages);
    // The expected verdict comes from the count even though the upper bound exceeds every integer
    // type.
    row("range beyond any integer", "5-99999999999999999999999999", false, V::TooManyPages);
    // 1000000000 to 1000000050 inclusive is 51 pages, one above the limit.
    row("fifty-one pages between large numbers", "1000000000-1000000050", false, V::TooManyPages);
    row("fifty-one pages backwards between large numbers", "1000000050-1000000000", false,
        V::TooManyPages);
    // Neither bound fits an integer, yet their difference of 50 must be counted exactly, giving 51
    // pages.
    row("fifty-one pages beyond any integer", "100000000000000000000000-100000000000000000000050",
        false, V::TooManyPages);
    // 31 pages from the large range plus 29 from 2-30 make 60, so large and small parts are summed
    // together.
    row("large pages counted with small ones",
        "100000000000000000000000-100000000000000000000030,2-30", false, V::TooManyPages);

    // Page numbers.
    row("two with both front sides", "2", true, V::BelowThree);
    row("one with both front sides", "1", true, V::BelowThree);
    row("range from two with both front sides", "2-4", true, V::BelowThree);
    row("one", "1", false, V::OutOfRange);
    row("zero", "0", false, V::OutOfRange);
    row("above the last page", "512", false, V::OutOfRange);
    // The top limit gives OutOfRange whatever the front-side flag; BelowThree covers the low end
    // only.
    row("above the last page with both front sides", "512", true, V::OutOfRange);
    row("range past the last page", "500-520", false, V::OutOfRange);
    row("number beyond any integer", "99999999999999999999999999", false, V::OutOfRange);
    // Fifty pages pass the count, so the page range rejects the list.
    row("fifty pages between large numbers", "1000000000-1000000049", false, V::OutOfRange);
    // The bounds are 10^26 - 49 and, after stripping its zeros, 10^26, a span of 50 pages. That
    // passes the count, so the range check decides.
    row("fifty pages beyond any integer with leading zeros",
        "99999999999999999999999951-000100000000000000000000000000", false, V::OutOfRange);
    // 10^26 - 10 to 10^26 + 39 crosses from 26 to 27 digits and still spans exactly 50 pages.
    row("fifty pages across a power of ten beyond any integer",
        "99999999999999999999999990-100000000000000000000000039", false, V::OutOfRange);
    // The trailing comma alone would give Incomplete, but the wrong page 1 is reported first.
    row("wrong page before a trailing comma", "1,", false, V::OutOfRange);

    // Lists still being typed: nothing stored, no message.
    row("blanks only", "   ", false, V::NoPages);
    row("open range alone", "10-", false, V::NoPages);
    row("open range with blanks", "10 - ", false, V::NoPages);
    row("trailing comma", "3,", false, V::Incomplete);
    row("trailing comma and blank", "3, ", false, V::Incomplete);
    row("trailing open range", "3,10-", false, V::Incomplete);
    row("trailing open range with blanks", "3,10 - ", false, V::Incomplete);
}

void tst_pagelist::check()
{
    QFETCH(QString, text);
    QFETCH(bool, frontBoth);
    QFETCH(PageList::Verdict, verdict);
    QFETCH(QString, pages);

    const PageList::Result result = PageList::check(text, frontBoth);
    // Both verdicts are cast to int so a failed comparison prints readable values.
    QCOMPARE(int(result.verdict), int(verdict));
    QCOMPARE(result.pages, pages);
}

// Lists of the line edit's full length: the verdict comes from the form or
// the limit, never from expanding the ranges.
void tst_pagelist::hugeListsAnswerWithoutCountingOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<PageList::Verdict>("verdict");

    QStringList wide;
    // 3000 ranges of nearly two billion pages each would come to about six trillion entries if
    // expanded.
    for (int i = 0; i < 3000; ++i)
        wide.append(QStringLiteral("2-2000000000"));
    QTest::newRow("many huge ranges") << wide.join(',') << PageList::Verdict::TooManyPages;

    QStringList repeated;
    // 3000 copies of 2-51 list 150000 pages but only fifty distinct ones, so the row is Valid: the
    // limit counts distinct pages.
    for (int i = 0; i < 3000; ++i)
        repeated.append(QStringLiteral("2-51"));
    QTest::newRow("one range repeated") << repeated.join(',') << PageList::Verdict::Valid;

    // A 30000-digit number is beyond any integer and is reported OutOfRange.
    QTest::newRow("long number") << QString(30000, QLatin1Char('7'))
                                 << PageList::Verdict::OutOfRange;
    // 30000 blanks between two numbers still make the list Malformed, like the short "3 5" row.
    QTest::newRow("long blanks between numbers")
        << QStringLiteral("3") + QString(30000, QLatin1Char(' ')) + QStringLiteral("4")
        << PageList::Verdict::Malformed;
}

void tst_pagelist::hugeListsAnswerWithoutCountingOut()
{
    QFETCH(QString, text);
    QFETCH(PageList::Verdict, verdict);
    QCOMPARE(int(PageList::check(text, false).verdict), int(verdict));
}

QTEST_GUILESS_MAIN(tst_pagelist)
#include "tst_pagelist.moc"
