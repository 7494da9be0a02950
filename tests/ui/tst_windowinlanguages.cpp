#include "app/Startup.h"
#include "model/ChoiceMeaning.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/PrinterTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowFixture.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolDialog.h"
#include "ui/SolTabWidget.h"
#include "ui/Tab.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <clocale>
#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: the whole window in one language, on our largest
// fixture and on a PPD worded by another author, as a keyboard user and a
// screen reader meet it: Enter after a full Tab round changes nothing, every
// control has a name a person can understand, the focused control is always
// in sight, and no text is wider than its widget.
//
// The language comes from SOL_TEST_LANGUAGE (en, fr, de, it, pt, es); the
// suite runs this program once per language (tests/languages.cmake), since
// libcups picks the PPD's language once per thread. The window's catalogue
// and the PPD's texts are those of the language, as the panel shows them.
class tst_windowinlanguages : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void enterAfterTabRoundChangesNothing_data();
    void enterAfterTabRoundChangesNothing();
    void everyControlHasAHumanName_data();
    void everyControlHasAHumanName();
    void focusedControlIsInSight_data();
    void focusedControlIsInSight();
    void textsFit_data();
    void textsFit();
    void offAndOnItemsInTheWindowsWords_data();
    void offAndOnItemsInTheWindowsWords();

private:
    void queues();
    void select(const QString& queue);
    QList<int> availableTabs() const;
    void showTab(int index);
    // From the strip once round the window's focus chain back to the strip;
    // `atEachStop` runs with the focus widget after every Tab.
    QList<QWidget*> tabRound(const std::function<void(QWidget*)>& atEachStop = {});
    QString tabTitle(int index) const;
    // Reports the problems of one tab.
    void reportTab(int index, const QStringList& problems);

    static QList<QWidget*> controls(QWidget* root);
    bool isIdentifier(const QString& name) const;
    static QString describe(const QWidget* widget);
    static QString spokenName(QObject* object);
    static QStringList textFitProblems(QWidget* root);

    QString m_language;
    QTranslator m_translator;
    QSet<QString> m_objectNames;
};

namespace {
const QString wordedQueue = QStringLiteral("Languages_Worded");

// The look-up keys the code finds widgets by (and the design's widget
// tables name them by): a prefix and then an upper-case letter or a digit.
const QRegularExpression identifierPattern(
    QStringLiteral("^(lbl|cmbBx|chkBx|chkBut|rdBut|but|lnEdit|tbl|slider)[A-Z0-9]"));

QString withoutMnemonics(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

int textWidth(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = qMax(width, metrics.horizontalAdvance(line));
    return width;
}
} // namespace

void tst_windowinlanguages::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    m_language = qEnvironmentVariable("SOL_TEST_LANGUAGE", QStringLiteral("en"));
    const QHash<QString, QByteArray> locales = {{QStringLiteral("fr"), "fr_FR.UTF-8"},
                                                {QStringLiteral("de"), "de_DE.UTF-8"},
                                                {QStringLiteral("it"), "it_IT.UTF-8"},
                                                {QStringLiteral("pt"), "pt_PT.UTF-8"},
                                                {QStringLiteral("es"), "es_ES.UTF-8"}};
    QVERIFY2(m_language == QLatin1String("en") || locales.contains(m_language),
             qPrintable(m_language));
    if (m_language != QLatin1String("en")) {
        // libcups takes the language from the environment while the
        // messages locale is "C"; it settles on it at its first use.
        setlocale(LC_MESSAGES, "C");
        qputenv("LC_ALL", locales.value(m_language));
    }
    QVERIFY(m_translator.load(Startup::catalogueFor(m_language)));
    QCoreApplication::installTranslator(&m_translator);

    QVERIFY(setUpEnvironment());
    QVERIFY(SchedulerEnvironment::addQueue(
        wordedQueue, TestPaths::testData(QStringLiteral("ppd/variants/worded-otherwise.ppd"))));
    QAccessible::setActive(true);
}

void tst_windowinlanguages::cleanupTestCase()
{
    if (geteuid() == 0)
        return;
    SchedulerEnvironment::removeQueue(wordedQueue);
}

void tst_windowinlanguages::init()
{
    QVERIFY(freshUserFolder());
    openWindow();
    QVERIFY(showWindowActive());
}

void tst_windowinlanguages::cleanup()
{
    closeWindow();
}

void tst_windowinlanguages::queues()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("largest fixture") << QStringLiteral("Velora_C6020");
    QTest::newRow("worded otherwise") << wordedQueue;
}

void tst_windowinlanguages::select(const QString& queue)
{
    WindowFixture::select(queue);
    if (QTest::currentTestFailed())
        return;
    QCoreApplication::processEvents();
    m_watcher->clear();
    m_objectNames.clear();
    for (QObject* object : m_dialog->findChildren<QObject*>()) {
        if (!object->objectName().isEmpty())
            m_objectNames.insert(object->objectName());
    }
}

QList<int> tst_windowinlanguages::availableTabs() const
{
    QList<int> indexes;
    for (int index = 0; index < m_dialog->tabStrip()->count(); ++index) {
        if (m_dialog->tabStrip()->isTabEnabled(index))
            indexes.append(index);
    }
    return indexes;
}

void tst_windowinlanguages::showTab(int index)
{
    m_dialog->tabStrip()->setCurrentIndex(index);
    // Widgets made for the queue are shown and laid out by the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QString tst_windowinlanguages::tabTitle(int index) const
{
    return QString::fromLatin1(m_dialog->tabStrip()->widget(index)->metaObject()->className());
}

QList<QWidget*> tst_windowinlanguages::tabRound(const std::function<void(QWidget*)>& atEachStop)
{
    QTabBar* strip = m_dialog->tabStrip()->tabBar();
    strip->setFocus(Qt::TabFocusReason);
    QList<QWidget*> stops;
    for (int i = 0; i < 400; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            focus = m_dialog;
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (!focus || focus == strip)
            break;
        stops.append(focus);
        if (atEachStop)
            atEachStop(focus);
    }
    return stops;
}

void tst_windowinlanguages::reportTab(int index, const QStringList& problems)
{
    const QString where = tabTitle(index) + QStringLiteral(": ");
    QVERIFY2(problems.isEmpty(), qPrintable(where + problems.join(QStringLiteral("\n    "))));
}

QString tst_windowinlanguages::describe(const QWidget* widget)
{
    return QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" '") +
           widget->objectName() + QStringLiteral("' \"") + widget->property("text").toString() +
           QLatin1Char('"');
}

QString tst_windowinlanguages::spokenName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

bool tst_windowinlanguages::isIdentifier(const QString& name) const
{
    return m_objectNames.contains(name) || identifierPattern.match(name).hasMatch();
}

QList<QWidget*> tst_windowinlanguages::controls(QWidget* root)
{
    QList<QWidget*> found;
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const bool control =
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
            qobject_cast<QSlider*>(widget) || qobject_cast<QTextEdit*>(widget) ||
            (qobject_cast<QAbstractItemView*>(widget) && !qobject_cast<QHeaderView*>(widget)) ||
            qobject_cast<QTabBar*>(widget);
        if (!control || !widget->isVisible() || widget->window() != root->window())
            continue;
        // A line edit inside a combo box or spin box is the box itself.
        if (qobject_cast<QLineEdit*>(widget) &&
            (qobject_cast<QComboBox*>(widget->parentWidget()) ||
             qobject_cast<QAbstractSpinBox*>(widget->parentWidget())))
            continue;
        found.append(widget);
    }
    return found;
}

// ---------------------------------------------------------------------------
// Enter

void tst_windowinlanguages::enterAfterTabRoundChangesNothing_data()
{
    queues();
}

// Once round every tab's focus chain, through the logo, Save As and Profiles,
// with Enter pressed at every stop: no button of the window becomes the
// default, nothing is applied, the window stays open.
void tst_windowinlanguages::enterAfterTabRoundChangesNothing()
{
    QFETCH(QString, queue);
    select(queue);
    const QString before = lpoptions(queue);
    const QString settings = UserSettings::userDirectory() + queue + QStringLiteral(".cfg");
    const QDateTime written = QFileInfo(settings).lastModified();
    QSignalSpy finished(m_dialog, &QDialog::finished);

    for (int index : availableTabs()) {
        showTab(index);
        QStringList problems;
        int stops = 0;
        tabRound([&](QWidget* focus) {
            ++stops;
            QTest::keyClick(focus, Qt::Key_Return);
            if (!m_dialog->isVisible() || !finished.isEmpty())
                problems << QStringLiteral("Enter on ") + describe(focus) +
                                QStringLiteral(" closed the window");
            if (!m_watcher->texts().isEmpty())
                problems << QStringLiteral("Enter on ") + describe(focus) +
                                QStringLiteral(" showed ") +
                                m_watcher->texts().join(QStringLiteral(" / "));
            m_watcher->clear();
            if (!m_dialog->isVisible()) {
                m_dialog->show();
                m_dialog->activateWindow();
            }
            finished.clear();
        });
        QVERIFY2(stops > 1, qPrintable(tabTitle(index)));
        // After the round (the logo, Save As and Profiles had the focus):
        // still no default button anywhere in the window.
        for (QPushButton* button : m_dialog->findChildren<QPushButton*>()) {
            if (button->window() != m_dialog)
                continue;
            if (button->isDefault() || button->autoDefault())
                problems << describe(button) + QStringLiteral(" is ") +
                                (button->isDefault() ? QStringLiteral("the default button")
                                                     : QStringLiteral("auto-default"));
        }
        reportTab(index, problems);
    }
    QCOMPARE(lpoptions(queue), before);
    QCOMPARE(QFileInfo(settings).lastModified(), written);
}

// ---------------------------------------------------------------------------
// Names

void tst_windowinlanguages::everyControlHasAHumanName_data()
{
    queues();
}

// What a screen reader says for every control of every tab and the window's
// buttons: a name that is no look-up key, and a role; a box or field is
// labelled by its visible caption; captions and rows of choices are named by
// their words too.
void tst_windowinlanguages::everyControlHasAHumanName()
{
    QFETCH(QString, queue);
    select(queue);
    QWidget* windowButtons = m_dialog->buttons();

    for (int index : availableTabs()) {
        showTab(index);
        QWidget* page = m_dialog->tabStrip()->widget(index);
        QStringList problems;
        QList<QWidget*> all = controls(page);
        all += controls(windowButtons);
        all << m_dialog->saveAs() << m_dialog->profiles();
        for (QWidget* stop : tabRound()) {
            if (!all.contains(stop) && !stop->focusProxy())
                all.append(stop);
        }
        for (QWidget* control : qAsConst(all)) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            if (!face) {
                problems << describe(control) + QStringLiteral(" is not accessible");
                continue;
            }
            const QString name = face->text(QAccessible::Name).trimmed();
            if (name.isEmpty())
                problems << describe(control) + QStringLiteral(" has no name");
            else if (isIdentifier(name))
                problems << describe(control) + QStringLiteral(" is called \"") + name +
                                QStringLiteral("\"");
            if (face->role() == QAccessible::NoRole)
                problems << describe(control) + QStringLiteral(" has no role");
            // Boxes and fields are spoken with the caption the user sees.
            if (qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control) ||
                qobject_cast<QAbstractSpinBox*>(control)) {
                const auto labels = face->relations(QAccessible::Label);
                QString caption;
                for (const auto& relation : labels) {
                    if (relation.first)
                        caption = relation.first->text(QAccessible::Name).trimmed();
                }
                if (caption.isEmpty())
                    problems << describe(control) + QStringLiteral(" has no caption linked");
                else if (isIdentifier(caption))
                    problems << describe(control) + QStringLiteral(" is labelled \"") + caption +
                                    QStringLiteral("\"");
            }
        }
        // Captions and rows of choices, as a reader reviews the page.
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (!widget->isVisible() ||
                !(qobject_cast<QLabel*>(widget) || qobject_cast<SolButtonGroup*>(widget)))
                continue;
            const QString name = spokenName(widget).trimmed();
            if (!name.isEmpty() && isIdentifier(name))
                problems << describe(widget) + QStringLiteral(" is called \"") + name +
                                QStringLiteral("\"");
            if (qobject_cast<SolButtonGroup*>(widget) && name.isEmpty())
                problems << describe(widget) + QStringLiteral(" has no name");
        }
        reportTab(index, problems);
    }
}

// ---------------------------------------------------------------------------
// Focus in sight

void tst_windowinlanguages::focusedControlIsInSight_data()
{
    queues();
}

// Two Tab rounds through every tab: wherever the focus lands, each scroll
// area around it shows it. The second round enters the Printer tab's
// installed options from the queue list while the first left them scrolled
// to their end.
void tst_windowinlanguages::focusedControlIsInSight()
{
    QFETCH(QString, queue);
    select(queue);
    bool scrolled = false;
    for (int index : availableTabs()) {
        showTab(index);
        QStringList problems;
        const auto check = [&](QWidget* focus) {
            for (QWidget* parent = focus->parentWidget(); parent && !parent->isWindow();
                 parent = parent->parentWidget()) {
                auto* area = qobject_cast<QScrollArea*>(parent);
                if (!area || !area->widget() || !area->widget()->isAncestorOf(focus))
                    continue;
                if (area->verticalScrollBar()->value() > 0)
                    scrolled = true;
                const QRect shown = area->viewport()->rect();
                const QRect at(focus->mapTo(area->viewport(), QPoint(0, 0)), focus->size());
                const QRect seen = shown.intersected(at);
                if (seen.height() < qMin(at.height(), shown.height()) ||
                    seen.width() < qMin(at.width(), shown.width()))
                    problems << describe(focus) + QStringLiteral(" at ") + QString::number(at.y()) +
                                    QStringLiteral(" is out of sight (") +
                                    QString::number(shown.height()) + QStringLiteral(" shown)");
            }
        };
        tabRound(check);
        tabRound(check);
        reportTab(index, problems);
    }
    // The largest fixture has more installed options than fit: the check
    // above met a scrolled area.
    if (queue == QLatin1String("Velora_C6020"))
        QVERIFY(scrolled);
}

// ---------------------------------------------------------------------------
// Texts that fit

void tst_windowinlanguages::textsFit_data()
{
    queues();
}

QStringList tst_windowinlanguages::textFitProblems(QWidget* root)
{
    QStringList problems;
    const auto tooWide = [&](const QWidget* widget, const QString& text, int need, int room) {
        // Half a pixel of rounding either way.
        if (need > room + 1)
            problems << describe(widget) + QStringLiteral(": \"") + text +
                            QStringLiteral("\" needs ") + QString::number(need) +
                            QStringLiteral(" px, has ") + QString::number(room);
    };
    const auto blanks = [&](const QWidget* widget, const QString& text) {
        if (text.contains(QStringLiteral("  ")))
            problems << describe(widget) + QStringLiteral(": double blank in \"") + text +
                            QLatin1Char('"');
    };

    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : qAsConst(widgets)) {
        if (!widget->isVisible() || widget->window() != root->window())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QString text = label->text();
            if (text.isEmpty() || label->wordWrap())
                continue;
            int need = 0;
            QString plain = text;
            if (label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setDocumentMargin(0);
                document.setHtml(text);
                need = qCeil(document.idealWidth());
                plain = document.toPlainText();
            } else {
                need = textWidth(label->fontMetrics(), text);
            }
            tooWide(label, plain, need, label->contentsRect().width() - 2 * label->margin());
            blanks(label, plain.trimmed());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const QString text = withoutMnemonics(button->text());
            if (text.isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<QCheckBox*>(button))
                contents = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<QRadioButton*>(button))
                contents = QStyle::SE_RadioButtonContents;
            const QRect room = button->style()->subElementRect(contents, &option, button);
            int need = textWidth(button->fontMetrics(), text);
            if (!button->icon().isNull())
                need += button->iconSize().width() + 4;
            tooWide(button, text, need, room.width());
            blanks(button, text.trimmed());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            option.currentText = combo->currentText();
            const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, combo);
            // Every item as the box shows it once picked.
            for (int i = 0; i < combo->count(); ++i) {
                int need = textWidth(combo->fontMetrics(), combo->itemText(i));
                if (!combo->itemIcon(i).isNull())
                    need += combo->iconSize().width() + 4;
                tooWide(combo, combo->itemText(i), need, room.width());
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            if (qobject_cast<QHeaderView*>(view) || !view->model())
                continue;
            if (view->model()->rowCount() == 0 && view->horizontalScrollBar()->isVisible())
                problems << describe(view) +
                                QStringLiteral(": empty, with a horizontal scroll bar");
            auto* table = qobject_cast<QTableView*>(view);
            QHeaderView* header = table ? table->horizontalHeader() : nullptr;
            if (!header || !header->isVisible())
                continue;
            const int margin =
                header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section))
                    continue;
                const QString text = view->model()->headerData(section, Qt::Horizontal).toString();
                QFont font = header->font();
                const QVariant own =
                    view->model()->headerData(section, Qt::Horizontal, Qt::FontRole);
                if (own.isValid())
                    font = own.value<QFont>();
                const int need = QFontMetrics(font).horizontalAdvance(text) + 2 * margin;
                // The last section may reach past a narrow view only when the
                // view has room to scroll; otherwise its size is what shows.
                int room = header->sectionSize(section);
                if (section == header->count() - 1)
                    room = qMin(room, header->width() - header->sectionPosition(section));
                tooWide(header, text, need, room);
            }
        }
    }
    return problems;
}

// Every label, button, combo box item and table header of every tab and of
// the window's buttons fits its widget, and no text holds a double blank.
void tst_windowinlanguages::textsFit()
{
    QFETCH(QString, queue);
    select(queue);
    QStringList windowProblems;
    for (QWidget* window :
         {static_cast<QWidget*>(m_dialog->buttons()), static_cast<QWidget*>(m_dialog->saveAs()),
          static_cast<QWidget*>(m_dialog->profiles())})
        windowProblems += textFitProblems(window);
    QVERIFY2(windowProblems.isEmpty(), qPrintable(windowProblems.join(QStringLiteral("\n    "))));
    // SOL_SCREENSHOTS names a folder for a picture of every tab, to look at.
    const QString pictures = qEnvironmentVariable("SOL_SCREENSHOTS");
    QStringList problems;
    for (int index : availableTabs()) {
        showTab(index);
        if (!pictures.isEmpty()) {
            m_dialog->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                      .arg(pictures, m_language, queue, tabTitle(index)));
            // The keyboard focus on the tab's first row of pictures, to see
            // its frame.
            const auto groups =
                m_dialog->tabStrip()->widget(index)->findChildren<SolButtonGroup*>();
            for (SolButtonGroup* group : groups) {
                if (!group->isVisible() || !group->focusProxy())
                    continue;
                group->focusProxy()->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                m_dialog->grab().save(QStringLiteral("%1/%2-%3-%4-focus.png")
                                          .arg(pictures, m_language, queue, tabTitle(index)));
                break;
            }
        }
        // Every tab is looked at before the verdict, so one run names them all.
        for (const QString& problem : textFitProblems(m_dialog->tabStrip()->widget(index)))
            problems << tabTitle(index) + QStringLiteral(": ") + problem;
    }
    // The Job tab's account ID list, as its button opens it.
    auto* accountIds = m_dialog->findChild<QDialog*>(QStringLiteral("accountIdListDialog"));
    QVERIFY(accountIds);
    accountIds->show();
    QCoreApplication::processEvents();
    if (!pictures.isEmpty())
        accountIds->grab().save(
            QStringLiteral("%1/%2-%3-AccountIdList.png").arg(pictures, m_language, queue));
    for (const QString& problem : textFitProblems(accountIds))
        problems << QStringLiteral("account ID list: ") + problem;
    accountIds->hide();
    // The whole list, however long (a failure message is cut short).
    for (const QString& problem : qAsConst(problems))
        qInfo().noquote() << problem;
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n    "))));
}

// ---------------------------------------------------------------------------
// Off and on items

void tst_windowinlanguages::offAndOnItemsInTheWindowsWords_data()
{
    queues();
}

// An item that stands for an option's off or on choice reads the window's
// word for off or on, whatever the PPD calls it ("Off", "No Note", nothing
// translated); the printer's hardware on the Printer tab keeps its words.
void tst_windowinlanguages::offAndOnItemsInTheWindowsWords()
{
    QFETCH(QString, queue);
    select(queue);
    const QHash<QString, QPair<QString, QString>> words = {
        {QStringLiteral("en"), {QStringLiteral("Off"), QStringLiteral("On")}},
        {QStringLiteral("fr"), {QStringLiteral("Désactivé"), QStringLiteral("Activé")}},
        {QStringLiteral("de"), {QStringLiteral("Aus"), QStringLiteral("Ein")}},
        {QStringLiteral("it"), {QStringLiteral("Disattivato"), QStringLiteral("Attivato")}},
        {QStringLiteral("pt"), {QStringLiteral("Desativado"), QStringLiteral("Ativado")}},
        {QStringLiteral("es"), {QStringLiteral("Desactivado"), QStringLiteral("Activado")}}};
    const QPair<QString, QString> word = words.value(m_language);
    QStringList problems;
    int seen = 0;
    for (int index = 0; index < m_dialog->tabStrip()->count(); ++index) {
        auto* tab = qobject_cast<Tab*>(m_dialog->tabStrip()->widget(index));
        if (!tab || tab == m_dialog->printerPage())
            continue;
        for (kOption* option : PrinterOptionSet::currentOptionSet()->allOptions()) {
            auto* box = qobject_cast<QComboBox*>(tab->optionWidget(option->keyword()));
            if (!box)
                continue;
            for (int item = 0; item < box->count(); ++item) {
                const OptionChoice* choice =
                    option->choiceByKeyword(ComboBoxEx::keywordAt(box, item));
                QString expected;
                if (choice && ChoiceMeaning::isOff(choice))
                    expected = word.first;
                else if (choice && ChoiceMeaning::onChoice(option) == choice)
                    expected = word.second;
                if (expected.isEmpty())
                    continue;
                ++seen;
                if (box->itemText(item) != expected)
                    problems << tabTitle(index) + QLatin1Char(' ') + box->objectName() +
                                    QStringLiteral(": \"") + box->itemText(item) +
                                    QStringLiteral("\" for ") + choice->keyword() +
                                    QStringLiteral(", not \"") + expected + QLatin1Char('"');
            }
        }
    }
    // Our fixture has off items in several boxes (trapping, CIE...).
    if (queue == QLatin1String("Velora_C6020"))
        QVERIFY(seen > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n    "))));
}

QTEST_MAIN(tst_windowinlanguages)
#include "tst_windowinlanguages.moc"
