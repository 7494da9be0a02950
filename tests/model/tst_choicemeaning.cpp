/*
 * Table-driven tests of ChoiceMeaning. Each row builds a throwaway kOption from "Keyword/Text"
 * strings with makeOption and then checks what ChoiceMeaning reports for it. The offChoice rows
 * check the off and on choices, offKeyword's fallback, and isOff for every choice. The colour rows
 * check colourOf on bare keywords. The levels rows check the list of levels and the choice picked
 * for one level. An empty expected keyword means no choice is found.
 */
#include "model/ChoiceMeaning.h"
#include "model/kOption.h"

#include <QtTest>

#include <memory>

// What a choice stands for is told by its keyword, whatever the order of the
// choices and whatever their texts.
class tst_choicemeaning : public QObject
{
    Q_OBJECT

private slots:
    void offChoice_data();
    void offChoice();
    void colour_data();
    void colour();
    void levels_data();
    void levels();
};

namespace {

// "Keyword/Text" entries, in the order given.
std::unique_ptr<kOption> makeOption(const QStringList& entries)
{
    // Every row uses the same option keyword and text, so the rows differ only in their choices.
    auto option = std::make_unique<kOption>(QStringLiteral("Opt"), QStringLiteral("Option"));
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('/'));
        // An entry without a slash uses its keyword as its text too, so "Trifold" gets keyword and
        // text "Trifold". parts.value(1, ...) supplies that fallback when the split yields a
        // single part.
        option->addChoice(parts.value(0), parts.value(1, parts.value(0)));
    }
    return option;
}

} // namespace

void tst_choicemeaning::offChoice_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("on");

    // Each row holds the choices, the expected off keyword and the expected on keyword. An empty
    // string means the lookup returns null.
    QTest::newRow("None first") << QStringList{"None/Off", "Trifold/Tri-fold"} << "None"
                                << "";
    QTest::newRow("None last") << QStringList{"Trifold", "ZFold", "None/Aucun"} << "None"
                               << "";
    QTest::newRow("keyed Off, worded otherwise")
        << QStringList{"TopLeft/Oben links", "Off/Keine Heftung"} << "Off"
        << "";
    QTest::newRow("lower-case off") << QStringList{"punch4", "off"} << "off"
                                    << "";
    // Order does not decide here: False is found as off although True comes first, and True is
    // then the on choice.
    QTest::newRow("True before False") << QStringList{"True/Ja", "False/Nein"} << "False"
                                       << "True";
    // When both None and Off are present, None is the off choice regardless of where it stands.
    QTest::newRow("None preferred to Off") << QStringList{"Off", "Center", "None"} << "None"
                                           << "";
    QTest::newRow("On and Off") << QStringList{"On/Marche", "Off/Arrêt"} << "Off"
                                << "On";
    // A text of "Off" alone does not count. The keyword Plain is not recognised, so there is no
    // off choice and offKeyword returns its fallback.
    QTest::newRow("text Off, keyword not off") << QStringList{"Plain/Off", "Staple"} << ""
                                               << "";
    QTest::newRow("NoFold") << QStringList{"HalfFold", "NoFold/No folding"} << "NoFold"
                            << "";
}

void tst_choicemeaning::offChoice()
{
    QFETCH(QStringList, choices);
    QFETCH(QString, off);
    QFETCH(QString, on);
    const auto option = makeOption(choices);
    OptionChoice* found = ChoiceMeaning::offChoice(option.get());
    // A null result becomes a null QString, which compares equal to the empty expected value.
    QCOMPARE(found ? found->keyword() : QString(), off);
    QCOMPARE(ChoiceMeaning::offKeyword(option.get(), QStringLiteral("fallback")),
             off.isEmpty() ? QStringLiteral("fallback") : off);
    // isOff must agree with offChoice on every choice. In the row with both None and Off, this
    // means isOff is false for Off.
    for (OptionChoice* choice : option->choices())
        QCOMPARE(ChoiceMeaning::isOff(choice), choice->keyword() == off);
    OptionChoice* onFound = ChoiceMeaning::onChoice(option.get());
    QCOMPARE(onFound ? onFound->keyword() : QString(), on);
}

void tst_choicemeaning::colour_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("verdict");
    // Verdicts travel as ints, so QFETCH needs no metatype for the enum.
    const int colour = int(ChoiceMeaning::Colour::Colour);
    const int grey = int(ChoiceMeaning::Colour::Grey);
    const int unknown = int(ChoiceMeaning::Colour::Unknown);
    // Case and suffixes vary: lower-case cmyk, CMYK_HiFi and RGB16 must still read as colour.
    for (const char* keyword :
         {"CMYK", "RGB", "KCMY", "CMY", "RGBW", "Color", "cmyk", "Colour", "CMYK_HiFi", "RGB16"})
        QTest::newRow(keyword) << QString::fromLatin1(keyword) << colour;
    for (const char* keyword :
         {"Gray", "Grayscale", "Mono", "Black", "K", "gray", "Grey", "Gray16", "Monochrome"})
        QTest::newRow(keyword) << QString::fromLatin1(keyword) << grey;
    // The empty keyword is a row too, and its title is "unknown " with nothing after it.
    for (const char* keyword : {"Photo", "Auto", "", "Draft"})
        QTest::newRow(qPrintable(QStringLiteral("unknown ") + keyword))
            << QString::fromLatin1(keyword) << unknown;
}

void tst_choicemeaning::colour()
{
    QFETCH(QString, keyword);
    QFETCH(int, verdict);
    QCOMPARE(int(ChoiceMeaning::colourOf(keyword)), verdict);
}

void tst_choicemeaning::levels_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QString>("keyword");

    // levels comes back in ascending order whatever the order of the choices, and Off or None adds
    // no level. choiceOfLevel then picks the choice by its number.
    QTest::newRow("ascending") << QStringList{"Off", "Level1", "Level2", "Level3"}
                               << QList<int>{1, 2, 3} << 2 << "Level2";
    QTest::newRow("reversed") << QStringList{"Off",    "Level5", "Level4",
                                             "Level3", "Level2", "Level1"}
                              << QList<int>{1, 2, 3, 4, 5} << 1 << "Level1";
    // The digits after the word decide the level, so Toner_3 is level 3 although it comes first,
    // and None adds nothing.
    QTest::newRow("other words") << QStringList{"Toner_3", "None", "Toner_1"} << QList<int>{1, 3}
                                 << 3 << "Toner_3";
    // With no numbered choice the list is empty, and asking for level 1 finds nothing.
    QTest::newRow("True/False has none") << QStringList{"True", "False"} << QList<int>{} << 1 << "";
}

void tst_choicemeaning::levels()
{
    QFETCH(QStringList, choices);
    QFETCH(QList<int>, levels);
    QFETCH(int, wanted);
    QFETCH(QString, keyword);
    const auto option = makeOption(choices);
    QCOMPARE(ChoiceMeaning::levels(option.get()), levels);
    OptionChoice* found = ChoiceMeaning::choiceOfLevel(option.get(), wanted);
    QCOMPARE(found ? found->keyword() : QString(), keyword);
}

QTEST_GUILESS_MAIN(tst_choicemeaning)
#include "tst_choicemeaning.moc"
