#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMultiHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <unordered_map>

class ComboBoxEx;
class OptionBinding;
class OptionChoice;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class SolButtonGroup;
class SolCheckBoxButton;
class kOption;

// The base class of every feature tab.
//
// A tab binds its input widgets to option keywords of the current printer's
// option set (PrinterOptionSet::currentOptionSet(), null while no printer is
// selected) and does everything generic here:
//
//  - load:     refresh() fills the widgets from the user's stored value for
//              the queue, else from the option's default choice;
//  - mark:     every user change reaches markOption(), which marks the chosen
//              choice in the model, before the main dialog's setConstraints()
//              runs a constraint pass;
//  - enable:   enableOptions() greys out the choices that the marked choices
//              forbid (each with a tool tip that says why) and moves a widget
//              whose value became impossible to the first free choice;
//  - show:     captions carry the option texts of the model and an error mark
//              for the tab's own conflicts and invalid input;
//  - collect:  collectValues() reports keyword -> choice keyword for Apply.
//
// A concrete tab builds its widgets in createWidgets(), enters them in the
// hashes below, calls connectOptionWidgets() once and lays them out. Widgets
// are recognised by class: ComboBoxEx, QCheckBox, QRadioButton, SolButtonGroup
// and SolCheckBoxButton. A choice is its keyword: combo box items carry the
// keyword of their choice (ComboBoxEx::KeywordRole) and group buttons the
// keyword of the choice they stand for (SolButtonGroup::choiceKeyword), and
// widgets are matched to choices by these keywords, never by index or by the
// text shown. A group button stands for the choice its keywords name
// (SolButtonGroup::setButtonKeywords), else the choice that carries one of
// its texts; it takes that choice's text as its name, and is disabled when
// there is none. A check button's dependent is switched off with its off
// choice, told from the keywords by ChoiceMeaning. Check boxes and check
// buttons stand for the choices "True" and "False", in whatever order the
// PPD lists them.
//
// The tab never keeps an option: it looks every keyword up in the current set
// whenever it needs it, so it keeps working when the set is replaced.
class Tab : public QWidget
{
    Q_OBJECT

    // The bindings of the widget kinds run the generic handling of their
    // widgets on the tab's members.
    friend class ButtonGroupBinding;
    friend class CheckBoxBinding;
    friend class CheckButtonBinding;
    friend class ComboBoxBinding;
    friend class RadioButtonBinding;

public:
    // When a tab makes its widgets: in its constructor, or the first time
    // something needs them (ensureBuilt()). The main window makes the feature
    // tabs the second way, so that it shows at once: with no queue selected
    // they are not in the strip.
    enum Building
    {
        BuildNow,
        BuildWhenNeeded
    };

    // `parent` is the widget the tab lives in. The tab asks for constraint
    // passes and cross-tab reactions through its signals; the main dialog
    // connects them once, when it adds the tab.
    explicit Tab(QWidget* parent);
    ~Tab() override;

    // Makes the tab's widgets if they are still to be made. Every path that
    // loads, marks, reads or looks up the widgets of a tab made with
    // BuildWhenNeeded goes through here first.
    void ensureBuilt();
    bool isBuilt() const { return !buildPending; }

    // ---- What a concrete tab overrides -----------------------------------
    // Sets `name` to the translated tab title. Called by refresh().
    virtual void setTabName() = 0;
    virtual void loadOptions();
    // Refills `box` from `option`; a null option disables the box.
    virtual void fillComboBox(QComboBox* box, kOption* option);
    // One item per choice, in choice order, carrying the choice keyword and
    // reading ComboBoxEx::choiceText().
    virtual void addComboItems(QComboBox* box, kOption* option);
    // Builds the widgets and fills optionWidgets, optionLabels, optionIcons
    // and checkBoxButtons.
    virtual void createWidgets() = 0;
    virtual void connectComboBox(QComboBox* box);
    virtual void connectCheckBox(QCheckBox* box);
    virtual void connectButtonGroup(SolButtonGroup* group);
    // The validation mark: a QLabel or SolButtonGroup caption with a tool tip.
    virtual void setErrorMark(QObject* widget, const QString& toolTip, bool on);
    // Runs inside refresh() before the captions and widgets are reloaded.
    virtual void prepareRefresh();
    virtual QIcon tabIcon() const;
    virtual QIcon tabConstraintIcon() const;
    // Whether the tab belongs in the strip for the current printer.
    virtual bool isAvailable() const = 0;
    // Reloads everything from the model with the bound widgets' signals blocked.
    virtual void refresh();
    virtual QHash<QString, QString> collectValues();
    // Further settings (free text and the like); a key may hold several values.
    virtual QMultiHash<QString, QString> extraSettings();
    virtual void clearConstraintMarks();
    // Fill customConstraints with the tab's own conflicts (see addCustomConstraint).
    virtual void updateCustomConstraints();
    virtual bool hasConstraint();
    virtual void retranslateUi();
    virtual void markOptionFromWidget(int value, QWidget* widget);
    virtual void markAllOptions();
    virtual void markCustomConstraints();
    // Called instead of refresh() while the tab is not available.
    virtual void resetUnavailable();
    // Called by the constraint pass right after it forced the bound `widget`
    // (check button, check box, button group or combo box) to another value
    // and marked that value in the model. The widget's signals are blocked
    // while it is forced; a tab runs here what it runs for a click (a
    // feature switched off resets its dependent inputs, say).
    virtual void forcedChange(QWidget* widget);

    // ---- Used by the main dialog ----------------------------------------
    // The translated title; a tab that never set it reports an error.
    QString tabName();
    // Blocks (or unblocks) the signals of the bound widgets, the check
    // buttons and every widget entered with registerSignalWidget().
    void blockOptionSignals(bool block);
    // A widget of the tab beyond the bound ones (a line edit, an extra
    // button) whose signals blockOptionSignals() blocks too.
    void registerSignalWidget(QWidget* widget);
    // Set when a caption of this tab got a constraint mark in the current
    // constraint pass; the main dialog clears it at the start of each pass.
    bool constraintShown = false;

    // ---- Helpers for tabs, dialogs and tests ------------------------------
    static kOption* currentOption(const QString& keyword);
    QString keywordOfWidget(QWidget* widget) const;
    // The keyword of the first choice of `option` whose text is `text`; null
    // when there is none or the option is null.
    static QString choiceKeywordForText(kOption* option, const QString& text);
    // What a widget stands for: the choice keyword, or "True"/"False".
    static QString widgetValue(QWidget* widget, kOption* option);
    // The choice of `option` that item `index` of `box` stands for: the one
    // its keyword names, or for an item a tab added without a keyword, the
    // one with its text. Null when there is none.
    static OptionChoice* choiceOfItem(const QComboBox* box, int index, kOption* option);
    // The item of `box` that stands for `choice`, -1 when none does.
    static int itemOfChoice(const QComboBox* box, const OptionChoice* choice);
    // Makes the item of the choice `keyword` current; false when the box has
    // no such item.
    static bool selectComboKeyword(QComboBox* box, const QString& keyword);
    // The choice of `option` that button `index` of `group` stands for.
    static OptionChoice* choiceOfButton(const SolButtonGroup* group, int index, kOption* option);
    // The off choice `dependent` of `button` takes while the button is off:
    // null for a dependent registered without one, or when `option` has none.
    static OptionChoice* offChoiceOf(SolCheckBoxButton* button, QWidget* dependent,
                                     kOption* option);
    // Why `choice` cannot be chosen now, in the user's language: one line per
    // marked choice (or combination) that forbids it; empty when it is free.
    static QString constraintReason(const OptionChoice* choice);
    // A choice as a reason names it: its text, or "On"/"Off" for a switch
    // whose choices are the bare words "True" and "False".
    static QString reasonText(const OptionChoice* choice);
    // The reason as a tool tip that shows the option texts literally.
    static QString constraintToolTip(const OptionChoice* choice);
    // The tool tip of a widget that stands for a setting the printer lacks.
    static QString noSuchSettingToolTip();
    // Keeps CR and LF out of `edit` (typed, pasted or set): a stored text is
    // one line of a settings file. Call it on every line edit whose text is
    // stored, after giving the edit any validator of its own.
    static void refuseLineBreaks(QLineEdit* edit);

    QWidget* optionWidget(const QString& keyword) const { return optionWidgets.value(keyword); }
    QWidget* optionLabel(const QString& keyword) const { return optionLabels.value(keyword); }
    QList<SolCheckBoxButton*> checkButtons() const { return checkBoxButtons; }

public slots:
    virtual void markOption(bool value);
    virtual void markOption(int value);
    // One constraint pass over the tab's widgets; true when a widget had to
    // change its value (the main dialog then runs another pass).
    virtual bool enableOptions();
    virtual bool enableOptionsForComboBox(ComboBoxEx* combo_box, kOption* option);
    virtual bool enableOptionsForCheckBox(QCheckBox* check_box, kOption* option);
    virtual bool enableOptionsForCheckBoxButton(SolCheckBoxButton* checkbox_button,
                                                kOption* option);
    virtual bool enableOptionsForButtonGroup(SolButtonGroup* button_group, kOption* option);
    void CheckBoxMarkConstraints();
    void CheckBoxMarkConstraintsWithSender(SolCheckBoxButton* check_button);

signals:
    // A bound widget (`source`; null when the tab asks for itself) changed
    // and the tab has marked the model: the main dialog runs one constraint
    // pass (its setConstraints()), knowing which option the user changed.
    void constraintPassRequested(QObject* source);
    // The tab's colour mode group was clicked: the main dialog keeps the
    // other tab's colour mode in step (its toggleColorMode()).
    void colorModeToggled();
    // A media or cover source changed: the main dialog brings the
    // Publishing tab's cover side captions in line (its
    // togglePublishingFronAndBackLabel()).
    void coverSourcesChanged();

private slots:
    // Passes the request of the widget that sent it on.
    void forwardPassRequest();
    // A switch's change is one action, whatever its listeners reset: while
    // its batch is open the tab's pass requests wait, and its end asks for
    // one pass with the switch as the changed widget.
    void openPassBatchOfSender();
    void closePassBatch();

protected:
    // Asks for a constraint pass after `source` changed (null: the tab
    // itself); inside a pass batch, the batch's end asks instead.
    void requestPass(QObject* source);
    // Called by a concrete tab's constructor once its title is set: builds
    // now, or leaves it to ensureBuilt().
    void buildWhen(Building building);
    // Makes the widgets (createWidgets()), connects and lays them out; runs
    // once. The default makes and connects them.
    virtual void build();
    // From now on `signal` of `sender` asks for a constraint pass, after the
    // receivers connected before (the tab's own marking among them).
    void requestPassOn(QObject* sender, const char* signal,
                       Qt::ConnectionType type = Qt::UniqueConnection);
    // Connects every bound widget, through the binding of its kind: first to
    // the tab's markOption, then to the tab's constraintPassRequested().
    // Call once after createWidgets(), and again when the bound widgets
    // were replaced.
    void connectOptionWidgets();
    // Captions get the option texts; missing options disable their captions.
    void updateOptionLabels();
    // The constraint mark on a caption (QLabel, QCheckBox or SolButtonGroup),
    // and its removal; use these for captions outside optionLabels too.
    void markCaption(QWidget* caption);
    void clearCaptionMark(QWidget* caption);
    // Gives each button of `group` the text of the choice it stands for: the
    // first of its texts that a choice of `option` carries, else the choice
    // of its keywords. A button that stands for no choice is disabled with a
    // tool tip saying so. Runs when the group is loaded.
    void matchButtonChoices(SolButtonGroup* group, kOption* option);
    // The colour-mode rule of a group bound to ColorModel, for a printer that
    // offers no choice of colour: without the option (a monochrome printer)
    // the group shows black & white; with a single mode it shows that mode's
    // own button when it has one (else black & white), disabled.
    void applyColorModelRule(SolButtonGroup* group, int blackAndWhiteButton);
    void showSingleColorModel(SolButtonGroup* group, int blackAndWhiteButton);
    // Finds each dependent combo box's off choice in this printer's options
    // by its keyword (ChoiceMeaning) and gives it to the button.
    void matchOffChoices(SolCheckBoxButton* button);
    // Greys out (or frees) one combo box item, with the reason as its tool tip.
    void setComboItemConstrained(QComboBox* box, int index, bool constrained,
                                 const QString& toolTip = QString());
    // Shows or withdraws the why-disabled tool tip of a widget (and the
    // reason as its accessible description), keeping a tool tip of the tab's
    // own underneath.
    static void setReasonToolTip(QWidget* widget, const QString& toolTip);
    // A conflict of the tab's own: `cause` makes `caption` show the mark.
    void addCustomConstraint(QWidget* cause, QWidget* caption);
    void removeCustomConstraint(QWidget* cause);
    // The user's stored value(s) for `keyword` in the selected settings file
    // (a queue's or a loaded profile's); null when there is none.
    virtual QString storedValue(const QString& keyword) const;
    virtual QStringList storedValues(const QString& keyword) const;

    QString name;
    // Open pass batches, the widget the outermost was opened for, and
    // whether a request waits for its end.
    int passBatchDepth = 0;
    QPointer<QObject> passBatchSource;
    bool passBatchRequested = false;
    QHash<QWidget*, QWidget*> customConstraints;
    QHash<QString, QWidget*> optionWidgets;
    QHash<QString, QWidget*> optionLabels;
    QHash<QString, QWidget*> optionIcons;
    QList<SolCheckBoxButton*> checkBoxButtons;
    QHash<QString, QString> collectedValues;

private:
    QList<QPointer<QWidget>> signalWidgets;
    // The widgets are still to be made (see ensureBuilt()).
    bool buildPending = false;

    // One binding per bound widget, made by connectOptionWidgets().
    std::unordered_map<QWidget*, std::unique_ptr<OptionBinding>> bindings;

    // The binding of a bound widget (made now if the widget is new).
    OptionBinding* binding(QWidget* widget);
    // The choice the user's stored value names, if any.
    OptionChoice* storedChoice(kOption* option) const;
    void selectComboChoice(QComboBox* box, kOption* option);
    // The reason in plain text as the widget's accessible description.
    static void setReasonDescription(QWidget* widget, const QString& toolTip);
    // forcedChange() with the widget's own signals blocked.
    void forcedChangeSilently(QWidget* widget);
};
