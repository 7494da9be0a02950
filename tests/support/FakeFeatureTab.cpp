/*
 * Test double of a feature tab whose answers come from its public fields; enableOptions counts
 * each call in `passes` and reports a change only when changesEveryPass is set.
 */
#include "tests/support/FakeFeatureTab.h"

FakeFeatureTab::FakeFeatureTab(QWidget* parent, const QString& tabTitle)
    : Tab(parent), title(tabTitle)
{
    name = title;
}

void FakeFeatureTab::setTabName()
{
    // Reads the title again, so a title the test changes after construction shows after the next
    // call.
    name = title;
}

QIcon FakeFeatureTab::tabIcon() const
{
    return QIcon(QStringLiteral(":/icons/tab-job"));
}

QIcon FakeFeatureTab::tabConstraintIcon() const
{
    return QIcon(QStringLiteral(":/icons/tab-job-constraint"));
}

bool FakeFeatureTab::enableOptions()
{
    ++passes;
    return changesEveryPass;
}
