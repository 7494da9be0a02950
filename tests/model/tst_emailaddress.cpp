/*
 * Checks EmailAddress::check against a table of typed addresses. check_data adds one row per
 * address with the expected Verdict, and QtTest runs check once per row, fetching both columns and
 * comparing. Rows that hold two faults at once fix which verdict the check reports first.
 */
#include "model/EmailAddress.h"

#include <QtTest>

// Lets the Verdict enum be used as a test column type and read back with QFETCH.
Q_DECLARE_METATYPE(EmailAddress::Verdict)

// The e-mail notification address: one table of what users type, with the
// verdict the Job tab words.
class tst_emailaddress : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
};

void tst_emailaddress::check_data()
{
    using V = EmailAddress::Verdict;
    QTest::addColumn<QString>("address");
    QTest::addColumn<EmailAddress::Verdict>("verdict");

    QTest::newRow("plain") << "name@example.com" << V::Valid;
    QTest::newRow("dotted local part") << "first.last@mail.example.org" << V::Valid;
    QTest::newRow("empty") << "" << V::Empty;
    QTest::newRow("quote") << "na\"me@example.com" << V::DoubleQuote;
    // This address has both a double quote and a blank, so expecting DoubleQuote shows the quote
    // is reported before the blank.
    QTest::newRow("quote wins over a blank") << "\" @x" << V::DoubleQuote;
    QTest::newRow("no at") << "name.example.com" << V::NoAt;
    QTest::newRow("blank") << "na me@example.com" << V::Spaces;
    // This address has a blank but no at sign, so expecting NoAt shows the missing at is reported
    // before the blank.
    QTest::newRow("no at before blank") << "na me" << V::NoAt;
    QTest::newRow("non-ASCII") << QString::fromUtf8("jürgen@example.com") << V::NonAscii;
    // The Malformed rows cover the address's shape: where the at sign sits, how many there are,
    // and where dots sit in the local part and the domain.
    QTest::newRow("at first") << "@example.com" << V::Malformed;
    QTest::newRow("at last") << "name@" << V::Malformed;
    QTest::newRow("two ats") << "a@b@example.com" << V::Malformed;
    QTest::newRow("local part starts with a dot") << ".name@example.com" << V::Malformed;
    QTest::newRow("local part ends with a dot") << "name.@example.com" << V::Malformed;
    QTest::newRow("two dots") << "name@example..com" << V::Malformed;
    QTest::newRow("domain without a dot") << "name@localhost" << V::Malformed;
    QTest::newRow("ends with a dot") << "name@example.com." << V::Malformed;
}

void tst_emailaddress::check()
{
    QFETCH(QString, address);
    QFETCH(EmailAddress::Verdict, verdict);
    QCOMPARE(EmailAddress::check(address), verdict);
}

QTEST_GUILESS_MAIN(tst_emailaddress)
#include "tst_emailaddress.moc"
