/*
 * Accepts a name only when ProfileFile::fitsFileName allows it; Invalid makes the line edit refuse
 * the edit outright.
 */
#include "profiles/ProfileNameValidator.h"

#include "model/ProfileFile.h"

ProfileNameValidator::ProfileNameValidator(QObject* parent) : QValidator(parent) {}

QValidator::State ProfileNameValidator::validate(QString& input, int&) const
{
    return ProfileFile::fitsFileName(input) ? Acceptable : Invalid;
}
