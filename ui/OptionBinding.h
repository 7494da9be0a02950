#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class OptionChoice;
class Tab;
class kOption;

// How a tab handles one bound input widget, by the widget's kind: how its
// change is connected, how it is loaded from the model, which choice it
// shows, how it follows the constraints and what it reports for Apply.
//
// Tab::connectOptionWidgets() makes one binding per entry of the tab's
// optionWidgets (forWidget() is the one place that tells the kinds apart).
// The tab's own members stay the entry points: a binding that connects,
// loads a combo box or follows the constraints calls the tab's virtual
// member for its kind (connectComboBox(), fillComboBox(),
// enableOptionsForComboBox() and so on), so a tab's overrides keep working;
// the tab's default implementations of those members call back into the
// binding classes' static helpers.
class OptionBinding
{
public:
    virtual ~OptionBinding();
    OptionBinding(const OptionBinding&) = delete;
    OptionBinding& operator=(const OptionBinding&) = delete;

    // The binding for `widget`'s kind: ComboBoxEx, SolButtonGroup,
    // QCheckBox, SolCheckBoxButton or QRadioButton. A line edit, a spin box
    // or any other widget gets a binding that carries no choice.
    static std::unique_ptr<OptionBinding> forWidget(QWidget* widget);

    // The bound widget; null once it has been destroyed.
    QWidget* widget() const { return bound; }

    // Connects the widget's change: first to the tab's markOption, then to
    // the tab's request for a constraint pass.
    virtual void connectTo(Tab& tab) = 0;
    // Shows the user's stored value or the default choice of `option`
    // (null when the printer lacks the option).
    virtual void load(Tab& tab, kOption* option) = 0;
    // False for widgets whose value is not a choice (free text, numbers):
    // marking, constraints and collecting pass them by.
    virtual bool carriesChoice() const { return true; }
    // The choice of `option` the widget shows; `value` is what its change
    // signal carried. Null when none matches.
    virtual OptionChoice* chosenChoice(kOption* option, int value) const = 0;
    // The value the tab marks the widget's current state with.
    virtual int currentValue() const = 0;
    // Follows the constraints of `option` (not null); true when the widget
    // had to move to another value.
    virtual bool enable(Tab& tab, kOption* option) = 0;
    // What the widget stands for: a choice keyword, "True"/"False", or empty.
    virtual QString value(kOption* option) const = 0;

protected:
    explicit OptionBinding(QWidget* widget);

private:
    QPointer<QWidget> bound;
};
