/*
 * A page of printer options whose widgets are bound to option keywords through optionWidgets. Each
 * widget gets a cached OptionBinding that loads, enables and reads it. Building can wait until
 * ensureBuilt(). refresh() reloads everything with signals blocked. A user change marks the chosen
 * OptionChoice in the current PrinterOptionSet and asks for a constraint pass; a switch's change
 * is gathered into one batch. Why-disabled reasons and error marks keep the widget's own tool tip
 * and caption in dynamic properties so they can be restored. collectValues() gathers
 * keyword-to-value pairs for the settings to apply.
 */
#include "ui/Tab.h"

#include "model/ConstraintReason.h"

#include "model/ChoiceMeaning.h"
#include "model/ConstraintReason.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "ui/ButtonGroupBinding.h"
#include "ui/CaptionMark.h"
#include "ui/CheckBoxBinding.h"
#include "ui/CheckButtonBinding.h"
#include "ui/ComboBoxBinding.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconCache.h"
#include "ui/LineBreakFilter.h"
#include "ui/OptionBinding.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SpokenName.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {
// Applied by setErrorMark() to a marked label, so its reason shows white on blue.
const QString toolTipStyle = QStringLiteral(
    "QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");

// While a why-disabled tool tip is shown, the widget's own tool tip waits here.
const char* const reasonToolTipProperty = "solReasonToolTip";
// The widget's own tool tip, saved while a reason tool tip replaces it and dropped once the reason
// goes.
const char* const ownToolTipProperty = "solOwnToolTip";
// The tool tip last turned into an accessible description, so an unchanged reason is not converted
// again.
const char* const describedToolTipProperty = "solDescribedToolTip";
// The text a caption had before an option's text replaced it, saved the first time
// updateOptionLabels() sees it.
const char* const ownCaptionProperty = "solOwnCaption";

// Check box texts treat "&" as a shortcut marker; option texts are literal.
QString literalButtonText(const QString& text)
{
    // For example "Black & White" becomes "Black && White", which a check box shows as "Black &
    // White" with no shortcut.
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return escaped;
}

} // namespace

Tab::Tab(QWidget* parent) : QWidget(parent)
{
    // These rules match the tab's descendants by class name, giving every option control the same
    // gap below it.
    setStyleSheet(QStringLiteral("ComboBoxEx{ margin-bottom: 8px }"
                                 "SolButtonGroup{ margin-bottom: 8px }"
                                 "QCheckBox{ margin-bottom: 8px }"
                                 "SolCheckBoxButton{ margin-bottom: 8px }"));
    setContentsMargins(10, 10, 10, 10);
}

Tab::~Tab() = default;

void Tab::buildWhen(Building building)
{
    // The flag is set in both modes; with a deferred build, the first ensureBuilt() does the work
    // and any later call returns at once.
    buildPending = true;
    if (building == BuildNow)
        ensureBuilt();
}

void Tab::ensureBuilt()
{
    if (!buildPending)
        return;
    // Cleared before build() runs, so an ensureBuilt() reached from inside the build returns
    // instead of building twice.
    buildPending = false;
    // Widgets made inside a page on screen would stay hidden: the page is
    // shown again with them, as when they are made before it is shown.
    const bool onScreen = isVisible();
    if (onScreen)
        hide();
    build();
    if (onScreen)
        show();
    // In a window on the screen, a widget's accessible interface may be
    // made while the widget is still being constructed, as that of a plain
    // widget, and kept: screen readers would hear no role and no name.
    // Those are dropped; the next question makes one of the widget's kind.
    if (window()->isVisible()) {
        // Recursive, so the widgets of nested containers are covered as well.
        const QList<QWidget*> made = findChildren<QWidget*>();
        for (QWidget* widget : made) {
            // Deleting by unique id removes the cached interface, so the next query builds a new
            // one from the widget's actual class.
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
        }
    }
}

void Tab::build()
{
    // The widgets must exist before connectOptionWidgets() can make bindings and connections for
    // them.
    createWidgets();
    connectOptionWidgets();
}

// ---------------------------------------------------------------------------
// Names, icons and hooks

QString Tab::tabName()
{
    // The name is expected to be set before use; an empty name brings up a modal warning and an
    // "ERROR" placeholder.
    if (!name.isEmpty())
        return name;
    QMessageBox box(QMessageBox::Warning, QString(), tr("ERROR: tabName not init'd!"),
                    QMessageBox::Ok, this);
    box.exec();
    return tr("ERROR");
}

QIcon Tab::tabIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-basic"));
}

QIcon Tab::tabConstraintIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-basic-constraint"));
}

// These hooks do nothing here; refresh() calls prepareRefresh() after the custom constraints are
// cleared and before the marks are cleared.
void Tab::prepareRefresh() {}
void Tab::updateCustomConstraints() {}
void Tab::retranslateUi() {}
void Tab::resetUnavailable() {}
void Tab::forcedChange(QWidget* widget)
{
    Q_UNUSED(widget);
}

bool Tab::hasConstraint()
{
    // Set by markCustomConstraints() whenever at least one custom constraint is marked.
    return constraintShown;
}

QMultiHash<QString, QString> Tab::extraSettings()
{
    return {};
}

// ---------------------------------------------------------------------------
// Lookups

kOption* Tab::currentOption(const QString& keyword)
{
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    // With no current option set, every lookup yields null and callers skip the option.
    return set ? set->option(keyword) : nullptr;
}

QString Tab::keywordOfWidget(QWidget* widget) const
{
    if (!widget)
        return QString();
    // Linear search over the map's values; a widget not in optionWidgets gives an empty keyword.
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        if (it.value() == widget)
            return it.key();
    }
    return QString();
}

QString Tab::choiceKeywordForText(kOption* option, const QString& text)
{
    if (!option)
        return QString();
    OptionChoice* choice = option->choiceByText(text);
    return choice ? choice->keyword() : QString();
}

OptionChoice* Tab::choiceOfItem(const QComboBox* box, int index, kOption* option)
{
    if (!box || !option || index < 0 || index >= box->count())
        return nullptr;
    // Items added with a keyword are matched by keyword, so a translated or changed text does not
    // break the match.
    if (ComboBoxEx::hasKeyword(box, index))
        return option->choiceByKeyword(ComboBoxEx::keywordAt(box, index));
    // An item a tab added by its text alone.
    return option->choiceByText(box->itemText(index));
}

int Tab::itemOfChoice(const QComboBox* box, const OptionChoice* choice)
{
    if (!box || !choice)
        return -1;
    // A keyword match wins; only items without a keyword are then compared by text, so an item
    // carrying some other keyword never matches by text.
    const int index = ComboBoxEx::findKeyword(box, choice->keyword());
    if (index >= 0)
        return index;
    for (int i = 0; i < box->count(); ++i) {
        if (!ComboBoxEx::hasKeyword(box, i) && box->itemText(i) == choice->text())
            return i;
    }
    return -1;
}

bool Tab::selectComboKeyword(QComboBox* box, const QString& keyword)
{
    if (!box)
        return false;
    const int index = ComboBoxEx::findKeyword(box, keyword);
    // When no item has the keyword, the current index stays as it was.
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

OptionChoice* Tab::choiceOfButton(const SolButtonGroup* group, int index, kOption* option)
{
    if (!group || !option || index < 0 || index >= group->count())
        return nullptr;
    const QString keyword = group->choiceKeyword(index);
    if (!keyword.isEmpty())
        return option->choiceByKeyword(keyword);
    // A button with no keyword is matched by its accessible name against the choice texts.
    return option->choiceByText(group->button(index)->accessibleName());
}

OptionChoice* Tab::offChoiceOf(SolCheckBoxButton* button, QWidget* dependent, kOption* option)
{
    // Null unless the button declares an off choice for this dependent.
    if (!button || !option || !button->hasOffChoice(dependent))
        return nullptr;
    return ChoiceMeaning::offChoice(option);
}

QString Tab::widgetValue(QWidget* widget, kOption* option)
{
    if (!option || !widget)
        return QString();
    // Uses a binding made for this call, not the one cached by binding().
    return OptionBinding::forWidget(widget)->value(option);
}

OptionBinding* Tab::binding(QWidget* widget)
{
    if (!widget)
        return nullptr;
    // The cache is keyed by widget address; comparing widget() catches an entry left by a
    // destroyed widget whose address was reused.
    auto it = bindings.find(widget);
    // A widget made after connectOptionWidgets() (or a new one where a
    // destroyed one was) gets its binding now.
    if (it == bindings.end() || it->second->widget() != widget)
        it = bindings.insert_or_assign(widget, OptionBinding::forWidget(widget)).first;
    return it->second.get();
}

QString Tab::storedValue(const QString& keyword) const
{
    return UserSettings::storedValue(keyword);
}

QStringList Tab::storedValues(const QString& keyword) const
{
    return UserSettings::storedValues(keyword);
}

// ---------------------------------------------------------------------------
// Connections and signal blocking

void Tab::requestPassOn(QObject* sender, const char* signal, Qt::ConnectionType type)
{
    // The main dialog runs the pass; a tab shown elsewhere (a preview, a
    // test) simply has no one listening.
    connect(sender, signal, this, SLOT(forwardPassRequest()), type);
}

void Tab::forwardPassRequest()
{
    // sender() is the widget whose signal fired, passed on as the source of the pass.
    requestPass(sender());
}

void Tab::requestPass(QObject* source)
{
    // Inside a batch, requests are only noted; closePassBatch() emits one for all of them.
    if (passBatchDepth > 0) {
        passBatchRequested = true;
        return;
    }
    emit constraintPassRequested(source);
}

void Tab::openPassBatchOfSender()
{
    // Only the outermost open records the source and resets the flag. For example, open, open, a
    // change, close leaves the depth at 1 and emits nothing; the last close emits once.
    if (passBatchDepth++ == 0) {
        passBatchSource = sender();
        passBatchRequested = false;
    }
}

void Tab::closePassBatch()
{
    // A close with no open batch is ignored, and nested closes only count down.
    if (passBatchDepth == 0 || --passBatchDepth > 0)
        return;
    if (!passBatchRequested)
        return;
    passBatchRequested = false;
    // The source is the sender recorded when the outermost batch opened.
    emit constraintPassRequested(passBatchSource.data());
}

void Tab::connectOptionWidgets()
{
    // Bindings are rebuilt from scratch so every option widget gets a fresh one that connects
    // itself.
    bindings.clear();
    for (QWidget* widget : qAsConst(optionWidgets))
        binding(widget)->connectTo(*this);
    for (SolCheckBoxButton* button : qAsConst(checkBoxButtons)) {
        // UniqueConnection keeps a second connectOptionWidgets() from marking twice per toggle.
        connect(button, SIGNAL(toggled(bool)), this, SLOT(CheckBoxMarkConstraints()),
                Qt::UniqueConnection);
        requestPassOn(button, SIGNAL(toggled(bool)));
    }
    // A switch's change is one action, whatever its listeners reset.
    const auto switches = findChildren<SolCheckBoxButton*>();
    for (SolCheckBoxButton* button : switches) {
        connect(button, &SolCheckBoxButton::changeStarting, this, &Tab::openPassBatchOfSender,
                Qt::UniqueConnection);
        connect(button, &SolCheckBoxButton::changeFinished, this, &Tab::closePassBatch,
                Qt::UniqueConnection);
    }
}

void Tab::connectComboBox(QComboBox* box)
{
    // The box grows to its longest item text, which changes with the printer.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(markOption(int)),
            Qt::UniqueConnection);
    requestPassOn(box, SIGNAL(currentIndexChanged(int)));
}

void Tab::connectCheckBox(QCheckBox* box)
{
    // stateChanged gives 0 for unchecked and 2 for checked; the binding turns that into a choice.
    connect(box, SIGNAL(stateChanged(int)), this, SLOT(markOption(int)), Qt::UniqueConnection);
    requestPassOn(box, SIGNAL(stateChanged(int)));
}

void Tab::connectButtonGroup(SolButtonGroup* group)
{
    connect(group, SIGNAL(buttonClicked(int)), this, SLOT(markOption(int)), Qt::UniqueConnection);
    requestPassOn(group, SIGNAL(buttonClicked(int)));
}

void Tab::blockOptionSignals(bool block)
{
    for (QWidget* widget : qAsConst(optionWidgets))
        widget->blockSignals(block);
    for (SolCheckBoxButton* button : qAsConst(checkBoxButtons))
        button->blockSignals(block);
    // Entries are guarded pointers; a destroyed widget is skipped.
    for (const QPointer<QWidget>& widget : qAsConst(signalWidgets)) {
        if (widget)
            widget->blockSignals(block);
    }
}

void Tab::forcedChangeSilently(QWidget* widget)
{
    // blockSignals returns the earlier state, which is restored, so a widget that was already
    // blocked stays blocked.
    const bool wasBlocked = widget->blockSignals(true);
    forcedChange(widget);
    widget->blockSignals(wasBlocked);
}

void Tab::registerSignalWidget(QWidget* widget)
{
    // A widget is listed once, however often it is registered.
    if (widget && !signalWidgets.contains(widget))
        signalWidgets.append(widget);
}

void Tab::refuseLineBreaks(QLineEdit* edit)
{
    LineBreakFilter::install(edit);
}

// ---------------------------------------------------------------------------
// Loading

void Tab::refresh()
{
    // Signals stay blocked throughout, so loading values neither marks options nor requests passes
    // through the slots.
    blockOptionSignals(true);
    setTabName();
    // Custom constraints from the last printer are dropped before the hooks can add new ones.
    customConstraints.clear();
    prepareRefresh();
    clearConstraintMarks();
    // Captions are updated before loading, so a missing option's caption is already shown
    // disabled.
    updateOptionLabels();
    loadOptions();
    // After loading, the model is marked with what the widgets now show, and only then are the
    // constraints applied to the widgets.
    markAllOptions();
    enableOptions();
    blockOptionSignals(false);
}

void Tab::loadOptions()
{
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it)
        binding(it.value())->load(*this, currentOption(it.key()));
    for (SolCheckBoxButton* button : qAsConst(checkBoxButtons)) {
        // Off keywords are set before refreshDependents(), so the button knows which item to
        // remove or mark.
        matchOffChoices(button);
        button->refreshDependents();
    }
}

void Tab::matchOffChoices(SolCheckBoxButton* button)
{
    // A dependent's off choice is the one whose keyword says "off" in this
    // printer's PPD (None, Off, False...), whatever its text or position.
    // The button removes that item from the box and marks it when switched
    // off; its text is kept as the off value for those who show it.
    for (QWidget* dependent : button->dependents()) {
        auto* combo = qobject_cast<ComboBoxEx*>(dependent);
        if (!combo || !button->hasOffChoice(combo))
            continue;
        kOption* option = currentOption(keywordOfWidget(combo));
        if (!option)
            continue;
        OptionChoice* off = ChoiceMeaning::offChoice(option);
        // With no off choice, the keyword is cleared so an old printer's keyword is not reused.
        button->setOffKeyword(combo, off ? off->keyword() : QString());
        if (off)
            button->setOffValue(combo, off->text());
    }
}

OptionChoice* Tab::storedChoice(kOption* option) const
{
    const QString stored = storedValue(option->keyword());
    // An empty stored value means nothing is stored, giving null.
    return stored.isEmpty() ? nullptr : option->choiceByKeyword(stored);
}

void Tab::fillComboBox(QComboBox* box, kOption* option)
{
    // Without an option, the box is left empty and disabled; otherwise items follow the option's
    // choice order and the stored choice is selected.
    box->clear();
    if (!option) {
        box->setEnabled(false);
        return;
    }
    box->setEnabled(true);
    addComboItems(box, option);
    selectComboChoice(box, option);
}

void Tab::addComboItems(QComboBox* box, kOption* option)
{
    for (OptionChoice* choice : option->choices())
        ComboBoxEx::addChoiceItem(box, choice);
}

void Tab::selectComboChoice(QComboBox* box, kOption* option)
{
    ComboBoxBinding::selectStoredChoice(*this, box, option);
}

void Tab::updateOptionLabels()
{
    // With no option set, the captions keep whatever they showed.
    if (!PrinterOptionSet::currentOptionSet())
        return;
    for (auto it = optionIcons.cbegin(); it != optionIcons.cend(); ++it)
        it.value()->setEnabled(currentOption(it.key()) != nullptr);

    for (auto it = optionLabels.cbegin(); it != optionLabels.cend(); ++it) {
        kOption* option = currentOption(it.key());
        // The caption the tab made: shown again when a printer lacks the
        // option, instead of the last printer's text.
        QWidget* caption = it.value();
        // Saved only once, so the caption the tab made survives every later printer's text.
        if (!caption->property(ownCaptionProperty).isValid() &&
            (qobject_cast<QLabel*>(caption) || qobject_cast<QCheckBox*>(caption)))
            caption->setProperty(ownCaptionProperty, caption->property("text"));
        if (auto* label = qobject_cast<QLabel*>(it.value())) {
            if (option) {
                // The option text comes from the PPD: always literal.
                label->setTextFormat(Qt::PlainText);
                // For example an option text "Media Size" gives "Media Size:", which SpokenName
                // speaks without the colon.
                label->setText(option->text() + QLatin1Char(':'));
                label->setEnabled(true);
            } else {
                label->setText(label->property(ownCaptionProperty).toString());
                label->setEnabled(false);
            }
        } else if (auto* box = qobject_cast<QCheckBox*>(it.value())) {
            if (option) {
                box->setText(literalButtonText(option->text()));
                box->setEnabled(true);
            } else {
                box->setText(box->property(ownCaptionProperty).toString());
                // A missing option's check box is unchecked as well as disabled.
                box->setChecked(false);
                box->setEnabled(false);
            }
        }
    } // Boxes are named after their captions, which may have changed.
    // Done after all texts are set, so each control's spoken name matches its new caption.
    SpokenName::refresh(this);
}

// ---------------------------------------------------------------------------
// Writing widget states into the model

void Tab::markOption(bool value)
{
    // true marks as 1 and false as 0, the same values the int overload receives.
    markOptionFromWidget(value ? 1 : 0, qobject_cast<QWidget*>(sender()));
}

void Tab::markOption(int value)
{
    markOptionFromWidget(value, qobject_cast<QWidget*>(sender()));
}

void Tab::markOptionFromWidget(int value, QWidget* widget)
{
    kOption* option = currentOption(keywordOfWidget(widget));
    if (!option)
        return;
    OptionBinding* bound = binding(widget);
    // The check keeps a line edit's text from being taken as a choice index.
    if (!bound->carriesChoice())
        return; // line edits and the like carry no choice
    OptionChoice* choice = bound->chosenChoice(option, value);
    // When the value matches no choice, the option's default choice is marked instead.
    option->markChoice(choice ? choice : option->defaultChoice());
}

void Tab::markAllOptions()
{
    for (QWidget* widget : qAsConst(optionWidgets)) {
        OptionBinding* bound = binding(widget);
        if (bound->carriesChoice())
            markOptionFromWidget(bound->currentValue(), widget);
    }
    // Check buttons come after the widgets, so a switched-off feature's off choice replaces the
    // choice its dependent combo just marked.
    for (SolCheckBoxButton* button : qAsConst(checkBoxButtons))
        CheckBoxMarkConstraintsWithSender(button);
}

void Tab::CheckBoxMarkConstraints()
{
    if (auto* button = qobject_cast<SolCheckBoxButton*>(sender()))
        CheckBoxMarkConstraintsWithSender(button);
}

void Tab::CheckBoxMarkConstraintsWithSender(SolCheckBoxButton* check_button)
{
    if (!check_button)
        return;
    for (QWidget* dependent : check_button->dependents()) {
        auto* combo = qobject_cast<ComboBoxEx*>(dependent);
        if (!combo)
            continue;
        if (check_button->isChecked()) {
            // Switched on: the combo's current item is marked again, undoing an earlier off
            // choice.
            markOptionFromWidget(combo->currentIndex(), combo);
            continue;
        }
        // Switched off: the bound option takes its "off" choice.
        kOption* option = currentOption(keywordOfWidget(combo));
        if (!option)
            continue;
        if (OptionChoice* off = offChoiceOf(check_button, combo, option))
            option->markChoice(off);
    }
}

// ---------------------------------------------------------------------------
// Applying the constraints to the widgets

bool Tab::enableOptions()
{
    bool changed = false;
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        kOption* option = currentOption(it.key());
        if (!option)
            continue;
        const bool result = binding(it.value())->enable(*this, option);
        // result is computed first, so every binding's enable() runs even after one has reported a
        // change.
        changed = changed || result;
    }
    return changed;
}

bool Tab::enableOptionsForComboBox(ComboBoxEx* combo_box, kOption* option)
{
    return ComboBoxBinding::followConstraints(*this, combo_box, option);
}

void Tab::applyColorModelRule(SolButtonGroup* group, int blackAndWhiteButton)
{
    // No ColorModel option: the group is set to the black-and-white button.
    kOption* colorModel = currentOption(QStringLiteral("ColorModel"));
    if (!colorModel) {
        // A monochrome printer: the load has disabled the group already.
        group->setButton(blackAndWhiteButton);
        group->setCaptionColor(group->normalLabelColor());
    } else if (colorModel->choiceCount() == 1) {
        // A ColorModel with one choice leaves nothing to pick, so the group is shown fixed on that
        // choice.
        showSingleColorModel(group, blackAndWhiteButton);
    }
}

void Tab::showSingleColorModel(SolButtonGroup* group, int blackAndWhiteButton)
{
    kOption* colorModel = currentOption(QStringLiteral("ColorModel"));
    int own = -1;
    if (colorModel) {
        const OptionChoice* only = colorModel->choices().constFirst();
        // The only choice is found by keyword first, then by button text; if neither matches, the
        // black-and-white button is used.
        own = group->indexOfChoiceKeyword(only->keyword());
        if (own < 0)
            own = group->buttonNames().indexOf(only->text());
    }
    group->setButton(own >= 0 ? own : blackAndWhiteButton);
    group->setGroupEnabled(false);
    group->setCaptionColor(group->normalLabelColor());
}

void Tab::setComboItemConstrained(QComboBox* box, int index, bool constrained,
                                  const QString& toolTip)
{
    // Works only with a QStandardItemModel; any other model, or a bad index, leaves the box
    // untouched.
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    QStandardItem* item = model ? model->item(index) : nullptr;
    if (!item)
        return;
    if (constrained) {
        // Clearing both flags keeps the item from being picked; the disabled text colour is set
        // explicitly so the item looks greyed out.
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        item->setData(box->palette().color(QPalette::Disabled, QPalette::Text), Qt::ForegroundRole);
        // The plain-text reason for screen readers, made again only when
        // the reason changed.
        const QVariant shown = item->data(Qt::ToolTipRole);
        // The description is rebuilt only when the reason changed or was never set, which avoids
        // reparsing the HTML on every pass.
        if (!shown.isValid() || shown.toString() != toolTip ||
            !item->data(Qt::AccessibleDescriptionRole).isValid()) {
            item->setData(toolTip.isEmpty() ? QVariant() : QVariant(toolTip), Qt::ToolTipRole);
            item->setData(
                toolTip.isEmpty()
                    ? QVariant()
                    : QVariant(Qt::mightBeRichText(toolTip)
                                   ? QTextDocumentFragment::fromHtml(toolTip).toPlainText()
                                   : toolTip),
                Qt::AccessibleDescriptionRole);
        }
    } else {
        // Unconstraining sets exactly these two flags and clears the colour, tool tip and
        // description.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setData(QVariant(), Qt::ForegroundRole);
        item->setData(QVariant(), Qt::ToolTipRole);
        item->setData(QVariant(), Qt::AccessibleDescriptionRole);
    }
}

bool Tab::enableOptionsForCheckBox(QCheckBox* check_box, kOption* option)
{
    return CheckBoxBinding::followConstraints(*this, check_box, option);
}

bool Tab::enableOptionsForCheckBoxButton(SolCheckBoxButton* checkbox_button, kOption* option)
{
    return CheckButtonBinding::followConstraints(*this, checkbox_button, option);
}

bool Tab::enableOptionsForButtonGroup(SolButtonGroup* button_group, kOption* option)
{
    return ButtonGroupBinding::followConstraints(*this, button_group, option);
}

void Tab::matchButtonChoices(SolButtonGroup* group, kOption* option)
{
    if (!group)
        return;
    for (int i = 0; i < group->count(); ++i) {
        // The keywords a tab gave a button decide; its texts serve buttons
        // without keywords.
        const QStringList texts = group->buttonTexts(i);
        OptionChoice* choice = nullptr;
        if (option) {
            for (const QString& keyword : group->buttonKeywords(i)) {
                if ((choice = option->choiceByKeyword(keyword)))
                    break;
            }
        }
        // A choice the panel knows by its keyword is shown in the panel's own
        // words, in the user's language; the PPD's text serves the others.
        const bool ownWords = choice && !texts.value(0).isEmpty();
        for (const QString& text : texts) {
            if (choice || !option)
                break;
            choice = option->choiceByText(text);
        }
        QPushButton* button = group->button(i);
        group->setChoiceKeyword(i, choice ? choice->keyword() : QString());
        group->renameButton(i, choice && !ownWords ? choice->text() : texts.value(0));
        if (!option) {
            // The group as a whole is disabled; its buttons wait as they were made.
            button->setEnabled(true);
            setReasonToolTip(button, QString());
        } else if (choice) {
            button->setEnabled(true);
            setReasonToolTip(button, QString());
        } else {
            // A button whose choice the printer lacks is disabled, and its tool tip says why.
            button->setEnabled(false);
            setReasonToolTip(button, noSuchSettingToolTip());
        }
    }
}

QString Tab::noSuchSettingToolTip()
{
    return tr("The printer has no such setting.");
}

// ---------------------------------------------------------------------------
// Why a choice is not available

QString Tab::reasonText(const OptionChoice* choice)
{
    return ConstraintReason::choiceText(choice);
}

QString Tab::constraintReason(const OptionChoice* choice)
{
    return ConstraintReason::of(choice);
}

QString Tab::constraintToolTip(const OptionChoice* choice)
{
    const QString reason = constraintReason(choice);
    // Tool tips guess rich text; the option texts in the reason are literal.
    return reason.isEmpty() ? QString() : Qt::convertFromPlainText(reason, Qt::WhiteSpacePre);
}

void Tab::setReasonToolTip(QWidget* widget, const QString& toolTip)
{
    if (!widget)
        return;
    const QVariant shown = widget->property(reasonToolTipProperty);
    // The current tool tip is saved as the widget's own unless it is the reason set earlier, so
    // replacing one reason with another does not save the old reason.
    if (!shown.isValid() || widget->toolTip() != shown.toString())
        widget->setProperty(ownToolTipProperty, widget->toolTip());
    if (toolTip.isEmpty()) {
        // The own tool tip comes back and both properties are cleared, so the next reason saves
        // the tool tip afresh.
        widget->setToolTip(widget->property(ownToolTipProperty).toString());
        widget->setProperty(reasonToolTipProperty, QVariant());
        widget->setProperty(ownToolTipProperty, QVariant());
    } else {
        widget->setToolTip(toolTip);
        widget->setProperty(reasonToolTipProperty, toolTip);
    }
    // The description follows every change of reason, including clearing it.
    setReasonDescription(widget, toolTip);
}

void Tab::setReasonDescription(QWidget* widget, const QString& toolTip)
{
    // Screen readers read the reason as the accessible description, in plain
    // text; a check button's reason belongs to its check box too, which is
    // what has the focus.
    if (widget->property(describedToolTipProperty).toString() == toolTip &&
        widget->property(describedToolTipProperty).isValid())
        return;
    // The check on isValid() tells an empty reason already described from one never described.
    widget->setProperty(describedToolTipProperty, toolTip);
    const QString description = Qt::mightBeRichText(toolTip)
                                    ? QTextDocumentFragment::fromHtml(toolTip).toPlainText()
                                    : toolTip;
    widget->setAccessibleDescription(description);
    if (auto* checkButton = qobject_cast<SolCheckBoxButton*>(widget))
        checkButton->checkBoxWidget()->setAccessibleDescription(description);
}

// ---------------------------------------------------------------------------
// Marks on captions

void Tab::markCaption(QWidget* caption)
{
    if (auto* label = qobject_cast<QLabel*>(caption))
        CaptionMark::mark(label);
    else if (auto* box = qobject_cast<QCheckBox*>(caption)) {
        // A check box has no separate caption, so its mark is an icon plus the error text as its
        // description.
        box->setIcon(IconCache::icon(QStringLiteral(":/icons/error")));
        box->setAccessibleDescription(CaptionMark::errorText());
    } else if (auto* group = qobject_cast<SolButtonGroup*>(caption))
        group->setConstraintMark(true);
}

void Tab::clearCaptionMark(QWidget* caption)
{
    if (auto* label = qobject_cast<QLabel*>(caption)) {
        CaptionMark::clear(label);
    } else if (auto* box = qobject_cast<QCheckBox*>(caption)) {
        box->setIcon(QIcon());
        // The description goes back to the reason the box is disabled for,
        // if any.
        box->setProperty(describedToolTipProperty, QVariant());
        setReasonDescription(box, box->property(reasonToolTipProperty).toString());
        QString text = box->text();
        // Both the long and short mark texts are removed when the short one shows in the box's
        // text.
        if (text.contains(CaptionMark::shortMarkText())) {
            text.remove(CaptionMark::markText());
            text.remove(CaptionMark::shortMarkText());
            box->setText(text);
        }
    } else if (auto* group = qobject_cast<SolButtonGroup*>(caption)) {
        group->setConstraintMark(false);
    }
}

void Tab::clearConstraintMarks()
{
    // Only the captions in optionLabels are cleared here.
    for (QWidget* caption : qAsConst(optionLabels))
        clearCaptionMark(caption);
}

void Tab::addCustomConstraint(QWidget* cause, QWidget* caption)
{
    customConstraints.insert(cause, caption);
}

void Tab::removeCustomConstraint(QWidget* cause)
{
    customConstraints.remove(cause);
}

void Tab::markCustomConstraints()
{
    for (QWidget* caption : qAsConst(customConstraints)) {
        // Set only when a custom constraint exists; nothing here resets it.
        constraintShown = true;
        markCaption(caption);
    }
}

void Tab::setErrorMark(QObject* widget, const QString& toolTip, bool on)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (on) {
            CaptionMark::mark(label);
            // The reason goes both to the tool tip and to the label's mark.
            label->setToolTip(toolTip);
            CaptionMark::setReason(label, toolTip);
            label->setStyleSheet(toolTipStyle);
        } else {
            CaptionMark::clear(label);
            label->setToolTip(QString());
        }
    } else if (auto* group = qobject_cast<SolButtonGroup*>(widget)) {
        if (on)
            group->markConstraint(toolTip);
        else
            group->clearConstraint();
    }
}

// ---------------------------------------------------------------------------
// Collecting values

QHash<QString, QString> Tab::collectValues()
{
    // Cleared first, so an option dropped since the last call leaves no stale value.
    collectedValues.clear();
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        kOption* option = currentOption(it.key());
        if (!option)
            continue;
        const QString value = widgetValue(it.value(), option);
        // Empty values are not collected, so the option is left as stored.
        if (!value.isEmpty())
            collectedValues.insert(it.key(), value);
    }

    // A feature switched off records its dependents' "off" choices.
    for (SolCheckBoxButton* button : qAsConst(checkBoxButtons)) {
        if (button->isChecked())
            continue;
        for (QWidget* dependent : button->dependents()) {
            const QString keyword = keywordOfWidget(dependent);
            // For a switched-off feature, the dependent's off choice replaces the value collected
            // from the widget under the same keyword.
            if (OptionChoice* off = offChoiceOf(button, dependent, currentOption(keyword)))
                collectedValues.insert(keyword, off->keyword());
        }
    }
    return collectedValues;
}
