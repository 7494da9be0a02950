#pragma once

#include "ui/Tab.h"

// A feature tab whose answers the test sets: the values it collects, its
// further settings, whether it reports a conflict, and whether its widgets
// "change" in every constraint pass. Counts the passes it took part in.
class FakeFeatureTab : public Tab
{
public:
    explicit FakeFeatureTab(QWidget* parent, const QString& title = QStringLiteral("Fake"));

    void setTabName() override;
    void createWidgets() override {}
    bool isAvailable() const override { return available; }
    QIcon tabIcon() const override;
    QIcon tabConstraintIcon() const override;
    bool hasConstraint() override { return conflict; }
    bool enableOptions() override;
    QHash<QString, QString> collectValues() override { return values; }
    QMultiHash<QString, QString> extraSettings() override { return extras; }

    QString title;
    bool available = true;
    bool conflict = false;
    bool changesEveryPass = false;
    int passes = 0;
    QHash<QString, QString> values;
    QMultiHash<QString, QString> extras;
};
