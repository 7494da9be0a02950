/*
 * Tests the button group, the check-box button and the extended combo box on their own, each built
 * on a bare parent widget. The button group cases check which button is selected, the icon path
 * each button shows, the caption's text, format and colour, and the order in which signals fire.
 * The check-box button cases check how toggling enables, disables and prunes its dependent
 * widgets. The combo box cases check how wide its popup opens. duplexGroup builds the three-button
 * group that most group cases share.
 */
#include "ui/CaptionMark.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolCheckBoxButton.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTextDocument>
#include <QtTest>

// The three option widgets on their own: no model, no tab.
class tst_optionwidgets : public QObject
{
    Q_OBJECT

private slots:
    void selectButtonSwitchesIconsAndCaption_data();
    void selectButtonSwitchesIconsAndCaption();
    void clickUpdatesCaptionBeforeSignals();
    void setButtonEmitsNothing();
    void disablingGreysCaptionAndEnablingRestoresIt();
    void enableButtonIgnoredWhileGroupDisabled();
    void captionMarkIsSingleAndLiteral();
    void checkButtonTogglesDependentsThenSignals();
    void imageClickTogglesCheckBox();
    void refreshDependents_data();
    void refreshDependents();
    void offValueForUnknownWidgetIsEmpty();
    void popupWidthCoversWidestEntry();
    void popupWidthAddsScrollBarAboveTenEntries();
    void popupOpensAtPopupWidth();

private:
    // Builds a group titled "Duplex:" with buttons Off, Long edge and Short edge at indexes 0 to
    // 2, each with its plain icon path.
    static SolButtonGroup* duplexGroup(QWidget* parent);
};

SolButtonGroup* tst_optionwidgets::duplexGroup(QWidget* parent)
{
    auto* group = new SolButtonGroup(parent, QStringLiteral("Duplex:"));
    group->addButton(QStringLiteral("Off"), QStringLiteral(":/icons/duplex-off"));
    group->addButton(QStringLiteral("Long edge"), QStringLiteral(":/icons/duplex-long"));
    group->addButton(QStringLiteral("Short edge"), QStringLiteral(":/icons/duplex-short"));
    return group;
}

void tst_optionwidgets::selectButtonSwitchesIconsAndCaption_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("expectedIndex");
    // Selection by name is exact: an unknown name or a different case falls back to index 0, not
    // to the previous choice.
    QTest::newRow("middle") << "Long edge" << 1;
    QTest::newRow("last") << "Short edge" << 2;
    QTest::newRow("unknown selects the first") << "Booklet" << 0;
    QTest::newRow("case matters") << "long edge" << 0;
}

void tst_optionwidgets::selectButtonSwitchesIconsAndCaption()
{
    QFETCH(QString, choice);
    QFETCH(int, expectedIndex);
    QWidget parent;
    SolButtonGroup* group = duplexGroup(&parent);
    group->selectButton(QStringLiteral("Short edge")); // a previous choice
    group->selectButton(choice);

    QCOMPARE(group->checkedIndex(), expectedIndex);
    const QStringList plain{":/icons/duplex-off", ":/icons/duplex-long", ":/icons/duplex-short"};
    for (int i = 0; i < 3; ++i) {
        // Only the selected button's path gets "-selected" added; for example, index 1 shows
        // :/icons/duplex-long-selected.
        const QString expected = plain.at(i) + (i == expectedIndex ? "-selected" : "");
        QCOMPARE(group->currentIconPath(i), expected);
    }
    // The caption is the group title, a space, then the selected button's name.
    QCOMPARE(group->caption()->text(), "Duplex: " + group->buttonNames().at(expectedIndex));
}

void tst_optionwidgets::clickUpdatesCaptionBeforeSignals()
{
    QWidget parent;
    SolButtonGroup* group = duplexGroup(&parent);
    group->selectButton(QStringLiteral("Off"));

    QStringList seen;
    // The pointer handler records the caption as it is inside the handler, so the order in seen
    // shows the caption was updated first and the pointer signal came before the index one.
    connect(group, qOverload<QAbstractButton*>(&SolButtonGroup::buttonClicked), this,
            [&](QAbstractButton* button) {
                seen << "button:" + button->accessibleName() + "|" + group->caption()->text();
            });
    connect(group, qOverload<int>(&SolButtonGroup::buttonClicked), this,
            [&](int index) { seen << "index:" + QString::number(index); });

    // A real mouse click goes through the click signals.
    QTest::mouseClick(group->button(2), Qt::LeftButton);
    QCOMPARE(seen, QStringList({"button:Short edge|Duplex: Short edge", "index:2"}));
    QCOMPARE(group->currentIconPath(2), QStringLiteral(":/icons/duplex-short-selected"));
    QCOMPARE(group->currentIconPath(0), QStringLiteral(":/icons/duplex-off"));
}

void tst_optionwidgets::setButtonEmitsNothing()
{
    QWidget parent;
    SolButtonGroup* group = duplexGroup(&parent);
    // setButton, by index or by pointer, selects without emitting buttonClicked; the last call
    // wins.
    QSignalSpy spy(group, qOverload<int>(&SolButtonGroup::buttonClicked));
    group->setButton(1);
    group->setButton(group->button(2));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(group->checkedName(), QStringLiteral("Short edge"));
}

void tst_optionwidgets::disablingGreysCaptionAndEnablingRestoresIt()
{
    QWidget parent;
    QPalette palette = parent.palette();
    // A distinctive inherited text colour shows later that the caption gets back its own colour
    // rather than staying grey.
    palette.setColor(QPalette::WindowText, QColor(QStringLiteral("#123456")));
    parent.setPalette(palette);
    SolButtonGroup* group = duplexGroup(&parent);

    group->setGroupEnabled(false);
    QVERIFY(!group->isEnabled());
    // Disabling sets the same grey in every colour group.
    for (auto colorGroup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(group->caption()->palette().color(colorGroup, QPalette::WindowText),
                 QColor(QStringLiteral("#9f9e9e")));

    group->setGroupEnabled(true);
    QVERIFY(group->isEnabled());
    // Enabled again, the Disabled colour is the inherited one, not the grey.
    QCOMPARE(group->caption()->palette().color(QPalette::Disabled, QPalette::WindowText),
             QColor(QStringLiteral("#123456")));
}

void tst_optionwidgets::enableButtonIgnoredWhileGroupDisabled()
{
    QWidget parent;
    SolButtonGroup* group = duplexGroup(&parent);
    // Disabling one button while the group is enabled takes effect at once.
    group->enableButton(1, false);
    QVERIFY(!group->button(1)->isEnabledTo(group));

    // Per-button calls made while the group is disabled are ignored: after the group is enabled
    // again, button 1 is still disabled and button 2 still enabled.
    group->setGroupEnabled(false);
    group->enableButton(1, true);
    group->enableButton(group->button(2), false);
    group->setGroupEnabled(true);
    QVERIFY(!group->button(1)->isEnabled());
    QVERIFY(group->button(2)->isEnabled());
}

void tst_optionwidgets::captionMarkIsSingleAndLiteral()
{
    QWidget parent;
    auto* group = new SolButtonGroup(&parent, QStringLiteral("Binding:"));
    // A button name full of markup characters shows the caption stays plain text until a mark is
    // added.
    group->addButton(QStringLiteral("<a href=y>z</a> & <b>"), QStringLiteral(":/icons/x"));
    group->selectButton(QStringLiteral("<a href=y>z</a> & <b>"));
    QCOMPARE(group->caption()->textFormat(), Qt::PlainText);

    group->setConstraintMark(true);
    // Marking twice still gives exactly one error icon.
    group->setConstraintMark(true);
    const QString marked = group->caption()->text();
    QCOMPARE(marked.count(QStringLiteral("<img src=':/icons/error'>")), 1);
    QCOMPARE(group->caption()->textFormat(), Qt::RichText);
    QTextDocument shown;
    // Rendered as HTML, the marked caption still shows the name literally, so the name must be
    // escaped in rich text; the icon becomes an object replacement character, which is removed
    // before comparing.
    shown.setHtml(marked);
    QCOMPARE(shown.toPlainText().trimmed().remove(QChar::ObjectReplacementCharacter).trimmed(),
             QStringLiteral("Binding: <a href=y>z</a> & <b>"));

    // markConstraint sets the tooltip and keeps the single icon.
    group->markConstraint(QStringLiteral("Pick another binding"));
    QCOMPARE(group->caption()->toolTip(), QStringLiteral("Pick another binding"));
    QCOMPARE(group->caption()->text().count(QStringLiteral("<img")), 1);

    // Clearing restores the plain text and format and empties the tooltip.
    group->clearConstraint();
    QCOMPARE(group->caption()->text(), QStringLiteral("Binding: <a href=y>z</a> & <b>"));
    QCOMPARE(group->caption()->textFormat(), Qt::PlainText);
    QVERIFY(group->caption()->toolTip().isEmpty());
}

void tst_optionwidgets::checkButtonTogglesDependentsThenSignals()
{
    QWidget parent;
    SolCheckBoxButton button(&parent, QStringLiteral("Staple"), QIcon());
    QLineEdit dependentA;
    QLineEdit dependentB;
    // Each dependent stores the value used while the button is off; offValueFor returns it as
    // given.
    button.addDependent(&dependentA, QStringLiteral("no_default"));
    button.addDependent(&dependentB, QStringLiteral("None"));

    QStringList seen;
    // The bool handler records whether a dependent is enabled at that moment, which shows
    // dependents are switched before the signals and the bool signal fires before the int one.
    connect(&button, qOverload<bool>(&SolCheckBoxButton::toggled), this, [&](bool state) {
        seen << QStringLiteral("bool:%1 dependents:%2").arg(state).arg(dependentB.isEnabled());
    });
    connect(&button, qOverload<int>(&SolCheckBoxButton::toggled), this,
            [&](int state) { seen << QStringLiteral("int:%1").arg(state); });

    button.setChecked(true);
    button.setChecked(false);
    QCOMPARE(seen, QStringList({"bool:1 dependents:1", "int:1", "bool:0 dependents:0", "int:0"}));
    QVERIFY(!dependentA.isEnabled());
    QCOMPARE(button.offValueFor(&dependentB), QStringLiteral("None"));
    // dependents() lists the widgets in the order they were added.
    QCOMPARE(button.dependents(), QList<QWidget*>({&dependentA, &dependentB}));
}

void tst_optionwidgets::imageClickTogglesCheckBox()
{
    QWidget parent;
    SolCheckBoxButton button(&parent, QStringLiteral("Staple"), QIcon());
    QSignalSpy spy(&button, qOverload<int>(&SolCheckBoxButton::toggled));
    // Clicking the image toggles the check box and emits the int signal once, with 1.
    QTest::mouseClick(button.imageButtonWidget(), Qt::LeftButton);
    QVERIFY(button.isChecked());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
}

void tst_optionwidgets::refreshDependents_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("checkedBefore");
    QTest::addColumn<QStringList>("itemsAfter");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<bool>("checkedAfter");
    QTest::addColumn<bool>("dependentEnabled");

    // The combo entry equal to the off value "Off" is removed; with no entries at all, the button
    // is disabled and unchecked; the match is case-sensitive.
    const QStringList items{"Off", "Front left", "Dual"};
    QTest::newRow("checked, off item removed")
        << items << true << QStringList{"Front left", "Dual"} << true << true << true;
    QTest::newRow("unchecked disables dependents")
        << items << false << QStringList{"Front left", "Dual"} << true << false << false;
    QTest::newRow("empty dependent disables and unchecks")
        << QStringList() << true << QStringList() << false << false << false;
    QTest::newRow("off text is case-sensitive")
        << QStringList{"off", "Dual"} << true << QStringList{"off", "Dual"} << true << true << true;
}

void tst_optionwidgets::refreshDependents()
{
    QFETCH(QStringList, items);
    QFETCH(bool, checkedBefore);
    QFETCH(QStringList, itemsAfter);
    QFETCH(bool, buttonEnabled);
    QFETCH(bool, checkedAfter);
    QFETCH(bool, dependentEnabled);

    QWidget parent;
    auto* button = new SolCheckBoxButton(&parent, QStringLiteral("Staple"), QIcon());
    auto* combo = new ComboBoxEx;
    combo->setParent(&parent);
    combo->addItems(items);
    auto* edit = new QLineEdit(&parent);
    button->addDependent(combo, QStringLiteral("Off"));
    button->addDependent(edit, QStringLiteral("no_default"));
    // Dependents are enabled by hand after setChecked, so refreshDependents alone must set their
    // state from the checked state.
    button->setChecked(checkedBefore);
    combo->setEnabled(true);
    edit->setEnabled(true);

    button->refreshDependents();
    QStringList after;
    for (int i = 0; i < combo->count(); ++i)
        after << combo->itemText(i);
    QCOMPARE(after, itemsAfter);
    QCOMPARE(button->isEnabledTo(&parent), buttonEnabled);
    QCOMPARE(button->isChecked(), checkedAfter);
    QCOMPARE(combo->isEnabledTo(&parent), dependentEnabled);
    QCOMPARE(edit->isEnabledTo(&parent), dependentEnabled);
}

void tst_optionwidgets::offValueForUnknownWidgetIsEmpty()
{
    // With no parent and no dependents, both an unknown widget and null give an empty off value.
    SolCheckBoxButton button(nullptr, QStringLiteral("Staple"), QIcon());
    QLineEdit stranger;
    QVERIFY(button.offValueFor(&stranger).isEmpty());
    QVERIFY(button.offValueFor(nullptr).isEmpty());
}

void tst_optionwidgets::popupWidthCoversWidestEntry()
{
    ComboBoxEx combo;
    combo.addItem(QStringLiteral("A4"));
    combo.resize(300, combo.sizeHint().height());
    QCOMPARE(combo.popupWidth(), 300); // never narrower than the box

    const QString wide = QString(60, QLatin1Char('W'));
    combo.addItem(wide);
    // At 80 px wide, the popup must still be wider than the 60-character entry's text.
    combo.resize(80, combo.sizeHint().height());
    QVERIFY(combo.popupWidth() > combo.fontMetrics().horizontalAdvance(wide));
}

void tst_optionwidgets::popupWidthAddsScrollBarAboveTenEntries()
{
    ComboBoxEx combo;
    const QString wide = QString(40, QLatin1Char('M'));
    combo.addItem(wide);
    // One wide entry plus the numbers 1 to 9 makes exactly ten entries.
    for (int i = 1; i < 10; ++i)
        combo.addItem(QString::number(i));
    combo.resize(50, combo.sizeHint().height());
    const int tenWidth = combo.popupWidth();
    // The eleventh entry adds exactly the style's scroll-bar extent to the popup width.
    combo.addItem(QStringLiteral("11"));
    const int extent = combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo);
    QVERIFY(extent > 0);
    QCOMPARE(combo.popupWidth(), tenWidth + extent);
}

void tst_optionwidgets::popupOpensAtPopupWidth()
{
    QWidget window;
    auto* combo = new ComboBoxEx;
    combo->setParent(&window);
    combo->addItem(QString(50, QLatin1Char('W')));
    combo->addItem(QStringLiteral("B5"));
    combo->resize(60, combo->sizeHint().height());
    window.show();
    // Waits until the window is exposed, so showPopup opens a real popup whose width can be
    // measured.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    combo->showPopup();
    // The view's window is the popup container, so its width is what the user sees.
    QCOMPARE(combo->view()->window()->width(), combo->popupWidth());
    combo->hidePopup();
}

QTEST_MAIN(tst_optionwidgets)
#include "tst_optionwidgets.moc"
