#pragma once

#include <QString>

class OptionChoice;

// Why a choice cannot be chosen now, in the user's language, built from the
// model alone: one line per marked choice (or combination of marked
// choices) that forbids it, "Not available with <option>: <choice>", a
// combination's further conditions joined with " and <option>: <choice>".
// The texts belong to the tab framework's translation context ("Tab").
class ConstraintReason
{
public:
    // The reason for `choice`; empty when it is free or null. Repeated
    // lines are given once.
    static QString of(const OptionChoice* choice);
    // A choice as a reason names it: its text, or "On"/"Off" for a switch
    // whose choices are the bare words "True" and "False".
    static QString choiceText(const OptionChoice* choice);
};
