#include "model/QueueUserDefaults.h"

#include <QtTest>

// Apply's read-back: an expected value is compared with what CUPS stored,
// i.e. after CUPS took its quotes and backslashes.
class tst_queueuserdefaults : public QObject
{
    Q_OBJECT

private slots:
    void mismatches_data();
    void mismatches();
};

void tst_queueuserdefaults::mismatches_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("differs");

    QTest::newRow("plain, equal") << "A4"
                                  << "A4" << false;
    QTest::newRow("plain, other") << "A4"
                                  << "A5" << true;
    QTest::newRow("double quotes") << "\"Top secret\""
                                   << "Top secret" << false;
    QTest::newRow("single quotes") << "'Top secret'"
                                   << "Top secret" << false;
    QTest::newRow("backslash") << "a\\\"b"
                               << "a\"b" << false;
    QTest::newRow("quoted, other") << "\"Top secret\""
                                   << "Top" << true;
    QTest::newRow("quotes kept literally by CUPS do not match") << "\"Top secret\""
                                                                << "\"Top secret\"" << true;
    // The defaults file reads its first "#" as a comment, unless a backslash
    // that CUPS stored before it says otherwise.
    QTest::newRow("hash behind a stored backslash") << "\"\\\\\\#1\\ draft\""
                                                    << "#1 draft" << false;
    QTest::newRow("hash cut off by the file") << "\"Top\\#1\""
                                              << "Top" << true;
}

void tst_queueuserdefaults::mismatches()
{
    QFETCH(QString, expected);
    QFETCH(QString, stored);
    QFETCH(bool, differs);

    const QHash<QString, QString> want{{QStringLiteral("WaterMarkText"), expected},
                                       {QStringLiteral("Unchecked"), QString()}};
    const QHash<QString, QString> have{{QStringLiteral("WaterMarkText"), stored}};
    QCOMPARE(QueueUserDefaults::mismatches(want, have),
             differs ? QStringList{QStringLiteral("WaterMarkText")} : QStringList());
    // A keyword CUPS does not have differs from every value.
    QCOMPARE(QueueUserDefaults::mismatches(want, {}), QStringList{QStringLiteral("WaterMarkText")});
}

QTEST_MAIN(tst_queueuserdefaults)
#include "tst_queueuserdefaults.moc"
