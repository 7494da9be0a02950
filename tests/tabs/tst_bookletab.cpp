/*
 * Tests the booklet tab against small option sets built by hand. layoutSet makes a page size
 * option plus, chosen by the Parts bits, a booklet option and a fold option, and makes A5 forbid
 * right-edge binding and the fold. makeTab makes that set current, builds the tab under a
 * PassRunner and connects the tab's constraintPassRequested signal to it, so each pass the tab
 * asks for runs enableOptions as the main dialog would. Each test then checks the widgets, the
 * choices marked in the current set and what collectValues reports. cleanup deletes the runner and
 * clears the current set.
 */
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/BookletTab.h"
#include "ui/SolButtonGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

namespace {

using Choices = QList<QPair<QString, QString>>;

// Stands in for the main dialog: runs the tab's part of a constraint pass.
class PassRunner : public QWidget
{
    Q_OBJECT

public:
    // Assigned by makeTab after the signal is connected; while it is null, setConstraints does
    // nothing, so a pass asked for before that point is dropped.
    Tab* tab = nullptr;

public slots:
    // Runs exactly one enableOptions call per request and ignores whether anything changed, so one
    // pass has to be enough for these two options.
    void setConstraints()
    {
        if (tab)
            tab->enableOptions();
    }
};

// Choices are keyword and display text pairs, e.g. {"Left", "Left edge binding"}: the keyword is
// what gets marked and collected, and the text is what the buttons show. The default is looked up
// by keyword among the choices just added.
kOption* addOption(PrinterOptionSet* set, const QString& keyword, const QString& text, int level,
                   const Choices& choices, const QString& defaultChoice)
{
    auto* option = new kOption(keyword, text);
    for (const auto& choice : choices)
        option->addChoice(choice.first, choice.second);
    option->setDefaultChoice(option->choiceByKeyword(defaultChoice));
    option->setLevel(level);
    set->insertOption(option);
    return option;
}

// Bit flags for layoutSet: Both is Booklet | Fold, and Neither leaves only PageSize.
enum Parts
{
    Neither = 0,
    Booklet = 1,
    Fold = 2,
    Both = 3
};

// Both constraints are added even when their option was left out, so layoutSet(Fold) still carries
// the A5 rule for SVBooklet.
PrinterOptionSet* layoutSet(int parts)
{
    auto* set = new PrinterOptionSet;
    addOption(set, "PageSize", "Media Size", 3, {{"A4", "A4"}, {"A5", "A5"}}, "A4");
    if (parts & Booklet)
        addOption(set, "SVBooklet", "Booklet", 4,
                  {{"None", "Off"}, {"Left", "Left edge binding"}, {"Right", "Right edge binding"}},
                  "None");
    if (parts & Fold)
        addOption(set, "Fold", "Booklet Fold", 6, {{"False", "Off"}, {"True", "On"}}, "False");
    set->addConstraint("PageSize", "A5", "SVBooklet", "Right");
    set->addConstraint("PageSize", "A5", "Fold", "True");
    return set;
}

// Reads the model rather than the widgets, and returns a null string when the option is missing or
// nothing is marked.
QString marked(const QString& keyword)
{
    kOption* option = PrinterOptionSet::currentOptionSet()->option(keyword);
    return option && option->markedChoice() ? option->markedChoice()->keyword() : QString();
}

// Tool tips may be rich text, so parsing them as HTML and taking the trimmed plain text compares
// only the words the user sees.
QString shownText(const QString& richOrPlain)
{
    QTextDocument document;
    document.setHtml(richOrPlain);
    return document.toPlainText().trimmed();
}

} // namespace

class tst_bookletab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void widgetsAndBindings();
    void availability_data();
    void availability();
    void foldOnly();
    void leftEdgeBindingIsCollectedAsItsKeyword();
    void constraintsDisableButtonAndFold();

private:
    void makeTab(PrinterOptionSet* set);

    PassRunner* dialog = nullptr;
    BookletTab* tab = nullptr;
    // Cached by makeTab, which fails the test when either widget is missing or of another type.
    SolButtonGroup* booklet = nullptr;
    QCheckBox* fold = nullptr;
};

void tst_bookletab::init()
{
    UserSettings::setPrinterSettingsPath(QString()); // no stored values
}

void tst_bookletab::cleanup()
{
    // Clearing the current set as well lets the next test's makeTab start from its own set.
    delete dialog;
    dialog = nullptr;
    tab = nullptr;
    PrinterOptionSet::setCurrentOptionSet(nullptr);
}

// Order matters: the set is made current before the tab is built, and the signal is connected
// before refresh, so any pass that refresh asks for reaches the runner.
void tst_bookletab::makeTab(PrinterOptionSet* set)
{
    PrinterOptionSet::setCurrentOptionSet(set);
    dialog = new PassRunner;
    tab = new BookletTab(dialog);
    QObject::connect(tab, &Tab::constraintPassRequested, dialog, &PassRunner::setConstraints);
    dialog->tab = tab;
    booklet = qobject_cast<SolButtonGroup*>(tab->optionWidget("SVBooklet"));
    fold = qobject_cast<QCheckBox*>(tab->optionWidget("Fold"));
    QVERIFY(booklet);
    QVERIFY(fold);
    tab->refresh();
}

void tst_bookletab::widgetsAndBindings()
{
    makeTab(layoutSet(Both));
    QCOMPARE(tab->tabName(), QStringLiteral("Layout"));
    QCOMPARE(booklet->objectName(), QStringLiteral("butGroupSVBooklet"));
    QCOMPARE(fold->objectName(), QStringLiteral("chkBxFold"));
    // Screen readers hear the title and the box's own text.
    QCOMPARE(booklet->accessibleName(), QStringLiteral("Booklet"));
    QVERIFY(fold->accessibleName().isEmpty());
    QVERIFY(!fold->text().isEmpty());
    // Each option's widget is also its own label, because the group carries its title and the
    // check box its text.
    QCOMPARE(tab->optionLabel("SVBooklet"), booklet);
    QCOMPARE(tab->optionLabel("Fold"), fold);
    QCOMPARE(booklet->buttonNames(),
             QStringList({"Off", "Left edge binding", "Right edge binding"}));
    // The caption joins the option text with the checked button's text: the default None choice
    // shows as Off.
    QCOMPARE(booklet->caption()->text(), QStringLiteral("Booklet: Off"));
    QCOMPARE(fold->text(), QStringLiteral("Booklet Fold")); // the option's own text
    QVERIFY(!fold->isChecked());
}

void tst_bookletab::availability_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<bool>("available");
    // The tab is offered when either the booklet or the fold option exists; PageSize alone doesn't
    // count.
    QTest::newRow("neither") << int(Neither) << false;
    QTest::newRow("booklet only") << int(Booklet) << true;
    QTest::newRow("fold only") << int(Fold) << true;
    QTest::newRow("both") << int(Both) << true;
}

void tst_bookletab::availability()
{
    QFETCH(int, parts);
    QFETCH(bool, available);
    makeTab(layoutSet(parts));
    QCOMPARE(tab->isAvailable(), available);

    // isAvailable reads the current set on each call, so clearing the set makes the tab
    // unavailable even though it was built from one.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    QVERIFY(!tab->isAvailable());
}

void tst_bookletab::foldOnly()
{
    makeTab(layoutSet(Fold));
    // Without an SVBooklet option the group still exists but stays disabled, while the fold box
    // works on its own.
    QVERIFY(!booklet->isEnabled());
    QVERIFY(fold->isEnabled());
    QCOMPARE(fold->text(), QStringLiteral("Booklet Fold"));

    fold->click();
    // The click marks True in the model at once; collectValues then holds only Fold, because there
    // is no booklet option to report.
    QCOMPARE(marked("Fold"), QStringLiteral("True"));
    const QHash<QString, QString> values = tab->collectValues();
    QCOMPARE(values, (QHash<QString, QString>{{"Fold", "True"}}));
}

void tst_bookletab::leftEdgeBindingIsCollectedAsItsKeyword()
{
    makeTab(layoutSet(Both));
    // button(1) is the second choice, Left. Its keyword, not its text, is marked and collected.
    QTest::mouseClick(booklet->button(1), Qt::LeftButton);
    QCOMPARE(booklet->caption()->text(), QStringLiteral("Booklet: Left edge binding"));
    QCOMPARE(marked("SVBooklet"), QStringLiteral("Left"));
    QCOMPARE(tab->collectValues().value("SVBooklet"), QStringLiteral("Left"));
}

void tst_bookletab::constraintsDisableButtonAndFold()
{
    makeTab(layoutSet(Both));
    // Right-edge binding and the fold are both switched on here, and A5 will forbid both.
    QTest::mouseClick(booklet->button(2), Qt::LeftButton);
    fold->click();
    QVERIFY(fold->isChecked());

    // A5 is chosen elsewhere (the Basic tab); the main dialog's pass follows.
    PrinterOptionSet::currentOptionSet()->markOptionChoice("PageSize", "A5");
    // Called directly, in the order the main dialog uses after a change on another tab.
    dialog->setConstraints();

    // The tool tip names the option text and the choice that forbids the button, Media Size: A5
    // here.
    const QString reason = QStringLiteral("Not available with Media Size: A5");
    QVERIFY(!booklet->button(2)->isEnabled());
    QCOMPARE(shownText(booklet->button(2)->toolTip()), reason);
    // The forbidden Right choice falls back to the default None, shown as Off. The fold also goes
    // back to False, and collectValues reports these defaults.
    QCOMPARE(booklet->checkedName(), QStringLiteral("Off"));
    QCOMPARE(marked("SVBooklet"), QStringLiteral("None"));
    QVERIFY(!fold->isEnabled());
    QVERIFY(!fold->isChecked());
    QCOMPARE(shownText(fold->toolTip()), reason);
    QCOMPARE(marked("Fold"), QStringLiteral("False"));
    QCOMPARE(tab->collectValues(),
             (QHash<QString, QString>{{"SVBooklet", "None"}, {"Fold", "False"}}));
}

// Builds a main function that creates the application the widgets need and runs each private slot
// as a test.
QTEST_MAIN(tst_bookletab)
#include "tst_bookletab.moc"
