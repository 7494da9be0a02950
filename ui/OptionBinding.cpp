/*
 * Chooses the binding class for a widget by its runtime type, through qobject_cast. The caller
 * owns each binding it gets back.
 */
#include "ui/OptionBinding.h"

#include "ui/ButtonGroupBinding.h"
#include "ui/CheckBoxBinding.h"
#include "ui/CheckButtonBinding.h"
#include "ui/ComboBoxBinding.h"
#include "ui/ComboBoxEx.h"
#include "ui/RadioButtonBinding.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/TextFieldBinding.h"

#include <QCheckBox>
#include <QRadioButton>

OptionBinding::OptionBinding(QWidget* widget) : bound(widget) {}

OptionBinding::~OptionBinding() = default;

std::unique_ptr<OptionBinding> OptionBinding::forWidget(QWidget* widget)
{
    // The first matching type wins, so a widget that is several of these kinds gets the earliest
    // binding listed.
    if (auto* combo = qobject_cast<ComboBoxEx*>(widget))
        return std::make_unique<ComboBoxBinding>(combo);
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return std::make_unique<CheckBoxBinding>(box);
    if (auto* group = qobject_cast<SolButtonGroup*>(widget))
        return std::make_unique<ButtonGroupBinding>(group);
    if (auto* button = qobject_cast<SolCheckBoxButton*>(widget))
        return std::make_unique<CheckButtonBinding>(button);
    if (auto* radio = qobject_cast<QRadioButton*>(widget))
        return std::make_unique<RadioButtonBinding>(radio);
    // Every widget that matched no type above ends up here, a null widget included.
    return std::make_unique<TextFieldBinding>(widget);
}
