#include "ui/Tab.h"

#include "model/ConstraintReason.h"

#include "model/ChoiceMeaning.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "ui/CaptionMark.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SpokenName.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QValidator>

namespace {
const QString trueKeyword = QStringLiteral("True");
const QString falseKeyword = QStringLiteral("False");
const QString toolTipStyle = QStringLiteral(
    "QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }");

// While a why-disabled tool tip is shown, the widget's own tool tip waits here.
const char* const reasonToolTipProperty = "solReasonToolTip";
const char* const ownToolTipProperty = "solOwnToolTip";
const char* const describedToolTipProperty = "solDescribedToolTip";
const char* const ownCaptionProperty = "solOwnCaption";

// Check box texts treat "&" as a shortcut marker; option texts are literal.
QString literalButtonText(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return escaped;
}

// Sets a check box without telling anyone: the caller marks the model itself.
void setCheckedSilently(QCheckBox* box, bool checked)
{
    const bool wasBlocked = box->blockSignals(true);
    box->setChecked(checked);
    box->blockSignals(wasBlocked);
}

// Replaces each run of CR and LF by a blank, then asks the edit's own
// validator (if it had one).
class LineBreakFilter : public QValidator
{
public:
    LineBreakFilter(const QValidator* own, QObject* parent) : QValidator(parent), inner(own) {}

    State validate(QString& input, int& pos) const override
    {
        static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
        if (input.contains(QLatin1Char('\r')) || input.contains(QLatin1Char('\n'))) {
            const QString head = input.left(pos).replace(lineBreaks, QStringLiteral(" "));
            input.replace(lineBreaks, QStringLiteral(" "));
            pos = qBound(0, head.size(), input.size());
        }
        return inner ? inner->validate(input, pos) : Acceptable;
    }

    void fixup(QString& input) const override
    {
        if (inner)
            inner->fixup(input);
    }

private:
    QPointer<const QValidator> inner;
};

void setCheckedSilently(SolCheckBoxButton* button, bool checked)
{
    // The inner check box still switches the dependents; only the button's
    // own signals stay quiet.
    const bool wasBlocked = button->blockSignals(true);
    button->setChecked(checked);
    button->blockSignals(wasBlocked);
}
} // namespace

Tab::Tab(QObject* dialog, QWidget* parent) : QWidget(parent), mainDialog(dialog)
{
    setStyleSheet(QStringLiteral("ComboBoxEx{ margin-bottom: 8px }"
                                 "SolButtonGroup{ margin-bottom: 8px }"
                                 "QCheckBox{ margin-bottom: 8px }"
                                 "SolCheckBoxButton{ margin-bottom: 8px }"));
    setContentsMargins(10, 10, 10, 10);
}

Tab::~Tab() = default;

// ---------------------------------------------------------------------------
// Names, icons and hooks

QString Tab::tabName()
{
    if (!name.isEmpty())
        return name;
    QMessageBox box(QMessageBox::Warning, QString(), tr("ERROR: tabName not init'd!"),
                    QMessageBox::Ok, this);
    box.exec();
    return tr("ERROR");
}

QIcon Tab::tabIcon() const
{
    return QIcon(QStringLiteral(":/icons/tab-basic"));
}

QIcon Tab::tabConstraintIcon() const
{
    return QIcon(QStringLiteral(":/icons/tab-basic-constraint"));
}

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
    return set ? set->option(keyword) : nullptr;
}

QString Tab::keywordOfWidget(QWidget* widget) const
{
    if (!widget)
        return QString();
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
    if (ComboBoxEx::hasKeyword(box, index))
        return option->choiceByKeyword(ComboBoxEx::keywordAt(box, index));
    // An item a tab added by its text alone.
    return option->choiceByText(box->itemText(index));
}

int Tab::itemOfChoice(const QComboBox* box, const OptionChoice* choice)
{
    if (!box || !choice)
        return -1;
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
    return option->choiceByText(group->button(index)->accessibleName());
}

OptionChoice* Tab::offChoiceOf(SolCheckBoxButton* button, QWidget* dependent, kOption* option)
{
    if (!button || !option || !button->hasOffChoice(dependent))
        return nullptr;
    return ChoiceMeaning::offChoice(option);
}

QString Tab::widgetValue(QWidget* widget, kOption* option)
{
    if (!option)
        return QString();
    if (auto* combo = qobject_cast<ComboBoxEx*>(widget)) {
        OptionChoice* choice = choiceOfItem(combo, combo->currentIndex(), option);
        return choice ? choice->keyword() : QString();
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return box->isChecked() ? trueKeyword : falseKeyword;
    if (auto* button = qobject_cast<SolCheckBoxButton*>(widget))
        return button->isChecked() ? trueKeyword : falseKeyword;
    if (auto* group = qobject_cast<SolButtonGroup*>(widget)) {
        OptionChoice* choice = choiceOfButton(group, group->checkedIndex(), option);
        return choice ? choice->keyword() : QString();
    }
    return QString();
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

void Tab::connectToConstraints(QObject* sender, const char* signal)
{
    // The main dialog runs the constraint pass; a tab shown elsewhere (a
    // preview, a test) simply has no pass to run.
    if (!mainDialog || mainDialog->metaObject()->indexOfSlot("setConstraints()") < 0)
        return;
    connect(sender, signal, mainDialog, SLOT(setConstraints()), Qt::UniqueConnection);
}

void Tab::connectOptionWidgets()
{
    for (QWidget* widget : qAsConst(optionWidgets)) {
        if (auto* combo = qobject_cast<ComboBoxEx*>(widget)) {
            connectComboBox(combo);
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            connectCheckBox(box);
        } else if (auto* group = qobject_cast<SolButtonGroup*>(widget)) {
            connectButtonGroup(group);
        } else if (qobject_cast<SolCheckBoxButton*>(widget)) {
            connect(widget, SIGNAL(toggled(int)), this, SLOT(markOption(int)),
                    Qt::UniqueConnection);
            connectToConstraints(widget, SIGNAL(toggled(int)));
        } else if (qobject_cast<QRadioButton*>(widget)) {
            connect(widget, SIGNAL(toggled(bool)), this, SLOT(markOption(bool)),
                    Qt::UniqueConnection);
            connectToConstraints(widget, SIGNAL(toggled(bool)));
        }
    }
    for (SolCheckBoxButton* button : qAsConst(checkBoxButtons)) {
        connect(button, SIGNAL(toggled(bool)), this, SLOT(CheckBoxMarkConstraints()),
                Qt::UniqueConnection);
        connectToConstraints(button, SIGNAL(toggled(bool)));
    }
}

void Tab::connectComboBox(QComboBox* box)
{
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(markOption(int)),
            Qt::UniqueConnection);
    connectToConstraints(box, SIGNAL(currentIndexChanged(int)));
}

void Tab::connectCheckBox(QCheckBox* box)
{
    connect(box, SIGNAL(stateChanged(int)), this, SLOT(markOption(int)), Qt::UniqueConnection);
    connectToConstraints(box, SIGNAL(stateChanged(int)));
}

void Tab::connectButtonGroup(SolButtonGroup* group)
{
    connect(group, SIGNAL(buttonClicked(int)), this, SLOT(markOption(int)), Qt::UniqueConnection);
    connectToConstraints(group, SIGNAL(buttonClicked(int)));
}

void Tab::blockOptionSignals(bool block)
{
    for (QWidget* widget : qAsConst(optionWidgets))
        widget->blockSignals(block);
    for (SolCheckBoxButton* button : qAsConst(checkBoxButtons))
        button->blockSignals(block);
    for (const QPointer<QWidget>& widget : qAsConst(signalWidgets)) {
        if (widget)
            widget->blockSignals(block);
    }
}

void Tab::forcedChangeSilently(QWidget* widget)
{
    const bool wasBlocked = widget->blockSignals(true);
    forcedChange(widget);
    widget->blockSignals(wasBlocked);
}

void Tab::registerSignalWidget(QWidget* widget)
{
    if (widget && !signalWidgets.contains(widget))
        signalWidgets.append(widget);
}

void Tab::refuseLineBreaks(QLineEdit* edit)
{
    if (!edit || dynamic_cast<const LineBreakFilter*>(edit->validator()))
        return;
    edit->setValidator(new LineBreakFilter(edit->validator(), edit));
}

// ---------------------------------------------------------------------------
// Loading

void Tab::refresh()
{
    blockOptionSignals(true);
    setTabName();
    customConstraints.clear();
    prepareRefresh();
    clearConstraintMarks();
    updateOptionLabels();
    loadOptions();
    markAllOptions();
    enableOptions();
    blockOptionSignals(false);
}

void Tab::loadOptions()
{
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        kOption* option = currentOption(it.key());
        QWidget* widget = it.value();
        if (auto* combo = qobject_cast<ComboBoxEx*>(widget)) {
            fillComboBox(combo, option);
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            if (option)
                loadCheckBox(box, option);
        } else if (auto* group = qobject_cast<SolButtonGroup*>(widget)) {
            loadButtonGroup(group, option);
        } else if (auto* button = qobject_cast<SolCheckBoxButton*>(widget)) {
            if (option)
                loadCheckBoxButton(button, option);
        }
    }
    for (SolCheckBoxButton* button : qAsConst(checkBoxButtons)) {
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
        button->setOffKeyword(combo, off ? off->keyword() : QString());
        if (off)
            button->setOffValue(combo, off->text());
    }
}

OptionChoice* Tab::storedChoice(kOption* option) const
{
    const QString stored = storedValue(option->keyword());
    return stored.isEmpty() ? nullptr : option->choiceByKeyword(stored);
}

void Tab::fillComboBox(QComboBox* box, kOption* option)
{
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
        ComboBoxEx::addChoiceItem(box, choice->text(), choice->keyword());
}

void Tab::selectComboChoice(QComboBox* box, kOption* option)
{
    int index = itemOfChoice(box, storedChoice(option));
    if (index < 0)
        index = itemOfChoice(box, option->defaultChoice());
    box->setCurrentIndex(index);
}

void Tab::loadCheckBox(QCheckBox* box, kOption* option)
{
    OptionChoice* choice = storedChoice(option);
    if (!choice)
        choice = option->defaultChoice();
    box->setChecked(choice && choice->keyword() == trueKeyword);
}

void Tab::loadButtonGroup(SolButtonGroup* group, kOption* option)
{
    matchButtonChoices(group, option);
    if (!option) {
        group->setGroupEnabled(false);
        return;
    }
    group->setGroupEnabled(true);
    OptionChoice* choice = storedChoice(option);
    if (!choice)
        choice = option->defaultChoice();
    if (!choice) {
        group->setGroupEnabled(false);
        return;
    }
    if (!group->selectChoiceKeyword(choice->keyword()))
        group->selectButton(choice->text());
}

void Tab::loadCheckBoxButton(SolCheckBoxButton* button, kOption* option)
{
    OptionChoice* choice = storedChoice(option);
    if (!choice)
        choice = option->defaultChoice();
    button->setChecked(choice && choice->keyword() == trueKeyword);
}

void Tab::updateOptionLabels()
{
    if (!PrinterOptionSet::currentOptionSet())
        return;
    for (auto it = optionIcons.cbegin(); it != optionIcons.cend(); ++it)
        it.value()->setEnabled(currentOption(it.key()) != nullptr);

    for (auto it = optionLabels.cbegin(); it != optionLabels.cend(); ++it) {
        kOption* option = currentOption(it.key());
        // The caption the tab made: shown again when a printer lacks the
        // option, instead of the last printer's text.
        QWidget* caption = it.value();
        if (!caption->property(ownCaptionProperty).isValid() &&
            (qobject_cast<QLabel*>(caption) || qobject_cast<QCheckBox*>(caption)))
            caption->setProperty(ownCaptionProperty, caption->property("text"));
        if (auto* label = qobject_cast<QLabel*>(it.value())) {
            if (option) {
                // The option text comes from the PPD: always literal.
                label->setTextFormat(Qt::PlainText);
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
                box->setChecked(false);
                box->setEnabled(false);
            }
        }
    } // Boxes are named after their captions, which may have changed.
    SpokenName::refresh(this);
}

// ---------------------------------------------------------------------------
// Writing widget states into the model

void Tab::markOption(bool value)
{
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

    OptionChoice* choice = nullptr;
    if (auto* button = qobject_cast<SolCheckBoxButton*>(widget))
        choice = option->choiceByKeyword(button->isChecked() ? trueKeyword : falseKeyword);
    else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        choice = option->choiceByKeyword(value != 0 ? trueKeyword : falseKeyword);
    else if (auto* combo = qobject_cast<ComboBoxEx*>(widget))
        choice = choiceOfItem(combo, combo->currentIndex(), option);
    else if (auto* group = qobject_cast<SolButtonGroup*>(widget))
        choice = choiceOfButton(group, group->checkedIndex(), option);
    else
        return; // line edits and the like carry no choice

    option->markChoice(choice ? choice : option->defaultChoice());
}

void Tab::markAllOptions()
{
    for (QWidget* widget : qAsConst(optionWidgets)) {
        if (auto* combo = qobject_cast<ComboBoxEx*>(widget))
            markOptionFromWidget(combo->currentIndex(), combo);
        else if (auto* box = qobject_cast<QCheckBox*>(widget))
            markOptionFromWidget(box->isChecked() ? 1 : 0, box);
        else if (auto* radio = qobject_cast<QRadioButton*>(widget))
            markOptionFromWidget(radio->isChecked() ? 1 : 0, radio);
        else if (auto* checkButton = qobject_cast<SolCheckBoxButton*>(widget))
            markOptionFromWidget(checkButton->isChecked() ? 1 : 0, checkButton);
        else if (qobject_cast<SolButtonGroup*>(widget))
            markOptionFromWidget(0, widget);
    }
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
        QWidget* widget = it.value();
        bool result = false;
        if (auto* combo = qobject_cast<ComboBoxEx*>(widget))
            result = enableOptionsForComboBox(combo, option);
        else if (auto* box = qobject_cast<QCheckBox*>(widget))
            result = enableOptionsForCheckBox(box, option);
        else if (auto* button = qobject_cast<SolCheckBoxButton*>(widget))
            result = enableOptionsForCheckBoxButton(button, option);
        else if (auto* group = qobject_cast<SolButtonGroup*>(widget))
            result = enableOptionsForButtonGroup(group, option);
        changed = changed || result;
    }
    return changed;
}

bool Tab::enableOptionsForComboBox(ComboBoxEx* combo_box, kOption* option)
{
    // A box switched off (by its check button, say) is left alone.
    if (!combo_box || !option || !combo_box->isEnabledTo(this))
        return false;

    int firstFree = -1;
    bool currentBlocked = false;
    for (OptionChoice* choice : option->choices()) {
        const int index = itemOfChoice(combo_box, choice);
        if (index < 0)
            continue;
        const bool constrained = choice->isConstrained();
        if (index == combo_box->currentIndex() && constrained)
            currentBlocked = true;
        else if (!constrained && firstFree == -1)
            firstFree = index;
        setComboItemConstrained(combo_box, index, constrained,
                                constrained ? constraintToolTip(choice) : QString());
    }
    if (!currentBlocked)
        return false;

    const bool wasBlocked = combo_box->blockSignals(true);
    bool changed = false;
    if (firstFree >= 0) {
        combo_box->setCurrentIndex(firstFree);
        markOptionFromWidget(firstFree, combo_box);
        changed = true;
    } else {
        // Nothing is free: show the first entry and leave the model as it is.
        combo_box->setCurrentIndex(0);
    }
    if (changed)
        forcedChange(combo_box);
    combo_box->blockSignals(wasBlocked);
    return changed;
}

void Tab::applyColorModelRule(SolButtonGroup* group, int blackAndWhiteButton)
{
    kOption* colorModel = currentOption(QStringLiteral("ColorModel"));
    if (!colorModel) {
        // A monochrome printer: the load has disabled the group already.
        group->setButton(blackAndWhiteButton);
        group->setCaptionColor(group->normalLabelColor());
    } else if (colorModel->choiceCount() == 1) {
        showSingleColorModel(group, blackAndWhiteButton);
    }
}

void Tab::showSingleColorModel(SolButtonGroup* group, int blackAndWhiteButton)
{
    kOption* colorModel = currentOption(QStringLiteral("ColorModel"));
    int own = -1;
    if (colorModel) {
        const OptionChoice* only = colorModel->choices().constFirst();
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
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    QStandardItem* item = model ? model->item(index) : nullptr;
    if (!item)
        return;
    if (constrained) {
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        item->setData(box->palette().color(QPalette::Disabled, QPalette::Text), Qt::ForegroundRole);
        // The plain-text reason for screen readers, made again only when
        // the reason changed.
        const QVariant shown = item->data(Qt::ToolTipRole);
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
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setData(QVariant(), Qt::ForegroundRole);
        item->setData(QVariant(), Qt::ToolTipRole);
        item->setData(QVariant(), Qt::AccessibleDescriptionRole);
    }
}

bool Tab::enableOptionsForCheckBox(QCheckBox* check_box, kOption* option)
{
    // The box stands for the choices "True" and "False", whatever their order.
    if (!check_box || !option)
        return false;
    OptionChoice* checked = option->choiceByKeyword(trueKeyword);
    OptionChoice* unchecked = option->choiceByKeyword(falseKeyword);
    if (!checked && !unchecked)
        return false;

    bool changed = false;
    if (!checked || !unchecked) {
        // One state only: the box shows it and cannot be switched.
        changed = check_box->isChecked() != (checked != nullptr);
        setCheckedSilently(check_box, checked != nullptr);
        if (changed)
            markOptionFromWidget(checked ? 1 : 0, check_box);
        check_box->setEnabled(false);
        setReasonToolTip(check_box, noSuchSettingToolTip());
    } else if (checked->isConstrained()) {
        changed = check_box->isChecked();
        setCheckedSilently(check_box, false);
        if (changed)
            markOptionFromWidget(0, check_box);
        check_box->setEnabled(false);
        setReasonToolTip(check_box, constraintToolTip(checked));
    } else if (!unchecked->isConstrained()) {
        check_box->setEnabled(true);
        setReasonToolTip(check_box, QString());
    } else {
        changed = !check_box->isChecked();
        setCheckedSilently(check_box, true);
        if (changed)
            markOptionFromWidget(1, check_box);
        check_box->setEnabled(false);
        setReasonToolTip(check_box, constraintToolTip(unchecked));
    }
    if (changed)
        forcedChangeSilently(check_box);
    return changed;
}

bool Tab::enableOptionsForCheckBoxButton(SolCheckBoxButton* checkbox_button, kOption* option)
{
    if (!checkbox_button || !option)
        return false;
    OptionChoice* on = option->choiceByKeyword(trueKeyword);
    OptionChoice* off = option->choiceByKeyword(falseKeyword);
    if (!on && !off)
        return false;

    bool changed = false;
    if (on && on->isConstrained()) {
        changed = checkbox_button->isChecked();
        setCheckedSilently(checkbox_button, false);
        checkbox_button->setEnabled(false);
        setReasonToolTip(checkbox_button, constraintToolTip(on));
    } else if (!off || !off->isConstrained()) {
        checkbox_button->setEnabled(true);
        setReasonToolTip(checkbox_button, QString());
    } else {
        changed = !checkbox_button->isChecked();
        setCheckedSilently(checkbox_button, true);
        checkbox_button->setEnabled(false);
        setReasonToolTip(checkbox_button, constraintToolTip(off));
    }
    if (changed) {
        // The button's state is what gets marked, so it is set first; its
        // dependents take their "off" choices or their own again.
        markOptionFromWidget(checkbox_button->isChecked() ? 1 : 0, checkbox_button);
        if (checkBoxButtons.contains(checkbox_button))
            CheckBoxMarkConstraintsWithSender(checkbox_button);
        forcedChangeSilently(checkbox_button);
    }
    return changed;
}

bool Tab::enableOptionsForButtonGroup(SolButtonGroup* button_group, kOption* option)
{
    if (!button_group || !option)
        return false;
    const int buttonCount = button_group->count();
    const OptionChoice* markedBefore = option->markedChoice();
    const int checkedBefore = button_group->checkedIndex();
    button_group->setGroupEnabled(true);
    int firstFree = -1;
    int blockedCount = 0;
    bool markedBlocked = false;

    // Buttons that stand for no choice stay disabled (see matchButtonChoices).
    for (int i = 0; i < buttonCount; ++i) {
        OptionChoice* choice = choiceOfButton(button_group, i, option);
        if (!choice)
            continue;
        const bool constrained = choice->isConstrained();
        button_group->enableButton(i, !constrained);
        setReasonToolTip(button_group->button(i),
                         constrained ? constraintToolTip(choice) : QString());
        if (!constrained && firstFree == -1)
            firstFree = i;
        if (constrained)
            ++blockedCount;
        if (constrained && choice == option->markedChoice())
            markedBlocked = true;
    }

    if (markedBlocked) {
        if (firstFree == -1) {
            option->markChoice(nullptr); // withdraws the impossible mark's effects
        } else {
            option->markChoice(choiceOfButton(button_group, firstFree, option));
            button_group->setButton(firstFree);
        }
    }

    const int n = option->choiceCount();
    if (n > 0 && blockedCount == n) {
        // Nothing can be chosen: the group shows and marks the first choice.
        button_group->setGroupEnabled(false);
        button_group->setCaptionColor(button_group->normalLabelColor());
        OptionChoice* first = option->choices().constFirst();
        if (option->markedChoice() != first)
            option->markChoice(first);
        if (!button_group->selectChoiceKeyword(first->keyword()))
            button_group->selectButton(first->text());
    } else if (blockedCount == n - 1) {
        button_group->setGroupEnabled(false);
        button_group->setCaptionColor(button_group->normalLabelColor());
    } else {
        button_group->setGroupEnabled(true);
    }

    // Only a move counts: a group that shows and marks the same choice as
    // before has settled, even when that choice is forbidden.
    const bool changed =
        option->markedChoice() != markedBefore || button_group->checkedIndex() != checkedBefore;
    if (changed)
        forcedChangeSilently(button_group);
    return changed;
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
    if (!shown.isValid() || widget->toolTip() != shown.toString())
        widget->setProperty(ownToolTipProperty, widget->toolTip());
    if (toolTip.isEmpty()) {
        widget->setToolTip(widget->property(ownToolTipProperty).toString());
        widget->setProperty(reasonToolTipProperty, QVariant());
        widget->setProperty(ownToolTipProperty, QVariant());
    } else {
        widget->setToolTip(toolTip);
        widget->setProperty(reasonToolTipProperty, toolTip);
    }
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
        box->setIcon(QIcon(QStringLiteral(":/icons/error")));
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
        constraintShown = true;
        markCaption(caption);
    }
}

void Tab::setErrorMark(QObject* widget, const QString& toolTip, bool on)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (on) {
            CaptionMark::mark(label);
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
    collectedValues.clear();
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        kOption* option = currentOption(it.key());
        if (!option)
            continue;
        const QString value = widgetValue(it.value(), option);
        if (!value.isEmpty())
            collectedValues.insert(it.key(), value);
    }

    // A feature switched off records its dependents' "off" choices.
    for (SolCheckBoxButton* button : qAsConst(checkBoxButtons)) {
        if (button->isChecked())
            continue;
        for (QWidget* dependent : button->dependents()) {
            const QString keyword = keywordOfWidget(dependent);
            if (OptionChoice* off = offChoiceOf(button, dependent, currentOption(keyword)))
                collectedValues.insert(keyword, off->keyword());
        }
    }
    return collectedValues;
}
