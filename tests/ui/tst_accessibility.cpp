#include "app/AboutDialog.h"
#include "app/TelemetryDialog.h"
#include "model/PrinterOptionSet.h"
#include "model/kOption.h"
#include "profiles/ProfileDialog.h"
#include "profiles/ProfileEditDialog.h"
#include "profiles/ProfileSaveDialog.h"
#include "tabs/JobTab.h"
#include "tabs/PrinterTab.h"
#include "tabs/adjustmentDialog.h"
#include "tabs/monoDialog.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/WindowFixture.h"
#include "ui/CaptionMark.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SolDialog.h"
#include "ui/SolTabWidget.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QtTest>

#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: the whole window driven from the keyboard alone,
// and what it tells screen readers through Qt's accessibility interface.
class tst_accessibility : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyboardOnlyApply();
    void everyControlIsReachedAndNamed();
    void arrowKeysMoveWithoutPicking();
    void screenReaderActionsPick();
    void unavailableTabCannotBePressed();
    void dialogsAreReachedAndNamed_data();
    void dialogsAreReachedAndNamed();
    void captionMarkIsSpoken_data();
    void captionMarkIsSpoken();

private:
    // A key for whatever has the focus, as a keyboard would send it.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses Tab until `reached` holds for the focus widget (at most `limit`
    // times); false when it never does.
    bool tabUntil(const std::function<bool(QWidget*)>& reached, int limit = 150);
    static QAccessibleInterface* accessible(QObject* object);
    static QString accessibleText(QObject* object, QAccessible::Text text);
    // Controls of `root` the user operates, as far as they can be used now.
    static QList<QWidget*> operableControls(QWidget* root);
    // One of several exclusive choices (a button group's, radio buttons) is
    // reached when the Tab key reached any of them: the arrows do the rest.
    static bool choiceReached(QWidget* control, const QSet<QWidget*>& reached);
    static QString describe(const QList<QWidget*>& widgets);
    // Walks once round `window`'s focus chain and checks that every control
    // in it was reached and has a name.
    void checkReachedAndNamed(QWidget* window, const QString& what);

    int m_mouseEvents = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

bool tst_accessibility::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        ++m_mouseEvents;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void tst_accessibility::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    QVERIFY(setUpEnvironment());
    QAccessible::setActive(true);
}

void tst_accessibility::init()
{
    QVERIFY(freshUserFolder());
    openWindow();
    QVERIFY(showWindowActive());
    m_mouseEvents = 0;
    qApp->installEventFilter(this);
}

void tst_accessibility::cleanup()
{
    qApp->removeEventFilter(this);
    closeWindow();
}

void tst_accessibility::press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

bool tst_accessibility::tabUntil(const std::function<bool(QWidget*)>& reached, int limit)
{
    for (int i = 0; i < limit; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && reached(focus))
            return true;
        press(Qt::Key_Tab);
    }
    QWidget* focus = QApplication::focusWidget();
    return focus && reached(focus);
}

QAccessibleInterface* tst_accessibility::accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString tst_accessibility::accessibleText(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* face = accessible(object);
    return face ? face->text(text) : QString();
}

QList<QWidget*> tst_accessibility::operableControls(QWidget* root)
{
    QList<QWidget*> controls;
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const bool control = qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QAbstractSpinBox*>(widget) ||
                             qobject_cast<QSlider*>(widget) || qobject_cast<QTextEdit*>(widget) ||
                             qobject_cast<QTableWidget*>(widget) || qobject_cast<QTabBar*>(widget);
        if (!control || !widget->isVisible() || !widget->isEnabled() ||
            widget->focusPolicy() == Qt::NoFocus || widget->focusProxy())
            continue;
        // A line edit inside a combo box or spin box is the box itself.
        if (qobject_cast<QLineEdit*>(widget) &&
            (qobject_cast<QComboBox*>(widget->parentWidget()) ||
             qobject_cast<QAbstractSpinBox*>(widget->parentWidget())))
            continue;
        controls.append(widget);
    }
    return controls;
}

QString tst_accessibility::describe(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (QWidget* widget : widgets)
        names << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                     widget->accessibleName() + QLatin1Char(' ') + widget->objectName() +
                     QLatin1Char(' ') + widget->property("text").toString();
    return names.join(QStringLiteral(", "));
}

bool tst_accessibility::choiceReached(QWidget* control, const QSet<QWidget*>& reached)
{
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button || !button->autoExclusive() || !control->parentWidget())
        return false;
    const auto siblings = control->parentWidget()->findChildren<QAbstractButton*>(
        QString(), Qt::FindDirectChildrenOnly);
    for (QAbstractButton* sibling : siblings) {
        if (sibling->autoExclusive() && reached.contains(sibling))
            return true;
    }
    return false;
}

// From start-up to a changed setting applied, without a mouse: Tab to the
// queue list, arrows to the queue, Tab to the strip, arrows to the Basic tab,
// a media type from the keyboard, a colour picked with arrows and Space, Tab
// to Apply and Space.
void tst_accessibility::keyboardOnlyApply()
{
    const QString queue = QStringLiteral("Velora_C6020");
    QTableWidget* table = m_dialog->printerPage()->table();
    QVERIFY(tabUntil([&](QWidget* w) { return w == table; }));
    // Arriving in the list picks nothing.
    QVERIFY(!PrinterOptionSet::currentOptionSet());
    QCOMPARE(table->selectedItems().size(), 0);

    for (int i = 0; i <= table->rowCount(); ++i) {
        press(Qt::Key_Down);
        if (table->currentRow() >= 0 && table->item(table->currentRow(), 0)->text() == queue)
            break;
    }
    QCOMPARE(table->item(table->currentRow(), 0)->text(), queue);
    QVERIFY(table->item(table->currentRow(), 0)->isSelected());
    QVERIFY(PrinterOptionSet::currentOptionSet());

    // The strip: Down moves to the Basic tab.
    QTabBar* strip = m_dialog->tabStrip()->tabBar();
    QVERIFY(tabUntil([&](QWidget* w) { return w == strip; }));
    QCOMPARE(m_dialog->tabStrip()->currentIndex(), 0);
    press(Qt::Key_Down);
    QCOMPARE(m_dialog->tabStrip()->currentIndex(), 1);
    QWidget* basic = m_dialog->tabStrip()->currentWidget();
    QVERIFY(basic->isVisible());

    // Media type: Transparency, which leaves one-sided printing only.
    auto* mediaType = basic->findChild<QComboBox*>(QStringLiteral("cmbBxMediaType"));
    QVERIFY(mediaType);
    QVERIFY(tabUntil([&](QWidget* w) { return w == mediaType; }));
    for (int i = 0; i < mediaType->count() && mediaType->currentText() != "Transparency"; ++i)
        press(Qt::Key_Down);
    QCOMPARE(mediaType->currentText(), QStringLiteral("Transparency"));

    SolButtonGroup* duplex = nullptr;
    SolButtonGroup* color = nullptr;
    for (SolButtonGroup* group : basic->findChildren<SolButtonGroup*>()) {
        if (group->objectName() == QLatin1String("butGroupDuplex"))
            duplex = group;
        else if (group->objectName() == QLatin1String("butGroupColorModelGeneral"))
            color = group;
    }
    QVERIFY(duplex && color);
    QPushButton* longEdge = duplex->button(1);
    QVERIFY(!longEdge->isEnabled());
    // What a screen reader reads for the disabled choice: its name, a
    // disabled state and the reason, in plain words.
    QAccessibleInterface* face = accessible(longEdge);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Long edge"));
    QCOMPARE(face->role(), QAccessible::RadioButton);
    QVERIFY(face->state().disabled);
    QVERIFY(face->state().checkable);
    QVERIFY(!face->state().checked);
    QCOMPARE(face->text(QAccessible::Description),
             QStringLiteral("Not available with Media Type: Transparency"));
    QCOMPARE(QTextDocumentFragment::fromHtml(longEdge->toolTip()).toPlainText(),
             face->text(QAccessible::Description));

    // Colour: Right moves the focus to "Black & white" without picking it,
    // Space picks it.
    QVERIFY(tabUntil([&](QWidget* w) { return w->parentWidget() == color; }));
    QCOMPARE(color->checkedIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), color->button(0));
    press(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), color->button(1));
    QCOMPARE(color->checkedIndex(), 0);
    press(Qt::Key_Space);
    QCOMPARE(color->checkedIndex(), 1);
    QVERIFY(accessible(color->button(1))->state().checked);
    QCOMPARE(PrinterOptionSet::currentOptionSet()->option("ColorModel")->markedChoice()->keyword(),
             QStringLiteral("Gray"));

    // Enter in a field neither applies nor closes: no button is the default.
    for (QAbstractButton* button : m_dialog->buttons()->buttons())
        QVERIFY(!qobject_cast<QPushButton*>(button)->isDefault());

    // Apply, from the keyboard.
    QPushButton* apply = m_dialog->buttons()->button(QDialogButtonBox::Apply);
    QVERIFY(apply->isEnabled());
    QVERIFY(tabUntil([&](QWidget* w) { return w == apply; }));
    press(Qt::Key_Space);
    QVERIFY(m_dialog->lastApplySucceeded());
    QVERIFY(m_watcher->texts().contains(QStringLiteral("Settings applied.")));
    const QString defaults = lpoptions(queue);
    QVERIFY2(defaults.contains(QStringLiteral("MediaType=Transparency")), qPrintable(defaults));
    QVERIFY2(defaults.contains(QStringLiteral("ColorModel=Gray")), qPrintable(defaults));
    QCOMPARE(m_mouseEvents, 0);
}

// With a queue picked, the Tab key reaches every control of every tab the
// queue offers and the window's buttons; each tells screen readers a name.
void tst_accessibility::everyControlIsReachedAndNamed()
{
    QTableWidget* table = m_dialog->printerPage()->table();
    const int row = rowOf(QStringLiteral("Velora_C6020"));
    QVERIFY(row >= 0);
    table->setCurrentCell(row, 0);
    QVERIFY(PrinterOptionSet::currentOptionSet());
    m_watcher->clear();

    QPushButton* logo = nullptr;
    for (QPushButton* button : m_dialog->findChildren<QPushButton*>()) {
        if (button->accessibleName() == QLatin1String("About Solvane Optidesk"))
            logo = button;
    }
    QVERIFY(logo);

    SolTabWidget* strip = m_dialog->tabStrip();
    for (int index = 0; index < strip->count(); ++index) {
        if (!strip->isTabEnabled(index))
            continue;
        strip->setCurrentIndex(index);
        // Widgets made for the queue are shown by the event loop.
        QCoreApplication::processEvents();
        QWidget* page = strip->currentWidget();
        strip->tabBar()->setFocus(Qt::TabFocusReason);

        // Once round the focus chain: from the strip into the tab, then the
        // window's buttons in their visual order (OK, Cancel, Apply as the
        // button box lays them out), then back to the strip.
        QSet<QWidget*> reached;
        QList<QWidget*> order;
        for (int i = 0; i < 400; ++i) {
            press(Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (focus == strip->tabBar())
                break;
            reached.insert(focus);
            order.append(focus);
        }
        QVERIFY(!order.isEmpty());
        QVERIFY2(page->isAncestorOf(order.first()), qPrintable(strip->tabText(index)));
        // The queue list first, then the installed options made for the queue.
        if (page == m_dialog->printerPage()) {
            QCOMPARE(order.first(), static_cast<QWidget*>(table));
            QVERIFY2(order.size() > 1 && table->parentWidget() != order.at(1)->parentWidget() &&
                         page->isAncestorOf(order.at(1)),
                     qPrintable(describe(order)));
        }
        QList<QWidget*> tail;
        for (QWidget* widget : qAsConst(order)) {
            if (!page->isAncestorOf(widget))
                tail.append(widget);
        }
        QList<QWidget*> windowButtons;
        for (QWidget* button :
             {static_cast<QWidget*>(m_dialog->saveAs()),
              static_cast<QWidget*>(m_dialog->profiles()),
              static_cast<QWidget*>(m_dialog->buttons()->button(QDialogButtonBox::Ok)),
              static_cast<QWidget*>(m_dialog->buttons()->button(QDialogButtonBox::Cancel)),
              static_cast<QWidget*>(m_dialog->buttons()->button(QDialogButtonBox::Apply)),
              static_cast<QWidget*>(logo)}) {
            if (button->isEnabled())
                windowButtons.append(button);
        }
        QVERIFY2(tail == windowButtons,
                 qPrintable(strip->tabText(index) + QStringLiteral(": ") + describe(tail)));

        QList<QWidget*> expected = operableControls(page);
        expected += operableControls(m_dialog->buttons());
        expected << m_dialog->saveAs() << m_dialog->profiles();
        for (QWidget* control : qAsConst(expected)) {
            if (!control->isEnabled() || !control->isVisible())
                continue;
            const QString where = strip->tabText(index) + QStringLiteral(": ") +
                                  control->metaObject()->className() + QLatin1Char(' ') +
                                  control->accessibleName() + QLatin1Char(' ') +
                                  control->objectName();
            // A choice of a button group is reached through the group's one
            // Tab stop and the arrow keys.
            const bool ok = reached.contains(control) || choiceReached(control, reached);
            QVERIFY2(ok, qPrintable(where + QStringLiteral(" is never reached by Tab; reached: ") +
                                    describe(reached.values())));
            QVERIFY2(!accessibleText(control, QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(where + QStringLiteral(" has no accessible name")));
            QVERIFY2(accessible(control)->role() != QAccessible::NoRole, qPrintable(where));
        }
    }
    QCOMPARE(m_mouseEvents, 0);
}

// Inside a group the arrows move the focus only, passing over disabled and
// hidden choices; Space picks; Tab enters the group at its chosen button.
void tst_accessibility::arrowKeysMoveWithoutPicking()
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* group = new SolButtonGroup(&window, QStringLiteral("Fold:"));
    group->move(0, 40);
    for (const char* name : {"A", "B", "C", "D"})
        group->addButton(QString::fromLatin1(name), QStringLiteral(":/icons/color"));
    group->setButton(2);
    group->enableButton(1, false);
    QSignalSpy clicks(group, qOverload<int>(&SolButtonGroup::buttonClicked));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    before->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), group->button(2));
    press(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), group->button(0)); // B is disabled
    QCOMPARE(group->checkedIndex(), 2);
    QCOMPARE(clicks.count(), 0);
    press(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), group->button(0)); // no wrap
    press(Qt::Key_Space);
    QCOMPARE(group->checkedIndex(), 0);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 0);

    // The Tab stop follows the choice, and leaves a choice that is disabled.
    before->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), group->button(0));
    group->enableButton(0, false);
    before->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), group->button(2));
    press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), group->button(3));
    press(Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), group->button(2));
}

// What a screen reader does through the accessibility interface: select a
// row of the queue list (which does not make it current), and switch a choice
// on with its toggle action (which is no click). Both pick, as a click does.
void tst_accessibility::screenReaderActionsPick()
{
    QTableWidget* table = m_dialog->printerPage()->table();
    const int row = rowOf(QStringLiteral("Velora_C6020"));
    QVERIFY(row >= 0);
    QAccessibleTableInterface* tableFace = accessible(table)->tableInterface();
    QVERIFY(tableFace);
    QVERIFY(tableFace->selectRow(row));
    QVERIFY(PrinterOptionSet::currentOptionSet());
    QCOMPARE(PrinterOptionSet::currentOptionSet()->printerName(), QStringLiteral("Velora_C6020"));
    QCOMPARE(table->currentRow(), row);

    SolButtonGroup* duplex = nullptr;
    for (SolButtonGroup* group : m_dialog->findChildren<SolButtonGroup*>()) {
        if (group->objectName() == QLatin1String("butGroupDuplex"))
            duplex = group;
    }
    QVERIFY(duplex);
    QSignalSpy clicks(duplex, qOverload<int>(&SolButtonGroup::buttonClicked));
    QAccessibleActionInterface* action = accessible(duplex->button(1))->actionInterface();
    QVERIFY(action);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    action->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_COMPARE(clicks.count(), 1);
    QCOMPARE(duplex->checkedIndex(), 1);
    QCOMPARE(duplex->currentIconPath(1).endsWith(QLatin1String("-selected")), true);
    QVERIFY(duplex->caption()->text().endsWith(QStringLiteral("Long edge")));
    QCOMPARE(PrinterOptionSet::currentOptionSet()->option("Duplex")->markedChoice()->keyword(),
             QStringLiteral("DuplexNoTumble"));
    // Nothing more happens once the choice is shown.
    QTest::qWait(50);
    QCOMPARE(clicks.count(), 1);
}

// Without a queue only the Printer tab is available; a reader's press action
// on another page tab leaves the strip where it was.
void tst_accessibility::unavailableTabCannotBePressed()
{
    SolTabWidget* strip = m_dialog->tabStrip();
    QCOMPARE(strip->currentIndex(), 0);
    QVERIFY(!strip->isTabEnabled(1));
    QAccessibleInterface* bar = accessible(strip->tabBar());
    QVERIFY(bar && bar->childCount() > 1);
    QAccessibleInterface* basic = bar->child(1);
    QVERIFY(basic && basic->actionInterface());
    basic->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(strip->currentIndex(), 0);
    QCOMPARE(strip->currentWidget(), static_cast<QWidget*>(m_dialog->printerPage()));
}

void tst_accessibility::checkReachedAndNamed(QWidget* window, const QString& what)
{
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QList<QWidget*> expected = operableControls(window);
    QVERIFY2(!expected.isEmpty(), qPrintable(what));
    expected.first()->setFocus(Qt::TabFocusReason);
    QWidget* start = QApplication::focusWidget();
    QVERIFY2(start, qPrintable(what));
    QSet<QWidget*> reached{start};
    for (int i = 0; i < 300; ++i) {
        press(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus, qPrintable(what));
        if (focus == start)
            break;
        reached.insert(focus);
    }
    for (QWidget* control : qAsConst(expected)) {
        const QString where = what + QStringLiteral(": ") + control->metaObject()->className() +
                              QLatin1Char(' ') + control->accessibleName() + QLatin1Char(' ') +
                              control->objectName();
        const bool ok = reached.contains(control) || choiceReached(control, reached);
        QVERIFY2(ok, qPrintable(where + QStringLiteral(" is never reached by Tab; reached: ") +
                                describe(reached.values())));
        QVERIFY2(!accessibleText(control, QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(where + QStringLiteral(" has no accessible name")));
    }
    window->hide();
}

void tst_accessibility::dialogsAreReachedAndNamed_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char* name :
         {"profile list", "profile save", "profile edit", "colour adjustment", "mono adjustment",
          "account ID list", "account ID", "about", "telemetry"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_accessibility::dialogsAreReachedAndNamed()
{
    QFETCH(QString, dialog);
    QTableWidget* table = m_dialog->printerPage()->table();
    const int row = rowOf(QStringLiteral("Velora_C6020"));
    QVERIFY(row >= 0);
    table->setCurrentCell(row, 0);
    QVERIFY(PrinterOptionSet::currentOptionSet());
    m_watcher->clear();

    QWidget* window = nullptr;
    QScopedPointer<QWidget> owned;
    QScopedPointer<JobTab> jobTab;
    if (dialog == QLatin1String("profile list")) {
        m_dialog->profileList()->fillProfileTable();
        window = m_dialog->profileList();
    } else if (dialog == QLatin1String("profile save")) {
        window = m_dialog->profileSaver();
    } else if (dialog == QLatin1String("profile edit")) {
        owned.reset(new ProfileEditDialog(m_dialog));
    } else if (dialog == QLatin1String("colour adjustment")) {
        owned.reset(new adjustmentDialog(m_dialog));
    } else if (dialog == QLatin1String("mono adjustment")) {
        owned.reset(new monoDialog(m_dialog));
    } else if (dialog == QLatin1String("about")) {
        owned.reset(new AboutDialog(m_dialog));
    } else if (dialog == QLatin1String("telemetry")) {
        owned.reset(new TelemetryDialog(m_dialog));
    } else {
        jobTab.reset(new JobTab(m_dialog));
        window = dialog == QLatin1String("account ID") ? jobTab->accountIdDialog()
                                                       : jobTab->accountIdListDialog();
    }
    if (owned)
        window = owned.data();
    QVERIFY(window);
    checkReachedAndNamed(window, dialog);
    QCOMPARE(m_mouseEvents, 0);
}

void tst_accessibility::captionMarkIsSpoken_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("ownName");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("unnamed caption") << "Pages:"
                                     << ""
                                     << ""
                                     << "Pages: (error)"
                                     << "Error";
    QTest::newRow("named caption keeps its name") << "Pages:"
                                                  << "lblPages"
                                                  << ""
                                                  << "lblPages"
                                                  << "Error";
    QTest::newRow("reason") << "E-mail:"
                            << ""
                            << "An address cannot hold <\"> characters."
                            << "E-mail: (error)"
                            << "Error: An address cannot hold <\"> characters.";
    QTest::newRow("rich reason") << "Pages:"
                                 << "lblPages"
                                 << Qt::convertFromPlainText(
                                        QStringLiteral("Not available with Fold: Z-fold"))
                                 << "lblPages"
                                 << "Error: Not available with Fold: Z-fold";
    QTest::newRow("caption that looks like markup") << "<b>x</b> & y:"
                                                    << ""
                                                    << ""
                                                    << "<b>x</b> & y: (error)"
                                                    << "Error";
}

void tst_accessibility::captionMarkIsSpoken()
{
    QFETCH(QString, caption);
    QFETCH(QString, ownName);
    QFETCH(QString, reason);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setText(caption);
    label.setAccessibleName(ownName);
    CaptionMark::mark(&label);
    if (!reason.isEmpty())
        CaptionMark::setReason(&label, reason);
    QCOMPARE(accessibleText(&label, QAccessible::Name), name);
    QCOMPARE(accessibleText(&label, QAccessible::Description), description);

    // Marking again changes nothing; clearing gives the caption back.
    CaptionMark::mark(&label);
    QCOMPARE(accessibleText(&label, QAccessible::Name), name);
    CaptionMark::clear(&label);
    QCOMPARE(label.accessibleName(), ownName);
    QCOMPARE(label.accessibleDescription(), QString());
    QCOMPARE(accessibleText(&label, QAccessible::Name), ownName.isEmpty() ? caption : ownName);
}

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
