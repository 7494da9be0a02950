#pragma once

#include <QValidator>

// Refuses, as the user types or pastes, a profile name that would not fit a
// file name with ".cfg": the limit counts the bytes of the name's UTF-8
// form, not its characters.
class ProfileNameValidator : public QValidator
{
    Q_OBJECT

public:
    explicit ProfileNameValidator(QObject* parent = nullptr);
    State validate(QString& input, int& position) const override;
};
